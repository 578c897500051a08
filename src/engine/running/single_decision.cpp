// A single with runners on, after the single's own advance: does the lead
// runner try for one more base (with the coach's signs), do the fielders
// throw at him, and, with him heading home, does the trailing runner try for
// the next base on the throw and is it cut off for him.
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

constexpr int kHoldPhrase[] = {0, 222, 223, 224};
// Indexed by the base the runner leaves, so entry 3 is home; entry 0 only fills the place of "no
// base".
constexpr const char* kTo[] = {"", "to second", "to third", "home"};
constexpr const char* kThrowTo[] = {"", "Throw to second", "Throw to third", "Throw home"};

bool RunAndHit() { return G().RunAndHitOn == CallState::On || G().HitAndRunOn == CallState::On; }

// The base value by the kind and strength of the hit.
int BaseValue(int cb) {
  // Bloops and liners ignore the value passed in. A grounder keeps it only when GrounderForce is
  // none of the three letters. With two outs a grounder of strength "S" gives (40 + 10) * 1.2 =
  // 60.
  const GameState& g = G();
  const SingleHitKind kind = g.SingleHitKind;
  if (kind == SingleHitKind::Bloop) return g.Outs == 2 ? 65 : 40;
  if (kind == SingleHitKind::Liner) return 35;
  const std::string& strength = Finder().GrounderForce;
  if (strength == "S") cb = 40;
  else if (strength == "M") cb = 35;
  else if (strength == "L") cb = 30;
  if (g.Outs == 2) cb = Times(cb + 10, 1.2);
  return cb;
}

// A weak arm helps the runner, a strong one hurts him.
int ArmLuck(int cb, int arm) {
  // Each bar and each bonus has its own draw. A chance of 60 against a bar draw of 10 passes (60
  // >= 55), and a bonus draw of 12 makes it 97.
  if (arm <= R(5)) {
    if (cb >= 45 + R(15)) cb = cb + 25 + R(20);
    const int second = R(5), bound = R(25);
    if (arm <= second && cb > 75 + bound) cb = 100;
  }
  if (arm >= 5 + R(5)) {
    if (cb >= 55 + R(15)) cb = cb - 5 - R(15);
    if (cb >= 75 + R(15)) cb = cb - 10 - R(15);
  }
  return cb;
}

int BaseChance(int b, int cb) {
  const GameState& g = G();
  const int br = Rating(b);
  const bool grounder = g.SingleHitKind == SingleHitKind::Grounder;
  cb = BaseValue(cb);
  if (b == 2 && g.BallFielder != 7) cb += 5;
  if (g.Outs == 1) cb += 3;
  if (g.Outs == 2) {
    // With two outs the runner's rating enters the chance: rating 6 and a value of 40 give 9 + 44
    // = 53.
    cb = static_cast<int>(platform::RoundHalfEven(br * 1.5 + cb * 1.1));
    if (b == 3) {
      cb = static_cast<int>(platform::RoundHalfEven(cb * 1.1 + br));
      const int a = R(2), bound = R(20);
      if (a == 1 && cb > 65 + bound) cb += R(10);
    }
    // The grounder terms come on top of the two-out formulas above, so the rating is counted again
    // here.
    if (grounder && b == 2) cb = static_cast<int>(platform::RoundHalfEven(br * 1.5 + cb));
    if (grounder && b == 3) cb = static_cast<int>(platform::RoundHalfEven(br * 2.5 + cb));
  }
  // A rating of 5 changes nothing; an 8 adds 6 and a 3 takes 4 away. An empty base skips this
  // step.
  if (Occupied(b)) cb += 2 * br - 10;
  const int arm = ArmOf(g.BallFielder);
  // An arm of 5 is neutral: 8 costs the runner 9 points, 2 gives him 9.
  cb += 15 - 3 * arm;
  if (R(4) == 1) cb = ArmLuck(cb, arm);
  if (g.SingleHitKind == SingleHitKind::Bloop && g.Outs == 2 && cb < 70) cb = 70 + R(10);
  // A ball that began as an outfield chance halves the chance with fewer than two outs, so 60
  // becomes 30.
  if (g.InitialResultCode == ResultCode::OutfieldChance && g.Outs < 2) cb = Times(cb, 0.5);
  // Adding one draw and taking away another of the same size spreads the result evenly around the
  // value reached so far.
  cb += R(7);
  cb -= R(7);
  return cb < 1 ? 1 : cb;
}

