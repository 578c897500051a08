// League-season totals from the public database's teams, batting, pitching and
// fielding files, written as the era input files the era import reads.
#pragma once

#include <string>
#include <string_view>

namespace halvar::devtools {

// The era input file prefix of a database league code ("NL" -> "NL", "FL" ->
// "Federal", ...); empty for leagues the era table has no pass for.
std::string_view EraPrefixOfLeague(std::string_view leagueCode);

// Reads the four files from `PublicDatabaseFolder` and writes, into the folder
// `folder` (Windows form), "<prefix> Batting.csv", " Pitching.csv" and
// " Fielding.csv" for every league of the import: one header line, then one line
// per season in year order, CRLF line ends. The counts are the sums of the
// database rows of the league-season; teams and team games come from the teams
// file; runs per game and the earned run average carry two decimals.
// False, with `error` set, when a file cannot be read or written.
bool WriteEraInputFiles(const std::string& folder, std::string* error);

}  // namespace halvar::devtools
