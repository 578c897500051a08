// The quick game a pitch at a time.
#include "season/autoplay/live_game.h"

#include <utility>

#include "engine/core/after_play_view.h"
#include "engine/core/game_state.h"
#include "engine/manager/next_play.h"
#include "engine/manager/next_play_state.h"
#include "engine/pitch/game_setup.h"
#include "engine/pitch/pitch_step.h"
#include "league/loader/daily_status.h"
#include "platform/binding.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/quick_game.h"

namespace halvar::season {

// Plays a scheduled quick game one pitch per call, so that the caller gets control back between
// pitches. A game is set up here or taken over already begun, then stepped until the step returns
// false, then finished. The started_ flag guards stepping and closing: once the game is finished
// or handed over, both return false. Lines for the watching window gather in shown_ during a step
// and are emptied when taken.
bool LiveQuickGame::Begin(int game) {
  if (BeginQuickGame(game)) TakeBegunGame();
  else started_ = false;
  return started_;
}

void LiveQuickGame::TakeBegunGame() {
  game_ = league::DailyStatus().ScheduleGameIndex;
  started_ = true;
  chainBegun_ = false;
  pitchDue_ = false;
  pitches_ = 0;
  shown_.clear();
}

namespace {

// The step's live list, for the window that follows the game: it only reads
// what the step hands it.
class ShownLines : public engine::AfterPlayView {
 public:
  ShownLines(bool watched, std::vector<std::string>& lines) : watched_(watched), lines_(lines) {}
  bool LiveListWatched() override { return watched_; }
  void AddLiveLines(const std::vector<std::string>& lines) override {
    lines_.insert(lines_.end(), lines.begin(), lines.end());
  }

 private:
  bool watched_;
  std::vector<std::string>& lines_;
};

}  // namespace

std::vector<std::string> LiveQuickGame::TakeShownLines() { return std::exchange(shown_, {}); }

// The chain of PlayOnUntilTheChainStops, one turn a call.
bool LiveQuickGame::Step() {
  if (!started_) return false;
  // The view holds the watched flag by value and the line list by reference, and is bound only for
  // this call; a change of the flag counts from the next step.
  ShownLines view(watched_, shown_);
  const platform::ScopedBinding<engine::AfterPlayView> bound{engine::AfterPlayViewBinding(), view};
  auto& g = engine::TheGame();
  auto& next = engine::NextPlay();
  // The chain's opening step runs once, before the first pitch, and can already find that no pitch
  // is due.
  if (!chainBegun_) {
    chainBegun_ = true;
    if (!g.GameUnderway && g.ManagerKind[1] == league::ManagerKind::Computer && g.ManagerKind[2] == league::ManagerKind::Computer) engine::PrepareComputerLineups();
    pitchDue_ = engine::ChainStep() == engine::NextPlayOutcome::PitchDue;
  }
  if (!pitchDue_ || pitches_ >= Autoplay().MaxPitchesPerGame) return false;
  const int stepsBefore = next.SetUpsRun;
  engine::PlayNextPitch();
  ++pitches_;
  // A changed count means a set-up ran within the pitch and left its answer in PitchDue. The chain
  // is stepped here only when none ran, so it does not move twice for one pitch.
  if (next.SetUpsRun != stepsBefore) pitchDue_ = next.PitchDue == 1;
  else pitchDue_ = engine::ChainStep() == engine::NextPlayOutcome::PitchDue;
  return pitchDue_ && pitches_ < Autoplay().MaxPitchesPerGame;
}

bool LiveQuickGame::Finish() {
  if (!started_) return false;
  // Cleared before the close, so a second call returns false and does not post the game again.
  started_ = false;
  return FinishQuickGame(game_);
}

bool LivePauseDue() {
  auto& a = Autoplay();
  // A finish or exit request outranks the hold, so a paused game does not block either.
  if (a.FinishRequested == 1 || a.ExitRequested == 1) return false;
  return a.NowPlayingHold == 1;
}

bool LiveGameOver() { return engine::TheGame().GameOver; }


}  // namespace halvar::season
