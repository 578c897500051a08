/*
 * Lists the schedule table as text and CSV, and reads CSV text or a template's record bytes back
 * into it. Both imports work in memory on league::League().schedule: they check the incoming games
 * first, then clear the table or keep its posted games, append new games at index `at` and set
 * ScheduleCount last. A refusal therefore returns before the table is touched. CSV text passes
 * through SplitFields, then MonthOf, LeadingNumber and TeamOf. Cities come from the team table in
 * both directions, so a city renamed between export and import no longer matches.
 */
#include "season/schedule/schedule_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "formulas/random.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/box/report_text.h"
#include "season/schedule/schedule_editing.h"
#include "season/schedule/schedule_games.h"

namespace halvar::season {

namespace sg = records::schedule_game;

namespace {

// The league's own month name wins and the built-in one stands in when it is empty, so months 1 to
// 12 give a non-empty name. MonthOf relies on that, as an empty name would match a blank field.
std::string MonthName(int month) {
  static constexpr const char* kNames[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (month < 1 || month > 12) return {};
  const std::string& loaded = league::League().names.MonthNames[static_cast<std::size_t>(month)];
  return loaded.empty() ? kNames[month] : loaded;
}

// A posted game gets its score and pitchers, an unplayed one the pairing alone; with any other
// status the line holds just the date. The caller ends the line, because the two listings break
// lines at different points.
void WriteGameLine(ReportText& text, const records::ScheduleGameRecord& g) {
  text.Add(MonthName(g.Get(sg::Month))).Add(SignedText(g.Get(sg::Day))).Tab(10);
  const char status = GameStatus(g);
  const std::string visitor = ClubCity(g.Get(sg::VisitorTeam));
  const std::string home = ClubCity(g.Get(sg::HomeTeam));
  if (status == 'P') {
    std::string result = visitor + SignedText(g.Get(sg::TeamTotals, sg::kVisitorRuns)) + " " + home +
                         SignedText(g.Get(sg::TeamTotals, sg::kHomeRuns));
    // resize both pads and cuts: 35 characters from Tab(10) reach exactly to Tab(45), so a long
    // result is shortened instead of running into the pitcher columns.
    result.resize(35, ' ');
    text.Add(result);
    text.Tab(45).Add(platform::ShownField(g.Get(sg::PitcherLines, 1)));
    text.Tab(65).Add(platform::ShownField(g.Get(sg::PitcherLines, 2)));
    text.Tab(85).Add(platform::ShownField(g.Get(sg::PitcherLines, 3)));
  } else if (status == 'U' || status == 'N') {
    text.Add(visitor + " @ " + home).Tab(45);
  }
}

void Heading(ReportText& text, const std::string& title) {
  text.Add(title).Tab(45).Add("Win").Tab(65).Add("Loss").Tab(85).Add("Save").End();
}

}  // namespace

std::vector<std::string> LeagueScheduleListing() {
  const auto& s = league::League().schedule;
  ReportText text;
  Heading(text, "League Schedule");
  int lastMonth = 0;
  for (int i = 1; i <= s.GamesInTable(); ++i) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    const int month = g.Get(sg::Month);
    WriteGameLine(text, g);
    // The bar follows a new month's first game, and only from the third game
    // on: a month change between the first two games gets none.
    if (i >= 3 && month != lastMonth) text.End().Add(std::string(79, '_')).End();
    lastMonth = month;
    text.End();
  }
  return std::move(text).Lines();
}

// Follows the order and the selection of GamesByDate, so a game that it leaves out is missing here
// too. End() opens each game's line instead of closing it, which puts the month bar between the
// two games it separates.
std::vector<std::string> TeamScheduleListing(int team) {
  const auto& s = league::League().schedule;
  ReportText text;
  Heading(text, ClubCity(team) + " Schedule");
  int lastMonth = 0;
  // lastMonth starts at 0, so without this flag the club's first game would already look like a
  // change of month and get a bar above it.
  bool printed = false;
  for (const int i : GamesByDate()) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    if (g.Get(sg::HomeTeam) != team && g.Get(sg::VisitorTeam) != team) continue;
    const int month = g.Get(sg::Month);
    if (month != lastMonth && printed) text.End().Add(std::string(99, '_')).End();
    lastMonth = month;
    text.End();
    WriteGameLine(text, g);
    printed = true;
  }
  return std::move(text).Lines();
}

