// The pitch-count figures of a team load: in-play rates and pitches per plate
// appearance by split against the era of each player's season, the pitcher's
// checks against his replay use and the workload cut, the draws they take,
// and what the daily roster status reads of them.
#include "league/loader/pitch_count_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/loader/daily_status.h"
#include "league/files/team_slots.h"
#include "records/era_record.h"
#include "support/fresh_state.h"

namespace halvar::league {
namespace {

namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace pr = records::player;

constexpr int kSlot = 2;
// The era rows 2009 and 2010 league 1 of these tests: 90 walks and 180
// strikeouts per 1000 at bats.
constexpr double kP0 = 3.7923903312444045;
constexpr double kEmptyFigure = kP0 - 0.91;

class PitchCountFiguresTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    for (int year : {1927, 2009, 2010, 2016}) {
      auto& row = League().era.At(year, 1);
      row.Set(records::era::Walks, 90.0);
      row.Set(records::era::Strikeouts, 180.0);
    }
    formulas::SeedRandom(11);
  }
  static records::PlayerRecord& Player(int p) { return TeamLoader().GamePlayers[kSlot][static_cast<std::size_t>(p)]; }
  static double Figure(const PitchCountTable& table, int split, int p) {
    return table[static_cast<std::size_t>(split)][kSlot][static_cast<std::size_t>(p)];
  }
  static const PitchCountFiguresState& F() { return PitchCountFigures(); }
};

TEST_F(PitchCountFiguresTest, AnEmptyPlaceHasTheFiguresOfTheFallbackSeason) {
  SetPitchCountData(kSlot);
  for (int split = 1; split <= 3; ++split) {
    SCOPED_TRACE(split);
    EXPECT_DOUBLE_EQ(Figure(F().BatterInPlayRate, split, 7), 1.0);
    EXPECT_DOUBLE_EQ(Figure(F().PitcherInPlayRate, split, 7), 1.0);
    EXPECT_NEAR(Figure(F().BatterPitchesPerPA, split, 7), kEmptyFigure, 1e-12);
    EXPECT_NEAR(Figure(F().PitcherPitchesPerPA, split, 7), split == 3 ? 0.8 * kP0 : kEmptyFigure, 1e-12);
  }
}

TEST_F(PitchCountFiguresTest, ABattersFiguresFollowHisWalksAndStrikeoutsAgainstEachHand) {
  auto& p = Player(3);
  p.Set(pr::Year, std::int16_t{1927});
  p.Set(pr::League, std::int16_t{1});
  auto vsRight = p.Batting(4);
  vsRight.Set(bl::AtBats, std::int16_t{500});
  vsRight.Set(bl::Walks, std::int16_t{60});
  vsRight.Set(bl::Strikeouts, std::int16_t{100});
  vsRight.Set(bl::HitByPitch, std::uint8_t{5});
  vsRight.Set(bl::SacrificeHits, std::uint8_t{5});
  vsRight.Set(bl::SacrificeFlies, std::uint8_t{5});
  SetPitchCountData(kSlot);
  EXPECT_NEAR(Figure(F().BatterInPlayRate, 2, 3), 411.0 / 576, 1e-12);
  EXPECT_NEAR(Figure(F().BatterPitchesPerPA, 2, 3), 3.974826673836998, 1e-12);
  EXPECT_NEAR(Figure(F().BatterPitchesPerPA, 1, 3), kEmptyFigure, 1e-12);
  // Both hands together count the plate appearances plus one once.
  EXPECT_NEAR(Figure(F().BatterInPlayRate, 3, 3), 411.0 / 576, 1e-12);
}

TEST_F(PitchCountFiguresTest, ALateSeasonSeesFewerPitchesAlsoPastTheEraTable) {
  for (int year : {2016, 2200}) {
    SCOPED_TRACE(year);
    Player(4).Set(pr::Year, static_cast<std::int16_t>(year));
    SetPitchCountData(kSlot);
    EXPECT_NEAR(Figure(F().BatterPitchesPerPA, 1, 4), 0.95 * kP0 - 0.91, 1e-12);
  }
  Player(4).Set(pr::Year, std::int16_t{1850});  // before the table: the fallback season, no factor
  SetPitchCountData(kSlot);
  EXPECT_NEAR(Figure(F().BatterPitchesPerPA, 1, 4), kEmptyFigure, 1e-12);
}

