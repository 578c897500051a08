// "Import STATS Salary, Height, Weight (XML)": every player's salary, height
// and weight in the extra player file from the provider's salary list (35
// fields a row) and roster list (96), matched by name, then by the names' and
// the club city's first three letters. Both files are read whole first and
// refused at their first bad row; the write is one commit. And "Import
// Player Spreadsheet TEST", which opens the spreadsheet import window.
#pragma once

#include <string>

#include "devtools/devtool_registry.h"

namespace halvar::devtools::feeds {

inline constexpr const char* kProviderXmlFolder = "c:\\STATS-XML\\";
inline constexpr int kSalaryFields = 35;
inline constexpr int kProviderRosterFields = 96;
inline constexpr int kProviderListRows = 2500;
// The season whose two lists the tool reads ("MLB-Salary-2020.csv", "MLB-Rosters-2020.csv").
inline constexpr int kProviderListYear = 2020;

// Asks first, then reads the season's salary and roster lists.
int SalaryHeightWeightTool(const DevtoolSettings& settings, DevtoolOutput& out);

int PlayerSpreadsheetTool(const DevtoolSettings&, DevtoolOutput& out);

}  // namespace halvar::devtools::feeds
