// What the runner moves, scoring, counting, steal chances, balance factors and
// weather offer beyond the services declared in game_services.h: the replay
// balance factors by their own names, the wind words, and the view of the
// screen a game is shown on.
#pragma once

#include <string>

#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "platform/binding.h"

namespace halvar::engine {

// --- the replay balance factors, over the reset's tables -----------------------
// The seven split factors in HandBalanceFactors, by [batter hand][pitcher hand],
// in the order the result finder keeps them.
enum HandFactor : int { kHitFactor = 0, kWalkFactor, kHitByPitchFactor, kDoubleFactor,
                        kTripleFactor, kHomeRunFactor, kStrikeoutFactor };
// The single factors in SingleBalanceFactors.
enum SingleFactor : int { kStealAttemptFactor = 0, kStealSuccessFactor, kFlyBallFactor,
                          kDoublePlayFactor, kBuntFactor, kSacrificeFlyFactor };

inline double& HandBalance(HandFactor f, int batterHand, int pitcherHand) {
  return TheGame().HandBalanceFactors[static_cast<std::size_t>(f)][static_cast<std::size_t>(batterHand)]
                                     [static_cast<std::size_t>(pitcherHand)];
}
inline double& HitBalance(int b, int p) { return HandBalance(kHitFactor, b, p); }
inline double& WalkBalance(int b, int p) { return HandBalance(kWalkFactor, b, p); }
inline double& StrikeoutBalance(int b, int p) { return HandBalance(kStrikeoutFactor, b, p); }
inline double& HitByPitchBalance(int b, int p) { return HandBalance(kHitByPitchFactor, b, p); }
inline double& DoubleBalance(int b, int p) { return HandBalance(kDoubleFactor, b, p); }
inline double& TripleBalance(int b, int p) { return HandBalance(kTripleFactor, b, p); }
inline double& HomeRunBalance(int b, int p) { return HandBalance(kHomeRunFactor, b, p); }
// By fielding position 1..9 and outfield position 7..9.
inline double& ErrorBalance(int position) { return TheGame().PositionBalanceFactors[static_cast<std::size_t>(position)]; }
inline double& OutfieldChanceBalance(int position) {
  return TheGame().OutfieldBalanceFactors[static_cast<std::size_t>(position)];
}
inline double& SingleBalance(SingleFactor f) { return TheGame().SingleBalanceFactors[static_cast<std::size_t>(f)]; }
inline double& StealAttemptBalance() { return SingleBalance(kStealAttemptFactor); }
inline double& StealSuccessBalance() { return SingleBalance(kStealSuccessFactor); }
inline double& FlyBallBalance() { return SingleBalance(kFlyBallFactor); }
inline double& DoublePlayBalance() { return SingleBalance(kDoublePlayFactor); }
inline double& BuntBalance() { return SingleBalance(kBuntFactor); }
inline double& SacrificeFlyBalance() { return SingleBalance(kSacrificeFlyFactor); }

// Every factor back to 1.0 (no correction).
void ResetReplayBalanceFactors();
// The result finder's league fly-out share: outfield putouts over the
// outfield's and the pitchers', catchers', first and second basemen's
// putouts less strikeouts, from the real lines of every record of the
// league's player file; 0 when either sum is 500 or less or there is no file.
void SettleLeagueFlyOutShare();

// --- the current game's situational tallies ------------------------------------------
// The count of `event` in `situation` for a side's player; a spare zero
// outside sides 1..2 and players 0..101.
std::int32_t& GameSituationTally(GameSituation situation, BattingEvent event, int side, int player);

// --- home runs to date, for the notes and the play words ------------------------------
// A side's batter's home runs, or those a pitcher has allowed, against both
// hands: the playoff lines in a playoff game, the replay set otherwise; 0
// outside sides 1..2 and players 1..101.
int BatterHomeRunsToDate(int side, int batter, bool playoff);
int HomeRunsAllowedToDate(int side, int pitcher, bool playoff);

// --- the designated hitter's game mark ------------------------------------------------
// The player at position 10 of the side, if any, was designated hitter in this
// game: the mark of his extra record the posting counts as a game.
void MarkDesignatedHitterGame(int side);

// --- start values ------------------------------------------------------------------
// The per-game tables of scoring and counting back to empty: runs and runs
// batted in by inning, the situational game counts, the notes' scores and
// kinds, the steal readiness. For the game-state reset.
void ResetScoringForNewGame();
// The per-play values the scoring rules read back to their start: the play's
// scored marks, note, runners scored, walk-off flag and the error and
// double-play flags. For the result
// finder's reset before each play.
void ResetScoringForPlay();

// --- weather ---------------------------------------------------------------------
// The wind direction as words ("Out to LF", "Dome", "None").
inline std::string& WindWords() { return TheGame().WindDirection; }

// --- the game display -------------------------------------------------------------
// What the scoring asks of the screen a game is shown on; headless nothing is shown.
struct GameDisplayView {
  virtual ~GameDisplayView() = default;
  // A failed at-bat count ends the game display: the game screen is hidden
  // and the main window's news refresh no longer held (the game-in-progress
  // flag is cleared before the call).
  virtual void EndGameDisplay() {}
};
// Bound to the headless default; a window, a peer or a test puts its own in
// force for a while with a platform::ScopedBinding.
platform::Binding<GameDisplayView>& GameDisplayViewBinding();
GameDisplayView& TheGameDisplayView();

}  // namespace halvar::engine
