// The league web site's pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "platform/files.h"
#include "records/box_header_record.h"
#include "records/game_score_record.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "reports/leaders/web_pages.h"
#include "reports/html_page.h"
#include "reports/report_state.h"
#include "reports/web_site.h"
#include "season/box/report_text.h"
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

// The home page, line for line: one preformatted text from the standings to
// the upcoming games, the links inside it; what the league typed is escaped.
TEST_F(WebSiteTest, TheHomePageIsOneTextInItsOwnFrame) {
  WebSiteChoice choice;
  choice.boxScores = 1;
  auto& lg = league::League();
  lg.setup.EditionCreditText = "Notice";
  lg.schedule.ScoresCount = 2;
  lg.schedule.ScoresTable[1].Set(records::game_score::Status, "P");
  lg.schedule.ScoresTable[1].Set(records::game_score::Headline, "Pell <River> wins");
  lg.schedule.ScoresTable[2].Set(records::game_score::Status, "U");
  Club(1).Set(team::ManagerName, "Orrin Pellow");
  const std::string page = WebHomePage({"  Pell <River>  8  10"}, choice);
  const std::string expected =
      "<htmL>\r\n<HEAD>\r\n<TITLE>    Fixture &quot;League&quot;</TITLE>\r\n</HEAD>\r\n<HR>\r\n<FONT  COLOR=BLUE>\r\n"
      "<body bgcolor=ANTIQUEWHITE>\r\n<H1>Fixture &quot;League&quot;</H1>\r\n</FONT>\r\n<HR>\r\n<FONT  FACE=COURIER NEW>\r\n"
      "<BODY>\r\n<PRE>\r\n<BASEFONT FACE=COURIER NEW>\r\n  Pell &lt;River&gt;  8  10\r\n\r\n"
      // The link rows, two blanks after each link, the rule ending the second row.
      "<HR>\r\n<A HREF=\r\nrecords.htm>League Record Book</A>  <A HREF=battingleaders.htm>Batting Leaders</A>  "
      "<A HREF=pitchingleaders.htm>Pitching Leaders</A>  <A HREF=teamcharts.htm>Team Charts</A>  \r\n"
      "<A HREF=injuryreport.htm>Injury Report</A>  <A HREF=allstar.htm>All-Star Voting</A>  <HR>\r\n"
      // An unplayed entry is passed over.
      "<FONT  COLOR=BLUE FACE=ARIAL>\r\n<H1>Recent Games            </H1>\r\n</FONT>\r\n"
      "<A HREF=\r\nbox1.htm>Pell &lt;River&gt; wins</A>\r\n<HR>\r\n"
      // Three clubs by city: one full row, then the closing tag on a line of its own.
      "\r\n<A HREF=\r\nteampage1.htm>Harrowgate  Orrin Pellow      </A>       <A HREF=\r\nteampage41.htm>" +
      EscapeHtmlAscii(WebTeamLinkLabel(41)) + "</A>       <A HREF=\r\nteampage2.htm>" + EscapeHtmlAscii(WebTeamLinkLabel(2)) +
      "</A>       \r\n</A>\r\n"
      "<FONT  COLOR=339933 FACE=ARIAL>\r\n<H1>Upcoming Games          </H1>\r\n</FONT>\r\n"
      "April  5 Harrowgate @ Pell &lt;River&gt;\r\n<HR>\r\n"
      "</PRE>\r\n</FONT>\r\n<HR>\r\n<ADDRESS>\r\nNotice\r\n</ADDRESS>\r\n</BODY>\r\n</htmL>\r\n";
  EXPECT_EQ(page, expected);
  // Nothing chosen: the standings, an empty line, an empty link row and one rule.
  const WebSiteChoice none{false, false, false, false, false, false, false, false, 0};
  EXPECT_EQ(WebHomePage({"S"}, none).substr(page.find("<BASEFONT")),
            "<BASEFONT FACE=COURIER NEW>\r\nS\r\n\r\n\r\n<HR>\r\n</PRE>\r\n</FONT>\r\n<HR>\r\n<ADDRESS>\r\nNotice\r\n"
            "</ADDRESS>\r\n</BODY>\r\n</htmL>\r\n");
}