// A year the table does not hold, an empty place's included, reads the 2009
// row, not the general fallback season's (2010) nor the table's nearest year.
TEST_F(PitchCountFiguresTest, AYearOutsideTheTableReadsTheNormsOf2009) {
  for (int year : {1876, 2010}) League().era.At(year, 1).Set(records::era::Walks, 300.0);
  for (int year : {0, 1870, 1875}) {
    SCOPED_TRACE(year);
    Player(4).Set(pr::Year, static_cast<std::int16_t>(year));
    SetPitchCountData(kSlot);
    EXPECT_NEAR(Figure(F().BatterPitchesPerPA, 1, 4), kEmptyFigure, 1e-12);
  }
}

// The era league is the load's, the same for every player: a player's own
// league (0 for one without) is not read; one outside 1..2 becomes 1.
TEST_F(PitchCountFiguresTest, EveryPlayerIsMeasuredAgainstTheLoadsEraLeague) {
  auto& row = League().era.At(1927, 2);
  row.Set(records::era::Walks, 45.0);
  row.Set(records::era::Strikeouts, 90.0);
  const double x = 1.1 * 45 + 1018;
  const double p0League2 = (3.3 * (x - 90 - 1.1 * 45) + 5.5 * 45 + 4.8 * 90) / x + 0.1;
  for (int p : {3, 4}) Player(p).Set(pr::Year, std::int16_t{1927});
  Player(3).Set(pr::League, std::int16_t{0});
  Player(4).Set(pr::League, std::int16_t{1});
  for (const auto& [league, p0, kept] : {std::tuple{2, p0League2, 2}, std::tuple{5, kP0, 1}, std::tuple{0, kP0, 1}}) {
    SCOPED_TRACE(league);
    PitchCountFigures().EraLookupLeague = league;
    SetPitchCountData(kSlot);
    EXPECT_EQ(PitchCountFigures().EraLookupLeague, kept);
    for (int p : {3, 4}) EXPECT_NEAR(Figure(F().BatterPitchesPerPA, 1, p), p0 - 0.91, 1e-12) << p;
  }
}

TEST_F(PitchCountFiguresTest, AnEraWithoutWalksOrStrikeoutsGivesSoundFigures) {
  League().era = EraState{};  // no row anywhere holds the figures
  SetPitchCountData(kSlot);
  EXPECT_DOUBLE_EQ(Figure(F().BatterPitchesPerPA, 1, 5), 3.4);
  for (int split = 1; split <= 3; ++split) EXPECT_TRUE(std::isfinite(Figure(F().PitcherPitchesPerPA, split, 5)));
}

TEST_F(PitchCountFiguresTest, TheCompleteGameCheckNeedsFiveOfEachAndActsTwiceBeyondItsOuterBounds) {
  struct Case {
    int replayComplete;
    double factor;
  } cases[] = {{23, 1.05}, {25, 1.05 * 1.05}, {17, 0.95}, {15, 0.95 * 0.95}, {20, 1.0}, {4, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replayComplete);
    auto real = Player(6).Pitching(1);
    auto replay = Player(6).Pitching(2);
    real.Set(pl::GamesStarted, std::uint8_t{20});
    real.Set(pl::CompleteGames, std::uint8_t{10});
    replay.Set(pl::GamesStarted, std::uint8_t{40});
    replay.Set(pl::CompleteGames, static_cast<std::uint8_t>(c.replayComplete));
    SetPitchCountData(kSlot);
    EXPECT_NEAR(Figure(F().PitcherPitchesPerPA, 1, 6), std::max(kEmptyFigure * c.factor, 2.7), 1e-12);
  }
}

TEST_F(PitchCountFiguresTest, APitcherWhoGoesDeepIsCutBeyondSixInningsAGame) {
  for (int outs : {540, 630}) {
    SCOPED_TRACE(outs);
    auto real = Player(8).Pitching(1);
    real.Set(pl::Games, std::uint8_t{30});
    real.Set(pl::OutsPitched, static_cast<std::int16_t>(outs));
    SetPitchCountData(kSlot);
    const double cut = outs == 630 ? (630 / 3.0 / 30.1 - 6) * 0.05 : 0.0;
    EXPECT_NEAR(Figure(F().PitcherPitchesPerPA, 1, 8), kEmptyFigure - cut, 1e-12);
    EXPECT_NEAR(Figure(F().PitcherPitchesPerPA, 3, 8), 0.8 * kP0 - cut, 1e-12);
  }
}

