// The program's own park table ("PARKS") built from the public database: every
// park a club of the teams file called home, its city and yearly park factors.
// Data preparation only (tools/make_park_table builds data/program/PARKS).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devtools/public_park_files.h"
#include "records/park_record.h"

namespace halvar::devtools {

struct BuiltParkTable {
  // Parks 1 to 1000 (entry 0 unused); the program's own slots 1 to 200 and 701
  // to 1000 are filled, the user's 201 to 700 are left zero (never written).
  std::vector<records::ParkRecord> parks = std::vector<records::ParkRecord>(1001);
  // The home park of each club season: (year, team code of the teams file) -> park.
  std::map<std::pair<int, std::string>, int> homePark;
  int parkCount = 0;  // real parks, park 1 not counted
  // Club seasons that got no park (no name in the teams file and no home games).
  std::vector<std::string> notes;
};

// A club season's factor in per cent from the teams file's batting and pitching
// park factors. Those describe a whole season, half of it at home; in the park
// itself runs change by twice the difference, and raising every kind of hit by a
// share f raises runs by about f squared, so each hit factor is the square root.
// Kept within 51 to 250 (lower reads as a season never filled).
int HitFactorFromTeamFactors(double battingFactor, double pitchingFactor);

// The 30-character table name of a park name of the teams file.
std::string ParkTableName(std::string_view teamsParkName);

// Reads teams.csv, HomeGames.csv and Parks.csv from `PublicDatabaseFolder`.
// nullopt, with `error` set, when a file cannot be read or the parks do not fit.
std::optional<BuiltParkTable> BuildParkTable(std::string* error);

// The home park of a club season; 1 (the neutral park) when it has none.
int HomeParkNumber(const BuiltParkTable& table, int year, std::string_view teamCode);

// Lays the parks' own figures over the built table: capacity, roof, surface,
// fence distances and heights and monthly temperatures, from the lists in
// `factsFolder` (parks.txt by table name, climates.txt by climate; see their
// heads). False, with `error` naming the file and line, when a line does not
// read or names no park or climate; a park with no line is noted.
bool ApplyParkFacts(BuiltParkTable& table, const std::filesystem::path& factsFolder, std::string* error);

// Each type's own factor of the seasons the public game logs of `gameLogFolder`
// hold ("GL<year>.TXT"): a park's hits, doubles, triples and home runs per
// plate appearance in its clubs' home games (both sides, at the park's own
// ground) against the same in those clubs' road games, in per cent, laid over
// the one figure of those seasons. The logs do not tell the batter's hand, so
// both hands get the same figure. A season with no log keeps its one figure.
// False, with `error` set, when the teams file or a log cannot be read.
bool ApplyGameLogFactors(BuiltParkTable& table, const std::filesystem::path& gameLogFolder, std::string* error);

// The bytes of "PARKS": records 1 to 500 of 2500 bytes (parks 1 to 200, then 701 to 1000).
std::string ParksFileImage(const BuiltParkTable& table);

}  // namespace halvar::devtools
