// The end of a finished game in the step between plays: the last log entry
// completed, the bases cleared, the peer told, and
// for a league game both clubs saved (which posts it) and the box score
// written; then the game is no longer in progress. Done once a game.
#include "engine/manager/game_end_step.h"

#include "engine/manager/next_play.h"
#include "engine/pitch/after_play_internal.h"
#include "engine/pitch/game_services.h"
#include "engine/pitch/game_state.h"
#include "engine/pitch/step_internal.h"
#include "league/files/game_globals.h"
#include "league/loader/team_slots.h"
#include "platform/basic.h"
#include "platform/state_reset.h"

namespace halvar::engine {

using namespace step_detail;

namespace {

constexpr int kLogTextWidth = 120;

GameEndHooks gHooks;

void CallHookIfSet(const std::function<void()>& hook) {
  if (hook) hook();
}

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

GameEndHooks& TheGameEndHooks() { return gHooks; }
void ResetGameEndHooks() { gHooks = GameEndHooks{}; }

void RunGameEndStep() {
  auto& g = TheGame();
  auto& globals = league::Game();
  CompleteTheLastLogEntry();
  ClearBasesAtGameEnd();
  if (g.InternetConnected == "Y") CallHookIfSet(gHooks.SendGameDoneMessages);
  if (g.GameDoneShown == "Y") return;
  if (g.GameType != "E") {
    globals.GameInProgress = "Y";
    auto& loader = league::TeamLoader();
    for (int slot = 1; slot <= kSides; ++slot) {
      loader.TeamSlot = slot;
      loader.CurrentTeamNumber = SideTeam(slot);
      CallHookIfSet(gHooks.SaveTeam);
    }
    CallHookIfSet(gHooks.WriteBoxScore);
  }
  globals.GameInProgress = "N";
  g.GameDoneShown = "Y";
}

namespace {
const platform::StateResetRegistrar kStateReset{"game end hooks", &ResetGameEndHooks};
}  // namespace

}  // namespace halvar::engine
