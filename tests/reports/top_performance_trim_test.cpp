#include "reports/top_performance_trim.h"

#include <gtest/gtest.h>

#include <vector>

namespace halvar::reports {
namespace {

namespace tp = records::top_performances;

constexpr std::size_t Entry(int category, int rank) { return static_cast<std::size_t>(category + 31 * rank); }

void Put(records::TopPerformancesRecord& t, int category, int rank, int amount, int game, const char* name = "Quintrand") {
  const std::size_t e = Entry(category, rank);
  t.Set(tp::Values, e, amount);
  t.Set(tp::TeamNumbers, e, 3);
  t.Set(tp::OpponentNumbers, e, 4);
  t.Set(tp::PlayerIndexes, e, 7);
  t.Set(tp::GameNumbers, e, game);
  t.Set(tp::Months, e, 5);
  t.Set(tp::Days, e, 9);
  t.Set(tp::Names, e, name);
}

std::vector<int> Games(const records::TopPerformancesRecord& t, int category) {
  std::vector<int> games;
  for (int r = 1; r <= 30; ++r) games.push_back(t.Get(tp::Values, Entry(category, r)) ? t.Get(tp::GameNumbers, Entry(category, r)) : 0);
  while (!games.empty() && games.back() == 0) games.pop_back();
  return games;
}

TEST(TopPerformanceTrim, RepeatsGoAndGapsClose) {
  records::TopPerformancesRecord t;
  // A repeat under another name goes; one of another figure stays.
  Put(t, 1, 1, 4, 11);
  Put(t, 1, 2, 4, 11, "Quintrand, A");
  Put(t, 1, 3, 3, 11);
  // Holes at 3 and 5 with entries down to 8.
  for (int r : {1, 2, 4, 6, 7, 8}) Put(t, 2, r, 5, 20 + r);
  // A repeat at rank 30.
  Put(t, 3, 1, 6, 40);
  Put(t, 3, 30, 6, 40);
  // An empty place that still holds a stale game is passed through and cleared.
  Put(t, 4, 2, 0, 55, "Stale");
  Put(t, 4, 3, 5, 60);
  CleanTopPerformances(t);
  EXPECT_EQ(t.Get(tp::GameNumbers, Entry(4, 1)), 60);
  EXPECT_EQ(t.Get(tp::GameNumbers, Entry(4, 2)), 0);
  EXPECT_EQ(t.Get(tp::Names, Entry(4, 3)), std::string(15, ' '));
  EXPECT_EQ(Games(t, 1), (std::vector<int>{11, 11}));
  EXPECT_EQ(t.Get(tp::Values, Entry(1, 2)), 3);
  EXPECT_EQ(Games(t, 2), (std::vector<int>{21, 22, 24, 26, 27, 28}));
  EXPECT_EQ(Games(t, 3), (std::vector<int>{40}));
  EXPECT_EQ(t.Get(tp::Names, Entry(3, 30)), std::string(15, ' '));
}

}  // namespace
}  // namespace halvar::reports
