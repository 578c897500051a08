// The roster analysis over the fixture league: starters and relievers, the
// position pairs, the clubs in order of city, and the report's cells.
#include "rosters/tools/roster_analysis.h"

#include <gtest/gtest.h>

#include "league/files/names.h"
#include "support/fixture_league.h"

namespace halvar::rosters::tools {
namespace {

namespace player = records::player;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;

TEST(RosterAnalysis, StartersRelieversAndPositionsOfEachClub) {
  testing::FixtureLeague league;
  league::League().names.PositionNames = league::BuiltInPositionNames();
  // Club 2's players are records 6 to 10: only their real figures count.
  for (int r = 6; r <= 10; ++r) {
    records::PlayerRecord& p = league.Player(r);
    for (int pos = 1; pos <= 9; ++pos) p.Fielding(pos, 1).Set(fl::Games, 0);
    p.Pitching(1).Set(pl::Games, 0);
    p.Pitching(1).Set(pl::GamesStarted, 0);
  }
  league.Player(6).Pitching(1).Set(pl::Games, 30);  // started 10, relieved 20
  league.Player(6).Pitching(1).Set(pl::GamesStarted, 10);
  league.Player(7).Pitching(1).Set(pl::Games, 12);  // started every game: no reliever
  league.Player(7).Pitching(1).Set(pl::GamesStarted, 12);
  league.Player(8).Fielding(2, 1).Set(fl::Games, 100);
  league.Player(9).Fielding(2, 1).Set(fl::Games, 20);
  league.Player(9).Fielding(6, 1).Set(fl::Games, 40);
  league.Player(10).Set(player::TeamNumber, 102);  // a former player on the roster: not counted
  league.Team(41).Set(records::team::City, "oskana");  // lower case sorts after the capitals
  league.Write();
  for (int n : {1, 2, 41}) league::League().teams.TeamTable[static_cast<std::size_t>(n)] = league.Team(n);

  const auto rows = AnalyseLeague();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].team, 1);
  EXPECT_EQ(rows[1].team, 2);
  EXPECT_EQ(rows[2].team, 41);
  const AnalysisRow& pell = rows[1];
  EXPECT_EQ(pell.cells[1], "4");
  EXPECT_EQ(pell.cells[2], "2 / 22");
  EXPECT_EQ(pell.cells[3], "1 / 20");
  EXPECT_EQ(pell.cells[4], "2 / 120");  // catchers
  EXPECT_EQ(pell.cells[8], "1 / 40");   // shortstops
  EXPECT_EQ(pell.cells[5], "0 / 0");

  const auto lines = AnalysisReportLines(rows);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 17 + 9 + 9), "Team             Players  SP/G     ");
  EXPECT_EQ(lines[2].substr(0, 17), "Pell River       ");
}

// Three clubs of cities B, B and A: the list's exchange sort swaps the first
// B with A and leaves the second B ahead of it (a stable sort would not).
TEST(RosterAnalysis, ClubsOfOneCityTakeTheExchangeSortsOrder) {
  testing::FixtureLeague league;
  league::League().names.PositionNames = league::BuiltInPositionNames();
  const char* cities[] = {"", "Bay", "Bay", "Arden"};
  for (int t = 1; t <= records::team::kLeagueTeams; ++t) {
    league.Team(t).Set(records::team::Active, t <= 3 ? 1 : 0);
    if (t <= 3) league.Team(t).Set(records::team::City, cities[t]);
  }
  league.Write();
  for (int t = 1; t <= records::team::kLeagueTeams; ++t) league::League().teams.TeamTable[static_cast<std::size_t>(t)] = league.Team(t);
  std::vector<int> order;
  for (const AnalysisRow& row : AnalyseLeague()) order.push_back(row.team);
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
}

TEST(RosterAnalysis, HeaderSortReadsPayrollsWithTheirCommasAndPairsAsText) {
  struct Case {
    const char* a;
    const char* b;
    bool less;
  };
  const Case cases[] = {
      {"950,000", "1,250,000", true},    // by value, not by the digits before the first comma
      {"1,250,000", "950,000", false},
      {"12,000,000", "9,500,000", false},
      {"5 / 120", "12 / 40", false},     // a pair reads as text, not by its first count
      {"", "350,000", true},             // an empty payroll before any figure
      {"28.5", "31.0", true},
  };
  for (const Case& c : cases) EXPECT_EQ(AnalysisCellLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

}  // namespace
}  // namespace halvar::rosters::tools
