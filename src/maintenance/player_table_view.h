// The league player table: every player of the league in one grid, in one
// of the view's report layouts, narrowed by its filters. The rows, headings
// and sort are worked out here from the table in memory and the choices;
// the window and the headless command only show what comes out.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "reports/replay_norms.h"

namespace halvar::maintenance::player_table {

inline constexpr int kLayouts = 90;          // 0 to 45 built in, 46 to 89 the user's
inline constexpr int kBuiltInLayouts = 46;
inline constexpr int kLayoutColumns = 30;
inline constexpr int kMaxCategory = 800;
inline constexpr int kMaxRows = 5000;        // the grid's rows; more raise the floor
inline constexpr int kFloorStep = 100;       // real AB + BB or outs
inline constexpr int kMaxEntries = 35000;
inline constexpr int kTeamValues = 182;      // `TeamShown` 0 to 181
inline constexpr int kFreeAgents = 99;
inline constexpr const char* kNotAllDisplayed = " Not all players displayed. Maximum 5000.";

// The fixed items of the view's lists, index from 0.
const std::vector<std::string>& BatterPitcherItems();
const std::vector<std::string>& BatsItems();
const std::vector<std::string>& ThrowsItems();
const std::vector<std::string>& PositionItems();
const std::vector<std::string>& BatMinItems();
const std::vector<std::string>& PitchMinItems();
const std::vector<std::string>& FieldingMinItems();
const std::vector<std::string>& PrintMaxItems();

// The choices a display reads: the lists, texts and check boxes of the view.
struct Filters {
  int layout = 0;        // `CurrentReportLayout`
  int statSet = 1;       // `Zlist` index + 1: 1 real, 2 replay
  std::array<std::uint8_t, kTeamValues> teamShown{};  // `TeamShown`
  bool freeAgentsOnly = false;  // the last `TeamList` item is chosen
  bool freeAgentCheck = false;
  std::string firstYear, lastYear, abbrev, search;
  int batterPitcher = 0, bats = 0, throws = 0, position = 0;
  int batMin = 0, pitchMin = 0, fieldingMin = 0, printMax = 0;
  bool positionCheck = false, yearCheck = false, ageCheck = false, ratingCheck = false, valueCheck = false;
};

// `TeamShown` for `TeamList` index `item` of a list of `itemCount` items whose
// team items (from index 3) stand for `listTeams`.
std::array<std::uint8_t, kTeamValues> TeamShownFor(int item, int itemCount, const std::vector<int>& listTeams);

// The active clubs 1 to 80 in `TeamList` order (by the first 15 characters of the city).
std::vector<int> TeamListTeams();
// The `TeamList` items: "All Teams", the two leagues (with `prefixes`: "Lg 1: ",
// "Lg 2: "), the clubs' cities and "Free Agents Only".
std::vector<std::string> TeamListItems(bool prefixes);

// What the table shows beside the player records: the playoff records and
// the combined entries' team texts, by the same entry numbers, and the
// replay norms of the two leagues for the adjusted figures.
struct PlayerTableState {
  std::vector<records::PlayoffStatsRecord> DatabasePlayoffStats;
  std::vector<std::string> CombinedPlayerTeams;
  reports::ReplayLeagueNorms Norms;  // worked out at the start of every display of the replay set
};
PlayerTableState& TableExtras();
// The norms from the replay lines of the table's players of each league
// (clubs 1 to 40 and 41 to 80, their released players with them).
reports::ReplayLeagueNorms ComputeReplayNorms();
const reports::ReplayLeagueNorms& CurrentReplayNorms();
// Reads "BBPLAYER-Playoff" beside the table in memory (zeros past its end).
void LoadTablePlayoffStats();

// The grid a display leaves.
struct Grid {
  std::vector<std::vector<std::string>> cells;  // [row][column]; row 0 the headings
  std::vector<int> widths;                      // grid units
  std::vector<std::int32_t> found;              // `FoundPlayers`: [r] the entry of data row r before sorting ([0] unused)
  bool notAllDisplayed = false;
  int floor = 0;                                // the playing-time floor the last pass used
  int statSet = 1;                              // the set shown
  int sortColumn = 1, sortOrder = 0;            // the sort the grid is in (0 none)

  int Rows() const { return static_cast<int>(cells.size()); }
  int Cols() const { return static_cast<int>(widths.size()); }
  int Players() const { return Rows() - 1; }
  std::string& Cell(int row, int column);
  const std::string& Cell(int row, int column) const;
};

// The layout's trimmed name.
std::string LayoutName(int layout);
// The layout's category numbers of columns 1 to 30 (0 an empty column).
std::array<int, kLayoutColumns + 1> LayoutCategories(int layout);

// The headings and widths of a grid of `filters.layout`: columns 0 to 2, the
// option columns, the statistic columns. Category numbers above 800 are put
// to 0 in the layout table.
void DisplayHeader(Grid& grid, const Filters& filters, int salaryValueMode);

// Rebuilds the grid from the table in memory (its two in-memory repairs
// included). The sort of `sortColumn`/`sortOrder` is applied at the end as
// the view's heading click would (see `SortGrid`).
Grid DisplayData(const Filters& filters);

// The generic sort on `column`: cells that both read as numbers compare as
// numbers, others as text; rows keep their order among equals. `order` 1
// ascending, 2 descending. Column 0 is renumbered afterwards.
void SortGrid(Grid& grid, int column, int order);

// The view's sort as it lives between displays: the grid's current column,
// the direction of its last sort (1 ascending, 2 descending) and a layout's
// stored sort, pending for the display that follows the layout's choice.
struct ViewSort {
  int column = 1;
  int order = 2;
  int pendingColumn = 0, pendingOrder = 0;
};
// A layout chosen (after `ChooseLayout`): its stored sort waits for the next
// display; a built-in layout, stored unsorted, comes out ascending.
void LayoutChosen(ViewSort& sort, int layout);
// The end of a display, when the layout's stored column lies before the last
// column: that column made current, then the heading click's sort: the pending sort
// when there is one, else the reverse of the last direction, so each
// re-display without a pending sort turns the order over. The column and
// direction are kept as the layout's.
void SortAfterDisplay(ViewSort& sort, Grid& grid, int layout);
// A heading pressed: a new column sorts descending, the same one reverses.
void SortOnHeading(ViewSort& sort, Grid& grid, int layout, int column);

// The statistic key: one line per column with an abbreviation, then the replay mark.
std::vector<std::string> StatKeyLines(int layout);

// --- the choices kept per layout in the program setup record ---------------
struct LayoutChoices {
  int batterPitcher = 0, bats = 0, throws = 0, position = 0, batMin = 0, pitchMin = 0, fieldingMin = 0, printMax = 0;
  int sortColumn = 1, sortOrder = 0;
};
LayoutChoices StoredChoices(int layout);
void StoreChoices(int layout, const LayoutChoices& choices);
// A built-in layout chosen: its choices back to the defaults of its name
// (written into the setup record in memory), and the real set chosen.
LayoutChoices ChooseLayout(int layout);
int StoredReportChoice();
int StoredTeamChoice();
int StoredStatSet();
void StoreViewChoices(int report, int team, int statSet);
// The team list's choice alone, at its click.
void StoreTeamChoice(int team);

// The filters of a layout with its stored choices and the given set and team item.
Filters FiltersFor(int layout, int statSet, int teamItem);

}  // namespace halvar::maintenance::player_table
