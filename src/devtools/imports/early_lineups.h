// The as-played schedule and both clubs' starting lineups of every game of an
// early season (1901 to 1940), from the outside lineup file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"

namespace halvar::devtools::imports {

inline constexpr const char* kDefaultLineupsFolder = "C:\\Seamheads-Lineups\\";
extern std::string LineupsFolder;
inline constexpr const char* kEarlyLineupsFile = "Lineups 1901 thru 1940.csv";
inline constexpr int kLineupFields = 62;
inline constexpr std::size_t kMaxLineupGames = 2500;
inline constexpr int kFirstLineupYear = 1901;

struct LineupGame {
  std::int64_t line = 0;
  int month = 0, day = 0;
  std::array<std::string, 2> codes;                      // visitor, home
  std::array<std::array<std::string, 9>, 2> names;       // [side][slot]
  std::array<std::array<int, 9>, 2> positions{};         // 1 to 10
};

// The season's games of the lineup file read whole: a header line, then lines
// of 62 fields; games of other years passed over. nullopt with `error` naming
// the line for a malformed line, a date or a position that is not one, or
// more than 2500 games of the season.
std::optional<std::vector<LineupGame>> ReadLineupGames(const std::string& contents, const std::string& shownName,
                                                       int year, std::string* error);

// The program folder's list of batter names the lineup file writes otherwise
// than the league's player records hold them: "file's name","records' name".
inline constexpr const char* kLineupNamesFile = "BB-Lineup-Names.txt";
// Each batter name of the games that is a key of that list takes the list's name.
void CorrectLineupNames(std::vector<LineupGame>& games);

// The season's own folder in the seasons folder: "BB" + year, with its backslash.
std::string SeasonFolderOfYear(int year);
// Opens that folder as the league unless it is the one open; false, told,
// when it is missing or cannot be opened.
bool OpenSeasonFolderOfYear(int year, DevtoolOutput& out);

// "Seamheads Daily's + As-Played" in the folder of the open league's season
// (team 1's year), which becomes the league open.
int SeamheadsDailysTool(const DevtoolSettings& settings, DevtoolOutput& out);

}  // namespace halvar::devtools::imports
