// The season schedule texts of old seasons ("<year>SKED.TXT", twelve
// comma-separated fields a game, no header) and the club codes they use: read
// whole and checked before any tool writes from them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace halvar::devtools::imports {

inline constexpr int kScheduleTextFields = 12;
// A season's games: the work tables hold no more.
inline constexpr std::size_t kMaxScheduleTextGames = 9999;

struct ScheduleTextGame {
  std::int64_t line = 0;  // the file's line, from 1
  std::array<std::string, kScheduleTextFields> field;  // field k is field[k - 1]
  int Month() const;       // characters 5-6 of field 1
  int Day() const;         // its last two characters
  int Year() const;        // its first four characters
  int GameOfDay() const;   // field 2: "2" gives 2, anything else 1
  const std::string& Visitor() const { return field[3]; }
  const std::string& Home() const { return field[6]; }
  std::string DayNight() const;  // field 10, trimmed and upper-cased
};

// The schedule text of `year` in `folderHost` (its name matched without regard
// to case); empty when there is none.
std::filesystem::path ScheduleTextPath(const std::filesystem::path& folderHost, int year);

// Reads a whole schedule text. Every non-blank line must hold exactly twelve
// fields, field 1 a date of eight digits with a month 1-12 and a day 1-31, and
// field 2 a number. Nothing is returned, and `error` names the file and the
// line, when one does not, when the file cannot be read, or when it holds more
// than `limit` games (never cut).
std::optional<std::vector<ScheduleTextGame>> ReadScheduleText(const std::filesystem::path& host,
                                                              const std::string& shownName, std::string* error,
                                                              std::size_t limit = kMaxScheduleTextGames);

// The folder the tools read the schedule texts from (Windows form): the season
// import's setting, "c:\Baseball-Schedules\" unless a run points it elsewhere.
std::string ScheduleTextFolder();

}  // namespace halvar::devtools::imports