// Where the ball went, for the runner going to third.
double LocationFactor() {
  const GameState& g = G();
  const int at = g.BallLocation;
  switch (g.BallFielder) {
    // The same spot counts differently by who fields it: at 78 the left fielder's factor is 1.15
    // and the center fielder's 0.9.
    case 7: return at == 70 ? 0.9 : at == 78 ? 1.15 : 0.95;
    case 8: return at == 78 ? 0.9 : at == 89 ? 1.1 : 1.05;
    case 9: return at == 89 ? 1.1 : at == 90 ? 1.3 : 1.2;
    default: return 1;
  }
}

void ComputeSingleChances() {
  const GameState& g = G();
  auto& c = S().RunnerSafeChance;
  for (int b = 1; b <= 3; ++b) c[Z(b)] = BaseChance(b, c[Z(b)]);
  // The bar year is drawn anew: a 1950 team gets the 15 points only when the draw is 21 or more.
  if (BattingTeamYear() < 1930 + R(40))
    for (int b = 1; b <= 3; ++b) c[Z(b)] += 15;
  if (g.Balls + g.Strikes <= 4 && g.Outs <= 1) {
    // A low hold rating helps the runner on second: a 2 adds (6 - 2) * 1.3 = 5.2, so 60 becomes
    // 65.
    const int hold = FieldingPlayer(FielderAt(1)).Get(records::player::HoldRating);
    c[2] = static_cast<int>(platform::RoundHalfEven((6 - hold) * 1.3 + c[2]));
  }
  if (RunAndHit()) c[3] += 25;
  if (g.BallFielder != 7) c[3] += 10;
  const std::string& depth = Finder().FlyDepth;
  // Outfielders playing in cost every runner 20 points, unless the depth begins with L; an empty
  // depth counts as not L.
  if ((depth.empty() || depth[0] != 'L') && g.OutfieldAlignment == OutfieldAlign::In)
    for (int b = 1; b <= 3; ++b) c[Z(b)] -= 20;
  if (g.BallFielder >= 7 && g.BallFielder <= 9) c[2] = Times(c[2], LocationFactor());
  for (int b = 2; b <= 3; ++b) {
    const double u = Rnd();
    // Only a chance below the drawn bar is raised. With u at 0.5 the bar is 75, so a 60 on a ball
    // to the right fielder becomes 78.
    if (c[Z(b)] < 60 + 30 * u) {
      if (g.BallFielder == 7) c[Z(b)] = Times(c[Z(b)], 1.25);
      else if (g.BallFielder == 9) c[Z(b)] = Times(c[Z(b)], 1.3);
    }
  }
}

// The last limits: chances of 100 to 110 may stay, and then the runner is safe.
void LimitChances() {
  auto& c = S().RunnerSafeChance;
  for (int b = 1; b <= 3; ++b) {
    int& cb = c[Z(b)];
    // Above 110 falls back to 100, while 101 to 110 stands for now. With a at 1, a 106 drops into
    // the nineties if the bound is 7 but stays if it is 4.
    if (cb > 110) cb = 100;
    const int a = R(2), bound = R(9);
    if (a == 1 && cb > 99 && cb <= 100 + bound) cb = 90 + R(10);
    if (cb < 1) cb = 1;
  }
  // This floor comes after the cuts, so a runner moving with the pitch keeps a chance above 80.
  if (RunAndHit())
    for (int b = 1; b <= 3; ++b)
      if (c[Z(b)] < 80 + R(5)) c[Z(b)] = 80 + R(5);
}

// For a side that is behind: t is the chance to beat before a draw is added, k the fixed part of
// the deficit and n the size of the draw added to k.
struct BehindTerms {
  int t, k, n;
};
BehindTerms SingleBehindTerms() {
  // The later the inning, the higher the chance needed and the smaller the deficit that holds the
  // runner. With a last inning of 9, the fifth gives 67, 2, 4 and the ninth 85, 0, 2.
  const int inning = G().Inning, last = LastInning();
  if (inning <= last - 4) return {67, 2, 4};
  if (inning == last - 3) return {74, 1, 4};
  if (inning == last - 2) return {78, 1, 3};
  if (inning == last - 1) return {83, 1, 2};
  return {85, 0, 2};
}

