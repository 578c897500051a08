// The roster grid as a fixed-width report ("View/Print Roster") and as the
// rows the CSV window saves. Both take the grid as its cells: row 0 the
// headings, column 0 each row's roster place as text, column 2 the player.
#pragma once

#include <string>
#include <vector>

#include "rosters/display_grid.h"
#include "rosters/transactions/club_commit.h"

namespace halvar::rosters {

using GridCells = std::vector<std::vector<std::string>>;

// A roster grid model as its cells: its headings, then its rows.
GridCells CellsOf(const DisplayGrid& grid);

// The report's lines over the club shown: the city, an empty line, then one line per grid row.
// `tabCaption` and `tabIndex` are the main tab's, which set a few widths.
std::vector<std::string> RosterReportLines(LoadedClub shown, const GridCells& grid, const std::string& tabCaption, int tabIndex);

// Writes the report to the league's report file; false when it cannot be written.
bool WriteRosterReport(LoadedClub shown, const GridCells& grid, const std::string& tabCaption, int tabIndex);

// "View Transactions": each grid row's player with his availability window
// and his inactive periods. As many rows as the grid has.
std::vector<std::string> TransactionsReportLines(LoadedClub shown, const GridCells& grid);

// "Injury History": the entries of the league's injury history file whose
// city field (characters 9 to 23) is the club's city, as many as the file
// holds. The file is made, empty, when missing.
std::vector<std::string> InjuryHistoryLines(LoadedClub shown);

// The grid for the CSV window: every cell as shown, but column 2 of each
// player row the player's stored last name (15 characters, blanks kept).
GridCells RosterCsvRows(LoadedClub shown, const GridCells& grid);

}  // namespace halvar::rosters
