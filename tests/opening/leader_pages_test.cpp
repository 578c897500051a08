// The batting, pitching, home-run and club statistics pages of the opening
// page's snapshot chooser, on a small league of hand-set lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

#include "opening/snapshot_page.h"

namespace halvar::opening {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace team = records::team;
namespace tf = records::team_fielding;
using records::PlayerRecord;

constexpr int kWidth = 7620, kHeight = 8957;
int Round(double v) { return static_cast<int>(std::lround(v)); }

struct League {
  std::vector<PlayerRecord> players = std::vector<PlayerRecord>(40);
  std::vector<records::PlayerExtraRecord> extras = std::vector<records::PlayerExtraRecord>(40);
  std::vector<records::TeamRecord> clubs = std::vector<records::TeamRecord>(team::kTableTeams);
  std::vector<records::ParkRecord> parks = std::vector<records::ParkRecord>(5);
  PlayerGrids grids;
  std::vector<TeamFacts> teams;

  League() {
    for (int t : {1, 2, 41}) {
      clubs[t].Set(team::Active, 1);
      clubs[t].Set(team::City, t == 1 ? "Harbor" : t == 2 ? "Ridge" : "Lakeside");
      clubs[t].Set(team::Abbreviation, t == 1 ? "HAR" : t == 2 ? "RID" : "LAK");
      clubs[t].Set(team::Wins, 3);
      clubs[t].Set(team::Losses, 2);
      clubs[t].Set(team::ParkNumber, static_cast<std::int16_t>(t == 41 ? 2 : 1));  // clubs 1 and 2 share a park
    }
    parks[1].Set(records::park::ParkName, "Shore Field");
    parks[2].Set(records::park::ParkName, "Lake Grounds");
    // Batters 1..25 on clubs 1, 2 and 41; pitchers 26..30.
    for (int p = 1; p <= 30; ++p) {
      PlayerRecord& r = players[static_cast<std::size_t>(p)];
      r.Set(player::LastName, "Name" + std::to_string(p));
      r.Set(player::FirstName, "Ed" + std::to_string(p));
      r.Set(player::TeamNumber, static_cast<std::uint8_t>(p % 3 == 0 ? 41 : p % 3 == 1 ? 1 : 2));
      r.Set(player::Year, 1999);
    }
    for (int p = 1; p <= 25; ++p) {
      PlayerRecord& r = players[static_cast<std::size_t>(p)];
      r.Batting(2).Set(bl::AtBats, 20);
      r.Batting(2).Set(bl::Hits, static_cast<std::int16_t>(p % 10));
      r.Batting(5).Set(bl::HomeRuns, static_cast<std::uint8_t>(p <= 12 ? 2 : 0));  // a twelve-way tie
      r.BattingExtra(2).Set(be::Games, 5);
      r.BattingExtra(2).Set(be::StolenBases, static_cast<std::uint8_t>(p == 4 ? 3 : 0));
    }
    players[7].BattingExtra(2).Set(be::GrandSlams, 1);
    players[1].BattingHome().Set(bl::HomeRuns, 4);
    players[2].BattingHome().Set(bl::HomeRuns, 1);
    players[3].BattingHome().Set(bl::HomeRuns, 2);
    const int outs[] = {27, 8, 9, 2, 0};
    for (int i = 0; i < 5; ++i) {
      PlayerRecord& r = players[static_cast<std::size_t>(26 + i)];
      r.Pitching(2).Set(pl::Games, 1);
      r.Pitching(2).Set(pl::OutsPitched, static_cast<std::int16_t>(outs[i]));
      r.Pitching(2).Set(pl::EarnedRuns, static_cast<std::int16_t>(i == 1 ? 1 : 3));
      r.Set(player::Throws, i == 0 ? "L" : "R");
      r.Set(player::Bats, "R");
    }
    players[26].PitchingAllowedVsLeft(2).Set(bl::HomeRuns, 2);
    players[26].PitchingAllowedHome().Set(bl::HomeRuns, 1);
    Rebuild();
  }

  void Rebuild() {
    GridInput in;
    in.players = players;
    in.extras = extras;
    in.fileCount = 39;
    in.clubs = clubs;
    grids = BuildPlayerGrids(in);
    teams = BuildTeamFacts(clubs, 2);
  }

  int draw = 1;

