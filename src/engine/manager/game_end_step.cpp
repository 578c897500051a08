// The end of a finished game in the step between plays: the last log entry
// completed, each side's runners left on base recounted, the peer told, and
// for a league game both clubs saved (which posts it) and the box score
// written; then the game is no longer in progress. Done once a game.
#include "engine/manager/game_end_step.h"

#include "engine/manager/next_play.h"
#include "engine/pitch/after_play_internal.h"
#include "engine/pitch/game_services.h"
#include "engine/core/game_state.h"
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

// The side that made the game's last out without winning it: the visitors
// when the home side won without batting last, the home side when it lost.
void RecountLeftOnBase() {
  auto& g = TheGame();
  for (int side = 1; side <= kSides; ++side) {
    league::TeamLoader().TeamSlot = side;
    const bool recounted = side == 1 ? g.RunsBySide[2] > g.RunsBySide[1] &&
                                           g.RunsByInning[2][Index(std::clamp(g.Inning, 0, kMaxInnings))] == 0
                                     : g.RunsBySide[1] > g.RunsBySide[2];
    if (recounted) g.LeftOnBase[Index(side)] = SideLeftOnBase(side);
  }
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
  RecountLeftOnBase();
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
