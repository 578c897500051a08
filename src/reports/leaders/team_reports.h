// The team reports: one club's batting, pitching and fielding as grids (a
// row per listed player, a footer of club totals under headings that name
// them) from the league player table, and the grids as fixed-width text for
// the report file. Nothing is loaded into a team slot and no file is written.
#pragma once

#include <string>
#include <vector>

#include "reports/csv_export.h"
#include "reports/leaders/leader_boards.h"

namespace halvar::reports::leaders {

struct TeamReportGrid {
  std::string title;                          // e.g. "New York Batting"
  std::vector<std::string> headings;          // column 0 the club's city
  std::vector<std::vector<std::string>> rows;
  std::vector<int> entries;                   // the table entry of each row
  std::vector<std::string> footer;            // one cell per heading; column 0 empty
};

enum class BattingKind { Standard, LeftRight };
enum class PitchingKind { Standard, LeftRight };

struct TeamReportChoice {
  int team = 1;         // 1..80
  int set = 2;          // 1 real, 2 replay
  bool includePitcherBatting = false;
};

// The club's players: on its roster, and for the replays those who played for
// it earlier in the season.
TeamReportGrid TeamBattingReport(const BoardContext& ctx, const TeamReportChoice& choice, BattingKind kind);
TeamReportGrid TeamPitchingReport(const BoardContext& ctx, const TeamReportChoice& choice, PitchingKind kind);
// Every player with a game at a position, a row per position played, with runs saved for the replays.
TeamReportGrid TeamFieldingReport(const BoardContext& ctx, const TeamReportChoice& choice);

// Each player's real season beside the replay's ("Real", "Computer"): batters
// with real at bats (pitchers of more than three real games only with
// `includePitcherBatting`), or pitchers with real batters faced. The club's
// current and earlier players; none while the league hides the real figures.
std::vector<std::string> RealVersusReplayLines(const BoardContext& ctx, const TeamReportChoice& choice, bool pitching);
inline constexpr const char* kRealVsReplayBattingHeading = " AB   H  2B  3B  HR   R  RBI  BB   K   SB   Avg";
inline constexpr const char* kRealVsReplayPitchingHeading =
    "  G  GS    IP   H  HR  BB   K  WP   W   L  SV   Avg   ERA";

// The setup's stored sort column of a report kind (the kind lists' item
// numbers: batting "Standard" 1 and "L/R" 2, pitching "Standard" 0 and "L/R" 1),
// and its store on a heading click; a column outside the grid reads as 0.
int SortKindItem(BattingKind kind);
int SortKindItem(PitchingKind kind);
int StoredSortColumn(bool pitching, int item);
void StoreSortColumn(bool pitching, int item, int column);
// Sorts the rows (their entries with them) by `column`: cells that read as
// numbers as numbers, the others as text; highest first, but ascending on the
// name column and, for pitchers, on an ERA, WHIP or average column. Column 0
// keeps the name order the report gave; ties keep their order.
void SortTeamReport(TeamReportGrid& grid, int column, bool pitching);

// The grid as report lines: the name in 16 characters, each column at the
// width its heading gives it, then the footer line under the same columns.
std::vector<std::string> TeamReportLines(const TeamReportGrid& grid);

// The grid for the CSV export, headings first and the footer last.
ExportGrid TeamReportExportGrid(const TeamReportGrid& grid);

// The club of a name given on a command line: its number (1..80), its code or its city; 0 when none.
int FindTeam(const std::string& given);

// `halvar-sim team-report TEAM [--set real|replay] [--pitchers]`: the club's
// batting, pitching and fielding reports printed; writes nothing.
int TeamReportCommand(const std::vector<std::string>& args);

}  // namespace halvar::reports::leaders
