// Runner moves along the base slots, and the hooks of the scoring services.
#include "engine/pitch/scoring.h"

#include "league/files/game_session.h"
#include "league/loader/team_slots.h"

namespace halvar::engine {

using enum ResultCode;

ScoringHooks& Scoring() {
  static ScoringHooks hooks;
  return hooks;
}

namespace {

void CopySlot(GameState& g, std::size_t from, std::size_t to) {
  g.RunnerOnBase[to] = g.RunnerOnBase[from];
  g.ResponsiblePitcher[to] = g.ResponsiblePitcher[from];
  g.ChargedPitcher[to] = g.ChargedPitcher[from];
  g.ReachedOnError[to] = g.ReachedOnError[from];
  g.RunScored[to] = g.RunScored[from];
  g.ReachedOnPassedBall[to] = g.ReachedOnPassedBall[from];
}

void EmptySlot(GameState& g, std::size_t slot) {
  g.RunnerOnBase[slot] = 0;
  g.ResponsiblePitcher[slot] = 0;
  g.ChargedPitcher[slot] = 0;
  g.ReachedOnError[slot] = 0;
  g.RunScored[slot] = 0;
  g.ReachedOnPassedBall[slot] = 0;
}

bool IsContinuationWithBall(ResultCode c) { return c == FlyOutContinue || c == SingleContinue || c == DoubleContinue; }

}  // namespace

void ResetScoringForNewGame() {
  GameState& g = TheGame();
  g.RunnerScoredInInning = {};
  g.RbiInInning = {};
  g.GamePinchHitRbi = {};
  g.GameScoringPositionRbi = {};
  g.GameScoringPositionTwoOutRbi = {};
  g.GameBasesLoadedRbi = {};
  g.GameTwoOutScoringRbi = {};
  g.GamePinchHitAtBats = {};
  g.GameTwoOutScoringAtBats = {};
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
}

void ResetScoringForPlay() {
  GameState& g = TheGame();
  g.ScoredThisPlay = {};
  g.GameNoteOpened = 0;
  g.RunnersScoredOnPlay = 0;
  g.InsideParkHomeRun = 0;
  g.WalkOffWin = 0;
  g.ActiveContinuation = None;
  g.ThrowingErrorOnPlay = "N";
  g.CatchingErrorOnPlay = "N";
  g.DoublePlayOnPlay = "N";
  g.GroundBallErrorCharged = 0;
  g.GroundBallAdvance = 0;
  g.RunnerSentOnGrounder = 0;
  g.NoRbiRun = 0;
  g.DeepDouble = "N";
  g.SingleThrowingError = "N";
  g.ErrorFielderPositions.clear();
}

// The scored runners are moved along the holding slots by the result finder's
// own shift once per play; doing it here as well would copy a kept runner into
// one more slot with every base any runner takes.
void AdvanceRunnerOneBase() {
  GameState& g = TheGame();
  const int b = g.BaseNumber;
  if (b < 0 || b > 4) return;  // callers never pass one; nothing to move
  const auto from = static_cast<std::size_t>(b);
  CopySlot(g, from, from + 1);
  EmptySlot(g, from);

  const int position = g.ChasingFielder;
  if (IsContinuationWithBall(g.ActiveContinuation) && league::Session().PlayoffGame != "Y" && position >= 7 &&
      position <= 9) {
    auto& loader = league::TeamLoader();
    const int side = g.FieldingSide;
    const int fielder = g.FieldersByPosition[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)];
    loader.PlayerIndex = fielder;
    for (int set = 2; set <= 3; ++set) {
      loader.ItemIndex = set;
      if (Scoring().CountOutfieldAdvance) Scoring().CountOutfieldAdvance(side, fielder, set, position);
    }
    loader.ItemIndex = 4;
  }
}

void ClearBase() {
  GameState& g = TheGame();
  const int b = g.BaseNumber;
  if (b < 1 || b > 4) return;  // the batter's slot and the holding slots are never cleared here
  EmptySlot(g, static_cast<std::size_t>(b));
}

}  // namespace halvar::engine
