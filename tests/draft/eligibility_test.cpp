// The eligibility window's values as typed, and the test of a free agent
// against the ranges.
#include <gtest/gtest.h>

#include "draft/eligibility.h"
#include "league/files/league_state.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"

namespace halvar::draft {
namespace {

namespace pl = records::player;

TEST(DraftEligibility, TypedValuesAreReadSettledOrRefused) {
  struct Case {
    const char* what;
    std::array<std::string, 8> texts;  // PA, IP, age, year: min, max
    bool refused;
    EligibilityRanges want;
  };
  // In the third row "12abc" reads as 12 and "x" as 0, so the innings minimum then stands above
  // its maximum and drops to 0 too: the pair ends as 0, 0, not 12, 0.
  const Case cases[] = {
      {"a minimum above its maximum becomes 0", {"300", "200", "0", "9999", "0", "99", "0", "9999"}, false,
       {0, 200, 0, 9999, 0, 99, 0, 9999}},
      {"a negative maximum makes both 0", {"0", "9999", "0", "9999", "5", "-1", "0", "9999"}, false,
       {0, 9999, 0, 9999, 0, 0, 0, 9999}},
      {"halves go to the even neighbour, a leading number is read", {"2.5", "3.5", "12abc", "x", "0", "99", "0", "9999"},
       false, {2, 4, 0, 0, 0, 99, 0, 9999}},
      {"blanks and tabs inside a number are skipped", {"0", "9999", "0", "9999", "0", "99", "1 950", "\t20 00"}, false,
       {0, 9999, 0, 9999, 0, 99, 1950, 2000}},
      {"a value past 16 bits refuses the whole set", {"0", "40000", "0", "9999", "0", "99", "0", "9999"}, true, {}},
      {"below -32768 as well", {"-40000", "10", "0", "9999", "0", "99", "0", "9999"}, true, {}},
  };
  for (const Case& c : cases) {
    const EligibilityInput in = ReadEligibility(c.texts);
    EXPECT_EQ(!in.message.empty(), c.refused) << c.what;
    // A refused set is judged by its message alone; its ranges are not compared, so those rows
    // leave the wanted values empty.
    if (c.refused) continue;
    const auto& r = in.ranges;
    // Both arrays list the fields in the order of the typed texts, so a failing index k points to
    // text k of the row.
    const int got[] = {r.PaMin, r.PaMax, r.IpMin, r.IpMax, r.AgeMin, r.AgeMax, r.YearMin, r.YearMax};
    const int want[] = {c.want.PaMin, c.want.PaMax, c.want.IpMin, c.want.IpMax,
                        c.want.AgeMin, c.want.AgeMax, c.want.YearMin, c.want.YearMax};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(got[k], want[k]) << c.what << " value " << k;
  }
}

// No batting is set, so the plate-appearance test below has none to count. Age 27 and year 1968
// pass the default ranges, which lets each check fail on the one limit it changes.
records::PlayerRecord Pitcher(int outs, int pitcherGames, int firstBaseGames) {
  records::PlayerRecord p;
  p.Pitching(1).Set(records::pitching_line::OutsPitched, outs);
  p.Fielding(1, 1).Set(records::fielding_line::Games, pitcherGames);
  p.Fielding(3, 1).Set(records::fielding_line::Games, firstBaseGames);
  p.Set(pl::Age, 27);
  p.Set(pl::Year, 1968);
  return p;
}

TEST(DraftEligibility, APitcherIsTestedOnInningsAndABatterOnPlateAppearances) {
  EligibilityRanges r;
  // 200 outs / 3 = 66.67 innings: a maximum of 67 admits him and 66 does not, so the fraction
  // counts and is not cut off.
  r.IpMax = 67;
  EXPECT_TRUE(IsEligible(Pitcher(200, 30, 0), r)) << "200 outs are 66.67 innings";
  r.IpMax = 66;
  EXPECT_FALSE(IsEligible(Pitcher(200, 30, 0), r));
  EXPECT_FALSE(IsEligible(Pitcher(200, 30, 30), r)) << "a tie goes to the pitcher";
  r.PaMin = 1;
  EXPECT_FALSE(IsEligible(Pitcher(0, 0, 0), r)) << "no fielding games: a batter without plate appearances";
  // The reset matters: the innings maximum of 66 would refuse this pitcher by itself and hide the
  // result of the age test.
  r = {};
  r.AgeMax = 26;
  EXPECT_FALSE(IsEligible(Pitcher(200, 30, 0), r));
  r = {};
  r.YearMin = 1969;
  EXPECT_FALSE(IsEligible(Pitcher(200, 30, 0), r));
}

// An age maximum above 99 stands as stored for the computer's choice until
// the free-agent list lowers it to 99 in the loaded rules.
TEST(DraftEligibility, TheListLowersAnAgeMaximumAbove99InTheRules) {
  auto& rules = league::League().rules.LeagueRules;
  // A copy, not a reference: the rules are shared league state, and the last line puts them back
  // for later tests.
  const auto kept = rules;
  rules.Set(records::league_rules::DraftEligibility, 6, 150);
  // This must be read before ListEligibility, which writes the lowered maximum into the same
  // rules.
  EXPECT_EQ(CurrentEligibility().AgeMax, 150);
  EXPECT_EQ(ListEligibility().AgeMax, 99);
  EXPECT_EQ(rules.Get(records::league_rules::DraftEligibility, 6), 99);
  EXPECT_EQ(CurrentEligibility().AgeMax, 99);
  rules = kept;
}

}  // namespace
}  // namespace halvar::draft
