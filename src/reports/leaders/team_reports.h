// The team reports: one club's batting, pitching and fielding as grids (a
// row per listed player, a footer of club totals under headings that name
// them) from the league player table, and the grids as fixed-width text for
// the report file. Nothing is loaded into a team slot and no file is written.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/seam.h"
#include "records/player_record.h"
#include "records/playoff_record.h"
#include "records/playoff_stats_record.h"
#include "reports/csv_export.h"
#include "reports/leaders/leader_boards.h"

namespace halvar::reports::leaders {

struct TeamReportGrid {
  std::string title;                          // e.g. "New York Batting"
  std::vector<std::string> headings;          // column 0 the club's city
  std::vector<std::vector<std::string>> rows;
  std::vector<int> entries;                   // the table entry of each row
  std::vector<std::string> footer;            // one cell per heading; column 0 empty
  bool printFooter = true;                    // the printed report and the CSV take the footer line
  // Each column's width in twips as the window lays it out before it scales
  // them to its grid's width (0 for a column kept out of sight).
  std::vector<int> columnTwips;
};

// The grid's width in twips that `columnTwips` are laid out for, at the scale
// of 1: a column's width in the window is its twips x (the grid's width /
// this) x 1.3.
inline constexpr double kTeamGridTwips = 14242;
inline constexpr double kTeamGridScale = 1.3;

// In the order of the kind lists' items.
enum class BattingKind { Roster, Standard, LeftRight, Value };
enum class PitchingKind { Standard, LeftRight };

struct TeamReportChoice {
  int team = 1;         // 1..80
  int set = 2;          // 1 real, 2 replay, 3 playoffs
  bool includePitcherBatting = false;
  // Only the club's present roster, as a club loaded alone holds it (no former players).
  bool rosterOnly = false;
  // The playoff lines by player record number, for set 3; none read as empty lines.
  const std::vector<records::PlayoffStatsRecord>* playoff = nullptr;
  // The playoff brackets 1..5 (entry 0 unused) that tell who played in the playoffs.
  const std::vector<records::PlayoffRecord>* brackets = nullptr;
  // "Playoffs" chosen: the file takes only the clubs that played in them,
  // even where hidden real figures leave the replay's shown.
  bool playoffsChosen = false;
};

// The playoff statistics file read into memory (never written), by record number; entry 0 unused.
std::vector<records::PlayoffStatsRecord> LoadPlayoffLines();

// A player's value as the "Value" kind shows it: his salary value, 35 to 5000
// (0 for one the valuing skips).
int PlayerValue(const records::PlayerRecord& player);
namespace report_seam {
// The value the "Value" kind shows; a test puts a fixed one here with a `platform::ScopedSeam`.
extern platform::Seam<int(const records::PlayerRecord&)> PlayerValue;
}  // namespace report_seam

// The club's players: on its roster, and for the replays those who played for
// it earlier in the season.
TeamReportGrid TeamBattingReport(const BoardContext& ctx, const TeamReportChoice& choice, BattingKind kind);
TeamReportGrid TeamPitchingReport(const BoardContext& ctx, const TeamReportChoice& choice, PitchingKind kind);
// Every player with a game at a position, a row per position played, with runs saved for the replays.
TeamReportGrid TeamFieldingReport(const BoardContext& ctx, const TeamReportChoice& choice);

// The playoff brackets as the file holds them, read only (no repair is
// made or written); entry 0 unused, none when the file is missing.
std::vector<records::PlayoffRecord> ReadPlayoffBrackets();
// The fielding section "View/Print" writes: the club's city and " Fielding",
// then for each position its heading and every player who played there,
// highest fielding percentage first, with his line, runs saved against the
// league's norm (the replays only), robbed home runs (outfielders) and passed
// balls (catchers).
std::vector<std::string> TeamFieldingSectionLines(const BoardContext& ctx, const TeamReportChoice& choice);

// Whether the club played a playoff series in which either side has won a game.
bool ClubInPlayoffs(const std::vector<records::PlayoffRecord>& brackets, int team);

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
// The grid sorted on its kind's stored column; a "Value" grid kept on column 1
// moves to the hidden value column 2, and the setup keeps that.
void SortBattingReport(TeamReportGrid& grid, BattingKind kind);
void SortPitchingReport(TeamReportGrid& grid, PitchingKind kind);

// The club's totals line under the printed "Standard" batting or pitching
// grid, from its team record rather than from the listed rows (a traded
// player's lines stay with the club that holds them there): the replays read
// the record as the games left it, the real set the record summed afresh from
// the real lines of the club's current players (in a copy; nothing is kept).
// Empty for the playoffs, whose figures the record does not hold.
std::string TeamTotalsLine(const BoardContext& ctx, const TeamReportChoice& choice, bool pitching);

// The report kinds of "View/Print", in the order of their boxes.
inline constexpr int kTeamReportKinds = 9;
extern const std::array<const char*, kTeamReportKinds> kTeamReportKindNames;
// The setup's stored boxes, and their store.
std::array<bool, kTeamReportKinds> StoredReportKinds();
void StoreReportKinds(const std::array<bool, kTeamReportKinds>& kinds);
// The chosen kinds of the club, each followed by two empty lines; the
// standard kinds end with the record's totals line, not the grid's footer. In
// the playoff set a club that played no playoff game gets its roster alone.
std::vector<std::string> TeamReportFileLines(const BoardContext& ctx, const TeamReportChoice& choice,
                                             const std::array<bool, kTeamReportKinds>& kinds);

// The grid as report lines: the name in 16 characters, each column at the
// width its heading gives it, then the footer line under the same columns.
std::vector<std::string> TeamReportLines(const TeamReportGrid& grid);

// The grid for the CSV export: the headings, the rows and, last, the rows'
// index column; it and the hidden columns have no width and stay out of the file.
ExportGrid TeamReportExportGrid(const TeamReportGrid& grid);
// "All Teams": the headings of the first grid, then the rows of every grid in turn.
ExportGrid TeamReportExportGrid(const std::vector<TeamReportGrid>& grids);
// The active clubs in number order.
std::vector<int> ActiveClubs();

// The club of a name given on a command line: its number (1..80), its code or its city; 0 when none.
int FindTeam(const std::string& given);

// `halvar-sim team-report TEAM|all [--set real|replay|playoffs] [--pitchers]
// [--kinds K,...] [--csv KIND]`: the chosen kinds (the club's batting,
// pitching and fielding by default) printed as "View/Print" writes them, or
// one batting kind as CSV; writes nothing.
int TeamReportCommand(const std::vector<std::string>& args);

// The table as a club's own lists read it (the team reports and the web
// site's club pages): a player traded with his statistics shows, in the
// replay figures, only what he did after the move; the figures he brought
// stay with the record his former club keeps. The leader lists read the
// table as it stands, his record there holding his whole season.
LeaderTable ClubListTable(LeaderTable table, std::span<const records::TeamRecord> clubs);

}  // namespace halvar::reports::leaders
