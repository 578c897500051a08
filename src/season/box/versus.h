// The clubs against each other: the games between chosen clubs with their
// season series and the sums of each pair, and the head-to-head won-lost
// table of all active clubs, each with its text report.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "records/game_score_record.h"

namespace halvar::season {

using GridRows = std::vector<std::vector<std::string>>;

struct VersusGameLogs {
  bool ok = false;
  std::string message;  // why nothing was listed, with `title` as its caption
  std::string title;
  GridRows games;                    // row 0 the headers, then one row a game
  std::vector<std::string> boxNames;  // the box of each row of `games`; empty for row 0
  GridRows sums;                     // row 0 the headers, then one row a pair
};

// The posted games among `teams` (at least two; a team number of 1 to 80),
// each of them with `mustInclude` (0: any) when that is given. `listOrder`
// is the order of the clubs' list, which the pairs of the sums follow.
VersusGameLogs BuildVersusGameLogs(std::span<const records::GameScoreRecord> scores, int count,
                                   const std::vector<int>& listOrder, const std::vector<int>& teams, int mustInclude);

// The sums, an empty line and the games, every cell in its field; with
// `wholeSeries`, a game's season series (the last cell, longer than its field
// of 20) is written whole.
std::vector<std::string> VersusGameLogsReport(const VersusGameLogs& logs, bool wholeSeries = false);

struct VersusTable {
  std::vector<int> rowTeams;  // the club of each row and column; 0 for row 0 and the separators
  GridRows cells;             // [row][column]; row 0 and column 0 name the clubs
  std::vector<int> widths;    // by column
};

// The head-to-head table of the active clubs, from their wins against each
// club this season, the groups of ten set apart.
VersusTable BuildVersusTable();

// "Team Vs Team Report" and its four blocks of forty clubs by forty, each
// with its header line and its two-blank lines even when it holds no club.
std::vector<std::string> VersusTableReport();

}  // namespace halvar::season
