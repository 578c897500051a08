// Pitch call resolution: whether the result finder is asked, the called
// pickoff's balk, and how steals, hit-and-runs, squeezes, walks, pickoffs and
// pitchouts combine with the pitch into the one result code.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/finder/finder.h"
#include "engine/manager/pitching/empty_mound.h"
#include "engine/manager/pitching/pinch_hitting.h"
#include "engine/manager/tactics_decisions.h"
#include "engine/pitch/pitch_step.h"
#include "engine/core/step_internal.h"
#include "formulas/random.h"
#include "engine/pitch/step_view.h"

namespace halvar::engine {

using enum ResultCode;

using namespace step_detail;

// The lines before the result (pitch_step_lines.cpp).
void AddPrePitchCommentary();
// Called last in ResolveCallsAgainstResult, once CheckRunnerJump has had its chance to change the
// code.
void AddLinesAfterCalls();

namespace {

// The finder's whole result for the pitch, not only the chances.
void FindWholeResult() {
  // FindResult takes no argument, so the mode has to be set ahead of each call; a mode left from
  // an earlier chances-only call would otherwise still apply.
  Finder().ChancesOnly = FinderCall::Play;
  FindResult();
}

}  // namespace

constinit platform::Seam<void()> step_seam::DecideIntentionalWalk{&engine::DecideIntentionalWalk};
constinit platform::Seam<void()> step_seam::FindResult{&FindWholeResult};

namespace {

namespace pl = records::pitching_line;

// The suicide squeeze is not counted here; callers that care about it test it separately.
bool RunnersPlay() {
  const auto& g = TheGame();
  return g.HitAndRunOn == CallState::On || g.RunAndHitOn == CallState::On;
}

// Later tests overrule earlier ones, so the squeeze stands last: a squeeze during a called pickoff
// still asks the finder. A plain steal does not ask, but a steal that is part of a hit-and-run
// does, because the batter may put the ball in play.
bool AsksResultFinder() {
  auto& g = TheGame();
  bool asks = true;
  if (g.IntentionalWalkOn == CallState::On) asks = false;
  if (g.StealOn == CallState::On && g.HitAndRunOn == CallState::Off && g.RunAndHitOn == CallState::Off) asks = false;
  if (RunnersPlay() && g.PitchingMode == PitchingMode::Pitchout) asks = false;
  if (g.PitchingMode == PitchingMode::Pickoff) asks = false;
  if (g.SuicideSqueezeOn == CallState::On) asks = true;
  return asks;
}

// A called pickoff: "PICKOFF", or "BK" when the pitcher balks.
void PlayCalledPickoff() {
  // Reads CurrentPitcher, which DecideThePitch sets beforehand. With no pitcher record every total
  // stays 0, so b is 0 and the pickoff stands.
  auto& g = TheGame();
  g.ResultCode = Pickoff;
  const auto* pitcher = SidePlayer(g.FieldingSide, g.CurrentPitcher);
  double realBalks = 0, realOuts = 0, replayBalks = 0, replayOuts = 0, realFaced = 0;
  if (pitcher) {
    const auto real = pitcher->Pitching(records::stat_set::kReal);
    const auto replay = pitcher->Pitching(records::stat_set::kReplay);
    realBalks = real.Get(pl::Balks);
    realOuts = real.Get(pl::OutsPitched);
    realFaced = real.Get(pl::BattersFaced);
    replayBalks = replay.Get(pl::Balks);
    replayOuts = replay.Get(pl::OutsPitched);
  }
  // b is weighed against a roll over batters faced. With 2 real balks and 899 batters faced, b is
  // 90 against a roll up to 900, or 10%; the 1-in-4 roll below makes it 2.5%, and the 1-in-30 roll
  // with "13" about 0.3%.
  double b = realBalks * 45;
  // Steers the replay balk rate toward the real one. The + 1 avoids division by zero. Real 4 in
  // 599 outs and replay 3 in 299 give q = 1.5, above the highest threshold of 1.2, so b falls from
  // 180 to 54. If either rate is 0, b is left alone.
  const double realRate = realBalks / (realOuts + 1);
  const double replayRate = replayBalks / (replayOuts + 1);
  if (realRate > 0 && replayRate > 0) {
    const double q = replayRate / realRate;
    if (q >= 1 + 0.2 * formulas::RandomValue())
      b *= 0.3;
    else if (q <= 1 - 0.2 * formulas::RandomValue())
      b *= 1.7;
  }
  const int rOdds = formulas::RandomNumber(g.BasesOccupied == "13" ? 30 : 4);
  const int rFaced = formulas::RandomNumber(static_cast<int>(realFaced) + 1);
  if (rOdds == 1 && rFaced <= b) g.ResultCode = Balk;
}

// The pitcher and batter are read again after the fills, since a fill can change who stands at
// either place.
void FillMissingPlayers() {
  auto& g = TheGame();
  if (FielderAt(g.FieldingSide, 1) == 0) FillEmptyMound();
  if (BatterDue(g.BattingSide) == 0) FillEmptyBattingSlot();
  g.CurrentPitcher = FielderAt(g.FieldingSide, 1);
  g.CurrentBatter = BatterDue(g.BattingSide);
}

// A pitch not put in play becomes None with StealOn untouched, so PlaySteal can write its own
// code. With any other result the finder's code stands and the steal is dropped, or PlaySteal
// would overwrite it.
void RunningPlaysAgainstResult() {
  auto& g = TheGame();
  if (g.RunAndHitOn == CallState::On || g.HitAndRunOn == CallState::On || g.SuicideSqueezeOn == CallState::On) {
    if (codes::IsOneOf(g.ResultCode, {Walk, Strikeout, Ball, Strike}))
      g.ResultCode = None;  // the runners' play goes ahead
    else
      g.StealOn = CallState::Off;
  }
  // Has to follow the block above, which may just have switched StealOn off: against a pitchout
  // the runner from first goes anyway.
  if (RunnersPlay() && g.PitchingMode == PitchingMode::Pitchout) {
    g.RunnersGoing[1] = 1;
    g.StealOn = CallState::On;
  }
}

// The computer may call the walk here, after the finder has already answered, so the walk replaces
// whatever code was found. Switching StealOn off makes PlaySteal return at once.
void PlayIntentionalWalk() {
  auto& g = TheGame();
  if (g.DefenseDecider == league::ManagerKind::Computer) step_seam::DecideIntentionalWalk();
  if (g.IntentionalWalkOn != CallState::On) return;
  g.ResultCode = IntentionalWalk;
  g.StealOn = g.SacrificeBuntOn = CallState::Off;
  g.PickoffThrow = CallState::Off;
  g.RunnersGoing = {};
  // A wild pitch needs pitches actually thrown, a runner on and fewer than three balls; it then
  // comes once in 1000. The roll is drawn either way.
  const bool pitched = AnyRunnerOn() && g.Balls < 3 && RuleValue(records::league_rules::NoPitchIBB) == 0;
  const int roll = formulas::RandomNumber(1000);
  if (pitched && roll == 1) g.ResultCode = WildPitch;
}

// Searches from third down, so with runners going from first and second the answer is 2; 0 means
// nobody is going.
int HighestBaseGoing() {
  const auto& g = TheGame();
  for (int b = 3; b >= 1; --b)
    if (g.RunnersGoing[Index(b)] != 0) return b;
  return 0;
}

// Settles whether the lead runner breaks early and, if he stays, whether the pitcher throws over.
// The code starts as Steal and only a pickoff changes it.
void PlaySteal() {
  auto& g = TheGame();
  if (g.StealOn != CallState::On) return;
  g.ResultCode = Steal;
  g.StealLeadBase = HighestBaseGoing();
  const std::size_t lead = Index(std::clamp(g.StealLeadBase, 0, 3));
  g.RunnerBreaksEarly = EarlyBreak::Stays;
  // A zero chance cannot meet a roll that starts at 1, so in a called pickoff the runner stays and
  // the pickoff lines below are reached, except on a squeeze.
  if (g.PitchingMode == PitchingMode::Pickoff) g.StealSuccessChance[lead] = 0;
  if (formulas::RandomNumber(100) <= g.StealSuccessChance[lead]) g.RunnerBreaksEarly = EarlyBreak::Breaks;
  const int r10 = formulas::RandomNumber(10);
  if (RunnersPlay() && r10 == 1) g.RunnerBreaksEarly = EarlyBreak::Stays;
  // The squeeze fixes the lead base at third whatever RunnersGoing says, and half the time holds
  // back a runner who had broken early.
  if (g.SuicideSqueezeOn == CallState::On) {
    g.StealLeadBase = 3;
    if (formulas::RandomNumber(2) == 1) g.RunnerBreaksEarly = EarlyBreak::Stays;
  }
  if (g.SuicideSqueezeOn == CallState::On || g.RunnerBreaksEarly == EarlyBreak::Breaks) return;
  const auto* pitcher = SidePlayer(g.FieldingSide, g.CurrentPitcher);
  const int hold = pitcher ? pitcher->Get(records::player::HoldRating) : 0;
  const bool throwsOver = g.DefenseDecider == league::ManagerKind::Computer && g.StealLeadBase == 1;
  const int roll = formulas::RandomNumber(100);
  // A hold rating of 7 gives a throw 21% of the time, cut to about 4% when PitcherHand is 2.
  // ResolveCallsAgainstResult turns the flag into the Pickoff code.
  if (throwsOver && roll <= hold * 3) {
    g.PickoffThrow = CallState::On;
    const int r5 = formulas::RandomNumber(5);
    if (g.PitcherHand == 2 && r5 != 5) g.PickoffThrow = CallState::Off;  // a right-hander keeps a fifth of them
  }
  if (g.PitchingMode == PitchingMode::Pickoff) {
    g.PickoffThrow = CallState::On;
    g.ResultCode = Pickoff;
  }
}

// Runs after PlaySteal, so Pitchout replaces Steal while StealOn still tells that the runners go.
// A bunt keeps its own code here. The 1-in-300 wild pitch is confined to pitchouts with no running
// play.
void PlayPitchoutCall() {
  auto& g = TheGame();
  if (g.PitchingMode == PitchingMode::Pitchout && g.SacrificeBuntOn != CallState::On) g.ResultCode = Pitchout;
  const bool nobodyRunning = g.ResultCode == Pitchout && !RunnersPlay() && g.StealOn != CallState::On && g.SacrificeBuntOn != CallState::On;
  const int r300 = formulas::RandomNumber(300);
  if (nobodyRunning && r300 == 1) g.ResultCode = WildPitch;
}

// Taken once the calls are settled and before CheckRunnerJump, which reads the BasesOccupied text
// written here.
void RecordBeforePitch() {
  auto& g = TheGame();
  g.ContinuationCode = None;
  g.BasesOccupied = OccupiedBasesText();
  g.BasesBeforePlay = g.BasesOccupied;
  // A play the result finder does not set up (a balk on a called pickoff, a
  // wild pitch on a pitchout) sends its runners' pictures by these.
  for (std::size_t b = 1; b <= 4; ++b) g.RunnersBeforePlay[b] = g.RunnerOnBase[b];
  g.BallsBeforePitch = g.Balls;
  g.StrikesBeforePitch = g.Strikes;
}

// The runner sent on a straight steal from first may fail to get his jump.
void CheckRunnerJump() {
  auto& g = TheGame();
  const bool straightSteal = g.StealOn == CallState::On && g.HitAndRunOn != CallState::On && g.RunAndHitOn != CallState::On;
  // A failed jump turns the pitch into a ball or strike, so the count is held to two balls and one
  // strike: neither can then complete a walk or a three-strike strikeout.
  if (!straightSteal || g.PickoffThrow == CallState::On || g.BasesOccupied != "1" || g.Balls > 2 || g.Strikes > 1 ||
      g.PitchingMode == PitchingMode::Pitchout)
    return;
  g.CurrentBase = 1;
  const auto* runner = SidePlayer(g.BattingSide, g.RunnerOnBase[1]);
  if (!runner) return;
  namespace bl = records::batting_line;
  namespace be = records::batting_extras;
  const auto hits = [runner](int set) {
    return double(runner->BattingBothHands(set, bl::Hits));
  };
  const double realHits = hits(records::stat_set::kReal);
  const double replayHits = hits(records::stat_set::kReplay);
  const double realSteals = runner->BattingExtra(records::stat_set::kReal).Get(be::StolenBases);
  const double replaySteals = runner->BattingExtra(records::stat_set::kReplay).Get(be::StolenBases);
  const int year = runner->Get(records::player::Year);

  // Chance in percent of missing the jump, lower for frequent stealers. 10 steals on 159 hits give
  // 25 - 12.5 = 12.5, then 16.25 after the 1.3; 20 steals reach the floor of 3. Through 1886 the
  // running rating is used instead, without this clamp.
  double h = std::clamp(25 - realSteals / (realHits + 1) * 200, 3.0, 25.0);
  if (year <= 1886) h = 25 - runner->Get(records::player::BaseRunningRating) * 2.1;
  h *= 1.3;
  const int r30 = formulas::RandomNumber(30);
  const int r5a = formulas::RandomNumber(5);
  const int r5b = formulas::RandomNumber(5);
  // These tests also keep the divisions sound: hits and real steals are above 0 once they pass.
  // Stealing ahead of the real rate raises the chance of a miss: 15 of 50 against 30 of 150 gives
  // q = 1.5, so h grows by half.
  if (replayHits > 30 && year > 1886 && realHits > r30 && realSteals >= r5a && replaySteals >= r5b) {
    const double q = (replaySteals / replayHits) / (realSteals / realHits);
    if (q >= 1 + 0.2 * formulas::RandomValue())
      h *= 1.5;
    else if (q <= 1 - 0.2 * formulas::RandomValue())
      h *= 0.5;
  }
  h = std::clamp(h, 1.0, 90.0);
  // Applied after the clamp, so h can drop below 1. At 1.95 it becomes 0.585, which no roll from 1
  // up can meet, and the runner gets his jump.
  if (g.RunnerHoldMode == engine::RunnerHold::Behind) h *= 0.3;
  const int r20 = formulas::RandomNumber(20);
  if (g.ManagerKind[Index(g.BattingSide)] == league::ManagerKind::Human && g.StealSuccessChance[1] >= r20 + 50) h *= 1.1;
  // The steal is called off and the runner stays; an even roll makes the pitch a strike or a ball.
  if (formulas::RandomNumber(100) <= h) {
    g.ResultCode = formulas::RandomNumber(2) == 1 ? Strike : Ball;
    g.StealOn = CallState::Off;
    g.RunnersGoing = {};
    g.NoJumpPitch = 1;
  }
}

}  // namespace

// When the finder is not asked and no pickoff is called, ResultCode is left for
// ResolveCallsAgainstResult to fill.
void DecideThePitch() {
  auto& g = TheGame();
  g.CurrentPitcher = FielderAt(g.FieldingSide, 1);
  if (!AsksResultFinder()) {
    if (g.PitchingMode == PitchingMode::Pickoff) PlayCalledPickoff();
    return;
  }
  FillMissingPlayers();
  g.PinchHitDecisionMark = 0;
  step_seam::FindResult();
}

void ResolveCallsAgainstResult() {
  auto& g = TheGame();
  RunningPlaysAgainstResult();
  PlayIntentionalWalk();
  // Cleared so that an On after PlaySteal can only be its own throw. A flag left from before would
  // turn a Balk from PlayCalledPickoff back into Pickoff.
  g.PickoffThrow = CallState::Off;
  PlaySteal();
  if (g.PickoffThrow == CallState::On) g.ResultCode = Pickoff;
  PlayPitchoutCall();
  RecordBeforePitch();
  AddPrePitchCommentary();
  CheckRunnerJump();
  // PlayIntentionalWalk leaves the hit-and-run flags standing; they are dropped here, after the
  // steps that read them.
  if (g.IntentionalWalkOn == CallState::On) {
    g.StealOn = g.HitAndRunOn = g.RunAndHitOn = CallState::Off;
    g.RunnersGoing = {};
  }
  AddLinesAfterCalls();
}

}  // namespace halvar::engine
