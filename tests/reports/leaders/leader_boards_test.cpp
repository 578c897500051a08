#include "reports/leaders/leader_boards.h"
#include "reports/leaders/leaders_by_date.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/files/league_state.h"
#include "league/files/names.h"
#include "records/game_setup_record.h"
#include "support/fresh_state.h"
#include "support/lopsided_park_league.h"

namespace halvar::reports::leaders {
namespace {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace tm = records::team;
using records::PlayerRecord;

constexpr int kReplay = 2;

// A small league: club 1 "AAA" and club 2 "BBB", 100 games played each.
struct Fixture {
  LeaderTable table;
  std::vector<records::TeamRecord> clubs = std::vector<records::TeamRecord>(tm::kTableTeams);
  Fixture() {
    table.players.assign(1, PlayerRecord{});
    table.extras.assign(1, records::PlayerExtraRecord{});
    for (int c : {1, 2}) {
      clubs[static_cast<std::size_t>(c)].Set(tm::Abbreviation, std::string(c == 1 ? "AAA" : "BBB"));
      clubs[static_cast<std::size_t>(c)].Set(tm::Wins, std::int16_t{50});
      clubs[static_cast<std::size_t>(c)].Set(tm::Losses, std::int16_t{50});
    }
  }
  PlayerRecord& Add(const std::string& last, int club, int ab, int hits, const std::string& bats = "R") {
    PlayerRecord p;
    p.Set(pl::LastName, last);
    p.Set(pl::FirstName, std::string("Al"));
    p.Set(pl::ShortName, "A. " + last);
    p.Set(pl::Bats, bats);
    p.Set(pl::TeamNumber, static_cast<std::uint8_t>(club));
    p.Set(pl::Year, std::int16_t{1927});
    p.Set(pl::League, std::int16_t{1});
    p.BattingVsRight(kReplay).Set(bl::AtBats, static_cast<std::int16_t>(ab));
    p.BattingVsRight(kReplay).Set(bl::Hits, static_cast<std::int16_t>(hits));
    table.players.push_back(p);
    table.extras.emplace_back();
    return table.players.back();
  }
  BoardContext Context() const {
    BoardContext ctx;
    ctx.table = &table;
    ctx.clubs = clubs;
    ctx.set = kReplay;
    return ctx;
  }
};

TEST(RankedInsertion, TiesAtTheCutOffKeepTheFirstMet) {
  Ranking r(2);
  RankedInsertion(r, 1, 0.300);
  RankedInsertion(r, 2, 0.250);
  RankedInsertion(r, 3, 0.250);  // equal to rank 2: stays out
  EXPECT_EQ(r.players, (std::vector<int>{0, 1, 2}));
  RankedInsertion(r, 4, 0.400);
  EXPECT_EQ(r.players, (std::vector<int>{0, 4, 1}));
  RankedInsertion(r, 5, 0);  // nothing at 0 or below enters
  RankedInsertion(r, 6, -1);
  EXPECT_EQ(r.players, (std::vector<int>{0, 4, 1}));
  Ranking none(0);
  RankedInsertion(none, 7, 1);
  EXPECT_EQ(none.players[0], 7);  // the scratch slot, never shown
}

TEST(TeamIncluded, EntriesNameTheirClubs) {
  struct Case {
    int choice, first, last;
  } cases[] = {{0, 1, 80}, {1, 1, 40}, {2, 41, 80}, {3, 1, 10}, {7, 41, 50}, {10, 71, 80}};
  for (const auto& c : cases) {
    const auto inc = TeamIncludedFor(c.choice);
    for (int club = 0; club < 100; ++club)
      EXPECT_EQ(inc[static_cast<std::size_t>(club)] == 1, club >= c.first && club <= c.last)
          << "entry " << c.choice << " club " << club;
  }
}

TEST(BattingGrids, HeadingRowsAndQualifier) {
  Fixture f;
  f.Add("Lefty", 1, 400, 140, "L");
  f.Add("Switch", 2, 400, 120, "B");
  f.Add("Short", 1, 300, 150);  // 300 plate appearances in 100 games: short of 310
  auto ctx = f.Context();
  const auto fam = BattingGrids(ctx);
  ASSERT_EQ(fam.primary.rows.size(), 3u);
  EXPECT_EQ(fam.primary.rows[0], kBattingHeading);
  EXPECT_EQ(fam.primary.rows[0].size(), 91u);
  EXPECT_EQ(fam.primary.rows[1].substr(0, 23), "  1 Lefty,Al*          ");
  EXPECT_EQ(fam.primary.rows[1].substr(23, 7), "    AAA");
  EXPECT_EQ(fam.primary.rows[1].size(), 91u);
  EXPECT_EQ(fam.primary.rows[1].substr(30, 6), "  .350");
  EXPECT_EQ(fam.primary.rows[2].substr(0, 30), "  2 Switch,Al#             BBB");
  // The hand's mark: "S" as the editors write a switch hitter, a blank or unknown hand none.
  for (const auto& [bats, mark] : {std::pair{"S", "# "}, std::pair{" ", "  "}, std::pair{"X", "  "}}) {
    Fixture g;
    g.Add("Hand", 1, 400, 140, bats);
    const auto row = BattingGrids(g.Context()).primary.rows.at(1);
    EXPECT_EQ(row.substr(0, 23), std::string("  1 Hand,Al") + mark + std::string(10, ' ')) << bats;
  }
  EXPECT_EQ(fam.primary.entries, (std::vector<int>{0, 1, 2}));
  // Hits: the short one leads a counting category, where no minimum applies.
  const auto& hits = fam.categories[3];
  EXPECT_EQ(hits.rows[0], "    Hits");
  EXPECT_EQ(hits.rows[1], " 1 A. Short     AAA   150");
  EXPECT_EQ(hits.rows[1].size(), 25u);
  // Nobody has a home line: "Not Available".
  EXPECT_EQ(fam.categories[27].rows[1], kNotAvailable);
}

TEST(BattingGrids, NoneAndAnEmptyFilterLeaveHeadingsOnly) {
  Fixture f;
  f.Add("Lefty", 1, 400, 140);
  auto ctx = f.Context();
  ctx.primaryCount = 0;
  ctx.subCount = 0;
  auto fam = BattingGrids(ctx);
  EXPECT_EQ(fam.primary.rows.size(), 1u);
  EXPECT_EQ(fam.categories[0].rows, (std::vector<std::string>{"    Doubles", kNotAvailable}));
  ctx = f.Context();
  ctx.teamIncluded = TeamIncludedFor(2);  // club 1 is not in the second league
  fam = BattingGrids(ctx);
  EXPECT_EQ(fam.primary.rows.size(), 1u);
}

TEST(PitchingGrids, EraAndTheHandsFaced) {
  Fixture f;
  auto& p = f.Add("Arm", 1, 0, 0);
  p.PitchingAllowedVsRight(kReplay).Set(bl::AtBats, 300);
  p.PitchingAllowedVsRight(kReplay).Set(bl::Hits, 60);
  p.Pitching(kReplay).Set(pt::OutsPitched, 300);
  p.Pitching(kReplay).Set(pt::EarnedRuns, 30);
  p.Pitching(kReplay).Set(pt::Wins, 10);
  p.Pitching(kReplay).Set(pt::Losses, 5);
  const auto fam = PitchingGrids(f.Context());
  ASSERT_EQ(fam.primary.rows.size(), 2u);
  EXPECT_EQ(fam.primary.rows[0].size(), 92u);
  EXPECT_EQ(fam.primary.rows[1].substr(29, 6), "  2.70");
  EXPECT_EQ(fam.primary.rows[1].size(), 92u);
  // He faced right-handed batters only: qualified on innings, he leads against left-handers at .000.
  EXPECT_EQ(fam.categories[31].rows[1].substr(20), "  .200");
  EXPECT_EQ(fam.categories[30].rows[1].substr(20), "  .000");
}

TEST(FieldingGrids, ChancesMustExceedTheFactorAndASeasonWithoutEraGamesTakesOne) {
  namespace fl = records::fielding_line;
  Fixture f;
  const auto shortstop = [&](const std::string& last, int year, int errors) {
    auto& p = f.Add(last, 1, 0, 0);
    p.Set(pl::Year, static_cast<std::int16_t>(year));
    for (int set : {1, kReplay}) {
      auto line = p.Fielding(6, set);
      line.Set(fl::Games, std::uint8_t{100});
      line.Set(fl::Putouts, std::int16_t{100});
      line.Set(fl::Assists, std::int16_t{100});
      line.Set(fl::Errors, static_cast<std::uint8_t>(errors));
    }
  };
  shortstop("Exact", 1927, 0);  // 200 chances in 100 games: 2 a game, not above it
  shortstop("OneMore", 1927, 1);
  shortstop("Early", 1875, 1);  // a season before the era table's first
  auto ctx = f.Context();
  ctx.set = 1;
  ctx.eraGames = [](int year, int) { return year >= 1876 ? 100 : 0; };
  const auto fam = FieldingGrids(ctx, 6);
  // The early season has no era games: one team game, so he qualifies too.
  ASSERT_EQ(fam.primary.rows.size(), 3u);
  EXPECT_EQ(fam.primary.rows[0].size(), 74u);
  EXPECT_EQ(fam.primary.rows[1], "  1 OneMore,Al            AAA 100  100  100   1   0   0     -    -    .995");
  EXPECT_EQ(fam.primary.rows[2].substr(0, 12), "  2 Early,Al");
  // Games ranks all three, the early season too.
  EXPECT_EQ(fam.categories[0].rows.size(), 4u);
  EXPECT_EQ(fam.categories[0].entries[3], 3);
  EXPECT_EQ(fam.categories[7].rows[1], kNotAvailable);  // poor plays: replay only
  EXPECT_FALSE(fam.categories[9].visible);
  EXPECT_FALSE(fam.categories[10].visible);
  EXPECT_EQ(fam.categories[10].rows[0], std::string(27, ' '));
}

TEST(RunsSaved, AgainstTheLeagueNorm) {
  rosters::card::FieldingCounts rf;
  rf.greatPlays = 10;
  rf.errors = 2;
  rf.putouts = 20;
  rf.assists = 5;
  rf.doublePlays = 1;
  // 5 - 0.8 + 1 + 0.25 + 0.1 + 2.5 = 8.05 over 300 outs against 0.01 a out: 5.05, so 5.
  EXPECT_EQ(RunsSavedAgainstNorm(rf, 9, 300, 0.01), 5);
  EXPECT_EQ(RunsSavedAgainstNorm(rf, 9, 0, 0.01), 0);
  league::PositionFieldingTotals none;
  EXPECT_EQ(RunsSavedNorms(none)[2], 0);  // no outs at catcher: no norm
}

TEST(LeaderBoardReport, SectionsAndColumns) {
  Fixture f;
  f.Add("Lefty", 1, 400, 140);
  auto ctx = f.Context();
  ctx.subCount = 0;
  const auto none = LeaderBoardReportLines(ctx, ReportSections{false, false, false, false, false});
  EXPECT_EQ(none, (std::vector<std::string>{"    Halvar! PC Leader Boards", ""}));
  const auto lines = LeaderBoardReportLines(ctx, ReportSections{true, false, false, false, false});
  // Title, blank, heading, one leader, blank; then each block is its headings and a blank.
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[2], kBattingHeading);
  EXPECT_EQ(lines[5].substr(0, 11), "    Doubles");
  EXPECT_EQ(lines[5].substr(29, 8), "    Hits");
  EXPECT_EQ(lines[5].substr(59, 8), "    Runs");
  EXPECT_EQ(lines[5].substr(89), "    Stolen Bases");
  EXPECT_EQ(lines[6], "");
  // Two ranks where no grid has a second row: that line still reaches the
  // fourth column with blanks, to column 90.
  ctx.subCount = 2;
  const auto ranked = LeaderBoardReportLines(ctx, ReportSections{true, false, false, false, false});
  ASSERT_GE(ranked.size(), 8u);
  EXPECT_NE(ranked[6].find("Lefty"), std::string::npos) << ranked[6];
  EXPECT_EQ(ranked[7], std::string(89, ' '));
}

// "Batting +" alone writes the category grids as they were last built, with
// that build's rows; "Batting" rebuilds them first.
TEST(LeaderBoardReport, PlusSectionWritesTheGridsAsTheyStand) {
  Fixture f;
  f.Add("Lefty", 1, 400, 140);
  auto ctx = f.Context();
  ctx.subCount = 0;
  LeaderFamily batting = BattingGrids(ctx), pitching;
  batting.categories[12].rows = {"    Standing", "  1 Kept,Row"};
  ctx.subCount = 5;  // more ranks now than the kept grid was built with
  const auto plus = LeaderBoardReportLines(ctx, ReportSections{false, true, false, false, false}, batting, pitching);
  ASSERT_GE(plus.size(), 4u);
  EXPECT_EQ(plus[2].substr(0, 12), "    Standing");
  EXPECT_EQ(plus[3].substr(0, 12), "  1 Kept,Row");
  const auto rebuilt = LeaderBoardReportLines(ctx, ReportSections{true, true, false, false, false}, batting, pitching);
  for (const auto& line : rebuilt) EXPECT_EQ(line.find("Standing"), std::string::npos) << line;
}

// A heading click's sort: numbers as numbers (".333" above ".05", "12" above
// "9"), names as text, equal rows in their order, the rows' players moved along.
TEST(GridHeadingSortTest, NumbersAsNumbersAndTextAsText) {
  TeamReportGrid g;
  g.rows = {{"Baker,Al", "9", ".05"}, {"Cole,Ed", "12", ".333"}, {"Adams,Bo", "9", ".250"}};
  g.entries = {1, 2, 3};
  struct Case {
    std::size_t column;
    bool descending;
    std::vector<int> entries;
  } cases[] = {{1, true, {2, 1, 3}}, {1, false, {1, 3, 2}}, {2, true, {2, 3, 1}}, {0, false, {3, 1, 2}}, {0, true, {2, 1, 3}}};
  for (const auto& c : cases) {
    TeamReportGrid sorted = g;
    SortGridRows(sorted, c.column, c.descending);
    EXPECT_EQ(sorted.entries, c.entries) << "column " << c.column << (c.descending ? " descending" : " ascending");
    EXPECT_EQ(sorted.rows[0][0], g.rows[static_cast<std::size_t>(c.entries[0] - 1)][0]);
  }
}

// The leader boards' ERA+ divides by the park factor of the blend of both
// hands' run levels, the reference park's being blended the same way.
class LeaderBoardEraPlus : public halvar::testing::FreshStateTest {};

TEST_F(LeaderBoardEraPlus, ParkFactorBlendsBothHands) {
  halvar::testing::SetUpLopsidedParkLeague();
  const PlayerRecord pitcher = halvar::testing::LopsidedParkPitcher();
  const auto in = CurrentTestSources(ReplayLeagueNorms{}).plus(pitcher, 1);
  ASSERT_TRUE(in);
  EXPECT_NEAR(in->eraParkAdjustment, halvar::testing::kLopsidedParkFactor, 1e-5);
  EXPECT_DOUBLE_EQ(in->leagueEra, halvar::testing::kLopsidedLeagueEra);
}

}  // namespace
}  // namespace halvar::reports::leaders