// The club links: city and manager in 30 characters.
TEST_F(WebSiteTest, TheClubLinksNameTheirCityAndManager) {
  Club(1).Set(team::City, "Harrowgate");
  Club(1).Set(team::ManagerName, "Orrin Pellow");
  Club(41).Set(team::City, "A Very Long City Name");
  Club(41).Set(team::ManagerName, "Delmont Varsh-Harrow");
  Club(2).Set(team::ManagerName, "");
  EXPECT_EQ(WebTeamLinkLabel(1), "Harrowgate  Orrin Pellow      ");
  EXPECT_EQ(WebTeamLinkLabel(41), "A Very Long Cit  Delmont Varsh") << "the stored city, the whole cut at 30";
  EXPECT_EQ(WebTeamLinkLabel(2), "Pell <River>" + std::string(18, ' ')) << "no manager: the city and blanks";
}

TEST_F(WebSiteTest, ABoxPageHasNoTitleAndEightyWholeLines) {
  league::League().setup.EditionCreditText = "Notice";
  auto box = std::make_unique<season::BoxState>();
  box->BoxHeader.Set(records::box_header::BoxLines(1), "Able & Baker <3>");
  const std::string page = WebBoxPage("Harrowgate 5 Pell <River> 3", *box);
  EXPECT_EQ(page.rfind("<htmL>\r\n<HEAD>\r\n<H1>Harrowgate 5 Pell &lt;River&gt; 3</H1>\r\n</HEAD>\r\n<HR>\r\n"
                       "<FONT   FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\n<BASEFONT FACE=COURIER NEW COLOR=NAVY>\r\n"
                       "Able &amp; Baker &lt;3&gt;" + std::string(134, ' ') + "\r\n",
                       0),
            0u)
      << page;
  EXPECT_EQ(page.find("<TITLE>"), std::string::npos);
  // The unused lines of the box are blanks, not NULs.
  EXPECT_EQ(page.find('\0'), std::string::npos);
  EXPECT_NE(page.find(std::string(150, ' ') + "\r\n</PRE>\r\n</FONT>\r\n<HR>\r\n<ADDRESS>\r\nNotice\r\n"), std::string::npos);
  std::size_t lines = 0;
  for (std::size_t at = page.find("NAVY>\r\n") + 7; page.compare(at, 6, "</PRE>") != 0; at = page.find("\r\n", at) + 2) ++lines;
  EXPECT_EQ(lines, 80u);
}

