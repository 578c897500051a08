// Tests of the pitch model's set-up: the deciding-pitch chance and the count
// factors with the base strike chance.
#include "engine/finder/pitch_model_fixture.h"
#include "league/loader/pitch_count_figures.h"

#include <cmath>
#include <string>

namespace halvar::engine::testing {
namespace {

// Drives two set-up steps of the pitch model on a hand-made match-up: one turns season and player
// figures into expected pitches and a deciding-pitch chance, the other scales the rates by the
// count and sets the strike chance. The tests share state through F() for the finder and Figures()
// for the per-player pitch figures, so season rows, player lines and the game era have to be
// written before a step is called. Several tests run a step twice with one switch changed and
// check the difference, which isolates a single adjustment from the rest of the formula.
league::PitchCountFiguresState& Figures() { return league::PitchCountFigures(); }

class PitchModelSetUp : public PitchModelFixture {};

// The arguments are the season's walks and strikeouts. Both results share the denominator 1117,
// giving about 3.652 pitches per plate appearance and an in-play share of about 0.777.
TEST_F(PitchModelSetUp, SeasonFiguresOfAStatedSeason) {
  const pitch_model::SeasonFigures s = pitch_model::SeasonFiguresOf(90, 150);
  EXPECT_NEAR(s.PitchesPerPA, 4079.4 / 1117, 1e-12);
  EXPECT_NEAR(s.InPlayShare, 868.0 / 1117, 1e-12);
}

// Era 1 replaces the players' seasons with fixed figures. With no player figures set, the batter
// and pitcher factors drop out and the chance is 0.73 / 0.734 x 0.73 x 1.03, about 0.748.
TEST_F(PitchModelSetUp, CrossEraMatchUpAtItsSeasonsFigures) {
  SetGameEra(1);
  SetDecidingPitchChance();
  EXPECT_NEAR(F().ExpectedPitchesPerPA, 3.72, 1e-12);
  EXPECT_NEAR(F().DecidingPitchChance, 0.73 / 0.734 * 0.73 * 1.03, 1e-12);
  EXPECT_NEAR(F().DecidingPitchChance, 0.748, 0.001);
}

// Each player's figure counts as a ratio to his season's, and the two ratios multiply. In-play
// rates of 1.1 and 0.9 give 0.99, so the chance ends slightly below the plain cross-era one, while
// pitches rise by the batter's 1.2 alone because the pitcher sits at his season's figure.
TEST_F(PitchModelSetUp, OwnFiguresScaleTheSeasonsOnes) {
  SetGameEra(1);
  const double lb = pitch_model::SeasonFiguresOf(90, 150).InPlayShare;
  const double ppa = pitch_model::SeasonFiguresOf(90, 150).PitchesPerPA;
  Figures().BatterInPlayRate[2][1][1] = lb * 1.1;     // against right-handers
  Figures().PitcherInPlayRate[2][2][1] = lb * 0.9;
  Figures().BatterPitchesPerPA[2][1][1] = ppa * 1.2;
  Figures().PitcherPitchesPerPA[2][2][1] = ppa;
  Figures().BatterInPlayRate[1][1][1] = 0.01;         // the other hand is not read
  SetDecidingPitchChance();
  EXPECT_NEAR(F().ExpectedPitchesPerPA, 1.2 * 3.72, 1e-9);
  EXPECT_NEAR(F().DecidingPitchChance, 1.1 * 0.9 * 0.73 / 0.734 * 0.73 * 1.03, 1e-9);
}

// Era 0 averages the batter's and the pitcher's seasons. A chosen season replaces both.
TEST_F(PitchModelSetUp, GameEraChoosesTheSeasonFigures) {
  SetEra(2001, 1, 60, 100);  // the pitcher's season
  F().PitcherYear = 2001;
  const auto b = pitch_model::SeasonFiguresOf(90, 150);
  const auto p = pitch_model::SeasonFiguresOf(60, 100);
  SetGameEra(0);
  SetDecidingPitchChance();
  EXPECT_NEAR(F().EraPitchesPerPA, (b.PitchesPerPA + p.PitchesPerPA) / 2, 1e-12);
  EXPECT_NEAR(F().GameInPlayShare, (b.InPlayShare + p.InPlayShare) / 2, 1e-12);
  // 2001 "A": value (2001 - 1876) x 2 + 2 + 1; its row is league 2.
  SetEra(2001, 2, 120, 200);
  // The value is 253, which selects 2001, league 2. That row differs from the league 1 row set
  // above, so reading the wrong league would fail the check.
  SetGameEra((2001 - 1876) * 2 + 3);
  SetDecidingPitchChance();
  EXPECT_NEAR(F().EraPitchesPerPA, pitch_model::SeasonFiguresOf(120, 200).PitchesPerPA, 1e-12);
}

// The intentional share of walks is tested against a random upper limit, then, if not above it,
// against a random lower one. That is why a high share costs one draw and the others two. Above
// the upper limit the chance gains 0.04, below the lower one it loses 0.02, and between them it
// stays.
TEST_F(PitchModelSetUp, IntentionalWalkProfileOfRealPlays) {
  struct Case {
    int intentional, walks;
    double draw;
    double change;
    std::uint64_t draws;
  };
  const Case cases[] = {
      {30, 100, 0.0, +0.04, 1},    // q 0.3: t at most 0.2, always below
      {30, 100, 0.999, +0.04, 1},
      {1, 200, 0.0, -0.02, 2},     // q 0.005: the second t is at least 0.01
      {1, 200, 0.999, -0.02, 2},
      {12, 100, 0.5, 0.0, 2},      // q 0.12: t 0.15 is not below, 0.025 not above
      {0, 100, 0.0, 0.0, 0},       // no intentional walks: no draw
      {5, 9, 0.0, 0.0, 0},         // fewer than 10 walks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.intentional) + " of " + std::to_string(c.walks));
    auto line = Batter().Batting(4);  // real, against right-handers
    line.Set(bl::IntentionalWalks, c.intentional);
    line.Set(bl::Walks, c.walks);
    // A chances-only call makes no such adjustment, so it supplies the base that the real play is
    // compared with.
    F().ChancesOnly = engine::FinderCall::ChancesOnly;
    SetDecidingPitchChance();
    const double base = F().DecidingPitchChance;
    F().ChancesOnly = engine::FinderCall::Play;
    formulas::ClearQueuedRandomValues();
    // Two equal values are queued so that both limits see the same draw, however many are taken.
    Queue({c.draw, c.draw});
    formulas::ResetRandomDrawCount();
    SetDecidingPitchChance();
    EXPECT_EQ(formulas::RandomDrawCount(), c.draws);
    EXPECT_NEAR(F().DecidingPitchChance - base, c.change, 1e-9);
    // Cases with one draw or none leave values in the queue, which would otherwise feed later
    // random calls.
    formulas::ClearQueuedRandomValues();
  }
}

// The replay share is compared with the share the player figures call for, and the chance moves
// against the gap. The pitcher is on target at 0.7, so the batter decides: a target of 0.65 means
// too many balls in play so far and takes off 0.03, while a gap of only 0.005 moves it by 0.01.
TEST_F(PitchModelSetUp, ReplayDriftSteersTheInPlayShare) {
  // Drift steers chance grids too; a real play marks the run as begun.
  F().ChancesOnly = engine::FinderCall::ChancesOnly;
  // A replay line of 99 at bats and 30 strikeouts has an in-play share of 0.7.
  SetLine(Batter().Batting(5), 99, 0, 30);
  SetLine(Pitcher().PitchingAllowed(5), 99, 0, 30);
  Figures().PitcherInPlayRate[2][2][1] = 0.7;
  struct Case {
    double share;
    double change;
  };
  const Case cases[] = {{0.65, -0.03}, {0.695, -0.01}, {0.7, 0.0}, {0.705, +0.01}, {0.75, +0.03}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    Figures().BatterInPlayRate[2][1][1] = c.share;
    // The share also scales the chance itself, so each case needs its own base, taken with drift
    // switched off.
    F().RealPlayStarted = 0;
    SetDecidingPitchChance();
    const double before = F().DecidingPitchChance;
    F().RealPlayStarted = 1;
    SetDecidingPitchChance();
    EXPECT_NEAR(F().DecidingPitchChance - before, c.change, 1e-9);
  }
}

// Drift needs enough replay from both players. The batter's gap of 0.2 is large, so drift would
// show if his line alone were enough.
TEST_F(PitchModelSetUp, NoDriftWithoutEnoughReplayOrBeforeTheFirstRealPlay) {
  F().ChancesOnly = engine::FinderCall::ChancesOnly;
  SetLine(Batter().Batting(5), 99, 0, 30);
  SetLine(Pitcher().PitchingAllowed(5), 20, 0, 0);  // 20 at bats against right-handed batters
  Figures().BatterInPlayRate[2][1][1] = 0.5;
  Figures().PitcherInPlayRate[2][2][1] = 0.7;
  F().RealPlayStarted = 1;
  SetDecidingPitchChance();
  const double withShortPitcher = F().DecidingPitchChance;
  F().RealPlayStarted = 0;
  SetDecidingPitchChance();
  EXPECT_DOUBLE_EQ(withShortPitcher, F().DecidingPitchChance);

  // Now both lines are long enough, and only the unset run mark holds the drift back.
  SetLine(Pitcher().PitchingAllowed(5), 99, 0, 30);
  F().RealPlayStarted = 0;  // the very first chance grid of the run
  SetDecidingPitchChance();
  EXPECT_DOUBLE_EQ(withShortPitcher, F().DecidingPitchChance);
}

// At 3-0, for example, the chance falls from 0.5 to 0.075 and hits rise from 200 to 250, with
// every hit type scaled alike. Walks and strikeouts must stay exactly as they were.
TEST_F(PitchModelSetUp, CountFactorsScaleDecidingChanceAndHits) {
  struct Case {
    int balls, strikes;
    double deciding, hits;
  };
  const Case cases[] = {
      {0, 0, 0.4, 1.02}, {0, 1, 0.7, 0.98},  {0, 2, 0.75, 0.94}, {1, 0, 0.68, 1.03}, {1, 1, 0.9, 1.0},
      {1, 2, 1.07, 0.9}, {2, 0, 0.6, 1.11},  {2, 1, 1.0, 1.04},  {2, 2, 1.12, 0.97}, {3, 0, 0.15, 1.25},
      {3, 1, 1.21, 1.15}, {3, 2, 1.37, 1.03}, {4, 1, 1.0, 1.0},  // an early-era count: no factor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.balls) + "-" + std::to_string(c.strikes));
    G().Balls = c.balls;
    G().Strikes = c.strikes;
    // The step scales these values in place, so they are restored for each case; otherwise the
    // factors would pile up.
    SetValues(200, 40, 10, 20, 80, 8, 150);
    F().DecidingPitchChance = 0.5;
    SetCountFactorsAndStrikeChance();
    EXPECT_NEAR(F().DecidingPitchChance, 0.5 * c.deciding, 1e-12);
    EXPECT_NEAR(F().HitsPer1000, 200 * c.hits, 1e-9);
    EXPECT_NEAR(F().HomeRunsPer1000, 20 * c.hits, 1e-9);
    EXPECT_NEAR(F().DoublesPer1000, 40 * c.hits, 1e-9);
    EXPECT_NEAR(F().TriplesPer1000, 10 * c.hits, 1e-9);
    EXPECT_DOUBLE_EQ(F().WalksPer1000, 80);
    EXPECT_DOUBLE_EQ(F().StrikeoutsPer1000, 150);
  }
}

// The level is the mean of the two seasons' strikeouts, and the cases sit on both sides of the
// steps: 140 still gives 0.50, while 140 and 141 average 140.5 and give 0.51.
TEST_F(PitchModelSetUp, BaseStrikeChanceByTheEraStrikeoutLevel) {
  // Batter and pitcher without strikeouts: each ratio takes 0.07 off the base.
  struct Case {
    double batterSeasonK, pitcherSeasonK;
    int era;
    double base;
  };
  const Case cases[] = {
      {99, 99, 0, 0.49},   {100, 100, 0, 0.50}, {140, 140, 0, 0.50}, {140, 141, 0, 0.51},
      {170, 170, 0, 0.51}, {200, 200, 0, 0.52}, {200, 202, 0, 0.53}, {50, 50, 1, 0.52},  // cross-era: 185
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.batterSeasonK) + "/" + std::to_string(c.pitcherSeasonK));
    SetEra(2000, 1, 90, c.batterSeasonK);
    SetEra(2001, 1, 90, c.pitcherSeasonK);
    F().PitcherYear = 2001;
    SetGameEra(c.era);
    SetCountFactorsAndStrikeChance();
    EXPECT_NEAR(F().PitchStrikeChance, c.base - 0.14, 1e-12);
  }
  // A chosen historical season gives the level from its own strikeouts.
  SetEra(1950, 2, 90, 210);
  // The value is 151, for 1950 league 2. Its 210 strikeouts give 0.53, where the players' own
  // rows, left at 50 by the last case, would give 0.49.
  SetGameEra((1950 - 1876) * 2 + 3);
  SetCountFactorsAndStrikeChance();
  EXPECT_NEAR(F().PitchStrikeChance, 0.53 - 0.14, 1e-12);
}

