// The play-by-play and the scorecard of the game in memory, each headed by
// the line score block.
#pragma once

#include <string>
#include <vector>

namespace halvar::season {

// The date line and one line a side: the club (its year in front unless the
// city carries one), the runs of each inning from column `column`, R H E.
// The box score's block (`withRecords`) names a playoff game's number in its
// series, starts its innings at column 30 and names each club's won-lost
// record after a finished league game; the other reports start at column 23
// and name neither.
std::vector<std::string> LineScoreLines(std::size_t column, bool withRecords);

// The date the reports give the game in hand: a scheduled game's own (while
// it is the game in hand), else the league's current date.
struct GameDate {
  int month = 0;
  int day = 0;
};
GameDate DateOfGameInHand();

// The line score, the heading, one line per play-log entry and the recap.
// `currentGameReport`: made for the game on the screen (its recap stops after the batters).
std::vector<std::string> PlayByPlayLines(bool currentGameReport = false);

// The line score, each side's batters against their plate appearances in
// pages of five columns, and each side's pitchers with when they came in and
// went out, the last pitcher's exit reading "End". Changes nothing of the game.
std::vector<std::string> ScorecardLines();

// Closes the game's scorecard as it is stored: the pitchers' exit texts the
// card shows as "End" take it, and a finished game drops a last column no
// batter reached.
void CloseScorecard();

// The side's players (roster places 1 to 100) whose line-up key is 11 to 250,
// in the keys' order and by place within a key: the order of the box score's
// and the scorecard's batting lines.
std::vector<int> PlayersInLineupOrder(int side);

bool WritePlayByPlayReport();
bool WriteScorecardReport();

}  // namespace halvar::season
