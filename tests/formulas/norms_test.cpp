// The park-adjusted league run norms behind ERA+.
#include "formulas/norms.h"

#include <gtest/gtest.h>

#include "formulas/state.h"
#include "league/files/league_state.h"
#include "records/era_record.h"
#include "records/park_record.h"
#include "support/fresh_state.h"
#include "support/lopsided_park_league.h"

namespace halvar::formulas {
namespace {

namespace pk = records::park;

constexpr int kYear = 1990;
constexpr int kLeague = 2;

// Starts each test from a filled era entry for kYear and kLeague and three neutral parks, so a
// norm that differs from 4.2 comes from what the test itself changed.
class PlusNormsTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    halvar::testing::SetWorkedExampleEraRates(league::League().era.At(kYear, kLeague));
    for (int park : {1, 7, 8}) SetFactors(park, 100, 100);
  }

  // Writes the factors for kYear only. The hits factor goes to both hands alike, while home runs
  // can differ by hand; hand 1 is the left.
  static void SetFactors(int park, int homeRunsLeft, int homeRunsRight, int hits = 100) {
    records::ParkRecord& p = league::League().parks.ParkTable[park];
    for (int hand : {1, 2}) {
      p.Set(pk::HitsFactor(hand, kYear), hits);
      p.Set(pk::DoublesFactor(hand, kYear), 100);
      p.Set(pk::TriplesFactor(hand, kYear), 100);
      p.Set(pk::HomeRunsFactor(hand, kYear), hand == 1 ? homeRunsLeft : homeRunsRight);
    }
  }
  // The selection travels through the shared FormulaState, not through arguments, and the results
  // are read back from it. Nothing is cleared here, so a test can see which results a call leaves
  // alone.
  void Compute(int park, int year = kYear, int leagueNumber = kLeague) {
    f.NormParkNumber = park;
    f.NormYear = year;
    f.NormLeague = leagueNumber;
    formulas::ComputePlusStatNorms({league::League().era.EraTable, league::League().parks.ParkTable});
  }

  FormulaState& f = Formulas();
};

TEST_F(PlusNormsTest, WorkedExampleAndItsRounding) {
  formulas::LeagueRates rates{.Hits = 260, .Doubles = 45, .Triples = 5, .HomeRuns = 25, .Walks = 90, .HitByPitch = 7,
                    .SacrificeHits = 10, .SacrificeFlies = 8, .StolenBases = 60, .DoublePlays = 20};
  double before = 0;
  // The exact comparison with 4.2 works because the norm is already rounded when it is returned.
  EXPECT_DOUBLE_EQ(formulas::HandRunNorm(rates, {}, &before), 4.2);  // 4.1596... to one decimal
  EXPECT_DOUBLE_EQ(before, 4.2);
  EXPECT_DOUBLE_EQ(formulas::HandRunNorm(rates, {.HomeRuns = 120}), 4.2);  // 4.2441...: the rounding hides it
  EXPECT_DOUBLE_EQ(formulas::HandRunNorm({}, {}), 2);  // an empty season is floored at 2
}

TEST_F(PlusNormsTest, NeutralParkAndParkOneMatchTheReference) {
  Compute(1);
  EXPECT_DOUBLE_EQ(f.ReferenceRunNorm, 4.2);
  EXPECT_DOUBLE_EQ(f.ParkRunNorms[3], f.ReferenceRunNorm);
  EXPECT_EQ(f.SideIndex, 3);
  Compute(7);
  EXPECT_DOUBLE_EQ(f.ParkRunNorms[1], 4.2);
  EXPECT_DOUBLE_EQ(f.ParkRunNorms[3], 4.2);
  EXPECT_DOUBLE_EQ(formulas::ParkRunFactor(f.ParkRunNorms[3], f.ReferenceRunNorm), 1.0);
}

TEST_F(PlusNormsTest, RightHandedNormWeighsTwiceTheLeft) {
  SetFactors(8, 100, 100, 160);  // a strong hitters' park moves both hands
  Compute(8);
  double both = f.ParkRunNorms[3];
  EXPECT_GT(both, 4.2);
  // Index 1 is the left hand, 2 the right and 3 the weighted mean of both.
  EXPECT_DOUBLE_EQ(both, (2 * f.ParkRunNorms[2] + f.ParkRunNorms[1]) / 3);
  SetFactors(8, 100, 100);
  // With one hand raised by d, the overall norm moves by 2d/3 for the right and d/3 for the left,
  // hence the factor of two below.
  league::League().parks.ParkTable[8].Set(pk::HitsFactor(2, kYear), 160);
  Compute(8);
  double rightOnly = f.ParkRunNorms[3] - 4.2;
  SetFactors(8, 100, 100);
  league::League().parks.ParkTable[8].Set(pk::HitsFactor(1, kYear), 160);
  Compute(8);
  double leftOnly = f.ParkRunNorms[3] - 4.2;
  EXPECT_NEAR(rightOnly, 2 * leftOnly, 1e-9);
}

TEST_F(PlusNormsTest, InputsOutOfRange) {
  Compute(1);
  const double reference = f.ReferenceRunNorm;
  for (int park : {0, 1001}) {
    // Zeroed first, so that a value left by the call before cannot pass for a computed one.
    f.ReferenceRunNorm = 0;
    Compute(park);
    EXPECT_EQ(f.ParkRunNorms[1], 0);
    EXPECT_EQ(f.ParkRunNorms[3], 0);
    EXPECT_DOUBLE_EQ(f.ReferenceRunNorm, reference);  // still computed
  }
  for (int year : {1875, 2051}) {
    Compute(1, year);
    EXPECT_EQ(f.ParkRunNorms[3], 0);
    EXPECT_DOUBLE_EQ(f.ReferenceRunNorm, reference);  // kept
  }
  // The rates of this fixture give 4.2, so a surviving 3.3 proves that a league out of range
  // leaves the reference unwritten.
  f.ReferenceRunNorm = 3.3;
  for (int leagueNumber : {0, 21}) {
    Compute(1, kYear, leagueNumber);
    EXPECT_EQ(f.ParkRunNorms[3], 0);
    EXPECT_DOUBLE_EQ(f.ReferenceRunNorm, 3.3);
  }
  // Year and league are in range here, so the floor of 2 applies instead of the 0 that marks
  // refused input.
  Compute(1, 1900, 1);  // an era entry of all zeros
  EXPECT_DOUBLE_EQ(f.ParkRunNorms[3], 2);
}

TEST_F(PlusNormsTest, EraPlusFromTheNorms) {
  EXPECT_DOUBLE_EQ(formulas::ParkRunFactor(4.2, 4.2), 1.0);
  // A park norm of 0, as refused input leaves it, counts as a neutral park.
  EXPECT_DOUBLE_EQ(formulas::ParkRunFactor(0, 4.2), 1.0);
  EXPECT_DOUBLE_EQ(formulas::EraPlus(4.0, 3.2, 1.0), 125.0);
  // An earned run average of 0 gets the fixed 999 instead of a division by zero; the line above is
  // 100 * 4.0 / 3.2.
  EXPECT_DOUBLE_EQ(formulas::EraPlus(4.0, 0, 1.0), 999.0);
  EXPECT_GT(formulas::EraPlus(4.0, 4.0, formulas::ParkRunFactor(5.0, 4.2)), 100.0);  // a hitters' park lifts it
}

}  // namespace
}  // namespace halvar::formulas
