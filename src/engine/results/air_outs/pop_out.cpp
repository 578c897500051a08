// The pop out: a rare deflection off one glove into another, the location
// and result texts, how the ball went up, the infield fly rule, the catch
// (near the stands, two fielders calling for it, or one under it with a rare
// drop and recovery) and the tag-up left for a runner on third.
#include <string>

#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/air_outs/air_ball_common.h"
#include "engine/phrasing/plate_appearance_record.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_outs_state.h"
#include "engine/results/air_outs/pop_up_common.h"
#include "engine/results/common/credits.h"
#include "engine/core/play_values.h"
#include "engine/running/continuation.h"
#include "engine/finder/ball_in_play.h"
#include "league/files/league_state.h"
#include "platform/basic.h"

namespace halvar::engine {

using enum ResultCode;
using namespace air_outs;

namespace {

constexpr int kUmpireInfieldFly = 80;
constexpr int kWebGem = 100;

bool FoulSideLocation(int at) { return at == 2 || at == 30 || at == 50; }

// One pop-up in 1500 bounces off one glove into another.
void MaybeDeflect() {
  auto& g = G();
  if (R(1500) != 1) return;
  struct Deflection { int catcher, deflector, code, location; };
  Deflection d{2, 5, 52, 50};
  const int r = R(10);
  if (r == 1) d = {3, 9, 93, 90};
  else if (r == 2) d = {5, 7, 75, 70};
  else if (R(2) == 1) d = {2, 3, 32, 30};
  g.BallFielder = d.catcher;
  SharedPlay().DeflectingFielderPosition = d.deflector;
  AirOuts().DeflectionCode = d.code;
  g.BallLocation = d.location;
}

// Whether the pop-up comes down in foul ground.
void DecideFoulGround() {
  const auto& g = G();
  auto& foul = SharedPlay().PopInFoulGround;
  foul = 0;
  if (!FoulSideLocation(g.BallLocation)) return;
  const int a = R(2);
  const int b = R(7);
  if (a == 1 || ball_in_play::ParkFoulTerritory() >= b) foul = 1;
  if (g.BallLocation == 2 && R(10) <= 9) foul = 1;
}

// The words of where the ball comes down.
std::string LocationText() {
  const auto& g = G();
  std::string text;
  switch (g.BallLocation) {
    case 1: text = SP(1); break;
    case 2: {
      const int d = R(10);
      text = d <= 3   ? "in front of home plate"
             : d == 4 ? "back towards the screen"
             : d == 5 ? "to the right of home plate"
             : d == 6 ? "to the left of home plate"
             : d == 7 ? "straight back "
                      : "behind home plate";
      break;
    }
    case 3: case 4: case 5: case 6: text = SP(g.BallLocation); break;
    case 30: {
      const int d = R(10);
      text = d <= 4 ? SP(36) : d == 5 ? "halfway between home and 1st" : d == 6 ? "near the 1st base dugout" : SP(14);
      break;
    }
    case 43: text = SP(13); break;
    case 50: {
      const int d = R(10);
      text = d <= 4 ? SP(37) : d == 5 ? "halfway between 3rd and home" : d == 6 ? "near the 3rd base dugout" : SP(10);
      break;
    }
    case 56: text = SP(11); break;
    case 64: text = R(2) == 1 ? "in the middle of the infield" : "in the middle of the diamond"; break;
    default: text = OutfieldPopWords(g.BallLocation, g.BallFielder); break;
  }
  if (const std::string fielder = InfielderDirection(g.BallFielder); !fielder.empty()) text = fielder;
  return text;
}

// The deflection told.
void TellTheDeflection() {
  const auto& g = G();
  const int deflector = SharedPlay().DeflectingFielderPosition;
  switch (g.BallLocation) {
    case 30: Append("popped to first"); break;
    case 50: Append("popped to third"); break;
    case 70: Append("popped behind third"); break;
    default: Append("popped behind first"); break;
  }
  Append(FielderName(deflector) + " coming in");
  Append("and it's off his glove!");
  Append("caught by " + FielderName(g.BallFielder) + "!");
  RecordOut({.Putout = g.BallFielder, .Assists = {deflector}});
}

// How the ball went up.
void OpeningLines(const std::string& where) {
  auto& g = G();
  if (AirOuts().WindHoldsPopUp == 1) {
    WindHeldLines(true);
    return;
  }
  const int L = Reserve();
  const std::string& batter = F().BatterName;
  if (R(10) == 1) {
    Write(SP(19));
    const int d = R(5);
    if (d == 1) {
      Append("on the infield");
    } else if (d == 2 && g.BallFielder > 2) {
      Append("on the outfield grass");
      F().FlyDepth = "S";
      g.ContinuationCode = FlyOutContinue;
    }
    Append(where);
    if (g.ContinuationCode == FlyOutContinue) {
      if (R(5) == 1) {
        const int e = R(10);
        Append(e <= 3 ? "drifting back" : e == 4 ? "going back" : "back pedaling");
      } else {
        g.ContinuationCode = None;
      }
    }
    return;
  }
  const int d = R(10);
  if (d == 1) {
    Write(platform::RTrim(SP(19)) + " " + where);
    return;
  }
  // The batter's line before the play's own takes the pop-up; with none
  // before it, the reserved line does.
  if (L > 1) g.PlayLineCount = L - 1;
  if (d <= 3) {
    Write(batter + (R(2) == 1 ? " popped it up" : " pops it up"));
    Append(where);
  } else {
    Write(batter + (R(2) == 1 ? " popped it up " : " pops it up ") + where);
  }
}

bool InfieldFlySituation() {
  const auto& g = G();
  return (g.BasesOccupied == "12" || g.BasesOccupied == "123") && g.Outs < 2 && g.BallLocation != 30 &&
         g.BallLocation != 50 && SharedPlay().PopInFoulGround != 1;
}

// Two fielders call for it, or one is under it.
void TwoFieldersCatch() {
  auto& g = G();
  FieldersCallForIt(true);
  WindTrouble(50);
  Append(platform::RTrim(SP(132)));
  if (g.UnderItFlag == 1 && g.BallLocation > 10) Write(g.ChasingFielderName + " is under it");
  g.FielderNamed = 1;
  PhraseCatchIt();
}

void OneFielderCatch() {
  auto& g = G();
  Reserve();
  if (const int d = R(5); phrasing::BiasSide() == g.FieldingSide && d == 1)
    g.ChasingFielderName = FielderFirstName(g.BallFielder);
  Write(g.ChasingFielderName + " " + platform::RTrim(SP(35)));
  PhraseCatchIt();
  // A rare drop, and he has it again.
  const int a = R(1000);
  const int b = R(100);
  const bool rain = platform::RTrim(g.Precipitation).ends_with("Rain");
  if (!(a == 1 || (SharedPlay().InfieldFlyCalled != 1 && b == 1 && rain))) return;
  Write(SP(45));
  if (const int d = R(3); d == 1 || g.TwoFieldersFlag == 1)
    Write("and " + g.ChasingFielderName + " " + platform::RTrim(SP(174)));
  SetFielderToBall(Line(), g.BallFielder);
  Append("but he's got it!");
  if (R(2) == 1) Write("but he held on!");
  if (R(3) == 1) Write("now he has it!");
  g.ContinuationCode = FlyOutContinue;
}

}  // namespace

void ResolvePopOut() {
  ResetAirOutPlay();
  auto& g = G();
  auto& f = F();
  PopUpCrowdCue();
  MaybeDeflect();
  const int fielder = g.BallFielder;
  const int deflector = SharedPlay().DeflectingFielderPosition;
  RecordFielderInInning(fielder);
  f.FlyDepth = "S";
  g.ContinuationCode = None;
  g.UnderItFlag = 0;
  WritePlateAppearanceResult("P" + (deflector > 0 ? Digit(deflector) : std::string()) + Digit(fielder));
  CountAtBat();
  DecideFoulGround();
  g.ChasingFielderName = FielderName(fielder);
  std::string& where = league::League().MessageText;
  where = LocationText();
  g.PlayDescription = f.BatterName + " popped " + where;
  f.LastPlayText = g.PlayDescription;

  if (deflector > 0) {
    TellTheDeflection();
  } else {
    AirOuts().WindHoldsPopUp = WindHoldsThePopUp() ? 1 : 0;
    OpeningLines(where);
    // The infield fly, announced for a fielder beyond the battery.
    if (InfieldFlySituation() && fielder >= 3) {
      SharedPlay().InfieldFlyCalled = 1;
      Append(SP(382));
      SetUmpireSound(Line(), kUmpireInfieldFly);
    }
    if (R(2) == 1) Append("..");
    if (R(3) == 1) {
      Append(SP(292));
      if (R(2) == 1) Append("..");
    }
    if (InfieldFlySituation()) SharedPlay().InfieldFlyCalled = 1;
    if (GameAboutToEnd()) Append(SP(237));
    RecordOut({.Putout = fielder});
    if (FoulSideLocation(g.BallLocation) && SharedPlay().PopInFoulGround == 1) {
      DescribePopUpNearTheStands();
    } else {
      const int d = R(4);
      if (d == 1 || g.BallLocation == 43 || g.BallLocation == 56 || g.BallLocation == 64) TwoFieldersCatch();
      else OneFielderCatch();
    }
  }

  // A pop-up the catcher caught, or a play whose throw he took, is one of his plays.
  if (fielder == 2 || g.ReceivingFielder == 2) CreditCatcherPlay();
  // The banner of a try, the out count and what is left for a runner on third.
  if (g.DiveFlag == 1 || g.LeapFlag == 1) {
    SetBanner(Line(), fielder);
    const int a = R(10);
    const int b = R(10);
    if (a <= Range(fielder) && b == 1) SetBanner(Line(), fielder + kWebGem);
    CreditFielding(fielder, FieldingStat::GreatPlay);
  }
  if (R(3) == 1) PhraseOutCount();
  if (SharedPlay().InfieldFlyCalled == 1 || g.Outs == 3 || g.RunnerOnBase[3] == 0) g.ContinuationCode = None;
  SettleContinuationIfUnwatched();
}

}  // namespace halvar::engine
