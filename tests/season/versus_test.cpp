// The clubs against each other: the games between chosen clubs with the
// season series and the pairs' sums, and the head-to-head table and report.
#include <gtest/gtest.h>

#include "league/files/league_state.h"
#include "season/box/games_summary.h"
#include "season/box/versus.h"
#include "support/fresh_state.h"

namespace halvar::season {
namespace {

namespace gs = records::game_score;
namespace tr = records::team;

class VersusTest : public ::testing::Test, private testing::FreshProgramState {
 protected:
  void SetUp() override {
    auto& lg = league::League();
    const char* months[] = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 0; m <= 12; ++m) lg.names.MonthNames[static_cast<std::size_t>(m)] = months[m];
    Club(1, "Washington", "WS1");
    Club(2, "Boston", "BOS");
    Club(3, "Chicago", "CHA");
    scores_.resize(10);
  }

  static void Club(int t, const char* city, const char* abbreviation) {
    auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(t)];
    club.Set(tr::City, city);
    club.Set(tr::Abbreviation, abbreviation);
    club.Set(tr::Active, 1);
  }

  void Game(int n, int visitor, int home, int day, int visitorRuns, int homeRuns, int innings = 9) {
    auto& r = scores_[static_cast<std::size_t>(n)];
    r.Set(gs::VisitorTeam, visitor);
    r.Set(gs::HomeTeam, home);
    r.Set(gs::Month, 4);
    r.Set(gs::Day, day);
    r.Set(gs::Innings, innings);
    const int totals[7] = {0, visitorRuns, homeRuns, 8, 9, 1, 0};
    for (std::size_t k = 1; k <= 6; ++k) r.Set(gs::TeamTotals, k, totals[k]);
    r.Set(gs::PitcherLines, 1, "Win 1-0");
    r.Set(gs::PitcherLines, 2, "Loss 0-1");
    r.Set(gs::PitcherLines, 3, "");
    r.Set(gs::BoxFileName, "BOX" + std::to_string(n));
    count_ = std::max(count_, n);
  }

  std::vector<records::GameScoreRecord> scores_;
  int count_ = 0;
};

TEST_F(VersusTest, TheClubsAreListedByCity) { EXPECT_EQ(TeamsByCity(), (std::vector<int>{2, 3, 1})); }

TEST_F(VersusTest, GamesBetweenTheClubsCarryTheSeriesAndThePairsTheirSums) {
  Game(1, 2, 1, 12, 3, 5);
  Game(2, 2, 1, 13, 4, 4, 10);  // a tie counts for the home club
  Game(3, 1, 2, 14, 2, 6);
  scores_[3].Set(gs::PitcherLines, 3, std::string(20, '\0'));
  Game(4, 3, 1, 14, 9, 0);      // Chicago is not chosen
  const auto logs = BuildVersusGameLogs(scores_, count_, TeamsByCity(), {1, 2}, 0);
  ASSERT_TRUE(logs.ok) << logs.message;
  ASSERT_EQ(logs.games.size(), 4u);
  EXPECT_EQ(logs.games[1], (std::vector<std::string>{"Apr 12", "", "Boston 3", "Washington 5", "Win 1-0" + std::string(13, ' '),
                                                     "Loss 0-1" + std::string(12, ' '), std::string(20, ' '),
                                                     "Boston 0 Washington 1"}));
  EXPECT_EQ(logs.games[2][1], "10 Inn ");
  EXPECT_EQ(logs.games[2][7], "Boston 0 Washington 2");
  EXPECT_EQ(logs.games[3][7], "Washington 2 Boston 1");
  // A save line never written holds NULs: shown blank, so the series after it is printed.
  EXPECT_EQ(logs.games[3][6], std::string(20, ' '));
  EXPECT_EQ(logs.boxNames, (std::vector<std::string>{"", "BOX1", "BOX2", "BOX3"}));
  // Each pair from both sides, in the list's order: Boston first.
  ASSERT_EQ(logs.sums.size(), 3u);
  EXPECT_EQ(logs.sums[1], (std::vector<std::string>{"Boston 1", "Washington 2", "BOS 0  WS1 2", "BOS 1  WS1 0", "13-11",
                                                    "25-26", "2-1"}));
  EXPECT_EQ(logs.sums[2][0], "Washington 2");
  EXPECT_EQ(logs.sums[2][2], "WS1 0  BOS 1");

  const auto report = VersusGameLogsReport(logs);
  ASSERT_EQ(report.size(), 3u + 1u + 4u);
  EXPECT_EQ(report[0].size(), 107u);
  EXPECT_EQ(report[0].substr(80, 27), "Runs     Hits     Errors   ") << "the headers lose their leading blanks";
  EXPECT_EQ(report[3], "");
  EXPECT_EQ(report[5].size(), 148u);
  EXPECT_EQ(report[5].substr(0, 28), "Apr 12  " + std::string(20, ' '));
  // The command's form writes the series whole.
  EXPECT_EQ(VersusGameLogsReport(logs, true)[5], report[5].substr(0, 128) + "Boston 0 Washington 1");

  // With a club that must play, only its pairs are summed.
  const auto withBoston = BuildVersusGameLogs(scores_, count_, TeamsByCity(), {1, 2, 3}, 2);
  ASSERT_TRUE(withBoston.ok);
  EXPECT_EQ(withBoston.games.size(), 4u);
  EXPECT_EQ(withBoston.sums.size(), 2u);
}