TEST_F(WebSiteTest, AReportPageHasTheSharedFrame) {
  league::League().setup.EditionCreditText = "Notice";
  EXPECT_EQ(WebReportPage(" Records", {"  A <b>  ", ""}, true),
            "<htmL>\r\n<HEAD>\r\n<TITLE>Fixture &quot;League&quot;</TITLE>\r\n</HEAD>\r\n<FONT  COLOR=BLUE>\r\n"
            "<body bgcolor=ANTIQUEWHITE>\r\n<H1>Fixture &quot;League&quot; Records" + std::string(14, ' ') + "</H1>\r\n</FONT>\r\n<HR>\r\n"
            "<FONT   FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\n<BASEFONT FACE=COURIER NEW>\r\n  A &lt;b&gt;  \r\n\r\n"
            "</PRE>\r\n</FONT>\r\n<HR>\r\n<ADDRESS>\r\nNotice\r\n</ADDRESS>\r\n</BODY>\r\n</htmL>\r\n");
  // The zone is counted on the text as typed: "<H1>", 16 and 8 characters fill two zones.
  // A leaders heading: a rule, then the line in red after two blanks, its own blanks kept.
  WebPage body;
  WebFrameBody(body, {" League Leaders", "LEAGUE LEADERS"}, true);
  EXPECT_EQ(body.Text(), "<BASEFONT FACE=COURIER NEW>\r\n<HR>\r\n<FONT COLOR=RED FACE=ARIAL>\r\n<H2>   League Leaders</H2>\r\n"
                         "</FONT>\r\n\r\nLEAGUE LEADERS\r\n");
  EXPECT_EQ(ToNextPrintZone("<H1>Recent Games"), "<H1>Recent Games" + std::string(12, ' '));
  EXPECT_EQ(ToNextPrintZone(std::string(14, 'x')), std::string(14, 'x') + std::string(14, ' '));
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

// A site whose box pages stop at a box file not there is not finished, and
// the window says which file stopped them instead of "Website finished!".
TEST_F(WebSiteTest, ABoxFileNotThereStopsTheBoxPagesAndTheSiteIsNotFinished) {
  league.Write();
  {
    platform::RecordFile teams(testing::FixtureLeague::File(team::kFileName), records::TeamRecord::kRecordLength);
    ASSERT_TRUE(teams.Write(80, records::TeamRecord{}.span()));
    records::GameScoreRecord played;
    played.Set(records::game_score::VisitorTeam, 1);
    played.Set(records::game_score::HomeTeam, 2);
    played.Set(records::game_score::Status, "P");
    played.Set(records::game_score::BoxFileName, "BOX1");
    platform::RecordFile scores(testing::FixtureLeague::File(league::kScoresFileName),
                                records::game_score::kRecordLength);
    ASSERT_TRUE(scores.Write(1, played.span()));
  }
  WebSiteChoice choice;
  choice.boxScores = 6;
  ASSERT_TRUE(BuildWebSite(choice));
  EXPECT_FALSE(league.dialogs.Mentions("Website finished!"));
  EXPECT_TRUE(league.dialogs.Mentions("The web site is not finished: the box pages stop at game 1: its box file "));
  EXPECT_TRUE(league.dialogs.Titled("Website Not Finished"));
  // Given a stop to fill, the caller says it: no message at all.
  const std::size_t told = league.dialogs.messages.size();
  WebBoxStop stop;
  ASSERT_TRUE(BuildWebSite(choice, {}, &stop));
  EXPECT_NE(stop.text.find("BOX1.BOX is not there"), std::string::npos) << stop.text;
  EXPECT_FALSE(stop.damaged);
  EXPECT_EQ(league.dialogs.messages.size(), told);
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
  EXPECT_NE(page->find(std::string(105, '_') + "\r\n</PRE>"), std::string::npos) << *page;
  // The Fielding box is not the pages' to set: ticked (as the window starts),
  // each page carries the fielding boards after its own; cleared, neither does.
  for (const bool fielding : {true, false}) {
    WebSiteChoice choice{false, true, true, false, false, false, false, false, 0};
    choice.leadersFielding = fielding;
    ASSERT_TRUE(leaders::BuildLeagueWebSite(choice));
    for (const char* name : {"battingleaders.htm", "pitchingleaders.htm"}) {
      const std::string text = platform::ReadWholeFile(SiteFolder() / name).value_or("");
      EXPECT_EQ(text.find("   Fielding: ") != std::string::npos, fielding) << name;
    }
  }
}

// The team pages drive the team reports on the replay figures, and the
// setup keeps that set for the window's next opening.
TEST_F(WebSiteTest, TheTeamPagesLeaveTheTeamReportsOnTheReplayFigures) {
  namespace gs = records::game_setup;
  league.Write();
  league::League().setup.GameSetup.Set(gs::TeamReportSetting17177, std::uint8_t{1});
  league::SaveGameSetup();
  WebSiteChoice choice{false, false, false, false, false, false, true, false, 0};
  ASSERT_TRUE(leaders::BuildLeagueWebSite(choice));
  league::LoadGameSetup();
  EXPECT_EQ(league::League().setup.GameSetup.Get(gs::TeamReportSetting17177), 2);
}

// The leaders pages and the charts: the shared frame, the charts on paper,
// no rule under either title; the report file is left holding what the last
// page was made of, and the pages are written in the site's order.
TEST_F(WebSiteTest, TheLeadersAndChartsPagesHaveTheSharedFrame) {
  league.Write();
  {
    platform::RecordFile teams(testing::FixtureLeague::File(team::kFileName), records::TeamRecord::kRecordLength);
    ASSERT_TRUE(teams.Write(80, records::TeamRecord{}.span()));
  }
  WebSiteChoice choice{false, true, true, true, false, false, false, false, 0};
  ASSERT_TRUE(leaders::BuildLeagueWebSite(choice));
  const struct {
    const char* page;
    const char* title;
    bool paper;
  } cases[] = {{"battingleaders.htm", " Batting Leaders", false},
               {"pitchingleaders.htm", " Pitching Leaders", false},
               {"teamcharts.htm", " Team Charts", true}};
  // The name as the address book, read again by the build, has it.
  const std::string name = league::League().records.LeagueDisplayName;
  auto blanks = [&](const std::string& suffix) {
    const std::string typed = "<H1>" + name + suffix;
    return ToNextPrintZone(typed).size() - typed.size();
  };
  for (const auto& c : cases) {
    const auto page = platform::ReadWholeFile(SiteFolder() / c.page);
    ASSERT_TRUE(page) << c.page;
    const std::string head = "<htmL>\r\n<HEAD>\r\n<TITLE>" + EscapeHtmlAscii(name) + "</TITLE>\r\n</HEAD>\r\n<FONT  COLOR=BLUE>\r\n" +
                             std::string(c.paper ? "<body bgcolor=ANTIQUEWHITE>\r\n" : "") +
                             "<H1>" + EscapeHtmlAscii(name) + c.title + std::string(blanks(c.title), ' ') + "</H1>\r\n</FONT>\r\n<FONT   FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\n<BASEFONT FACE=COURIER NEW>\r\n";
    EXPECT_EQ(page->rfind(head, 0), 0u) << c.page << "\n" << *page;
  }
  const auto report = season::ReadReportFile();
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report.back(), "") << "the charts come last: their grids end with an empty line";
}

