// The day-game list "BB-Schedule-Convert": every game played by day in the
// seasons 1935 to 2013, from those seasons' schedule texts. The schedule
// loader marks the day games of an unmarked season from it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"

namespace halvar::devtools::imports {

inline constexpr int kFirstDayGameYear = 1935;
inline constexpr int kLastDayGameYear = 2013;

struct DayGameList {
  std::string bytes;  // the file: 20-byte records, year order, each year in its text's order
  std::int64_t records = 0;
  std::vector<std::int64_t> perYear;  // day games of firstYear + i
};

// Builds the list from the schedule texts of `firstYear`..`lastYear` in
// `folderHost`. A year without its text, or a text with a malformed row, refuses
// the whole list with `error` naming the file and the line: by `shownFolder`
// (the drive form the tools name, "c:\Baseball-Schedules\") when given, else
// by its host path.
std::optional<DayGameList> BuildDayGameList(const std::filesystem::path& folderHost, int firstYear, int lastYear,
                                            std::string* error, const std::string& shownFolder = {});

// "Retrosheet Create Day Game List": writes the list into the program folder
// (through its journal, the list it replaces kept beside it with the date) and
// shows the number of records.
int CreateDayGameListTool(const DevtoolSettings& settings, DevtoolOutput& out);

}  // namespace halvar::devtools::imports
