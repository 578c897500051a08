// `LoadTeam`: the one road from the league folder's team, player, playoff,
// extra-player, pitch-count and manager files into a team slot.
#pragma once

#include "league/files/game_day.h"

namespace halvar::league {

// Loads league team `club` (1 to 80) with its players, manager and lineups
// into team slot `slot` (1 to 3) for the game of `today` (the date and kind of
// the game the load is for), repairing and upgrading old or damaged records on
// the way; the repairs stay in memory until the team is saved.
// Gives false, touching nothing, for a team or slot outside those ranges or
// while the photo window is shown; gives false after a message naming the
// file when a file could not be opened, read or written; the slot is then
// marked incomplete (`LoadedTeam`) so it is not saved over the files.
bool LoadTeam(int club, int slot, const GameDay& today);

}  // namespace halvar::league
