// The schedule as text: the league and club listings of the report file, the
// CSV rows of the export, and the CSV (or text) import.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::season {

// The league listing: every game in table order, a separator line of 79
// underscores and an empty line before the first game of each new month.
std::vector<std::string> LeagueScheduleListing();
// One club's games sorted by date, a line of 99 underscores before each new month.
std::vector<std::string> TeamScheduleListing(int team);

// One row per kept game (status "N", "P" or "U") in table order: month, day,
// day or night, visiting city, home city.
std::vector<std::array<std::string, 5>> ScheduleCsvRows();
// The rows as comma-separated lines, CR LF after each.
std::string ScheduleCsvText();

// The refusal of a text whose fields are not five to a game.
inline constexpr const char* kScheduleFormatRefusal = "This file is not in the proper format!";

struct ScheduleImport {
  bool done = false;
  std::string message;  // what was imported, or what was refused and why
  int games = 0;
  int kept = 0;  // posted games kept with their results
  // The date of the last game examined, 0 for a month or day refused; the
  // editor shows it when the window closes. Untouched by a text of no games.
  int month = -1, day = -1;
};

// Replaces the unplayed games in memory with the games of the text: five
// fields a game (month, day, day or night, visitor city, home city), split
// by commas and line ends. A text with any bad game is refused whole with
// the first bad field; the schedule is then unchanged. Posted games stay
// with their results.
ScheduleImport ImportScheduleCsv(std::string_view text);
// The same from a file; one that cannot be read is refused.
ScheduleImport ImportScheduleCsvFile(const std::filesystem::path& path);

// A schedule file taken as a template: its games, dates and pattern kept,
// the league's clubs dealt at random onto its team numbers within each
// division; games of clubs not in use (team numbers above 80 too) dropped.
// The games replace the unplayed games in memory (posted games stay, their
// results with them) with every result field cleared; the editor's Save
// writes them. A template of more than 10000 games is refused, changing nothing.
ScheduleImport ImportScheduleTemplate(const std::string& bytes);

}  // namespace halvar::season
