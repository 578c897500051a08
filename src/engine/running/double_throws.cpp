// The throws after a double: the throw home on the runner from first, relayed
// from the corners and off the wall, and that throw cut off to play on the
// batter going to third, with the time play on the run from third.
#include <string>

#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/core/game_services.h"
#include "engine/running/decisions.h"
#include "engine/running/frame.h"
#include "league/files/team_slots.h"

namespace halvar::engine {

using namespace running;

namespace {

constexpr int kCatcher = 2, kThirdBaseman = 5, kShortstop = 6, kSecondBaseman = 4;

std::string Digit(int position) { return position >= 1 && position <= 9 ? std::to_string(position) : std::string(); }

// The outfielder who throws when an infielder was recorded fielding the ball.
void OutfielderThrows() {
  GameState& g = G();
  if (g.BallFielder >= 7) return;
  const int at = g.BallLocation;
  if (at == 3 || at == 30 || at == 43) g.BallFielder = 9;
  else if (at == 5 || at == 50 || at == 56) g.BallFielder = 7;
  else g.BallFielder = 8;
}

// The relay man of a ball in the corners or off the wall, 0 for none.
int RelayManOfDouble() {
  const GameState& g = G();
  const int at = g.BallLocation;
  if (Shared().OffTheWall != 1 && at != 30 && at != 50 && at != 70 && at != 90) return 0;
  int relay = kSecondBaseman;
  if (g.BallFielder == 7 || at == 78) relay = kShortstop;
  if (at == 7 || at == 70) relay = kShortstop;
  return relay;
}

}  // namespace

void ResolveDoubleThrow() {
  GameState& g = G();
  RunningState& s = S();
  s.Play.DoubleThrowMade = 1;
  OutfielderThrows();
  g.ChasingFielderName = FielderName(g.BallFielder);
  int& cutoff = Shared().CutoffFielder;
  cutoff = RelayManOfDouble();
  s.RelayManName = FielderName(cutoff);

  PhraseThrowFrom();
  if (cutoff > 0) {
    SetCue(400 + cutoff);
    ShowLine();
    PhraseRelayThrow();
  }
  SetCue(104);
  SetTarget(1, 4);
  ShowLine();

  const Ruling ruled = R(100) <= s.RunnerSafeChance[3] ? Ruling::Safe : Ruling::Out;
  Shared().RunnerSafe = ruled;
  s.ThrowTargetBase = 4;
  s.ClosePlayChance = s.RunnerSafeChance[3];
  Shared().RelayFielder = kCatcher;
  NarrateCloseBasePlay();
  SettleRuling(ruled);
  if (Shared().RunnerSafe == Ruling::Safe) {
    ScoreRunnerFrom(3);
    ReplaceLastMark(",1H");
  } else {
    g.PlayDescription += ", " + s.RunnerName + " out at home";
    StoreDescription();
    RecordOut({.Putout = kCatcher, .Assists = {g.BallFielder, cutoff}, .EarnedRunOut = RunnerHasResponsiblePitcher(3)});
    Mark("/" + Digit(g.BallFielder) + Digit(cutoff) + "2");
    g.BaseNumber = s.LeadRunnerBase;
    ClearBase();
    CheckGameEndOnPlay();
  }
}

void ResolveDoubleCutoff() {
  GameState& g = G();
  RunningState& s = S();
  const int trail = s.TrailRunnerBase;
  if (trail < 1 || trail > 2) return;
  s.Play.DoubleThrowMade = 1;
  s.CutoffThrower = g.BallFielder;
  int& cutoff = Shared().CutoffFielder;
  cutoff = g.BallFielder == 7 ? kShortstop : kSecondBaseman;
  if (trail == 2) cutoff = kShortstop;  // the shortstop cuts off a throw meant for home with the batter going to third
  s.RelayManName = FielderName(cutoff);
  NewLine(R(10) <= 2 ? "the throw is cut by " + s.RelayManName : "it's cut off by " + s.RelayManName);
  SetCue(400 + cutoff);
  ShowLine();
  NewLine(trail == 1 ? "the throw to second.." : "the throw to third..");
  SetCue(103);
  TargetBall(g.PlayLineCount, 3);
  SetTarget(1, 4);
  ShowLine();

  const Ruling ruled = R(100) <= s.RunnerSafeChance[Z(trail)] ? Ruling::Safe : Ruling::Out;
  Shared().RunnerSafe = ruled;
  s.ThrowTargetBase = 3;
  s.ClosePlayChance = s.RunnerSafeChance[Z(trail)];
  Shared().RelayFielder = kThirdBaseman;
  NarrateCloseBasePlay();
  SettleRuling(ruled);
  const bool out = Shared().RunnerSafe == Ruling::Out;
  if (out) {
    // The time play: does the run beat the third out?
    s.RunBeatsOut = true;
    R(5);
    const int a = R(3), b = R(10);
    if (a < 3 && Rating(3) < b) s.RunBeatsOut = false;
    if (g.Outs < 2) s.RunBeatsOut = true;
    Mark("/" + Digit(g.BallFielder) + Digit(Shared().RelayFielder));
    if (!s.RunBeatsOut) NewLineShown(RunnerNameOn(3) + " didn't score in time");
  }
  if ((Shared().RunnerSafe == Ruling::Safe || (out && s.RunBeatsOut)) && Occupied(3)) {
    const std::string name = RunnerNameOn(3);
    ScoreRunnerFrom(3);
    NewLine(name + " scores from third");
    Mark(",3H");
    ShowLine();
    if (g.GameOver) return;
  }
  if (Shared().RunnerSafe == Ruling::Safe) {
    AdvanceRunner(trail);
  } else if (out) {
    g.PlayDescription += ", " + s.RunnerName + " out at third";
    StoreDescription();
    RecordOut({.Putout = Shared().RelayFielder, .Assists = {s.CutoffThrower, cutoff},
               .EarnedRunOut = RunnerHasResponsiblePitcher(trail)});
    g.BaseNumber = trail;
    ClearBase();
    CheckGameEndOnPlay();
  }
}

void PhraseRelayThrow() {
  RunningState& s = S();
  s.RelayManName = FielderName(Shared().CutoffFielder);
  NewLine(s.RelayManName + " with the relay");
  if (R(2) == 1) ReplaceLine("the relay from " + s.RelayManName);
}

}  // namespace halvar::engine
