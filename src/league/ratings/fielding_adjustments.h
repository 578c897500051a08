// Corrections of the arm and fielding ratings derived from real statistics:
// floors of the outfield arm from right-field games and outfield assists, and
// a table of individual historical players whose arm, pivot, hold or range
// ratings are set, raised or lowered. The table is a text file of the program
// folder, read once for each program folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/player_record.h"

namespace halvar::league {

inline constexpr std::string_view kFieldingAdjustmentsFileName = "BB-Fielding-Adjustments.txt";

enum class AdjustedRating { PitcherRange, FirstBaseRange, Hold, OutfieldArm, DoublePlayPivot };
enum class AdjustmentRule { Set, AtLeast, AtMost };

// One player's correction: `rating` set to `value`, raised to it when below
// (AtLeast) or lowered to it when above (AtMost).
struct FieldingAdjustment {
  std::string key;  // `FieldingNameKey` of the player
  AdjustedRating rating = AdjustedRating::OutfieldArm;
  AdjustmentRule rule = AdjustmentRule::Set;
  int value = 0;
};

struct FieldingAdjustmentState {
  std::vector<FieldingAdjustment> Table;
  bool Loaded = false;
  std::string ProgramFolder;  // the program folder read from; another one reads again
};

void ResetFieldingAdjustments();

// The first name and the last name, each without surrounding blanks, joined
// with no separator; compared exactly, letter case included.
std::string FieldingNameKey(const records::PlayerRecord& player);

// Entries of a table file: lines "First - Last - rating - rule - value", where
// rating is PitcherRange, FirstBaseRange, Hold, OutfieldArm or
// DoublePlayPivot, rule is "=", ">=" or "<=" and value 0 to 10. Blank lines,
// lines starting with "#" and lines that do not read as an entry are skipped.
std::vector<FieldingAdjustment> ParseFieldingAdjustments(std::string_view text);

// Reads the table from the program folder (a missing file is an empty table;
// one that cannot be read is reported once and counts as empty).
void LoadFieldingAdjustments();

// The three steps on one record: right-field floors, outfield-assist floors,
// then the first table entry whose key is the player's.
void ApplyHistoricalFieldingRanges(records::PlayerRecord& player);

}  // namespace halvar::league