// Deleted games are skipped, so a row's position need not be the game's number in the table.
std::vector<std::array<std::string, 5>> ScheduleCsvRows() {
  const auto& s = league::League().schedule;
  std::vector<std::array<std::string, 5>> rows;
  for (int i = 1; i <= s.GamesInTable(); ++i) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    const char status = GameStatus(g);
    if (status != 'N' && status != 'P' && status != 'U') continue;
    rows.push_back({std::to_string(g.Get(sg::Month)), std::to_string(g.Get(sg::Day)),
                    TrimBlanks(g.Get(sg::DayNight)), ClubCity(g.Get(sg::VisitorTeam)),
                    ClubCity(g.Get(sg::HomeTeam))});
  }
  return rows;
}

// SplitFields undoes this format: CR LF ends a row's fifth field and quotes protect commas. A
// night game of May 3 reads `5,3,N,Boston,Chicago`.
std::string ScheduleCsvText() {
  std::string out;
  for (const auto& row : ScheduleCsvRows()) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) out += ',';
      // A city holding a comma is quoted, so the import reads it back whole.
      if (row[c].find(',') != std::string::npos) out += '"' + row[c] + '"';
      else out += row[c];
    }
    out += "\r\n";
  }
  return out;
}

namespace {

struct Field {
  std::string text;
};

// Fields split by commas and line ends; a quoted field keeps its commas;
// blanks around an unquoted field are dropped; blank lines hold no field.
std::vector<Field> SplitFields(std::string_view text) {
  std::vector<Field> fields;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    // Start of a line: a blank line holds no field.
    std::size_t j = i;
    while (j < n && (text[j] == ' ' || text[j] == '\t')) ++j;
    // j looks past the blanks without moving i, so a line that does hold fields is still read from
    // its start. A CR LF pair is taken as one line end.
    if (j < n && (text[j] == '\r' || text[j] == '\n')) {
      if (text[j] == '\r' && j + 1 < n && text[j + 1] == '\n') ++j;
      i = j + 1;
      continue;
    }
    // Only blanks were left before the end of the text, and they make no field.
    if (j >= n) break;
    // The fields of one line.
    for (;;) {
      while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
      std::string value;
      if (i < n && text[i] == '"') {
        ++i;
        while (i < n && text[i] != '"') value += text[i++];
        // Steps over the closing quote, which an unterminated field lacks. Whatever follows it up
        // to the next comma or line end is dropped.
        if (i < n) ++i;
        while (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') ++i;
      } else {
        while (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') value += text[i++];
        value = TrimBlanks(value);
        while (!value.empty() && value.back() == '\t') value.pop_back();
      }
      fields.push_back({value});
      // A comma promises another field, so a line that ends in one gives an empty last field:
      // `4,1,` yields three fields.
      if (i < n && text[i] == ',') {
        ++i;
        continue;
      }
      break;
    }
    // Taking an optional CR and then an optional LF lets a line end in either or both.
    if (i < n && text[i] == '\r') ++i;
    if (i < n && text[i] == '\n') ++i;
  }
  return fields;
}

// The number the field begins with (blanks skipped), 0 when none.
double LeadingNumber(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  // Collects one sign at most, then digits with one point at most, and ignores the rest: `12th`
  // gives 12, `1.5.2` gives 1.5 and `1e3` gives 1.
  std::string digits;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) digits += field[i++];
  bool point = false;
  while (i < field.size() && ((field[i] >= '0' && field[i] <= '9') || (field[i] == '.' && !point))) {
    if (field[i] == '.') point = true;
    digits += field[i++];
  }
  // A lone sign or point counts as 0, which the month and day checks both refuse.
  if (digits.empty() || digits == "-" || digits == "+" || digits == ".") return 0;
  return std::strtod(digits.c_str(), nullptr);
}

// Changes the letters a to z only, whatever the locale; accented letters must match as typed.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Tries the months in turn by full name, first three letters or number, and gives the first that
// fits. With the built-in names `april` matches on APR, and `04` matches by its value 4. A
// fraction such as 4.5 equals no month and gives 0.
int MonthOf(const std::string& field) {
  const std::string trimmed = Upper(TrimBlanks(field));
  const double value = LeadingNumber(trimmed);
  for (int m = 1; m <= 12; ++m) {
    const std::string name = Upper(MonthName(m));
    if (trimmed == name || trimmed.substr(0, 3) == name.substr(0, 3)) return m;
    if (value >= 1 && value <= 12 && value == m) return m;
  }
  return 0;
}

// Highest team number 1 to 80 whose city is the field; 0 when none (or blank).
int TeamOf(const std::string& field) {
  const std::string wanted = Upper(TrimBlanks(field));
  if (wanted.empty()) return 0;
  // Counting down makes the higher number win when two clubs share a city. The club need not be
  // active.
  for (int t = 80; t >= 1; --t)
    if (Upper(ClubCity(t)) == wanted) return t;
  return 0;
}

}  // namespace

