// The headless forms of the league player table and the league file tools:
//   players [--layout NAME] [--set real|replay] [--team CODE] [--csv FILE]
//   release-found / delete-found [filters] --yes
//   zip-league [--games N|all] [--name FILE] [--yes]
//   copy-league FOLDER [--playoff] --yes
//   export-players FOLDER [filters] --yes
#pragma once

#include <string>
#include <vector>

#include "maintenance/player_table_view.h"

namespace halvar::maintenance {

// The layout a `--layout` word names: its number 0 to 89 or its name (any
// case); -1 when none.
int LayoutFromArgument(const std::string& word);
// The `TeamList` item a `--team` word names: a club's number, abbreviation or
// city, "FA" for the free agents; -1 when none.
int TeamItemFromArgument(const std::string& word);

// The grid the filters of `args` (from index 1) give, read from the league
// player table; false with `problem` set on a word it does not take.
bool GridFromArguments(const std::vector<std::string>& args, player_table::Grid& grid, std::vector<std::string>& rest,
                       std::string& problem, std::string* printMax = nullptr);

// Whether the command writes with these arguments.
bool PlayerTableCommandWrites(const std::vector<std::string>& args);

int PlayersCommand(const std::vector<std::string>& args);
int RemoveFoundCommand(const std::vector<std::string>& args, bool release);
int ZipLeagueCommand(const std::vector<std::string>& args);
int CopyLeagueCommand(const std::vector<std::string>& args);
int ExportPlayersCommand(const std::vector<std::string>& args);

}  // namespace halvar::maintenance
