// The league's played games, one line each in date order with a dashed line
// between dates, as the league games summary lists them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "records/game_score_record.h"

namespace halvar::season {

// "  Date " and the titles of the decision columns.
std::string GamesSummaryHeader();

// The 125-character line of one posted game.
std::string GamesSummaryLine(const records::GameScoreRecord& game);

// The line's 50 characters of clubs and runs: "City(text) runs, City(text) runs".
// When that is longer, the cities are shortened rather than the scores cut.
std::string TeamsField(std::string visitorCity, const std::string& visitorText, int visitorRuns, std::string homeCity,
                       const std::string& homeText, int homeRuns);

struct GamesSummary {
  std::vector<std::string> lines;
  std::vector<int> gameOfLine;  // the scores entry of each line; 0 for a dashed line
};

// The games of `scores` entries 1 to `count`, newest first (`oldestFirst`
// false) or oldest first; games of one date and game of the day stand in
// posting order either way.
GamesSummary BuildGamesSummary(std::span<const records::GameScoreRecord> scores, int count, bool oldestFirst);

// The active clubs 1 to 80 in the order the game lists offer them: by the
// stored city, compared by character code; the exchange order of the lists
// (each place against every later one) decides between equal cities.
std::vector<int> TeamsByCity();

// The report of the summary: the header line, then every line of the list.
std::vector<std::string> GamesSummaryReport(const GamesSummary& summary);

// Whether list line `line` (from 0) is a game's: longer than 39 characters
// and no dashed line.
bool IsGameSummaryLine(const GamesSummary& summary, std::size_t line);
// The box name of the game on list line `line` (from 0); empty for a dashed
// line, a line of 39 characters or fewer, or a line past the list.
std::string GameOfSummaryLine(const GamesSummary& summary, std::span<const records::GameScoreRecord> scores,
                              std::size_t line);

}  // namespace halvar::season
