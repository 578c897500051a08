/*
 * Checks the two game lists of the opening page: games already played, and games still to come
 * with their starters. Small builders make club, score and schedule records, the grid functions
 * turn these into rows of text cells, and the tests compare order, separators, exact padding and
 * length limits. Score and schedule tables keep a blank record in slot 0, so a game's index is its
 * number. Each test builds its own records, so the tests can run in any order.
 */
#include "opening/games_grid.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/basic.h"

namespace halvar::opening {
namespace {

namespace gsr = records::game_score;
namespace sg = records::schedule_game;
namespace team = records::team;

// The blank entry at 0 lets a month number from 1 to 12 index its name directly.
const std::array<std::string, 13> kMonths = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A club's index is the number stored in the game records. Only 1 and 2 are filled in, so a test
// that uses another club must name it here first.
std::vector<records::TeamRecord> Clubs() {
  std::vector<records::TeamRecord> clubs(81);
  clubs[1].Set(team::Abbreviation, "HAR");
  clubs[1].Set(team::City, "Harrowgate");
  clubs[2].Set(team::Abbreviation, "PEL");
  clubs[2].Set(team::City, "Pell River");
  return clubs;
}

// Club 1 visits club 2 and loses 3 to 12, which gives one score of one digit and one of two for
// the padding checks. The number goes into the box file name, by which a test recognises the game
// after sorting.
records::GameScoreRecord Score(int month, int day, int number, int innings = 9) {
  records::GameScoreRecord s;
  s.Set(gsr::VisitorTeam, 1);
  s.Set(gsr::HomeTeam, 2);
  s.Set(gsr::Month, month);
  s.Set(gsr::Day, day);
  s.Set(gsr::TeamTotals, 1, 3);
  s.Set(gsr::TeamTotals, 2, 12);
  s.Set(gsr::Innings, innings);
  s.Set(gsr::BoxFileName, "BOX" + std::to_string(number));
  s.Set(gsr::PitcherLines, 1, "Quintrand 5-2");
  s.Set(gsr::PitcherLines, 2, "Moskby 1-4");
  s.Set(gsr::Headline, "Pikes pound Herons");
  return s;
}

// Puts the blank slot 0 in front, so the first game passed in becomes game 1. The vector is taken
// by value, so the caller's own list stays unchanged.
std::vector<records::GameScoreRecord> Table(std::vector<records::GameScoreRecord> posted) {
  posted.insert(posted.begin(), records::GameScoreRecord{});
  return posted;
}

// Reduces the grid to one string a row, so order and separator positions can be compared in a
// single expectation.
std::vector<std::string> BoxNames(const GamesGrid& g) {
  std::vector<std::string> names;
  for (const auto& r : g.rows) names.push_back(r.separator ? "---" : r.boxName);
  return names;
}

TEST(PlayedGames, NewestDateFirstLaterPostingsFirstWithinADate) {
  const auto scores = Table({Score(6, 4, 1), Score(6, 5, 2), Score(6, 5, 3), Score(12, 30, 4), Score(1, 2, 5)});
  const auto clubs = Clubs();
  const GamesGrid g = PlayedGamesGrid(GamesView::Recent, scores, clubs, kMonths);
  // The year is not looked at: January comes below December.
  EXPECT_EQ(BoxNames(g), (std::vector<std::string>{"BOX4", "---", "BOX3", "BOX2", "---", "BOX1", "---", "BOX5"}));
  EXPECT_EQ(g.rows[1].separator, true);
  EXPECT_EQ(g.rows[1].cells[0], std::string(99, '-'));
  EXPECT_EQ(g.rows[0].cells[0], "Dec 30");
  // Club and runs are right-aligned to six characters here, while the headline view below pads the
  // same text on the right.
  EXPECT_EQ(g.rows[0].cells[1], " HAR 3");
  EXPECT_EQ(g.rows[0].cells[2], "PEL 12");
  EXPECT_EQ(g.rows[0].cells[4], " W: Quintrand 5-2       ");
  EXPECT_EQ(g.header, "             Recent Games");

  const GamesGrid h = PlayedGamesGrid(GamesView::Headlines, scores, clubs, kMonths);
  EXPECT_EQ(h.rows[0].cells.size(), 5u);
  EXPECT_EQ(h.rows[0].cells[1], "HAR 3 ");
  EXPECT_EQ(platform::Trim(h.rows[0].cells[4]), "Pikes pound Herons");
}

TEST(PlayedGames, ExtraInningsOnly) {
  const auto clubs = Clubs();
  // Only games longer than nine innings show their length. A game shortened to five gets the same
  // single blank as a full one.
  for (auto [innings, text] : std::vector<std::pair<int, std::string>>{{12, "(12)"}, {10, "(10)"}, {9, " "}, {5, " "}}) {
    const auto scores = Table({Score(5, 1, 1, innings)});
    EXPECT_EQ(PlayedGamesGrid(GamesView::Recent, scores, clubs, kMonths).rows[0].cells[3], text) << innings;
  }
}

TEST(PlayedGames, TheNotableLine) {
  struct Case {
    const char* name;
    const char* save;
    int star1, star2;
    const char* summary1;
    const char* summary2;
    std::string expected;
  };
  // The cases climb in precedence. A save beats a star score of 6 but gives way at 7, the higher
  // star score picks the side with side 1 winning a tie, and a summary line replaces both, the
  // second one before the first.
  const Case cases[] = {
      {"a save, star score 6", "Varsh 12", 6, 0, "", "", "S: Varsh 12" + std::string(12, ' ')},
      {"a save, star score 7", "Varsh 12", 7, 0, "", "", "star one"},
      {"no save: the star line", "", 2, 0, "", "", "star one"},
      {"equal stars: side 1", "", 3, 3, "", "", "star one"},
      {"side 2's better star", "", 3, 8, "", "", "star two"},
      {"a first summary line", "Varsh 12", 8, 0, "Six runs in the 8th", "", "Six runs in the 8th"},
      {"both summary lines: the second", "", 8, 0, "Six runs in the 8th", "A walk-off", "A walk-off"},
  };
  const auto clubs = Clubs();
  for (const Case& c : cases) {
    auto s = Score(5, 1, 1);
    s.Set(gsr::PitcherLines, 3, c.save);
    s.Set(gsr::StarFlags, 1, c.star1);
    s.Set(gsr::StarFlags, 2, c.star2);
    s.Set(gsr::StarLines, 1, "star one");
    s.Set(gsr::StarLines, 2, "star two");
    s.Set(gsr::SummaryLines, 1, c.summary1);
    s.Set(gsr::SummaryLines, 2, c.summary2);
    const auto scores = Table({s});
    std::string cell = PlayedGamesGrid(GamesView::Recent, scores, clubs, kMonths).rows[0].cells[6];
    // Star and summary lines may come padded to 60 characters, so only that width is trimmed. The
    // save text is 23 wide, and its twelve trailing blanks remain part of the comparison.
    if (cell.size() == 60) cell.erase(cell.find_last_not_of(' ') + 1);
    EXPECT_EQ(cell, c.expected) << c.name;
  }
}

TEST(PlayedGames, EndsAtTheRowLimit) {
  std::vector<records::GameScoreRecord> posted;
  // The 250 games fall on 30 dates, so without a limit there would be 250 rows and 29 separators,
  // 279 in all.
  for (int g = 0; g < 250; ++g) posted.push_back(Score(5, 1 + g % 30, g + 1));
  const auto scores = Table(posted);
  const auto clubs = Clubs();
  const GamesGrid g = PlayedGamesGrid(GamesView::Recent, scores, clubs, kMonths);
  EXPECT_GE(static_cast<int>(g.rows.size()) + 2, kPlayedGridRowLimit);
  EXPECT_LE(static_cast<int>(g.rows.size()) + 2, kPlayedGridRowLimit + 1);
}

// The defaults describe a game that gets listed: status "U" and two real clubs. A test changes one
// of them to have the game left out.
records::ScheduleGameRecord Game(int month, int day, int gameOfDay = 1, const char* status = "U", int visitor = 1,
                                 int home = 2) {
  records::ScheduleGameRecord g;
  g.Set(sg::Month, month);
  g.Set(sg::Day, day);
  g.Set(sg::GameOfDay, gameOfDay);
  g.Set(sg::Status, status);
  g.Set(sg::VisitorTeam, visitor);
  g.Set(sg::HomeTeam, home);
  return g;
}

TEST(UpcomingGames, EarliestFirstAndItsLimits) {
  // Games are numbered by push order from 1. Numbers 4 and 5 drop out for their status and 6 for
  // its visitor 0, though all three have the earliest date.
  std::vector<records::ScheduleGameRecord> schedule(1);
  schedule.push_back(Game(7, 2, 2));
  schedule.push_back(Game(7, 2, 1));
  schedule.push_back(Game(4, 20));        // left from April: first
  schedule.push_back(Game(4, 19, 1, "P"));
  schedule.push_back(Game(4, 19, 1, "X"));
  schedule.push_back(Game(4, 19, 1, "U", 0, 2));
  const auto listed = UpcomingCandidates(schedule);
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0].scheduleGame, 3);
  EXPECT_EQ(listed[1].scheduleGame, 2);  // a doubleheader's first game first
  EXPECT_EQ(listed[2].scheduleGame, 1);

