// The steal's outcome: the runners behind a runner caught, the
// strike-'em-out-throw-'em-out double play, the double steal with a run, and
// the catcher's wild throw with the base it gives.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/result_codes.h"
#include "engine/results/common/result_tallies.h"
#include "league/files/position_ratings.h"
#include "records/player_record.h"
#include "steal_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Draws;
using testing::R;
using testing::Runners;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;
namespace pr = records::player;

class StealOutcomeTest : public testing::StealTest {
 protected:
  void Steal(BaseOut s, std::string_view going) {
    s.resultCode = ResultCode::Steal;
    Situation(s);
    G().StealOn = engine::CallState::On;
    for (char c : going) G().RunnersGoing[Z(c - '0')] = 1;
    G().InningOrdinal = "3rd";
  }
};

// The draws to the pitch: the given roll, no late catch, no escape, no
// good jump (drawn for a steal of second or third) and a ball or strike.
std::vector<Draws> ToThePitch(int roll, bool strike, bool jumpDrawn = true) {
  std::vector<Draws> d;
  for (const Draws& x : {R(10, 5), R(100, roll), R(20, 20), R(100, 100), R(3, 3)}) d.push_back(x);
  if (jumpDrawn) d.push_back(R(30, 30));
  for (const Draws& x : {R(100, strike ? 1 : 100), R(10, 10), R(10, 10), R(2, 2), R(3, 3), R(10, 1)}) d.push_back(x);
  return d;
}

TEST_F(StealOutcomeTest, ARunnerCaughtAtHomeOnStrikeThreeIsADoublePlayAndTheRunnersBehindMoveUp) {
  Steal({.first = 7, .second = 8, .third = 9, .strikes = 2}, "123");
  G().StealSuccessChance = {0, 50, 50, 50};
  auto draws = ToThePitch(90, true, false);
  draws.push_back(R(10, 1));  // "strikeout"
  // The catcher takes the throw at the plate: no throw decision is his to skip.
  for (const Draws& x : {R(2, 2), R(10, 10), R(3, 3), R(10, 10), R(20, 20), R(4, 4)}) draws.push_back(x);
  // The runner caught had reached on an error: no pitcher answers for him and
  // the reckoning counted his out then, so only the strikeout adds one.
  G().ResponsiblePitcher[3] = 0;
  G().OutsWithoutErrors = 1;
  ScriptStages({ResetDraws(), draws});
  ResolveSteal();
  EXPECT_EQ(Outs(), 2);
  EXPECT_EQ(EarnedRunOuts(), 2);
  EXPECT_EQ(Bases(), (Runners{0, 7, 8}));
  EXPECT_EQ(Cell(), "K CSh(2u) ");
  EXPECT_EQ(FieldingCount(2, fl::Putouts), 2);  // the strikeout and the tag at the plate
  EXPECT_EQ(FieldingCount(2, fl::Assists), 0);
  EXPECT_EQ(FieldingCount(2, fl::DoublePlays), 1);
  EXPECT_EQ(G().DoublePlaysTurned[2], 1);
  EXPECT_EQ(G().PlayDescription, "Dunn struck out, Irwin caught stealing home, Hale to 3rd, Gray to 2nd");
  EXPECT_EQ(P(1, 9).Get(pr::CaughtStealingByBase[3]), 1);
  EXPECT_EQ(SharedGame().GameCaughtAtHome[1][9], 1);
  // The runner from first reaches second behind the play: the game's count of
  // steals of second takes it, and nothing else credits a steal.
  EXPECT_EQ(SharedGame().GameStealsOfSecond[1][7], 1);
  for (int set : {2, 3}) {
    SCOPED_TRACE(set);
    EXPECT_EQ(P(1, 7).BattingExtra(set).Get(be::StolenBases), 0);
    EXPECT_EQ(P(2, 1).Get(pr::PitcherStolenBases[Z(set)]), 0);
    EXPECT_EQ(P(2, 2).Get(pr::CatcherStolenBases[Z(set)]), 0);
  }
  EXPECT_EQ(P(1, 7).Get(pr::StealsByBase[1]), 0);
  EXPECT_EQ(SharedGame().StolenBaseLineCount[1], 0);
  const auto lines = Lines();
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l == "double play!" || l.find("throw em' out") != l.npos; }),
            lines.end());
}

