// The league player table over the bundled 1927 American League: headings,
// the row rules, the 5000-row cap that raises the playing-time floor, the
// print lines, and release and delete changing only the team values.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/ratings/season_usage.h"
#include "maintenance/player_table_actions.h"
#include "maintenance/player_table_categories.h"
#include "maintenance/player_table_view.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "reports/league_lists.h"
#include "support/game_fixture.h"

namespace halvar::maintenance::player_table {
namespace {

namespace fs = std::filesystem;
namespace pl = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace tm = records::team;
namespace gs = records::game_setup;

constexpr int kUserLayout = 46;

class PlayerTableView : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    ASSERT_TRUE(reports::LoadLeaguePlayerTable());
    LoadTablePlayoffStats();
  }

  // The category whose abbreviation is `abbreviation` (the first such).
  static int Category(const std::string& abbreviation) {
    const auto& names = league::League().names.StatNames;
    for (int k = 1; k <= 800; ++k)
      if (platform::Trim(names[static_cast<std::size_t>(k)]) == abbreviation) return k;
    return 0;
  }
  static int CategoryNamed(const std::string& longName) {
    const auto& names = league::League().names.StatCategoryNames;
    for (int k = 1; k <= 800; ++k)
      if (platform::UCase(platform::Trim(names[static_cast<std::size_t>(k)])) == longName) return k;
    return 0;
  }
  // A user layout of the given categories.
  static void UserLayout(const std::vector<int>& categories, const std::string& name = "Mine") {
    auto& setup = league::League().setup.GameSetup;
    setup.Set(gs::DatabaseViewLayoutNames, static_cast<std::size_t>(kUserLayout), name);
    for (int c = 1; c <= kLayoutColumns; ++c)
      setup.Set(gs::ReportLayoutColumn(kUserLayout, static_cast<std::size_t>(c)),
                static_cast<std::int16_t>(static_cast<std::size_t>(c) <= categories.size() ? categories[static_cast<std::size_t>(c) - 1] : 0));
  }
  static Filters AllBatters(int layout = kUserLayout) {
    Filters f = FiltersFor(layout, 1, 0);
    f.batMin = 0;
    return f;
  }

  testing::SeasonGame season_{"1927", "AL"};
};

// The replay set rates players against the norms the opening page's pass keeps.
TEST_F(PlayerTableView, ReplayNormsAreTheOpeningPagesKeptOnes) {
  auto& kept = league::League().teams.ReplayNorms;
  kept = {};
  kept.summed = true;
  kept.average[1] = 0.281;
  kept.onBase[1] = 0.344;
  kept.slugging[1] = 0.399;
  kept.earnedRunAverage[2] = 3.91;
  const reports::ReplayLeagueNorms norms = ComputeReplayNorms();
  EXPECT_DOUBLE_EQ(norms.ba[1], 0.281);
  EXPECT_DOUBLE_EQ(norms.obp[1], 0.344);
  EXPECT_DOUBLE_EQ(norms.slg[1], 0.399);
  EXPECT_DOUBLE_EQ(norms.era[2], 3.91);
  EXPECT_DOUBLE_EQ(norms.era[1], 0.0) << "a league the pass left without norms keeps 0";
  kept = {};
}

