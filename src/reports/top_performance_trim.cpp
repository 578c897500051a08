/*
 * Drops repeated entries from the lists of the top performance table and closes the gaps this
 * leaves. CleanTopPerformances first clears the later copy of each matching pair in every
 * category, then goes over the categories again and moves entries forward into empty places. Both
 * passes take a value of 0 as the mark of an empty place. The second pass has to come last, since
 * it fills the places the first has cleared.
 */
#include "reports/top_performance_trim.h"

#include <string>

namespace halvar::reports {

namespace {

namespace tp = records::top_performances;

constexpr int kFirstCategory = 1, kLastCategory = 30;
constexpr int kFirstRank = 1, kLastRank = 30;

// Element (category, rank) of every array.
constexpr std::size_t Entry(int category, int rank) {
  // The ranks of one category lie kCategories elements apart: category 5 has rank 1 at 5 +
  // kCategories and rank 2 at 5 + 2 * kCategories.
  return static_cast<std::size_t>(category + tp::kCategories * rank);
}

bool Empty(const records::TopPerformancesRecord& t, std::size_t e) { return t.Get(tp::Values, e) == 0; }

// The same performance: all but the name and the code agree.
bool SamePerformance(const records::TopPerformancesRecord& t, std::size_t a, std::size_t b) {
  return t.Get(tp::TeamNumbers, a) == t.Get(tp::TeamNumbers, b) && t.Get(tp::Values, a) == t.Get(tp::Values, b) &&
         t.Get(tp::OpponentNumbers, a) == t.Get(tp::OpponentNumbers, b) &&
         t.Get(tp::GameNumbers, a) == t.Get(tp::GameNumbers, b) &&
         t.Get(tp::PlayerIndexes, a) == t.Get(tp::PlayerIndexes, b) && t.Get(tp::Months, a) == t.Get(tp::Months, b) &&
         t.Get(tp::Days, a) == t.Get(tp::Days, b);
}

// The value of 0 is what makes the place empty for the passes below; the other fields are reset so
// nothing of the old entry stays behind.
void Clear(records::TopPerformancesRecord& t, std::size_t e) {
  t.Set(tp::Values, e, 0);
  t.Set(tp::TeamNumbers, e, 0);
  t.Set(tp::OpponentNumbers, e, 0);
  t.Set(tp::PlayerIndexes, e, 0);
  t.Set(tp::GameNumbers, e, 0);
  t.Set(tp::Months, e, 0);
  t.Set(tp::Days, e, 0);
  t.Set(tp::Codes, e, "   ");
  t.Set(tp::Names, e, std::string(15, ' '));
}

void Move(records::TopPerformancesRecord& t, std::size_t from, std::size_t to) {
  t.Set(tp::Values, to, t.Get(tp::Values, from));
  t.Set(tp::TeamNumbers, to, t.Get(tp::TeamNumbers, from));
  t.Set(tp::OpponentNumbers, to, t.Get(tp::OpponentNumbers, from));
  t.Set(tp::PlayerIndexes, to, t.Get(tp::PlayerIndexes, from));
  t.Set(tp::GameNumbers, to, t.Get(tp::GameNumbers, from));
  t.Set(tp::Months, to, t.Get(tp::Months, from));
  t.Set(tp::Days, to, t.Get(tp::Days, from));
  t.Set(tp::Codes, to, t.Get(tp::Codes, from));
  t.Set(tp::Names, to, t.Get(tp::Names, from));
  // Clearing the source keeps the entry from standing twice. The two places must differ, or the
  // entry would wipe itself out.
  Clear(t, from);
}

}  // namespace

void CleanTopPerformances(records::TopPerformancesRecord& top) {
  for (int c = kFirstCategory; c <= kLastCategory; ++c)
    for (int r1 = kFirstRank; r1 < kLastRank; ++r1) {
      // A filled place never matches an empty one, as their values differ, so only an empty r1
      // needs skipping.
      if (Empty(top, Entry(c, r1))) continue;
      for (int r2 = r1 + 1; r2 <= kLastRank; ++r2)
        if (SamePerformance(top, Entry(c, r1), Entry(c, r2))) Clear(top, Entry(c, r2));
    }
  // An empty place takes each later place in turn, empty ones too (so what
  // they held is cleared), until an entry has arrived.
  for (int c = kFirstCategory; c <= kLastCategory; ++c)
    for (int r1 = kFirstRank; r1 < kLastRank; ++r1)
      for (int r2 = r1 + 1; r2 <= kLastRank && Empty(top, Entry(c, r1)); ++r2) Move(top, Entry(c, r2), Entry(c, r1));
}

}  // namespace halvar::reports
