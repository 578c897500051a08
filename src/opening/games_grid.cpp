/*
 * Turns game records into the text rows of three list views: recent results, headlines and
 * upcoming games. Played games are filtered, sorted newest first and cut at a row limit inside
 * PlayedGamesGrid. Upcoming games take two steps: UpcomingCandidates picks, sorts and limits them,
 * and UpcomingGamesGrid later formats entries that already carry their starters' text, keeping the
 * order it is given. Both grids add their rows through AddGameRow, which compares each date with
 * the running date its caller holds.
 */
#include "opening/games_grid.h"

#include <algorithm>
#include <cstdint>

#include "league/files/teams.h"
#include "platform/basic.h"

namespace halvar::opening {

namespace {

namespace gsr = records::game_score;
namespace sg = records::schedule_game;
namespace team = records::team;

// The cast does no check: a negative number would become a huge index, so range tests must come
// first.
constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }
constexpr int kExtraInnings = 10;
constexpr int kStarNotable = 7;
constexpr std::size_t kShortestLine = 5;
constexpr std::size_t kShortestSave = 3;
constexpr std::size_t kPlayedDashes = 99;
constexpr std::size_t kUpcomingDashes = 299;
constexpr double kHighestAverage = 999;


// A whole number with its sign place: " 5", "-5".
std::string Signed(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

std::string Abbreviation(std::span<const records::TeamRecord> clubs, int n) {
  // Slot 0 is not a club, and a number outside the table gives an empty text rather than a read
  // past its end.
  if (n < 1 || n >= static_cast<int>(clubs.size())) return "";
  return platform::FieldText(clubs[At(n)].Get(team::Abbreviation));
}

std::string City(std::span<const records::TeamRecord> clubs, int n) { return league::TrimmedClubCity(clubs, n); }

std::string Month(std::span<const std::string> names, int month) {
  // Names are indexed by month number from 1, so slot 0 is never shown; a month past the end gives
  // an empty text.
  return month >= 1 && month < static_cast<int>(names.size()) ? names[At(month)] : "";
}

// Adds a game's row, with a row of dashes before it when its date differs
// from the last game's.
void AddGameRow(GamesGrid& grid, int& runningDate, int date, std::size_t columns, std::size_t dashes,
                GamesGridRow row) {
  // Zero means no game has been added yet, so the first game sets the date and gets no dashes
  // above it.
  if (runningDate == 0) runningDate = date;
  if (date != runningDate) {
    runningDate = date;
    GamesGridRow separator;
    separator.separator = true;
    separator.cells.assign(columns, std::string(dashes, '-'));
    grid.rows.push_back(std::move(separator));
  }
  grid.rows.push_back(std::move(row));
}

// Picks one line for the last column of a recent game. Later choices overwrite earlier ones: the
// save, then a star's line, then a summary line.
std::string NotableLine(const records::GameScoreRecord& s) {
  std::string text;
  const std::string save = platform::ShownField(s.Get(gsr::PitcherLines, 3));
  if (platform::Trim(save).size() > kShortestSave) text = "S: " + save;
  // Equal flags choose side 1.
  const int starSide = s.Get(gsr::StarFlags, 2) > s.Get(gsr::StarFlags, 1) ? 2 : 1;
  const int bestStar = s.Get(gsr::StarFlags, At(starSide));
  // A save that was taken makes a text of at least seven characters, so the length test passes
  // only when there is none. The star's line then fills the gap even with a flag below 7; with a
  // save present it needs 7 or more.
  if (bestStar >= kStarNotable || platform::Trim(text).size() <= kShortestLine)
    text = platform::ShownField(s.Get(gsr::StarLines, At(starSide)));
  // Side 2 is looked at last, so its summary wins when both sides have one.
  for (std::size_t side : {std::size_t{1}, std::size_t{2}}) {
    const std::string summary = platform::FieldText(s.Get(gsr::SummaryLines, side));
    if (summary.size() >= kShortestLine) text = summary;
  }
  return text;
}

}  // namespace

GamesGrid PlayedGamesGrid(GamesView view, std::span<const records::GameScoreRecord> scores,
                          std::span<const records::TeamRecord> clubs, std::span<const std::string> monthNames) {
  GamesGrid grid;
  grid.view = view;
  const bool recent = view == GamesView::Recent;
  grid.headerColumn = 4;
  grid.header = recent ? "             Recent Games" : "Headlines";
  grid.columnShares = recent ? std::vector<double>{0.085, 0.09, 0.09, 0.05, 0.2, 0.2, 0.4}
                             : std::vector<double>{0.09, 0.09, 0.09, 0.05, 0.73};
  // Newest date first (the year is not looked at), later postings first within a date.
  std::vector<int> listed;
  // Records count from 1. The date test also drops unfilled records whose month or day is zero.
  for (int n = 1; n < static_cast<int>(scores.size()); ++n) {
    const int month = scores[At(n)].Get(gsr::Month), day = scores[At(n)].Get(gsr::Day);
    if (month >= 1 && month <= 12 && day >= 1 && day <= 31) listed.push_back(n);
  }
  // Month and day make one number that sorts by calendar: October 3 is 1003 and stands above
  // September 28, 928.
  auto date = [&](int n) { return scores[At(n)].Get(gsr::Month) * 100 + scores[At(n)].Get(gsr::Day); };
  std::stable_sort(listed.begin(), listed.end(), [&](int a, int b) { return date(a) != date(b) ? date(a) > date(b) : a > b; });

  int runningDate = 0;
  for (int n : listed) {
    const records::GameScoreRecord& s = scores[At(n)];
    const int visitor = s.Get(gsr::VisitorTeam), home = s.Get(gsr::HomeTeam);
    const int innings = s.Get(gsr::Innings);
    GamesGridRow row;
    row.boxName = platform::FieldText(s.Get(gsr::BoxFileName));
    const std::string visitorRuns = Abbreviation(clubs, visitor) + Signed(s.Get(gsr::TeamTotals, 1));
    row.cells = {Month(monthNames, s.Get(gsr::Month)) + Signed(s.Get(gsr::Day)),
                 recent ? " " + visitorRuns : visitorRuns + " ", Abbreviation(clubs, home) + Signed(s.Get(gsr::TeamTotals, 2)),
                 innings >= kExtraInnings ? "(" + std::to_string(innings) + ")" : " "};
    if (recent) {
      row.cells.push_back(" W: " + platform::ShownField(s.Get(gsr::PitcherLines, 1)));
      row.cells.push_back("L: " + platform::ShownField(s.Get(gsr::PitcherLines, 2)));
      row.cells.push_back(NotableLine(s));
    } else {
      row.cells.push_back(platform::ShownField(s.Get(gsr::Headline)));
    }
    AddGameRow(grid, runningDate, date(n), grid.columnShares.size(), kPlayedDashes, std::move(row));
    // One game can add two rows, dashes and its own, so the count may step over the limit; the
    // test is therefore "at least", not "equal".
    if (static_cast<int>(grid.rows.size()) + 2 >= kPlayedGridRowLimit) break;
  }
  return grid;
}

std::vector<UpcomingGame> UpcomingCandidates(std::span<const records::ScheduleGameRecord> schedule) {
  std::vector<UpcomingGame> all;
  for (int n = 1; n < static_cast<int>(schedule.size()); ++n) {
    const auto& g = schedule[At(n)];
    UpcomingGame u{n, g.Get(sg::Month), g.Get(sg::Day), g.Get(sg::GameOfDay), g.Get(sg::VisitorTeam), g.Get(sg::HomeTeam)};
    if (g.Get(sg::Status) != "U" || u.visitor <= 0 || u.home <= 0) continue;
    if (u.month < 1 || u.month > 12 || u.day < 1 || u.day > 31 || u.gameOfDay < 1 || u.gameOfDay > 2) continue;
    all.push_back(u);
  }
  // The game of the day is 1 or 2 by now and fits the last digit: the second game on July 4 is
  // 7042, after 7041 and before 7051.
  auto key = [](const UpcomingGame& u) { return (u.month * 100 + u.day) * 10 + u.gameOfDay; };
  std::stable_sort(all.begin(), all.end(), [&](const UpcomingGame& a, const UpcomingGame& b) { return key(a) < key(b); });
  // The same limits as the grid: games, and rows with the separators.
  std::vector<UpcomingGame> listed;
  // Starts at 2 to match the two rows PlayedGamesGrid adds to its count. This is where the
  // upcoming list is limited, since UpcomingGamesGrid cuts nothing.
  int rows = 2, runningDate = 0;
  for (const UpcomingGame& u : all) {
    if (static_cast<int>(listed.size()) == kUpcomingGamesLimit) break;
    const int date = u.month * 100 + u.day;
    if (runningDate == 0) runningDate = date;
    if (date != runningDate) {
      runningDate = date;
      ++rows;
    }
    ++rows;
    listed.push_back(u);
    if (rows >= kUpcomingGridRowLimit) break;
  }
  return listed;
}

std::string StarterText(const std::string& shortName, int wins, int losses, int earnedRuns, int outs) {
  double average = 0;
  // Without an out there is nothing to divide by, and the average stays 0.00 whatever runs were
  // allowed.
  if (outs >= 1) {
    // Three outs make an inning: 30 earned runs in 270 outs are 270 / 90, or 3.00. The product is
    // taken in 64 bits so that it cannot overflow an int.
    average = static_cast<double>(std::int64_t{earnedRuns} * 9) / (outs / 3.0);
    average = std::min(average, kHighestAverage);
  }
  // The sign place of the wins separates them from the name; that of the losses is trimmed off,
  // giving " 12-4, 3.00" after the name.
  return platform::FieldText(shortName) + Signed(wins) + "-" + platform::Trim(Signed(losses)) + ", " +
         platform::Format(average, "##0.00");
}

GamesGrid UpcomingGamesGrid(std::span<const UpcomingEntry> games, std::span<const records::TeamRecord> clubs,
                            std::span<const std::string> monthNames) {
  GamesGrid grid;
  grid.view = GamesView::Upcoming;
  grid.headerColumn = 1;
  grid.header = "  Upcoming Games";
  grid.columnShares = {0.09, 0.91};
  constexpr std::size_t kColumns = 7;
  int runningDate = 0;
  for (const UpcomingEntry& e : games) {
    GamesGridRow row;
    row.scheduleGame = e.game.scheduleGame;
    row.cells = {Month(monthNames, e.game.month) + " " + Signed(e.game.day),
                 " " + City(clubs, e.game.visitor) + " (" + e.visitorStarter + ") @ " + City(clubs, e.game.home) + " (" +
                     e.homeStarter + ")"};
    // Dashes follow each change of date, so entries out of date order would split one day into
    // several groups.
    AddGameRow(grid, runningDate, e.game.month * 100 + e.game.day, kColumns, kUpcomingDashes, std::move(row));
  }
  return grid;
}

}  // namespace halvar::opening
