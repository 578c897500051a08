// The dropped pop-up: the error charged, the pop-up and the drop told, the
// infield fly rule (the batter is out all the same), the runners moved one
// base, or two with two out, and the batter on first or second.
#include <string>

#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/runner_slots.h"
#include "engine/results/air_outs/air_ball_common.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_outs_state.h"
#include "engine/results/air_outs/pop_up_common.h"
#include "engine/results/common/credits.h"
#include "engine/core/play_values.h"
#include "engine/results/common/runners.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine {

using namespace air_outs;

namespace {

constexpr int kUmpireInfieldFly = 80;

std::string LocationText() {
  const auto& g = G();
  std::string text;
  switch (g.BallLocation) {
    case 1: text = SP(1); break;
    case 2: text = "in front of home plate"; break;
    case 3: case 4: case 5: case 6: text = SP(g.BallLocation); break;
    case 30:
      text = SP(14);
      if (R(3) == 1) text = SP(36);
      break;
    case 43: text = SP(13); break;
    case 50:
      text = SP(10);
      if (R(3) == 1) text = SP(37);
      break;
    case 56: text = SP(11); break;
    case 64: text = SP(12); break;
    default: text = OutfieldPopWords(g.BallLocation, g.BallFielder); break;
  }
  if (const std::string fielder = InfielderDirection(g.BallFielder); !fielder.empty()) text = fielder;
  return text;
}

void OpeningLines(const std::string& where) {
  if (AirOuts().WindHoldsPopUp == 1) {
    WindHeldLines(true);
    return;
  }
  Reserve();
  if (R(10) <= 3) {
    Write(SP(19));
    if (R(5) == 1) Append("on the infield");
    Append(where);
  } else {
    Write(platform::RTrim(SP(19)) + " " + where);
  }
}

void TheDrop() {
  auto& g = G();
  Append(g.ChasingFielderName + " " + platform::RTrim(SP(35)));
  Append("he dropped it!");
  if (R(3) == 1) Write(SP(45));
  if (R(20) == 1) {
    Write(g.TwoFieldersFlag == 1 ? "and " + g.ChasingFielderName + " makes the catch" : SP(34));
    Append(SP(133));
  }
  // The home crowd cheers a visitor's drop and groans at its own.
  if (g.BattingSide == 2) SetCrowdSound(Line(), 60);
  if (g.FieldingSide == 2) SetCrowdSound(Line(), 70);
  SetCrowdLevel(Line(), 0.5);
}

// A runner's run off the error is unearned; he scores from his base.
void ScoreUnearned(int base) {
  auto& g = G();
  RunnerSlot runner = ReadRunnerSlot(g, base);
  runner.ResponsiblePitcher = 0;
  WriteRunnerSlot(g, base, runner);
  ScoreRunnerStraightFrom(base);
}

// Every runner moves on, lead runner first, each straight to his base.
void MoveTheRunners(int bases) {
  auto& g = G();
  struct Move { int from; const char* told; const char* mark; };
  const Move oneBase[] = {{3, " scores", ",3H"}, {2, " to third", ",23"}, {1, " to 2nd", ",12"}};
  const Move twoBases[] = {{3, " scores", ",3H"}, {2, " scores", ",2H"}, {1, " to third", ",13"}};
  for (const Move& m : bases == 2 ? twoBases : oneBase) {
    if (g.RunnerOnBase[Z(m.from)] == 0) continue;
    Append(RunnerName(m.from) + m.told);
    NoteInBatterCell(m.mark);
    if (m.from + bases >= 4) ScoreUnearned(m.from);
    else MoveRunnerStraight(m.from, m.from + bases);
  }
}

}  // namespace

void ResolvePopOutError() {
  ResetAirOutPlay();
  auto& g = G();
  auto& f = F();
  auto& play = SharedPlay();
  const int fielder = g.BallFielder;
  PopUpCrowdCue();
  play.InfieldFlyCalled = 0;
  // The infield fly puts the batter out whatever the fielder does, so then
  // the error costs no out of the earned-run reckoning.
  const bool infieldFly = (g.BasesOccupied == "12" || g.BasesOccupied == "123") && g.Outs < 2 && fielder >= 3 &&
                          g.BallLocation != 30 && g.BallLocation != 50 && play.PopInFoulGround != 1;
  WritePlateAppearanceResult("E" + Digit(fielder));
  CountAtBat();
  ChargeError({.Position = fielder, .PreventedOut = !infieldFly});
  g.ChasingFielderName = FielderName(fielder);
  std::string& where = league::League().MessageText;
  where = LocationText();
  g.PlayDescription = f.BatterName + " popped " + where;
  const std::string told = where;
  AirOuts().WindHoldsPopUp = WindHoldsThePopUp() ? 1 : 0;
  OpeningLines(told);
  if (R(5) == 1) Append(SP(292));
  if (infieldFly) {
    Append(SP(382));
    SetUmpireSound(Line(), kUmpireInfieldFly);
    RecordOut({.Putout = fielder});
    play.InfieldFlyCalled = 1;
  }
  if (!infieldFly && GameAboutToEnd()) Append(SP(237));
  const int d = R(4);
  if (d == 1 || g.BallLocation == 43 || g.BallLocation == 56 || g.BallLocation == 64) FieldersCallForIt(true);
  WindTrouble(25);
  TheDrop();

  // The bases taken: the runners', then the batter's.
  play.BasesAdvanced = 1;
  if (const int e = R(3); g.Outs == 2 && e == 1) play.BasesAdvanced = 2;
  MoveTheRunners(play.BasesAdvanced);
  const std::string& before = g.BasesOccupied;
  const bool firstWasOpen = before.empty() || before == "2" || before == "3" || before == "23";
  const auto* batter = g.CurrentBatter >= 1 && g.CurrentBatter <= kLineupPlayers
                           ? &league::TeamLoader().GamePlayers[Z(g.BattingSide)][Z(g.CurrentBatter)]
                           : nullptr;
  const int rating = batter ? batter->Get(records::player::BaseRunningRating) : 0;
  if (const int e = R(10); firstWasOpen && e <= rating) play.BasesAdvanced = 2;
  if (infieldFly) return;
  const std::string name = BatterLastName();
  if (play.BasesAdvanced == 1) {
    Append(name + " is safe at first");
    NoteInBatterCell(",B1");
    PlaceBatterOnBase(1, BatterReached::OnError);
    g.PlayDescription += ", safe at 1st on an error";
  } else {
    Append(name + " is safe at 2nd");
    NoteInBatterCell(",B2");
    PlaceBatterOnBase(2, BatterReached::OnError);
    g.PlayDescription += ", safe at 2nd on an error";
  }
}

}  // namespace halvar::engine
