// The computer's saved lineups, built as for a game not yet begun.
#include "rosters/computer_saved_lineups.h"

#include <memory>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/saved_lineups_builder.h"
#include "league/files/daily_status_state.h"
#include "league/files/team_slots.h"

namespace halvar::rosters {

bool CreateSavedLineups(int slot) { return engine::BuildComputerSavedLineups(slot); }

bool CreateSavedLineupsKeepingTables(int slot) {
  // The builder works in the game's tables, which outside a game hold the
  // card and the day's availability shown: they are put back afterwards.
  const auto game = std::make_unique<engine::GameState>(engine::TheGame());
  const auto manager = std::make_unique<engine::ComputerManagerState>(engine::ComputerManager());
  const auto daily = std::make_unique<league::DailyStatusState>(league::DailyStatus());
  auto& loader = league::TeamLoader();
  const auto outOfGame = loader.OutOfGame;
  const auto unavailable = loader.UnavailableToday;
  const auto inUse = engine::Finder().SavedLineupInUse;
  const bool made = CreateSavedLineups(slot);
  engine::TheGame() = *game;
  engine::ComputerManager() = *manager;
  engine::Finder().SavedLineupInUse = inUse;
  league::DailyStatus() = *daily;
  loader.OutOfGame = outOfGame;
  loader.UnavailableToday = unavailable;
  return made;
}

bool CreateDefaultSavedLineups(int slot) { return engine::BuildDefaultSavedLineups(slot); }

}  // namespace halvar::rosters
