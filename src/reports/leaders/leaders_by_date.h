// Leaders by date: the batting and pitching lines of a range of dates summed
// from the box files of the games played in it, the leaders listed under a
// playing-time minimum, and the range's most valuable player and pitcher.
// The player table and the box files are only read.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "reports/leaders/leader_boards.h"
#include "reports/leaders/team_reports.h"

namespace halvar::reports::leaders {

struct DateRange {
  int firstMonth = 1, firstDay = 1, lastMonth = 12, lastDay = 31;
};

// A player's lines over the range.
struct RangeLine {
  std::int64_t g = 0, r = 0, sb = 0, ab = 0, h = 0, d = 0, t = 0, hr = 0, rbi = 0, bb = 0, k = 0, hbp = 0, sh = 0, sf = 0;
  std::int64_t pg = 0, outs = 0, w = 0, l = 0, sv = 0, er = 0, ra = 0, ha = 0, hra = 0, bba = 0, ka = 0;
};

struct RangeTotals {
  std::vector<RangeLine> lines;          // by table entry
  std::array<int, 81> teamGames{};       // games in the range each included club played
  std::vector<std::string> missingBoxes; // box files that could not be read: they add nothing
};

// Sums the box lines of every included side of every game from the first to
// the last date (both included). `included` by club number.
RangeTotals SumRangeTotals(const LeaderTable& table, const std::vector<std::uint8_t>& included, const DateRange& range);

struct LeadersByDateChoice {
  DateRange range;
  int teams = 0;                 // 0 both leagues, 1 and 2 the leagues, or a club number + 100
  double battingMinimum = 3.1;   // plate appearances per team game; 0: one plate appearance
  double pitchingMinimum = 1.0;  // innings per team game; 0: one out
};

struct LeadersByDate {
  TeamReportGrid batting, pitching;  // rows sorted: average down, ERA up
  std::string mostValuablePlayer = "Most Valuable Player: None";
  std::string mostValuablePitcher = "Most Valuable Pitcher: None";
  std::vector<std::string> missingBoxes;
};

// The two grids with their headings and no rows, as the window opens.
LeadersByDate EmptyLeadersByDate();

// False, with `message` saying why, for the untouched whole-year range or a
// last date before the first.
bool RangeAccepted(const DateRange& range, std::string* message);

// No value, with `message` saying why, for the untouched whole-year range or
// a last date before the first.
std::optional<LeadersByDate> ComputeLeadersByDate(const LeaderTable& table, const LeadersByDateChoice& choice,
                                                  std::string* message);

// A heading click's sort: numbers as numbers, other cells as text; equal rows keep their order.
void SortGridRows(TeamReportGrid& g, std::size_t column, bool descending);

// The report: its title, then both grids (`viewMax` rows each, 0 for all).
std::vector<std::string> LeadersByDateLines(const LeadersByDate& leaders, const std::string& title, int viewMax);

}  // namespace halvar::reports::leaders
