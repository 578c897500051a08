// The player spreadsheet's columns: the headers a spreadsheet may carry, in
// the order the import window lists them, with the values each accepts, and
// the blank spreadsheet that holds only the header line of chosen columns.
#pragma once

#include <string>
#include <vector>

namespace halvar::rosters::tools {

struct SheetColumn {
  std::string header;     // as listed ("Bat-AB", "Field-G-SS")
  std::string validData;  // "Data 0-255", "L/R/S", ...
};

// The 145 headers: names, team, year, hands, size, pitching, batting, the
// nine fielding kinds position by position, passed balls, ratings, notes.
const std::vector<SheetColumn>& SpreadsheetColumns();

// The import window's column choices (row 0 on) as the program setup keeps
// them, in memory until the setup is next written.
bool ImportColumnChosen(int row);
void ChooseImportColumn(int row, bool on);

// The listed column of `header` (any letter case, no blanks around it), or -1.
int SpreadsheetColumnIndex(const std::string& header);

// Whether `value` passes the check of `validData`; a "B" for bats reads "S".
bool SpreadsheetValueAccepted(const std::string& validData, std::string& value);

// The blank spreadsheet's one line: Name-First, Name-Last, then the chosen
// columns in list order, comma-separated. An unknown header is named in
// `unknown` and gives an empty line.
std::string BlankSheetLine(const std::vector<std::string>& chosen, std::string& unknown);

// blank-sheet FILE COLUMN...: writes the line (FILE in the league folder
// unless a path) and prints where.
int BlankSheetCommand(const std::vector<std::string>& args);

}  // namespace halvar::rosters::tools
