// The league statistics grid: a row per shown club of its batting, pitching
// or fielding totals and rates from the club table, sorted on the report's
// key rate, with a league line of sums and league rates under it; and the
// team comparison report, its text with two total lines. The club table is
// only read.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/manager_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "reports/leaders/leader_boards.h"

namespace halvar::reports::leaders {

enum class LeagueGridKind { Batting = 0, Pitching = 1, Fielding = 2 };

struct LeagueStatisticsGrid {
  std::vector<std::string> headings;          // column 0 "Batting", "Pitching" or "Fielding"
  std::vector<std::vector<std::string>> rows;  // column 0 the club's city as stored
  std::vector<int> clubs;                      // the club of each row
  std::vector<std::string> footer;             // the league line; column 0 empty
  // Sums over the shown clubs of what batters did against their pitchers, and the outs.
  double oppAtBats = 0, oppSacrificeHits = 0, oppSacrificeFlies = 0, oppDoubles = 0, oppTriples = 0, outs = 0;
};

// `set` 1 real, 2 replay; `leagueChoice` 0 all clubs, 1 and 2 a league, 3 to 10
// a division. The poor plays are the club record's own count (the replay's;
// the real set shows none).
LeagueStatisticsGrid BuildLeagueStatisticsGrid(std::span<const records::TeamRecord> clubs, LeagueGridKind kind, int set,
                                               int leagueChoice);

// What the grid's build mends in the club table itself for the clubs it
// shows (kept until the table is read again): real won-lost outside 0 to 200
// becomes 0, and for the batting grid a steal count outside 0 to 999 clears
// the set's steals and caught stealing.
void RepairLeagueGridFigures(std::span<records::TeamRecord> clubs, LeagueGridKind kind, int set, int leagueChoice);

// The grid's text: a line per row (the city cut to 11, the figures from column
// 16 under their headings), then two lines headed "TOTAL" of the league's sums
// and rates.
std::vector<std::string> TeamComparisonLines(const LeagueStatisticsGrid& grid, LeagueGridKind kind);

// The clubs' playoff totals in a table of their own (the club table is not
// touched and no file is written): each active club's roster players'
// playoff lines summed into the replay fields, the club's playoff won-lost
// from its manager record as its games. A club without a playoff game is
// marked inactive there, so no grid shows it. Saves, shutouts, double and
// triple plays turned and poor plays are not carried and read 0.
std::vector<records::TeamRecord> PlayoffClubTable(std::span<const records::TeamRecord> clubs,
                                                  std::span<const records::ManagerRecord> managers,
                                                  const LeaderTable& table,
                                                  const std::vector<records::PlayoffStatsRecord>& playoff);

// "TeamPlf" in the league folder: record N the playoff totals of club N (a
// team record's image), written for each active club of `leagueChoice` over
// what the file held. Nothing reads it back. False when it could not be written.
inline constexpr std::string_view kPlayoffTeamFileName = "TeamPlf";
bool WritePlayoffTeamFile(std::span<const records::TeamRecord> clubs, std::span<const records::TeamRecord> playoffClubs,
                          int leagueChoice);

// The heading-click sort that the league reports and the what-if grids share
// for the whole run: the column last sorted and the direction last applied
// (1 ascending, 2 descending, 0 before the first such sort).
struct HeadingSort {
  int column = 0;
  int direction = 0;
};
HeadingSort& SharedHeadingSort();
// A heading click on `column`: the direction turned round from the last
// heading-click sort, in whichever of those grids it was made; true ascending.
bool NextHeadingSortAscending(int column);
// The club rows (their clubs with them) sorted on `column`: cells that both
// read as numbers compare as numbers, others as text; the league line stays.
void SortLeagueGrid(LeagueStatisticsGrid& grid, int column, bool ascending);

}  // namespace halvar::reports::leaders