// The leaders pages cover the league the league reports last covered.
TEST_F(WebSiteTest, TheLeadersPagesCoverTheLeagueOfTheLeagueReports) {
  league.Write();
  {
    platform::RecordFile teams(testing::FixtureLeague::File(team::kFileName), records::TeamRecord::kRecordLength);
    ASSERT_TRUE(teams.Write(80, records::TeamRecord{}.span()));
  }
  WebSiteChoice choice{false, true, false, false, false, false, false, false, 0};
  std::string pages[3], allStars[3];
  for (int c = 0; c <= 2; ++c) {
    Viewer().ReportLeagueChoice = c;
    choice.allStarVoting = false;
    ASSERT_TRUE(leaders::BuildLeagueWebSite(choice));
    pages[c] = platform::ReadWholeFile(SiteFolder() / "battingleaders.htm").value_or("");
    // The report file is left with the page's report and the rule of underscores.
    EXPECT_EQ(season::ReadReportFile().back(), std::string(105, '_'));
    // The all-star vote after them counts the same league's clubs.
    choice.allStarVoting = true;
    ASSERT_TRUE(leaders::BuildLeagueWebSite(choice));
    allStars[c] = platform::ReadWholeFile(SiteFolder() / "allstar.htm").value_or("");
  }
  EXPECT_NE(pages[1], pages[2]);
  EXPECT_EQ(pages[0].size() >= pages[1].size() && pages[0].size() >= pages[2].size(), true);
  EXPECT_NE(allStars[1], allStars[2]);
  EXPECT_NE(allStars[0], allStars[1]);
  // With no leaders page the vote is over both leagues.
  Viewer().ReportLeagueChoice = 1;
  choice.battingLeaders = false;
  ASSERT_TRUE(leaders::BuildLeagueWebSite(choice));
  EXPECT_EQ(platform::ReadWholeFile(SiteFolder() / "allstar.htm").value_or(""), allStars[0]);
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