// Works in stages: dates, clubs, rows that repeat posted games, room, and only then the table. All
// dates are checked before any club, so a bad month in game 9 is reported ahead of an unknown city
// in game 1.
ScheduleImport ImportScheduleCsv(std::string_view text) {
  ScheduleImport out;
  const std::vector<Field> fields = SplitFields(text);
  // Line ends count the same as commas, so just the total is tested: 12 fields are refused, 10
  // make two games. A text without fields passes as 0 games.
  if (fields.size() % 5 != 0) {
    out.message = kScheduleFormatRefusal;
    return out;
  }
  const int count = static_cast<int>(fields.size() / 5);
  auto& s = league::League().schedule;
  // taken counts the slots in use, deleted games included. posted decides further down whether the
  // table is kept or cleared.
  int posted = 0, taken = 0;
  for (int i = 1; i <= s.GamesInTable(); ++i) {
    ++taken;
    if (GameStatus(s.ScheduleTable[static_cast<std::size_t>(i)]) == 'P') ++posted;
  }
  std::vector<std::array<int, 4>> games(static_cast<std::size_t>(count));  // month, day, visitor, home
  for (int n = 1; n <= count; ++n) {
    const Field& month = fields[static_cast<std::size_t>(5 * (n - 1))];
    const Field& day = fields[static_cast<std::size_t>(5 * (n - 1) + 1)];
    // The date examined is the one the import leaves: 0 for the part refused.
    const int m = MonthOf(month.text);
    out.month = m;
    if (m == 0) {
      out.message = "Invalid month: " + month.text + " Game: " + std::to_string(n);
      return out;
    }
    const double value = LeadingNumber(day.text);
    if (value < 1 || value > (m == 2 ? 29 : 31)) {
      out.day = 0;
      out.message = "Invalid Day For " + MonthName(m) + " : " + day.text;
      return out;
    }
    // The bounds were tested before rounding, so the rounded day stays within them. In the default
    // rounding mode a half goes to the even day: 2.5 becomes 2.
    out.day = static_cast<int>(std::nearbyint(value));
    games[static_cast<std::size_t>(n - 1)] = {m, static_cast<int>(std::nearbyint(value)), 0, 0};
  }
  // Of each five fields the last two are visitor and home, and side sends them to slots 2 and 3.
  // For game 2 they are fields 8 and 9 of the whole list, counted from 0.
  for (int n = 1; n <= count; ++n) {
    for (int side = 0; side < 2; ++side) {
      const Field& f = fields[static_cast<std::size_t>(5 * (n - 1) + 3 + side)];
      const int team = TeamOf(f.text);
      if (team == 0) {
        out.message = TrimBlanks(f.text).empty() ? "Missing team in game " + std::to_string(n)
                                                 : "Invalid Team: " + f.text;
        return out;
      }
      games[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(2 + side)] = team;
    }
  }
  // A game of the file that is a posted game (its date and clubs, each posted
  // game once) is that game, kept with its result: an export read back adds
  // no played date a second time.
  std::vector<char> isPosted(static_cast<std::size_t>(count), 0);
  if (posted > 0) {
    // One posted game can be claimed by one row only. With a posted doubleheader and three rows of
    // that date and clubs, two rows are matched and the third is added as a new game.
    std::vector<char> matched(static_cast<std::size_t>(s.GamesInTable()) + 1, 0);
    for (int n = 1; n <= count; ++n) {
      const auto& game = games[static_cast<std::size_t>(n - 1)];
      for (int i = 1; i <= s.GamesInTable(); ++i) {
        const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
        if (matched[static_cast<std::size_t>(i)] || GameStatus(g) != 'P' || g.Get(sg::Month) != game[0] ||
            g.Get(sg::Day) != game[1] || g.Get(sg::VisitorTeam) != game[2] || g.Get(sg::HomeTeam) != game[3])
          continue;
        matched[static_cast<std::size_t>(i)] = 1;
        isPosted[static_cast<std::size_t>(n - 1)] = 1;
        break;
      }
    }
  }
  const int added = count - static_cast<int>(std::count(isPosted.begin(), isPosted.end(), 1));
  // Posted games keep their places (their scores point at them) until the sorted save.
  const int room = league::kMaxScheduleGames - (posted > 0 ? taken : 0);
  if (added > room) {
    out.message = "The file holds " + std::to_string(added) + " games; the schedule has room for " +
                  std::to_string(room) + ". Nothing was imported.";
    return out;
  }
  // Read before the clearing below, which blanks game 1 and its year when nothing is posted.
  const int year = s.ScheduleCount >= 1 ? s.ScheduleTable[1].Get(sg::Year) : ScheduleYear();
  int at = 0;
  if (posted > 0) {
    // Unplayed games are marked, not removed, so GamesInTable still spans the old slots and the
    // new games go in after the last of them.
    out.kept = KeepOnlyPostedGames();
    at = s.GamesInTable();
  } else {
    // Without this a shorter import would leave old records lying beyond the new count.
    for (int i = 1; i <= s.GamesInTable(); ++i) s.ScheduleTable[static_cast<std::size_t>(i)] = {};
  }
  for (int n = 1; n <= count; ++n) {
    if (isPosted[static_cast<std::size_t>(n - 1)]) continue;
    const auto& game = games[static_cast<std::size_t>(n - 1)];
    const Field& dn = fields[static_cast<std::size_t>(5 * (n - 1) + 2)];
    // The increment stays inside the table because added was held to room above.
    records::ScheduleGameRecord& g = s.ScheduleTable[static_cast<std::size_t>(++at)];
    g = {};
    g.Set(sg::VisitorTeam, game[2]);
    g.Set(sg::HomeTeam, game[3]);
    g.Set(sg::ManagerKinds, 1, "C");
    g.Set(sg::ManagerKinds, 2, "C");
    g.Set(sg::Month, game[0]);
    g.Set(sg::Day, game[1]);
    g.Set(sg::Year, year);
    g.Set(sg::Status, "U");
    g.Set(sg::StatusAtLoad, "X");
    // The first letter alone is kept, so `day` becomes D; an empty field means a night game.
    g.Set(sg::DayNight, dn.text.empty() ? std::string("N") : Upper(dn.text.substr(0, 1)));
    // Stores the home club's park number as the team table has it now, where the template import
    // stores kHomePark.
    g.Set(sg::ParkNumber,
          league::League().teams.TeamTable[static_cast<std::size_t>(game[3])].Get(records::team::ParkNumber));
    g.Set(sg::GameOfDay, 1);
  }
  s.ScheduleCount = at;
  out.done = true;
  // Counts the file's rows, not the games added: 100 rows of which 20 repeat posted games report
  // 100, and a further sentence tells of the 20.
  out.games = count;
  out.message = "Imported " + std::to_string(count) + " games!";
  if (out.kept > 0)
    out.message += " " + std::to_string(out.kept) + " posted game" + (out.kept == 1 ? " was" : "s were") +
                   " kept with their results.";
  if (const int same = count - added; same > 0)
    out.message += " " + std::to_string(same) + " of the file's games " + (same == 1 ? "is a" : "are") +
                   " posted game" + (same == 1 ? "" : "s") + " of the same date and clubs, not added again.";
  return out;
}

