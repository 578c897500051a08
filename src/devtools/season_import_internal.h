// What the season import's steps share: the season being built and its row indexes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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

// A stint's days with its club, as days of the year (January 1 is 1).
struct DayWindow {
  int first = 0, last = 0;
};
// The year split between one person's stints (their clubs in stint order) by
// his dated appearances (day, club): a stint runs from the middle of the days
// between its club's last appearance before and its own first, to the middle
// before the next stint's; stints without an appearance share the days between
// their neighbours'. The first stint starts on January 1 and the last ends on
// the year's last day; no appearance at all leaves every stint the whole year.
std::vector<DayWindow> SplitSeasonBetweenStints(const std::vector<std::string>& stintClubs,
                                                std::vector<std::pair<int, std::string>> appearances, int yearDays);

// A player's availability window, as the player record holds it.
struct AvailabilityWindow {
  int fromMonth = 1, fromDay = 1, toMonth = 12, toDay = 31;
};
// The windows of the year's stints that are not the whole year, by person key
// + "|" + stint number, from the text of the year's game log.
std::map<std::string, AvailabilityWindow> StintWindows(const SeasonInputs& in, const SeasonRows& rows, int year,
                                                       const std::string& gameLog);
// The window of a person's stint (the stint field of his row); null for the whole year.
const AvailabilityWindow* WindowOf(const std::map<std::string, AvailabilityWindow>& windows, std::string_view person,
                                   std::string_view stint);

// City and nickname, as a note names the club.
std::string ClubFullName(const records::TeamRecord& team);

// The name ("First Last") of the manager of most of a club season's games in
// the managers table; "" when it lists none or his people row is missing.
// `key` gets his person key ("" when the table lists none).
std::string SeasonManagerName(const SeasonInputs& in, int year, std::string_view team, std::string* key = nullptr);

// The park key of most of a club season's home games; "" when none is listed.
std::string HomeParkKey(const CsvTable& homeGames, int year, std::string_view team);
// The club season's park in the loaded park table by its home-games key (the
// one of the teams table's name among several, else one in use that season),
// else by the teams table's park name; 0 when neither finds one.
int FindHomePark(const std::string& key, const std::string& teamsName, int year);

// Step 11: the per-team pass; players are numbered on from `playerCounter`.
// `clubCodes` holds each team number's code in the database's tables (its rows'
// team column). False, with `result.error`, when a file could not be written.
// `windows` holds the availability windows of the stints (StintWindows).
// The tool button's run loads each club before its players are added and
// takes the fielding file's lines alone.
bool BuildTeams(const SeasonInputs& in, const SeasonRows& rows, const SeasonSpec& season,
                const std::vector<std::string>& clubCodes, const std::map<std::string, AvailabilityWindow>& windows,
                ImportRun run, int& playerCounter, SeasonImportResult& result);

// Steps 12 to 14: range factors and ratings, schedule, era row and strikeout
// fill. `clubKeys` holds by team number the codes a schedule line may name
// the club by (its team code, then its code in the historical schedule).
// The tool button's run rates from the range norms of its loaded clubs, finds
// a schedule line's clubs by their nicknames alone and rounds the era rates.
bool FinishSeason(const SeasonSpec& season, const std::vector<std::vector<std::string>>& clubKeys, ImportRun run,
                  SeasonImportResult& result);

// The schedule from "<year>SKED.TXT" in `ScheduleFolder`: every game whose
// visiting club's league is one of `leagueCodes` and whose two clubs are
// found by one of their codes in `clubKeys` (by team number), saved as the
// current league's schedule, its playoff brackets set up afresh against it.
// `folderName` names the season in the notes.
bool BuildSchedule(int year, const std::vector<std::string_view>& leagueCodes, const std::string& folderName,
                   const std::vector<std::vector<std::string>>& clubKeys, SeasonImportResult& result);

}  // namespace halvar::devtools::season_import
