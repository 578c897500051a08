/*
 * Checks the club-by-club statistics grid against club records filled in memory.
 * BuildLeagueStatisticsGrid turns the stored figures into text cells, one row a club, plus a
 * footer for the league, and the tests compare cells by row and column. TeamComparisonLines lays
 * the same grid out as fixed-width lines, so those checks rest on character offsets. The playoff
 * case first builds a separate club table from manager, player and playoff records and passes that
 * to the grid.
 */
#include "reports/leaders/league_grid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace halvar::reports::leaders {
namespace {

namespace tm = records::team;
namespace tp = records::team_pitching;
namespace tb = records::team_batting;

// The vector is indexed by club number. Pitching and Batting set neither the city nor Active, so
// each test calls Club for a number before it gives that club figures.
struct Clubs {
  std::vector<records::TeamRecord> clubs = std::vector<records::TeamRecord>(tm::kTableTeams);
  records::TeamRecord& Club(int t, const char* city) {
    auto& c = clubs[static_cast<std::size_t>(t)];
    c.Set(tm::City, std::string(city));
    c.Set(tm::Active, std::uint8_t{1});
    return c;
  }
  void Pitching(int t, int outs, int er) {
    // The view is held by value, but setting through it writes into the club's own record, which
    // is where the grid reads the outs and runs.
    auto p = clubs[static_cast<std::size_t>(t)].TeamPitching(2);
    p.Set(tp::OutsPitched, static_cast<std::int16_t>(outs));
    p.Set(tp::EarnedRuns, static_cast<std::int16_t>(er));
  }
  void Batting(int t, int ab, int h) {
    auto& c = clubs[static_cast<std::size_t>(t)];
    c.Set(tm::BattingSplits(tm::kSplitAtBats, 2, 2), static_cast<std::int16_t>(ab));
    c.Set(tm::BattingSplits(tm::kSplitHits, 2, 2), static_cast<std::int16_t>(h));
  }
};

TEST(LeagueStatisticsGrid, EraOfTheClubAgainstTheLeaguesWholeInnings) {
  Clubs c;
  c.Club(1, "Halvartown");
  c.Pitching(1, 1000, 300);
  // 1000 outs are 333 1/3 innings. The row works from the outs, 300 x 27 / 1000 = 8.10, while the
  // footer divides by the whole innings it prints, so the two differ even with one club in the
  // league.
  const auto g = BuildLeagueStatisticsGrid(c.clubs, LeagueGridKind::Pitching, 2, 0);
  ASSERT_EQ(g.rows.size(), 1u);
  EXPECT_EQ(g.rows[0][3], "333");
  EXPECT_EQ(g.rows[0][20], "8.10");  // 2700 / 333.33
  EXPECT_EQ(g.footer[20], "8.11");   // 2700 / 333
  EXPECT_EQ(g.footer[3], "333");
}

TEST(LeagueStatisticsGrid, ChoicesSortAndEmptyLeagues) {
  Clubs c;
  for (int t : {1, 10, 11}) c.Club(t, t == 1 ? "First" : t == 10 ? "Tenth" : "Eleventh");
  c.Batting(1, 100, 25);
  c.Batting(10, 100, 30);
  c.Batting(11, 100, 35);
  // 1000 is treated as a damaged count. The 5 beside it is believable by itself, so its turning to
  // 0 shows that the pair is cleared together.
  c.clubs[11].TeamBattingTotals(2).Set(tb::StolenBases, std::int16_t{1000});
  c.clubs[11].TeamBattingTotals(2).Set(tb::CaughtStealing, std::int16_t{5});
  auto g = BuildLeagueStatisticsGrid(c.clubs, LeagueGridKind::Batting, 2, 3);  // the first division
  EXPECT_EQ(g.clubs, (std::vector<int>{10, 1})) << "clubs 1 to 10, the higher average first";
  g = BuildLeagueStatisticsGrid(c.clubs, LeagueGridKind::Batting, 2, 0);
  EXPECT_EQ(g.clubs, (std::vector<int>{11, 10, 1}));
  EXPECT_EQ(g.rows[0][14], "0");  // a stored 1000 steals shows none, and no caught stealing
  EXPECT_EQ(g.rows[0][15], "0");
  // The league average comes from the summed figures: 25 + 30 + 35 hits in 300 at-bats.
  EXPECT_EQ(g.footer[18], ".300");
  // The build's repairs stay in the club table for the clubs it shows.
  c.clubs[11].Set(tm::RealWins, std::int16_t{300});
  // Club 75 is made active with the same damaged count, so its surviving the repair is due to the
  // choice of league and not to the club being idle.
  c.Club(75, "Other").TeamBattingTotals(2).Set(tb::StolenBases, std::int16_t{1000});
  RepairLeagueGridFigures(c.clubs, LeagueGridKind::Batting, 2, 1);
  EXPECT_EQ(c.clubs[11].Get(tm::RealWins), 0);
  EXPECT_EQ(c.clubs[11].TeamBattingTotals(2).Get(tb::StolenBases), 0);
  EXPECT_EQ(c.clubs[11].TeamBattingTotals(2).Get(tb::CaughtStealing), 0);
  EXPECT_EQ(c.clubs[75].TeamBattingTotals(2).Get(tb::StolenBases), 1000) << "the second league is not shown";

  // Nobody shown: the heading alone, and zeros in the league line.
  g = BuildLeagueStatisticsGrid(c.clubs, LeagueGridKind::Batting, 2, 7);
  EXPECT_TRUE(g.rows.empty());
  EXPECT_EQ(g.footer[2], "0");
  // With no at-bats to divide by, the average is still printed as a zero and not as a blank or an
  // error.
  EXPECT_EQ(g.footer[18], ".000");
  EXPECT_EQ(g.footer[16], "0.0");
  const auto lines = TeamComparisonLines(g, LeagueGridKind::Batting);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].substr(0, 19), "TOTAL" + std::string(13, ' ') + "0");
  EXPECT_NE(lines[2].find(".000"), std::string::npos);
}

