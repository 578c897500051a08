// The team season page: who is listed where, position labels, innings and
// rates, the totals rows and the remembered sort.
#include <gtest/gtest.h>

#include "encyclopedia/team_season_page.h"
#include "encyclopedia_fixture.h"

namespace halvar::encyclopedia {
namespace {

namespace bl = records::batting_line;
namespace tm = records::team;
using testing::AppendImage;
using testing::MakeSeason;

// Both page-building tests with records and the empty one start from this club. Its abbreviation
// has a leading blank and small letters, unlike the "NYA" handed to MakeTeam, so the page is asked
// for in a form that differs from the record's.
TeamSeasonInput Input() {
  TeamSeasonInput in;
  in.year = 1927;
  in.abbreviation = " nya";
  in.city = "New York";
  in.season = testing::MakeTeam("New York", "NYA", 1927, 110, 44);
  in.season.Set(tm::ManagerName, "Huggins");
  in.season.Set(tm::RealWins, 1);
  return in;
}

TEST(TeamSeasonPage, WhoIsListedWhereAndHow) {
  std::string bytes;
  // He has both at-bats and pitching games, so he must appear in both grids. 192 hits in 540
  // at-bats is .3556, shown as .356, and 37 outs are twelve innings and one out.
  AppendImage(bytes, MakeSeason({.last = "Ruth", .first = "Babe", .atBats = 540, .hits = 192, .homeRuns = 60,
                                 .pitcherGames = 2, .outs = 37, .earnedRuns = 2, .fieldingPosition = 9, .fieldingGames = 151}));
  AppendImage(bytes, MakeSeason({.last = "Hoyt", .first = "Waite", .pitcherGames = 36, .outs = 36, .earnedRuns = 4}));
  AppendImage(bytes, MakeSeason({.last = "Idle", .first = "Ike"}));  // neither batted nor pitched
  // No at-bats and no pitching games: the two walks set below are what make him a batter to list,
  // where Idle is left out.
  auto walker = MakeSeason({.last = "Walker", .first = "Will", .pitcherGames = 0, .fieldingPosition = 3, .fieldingGames = 5});
  walker.BattingVsRight(2).Set(bl::Walks, 2);
  walker.Fielding(7, 1).Set(records::fielding_line::Games, 5);  // a tie keeps the lower position
  AppendImage(bytes, walker);
  // This record and the next each miss the page in one respect, the club here and the year there.
  // Counting either would add a row and lift the at-bat total above 540.
  AppendImage(bytes, MakeSeason({.last = "Other", .atBats = 100, .abbreviation = "BOS"}));
  AppendImage(bytes, MakeSeason({.last = "Later", .year = 1928, .atBats = 100}));

  const TeamSeasonPage page = BuildTeamSeasonPage(bytes, Input());
  EXPECT_EQ(page.title, "1927 New York");
  EXPECT_EQ(page.subtitle, "  Manager: Huggins     110-44   1st Place  ");
  // Row 0 is not a player (a page without seasons still has one row), so three rows mean two
  // batters.
  ASSERT_EQ(page.batters.Rows(), 3);
  EXPECT_EQ(page.batters.At(1, 0), "Ruth,Babe RF");
  EXPECT_EQ(page.batters.At(1, 5), "60");
  EXPECT_EQ(page.batters.At(1, 11), ".356");
  EXPECT_EQ(page.batters.At(2, 0), "Walker,Will 1B");
  EXPECT_EQ(page.batters.At(2, 11), ".000");  // no at-bats
  EXPECT_EQ(page.batters.At(2, 12), "1.000"); // two walks
  EXPECT_EQ(page.batters.At(2, 14), "1.000");
  ASSERT_EQ(page.pitchers.Rows(), 3);
  EXPECT_EQ(page.pitchers.At(1, 0), "Hoyt,Waite");  // by name
  EXPECT_EQ(page.pitchers.At(1, 4), "12");
  // Four earned runs over 36 outs: 4 * 27 / 36 = 3.00. The trailing blank is part of the cell.
  EXPECT_EQ(page.pitchers.At(1, 12), "3.00 ");
  EXPECT_EQ(page.pitchers.At(2, 0), "Ruth,Babe");
  EXPECT_EQ(page.pitchers.At(2, 4), "12.1");
  EXPECT_EQ(page.batterTotals.At(0, 0), "Total");
  EXPECT_EQ(page.batterTotals.At(0, 1), "540");
  // 110 wins and 44 losses; adding up the pitchers' own games would give 38.
  EXPECT_EQ(page.pitcherTotals.At(0, 1), "154");  // the club's games
  EXPECT_EQ(page.pitcherTotals.At(0, 4), "24.1");
  // The rate is taken from the sums, not averaged over the pitchers: 6 earned runs in 73 outs is 6
  // * 27 / 73 = 2.219.
  EXPECT_EQ(page.pitcherTotals.At(0, 12), "2.22 ");
}

TEST(TeamSeasonPage, InningsTexts) {
  // The digit after the point is the outs left over from whole innings, 0 to 2. A lone out has no
  // leading zero, yet no outs at all read "0".
  const std::pair<int, const char*> cases[] = {{36, "12"}, {37, "12.1"}, {38, "12.2"}, {1, ".1"}, {0, "0"}};
  for (const auto& [outs, text] : cases) EXPECT_EQ(TeamPageInnings(outs), text) << outs;
}

// With no matching record the counting cells stay empty; the rates read
// .000, the innings 0 and the earned run average 0.00 and a blank.
TEST(TeamSeasonPage, NoSeasonsLeaveTheCountingTotalsEmpty) {
  const TeamSeasonPage page = BuildTeamSeasonPage("", Input());
  EXPECT_EQ(page.batters.Rows(), 1);
  // Comparing the whole row also fixes the number of columns, 15 here and 13 for the pitchers.
  const std::vector<std::string> batting = {"Total", "", "", "", "", "", "", "",
                                            "",      "", "", ".000", ".000", ".000", ".000"};
  EXPECT_EQ(page.batterTotals.cells[0], batting);
  const std::vector<std::string> pitching = {"Total", "", "", "", "0", "", "", "", "", "", "", "", "0.00 "};
  EXPECT_EQ(page.pitcherTotals.cells[0], pitching);
}

TEST(TeamSeasonPage, SortsAscendOnNamesAndEraElseDescend) {
  std::string bytes;
  // With 27 outs each, the earned run average equals the earned runs. Average, games and name each
  // give a different order, so no sort can pass on the order left by another.
  AppendImage(bytes, MakeSeason({.last = "Bee", .pitcherGames = 30, .outs = 27, .earnedRuns = 9}));
  AppendImage(bytes, MakeSeason({.last = "Ant", .pitcherGames = 10, .outs = 27, .earnedRuns = 1}));
  AppendImage(bytes, MakeSeason({.last = "Cee", .pitcherGames = 20, .outs = 27, .earnedRuns = 5}));
  TeamSeasonInput in = Input();
  in.pitcherSort = 12;
  TeamSeasonPage page = BuildTeamSeasonPage(bytes, in);
  EXPECT_EQ(page.pitchers.At(1, 0), "Ant,");
  // Column 1 holds the games and descends, which puts the 30 of Bee first and the 10 of Ant last.
  SortTeamSeasonGrid(page.pitchers, 1, true);
  EXPECT_EQ(page.pitchers.At(1, 0), "Bee,");
  // Names ascend, so Cee must replace Ant in the last row.
  SortTeamSeasonGrid(page.pitchers, 0, true);
  EXPECT_EQ(page.pitchers.At(3, 0), "Cee,");
}

}  // namespace
}  // namespace halvar::encyclopedia
