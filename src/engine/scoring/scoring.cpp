// Runner moves along the base slots, and the hooks of the scoring services.
#include "engine/scoring/scoring.h"

#include "engine/core/runner_slots.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/core/game_state.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "records/extra_player_record.h"

namespace halvar::engine {

using enum ResultCode;

namespace {

GameDisplayView g_headlessDisplay;
platform::Binding<GameDisplayView> g_display{g_headlessDisplay};

bool IsContinuationWithBall(ResultCode c) { return c == FlyOutContinue || c == SingleContinue || c == DoubleContinue; }

// The outfielder's count of bases taken while he handled the ball; a count
// at the byte's 255 stays there.
void CountOutfieldAdvance(int side, int fielder, int set, int position) {
  if (!scoring::IsSide(side) || !scoring::IsPlayer(fielder)) return;
  const auto field = records::player_extra::OutfieldAdvances(position, set);
  auto& record = league::TeamLoader().GamePlayers2[static_cast<std::size_t>(side)][static_cast<std::size_t>(fielder)];
  if (record.Get(field) < 255) record.Set(field, static_cast<std::uint8_t>(record.Get(field) + 1));
}

}  // namespace

platform::Binding<GameDisplayView>& GameDisplayViewBinding() { return g_display; }
GameDisplayView& TheGameDisplayView() { return g_display.Get(); }

std::int32_t& GameSituationTally(GameSituation situation, BattingEvent event, int side, int player) {
  static std::int32_t spare = 0;
  const int s = static_cast<int>(situation);
  const int e = static_cast<int>(event);
  if (s < 0 || s >= kGameSituations || e < 0 || e >= kBattingEvents || side < 1 || side > kSides || player < 0 ||
      player > kLineupPlayers)
    return spare = 0;
  return TheGame().GameSituationEvents[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)]
                                      [static_cast<std::size_t>(side)][static_cast<std::size_t>(player)];
}

void ResetScoringForNewGame() {
  GameState& g = TheGame();
  g.GameSituationEvents = {};
  g.RunnerScoredInInning.Clear();
  g.RbiInInning.Clear();
  g.GamePinchHitRbi = {};
  g.GameScoringPositionRbi = {};
  g.GameScoringPositionTwoOutRbi = {};
  g.GameBasesLoadedRbi = {};
  g.GameTwoOutScoringRbi = {};
  g.GamePinchHitAtBats = {};
  g.GameTwoOutScoringAtBats = {};
  g.GameTwoOutAllowedAtBats = {};
  g.GameTwoOutAllowedRbi = {};
  g.GameTwoOutAllowedEvents = {};
  g.GameScoringPositionAtBats = {};
  g.GameScoringPositionTwoOutAtBats = {};
  g.GameBasesLoadedAtBats = {};
  g.GameNoteScores = {};
  g.GameNoteKind = {};
  g.ScoredThisPlay = {};
  g.StealAttempt = {};
  g.RbiCredited = 0;
  g.RelieverFlag = {};
  g.ExitOuts = {};
  g.ExitOutsWithoutErrors = {};
  g.ReconstructionHandedOver = {};
}

void ResetScoringForPlay() {
  GameState& g = TheGame();
  g.ScoredThisPlay = {};
  g.GameNoteOpened = 0;
  g.RunnersScoredOnPlay = 0;
  g.InsideParkHomeRun = 0;
  g.WalkOffWin = 0;
  g.ActiveContinuation = None;
  g.ThrowingErrorOnPlay = false;
  g.CatchingErrorOnPlay = false;
  g.DoublePlayOnPlay = false;
  g.GroundBallErrorCharged = 0;
  g.GroundBallAdvance = 0;
  g.RunnerSentOnGrounder = 0;
  g.NoRbiRun = 0;
  g.DeepDouble = HitDepth::Shallow;
  g.SingleThrowingError = false;
  g.ErrorOnPlay = false;
  g.ErrorFielderPositions.clear();
}

namespace {

// The scored runners kept for the earned-run review move one holding slot up
// with every base a runner takes; on a walk, a hit batter or a grounder only
// when every slot below them holds a runner. A move copies the runner up and
// leaves him where he was: the review reads how far up the track he stands
// against the base his error mark names, and each copy is one more base
// taken since he scored. The pitcher charged with his run stays behind.
void ShiftHoldingSlots(GameState& g) {
  constexpr int kFirstHoldingSlot = 5;
  const bool forcedOnly = g.ResultCode == Walk || g.ResultCode == HitByPitch || g.ResultCode == GroundBall ||
                          g.ResultCode == GroundBallError;
  for (int i = kRunnerSlots - 1; i >= kFirstHoldingSlot; --i) {
    const auto at = static_cast<std::size_t>(i);
    if (g.RunnerOnBase[at] < 1) continue;
    if (forcedOnly) {
      bool allFilled = true;
      for (int k = i - 1; k >= 1; --k)
        if (g.RunnerOnBase[static_cast<std::size_t>(k)] == 0) allFilled = false;
      if (!allFilled) continue;
    }
    g.RunnerOnBase[at + 1] = g.RunnerOnBase[at];
    g.ResponsiblePitcher[at + 1] = g.ResponsiblePitcher[at];
    g.ReachedOnError[at + 1] = g.ReachedOnError[at];
    g.RunScored[at + 1] = g.RunScored[at];
    g.ReachedOnPassedBall[at + 1] = g.ReachedOnPassedBall[at];
  }
}

}  // namespace

void AdvanceRunnerOneBase() {
  GameState& g = TheGame();
  const int b = g.BaseNumber;
  if (b < 0 || b > 4) return;  // callers never pass one; nothing to move
  MoveRunnerSlot(g, b, b + 1);

  const int position = g.BallFielder;
  if (IsContinuationWithBall(g.ActiveContinuation) && !engine::TheGame().Today.playoff && position >= 7 &&
      position <= 9) {
    const int side = g.FieldingSide;
    const int fielder = g.FieldersByPosition[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)];
    for (int set = 2; set <= 3; ++set) CountOutfieldAdvance(side, fielder, set, position);
  }
  ShiftHoldingSlots(g);
}

void ClearBase() {
  GameState& g = TheGame();
  const int b = g.BaseNumber;
  if (b < 1 || b > 4) return;  // the batter's slot and the holding slots are never cleared here
  EmptyRunnerSlot(g, b);
}

}  // namespace halvar::engine