TEST(TeamComparison, NamesCutAndColumnsUnderTheirHeadings) {
  Clubs c;
  c.Club(1, "Halvartown Upon Sea");
  // 32000 nearly fills a 16-bit field, so the sum of four clubs, 128000, has to be carried in a
  // wider type.
  c.Batting(1, 32000, 9000);
  for (int t : {2, 3, 4}) {
    c.Club(t, "Northport");
    c.Batting(t, 32000, 8000);
  }
  const auto g = BuildLeagueStatisticsGrid(c.clubs, LeagueGridKind::Batting, 2, 0);
  const auto lines = TeamComparisonLines(g, LeagueGridKind::Batting);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].substr(0, 24), "Batting           G   AB");
  // The name is cut to ten characters, with a blank after it.
  EXPECT_EQ(lines[1].substr(0, 11), "Halvartown ");
  EXPECT_EQ(lines[1].substr(11, 5), "     ");  // the figures start at column 16
  // A six-digit at-bat total is printed whole; the next field keeps its own column.
  EXPECT_EQ(lines[6].substr(19, 7), " 128000");
  EXPECT_EQ(lines[6].substr(26, 7), "      0");  // the doubles at column 30
}


// The poor plays are the club record's own count, which the posting keeps:
// a player traded away takes none of them along. The real set shows none.
TEST(LeagueStatisticsGrid, PoorPlaysAreTheClubsOwnCount) {
  Clubs c;
  // The count is stored under pitching set 1 but is shown when set 2 is asked for; asking for set
  // 1 gives an empty cell, not a "0".
  c.Club(1, "Halvartown").TeamPitching(1).Set(tp::ExtraTotal, std::int16_t{62});
  auto g = BuildLeagueStatisticsGrid(c.clubs, LeagueGridKind::Fielding, 2, 0);
  ASSERT_EQ(g.rows.size(), 1u);
  EXPECT_EQ(g.headings[10], "   Poor");
  EXPECT_EQ(g.rows[0][10], "62");
  g = BuildLeagueStatisticsGrid(c.clubs, LeagueGridKind::Fielding, 1, 0);
  EXPECT_EQ(g.rows[0][10], "");
}

TEST(LeagueStatisticsGrid, PlayoffsComeFromTheirOwnTableAndLeaveOutClubsThatDidNotPlay) {
  namespace mg = records::manager;
  namespace bl = records::batting_line;
  Clubs c;
  c.Club(1, "Halvartown");
  c.Club(2, "Otherville");
  c.Batting(1, 500, 150);  // the regular season, not shown
  std::vector<records::ManagerRecord> managers(81);
  managers[1].Set(mg::PlayoffWins, std::int16_t{4});
  managers[1].Set(mg::PlayoffLosses, std::int16_t{2});
  LeaderTable table;
  table.players.resize(3);
  table.players[1].Set(records::player::TeamNumber, std::uint8_t{1});
  table.players[2].Set(records::player::TeamNumber, std::uint8_t{2});
  table.fileCount = 2;
  // Playoff records run parallel to the players: entry 1 belongs to player 1, whose TeamNumber
  // decides which club gets the figures.
  std::vector<records::PlayoffStatsRecord> playoff(3);
  playoff[1].Batting(1).Set(bl::AtBats, 20);
  playoff[1].Batting(2).Set(bl::AtBats, 30);
  // Both batting parts are added, 20 + 30 = 50 at-bats with 15 hits. The regular season's 150 for
  // 500 is .300 too, so it is the at-bat cell that tells the sources apart.
  playoff[1].Batting(2).Set(bl::Hits, 15);
  playoff[2].Batting(2).Set(bl::AtBats, 40);  // a club without a playoff game is left out
  // A copy of the whole record is kept so that a change to any byte shows, not just to the fields
  // read here.
  const auto before = c.clubs[1];
  const auto clubs = PlayoffClubTable(c.clubs, managers, table, playoff);
  EXPECT_EQ(std::memcmp(before.span().data(), c.clubs[1].span().data(), before.span().size()), 0) << "club table untouched";
  const auto g = BuildLeagueStatisticsGrid(clubs, LeagueGridKind::Batting, 2, 0);
  ASSERT_EQ(g.clubs, (std::vector<int>{1}));
  EXPECT_EQ(g.rows[0][1], "6") << "playoff wins plus losses";
  EXPECT_EQ(clubs[1].TeamBattingTotals(2).Get(tb::Games), 6) << "kept as the replay set's games";
  EXPECT_EQ(clubs[1].TeamPitching(2).Get(tp::Games), 6);
  EXPECT_EQ(g.rows[0][2], "50");
  EXPECT_EQ(g.rows[0][18], ".300");
}

}  // namespace
}  // namespace halvar::reports::leaders