TEST_F(PlayerTableView, HeadingsTakeTheirBlanksAndPairsFromOddColumns) {
  const int h = Category("H"), ab = Category("AB"), avg = Category("Avg") ? Category("Avg") : Category("AVG");
  const int ip = Category("IP"), era = Category("ERA");
  ASSERT_TRUE(h && ab && avg && ip && era);
  // Columns 3 and 4 hold the same category: shown once; 4 and 5 (an even start) twice.
  UserLayout({h, ab, ab, avg, ip, ip, era});
  Grid g;
  DisplayHeader(g, AllBatters(), 0);
  ASSERT_EQ(g.Cols(), 10);
  EXPECT_EQ(g.Cell(0, 1), "Mine");
  EXPECT_EQ(g.Cell(0, 2), "Team");
  EXPECT_EQ(g.Cell(0, 3), "     H");
  EXPECT_EQ(g.Cell(0, 4), "   AB");
  EXPECT_EQ(g.Cell(0, 5), "   AB") << "4 and 5 are not a pair";
  EXPECT_EQ(platform::Trim(g.Cell(0, 6)), platform::Trim(league::League().names.StatNames[static_cast<std::size_t>(avg)]));
  EXPECT_EQ(g.Cell(0, 7), "        IP");
  EXPECT_EQ(g.Cell(0, 8), "") << "7 and 8 are a pair";
  EXPECT_EQ(g.Cell(0, 9), "     ERA");
  EXPECT_EQ(g.widths[7], 600);
  // With one option ticked the pairs move one place: 3 (the option) and 4 differ.
  Filters f = AllBatters();
  f.yearCheck = true;
  DisplayHeader(g, f, 0);
  EXPECT_EQ(g.Cell(0, 3), "Year");
  EXPECT_EQ(g.Cell(0, 5), "   AB");
  EXPECT_EQ(g.Cell(0, 6), "") << "5 and 6 are a pair now";
  // A value column with no salary mode is counted but has no heading.
  f.valueCheck = true;
  DisplayHeader(g, f, 2);
  EXPECT_EQ(g.Cell(0, 4), "");
  EXPECT_EQ(g.Cell(0, 5), "     H");
  // The name heading is right-trimmed only: a leading blank stays.
  UserLayout({h}, " Mine  ");
  DisplayHeader(g, AllBatters(), 0);
  EXPECT_EQ(g.Cell(0, 1), " Mine");
  // An empty layout: the three fixed columns alone; a number past 800 is repaired.
  UserLayout({900});
  DisplayHeader(g, AllBatters(), 0);
  EXPECT_EQ(g.Cols(), 3);
  EXPECT_EQ(league::League().setup.GameSetup.Get(gs::ReportLayoutColumn(kUserLayout, 1)), 0);
}

TEST_F(PlayerTableView, RowRules) {
  auto& players = league::League().rules.DatabasePlayers;
  const int count = league::League().rules.DatabasePlayerCount;
  // Find a batter of club 5 and make copies to test team values and free agents.
  int batter = 0;
  for (int e = 1; e <= count && !batter; ++e)
    if (players[static_cast<std::size_t>(e)].Get(pl::TeamNumber) == 5 &&
        players[static_cast<std::size_t>(e)].BattingVsRight(1).Get(bl::AtBats) > 300)
      batter = e;
  ASSERT_GT(batter, 0);
  const std::string last = platform::Trim(players[static_cast<std::size_t>(batter)].Get(pl::LastName));
  UserLayout({Category("AB")}, "Basic Batting");

  auto listed = [&](const Filters& f, int entry) {
    const Grid g = DisplayData(f);
    return std::find(g.found.begin() + 1, g.found.end(), entry) != g.found.end();
  };
  Filters f = AllBatters();
  EXPECT_TRUE(listed(f, batter));
  f.search = platform::Left(last, 3);
  EXPECT_TRUE(listed(f, batter)) << "the start of the last name";
  f.search = last + " ";
  EXPECT_FALSE(listed(f, batter)) << "the comma follows the last name";
  f.search.clear();
  // Team value 105: not with the real set; with the replay set only with replay games.
  players[static_cast<std::size_t>(batter)].Set(pl::TeamNumber, std::uint8_t{105});
  EXPECT_FALSE(listed(f, batter));
  Filters replay = AllBatters();
  replay.statSet = 2;
  players[static_cast<std::size_t>(batter)].BattingExtra(2).Set(be::Games, std::int16_t{0});
  EXPECT_FALSE(listed(replay, batter));
  players[static_cast<std::size_t>(batter)].BattingExtra(2).Set(be::Games, std::int16_t{3});
  players[static_cast<std::size_t>(batter)].BattingVsRight(2).Set(bl::AtBats, std::int16_t{10});
  const Grid g = DisplayData(replay);
  const auto row = std::find(g.found.begin() + 1, g.found.end(), batter) - g.found.begin();
  ASSERT_LT(row, g.Rows());
  EXPECT_EQ(g.Cell(static_cast<int>(row), 2), league::League().teams.TeamTable[5].Get(tm::Abbreviation));
  // A free agent shows his original club, or FA* without one.
  players[static_cast<std::size_t>(batter)].Set(pl::TeamNumber, std::uint8_t{99});
  players[static_cast<std::size_t>(batter)].Set(pl::OriginalTeam, "NYA");
  f.freeAgentCheck = true;
  Grid fa = DisplayData(f);
  auto cellOf = [&](const Grid& grid) {
    const auto r = std::find(grid.found.begin() + 1, grid.found.end(), batter) - grid.found.begin();
    return r < grid.Rows() ? grid.Cell(static_cast<int>(r), 2) : std::string("(not listed)");
  };
  EXPECT_EQ(cellOf(fa), "NYA*");
  players[static_cast<std::size_t>(batter)].Set(pl::OriginalTeam, "");
  EXPECT_EQ(cellOf(DisplayData(f)), "FA*");
  f.freeAgentCheck = false;
  EXPECT_FALSE(listed(f, batter)) << "free agents only with their box ticked";
  // The years before 1880 are raised, in memory, and a year text of 1870 to 2100 filters.
  f.freeAgentCheck = true;
  f.firstYear = "1928";
  EXPECT_FALSE(listed(f, batter));
  f.firstYear = "1875";
  EXPECT_TRUE(listed(f, batter));
}

