// The provider's daily lineups file ("lineups_mlb.csv"): a block per club and
// game, a 9-field header line (club, "Home" or "Away", opponent, month, day,
// year, start hour, a number, the game's number within the day) and 10 lineup lines of
// first name, last name and position. From it the schedule (each "Away" block
// opens a game, the next "Home" block gives its home club) and the clubs'
// daily lineups of March to October. The file is read whole first and
// refused at its first bad line; each tool is one commit.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "devtools/feeds/feed_lines.h"

namespace halvar::devtools::feeds {

inline constexpr const char* kLineupsFeedFile = "lineups_mlb.csv";
inline constexpr int kMostScheduledGames = 10000;

struct LineupBlock {
  std::int64_t line = 0;  // of the header
  std::string club, side, opponent;  // the names converted
  int month = 0, day = 0, year = 0, hour = 0, gameNumber = 0;
  // The game of the day (1 or 2) both the schedule and the daily lineups take:
  // a file that writes a 2 numbers a day's games 0 (single), 1 and 2; any
  // other counts them from 0.
  int gameOfDay = 1;
  int lines = 10;  // lineup lines stored (9 for the one listed exception)
  std::array<std::string, 10> names;  // first and last name joined, trimmed
  std::array<std::string, 10> positions;
};

// The provider's club name as the league's city ("NY Yankees": "New York (A)").
std::string ConvertFeedTeamName(const std::string& name);
// The highest active club whose trimmed city is `name` in any case; 0 when none.
int FeedNameTeam(const std::string& name);

std::optional<std::vector<LineupBlock>> ReadLineupBlocks(const FeedRows& rows, std::string* error);

// The schedule's games from the blocks; false with `problem` for a home club
// that no active club is (nothing kept).
bool BuildScheduleFromBlocks(const std::vector<LineupBlock>& blocks, std::string* problem);
bool LoadDailysFromBlocks(const std::vector<LineupBlock>& blocks, std::string* problem);

int ProviderScheduleTool(const DevtoolSettings& settings, DevtoolOutput& out);
int ProviderDailyLineupsTool(const DevtoolSettings& settings, DevtoolOutput& out);

}  // namespace halvar::devtools::feeds
