// The quick game a pitch at a time.
#include "season/autoplay/live_game.h"

#include "engine/core/game_state.h"
#include "engine/manager/next_play.h"
#include "engine/manager/next_play_state.h"
#include "engine/pitch/game_setup.h"
#include "engine/pitch/pitch_step.h"
#include "league/loader/daily_status.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/quick_game.h"

namespace halvar::season {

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
}

// The chain of PlayOnUntilTheChainStops, one turn a call.
bool LiveQuickGame::Step() {
  if (!started_) return false;
  auto& g = engine::TheGame();
  auto& next = engine::NextPlay();
  if (!chainBegun_) {
    chainBegun_ = true;
    if (!g.GameUnderway && g.ManagerKind[1] == league::ManagerKind::Computer && g.ManagerKind[2] == league::ManagerKind::Computer) engine::PrepareComputerLineups();
    pitchDue_ = engine::ChainStep() == engine::NextPlayOutcome::PitchDue;
  }
  if (!pitchDue_ || pitches_ >= Autoplay().MaxPitchesPerGame) return false;
  const int stepsBefore = next.SetUpsRun;
  engine::PlayNextPitch();
  ++pitches_;
  if (next.SetUpsRun != stepsBefore) pitchDue_ = next.PitchDue == 1;
  else pitchDue_ = engine::ChainStep() == engine::NextPlayOutcome::PitchDue;
  return pitchDue_ && pitches_ < Autoplay().MaxPitchesPerGame;
}

bool LiveQuickGame::Finish() {
  if (!started_) return false;
  started_ = false;
  return FinishQuickGame(game_);
}

bool LivePauseDue() {
  auto& a = Autoplay();
  if (a.FinishRequested == 1 || a.ExitRequested == 1) return false;
  return a.NowPlayingHold == 1;
}

LiveCount LiveGameCount() {
  const auto& g = engine::TheGame();
  return {g.Balls, g.Strikes, g.Outs};
}

bool LiveGameOver() { return engine::TheGame().GameOver; }

int LivePlayLogCount() { return engine::TheGame().PlayLogCount; }

std::vector<std::string> LivePlayLines(int after) {
  const auto& g = engine::TheGame();
  std::vector<std::string> lines;
  for (int n = after + 1; n <= g.PlayLogCount; ++n) lines.push_back(g.PlayLog[static_cast<std::size_t>(n)].Description);
  return lines;
}

}  // namespace halvar::season
