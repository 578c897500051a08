// The computer's saved lineups, built as for a game not yet begun.
#include "rosters/computer_saved_lineups.h"

#include "engine/manager/saved_lineups_builder.h"

namespace halvar::rosters {

bool CreateSavedLineups(int slot) { return engine::BuildComputerSavedLineups(slot); }

bool CreateDefaultSavedLineups(int slot) { return engine::BuildDefaultSavedLineups(slot); }

}  // namespace halvar::rosters