// The shipped layouts 22 to 25 take the row condition and the pitching
// marker of their names: a batting layout drops a player with no plate
// appearance, a pitching one a player with no game pitched and marks a
// left-handed thrower.
TEST_F(PlayerTableView, ShippedSpecialLayoutsTakeTheirNamesConditions) {
  auto& players = league::League().rules.DatabasePlayers;
  const int count = league::League().rules.DatabasePlayerCount;
  int batter = 0, lefty = 0;
  for (int e = 1; e <= count; ++e) {
    const auto& p = players[static_cast<std::size_t>(e)];
    if (!batter && p.Pitching(1).Get(records::pitching_line::Games) == 0 && p.BattingVsRight(1).Get(bl::AtBats) > 300)
      batter = e;
    if (!lefty && p.Pitching(1).Get(records::pitching_line::Games) > 10 && p.Get(pl::Throws) == "L" &&
        p.Get(pl::Bats) != "L" && p.Get(pl::Bats) != "S")
      lefty = e;
  }
  ASSERT_GT(batter, 0);
  ASSERT_GT(lefty, 0);
  auto rowOf = [](const Grid& g, int entry) {
    const auto r = std::find(g.found.begin() + 1, g.found.end(), entry) - g.found.begin();
    return r < g.Rows() ? static_cast<int>(r) : 0;
  };
  auto filters = [](int layout) {
    Filters f = FiltersFor(layout, 1, 0);
    f.batterPitcher = 2;
    f.batMin = 0;
    f.pitchMin = 0;
    return f;
  };
  const struct {
    int layout;
    const char* name;
    bool pitching;
  } cases[] = {{22, "Vorn Batting", false}, {23, "Vorn Pitching", true},
               {24, "Quarendel Batting", false}, {25, "Quarendel Pitching", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(LayoutName(c.layout), c.name);
    if (c.pitching) {
      const Grid g = DisplayData(filters(c.layout));
      EXPECT_EQ(rowOf(g, batter), 0) << "no game pitched";
      ASSERT_GT(rowOf(g, lefty), 0);
      EXPECT_TRUE(g.Cell(rowOf(g, lefty), 1).ends_with("*")) << "the thrower's hand marks the name";
    } else {
      auto& p = players[static_cast<std::size_t>(lefty)];
      const auto kept = p;
      for (auto line : {p.BattingVsLeft(1), p.BattingVsRight(1)}) {
        for (auto field : {bl::AtBats, bl::Walks}) line.Set(field, std::int16_t{0});
        for (auto field : {bl::HitByPitch, bl::SacrificeHits, bl::SacrificeFlies}) line.Set(field, std::uint8_t{0});
      }
      EXPECT_EQ(rowOf(DisplayData(filters(c.layout)), lefty), 0) << "no plate appearance";
      p = kept;
      EXPECT_GT(rowOf(DisplayData(filters(c.layout)), lefty), 0);
    }
  }
}

// The durability cell derives the player's durability from his real usage
// first: a value set by hand does not show.
TEST_F(PlayerTableView, DurabilityIsDerivedWhenShown) {
  auto& players = league::League().rules.DatabasePlayers;
  int batter = 0;
  for (int e = 1; e <= league::League().rules.DatabasePlayerCount && !batter; ++e)
    if (players[static_cast<std::size_t>(e)].BattingVsRight(1).Get(bl::AtBats) > 300) batter = e;
  ASSERT_GT(batter, 0);
  league::DeriveDatabasePlayerDurability(batter);
  const int derived = players[static_cast<std::size_t>(batter)].Get(pl::Durability);
  players[static_cast<std::size_t>(batter)].Set(pl::Durability, static_cast<std::uint8_t>(derived == 1 ? 5 : 1));
  UserLayout({CategoryNamed("DURABILITY")});
  const Grid g = DisplayData(AllBatters());
  const auto at = std::find(g.found.begin() + 1, g.found.end(), batter);
  ASSERT_NE(at, g.found.end());
  EXPECT_EQ(platform::Trim(g.Cell(static_cast<int>(at - g.found.begin()), 3)), std::to_string(derived));
  EXPECT_EQ(players[static_cast<std::size_t>(batter)].Get(pl::Durability), derived);
}

// A specialty pitch coded below the list shows the first pitch and leaves
// that code in the table entry.
TEST_F(PlayerTableView, ASpecialtyPitchBelowTheListIsSetToItsFirstWhenShown) {
  auto& players = league::League().rules.DatabasePlayers;
  int batter = 0;
  for (int e = 1; e <= league::League().rules.DatabasePlayerCount && !batter; ++e)
    if (players[static_cast<std::size_t>(e)].BattingVsRight(1).Get(bl::AtBats) > 300) batter = e;
  ASSERT_GT(batter, 0);
  players[static_cast<std::size_t>(batter)].Set(pl::SpecialtyPitch, std::uint8_t{50});
  UserLayout({CategoryNamed("SPECIALTY PITCH")});
  const Grid g = DisplayData(AllBatters());
  const auto at = std::find(g.found.begin() + 1, g.found.end(), batter);
  ASSERT_NE(at, g.found.end());
  EXPECT_EQ(g.Cell(static_cast<int>(at - g.found.begin()), 3), "Fastball");
  EXPECT_EQ(players[static_cast<std::size_t>(batter)].Get(pl::SpecialtyPitch), 100);
}

TEST_F(PlayerTableView, NoPlayerGivesTheHeadingAlone) {
  UserLayout({Category("AB")});
  Filters f = AllBatters();
  f.search = "Zzzz";
  const Grid g = DisplayData(f);
  EXPECT_EQ(g.Rows(), 1);
  EXPECT_EQ(g.found.size(), 1u);
  EXPECT_FALSE(g.notAllDisplayed);
  EXPECT_EQ(PrintLines(g, "All").size(), 1u) << "the heading line alone";
}

TEST_F(PlayerTableView, MoreThan5000PlayersRaiseTheFloor) {
  auto& rules = league::League().rules;
  const records::PlayerRecord model = rules.DatabasePlayers[1];
  // 6000 batters of club 1; entry e has e / 50 real at bats and walks.
  rules.DatabasePlayers.assign(6001, model);
  for (int e = 1; e <= 6000; ++e) {
    auto& p = rules.DatabasePlayers[static_cast<std::size_t>(e)];
    p.Set(pl::TeamNumber, std::uint8_t{1});
    p.Set(pl::RecordNumber, static_cast<std::int16_t>(e));
    p.Set(pl::DisplayWithBatters, std::uint8_t{1});
    p.RealBattingTotals().Set(bl::AtBats, static_cast<std::int16_t>(e / 50));
    p.RealBattingTotals().Set(bl::Walks, std::int16_t{0});
    p.Pitching(1).Set(records::pitching_line::OutsPitched, std::int16_t{0});
    p.BattingVsRight(1).Set(bl::AtBats, std::int16_t{10});
    p.Set(pl::HideFromLeaders, std::uint8_t{0});
  }
  rules.DatabasePlayerCount = 6000;
  TableExtras().DatabasePlayoffStats.assign(6001, records::PlayoffStatsRecord{});
  UserLayout({Category("AB")});
  Grid g = DisplayData(AllBatters());
  EXPECT_TRUE(g.notAllDisplayed);
  EXPECT_EQ(g.floor, 100) << "entries below 5000 had fewer than 100";
  EXPECT_EQ(g.Players(), 6000 - 4999);
  for (int r = 1; r < g.Rows(); ++r) {
    const int entry = g.found[static_cast<std::size_t>(r)];
    EXPECT_EQ(g.Cell(r, g.Cols() - 1), std::to_string(entry)) << "row " << r;
    EXPECT_GE(rules.DatabasePlayers[static_cast<std::size_t>(entry)].RealBattingTotals().Get(bl::AtBats), 100);
  }
  // Exactly 5000: all listed, no notice.
  rules.DatabasePlayerCount = 5000;
  g = DisplayData(AllBatters());
  EXPECT_FALSE(g.notAllDisplayed);
  EXPECT_EQ(g.Players(), 5000);
}

TEST_F(PlayerTableView, PrintLinesCutAndAlign) {
  UserLayout({Category("AB"), Category("H")});
  Grid g = DisplayData(AllBatters());
  ASSERT_GT(g.Players(), 10);
  const auto lines = PrintLines(g, "10");
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0].substr(0, 4), "    ");
  EXPECT_EQ(lines[1].substr(0, 4), "  1 ");
  EXPECT_EQ(lines[1].size(), 30u + 4 + 4) << "two columns of the larger of 4 and the heading + 1";
  EXPECT_EQ(PrintLines(g, "All").size(), static_cast<std::size_t>(g.Rows()));
  EXPECT_EQ(PrintWidth("SPECIALTY"), 15);
  EXPECT_EQ(PrintWidth("VAL(M)"), 12);
  EXPECT_EQ(PrintWidth("TA\"/G"), 6);
}

