// The import of historical team colours from the program folder's text file:
// records of 18 fields (city key, first and last season, then the red, green
// and blue of the home background, home text, road background, road text and
// third colour), matched to the league's clubs by city and season.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::maintenance {

struct ColorRecord {
  std::string key;  // a city as stored, or one of the alternate keys
  int firstYear = 0;
  int lastYear = 9999;
  // Home background, home text, road background, road text, third colour.
  std::array<std::int32_t, 5> colors{};
};

struct ColorFile {
  std::vector<ColorRecord> records;
};

// The records of a file's text: every record is read on, a short last one with
// its missing fields empty and a field that is not a number as its leading
// number or 0.
ColorFile ParseColorFile(std::string_view text);

// The alternate key of a club's city ("" for a city with none).
std::string AlternateColorKey(std::string_view city);

// The last record whose key is the city (or else its alternate key) and whose
// seasons hold the year; nullptr when none.
const ColorRecord* FindColorRecord(const std::vector<ColorRecord>& records, std::string_view city, int year);

struct ColorImportResult {
  bool changed = false;
  std::string message;  // told to the user
};

// Reads the file, sets the colours of every matched active club and writes the
// clubs and their manager records together. Refused during a game; a missing
// or faulty file changes nothing.
ColorImportResult ImportHistoricalColors(const std::filesystem::path& file, const std::string& shownName);

inline constexpr std::string_view kHistoricalColorsFileName = "BBHistoricalColors.txt";
// The Import menu's "Historical Team Colors": the program folder's file (an
// empty one is left there to fill when there was none); a file of 499 bytes
// or fewer is "Unable to locate BBHistoricalColors.txt in " the folder.
ColorImportResult ImportProgramFolderColors();

}  // namespace halvar::maintenance
