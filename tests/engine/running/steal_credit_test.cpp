// The first-and-third steal's credits: the runner from first's stolen base
// or caught stealing at second (with the strike-'em-out double play and the
// throwing error that makes him safe), the runner from third's steal of home
// or caught stealing at the plate; in the sets or the playoff record, once,
// with the byte counts stopping at their top.
#include <gtest/gtest.h>

#include "engine/core/play_values.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "chance_fixture.h"
#include "support/calls.h"

namespace halvar::engine {
namespace {

using testing::R;
using testing::Runners;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;
namespace pr = records::player;
namespace ps = records::playoff_stats;
namespace px = records::player_extra;

// Both numbers index side 1's players, and they are also what Bases() holds, so one constant finds
// a runner on the bags and in his records.
constexpr int kRunner = 7;  // the runner on first ("Gray")
constexpr int kThird = 3;   // the runner on third ("Cole")

// A test sets the scene with Corners, gives the ruling with Verdict, calls one of the two credit
// functions, then reads the bases, the cell, the notes and the records. Side 1 bats and side 2
// fields, with the pitcher as player 1 and the catcher as player 2 of side 2. Corners starts the
// situation and the counts again, which is why the looped cases can each expect a count of 1.
class StealCreditTest : public testing::ChanceTest {
 protected:
  // ReceivingFielder is who covers second: the second baseman (4) when batterHand is 2, the
  // shortstop (6) otherwise. The ordinal and the pitcher's name are set because the steal notes
  // quote both.
  void Corners(bool playoff = false, int batterHand = 2) {
    Situation({.first = kRunner, .third = kThird, .batterHand = batterHand, .playoff = playoff});
    G().InningOrdinal = "3rd";
    G().ReceivingFielder = batterHand == 2 ? 4 : 6;
    Finder().PitcherName = "Pitts";
  }
  // "Y" rules the runner safe and "N" out. This is the ruling before any throwing error is
  // considered, so "N" can still end as a stolen base.
  static void Verdict(const char* safe) { SharedPlay().RunnerSafe = testing::RulingOf(safe); }
  // Reads side 1's regular-season sets only; the playoff counts sit in a separate record that the
  // tests reach through PO.
  static int RunnerExtra(int player, int set, records::LineAt<records::BattingExtras, std::uint8_t> field) {
    return P(1, player).BattingExtra(set).Get(field);
  }
};

TEST_F(StealCreditTest, CaughtAtSecondIsAnOutWithTheCatchersAssistAndTheCoverersPutout) {
  struct Case {
    int batterHand, coverer;
    const char* cell;
  };
  // The cell names the catcher and then the coverer: batter hand 2 gives 2 to 4, hand 1 gives 2 to
  // 6.
  const Case cases[] = {{2, 4, "CS2(24) "}, {1, 6, "CS2(26) "}};
  for (const Case& c : cases) {
    Corners(false, c.batterHand);
    Verdict("N");
    CreditStealOfSecond();
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(EarnedRunOuts(), 1);
    // An out takes the runner off first here, while the runner on third stays put.
    EXPECT_EQ(Bases(), (Runners{0, 0, kThird}));
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(FieldingCount(2, fl::Assists), 1);
    EXPECT_EQ(FieldingCount(c.coverer, fl::Putouts), 1);
    EXPECT_EQ(PitcherOuts(), 1);
    // Sets 2 and 3 are both raised for the runner, the pitcher and the catcher, so a change to one
    // must reach the other.
    for (int set = 2; set <= 3; ++set) {
      EXPECT_EQ(RunnerExtra(kRunner, set, be::CaughtStealing), 1);
      EXPECT_EQ(P(2, 1).Get(pr::PitcherCaughtStealing[static_cast<std::size_t>(set)]), 1);
      EXPECT_EQ(P(2, 2).Get(pr::CatcherCaughtStealing[static_cast<std::size_t>(set)]), 1);
    }
    // The by-base tables are indexed one below the base reached: 1 for second, 3 for home.
    EXPECT_EQ(P(1, kRunner).Get(pr::CaughtStealingByBase[1]), 1);
    EXPECT_EQ(SharedGame().GameCaughtAtSecond[1][kRunner], 1);
    EXPECT_EQ(SharedGame().CaughtStealingLineCount[1], 1);
    EXPECT_EQ(SharedGame().CaughtStealingLines[1][1], "Gray(1) by Pitts(1) and Katz(1), 3rd");
    EXPECT_EQ(G().PlayDescription, "Gray caught stealing 2nd");
    // The credit writes no play line for a plain caught stealing; only the double play adds one.
    EXPECT_TRUE(Lines().empty());
  }
}

TEST_F(StealCreditTest, StrikeThreeAndTheRunnerCaughtIsADoublePlay) {
  Corners();
  Verdict("N");
  SharedPlay().StrikeThreeOnSteal = true;
  Script({R(10, 2)});
  CreditStealOfSecond();
  EXPECT_EQ(Lines(), std::vector<std::string>{"double play!"});
  // The coverer and the catcher each get a double play, but the side's total goes up by one, not
  // two.
  EXPECT_EQ(FieldingCount(4, fl::DoublePlays), 1);
  EXPECT_EQ(FieldingCount(2, fl::DoublePlays), 1);
  EXPECT_EQ(G().DoublePlaysTurned[2], 1);

  // A runner who is safe on strike three gets no double-play line.
  Corners();
  Verdict("Y");
  SharedPlay().StrikeThreeOnSteal = true;
  CreditStealOfSecond();
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(G().DoublePlaysTurned[2], 0);
}

TEST_F(StealCreditTest, AThrowingErrorMakesHimSafeUnlessThePlayCalledNoThrow) {
  struct Case {
    int noThrow;
    const char* cell;
  };
  // The ruling is "N" in both cases. With NoThrowOn at 0 the error turns the out into a steal; at
  // 1 there was no throw to go wrong, so the error is ignored and the out stands.
  const Case cases[] = {{0, "SB2 "}, {1, "CS2(24) "}};
  for (const Case& c : cases) {
    Corners();
    Verdict("N");
    SharedPlay().ThrowingError = ThrowRuling::Error;
    G().NoThrowOn = c.noThrow;
    CreditStealOfSecond();
    EXPECT_EQ(Cell(), c.cell);
  }
}

TEST_F(StealCreditTest, AStolenBaseOfSecondIsCreditedOnceAndLeavesTheMoveToTheCaller) {
  Corners();
  Verdict("Y");
  // Text already there is kept and the steal is joined to it with a comma. The caught-stealing
  // test starts without any, so its sentence stands alone.
  G().PlayDescription = "ball two";
  CreditStealOfSecond();
  EXPECT_EQ(Cell(), "SB2 ");
  // He is still on first after the credit. The caller has to advance him, unlike the out, which
  // clears the bag itself.
  EXPECT_EQ(Bases(), (Runners{kRunner, 0, kThird}));
  EXPECT_EQ(Outs(), 0);
  for (int set = 2; set <= 3; ++set) {
    EXPECT_EQ(RunnerExtra(kRunner, set, be::StolenBases), 1);
    EXPECT_EQ(P(2, 1).Get(pr::PitcherStolenBases[static_cast<std::size_t>(set)]), 1);
    EXPECT_EQ(P(2, 2).Get(pr::CatcherStolenBases[static_cast<std::size_t>(set)]), 1);
  }
  EXPECT_EQ(P(1, kRunner).Get(pr::StealsByBase[1]), 1);
  EXPECT_EQ(X(1, kRunner).Get(px::VsTeamStolenBases(2)), 1);
  EXPECT_EQ(SharedGame().GameStealsOfSecond[1][kRunner], 1);
  EXPECT_EQ(SharedPlay().LastStealRunner, kRunner);
  EXPECT_EQ(SharedPlay().LastStealGameCount, 1);
  EXPECT_EQ(SharedGame().StolenBaseLines[1][1], "Gray(1) off Pitts(1) + Katz(1), 3rd");
  EXPECT_EQ(G().PlayDescription, "ball two, Gray stole 2nd");
}

TEST_F(StealCreditTest, ByteCountsStopAtTheirTopAndThePitchersIsHeldAt250First) {
  Corners();
  Verdict("Y");
  // The counts are filled after Corners, which would otherwise wipe them. A byte at 255 wraps to 0
  // if it is raised without a check.
  for (int set = 2; set <= 3; ++set) {
    const auto s = static_cast<std::size_t>(set);
    P(2, 1).Set(pr::PitcherStolenBases[s], std::uint8_t{255});
    P(2, 2).Set(pr::CatcherStolenBases[s], std::uint8_t{255});
    P(1, kRunner).BattingExtra(set).Set(be::StolenBases, std::uint8_t{255});
  }
  P(1, kRunner).Set(pr::StealsByBase[1], std::uint8_t{255});
  X(1, kRunner).Set(px::VsTeamStolenBases(2), std::uint8_t{255});
  CreditStealOfSecond();
  for (int set = 2; set <= 3; ++set) {
    const auto s = static_cast<std::size_t>(set);
    // The pitcher's 255 is first brought down to 250 and then raised, giving 251. The catcher's
    // and the runner's counts have no such step and stay at 255.
    EXPECT_EQ(P(2, 1).Get(pr::PitcherStolenBases[s]), 251);
    EXPECT_EQ(P(2, 2).Get(pr::CatcherStolenBases[s]), 255);
    EXPECT_EQ(RunnerExtra(kRunner, set, be::StolenBases), 255);
  }
  EXPECT_EQ(P(1, kRunner).Get(pr::StealsByBase[1]), 255);
  EXPECT_EQ(X(1, kRunner).Get(px::VsTeamStolenBases(2)), 255);

  // The steal of home holds nothing back, but still stops at the top.
  Corners();
  Verdict("Y");
  // Starting from the same 255, the pitcher's count now ends at 255 and not 251, which tells the
  // two credit paths apart.
  P(2, 1).Set(pr::PitcherStolenBases[2], std::uint8_t{255});
  P(2, 2).Set(pr::CatcherStolenBases[2], std::uint8_t{255});
  CreditStealOfHome();
  EXPECT_EQ(P(2, 1).Get(pr::PitcherStolenBases[2]), 255);
  EXPECT_EQ(P(2, 2).Get(pr::CatcherStolenBases[2]), 255);
}

TEST_F(StealCreditTest, APlayoffStealTouchesOnlyThePlayoffRecord) {
  Corners(true);
  Verdict("Y");
  CreditStealOfSecond();
  EXPECT_EQ(PO(1, kRunner).BattingExtra().Get(be::StolenBases), 1);
  EXPECT_EQ(PO(2, 1).Get(ps::PitcherStolenBases), 1);
  EXPECT_EQ(PO(2, 2).Get(ps::CatcherStolenBases), 1);
  EXPECT_EQ(PO(1, kRunner).Get(ps::StealsByBase[1]), 1);
  // The regular sets, the count against the team and the last-steal note must all stay untouched,
  // or a playoff steal would leak into the season.
  EXPECT_EQ(RunnerExtra(kRunner, 2, be::StolenBases), 0);
  EXPECT_EQ(RunnerExtra(kRunner, 3, be::StolenBases), 0);
  EXPECT_EQ(X(1, kRunner).Get(px::VsTeamStolenBases(2)), 0);
  EXPECT_EQ(SharedPlay().LastStealRunner, 0);
}

TEST_F(StealCreditTest, AStealOfHomeScoresTheRunWithNoRunBattedIn) {
  Corners();
  Verdict("Y");
  CreditStealOfHome();
  EXPECT_EQ(Cell(), "SBh ");
  EXPECT_EQ(Runs(1), 1);
  // Unlike the steal of second, this credit moves the runner itself: he leaves third and the run
  // is counted in the same call.
  EXPECT_EQ(Bases(), (Runners{kRunner, 0, 0}));
  EXPECT_EQ(BatterLine(records::batting_line::RunsBattedIn), 0);
  EXPECT_EQ(P(1, kThird).Get(pr::StealsByBase[3]), 1);
  EXPECT_EQ(SharedGame().GameStealsOfHome[1][kThird], 1);
  EXPECT_EQ(SharedGame().StolenBaseLines[1][1], "Cole(1) off Pitts(1) + Katz(1), 3rd");
  // Only the phrase is looked for, so other text around it does not fail the test.
  EXPECT_NE(G().PlayDescription.find("Cole stole home"), std::string::npos);
}

TEST_F(StealCreditTest, CaughtAtHomeGivesTheCatcherAPutoutAndAnAssistAndTheCutoffManAnAssist) {
  Corners();
  Verdict("N");
  CreditStealOfHome();
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(Cell(), "CSh(2u) ");
  EXPECT_EQ(Bases(), (Runners{kRunner, 0, 0}));
  // The ball goes from the catcher to the cutoff man and back, so the catcher has both an assist
  // and the putout. The cell still names only the catcher.
  EXPECT_EQ(FieldingCount(2, fl::Putouts), 1);
  EXPECT_EQ(FieldingCount(2, fl::Assists), 1);
  EXPECT_EQ(FieldingCount(4, fl::Assists), 1);
  EXPECT_EQ(G().ReceivingFielder, 4);
  EXPECT_EQ(P(1, kThird).Get(pr::CaughtStealingByBase[3]), 1);
  EXPECT_EQ(SharedGame().GameCaughtAtHome[1][kThird], 1);
  EXPECT_EQ(SharedGame().CaughtStealingLines[1][1], "Cole(1) by Pitts(1) and Katz(1), 3rd");
  EXPECT_EQ(G().PlayDescription, "Cole caught stealing home");
}

}  // namespace
}  // namespace halvar::engine
