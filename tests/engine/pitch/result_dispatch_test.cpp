// The result dispatch: which procedure each code reaches, the rewrites before
// it, the bunt rows, a missing procedure, and the batters-faced credit.
#include "engine/pitch/result_dispatch.h"

#include <gtest/gtest.h>

#include "league/files/game_session.h"
#include "engine/pitch/step_test_support.h"

namespace halvar::engine {
namespace {

using testing::Draw;
using testing::QueueNumbers;

namespace fl = records::fielding_line;
namespace pl = records::pitching_line;

class ResultDispatchTest : public testing::StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    for (const char* code : {"STRIKE", "BALL", "WACKY-EMPTY-SORGB", "RAINEDOUT", "HIDDEN", "HIDDEN-FAILED",
                             "CATCHERPICKOFF", "CATCHER-DINGED", "ODD-BASES-EMPTY-HIT", "ODD-BASES-EMPTY-OUT",
                             "ODD-BASES-EMPTY-EXTRA", "RAINDELAY", "MISCDELAY", "STEAL", "PICKOFF", "PITCHOUT",
                             "OF-CHANCE", "IF-CHANCE", "HR", "S", "D", "T", "TIME", "CATCHERINT", "W", "IBB", "K",
                             "KE", "KE2", "HBP", "GB", "HITRUNNER", "RUNDOWN-GB", "GBE", "BANG", "FO", "FOE", "POE",
                             "FOULE", "LO", "PO", "WP", "PB", "BK", "BALL-WP", "BALL-PB", "FOUL", kTriplePlayProcedure,
                             kPoppedBuntSingleProcedure})
      Record(code);
  }
  void Dispatch(const std::string& code) {
    TheGame().ResultCode = code;
    DispatchResult();
  }
};

TEST_F(ResultDispatchTest, EachCodeReachesItsOwnProcedureOnce) {
  for (const char* code : {"STRIKE", "BALL", "WACKY-EMPTY-SORGB", "HIDDEN", "HIDDEN-FAILED", "CATCHERPICKOFF",
                           "CATCHER-DINGED", "ODD-BASES-EMPTY-HIT", "ODD-BASES-EMPTY-OUT", "ODD-BASES-EMPTY-EXTRA",
                           "RAINDELAY", "MISCDELAY", "STEAL", "OF-CHANCE", "IF-CHANCE", "HR", "S", "D", "T", "TIME",
                           "CATCHERINT", "W", "IBB", "K", "KE", "KE2", "HBP", "HITRUNNER", "RUNDOWN-GB", "GBE", "BANG",
                           "FO", "FOE", "POE", "FOULE", "LO", "PO", "WP", "PB", "BK", "BALL-WP", "BALL-PB"}) {
    played.clear();
    Dispatch(code);
    EXPECT_EQ(played, std::vector<std::string>{code}) << code;
  }
}

TEST_F(ResultDispatchTest, CodesOfNoRowPlayNothingAndReportNothing) {
  for (const char* code : {"", "GAME-NOT-STARTED", "GB-CONTINUE", "bogus"}) Dispatch(code);
  EXPECT_TRUE(played.empty());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ResultDispatchTest, AMissingProcedureIsReportedOnceAndPlaysNothing) {
  ClearResultProcedures();
  const int outs = TheGame().Outs;
  Dispatch("FO");
  Dispatch("FO");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("\"FO\""), std::string::npos);
  EXPECT_EQ(TheGame().Outs, outs);
}

TEST_F(ResultDispatchTest, RainOutEndsTheGameEvenWithoutItsDescription) {
  Dispatch("RAINEDOUT");
  EXPECT_EQ(played, std::vector<std::string>{"RAINEDOUT"});
  EXPECT_EQ(TheGame().GameOver, "Y");
  RegisterResultProcedure("RAINEDOUT", nullptr);
  TheGame().GameOver = "N";
  Dispatch("RAINEDOUT");
  EXPECT_EQ(TheGame().GameOver, "Y");
}

TEST_F(ResultDispatchTest, PickoffPlaysInPickoffMode) {
  TheGame().PitchingMode = "NORMAL";
  Dispatch("PICKOFF");
  EXPECT_EQ(TheGame().PitchingMode, "PICKOFF");
  EXPECT_EQ(played, std::vector<std::string>{"PICKOFF"});
}

