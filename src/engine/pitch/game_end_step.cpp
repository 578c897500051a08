// The end of a finished game in the step between plays: the last log entry
// completed, the bases cleared and the peer told.
// An exhibition is closed there; any other game is left over but open, for
// its driver to save both clubs (which posts a league game) and close it.
#include "engine/manager/game_end_step.h"

#include "engine/manager/next_play.h"
#include "engine/manager/next_play_state.h"
#include "engine/pitch/after_play_internal.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/core/step_internal.h"
#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/binding.h"

namespace halvar::engine {

using namespace step_detail;

namespace {

constexpr int kLogTextWidth = 120;

GameDonePeer gHeadlessPeer;
platform::Binding<GameDonePeer> gPeer{gHeadlessPeer};

// The last play's text, when it was never set.
void CompleteTheLastLogEntry() {
  auto& g = TheGame();
  if (g.PlayLogCount < 0 || g.PlayLogCount > kMaxPlayLog) return;
  PlayLogEntry& entry = g.PlayLog[Index(g.PlayLogCount)];
  if (platform::UCase(platform::Trim(entry.Description)) != "N/A") return;
  if (entry.Outs != g.Outs || g.Outs == 3) g.PlayDescription += "," + platform::Str(g.Outs) + " out";
  entry.Description = platform::Left(g.PlayDescription, kLogTextWidth);
}

// The runners are off the bases once the game is over. Their count is the
// game-over test's (it sees how the last play ended the game); counting again
// here took the batter due in for a plate appearance.
void ClearBasesAtGameEnd() {
  auto& g = TheGame();
  for (int base = 1; base <= 3; ++base) {
    g.BaseNumber = base;
    ClearBase();
  }
  g.BasesOccupied.clear();
}

}  // namespace

GameDonePeer& TheGameDonePeer() { return gPeer.Get(); }
platform::Binding<GameDonePeer>& GameDonePeerBinding() { return gPeer; }

bool FinishedGameAwaitsClose() { return NextPlay().ClubSavesDue == 1; }

void CloseFinishedGame() {
  NextPlay().ClubSavesDue = 0;
  league::Game().GameInProgress = false;
  TheGame().GameDoneShown = true;
}

void RunGameEndStep() {
  auto& g = TheGame();
  CompleteTheLastLogEntry();
  ClearBasesAtGameEnd();
  if (g.InternetConnected) TheGameDonePeer().SendGameDoneMessages();
  if (g.GameDoneShown || FinishedGameAwaitsClose()) return;
  if (g.GameType == league::GameKind::Exhibition) {
    CloseFinishedGame();
    return;
  }
  // The clubs' saves read the game as still in progress.
  league::Game().GameInProgress = true;
  NextPlay().ClubSavesDue = 1;
}

}  // namespace halvar::engine
