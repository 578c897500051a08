// A double with the runner from first on third: does he try to score (the
// coach's stop sign and the runner who runs through it or misses the send
// sign), does the fielding side throw home, does the batter try for third on
// that throw, and is it cut off to play on him.
#include <cstdlib>
#include <string>

#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/common/runners.h"
#include "engine/core/game_services.h"
#include "engine/running/decisions.h"
#include "engine/running/frame.h"
#include "platform/basic.h"

namespace halvar::engine {

using namespace running;

namespace {

bool RunAndHit() { return G().RunAndHitOn == CallState::On || G().HitAndRunOn == CallState::On; }
// Here one run wins the game, so the fielders throw home without being asked and the cutoff is not
// offered.
bool WalkOffSpot() { return G().Inning >= LastInning() && G().BattingSide == 2 && Tied(); }

// The runner's chance to score, and the batter's to take third.
void ComputeScoringChance() {
  const GameState& g = G();
  auto& c = S().RunnerSafeChance;
  const DoubleType kind = g.DoubleHitKind;
  int c3 = kind == DoubleType::Fly ? 45 : kind == DoubleType::Hustle ? 15 : 20;
  if (g.Outs < 2) c3 = Times(c3, 0.8);
  if (g.DeepDouble == HitDepth::Deep) c3 += 50;
  if (RunAndHit()) c3 += 99;
  c[3] = c3;
  // Older teams get the bonus more often. A 1950 team needs a draw above 20.
  if (BattingTeamYear() < 1930 + R(40))
    for (int b = 1; b <= 3; ++b) c[Z(b)] += 15;
  // A running rating of 5 is neutral, as is an arm of 5 on the next line; each point away from it
  // is worth 3.
  if (Occupied(3)) c[3] += 3 * Rating(3) - 15;
  c[3] += 15 - 3 * ArmOf(g.BallFielder);
  c[3] += R(5);
  c[3] -= R(5);
  c[2] = 60;
  if (g.WallCrashFlag == 1)
    for (int b = 1; b <= 3; ++b) c[Z(b)] += 50;
  // The run-and-hit bonus of 99 alone can push the sum past 100, so the clamp has to follow all
  // the additions.
  for (int b = 1; b <= 3; ++b) c[Z(b)] = Clamp(c[Z(b)], 0, 100);
  // With two outs or a runner in motion he is off at once, so this sudden drop to 0 applies only
  // otherwise. It comes after the clamp and discards everything added above.
  if (!RunAndHit() && g.Outs <= 1) {
    const std::string& depth = Finder().FlyDepth;
    if (kind == DoubleType::Fly) {
      if (R(100) <= 20 && (depth == "M" || depth == "S")) c[3] = 0;
    } else if (kind == DoubleType::LineDrive || kind == DoubleType::Hustle) {
      if (R(100) <= 30) c[3] = 0;
    }
  }
}

struct BehindTerms {
  int t, m, z;
};
// The closer the end, the smaller the deficit that holds the runner, but the surer he must be. In
// a nine-inning game the first row covers innings up to 5 and the last row the ninth and later.
BehindTerms DoubleBehindTerms() {
  const int inning = G().Inning, last = LastInning();
  if (inning <= last - 4) return {81, 2, 4};
  if (inning == last - 3) return {82, 1, 4};
  if (inning == last - 2) return {83, 1, 3};
  if (inning == last - 1) return {84, 1, 2};
  return {85, 0, 2};
}

bool ComputerSendsRunner(int c) {
  const GameState& g = G();
  // A setting of 3 is neutral. At 5 the value is 10, so with a draw of 5 the bar on the next test
  // drops from 65 to 55.
  const int a = (TryForExtraBase() - 3) * 5;
  bool sent = false;
  if (c > 60 + R(10) - a) sent = true;
  const int outs = R(2), r = R(10);
  // With outs drawn as 1 this holds him only when nobody is out; drawn as 2, with one out as well.
  // The two-out rule below cannot collide with it.
  if (g.Outs < outs && c < 70 + r - a) sent = false;
  if (c > 50 && g.Outs == 2) sent = true;
  const BehindTerms terms = DoubleBehindTerms();
  const int t = R(10), z = R(terms.z);
  // This comes last and beats even the two-out send. In the eighth of nine, with draws of 5 and 1,
  // a side two or more runs behind holds any runner at 89 or less.
  if (c <= terms.t + t && BattingRuns() + terms.m + z <= FieldingRuns()) sent = false;
  return sent;
}

// The send; the first rule that applies settles it.
bool SendRunner(int c) {
  const GameState& g = G();
  // A near-certain run is sent without asking, even for a human manager.
  if (c >= 90 + R(10)) return true;
  const int offer = OfferOption();
  const int a = R(15), b = R(15);
  // The option can hold the runner before either kind of manager is consulted. At 3, with draws of
  // 12 and 4, the bar is 38, so a chance of 35 is held.
  if (offer != 0 && c < offer * 10 + a - b) return false;
  if (ComputerDecides(g.OffenseDecider)) return ComputerSendsRunner(c);
  return Ask("Send " + S().RunnerName + " home?" + ChanceText(true, c), g.BattingSide, RunnerOn(3));
}

// The three tests the stop sign and the send sign share, every draw fresh.
bool RunnerImpulse(int c) {
  const auto& runner = BattingPlayer(RunnerOn(3));
  const int a = R(20), b = R(10);
  const bool eager = c > 20 + a || b == 1;
  const int d = R(10), e = R(10);
  const bool quick = runner.Get(records::player::BaseRunningRating) >= d || e == 1;
  const int f = R(5), h = R(10);
  const bool young = runner.Get(records::player::Age) <= 20 + f || h == 1;
  return eager && quick && young;
}

// The stop sign run through and the send sign missed, with their lines.
bool Signs(int c, bool sent) {
  const GameState& g = G();
  RunningState& s = S();
  s.RanStopSign = 0;
  {
    const int r = R(20);
    // The impulse is computed before the other conditions are looked at, so its draws are taken
    // even when the sign cannot be missed.
    const bool impulse = RunnerImpulse(c);
    if (r == 1 && g.Inning <= LastInning() - 2 && !sent && impulse) {
      s.RanStopSign = 1;
      sent = true;
    }
  }
  s.MissedSendSign = 0;
  {
    const int r = R(20);
    const bool impulse = RunnerImpulse(c);
    // A runner who has just run through the stop sign faces this test too, so both flags can end
    // up as 1. He then holds, and only the missed-sign lines are told.
    if (r == 1 && g.Inning <= LastInning() - 1 && sent && impulse) {
      s.MissedSendSign = 1;
      sent = false;
    }
  }
  if (!sent) {
    // RunnerHolds builds its line from this name, so Signs has to run before it.
    s.RunnerName = RunnerNameOn(3);
    if (s.MissedSendSign == 1) {
      const int r = R(10);
      NewLineShown(r <= 3 ? "he stumbled coming around third" : r == 4 ? "he missed the sign!"
                                                                       : "he slipped coming around third");
    }
  } else {
    if (s.RanStopSign == 1) {
      const int r = R(10);
      NewLineShown(r <= 2 ? "he missed a stop sign!" : r <= 4 ? "he ignored a stop sign!" : "he ran through a stop sign!");
    }
    NewLineShown("he's going for home");
  }
  return sent;
}

void RunnerHolds() {
  RunningState& s = S();
  NewLine(s.RunnerName + " " + StoredPhrase(224));
  if (s.MissedSendSign == 1) ReplaceLine("and he'll hold third");
  ShowLine();
  NewLineShown(Finder().BatterName + " with a double");
  G().ContinuationCode = ResultCode::None;
  // The mark is added only if the batter's cell does not already end with it, which avoids a
  // doubled entry.
  if (!BatterCellText().ends_with("13")) Mark(",13");
}

// Does the fielding side throw home?
bool ThrowHomeAnswer(int c) {
  const GameState& g = G();
  Finder().RunnerSent = false;
  // This comes before the manager and the setting below, so even a side set never to throw does so
  // when the run would end the game.
  if (WalkOffSpot()) return true;
  // The chance shown to the fielding side is the reverse of the runner's: 70 for him reads as 30
  // for them.
  if (!ComputerDecides(g.DefenseDecider))
    return Ask("Throw home?" + ChanceText(false, std::abs(100 - c)), g.FieldingSide, RunnerOn(3));
  const int d = (ThrowForRunners() - 3) * 7;
  bool answer = false;
  // A setting of 3 is neutral. At 5, d is 14, so with a draw of 8 they throw at any chance below
  // 92.
  if (c < 70 + R(15) + d) answer = true;
  if (ThrowForRunners() == 0) {
    S().ThrowHome = false;
    answer = false;
  }
  return answer;
}

// The outfielder who has the ball when an infielder was recorded fielding it.
void OutfielderTakesOver() {
  GameState& g = G();
  if (g.BallFielder >= 7) return;
  const int at = g.BallLocation;
  // The ball's location picks right field, left field or, for every other value, center.
  g.BallFielder = at == 3 || at == 30 ? 9 : at == 5 || at == 50 ? 7 : 8;
}

// No throw: the runner scores.
void NoThrowHome() {
  GameState& g = G();
  RunningState& s = S();
  OutfielderTakesOver();
  g.ChasingFielderName = FielderName(g.BallFielder);
  const std::string& thrower = g.ChasingFielderName;
  NewLine(R(10) <= 3 ? thrower + " " + StoredPhrase(160) : StoredPhrase(381) + " " + thrower);
  s.NoThrowMade = 1;
  SetQuickMove();
  // SetRelayFielder has to come before the cue, which is numbered from the relay fielder's
  // position.
  SetRelayFielder();
  SetCue(400 + Shared().RelayFielder);
  SetTarget(1, 4);
  TargetBall(g.PlayLineCount, 2);
  s.ClosePlayKind = CloseCall::None;
  s.ClosePlayRunner = 0;
  ShowLine();
  // The name and the slot are read before the run is scored, because both are found through third
  // base.
  const std::string name = RunnerNameOn(3);
  const int slot = RunnerSlotOf(g.RunnerOnBase[3]);
  ScoreRunnerFrom(3);
  NewLine(name + " " + StoredPhrase(400));
  ReplaceLastMark(",1H");
  // He runs home on the line before his own.
  if (slot >= 0) TargetRunner(g.PlayLineCount - 1, slot, kHomePlateBase);
  // A cue already on the earlier line is kept; 199 only fills an empty one.
  if (PlayLineCue(g.PlayLineCount - 1) == 0) SetPlayLineCue(g.PlayLineCount - 1, 199);
  ShowLine();
  // The run may have ended the game, in which case the batter's line is not told.
  if (g.GameOver) return;
  NarrateDoubleBatter();
  g.ContinuationCode = ResultCode::None;
}

bool ComputerCutsThrow(int c2, int c3) {
  const GameState& g = G();
  const int last = LastInning();
  bool cut = false;
  // A cut plays on the batter, so he must look clearly easier to retire than the runner: at 50
  // with a draw of 5, the runner's chance must be above 75. Every later rule can only cancel the
  // cut.
  if (c2 + 20 + R(10) < c3) cut = true;
  const int a = R(10);
  if (g.Inning > last - 4 && S().RunMargin == 1 && c2 + a < c3) cut = false;
  if (c3 < 40 + R(20)) cut = false;
  const int b = R(2), d = R(20);
  if (ScoreGap() < 4 && g.Inning >= last - 5 + b && c2 < 75 + d) cut = false;
  const int e = R(2), f = R(2), h = R(20);
  if (BattingRuns() + 1 + e < FieldingRuns() && g.Inning >= 4 + f && c2 < 80 + h) cut = false;
  return cut;
}

// The batter takes third on the throw home.
void BatterTakesThird(bool cued) {
  RunningState& s = S();
  s.RunnerName = BattingName(G().CurrentBatter);
  NewLine(s.RunnerName + " goes to 3rd");
  Mark(",B3");
  TargetBall(G().PlayLineCount, 3);
  if (cued) SetCue(13);
  ShowLine();
  // The runner is moved after his line is shown. He is taken from second, so callers first check
  // that he is still there.
  AdvanceRunner(2);
  G().ContinuationCode = ResultCode::None;
}

// The throw home, and the batter's try for third on it.
void ThrowHomeAndBatter() {
  GameState& g = G();
  RunningState& s = S();
  g.ChasingFielderName = FielderName(g.BallFielder);
  int& c2 = s.RunnerSafeChance[2];
  c2 = 55 + R(10);
  c2 -= R(10);
  if (Occupied(2)) c2 += 5 * Rating(2) - 25;
  if (RunAndHit()) c2 -= 25;
  s.CutoffOffered = !WalkOffSpot();
  if (!s.CutoffOffered) {
    // With the winning run coming home the batter's advance no longer matters, so no one is asked
    // about him.
    ResolveDoubleThrow();
    return;
  }
  s.RunnerName = BattingName(g.CurrentBatter);
  bool goes;
  if (ComputerDecides(g.OffenseDecider)) {
    const int a = (TryForExtraBase() - 3) * 5;
    goes = false;
    if (c2 > 65 + R(10) + a) goes = true;
    if (TryForExtraBase() == 0) goes = false;
  } else {
    goes = Ask("Send " + s.RunnerName + " to third?" + ChanceText(true, c2), g.BattingSide, RunnerOn(2));
  }
  Finder().RunnerSent = goes;
  if (!goes) {
    ResolveDoubleThrow();
    NarrateDoubleBatter();
    g.ContinuationCode = ResultCode::None;
    return;
  }
  NewLineShown(s.RunnerName + " " + StoredPhrase(229));
  const bool cut = ComputerDecides(g.DefenseDecider)
                       ? ComputerCutsThrow(c2, s.RunnerSafeChance[3])
                       : Ask("Cut throw to third?" + ChanceText(false, std::abs(100 - c2)), g.FieldingSide,
                             RunnerOn(2));
  Finder().RunnerSent = cut;
  if (!cut) {
    ResolveDoubleThrow();
    // The throw may have brought the third out or emptied second, and then there is no batter to
    // move to third. The closing line stays silent by itself at three outs.
    if (g.Outs > 2 || !Occupied(2)) {
      NarrateDoubleBatter();
      return;
    }
    BatterTakesThird(true);
  } else {
    ResolveDoubleCutoff();
    // Unlike the throw that goes through, a cut throw gets no closing line for the batter when he
    // is gone from second.
    if (g.Outs > 2 || !Occupied(2)) {
      g.ContinuationCode = ResultCode::None;
      return;
    }
    BatterTakesThird(false);
  }
}

}  // namespace

// Expects the runner already on third and the batter on second. The chance comes first, then the
// send, then the signs that may reverse it; only a runner who really goes brings up the throw, and
// only a throw brings up the batter's try and the cutoff.
void DecideDoubleRunners() {
  GameState& g = G();
  RunningState& s = S();
  StartDecision();
  s.RanStopSign = 0;
  s.ThrowError = false;
  s.ThrowOnLeadRunner = false;
  g.ActiveContinuation = ResultCode::DoubleContinue;
  // Clearing the word at the start means that the paths which return early leave nothing pending.
  g.ContinuationCode = ResultCode::None;
  s.LeadRunnerBase = 3;
  s.TrailRunnerBase = 2;

  ComputeScoringChance();
  const int c = s.RunnerSafeChance[3];
  s.RunnerName = RunnerNameOn(3);
  bool sent = SendRunner(c);
  sent = Signs(c, sent);
  Finder().RunnerSent = sent;
  if (!sent) {
    RunnerHolds();
    return;
  }
  s.ThrowOnLeadRunner = ThrowHomeAnswer(c);
  // RunnerSent carries the latest yes or no, whichever side gave it: the send, then the throw,
  // later the batter's try and the cut. It is not a lasting record of the runner's send.
  Finder().RunnerSent = s.ThrowOnLeadRunner;
  if (!s.ThrowOnLeadRunner) NoThrowHome();
  else ThrowHomeAndBatter();
}

void NarrateDoubleBatter() {
  GameState& g = G();
  // After a third out there is nothing left to tell about the batter, so callers need not test for
  // it.
  if (g.Outs == 3) return;
  std::string name = Finder().BatterName;
  const int r = R(2);
  if (r == 1 && FavouredSide() == g.BattingSide) {
    const std::string first = platform::Trim(BattingPlayer(g.CurrentBatter).Get(records::player::FirstName));
    // The first name is used only if there is one; otherwise the usual name stands.
    if (!first.empty()) name = first;
  }
  if (R(5) == 1) {
    NewLineShown(name + " " + StoredPhrase(219));
    NewLine(StoredPhrase(221));
  } else {
    NewLine(name + " with a double");
  }
  TargetBall(g.PlayLineCount, 2);
  // Without a throw, the ball's return to the infield gets its cue here. With DoubleThrowMade set,
  // this step is skipped.
  if (S().Play.DoubleThrowMade == 0) {
    SetQuickMove();
    SetRelayFielder();
    SetCue(400 + Shared().RelayFielder);
  }
  ShowLine();
}

}  // namespace halvar::engine
