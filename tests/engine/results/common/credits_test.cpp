// The statistic credits of a play: batting events by hand and set, the
// replay-only lines once, the playoff record alone in a playoff game, outs,
// errors and the battery's mishaps.
#include "engine/results/common/credits.h"

#include <gtest/gtest.h>

#include "engine/scoring/scoring.h"
#include "engine/results/common/result_tallies.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace px = records::player_extra;
namespace pr = records::player;

using testing::BaseOut;

class PlayCreditsTest : public testing::ResultTest {};

// Every event goes into sets 2 and 3 of the batter's line against the
// pitcher's hand and the pitcher's line against the batter's hand, and into
// no other element of either.
TEST_F(PlayCreditsTest, AnEventGoesIntoTheLinesOfBothHandsAndBothSets) {
  struct Case {
    int batterHand, pitcherHand;
    std::size_t batterElement, pitcherElement;  // of set 2
  } cases[] = {{2, 1, 2, 5}, {1, 2, 5, 2}, {1, 1, 2, 2}, {2, 2, 5, 5}};
  for (const Case& c : cases) {
    Situation({.batterHand = c.batterHand, .pitcherHand = c.pitcherHand});
    CreditBattingEvent(BattingEvent::Walk);
    for (std::size_t k = 1; k <= 6; ++k) {
      const bool batterLine = k == c.batterElement || k == c.batterElement + 1;
      const bool pitcherLine = k == c.pitcherElement || k == c.pitcherElement + 1;
      EXPECT_EQ(P(1, 4).Batting(k).Get(bl::Walks), batterLine ? 1 : 0) << "batter " << k;
      EXPECT_EQ(P(2, 1).PitchingAllowed(k).Get(bl::Walks), pitcherLine ? 1 : 0) << "pitcher " << k;
    }
  }
}

