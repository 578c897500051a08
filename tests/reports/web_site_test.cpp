// The league web site's pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/files/league_state.h"
#include "platform/files.h"
#include "records/box_header_record.h"
#include "records/game_score_record.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "reports/leaders/web_pages.h"
#include "reports/web_site.h"
#include "support/fixture_league.h"

namespace halvar::reports {
namespace {

namespace team = records::team;
namespace sg = records::schedule_game;

class WebSiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& lg = league::League();
    for (int t : {1, 2, 41}) lg.teams.TeamTable[static_cast<std::size_t>(t)] = league.Team(t);
    Club(2).Set(team::City, "Pell <River>");
    Club(1).Set(team::Streak, std::int16_t{12});
    Club(2).Set(team::Streak, std::int16_t{-3});
    lg.rules.LeagueRules.Set(records::league_rules::LeagueNames, 1, "First & League");
    lg.rules.LeagueRules.Set(records::league_rules::LeagueNames, 2, "Second League");
    lg.rules.LeagueRules.Set(records::league_rules::DivisionNames, 1, "East");
    lg.rules.LeagueRules.Set(records::league_rules::DivisionNames, 5, "West");
    lg.records.LeagueDisplayName = "Fixture \"League\"";
    lg.names.MonthNames[4] = "April";
    auto& game = lg.schedule.ScheduleTable[1];
    game.Set(sg::Status, "U");
    game.Set(sg::VisitorTeam, std::uint8_t{1});
    game.Set(sg::HomeTeam, std::uint8_t{2});
    game.Set(sg::Month, std::uint8_t{4});
    game.Set(sg::Day, std::uint8_t{5});
    lg.schedule.ScheduleCount = 1;
  }
  records::TeamRecord& Club(int n) { return league::League().teams.TeamTable[static_cast<std::size_t>(n)]; }
  testing::FixtureLeague league;
};

TEST_F(WebSiteTest, StandingsHaveABlockPerUsedDivisionAndNoWildCardWithOneEach) {
  const auto lines = WebStandingsLines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "  First & League      ");
  EXPECT_EQ(lines[1].substr(0, 38), "  East             " "  W   L   Pct    GB");
  // Harrowgate 10-8 leads Pell River 8-10 by two games with one to play: clinched.
  // A streak of 12 wins, one of 3 losses.
  EXPECT_EQ(lines[2].substr(0, 38), "x-Harrowgate       " " 10    8 .556     -");
  EXPECT_NE(lines[2].find(" W12"), std::string::npos);
  EXPECT_EQ(lines[3].substr(0, 38), "  Pell <River>     " "  8   10 .444   2.0");
  EXPECT_NE(lines[3].find(" L3 "), std::string::npos);
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "  Second League       ");
  for (const auto& line : lines) EXPECT_EQ(line.find("Wild Card"), std::string::npos);
}

TEST_F(WebSiteTest, TwoDivisionsOfALeagueGetAWildCardBlockAndTheMagicColumn) {
  auto& lg = league::League();
  // Club 2 moves to team 12, the second division of the first league; club 3 joins the first.
  Club(12) = Club(2);
  Club(2) = records::TeamRecord{};
  Club(3) = league.Team(1);
  Club(3).Set(team::City, "Third City");
  Club(3).Set(team::Wins, std::int16_t{9});
  Club(3).Set(team::Losses, std::int16_t{9});
  lg.schedule.ScheduleCount = 0;
  lg.setup.GameSetup.Set(records::game_setup::StandingsMagicChoice, std::uint8_t{4});
  const auto lines = WebStandingsLines();
  auto at = [&](const std::string& start) {
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  };
  ASSERT_NE(at("  East"), lines.end());
  EXPECT_NE(at("  East")->find("GB   E# "), std::string::npos);
  // The leader shows "-" in the E# column, the team behind its magic number or "E".
  const auto third = at("  Third City");
  ASSERT_NE(third, lines.end());
  EXPECT_EQ(third->substr(38, 6), "    E ");
  const auto wild = at("  Wild Card Standings");
  ASSERT_NE(wild, lines.end());
  EXPECT_EQ(*(wild + 1), "  First & Leagu" "     W   L   Pct    GB ");
  // Only the teams behind their division leaders: Third City alone, won-lost from
  // column 19, the percentage from 27, games behind from 33.
  EXPECT_EQ(*(wild + 2), "  Third City        9   9  .500     -");
  // The second league has one division: no block of its own.
  EXPECT_EQ(wild + 3, lines.end());
}

