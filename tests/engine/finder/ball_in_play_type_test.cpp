// The ball-in-play type and the two tail pieces: the walk-off downgrade and the
// miscellaneous delay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/finder/ball_in_play_fixture.h"
#include "records/league_rules_record.h"
#include "records/stat_lines.h"
#include "support/calls.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

namespace pr = records::player;
namespace fl = records::fielding_line;
using testing::Draw;

class BallInPlayTypeTest : public testing::BallInPlayFixture {
 protected:
  // The draws before the kind for a batter of 2000 without a double-play
  // history (the era test and the three history draws), then the kind draw.
  static std::vector<double> UpToKind(int kindRoll) {
    return {Draw(1, 40), Draw(1, 3), Draw(1, 3), Draw(1, 50), Draw(kindRoll, 100)};
  }
  static ResultCode TypeAfter(std::vector<double> draws) {
    TheGame().ResultCode = GroundBall;
    Queue(draws);
    SetBallInPlayType();
    formulas::ClearQueuedRandomValues();
    return TheGame().ResultCode;
  }
};

// The ground-ball share g: a roll below g is a grounder, g itself is not.
TEST_F(BallInPlayTypeTest, GroundBallShareFollowsLeagueTypesFormAndRules) {
  namespace lr = records::league_rules;
  struct Case {
    const char* what;
    void (*set)();
    int lastGroundRoll;  // the largest roll that is still a ground ball
  };
  const Case cases[] = {
      {"no league share", [] {}, 42},
      {"league share .38", [] { ball_in_play::Ball().LeagueFlyOutShare = 0.38; }, 42},
      {"league share .30 (57.1)", [] { ball_in_play::Ball().LeagueFlyOutShare = 0.30; }, 57},
      {"league share .50 (30.9)", [] { ball_in_play::Ball().LeagueFlyOutShare = 0.50; }, 30},
      {"ground-ball batter and pitcher, capped at 85",
       [] {
         Batter().Set(pr::BatterType, 101);
         Pitcher().Set(pr::PitcherType, 101);
       },
       84},
      {"fly-ball batter and pitcher, floored at 15",
       [] {
         Batter().Set(pr::BatterType, 104);
         Pitcher().Set(pr::PitcherType, 108);
       },
       14},
      {"risky-play rule (46.0)",
       [] { league::League().rules.LeagueRules.Set(lr::DiveAndRiskyPlayManager, 1); }, 46},
      {"pitcher in good form (53)", [] { league::DailyStatus().DailyForm[2][1] = 2; }, 52},
      {"pitcher past his count (33)",
       [] {
         TheGame().PitchesThrown[2][1] = 100;
         league::DailyStatus().GameEPC[2][1] = 90;
       },
       32},
      {"hit-and-run by a batter rated 3 (53.0)",
       [] {
         TheGame().HitAndRunOn = engine::CallState::On;
         Batter().Set(pr::HitAndRunRating, 3);
       },
       52},
      {"balancing factor of 0 is ignored", [] { TheGame().SingleBalanceFactors.fill(0.0); }, 42},
      {"balancing factor 1.2 (35.8)", [] { TheGame().SingleBalanceFactors[2] = 1.2; }, 35},
  };
  for (const Case& c : cases) {
    SetUp();
    c.set();
    EXPECT_EQ(TypeAfter(UpToKind(c.lastGroundRoll)), GroundBall) << c.what;
    EXPECT_NE(TypeAfter(UpToKind(c.lastGroundRoll + 1)), GroundBall) << c.what;
  }
}

TEST_F(BallInPlayTypeTest, EarlyBatterHitsFewerGrounders) {
  Batter().Set(pr::Year, 1930);
  // 1930 <= 1930 + R(40) always: g = 38, and no double-play history draws.
  TheGame().ResultCode = GroundBall;
  Queue({Draw(1, 40), Draw(37, 100)});
  SetBallInPlayType();
  EXPECT_EQ(TheGame().ResultCode, GroundBall);
  TheGame().ResultCode = GroundBall;
  Queue({Draw(1, 40), Draw(38, 100)});
  SetBallInPlayType();
  EXPECT_NE(TheGame().ResultCode, GroundBall);
}

TEST_F(BallInPlayTypeTest, AirBallKindsComeFromFixedShares) {
  struct Case {
    int roll;
    ResultCode kind;
  };
  for (Case c :
       {Case{1, PopOut}, Case{8, PopOut}, Case{9, LineOut}, Case{22, LineOut}, Case{23, FlyOut}, Case{100, FlyOut}}) {
    std::vector<double> draws = UpToKind(99);
    draws.push_back(Draw(c.roll, 100));
    EXPECT_EQ(TypeAfter(draws), c.kind) << "roll " << c.roll;
  }
}

TEST_F(BallInPlayTypeTest, OnlyTheRollsBallInPlayGetsAKind) {
  for (const ResultCode code : {Single, HomeRun, Strikeout, Walk, BangBang, InfieldChance}) {
    TheGame().ResultCode = code;
    const auto before = formulas::RandomDrawCount();
    SetBallInPlayType();
    EXPECT_EQ(TheGame().ResultCode, code);
    EXPECT_EQ(formulas::RandomDrawCount(), before) << code;
  }
}

