// The depth charts over the 2019 Houston club: where each chart value is
// shown, and values no grid can show left out but kept in the record.
#include <gtest/gtest.h>

#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "rosters/depth_displays.h"
#include "support/game_fixture.h"

namespace halvar::rosters {
namespace {

namespace pl = records::player;
constexpr int kHouston = 21;

// Loads the club into side 1 and picks two of its players, first and second, by their places
// there. The tests plant chart values on these two and look for their short names in the grids.
class DepthChartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season.Installed());
    ASSERT_TRUE(season.LoadClub(1, kHouston));
    for (int place = 1; place <= 100; ++place) {
      const auto& p = Player(place);
      // The conditional picks the variable to assign: first while it is still 0, then second.
      // Places with another club's player or with record number 0 are passed over.
      if (p.Get(pl::TeamNumber) == kHouston && p.Get(pl::RecordNumber) != 0) (first ? second : first) = place;
      if (second) break;
    }
    // second is filled only after first, so this one check covers both.
    ASSERT_GT(second, 0);
  }
  records::PlayerRecord& Player(int place) { return league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)]; }
  std::string Short(int place) { return platform::Trim(Player(place).Get(pl::ShortName)); }
  testing::SeasonGame season{"2019", "AL"};
  int first = 0, second = 0;
};

TEST_F(DepthChartsTest, EachValueLandsInItsRowAndAnUnshownValueIsKept) {
  // The club's own chart values are cleared at all 100 places, so a name found in a tested cell
  // comes from the values planted below.
  for (int place = 1; place <= 100; ++place) {
    auto& p = Player(place);
    p.Set(pl::CloserRole, 1, 0);
    p.Set(pl::CloserRole, 2, 0);
    p.Set(pl::RotationSlot, 0);
    p.Set(pl::PositionDepth(10, 1), 0);
  }
  Player(first).Set(pl::CloserRole, 1, 5);   // first closer against left-handers
  Player(first).Set(pl::CloserRole, 2, 2);   // fourth against right-handers
  Player(first).Set(pl::RotationSlot, 14);   // Starter 1
  Player(second).Set(pl::RotationSlot, 15);  // no slot shows it
  Player(second).Set(pl::PositionDepth(10, 1), 7);
  const DepthCharts charts = BuildDepthCharts(1, kHouston, 1, 8);
  // Row 0 holds the headings and a higher role value stands higher: 5 lands in row 1 and 2 in row
  // 4, that is, row 6 minus the value. Column 1 is for left-handers and column 3 for
  // right-handers.
  EXPECT_NE(charts.closer.Cell(1, 1).find(Short(first)), std::string::npos);
  EXPECT_NE(charts.closer.Cell(4, 3).find(Short(first)), std::string::npos);
  EXPECT_EQ(charts.closer.Cell(0, 1), "Closer vs L");
  EXPECT_EQ(charts.rotation.Cell(0, 0), "Starter 1");
  EXPECT_NE(charts.rotation.Cell(0, 1).find(Short(first)), std::string::npos);
  // starterPlayer counts from 1, while the rotation grid has Starter 1 in row 0.
  EXPECT_EQ(charts.starterPlayer[1], first);
  for (int r = 0; r < 7; ++r) EXPECT_EQ(charts.rotation.Cell(r, 1).find(Short(second)), std::string::npos);
  EXPECT_EQ(Player(second).Get(pl::RotationSlot), 15) << "a display leaves the chart value alone";
  // The ninth chart: the designated hitter, names only.
  EXPECT_EQ(charts.onlyPositionCaption, "Only Display DH");
  EXPECT_EQ(charts.depth.Cell(1, 1), Short(second));
  EXPECT_TRUE(charts.depth.Cell(1, 2).empty());
  EXPECT_EQ(charts.depthChartPlayer[1], second);
  EXPECT_EQ(BuildDepthCharts(1, kHouston, 1, -1).onlyPositionCaption, "Only Display P");
}

}  // namespace
}  // namespace halvar::rosters