TEST_F(VersusTest, TooFewClubsOrNoGameGiveTheirMessage) {
  Game(1, 2, 1, 12, 3, 5);
  const struct {
    std::vector<int> teams;
    int mustInclude;
    const char* message;
    const char* title;
  } cases[] = {
      {{1}, 0, "You must select 2 or more teams!", "Invalid Selection!"},
      {{1, 1}, 0, "You must select 2 or more teams!", "Invalid Selection!"},
      {{1, 3}, 0, "No matches found!", "No Matches"},
      {{1, 2}, 3, "No matches found!", "No Matches"},  // the club that must play is not chosen
  };
  for (const auto& c : cases) {
    const auto logs = BuildVersusGameLogs(scores_, count_, TeamsByCity(), c.teams, c.mustInclude);
    EXPECT_FALSE(logs.ok);
    EXPECT_EQ(logs.message, c.message);
    EXPECT_EQ(logs.title, c.title);
    EXPECT_EQ(logs.games.size(), 1u) << "the header rows alone";
    EXPECT_EQ(logs.sums.size(), 1u);
  }
}

TEST_F(VersusTest, TheHeadToHeadTableSetsTheGroupsApart) {
  for (int t = 4; t <= 12; ++t) Club(t, ("City" + std::to_string(t)).c_str(), ("C" + std::to_string(t)).c_str());
  auto& table = league::League().teams.TeamTable;
  table[1].Set(tr::WinsVsTeam, 2, 3);
  table[2].Set(tr::WinsVsTeam, 1, 1);
  table[3].Set(tr::WinsVsTeam, 2, 120);
  const auto grid = BuildVersusTable();
  // Teams 1 to 10, a separator, then 11 and 12; the closing separator removed.
  const std::vector<int> rows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11, 12};
  EXPECT_EQ(grid.rowTeams, rows);
  ASSERT_EQ(grid.cells.size(), rows.size());
  ASSERT_EQ(grid.cells[0].size(), rows.size());
  EXPECT_EQ(grid.cells[0][1], "   WS1");
  EXPECT_EQ(grid.cells[1][0], "Washington     ");
  EXPECT_EQ(grid.cells[1][1], "-");
  EXPECT_EQ(grid.cells[1][2], "3-1");
  EXPECT_EQ(grid.cells[2][1], "1-3");
  EXPECT_EQ(grid.cells[1][3], "") << "clubs that have not met";
  EXPECT_EQ(grid.cells[3][2], "120-0");
  EXPECT_EQ(grid.widths[0], 1800);
  EXPECT_EQ(grid.widths[1], 650);
  EXPECT_EQ(grid.widths[11], 350);

  const auto report = VersusTableReport();
  ASSERT_GE(report.size(), 3u);
  EXPECT_EQ(report[0], "Team Vs Team Report");
  // Block 1: the header, the clubs 1 to 10, a two-blank line, 11 and 12, and
  // the two-blank lines at 20, 30 and 40.
  const std::string header = report[1];
  EXPECT_EQ(header.substr(0, 29), std::string(17, ' ') + " WS1   BOS  ");
  EXPECT_EQ(header.size(), 17u + 12u * 6u + 4u);
  EXPECT_EQ(report[2].substr(0, 29), "Washington       " + std::string("  -   ") + " 3-1  ");
  // A three-digit count is written whole.
  EXPECT_EQ(report[3].substr(17, 19), " 1-3    -    0-120 ") << report[3];
  EXPECT_EQ(report[4].substr(17, 19), " 0-0  120-0    -   ") << report[4];
  EXPECT_EQ(report[12], "  ");
  EXPECT_EQ(report[15], "  ");
  EXPECT_EQ(report[16], "  ");
  EXPECT_EQ(report[17], "  ");
  // Block 2 has no columns, block 3 no rows, block 4 rows without columns.
  EXPECT_EQ(report[18], std::string(17, ' ') + "   ");
  EXPECT_EQ(report.size(), 1u + 17u + 17u + 4u + 4u);
}

}  // namespace
}  // namespace halvar::season
