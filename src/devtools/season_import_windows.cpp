// The availability windows of the players who changed clubs within a season:
// each stint plays only while the person was with its club, as the season's
// game log dates his starts and decisions. The database has one row per stint
// and no dates, so without a window every stint is there all season.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devtools/season_import_internal.h"
#include "platform/basic.h"
#include "platform/paths.h"

namespace halvar::devtools::season_import {

namespace {

bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int MonthDays(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

int YearDays(int year) { return LeapYear(year) ? 366 : 365; }

// Day of the year (January 1 is 1) of a "yyyymmdd" date of `year`; 0 for another year or no date.
int DayOfYear(std::string_view date, int year) {
  if (date.size() != 8 || LeadingNumber(date.substr(0, 4)) != year) return 0;
  const int month = static_cast<int>(LeadingNumber(date.substr(4, 2)));
  const int day = static_cast<int>(LeadingNumber(date.substr(6, 2)));
  if (month < 1 || month > 12 || day < 1 || day > MonthDays(year, month)) return 0;
  int n = day;
  for (int m = 1; m < month; ++m) n += MonthDays(year, m);
  return n;
}

std::pair<int, int> MonthAndDay(int year, int dayOfYear) {
  int month = 1;
  while (month < 12 && dayOfYear > MonthDays(year, month)) dayOfYear -= MonthDays(year, month++);
  return {month, dayOfYear};
}

// Splits days `from` to `to` into `count` stretches in order; too few days
// for them all gives each the whole stretch (at least its first day).
void SplitEvenly(std::vector<DayWindow>& out, std::size_t first, std::size_t count, int from, int to) {
  const int length = to - from + 1;
  for (std::size_t k = 0; k < count; ++k) {
    DayWindow& w = out[first + k];
    if (length < static_cast<int>(count)) {
      w = {from, std::max(from, to)};
      continue;
    }
    w.first = from + static_cast<int>(k * static_cast<std::size_t>(length) / count);
    w.last = from + static_cast<int>((k + 1) * static_cast<std::size_t>(length) / count) - 1;
  }
}

std::string StintKey(std::string_view person, int stint) {
  std::string k(person);
  k += '|';
  k += std::to_string(stint);
  return k;
}

}  // namespace

std::vector<DayWindow> SplitSeasonBetweenStints(const std::vector<std::string>& stintClubs,
                                                std::vector<std::pair<int, std::string>> appearances,
                                                int yearDays) {
  const std::size_t n = stintClubs.size();
  std::vector<DayWindow> out(n, DayWindow{1, yearDays});
  if (n < 2) return out;
  // Each appearance goes to the stint of its club at or after the one before,
  // so a club left and joined again gets its two stints in turn.
  std::stable_sort(appearances.begin(), appearances.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> lo(n, 0), hi(n, 0);
  std::size_t at = 0;
  for (const auto& [day, club] : appearances) {
    std::size_t s = at;
    while (s < n && stintClubs[s] != club) ++s;
    if (s == n) continue;  // a club of none of his stints from here on
    at = s;
    if (lo[s] == 0 || day < lo[s]) lo[s] = day;
    hi[s] = std::max(hi[s], day);
  }
  std::vector<std::size_t> known;
  for (std::size_t s = 0; s < n; ++s) {
    if (lo[s] != 0) known.push_back(s);
  }
  if (known.empty()) return out;

  // Before the first dated stint: the stints without dates share the days before it.
  const std::size_t first = known.front();
  if (first > 0) {
    SplitEvenly(out, 0, first, 1, lo[first] - 1);
    out[first].first = lo[first];
  }
  // Between two dated stints: the days between them go half to each, or to
  // the undated stints between them.
  for (std::size_t k = 0; k + 1 < known.size(); ++k) {
    const std::size_t a = known[k], b = known[k + 1];
    if (b == a + 1) {
      const int middle = (hi[a] + lo[b]) / 2;
      out[a].last = middle;
      out[b].first = middle + 1;
    } else {
      out[a].last = hi[a];
      out[b].first = lo[b];
      SplitEvenly(out, a + 1, b - a - 1, hi[a] + 1, lo[b] - 1);
    }
  }
  // After the last dated stint: the undated ones share the days to the year's end.
  const std::size_t last = known.back();
  if (last + 1 < n) {
    out[last].last = hi[last];
    SplitEvenly(out, last + 1, n - last - 1, hi[last] + 1, yearDays);
  }
  for (DayWindow& w : out) {
    w.first = std::clamp(w.first, 1, yearDays);
    w.last = std::clamp(w.last, w.first, yearDays);
  }
  return out;
}

std::map<std::string, AvailabilityWindow> StintWindows(const SeasonInputs& in, const SeasonRows& rows, int year,
                                                       const std::string& gameLog) {
  std::map<std::string, AvailabilityWindow> windows;
  // Each club's code in the game log, by its code in the database's rows.
  std::map<std::string, std::string, std::less<>> logCode;
  for (std::int64_t r = 1; r <= in.teams.RowCount(); ++r) {
    if (LeadingNumber(in.teams.Field(r, teams::kYear)) != year) continue;
    const std::string code(in.teams.Field(r, teams::kTeam));
    const std::string retro = platform::Trim(std::string(in.teams.Field(r, teams::kCodeThreeLetter)));
    logCode[code] = retro.empty() ? code : retro;
  }
  // Every person's stints of the year in all leagues, by stint number.
  std::map<std::string, std::map<int, std::string>> stints;
  auto addStints = [&](const CsvTable& table, const std::vector<std::int64_t>& season, int keyColumn, int stintColumn,
                       int teamColumn) {
    for (std::int64_t r : season) {
      const std::string key = platform::Trim(std::string(table.Field(r, keyColumn)));
      const std::string team(table.Field(r, teamColumn));
      auto code = logCode.find(team);
      stints[key].emplace(static_cast<int>(LeadingNumber(table.Field(r, stintColumn))),
                          code == logCode.end() ? team : code->second);
    }
  };
  addStints(in.batting, rows.batting, batting::kKey, batting::kStint, batting::kTeam);
  addStints(in.pitching, rows.pitching, pitching::kKey, pitching::kStint, pitching::kTeam);

  // The log's id of each person of more than one stint.
  std::map<std::string, std::string, std::less<>> personOfLogId;
  for (const auto& [key, his] : stints) {
    if (his.size() < 2) continue;
    auto row = rows.people.find(key);
    if (row == rows.people.end()) continue;
    const std::string id = platform::Trim(std::string(in.people.Field(row->second, devtools::people::kLogId)));
    if (!id.empty()) personOfLogId[id] = key;
  }
  if (personOfLogId.empty()) return windows;

  // His days with each club: the lineups and starting pitchers, and the
  // winning, losing and saving pitchers and the game-winning batter.
  std::map<std::string, std::vector<std::pair<int, std::string>>> appearances;
  CsvReader reader(gameLog);
  std::vector<std::string> f;
  while (reader.Next(f)) {
    if (f.size() < 159) continue;
    const int day = DayOfYear(f[0], year);
    if (day == 0) continue;
    const std::string& visitor = f[3];
    const std::string& home = f[6];
    auto note = [&](const std::string& id, const std::string& club) {
      auto person = personOfLogId.find(id);
      if (person != personOfLogId.end()) appearances[person->second].emplace_back(day, club);
    };
    note(f[101], visitor);
    note(f[103], home);
    for (std::size_t k = 0; k < 9; ++k) {
      note(f[105 + 3 * k], visitor);
      note(f[132 + 3 * k], home);
    }
    const double visitorRuns = LeadingNumber(f[9]), homeRuns = LeadingNumber(f[10]);
    if (visitorRuns == homeRuns) continue;
    const std::string& winner = visitorRuns > homeRuns ? visitor : home;
    const std::string& loser = visitorRuns > homeRuns ? home : visitor;
    note(f[93], winner);
    note(f[95], loser);
    note(f[97], winner);
    note(f[99], winner);
  }

  const int yearDays = YearDays(year);
  for (auto& [key, dated] : appearances) {
    std::vector<int> numbers;
    std::vector<std::string> clubs;
    for (const auto& [number, club] : stints[key]) {
      numbers.push_back(number);
      clubs.push_back(club);
    }
    const auto split = SplitSeasonBetweenStints(clubs, std::move(dated), yearDays);
    for (std::size_t s = 0; s < split.size(); ++s) {
      if (split[s].first == 1 && split[s].last == yearDays) continue;
      const auto [fromMonth, fromDay] = MonthAndDay(year, split[s].first);
      const auto [toMonth, toDay] = MonthAndDay(year, split[s].last);
      windows[StintKey(key, numbers[s])] = {fromMonth, fromDay, toMonth, toDay};
    }
  }
  return windows;
}

const AvailabilityWindow* WindowOf(const std::map<std::string, AvailabilityWindow>& windows, std::string_view person,
                                   std::string_view stint) {
  auto it = windows.find(StintKey(person, static_cast<int>(LeadingNumber(stint))));
  return it == windows.end() ? nullptr : &it->second;
}

}  // namespace halvar::devtools::season_import