TEST_F(PitchCountFiguresTest, TheReplayCheckDrawsForEveryPlayerAndRaisesALongerOuting) {
  auto real = Player(1).Pitching(1);
  auto replay = Player(1).Pitching(2);
  real.Set(pl::Games, std::uint8_t{30});
  real.Set(pl::BattersFaced, std::int16_t{900});
  replay.Set(pl::Games, std::uint8_t{30});
  replay.Set(pl::BattersFaced, std::int16_t{1200});
  // Player 1 passes the check with longer outings than his real ones.
  formulas::QueueRandomValues({0.0, 0.0, 0.0, 0.0, 0.5});
  formulas::ResetRandomDrawCount();
  SetPitchCountData(kSlot);
  EXPECT_EQ(formulas::RandomDrawCount(), 401u);  // four for each place, one more for the check that passed
  EXPECT_NEAR(Figure(F().PitcherPitchesPerPA, 3, 1), std::max(kEmptyFigure * 1.05, 0.8 * kP0), 1e-12);
}

// Places holding the same record, as a roster's empty places do, get what
// the full reckoning of each gives, the replay check drawing anew for each.
TEST_F(PitchCountFiguresTest, PlacesHoldingTheSameRecordGetTheFiguresOfEachReckonedAlone) {
  auto figures = [](bool toldApart) {
    for (int place : {2, 3, 4}) {
      auto& p = Player(place);
      p = records::PlayerRecord{};
      p.Set(pr::Year, std::int16_t{1927});
      p.Set(pr::League, std::int16_t{1});
      // Told apart by a byte the figures do not read.
      if (toldApart) p.Set(pr::FirstName, "Twin" + std::to_string(place));
      p.PitchingAllowed(4).Set(bl::AtBats, std::int16_t{400});
      p.PitchingAllowed(4).Set(bl::Walks, std::int16_t{50});
      auto real = p.Pitching(1);
      auto replay = p.Pitching(2);
      real.Set(pl::Games, std::uint8_t{30});
      real.Set(pl::BattersFaced, std::int16_t{900});
      real.Set(pl::OutsPitched, std::int16_t{630});
      replay.Set(pl::Games, std::uint8_t{30});
      replay.Set(pl::BattersFaced, std::int16_t{1200});
    }
    formulas::SeedRandom(5);
    formulas::ResetRandomDrawCount();
    SetPitchCountData(kSlot);
    return std::pair{F(), formulas::RandomDrawCount()};
  };
  const auto [alone, aloneDraws] = figures(true);
  const auto [same, sameDraws] = figures(false);
  EXPECT_EQ(sameDraws, aloneDraws);
  for (const auto table : {&PitchCountFiguresState::BatterInPlayRate, &PitchCountFiguresState::PitcherInPlayRate,
                           &PitchCountFiguresState::BatterPitchesPerPA, &PitchCountFiguresState::PitcherPitchesPerPA})
    EXPECT_EQ(same.*table, alone.*table);
}

TEST_F(PitchCountFiguresTest, OnlyTheFourSlotsOfTheTablesAreFilled) {
  formulas::ResetRandomDrawCount();
  SetPitchCountData(4);
  EXPECT_EQ(formulas::RandomDrawCount(), 0u);
  SetPitchCountData(3);
  EXPECT_NEAR(F().BatterPitchesPerPA[1][3][9], kEmptyFigure, 1e-12);
}

TEST_F(PitchCountFiguresTest, TheDailyStatusReadsThePitchersFigureOfBothHands) {
  SetPitchCountData(kSlot);
  EXPECT_NEAR(PitchCountFigure(5, kSlot, 3), 0.8 * kP0, 1e-12);
  PitchCountFigure(5, kSlot, 3) = 3.9;
  EXPECT_DOUBLE_EQ(Figure(F().PitcherPitchesPerPA, 3, 5), 3.9);
}

}  // namespace
}  // namespace halvar::league
