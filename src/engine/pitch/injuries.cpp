// The injury stage of a play: its gates and the checks for an injury that may
// keep the pitcher, a fielder or the batter out for days.
#include <algorithm>
#include <utility>

#include "engine/core/injuries_internal.h"
#include "engine/pitch/step_stages.h"
#include "platform/basic.h"

namespace halvar::engine {

using enum ResultCode;

namespace {
using namespace injury_detail;
namespace pl = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pt = records::pitching_line;
using records::stat_set::kReal;
using records::stat_set::kReplay;

// The odds N taken to a whole number and held within 30..10000; hit on R(N) = 1.
bool InjuryRoll(double n) {
  // Rounding comes before the clamp, so an n of 12 still means a bound of 30 and an n of 50000
  // means 10000. A smaller n is a likelier injury, and no value of n rules one out.
  const int bound = static_cast<int>(std::clamp(platform::RoundHalfEven(n), 30.0, 10000.0));
  return R(bound) == 1;
}

// Gates 1 to 5: true when the whole stage is skipped.
bool StageSkipped() {
  const auto& g = TheGame();
  {
    // The draw is made in every game and tested afterwards, so a regular game uses up the same
    // random numbers here as a playoff game.
    const int r = R(10);
    if (PlayoffGame() && r <= 8) return true;
  }
  {
    // Separate declarators fix the order of the two draws, and both are made whatever the inning.
    // With a = 2 the gate can close from the 5th inning on.
    const int a = R(6), b = R(10);
    if (g.Inning >= 3 + a && b <= 7) return true;
  }
  {
    const int a = R(3), b = R(10);
    if (g.Inning >= 6 + a && b <= 7) return true;
  }
  {
    const bool longNotes = g.InjuryNotes.size() > 10;
    const int a = R(10), b = R(3);
    if (longNotes && a <= 9 && g.Inning >= 7 + b) return true;
  }
  // This gate draws nothing, but a play stopped here has already used the draws of the gates
  // above.
  if (g.ContinuationCode != None || g.StealOn == CallState::On || g.PitchingMode == PitchingMode::Pickoff || g.PitchingMode == PitchingMode::Pitchout ||
      g.ResultCode == StolenBase || g.ResultCode == CaughtStealing || g.StealOnPitch == 1 || g.RunnerDecisionMade == 1)
    return true;
  return codes::IsOneOf(g.ResultCode, {Ball, Strike, Foul, CatcherPickoff, CatcherDinged, Pickoff});
}

// Gates 6 to 9: true when the play goes straight to the today-only checks.
bool MultiGameSectionSkipped() {
  const auto& g = TheGame();
  const std::size_t notes = g.InjuryNotes.size();
  // Each condition draws when it is tried, the next only after no skip.
  for (const auto& [length, bound] : {std::pair{30u, 5}, std::pair{50u, 7}, std::pair{70u, 9}}) {
    // Notes of size 60 can skip at bounds 5 and 7. The third pass still draws but cannot skip,
    // since 60 is not above 70.
    const int r = R(10);
    if (notes > length && r <= bound) return true;
  }
  {
    const int a = R(2), b = R(2);
    if (engine::TheGame().Today.month >= 7 + a && b == 1) return true;
  }
  {
    const int r = R(10);
    if (PlayoffGame() && r <= 8) return true;
  }
  return InternetPlay() && PlayoffGame();
}

// Slots and positions count from 1. Position 10 passes, while 0 and anything from 11 up fail. The
// second loop counter serves both as batting slot and as fielding position.
bool LineupsComplete() {
  const auto& g = TheGame();
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 9; ++slot) {
      const int pos = g.SlotPositions[Index(side)][Index(slot)];
      if (g.BattingOrder[Index(side)][Index(slot)] == 0 || pos == 0 || pos >= 11) return false;
      if (g.FieldersByPosition[Index(side)][Index(slot)] == 0) return false;
    }
  return true;
}

// A false here drops only the multi-game checks. After a home run or a walk, for instance, the
// today-only checks still run.
bool MultiGameChecksRun() {
  const auto& g = TheGame();
  const auto& f = Finder();
  if (!MultiGameInjuriesOn() || g.ReliefWithoutWarmUp || f.EjectionThisPlay ||
      g.ContinuationCode != None || g.Outs >= 3 || g.Inning < 2 || g.Inning > 8)
    return false;
  return !codes::IsOneOf(g.ResultCode,
                         {Ball,       Strike,       Foul,      HomeRun,         Walk,      WildPitch,    Balk,
                          PassedBall, Steal,        Pickoff,   IntentionalWalk, Time,      Pitchout,     MiscDelay,
                          Hidden,     HiddenFailed, RainDelay, CatcherPickoff,  RainedOut, CatcherDinged});
}

// The resolver takes no arguments, so the candidate has to be in the game state before the call.
void HandToResolver(int side, int player, int position) {
  auto& g = TheGame();
  g.InjuryCandidateSide = side;
  g.InjuryCandidatePlayer = player;
  g.InjuryCandidatePosition = position;
  TheInjuryStageView().ResolveInjury();
}

// Check A: true when the pitcher was handed on (checks B and C are then not made).
bool CheckPitcher() {
  auto& g = TheGame();
  const int side = g.FieldingSide;
  {
    // With c = 4 the first test can return only when a = 1; with c = 5, when a is 1 or 2. The
    // second test needs one more injured pitcher for the same draw.
    const int c = InjuredPitchers(side);
    const int a = R(3), b = R(10);
    if (c >= 3 + a && b <= 9) return false;
    const int d = R(4), e = R(10);
    if (c >= 4 + d && e <= 9) return false;
  }
  BuildBench(side);
  if (g.RelieversAvailable[Index(side)] <= 2) return false;
  const int pitcher = step_detail::FielderAt(side, 1);
  if (g.PitchersUsedCount[Index(side)] > 5) return false;
  const auto* p = SidePlayer(side, pitcher);
  if (!p) return false;

  const auto faced = [&](int k) {
    const auto line = p->PitchingAllowed(static_cast<std::size_t>(k));
    return line.Get(bl::AtBats) + line.Get(bl::Walks) + line.Get(bl::HitByPitch) + line.Get(bl::SacrificeHits) +
           line.Get(bl::SacrificeFlies);
  };
  // The added 1 keeps n above zero for a pitcher with empty lines; the clamp in `InjuryRoll` then
  // raises it to 30. Sums of 400 and 300 give 701.
  double n = faced(kReal) + faced(kReal + 3) + 1;
  int durability = p->Get(pl::Durability);
  // A universal durability replaces both the player's own value and the odds from his batters
  // faced: a setting of 4 gives n = 400.
  if (UniversalDurability() != 0) {
    durability = UniversalDurability();
    n = 100.0 * durability;
  }
  if (durability <= R(9)) n *= U();
  // The 1.0 avoids a division by zero and forces a fractional result: 60 replay games against 29
  // real ones give 2.0.
  const double ratio = p->Pitching(kReplay).Get(pt::Games) / (p->Pitching(kReal).Get(pt::Games) + 1.0);
  const int earlier = p->Get(pl::InjuryCount);
  if (!(U() + 0.1 >= ratio) && earlier == 0 && ratio > 1.5) n = 30;
  // One earlier injury never reaches this, two do when R(2) draws 1, and three or more always do.
  if (earlier >= 1 + R(2)) n = 10000;
  bool hit = InjuryRoll(n);
  {
    const int r = R(2);
    if (Finder().NewPitcherColdness[Index(side)] > 0 && r == 1) hit = true;
  }
  BuildBench(side);
  if (g.RelieversAvailable[Index(side)] <= 2) hit = false;
  // This draw is made even when `hit` is already false, and it can cancel a hit forced by the
  // coldness test.
  if (R(10) <= 3) hit = false;
  if (!hit) return false;
  Finder().PitcherInjuryRelief = 1;
  HandToResolver(side, g.CurrentPitcher, 1);
  return true;
}

// Check B: a fielder on a collision, a dive or a ball hit to him.
void CheckFielder() {
  auto& g = TheGame();
  const int side = g.FieldingSide;
  {
    const int a = R(3), b = R(10);
    if (InjuredPositionPlayers(side) >= 3 + a && b <= 9) return;
  }
  const int kept = g.BallFielder;
  // Returns when no fielder is recorded or the ball went to the pitcher, position 1.
  if (kept < 2) return;
  int position = g.BallFielder;
  if (g.ResultCode == Single && g.CollisionOnPlay) {
    position = Finder().HitFielderPosition;
    g.BallFielder = position;
  }
  int player = step_detail::FielderAt(side, position);
  if (Finder().DivingPlay == 1 && g.DivingFielder > 0) player = g.DivingFielder;
  if (player == 0) return;
  BuildBench(side);
  if (g.BenchAtPosition[Index(std::clamp(kept, 0, 10))] > 1) HandToResolver(side, player, position);
}

// Check C: the batter.
void CheckBatter() {
  auto& g = TheGame();
  const int side = g.BattingSide;
  const int slot = g.BattingSlot[Index(side)];
  // A slot out of range becomes position 0, which the range test before the hand-over rejects.
  const int slotPosition = slot >= 1 && slot <= 10 ? g.SlotPositions[Index(side)][Index(slot)] : 0;
  if (InternetPlay() && slotPosition == 10) return;
  {
    const int a = R(3), b = R(10);
    if (InjuredPositionPlayers(side) >= 3 + a && b <= 9) return;
  }
  auto* p = SidePlayer(side, g.CurrentBatter);
  if (!p) return;
  const auto vsLeft = p->BattingVsLeft(kReal);
  const auto vsRight = p->BattingVsRight(kReal);
  double n = vsLeft.Get(bl::AtBats) + vsLeft.Get(bl::Walks) + vsRight.Get(bl::AtBats) + vsRight.Get(bl::Walks) + 1;
  int durability = p->Get(pl::Durability);
  const int universal = UniversalDurability();
  if (universal != 0) {
    durability = universal;
    n = 60.0 * durability;
  }
  if (durability <= R(9)) n *= U();
  const int replayGames = p->BattingExtra(kReplay).Get(be::Games);
  const double ratio = replayGames / (p->BattingExtra(kReal).Get(be::Games) + 1.0);
  // This writes to the player's record even if no injury follows, and the tests below read the
  // cleared count.
  if (ratio > 1.5 && universal == 0 && replayGames >= 11) p->Set(pl::InjuryCount, std::uint8_t{0});
  if (p->Pitching(kReal).Get(pt::Games) > 5) n = 10000;
  const float single = static_cast<float>(ratio);
  if (!(U() >= single) && p->Get(pl::InjuryCount) < 2 && universal == 0 && single > 2 && replayGames > 10) n = 30;
  // Shortens the odds after the overuse case is set: 10000 becomes 3000, while 30 becomes 9 and is
  // clamped back to 30.
  n *= 0.3;
  if (p->Get(pl::InjuryCount) >= 1 + R(3)) n = 10000;
  bool hit = InjuryRoll(n);
  {
    const int a = R(10), b = R(10);
    if (a == 1 && p->Get(pl::InjuredUntilMonth) >= 98 + b) hit = true;
  }
  BuildBench(side);
  if (g.RelieversAvailable[Index(side)] > 2 && slotPosition >= 1 && slotPosition <= 9 && hit) {
    HandToResolver(side, g.CurrentBatter, slotPosition);
    g.PinchRunSlot = slot;
  }
}

void RunMultiGameChecks() {
  auto& g = TheGame();
  if (CheckPitcher()) return;
  // All three draws are made before any condition is looked at, so their number does not depend on
  // the play.
  const int a = R(3), b = R(50), c = R(150);
  const bool onPlay = (g.CollisionOnPlay && a == 1) || (Finder().DivingPlay == 1 && b == 1) ||
                      (g.ResultCode != HomeRun && g.BallFielder > 1 && c == 1);
  // One check is chosen, with no falling back: if `CheckFielder` returns early, the batter is not
  // tried.
  if (onPlay)
    CheckFielder();
  else
    CheckBatter();
}

}  // namespace

void RunInjuryStage() {
  auto& g = TheGame();
  auto& f = Finder();
  // Cleared ahead of the gates, so a skipped play does not keep the previous play's flag and
  // banner.
  f.InjuredThisPlay = false;
  g.InjuryBanner.clear();
  if (StageSkipped()) return;
  if (!MultiGameSectionSkipped()) {
    // An incomplete lineup ends the whole stage, today-only checks included, unlike a skip by
    // gates 6 to 9.
    if (!LineupsComplete()) return;
    if (codes::IsOneOf(g.ResultCode, {Ball, Strike, Foul, Steal, Pickoff, WildPitch, Balk, PassedBall, CatcherPickoff}))
      return;
    if (MultiGameChecksRun()) RunMultiGameChecks();
  }
  RunTodayOnlyInjuries();
}

}  // namespace halvar::engine
