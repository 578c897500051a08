// Club-season match-up balancing and usage penalties.
#include "engine/finder/situation_fixture.h"

#include <string>
#include <tuple>
#include <utility>

#include "records/playoff_stats_record.h"

namespace halvar::engine::testing_situation {
namespace {

// A real club-season replayed: a batter with a full line against
// right-handers in both sets, the same season's pitcher, a "PRO" defence.
class BalanceTest : public SituationTest {
 protected:
  void SetUp() override {
    SituationTest::SetUp();
    Rules().Set(lr::GenericSplit, 0);
    F().BatterRealPlateAppearances = 500;
    F().FieldingTeamKind = "PRO";
    F().ChancesOnly = engine::FinderCall::Play;
    for (auto& table : G().HandBalanceFactors)
      for (auto& byBatter : table) byBatter.fill(1.0);
    Real({400, 120, 24, 6, 12, 40, 60, 3});
    Replay(Real400Copy());
    SetLine(Pitcher().PitchingAllowed(4), {600, 150, 30, 5, 15, 50, 90, 5});
    SetLine(Pitcher().PitchingAllowed(5), {600, 150, 30, 5, 15, 50, 90, 5});
  }
  static Line Real400Copy() { return {400, 120, 24, 6, 12, 40, 60, 3}; }
  static void Real(const Line& l) { SetLine(Batter().Batting(4), l); }
  static void Replay(const Line& l) { SetLine(Batter().Batting(5), l); }
  // Passes both sample tests: R(100) = 1 and small uniforms, then one uniform
  // for each outcome's first comparison (m at its smallest).
  static void QueueSampleDraws(int comparisons) {
    QueueDraws({{1, 100}});
    formulas::QueueRandomValues({0.0});
    for (int i = 0; i < comparisons; ++i) formulas::QueueRandomValues({0.0});
  }
};

TEST_F(BalanceTest, GatesLeaveTheValuesAloneAndDrawNothing) {
  struct Case {
    const char* what;
    void (*set)();
  };
  const Case cases[] = {
      {"composed defence", [] { Finder().FieldingTeamKind = "DRAFT"; }},
      {"chances only", [] { Finder().ChancesOnly = engine::FinderCall::ChancesOnly; }},
      {"generic splits", [] { Finder().BatterRealPlateAppearances = 20; }},
      {"offence level", [] { Finder().OffenceLevelOn = 1; }},
      {"switch hand unset", [] { TheGame().BatterHand = 3; }},
      {"few replay at bats", [] { SetLine(league::TeamLoader().GamePlayers[1][1].Batting(5), {9, 3, 0, 0, 0, 1, 1, 0}); }},
      {"other years", [] { league::TeamLoader().GamePlayers[2][1].Set(records::player::Year, 1928); }},
      {"usage penalty", [] { Finder().PitcherUsagePenalized = 1; }},
      {"cross-era baseline", [] { Finder().ActiveGameEra = 1; }},
      {"other era season", [] {
         Finder().ActiveGameEra = 4;
         Finder().GameEraYear = 1930;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& table = G().HandBalanceFactors;
    for (auto& t : table) t[2][2] = 2.0;
    c.set();
    SetValues({300, 40, 10, 20, 80, 8, 150});
    formulas::ResetRandomDrawCount();
    BalanceMatchupValues();
    EXPECT_EQ(formulas::RandomDrawCount(), 0u);
    ExpectValues({300, 40, 10, 20, 80, 8, 150});
  }
}

TEST_F(BalanceTest, LeagueFactorsByHandAndTheEarlyStrikeouts) {
  // Tables: singles, walks, hit batsmen, doubles, triples, home runs, strikeouts.
  const double factors[7] = {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7};
  for (int t = 0; t < 7; ++t) G().HandBalanceFactors[static_cast<std::size_t>(t)][2][2] = factors[t];
  struct Case {
    int year, league;
    double strikeouts;
  };
  const Case cases[] = {{1905, 1, 150}, {1910, 1, 150 * 1.7}, {1912, 2, 150}, {1913, 2, 150 * 1.7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    Batter().Set(pr::Year, c.year);
    Batter().Set(pr::League, c.league);
    Pitcher().Set(pr::Year, c.year);
    SetValues({300, 40, 10, 20, 80, 8, 150});
    // Real and replay rates are equal, so whatever the draws, nothing is nudged.
    BalanceMatchupValues();
    ExpectValues({300 * 1.1, 40 * 1.4, 10 * 1.5, 20 * 1.6, 80 * 1.2, 8 * 1.3, c.strikeouts});
    EXPECT_EQ(F().BatterYear, c.year);
    EXPECT_EQ(F().BatterLeague, c.league);
  }
}

TEST_F(BalanceTest, EqualOrCloseRatesAreNeverNudged) {
  // Replay hits 0.010 per at bat above the real rate: inside the smallest margin.
  for (const int replayHits : {120, 124}) {
    SCOPED_TRACE(replayHits);
    Replay({400, replayHits, 24, 6, 12, 40, 60, 3});
    SetValues({300, 40, 10, 20, 80, 8, 150});
    formulas::ClearQueuedRandomValues();
    QueueSampleDraws(6);
    QueueDraws({{100, 100}});
    formulas::QueueRandomValues({0.0});
    BalanceMatchupValues();
    ExpectValues({300, 40, 10, 20, 80, 8, 150});
  }
}

TEST_F(BalanceTest, BatterNudgesOneStepTowardTheRealRate) {
  struct Case {
    const char* what;
    Line replay;
    Values expected;
  };
  const Case cases[] = {
      // Extra-base hits keep their share of the hits, so only the hits move.
      {"too many hits", {400, 140, 28, 7, 14, 40, 60, 3}, {275, 40, 10, 20, 80, 8, 150}},
      {"too few hits", {400, 100, 20, 5, 10, 40, 60, 3}, {325, 40, 10, 20, 80, 8, 150}},
      {"too many walks", {400, 120, 24, 6, 12, 60, 60, 3}, {300, 40, 10, 20, 55, 8, 150}},
      {"too few strikeouts", {400, 120, 24, 6, 12, 40, 40, 3}, {300, 40, 10, 20, 80, 8, 175}},
      {"home runs per hit", {400, 120, 24, 6, 20, 40, 60, 3}, {300, 40, 10, 10, 80, 8, 150}},
      {"doubles per hit", {400, 120, 10, 6, 12, 40, 60, 3}, {300, 50, 10, 20, 80, 8, 150}},
      {"triples per hit", {400, 120, 24, 12, 12, 40, 60, 3}, {300, 40, 5, 20, 80, 8, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Replay(c.replay);
    SetValues({300, 40, 10, 20, 80, 8, 150});
    formulas::ClearQueuedRandomValues();
    QueueSampleDraws(6);
    // The pitcher's real and replay lines are equal: no nudge whatever he draws.
    BalanceMatchupValues();
    ExpectValues(c.expected);
  }
}

// The step up draws a margin of its own after the step down was not taken: a
// replay .025 behind the real hit rate moves up on a small second margin and
// stays on a large one, whatever the first comparison drew.
TEST_F(BalanceTest, TheStepUpDrawsItsOwnMargin) {
  struct Case {
    double secondMargin;
    double hits;
  };
  for (const Case& c : {Case{0.0, 325}, Case{0.99, 300}}) {
    SCOPED_TRACE(c.secondMargin);
    Real({400, 120, 24, 0, 12, 40, 60, 3});
    Replay({400, 110, 22, 0, 11, 40, 60, 3});
    SetValues({300, 40, 10, 20, 80, 8, 150});
    formulas::ClearQueuedRandomValues();
    QueueDraws({{1, 100}});
    formulas::QueueRandomValues({0.0, 0.0, c.secondMargin});
    BalanceMatchupValues();
    formulas::ClearQueuedRandomValues();
    EXPECT_DOUBLE_EQ(F().HitsPer1000, c.hits);
  }
}

TEST_F(BalanceTest, PitcherNudgesSinglesAndWalksAllowed) {
  SetLine(Pitcher().PitchingAllowed(5), {600, 200, 30, 5, 15, 20, 90, 5});
  SetValues({300, 40, 10, 20, 80, 8, 150});
  QueueSampleDraws(6);  // the batter's real and replay lines are equal: no nudge
  QueueSampleDraws(2);
  BalanceMatchupValues();
  ExpectValues({250, 40, 10, 20, 105, 8, 150});
}

TEST_F(BalanceTest, DamagedLinesWithCountsButNoAtBatsDivideByNothing) {
  Real({0, 120, 24, 6, 12, 40, 60, 3});
  Batter().Batting(1).Set(bl::AtBats, 400);  // the sample test counts both hands
  SetValues({300, 40, 10, 20, 80, 8, 150});
  QueueSampleDraws(6);
  QueueDraws({{100, 100}});
  formulas::QueueRandomValues({0.0});
  BalanceMatchupValues();
  EXPECT_TRUE(AllFinite());
}

// --- usage penalties ---

class UsageTest : public SituationTest {
 protected:
  void SetUp() override {
    SituationTest::SetUp();
    // 500 real at bats (U1 = 501), 551 replay (U2 = 552): level 21, "Over 110% Of Real".
    SetLine(Batter().Batting(1), {200, 50, 0, 0, 0, 0, 0, 0});
    SetLine(Batter().Batting(4), {300, 80, 0, 0, 0, 0, 0, 0});
    SetLine(Batter().Batting(2), {251, 60, 0, 0, 0, 0, 0, 0});
    SetLine(Batter().Batting(5), {300, 80, 0, 0, 0, 0, 0, 0});
    F().ChancesOnly = engine::FinderCall::Play;
  }
  static void BatPenalty(int level, int value) { Rules().Set(lr::BatPenalties, level, value); }
  static void PitchPenalty(int level, int value) { Rules().Set(lr::PitchingPenalties, level, value); }
};

TEST_F(UsageTest, BatterLevelIsTheLargestStepNotAboveHisUsageRatio) {
  struct Case {
    int level;
    bool penalized;
  };
  for (const Case& c : {Case{21, true}, Case{22, false}, Case{20, false}}) {
    SCOPED_TRACE(c.level);
    SetUp();
    BatPenalty(c.level, 4);
    SetValues({300, 40, 10, 20, 80, 8, 150});
    ApplyUsagePenalties();
    EXPECT_EQ(F().BatterUsagePenalized, c.penalized ? 1 : 0);
    const double k = c.penalized ? 0.8 : 1;
    ExpectValues({300 * k, 40 * k, 10 * k, 20 * k, 80 * k, 8, 150});
  }
}

TEST_F(UsageTest, PenaltyTenHalvesTheBatterAndDoublesAgainstThePitcher) {
  BatPenalty(21, 10);
  Pitcher().Set(pr::Year, 1927);
  Pitcher().Pitching(1).Set(pl::OutsPitched, 599);  // U1 600
  Pitcher().Pitching(2).Set(pl::OutsPitched, 899);  // U2 900: ratio 1.5, level 29
  PitchPenalty(29, 10);
  SetValues({300, 40, 10, 20, 80, 8, 150});
  ApplyUsagePenalties();
  EXPECT_EQ(F().BatterUsagePenalized, 1);
  EXPECT_EQ(F().PitcherUsagePenalized, 1);
  ExpectValues({300, 40, 10, 20, 80, 8, 150});  // x 0.5, then / 0.5
}

TEST_F(UsageTest, NoPenaltyBelowTheFirstLevelOrUnderAlternateReality) {
  for (int level = 0; level < 40; ++level) BatPenalty(level, 10);
  SetLine(Batter().Batting(2), {10, 2, 0, 0, 0, 0, 0, 0});
  SetLine(Batter().Batting(5), {10, 2, 0, 0, 0, 0, 0, 0});  // 21 / 501: below 5 per cent
  SetValues({300, 40, 10, 20, 80, 8, 150});
  ApplyUsagePenalties();
  EXPECT_EQ(F().BatterUsagePenalized, 0);

  SetLine(Batter().Batting(5), {300, 80, 0, 0, 0, 0, 0, 0});
  Rules().Set(lr::AlternateRealityRatings, 1);
  F().BatterUsagePenalized = 1;
  ApplyUsagePenalties();
  EXPECT_EQ(F().BatterUsagePenalized, 0);
  EXPECT_EQ(F().PitcherUsagePenalized, 0);
  ExpectValues({300, 40, 10, 20, 80, 8, 150});
}

TEST_F(UsageTest, ExemptionsAndTheClubsUsageFactor) {
  BatPenalty(21, 4);
  struct Case {
    const char* what;
    int exemption;
    double clubFactor;
    bool penalized;
  };
  // U1 = 501: an exemption of 501 or less exempts him. Factor 1.5: 552 / 751.5 is level 13.
  const Case cases[] = {{"501", 501, 1, false}, {"502", 502, 1, true}, {"none", 0, 1.5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rules().Set(lr::UsageExceptionAb, c.exemption);
    league::Game().SideTeamNumber[1] = 5;
    league::League().teams.TeamSeasonFactor[5] = c.clubFactor;
    SetValues({300, 40, 10, 20, 80, 8, 150});
    ApplyUsagePenalties();
    EXPECT_EQ(F().BatterUsagePenalized, c.penalized ? 1 : 0);
  }
  // With the club factor 1.5 the same usage needs level 13 (552 / 751.5 / 0.05 = 14.7).
  BatPenalty(13, 2);
  ApplyUsagePenalties();
  EXPECT_EQ(F().BatterUsagePenalized, 1);
}

TEST_F(UsageTest, PlateAppearanceRuleCountsWalksAndSacrifices) {
  Rules().Set(lr::AbPa, 1);
  // Real: 500 at bats + 40 walks; replay 551 + 0: 552 / 541 = level 19.
  Batter().Batting(4).Set(bl::Walks, 40);
  BatPenalty(19, 4);
  SetValues({300, 40, 10, 20, 80, 8, 150});
  ApplyUsagePenalties();
  EXPECT_EQ(F().BatterUsagePenalized, 1);
}

TEST_F(UsageTest, PlayoffUsageCarriesTheRegularSeasonOver) {
  engine::TheGame().Today.playoff = true;
  Rules().Set(lr::UsageCarryOver, 1);
  BatPenalty(19, 1);  // regular-season penalty start: 501 x 20 x 0.05 = 501
  auto& playoff = league::TeamLoader().GamePlayoffStats[1][1];
  SetLine(playoff.Batting(1), {20, 5, 0, 0, 0, 0, 0, 0});
  SetLine(playoff.Batting(2), {29, 5, 0, 0, 0, 0, 0, 0});  // U2 = 50
  struct Case {
    int regularReplayAtBats;
    int level;  // the playoff row's level that applies
  };
  // C2 = 531 (30 beyond the start): carry -30, (50 + 30) / 501 -> level 2;
  // C2 = 471 (30 below): carry 30, 20 / 501 -> level -1.
  for (const Case& c : {Case{530, 2}, Case{470, -1}}) {
    SCOPED_TRACE(c.regularReplayAtBats);
    SetLine(Batter().Batting(2), {c.regularReplayAtBats - 300, 0, 0, 0, 0, 0, 0, 0});
    for (int level = 0; level < 40; ++level) Rules().Set(lr::BatPenaltiesSecond, level, level == 2 ? 4 : 0);
    SetValues({300, 40, 10, 20, 80, 8, 150});
    ApplyUsagePenalties();
    EXPECT_EQ(F().PlayoffUsageRow, 1);
    EXPECT_EQ(F().BatterUsagePenalized, c.level == 2 ? 1 : 0);
  }
}

TEST_F(UsageTest, PitcherExemptionIsMeasuredOnHisAllowanceInInnings) {
  Pitcher().Pitching(1).Set(pl::OutsPitched, 599);  // U1 600: 200 innings
  Pitcher().Pitching(2).Set(pl::OutsPitched, 899);
  PitchPenalty(29, 4);
  for (const auto& [exemption, penalized] : {std::pair{200, false}, std::pair{201, true}}) {
    SCOPED_TRACE(exemption);
    Rules().Set(lr::UsageExceptionIp, exemption);
    SetValues({300, 40, 10, 20, 80, 8, 150});
    ApplyUsagePenalties();
    EXPECT_EQ(F().PitcherUsagePenalized, penalized ? 1 : 0);
    if (penalized) {
      EXPECT_NEAR(F().HitsPer1000, 300 / 0.8, 1e-9);
    }
  }
}

TEST_F(UsageTest, PitcherPartNeedsSeasonsAfter1879) {
  Pitcher().Pitching(1).Set(pl::OutsPitched, 599);
  Pitcher().Pitching(2).Set(pl::OutsPitched, 899);
  PitchPenalty(29, 4);
  for (const auto& [batterYear, pitcherYear, penalized] :
       {std::tuple{1879, 1927, false}, std::tuple{1927, 1879, false}, std::tuple{1880, 1880, true}}) {
    SCOPED_TRACE(batterYear * 10000 + pitcherYear);
    Batter().Set(pr::Year, batterYear);
    Pitcher().Set(pr::Year, pitcherYear);
    Pitcher().Set(pr::League, 0);
    ApplyUsagePenalties();
    EXPECT_EQ(F().PitcherUsagePenalized, penalized ? 1 : 0);
    EXPECT_EQ(F().PitcherYear, pitcherYear);
    EXPECT_EQ(F().PitcherLeague, batterYear > 1879 ? 1 : 0);
  }
}

TEST_F(UsageTest, ADamagedPenaltyEntryNeverDividesByZero) {
  Pitcher().Pitching(1).Set(pl::OutsPitched, 599);
  Pitcher().Pitching(2).Set(pl::OutsPitched, 899);
  PitchPenalty(29, 20);  // would make the factor 0
  SetValues({300, 40, 10, 20, 80, 8, 150});
  ApplyUsagePenalties();
  EXPECT_TRUE(AllFinite());
  EXPECT_NEAR(F().HitsPer1000, 600, 1e-9);  // counted as the largest penalty, 10
}

}  // namespace
}  // namespace halvar::engine::testing_situation
