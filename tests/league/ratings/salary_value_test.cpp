// The salary value and value rating over the 1927 American League's era and
// park tables: the rating's two pieces, the clamps of the value, and the
// rows written for a roster player.
#include <gtest/gtest.h>

#include <cmath>

#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/ratings/salary_value.h"
#include "records/player_record.h"
#include "support/game_fixture.h"

namespace halvar::league {
namespace {

namespace pl = records::player;
namespace bl = records::batting_line;

TEST(SalaryValueTest, TheBatterRatingMeetsItsSecondPieceAt80) {
  struct Case {
    double v;
    int stored;
  };
  for (const Case c : {Case{9.15, 80}, Case{10.0, 83}, Case{0.0, 0}, Case{-1.0, 0}}) {
    EXPECT_EQ(static_cast<int>(std::floor(BatterRating(c.v) + 0.5)), c.stored) << c.v;
  }
}

// The hand splits at 1 and 4 each take half of the count by integer division, so the counts passed
// should be even for the halves to add up to the real totals: 550 at bats give 275 and 275. Walks
// go into the totals alone, one for each five at bats, which is 0 for a line of 2.
records::PlayerRecord Batter(int atBats, int hits, int homeRuns) {
  records::PlayerRecord p;
  p.Set(pl::TeamNumber, 1);
  p.Set(pl::League, 1);
  p.Set(pl::Year, 1927);
  p.Set(pl::HomePark, 1);
  p.Fielding(3, 1).Set(records::fielding_line::Games, 150);
  for (std::size_t k : {1u, 4u}) {
    p.Batting(k).Set(bl::AtBats, atBats / 2);
    p.Batting(k).Set(bl::Hits, hits / 2);
    p.Batting(k).Set(bl::HomeRuns, homeRuns / 2);
  }
  p.RealBattingTotals().Set(bl::AtBats, atBats);
  p.RealBattingTotals().Set(bl::Hits, hits);
  p.RealBattingTotals().Set(bl::HomeRuns, homeRuns);
  p.RealBattingTotals().Set(bl::Walks, atBats / 5);
  return p;
}

TEST(SalaryValueTest, TheValueIsClampedAndRosterRowsAreWrittenOnlyForPlaces) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  // A line of 400 hits and 120 home runs in 600 at bats lands on the upper limit, and 2 hitless at
  // bats land on the lower one.
  EXPECT_EQ(ValuePlayer(Batter(600, 400, 120)).value, 5000);
  EXPECT_EQ(ValuePlayer(Batter(2, 0, 0)).value, 35);
  records::PlayerRecord none = Batter(600, 200, 20);
  none.Set(pl::TeamNumber, 0);
  EXPECT_FALSE(ValuePlayer(none).valued);

  const records::PlayerRecord valued = Batter(550, 170, 30);
  auto& values = league::League().teams.RosterSalaryValues;
  // The roster row read back is 1, the player's own team number, not the 3 passed as second
  // argument. A result above 35 shows that the line was valued and not merely held at the floor.
  SetSalaryValue(valued, 3, 5);
  EXPECT_EQ(values[1][5], SalaryValues().PlayerValue[5]);
  EXPECT_GT(values[1][5], 35);
  SetSalaryValue(valued, 1, 150);
  EXPECT_EQ(SalaryValues().PlayerValue[150], SalaryValues().PlayerValue[5]);
}

}  // namespace
}  // namespace halvar::league
