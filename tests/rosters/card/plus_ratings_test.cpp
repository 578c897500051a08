// Batting+ and ERA+ from their figures, and the rows a park or season outside
// the tables leaves empty.
#include <gtest/gtest.h>

#include "rosters/card/plus_ratings.h"

namespace halvar::rosters::card {
namespace {

// The hand figures: average 150 / 500 = .300, on base 205 / 560 = .366, slugging 250 / 500 = .500.
// Against the norms below, the first three cells are 120, 114 and 125.
const BattingPlusLine kLine{.atBats = 500, .atBatsVsLeft = 150, .hits = 150, .doubles = 30, .triples = 5, .homeRuns = 20,
                            .walks = 50, .hitByPitch = 5, .sacrificeFlies = 5};
const BattingNorms kNorms{.average = .250, .onBase = .320, .slugging = .400};

TEST(CardPlusTest, BattingPlusInANeutralAndAHittersPark) {
  const formulas::ParkHitFactors neutral{};
  auto cells = BattingPlusCells(kLine, kNorms, neutral, neutral);
  EXPECT_EQ(cells[0], "120");
  EXPECT_EQ(cells[1], "114");
  EXPECT_EQ(cells[2], "125");
  EXPECT_EQ(cells[3], "135");
  const formulas::ParkHitFactors hitters{110, 110, 110, 110};
  // A park ten percent above neutral costs the batter about half of that: 120 / 1.05 rounds to
  // 114.
  EXPECT_EQ(BattingPlusCells(kLine, kNorms, hitters, hitters)[0], "114");
}

TEST(CardPlusTest, EmptyCellsAndTheCeiling) {
  const formulas::ParkHitFactors neutral{};
  // He reached base each time, yet without an at bat the whole row stays empty.
  BattingPlusLine walksOnly{.walks = 10, .hitByPitch = 1};
  for (const auto& c : BattingPlusCells(walksOnly, kNorms, neutral, neutral)) EXPECT_EQ(c, "") << "no at bats";
  // An average and slugging of zero give empty cells, not "0", while five walks still give an
  // on-base figure.
  BattingPlusLine noHits{.atBats = 20, .atBatsVsLeft = 5, .walks = 5};
  auto cells = BattingPlusCells(noHits, kNorms, neutral, neutral);
  EXPECT_EQ(cells[0], "");
  EXPECT_EQ(cells[2], "");
  EXPECT_FALSE(cells[1].empty()) << "he walked";
  for (const auto& c : BattingPlusCells(kLine, BattingNorms{}, neutral, neutral)) EXPECT_EQ(c, "") << "no norms";
  // An average of 1.000 against .010 would be 10000; the cell stops at 999.
  BattingPlusLine huge{.atBats = 10, .hits = 10, .homeRuns = 10};
  EXPECT_EQ(BattingPlusCells(huge, {.average = .010, .onBase = .010, .slugging = .010}, neutral, neutral)[0], "999");
}

TEST(CardPlusTest, EraPlus) {
  struct Case {
    const char* name;
    std::int64_t er, outs;
    double leagueEra, park, neutral;
    const char* text;
  };
  // Three earned runs in 27 outs are an ERA of 3.00, and 4.5 / 3 gives 150. A park of 0 halves
  // that to 75. No earned runs give the ceiling, while no outs leave the cell empty.
  const Case cases[] = {
      {"no earned runs", 0, 27, 4.0, 5, 5, "999"},
      {"neutral park", 3, 27, 4.5, 5, 5, "150"},
      {"a hitters' park", 3, 27, 4.5, 5.5, 5, "159"},
      {"no league norm yet", 3, 27, 0, 5, 5, "0"},
      {"park outside the table: half its effect", 3, 27, 4.5, 0, 5, "75"},
      {"no outs", 3, 0, 4.5, 5, 5, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(EraPlusCell(c.er, c.outs, c.leagueEra, c.park, c.neutral), c.text) << c.name;
  EXPECT_EQ(ReplayLeagueOf(150), 2);
  // Team 0 falls to league 1, and a number as high as 150 is still given a league.
  EXPECT_EQ(ReplayLeagueOf(0), 1);
  EXPECT_EQ(ReplayLeagueOf(41), 2);
}

}  // namespace
}  // namespace halvar::rosters::card
