// The procedures on a fixed scene: a park at scale 1 with every icon laid out.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/animation/animation.h"
#include "game/animation/icons.h"
#include "platform/display_random.h"

namespace halvar::game::animation {
namespace {

// A counting scene that notes where the ball stands as the pitcher delivers.
struct DeliveryScene : CountingScene {
  void Wait(int millis) override {
    if (millis == 250) ballTopAtDelivery = Frame().Ball().top;
    CountingScene::Wait(millis);
  }
  int ballTopAtDelivery = 0;
};

struct FixedField : ::testing::Test {
  DeliveryScene scene;
  ReplayRecorder recorder;
  OnFieldAnimation animation{scene, recorder};
  FieldMarks marks;
  PlaySnapshot play;

  void SetUp() override {
    platform::SeedDisplayRandom(7);
    scene.presents = scene.waits = 0;
    scene.waitedMillis = 0;
    recorder.StartPlay();
    play = PlaySnapshot{};
    marks = FieldMarks{};
    SceneFrame& s = scene.Frame();
    s.parkLeft = 0;
    s.parkTop = 0;
    s.parkWidth = 20533;
    s.parkHeight = 11118;
    s.windowWidth = 21000;
    s.windowHeight = 12000;
    const int fielders[10][2] = {{0, 0},       {10000, 7600}, {10000, 10200}, {12200, 7400}, {11400, 6000},
                                 {7800, 7400}, {8600, 6000},  {5000, 3800},   {10000, 2600}, {15000, 3800}};
    for (int p = 1; p <= 9; ++p) s.Fielder(p) = {fielders[p][0], fielders[p][1], 600, 250, true, 0};
    const int bases[4][2] = {{0, 0}, {12600, 7900}, {10000, 5400}, {7400, 7900}};
    for (int b = 1; b <= 3; ++b) s.Runner(b) = {bases[b][0], bases[b][1], 600, 250, false, 0};
    s.Batter(1) = {9300, 9900, 600, 250, false, 0};
    s.Batter(2) = {10500, 9900, 600, 250, true, 0};
    s.Ball() = {10100, 7600, 90, 90, false, 0xFFFFFF};
    s.Track() = s.Ball();
    marks.leftBatterX = 9300;
    marks.rightBatterEdgeX = 11100;
    for (int zone : {70, 78, 8, 89, 90}) {
      marks.wallMarkX[static_cast<std::size_t>(zone)] = zone == 8 ? 10000 : zone == 70 ? 3000 : zone == 78 ? 6000 : zone == 89 ? 14000 : 17000;
      marks.wallMarkY[static_cast<std::size_t>(zone)] = 1500;
      marks.wallTopX[static_cast<std::size_t>(zone)] = marks.wallMarkX[static_cast<std::size_t>(zone)];
      marks.wallTopY[static_cast<std::size_t>(zone)] = 1200;
    }
    AnimationSettings settings;
    settings.speed = 100;
    animation.SetSettings(settings);
    animation.CaptureFieldPositions(marks);
    play.batterHand = 2;
    play.lineCount = 2;
    play.range.fill(6);
    play.rangeAtBallFielder.fill(6);
  }
  // The pitch, then the batted ball on line 2.
  void Pitch(const char* result) {
    play.result = result;
    play.cue[1] = 1;
    animation.AnimatePitch(play, 1);
  }
  // A single of `kind` handled by `fielder` at `location`, a throw to first after it.
  void Single(const char* kind, int fielder, int location) {
    Pitch("S");
    play.result = "S";
    play.hitKind = kind;
    play.ballFielder = fielder;
    play.ballLocation = location;
    play.cue[2] = 2;
    play.cue[3] = 101;
    animation.AnimateBattedBall(play, 2);
  }
};

// The spots between the stations, taken from the fielders' labels as they stand.
TEST_F(FixedField, TheSpotsBetweenTheStationsComeFromTheLabels) {
  const auto& f = animation.Frame();
  struct Spot {
    int code, x, y;
  };
  for (const Spot& s : {Spot{30, 12850, 7450}, Spot{43, 11800, 6700}, Spot{50, 7750, 7450}, Spot{56, 8200, 6700},
                        Spot{64, 9800, 6400}, Spot{70, 4200, 4600}, Spot{78, 7500, 3200}, Spot{89, 12500, 3200},
                        Spot{90, 16300, 4600}}) {
    EXPECT_EQ(f.spotX[static_cast<std::size_t>(s.code)], s.x) << s.code;
    EXPECT_EQ(f.spotY[static_cast<std::size_t>(s.code)], s.y) << s.code;
  }
  for (int p = 1; p <= 9; ++p) {
    EXPECT_EQ(f.spotX[static_cast<std::size_t>(p)], scene.Frame().Fielder(p).left);
    EXPECT_EQ(f.homeY[static_cast<std::size_t>(p)], scene.Frame().Fielder(p).top);
  }
  // Halves go to the even neighbour.
  scene.Frame().Fielder(4).left = 101;
  scene.Frame().Fielder(3).left = 102;
  animation.CaptureFieldPositions(marks);
  EXPECT_EQ(animation.Frame().spotX[43], 102);
  scene.Frame().Fielder(3).left = 100;
  animation.CaptureFieldPositions(marks);
  EXPECT_EQ(animation.Frame().spotX[43], 100);
}

TEST_F(FixedField, PitchEndsAtTheCatcherOrInFrontOfThePlate) {
  struct Case {
    const char* result;
    int presents;  // steps and the closing step
  };
  for (const Case& c : {Case{"STRIKE", 31}, Case{"STEAL", 30}, Case{"S", 31}}) {
    SetUp();
    Pitch(c.result);
    EXPECT_EQ(scene.presents, c.presents) << c.result;
    const Piece& ball = scene.Frame().Ball();
    const Piece& catcher = scene.Frame().Fielder(2);
    if (std::string(c.result) == "S") EXPECT_NEAR(ball.top, catcher.top - 320, 30);
    else EXPECT_NEAR(ball.top, catcher.top, 30);
  }
}

// With the game sounds audible the ball's last move takes no step and no
// closing step follows.
TEST_F(FixedField, AudibleGameSoundsEndThePitchOnItsLastMove) {
  AnimationSettings settings = animation.Settings();
  settings.gameSoundVolume = 60;
  animation.SetSettings(settings);
  Pitch("STRIKE");
  EXPECT_EQ(scene.presents, 29);
}

// The pitch starts level with the middle of the pitcher's frame, and a hit
// batter is struck at his own frame, where a style step has drawn them; the
// label box stands for a frame no style drew.
TEST_F(FixedField, ThePitchReadsTheIconsFrames) {
  Pitch("STRIKE");
  EXPECT_EQ(scene.ballTopAtDelivery, 7600 + 125 - 45);
  SetUp();
  auto looks = std::make_shared<FieldIconLooks>();
  looks->fielder[1].labelBox = {10000, 7600, 600, 250};
  looks->fielder[1].shape = {10000, 7000, 600, 600};
  looks->batter[2].labelBox = {10500, 9900, 600, 250};
  looks->batter[2].shape = {10400, 9300, 700, 600};
  scene.Frame().looks = looks;
  play.batterBats = 'R';
  Pitch("HBP");
  EXPECT_EQ(scene.ballTopAtDelivery, 7000 + 300 - 45);
  const Piece& ball = scene.Frame().Ball();
  EXPECT_NEAR(ball.left, 10400 + 700 - 150, 30);
  EXPECT_NEAR(ball.top, 9300 + 50, 30);
}

// Whoever started the pitch (a key, the computer), a card left up by the
// mouse goes; a pickoff call throws no pitch and leaves it.
TEST_F(FixedField, APitchTakesTheMouseOverCardDown) {
  Pitch("BALL");
  EXPECT_EQ(scene.cardsHidden, 1);
  scene.cardsHidden = 0;
  play.pitchingMode = "PICKOFF";
  Pitch("PICKOFF");
  EXPECT_EQ(scene.cardsHidden, 0);
}

TEST_F(FixedField, PitchLeadsWrittenIntoTheShownLine) {
  play.outsBeforePlay = 2;
  play.runnersGoing[2] = 1;
  Pitch("BALL");
  const auto& f = animation.Frame();
  // Two outs: a standing runner goes a quarter of the way; a running one halfway.
  EXPECT_EQ(play.lineRunnerX[1][1], static_cast<int>(std::nearbyint((3.0 * f.baseX[1] + f.baseX[2]) / 4)));
  EXPECT_EQ(play.lineRunnerY[2][1], (f.baseY[2] + f.baseY[3]) / 2);
  EXPECT_NEAR(scene.Frame().Runner(2).top, play.lineRunnerY[2][1], 30);
}

TEST_F(FixedField, PickoffCallShowsNoPitchAndIntentionalWalkClearsCues) {
  play.pitchingMode = "PICKOFF";
  Pitch("PICKOFF");
  EXPECT_EQ(scene.presents, 0);
  EXPECT_FALSE(animation.Frame().lineAnimated);
  SetUp();
  play.cue[3] = 101;
  Pitch("IBB");
  EXPECT_EQ(play.cue[3], 0);
  EXPECT_EQ(play.cue[1], 0);
}

TEST_F(FixedField, ZoomDrawsAndRecordsNothing) {
  AnimationSettings s;
  s.zooming = true;
  animation.SetSettings(s);
  Pitch("S");
  play.cue[2] = 2;
  animation.AnimateBattedBall(play, 2);
  EXPECT_EQ(scene.presents, 0);
  EXPECT_EQ(recorder.FrameCount(), 0);
}

TEST_F(FixedField, FlyOutFielderMeetsTheBallAndBatterRunsToHisPoint) {
  Pitch("S");
  play.result = "FO";
  play.ballFielder = 8;
  play.ballLocation = 8;
  play.hitDepth = "M";
  play.cue[2] = 2;
  animation.AnimateBattedBall(play, 2);
  const auto& f = animation.Frame();
  const SceneFrame& s = scene.Frame();
  EXPECT_EQ(f.kind, "FO");
  EXPECT_EQ(f.steps, 100);
  EXPECT_NEAR(s.Fielder(8).left, f.targetX[8], 60);
  EXPECT_NEAR(s.Fielder(8).top, f.targetY[8], 60);
  // The last step lands the ball on its track.
  EXPECT_EQ(s.Ball().top, s.Track().top);
  EXPECT_FALSE(s.Track().visible);
  EXPECT_EQ(play.lineBallX[2], f.baseX[1] - 300);
  EXPECT_NEAR(s.Batter(2).left, play.lineBallX[2], 60);
}

TEST_F(FixedField, WalkKeepsTheBallOffTheParkAndFillsForcedRunners) {
  Pitch("W");
  play.result = "W";
  play.basesOccupied = "123";
  play.cue[2] = 2;
  animation.AnimateBattedBall(play, 2);
  const auto& f = animation.Frame();
  EXPECT_EQ(scene.Frame().Ball().left, -9999);
  EXPECT_EQ(play.lineRunnerX[1][2], f.baseX[2]);
  EXPECT_EQ(play.lineRunnerX[2][2], f.baseX[3]);
  EXPECT_EQ(play.lineRunnerX[3][2], f.baseX[4]);
  EXPECT_EQ(f.steps, 75);
}

TEST_F(FixedField, GroundBallMovesOnlyForcedRunners) {
  SceneFrame& s = scene.Frame();
  for (int b = 1; b <= 3; ++b) s.Runner(b).visible = true;
  Pitch("S");
  play.result = "GB";
  play.ballFielder = 6;
  play.ballLocation = 6;
  play.hitStrength = "M";
  play.runnerOnBase = {0, 0, 5, 0};  // a runner on second only
  play.basesOccupied = "2";
  play.cue[2] = 2;
  const int secondTop = s.Runner(2).top;
  animation.AnimateBattedBall(play, 2);
  EXPECT_EQ(play.lineRunnerX[2][2], 0);
  EXPECT_EQ(s.Runner(2).top, secondTop);
}

TEST_F(FixedField, InfieldHomeRunGoesUpTheMiddle) {
  Pitch("S");
  play.result = "HR";
  play.ballFielder = 6;
  play.ballLocation = 56;
  play.cue[2] = 2;
  animation.AnimateBattedBall(play, 2);
  const auto& f = animation.Frame();
  // The centre fielder's station: his spot, or a quarter of the way to a gap, and a spread.
  EXPECT_NEAR(f.ballTargetX, f.spotX[8], (f.spotX[89] - f.spotX[8]) / 4.0 + 200);
  EXPECT_LT(f.ballTargetY, marks.wallTopY[8]);
}

// The flights' finer rules: where the ball ends and who goes where.
TEST_F(FixedField, ExtraBaseHitsEndByTheirKind) {
  struct Case {
    const char* result;
    const char* kind;
    int fielder, location;
  };
  // A home run 10 feet past a 400-foot fence; a fly double; a ground-rule double into the right-field seats.
  for (const Case& c : {Case{"HR", "", 8, 8}, Case{"D", "FLY", 8, 8}, Case{"D", "GROUNDRULE-INT", 9, 90}}) {
    SetUp();
    Pitch("S");
    play.result = c.result;
    play.longHitKind = c.kind;
    play.ballFielder = c.fielder;
    play.ballLocation = c.location;
    play.fenceDistance = {330, 375, 400, 375, 330};
    play.homeRunDistance = 410;
    play.cue[2] = 2;
    animation.AnimateBattedBall(play, 2);
    const auto& f = animation.Frame();
    const std::string result = c.result, kind = c.kind;
    if (result == "HR") {
      EXPECT_DOUBLE_EQ(f.ballTargetY, marks.wallTopY[8] - 10 * 15 - 250);
      EXPECT_GT(f.targetY[8], marks.wallMarkY[8]);
      EXPECT_LE(f.targetY[8], marks.wallMarkY[8] + 100);
    } else if (kind == "FLY") {
      EXPECT_LE(f.targetY[8], f.spotY[8]);  // he never comes in on it
    } else {
      EXPECT_DOUBLE_EQ(f.ballTargetX, marks.wallMarkX[90] + 1500);
    }
  }
}

// The home run's outfielder is the one the play gave the ball, not the
// zone's: a gap shot given to the centre fielder sends him to the wall and
// leaves the left fielder where he stood. A line-drive double to the
// outfield is played off the wall.
TEST_F(FixedField, TheBallsFielderRunsBackOnAHomeRunAndALinerGoesToTheWall) {
  Pitch("S");
  play.result = "HR";
  play.ballFielder = 8;
  play.ballLocation = 78;
  play.fenceDistance = {330, 375, 400, 375, 330};
  play.homeRunDistance = 390;
  play.cue[2] = 2;
  animation.AnimateBattedBall(play, 2);
  const auto& f = animation.Frame();
  EXPECT_GT(f.targetY[8], marks.wallMarkY[78]);
  EXPECT_LE(f.targetY[8], marks.wallMarkY[78] + 100);
  EXPECT_GT(f.targetY[7], marks.wallMarkY[78] + 100) << "the left fielder does not go back to the wall";

  SetUp();
  Pitch("S");
  play.result = "D";
  play.longHitKind = "LINEDRIVE";
  play.ballFielder = play.ballLocation = 7;
  play.cue[2] = 2;
  animation.AnimateBattedBall(play, 2);
  EXPECT_DOUBLE_EQ(animation.Frame().ballTargetY, marks.wallMarkY[78]);
}

// A home run 70 feet past the fence lands 1050 units beyond the wall top and
// 250 more, above the picture's top if need be.
TEST_F(FixedField, ALongHomeRunCarriesBeyondThePicture) {
  Pitch("S");
  play.result = "HR";
  play.ballFielder = play.ballLocation = 8;
  play.fenceDistance = {330, 375, 400, 375, 330};
  play.homeRunDistance = 470;
  play.cue[2] = 2;
  animation.AnimateBattedBall(play, 2);
  EXPECT_DOUBLE_EQ(animation.Frame().ballTargetY, marks.wallTopY[8] - 70 * 15 - 250);
  EXPECT_LT(animation.Frame().ballTargetY, scene.Frame().parkTop);
}

// The wall holds a liner back only at a location with a wall mark of its own:
// one down the first-base line (30) stays at the right-field wall's top.
TEST_F(FixedField, TheLinersWallCapIsTheLocationsOwn) {
  struct Case {
    const char* what;
    int location;
    double ballY;
  };
  const Case cases[] = {
      {"down the first-base line", 30, 1200},
      {"to left field", 7, 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Pitch("S");
    play.result = "D";
    play.longHitKind = "LINEDRIVE";
    play.ballFielder = c.location == 30 ? 9 : 7;
    play.ballLocation = c.location;
    play.cue[2] = 2;
    animation.AnimateBattedBall(play, 2);
    EXPECT_DOUBLE_EQ(animation.Frame().ballTargetY, c.ballY);
  }
}

// The outfielder's jump reads his range for the position of the play's
// fielder: a ball past the second baseman (location 4) is chased by the centre
// fielder with his range as a second baseman; a range of 10 holds the jump at
// its least, 0.5, whatever the draw.
TEST_F(FixedField, TheJumpReadsTheRangeForTheBallFieldersPosition) {
  Pitch("S");
  play.result = "D";
  play.longHitKind = "OTHER";
  play.ballFielder = 4;
  play.ballLocation = 4;
  play.range.fill(0);
  play.rangeAtBallFielder.fill(10);
  play.cue[2] = 2;
  animation.AnimateBattedBall(play, 2);
  const auto& f = animation.Frame();
  EXPECT_EQ(f.targetX[8], static_cast<int>(std::nearbyint((0.5 * f.spotX[8] + f.spotX[89]) / 1.5)));
  EXPECT_EQ(f.targetY[8], static_cast<int>(std::nearbyint((0.5 * f.spotY[8] + f.spotY[89]) / 1.5 - 150)));
}

TEST_F(FixedField, GroundBallsAndBuntsByTheirKind) {
  struct Case {
    const char* result;
    int fielder, location;
    bool sacrifice, smash;
  };
  const Case cases[] = {{"FOUL", 3, 3, false, false}, {"GB", 1, 1, true, false}, {"GB", 5, 50, false, true}};
  for (const Case& c : cases) {
    SetUp();
    Pitch("S");
    play.result = c.result;
    play.foulKind = "GB";
    play.hitStrength = "M";
    play.ballFielder = c.fielder;
    play.ballLocation = c.location;
    play.sacrificeBunt = c.sacrifice;
    play.thirdBaseBagPlay = c.smash;
    play.cue[2] = 2;
    animation.AnimateBattedBall(play, 2);
    const auto& f = animation.Frame();
    if (std::string(c.result) == "FOUL") {
      // Down the right-field line past the first baseman, who is 420 below the ball's y.
      EXPECT_DOUBLE_EQ(f.targetY[3], f.baseY[1] + 200 + 420);
      EXPECT_GT(f.ballTargetX - (f.targetX[3] + 80), 1200);
      EXPECT_LE(f.ballTargetX - (f.targetX[3] + 80), 1800);
    } else if (c.sacrifice) {
      // 50 x 1.5 at the mound x 0.6; the bunt stops between the plate and the mound, second covers first.
      EXPECT_EQ(f.steps, 45);
      EXPECT_NEAR(f.ballTargetY, (f.spotY[1] + f.spotY[2]) / 2.0, 250);
      EXPECT_EQ(f.targetX[4], f.baseX[1]);
      EXPECT_EQ(f.targetY[4], f.baseY[1]);
    } else {
      EXPECT_DOUBLE_EQ(f.ballTargetX, f.baseX[3]);
      EXPECT_EQ(f.targetX[5], f.baseX[3]);
    }
  }
}

TEST_F(FixedField, ABlooperSingleTakesHalfAgainItsSteps) {
  Single("BLOOP", 8, 8);
  EXPECT_EQ(animation.Frame().steps, 68);  // 45 x 1.5, halves to even
}

// A single through the right side that the second baseman got a glove on:
// the right fielder picks it up coming straight in, his x where he stands;
// only the fielder the play gave the ball goes across to it.
TEST_F(FixedField, TheOutfielderWhoPicksUpASingleComesStraightIn) {
  const int rightFielderX = scene.Frame().Fielder(9).left;
  Single("LINER", 4, 43);
  const auto& f = animation.Frame();
  EXPECT_EQ(f.hitFielder, 9);
  EXPECT_EQ(f.targetX[9], rightFielderX);
  EXPECT_EQ(scene.Frame().Fielder(9).left, rightFielderX);
  EXPECT_NE(f.targetY[9], scene.Frame().Fielder(9).top);
}

TEST_F(FixedField, LineEventThrowToFirst) {
  play.result = "GB";
  play.cue[2] = 101;
  animation.AnimatePlayLineEvent(play, 2);
  const auto& f = animation.Frame();
  // 60 x 0.8 = 48 steps, then the last line's two frames.
  EXPECT_EQ(f.steps, 48);
  EXPECT_EQ(scene.presents, 50);
  EXPECT_EQ(scene.Frame().Ball().left, f.baseX[1] - 20);
}

// After the line's walk the batter-runner runs past first on a ground ball;
// a single's own line turns him round first; each once a play.
TEST_F(FixedField, BatterRunsPastFirstOrRoundsIt) {
  struct Case {
    const char* what;
    const char* initial;
    const char* result;
    int cue;
    const char* decision;
    const char* pitchingMode;
    bool overran, rounded;
    const char* continuation = "N";
  };
  const Case cases[] = {
      {"a ground out: on past the bag", "GB", "GB", 101, "", "", true, false},
      {"a pickoff throw: no run past it", "GB", "GB", 101, "", "PICKOFF", false, false},
      {"a single: round the bag", "S", "S", 13, "", "", false, true},
      {"a single on an error: its line turns him too", "S", "S", 13, "E6", "", false, true},
      // Only the stretch's start marks the turn as made, not the word left for it.
      {"a single with its stretch still to come: round the bag", "S", "S", 13, "", "", false, true, "STRETCH-S"},
  };
  const auto& f = animation.Frame();
  const double b1x = f.baseX[1], b1y = f.baseY[1], b2x = f.baseX[2];
  for (const Case& c : cases) {
    animation.Frame().batterOverranFirst = animation.Frame().batterRoundedFirst = false;
    animation.Frame().batterReachedFirst = false;
    scene.Frame().Batter(2) = {10500, 9900, 600, 250, true, 0};
    play.lineBallX[2] = play.lineBallY[2] = 0;
    play.initialResult = c.initial;
    play.result = c.result;
    play.scoringDecision = c.decision;
    play.pitchingMode = c.pitchingMode;
    play.continuation = c.continuation;
    play.cue[2] = c.cue;
    animation.AnimatePlayLineEvent(play, 2);
    EXPECT_EQ(f.batterOverranFirst, c.overran) << c.what;
    EXPECT_EQ(f.batterRoundedFirst, c.rounded) << c.what;
    const Piece& batter = scene.Frame().Batter(2);
    if (c.overran || c.rounded) {
      EXPECT_NEAR(batter.left, c.overran ? b1x + (b1x - b2x) / 6 : b1x - (b1x - b2x) / 6, 200) << c.what;
      EXPECT_LT(batter.top, b1y) << c.what << ": up by the bag";
    }
  }
  // Once a play: after rounding first, a later line with no target of his own leaves him.
  scene.Frame().Batter(2) = {10500, 9900, 600, 250, true, 0};
  play.lineBallX[2] = play.lineBallY[2] = 0;
  animation.AnimatePlayLineEvent(play, 2);
  EXPECT_EQ(scene.Frame().Batter(2).left, 10500);
}

// What a line's cue and the play's result add to the line's targets.
TEST_F(FixedField, LineTargetsByCueAndResult) {
  const auto& f = animation.Frame();
  const auto along = [&](int from, int to, double share, int axis) {
    const auto& v = axis == 0 ? f.baseX : f.baseY;
    return static_cast<int>(std::nearbyint((1 - share) * v[static_cast<std::size_t>(from)] + share * v[static_cast<std::size_t>(to)]));
  };
  {
    // A third strike dropped: he runs 0.7 of the way to first, the first baseman to his bag.
    play.result = "K";
    play.cue[2] = 101;
    animation.AnimatePlayLineEvent(play, 2);
    EXPECT_EQ(play.lineBallX[2], along(4, 1, 0.7, 0));
    EXPECT_EQ(play.lineBallY[2], along(4, 1, 0.7, 1));
    EXPECT_EQ(play.lineFielderX[3][2], f.baseX[1] - 100);
  }
  {
    // A grounder with the runner on second held: his target is set, yet he stays.
    SetUp();
    play.result = "GB";
    play.initialResult = "GB";
    play.basesOccupied = play.basesBeforePlay = "2";
    play.runnersBeforePlay[2] = play.runnerOnBase[2] = 4;
    play.secondRunnerHolds = true;
    play.cue[2] = 101;
    const Piece before = scene.Frame().Runner(2);
    animation.AnimatePlayLineEvent(play, 2);
    EXPECT_EQ(play.lineRunnerX[2][2], along(2, 3, 0.85, 0));
    EXPECT_EQ(scene.Frame().Runner(2).left, before.left);
    // Bases "12": every runner goes.
    SetUp();
    play.result = play.initialResult = "GB";
    play.basesOccupied = play.basesBeforePlay = "12";
    play.runnersBeforePlay[1] = play.runnerOnBase[1] = 3;
    play.runnersBeforePlay[2] = play.runnerOnBase[2] = 4;
    play.secondRunnerHolds = true;
    play.cue[2] = 101;
    animation.AnimatePlayLineEvent(play, 2);
    EXPECT_NEAR(scene.Frame().Runner(2).left, along(2, 3, 0.85, 0), 60);
  }
  {
    // A slow roller to short with the bases empty: the catcher backs up the throw to first.
    SetUp();
    play.result = play.initialResult = "GB";
    play.hitStrength = "S";
    play.ballFielder = play.ballLocation = 6;
    play.cue[2] = 101;
    animation.AnimatePlayLineEvent(play, 2);
    EXPECT_EQ(play.lineFielderX[2][2], static_cast<int>(std::nearbyint((3.0 * f.baseX[1] + f.baseX[4]) / 4)));
  }
  {
    // Cue 305: fielder 5 runs at the runner from base 5, that is at the last destination.
    SetUp();
    play.result = "RUNDOWN-GB";
    play.cue[2] = 305;
    animation.Frame().moveTargetX = 9000;
    animation.Frame().moveTargetY = 6000;
    animation.AnimatePlayLineEvent(play, 2);
    EXPECT_EQ(play.lineFielderX[5][2], 9000);
    EXPECT_EQ(play.lineFielderY[5][2], 6000);
    EXPECT_EQ(play.lineFielderX[3][2], 0);
  }
}

// A fielder taking the ball to a base himself (cue 90 + his position) runs to
// his target on the line with the ball, and any other fielder with a target
// on the same line runs too.
TEST_F(FixedField, TheLinesFieldersRunToTheirTargetsAndTheBallWithThem) {
  const auto& f = animation.Frame();
  const int secondX = f.baseX[2], secondY = f.baseY[2];
  play.result = "GB";
  play.cue[2] = 96;
  play.lineFielderX[6][2] = secondX;
  play.lineFielderY[6][2] = secondY;
  play.lineFielderX[3][2] = f.baseX[1] - 100;
  play.lineFielderY[3][2] = f.baseY[1];
  const Piece shortstop = scene.Frame().Fielder(6), firstBaseman = scene.Frame().Fielder(3);
  const int framesBefore = scene.presents;
  animation.AnimatePlayLineEvent(play, 2);
  EXPECT_GT(scene.presents, framesBefore + 10) << "the walk is shown step by step";
  const SceneFrame& s = scene.Frame();
  EXPECT_EQ(s.Ball().left, secondX) << "the ball ends at the shortstop's target";
  EXPECT_NEAR(s.Ball().top, secondY, 60);
  EXPECT_LT(std::abs(s.Fielder(6).left - secondX), std::abs(shortstop.left - secondX) / 10 + 60);
  EXPECT_LT(std::abs(s.Fielder(6).top - secondY), std::abs(shortstop.top - secondY) / 10 + 60);
  EXPECT_NEAR(s.Fielder(3).left, f.baseX[1] - 100, 60);
  EXPECT_NE(s.Fielder(3).left, firstBaseman.left);
}

// A fielder taking the ball himself with no target on the line sends it to
// the picture's corner point.
TEST_F(FixedField, LineEventFielderWithoutTargetSendsTheBallToTheCorner) {
  const Piece before = scene.Frame().Ball();
  play.result = "GB";
  play.cue[1] = 93;
  animation.AnimatePlayLineEvent(play, 1);
  EXPECT_EQ(scene.Frame().Ball().left, 0);
  EXPECT_LT(std::abs(scene.Frame().Ball().top), before.top / 10);
}

// A pickoff's runners-only line still counts the ball's step but leaves it put.
TEST_F(FixedField, PickoffRunnersLineKeepsTheBall) {
  const Piece before = scene.Frame().Ball();
  play.result = "PICKOFF";
  play.cue[2] = 13;
  animation.Frame().moveTargetX = before.left + 3000;
  animation.Frame().moveTargetY = before.top - 3000;
  animation.AnimatePlayLineEvent(play, 2);
  EXPECT_EQ(scene.Frame().Ball().left, before.left);
  EXPECT_EQ(scene.Frame().Ball().top, before.top);
  EXPECT_GE(scene.presents, 25);
}

TEST_F(FixedField, PlayerExitWalksOffThePark) {
  animation.AnimatePlayerExit(play, 100, 1, 2);
  EXPECT_LT(scene.Frame().Batter(2).left, 0);
}

// A leaving player blinks five times before his walk: his photo in the photo
// style, his label box in the others, while the rest of his icon stays.
TEST(PlayerExit, BlinksThePhotoInThePhotoStyleAndTheLabelBoxOtherwise) {
  struct Seen : CountingScene {
    std::vector<Piece> shown;
    void Present() override {
      CountingScene::Present();
      shown.push_back(Frame().Runner(2));
    }
  };
  for (const int style : {0, 1, 2, 3}) {
    SCOPED_TRACE(style);
    Seen scene;
    ReplayRecorder recorder;
    OnFieldAnimation animation{scene, recorder};
    AnimationSettings settings = animation.Settings();
    settings.iconStyle = style;
    animation.SetSettings(settings);
    scene.Frame().Runner(2) = {10000, 5400, 600, 250, true, 0};
    animation.AnimatePlayerExit(PlaySnapshot{}, 102, 1, 2);
    ASSERT_GE(scene.shown.size(), 10u);
    for (std::size_t k = 0; k < 10; ++k) {
      const Piece& p = scene.shown[k];
      const bool out = k % 2 == 0;
      EXPECT_TRUE(p.visible) << k;
      EXPECT_EQ(p.photoHidden, style == 2 && out) << k;
      EXPECT_EQ(p.labelHidden, style != 2 && out) << k;
    }
    EXPECT_FALSE(scene.Frame().Runner(2).labelHidden || scene.Frame().Runner(2).photoHidden);
  }
}

TEST_F(FixedField, StepWaitsOnlyWhenPaced) {
  AnimationSettings s;
  s.speed = 0;
  animation.SetSettings(s);
  animation.StepAnimationFrame();
  EXPECT_EQ(scene.waits, 0);
  s.soundEffects = true;
  animation.SetSettings(s);
  animation.StepAnimationFrame();
  EXPECT_EQ(scene.waits, 1);
  EXPECT_EQ(scene.waitedMillis, 1);
  EXPECT_EQ(recorder.FrameCount(), 2);
}

// --- the recorder and the replay ---

TEST(Replay, NotAvailableBeforeAnyFrame) {
  CountingScene scene;
  ReplayRecorder recorder;
  int restored = 0;
  EXPECT_EQ(recorder.Replay(scene, {}, [&] { ++restored; }), ReplayOutcome::NotAvailable);
  EXPECT_EQ(restored, 0);
  EXPECT_FALSE(recorder.Replaying());
}

TEST(Replay, LongPlayKeepsItsFirstFramesAndStopsAtTheLastWholeOne) {
  CountingScene scene;
  scene.Frame().parkWidth = scene.Frame().parkHeight = 1000;
  ReplayRecorder recorder;
  recorder.StartPlay();
  for (int f = 1; f <= kReplayCapacity + 500; ++f) {
    scene.Frame().Ball().left = f;
    recorder.Record(scene.Frame());
  }
  EXPECT_EQ(recorder.FrameCount(), kReplayCapacity - 1);
  int steps = 0, restored = 0, atThousand = 0;
  // Frame 1 is shown without a step; frame f is step f - 1.
  EXPECT_EQ(recorder.Replay(scene, [&] { if (++steps == 999) atThousand = scene.Frame().Ball().left; }, [&] { ++restored; }),
            ReplayOutcome::Played);
  EXPECT_EQ(atThousand, 1000);
  EXPECT_EQ(steps, kReplayCapacity - 2);
  EXPECT_EQ(scene.Frame().Ball().left, kReplayCapacity - 1);
  EXPECT_EQ(restored, 1);
}

// The pictures are the ones the second frame showed: a play of a single frame
// replays with those of the play before it.
TEST(Replay, PicturesAreThoseOfTheLastPlayToReachItsSecondFrame) {
  struct Seen : CountingScene {
    std::vector<std::string> batter;
    void Present() override { batter.push_back(Frame().looks ? Frame().looks->batterPhoto : "?"); }
  };
  const auto play = [](ReplayRecorder& recorder, SceneFrame frame, const std::string& photo, int frames) {
    auto looks = std::make_shared<FieldIconLooks>();
    looks->batterPhoto = photo;
    looks->fielderPhoto[6] = photo;
    frame.looks = looks;
    recorder.StartPlay();
    for (int f = 1; f <= frames; ++f) recorder.Record(frame);
  };
  Seen scene;
  scene.Frame().parkWidth = scene.Frame().parkHeight = 1000;
  ReplayRecorder recorder;
  play(recorder, scene.Frame(), "first.jpg", 3);
  play(recorder, scene.Frame(), "second.jpg", 1);
  recorder.Replay(scene, {}, {});
  EXPECT_EQ(scene.batter, (std::vector<std::string>{"first.jpg"}));
  play(recorder, scene.Frame(), "third.jpg", 2);
  scene.batter.clear();
  recorder.Replay(scene, {}, {});
  EXPECT_EQ(scene.batter, (std::vector<std::string>{"third.jpg", "third.jpg"}));
}

// The first frame is shown silent: the sounds stored with frames 0 and 1 are
// never played, frame 2's play with frame 2.
TEST(Replay, SoundsOfFramesZeroAndOneAreNotPlayed) {
  CountingScene scene;
  scene.Frame().parkWidth = scene.Frame().parkHeight = 1000;
  ReplayRecorder recorder;
  recorder.StartPlay();
  recorder.RecordSound(5);
  recorder.Record(scene.Frame());
  recorder.RecordSound(6);
  recorder.Record(scene.Frame());
  recorder.RecordSound(7);
  std::vector<int> heardAtStep;
  recorder.Replay(scene, [&] { heardAtStep.push_back(static_cast<int>(scene.soundsPlayed.size())); }, {});
  EXPECT_EQ(scene.soundsPlayed, (std::vector<int>{7}));
  EXPECT_EQ(heardAtStep, (std::vector<int>{1}));
  // The sound core's tracks are asked from frame 2 on.
  EXPECT_EQ(scene.frameSoundsPlayed, (std::vector<int>{2}));
}

TEST(Replay, BallsScaledToTheParkIconsAsRecordedAndNothingRecordedMeanwhile) {
  CountingScene scene;
  SceneFrame& s = scene.Frame();
  s.parkWidth = 1000;
  s.parkHeight = 500;
  s.Ball().left = 100;
  s.Ball().top = 100;
  s.Fielder(3).left = 300;
  ReplayRecorder recorder;
  recorder.StartPlay();
  recorder.Record(s);
  recorder.Record(s);
  s.parkWidth = 2000;
  s.parkHeight = 1000;
  recorder.Replay(scene, [&] { recorder.Record(scene.Frame()); }, {});
  EXPECT_EQ(recorder.FrameCount(), 2);
  EXPECT_EQ(scene.Frame().Ball().left, 200);
  EXPECT_EQ(scene.Frame().Fielder(3).left, 300);
}

// Every frame shows the labels of the play's last frame, and the batter's
// label his name rather than the ring text it carried.
TEST(Replay, EveryFrameShowsTheBattersNameAndTheLastFramesLabels) {
  CountingScene scene;
  SceneFrame& s = scene.Frame();
  s.parkWidth = s.parkHeight = 1000;
  auto looks = std::make_shared<FieldIconLooks>();
  looks->batter[2].caption = "DH-24";
  s.looks = looks;
  s.caption[15] = "DH-24";
  s.caption[4] = "1B-7";
  ReplayRecorder recorder;
  recorder.StartPlay();
  recorder.KeepBatterName("Gehrig");
  recorder.Record(s);
  s.caption[4] = "1B-8";
  s.batFill = 0x123456;
  recorder.Record(s);
  recorder.Record(s);
  std::vector<std::string> batter, ring, first;
  std::vector<std::uint32_t> fill;
  const auto seen = [&] {
    batter.push_back(scene.Frame().caption[15]);
    ring.push_back(scene.Frame().looks->batter[2].caption);
    first.push_back(scene.Frame().caption[4]);
    fill.push_back(scene.Frame().batFill);
  };
  recorder.Replay(scene, seen, {});
  EXPECT_EQ(batter, (std::vector<std::string>{"Gehrig", "Gehrig"}));
  EXPECT_EQ(ring, (std::vector<std::string>{"Gehrig", "Gehrig"}));
  EXPECT_EQ(first, (std::vector<std::string>{"1B-8", "1B-8"}));
  EXPECT_EQ(fill, (std::vector<std::uint32_t>{0x123456, 0x123456}));
  EXPECT_EQ(looks->batter[2].caption, "DH-24") << "the play's own looks stay as recorded";
}

TEST(Replay, ParkOfNoSizeFailsAndStillRestores) {
  CountingScene scene;
  ReplayRecorder recorder;
  recorder.StartPlay();
  recorder.Record(scene.Frame());
  int restored = 0;
  EXPECT_EQ(recorder.Replay(scene, {}, [&] { ++restored; }), ReplayOutcome::Failed);
  EXPECT_EQ(restored, 1);
  EXPECT_FALSE(recorder.Replaying());
}

}  // namespace
}  // namespace halvar::game::animation

namespace halvar::game::animation {
namespace {

TEST_F(FixedField, AdvanceWalksRunnersAndTakesTheScorerOff) {
  SceneFrame& s = scene.Frame();
  s.Runner(3).visible = true;
  s.Runner(1).visible = true;
  const auto& f = animation.Frame();
  play.result = "S";
  play.lineRunnerX[3][1] = f.baseX[4];
  play.lineRunnerY[3][1] = f.baseY[4];
  play.lineRunnerX[1][1] = f.baseX[2];
  play.lineRunnerY[1][1] = f.baseY[2];
  play.cue[1] = 199;
  animation.AnimateRunnerAdvance(play, 1);
  EXPECT_EQ(f.steps, 55);
  EXPECT_FALSE(s.Runner(3).visible) << "the runner who scored leaves the park";
  EXPECT_TRUE(s.Runner(1).visible);
  EXPECT_NEAR(s.Runner(1).left, f.baseX[2], 60);
  EXPECT_NEAR(s.Runner(1).top, f.baseY[2], 60);
}

}  // namespace
}  // namespace halvar::game::animation

namespace halvar::game::animation {
namespace {

TEST_F(FixedField, DriftThenTheCoveringFielderRunsToTheBall) {
  const Piece start = scene.Frame().Ball();
  animation.MoveBlackBall(3);
  const Piece& ball = scene.Frame().Ball();
  const int steps = (ball.top - start.top) / 25;
  EXPECT_GE(steps, 11);
  EXPECT_LE(steps, 15);
  EXPECT_EQ(ball.left, start.left - 30 * steps);
  EXPECT_EQ(ball.colour, 0x0000FFu);
  const int before = scene.presents;
  animation.AnimateLineEventMoves(10);
  EXPECT_EQ(scene.presents, before) << "no fielder: nothing, not even the wait";
  animation.AnimateLineEventMoves(4);
  EXPECT_EQ(scene.presents, before + 43);
  EXPECT_EQ(scene.sleptMillis, 200) << "the pause before the run holds the window's events";
  EXPECT_EQ(ball.colour, 0xFFFFFFu);
  EXPECT_NEAR(scene.Frame().Fielder(4).left + 300, ball.left + 45, 30);
}

}  // namespace
}  // namespace halvar::game::animation

namespace halvar::game::animation {
namespace {

TEST_F(FixedField, ScrambleEndsWhereItBeganAndTheVisitComesBack) {
  const Piece fielder = scene.Frame().Fielder(6);
  animation.AnimateFielderToBall(6);
  EXPECT_EQ(scene.Frame().Fielder(6).left, fielder.left);
  EXPECT_EQ(scene.Frame().Fielder(6).top, fielder.top);
  EXPECT_EQ(recorder.FrameCount(), 0) << "the scramble keeps its own pace and no replay frames";
  const Piece catcher = scene.Frame().Fielder(2);
  animation.AnimateCatcherVisit();
  EXPECT_EQ(recorder.FrameCount(), 60);
  EXPECT_EQ(scene.Frame().Fielder(2).left, catcher.left);
  EXPECT_EQ(scene.Frame().Fielder(2).top, catcher.top);
}

// In the photo style the photos stand 100 in from their 600-wide label boxes
// and 125 above them; a moved icon's photo is laid out round its box again.
TEST_F(FixedField, PhotoStyleMeasuresFromThePhotoWhereItNowStands) {
  auto looks = std::make_shared<FieldIconLooks>();
  looks->style = 2;
  for (int p = 1; p <= 9; ++p) {
    const Piece& at = scene.Frame().Fielder(p);
    IconLook& look = looks->fielder[static_cast<std::size_t>(p)];
    look.labelBox = look.text = {double(at.left), double(at.top), double(at.width), double(at.height)};
    look.photo = {at.left + 100.0, at.top - 125.0, 400, 500};
  }
  scene.Frame().looks = looks;
  AnimationSettings settings = animation.Settings();
  settings.iconStyle = 2;
  animation.SetSettings(settings);

  // The centre fielder has run 2000 to his left to the ball already.
  scene.Frame().Fielder(8).left -= 2000;
  scene.Frame().Ball().left = 7000;
  scene.Frame().Ball().top = 5000;
  play.result = "D";
  play.ballFielder = 8;
  play.ballLocation = 8;
  play.cue[2] = 128;
  animation.AnimatePlayLineEvent(play, 2);
  EXPECT_EQ(play.lineFielderX[8][2], std::lround(animation.Frame().moveTargetX - 100));

  // The covering second baseman's photo comes to stand centred on the ball.
  scene.Frame().Ball().left = 11000;
  scene.Frame().Ball().top = 5000;
  animation.AnimateLineEventMoves(4);
  const IconLook now = PlacedFielderIcon(*looks, 4, scene.Frame().Fielder(4).left, scene.Frame().Fielder(4).top);
  EXPECT_NEAR(now.photo.top, 5000 + 45 - 250, 20);
  EXPECT_NEAR(now.photo.left, 11000 + 45 - 200, 20);
}

// While a pickoff is under way the batter's icon is never moved, though his
// steps are still shown.
TEST_F(FixedField, APickoffLeavesTheBatterWhereHeStands) {
  for (const bool throwCalled : {false, true}) {
    SetUp();
    play.result = throwCalled ? "SB" : "PICKOFF";
    play.pickoffThrow = throwCalled;
    play.cue[2] = 199;
    play.lineBallX[2] = 12000;
    play.lineBallY[2] = 8000;
    const Piece batter = scene.Frame().Batter(2);
    animation.AnimateRunnerAdvance(play, 2);
    EXPECT_EQ(scene.Frame().Batter(2), batter) << play.result;
    EXPECT_GT(scene.presents, 0) << play.result;
  }
}

TEST_F(FixedField, ScramblingBallHopsOverTheRingNotTheLabelBox) {
  // Chalkboard rings stand left of and above their texts.
  auto looks = std::make_shared<FieldIconLooks>();
  looks->style = 0;
  looks->labelShapeOffsetX = 100;
  looks->labelShapeOffsetY = 150;
  for (int p = 1; p <= 9; ++p) {
    const Piece& at = scene.Frame().Fielder(p);
    IconLook& look = looks->fielder[static_cast<std::size_t>(p)];
    look.labelBox = look.text = {double(at.left), double(at.top), double(at.width), double(at.height)};
    look.shape = {at.left - 100.0, at.top - 150.0, 480, 480};
  }
  scene.Frame().looks = looks;
  animation.AnimateFielderToBall(6);
  const Piece& ball = scene.Frame().Ball();
  // Ring at (8500, 5850), 480 wide; the ball is 90 square.
  EXPECT_GE(ball.left, 8500 + 240 - 27 - 27);
  EXPECT_LE(ball.left, 8500 + 240 - 27 + 90);
  EXPECT_GE(ball.top, 5850 - 72);
  EXPECT_LE(ball.top, 5850 - 45);
}

}  // namespace
}  // namespace halvar::game::animation