TEST_F(WebSiteTest, TheHomePageEscapesEverythingTheLeagueTyped) {
  WebSiteChoice choice;
  choice.boxScores = 1;
  auto& lg = league::League();
  lg.schedule.ScoresCount = 1;
  lg.schedule.ScoresTable[1].Set(records::game_score::Status, "P");
  lg.schedule.ScoresTable[1].Set(records::game_score::Headline, "Pell <River> wins");
  const std::string page = WebHomePage({"  Pell <River>  8  10"}, choice);
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\r\n", 0), 0u);
  EXPECT_NE(page.find("<title>Fixture &quot;League&quot;</title>\r\n"), std::string::npos);
  EXPECT_NE(page.find("<pre>\r\n  Pell &lt;River&gt;  8  10\r\n</pre>\r\n"), std::string::npos);
  // The report links, two rows: the record book, leaders and charts; the injuries and all-stars.
  EXPECT_NE(page.find("<hr>\r\n<p><a href=\"records.htm\">League Record Book</a>&nbsp; <a href=\"battingleaders.htm\">"
                      "Batting Leaders</a>&nbsp; <a href=\"pitchingleaders.htm\">Pitching Leaders</a>&nbsp; "
                      "<a href=\"teamcharts.htm\">Team Charts</a></p>\r\n<p><a href=\"injuryreport.htm\">Injury Report</a>"
                      "&nbsp; <a href=\"allstar.htm\">All-Star Voting</a></p>\r\n<hr>\r\n"),
            std::string::npos)
      << page;
  // Only what is chosen is linked.
  WebSiteChoice recordsOnly;
  recordsOnly.battingLeaders = recordsOnly.pitchingLeaders = recordsOnly.teamCharts = false;
  recordsOnly.injuryReport = recordsOnly.allStarVoting = recordsOnly.teamPages = false;
  const std::string few = WebHomePage({}, recordsOnly);
  EXPECT_NE(few.find("<hr>\r\n<p><a href=\"records.htm\">League Record Book</a></p>\r\n<hr>\r\n"), std::string::npos);
  EXPECT_EQ(few.find("teampage"), std::string::npos);
  // A game links to the page the builder writes for its score entry.
  EXPECT_NE(page.find("<h1 class=\"games\">Recent Games</h1>\r\n<pre>\r\n<a href=\"box1.htm\">Pell &lt;River&gt; wins</a>\r\n"
                      "</pre>\r\n<hr>\r\n"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("April  5 Harrowgate @ Pell &lt;River&gt;\r\n</pre>\r\n<hr>\r\n"), std::string::npos);
  EXPECT_NE(page.find("background-color: #FAEBD7"), std::string::npos);
  EXPECT_EQ(page.substr(page.size() - 30), "</address>\r\n</body>\r\n</html>\r\n");
}

// The club links: city and manager in 30 characters, three to a row, by city.
TEST_F(WebSiteTest, TheClubLinksNameTheirCityAndManager) {
  Club(1).Set(team::City, "Harrowgate");
  Club(1).Set(team::ManagerName, "Orrin Pellow");
  Club(41).Set(team::City, "A Very Long City Name");
  Club(41).Set(team::ManagerName, "Delmont Varsh-Harrow");
  Club(2).Set(team::ManagerName, "");
  EXPECT_EQ(WebTeamLinkLabel(1), "Harrowgate  Orrin Pellow      ");
  EXPECT_EQ(WebTeamLinkLabel(41), "A Very Long Cit  Delmont Varsh") << "the stored city, the whole cut at 30";
  EXPECT_EQ(WebTeamLinkLabel(2), "Pell <River>" + std::string(18, ' ')) << "no manager: the city and blanks";
  const std::string page = WebHomePage({}, WebSiteChoice{});
  EXPECT_NE(page.find("<pre class=\"teams\">\r\n<a href=\"teampage41.htm\">A Very Long Cit  Delmont Varsh</a>       "
                      "<a href=\"teampage1.htm\">Harrowgate  Orrin Pellow      </a>       "
                      "<a href=\"teampage2.htm\">Pell &lt;River&gt;                  </a>\r\n</pre>\r\n"),
            std::string::npos)
      << page;
}

TEST_F(WebSiteTest, ABoxPageHoldsEightyEscapedLines) {
  auto box = std::make_unique<season::BoxState>();
  box->BoxHeader.Set(records::box_header::BoxLines(1), "Able & Baker <3>");
  const std::string page = WebBoxPage("Harrowgate 5 Pell <River> 3", *box);
  EXPECT_NE(page.find("<title>Harrowgate 5 Pell &lt;River&gt; 3</title>"), std::string::npos);
  EXPECT_NE(page.find("<h1>Harrowgate 5 Pell &lt;River&gt; 3</h1>"), std::string::npos);
  // The unused lines of the box are empty, not NULs.
  EXPECT_EQ(page.find('\0'), std::string::npos);
  EXPECT_NE(page.find("<pre class=\"box\">\r\nAble &amp; Baker &lt;3&gt;\r\n"), std::string::npos);
  std::size_t lines = 0;
  for (std::size_t at = page.find("\"box\">\r\n") + 8; page.compare(at, 6, "</pre>") != 0; at = page.find("\r\n", at) + 2) ++lines;
  EXPECT_EQ(lines, 80u);
}

TEST_F(WebSiteTest, BuildingWritesTheHomeAndRecordPages) {
  league.Write();
  {
    // The fixture writes clubs up to 41; a whole team file holds 80.
    platform::RecordFile teams(testing::FixtureLeague::File(team::kFileName), records::TeamRecord::kRecordLength);
    ASSERT_TRUE(teams.Write(80, records::TeamRecord{}.span()));
  }
  ASSERT_TRUE(BuildWebSite({}));
  EXPECT_TRUE(league.dialogs.Mentions("Website finished!"));
  const auto home = platform::ReadWholeFile(SiteFolder() / "index.htm");
  ASSERT_TRUE(home);
  EXPECT_NE(home->find("Harrowgate"), std::string::npos) << *home;
  const auto records = platform::ReadWholeFile(SiteFolder() / "records.htm");
  ASSERT_TRUE(records);
  EXPECT_NE(records->find(" Records"), std::string::npos);
}

TEST_F(WebSiteTest, TheLeadersPagesLeaveTheLeaderBoardsListsWhereTheySetThem) {
  namespace gs = records::game_setup;
  league.Write();
  {
    platform::RecordFile teams(testing::FixtureLeague::File(team::kFileName), records::TeamRecord::kRecordLength);
    ASSERT_TRUE(teams.Write(80, records::TeamRecord{}.span()));
  }
  auto& setup = league::League().setup.GameSetup;
  const struct {
    bool batting, pitching;
    int tab;
  } cases[] = {{false, true, 2}, {true, true, 0}};
  for (const auto& c : cases) {
    // Real figures, no batting list, a club filter and a fielding list of the user's own.
    setup.Set(gs::LeaderBoardSet, std::uint8_t{1});
    setup.Set(gs::LeaderBoardTeamChoice, std::uint8_t{4});
    setup.Set(gs::LeaderBoardBattingChoice, std::int16_t{0});
    setup.Set(gs::LeaderBoardPitchingChoice, std::int16_t{6});
    setup.Set(gs::LeaderBoardSetting14961, std::int16_t{3});
    setup.Set(gs::LeaderBoardSubListChoice, std::int16_t{4});
    setup.Set(gs::LeaderBoardTab, std::uint8_t{5});
    WebSiteChoice choice{false, c.batting, c.pitching, false, false, false, false, false, 0};
    ASSERT_TRUE(leaders::BuildLeagueWebSite(choice));
    // Kept in the program setup, as the window's own choices would be.
    EXPECT_EQ(setup.Get(gs::LeaderBoardSet), 2);
    EXPECT_EQ(setup.Get(gs::LeaderBoardBattingChoice), 2);
    EXPECT_EQ(setup.Get(gs::LeaderBoardPitchingChoice), 2);
    EXPECT_EQ(setup.Get(gs::LeaderBoardSubListChoice), 1);
    EXPECT_EQ(setup.Get(gs::LeaderBoardTab), c.tab);
    EXPECT_EQ(setup.Get(gs::LeaderBoardTeamChoice), 4);
    EXPECT_EQ(setup.Get(gs::LeaderBoardSetting14961), 3);
  }
  const auto page = platform::ReadWholeFile(SiteFolder() / "battingleaders.htm");
  ASSERT_TRUE(page);
  EXPECT_NE(page->find(std::string(105, '_') + "\r\n</pre>"), std::string::npos) << *page;
}

// The leaders pages stand on the browser's own page colour, the charts on paper; both titles are blue.
TEST_F(WebSiteTest, TheLeadersAndChartsPagesHaveTheirOwnColours) {
  league.Write();
  {
    platform::RecordFile teams(testing::FixtureLeague::File(team::kFileName), records::TeamRecord::kRecordLength);
    ASSERT_TRUE(teams.Write(80, records::TeamRecord{}.span()));
  }
  WebSiteChoice choice{false, true, true, true, false, false, false, false, 0};
  ASSERT_TRUE(leaders::BuildLeagueWebSite(choice));
  const struct {
    const char* page;
    bool paper;
  } cases[] = {{"battingleaders.htm", false}, {"pitchingleaders.htm", false}, {"teamcharts.htm", true}};
  for (const auto& c : cases) {
    const auto page = platform::ReadWholeFile(SiteFolder() / c.page);
    ASSERT_TRUE(page) << c.page;
    EXPECT_EQ(page->find("background-color: #FAEBD7") != std::string::npos, c.paper) << c.page;
    EXPECT_NE(page->find("h1 { color: #0000FF; }"), std::string::npos) << c.page;
    EXPECT_EQ(page->find("#000080"), std::string::npos) << c.page << ": no navy text";
  }
}

TEST(WebTeamTables, TheGridRuleCutsNamesAndCellsToTheirWidths) {
  leaders::TeamReportGrid g;
  g.headings = {"Club", " Hidden ", "avg/r", "Value", "G", "B", "Last"};
  g.rows = {{"A Name Longer Than Eighteen", "9", ".300", "123456789012345", "7", "L", "x"},
            {"Short", "1", "1.000", "5", "123456", "R", "y"}};
  const std::vector<std::string> lines = leaders::WebTeamGridLines(g);
  ASSERT_EQ(lines.size(), 3u);
  // Headings right-aligned like the figures; no hidden or last column; a
  // short text takes seven places more than its length, not the whole width.
  EXPECT_EQ(lines[0], "Club               " " avg/r" "       Value" "    G" " B");
  EXPECT_EQ(lines[1], "A Name Longer Than " "  .300" "456789012345" "    7" " L");
  EXPECT_EQ(lines[2], "Short              " " 1.000" "       5" "23456" " R");
}

TEST(WebTeamTables, AClubWithNoGamesTotalsZeros) {
  std::vector<records::TeamRecord> clubs(3);
  leaders::BoardContext ctx;
  ctx.clubs = clubs;
  ctx.set = 2;
  const std::string batting = leaders::WebTeamTotalsLine(ctx, 1, false);
  EXPECT_EQ(batting, std::string(19, ' ') + "    0    0    0   0   0   0    0    0    0    0    0" + " " +
                         "   0  0  0   0  0" + "  .000  .000  .000");
  const std::string pitching = leaders::WebTeamTotalsLine(ctx, 1, true);
  EXPECT_EQ(pitching, std::string(20, ' ') + "   0   0   0" "    0" "    0    0    0   0  0  0   0    0    0" + " " +
                          "   0   0" + "    " + "  .000  0" + "   .00");
}

}  // namespace
}  // namespace halvar::reports
