// Where the fielder meets the ball, on a fixed field with the display's draws queued.
#include <gtest/gtest.h>

#include "game/animation/animation.h"
#include "platform/display_random.h"

namespace halvar::game::animation {
namespace {

constexpr double kIcon = 600;

struct LandingField : ::testing::Test {
  FieldFrame f;
  PlaySnapshot play;

  void SetUp() override {
    platform::ClearQueuedDisplayDraws();
    const int spots[][3] = {{1, 10000, 7600}, {2, 10000, 10200}, {3, 12200, 7400}, {4, 11400, 6000}, {5, 7800, 7400},
                            {6, 8600, 6000},  {7, 5000, 3800},   {8, 10000, 2600}, {9, 15000, 3800}, {30, 12500, 7500},
                            {43, 11800, 6700}, {50, 7500, 7500}, {56, 8200, 6700}, {64, 9800, 6300}, {70, 4200, 4100},
                            {78, 7500, 3200}, {89, 12500, 3200}, {90, 15800, 4100}};
    for (const auto& s : spots) {
      f.spotX[static_cast<std::size_t>(s[0])] = s[1];
      f.spotY[static_cast<std::size_t>(s[0])] = s[2];
    }
    f.baseX[3] = 7400;
    f.baseY[3] = 7900;
    f.marks.wallMarkX[70] = 3000;
    f.marks.wallMarkX[90] = 17000;
    f.marks.fencePointX[1] = 16000;
    f.marks.fencePointX[3] = 4000;
    f.marks.fencePointY[2] = 11000;
    play.playRoll = 5;
    play.fenceDistance = {330, 375, 400, 375, 330};
  }
  void TearDown() override { platform::ClearQueuedDisplayDraws(); }
  void From(double x, double y) {
    f.ballTargetX = x;
    f.ballTargetY = y;
  }
};

// The common steps' draws that leave the point alone: no shift (3 of 3, and
// 10 against the roll of 5), and the error draw missed.
TEST_F(LandingField, PitcherAndUnlistedCombinationsKeepTheFirstGuess) {
  struct Case {
    int fielder, location;
  };
  for (const Case c : {Case{1, 1}, Case{4, 5}, Case{6, 3}}) {
    play.ballFielder = c.fielder;
    play.ballLocation = c.location;
    play.result = "GB";
    From(9000, 7000);
    platform::QueueDisplayDraws({2, 10, 2});
    SetInfieldLanding(play, f, kIcon);
    EXPECT_DOUBLE_EQ(f.ballTargetX, 9000) << c.fielder << " at " << c.location;
    EXPECT_DOUBLE_EQ(f.ballTargetY, 7000);
  }
}

TEST_F(LandingField, ThirdBasemanDownTheLineStartsFromHisOwnStation) {
  play.ballFielder = 5;
  play.ballLocation = 50;
  play.result = "GB";
  struct Case {
    const char* grade;
    const char* alignment;
    double x;
  };
  const Case cases[] = {{"M", "NORMAL", 7800 + 0.1 * kIcon},
                        {"S", "NORMAL", 7800 + 1.1 * kIcon},
                        {"L+", "NORMAL", 7800 - 0.4 * kIcon},
                        {"M", "CORNERS", (2 * 10000 + 7800) / 3.0}};
  for (const Case& c : cases) {
    play.hitStrength = c.grade;
    play.infieldAlignment = engine::InfieldAlignOfWord(c.alignment);
    From(1, 1);
    // The common shift's draws would move it, but not down a line.
    platform::QueueDisplayDraws({1, 1, 2});
    SetInfieldLanding(play, f, kIcon);
    EXPECT_NEAR(f.ballTargetX, c.x, 1e-9) << c.grade << " " << c.alignment;
  }
}

TEST_F(LandingField, TheHotSmashIsFieldedAtThirdsBag) {
  play.ballFielder = 5;
  play.ballLocation = 50;
  play.thirdBaseBagPlay = true;
  play.result = "GB";
  From(1, 1);
  platform::QueueDisplayDraws({2, 10, 2});
  SetInfieldLanding(play, f, kIcon);
  EXPECT_DOUBLE_EQ(f.ballTargetX, 7400);
  EXPECT_DOUBLE_EQ(f.ballTargetY, 7900);
}

// A fly to the left fielder's station short of the fence comes down near him.
TEST_F(LandingField, AShortFlyToLeftLandsByTheFenceDistance) {
  play.ballFielder = 7;
  play.ballLocation = 7;
  play.result = "FO";
  struct Case {
    double distance;
    std::initializer_list<int> draws;
    double x;
  };
  // Station roll missed (3 of 3, 1 against the roll), then the fence draws, no
  // common shift, and an even depth spread.
  const Case cases[] = {{335, {2, 1, 150, 40, 2, 10, 7, 7}, 5040},
                        {345, {2, 1, 150, 2, 10, 7, 7}, 5150},
                        {355, {2, 1, 2, 10, 7, 7}, 5000}};
  for (const Case& c : cases) {
    play.hitDistance = c.distance;
    From(1, 3800);
    platform::QueueDisplayDraws(c.draws);
    SetOutfieldLanding(play, f, kIcon);
    EXPECT_DOUBLE_EQ(f.ballTargetX, c.x) << c.distance;
    EXPECT_DOUBLE_EQ(f.ballTargetY, 3800);
  }
}

TEST_F(LandingField, TheLinesGetNoCommonShift) {
  // Left field line: the wall mark plus 50..149 and an icon; the common draws
  // (1 would shift) are made and ignored.
  play.ballFielder = 7;
  play.ballLocation = 70;
  play.result = "FO";
  play.hitDepth = "M";
  From(1, 3000);
  platform::QueueDisplayDraws({50, 1, 1, 7, 7});
  SetOutfieldLanding(play, f, kIcon);
  EXPECT_DOUBLE_EQ(f.ballTargetX, 3000 + 100 + kIcon);
  // The right field line has no random part at all; a reviewed home run sits on the mark.
  play.ballFielder = 9;
  play.ballLocation = 90;
  play.result = "LO";
  platform::QueueDisplayDraws({1, 1, 7, 7});
  SetOutfieldLanding(play, f, kIcon);
  EXPECT_DOUBLE_EQ(f.ballTargetX, 17000 - 2 * kIcon);
  play.result = "HR";
  play.homeRunKind = "HR-REVIEW";
  platform::QueueDisplayDraws({1, 1, 7, 7});
  SetOutfieldLanding(play, f, kIcon);
  EXPECT_DOUBLE_EQ(f.ballTargetX, 17000);
  // Down the first-base line the infield's common shift is skipped too.
  play = PlaySnapshot{};
  play.playRoll = 5;
  play.ballFielder = 3;
  play.ballLocation = 30;
  play.hitStrength = "M";
  play.result = "GB";
  From(1, 1);
  platform::QueueDisplayDraws({50, 1, 1, 2});
  SetInfieldLanding(play, f, kIcon);
  EXPECT_DOUBLE_EQ(f.ballTargetX, 12500 - 0.5 * kIcon - (50 + 100 - 50));
}

TEST_F(LandingField, OnlyTheOutfieldKeepsTheLandingOnThePark) {
  f.spotX[7] = f.spotX[78] = 0;
  play.ballFielder = 7;
  play.ballLocation = 78;
  play.result = "FO";
  From(5000, 3000);
  platform::QueueDisplayDraws({2, 10, 2, 10, 7, 7});
  SetOutfieldLanding(play, f, kIcon);
  EXPECT_DOUBLE_EQ(f.ballTargetX, 1);
  // An infielder's point may leave it: a slow roller down the line at a park edge.
  f.spotX[30] = 100;
  play.ballFielder = 3;
  play.ballLocation = 30;
  play.hitStrength = "S";
  platform::QueueDisplayDraws({50, 2, 10, 2});
  SetInfieldLanding(play, f, kIcon);
  EXPECT_LT(f.ballTargetX, 0);
}

TEST_F(LandingField, APopToFirstSendsTheRightFielderAThirdOfTheWay) {
  play.ballFielder = 3;
  play.ballLocation = 3;
  play.result = "PO";
  From(0, 0);
  // Station roll missed; no shift; the pop's own spread even; the error draw missed.
  platform::QueueDisplayDraws({2, 1, 2, 10, 2, 9, 9, 9, 9});
  SetInfieldLanding(play, f, kIcon);
  EXPECT_DOUBLE_EQ(f.ballTargetX, 12200);
  EXPECT_EQ(f.targetX[9], 14067);  // 42200 / 3, to the nearest
  EXPECT_EQ(f.targetY[9], (2 * 3800 + 0) / 3);
}

TEST_F(LandingField, AFoulPopToTheCatcherComesDownBetweenTheScreenAndHim) {
  play.ballFielder = 2;
  play.ballLocation = 2;
  play.result = "FOUL";
  play.foulTerritory = true;
  From(0, 0);
  SetInfieldLanding(play, f, kIcon);
  EXPECT_GE(f.ballTargetY, 10200);
  EXPECT_LE(f.ballTargetY, 11000);
}

}  // namespace
}  // namespace halvar::game::animation
