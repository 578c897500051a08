// The line out: where the liner goes and who catches it, the batter's out,
// the catch told, then the runners: a triple play, a runner doubled off his
// base or runners who get back, and the tag-up decision with a runner on third.
#include <string>

#include "engine/finder/stages.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/air_outs/air_ball_common.h"
#include "engine/phrasing/plate_appearance_record.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_outs_stages.h"
#include "engine/results/air_outs/air_outs_state.h"
#include "engine/results/common/credits.h"
#include "engine/core/play_values.h"
#include "engine/results/common/runners.h"
#include "engine/running/continuation.h"
#include "league/files/league_state.h"
#include "records/league_rules_record.h"

namespace halvar::engine {

using enum ResultCode;
using namespace air_outs;

namespace {

// The flight is asked again until the liner is placed where a catch makes
// sense; past this many tries the last placement stands.
constexpr int kMaxPlacementTries = 1000;
constexpr int kCueThrowToBase = 100;  // + base

bool DiveAndRiskyRule() {
  return league::League().rules.LeagueRules.Get(records::league_rules::DiveAndRiskyPlayManager) == 1;
}

bool On(int base) { return G().RunnerOnBase[Z(base)] != 0; }
bool RunningPlay() { return G().RunAndHitOn == CallState::On || G().HitAndRunOn == CallState::On; }


// The liner's placement.
void PlaceTheLiner() {
  auto& g = G();
  for (int tries = 1;; ++tries) {
    SetBattedBallFlight();
    if (g.BallLocation == g.BallFielder) break;
    bool accept = false;
    const int a = R(3);
    const int b = R(3);
    if (a == 1 && (b == 1 || !DiveAndRiskyRule())) {
      const int c = R(10);
      const int d = R(100);
      accept = c <= Range(g.BallFielder) && (d <= 35 || g.BallFielder <= 6);
    }
    if (g.InfieldAlignment == InfieldAlign::Guard && (g.BallLocation == 30 || g.BallLocation == 50)) accept = true;
    if (accept || tries >= kMaxPlacementTries) break;
  }
  const int d = R(100);
  if (DiveAndRiskyRule() && g.BallFielder >= 7 && d <= 80) g.BallLocation = g.BallFielder;
}

std::string DirectionOf(int fielder) {
  static constexpr const char* kTo[] = {"",        "to the pitcher", "to the catcher", "to first", "to second",
                                        "to third", "to short",       "to left",        "to center", "to right"};
  return fielder >= 1 && fielder <= 9 ? kTo[fielder] : "";
}

// The runner the defence may double off.
}  // namespace

int air_outs::ChooseBase(const LineOutPlay& play) {
  const auto& g = G();
  const int at = g.BallLocation;
  const int fielder = g.BallFielder;
  int b = R(3);
  const int t3 = R(10);
  if (On(3) && t3 <= 4) b = 3;
  const int t1 = R(10);
  if (On(1) && t1 <= 9) b = 1;
  const int t2 = R(10);
  if (On(2) && t2 <= 7) b = 2;
  if (RunningPlay() && fielder <= 6 && On(1)) b = 1;
  const int t4 = R(10);
  if (On(3) && at == 50 && fielder == 5 && t4 < 8) b = 3;
  if (fielder == 6) {
    if (On(3) && at == 56) b = 3;
    if (On(2) && at == 64) b = 2;
  }
  if (fielder == 3) {
    if (On(1) && (at == 30 || at == 3)) b = 1;
    if (at == 34 && b == 1) b = 2;
  }
  if (fielder == 5 && at == 56 && b == 3) b = 2;
  const int t5 = R(2);
  if (t5 == 1 && fielder <= 6 && On(1)) b = 1;
  const int t6 = R(10);
  if (On(2) && t6 <= 3) b = 2;
  if (On(3) && fielder == 6 && at == 56) b = 3;
  if (On(1) && fielder == 3) b = 1;

  // A blooper to the outfield catches the runner nearest the fielder.
  const int t7 = R(10);
  if (t7 <= 6 && play.bloop && fielder >= 7) {
    if (fielder == 7) {
      if (On(3)) b = 3;
      else if (On(2)) b = 2;
    } else if (fielder == 8) {
      if (R(5) == 1 && On(2)) b = 2;
    } else if (On(1)) {
      b = 1;
    } else if (On(2)) {
      b = 2;
    }
    if (R(10) == 1) b = 1;
  }
  // On a running play the trailing runner is caught off.
  const int t8 = R(10);
  if (RunningPlay() && t8 <= 7) b = On(1) ? 1 : On(2) ? 2 : On(3) ? 3 : 0;
  return b;
}

namespace {

// The reasons nobody is played on.
}  // namespace

int air_outs::NobodyReasons(const LineOutPlay& play, int b) {
  const auto& g = G();
  const int fielder = g.BallFielder;
  const int a = R(10);
  if (a <= 7 && !RunningPlay()) b = 0;
  if (On(1) && fielder == 3 && g.BallLocation == 30) b = 1;
  const int c = R(100);
  if (play.infieldDive && g.RunAndHitOn == CallState::Off && g.HitAndRunOn == CallState::Off && c <= 99) b = 0;
  if (b >= 1 && b <= 3 && !On(b)) b = 0;
  if (!RunningPlay()) {
    const int playBase = SharedPlay().PlayBase;
    if (playBase == 1) {
      const int d = R(100);
      const int e = R(100);
      if ((fielder == 5 && d <= 99) || (fielder == 6 && e <= 95)) b = 0;
    } else if (playBase == 3) {
      const int d = R(100);
      const int e = R(100);
      if ((fielder == 3 && d <= 99) || (fielder == 4 && e <= 95)) b = 0;
    }
  }
  return b;
}

namespace {

// Whether the runner is caught off his base.
bool CaughtOff(int b) {
  const auto& g = G();
  const int fielder = g.BallFielder;
  const int at = g.BallLocation;
  bool caught = false;
  if (const int a = R(100); RunningPlay() && a <= 95) caught = true;
  {
    const int a = R(2);
    const int c = R(10);
    if (fielder == 3 && (at == 30 || (at == 3 && a == 1)) && c <= 8) caught = true;
  }
  if (const int a = R(2); b == 1 && fielder == 4 && a == 1) caught = true;
  if (const int a = R(2); fielder == 6 && a == 1) caught = true;
  if (const int a = R(4); a == 1 && fielder >= 7 && (g.LeapFlag == 1 || g.DiveFlag == 1)) caught = true;
  if (const int a = R(10); a <= 8 && b == 1 && fielder <= 6 && fielder == at) caught = true;
  if (fielder <= 6) {
    if (R(10) <= 8) caught = true;
  } else {
    if (R(30) == 1) caught = true;
    const int l = R(6);
    const int c = R(12);
    const int r = R(6);
    if ((fielder == 7 && b == 3 && l == 1) || (fielder == 8 && b == 2 && c == 1) || (fielder == 9 && b == 1 && r == 1))
      caught = true;
  }
  return caught;
}

int Receiver(int b) {
  const auto& g = G();
  int receiver = b == 1 ? 3 : b == 3 ? 5 : g.BatterHand == 1 ? 6 : 4;
  if (g.BallLocation == 56 && g.BallFielder == 6 && receiver == 6) receiver = 4;
  if (g.BallLocation == 43 && g.BallFielder == 4 && receiver == 4) receiver = 6;
  return receiver;
}

// The play at the base: the fielder's own try, or his throw.
void PlayAtTheBase(int b, int receiver, bool& caught) {
  auto& g = G();
  const int fielder = g.BallFielder;
  const std::string ordinal = Ordinal(b);
  if (receiver == fielder) {
    bool dives = true;
    if (R(2) == 1) {
      const int at = g.BallLocation;
      if ((receiver == 3 && at == 30) || ((receiver == 4 || receiver == 6) && at == 64) || (receiver == 5 && at == 50))
        dives = false;
    }
    if (dives) {
      Append("dives to " + ordinal);
      if (R(3) <= 2) caught = true;
    } else {
      Append("steps on " + ordinal);
      const std::string runner = RunnerName(b);
      if (R(5) == 1) Write("tags " + runner);
      caught = true;
    }
    return;
  }
  const int d = R(10);
  Append((d <= 2 ? "fires to " : d <= 5 ? "to " : "throws to ") + ordinal);
  SetPlayLineCue(Line(), kCueThrowToBase + b);
  // The man covering waits for the throw beside the bag.
  TargetFielderToBase(Line(), receiver, b, -kBesideTheBag);
}

// The runner doubled off.
void DoubledOff(int b, int receiver, bool unassisted) {
  auto& g = G();
  const int fielder = g.BallFielder;
  NoteEarlierAtBat("lined into a double play");
  RecordOutLine();
  NoteInBatterCell(unassisted ? "u" : Digit(receiver));
  const std::string runner = RunnerName(b);
  const int d = R(10);
  Write(d <= 2 ? "and they got " + runner + "!"
        : d <= 4 ? "and they caught " + runner + " napping!"
        : d == 5 ? "to get " + runner + "!"
                 : "to double up " + runner + "!");
  const int a = R(2);
  const int c = R(5);
  const auto* p = FielderRecord(fielder);
  const int arm = p ? p->Get(records::player::OutfieldArm) : 0;
  if (a == 1 && fielder >= 7 && arm >= c + 5) {
    const int e = R(10);
    Write(FielderName(fielder) + (e <= 2 ? " throws him out" : e <= 4 ? " got him" : " guns him down"));
  }
  g.PlayDescription += ", " + runner + " caught off " + Ordinal(b);
  StorePlayLogText();
  if (unassisted) {
    RecordOut({.Putout = fielder, .EarnedRunOut = RunnerHasResponsiblePitcher(b)});
  } else {
    RecordOut({.Putout = receiver, .Assists = {fielder}, .EarnedRunOut = RunnerHasResponsiblePitcher(b)});
    CreditFielding(fielder, FieldingStat::DoublePlay);
  }
  CreditFielding(unassisted ? fielder : receiver, FieldingStat::DoublePlay);
  ++g.DoublePlaysTurned[Z(g.FieldingSide)];
  NoteInBatterCell("/dp");
  g.BaseNumber = b;
  ClearBase();
}

// The runner played on: the verdict, the throw or the tag, then
// out or back.
}  // namespace

void air_outs::PlayOnTheRunner(const LineOutPlay& play, int b) {
  auto& g = G();
  g.ContinuationCode = None;
  bool caught = CaughtOff(b);
  if (!On(b)) return;
  const int fielder = g.BallFielder;
  g.ChasingFielderName = FielderName(fielder);
  const int receiver = Receiver(b);
  g.ReceivingFielder = receiver;
  // A sinking blooper caught on the run toward the runner's base.
  const int racing = R(100);
  const bool towardTheBase = (fielder == 7 && b == 3) || (fielder == 8 && b == 2) || (fielder == 9 && b == 1);
  if (racing == 1 && play.bloop && fielder >= 7 && g.ComingInFlag == 1 && towardTheBase) {
    Append("he's racing to the infield!");
  }
  const bool unassisted = receiver == fielder;
  PlayAtTheBase(b, receiver, caught);
  Reserve();
  if (caught) DoubledOff(b, receiver, unassisted);
  else Write(RunnerName(b) + (R(10) <= 2 ? " dove back in" : " got back in time"));
}


void ResolveLineOut() {
  ResetAirOutPlay();
  auto& g = G();
  auto& f = F();
  PlaceTheLiner();
  if (!NobodyWatchesPlay() && f.FakeResultsVisible) ApplyForcedResult();

  // The fielder, his range and the record of the inning.
  const int fielder = g.BallFielder;
  if (fielder > 0) LowerPlayRollForPoorRange(fielder);
  RecordFielderInInning(fielder);

  // The out, its notation and its text.
  g.ContinuationCode = On(3) && fielder > 6 ? FlyOutContinue : None;
  f.FlyDepth = "M";
  RecordOut({.Putout = fielder});
  CountAtBat();
  WritePlateAppearanceResult("L" + Digit(fielder));
  league::League().MessageText = DirectionOf(fielder);
  g.PlayDescription = f.BatterName + " lined " + DirectionOf(fielder);
  StorePlayLogText();
  f.LastPlayText = g.PlayDescription;

  // The catch told, a blooper one time in five.
  LineOutPlay play;
  EnsureLocationWords();
  if (R(5) == 1) {
    play.infieldDive = fielder <= 6;
    DescribeBlooperCatch();
    play.bloop = true;
    f.FlyDepth = "S";
  } else {
    DescribeLineDriveCatch();
  }

  // A triple play with two on and nobody out.
  if (g.BasesOccupied == "12" || g.BasesOccupied == "123") {
    bool mark = false;
    if (R(40) == 1) mark = true;
    if (const int d = R(10); d == 1 && RunningPlay()) mark = true;
    if (const int d = R(10); fielder > 6 && d <= 9) mark = false;
    if (g.Outs > 1) mark = false;
    if (mark) {
      ResolveLineDriveTriplePlay();
      g.ContinuationCode = None;
      return;
    }
  }
  if (g.Outs == 3) {
    g.ContinuationCode = None;
    return;
  }

  // A runner doubled off, or back in time.
  const int b = NobodyReasons(play, ChooseBase(play));
  if (b != 0) PlayOnTheRunner(play, b);

  // The tag-up decision is left only for an outfield catch with a runner on third.
  if (g.Outs == 3 || !On(3) || fielder <= 6) g.ContinuationCode = None;
  SettleContinuationIfUnwatched();
}

}  // namespace halvar::engine
