// The errors on the throw to first: the throwing-error chance (the position's
// part, the left-handed infielder, the bound, the season era's divisor), the
// dropped throw's cap, one charge per play, a take-back that undoes every
// record, and the settlement of a catcher's error worth two bases.
#include "engine/results/grounders/grounder_fixture.h"

#include "engine/phrasing/ball_marker.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/common/result_tallies.h"
#include "engine/core/running_state.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "records/era_record.h"

namespace halvar::engine {
namespace {

using testing::R;
using testing::Rnd;
using testing::Spread;
using namespace grounders;
namespace fl = records::fielding_line;

class GrounderErrorTest : public testing::GrounderTest {
 protected:
  // Whether a throw by the fielder at `position` is an error on `draw` of 10000.
  bool ThrowingErrorOn(int position, int draw) {
    Ball(position, position);
    Play().ThrowerPosition = position;
    Play().ThrowerIndex = position;
    Script({R(10000, draw)});
    DecideThrowingError();
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    return Play().ThrowingError == ThrowRuling::Error;
  }
};

TEST_F(GrounderErrorTest, TheThrowingErrorChanceByPosition) {
  // One misplay in a thousand: (0.001 x 10000 + 1) times the position's part,
  // plus 1, times the share made on the throw (0.3), times 0.95 with nobody on third.
  struct Case {
    int position;
    int lastDrawInError;
    const char* what;
  };
  for (const Case& c : {Case{2, 78, "the catcher: 11 x 25"}, Case{6, 11, "the shortstop: 11 x 3.5"},
                        Case{5, 13, "the third baseman: 11 x 4.1"}}) {
    Situation({});
    FieldingValue(c.position, 0.999);
    EXPECT_TRUE(ThrowingErrorOn(c.position, c.lastDrawInError)) << c.what;
    EXPECT_FALSE(ThrowingErrorOn(c.position, c.lastDrawInError + 1)) << c.what;
  }
}

TEST_F(GrounderErrorTest, ALeftHandedInfielderWithNoRealAssistsThereErrsThreeTimesAsOften) {
  P(2, 6).Set(records::player::Throws, std::string("L"));
  FieldingValue(6, 0.999);
  // (11 + 1) x 3 x 3.5 = 126, (126 + 1) x 0.3 x 0.95 = 36.2
  EXPECT_TRUE(ThrowingErrorOn(6, 36));
  EXPECT_FALSE(ThrowingErrorOn(6, 37));
  P(2, 6).Fielding(6, 1).Set(fl::Assists, std::int16_t{10});
  EXPECT_FALSE(ThrowingErrorOn(6, 12));
}

TEST_F(GrounderErrorTest, ThePivotMansRelayIsJudgedOnHisLinesWhereTheBallWasFielded) {
  // A 6-4-3 relay: the second baseman's chance starts from his value at second
  // (.990); his replay line and rating at short, where the ball was fielded,
  // are compared: 1.000 in 10 games against .990 makes him err 1.4 times as
  // often. His lines at second are not looked at.
  // (101 x 2.7 x 1.4 + 1) x 0.3 x 0.95 = 109.1
  FieldingValue(4, 0.99);
  league::PositionRatings().PositionFieldingValues[6][Z(G().FieldingSide)][4] = 0.99;
  auto replay = P(2, 4).Fielding(6, 2);
  replay.Set(fl::Games, std::int16_t{10});
  replay.Set(fl::Putouts, std::int16_t{40});
  replay.Set(fl::Assists, std::int16_t{40});
  auto atSecond = P(2, 4).Fielding(4, 2);
  atSecond.Set(fl::Games, std::int16_t{10});
  atSecond.Set(fl::Errors, std::int16_t{20});
  for (const auto& [draw, error] : {std::pair{109, true}, std::pair{110, false}}) {
    Ball(6, 6);
    Play().ThrowerPosition = 4;
    Play().ThrowerIndex = 4;
    Script({R(10, 5), R(10000, draw)});
    DecideThrowingError();
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    EXPECT_EQ(Play().ThrowingError == ThrowRuling::Error, error) << draw;
  }
}

TEST_F(GrounderErrorTest, TheChanceIsBoundedBeforeTheLastFactor) {
  Situation({.outs = 2});
  FieldingValue(2, 0);
  EXPECT_TRUE(ThrowingErrorOn(2, 1149));
  EXPECT_FALSE(ThrowingErrorOn(2, 1150));
}

TEST_F(GrounderErrorTest, NoThrowingErrorOnAHitAndRunOrFromTheOutfield) {
  FieldingValue(6, 0);
  G().HitAndRunOn = engine::CallState::On;
  Ball(6, 6);
  Play().ThrowerPosition = Play().ThrowerIndex = 6;
  Script({});
  DecideThrowingError();
  EXPECT_EQ(Play().ThrowingError, ThrowRuling::Clean);
  G().HitAndRunOn = engine::CallState::Off;
  Ball(8, 8);
  Play().ThrowerPosition = Play().ThrowerIndex = 8;
  DecideThrowingError();
  EXPECT_EQ(Play().ThrowingError, ThrowRuling::Clean);
  EXPECT_EQ(DrawsTaken(), 0u);
}

TEST_F(GrounderErrorTest, ASeasonEraIsDividedByTheFieldersOwnLeagueSeason) {
  // The game's era is 1950's first league; the fielder's season is the same,
  // so the division leaves the chance as it was (the fielding side's number,
  // 2, would have named the other league and halved it).
  auto& era = league::League().era;
  for (const auto& [league, errors] : {std::pair{1, 20.0}, std::pair{2, 40.0}}) {
    auto& row = era.At(1950, league);
    row.Set(records::era::Hits, 250.0);
    row.Set(records::era::Strikeouts, 100.0);
    row.Set(records::era::Errors, errors);
  }
  G().GameEraCode = 2 + 2 * (1950 - 1876);
  FieldingValue(2, 0.999);
  EXPECT_TRUE(ThrowingErrorOn(2, 78));
  EXPECT_FALSE(ThrowingErrorOn(2, 79));
}

TEST_F(GrounderErrorTest, TheForcedResultsFrameForcesTheThrowingErrorOffOrOn) {
  FieldingValue(6, 0.5);
  Finder().FakeResultsVisible = true;
  for (const bool ticked : {false, true}) {
    Finder().FakeThrowingError = ticked;
    EXPECT_EQ(ThrowingErrorOn(6, ticked ? 9000 : 1), ticked) << ticked;
  }
}

TEST_F(GrounderErrorTest, ADroppedThrowIsRareAndRarestAtThirty) {
  struct Case {
    int receiver;
    double value;
    int lastDrawDropped;
  };
  // (0.01 x 10000 + 1) x 0.15 = 15.15; the pitcher covering five and a half
  // times that, held at 30.
  for (const Case& c : {Case{3, 0.99, 15}, Case{1, 0.99, 29}, Case{1, 0, 29}}) {
    for (const int draw : {c.lastDrawDropped, c.lastDrawDropped + 1}) {
      Situation({});
      league::PositionRatings().PositionFieldingValues[3][2][Z(c.receiver)] = c.value;
      Ball(6, 6);
      Play().ReceiverPosition = c.receiver;
      Script({R(10000, draw)});
      DecideDroppedThrow();
      EXPECT_EQ(Play().DroppedThrow, draw == c.lastDrawDropped) << c.receiver << " " << draw;
    }
  }
}

TEST_F(GrounderErrorTest, AThrowingErrorIsChargedOnceWithItsOutCountedOnce) {
  Ball(6, 6);
  Play().ThrowerPosition = 6;
  Play().ThrowingError = ThrowRuling::Error;
  ChargeThrowingError();
  ChargeThrowingError();
  EXPECT_EQ(G().ErrorsBySide[2], 1);
  EXPECT_EQ(FieldingCount(6, fl::Errors), 1);
  EXPECT_EQ(EarnedRunOuts(), 1);
  EXPECT_EQ(Cell(), "G6/e6");
  EXPECT_EQ(G().ScoringDecision, "E6");
  EXPECT_TRUE(G().ThrowingErrorOnPlay);
}

TEST_F(GrounderErrorTest, ABadRelayThatCostNothingIsNoError) {
  Situation({.first = 1});
  Ball(6, 6);
  Play().ThrowerPosition = 4;
  Play().DoublePlayRelay = true;
  ChargeThrowingError();
  EXPECT_EQ(Play().ErrorCharged, 0);
  EXPECT_EQ(G().ErrorsBySide[2], 0);
}

TEST_F(GrounderErrorTest, ATakenBackErrorLeavesNoTrace) {
  Ball(6, 6);
  const auto tallies = TheResultTallies().ErrorTally;
  Play().ThrowerPosition = 6;
  ChargeThrowingError();
  TakeBackThrowingError();
  EXPECT_EQ(G().ErrorsBySide[2], 0);
  EXPECT_EQ(G().ErrorsByInning[2][1], 0);
  EXPECT_EQ(FieldingCount(6, fl::Errors), 0);
  EXPECT_EQ(FieldingCount(6, fl::Errors, 2), 0);
  EXPECT_EQ(TheResultTallies().ErrorTally, tallies);
  EXPECT_EQ(G().ErrorFielderPositions, "");
  EXPECT_FALSE(G().ErrorOnPlay);
  EXPECT_EQ(G().ScoringDecision, "");
  EXPECT_EQ(EarnedRunOuts(), 0);
  EXPECT_EQ(Cell(), "G6");
  EXPECT_FALSE(G().ThrowingErrorOnPlay);
}

TEST_F(GrounderErrorTest, TheCatchersThrowAwayWithNobodyOnGivesTheBatterSecond) {
  Ball(2, 2);
  Draw({R(3, 3), R(5, 5),                                     // no "lots of time"
        R(10, 9), R(10, 2), R(4, 4), R(2, 2), R(2, 2), R(2, 2), R(2, 2), R(10, 10), R(3, 3), R(10, 10),
        R(5, 5),                                              // "throws to first"
        R(10000, 1), R(50, 50), R(10, 10),                    // thrown away
        R(3, 2), R(10, 8), Spread(1), Spread(1), Spread(1), R(2, 2), Rnd(0.5),  // told high
        R(2, 2),                                              // no exclamation
        R(3, 3), R(2, 2), R(7, 7), R(2, 2),                   // two bases: the catcher threw it
        R(10, 3),                                             // into the dugout
        R(10, 3)});                                           // "ends up at second"
  PlayGroundBallBySituation();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Bases(), (testing::Runners{0, 4, 0}));
  EXPECT_EQ(G().ResponsiblePitcher[2], 0);
  EXPECT_EQ(Outs(), 0);
  EXPECT_EQ(EarnedRunOuts(), 1);
  EXPECT_EQ(G().ErrorsBySide[2], 1);
  EXPECT_EQ(FieldingCount(2, fl::Errors), 1);
  EXPECT_EQ(Cell(), "G2/e2,B2 ");
  EXPECT_EQ(Lines().back(), "Dunn ends up at second");
  EXPECT_EQ(Lines()[Lines().size() - 2], "and it's into the dugout");
}

TEST_F(GrounderErrorTest, BothRunnersOnContactMoveWithoutOneLandingOnTheOther) {
  Situation({.second = 2, .third = 3, .outs = 1});
  G().BasesBeforePlay = "23";
  Play().ThirdRunnerGoes = 1;
  Script({});
  BringHomeRunnerOnContact();
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(Bases(), (testing::Runners{0, 0, 2}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Cole scores!", "Baker goes to third!"}));
  EXPECT_EQ(Cell(), ",3H,23 ");
}

// The batter's line of an error worth two bases sends the first two runner
// pictures on (to third and home) and no other: the runner from third has
// scored on a line of his own.
TEST_F(GrounderErrorTest, ATwoBaseErrorsBatterLineMovesTheFirstTwoRunnerPicturesOnly) {
  Ball(6, 6);
  Situation({.third = 3});
  Shared().ErrorExtraBases = 2;
  for (int base = 1; base <= 4; ++base) {
    TheMarkerGeometry().BaseSpotX[Z(base)] = 100 * base;
    TheMarkerGeometry().BaseSpotY[Z(base)] = 50 * base;
  }
  formulas::SeedRandom(5);
  AdvanceOnGroundBallError();
  EXPECT_EQ(Runs(1), 1);
  int line = 0;
  for (int k = 1; k <= G().PlayLineCount && line == 0; ++k)
    if (Line(k).find("second") != std::string::npos) line = k;
  ASSERT_GT(line, 0);
  EXPECT_TRUE(RunnerTargeted(line, 1));
  EXPECT_TRUE(RunnerTargeted(line, 2));
  EXPECT_FALSE(RunnerTargeted(line, 3));
}

// The throw on the batter's try for second after an error sends the runner
// pictures of first, second and third on (to third, home and home) whoever
// stood there, as the error's other lines do.
TEST_F(GrounderErrorTest, TheThrowOnTheBattersTryForSecondMovesTheThreeRunnerPictures) {
  for (int base = 1; base <= 4; ++base) {
    TheMarkerGeometry().BaseSpotX[Z(base)] = 100 * base;
    TheMarkerGeometry().BaseSpotY[Z(base)] = 50 * base;
  }
  int line = 0;
  for (unsigned seed = 1; seed <= 3000 && line == 0; ++seed) {
    Ball(6, 6);
    Situation({});
    Speed(G().BattingSide, G().CurrentBatter, 10);
    Shared().ErrorExtraBases = 1;
    formulas::SeedRandom(seed);
    AdvanceOnGroundBallError();
    for (int k = 1; k <= G().PlayLineCount && line == 0; ++k)
      if (Line(k).starts_with("the throw to second")) line = k;
  }
  ASSERT_GT(line, 0);
  for (int slot = 1; slot <= 3; ++slot) EXPECT_TRUE(RunnerTargeted(line, slot)) << "runner picture " << slot;
}

}  // namespace
}  // namespace halvar::engine
