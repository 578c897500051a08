// League-wide lists the main window writes itself: the player table the
// lists read, hitting streaks, the injury history, the managers of the year
// and the salaries.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/player_record.h"

namespace halvar::reports {

// Fills `DatabasePlayers` (from 1) with every record of the league's player
// file. As the player database has it (`asDatabase`), a player whose club no
// longer lists him is marked released in memory and his derived ratings are
// worked out afresh; the league reports take the records as the file holds
// them. False (after a message naming the file) when it could not be read.
bool LoadLeaguePlayerTable(bool asDatabase = true);

// Empties `DatabasePlayers` and refills it in file order with the league
// player file's records that `keep` takes (every record without it), every
// record read, or the first `readLimit` when it is above 0; the extra records
// beside the table are left as they are. Gives each entry's record number
// (entry 0 unused); no value, the table left empty, when the file cannot be read.
std::optional<std::vector<int>> RefillPlayerTable(const std::function<bool(const records::PlayerRecord&)>& keep = {},
                                                  std::int64_t readLimit = 0);

// The report lines of the table in memory.
std::vector<std::string> HittingStreakLines();
// One line per item of "BBInjuryHistory.txt": items end at a comma or a line
// end; a quoted item keeps its commas.
std::vector<std::string> InjuryHistoryLines(const std::string& fileText);
std::vector<std::string> ManagerOfTheYearLines();

// The menu commands: write the report file and show it.
void ShowHittingStreaks();
void ShowInjuryHistory();
void ShowManagerOfTheYear();

// The all-star voting report of the player table in memory, over both
// leagues (`which` 1), league 1's clubs 1 to 40 (2) or league 2's 41 to 80
// (3); the designated hitter is listed where a league it covers uses him.
std::vector<std::string> AllStarVotingReportLines(int which);
void ShowAllStarVoting(int which);

// True when the league pays its players their stored salaries (the rules'
// salary choice 1); the computed player values come with the salary tools.
bool LeagueUsesStoredSalaries();

// From the player table in memory, stored salaries.
std::vector<std::string> TeamSalaryLines();
std::vector<std::string> TopPlayerSalaryLines();

void ShowTeamSalaries();
void ShowTopPlayerSalaries();

// The exchange order of the league lists (descending; equal keys as the
// pairwise exchange leaves them): the positions 1..n of `keys` (entry 0 unused).
std::vector<int> ExchangeOrder(const std::vector<double>& keys);

}  // namespace halvar::reports
