// The run's quick game played a pitch at a time, for a window that follows
// it: the same set-up, chain and close as the quick game, so a game followed
// pitch by pitch ends exactly as one played at once. Each step returns, so
// the window's event loop turns between pitches and a pause or an exit is
// taken between them, never inside the engine.
#pragma once

#include <string>
#include <vector>

namespace halvar::season {

class LiveQuickGame {
 public:
  // Schedule game `game` set up; false when nothing is to be played.
  bool Begin(int game);
  // The game the run's step has just set up (StepResult::LiveGameBegun), the
  // game in hand (`DailyStatus().ScheduleGameIndex`).
  void TakeBegunGame();
  // The schedule game followed.
  int Game() const { return game_; }
  // One pitch of the chain; false once the chain has stopped (the game over,
  // or the run's pitch limit reached).
  bool Step();
  // The close: both clubs saved and the game posted. True when posted.
  bool Finish();
  // The game goes on elsewhere (the game screen): no longer followed, never closed here.
  void HandOver() { started_ = false; }
  bool Started() const { return started_; }
  int Pitches() const { return pitches_; }
  // Whether the window following the game shows it now: then each pitch's
  // play-by-play lines, and a separator after them, are kept for it.
  void SetWatched(bool watched) { watched_ = watched; }
  // The lines kept since the last call, in order.
  std::vector<std::string> TakeShownLines();

 private:
  int game_ = 0;
  bool started_ = false;
  bool chainBegun_ = false;
  bool pitchDue_ = false;
  int pitches_ = 0;
  bool watched_ = false;
  std::vector<std::string> shown_;
};

// Whether the followed game is over.
bool LiveGameOver();

// Whether the followed game stops before its next pitch: the Now Playing
// panel's hold (Pause), or a Next that was asked for one pitch and is spent.
bool LivePauseDue();

}  // namespace halvar::season