TEST_F(ResultDispatchTest, UncaughtThirdStrikeWithFirstTakenIsAStrikeout) {
  struct Case {
    const char* code;
    int runnerOnFirst;
    int outs;
    const char* played;
  };
  for (const Case& c : {Case{"KE", 4, 1, "K"}, Case{"KE2", 4, 0, "K"}, Case{"KE", 4, 2, "KE"},
                        Case{"KE", 0, 1, "KE"}, Case{"KE2", 0, 0, "KE2"}}) {
    played.clear();
    TheGame().RunnerOnBase[1] = c.runnerOnFirst;
    TheGame().Outs = c.outs;
    Dispatch(c.code);
    EXPECT_EQ(played, std::vector<std::string>{c.played}) << c.code << " outs " << c.outs;
  }
}

TEST_F(ResultDispatchTest, PitchoutAgainstABuntIsAPitchout) {
  auto& g = TheGame();
  g.PitchingMode = "PITCHOUT";
  g.SacrificeBuntOn = "Y";
  Dispatch("GOODBUNT");
  EXPECT_EQ(played, std::vector<std::string>{"PITCHOUT"});
  EXPECT_EQ(g.StealOnPitch, 1);
}

TEST_F(ResultDispatchTest, PitchoutWithSqueezeAndBasesLoadedSendsAllThree) {
  auto& g = TheGame();
  g.SuicideSqueezeOn = "Y";
  PutRunner(1, 2);
  PutRunner(2, 3);
  PutRunner(3, 4);
  Dispatch("PITCHOUT");
  EXPECT_EQ(g.RunnersGoing[1], 1);
  EXPECT_EQ(g.RunnersGoing[2], 1);
  EXPECT_EQ(g.RunnersGoing[3], 1);
  EXPECT_EQ(g.StealOn, "Y");
  EXPECT_EQ(played, std::vector<std::string>{"STEAL"});
}

TEST_F(ResultDispatchTest, BuntErrorChanceIsTwoForNoErrorsAndAtMostFifty) {
  auto& line = Player(2, 3);
  EXPECT_DOUBLE_EQ(BuntErrorChance(3), 2.0);
  line.Fielding(3, 1).Set(fl::Errors, std::uint8_t{1});
  line.Fielding(3, 1).Set(fl::Assists, std::int16_t{99});
  EXPECT_DOUBLE_EQ(BuntErrorChance(3), 22.0);
  line.Fielding(3, 1).Set(fl::Errors, std::uint8_t{50});
  EXPECT_DOUBLE_EQ(BuntErrorChance(3), 50.0);
  EXPECT_DOUBLE_EQ(BuntErrorChance(30), 2.0);  // a zone, not a position: no fielder
}

TEST_F(ResultDispatchTest, GoodBuntWithBasesEmptyIsABuntSingleFieldedInProportion) {
  // Draws: 30 (sacrifice), 10 (running), 1000 (error), 10 (fielder), 20 (popped).
  struct Case {
    int fielderRoll;
    int fielder;
    int location;
  };
  for (const Case& c : {Case{1, 1, 1}, Case{2, 2, 2}, Case{3, 3, 30}, Case{6, 3, 30}, Case{7, 5, 50},
                        Case{10, 5, 50}}) {
    played.clear();
    TheGame().BallFielder = 0;
    TheGame().BallLocation = 1;
    QueueNumbers({{5, 30}, {5, 10}, {1000, 1000}, {c.fielderRoll, 10}, {2, 20}});
    Dispatch("GOODBUNT");
    EXPECT_EQ(TheGame().BallFielder, c.fielder) << c.fielderRoll;
    EXPECT_EQ(TheGame().BallLocation, c.location);
    EXPECT_EQ(TheGame().ResultCode, "S");
    EXPECT_EQ(played, std::vector<std::string>{"BANG"});
  }
}

TEST_F(ResultDispatchTest, GoodBuntOutcomes) {
  struct Case {
    const char* bases;
    int errorRoll;
    int poppedRoll;
    const char* played;
  };
  for (const Case& c : {Case{"1", 3, 0, "GB"}, Case{"1", 2, 0, "GBE"}, Case{"", 2, 0, "GBE"},
                        Case{"", 3, 1, kPoppedBuntSingleProcedure}}) {
    played.clear();
    TheGame().RunnerOnBase = {};
    if (*c.bases) PutRunner(1, 5);
    TheGame().BasesOccupied = c.bases;
    TheGame().BallFielder = 1;
    if (c.poppedRoll)
      QueueNumbers({{5, 30}, {5, 10}, {c.errorRoll, 1000}, {1, 10}, {c.poppedRoll, 20}});
    else
      QueueNumbers({{5, 30}, {5, 10}, {c.errorRoll, 1000}});
    Dispatch("GOODBUNT");
    EXPECT_EQ(played, std::vector<std::string>{c.played}) << c.bases << " " << c.errorRoll;
  }
}

