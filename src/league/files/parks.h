// The park table (parks 1 to 1000 from "PARKS" and "Parks-User" in the program
// folder), the sorted park list, and the park configuration and marker layout
// of the game being played.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/zero_filled_table.h"
#include "records/park_layout_record.h"
#include "records/park_record.h"

namespace halvar::league {

inline constexpr int kParkCount = 1000;
inline constexpr int kParkLayoutCapacity = 10000;
inline constexpr const char* kParksFileName = "PARKS";
inline constexpr const char* kUserParksFileName = "Parks-User";
inline constexpr const char* kParkLayoutsFileName = "ParkLayouts";

struct ParkState {
  // Parks 1 to 1000 (entry 0 unused).
  std::vector<records::ParkRecord> ParkTable = std::vector<records::ParkRecord>(kParkCount + 1);
  // The park whose name begins "Camden": the model layout of the field layout editor.
  std::int32_t KeyParkIndex = 1;
  // Position i of the sorted park list shows park ParkSortOrder[i] (1 to 1000).
  std::vector<std::string> ParkSortKeys = std::vector<std::string>(kParkCount + 1);
  std::vector<std::int32_t> ParkSortOrder = std::vector<std::int32_t>(kParkCount + 1);

  // The configuration (0 default, 1 to 3 dated) of the current game's park.
  std::int32_t ParkConfiguration = 0;
  // Layouts 1 to ParkLayoutCount as read from "ParkLayouts"; entry 0 unused.
  // Only a game reads them, so the commands that play none leave the pages be.
  platform::ZeroFilledTable<records::ParkLayoutRecord> ParkLayoutTable =
      platform::ZeroFilledTable<records::ParkLayoutRecord>(kParkLayoutCapacity + 1);
  std::int32_t ParkLayoutCount = 0;
  // The layout record the game screen's placement last took for its picture (0 none).
  std::int32_t ParkLayoutIndex = 0;
  // The layouts file as it was when last read into the table: while it stays
  // so, a game's set-up finds the table already as a read would leave it.
  std::string ParkLayoutsHost;
  platform::FileStamp ParkLayoutsStamp;
  bool ParkLayoutsKept = false;

  // Windows path of a park file the last load could not read: the table is not
  // saved over the files until a later load succeeds.
  std::string UnreadParkFile;
};

// Where a park lives: the file word and the record number in it.
struct ParkPlace {
  const char* fileName;
  std::int64_t record;
};
ParkPlace ParkFilePlace(int park);

// A park's name in a season of its home club: Detroit's park 10 was "Briggs
// Stadium" to 1961 and "Tiger Stadium" after; San Diego's, found by its table
// name (the table's park 24 is another city's), "San Diego Stadium" to 1980.
// Any other park keeps its table name, trimmed.
std::string ParkNameInSeason(int park, int season, const std::string& tableName);

// Reads both park files, applies the built-in repairs and upgrades, rebuilds the
// sorted list; writes back user parks it resets (with park 1's factor tables)
// and, after a one-time upgrade, both files, each whole and only when it changed
// (an upgrade keeps the file as it was beside it). A park file that cannot be
// read, or is cut short, is reported and neither file is written.
void LoadParks();
// Writes every park back to the two files (each only when it changed); false
// (after a message) on a write failure.
bool SaveParks();
// The parks of the table in the sorted list's order (its entries 1 to
// `entries`), their names as stored.
struct NamedPark {
  int park = 0;
  std::string name;
};
std::vector<NamedPark> ParksInOrder(std::size_t entries = kParkCount);

// Orders the parks by name into ParkSortKeys and ParkSortOrder.
void BuildParkNameList();
// The same order for any table of parks 1 to 1000 (entry 0 unused): position
// i of the list shows park order[i], whose sort key is keys[i].
void BuildParkNameList(const std::vector<records::ParkRecord>& table, std::vector<std::string>& keys,
                       std::vector<std::int32_t>& order);

// Chooses the park configuration whose seasons hold the home club's season.
void SelectParkConfiguration();
// Gives the game's park default marker positions, then those of the layout named
// after its picture.
void SetGameParkLayout();
// Reads "ParkLayouts" and brings old layouts up to date, in memory only.
void LoadParkLayouts();
// Copies into `park`'s marker fields the layout kept for `picture` (the last
// whose name matches, trimmed, in any case) when its fielders have been
// arranged, not left standing in one row; false, and nothing copied, otherwise.
bool CopyArrangedParkLayout(std::string_view picture, records::ParkRecord& park);
// The game screen's choice of layout at each placement: the last record
// named exactly `picture` (trimmed, letter case kept) becomes the current
// layout; then, when the layout record numbered `park` still has its fielders
// in one row (the pitcher's top that of the right fielder), that record
// becomes the current one and takes the default layout's positions, in memory only.
void ChooseGameParkLayout(std::string_view picture, int park);
// The default layout's (the key park's) fielder, runner, batter's box, fence,
// grandstand and on-deck positions copied into the current layout record;
// its name, scoreboard and size choices stay.
void LoadDefaultParkLayout();
// An on-deck circle placed from a batter's box: the batter's position times
// `factor`, rounded half to even, held within a byte.
std::uint8_t OnDeckMarker(double batter, double factor);

}  // namespace halvar::league
