// The chance that a ground ball or bunt becomes an
// infield hit, by how hard it was hit, the batter's speed, the infield's
// alignment, a bobble and the infield chance's share, held below 95.
#include "engine/results/grounders/grounder_fixture.h"

namespace halvar::engine {
namespace {

class InfieldHitChanceTest : public testing::GrounderTest {
 protected:
  void SetUp() override {
    GrounderTest::SetUp();
    Situation({});
    Speed(G().BattingSide, G().CurrentBatter, 5);
  }
  // The chance worked out for a ball hit `force`, with what the test set.
  double Chance(const char* force) {
    Finder().GrounderForce = force;
    CheckInfieldHit();
    return GrounderPlay().InfieldHitChance;
  }
};

TEST_F(InfieldHitChanceTest, ASlowRollerIsLikeliestAndASmashLeastLikely) {
  const double slow = Chance("S"), medium = Chance("M"), hard = Chance("L"), smash = Chance("H");
  EXPECT_GT(slow, 0);
  EXPECT_DOUBLE_EQ(slow / medium, 20.0 / 8.0);
  EXPECT_DOUBLE_EQ(medium / hard, 8.0 / 3.0);
  EXPECT_DOUBLE_EQ(hard / smash, 3.0);
}

TEST_F(InfieldHitChanceTest, SpeedAlignmentABobbleAndTheChancePlayMoveIt) {
  const double plain = Chance("M");
  Speed(G().BattingSide, G().CurrentBatter, 9);
  EXPECT_DOUBLE_EQ(Chance("M") / plain, 1.4);
  Speed(G().BattingSide, G().CurrentBatter, 1);
  EXPECT_DOUBLE_EQ(Chance("M") / plain, 0.6);
  Speed(G().BattingSide, G().CurrentBatter, 5);

  G().InfieldAlignment = InfieldAlign::In;
  EXPECT_DOUBLE_EQ(Chance("M") / plain, 0.8);
  G().InfieldAlignment = InfieldAlign::Guard;
  EXPECT_DOUBLE_EQ(Chance("M") / plain, 1.2);
  G().InfieldAlignment = InfieldAlign::Normal;

  G().BobbledFlag = 1;
  EXPECT_DOUBLE_EQ(Chance("M") / plain, 1.5);
  G().BobbledFlag = 0;

  G().InitialResultCode = ResultCode::InfieldChance;
  EXPECT_DOUBLE_EQ(Chance("M") / plain, 0.7);
}

TEST_F(InfieldHitChanceTest, TheChanceStaysBelowNinetyFive) {
  Speed(G().BattingSide, G().CurrentBatter, 60);
  G().BobbledFlag = 1;
  G().InfieldAlignment = InfieldAlign::Guard;
  EXPECT_DOUBLE_EQ(Chance("S"), 95);
}

}  // namespace
}  // namespace halvar::engine