TEST_F(BallInPlayTypeTest, PitcherFormTurnsFliesAndPopUps) {
  league::DailyStatus().DailyForm[2][1] = 2;  // g = 53
  std::vector<double> fly = UpToKind(99);
  // a fly to centre (R(3) = 2), no workload check, not tired, then form >= R(2) and R(10) = 1
  fly.insert(fly.end(), {Draw(50, 100), Draw(2, 3), Draw(1, 5), Draw(5, 10), Draw(2, 2), Draw(1, 10)});
  EXPECT_EQ(TypeAfter(fly), PopOut);

  league::DailyStatus().DailyForm[2][1] = -2;  // g = 33
  std::vector<double> pop = UpToKind(99);
  pop.insert(pop.end(), {Draw(5, 100), Draw(1, 4), Draw(1, 5), Draw(5, 10), Draw(1, 2), Draw(5, 10), Draw(2, 2),
                         Draw(1, 10)});
  EXPECT_EQ(TypeAfter(pop), FlyOut);
}

TEST_F(BallInPlayTypeTest, OverworkedOutfielderSendsFliesElsewhere) {
  // Centre fielder: 2 putouts a game in real life, 40 in 10 replay games.
  records::PlayerRecord& cf = FielderAt(8);
  cf.Fielding(8, 1).Set(fl::Games, 100);
  cf.Fielding(8, 1).Set(fl::Putouts, 200);
  cf.Fielding(8, 2).Set(fl::Games, 10);
  cf.Fielding(8, 2).Set(fl::Putouts, 40);
  auto flyToCentre = [](std::vector<double> tail) {
    std::vector<double> d = UpToKind(99);
    d.insert(d.end(), {Draw(50, 100), Draw(2, 3), Draw(1, 5), 0.5});
    d.insert(d.end(), tail.begin(), tail.end());
    return d;
  };
  EXPECT_EQ(TypeAfter(flyToCentre({Draw(15, 100), Draw(12, 41)})), PopOut);
  EXPECT_EQ(TypeAfter(flyToCentre({Draw(15, 100), Draw(13, 41)})), LineOut);
  EXPECT_EQ(TypeAfter(flyToCentre({Draw(16, 100)})), FlyOut);
}

// --- the walk-off downgrade ---------------------------------------------------------

TEST_F(BallInPlayTypeTest, WalkOffDowngradeTable) {
  struct Case {
    int battingSide, inning, homeRuns, visitorRuns;
    const char* bases;
    ResultCode code;
    ResultCode expected;
  };
  const Case cases[] = {
      {2, 9, 3, 4, "12", Triple, Double},   // trailing by one, two on: the triple is a double
      {2, 9, 3, 4, "23", Triple, Single},   // a runner on third: down to a single
      {2, 9, 3, 4, "2", Triple, Triple},    // one runner cannot win it
      {2, 9, 3, 4, "123", Double, Single},
      {2, 9, 2, 4, "1", Triple, Triple},
      {2, 10, 3, 3, "3", Double, Single},   // tied, runner on third
      {2, 10, 3, 3, "3", Triple, Single},
      {2, 10, 3, 3, "3", HomeRun, HomeRun},
      {2, 10, 3, 3, "", Triple, Triple},    // tied, nobody on: the triple wins nothing yet
      {2, 8, 3, 4, "12", Triple, Triple},   // not before the ninth
      {1, 9, 4, 3, "12", Triple, Triple},   // the visitors never walk off
  };
  for (const Case& c : cases) {
    GameState& g = TheGame();
    g.BattingSide = c.battingSide;
    g.FieldingSide = 3 - c.battingSide;
    g.Inning = c.inning;
    g.RunsBySide[2] = c.homeRuns;
    g.RunsBySide[1] = c.visitorRuns;
    PutRunners(c.bases);
    g.ResultCode = c.code;
    ApplyWalkOffDowngrade();
    EXPECT_EQ(g.ResultCode, c.expected) << c.inning << " " << c.homeRuns << "-" << c.visitorRuns << " on " << c.bases
                                        << " " << c.code;
  }
}

// --- the miscellaneous delay ------------------------------------------------------------

TEST_F(BallInPlayTypeTest, MiscDelayNeedsBothDrawsAndAQuietFirstPitch) {
  struct Case {
    const char* what;
    int r2000, r3, inning, balls, strikes;
    const char* bunt;
    const char* internet;
    bool delay;
  };
  const Case cases[] = {
      {"both draws", 1, 1, 2, 0, 0, "N", "N", true},
      {"first draw misses", 2, 1, 2, 0, 0, "N", "N", false},
      {"second draw misses", 1, 2, 2, 0, 0, "N", "N", false},
      {"first inning", 1, 1, 1, 0, 0, "N", "N", false},
      {"sacrifice bunt", 1, 1, 5, 0, 0, "Y", "N", false},
      {"after a ball", 1, 1, 5, 1, 0, "N", "N", false},
      {"after a strike", 1, 1, 5, 0, 1, "N", "N", false},
      {"internet game", 1, 1, 5, 0, 0, "N", "Y", false},
  };
  for (const Case& c : cases) {
    GameState& g = TheGame();
    g.ResultCode = Single;
    g.Inning = c.inning;
    g.Balls = c.balls;
    g.Strikes = c.strikes;
    g.SacrificeBuntOn = halvar::testing::CallOf(c.bunt);
    g.InternetConnected = std::string_view(c.internet) == "Y";
    Queue({Draw(c.r2000, 2000), Draw(c.r3, 3)});
    const auto before = formulas::RandomDrawCount();
    CheckMiscDelay();
    EXPECT_EQ(formulas::RandomDrawCount() - before, 2u) << c.what;  // both numbers are always drawn
    EXPECT_EQ(g.ResultCode, c.delay ? MiscDelay : Single) << c.what;
  }
}

}  // namespace
}  // namespace halvar::engine