namespace halvar::reports::leaders {
namespace {

// A custom board's "SAVE%" counts saves beyond the chances as chances, and the
// chances shown after it on the same board read them raised.
TEST(CustomLeaderReport, SavesBeyondTheChancesRaiseTheChancesReadAfter) {
  const testing::FreshProgramState fresh;
  league::LoadStatCategoryNames();
  constexpr int kReport = 20;
  auto& setup = league::League().setup.GameSetup;
  setup.Set(records::game_setup::LeaderBoardColumn(kReport, 1), std::int16_t{178});  // Save%
  setup.Set(records::game_setup::LeaderBoardColumn(kReport, 2), std::int16_t{160});  // Save Opportunities
  Fixture f;
  PlayerRecord& closer = f.Add("Closer", 1, 0, 0);
  closer.Pitching(kReplay).Set(pt::Games, std::uint8_t{40});
  closer.Pitching(kReplay).Set(pt::Saves, std::uint8_t{30});
  closer.Pitching(kReplay).Set(pt::SaveOpportunities, std::uint8_t{20});
  auto ctx = f.Context();
  ctx.subCount = 1;
  const auto lines = CustomLeaderReportLines(ctx, kReport, &f.table).lines;
  std::string leaders;
  for (const auto& l : lines)
    if (l.find("Closer") != std::string::npos) leaders = l;
  ASSERT_FALSE(leaders.empty());
  EXPECT_EQ(leaders.substr(0, 26), " 1 A. Closer   AAA100.000 ");
  EXPECT_EQ(leaders.substr(28), " 1 A. Closer   AAA     30 ");  // 30 chances, not the 20 stored
  // The window's table keeps them raised for its later boards.
  EXPECT_EQ(f.table.players.back().Pitching(kReplay).Get(pt::SaveOpportunities), 30);
}

// The report's line ends: with no leaders the headings stand on consecutive
// lines; a rank row with its fourth cell written ends there, one without it
// is finished by the next section's line end, so no empty line follows it.
// The last line is left open unless a fourth cell ended it.
TEST(CustomLeaderReport, LineEndsFollowTheFourthCell) {
  const testing::FreshProgramState fresh;
  league::LoadStatCategoryNames();
  constexpr int kReport = 21;
  auto& setup = league::League().setup.GameSetup;
  const auto put = [&](int slot, int number) {
    setup.Set(records::game_setup::LeaderBoardColumn(kReport, static_cast<std::size_t>(slot)), static_cast<std::int16_t>(number));
  };
  put(1, 3), put(2, 3), put(3, 3), put(4, 3);  // Hits in all four columns
  put(5, 3);                                   // Hits alone
  put(9, 3);
  Fixture f;
  f.Add("Slugger", 1, 400, 140).BattingVsRight(kReplay).Set(bl::AtBats, std::int16_t{400});
  auto ctx = f.Context();
  // A heading with one name still reaches the fourth name's column.
  const std::string lone = "   Hits" + std::string(91 - 7, ' ');
  const std::string full = "   Hits                        Hits                         Hits                           Hits";
  const std::string fullRow =
      " 1 A. Slugger  AAA    140    1 A. Slugger  AAA    140     1 A. Slugger  AAA    140     1 A. Slugger  AAA    140 ";
  using season::LastLine;
  struct Case {
    int ranks;
    bool lastSections;  // sections 2 and 3 (one column each) kept
    std::vector<std::string> tail;  // the lines after the title and its two empty lines
    LastLine last;
  } cases[] = {
      {0, true, {full, lone, lone}, LastLine::Open},
      {1, true, {full, fullRow, "", lone, " 1 A. Slugger  AAA    140 ", lone, " 1 A. Slugger  AAA    140 "}, LastLine::Open},
      {0, false, {full}, LastLine::Open},
      {1, false, {full, fullRow}, LastLine::Ended},
  };
  for (const Case& c : cases) {
    ctx.subCount = c.ranks;
    put(5, c.lastSections ? 3 : 0), put(9, c.lastSections ? 3 : 0);
    const auto report = CustomLeaderReportLines(ctx, kReport);
    const auto& lines = report.lines;
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), c.tail) << c.ranks << " ranks";
    EXPECT_EQ(report.last, c.last) << c.ranks << " ranks, " << c.lastSections;
  }
}

