// The run controls.
#include "season/autoplay/run_controls.h"

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/loader/daily_status.h"
#include "league/files/team_slots.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/queue.h"

namespace halvar::season {

namespace {

// Shared by Pause, Cancel, Exit and the window's close. It drops the running flags and leaves the
// marks, the hold and the pause flag to the caller.
void StopPlaying() {
  auto& a = Autoplay();
  a.AutoplayOn = false;
  league::DailyStatus().TickerAvailable = false;
  league::Game().GameInProgress = false;
  engine::TheGame().QuickPlayOn = 0;
}

}  // namespace

// Clears this one flag and, unlike StopPlaying, leaves GameInProgress and QuickPlayOn as they are,
// so the game in hand is not cut off.
void EndAutoplayRun() {
  auto& a = Autoplay();
  a.AutoplayOn = false;
}

void PauseCommand() {
  auto& a = Autoplay();
  a.StayOnDay = 0;
  league::Game().SideTeamNumber[2] = 0;
  StopPlaying();
  // BeginQuickGame returns false while this is set; Continue and Exit clear it.
  a.AutoplayPaused = true;
  UnmarkAllGames();
  AutoplayWindow().Redraw();
}

void CancelCommand() {
  auto& a = Autoplay();
  a.StayOnDay = 0;
  StopPlaying();
  UnmarkAllGames();
  // No club is chosen after a cancelled run: the saver checks the sides.
  league::Game().SideTeamNumber.fill(0);
}

void ContinueCommand() {
  auto& a = Autoplay();
  a.NowPlayingHold = 0;
  a.AutoplayPaused = false;
}

void NextPlayCommand() {
  auto& a = Autoplay();
  a.NowPlayingStep = 1;
  a.NowPlayingHold = 0;
}

void FinishGameCommand() {
  auto& a = Autoplay();
  // Holds for one quick game: BeginQuickGame sets it back to 0.
  a.FinishRequested = 1;
  a.NowPlayingHold = 0;
}

void ExitCommand() {
  auto& a = Autoplay();
  a.ExitRequested = 1;
  a.FinishRequested = 0;
  // FinishQuickGame takes this flag as the sign that the game ended, so an exit is not reported as
  // a game out of pitches.
  engine::TheGame().GameOver = true;
  StopPlaying();
  a.GamesMarked = false;
  a.CalledFromTimer = false;
  a.AutoplayPaused = false;
  UnmarkAllGames();
  a.NowPlayingHold = 0;
}

bool QueryUnload() {
  if (league::Game().GameInProgress) return false;
  UnmarkAllGames();
  StopPlaying();
  return true;
}

}  // namespace halvar::season
