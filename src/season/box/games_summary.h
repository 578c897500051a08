// The league's played games, one line each in date order with a dashed line
// between dates, as the league games summary lists them.
#pragma once

#include <string>
#include <vector>

#include "records/game_score_record.h"

namespace halvar::season {

// "  Date " and the titles of the decision columns.
std::string GamesSummaryHeader();

// The 125-character line of one posted game.
std::string GamesSummaryLine(const records::GameScoreRecord& game);

struct GamesSummary {
  std::vector<std::string> lines;
  std::vector<int> gameOfLine;  // the scores entry of each line; 0 for a dashed line
};

// The games of `scores` entries 1 to `count`, newest first (`oldestFirst`
// false) or oldest first; games of one date and game of the day stand in
// posting order either way.
GamesSummary BuildGamesSummary(const std::vector<records::GameScoreRecord>& scores, int count, bool oldestFirst);

}  // namespace halvar::season
