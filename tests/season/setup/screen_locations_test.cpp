// The game screen's panel places in the setup record: "Default Screen
// Locations" over measured widths, a first start keeping none, and a place
// kept on a larger screen held on a smaller one.
#include "season/setup/screen_locations.h"

#include <gtest/gtest.h>

#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "support/fresh_state.h"

namespace halvar::season {
namespace {

namespace gs = records::game_setup;

class ScreenLocationsTest : public halvar::testing::FreshStateTest {
 protected:
  records::GameSetupRecord& SetupRecord() { return league::League().setup.GameSetup; }
};

TEST_F(ScreenLocationsTest, DefaultsCentreTheScoreboardAndPutTheBullpenTopRight) {
  SetupRecord().Set(gs::PanelPositions[2], std::int32_t{77});  // no panel's: left as it is
  SetupRecord().Set(gs::PanelPositions[3], std::int32_t{88});
  DefaultScreenLocations({14400, 3001, 2000});
  EXPECT_EQ(SetupRecord().Get(gs::PanelPositions[0]), 5700);  // 7200 - 1500.5, rounded
  EXPECT_EQ(SetupRecord().Get(gs::PanelPositions[1]), 5);
  EXPECT_EQ(SetupRecord().Get(gs::PanelPositions[2]), 77);
  EXPECT_EQ(SetupRecord().Get(gs::PanelPositions[3]), 88);
  EXPECT_EQ(SetupRecord().Get(gs::PanelPositions[4]), 2);
  EXPECT_EQ(SetupRecord().Get(gs::PanelPositions[5]), 2);
  EXPECT_EQ(SetupRecord().Get(gs::BullpenPosition[0]), 5);
  EXPECT_EQ(SetupRecord().Get(gs::BullpenPosition[1]), 12390);
  const PanelPlace board = KeptScoreboardPlace();
  EXPECT_TRUE(board.kept);
  EXPECT_EQ(board.left, 5700);
  EXPECT_EQ(board.top, 5);
  const PanelPlace bullpen = KeptBullpenPlace();
  EXPECT_EQ(bullpen.left, 12390);
  EXPECT_EQ(bullpen.top, 5);
}

// The bullpen pair is two Integers: a screen wider than they hold keeps the largest.
TEST_F(ScreenLocationsTest, ABullpenPlacePastAnIntegerIsHeldAtItsLargest) {
  DefaultScreenLocations({60000, 3000, 2000});
  EXPECT_EQ(SetupRecord().Get(gs::BullpenPosition[1]), 32767);
}

TEST_F(ScreenLocationsTest, AFirstStartKeepsNoPlaceAndADroppedPanelIsKept) {
  for (int k = 0; k < 6; ++k) SetupRecord().Set(gs::PanelPositions[static_cast<std::size_t>(k)], std::int32_t{0});
  SetupRecord().Set(gs::BullpenPosition[0], std::int16_t{0});
  SetupRecord().Set(gs::BullpenPosition[1], std::int16_t{0});
  EXPECT_FALSE(KeptScoreboardPlace().kept);
  EXPECT_FALSE(KeptBullpenPlace().kept);
  KeepScoreboardPlace(1234.4, 600.6);
  KeepBullpenPlace(900, 45);
  EXPECT_EQ(SetupRecord().Get(gs::PanelPositions[0]), 1234);
  EXPECT_EQ(SetupRecord().Get(gs::PanelPositions[1]), 601);
  EXPECT_TRUE(KeptScoreboardPlace().kept);
  EXPECT_EQ(KeptBullpenPlace().left, 900);
  EXPECT_EQ(KeptBullpenPlace().top, 45);
}

TEST(HeldOnScreen, KeepsTheWholePanelOnTheScreen) {
  struct Case {
    const char* name;
    PanelPlace place;
    double left, top;
  };
  for (const Case& c : {Case{"inside", {100, 50, true}, 100, 50},
                        Case{"past the right and the bottom", {900, 700, true}, 800, 550},
                        Case{"above and left of the screen", {-30, -5, true}, 0, 0}}) {
    SCOPED_TRACE(c.name);
    const PanelPlace held = HeldOnScreen(c.place, 1000, 600, 200, 50);
    EXPECT_EQ(held.left, c.left);
    EXPECT_EQ(held.top, c.top);
  }
  // A panel wider than the screen stands at its left edge.
  EXPECT_EQ(HeldOnScreen({300, 0, true}, 100, 100, 200, 10).left, 0);
}

}  // namespace
}  // namespace halvar::season
