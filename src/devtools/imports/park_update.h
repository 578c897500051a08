// The park identifier table (each park of the park table by its five-character
// identifier in the outside park list) and the update of the park factors of
// one season and of the parks' seating capacities from the outside park files.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"

namespace halvar::devtools::imports {

// Where the outside park files are kept (Windows form); a setting.
inline constexpr const char* kDefaultParkFilesFolder = "C:\\Seamheads-ParkFiles\\";
extern std::string ParkFilesFolder;
inline constexpr const char* kParkListFile = "SeamHeads-Parks.csv";
inline constexpr const char* kParkConfigFile = "Seam-ParkConfig.csv";
// "SeamHeads-Park-Update-" + year + ".csv"
std::string ParkUpdateFileName(int year);

struct ParkListRow {
  std::string id, name, city, note;
  int firstYear = 0, lastYear = 0;
};
// What the identifier table keeps between calls, emptied by the state reset.
struct ParkIdentifierState {
  // The identifier of each park 0..1000 ("" none); a call overwrites those it matches.
  std::array<std::string, 1001> SeamheadsParkIds;
  // The park list's rows as the last call read them (row i at i - 1); emptied at each call.
  std::vector<ParkListRow> SeamheadsParkList;
};
ParkIdentifierState& ParkIdentifiers();

// Reads the park list whole (13 fields a row after a header line; at most 1000
// rows) and fills `SeamheadsParkIds` from it and the fixed rules. False, with
// `error` naming the file and the row, when the file is missing or malformed;
// the table is then as it was.
bool LoadSeamHeadParkId(std::string* error);
// The matching alone, over rows already read.
void MatchParkIds(const std::vector<ParkListRow>& rows);
std::optional<std::vector<ParkListRow>> ReadParkList(const std::string& contents, const std::string& shownName,
                                                     std::string* error);

struct ParkUpdateRow {
  std::int64_t line = 0;
  int year = 0;
  std::string id;
  int games = 0;
  std::array<int, 8> factors{};  // hits L, R, doubles L, R, triples L, R, home runs L, R
};
struct ParkConfigRow {
  std::string id;
  int year = 0;
  std::int32_t capacity = 0;
};
// Each file read whole; a malformed row, a factor outside 25..250 or more than
// the file's rows refuses the file with the row named.
std::optional<std::vector<ParkUpdateRow>> ReadParkUpdate(const std::string& contents, const std::string& shownName,
                                                         std::string* error);
std::optional<std::vector<ParkConfigRow>> ReadParkConfig(const std::string& contents, const std::string& shownName,
                                                         std::string* error);
// Applies the rows to the park table in memory for the update year `year`.
void ApplyParkUpdate(const std::vector<ParkUpdateRow>& update, const std::vector<ParkConfigRow>& config, int year);

// The season whose park factors the tool brings in, fixed in the tool.
inline constexpr int kParkUpdateYear = 2020;
// "Seamheads Park Tool": the update file of `kParkUpdateYear` (or the file a URL gives).
int SeamheadsParkTool(const DevtoolSettings& settings, DevtoolOutput& out);

}  // namespace halvar::devtools::imports
