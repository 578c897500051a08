// The games tab's lines: played games from the score lines, newest or oldest
// first, then the unplayed games after a line of dashes.
#include <gtest/gtest.h>

#include <string>

#include "league/files/league_state.h"
#include "records/game_score_record.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "rosters/games_list.h"
#include "support/game_fixture.h"

namespace halvar::rosters {
namespace {

namespace sg = records::schedule_game;
namespace gs = records::game_score;
// The club's index in TeamTable and its team number in the schedule and score lines; the expected
// texts show it as HOU.
constexpr int kHouston = 21;

// Writes the score lines straight into the league's global schedule, so a test must post them
// before it calls BuildGamesList.
class GamesListTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so no test reads the tables without
  // the 2019 season.
  void SetUp() override { ASSERT_TRUE(season.Installed()); }
  // A posted score line of the club.
  static void Score(int n, int visitor, int home, int month, int day, int visitorRuns, int homeRuns, int innings,
                    const char* kind = "L") {
    auto& s = league::League().schedule;
    auto& g = s.ScoresTable[static_cast<std::size_t>(n)];
    g.Set(gs::VisitorTeam, visitor);
    g.Set(gs::HomeTeam, home);
    g.Set(gs::Month, month);
    g.Set(gs::Day, day);
    g.Set(sg::GameOfDay, 1);
    g.Set(sg::TeamTotals, sg::kVisitorRuns, visitorRuns);
    g.Set(sg::TeamTotals, sg::kHomeRuns, homeRuns);
    g.Set(sg::Innings, innings);
    // Text 1 is the visitor's record and text 2 the home side's, both seven characters wide as the
    // line prints them.
    g.Set(sg::TeamTexts, 1, "  1-0  ");
    g.Set(sg::TeamTexts, 2, "  0-1  ");
    g.Set(gs::GameKind, kind);
    // Keeps the count at the highest line posted, so lines may be posted in any order without one
    // dropping out of the range.
    s.ScoresCount = std::max(s.ScoresCount, n);
  }
  static std::string City(int team) { return league::League().teams.TeamTable[static_cast<std::size_t>(team)].Get(records::team::City); }
  testing::SeasonGame season{"2019", "AL"};
};

TEST_F(GamesListTest, PlayedLinesInBothOrdersThenTheSeparatorAndTheOpenGames) {
  Score(1, 22, kHouston, 4, 2, 0, 1, 9);       // a 1-0 win at home
  Score(2, kHouston, 22, 4, 9, 3, 12, 10);     // a 10-inning loss away
  Score(3, kHouston, 22, 10, 20, 4, 4, 9, "P");  // a tie in the playoffs
  const GamesList newest = BuildGamesList(kHouston, true, ScheduledStarters{});
  ASSERT_GE(newest.lines.size(), 4u);
  EXPECT_EQ(newest.scoreIndex, (std::vector<int>{3, 2, 1}));
  const std::string& win = newest.lines[2];
  // The fixed columns checked here: date 0 to 7, city 8 to 22, result 23 to 35, record 37 to 43,
  // and the kind of game in the last two, 109 and 110.
  EXPECT_EQ(win.size(), 111u);
  EXPECT_EQ(win.substr(0, 8), "Apr  2  ");
  EXPECT_EQ(win.substr(8, 15), City(22));
  EXPECT_EQ(win.substr(23, 13), " W  1-0      ");
  EXPECT_EQ(win.substr(37, 7), "  0-1  ");  // the home side's record
  const std::string& loss = newest.lines[1];
  // Column 7 is the last of the date's eight: "@" when the club is the visitor, blank at home.
  EXPECT_EQ(loss.substr(7, 1), "@");
  // The club's own runs come first, so a 3-12 loss as visitor reads 3-12, and the innings appear
  // because 10 is not the usual 9.
  EXPECT_EQ(loss.substr(23, 13), " L  3-12 (10)");
  EXPECT_EQ(newest.lines[0].substr(24, 1), "L");   // a tie reads as a loss
  EXPECT_EQ(newest.lines[0].substr(109), "P-");
  EXPECT_EQ(newest.lines[3], std::string(199, '-'));
  EXPECT_LE(newest.lines[4].size(), 74u);  // an open game, no daily lineups

  const GamesList oldest = BuildGamesList(kHouston, false, ScheduledStarters{});
  EXPECT_EQ(oldest.scoreIndex, (std::vector<int>{1, 2, 3}));
}

TEST_F(GamesListTest, OpenGamesNameTheStartersWhenTheLeagueUsesDailyLineups) {
  league::League().rules.LeagueRules.Set(records::league_rules::UseDailyLineups, 1);
  ScheduledStarters starters;
  const auto& s = league::League().schedule;
  int first = 0;
  // Finds the club's first unplayed game on either side of the schedule; first stays 0 when there
  // is none, and the assertion below stops the test.
  for (int n = 1; n <= s.GamesInTable() && !first; ++n) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(n)];
    if (g.Get(sg::Status) == "U" && (g.Get(sg::VisitorTeam) == kHouston || g.Get(sg::HomeTeam) == kHouston)) first = n;
  }
  ASSERT_GT(first, 0);
  starters.games.push_back({0, 0, 1, first, 0});
  starters.grid.columns.resize(4);
  // Row 0 is the heading, so the row added next belongs to games[0].
  starters.grid.AddRow();
  starters.grid.AddRow() = {"Mar 28", "R Verlander (1)", "@TBA", "R Glasnow"};
  const GamesList list = BuildGamesList(kHouston, true, starters);
  ASSERT_GE(list.lines.size(), 3u);
  EXPECT_EQ(list.lines[1].substr(26), " HOU: R Verlander (1)     TBA: R Glasnow");
  EXPECT_EQ(list.lines[2].substr(26), " HOU: " + std::string(17, ' '));  // no row for that game
}


TEST_F(GamesListTest, AGameWithoutASaveShowsBlanksWhereTheScoreLineHoldsNuls) {
  Score(1, 22, kHouston, 4, 2, 0, 1, 9);
  auto& g = league::League().schedule.ScoresTable[1];
  g.Set(sg::PitcherLines, 1, "Verlander 1-0       ");
  g.Set(sg::PitcherLines, 2, "Cole 0-1            ");
  // The posting leaves the save place as it was: NULs when nobody saved the game.
  g.view().Fill(sg::PitcherLines[3].offset, sg::PitcherLines[3].kWidth, 0);
  // The NULs must come out as blanks, one for one: dropping them would shorten the line from 111
  // and end the text early wherever it is read as a C string.
  const GamesList list = BuildGamesList(kHouston, true, ScheduledStarters{});
  ASSERT_FALSE(list.lines.empty());
  const std::string& line = list.lines[0];
  EXPECT_EQ(line.size(), 111u);
  EXPECT_EQ(line.find('\0'), std::string::npos);
  EXPECT_EQ(line.substr(47, 20), "Verlander 1-0       ");
  EXPECT_EQ(line.substr(89, 20), std::string(20, ' '));
}

}  // namespace
}  // namespace halvar::rosters