  SnapshotInput Input() {
    SnapshotInput in;
    in.grids = &grids;
    in.teams = teams;
    in.players = players;
    in.extras = extras;
    in.clubs = clubs;
    in.parks = parks;
    in.random = [this](int) { return draw; };
    return in;
  }
};

std::vector<std::string> Titles(const SnapshotPage& page) {
  std::vector<std::string> out;
  for (const PageLabel& l : page.labels)
    if (l.bold && l.back == 0) out.push_back(l.text);
  return out;
}

const PageLabel* Find(const SnapshotPage& page, const std::string& text) {
  for (const PageLabel& l : page.labels)
    if (l.text == text) return &l;
  return nullptr;
}

// The texts of the labels standing on `top` from `left` on, left to right as placed.
std::vector<std::string> RowAt(const SnapshotPage& page, int left, int top, std::size_t count) {
  std::vector<std::string> out;
  for (const PageLabel& l : page.labels)
    if (l.place.top == top && l.place.left >= left && out.size() < count) out.push_back(l.text);
  return out;
}

// The names listed under `title`, in order, up to the next title.
std::vector<std::string> ListUnder(const SnapshotPage& page, const std::string& title) {
  std::vector<std::string> out;
  bool in = false;
  const PageLabel* head = nullptr;
  for (const PageLabel& l : page.labels) {
    if (l.bold && l.back == 0) {
      in = l.text == title;
      if (in) head = &l;
      continue;
    }
    if (in && l.place.left > head->place.left && l.text.rfind("   ", 0) == 0) out.push_back(l.text.substr(3));
  }
  return out;
}

TEST(BattingLeadersPage, TwentyByAverageThenThreeListsOfTen) {
  League f;
  const SnapshotPage page = BattingLeadersPage(f.Input(), kWidth, kHeight);
  const auto titles = Titles(page);
  ASSERT_GE(titles.size(), 1u);
  EXPECT_EQ(titles[0], "Batting Leaders");
  EXPECT_NE(std::find(titles.begin(), titles.end(), "Stolen Bases"), titles.end());
  EXPECT_EQ(ListUnder(page, "Batting Leaders").size(), 20u);  // 25 qualify
  // The home-run tie: ten of twelve, the higher index first.
  const auto homers = ListUnder(page, "Home Runs");
  ASSERT_EQ(homers.size(), 10u);
  EXPECT_EQ(homers.front(), "Name12");
  EXPECT_EQ(homers.back(), "Name3");
  EXPECT_EQ(ListUnder(page, "Stolen Bases"), std::vector<std::string>{"Name4"});
  EXPECT_TRUE(ListUnder(page, "Runs Batted In").empty());
  // The short lists stand side by side, two and a half rows under the table.
  EXPECT_EQ(Find(page, "Runs Batted In")->place.top, Find(page, "Home Runs")->place.top);
  // A leader's row: games with its sign blank, on-base with two blanks after it.
  const PageLabel* name = Find(page, "   Ed19 Name19");  // .450, as Name9: the higher index first
  ASSERT_NE(name, nullptr);
  const auto row = RowAt(page, 0, name->place.top, 18);
  ASSERT_EQ(row.size(), 18u);
  EXPECT_EQ(row[0], " 1");
  EXPECT_EQ(row[3], ".450 ");
  EXPECT_EQ(row[4], " 5 ");
  EXPECT_EQ(row[15], ".450  ");
}

TEST(PitchingLeadersPage, FiguresNoHittersAndThePitchersFigure) {
  League f;
  for (GridRow& r : f.grids.pitchers) r.qualified = true;
  // The leader bats left and throws right: this page's figure goes by the bat.
  f.players[26].Set(records::player::Bats, "L");
  f.players[26].Set(records::player::Throws, "R");
  SnapshotInput in = f.Input();
  SnapshotPage page = PitchingLeadersPage(in, kWidth, kHeight);
  // Without an out a pitcher has no WHIP and comes last.
  struct Case {
    const char* name;
    const char* ip;
    const char* whip;
  };
  const Case cases[] = {{"   Ed27 Name27", "2.2 ", ".000 "}, {"   Ed28 Name28", "3 ", ".000 "},
                        {"   Ed29 Name29", "0.2 ", ".000 "}, {"   Ed30 Name30", "0.0 ", " "}};
  std::vector<int> tops;
  for (const Case& c : cases) {
    const PageLabel* name = Find(page, c.name);
    ASSERT_NE(name, nullptr) << c.name;
    tops.push_back(name->place.top);
    const auto row = RowAt(page, 0, name->place.top, 18);
    ASSERT_EQ(row.size(), 18u) << c.name;
    EXPECT_EQ(row[10], c.ip) << c.name;
    EXPECT_EQ(row[16], c.whip) << c.name;
    EXPECT_EQ(row[4], " 0 ") << "wins keep their sign blank";
  }
  EXPECT_LT(tops[2], tops[3]);
  EXPECT_EQ(Find(page, " None")->link, LabelLink::NoHitters);
  // The labels' dump names that link too (`news --page Pitching --labels`).
  EXPECT_NE(DumpSnapshot(page).find(" no-hitters 0 | None|"), std::string::npos) << DumpSnapshot(page);
  EXPECT_EQ(Find(page, "No Hitters")->place.top, kHeight - 240 - 120);
  // The leader's figure is a pitcher's, with the hand he bats with.
  ASSERT_FALSE(page.pictures.empty());
  EXPECT_EQ(page.pictures[0].player, 26);
  EXPECT_EQ(page.pictures[0].silhouette, Silhouette::PitcherLeft);
  in.noHitterLine = "Name26-HAR";
  page = PitchingLeadersPage(in, kWidth, kHeight);
  EXPECT_NE(Find(page, " Name26-HAR"), nullptr);
}

TEST(HomeRunLeadersPage, PlayersClubsAndParks) {
  League f;
  // Club 1 and club 2 tie on 40 home runs; club 41 has 501, past what is listed.
  for (auto [t, hr] : {std::pair{1, 40}, {2, 40}, {41, 501}})
    f.clubs[static_cast<std::size_t>(t)].Set(team::BattingSplits(team::kSplitHomeRuns, 2, 1), static_cast<std::int16_t>(hr));
  f.clubs[2].TeamBattingTotals(2).Set(records::team_batting::GrandSlams, 2);
  f.clubs[41].TeamBattingTotals(2).Set(records::team_batting::GrandSlams, 1);
  SnapshotPage page = HomeRunLeadersPage(f.Input(), kWidth, kHeight);
  EXPECT_EQ(Titles(page), (std::vector<std::string>{"Home Run Leaders", "Home Runs - Team", "Home Runs Allowed - Park",
                                                    "Grand Slams - Player", "  Home Runs Allowed - Team",
                                                    "HR's Allowed - Pitcher", "Grand Slams - Team"}));
  EXPECT_EQ(ListUnder(page, "Home Run Leaders").size(), 12u);
  EXPECT_EQ(ListUnder(page, "Home Runs - Team"), (std::vector<std::string>{"Harbor", "Ridge"}));
  EXPECT_EQ(ListUnder(page, "Grand Slams - Team"), (std::vector<std::string>{"Ridge", "Lakeside"}));
  EXPECT_EQ(ListUnder(page, "Grand Slams - Player"), std::vector<std::string>{"Name7"});
  EXPECT_EQ(ListUnder(page, "HR's Allowed - Pitcher"), std::vector<std::string>{"Name26"});
  // A shared park is listed once a club: club 1's 4, club 2's 1 + 1 against its pitcher, club 41's 2.
  EXPECT_EQ(ListUnder(page, "Home Runs Allowed - Park"),
            (std::vector<std::string>{"Shore Field", "Shore Field", "Lake Grounds"}));
  EXPECT_EQ(Find(page, "   Harbor")->link, LabelLink::Club);
  // A club is listed by its count alone: a slot no longer in use keeps its
  // place; before a game the club lists say so.
  f.clubs[2].Set(team::Active, 0);
  page = HomeRunLeadersPage(f.Input(), kWidth, kHeight);
  EXPECT_EQ(ListUnder(page, "Home Runs - Team"), (std::vector<std::string>{"Harbor", "Ridge"}));
  SnapshotInput real = f.Input();
  real.statisticSet = 1;
  page = HomeRunLeadersPage(real, kWidth, kHeight);
  int notices = 0;
  for (const PageLabel& l : page.labels) notices += l.text == " No Games Played";
  EXPECT_EQ(notices, 4);
}

TEST(TeamStatisticsPage, FourRankingsAcross) {
  League f;
  f.clubs[1].TeamFielding(2).Set(tf::Putouts, 100);
  f.clubs[1].TeamFielding(2).Set(tf::Errors, 5);
  f.clubs[41].TeamFielding(2).Set(tf::Putouts, 100);
  f.clubs[41].TeamFielding(2).Set(tf::Errors, 1);
  f.clubs[1].TeamBattingTotals(2).Set(records::team_batting::Runs, 22);
  f.Rebuild();
  SnapshotPage page = TeamStatisticsPage(f.Input(), kWidth, kHeight);
  EXPECT_EQ(Titles(page), (std::vector<std::string>{"Team Batting", "Runs/Game", "Team Pitching", "Team Fielding"}));
  EXPECT_EQ(Find(page, "Team Batting")->place.left, 119);
  EXPECT_EQ(Find(page, "Team Fielding")->place.left, 5753);
  // A club with no chance at all heads the fielding block (its key is the
  // largest); the city as stored.
  EXPECT_EQ(ListUnder(page, "Team Fielding"),
            (std::vector<std::string>{"Ridge          ", "Lakeside       ", "Harbor         "}));
  EXPECT_NE(Find(page, "4.4 "), nullptr);
  SnapshotInput one = f.Input();
  one.leagueShown = {false, false, true};
  page = TeamStatisticsPage(one, kWidth, kHeight);
  EXPECT_EQ(ListUnder(page, "Runs/Game"), std::vector<std::string>{"Lakeside       "});
  one.statisticSet = 1;
  page = TeamStatisticsPage(one, kWidth, kHeight);
  EXPECT_TRUE(page.borders.empty());
  EXPECT_EQ(Find(page, " No Games Played")->place.width, Find(page, "Team Batting")->place.width);
}

TEST(TeamPages, TablesAndTheDrawnPanelGroups) {
  struct Case {
    SnapshotPage (*page)(const SnapshotInput&, int, int);
    const char* title;
    std::size_t headings;
    int draw;
    std::vector<std::string> panels;
  };
  const Case cases[] = {
      {TeamBattingPage, "  Team Batting", 17, 1, {"Home Runs", "Stolen Bases", "Runs/Game"}},
      {TeamBattingPage, "  Team Batting", 17, 2, {"On Base%", "Slugging%", "On Base + Slugging"}},
      {TeamPitchingPage, "   Team Pitching", 16, 1, {"Strikeouts", "Home Runs Allowed", "Base On Balls"}},
      {TeamPitchingPage, "   Team Pitching", 16, 2, {"Opponent Average", "Starters ERA", "Bullpen ERA"}},
      {TeamFieldingPage, "   Team Fielding", 14, 2, {"Great Plays", "Double Plays", "Errors"}},
  };
  for (const Case& c : cases) {
    League f;
    f.draw = c.draw;
    const SnapshotPage page = c.page(f.Input(), kWidth, kHeight);
    const auto titles = Titles(page);
    ASSERT_EQ(titles.size(), 4u) << c.title;
    EXPECT_EQ(titles[0], c.title);
    EXPECT_EQ(std::vector<std::string>(titles.begin() + 1, titles.end()), c.panels) << c.title << c.draw;
    int headings = 0;
    for (const PageLabel& l : page.labels) headings += !l.bold && l.back == 0 && l.place.top == page.labels[0].place.top;
    EXPECT_EQ(static_cast<std::size_t>(headings), c.headings) << c.title;
    // Three clubs have played: three rows, each leading to its club, and panels side by side.
    EXPECT_EQ(ListUnder(page, c.title).size(), 3u) << c.title;
    EXPECT_EQ(Find(page, c.panels[2])->place.top, Find(page, c.panels[0])->place.top);
    // Before a game: the notice under the title row and in each panel; the title row unframed.
    SnapshotInput real = f.Input();
    real.statisticSet = 1;
    const SnapshotPage before = c.page(real, kWidth, kHeight);
    int notices = 0;
    for (const PageLabel& l : before.labels) notices += l.text == " No Games Played";
    EXPECT_EQ(notices, 4) << c.title;
    EXPECT_EQ(before.borders.size(), 3u) << c.title;
  }
}

// The third panel of a group stops within two label heights of the league list's top,
// which stands above the page's foot; the others run their lines.
TEST(TeamPages, TheLastPanelStopsShortOfTheLeagueList) {
  League f;
  f.draw = 2;
  const SnapshotPage whole = TeamBattingPage(f.Input(), kWidth, kHeight);
  ASSERT_EQ(ListUnder(whole, "On Base + Slugging").size(), 3u);
  SnapshotInput in = f.Input();
  in.leagueListTop = Find(whole, "On Base + Slugging")->place.Bottom() + 1;
  const SnapshotPage cut = TeamBattingPage(in, kWidth, kHeight);
  EXPECT_EQ(ListUnder(cut, "On Base + Slugging").size(), 1u);
  EXPECT_EQ(ListUnder(cut, "On Base%").size(), 3u);
}

TEST(TeamPages, PanelOrders) {
  League f;
  namespace tp = records::team_pitching;
  // Walks allowed: club 41 none, clubs 1 and 2 five each (the lower club first).
  for (auto [t, bb] : {std::pair{1, 5}, {2, 5}, {41, 0}})
    f.clubs[static_cast<std::size_t>(t)].Set(team::PitchingSplits(team::kSplitWalks, 2, 2), static_cast<std::int16_t>(bb));
  for (int t : {1, 2, 41}) f.clubs[static_cast<std::size_t>(t)].TeamPitching(2).Set(tp::OutsPitched, 27);
  f.clubs[2].TeamPitching(2).Set(tp::EarnedRuns, 2);
  f.clubs[41].TeamPitching(2).Set(tp::EarnedRuns, 2);
  f.clubs[1].TeamPitching(2).Set(tp::EarnedRuns, 200);  // past 99 a game: shown as 99.00
  f.Rebuild();
  SnapshotPage page = TeamPitchingPage(f.Input(), kWidth, kHeight);
  EXPECT_EQ(ListUnder(page, "Base On Balls"), (std::vector<std::string>{"Lakeside", "Harbor", "Ridge"}));
  // Equal ERAs: the lower club first; the table keeps the stored city's trailing blanks.
  EXPECT_EQ(ListUnder(page, "   Team Pitching"),
            (std::vector<std::string>{"Ridge          ", "Lakeside       ", "Harbor         "}));
  EXPECT_NE(Find(page, "99.00 "), nullptr);
  // Errors: fewest first; a club without a chance fields .000; five lines with few clubs.
  f.clubs[1].TeamFielding(2).Set(tf::Errors, 4);
  f.clubs[2].TeamFielding(2).Set(tf::Putouts, 50);
  page = TeamFieldingPage(f.Input(), kWidth, kHeight);
  EXPECT_EQ(ListUnder(page, "Errors"), (std::vector<std::string>{"Ridge", "Lakeside", "Harbor"}));
  EXPECT_EQ(ListUnder(page, "Double Plays").size(), 3u);
  EXPECT_TRUE(ListUnder(page, "Great Plays").empty());
  EXPECT_NE(Find(page, ".000 "), nullptr);
}

// SH reads the pitching totals' word after the runs allowed, not the opponents'
// sacrifice hits; Poor reads the kept count whether or not its sum was marked.
TEST(TeamPages, ShutoutAndPoorPlayColumns) {
  League f;
  namespace tp = records::team_pitching;
  f.clubs[1].TeamPitching(2).Set(tp::Shutouts, 3);
  f.clubs[1].Set(team::PitchingSplits(team::kSplitSacrificeHits, 2, 1), 17);
  f.clubs[1].TeamPitching(1).Set(tp::ExtraTotal, 12);
  f.Rebuild();
  const SnapshotPage pitching = TeamPitchingPage(f.Input(), kWidth, kHeight);
  const PageLabel* sh = Find(pitching, "SH ");
  ASSERT_NE(sh, nullptr);
  const PageLabel* harbor = Find(pitching, "   Harbor         ");
  ASSERT_NE(harbor, nullptr);
  const auto cells = RowAt(pitching, sh->place.left, harbor->place.top, 1);
  EXPECT_EQ(cells, std::vector<std::string>{" 3 "});
  const SnapshotPage fielding = TeamFieldingPage(f.Input(), kWidth, kHeight);
  const PageLabel* poor = Find(fielding, "Poor ");
  ASSERT_NE(poor, nullptr);
  const PageLabel* row = Find(fielding, "   Harbor         ");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(RowAt(fielding, poor->place.left, row->place.top, 1), std::vector<std::string>{"12 "});
}

TEST(HighTeamPage, SingleGamesRankedByFigureThenLaterPosting) {
  League f;
  namespace gsr = records::game_score;
  std::vector<records::GameScoreRecord> scores(8);
  const std::vector<std::string> months = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  struct Game {
    int visitor, home, month, day, vr, hr, innings;
  };
  const Game games[] = {{1, 2, 7, 4, 14, 3, 9}, {41, 1, 7, 5, 14, 14, 12}, {2, 41, 0, 6, 20, 0, 9},
                        {1, 41, 13, 1, 25, 0, 9}, {2, 1, 8, 1, 0, 0, 10}, {120, 1, 8, 2, 30, 0, 9}, {2, 41, 8, 3, 1, 2, 9}};
  for (std::size_t n = 1; n <= 7; ++n) {
    const Game& g = games[n - 1];
    auto& r = scores[n];
    r.Set(gsr::VisitorTeam, static_cast<std::uint8_t>(g.visitor));
    r.Set(gsr::HomeTeam, static_cast<std::uint8_t>(g.home));
    r.Set(gsr::Month, static_cast<std::uint8_t>(g.month));
    r.Set(gsr::Day, static_cast<std::uint8_t>(g.day));
    r.Set(gsr::TeamTotals, 1, static_cast<std::uint8_t>(g.vr));
    r.Set(gsr::TeamTotals, 2, static_cast<std::uint8_t>(g.hr));
    r.Set(gsr::Innings, static_cast<std::uint8_t>(g.innings));
    r.Set(gsr::BoxFileName, "BOX" + std::to_string(n));
  }
  SnapshotInput in = f.Input();
  in.monthNames = months;
  in.scores = scores;
  SnapshotPage page = HighTeamPage(in, kWidth, kHeight);
  // Month 0, month 13 and club 120 are never listed; 14 runs twice in game 2 (visitor first), then game 1.
  std::vector<std::string> lines;
  bool under = false;
  for (const PageLabel& l : page.labels) {
    if (l.bold) under = l.text == "Runs - One Team";
    else if (under && l.place.width == Round(0.03 * kWidth)) lines.push_back(l.text + " " + l.boxName);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"14 BOX2", "14 BOX2", "14 BOX1", "3 BOX1", "2 BOX7", "1 BOX7"}));
  EXPECT_NE(Find(page, "Jul 5 (HAR)"), nullptr);
  EXPECT_NE(Find(page, " Lakeside-Harbor"), nullptr);
  EXPECT_NE(Find(page, " Ridge-Harbor"), nullptr);  // no runs at all: the low list's head
  EXPECT_NE(Find(page, "10"), nullptr);              // ten innings: a long game; nine are none
  EXPECT_EQ(Titles(page).size(), 11u);
  in.scores = {};
  page = HighTeamPage(in, kWidth, kHeight);
  ASSERT_EQ(page.labels.size(), 1u);
  EXPECT_EQ(page.labels[0].text, "No Games Played");
}

