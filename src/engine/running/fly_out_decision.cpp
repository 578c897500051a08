// A caught fly or line drive with runners on: the safe chances of tagging up,
// whether the lead runner goes, whether the fielders throw at him, whether a
// trailing runner goes on that throw and whether it is cut off for him.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/common/runners.h"
#include "engine/core/game_services.h"
#include "engine/running/decisions.h"
#include "engine/running/frame.h"

namespace halvar::engine {

using namespace running;

namespace {

using Chances = std::array<std::int32_t, 4>;

// Slot 0 of the four tables is a filler, so they are indexed by the base the runner leaves, 1 to
// 3, without a shift. For a runner on second, slot 2 gives "goes to third" and the mark ",23".
constexpr int kHoldPhrase[] = {0, 222, 223, 224};   // "holds up at first" .. "third"
constexpr int kGoingPhrase[] = {0, 228, 229, 230};  // "is going for second" .. "home"
constexpr int kAdvancePhrase[] = {0, 398, 399, 400};  // "goes to second", "goes to third", "scores"
constexpr const char* kAdvanceMark[] = {"", ",12", ",23", ",3H"};

bool Deep(const std::string& depth) { return depth == "L+" || depth == "L++"; }
bool RunAndHit() { return G().RunAndHitOn == CallState::On || G().HitAndRunOn == CallState::On; }

// A runner is fast when his rating reaches 3 + a fresh draw.
bool FastRunnerOn(int base, int spread) {
  // The draw comes before the base is looked at, so an empty base uses up a random number as well.
  // With a draw of 4 the runner needs a rating of 7.
  const int draw = R(spread);
  return Occupied(base) && Rating(base) >= 3 + draw;
}

// The depth of the fly.
void DepthChances(Chances& c) {
  // Slot b holds the chance of the runner on base b reaching the next one. The first block sets
  // the starting values; for the long depths a second block may raise them for a fast runner and
  // then applies a floor.
  const GameState& g = G();
  const std::string& depth = Finder().FlyDepth;
  if (depth == "S") c = {0, 0, 10, 55};
  else if (depth == "M") c = {0, 0, 35, 75};
  else if (depth == "L") {
    c[3] = 90;
    c[2] = 60;
    c[1] = R(2) == 1 ? 0 : 25;
  } else if (Deep(depth)) {
    c[3] = 140;
    c[2] = 70 + R(15);
    c[1] = 40 + R(15);
    if (R(4) == 1) c[1] = 0;
  }
  if (depth == "L") {
    // The draws are taken before the tests, so how many are used does not depend on where the ball
    // went or who caught it. A draw of 1 for a is enough for any ball; b and d count only with the
    // named location or fielder.
    const int a = R(4), b = R(2), d = R(2);
    if (a == 1 || (b == 1 && g.BallLocation == 89 && g.BallFielder == 8) || (d == 1 && g.BallFielder == 9)) {
      if (FastRunnerOn(2, 7)) c[2] = 80 + R(30);
      const int e = R(4);
      // Called ahead of the test below, because inside the condition its draw would be skipped
      // whenever the earlier terms fail.
      const bool fast = FastRunnerOn(1, 7);
      if (Occupied(1) && e == 1 && fast) c[1] = 80 + R(30);
    }
    c[2] = std::max(c[2], 65);
    c[3] = std::max(c[3], 75);
  } else if (Deep(depth)) {
    const int a = R(3), b = R(2), d = R(2);
    if (a == 1 || (b == 1 && g.BallLocation == 89 && g.BallFielder == 8) ||
        (d == 1 && g.BallLocation == 90 && g.BallFielder == 9)) {
      if (FastRunnerOn(2, 5)) c[2] = 130;
      const int e = R(2);
      const bool fast = FastRunnerOn(1, 5);
      if (Occupied(1) && e == 1 && fast) c[1] = 130;
    }
    if (g.GoingBackSaid == 1 || g.AtWallFlag == 1 || g.OnTrackFlag == 1)
      for (int b2 = 1; b2 <= 3; ++b2) c[Z(b2)] += 10;
    c[2] = std::max(c[2], 60);
    c[3] = std::max(c[3], 70);
  }
}

// A weak arm helps the runner, a strong one hurts him.
int ArmLuck(int cb, int arm) {
  // The arm is tested against a new draw for each boost, so a weak arm may earn the first and miss
  // the second. With arm 2, a chance of 70 and draws of 3, 10 and 12, the chance passes 55 and
  // becomes 107; if the next draws are 4 and 20, it passes 95 and is set to 100.
  if (arm <= R(5)) {
    if (cb >= 45 + R(15)) cb = cb + 25 + R(30);
    const int second = R(5), bound = R(25);
    if (arm <= second && cb > 75 + bound) cb = 100;
  }
  if (arm >= 5 + R(5)) {
    // The second cut looks at the chance already lowered by the first. With draws of 5 throughout,
    // 95 drops to 85, still reaches 80, and ends at 70; a start of 80 drops to 70 and stops there.
    if (cb >= 55 + R(15)) cb = cb - 5 - R(15);
    if (cb >= 75 + R(15)) cb = cb - 10 - R(15);
  }
  return cb;
}

void ComputeTagUpChances() {
  // The order of the steps matters: flat bonuses first, then floors for the deepest flies, then
  // arm and speed, then scaling and limits. Moving a floor below the arm and speed loop would wipe
  // out what a strong arm or a slow runner takes away.
  const GameState& g = G();
  Chances& c = S().RunnerSafeChance;
  DepthChances(c);
  const std::string& depth = Finder().FlyDepth;
  if (R(4) == 1) c[3] += R(10);
  // The left fielder has the shortest throw to third and the right fielder the longest, so the
  // runner on second loses 5 on a ball to left and gains 10 on one to right.
  if (g.BallFielder == 7) c[2] -= 5;
  else if (g.BallFielder == 8) c[2] += 5;
  else if (g.BallFielder == 9) c[2] += 10;
  if ((depth.empty() || depth[0] != 'L') && g.OutfieldAlignment == OutfieldAlign::In)
    for (int b = 1; b <= 3; ++b) c[Z(b)] -= 30;
  if (BattingPlayer(g.CurrentBatter).Get(records::player::Year) == 1964) c[3] += 30;
  if (BattingTeamYear() < 1930 + R(40))
    for (int b = 1; b <= 3; ++b) c[Z(b)] += 15;
  if (Deep(depth)) {
    c[2] = std::max(c[2], 110);
    c[3] = std::max(c[3], 130);
  }
  const int arm = ArmOf(g.BallFielder);
  for (int b = 1; b <= 3; ++b) {
    int& cb = c[Z(b)];
    // A chance at zero or below is left out of the arm and speed terms, so a fast runner cannot
    // bring it back; unless the wall crash bonus lifts it, it ends as a small draw.
    if (cb <= 0) continue;
    // An arm of 5 changes nothing here: an arm of 2 adds 9 and an arm of 8 takes 9 away. The speed
    // term below balances at 5 in the same way, so a rating of 8 adds 9.
    if (g.BallFielder > 6) cb += 15 - 3 * arm;
    if (R(2) == 1) cb = ArmLuck(cb, arm);
    cb += R(5);
    cb -= R(5);
    if (Occupied(b)) cb += 3 * Rating(b) - 15;
    if (RunAndHit()) cb -= 25;
  }
  // This stands outside the loop above so that it also reaches the bases skipped there: a chance
  // of 0 becomes 50.
  if (g.WallCrashFlag == 1)
    for (int b = 1; b <= 3; ++b) c[Z(b)] += 50;
  c[3] = Times(c[3], 0.95);
  c[2] = Times(c[2], 1.05);
  if (g.BallFielder == 9) c[2] = Times(c[2], 1.1);
  for (int b = 1; b <= 3; ++b) {
    if (c[Z(b)] < 1) c[Z(b)] = R(5);
    if (c[Z(b)] > 100) c[Z(b)] = 100;
  }
  for (int b = 1; b <= 3; ++b)
    if (c[Z(b)] < 95 && c[Z(b)] > 10) {
      c[Z(b)] += R(5);
      c[Z(b)] -= R(5);
    }
  // The scaling follows the clamp, so a chance of 100 leaves here as about 105. LeadRunnerGoes
  // takes anything over 99 as a sure advance, and ThrowAtLead clamps the values again before it
  // uses them.
  for (int b = 1; b <= 3; ++b) c[Z(b)] = Times(Clamp(c[Z(b)], 1, 100), 1.05);
}

// t, k and n of the computer's rule for a side behind in the score, by inning.
struct BehindTerms {
  int t, k, n;
};
// With a last inning of 9, innings 1 to 5 use the first row and the ninth or later the last one.
// In the ninth, a side two runs behind with a draw of 1 for the margin holds its runner at a
// chance of 89 or less, plus the small draw.
BehindTerms TagUpBehindTerms() {
  const int inning = G().Inning, last = LastInning();
  if (inning <= last - 4) return {75, 3, 4};
  if (inning == last - 3) return {76, 2, 3};
  if (inning == last - 2) return {81, 1, 3};
  if (inning == last - 1) return {85, 1, 2};
  return {89, 0, 2};
}

// The rules run in order and the last one that applies wins. The first four can only send the
// runner and those after them can only hold him, so a new rule for sending placed at the end would
// override every hold.
bool ComputerSendsLead(int lead, int c) {
  const GameState& g = G();
  const int e = TryForExtraBase();
  const int eTerm = 5 * e - 15;
  bool sent = false;
  const int a = R(5);
  if ((g.Outs == 0 || g.Outs == 2) && c >= 65 + a + eTerm) sent = true;
  const int a1 = R(5);
  if (g.Outs == 1 && c >= 63 + a1 + eTerm) sent = true;
  const int second = R(4);
  if (lead == 2 && c > 60 + second + eTerm) sent = true;
  const int b = R(7);
  if (g.BallFielder == 9 && lead == 2 && c > 50 + b + eTerm) sent = true;
  const int d = R(3);
  if (g.Inning >= LastInning() - 1 && c < 54 + d && S().RunMargin < -2) sent = false;
  const int f = R(10);
  if (g.Outs == 2 && lead == 2 && c < 70 + f) sent = false;
  if (e == 0) sent = false;
  const BehindTerms terms = TagUpBehindTerms();
  const int h = R(10), k = R(terms.n);
  if (c <= terms.t + h && BattingRuns() + terms.k + k <= FieldingRuns()) sent = false;
  const int m = R(9);
  if (g.Inning > 7 && FieldingRuns() - BattingRuns() >= 2 && c <= 90 + m) sent = false;
  return sent;
}

// Does the lead runner go? The first rule that applies settles it.
bool LeadRunnerGoes(int lead, int c) {
  const GameState& g = G();
  const int offer = OfferOption();
  if (c > 99) return true;
  {
    const int a = R(5), b = R(4);
    if (offer != 0 && c >= 95 + a && b == 1 && g.Inning <= LastInning() - 1 && ScoreGap() < 4) return true;
  }
  {
    // Subtracting one draw from the other spreads the limit both ways. With an option of 3 and
    // draws of 4 and 9 the limit is 25, and a runner below it holds without the manager being
    // asked.
    const int a = R(15), b = R(15);
    if (offer != 0 && c < 10 * offer + a - b) return false;
  }
  static constexpr const char* kTo[] = {"", "to second", "to third", "home"};
  bool sent =
      ComputerDecides(g.OffenseDecider)
          ? ComputerSendsLead(lead, c)
          : Ask("Send " + S().RunnerName + " " + kTo[lead] + "?" + ChanceText(true, c), g.BattingSide, RunnerOn(lead));
  // The surprise can overturn a manager's "no" as well as the computer's. With draws of 10 and 5
  // the chance must lie between 21 and 44. The flag is cleared first, and TagUpLine clears it
  // again once it has worded the line.
  S().SurpriseSend = 0;
  const int a = R(20), b = R(30), d = R(30), e = R(10);
  if (!sent && lead == 3 && a == 1 && g.Inning <= LastInning() - 1 && c > 10 + b && c < 40 + d &&
      Rating(3) >= e) {
    S().SurpriseSend = 1;
    sent = true;
  }
  return sent;
}

void TagUpLine(int lead, bool goes) {
  RunningState& s = S();
  if (!goes) {
    const std::string line = s.RunnerName + " " + StoredPhrase(kHoldPhrase[lead]);
    SetQuickMove();
    SetRelayFielder();
    NewLine(line);
    SetQuickMove();
    SetCue(Shared().RelayFielder + 400);
    s.ClosePlayKind = CloseCall::None;
    s.ClosePlayRunner = 0;
    // Each runner is aimed at his own base, so nobody moves in the picture when the lead runner
    // holds.
    for (int b = 1; b <= 3; ++b) SetTarget(b, b);
    ShowLine();
    return;
  }
  std::string line = s.RunnerName + " " + StoredPhrase(kGoingPhrase[lead]);
  if (s.SurpriseSend == 1) {
    line = R(10) <= 3 ? line + "!" : "wow, " + line + "!";
    s.SurpriseSend = 0;
  }
  NewLineShown(line);
}

// Later rules override earlier ones. A ThrowForRunners value of 0 cancels the throw, but the two
// last-inning rules come after that and can still order it. With a value of 2 and a draw of 3, the
// first rule throws at chances below 80.
bool ComputerThrowsAtLead(int lead, int c) {
  const GameState& g = G();
  const int t = ThrowForRunners();
  bool d = false;
  if (c < 63 + R(5) + 7 * t) d = true;
  if (t == 0) S().ThrowHome = false;
  if (lead == 3 && !Occupied(1) && !Occupied(2)) d = true;
  if (!Occupied(1) && lead == 2) d = true;
  const int r = R(10);
  // A trailing runner gets his try only on a throw, so letting a likely run score keeps the man on
  // first where he is.
  if (g.Inning <= LastInning() - 2 && lead == 3 && Occupied(1) && c > 70 + r) d = false;
  if (g.Inning >= LastInning() - 2 && c < 90 && g.BattingSide == 2 && Tied()) d = true;
  if (t == 0) d = false;
  if (g.Inning >= LastInning() && c < 95 && S().RunMargin == -1) d = true;
  if (g.Inning >= LastInning() && c < 95 && Tied()) d = true;
  return d;
}

// Does the fielding side throw at the lead runner?
bool ThrowAtLead(int lead) {
  const GameState& g = G();
  Chances& c = S().RunnerSafeChance;
  for (int b = 1; b <= 3; ++b) c[Z(b)] = Clamp(c[Z(b)], 1, 100);
  const int cl = c[Z(lead)];
  // This comes before the rule for sure runners, so with the score tied and side 2 batting late,
  // even a chance of 100 draws a throw.
  if (g.Inning >= LastInning() && g.BattingSide == 2 && Tied()) return true;
  if (g.Inning <= LastInning() - 1 && cl > 99) return false;
  // With one runner on there is nobody to move up behind the throw, so it costs nothing to try.
  if (g.BasesOccupied.size() == 1) return true;
  if (ComputerDecides(g.DefenseDecider)) return ComputerThrowsAtLead(lead, cl);
  static constexpr const char* kThrow[] = {"", "Throw to second", "Throw to third", "Throw home"};
  // The fielding side is told its own chance of the out: a runner who is safe 70 times in 100 is
  // shown as 30.
  return Ask(std::string(kThrow[lead]) + "?" + ChanceText(false, std::abs(100 - cl)), g.FieldingSide, RunnerOn(lead));
}

// The runner from second follows the run home to third.
void SecondRunnerFollows(int lead) {
  // NoThrow calls this after it has moved the lead runner, so the test relies on BasesOccupied
  // still naming third base at that point.
  const GameState& g = G();
  RunningState& s = S();
  const int c3 = s.RunnerSafeChance[3];
  const int gate = R(15);
  if (!((g.BasesOccupied == "23" || g.BasesOccupied == "123") && (g.BattingSide == 1 || g.Inning < LastInning()) &&
        lead == 3 && c3 >= 80 + gate))
    return;
  const int b2 = Rating(2);
  int& tags = s.SecondRunnerTagsToThird;
  tags = 0;
  const int a = R(10), b = R(5), d = R(9);
  if (b2 >= a || (b2 >= 3 + b && c3 >= 90 + d)) {
    const int e = R(5), f = R(10);
    if (c3 >= 95 + e && b2 >= f) tags = 1;
    const int h = R(3), k = R(7);
    if (h == 1 && b2 >= 3 + k) tags = 1;
    const int m = R(3), n = R(3);
    if (m == 1 && b2 >= 7 + n) tags = 1;
  }
  const int slow = R(3);
  // The checks from here on only take the advance back: first for a slow runner on a doubtful
  // play, then by where the ball was hit.
  if (c3 < 90 && b2 <= slow) tags = 0;
  if (tags == 1) {
    const int at = g.BallLocation;
    if (at == 7 || at == 70 || at == 78) {
      if (R(10) <= 3) tags = 0;
    } else if (at == 8 || at == 89) {
      if (R(10) <= 1) tags = 0;
    }
  }
  if (tags == 1 && g.WalkOffWin != 1) {
    // The name is read before AdvanceRunner empties second base.
    NewLine(RunnerNameOn(2) + " goes to third");
    SetTarget(2, 3);
    SetCue(199);
    AdvanceRunner(2);
    ShowLine();
  }
}

// No throw: the lead runner takes his base.
void NoThrow(int lead) {
  GameState& g = G();
  RunningState& s = S();
  g.ChasingFielderName = FielderName(g.BallFielder);
  const std::string& thrower = g.ChasingFielderName;
  NewLine(R(10) <= 8 ? thrower + " " + StoredPhrase(160) : StoredPhrase(381) + " " + thrower);
  s.NoThrowMade = 1;
  SetQuickMove();
  SetRelayFielder();
  SetCue(Shared().RelayFielder + 400);
  SetTarget(lead, lead + 1);
  s.ClosePlayKind = CloseCall::None;
  s.ClosePlayRunner = 0;
  if (lead == 3 && Occupied(2)) SetTarget(2, 2);
  if ((lead == 2 || lead == 3) && Occupied(1)) SetTarget(1, 1);
  ShowLine();

  // The name and slot are taken before the move, since afterwards the lead runner can no longer be
  // found on his old base.
  const std::string name = RunnerNameOn(lead);
  const int slot = RunnerSlotOf(RunnerOn(lead));
  AdvanceRunner(lead);
  const int line = NewLine(name + " " + StoredPhrase(kAdvancePhrase[lead]));
  if (slot >= 0) TargetRunner(line, slot, lead + 1);
  Mark(kAdvanceMark[lead]);
  if (g.BattingSide == 2) SetCrowdSound(60);
  ShowLine();
  if (lead == 3) {
    g.PlayDescription += ", sacrifice";
    g.BaseNumber = 4;
    RecordScoringPlay();
  }
  CreditFlySacrifice(lead == 3);
  SecondRunnerFollows(lead);
  g.ContinuationCode = ResultCode::None;
}

// The trailing runner's try on the throw at the lead runner.
bool TrailingRunnerGoes(int trail) {
  // The tag-up chance of the trailing runner is replaced, because he now runs on a throw meant for
  // another base; CutTheThrow reads the new value. With a rating of 7, draws of 6 and 4 and a ball
  // to left, it is 57 and then 65. From first on a ball to center, the 57 is halved before the 8
  // is added.
  const GameState& g = G();
  int& ct = S().RunnerSafeChance[Z(trail)];
  ct = 55 + R(10);
  ct -= R(10);
  if (trail == 1 && g.BallFielder == 8) ct = Times(ct, 0.5);
  ct += 4 * Rating(trail) - 20;
  if (RunAndHit()) ct -= 25;
  // DecideFlyOutRunners uses this name for its "is going for" line after the call, so it must be
  // set before any return.
  S().RunnerName = RunnerNameOn(trail);
  const std::string question =
      "Send " + S().RunnerName + (trail == 1 ? " to second" : " to third") + "?" + ChanceText(true, ct);
  Finder().RunnerSent = false;
  const bool late = g.Inning >= LastInning();
  // These two rules hold him without asking the manager, as the run ahead of him is the one that
  // matters in a late, close game.
  if (late && g.BattingSide == 2 && Tied()) return false;
  if (late && S().RunMargin == -1) return false;
  {
    const int a = R(15), b = R(10);
    if (g.Inning <= LastInning() - 1 && ct < 30 + a && b <= 9) return false;
  }
  if (!ComputerDecides(g.OffenseDecider)) return Ask(question, g.BattingSide, RunnerOn(trail));
  const int e = TryForExtraBase();
  bool sent = false;
  if (ct > 60 + R(10) - 5 * e) sent = true;
  const int a = R(10);
  if (g.Outs <= 1 && ct > 65 + a - 5 * e) sent = true;
  const int b = R(10);
  if (S().RunMargin <= -3 && ct < 75 + b) sent = false;
  if (e == 0) sent = false;
  const int d = R(2), f = R(20);
  if (g.Inning >= 4 + d && ScoreGap() < 4 && ct < 75 + f) sent = false;
  const int h = R(2), k = R(2), m = R(20);
  if (g.Inning >= 4 + h && FieldingRuns() - BattingRuns() > 1 + k && ct < 80 + m) sent = false;
  return sent;
}

// Is the throw cut off for the trailing runner?
bool CutTheThrow(int lead, int trail) {
  const GameState& g = G();
  const int cl = S().RunnerSafeChance[Z(lead)], ct = S().RunnerSafeChance[Z(trail)];
  const std::string question = trail == 1 ? "Cut throw to second?" : "Cut throw to third?";
  Finder().RunnerSent = false;
  if (!ComputerDecides(g.DefenseDecider))
    return Ask(question + ChanceText(false, std::abs(100 - ct)), g.FieldingSide, RunnerOn(lead));
  bool cut = false;
  // The cut needs the trailing runner to be clearly the easier out. With chances of 50 for him and
  // 90 for the lead runner and a draw of 5, 75 is below 90 and the throw is cut. The rules below
  // can only cancel that.
  if (ct + 20 + R(10) < cl) cut = true;
  if (cl < 70 + R(10)) cut = false;
  const int a = R(10);
  if (cl < 75 + a && g.Inning > LastInning() - 3 && FieldingRuns() < BattingRuns()) cut = false;
  if (g.Inning > 7) {
    if (S().RunMargin == -1) cut = false;
    if (Tied()) cut = false;
  }
  return cut;
}

// The lead runner is moved, and his run recorded, before the cut-off play is settled, which also
// frees third base for a runner coming from second. His name is read first because the line about
// his run is told last.
void ThrowCutOff(int lead, int trail) {
  GameState& g = G();
  S().ThrowError = false;
  g.ClosePlayBase = trail;
  const std::string name = RunnerNameOn(lead);
  // The lead runner is drawn on the base he takes on the line the cut-off follows.
  if (const int slot = RunnerSlotOf(RunnerOn(lead)); slot >= 0 && (lead == 2 || lead == 3))
    TargetRunner(g.PlayLineCount, slot, lead + 1);
  if (lead == 2) {
    AdvanceRunner(2);
    Mark(",23");
  } else if (lead == 3) {
    AdvanceRunner(3);
    g.BaseNumber = 4;
    RecordScoringPlay();
  }
  ResolveFlyOutCutoff();
  // The run from third is told and marked once the cut-off play is over.
  if (lead == 3) {
    NewLine(name + " scores from third");
    Mark(",3H");
    ShowLine();
  }
}

// Once the play on the lead runner is over, the others move up into empty bases. Second is handled
// before first so that one pass can move both: with the bases loaded and third cleared, the man on
// second takes third and the man on first then takes second.
void ThrowNotCutOff() {
  GameState& g = G();
  ResolveFlyOutThrow();
  if (g.WalkOffWin == 1 || g.Outs >= 3) return;
  if (!Occupied(3) && Occupied(2)) {
    const int line = NewLine(RunnerNameOn(2) + " goes to 3rd");
    Mark(",23");
    ShowLine();
    if (const int slot = RunnerSlotOf(RunnerOn(2)); slot >= 0) TargetRunner(line, slot, 3);
    AdvanceRunner(2);
  }
  if (!Occupied(2) && Occupied(1)) {
    const int line = NewLine(RunnerNameOn(1) + " goes to 2nd");
    if (const int slot = RunnerSlotOf(RunnerOn(1)); slot >= 0) TargetRunner(line, slot, 2);
    SetTarget(1, 2);
    SetCue(13);
    ShowLine();
    Mark(",12");
    AdvanceRunner(1);
  }
}

}  // namespace

void DecideFlyOutRunners() {
  GameState& g = G();
  RunningState& s = S();
  StartDecision();
  s.SecondRunnerTagsToThird = 0;
  s.ThrowError = false;
  s.TrailRunnerGoes = true;
  g.ActiveContinuation = ResultCode::FlyOutContinue;
  g.ContinuationCode = ResultCode::None;
  s.LeadRunnerBase = s.TrailRunnerBase = 0;

  ComputeTagUpChances();
  int lead = 0;
  // The lead runner is the one furthest along and the trailing runner the next behind him. With
  // the bases loaded they are third and second, and the man on first gets no decision of his own.
  for (int b = 3; b >= 1 && lead == 0; --b)
    if (Occupied(b)) lead = b;
  if (lead == 0) return;  // nobody to tag up
  int trail = 0;
  for (int b = 2; b >= 1 && trail == 0; --b)
    if (b != lead && Occupied(b)) trail = b;
  s.LeadRunnerBase = lead;
  s.TrailRunnerBase = trail;
  s.RunnerName = RunnerNameOn(lead);

  const bool goes = LeadRunnerGoes(lead, s.RunnerSafeChance[Z(lead)]);
  // RunnerSent carries the answer to each question in turn: the lead runner going, the throw, the
  // trailing runner going and the cut. It has to be read before the next question replaces it.
  Finder().RunnerSent = goes;
  TagUpLine(lead, goes);
  if (!goes) {
    g.ContinuationCode = ResultCode::None;
    const int lost = R(5000);
    if (lost == 1 && g.Outs == 2) ResolveLostTrackOfOuts();
    return;
  }

  const bool thrown = ThrowAtLead(lead);
  Finder().RunnerSent = thrown;
  if (!thrown) {
    NoThrow(lead);
    return;
  }
  g.ChasingFielderName = FielderName(g.BallFielder);
  s.CutoffOffered = trail > 0;
  if (!s.CutoffOffered) {
    ResolveFlyOutThrow();
    g.ContinuationCode = ResultCode::None;
    return;
  }
  PhraseThrowFrom();
  ShowLine();
  const bool trailGoes = TrailingRunnerGoes(trail);
  Finder().RunnerSent = trailGoes;
  s.TrailRunnerGoes = false;
  if (!trailGoes) {
    ResolveFlyOutThrow();
    g.ContinuationCode = ResultCode::None;
    return;
  }
  s.TrailRunnerGoes = true;
  NewLineShown(s.RunnerName + " " + StoredPhrase(trail == 1 ? 228 : 229));

  const bool cut = CutTheThrow(lead, trail);
  Finder().RunnerSent = cut;
  if (cut) ThrowCutOff(lead, trail);
  else ThrowNotCutOff();
  g.ContinuationCode = ResultCode::None;
}

}  // namespace halvar::engine
