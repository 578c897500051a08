// The left/right split import: an installed season's real lines against
// left- and right-handed opponents from the outside batting and pitching
// split files, each row paired with a player by name, team initial and
// playing time.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "records/player_record.h"

namespace halvar::devtools::imports {

inline constexpr const char* kDefaultSplitsFolder = "C:\\Seamheads-Splits\\";
extern std::string SplitsFolder;
inline constexpr const char* kBattingSplitsFile = "Batting LH RH Splits HalvarPC Zerave.csv";
inline constexpr const char* kPitchingSplitsFile = "Pitching LH RH Splits HalvarPC Zerave.csv";
inline constexpr int kSplitFields = 31;
inline constexpr std::size_t kMaxSplitRows = 2000;

struct SplitRow {
  std::int64_t line = 0;
  std::string team, first, last;
  std::array<int, 13> left{}, right{};  // statistics 1 to 13
  bool taken = false;
  int PlateAppearances() const;  // statistics 1, 7, 10, 11 and 12 of both sides
  int Hits() const { return left[1] + right[1]; }
};

// The season's rows of a split file read whole: every line of 31 fields, the
// rows of other years (the header among them) passed over; nullopt with
// `error` naming the line for a malformed row, a statistic that is not a
// whole number, or more than 2000 rows of the season.
std::optional<std::vector<SplitRow>> ReadSplitRows(const std::string& contents, const std::string& shownName, int year,
                                                   std::string* error);

// The program folder's list of split-file names the player records write
// otherwise (a nickname for the given name): "file's first last", first, last.
inline constexpr const char* kSplitRowNamesFile = "BB-Split-Row-Names.txt";
// Each row whose first name, a blank and last name are a key of that list
// takes the list's names.
void CorrectRowNames(std::vector<SplitRow>& rows);

// Players are entries 1..n of `players` (entry 0 unused). The matched row of
// each player (0 none, else the row's number from 1).
std::vector<int> PairBatters(const std::vector<records::PlayerRecord>& players, std::vector<SplitRow>& rows);
std::vector<int> PairPitchers(const std::vector<records::PlayerRecord>& players, std::vector<SplitRow>& rows);
// Writes the paired rows into the real lines (`pitching`: the lines against
// the pitcher) and rebuilds the totals; false, with `error` naming the player,
// when a value does not fit its field.
bool WriteSplits(std::vector<records::PlayerRecord>& players, const std::vector<SplitRow>& rows,
                 const std::vector<int>& match, bool pitching, std::string* error);
// Players off the league's clubs take the sums of the same person's club records.
bool FoldOffLeaguePlayers(std::vector<records::PlayerRecord>& players, std::string* error);

// "SeamHeads Splits L/R" on the league open.
int SeamheadsSplitsTool(const DevtoolSettings& settings, DevtoolOutput& out);

}  // namespace halvar::devtools::imports
