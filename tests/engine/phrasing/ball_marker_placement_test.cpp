// Where the ball marker lands: field spots, fence, mound, bunt and the bases of close plays.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/phrasing/ball_marker.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "platform/display_random.h"
#include "support/fresh_state.h"
#include "support/calls.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

// Places the ball marker over made-up park geometry and compares the exact left and top that come
// back. The fixture fills the shared MarkerGeometry, a test sets the play in GameState and Finder,
// and PlaceBallMarker works from those: phase 1 for where the ball went, phase 2 for the base of a
// close play. Random spread is pinned by queued display draws, with this number queued last as a
// marker; it has to fit the bound of 1000 it is read back with.
constexpr int kUnused = 777;

class BallMarkerPlacement : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    MarkerGeometry& m = TheMarkerGeometry();
    m = MarkerGeometry{};
    // Spots get coordinates of their own, so an expected value shows which entry was read: left
    // 7900 for location 8 is 8000 less half the 200-wide label. The loop runs to 99 because
    // locations include two-digit zones such as 56 and 64.
    for (int i = 1; i < 100; ++i) {
      m.FielderSpotX[i] = 1000 * i;
      m.FielderSpotY[i] = 500 * i;
      m.FenceTopY[i] = 100 + i;
      m.FenceBottomY[i] = 300 + i;
    }
    m.BaseSpotX = {0, 6000, 5000, 3000};
    m.BaseSpotY = {0, 6000, 4000, 6000};
    m.DlabShape[1] = {4000, 5000, 300, 400};
    m.DlabShape[2] = {4600, 7000, 300, 400};
    m.ParkImageWidth = 10000;  // U = 100
    m.LabelWidth = 200;
    m.LabelHeight = 100;
  }
};

TEST_F(BallMarkerPlacement, FieldSpots) {
  struct Case {
    const char* what;
    std::string tag;
    ResultCode code;
    int location, chasing;
    std::string depth;
    SingleHitKind singleKind;
    std::string bunt;
    int level, distance;
    std::vector<std::pair<int, int>> draws;
    int left, top;
  };
  // Shifts show up against the plain spot. Zone 50 expects a left of 50000 - 100 + 400 = 50300 and
  // zone 30 expects 30000 - 100 - 400 = 29500; the infield double expects a top of 2500 - 400 =
  // 2100.
  const std::vector<Case> cases = {
      {"strike at the mound", "STRIKE", None, 8, 8, "", SingleHitKind::None, "N", 0, 0, {}, 4250, 5430},
      {"fly out to centre, middle depth",
       "FO",
       FlyOut,
       8,
       8,
       "M",
       SingleHitKind::None,
       "N",
       0,
       0,
       {{150, 200}, {50, 200}},
       7900,
       4200},
      {"shallow fly out adds half a unit",
       "FO",
       FlyOut,
       8,
       8,
       "S",
       SingleHitKind::None,
       "N",
       0,
       0,
       {{1, 200}, {1, 200}},
       7900,
       4150},
      {"deep fly to left: fence marks",
       "FO",
       FlyOut,
       7,
       7,
       "L",
       SingleHitKind::None,
       "N",
       0,
       0,
       {{1, 200}, {1, 200}},
       6900,
       19685},
      {"bloop single up the zone 56", "S", Single, 56, 6, "", SingleHitKind::Bloop, "N", 0, 0, {}, 55900, 28200},
      {"infield double raised 400", "D", Double, 5, 5, "", SingleHitKind::None, "N", 0, 0, {}, 4900, 2100},
      {"up the middle", "GB", GroundBall, 64, 6, "", SingleHitKind::None, "N", 0, 0, {}, 63900, 2800},
      {"back through the box", "GB", GroundBall, 1, 4, "", SingleHitKind::None, "N", 0, 0, {}, 900, 2800},
      {"third-base line shifted right", "GB", GroundBall, 50, 5, "", SingleHitKind::None, "N", 0, 0, {}, 50300, 25300},
      {"first-base line shifted left", "GB", GroundBall, 30, 3, "", SingleHitKind::None, "N", 0, 0, {}, 29500, 15300},
      {"home run to right, 470 feet",
       "HR",
       HomeRun,
       9,
       9,
       "",
       SingleHitKind::None,
       "N",
       2,
       470,
       {{100, 200}, {100, 200}, {50, 200}, {60, 100}, {40, 100}, {10, 300}, {10, 300}},
       8900,
       -2190},
      {"sacrifice bunt to third", "SAC", GoodBunt, 5, 5, "", SingleHitKind::None, "Y", 0, 0, {}, 4050, 817},
      {"bunt that ends in a strikeout", "K #3", Strikeout, 5, 5, "", SingleHitKind::None, "Y", 0, 0, {}, 4250, 5430},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearGameState();
    GameState& g = TheGame();
    g.ResultCode = c.code;
    g.BallLocation = c.location;
    g.BallFielder = c.chasing;
    Finder().FlyDepth = c.depth;
    g.SingleHitKind = c.singleKind;
    g.SacrificeBuntOn = halvar::testing::CallOf(c.bunt);
    g.HomeRunLengthLevel = c.level;
    g.HomeRunDistance = c.distance;
    // The spreads come from the display's source and never from the game's;
    // the draw queued last tells that the case took exactly its own.
    platform::ClearQueuedDisplayDraws();
    // Just k is queued; n notes the bound and is not checked.
    for (auto [k, n] : c.draws) platform::QueueDisplayDraws({k});
    platform::QueueDisplayDraws({kUnused});
    formulas::ResetRandomDrawCount();
    const MarkerSpot spot = PlaceBallMarker(1, c.tag);
    EXPECT_EQ(formulas::RandomDrawCount(), 0u);
    // One draw too many would already have taken 777, and one too few would leave a case value in
    // front of it.
    EXPECT_EQ(platform::DisplayRandomNumber(1000), kUnused);
    platform::ClearQueuedDisplayDraws();
    EXPECT_EQ(spot.Left, c.left);
    EXPECT_EQ(spot.Top, c.top);
  }
}

TEST_F(BallMarkerPlacement, HomeRunLevelIsBroughtIntoRange) {
  GameState& g = TheGame();
  g.ResultCode = HomeRun;
  g.BallLocation = 8;
  g.HomeRunLengthLevel = 7;
  // The returned spot does not matter here: the level is corrected in GameState itself, 7 coming
  // down to 3.
  PlaceBallMarker(1, "HR");
  EXPECT_EQ(g.HomeRunLengthLevel, 3);
}

TEST_F(BallMarkerPlacement, ClosePlayBases) {
  struct Case {
    int base, left, top;
  };
  // Bases 1 to 3 sit off their BaseSpot entries: first is 6000 + 300 by 6000 + 100, second 5000 -
  // 100 by 4000 - 150, third 3000 - 300 by 6000 + 100. Base 0 lands where base 4 does.
  const std::vector<Case> cases = {{1, 6300, 6100}, {2, 4900, 3850}, {3, 2700, 6100}, {4, 4450, 6000}, {0, 4450, 6000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    TheGame().ClosePlayBase = c.base;
    const MarkerSpot spot = PlaceBallMarker(2, "SAFE");
    EXPECT_EQ(spot.Left, c.left);
    EXPECT_EQ(spot.Top, c.top);
  }
}

}  // namespace
}  // namespace halvar::engine