bool ComputerSendsLead(int lead, int c) {
  const GameState& g = G();
  const int e = TryForExtraBase();
  // A setting of 3 is neutral. A 5 lowers the bars by 10, so with no outs and a draw of 3 the
  // runner goes above 48 instead of 58.
  const int eTerm = 5 * e - 15;
  bool sent = false;
  // The one-out test draws its own number, as the other outs' test does.
  const int a = R(5);
  if ((g.Outs == 0 || g.Outs == 2) && c > 55 + a - eTerm) sent = true;
  const int oneOut = R(5);
  if (g.Outs == 1 && c > 58 + oneOut - eTerm) sent = true;
  const int b = R(7);
  // From here on the tests can only take the send back, so they must follow the two that grant it.
  if (g.Outs < 2 && lead == 2 && c <= 54 + b) sent = false;
  const int d = R(7);
  if (g.Outs == 0 && lead == 2 && c <= 64 + d) sent = false;
  const BehindTerms terms = SingleBehindTerms();
  const int f = R(7), h = R(terms.n);
  // In the last inning a chance of 88 with draws of 4 and 2 holds the runner when his side is two
  // or more runs behind, since 88 <= 89.
  if (c <= terms.t + f && BattingRuns() + terms.k + h <= FieldingRuns()) sent = false;
  if (e == 0) sent = false;
  return sent;
}

// All three tests must pass, though a draw of 1 passes any of them by itself. It reads the runner
// on third, so it may be called only when there is one.
bool Impulse(int c) {
  const auto& runner = BattingPlayer(RunnerOn(3));
  const int a = R(10), b = R(20);
  const bool eager = a == 1 || c > 20 + b;
  const int d = R(10), e = R(10);
  const bool quick = d == 1 || runner.Get(records::player::BaseRunningRating) >= e;
  const int f = R(10), h = R(5);
  const bool young = f == 1 || runner.Get(records::player::Age) <= 20 + h;
  return eager && quick && young;
}

// The coach's signs, with the lead runner on third before the last inning.
bool StopSigns(int lead, int c, bool sent) {
  // The signs work on the answer of a human manager as well as the computer's. The second block
  // sees the first one's result, and the flags set here choose the lines told in LeadRunnerBreaks
  // and LeadRunnerHolds.
  RunningState& s = S();
  if (lead != 3 || G().Inning > LastInning() - 1) return sent;
  {
    const int r = R(20);
    const bool impulse = Impulse(c);
    if (!sent && r == 1 && impulse) {
      s.RanStopSign = 1;
      sent = true;
    }
  }
  {
    const int r = R(20);
    const bool impulse = Impulse(c);
    if (sent && r == 1 && impulse) {
      s.MissedSendSign = 1;
      sent = false;
    }
  }
  return sent;
}

// Does the lead runner go? The first rule that applies settles it.
bool LeadRunnerGoes(int lead, int c) {
  const GameState& g = G();
  // A certain runner goes before anyone is asked, and so does one with the run-and-hit or
  // hit-and-run on.
  if (c >= 100) return true;
  {
    const int a = R(3), b = R(5);
    if (ScoreGap() < 4 && g.Inning <= LastInning() - 1 && a == 1 && c >= 95 + b) return true;
  }
  if (RunAndHit()) return true;
  {
    // An offer option above 0 holds poor chances without a question: option 4 with draws of 9 and
    // 3 sets the bar at 46. At 0 this test is off.
    const int offer = OfferOption();
    const int a = R(15), b = R(15);
    if (offer != 0 && c < 10 * offer + a - b) return false;
  }
  const bool sent =
      ComputerDecides(g.OffenseDecider)
          ? ComputerSendsLead(lead, c)
          : Ask("Send " + S().RunnerName + " " + kTo[lead] + "?" + ChanceText(true, c), g.BattingSide, RunnerOn(lead));
  return StopSigns(lead, c, sent);
}