TEST_F(ResultDispatchTest, SacrificeBuntBeatsTheThrowOnlyForAFastEnoughRunner) {
  auto& g = TheGame();
  PutRunner(1, 5);
  g.BuntCall = "SAC";
  TheGame().BallFielder = 1;
  Player(1, 1).Set(records::player::BaseRunningRating, std::uint8_t{6});
  QueueNumbers({{1, 30}, {6, 10}, {1000, 1000}});
  EXPECT_EQ(DecideGoodBuntOutcome(), "S");
  QueueNumbers({{1, 30}, {7, 10}, {1000, 1000}});
  EXPECT_EQ(DecideGoodBuntOutcome(), "GB");
}

TEST_F(ResultDispatchTest, PoorSqueezeBuntWithTwoStrikesNeverHangsTheRunner) {
  auto& g = TheGame();
  g.SuicideSqueezeOn = "Y";
  PutRunner(3, 5);
  g.Strikes = 2;
  QueueNumbers({{1000, 1000}});
  Dispatch("BADBUNT");
  EXPECT_EQ(played, std::vector<std::string>{"GB"});
  EXPECT_EQ(TheGame().BallFielder, 1);
  EXPECT_EQ(formulas::RandomDrawCount(), 1u);

  played.clear();
  g.Strikes = 1;
  QueueNumbers({{1000, 1000}, {1, 3}, {2, 2}, {9, 9}});
  Dispatch("BADBUNT");
  EXPECT_EQ(played, std::vector<std::string>{"STEAL"});
  EXPECT_EQ(g.ResultCode, "STEAL");
  EXPECT_EQ(g.RunnersGoing[3], 1);
}

TEST_F(ResultDispatchTest, TriplePlayNeedsFirstAndSecondNoOutsAndTheRareRoll) {
  auto& g = TheGame();
  PutRunner(1, 5);
  PutRunner(2, 6);
  QueueNumbers({{1, 30000}});
  Dispatch("GB");
  EXPECT_EQ(played, std::vector<std::string>{kTriplePlayProcedure});
  played.clear();
  g.Outs = 1;
  QueueNumbers({{1, 30000}});
  Dispatch("GB");
  EXPECT_EQ(played, std::vector<std::string>{"GB"});
}

TEST_F(ResultDispatchTest, BuntedFoulWithTwoStrikesIsAStrikeout) {
  struct Case {
    int strikesForStrikeout;
    int strikes;
    const char* bunt;
    const char* played;
  };
  for (const Case& c : {Case{3, 2, "Y", "K"}, Case{3, 1, "Y", "FOUL"}, Case{3, 2, "N", "FOUL"},
                        Case{4, 2, "Y", "FOUL"}, Case{4, 3, "Y", "K"}}) {
    played.clear();
    auto& g = TheGame();
    g.StrikesForStrikeout = c.strikesForStrikeout;
    g.Strikes = c.strikes;
    g.SacrificeBuntOn = c.bunt;
    Dispatch("FOUL");
    EXPECT_EQ(played, std::vector<std::string>{c.played}) << c.strikesForStrikeout << " " << c.strikes;
  }
}

TEST_F(ResultDispatchTest, BattersFacedCountsOnlyResultsThatEndThePlateAppearance) {
  auto faced = [](int set) { return Player(2, 1).Pitching(set).Get(pl::BattersFaced); };
  Dispatch("W");
  EXPECT_EQ(faced(2), 1);
  EXPECT_EQ(faced(3), 1);
  EXPECT_EQ(faced(1), 0);
  for (const char* code : {"BALL", "FOUL", "STEAL", "", "GAME-NOT-STARTED", "RAINEDOUT"}) Dispatch(code);
  EXPECT_EQ(faced(2), 1);
  // The code as the procedure left it counts.
  RegisterResultProcedure("S", [] { TheGame().ResultCode = "STEAL"; });
  Dispatch("S");
  EXPECT_EQ(faced(3), 1);
  EXPECT_TRUE(CountsBatterFaced(" K "));
  EXPECT_FALSE(CountsBatterFaced(" BALL "));
}

TEST_F(ResultDispatchTest, PlayoffGameCreditsThePlayoffLine) {
  league::Session().PlayoffGame = "Y";
  Dispatch("K");
  EXPECT_EQ(league::TeamLoader().GamePlayoffStats[2][1].Pitching().Get(pl::BattersFaced), 1);
  EXPECT_EQ(Player(2, 1).Pitching(3).Get(pl::BattersFaced), 0);
}

}  // namespace
}  // namespace halvar::engine