TEST_F(StealOutcomeTest, ADoubleStealOnTheCornersScoresTheRunnerFromThirdWithoutARunBattedIn) {
  Steal({.first = 7, .third = 9}, "13");
  G().StealSuccessChance = {0, 80, 0, 80};
  auto draws = ToThePitch(50, false);
  draws.insert(draws.begin(), {R(2, 1), R(2, 2), R(10, 10), R(30, 30)});  // the play at second
  for (const Draws& x : {R(2, 2), R(10, 10), R(3, 3), R(10, 10), R(20, 20), R(4, 4), R(10, 1), R(10000, 10000)})
    draws.push_back(x);
  ScriptStages({ResetDraws(), draws});
  ResolveSteal();
  EXPECT_EQ(RunnerSafe(), Ruling::Safe);
  EXPECT_EQ(Bases(), (Runners{0, 7, 0}));
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(BatterLine(records::batting_line::RunsBattedIn), 0);
  EXPECT_EQ(Cell(), "SB2 SBh ");
  EXPECT_EQ(G().PlayDescription, "Irwin stole home, Irwin scored, Gray stole 2nd");
  EXPECT_EQ(G().GameNoteText[1], "stole home");
  EXPECT_EQ(SharedGame().StolenBaseLineCount[1], 2);
  EXPECT_EQ(P(1, 9).Get(pr::StealsByBase[3]), 1);
}

TEST_F(StealOutcomeTest, TheCatchersWildThrowSendsTheRunnerOnToThirdWithoutAStealCountLine) {
  Steal({.first = 7}, "1");
  G().StealSuccessChance[1] = 60;
  league::PositionRatings().PositionFieldingValues[2][2][2] = 0.95;  // 1503 in 10000, held at 500
  P(2, 2).Fielding(2, 1).Set(fl::Games, std::int16_t{100});
  auto draws = ToThePitch(50, false);
  for (const Draws& x : {R(2, 2), R(10, 10), R(3, 3), R(10, 10), R(20, 20), R(4, 4), R(10, 1), R(10000, 500)})
    draws.push_back(x);
  for (const Draws& x : {R(2, 2), R(10, 1)}) draws.push_back(x);  // "the throw is into center field!"
  ScriptStages({ResetDraws(), draws});
  ResolveSteal();
  EXPECT_EQ(SharedPlay().ThrowingError, ThrowRuling::Error);
  EXPECT_EQ(Bases(), (Runners{0, 0, 7}));
  EXPECT_EQ(Cell(), "SB2/e2,23 ");
  EXPECT_EQ(G().PlayDescription, "Gray stole 2nd, to third on error");
  EXPECT_EQ(FieldingCount(2, fl::Errors), 1);
  EXPECT_EQ(G().ReachedOnError[3], 1);
  EXPECT_EQ(EarnedRunOuts(), 0);  // the wild throw prevented no out
  EXPECT_EQ(TheResultTallies().ThrowingErrorsByPosition[2], 1);
  EXPECT_EQ(Line(3), "the throw is into center field!");
  EXPECT_EQ(Line(4), "Gray ends up at third!");
  const auto lines = Lines();
  for (const auto& l : lines) EXPECT_EQ(l.find("steal"), std::string::npos) << l;
}

TEST_F(StealOutcomeTest, TheThirdStealOfTheDayIsToldAndTheFourthIsAHighlight) {
  for (int before : {2, 3}) {
    SCOPED_TRACE(before);
    Steal({.first = 7}, "1");
    G().StealSuccessChance[1] = 60;
    P(1, 7).BattingExtra(3).Set(be::StolenBases, static_cast<std::uint8_t>(before));
    auto draws = ToThePitch(10, false);
    for (const Draws& x : {R(2, 2), R(10, 10), R(3, 3), R(10, 10), R(20, 20), R(4, 4), R(10, 1), R(10000, 10000)})
      draws.push_back(x);
    ScriptStages({ResetDraws(), draws});
    ResolveSteal();
    const auto lines = Lines();
    const std::string told = std::to_string(before + 1) + " steals today for Gray!";
    EXPECT_NE(std::find(lines.begin(), lines.end(), told), lines.end());
    EXPECT_EQ(G().HighlightPlay, before + 1 >= 4);
  }
}

}  // namespace
}  // namespace halvar::engine