// The lead runner holds; the other runners stay where the single put them.
void LeadRunnerHolds(int lead) {
  GameState& g = G();
  RunningState& s = S();
  s.RunnerSentHome = SendHome::Held;
  const std::string hold = s.RunnerName + " " + StoredPhrase(kHoldPhrase[lead]);
  if (s.MissedSendSign == 1) {
    const int r = R(10);
    NewLineShown(r <= 3 ? "he stumbled coming around third" : r == 4 ? "he missed the sign!"
                                                                     : "he slipped coming around third");
  }
  const int line = NewLine(hold);
  if (lead > 1) Shared().RunnerDecisionLine = line;
  // When the line before already names the runner or tells of his slip, the new line goes on from
  // it without repeating his name.
  if (PlayLineText(g.PlayLineCount - 1).starts_with(s.RunnerName) || s.MissedSendSign == 1) {
    const int r = R(10);
    ReplaceLine(r == 1 ? "and holds there" : r == 2 ? "and stays right there" : "and holds");
  }
  TargetBall(line, 1);
  SetQuickMove();
  // SetRelayFielder must run before the cue, which is built from RelayFielder: a relay man at 6
  // gives 406.
  SetRelayFielder();
  SetCue(Shared().RelayFielder + 400);
  ShowLine();
}

void LeadRunnerBreaks(int lead) {
  RunningState& s = S();
  std::string line;
  if (lead == 1) line = "he's going for 2nd";
  else if (lead == 2) line = "he's going for 3rd";
  else line = Occupied(2) ? s.RunnerName + " " + StoredPhrase(230) : "he's heading for home";
  if (s.RanStopSign == 1) {
    const int r = R(10);
    NewLineShown(r <= 2 ? "he missed a stop sign!" : r <= 4 ? "he ignored a stop sign!" : "he ran through a stop sign!");
  }
  TargetBall(NewLine(line), 1);
  SetCue(13);
  ShowLine();
}

// Does the fielding side throw at the lead runner?
bool ThrowAtLead(int lead, int c) {
  const GameState& g = G();
  // Tied in the last inning or later, the runner from third is always thrown at, with no question
  // asked.
  if (Tied() && lead == 3 && g.Inning >= LastInning()) return true;
  if (c > 99 && g.Inning <= LastInning() - 1) return false;
  if (!ComputerDecides(g.DefenseDecider))
    return Ask(std::string(kThrowTo[lead]) + "?" + ChanceText(false, std::abs(100 - c)), g.FieldingSide, RunnerOn(lead));
  const int t = ThrowForRunners();
  bool answer = false;
  // A setting of 3 leaves the bar at 88 plus the draw: with a draw of 4 it is 92, and a setting of
  // 1 brings it down to 78. Setting 0 below refuses every throw.
  if (c < 88 + R(7) + (7 * t - 21)) answer = true;
  const int a = R(7);
  if (FieldingRuns() - BattingRuns() == 1 && c < 90 + a && g.Inning > LastInning() - 4) answer = true;
  if (t == 0) answer = false;
  return answer;
}

// No throw: the lead runner takes the base without a play.
void NoThrowOnLead(int lead) {
  GameState& g = G();
  RunningState& s = S();
  // A ball credited to an infielder is passed to the outfielder behind it before his name is read:
  // right field for 3 or 30, left for 5 or 50, center otherwise.
  if (g.BallFielder < 7) {
    const int at = g.BallLocation;
    g.BallFielder = at == 3 || at == 30 ? 9 : at == 5 || at == 50 ? 7 : 8;
  }
  g.ChasingFielderName = FielderName(g.BallFielder);
  const std::string& thrower = g.ChasingFielderName;
  const int line = NewLine(R(10) <= 3 ? thrower + " " + StoredPhrase(160) : StoredPhrase(381) + " " + thrower);
  s.NoThrowMade = 1;
  TargetBall(line, 1);
  SetQuickMove();
  SetRelayFielder();
  SetCue(Shared().RelayFielder + 400);
  SetTarget(lead - 1, lead + 1);
  s.ClosePlayKind = CloseCall::None;
  s.ClosePlayRunner = 0;
  ShowLine();
  if (lead == 3) {
    // The name is taken before the runner leaves the base, as the line about him is written
    // afterwards.
    const std::string name = RunnerNameOn(3);
    ScoreRunnerFrom(3);
    NewLine(name + " " + StoredPhrase(400));
    if (g.BattingSide == 2) SetCrowdSound(60);
    // The runner now on third began the play on second, so his mark for reaching third becomes one
    // for scoring; below, the runner from first has his mark turned into ",13".
    ReplaceLastMark(",2H");
    ShowLine();
    if (g.GameOver) return;
  } else if (lead == 2 && g.WalkOffWin != 1) {
    const std::string name = RunnerNameOn(2);
    AdvanceRunner(2);
    NewLine(name + " " + StoredPhrase(399));
    ReplaceLastMark(",13");
    ShowLine();
  }
  PhraseSingle();
  ShowLine();
  NewLineShown("single");
}