// One is added to the walks before dividing, for players and seasons alike: 15 / (9 + 1) and 150 /
// (99 + 1) are both 1.5, so nothing is corrected. At 30 strikeouts the batter reaches 3.0, double
// the season's ratio, and gains 0.07.
TEST_F(PitchModelSetUp, StrikeoutWalkRatiosAgainstTheSeasons) {
  SetEra(2000, 1, 99, 150);  // season ratio 1.5, level 150: base 0.51
  SetLine(Batter().Batting(4), 100, 9, 15);          // 1.5: the season's own
  SetLine(Pitcher().PitchingAllowed(4), 100, 9, 15);
  SetCountFactorsAndStrikeChance();
  EXPECT_NEAR(F().PitchStrikeChance, 0.51, 1e-12);
  SetLine(Batter().Batting(4), 100, 9, 30);          // twice the season's ratio
  SetCountFactorsAndStrikeChance();
  EXPECT_NEAR(F().PitchStrikeChance, 0.51 + 0.07, 1e-12);
  EXPECT_NEAR(F().BatterStrikeoutWalkRatio, 3.0, 1e-12);
  EXPECT_NEAR(F().BatterEraStrikeoutWalkRatio, 1.5, 1e-12);
}

TEST_F(PitchModelSetUp, AnEraRowWithoutWalksOrStrikeoutsDividesByNothing) {
  SetEra(2000, 1, 0, 0);
  // The batter has a ratio above zero here, so dividing it by the season's zero ratio would not
  // give a finite number.
  SetLine(Batter().Batting(4), 100, 10, 20);
  SetCountFactorsAndStrikeChance();
  // Level 0: base 0.49; against a season ratio of 0 neither player's ratio corrects it.
  EXPECT_NEAR(F().PitchStrikeChance, 0.49, 1e-12);
  SetDecidingPitchChance();
  EXPECT_TRUE(std::isfinite(F().DecidingPitchChance));
  EXPECT_TRUE(std::isfinite(F().ExpectedPitchesPerPA));
}

