// League-wide lists the main window writes itself: the player table the
// lists read, hitting streaks, the injury history, and the managers of the
// year.
#pragma once

#include <string>
#include <vector>

namespace halvar::reports {

// Fills `DatabasePlayers` (from 1) with every record of the league's player
// file; a player whose club no longer lists him is marked released in memory.
// False (after a message naming the file) when it could not be read.
bool LoadLeaguePlayerTable();

// The report lines of the table in memory.
std::vector<std::string> HittingStreakLines();
// One line per line of "BBInjuryHistory.txt": a line holding a comma stays whole.
std::vector<std::string> InjuryHistoryLines(const std::string& fileText);
std::vector<std::string> ManagerOfTheYearLines();

// The menu commands: write the report file and show it.
void ShowHittingStreaks();
void ShowInjuryHistory();
void ShowManagerOfTheYear();

// The exchange order of the league lists (descending; equal keys as the
// pairwise exchange leaves them): the positions 1..n of `keys` (entry 0 unused).
std::vector<int> ExchangeOrder(const std::vector<double>& keys);

}  // namespace halvar::reports