TEST_F(PlayerTableView, SortComparesNumbersAsNumbers) {
  UserLayout({Category("AB")});
  Grid g = DisplayData(AllBatters());
  SortGrid(g, 3, 2);
  for (int r = 2; r < g.Rows(); ++r) EXPECT_GE(platform::Val(g.Cell(r - 1, 3)), platform::Val(g.Cell(r, 3)));
  for (int r = 1; r < g.Rows(); ++r) EXPECT_EQ(g.Cell(r, 0), std::to_string(r));
}

TEST_F(PlayerTableView, BuiltInLayoutChoicesComeBackToTheirDefaults) {
  LayoutChoices changed = StoredChoices(2);
  changed.bats = 2;
  StoreChoices(2, changed);
  const LayoutChoices c = ChooseLayout(2);  // "Basic Pitching"
  EXPECT_EQ(c.bats, 0);
  EXPECT_EQ(c.batterPitcher, 1);
  EXPECT_EQ(c.pitchMin, 1);
  EXPECT_EQ(c.batMin, 0);
  EXPECT_EQ(ChooseLayout(5).fieldingMin, 7) << "Fielding: C wants 100 games there";
  LayoutChoices mine{};
  mine.bats = 3;
  StoreChoices(kUserLayout, mine);
  EXPECT_EQ(ChooseLayout(kUserLayout).bats, 3) << "a user layout keeps its choices";
}

