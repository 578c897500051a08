// The roster report and the CSV rows.
#include "rosters/roster_form_reports.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "season/box/report_text.h"

namespace halvar::rosters {

namespace player = records::player;

namespace {

constexpr std::size_t kPlayerColumn = 2;
// Names fill characters 1 to 19 at most, which leaves character 20 blank before the statistics
// start at 21.
constexpr std::size_t kNameWidth = 19;
constexpr std::size_t kFirstStatColumn = 21;  // the statistics start at this character position (from 1)
constexpr int kPitchersTab = 1;
constexpr std::size_t kDefaultWidth = 4;
constexpr std::size_t kFirstRepeatWidth = 6;  // "RP" before any column was printed

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// The roster place of a row, or 0.
int PlaceOf(const std::vector<std::string>& row) {
  // The whole trimmed text must be a number in range: "12" gives 12, while "12a", an empty cell or
  // a place past the last one gives 0. Callers take 0 as a row without a player.
  if (row.empty()) return 0;
  const std::string text = platform::Trim(row[0]);
  int place = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), place);
  return ec == std::errc() && end == text.data() + text.size() && place >= 1 && place <= league::kRosterPlaceCount
             ? place
             : 0;
}

const records::PlayerRecord& Loaded(LoadedClub shown, int place) {
  // Only the slot is clamped. The place is used as it comes, so callers pass a nonzero result of
  // `PlaceOf`.
  const int slot = std::clamp(shown.slot, 0, league::kPlayerSlots - 1);
  return league::TeamLoader().GamePlayers[Z(slot)][Z(place)];
}

bool OneOf(std::string_view h, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), h) != words.end();
}

std::size_t WidthOf(const std::string& heading, std::size_t previous, int tabIndex) {
  // Headings are compared trimmed and in upper case, so the words listed below must be upper case.
  // " Avg " is found as "AVG" and gives 6; a heading found nowhere gets the default.
  const std::string h = platform::UCase(platform::Trim(heading));
  // Width 0 tells the report to leave the column out altogether.
  if (h == "HIDDEN SALARY SO WE SORT BY THIS ONE") return 0;
  // This column repeats the width of the one printed before it: after "ERA" it is 6 wide, after
  // "HR" 3.
  if (h == "RP") return previous;
  if (OneOf(h, {"START", "END", "INJURY"})) return 10;
  if (OneOf(h, {"SALARY VALUE", "VALUE", "SALARY", "CONTRACT"})) return 14;
  if (OneOf(h, {"OB", "SLUG", "AVE", "AVG", "RC27", "OPS"})) return 6;
  if (OneOf(h, {"CONSEC", "RATING", "WHIP", "K/9", "RATE", "CONS"})) return 7;
  if (OneOf(h, {"AVE/L", "OB/L", "SLG/L", "AVE/R", "OB/R", "SLG/R", "RC/L", "RC/R", "OPS/L", "OPS/R", "AVG/L",
                "AVG/R"}))
    return 6;
  if (OneOf(h, {"B", "BR", "T", "HR", "SB", "W", "SV"})) return 3;
  if (h == "G") return 4;
  if (OneOf(h, {"1", "2", "3", "S", "C", "R"})) return 2;
  // The same heading needs one more character on the pitchers' tab.
  if (h == "L") return tabIndex == kPitchersTab ? 3 : 2;
  if (OneOf(h, {"IP", "ERA", "H/9", "W/9"})) return 6;
  if (OneOf(h, {"YEAR", "AB%", "IP%", "PACE"})) return 5;
  return kDefaultWidth;
}

