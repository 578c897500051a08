// What the season import's steps share: the season being built and its row indexes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "devtools/season_import.h"
#include "records/team_record.h"

namespace halvar::devtools::season_import {

// Row numbers of one season's rows, so each team and player finds its rows
// without a scan of the whole file (file order kept: the results are the scan's).
struct SeasonRows {
  std::vector<std::int64_t> batting, pitching, fielding;  // rows of the season's year
  std::unordered_map<std::string, std::int64_t> people;   // person key -> its last people row
  // person key + "|" + team code -> fielding rows of the season, in file order
  std::unordered_map<std::string, std::vector<std::int64_t>> fieldingByPlayerTeam;
  // the same for the rows of the outfield split file
  std::unordered_map<std::string, std::vector<std::int64_t>> outfieldByPlayerTeam;
  // person key + "|" + stint -> his row of the outfield games file
  std::unordered_map<std::string, std::int64_t> outfieldGamesByPlayerStint;
};
SeasonRows IndexSeason(const SeasonInputs& in, int year);

// City and nickname, as a note names the club.
std::string ClubFullName(const records::TeamRecord& team);

// The park key of most of a club season's home games; "" when none is listed.
std::string HomeParkKey(const CsvTable& homeGames, int year, std::string_view team);
// The club season's park in the loaded park table by its home-games key (the
// one of the teams table's name among several, else one in use that season),
// else by the teams table's park name; 0 when neither finds one.
int FindHomePark(const std::string& key, const std::string& teamsName, int year);

// Step 11: the per-team pass; players are numbered on from `playerCounter`.
// `clubCodes` holds each team number's code in the database's tables (its rows'
// team column). False, with `result.error`, when a file could not be written.
bool BuildTeams(const SeasonInputs& in, const SeasonRows& rows, const SeasonSpec& season,
                const std::vector<std::string>& clubCodes, int& playerCounter, SeasonImportResult& result);

// Steps 12 to 14: range factors, era row, ratings, strikeout fill, schedule.
// `scheduleCodes` holds each team number's code in the historical schedule.
bool FinishSeason(const SeasonSpec& season, const std::vector<std::string>& scheduleCodes,
                  SeasonImportResult& result);

// The schedule from "<year>SKED.TXT" in `ScheduleFolder`: every game played
// whose visiting club's league is one of `leagueCodes` and whose two clubs are
// found by their code in `scheduleCodes` (by team number), saved as the
// current league's schedule. `folderName` names the season in the notes.
bool BuildSchedule(int year, const std::vector<std::string_view>& leagueCodes, const std::string& folderName,
                   const std::vector<std::string>& scheduleCodes, SeasonImportResult& result);

}  // namespace halvar::devtools::season_import
