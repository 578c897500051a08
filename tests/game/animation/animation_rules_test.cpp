// The on-field animation's rules on a fixed scene, the display source seeded.
#include <gtest/gtest.h>

#include <cmath>

#include "game/animation/animation.h"
#include "platform/display_random.h"

namespace halvar::game::animation {
namespace {

TEST(AnimationStep, WaitBySpeedStyleAndSound) {
  struct Case {
    int speed, style;
    bool sound;
    int wait;
  };
  const Case cases[] = {{0, 0, false, -1}, {0, 0, true, 1}, {30, 0, false, 8}, {200, 0, false, 51},
                        {200, 1, false, 51}, {200, 2, false, 46}, {200, 3, false, 46}};
  for (const Case& c : cases) {
    AnimationSettings s;
    s.speed = c.speed;
    s.iconStyle = c.style;
    s.soundEffects = c.sound;
    EXPECT_EQ(StepWaitMillis(s), c.wait) << c.speed << " " << c.style;
  }
}

TEST(AnimationStep, PitchStepsBySpeedDiamondAndPark) {
  struct Case {
    int mph;
    bool full, compat, sound;
    int speed;
    double scale;
    int steps;
  };
  const Case cases[] = {
      {85, false, false, false, 100, 1.0, 30}, {93, false, false, false, 100, 1.0, 28},
      {100, false, false, false, 100, 1.0, 27}, {70, false, false, false, 100, 1.0, 34},
      {85, true, true, true, 100, 1.0, 15},    {85, false, false, false, 0, 1.0, 21},
      {85, false, false, false, 200, 1.0, 39}, {85, false, false, false, 100, 0.1, 12},
  };
  for (const Case& c : cases) {
    AnimationSettings s;
    s.fullScreen = c.full;
    s.compatibility = c.compat;
    s.soundEffects = c.sound;
    s.speed = c.speed;
    EXPECT_EQ(PitchSteps(c.mph, s, c.scale), c.steps) << c.mph << " " << c.speed;
  }
}

TEST(AnimationStep, FlightStepsScaleAndCanComeOutZero) {
  AnimationSettings s;
  s.speed = 100;
  EXPECT_EQ(ScaleFlightSteps(100, false, s, 1.0), 100);
  EXPECT_EQ(ScaleFlightSteps(100, true, s, 1.0), 150);
  s.speed = 0;
  EXPECT_EQ(ScaleFlightSteps(100, false, s, 1.0), 70);
  EXPECT_EQ(ScaleFlightSteps(30, false, s, 0.01), 0);
}

TEST(AnimationProfiles, AirAndHops) {
  EXPECT_DOUBLE_EQ(AirLift(0.0), 0.0);
  EXPECT_NEAR(AirLift(0.25), std::pow(0.5, 0.85), 1e-12);
  EXPECT_NEAR(AirLift(0.5), 1 - std::pow(0.5, 5), 1e-12);
  struct Case {
    int hops;
    double t, lift;
  };
  const Case cases[] = {
      {1, 0.0, 1.0}, {1, 0.5, 0.0}, {1, 0.75, 0.5}, {1, 1.0, 0.0},       // one hop falls twice
      {2, 0.25, 0.0}, {2, 0.375, 0.5}, {2, 0.5, 1.0}, {2, 0.625, 0.5},   // a boundary is the lower piece
      {3, 0.166, 1 - 6 * 0.166}, {3, 0.25, (0.25 - 0.166) / 0.166},      // three hops' rounded edges
      {4, 0.125, 0.0}, {4, 0.1875, 0.5}, {5, 0.15, 0.5}, {5, 1.0, 1.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(HopLift(c.hops, c.t), c.lift, 1e-9) << c.hops << " " << c.t;
}

TEST(AnimationKinds, FlightFamilyByResult) {
  struct Case {
    const char* result;
    const char* foul;
    const char* hit;
    bool bunt;
    const char* kind;
    int fielder;
  };
  const Case cases[] = {
      {"FOUL", "BACK", "", false, "PO", 2}, {"FOUL", "TIP", "", false, "PO", 2}, {"FOUL", "GB", "", false, "GB", 6},
      {"FOUL", "HR-REVIEW", "", false, "FO", 6}, {"POE", "", "", false, "PO", 6}, {"S", "", "HIGH-HOP", false, "GB", 6},
      {"S", "", "OFF-WALL", false, "FO", 6}, {"S", "", "POP", false, "PO", 6}, {"S", "", "", true, "GB", 6},
      {"HITRUNNER", "", "", false, "GB", 6}, {"K", "", "", true, "PO", 6}, {"CATCHER-DINGED", "", "", false, "PO", 6},
      // On a called bunt the later rules still stand: off the wall it flies, a pop pops up.
      {"S", "", "OFF-WALL", true, "FO", 6}, {"S", "", "POP", true, "PO", 6}, {"S", "", "HIGH-HOP", true, "GB", 6},
  };
  for (const Case& c : cases) {
    PlaySnapshot p;
    p.result = c.result;
    p.foulKind = c.foul;
    p.hitKind = c.hit;
    p.sacrificeBunt = c.bunt;
    p.ballFielder = 6;
    EXPECT_EQ(AnimationKindOf(p), c.kind) << c.result << " " << c.foul << " " << c.hit;
    EXPECT_EQ(p.ballFielder, c.fielder) << c.result;
  }
}

TEST(AnimationKinds, ZonesOfHitsGoUpTheMiddleFromTheMoundAndPlate) {
  for (int location : {1, 2, 64}) {
    EXPECT_EQ(SingleZone(location, 1, 0), (std::array<int, 2>{8, 8})) << location;
  }
  EXPECT_EQ(SingleZone(43, 4, 1), (std::array<int, 2>{9, 9}));
  EXPECT_EQ(SingleZone(43, 4, 2), (std::array<int, 2>{89, 9}));
  EXPECT_EQ(SingleZone(50, 5, 0), (std::array<int, 2>{70, 7}));
  EXPECT_EQ(LongHitZone(2, 2, 1), (std::array<int, 2>{9, 9}));
  EXPECT_EQ(LongHitZone(50, 5, 0), (std::array<int, 2>{70, 7}));
}

TEST(AnimationExit, WalkMeasuredAgainstThePlate) {
  struct Case {
    double startX, startY, targetX, targetY, homeX, homeY, firstY;
    int steps;
  } cases[] = {
      // The pitcher leaving for the home side's edge: both measures near 13,710.
      {10000, 7200, 21033, 9050, 10300, 10200, 7900, 150},
      // The heights are the means of the two Tops, not their difference.
      {0, 5000, 0, 6000, 1000, 0, 0, 825},
      {0, 0, 2000, 0, 1000, 0, 0, 300},
      // The plate's measure 0: no step is walked.
      {0, 0, 2000, 0, 0, 500, -500, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExitSteps(c.startX, c.startY, c.targetX, c.targetY, c.homeX, c.homeY, c.firstY), c.steps) << c.steps;
}

}  // namespace
}  // namespace halvar::game::animation

namespace halvar::game::animation {
namespace {

// The photo by icon style: none in the label styles, centred on the label
// with its text hidden in "Player Photo", standing on the label otherwise,
// the catcher's hanging below his.
TEST(AnimationIcons, PhotoPlacedByStyle) {
  const Box label{1000, 2000, 600, 200};
  struct Case {
    const char* what;
    int style;
    IconKind kind;
    int index;
    bool shown, text;
    double left, top;
  };
  const Case cases[] = {
      {"small icons", 0, IconKind::Fielder, 6, false, true, 0, 0},
      {"playing field label", 1, IconKind::Runner, 1, false, true, 0, 0},
      {"photo: centred on the label", 2, IconKind::Fielder, 6, true, false, 1100, 1850},
      {"photo: the catcher too", 2, IconKind::Fielder, 2, true, false, 1100, 1850},
      {"photo and name: on the label", 3, IconKind::Runner, 2, true, true, 1100, 1500},
      {"photo and name: the batter on his", 3, IconKind::Batter, 1, true, true, 1100, 1500},
      {"photo and name: the catcher below his", 3, IconKind::Fielder, 2, true, true, 1100, 2200},
  };
  for (const Case& c : cases) {
    const IconPhoto photo = PlaceIconPhoto(c.style, c.kind, c.index, label, 400, 500);
    EXPECT_EQ(photo.shown, c.shown) << c.what;
    EXPECT_EQ(photo.textShown, c.text) << c.what;
    if (!c.shown) continue;
    EXPECT_DOUBLE_EQ(photo.at.left, c.left) << c.what;
    EXPECT_DOUBLE_EQ(photo.at.top, c.top) << c.what;
  }
}

// The ball beside the pitcher: his throwing side at 95 % of the height; a
// fifth of the way in when the labels carry names; the photo in style 2.
TEST(AnimationIcons, BallAtThePitchersThrowingSide) {
  const Box shape{1000, 2000, 600, 200}, photo{1100, 1850, 400, 500};
  struct Case {
    const char* what;
    int style;
    bool names;
    char throws;
    int left, top;
  };
  const Case cases[] = {
      {"right-handed, no names", 0, false, 'R', 1000, 2190},
      {"left-handed, no names", 1, false, 'L', 1510, 2190},
      {"right-handed with names: a ball width past a fifth", 0, true, 'R', 1210, 2190},
      {"left-handed with names: right edge at four fifths", 3, true, 'L', 1390, 2190},
      {"photo style, right-handed: the photo's corner, names aside", 2, true, 'R', 1100, 2325},
      {"photo style, left-handed", 2, false, 'L', 1410, 2325},
  };
  for (const Case& c : cases) {
    const auto at = BallAtPitcher(c.style, c.names, c.throws, shape, photo, 90);
    EXPECT_EQ(at[0], c.left) << c.what;
    EXPECT_EQ(at[1], c.top) << c.what;
  }
}

}  // namespace
}  // namespace halvar::game::animation