// Release and delete change the team value of each listed record in the file
// and nothing else of it, whatever the table in memory holds (a stale record
// number, a recomputed durability, the year floor).
TEST_F(PlayerTableView, ReleaseAndDeleteChangeOnlyTheTeamValues) {
  auto& players = league::League().rules.DatabasePlayers;
  const fs::path dir = platform::HostPath(league::League().folders.LeagueFolder);
  const auto before = *platform::ReadWholeFile(dir / "BBPLAYER");
  const auto teamsBefore = *platform::ReadWholeFile(dir / "Teamdata");
  // Two players of club 3's roster.
  const auto& club = league::League().teams.TeamTable[3];
  const int a = club.Get(tm::RosterRecordNumbers, 1), b = club.Get(tm::RosterRecordNumbers, 2);
  ASSERT_TRUE(a > 0 && b > 0);
  players[static_cast<std::size_t>(a)].Set(pl::RecordNumber, static_cast<std::int16_t>(b));  // stale
  players[static_cast<std::size_t>(a)].Set(pl::Durability, std::uint8_t{77});

  for (const Removal kind : {Removal::Release, Removal::Delete}) {
    const auto done = RemoveFoundPlayers(kind, {a}, 0);
    ASSERT_TRUE(done.done) << done.message;
    const auto after = *platform::ReadWholeFile(dir / "BBPLAYER");
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (i == static_cast<std::size_t>(a - 1) * pl::kRecordLength + pl::TeamNumber.offset) {
        EXPECT_EQ(static_cast<std::uint8_t>(after[i]), kind == Removal::Release ? 99 : 0);
        continue;
      }
      ASSERT_EQ(after[i], before[i]) << "byte " << i << " of the player file";
    }
  }
  const auto teamsAfter = *platform::ReadWholeFile(dir / "Teamdata");
  records::TeamRecord t;
  league::leaguefile::GetRecord(teamsAfter, tm::kRecordLength, 3, t.span());
  EXPECT_EQ(t.Get(tm::RosterRecordNumbers, 1), 0) << "off his club's roster";
  EXPECT_EQ(t.Get(tm::RosterRecordNumbers, 2), b);
  EXPECT_EQ(RemovalQuestion(Removal::Release, 1), "Release 1 player to the free agent pool?");
  EXPECT_EQ(RemovalQuestion(Removal::Delete, 1), "Delete 1 players?");
  EXPECT_NE(teamsAfter, teamsBefore);
}

