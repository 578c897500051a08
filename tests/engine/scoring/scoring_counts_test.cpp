// At-bat and sacrifice counting of the batter and the pitcher.
#include <gtest/gtest.h>

#include "engine/scoring/scoring_test_fixture.h"
#include "platform/binding.h"

namespace halvar::engine::scoring_test {
namespace {

namespace bl = records::batting_line;
namespace px = records::player_extra;
namespace pr = records::player;

// A right-handed home batter against a left-handed visiting pitcher in a night
// game, a runner on second and one out.
class AtBatCounts : public ScoringTest {
 public:
  // The base SetUp runs first, so the values below stand on top of its state. Tests may call this
  // again in mid-body to start over.
  void SetUp() override {
    ScoringTest::SetUp();
    GameState& g = TheGame();
    g.BattingSide = 2;
    g.FieldingSide = 1;
    g.CurrentBatter = 4;
    g.CurrentPitcher = kVisitingPitcher;
    g.BatterHand = 2;
    g.PitcherHand = 1;
    g.DayNightCode = 2;
    g.Outs = 1;
    g.RunnerInScoringPosition = 1;
    // Month 7 is counted in element 4 of MonthAtBats: April (4) is element 1, so the element is
    // the month less 3.
    engine::TheGame().Today.month = 7;
  }
  static int BatterAtBats(std::size_t line) { return P(2, 4).Batting(line).Get(bl::AtBats); }
  static int PitcherAtBats(std::size_t line) { return P(1, kVisitingPitcher).PitchingAllowed(line).Get(bl::AtBats); }
};

TEST_F(AtBatCounts, SingleCountsEveryLineThatApplies) {
  CountAtBat();
  EXPECT_EQ(BatterAtBats(2), 1);
  EXPECT_EQ(BatterAtBats(3), 1);
  EXPECT_EQ(BatterAtBats(5), 0);
  EXPECT_EQ(PitcherAtBats(5), 1);
  EXPECT_EQ(PitcherAtBats(6), 1);
  EXPECT_EQ(PitcherAtBats(2), 0);
  EXPECT_EQ(X(2, 4).BattingDayNight(2).Get(bl::AtBats), 1);
  EXPECT_EQ(X(2, 4).BattingDayNight(1).Get(bl::AtBats), 0);
  EXPECT_EQ(X(1, kVisitingPitcher).PitchingAllowedDayNight(2).Get(bl::AtBats), 1);
  // The VsTeam index is the opponent's side: the batter of side 2 counts under 1, the pitcher of
  // side 1 under 2.
  EXPECT_EQ(X(2, 4).Get(px::VsTeamAtBats(1)), 1);
  EXPECT_EQ(X(1, kVisitingPitcher).Get(px::VsTeamAtBatsAgainst(2)), 1);
  const GameState& g = TheGame();
  EXPECT_EQ(g.GameScoringPositionAtBats[2][4], 1);
  EXPECT_EQ(P(2, 4).Get(pr::RispAtBats), 1);
  EXPECT_EQ(P(2, 4).BattingHome().Get(bl::AtBats), 1);
  // Home lines go by the player's own side. The pitcher is a visitor here, so his stays 0 while
  // the batter's rises.
  EXPECT_EQ(P(1, kVisitingPitcher).PitchingAllowedHome().Get(bl::AtBats), 0);
  EXPECT_EQ(P(2, 4).Get(pr::MonthAtBats, 4), 1);  // July
  EXPECT_EQ(P(2, 4).PinchHitting().Get(bl::AtBats), 0);
  EXPECT_EQ(g.LastCountedBatter, 4);
}

// The first call leaves batter 4 in LastCountedBatter. A repeat before another batter comes up
// must not raise either side's lines again.
TEST_F(AtBatCounts, ASecondCallForTheSameBatterCountsNothing) {
  CountAtBat();
  CountAtBat();
  EXPECT_EQ(BatterAtBats(2), 1);
  EXPECT_EQ(PitcherAtBats(6), 1);
}

TEST_F(AtBatCounts, PlayoffGameCountsOnlyThePlayoffLines) {
  engine::TheGame().Today.playoff = true;
  CountAtBat();
  EXPECT_EQ(PO(2, 4).Batting(1).Get(bl::AtBats), 1);
  EXPECT_EQ(PO(1, kVisitingPitcher).PitchingAllowed(2).Get(bl::AtBats), 1);
  EXPECT_EQ(BatterAtBats(2), 0);
  EXPECT_EQ(X(2, 4).Get(px::VsTeamAtBats(1)), 0);
  EXPECT_EQ(P(2, 4).Get(pr::RispAtBats), 0);
}

TEST_F(AtBatCounts, MonthsBeforeAprilAndAfterSeptemberShareTheEndElements) {
  // Months 4 and 9 are the ordinary ends, 4 - 3 = 1 and 9 - 3 = 6. Months 3 and 10 would give 0
  // and 7 and are held to 1 and 6.
  for (const auto& [month, element] : {std::pair{3, 1}, std::pair{10, 6}, std::pair{4, 1}, std::pair{9, 6}}) {
    // Each round needs a fresh state, since batter 4 would otherwise still be the last one counted
    // and the second round would add nothing.
    SetUp();
    engine::TheGame().Today.month = month;
    CountAtBat();
    EXPECT_EQ(P(2, 4).Get(pr::MonthAtBats, static_cast<std::size_t>(element)), 1) << month;
    EXPECT_EQ(TheGame().SeasonMonthIndex, element);
  }
}

TEST_F(AtBatCounts, MonthlyCountStopsAtTwoHundredFifty) {
  P(2, 4).Set(pr::MonthAtBats, 4, 250);
  CountAtBat();
  EXPECT_EQ(P(2, 4).Get(pr::MonthAtBats, 4), 250);
  // Taking one off here would leave 249, fewer than before an at-bat that was never added at the
  // limit.
  UncountAtBat();
  EXPECT_EQ(P(2, 4).Get(pr::MonthAtBats, 4), 250);
}

TEST_F(AtBatCounts, AfterTheGameEndedItSaysSoAndStillCounts) {
  TheGame().GameOver = true;
  CountAtBat();
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0], "Game Done");
  EXPECT_EQ(dialogs_.titles[0], "");  // the window's title is then the program's name
  EXPECT_EQ(BatterAtBats(2), 1);
}

