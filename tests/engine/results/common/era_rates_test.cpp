// The era table's one fallback rule as the result procedures read it: the
// season a record stands for, the nearest row that holds a figure, and the
// error rates and factors built on them.
#include "engine/results/common/era_rates.h"

#include <gtest/gtest.h>

#include "engine/core/game_state.h"
#include "league/files/league_state.h"

namespace halvar::engine {
namespace {

namespace era = records::era;

class EraRatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    league::ResetLeagueState();
    ClearGameState();
    Row(1876, 1, 260, 30, 150);
    Row(1950, 1, 250, 80, 30);
    Row(1950, 2, 270, 70, 0);  // a league-season without errors
    Row(2009, 1, 259, 208, 17);
    Row(2010, 1, 255, 217, 18);
  }
  static void Row(int year, int leagueNo, double hits, double strikeouts, double errors) {
    auto& row = league::League().era.At(year, leagueNo);
    row.Set(era::Hits, hits);
    row.Set(era::Strikeouts, strikeouts);
    row.Set(era::Errors, errors);
  }
  static double Rate(double hits, double strikeouts, double errors) { return errors / (1000 - hits - strikeouts); }
};

TEST_F(EraRatesTest, OneRuleForSeasonsAndRowsOverYearsAndLeagues) {
  struct Case {
    int year, leagueNo;
    league::EraSeason season;
    int errorsYear;     // the year whose row gives the errors
    double hits;        // the hits of the row read for hits
  } cases[] = {
      {0, 1, {2010, 1}, 2010, 255},      // a record without a year
      {1869, 1, {2010, 1}, 2010, 255},   // before any record year
      {1872, 1, {1872, 1}, 1876, 260},   // a record year before the table: its first year
      {1950, 0, {2010, 1}, 2010, 255},   // a record without a league
      {1950, 1, {1950, 1}, 1950, 250},   // as asked
      {1950, 2, {1950, 2}, 1950, 270},   // errors from league 1 of the year, hits of its own
      {1950, 21, {1950, 21}, 1950, 250}, // a league the table does not keep
      {1960, 1, {1960, 1}, 1950, 250},   // an empty row: the nearest year of league 1
      {2050, 3, {2050, 3}, 2010, 255},   // past the data: the last year that has it
      {2101, 1, {2010, 1}, 2010, 255},   // past the table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.leagueNo));
    const league::EraSeason season = league::EraSeasonOf(c.year, c.leagueNo);
    EXPECT_EQ(season, c.season);
    std::string note;
    const auto& errors = league::EraRowWith(season.Year, season.League, era::Errors, &note);
    EXPECT_EQ(&errors, &league::League().era.At(c.errorsYear, 1));
    EXPECT_EQ(note.empty(), c.errorsYear == season.Year && season.League == 1);
    EXPECT_DOUBLE_EQ(EraFigure(season, era::Hits), c.hits);
  }
}

TEST_F(EraRatesTest, TheGameEraRuleSetsTheErrorFactor) {
  const league::EraSeason batter{1950, 1}, fielder{2009, 1};
  const double own = Rate(259, 208, 17);
  const double batters = Rate(250, 80, 30);
  EXPECT_DOUBLE_EQ(EraErrorRate(fielder), own);
  struct Case {
    int gameEra;
    double target;
  } cases[] = {
      {0, (batters + own) / 2},            // the two seasons' mean
      {1, league::kCrossEraErrorRate},     // across the eras
      {2 + 2 * (1950 - 1876), batters},    // "1950 N": league 1 of 1950
      {3 + 2 * (1950 - 1876), batters},    // "1950 A": league 2 has no errors, league 1's are read
  };
  for (const Case& c : cases) {
    TheGame().GameEraCode = c.gameEra;
    EXPECT_DOUBLE_EQ(EraErrorFactor(batter, fielder), c.target / own) << c.gameEra;
  }
}

TEST_F(EraRatesTest, ATableWithoutErrorsFallsBackToTheCrossEraRate) {
  league::ResetLeagueState();
  EXPECT_DOUBLE_EQ(EraErrorRate({1950, 1}), league::kCrossEraErrorRate);
  EXPECT_DOUBLE_EQ(EraErrorFactor({1950, 1}, {1950, 1}), 1);
}

}  // namespace
}  // namespace halvar::engine
