/*
 * Finds a season's schedule text in a folder and reads it into games of twelve trimmed fields. The
 * reader checks the form of each row and gives back either the whole text or nothing, with the
 * line at fault named. Dates stay as text in the game, and the small accessors cut month, day and
 * year out of them on demand. They do no checking of their own, so they rely on the reader having
 * accepted the row.
 */
#include "devtools/imports/schedule_text.h"

#include <cctype>
#include <system_error>

#include "devtools/csv_reader.h"
#include "devtools/season_import.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::devtools::imports {

namespace fs = std::filesystem;

namespace {

// Empty text is refused, which is what makes an empty game-of-the-day field an error. The cast is
// needed because isdigit is undefined for negative char values.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

int Number(std::string_view text) { return static_cast<int>(LeadingNumber(text)); }

}  // namespace

// Mid counts from 1: "19270415" gives "04", so month 4, and its last two characters give day 15.
int ScheduleTextGame::Month() const { return Number(platform::Mid(field[0], 5, 2)); }
int ScheduleTextGame::Day() const { return Number(platform::Right(field[0], 2)); }
int ScheduleTextGame::Year() const { return Number(platform::Left(field[0], 4)); }
int ScheduleTextGame::GameOfDay() const { return Number(field[1]) == 2 ? 2 : 1; }
std::string ScheduleTextGame::DayNight() const { return platform::UCase(platform::Trim(field[9])); }

fs::path ScheduleTextPath(const fs::path& folderHost, int year) {
  const std::string want = platform::UCase(std::to_string(year) + "SKED.TXT");
  std::error_code ec;
  fs::path found;
  // The error-code forms end the loop on a missing or unreadable folder instead of throwing; the
  // result is then whatever was found so far, usually an empty path.
  for (fs::directory_iterator it(folderHost, ec), end; !ec && it != end; it.increment(ec)) {
    // Of names differing only in case, the first in name order holds, whatever the listing's order.
    const fs::path p = it->path();
    if (platform::UCase(p.filename().string()) == want && (found.empty() || p < found)) found = p;
  }
  return found;
}

std::optional<std::vector<ScheduleTextGame>> ReadScheduleText(const fs::path& host, const std::string& shownName,
                                                              std::string* error, std::size_t limit) {
  auto fail = [&](const std::string& why) -> std::optional<std::vector<ScheduleTextGame>> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (host.empty() || !platform::FileExists(host)) return fail("There is no schedule file " + shownName + ".");
  auto reader = CsvReader::Open(host);
  if (!reader) return fail("The schedule file " + shownName + " could not be read.");
  std::vector<ScheduleTextGame> games;
  std::vector<std::string> f;
  while (reader->Next(f)) {
    const std::string at = "Line " + std::to_string(reader->LineNumber()) + " of " + shownName;
    // This check must come before the copy below, which reads twelve fields without looking at the
    // count.
    if (f.size() != kScheduleTextFields)
      return fail(at + " has " + std::to_string(f.size()) + " fields where a game has " +
                  std::to_string(kScheduleTextFields) + ".");
    ScheduleTextGame g;
    g.line = reader->LineNumber();
    for (int k = 0; k < kScheduleTextFields; ++k) g.field[static_cast<std::size_t>(k)] = platform::Trim(f[k]);
    const std::string& date = g.field[0];
    // Length and digits are tested first, so month and day are cut from a date already known to
    // have the right shape.
    if (date.size() != 8 || !AllDigits(date) || g.Month() < 1 || g.Month() > 12 || g.Day() < 1 || g.Day() > 31)
      return fail(at + " has the date \"" + date + "\" where an eight-digit date (yyyymmdd) belongs.");
    if (!AllDigits(g.field[1]))
      return fail(at + " has \"" + g.field[1] + "\" where the game of the day (0, 1 or 2) belongs.");
    if (g.Visitor().empty() || g.Home().empty()) return fail(at + " names no visiting or no home club.");
    // With a limit of 9999, the 9999th game is still taken and the next one refuses the text.
    if (games.size() >= limit)
      return fail(shownName + " holds more than " + std::to_string(limit) + " games; nothing of it was used.");
    games.push_back(std::move(g));
  }
  return games;
}

std::string ScheduleTextFolder() { return ScheduleFolder; }

}  // namespace halvar::devtools::imports