TEST(HighPlayerPage, StoredRanksInNineCategories) {
  League f;
  namespace tp = records::top_performances;
  const std::vector<std::string> months = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::vector<records::GameScoreRecord> scores(2);
  records::TopPerformancesRecord top;
  top.Set(tp::FormatMark, tp::kFormat);
  struct Entry {
    int rank, amount, club, month;
  };
  // Hits: rank 1 of the hidden league, a month past the year, then two shown.
  for (const Entry e : {Entry{1, 6, 41, 8}, Entry{2, 5, 1, 14}, Entry{3, 5, 2, 8}, Entry{4, 4, 1, 8}}) {
    const std::size_t at = tp::Entry(3, e.rank);
    top.Set(tp::Values, at, static_cast<std::uint8_t>(e.amount));
    top.Set(tp::TeamNumbers, at, static_cast<std::uint8_t>(e.club));
    top.Set(tp::OpponentNumbers, at, std::uint8_t{41});
    top.Set(tp::Months, at, static_cast<std::uint8_t>(e.month));
    top.Set(tp::Days, at, std::uint8_t{14});
    top.Set(tp::GameNumbers, at, static_cast<std::int16_t>(30 + e.rank));
    top.Set(tp::Names, at, "Name" + std::to_string(e.rank));
  }
  SnapshotInput in = f.Input();
  in.monthNames = months;
  in.scores = scores;
  in.top = &top;
  in.leagueShown = {false, true, false};
  in.highlightLeaders = true;
  SnapshotPage page = HighPlayerPage(in, kWidth, kHeight);
  EXPECT_EQ(Titles(page), (std::vector<std::string>{"Hits", "RBI", "Stolen Bases", "Home Runs", "Batting Game Score",
                                                    "Total Bases", "Strikeouts", "Pitching Game Score", "Errors"}));
  const PageLabel* amount = Find(page, "5 ");
  ASSERT_NE(amount, nullptr);
  const auto line = RowAt(page, amount->place.left, amount->place.top, 4);
  EXPECT_EQ(line, (std::vector<std::string>{"5 ", " Name3", "RID", "Aug 14 (LAK)"}));
  EXPECT_EQ(amount->boxName, "BOX33");
  EXPECT_EQ(amount->back, 0xFFFFFFu) << "only the stored rank 1 is the leader";
  EXPECT_NE(Find(page, " Name4"), nullptr);
  EXPECT_EQ(Find(page, " Name1"), nullptr);
  EXPECT_EQ(Find(page, " Name2"), nullptr);
  EXPECT_EQ(Find(page, "Hits")->place.width + 14, Find(page, "Home Runs")->place.width);
  // Another format shows the titles alone; no game posted, the notice alone.
  top.Set(tp::FormatMark, std::uint8_t{'x'});
  page = HighPlayerPage(in, kWidth, kHeight);
  EXPECT_EQ(page.labels.size(), 9u);
  in.scores = {};
  page = HighPlayerPage(in, kWidth, kHeight);
  ASSERT_EQ(page.labels.size(), 1u);
  EXPECT_EQ(page.labels[0].text, "No Games Played");
}