// The at-bat is counted first and taken back after the sacrifice. The two flags set below make the
// clutch and pinch-hit counters take part too, so their zeros at the end show a real reversal.
TEST_F(AtBatCounts, SacrificeReplacesTheAtBat) {
  GameState& g = TheGame();
  g.TwoOutScoringChance[0] = 1;
  g.PinchHitterBatting = 1;
  CountAtBat();
  CountSacrificeHit();
  UncountAtBat();
  for (std::size_t line : {2u, 3u}) {
    EXPECT_EQ(BatterAtBats(line), 0) << line;
    EXPECT_EQ(P(2, 4).Batting(line).Get(bl::SacrificeHits), 1) << line;
    EXPECT_EQ(P(1, kVisitingPitcher).PitchingAllowed(line + 3).Get(bl::SacrificeHits), 1) << line;
  }
  EXPECT_EQ(X(2, 4).Get(px::VsTeamAtBats(1)), 0);
  EXPECT_EQ(X(2, 4).Get(px::VsTeamSacrificeHits(1)), 1);
  EXPECT_EQ(X(1, kVisitingPitcher).Get(px::VsTeamSacrificeHitsAllowed(2)), 1);
  EXPECT_EQ(P(2, 4).BattingHome().Get(bl::SacrificeHits), 1);
  EXPECT_EQ(P(2, 4).BattingHome().Get(bl::AtBats), 0);
  EXPECT_EQ(P(2, 4).ClutchBatting().Get(bl::AtBats), 0);
  EXPECT_EQ(P(2, 4).PinchHitting().Get(bl::AtBats), 0);
  EXPECT_EQ(P(2, 4).Get(pr::RispAtBats), 0);
  EXPECT_EQ(P(2, 4).Get(pr::MonthAtBats, 4), 0);
  EXPECT_EQ(g.GameScoringPositionAtBats[2][4], 0);
  EXPECT_EQ(g.GamePinchHitAtBats[2][4], 0);
  EXPECT_EQ(g.GameTwoOutScoringAtBats[2][4], 0);
}

TEST_F(AtBatCounts, UncountWithoutACountedAtBatChangesNothing) {
  P(2, 4).Batting(2).Set(bl::AtBats, 10);  // replay at-bats, but none in this game
  X(2, 4).Set(px::VsTeamAtBats(1), 3);
  UncountAtBat();
  EXPECT_EQ(BatterAtBats(2), 10);
  EXPECT_EQ(X(2, 4).Get(px::VsTeamAtBats(1)), 3);
}

TEST_F(AtBatCounts, ABatterWithoutKnownHandsEndsTheGameDisplayInsteadOfHalfACount) {
  struct Display : GameDisplayView {
    bool ended = false;
    void EndGameDisplay() override { ended = true; }
  } display;
  // Declared after display and so destroyed before it: the binding is gone by the time the object
  // it points to ends.
  const platform::ScopedBinding<GameDisplayView> bound{GameDisplayViewBinding(), display};
  const bool& ended = display.ended;
  league::Game().GameInProgress = true;
  // Hands are 1 or 2, so 3 picks no line. The call has to give up before the later counters, which
  // the zero RispAtBats at the end shows.
  TheGame().PitcherHand = 3;
  CountAtBat();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(league::Game().GameInProgress);
  EXPECT_EQ(P(2, 4).Get(pr::RispAtBats), 0);
}

}  // namespace
}  // namespace halvar::engine::scoring_test