bool ComputerSendsTrailer(int cl, int ck) {
  const GameState& g = G();
  const int e = TryForExtraBase();
  const int eTerm = 5 * e - 15;
  bool sent = false;
  // The later tests can only withdraw this send: for a weak lead chance on a ball near the
  // infield, a setting of 0, a close late game, or a late deficit.
  if (ck > 45 + R(10) - eTerm) sent = true;
  const int a = R(2), b = R(10), d = R(2);
  if (g.BallFielder <= 6 + a && cl < 40 + b && g.Outs >= d) sent = false;
  if (e == 0) sent = false;
  const int f = R(2), h = R(20);
  if (ScoreGap() < 4 && g.Inning >= LastInning() - 5 + f && ck < 75 + h) sent = false;
  const int k = R(2), m = R(2), n = R(20);
  if (BattingRuns() + 1 + k < FieldingRuns() && g.Inning >= LastInning() - 5 + m && ck < 80 + n) sent = false;
  return sent;
}

// Does the trailing runner go on the throw home?
bool TrailingRunnerGoes(int trail, int cl, int ck) {
  const GameState& g = G();
  RunningState& s = S();
  // RunnerName changes from the lead runner to the trailing one here, and ThrowOnLead uses it for
  // the line when he goes.
  s.RunnerName = RunnerNameOn(trail);
  const std::string question =
      "Send " + s.RunnerName + (trail == 1 ? " to second?" : " to third?") + ChanceText(true, ck);
  Finder().RunnerSent = false;
  // The run at the plate would win the game for the home side, so the trailing runner stays put.
  if (g.BattingSide == 2 && Tied() && g.Inning >= LastInning()) return false;
  {
    const int a = R(15), b = R(10);
    if (g.Inning <= LastInning() - 1 && ck < 35 + a && b <= 9) return false;
  }
  {
    const int a = R(15), b = R(10);
    if (ck < 20 + a && b <= 9) return false;
  }
  if (!ComputerDecides(g.OffenseDecider)) return Ask(question, g.BattingSide, RunnerOn(trail));
  return ComputerSendsTrailer(cl, ck);
}

// Is the throw home cut off for the trailing runner?
bool CutTheThrow(int trail, int cl, int ck) {
  const GameState& g = G();
  const int last = LastInning();
  Finder().RunnerSent = false;
  if (!ComputerDecides(g.DefenseDecider)) {
    const std::string question = trail == 1 ? "Cut throw to second?" : "Cut throw to third?";
    return Ask(question + ChanceText(false, std::abs(100 - ck)), g.FieldingSide, RunnerOn(trail));
  }
  bool cut = false;
  // The first four tests may order the cut and the last four may cancel it, so their order counts.
  // For the first, chances of 85 and 55 with a draw of 10 give 80 < 85, and the throw is cut.
  const int a = R(15);
  if (cl > 60 && ck + 15 + a < cl) cut = true;
  const int b = R(15);
  if (g.Outs == 2 && g.Inning <= last - 2 && ck < 40 + b && ck + 5 < cl) cut = true;
  const int d = R(15), e = R(15);
  if (g.Inning <= last - 3 && cl > 80 + d && ck < 50 + e) cut = true;
  const int f = R(10), h = R(10);
  if (S().RunMargin <= -2 && g.Inning <= last - 2 && ck + 15 + f < cl && cl > 60 + h) cut = true;
  if (Tied() && g.Inning >= last - 1) cut = false;
  if (FieldingRuns() - BattingRuns() == 1 && g.Inning >= last - 1) cut = false;
  if (cl < 45 + R(10)) cut = false;
  if (FieldingRuns() < BattingRuns() && g.Inning >= last - 2 && cl < 50) cut = false;
  return cut;
}