// The text right-aligned in `width`; a longer text keeps its last characters.
std::string RightIn(const std::string& text, std::size_t width) {
  // "12" in width 4 gives two blanks and "12"; "123.45" gives "3.45". Cutting on the left keeps
  // later columns in place. Columns are joined without a separator, so a text that fills its width
  // touches the one before it.
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace

GridCells CellsOf(const DisplayGrid& grid) {
  GridCells cells;
  // Room for all rows is reserved up front, and the titles are filled before any row is added,
  // because growth of the vector would invalidate the `titles` reference.
  cells.reserve(grid.rows.size() + 1);
  std::vector<std::string>& titles = cells.emplace_back();
  for (const auto& c : grid.columns) titles.push_back(c.title);
  for (const auto& row : grid.rows) cells.push_back(row);
  return cells;
}

std::vector<std::string> RosterReportLines(LoadedClub shown, const GridCells& grid, const std::string& tabCaption, int tabIndex) {
  const int team = shown.club;
  // A club number outside the league gives an empty city, but its line stays, so the grid still
  // starts on the third line.
  const std::string city = team >= 1 && team <= records::team::kLeagueTeams
                               ? platform::Trim(league::League().teams.TeamTable[Z(team)].Get(records::team::City))
                               : "";
  std::vector<std::string> lines{city, ""};
  const std::string caption = platform::UCase(tabCaption);
  // On these two tabs the last four columns are printed 6 wide whatever their headings say: with
  // 12 headings, columns 8 to 11.
  const bool lastFourWide = caption == "PITCHERS" || caption == "PITCH L/R";
  // Gives the headings reference something to bind to when the grid has no rows at all.
  const std::vector<std::string> none;
  const std::vector<std::string>& headings = grid.empty() ? none : grid[0];
  lines.reserve(grid.size() + 2);
  for (std::size_t r = 0; r < grid.size(); ++r) {
    const std::vector<std::string>& row = grid[r];
    std::string line;
    if (r == 0) {
      // The heading row takes its name column from the grid, while player rows take theirs from
      // the loaded record. A row without a valid place keeps the name blank and still prints its
      // figures.
      line = row.size() > kPlayerColumn ? row[kPlayerColumn] : "";
    } else if (const int place = PlaceOf(row)) {
      const records::PlayerRecord& p = Loaded(shown, place);
      line = platform::Trim(p.Get(player::LastName)) + "," + platform::Trim(p.Get(player::FirstName));
      if (line.size() > kNameWidth) line.resize(kNameWidth);
    }
    if (line.size() < kFirstStatColumn - 1) line.resize(kFirstStatColumn - 1, ' ');
    // Starts afresh on each row, so every row works out the same widths as the heading row and the
    // columns line up.
    std::size_t previous = kFirstRepeatWidth;
    // The headings decide the columns: a shorter row is filled with blanks, and cells past the
    // last heading are not printed.
    for (std::size_t c = kPlayerColumn + 1; c < headings.size(); ++c) {
      std::size_t width = WidthOf(headings[c], previous, tabIndex);
      // The salary sort column stays out on every tab.
      if (lastFourWide && width != 0 && c + 4 >= headings.size()) width = 6;
      // Skipping before `previous` is set means a left-out column does not count as the one whose
      // width "RP" repeats.
      if (width == 0) continue;
      line += RightIn(c < row.size() ? platform::Trim(row[c]) : "", width);
      previous = width;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

bool WriteRosterReport(LoadedClub shown, const GridCells& grid, const std::string& tabCaption, int tabIndex) {
  return season::WriteReportFile(RosterReportLines(shown, grid, tabCaption, tabIndex));
}

namespace {

constexpr std::size_t kTransactionNameWidth = 25;
constexpr std::size_t kAvailableColumn = 27;  // character positions from 1
constexpr std::size_t kOutColumn = 50;
constexpr std::size_t kInjuryCityAt = 8;      // characters 9 to 23, from 0
constexpr std::size_t kInjuryCityWidth = 15;
constexpr std::string_view kInjuryHistoryFile = "BBInjuryHistory.txt";

void MoveTo(std::string& line, std::size_t position) {
  // Positions count from 1, so moving to 27 pads to 26 characters. Text already past the position
  // is neither cut nor spaced; what follows joins it directly.
  if (line.size() < position - 1) line.resize(position - 1, ' ');
}

std::string MonthName(int month) {
  const auto& names = league::League().names.MonthNames;
  // The sign is tested before the cast, which would turn a negative month into a huge index. A
  // month outside the table has an empty name.
  return month >= 0 && Z(month) < names.size() ? names[Z(month)] : "";
}

// A number as the reports join it: one leading blank when not negative.
std::string Spaced(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

std::string Period(int fromMonth, int fromDay, int toMonth, int toDay) {
  // Where months 4 and 6 are named April and June, 4/5 to 6/10 reads "April 5 to June 10"; the
  // blank before each day comes from `Spaced`.
  return MonthName(fromMonth) + Spaced(fromDay) + " to " + MonthName(toMonth) + Spaced(toDay);
}

std::string ClubCity(LoadedClub shown, bool trimmed) {
  const int team = shown.club;
  if (team < 1 || team > records::team::kLeagueTeams) return "";
  const std::string city = league::League().teams.TeamTable[Z(team)].Get(records::team::City);
  return trimmed ? platform::Trim(city) : city;
}

// The file's delimited items: an item ends at a comma or a line end, leading
// blanks are skipped, and a quoted item runs to its closing quotation mark.
std::vector<std::string> DelimitedItems(const std::string& text) {
  // Commas and line ends separate alike, so the result is one flat list without rows: "A,B" in
  // quotation marks followed by ,C gives the two items A,B and C.
  std::vector<std::string> items;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    while (i < n && text[i] == ' ') ++i;
    if (i >= n) break;
    std::string item;
    if (text[i] == '"') {
      const std::size_t close = text.find('"', i + 1);
      // Without a closing quotation mark the item runs to the end of the text.
      const std::size_t end = close == std::string::npos ? n : close;
      item = text.substr(i + 1, end - i - 1);
      // Steps past the closing mark; the loop after it drops whatever stands between the mark and
      // the next separator.
      i = end == n ? n : end + 1;
      while (i < n && text[i] != ',' && text[i] != '\n') ++i;
    } else {
      const std::size_t end = text.find_first_of(",\n", i);
      item = text.substr(i, (end == std::string::npos ? n : end) - i);
      i = end == std::string::npos ? n : end;
    }
    // Lines ending in CR LF would otherwise leave the CR on their last unquoted item.
    if (!item.empty() && item.back() == '\r') item.pop_back();
    items.push_back(std::move(item));
    // Stepping over exactly one separator makes two commas in a row yield an empty item, while a
    // line end closing the text adds none.
    if (i < n) ++i;  // the comma or the line end
  }
  return items;
}

}  // namespace

std::vector<std::string> TransactionsReportLines(LoadedClub shown, const GridCells& grid) {
  std::vector<std::string> lines{ClubCity(shown, true) + " transactions", ""};
  std::string heading;
  MoveTo(heading, kAvailableColumn);
  heading += "   Available";
  MoveTo(heading, kOutColumn);
  lines.push_back(heading + "Out");
  for (std::size_t r = 1; r < grid.size(); ++r) {
    const int place = PlaceOf(grid[r]);
    // Rows without a valid place get no line, so the report can be shorter than the grid.
    if (place == 0) continue;
    const records::PlayerRecord& p = Loaded(shown, place);
    std::string line = platform::Trim(p.Get(player::LastName)) + "," + platform::Trim(p.Get(player::FirstName));
    if (line.size() > kTransactionNameWidth) line.resize(kTransactionNameWidth);
    MoveTo(line, kAvailableColumn);
    line += Period(p.Get(player::AvailableFromMonth), p.Get(player::AvailableFromDay), p.Get(player::AvailableToMonth),
                   p.Get(player::AvailableToDay));
    MoveTo(line, kOutColumn);
    for (std::size_t k = 1; k <= 5; ++k) {
      // Start month 0 marks an unused period. It is skipped and does not end the loop, so a later
      // period is still listed.
      if (p.Get(player::InactiveStartMonth, k) == 0) continue;
      line += Period(p.Get(player::InactiveStartMonth, k), p.Get(player::InactiveStartDay, k),
                     p.Get(player::InactiveStopMonth, k), p.Get(player::InactiveStopDay, k)) +
              "   ";
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> InjuryHistoryLines(LoadedClub shown) {
  const auto path =
      platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, kInjuryHistoryFile));
  // After this a missing file reads as empty, and the report is its title line alone.
  if (!platform::FileExists(path)) platform::TouchFile(path);
  // Kept untrimmed because the comparison below covers all 15 characters of the field, blanks
  // included; a city trimmed to fewer would match no entry.
  const std::string city = ClubCity(shown, false);
  std::vector<std::string> lines{ClubCity(shown, true) + " Injury History"};
  // An item must reach character 23 before its city is compared, which also keeps `compare` from
  // throwing on a start past the item's end.
  for (std::string& item : DelimitedItems(platform::ReadWholeFile(path).value_or("")))
    if (item.size() >= kInjuryCityAt + kInjuryCityWidth && item.compare(kInjuryCityAt, kInjuryCityWidth, city) == 0)
      lines.push_back(std::move(item));
  return lines;
}

GridCells RosterCsvRows(LoadedClub shown, const GridCells& grid) {
  // Works on a copy, so the caller's grid keeps the names as shown. The heading row, short rows
  // and rows without a valid place go through unchanged.
  GridCells rows = grid;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    if (rows[r].size() <= kPlayerColumn) continue;
    if (const int place = PlaceOf(rows[r])) rows[r][kPlayerColumn] = Loaded(shown, place).Get(player::LastName);
  }
  return rows;
}

}  // namespace halvar::rosters
