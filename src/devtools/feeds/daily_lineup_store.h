// The clubs' daily lineups as the feed tools reach them: an entry by club,
// date, game of the day and slot (10: the starting pitcher who does not bat),
// kept in the club's manager and lineup records in memory until the club is
// saved; and the emptying of every active club's store.
#pragma once

#include <string>

#include "devtools/devtool_registry.h"
#include "records/lineup_record.h"

namespace halvar::devtools::feeds {

inline constexpr int kDailySlots = 10;
inline constexpr int kPitcherSlot = 10;

records::DailyLineupEntry DailyLineupAt(int team, int month, int day, int game, int slot);
void SetDailyLineupAt(int team, int month, int day, int game, int slot, int player, int position);
// Every entry of the club's store in memory set to (0, 0).
void ClearTeamDailys(int team);

// Empties the stored daily lineups of the club's manager and lineup records in memory.
void ClearClubDailyLineups(int club);
// Reloads the team table and empties the stored daily lineups of every active
// club in the manager file; no player record changes. A load and save of each
// club would write the loader's repairs back (a throwing hand other than L or
// R becomes R), and the what-if tool, which calls this and matches players by
// their hands, would then find none of that player's seasons on its next run
// and zero them. False with `problem` when the file could not be read or
// written; the caller's commit then writes nothing.
bool ClearDailys(std::string* problem);
// The same over the clubs already in the team table (no reload first).
bool ClearDailysOfActiveTeams(std::string* problem);

// "Clear All Daily Lineups": asks first, then one commit.
int ClearAllDailyLineupsTool(const DevtoolSettings&, DevtoolOutput& out);

// Loads club `team` into `slot` for a tool, with the slot's side entry set;
// false when the load did not go through (nothing may be saved then).
bool LoadTeamInto(int slot, int team);
// Saves the club of `slot`; false with `problem` set when it failed.
bool SaveTeamFrom(int slot, int team, std::string* problem);

}  // namespace halvar::devtools::feeds