// Here the figures come from the team load instead of being written by hand, which checks that
// loader and match-up agree on the index order.
TEST_F(PitchModelSetUp, TheMatchUpReadsTheTeamLoadsPitchCountFigures) {
  SetGameEra(1);
  SetLine(Batter().Batting(1), 40, 5, 10);   // against left-handers
  SetLine(Batter().Batting(4), 60, 5, 10);   // against right-handers
  SetLine(Pitcher().PitchingAllowed(4), 200, 20, 50);
  Pitcher().Pitching(1).Set(records::pitching_line::Games, 30);  // 6.7 innings a game: the workload cut applies
  // The batter is in slot 1 and the pitcher in slot 2, so both have to be loaded.
  for (int slot : {1, 2}) league::SetPitchCountData(slot);
  const double batter = Figures().BatterPitchesPerPA[2][1][1];  // split 2: against right-handers
  const double pitcher = Figures().PitcherPitchesPerPA[2][2][1];
  // The expected values below multiply by these figures, so a load that left one at zero stops the
  // test here.
  ASSERT_GT(batter, 0);
  ASSERT_GT(pitcher, 0);
  const double season = pitch_model::SeasonFiguresOf(90, 150).PitchesPerPA;
  SetDecidingPitchChance();
  EXPECT_NEAR(F().ExpectedPitchesPerPA, batter / season * 3.72 * (pitcher / season), 1e-9);
  const double lb = pitch_model::SeasonFiguresOf(90, 150).InPlayShare;
  const double chance = Figures().BatterInPlayRate[2][1][1] / lb * 0.73 * (Figures().PitcherInPlayRate[2][2][1] / lb);
  EXPECT_NEAR(F().DecidingPitchChance, 0.73 / 0.734 * chance * 1.03, 1e-9);
}

}  // namespace
}  // namespace halvar::engine::testing
