// The computer's review of the fielding side between two computer managers:
// every slot that holds a fielder asks for it (the computer weighs its
// defence at every call), as do a hole and a pinch player without a position.
#include <functional>

#include "engine/pitch/game_services_test_support.h"

namespace halvar::engine {
namespace {

using testing_services::ServicesTest;

constexpr int kFielding = 2;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

class LineupReviewTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    auto& g = TheGame();
    g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Computer;
    g.FieldingSide = kFielding;
    g.BattingSide = 1;
    g.QuickPlayOn = 1;
    g.UseDH = false;
    for (int k = 1; k <= 9; ++k) {
      g.BattingOrder[Z(kFielding)][Z(k)] = k;
      g.SlotPositions[Z(kFielding)][Z(k)] = k;
      g.FieldersByPosition[Z(kFielding)][Z(k)] = k;
    }
    repairs = 0;
  }

  int repairs = 0;
  const platform::ScopedSeam<void(int)> countedRepairs_{service_seam::RepairComputerDefence, [this](int) { ++repairs; }};
};

struct ReviewCase {
  const char* what;
  std::function<void(GameState&)> change;
  bool repaired;
};

TEST_F(LineupReviewTest, TheRepairRunsForAFieldedSlotAHoleOrAPlayerWithoutAPosition) {
  const ReviewCase cases[] = {
      {"nine fielders in their slots", [](GameState&) {}, true},
      {"a pinch hitter still batting for the shortstop", [](GameState& g) { g.SlotPositions[Z(kFielding)][6] = 11; },
       true},
      {"a pinch runner who has not taken a position", [](GameState& g) { g.SlotPositions[Z(kFielding)][3] = 12; },
       true},
      {"an empty batting slot", [](GameState& g) { g.BattingOrder[Z(kFielding)][5] = 0; }, true},
      {"a slot without a position", [](GameState& g) { g.SlotPositions[Z(kFielding)][7] = 0; }, true},
      {"nobody in left field", [](GameState& g) { g.FieldersByPosition[Z(kFielding)][7] = 0; }, true},
      {"the designated hitter used and missing", [](GameState& g) { g.UseDH = true; }, true},
  };
  for (const auto& c : cases) {
    SetUp();
    c.change(TheGame());
    ReviewComputerLineups();
    EXPECT_EQ(repairs, c.repaired ? 1 : 0) << c.what;
  }
}

TEST_F(LineupReviewTest, APinchHitterInTheDesignatedHittersSlotBecomesTheDesignatedHitterAtOnce) {
  auto& g = TheGame();
  g.UseDH = true;
  // Eight fielders bat first to eighth, the pitcher not at all.
  for (int k = 1; k <= 8; ++k) {
    g.BattingOrder[Z(kFielding)][Z(k)] = k + 1;
    g.SlotPositions[Z(kFielding)][Z(k)] = k + 1;
  }
  g.DesignatedHitterSlot[Z(kFielding)] = 9;
  g.BattingOrder[Z(kFielding)][9] = 12;
  g.SlotPositions[Z(kFielding)][9] = 11;
  ReviewComputerLineups();
  EXPECT_EQ(g.SlotPositions[Z(kFielding)][9], 10);
  EXPECT_EQ(g.FieldersByPosition[Z(kFielding)][10], 12);
  EXPECT_EQ(repairs, 1) << "the fielders' slots still ask for the review";
}

}  // namespace
}  // namespace halvar::engine