// A listed row past the player file (one player's two clubs summed, or an
// entry the file no longer holds) is skipped with its reason; the other rows
// are released as the loop releases every one.
TEST_F(PlayerTableView, ARowPastThePlayerFileIsSkippedAndTheRestReleased) {
  const fs::path dir = platform::HostPath(league::League().folders.LeagueFolder);
  const auto before = *platform::ReadWholeFile(dir / "BBPLAYER");
  auto& rules = league::League().rules;
  const int count = static_cast<int>(pl::RecordCount(before.size()));
  // The view appends a combined entry after the file's last, labelled by its two clubs.
  rules.DatabasePlayers.resize(static_cast<std::size_t>(count) + 2);
  records::PlayerRecord combined = rules.DatabasePlayers[1];
  combined.Set(pl::FirstName, std::string("Joe"));
  combined.Set(pl::LastName, std::string("Traded"));
  rules.DatabasePlayers[static_cast<std::size_t>(count) + 1] = combined;
  TableExtras().CombinedPlayerTeams.assign(static_cast<std::size_t>(count) + 2, std::string());
  TableExtras().CombinedPlayerTeams[static_cast<std::size_t>(count) + 1] = "NYA-BOS";

  const auto done = RemoveFoundPlayers(Removal::Release, {count + 1, 1, 999999}, 0);
  ASSERT_TRUE(done.done) << done.message;
  EXPECT_EQ(done.removed, 1);
  ASSERT_EQ(done.skipped.size(), 2u);
  EXPECT_NE(done.skipped[0].find("Joe Traded (NYA-BOS)"), std::string::npos) << done.skipped[0];
  EXPECT_NE(done.skipped[1].find("not in the player file"), std::string::npos) << done.skipped[1];
  const auto after = *platform::ReadWholeFile(dir / "BBPLAYER");
  ASSERT_EQ(after.size(), before.size()) << "nothing written past the file";
  EXPECT_EQ(static_cast<std::uint8_t>(after[pl::TeamNumber.offset]), 99) << "record 1 released";
  EXPECT_EQ(after.substr(pl::kRecordLength), before.substr(pl::kRecordLength));
}

TEST_F(PlayerTableView, StatKeyNamesEachColumn) {
  UserLayout({Category("AB"), 0, Category("H")});
  const auto lines = StatKeyLines(kUserLayout);
  ASSERT_EQ(lines.size(), 2u + 2 + 2);
  EXPECT_EQ(lines[2].substr(0, 15), std::string(13, ' ') + "AB");
  EXPECT_EQ(lines.back(), std::string(15, ' ') + "Rp Replay Stat");
}

}  // namespace
}  // namespace halvar::maintenance::player_table