TEST(FavouriteTeamPage, TitleTablesLeadersAndRecentGames) {
  League f;
  namespace sg = records::schedule_game;
  const std::vector<std::string> months = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::vector<std::string> ordinals = {"", "1st", "2nd", "3rd"};
  const std::vector<std::string> positions = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  std::vector<int> divisions(101, 1);
  f.clubs[1].Set(team::Nickname, "Herons");
  f.clubs[1].Set(team::Year, static_cast<std::int16_t>(1927));
  f.clubs[1].Set(team::Wins, 98);
  f.clubs[1].Set(team::Losses, 56);
  f.clubs[1].Set(team::Streak, static_cast<std::int16_t>(5));
  f.players[4].Fielding(6, 1).Set(records::fielding_line::Games, 12);  // a shortstop in the real set
  std::vector<records::ScheduleGameRecord> schedule(16);
  for (std::size_t n = 1; n <= 15; ++n) {
    auto& g = schedule[n];
    g.Set(sg::VisitorTeam, static_cast<std::uint8_t>(n % 2 == 0 ? 1 : 2));
    g.Set(sg::HomeTeam, static_cast<std::uint8_t>(n % 2 == 0 ? 2 : 1));
    g.Set(sg::Status, "P");
    g.Set(sg::Month, std::uint8_t{7});
    g.Set(sg::Day, static_cast<std::uint8_t>(n));
    g.Set(sg::TeamTotals, sg::kVisitorRuns, std::uint8_t{3});
    g.Set(sg::TeamTotals, sg::kHomeRuns, static_cast<std::uint8_t>(n == 15 ? 3 : 2));
    g.Set(sg::BoxFileName, "BOX" + std::to_string(n));
  }
  SnapshotInput in = f.Input();
  in.monthNames = months;
  in.ordinals = ordinals;
  in.positionNames = positions;
  in.divisions = divisions;
  in.schedule = schedule;
  SnapshotPage page = FavouriteTeamPage(in, 1, kWidth, kHeight);
  EXPECT_EQ(page.labels[0].text, "  1927 Herons   98-56    1st Place  5 Game Winning Streak ");
  // The club's winning run keeps the line's designed left; a batter's streak moves it to the edge.
  ASSERT_NE(Find(page, " 5 Game Winning Streak "), nullptr);
  EXPECT_EQ(Find(page, " 5 Game Winning Streak ")->place.left, 90);
  EXPECT_EQ(Find(page, " 5 Game Winning Streak ")->place.top, 8055);
  // Players are measured against the games played: half a plate appearance a game.
  EXPECT_EQ(Find(page, " Ed4 Name4 SS"), nullptr);
  f.clubs[1].Set(team::Wins, 3);
  f.clubs[1].Set(team::Losses, 2);
  in = f.Input();
  in.monthNames = months;
  in.ordinals = ordinals;
  in.positionNames = positions;
  in.divisions = divisions;
  in.schedule = schedule;
  page = FavouriteTeamPage(in, 1, kWidth, kHeight);
  EXPECT_NE(Find(page, " Ed4 Name4 SS"), nullptr);
  // Club 1's batters only, the leader of a column in bold.
  EXPECT_EQ(Find(page, " Ed2 Name2"), nullptr);
  int boldAverages = 0;
  for (const PageLabel& l : page.labels) boldAverages += l.bold && l.text == ".450 ";
  EXPECT_EQ(boldAverages, 1);
  // Thirteen games, the last first; a tie is the home club's win.
  const PageLabel* last = Find(page, "Jul  15");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(RowAt(page, last->place.left, last->place.top, 4), (std::vector<std::string>{"Jul  15", "W", " 3- 3", "   Ridge"}));
  EXPECT_EQ(last->boxName, "BOX15");
  EXPECT_EQ(Find(page, "Jul  2"), nullptr);
  EXPECT_NE(Find(page, "Jul  3"), nullptr);
  // No logo file in the logo folder: its place stays empty; with one of more
  // than 10 bytes the logo stands at the right under the title.
  EXPECT_TRUE(page.pictures.empty());
  {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "favourite-page-logos";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "herons.jpg") << "not a picture, but long enough";
    f.clubs[1].Set(team::LogoName, "herons.jpg");
    in.logoFolder = folder.string();
    page = FavouriteTeamPage(in, 1, kWidth, kHeight);
    ASSERT_EQ(page.pictures.size(), 1u);  // the logo; no manager picture
    EXPECT_TRUE(page.pictures[0].logo);
    in.logoFolder.clear();
    std::filesystem::remove_all(folder);
  }
  // The manager's picture stands 100 under the logo, or at the top (40) when
  // no logo is shown.
  {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "favourite-page-manager";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "herons.jpg") << "not a picture, but long enough";
    std::ofstream(folder / "manager.jpg") << std::string(60, 'x');
    std::vector<std::string> managers(81);
    managers[1] = "manager.jpg";
    in.managerPictures = managers;
    in.photoFolder = folder.string() + "/";
    in.logoFolder = folder.string();
    f.clubs[1].Set(team::LogoName, "herons.jpg");
    page = FavouriteTeamPage(in, 1, kWidth, kHeight);
    ASSERT_EQ(page.pictures.size(), 2u);
    EXPECT_EQ(page.pictures[1].place.top, page.pictures[0].place.Bottom() + 100);
    f.clubs[1].Set(team::LogoName, "");
    page = FavouriteTeamPage(in, 1, kWidth, kHeight);
    ASSERT_EQ(page.pictures.size(), 1u);
    EXPECT_FALSE(page.pictures[0].logo);
    EXPECT_EQ(page.pictures[0].place.top, 40) << "no logo shown: the manager's picture moves up";
    // A logo file long enough that does not load is not shown either.
    f.clubs[1].Set(team::LogoName, "herons.jpg");
    in.pictureLoads = [](const std::string& path) { return !path.ends_with("herons.jpg"); };
    page = FavouriteTeamPage(in, 1, kWidth, kHeight);
    ASSERT_EQ(page.pictures.size(), 1u);
    EXPECT_FALSE(page.pictures[0].logo);
    EXPECT_EQ(page.pictures[0].place.top, 40);
    in.pictureLoads = {};
    in.managerPictures = {};
    in.photoFolder.clear();
    in.logoFolder.clear();
    std::filesystem::remove_all(folder);
  }
  // A player's hitting streak outshines the club's; its longer line gets the
  // room it needs, short of the recent games beside the pitching table.
  f.players[4].BattingExtra(2).Set(be::CurrentHitStreak, static_cast<std::uint8_t>(13));
  page = FavouriteTeamPage(in, 1, kWidth, kHeight);
  const PageLabel* streak = Find(page, " Name4 With A 13 Game Hittting Streak ");
  ASSERT_NE(streak, nullptr);
  EXPECT_EQ(streak->place.left, 40);
  EXPECT_GE(streak->place.width, kWidth * 2 / 5);
  EXPECT_LT(streak->place.Right(), Find(page, "Jul  15")->place.left);
  // The chooser's club entries: the stored city fields, by city.
  std::vector<std::string> names;
  for (const auto& e : SnapshotTeamEntries(f.clubs)) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Harbor         ", "Lakeside       ", "Ridge          "}));
}

}  // namespace
}  // namespace halvar::opening