// Reads the bytes as fixed-length game records and takes from each the clubs, the date, day or
// night and, if the league has no year, the year. The count is checked before anything is
// allocated or changed.
ScheduleImport ImportScheduleTemplate(const std::string& bytes) {
  ScheduleImport out;
  const std::int64_t count = league::leaguefile::CountHalfEven(bytes.size(), sg::kRecordLength);
  if (count > league::kMaxScheduleGames) {
    out.message = "The template holds " + std::to_string(count) + " games; a schedule holds at most 10000.";
    return out;
  }
  std::vector<records::ScheduleGameRecord> games(static_cast<std::size_t>(count));
  for (std::int64_t n = 0; n < count; ++n) {
    const std::size_t at = static_cast<std::size_t>(n) * sg::kRecordLength;
    // The last record may be cut short when the size is no multiple of kRecordLength. Only the
    // bytes present are copied, and the rest stays as in a new record.
    const std::size_t length = std::min(sg::kRecordLength, bytes.size() - at);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), length, games[static_cast<std::size_t>(n)].bytes.begin());
  }
  // map[t] is the club that takes over the template's number t, 0 for none. At first each active
  // club holds its own number.
  std::array<int, 81> map{};
  for (int t = 1; t <= 80; ++t) map[static_cast<std::size_t>(t)] = ClubActive(t) ? t : 0;
  // Each pass picks one of eight blocks of ten numbers and two places in it: block 3 with draws 4
  // and 9 gives 24 and 29. Both must hold a club, so no club leaves its block or lands on an
  // unused number. Equal draws change nothing.
  for (int pass = 0; pass < 100; ++pass) {
    const int g = formulas::RandomNumber(8);
    const int a = 10 * (g - 1) + formulas::RandomNumber(10);
    const int b = 10 * (g - 1) + formulas::RandomNumber(10);
    if (map[static_cast<std::size_t>(a)] > 0 && map[static_cast<std::size_t>(b)] > 0)
      std::swap(map[static_cast<std::size_t>(a)], map[static_cast<std::size_t>(b)]);
  }
  auto& s = league::League().schedule;
  int at = 0;
  if (ScheduleSeasonBegun()) {
    out.kept = KeepOnlyPostedGames();
    at = s.GamesInTable();
  } else {
    for (int i = 1; i <= s.GamesInTable(); ++i) s.ScheduleTable[static_cast<std::size_t>(i)] = {};
  }
  const int year = ScheduleYear();
  // A team number above 80 is in no league's use: its games are dropped as those of a team not in use.
  auto mapped = [&](int team) { return team >= 1 && team <= 80 ? map[static_cast<std::size_t>(team)] : 0; };
  for (const auto& t : games) {
    const int visitor = mapped(t.Get(sg::VisitorTeam)), home = mapped(t.Get(sg::HomeTeam));
    // A game needs both clubs, so one side without a club drops it whole.
    if (visitor == 0 || home == 0 || !ClubActive(visitor) || !ClubActive(home)) continue;
    // Can be reached only when kept games hold slots, since the template alone was held to the
    // limit. Games past a full table are left out and not counted in out.games.
    if (at >= league::kMaxScheduleGames) break;
    records::ScheduleGameRecord& g = s.ScheduleTable[static_cast<std::size_t>(++at)];
    // Nothing of the template's results or of what the table held comes along.
    g = {};
    g.Set(sg::VisitorTeam, visitor);
    g.Set(sg::HomeTeam, home);
    g.Set(sg::ManagerKinds, 1, "C");
    g.Set(sg::ManagerKinds, 2, "C");
    g.Set(sg::Month, t.Get(sg::Month));
    g.Set(sg::Day, t.Get(sg::Day));
    g.Set(sg::Year, year > 0 ? year : t.Get(sg::Year));
    g.Set(sg::Status, "U");
    g.Set(sg::StatusAtLoad, "X");
    // A mark other than exactly D becomes a night game.
    g.Set(sg::DayNight, t.Get(sg::DayNight) == "D" ? "D" : "N");
    g.Set(sg::ParkNumber, sg::kHomePark);
    g.Set(sg::GameOfDay, 1);
    g.Set(sg::FormatMark, 1);
    ++out.games;
  }
  // Covers the kept slots as well as the games just written.
  s.ScheduleCount = at;
  out.done = true;
  out.message = "Schedule import complete.";
  if (out.kept > 0)
    out.message += " " + std::to_string(out.kept) + " posted game" + (out.kept == 1 ? " was" : "s were") +
                   " kept with their results.";
  return out;
}

// Adds only the reading; a failed read leaves done false and the date at -1.
ScheduleImport ImportScheduleCsvFile(const std::filesystem::path& path) {
  const auto text = platform::ReadWholeFile(path);
  if (!text) {
    ScheduleImport out;
    out.message = "The file " + path.string() + " could not be read. Nothing was imported.";
    return out;
  }
  return ImportScheduleCsv(*text);
}

}  // namespace halvar::season
