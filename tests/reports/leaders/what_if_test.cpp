#include "reports/leaders/what_if.h"

#include <gtest/gtest.h>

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
    table.players.assign(1, records::PlayerRecord{});
    records::PlayerRecord p;
    p.Set(pl::LastName, std::string("Lefty"));
    p.Set(pl::FirstName, std::string("Al"));
    p.Set(pl::Bats, std::string("L"));
    p.Set(pl::TeamNumber, std::uint8_t{1});
    p.Set(pl::Year, std::int16_t{1927});
    p.Set(pl::League, std::int16_t{2});
    p.Set(pl::HomePark, std::int16_t{kHome});
    p.BattingVsRight(1).Set(bl::AtBats, 500);
    p.BattingVsRight(1).Set(bl::Hits, 150);
    table.players.push_back(p);
    table.fileCount = 1;
    sources.parkValue = [](int park, int, int, int) -> std::optional<int> {
      if (park == kHome) return 100;
      if (park == kTarget) return 110;
      return std::nullopt;
    };
    sources.eraRate = [this](int year, int, int) -> std::optional<double> { return year == 1927 ? ownRate : 100.0; };
  }
  LeaderTable table;
  WhatIfSources sources;
  double ownRate = 50;
};

TEST_F(WhatIfTest, AParkTenPointsKinderLiftsTheHitsByItsRatio) {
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
  EXPECT_EQ(g.rows[0][4], "150");
  EXPECT_EQ(g.rows[0][15], "");
  c.targetPark = kHome;
  c.otherSeason = true;
  c.targetYear = 1930;
  ownRate = 0;  // his season has no rate to divide by
  g = WhatIfReport(table, c, sources);
  EXPECT_EQ(g.rows[0][15], "");
  ownRate = 50;  // twice the rate: twice the hits
  EXPECT_EQ(WhatIfReport(table, c, sources).rows[0][15], "300");
}

}  // namespace
}  // namespace halvar::reports::leaders
