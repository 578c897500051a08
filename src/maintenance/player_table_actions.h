// What the league player table does with the players it lists: releases
// them to the free agents or deletes them from the league (one commit after
// a backup), and prints the grid as the report file's fixed-width text.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "maintenance/league_backup.h"
#include "maintenance/player_table_view.h"

namespace halvar::maintenance::player_table {

enum class Removal { Release, Delete };

// The first question before a release or delete of `n` players; the second
// is the same prefixed with "Confirm. ".
std::string RemovalQuestion(Removal kind, int n);

struct RemovalOutcome {
  bool done = false;
  std::string message;  // what went wrong, when it did
  LeagueBackup backup;
  int removed = 0;
  std::vector<std::string> skipped;  // the listed rows left as they were, each named with why
};

// Releases (team value 99) or deletes (0) table entries `entries` (each its
// record number in "BBPLAYER"): only the team value of each record changes
// in the file; a player of a club (value 1 to 80) leaves its roster and its
// daily lineups. An entry past the player file (a row summing one player's
// records of two clubs) is skipped and named in `skipped`; the rest are
// acted on. The league is backed up first and changed in one commit; a
// failure to write changes nothing. The caller reads the player table again.
RemovalOutcome RemoveFoundPlayers(Removal kind, const std::vector<int>& entries, std::time_t when);

// The grid's data rows' entries, in grid order (after any sort).
std::vector<int> ListedEntries(const Grid& grid);

// The printed width of a statistic column by its heading (trimmed, upper case).
int PrintWidth(const std::string& heading);
// The report lines of the grid: the heading line and at most `printMax`
// players (the "Print Max" list's text; "All" prints all).
std::vector<std::string> PrintLines(const Grid& grid, const std::string& printMax);

}  // namespace halvar::maintenance::player_table