// A column whose category stores nothing for a player ranks him on his
// batting average.
TEST(CustomLeaderReport, WhatStoresNothingRanksOnTheBattingAverage) {
  const testing::FreshProgramState fresh;
  league::LoadStatCategoryNames();
  constexpr int kReport = 22;
  auto& setup = league::League().setup.GameSetup;
  setup.Set(records::game_setup::LeaderBoardColumn(kReport, 1), std::int16_t{611});  // SB Jump
  setup.Set(records::game_setup::LeaderBoardColumn(kReport, 2), std::int16_t{6});    // Home Runs
  Fixture f;
  f.Add("Rated", 1, 400, 100).Set(pl::StealJumpRating, std::uint8_t{104});
  f.Add("Unrated", 2, 400, 120).BattingVsRight(kReplay).Set(bl::HomeRuns, std::uint8_t{9});
  auto ctx = f.Context();
  ctx.subCount = 2;
  const auto lines = CustomLeaderReportLines(ctx, kReport).lines;
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[4], " 1 A. Rated    AAA      4    1 A. Unrated  BBB      9 ");
  EXPECT_EQ(lines[5], " 2 A. Unrated  BBB     .3 ");
}

// A board never named is zero bytes in the setup; the list shows it blank.
TEST(CustomLeaderReport, ANameNeverGivenIsBlank) {
  const testing::FreshProgramState fresh;
  auto& setup = league::League().setup.GameSetup;
  setup.Set(records::game_setup::LeaderBoardLayoutNames, 30, std::string(20, '\0'));
  const std::string name = CustomLeaderReportNames()[30];
  EXPECT_EQ(name.find('\0'), std::string::npos);
  EXPECT_EQ(name, std::string(name.size(), ' '));
}

}  // namespace
}  // namespace halvar::reports::leaders
