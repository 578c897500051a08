#include "reports/leaders/league_reports.h"

#include <gtest/gtest.h>

#include <vector>

namespace halvar::reports::leaders {
namespace {

TEST(StandingsOrder, ByWinningPercentageAndGamesOverTheMark) {
  // 10-5 and 20-10 have one percentage; the longer record is further over .500.
  std::vector<StandingsClub> clubs = {{1, 10, 5, 0}, {2, 20, 10, 0}, {3, 0, 0, 0}, {4, 12, 12, 0}};
  EXPECT_EQ(StandingsOrder(clubs), (std::vector<int>{2, 1, 4, 3}));
  // Dead level: the exchange keeps them in club order.
  std::vector<StandingsClub> level = {{7, 5, 5, 0}, {6, 5, 5, 0}};
  EXPECT_EQ(StandingsOrder(level), (std::vector<int>{6, 7}));
}

TEST(MagicNumber, ClinchMarks) {
  struct Case {
    const char* why;
    StandingsClub leader;
    std::vector<StandingsClub> division;
    bool clinched;
  } cases[] = {
      {"the pursuer can still pass", {1, 90, 60, 12}, {{1, 90, 60, 12}, {2, 85, 65, 12}}, false},
      {"out of reach", {1, 100, 50, 4}, {{1, 100, 50, 4}, {2, 80, 70, 4}}, true},
      {"a division of one club", {3, 10, 20, 100}, {{3, 10, 20, 100}}, true},
      {"one win short", {1, 95, 55, 12}, {{1, 95, 55, 12}, {2, 84, 66, 12}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(MagicNumber(c.leader, c.division) <= 0, c.clinched) << c.why;
}

}  // namespace
}  // namespace halvar::reports::leaders
