/*
 * Runs WhatIfReport over a table with one batter and checks his row cell by cell, then checks
 * which filters keep the row and which drop it. The fixture puts him in entry 1 and replaces the
 * park and season-rate lookups with lambdas, so the expected figures can be worked out by hand. Of
 * the cells, column 4 holds his own hits and column 15 the projected ones. The report takes the
 * table by reference and may write to it, which the last test depends on.
 */
#include "reports/leaders/what_if.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/fresh_state.h"

namespace halvar::reports::leaders {
namespace {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace tm = records::team;

constexpr int kHome = 5, kTarget = 7;

class WhatIfTest : public halvar::testing::FreshStateTest {
 protected:
  WhatIfTest() {
    // Entry 0 is a blank placeholder, so the batter pushed below lands at index 1; fileCount does
    // not count the placeholder.
    table.players.assign(1, records::PlayerRecord{});
    records::PlayerRecord p;
    p.Set(pl::LastName, std::string("Lefty"));
    p.Set(pl::FirstName, std::string("Al"));
    p.Set(pl::Bats, std::string("L"));
    p.Set(pl::TeamNumber, std::uint8_t{1});
    p.Set(pl::Year, std::int16_t{1927});
    p.Set(pl::League, std::int16_t{2});
    p.Set(pl::HomePark, std::int16_t{kHome});
    p.Set(pl::RecordNumber, std::int16_t{1});
    p.BattingVsRight(1).Set(bl::AtBats, 500);
    p.BattingVsRight(1).Set(bl::Hits, 150);
    table.players.push_back(p);
    table.fileCount = 1;
    // A park other than these two has no value, which is how the tests reach the empty projection.
    sources.parkValue = [](int park, int, int, int) -> std::optional<int> {
      if (park == kHome) return 100;
      if (park == kTarget) return 110;
      return std::nullopt;
    };
    // Captures the fixture, not a copy of the rate, so a test can change ownRate between two
    // reports. Years other than 1927 give 100.
    sources.eraRate = [this](int year, int, int) -> std::optional<double> { return year == 1927 ? ownRate : 100.0; };
  }
  LeaderTable table;
  WhatIfSources sources;
  double ownRate = 50;
};

TEST_F(WhatIfTest, AParkTenPointsKinderLiftsTheHitsByItsRatio) {
  // Ten points of park value yield 5 percent, half the difference. His 150 hits then become 157.5,
  // and the cell drops the fraction.
  EXPECT_DOUBLE_EQ(ParkRatio(110, 100), 1.05);
  WhatIfChoice c;
  c.targetPark = kTarget;
  const auto g = WhatIfReport(table, c, sources);
  ASSERT_EQ(g.rows.size(), 1u);
  EXPECT_EQ(g.rows[0][4], "150");
  EXPECT_EQ(g.rows[0][15], "157");  // Int(157.5)
  c.targetPark = kHome;  // his own park: the projection is his line
  EXPECT_EQ(WhatIfReport(table, c, sources).rows[0][15], "150");
}

TEST_F(WhatIfTest, NoParkOrNoSeasonRateLeavesTheProjectionEmpty) {
  WhatIfChoice c;
  c.targetPark = 999;  // outside the table
  auto g = WhatIfReport(table, c, sources);
  // The row is still listed when nothing can be projected; the projected cell alone is empty.
  EXPECT_EQ(g.rows[0][4], "150");
  EXPECT_EQ(g.rows[0][15], "");
  c.targetPark = kHome;
  // His own park keeps the park ratio at 1, so the season rates alone decide: 150 * 100 / 50 =
  // 300.
  c.otherSeason = true;
  c.targetYear = 1930;
  ownRate = 0;  // his season has no rate to divide by
  g = WhatIfReport(table, c, sources);
  EXPECT_EQ(g.rows[0][15], "");
  ownRate = 50;  // twice the rate: twice the hits
  EXPECT_EQ(WhatIfReport(table, c, sources).rows[0][15], "300");
}

TEST_F(WhatIfTest, FiltersByClubHandPositionAndPlayingTime) {
  // The per-game minimum needs the length of the season: 3.1 * 154 is 477.4, which his 500 at bats
  // pass.
  sources.seasonGames = [](int, int) { return 154; };
  auto& p = table.players[1];
  // 120 games at position 8 lie between the two fielding minimums tried below, 100 and 150.
  p.Fielding(8, 1).Set(records::fielding_line::Games, 120);
  struct Case {
    const char* why;
    std::function<void(WhatIfChoice&)> set;
    bool listed;
  } cases[] = {
      {"no filter", [](WhatIfChoice&) {}, true},
      {"his league (club 1 is the first)", [](WhatIfChoice& c) { c.teams = 1; }, true},
      {"the other league", [](WhatIfChoice& c) { c.teams = 2; }, false},
      {"the first division", [](WhatIfChoice& c) { c.teams = 3; }, true},
      {"the second division", [](WhatIfChoice& c) { c.teams = 4; }, false},
      {"free agents", [](WhatIfChoice& c) { c.teams = kWhatIfFreeAgentsItem; }, false},
      {"batters: not shown with them", [](WhatIfChoice& c) { c.view = 0; }, false},
      {"centre field", [](WhatIfChoice& c) { c.position = 8; }, true},
      {"catcher", [](WhatIfChoice& c) { c.position = 2; }, false},
      {"left-handed batters", [](WhatIfChoice& c) { c.bats = 1; }, true},
      {"switch hitters", [](WhatIfChoice& c) { c.bats = 3; }, false},
      {"3.1 a game: 500 of 154 games", [](WhatIfChoice& c) { c.batMinimumItem = 5; }, true},
      {"500 in all", [](WhatIfChoice& c) { c.batMinimumItem = 10; }, true},
      {"600 in all", [](WhatIfChoice& c) { c.batMinimumItem = 11; }, false},
      {"100 games in centre", [](WhatIfChoice& c) { c.fieldingMinimumItem = 31; }, true},
      {"150 games in centre", [](WhatIfChoice& c) { c.fieldingMinimumItem = 32; }, false},
      {"250 innings", [](WhatIfChoice& c) { c.pitchMinimumItem = 6; }, false},
  };
  for (const auto& c : cases) {
    // A new choice for each case keeps one filter from carrying over into the next.
    WhatIfChoice choice;
    choice.targetPark = kTarget;
    c.set(choice);
    EXPECT_EQ(WhatIfReport(table, choice, sources).rows.size(), c.listed ? 1u : 0u) << c.why;
  }
  // An entry without a record of the player file behind it is never listed.
  p.Set(pl::RecordNumber, std::int16_t{0});
  WhatIfChoice choice;
  choice.targetPark = kTarget;
  EXPECT_TRUE(WhatIfReport(table, choice, sources).rows.empty());
}

// A club number above 99 is put to 0 in the table entry itself, whatever
// clubs are chosen: the entry is not listed and reads 0 afterwards. A free
// agent's 99 stays.
TEST_F(WhatIfTest, AClubNumberAbove99IsZeroedInTheTableEntry) {
  auto& p = table.players[1];
  WhatIfChoice c;
  c.targetPark = kTarget;
  // 100 is the lowest number above the limit and 255 the highest a byte holds. The number is set
  // again on each pass because the report has just zeroed it.
  for (int club : {100, 120, 255})
    for (int teams : {0, kWhatIfFreeAgentsItem}) {
      p.Set(pl::TeamNumber, static_cast<std::uint8_t>(club));
      c.teams = teams;
      EXPECT_TRUE(WhatIfReport(table, c, sources).rows.empty()) << club << ", clubs item " << teams;
      EXPECT_EQ(p.Get(pl::TeamNumber), 0) << club << ", clubs item " << teams;
    }
  // The clubs item is still the free agents' one from the loop's last pass, so 99 is listed under
  // that filter.
  p.Set(pl::TeamNumber, std::uint8_t{99});
  EXPECT_EQ(WhatIfReport(table, c, sources).rows.size(), 1u);
  EXPECT_EQ(p.Get(pl::TeamNumber), 99);
}

}  // namespace
}  // namespace halvar::reports::leaders