  // 25 games on three dates: 21 listed.
  std::vector<records::ScheduleGameRecord> crowded(1);
  for (int g = 0; g < 25; ++g) crowded.push_back(Game(5, 1 + g % 3));
  EXPECT_EQ(UpcomingCandidates(crowded).size(), 21u);
  // One game a date: 20 games fill 41 rows with their 19 separators.
  std::vector<records::ScheduleGameRecord> spread(1);
  for (int g = 0; g < 30; ++g) spread.push_back(Game(5, 1 + g));
  EXPECT_EQ(UpcomingCandidates(spread).size(), 20u);
}

TEST(UpcomingGames, StarterTexts) {
  // The last two arguments are earned runs and outs, and the average is runs times 27 over outs:
  // 50 runs in 450 outs give 3.00, and 10 in one out give 270.00. No outs give 0.00, and 200 runs
  // in one out, 5400, is held at 999.00. The name loses its trailing blanks.
  EXPECT_EQ(StarterText("Quintrand      ", 5, 3, 0, 0), "Quintrand 5-3, 0.00");
  EXPECT_EQ(StarterText("Quintrand", 0, 0, 10, 1), "Quintrand 0-0, 270.00");
  EXPECT_EQ(StarterText("Quintrand", 0, 1, 200, 1), "Quintrand 0-1, 999.00");
  EXPECT_EQ(StarterText("Quintrand", 12, 4, 50, 450), "Quintrand 12-4, 3.00");

  const auto clubs = Clubs();
  // The inner braces hold the schedule number, month, day, game of the day, visitor and home club.
  // The two dates differ, so a separator makes three rows of two games.
  const std::vector<UpcomingEntry> entries = {{{7, 5, 6, 1, 1, 2}, "Quintrand 5-3, 2.75", "Moskby 1-4, 6.10"},
                                              {{8, 5, 7, 1, 2, 1}, "A 0-0, 0.00", "B 0-0, 0.00"}};
  const GamesGrid g = UpcomingGamesGrid(entries, clubs, kMonths);
  ASSERT_EQ(g.rows.size(), 3u);
  EXPECT_EQ(g.rows[0].cells[0], "May  6");
  EXPECT_EQ(g.rows[0].cells[1], " Harrowgate (Quintrand 5-3, 2.75) @ Pell River (Moskby 1-4, 6.10)");
  EXPECT_EQ(g.rows[0].scheduleGame, 7);
  EXPECT_EQ(g.rows[1].cells.size(), 7u);
  EXPECT_EQ(g.rows[1].cells[6], std::string(299, '-'));
}

}  // namespace
}  // namespace halvar::opening