// The replay-only lines each event keeps, credited once (not per set) and
// only where the situation holds.
TEST_F(PlayCreditsTest, TheReplayOnlyLinesOfEachEvent) {
  struct Case {
    const char* name;
    BattingEvent event;
    bool pinch, twoOutPitcher, home, vsTeam, dayNight = true;
  } cases[] = {
      {"hit", BattingEvent::Hit, true, true, true, true},
      {"home run", BattingEvent::HomeRun, true, true, true, true},
      {"walk", BattingEvent::Walk, true, false, true, true},
      {"strikeout", BattingEvent::Strikeout, true, false, true, true},
      // The home lines keep every event of the line: the road line is the totals less the home one.
      {"hit batter", BattingEvent::HitByPitch, true, false, true, false},
      // The day or night line gets an intentional walk as a walk only.
      {"intentional walk", BattingEvent::IntentionalWalk, false, false, true, false, false},
      {"sacrifice fly", BattingEvent::SacrificeFly, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The home side bats with two out and runners on second and third, a pinch hitter up, at night.
    Situation({.second = 2, .third = 3, .outs = 2, .battingSide = 2});
    G().PinchHitterBatting = 1;
    G().DayNightCode = 2;
    CreditBattingEvent(c.event);
    const auto count = [&](records::ConstBattingLineView line) {
      return line.Get(bl::Hits) + line.Get(bl::HomeRuns) + line.Get(bl::Walks) + line.Get(bl::Strikeouts) +
             line.Get(bl::HitByPitch) + line.Get(bl::IntentionalWalks) + line.Get(bl::SacrificeFlies);
    };
    const auto& batter = P(2, 4);
    const auto& pitcher = P(1, 1);
    EXPECT_EQ(count(batter.PinchHitting()), c.pinch ? 1 : 0);
    EXPECT_EQ(GameSituationTally(GameSituation::PinchHit, c.event, 2, 4), c.pinch ? 1 : 0);
    EXPECT_EQ(count(batter.ClutchBatting()), c.pinch ? 1 : 0);  // the same events keep both
    EXPECT_EQ(GameSituationTally(GameSituation::TwoOutChance, c.event, 2, 4), c.pinch ? 1 : 0);
    EXPECT_EQ(count(pitcher.ClutchAllowed()), c.twoOutPitcher ? 1 : 0);
    // The game's own tally of it, which the box keeps.
    EXPECT_EQ(G().GameTwoOutAllowedEvents[static_cast<std::size_t>(c.event)][1][1], c.twoOutPitcher ? 1 : 0);
    EXPECT_EQ(count(batter.BattingHome()), c.home ? 1 : 0);
    EXPECT_EQ(count(pitcher.PitchingAllowedHome()), 0);  // the visitors' pitcher is not at home
    EXPECT_EQ(count(X(2, 4).BattingDayNight(2)), c.home && c.dayNight ? 1 : 0);
    EXPECT_EQ(count(X(1, 1).PitchingAllowedDayNight(2)), c.home && c.dayNight ? 1 : 0);
    EXPECT_EQ(count(X(2, 4).BattingDayNight(1)), 0);
    int vsTeam = 0;
    for (auto field : {px::VsTeamHits, px::VsTeamHomeRuns, px::VsTeamWalks, px::VsTeamStrikeouts,
                       px::VsTeamSacrificeFlies})
      vsTeam += X(2, 4).Get(field(1));
    EXPECT_EQ(vsTeam, c.vsTeam ? 1 : 0);
  }
}

TEST_F(PlayCreditsTest, HitsAndHomeRunsCountInScoringPositionByMonthAndBasesLoaded) {
  Situation({.first = 1, .second = 2, .third = 3, .outs = 2});
  G().SeasonMonthIndex = 3;
  CreditBattingEvent(BattingEvent::Hit);
  CreditBattingEvent(BattingEvent::HomeRun);
  const auto& batter = P(1, 4);
  EXPECT_EQ(batter.Get(pr::RispHits), 1);
  EXPECT_EQ(batter.Get(pr::RispHomeRuns), 1);
  EXPECT_EQ(batter.Get(pr::Risp2OutLine, 2), 1);
  EXPECT_EQ(batter.Get(pr::Risp2OutLine, 3), 1);
  EXPECT_EQ(batter.Get(pr::BasesLoadedLine, 2), 1);
  EXPECT_EQ(batter.Get(pr::BasesLoadedLine, 3), 1);
  EXPECT_EQ(batter.Get(pr::MonthHits, 3), 1);
  EXPECT_EQ(batter.Get(pr::MonthHomeRuns, 3), 1);
  for (GameSituation s : {GameSituation::ScoringPosition, GameSituation::ScoringPositionTwoOut, GameSituation::BasesLoaded}) {
    EXPECT_EQ(GameSituationTally(s, BattingEvent::Hit, 1, 4), 1);
    EXPECT_EQ(GameSituationTally(s, BattingEvent::HomeRun, 1, 4), 1);
  }
  EXPECT_EQ(BatterLine(bl::Hits), 1);
  EXPECT_EQ(BatterLine(bl::HomeRuns, 2), 1);
}

TEST_F(PlayCreditsTest, APlayoffGameRaisesThePlayoffRecordAlone) {
  Situation({.second = 2, .outs = 2, .battingSide = 2, .playoff = true});
  G().PinchHitterBatting = 1;
  CreditBattingEvent(BattingEvent::Hit);
  CreditBattingEvent(BattingEvent::Double);
  EXPECT_EQ(PO(2, 4).Batting(1).Get(bl::Hits), 1);  // against the left-handed pitcher
  EXPECT_EQ(PO(2, 4).Batting(1).Get(bl::Doubles), 1);
  EXPECT_EQ(PO(1, 1).PitchingAllowed(2).Get(bl::Hits), 1);  // against the right-handed batter
  for (std::size_t k = 1; k <= 6; ++k) EXPECT_EQ(P(2, 4).Batting(k).Get(bl::Hits), 0);
  EXPECT_EQ(P(2, 4).PinchHitting().Get(bl::Hits), 0);
  EXPECT_EQ(P(2, 4).BattingHome().Get(bl::Hits), 0);
  EXPECT_EQ(GameSituationTally(GameSituation::PinchHit, BattingEvent::Hit, 2, 4), 0);
}

TEST_F(PlayCreditsTest, AWithdrawnEventLeavesEveryLineAsItWas) {
  Situation({.second = 2, .outs = 2, .battingSide = 2});
  G().PinchHitterBatting = 1;
  const auto before = P(2, 4);
  CreditBattingEvent(BattingEvent::Triple);
  WithdrawBattingEvent(BattingEvent::Triple);
  EXPECT_TRUE(P(2, 4) == before);
  WithdrawBattingEvent(BattingEvent::Triple);  // nothing left to take: counts stay at 0
  EXPECT_TRUE(P(2, 4) == before);
  EXPECT_EQ(GameSituationTally(GameSituation::PinchHit, BattingEvent::Triple, 2, 4), 0);
}

TEST_F(PlayCreditsTest, AnOutCreditsThePitcherAndTheFieldersInBothSets) {
  Situation({.first = 1, .outs = 1});
  RecordOut({.Putout = 4, .Assists = {6, 3}});
  EXPECT_EQ(Outs(), 2);
  EXPECT_EQ(EarnedRunOuts(), 2);
  for (int set : {2, 3}) {
    EXPECT_EQ(PitcherOuts(set), 1);
    EXPECT_EQ(FieldingCount(4, fl::Putouts, set), 1);
    EXPECT_EQ(FieldingCount(6, fl::Assists, set), 1);
    EXPECT_EQ(FieldingCount(3, fl::Assists, set), 1);
  }
}

// A runner who owes his base to an error had his out counted when he reached:
// his out adds none, unless a reliever's first pitch has since set the
// reckoning back to the outs made (it never falls below them).
TEST_F(PlayCreditsTest, TheOutOfARunnerPutOnByAnErrorCountsOnlyWhereHisReachNoLongerDoes) {
  struct Row {
    const char* what;
    int reckoningBefore, reckoningAfter;
  };
  for (const Row& row : {Row{"his reach still counted", 2, 2}, Row{"set back by a reliever", 1, 2}}) {
    SCOPED_TRACE(row.what);
    Situation({.first = 1, .outs = 1});
    G().OutsWithoutErrors = row.reckoningBefore;
    RecordOut({.Putout = 6, .EarnedRunOut = false});
    EXPECT_EQ(Outs(), 2);
    EXPECT_EQ(EarnedRunOuts(), row.reckoningAfter);
  }
}

TEST_F(PlayCreditsTest, AnErrorIsChargedOnceInEveryPlaceThatCountsIt) {
  Situation({.outs = 1, .inning = 3});
  ChargeError({.Position = 6});
  ChargeError({.Position = 3, .PreventedOut = false, .NewestFirst = true, .ScoringDecision = false});
  EXPECT_EQ(FieldingCount(6, fl::Errors), 1);
  EXPECT_EQ(FieldingCount(6, fl::Errors, 2), 1);
  EXPECT_EQ(FieldingCount(3, fl::Errors), 1);
  EXPECT_EQ(G().ErrorsBySide[2], 2);
  EXPECT_EQ(G().ErrorsByInning[2][3], 2);
  EXPECT_EQ(G().ErrorFielderPositions, "36");
  EXPECT_EQ(G().ScoringDecision, "E6");
  EXPECT_TRUE(G().ErrorOnPlay);
  EXPECT_EQ(EarnedRunOuts(), 2);  // only the first prevented an out
  EXPECT_EQ(TheResultTallies().ErrorTally, 2);
  EXPECT_EQ(TheResultTallies().ErrorTallyByPosition[6], 1);
}

TEST_F(PlayCreditsTest, WildPitchesAndPassedBallsAreHeldAt250BeforeTheyRise) {
  Situation({.inning = 2});
  P(2, 1).Pitching(2).Set(pl::WildPitches, std::uint8_t{255});
  P(2, 2).Set(pr::PassedBalls, 2, std::uint8_t{254});
  CreditWildPitch();
  ChargePassedBall();
  EXPECT_EQ(P(2, 1).Pitching(2).Get(pl::WildPitches), 251);
  EXPECT_EQ(P(2, 1).Pitching(3).Get(pl::WildPitches), 1);
  EXPECT_EQ(P(2, 2).Get(pr::PassedBalls, 2), 251);
  EXPECT_EQ(P(2, 2).Get(pr::PassedBalls, 3), 1);
  EXPECT_EQ(Finder().PassedBallsByInning[2][2], 1);
}

}  // namespace
}  // namespace halvar::engine