// The throw, the trailing runner and the cut-off.
void ThrowOnLead(int lead, int trail) {
  GameState& g = G();
  RunningState& s = S();
  auto& c = s.RunnerSafeChance;
  const int cl = c[Z(lead)];
  g.ChasingFielderName = FielderName(g.BallFielder);
  // This is a reference into the shared chances, so the trailing runner's earlier value is
  // replaced by one around 50. With nobody trailing it lands in entry 0, which no base uses.
  int& ck = c[Z(trail)];
  ck = 50 + R(10);
  ck -= R(10);
  if (trail == 1 && g.BallFielder == 8) ck = Times(ck, 0.5);
  // A rating of 5 is neutral here; an 8 adds 12 points.
  if (trail >= 1 && Occupied(trail)) ck += 4 * Rating(trail) - 20;
  if (RunAndHit()) ck -= 25;
  // Only a lead runner heading home with another man behind him opens the cut-off; other throws
  // are resolved at once on the lead runner's chance.
  s.CutoffOffered = lead == 3 && trail > 0;
  if (!s.CutoffOffered) {
    s.ClosePlayChance = cl;
    ShowLine();
    ResolveSingleThrow();
    return;
  }
  PhraseThrowFrom();
  ShowLine();
  const bool goes = TrailingRunnerGoes(trail, cl, ck);
  Finder().RunnerSent = goes;
  if (!goes) {
    s.TrailRunnerGoes = false;
    s.ClosePlayChance = cl;
    ResolveSingleThrow();
    return;
  }
  s.TrailRunnerGoes = true;
  NewLineShown(s.RunnerName + " " + StoredPhrase(trail == 1 ? 228 : 229));
  const bool cut = CutTheThrow(trail, cl, ck);
  Finder().RunnerSent = cut;
  // The cut moves the close play to the trailing runner, with his chance and base. Without it the
  // throw goes through and the lead runner's chance decides.
  if (cut) {
    s.ThrowError = false;
    s.ClosePlayChance = ck;
    g.ClosePlayBase = trail;
    ResolveSingleCutoff();
  } else {
    s.ClosePlayChance = cl;
    ResolveSingleThrow();
  }
}

}  // namespace

void DecideSingleRunners() {
  GameState& g = G();
  RunningState& s = S();
  Shared().SingleDecisionRan = 1;
  s.RanStopSign = 0;
  s.MissedSendSign = 0;
  StartDecision();
  s.TrailRunnerGoes = false;
  s.RunnerSentHome = SendHome::Undecided;
  s.ThrowError = false;
  s.ThrowOnLeadRunner = false;
  // Names this decision as the active one under the code it is registered with, while the code for
  // a further continuation is cleared.
  g.ActiveContinuation = ResultCode::SingleContinue;
  g.ContinuationCode = ResultCode::None;
  s.LeadRunnerBase = s.TrailRunnerBase = 0;
  Finder().RunnerSent = false;

  ComputeSingleChances();
  auto& c = s.RunnerSafeChance;
  int lead = 0;
  // The search runs down from third, so the foremost runner leads and the next one behind him
  // trails; with the bases full, the man on first takes no part.
  for (int b = 3; b >= 1 && lead == 0; --b)
    if (Occupied(b)) lead = b;
  for (int b = 1; b <= 3; ++b)
    if (c[Z(b)] < 0) c[Z(b)] = 0;
  if (lead == 0) return;  // nobody on to try
  int trail = 0;
  for (int b = 2; b >= 1 && trail == 0; --b)
    if (b != lead && Occupied(b)) trail = b;
  s.LeadRunnerBase = lead;
  s.TrailRunnerBase = trail;
  // The limits must be applied before LeadRunnerGoes, which sends a runner at 100 or more without
  // asking.
  LimitChances();
  s.RunnerName = RunnerNameOn(lead);

  const bool goes = LeadRunnerGoes(lead, c[Z(lead)]);
  // RunnerSent carries the latest yes or no: first whether the runner goes, then whether the
  // fielders throw, and later the answers in ThrowOnLead.
  Finder().RunnerSent = goes;
  if (!goes) {
    LeadRunnerHolds(lead);
    return;
  }
  LeadRunnerBreaks(lead);
  s.ThrowOnLeadRunner = ThrowAtLead(lead, c[Z(lead)]);
  Finder().RunnerSent = s.ThrowOnLeadRunner;
  if (!s.ThrowOnLeadRunner) NoThrowOnLead(lead);
  else ThrowOnLead(lead, trail);
  g.ContinuationCode = ResultCode::None;
}

}  // namespace halvar::engine
