// The ranking the three depth charts share.
#include "league/ratings/depth_charts.h"

#include <cmath>
#include <utility>

#include "platform/basic.h"

namespace halvar::league::depth_charts {

std::int32_t Whole(double weight) {
  // Written as a negated test so that a NaN also gives 0 and never reaches the integer cast.
  if (!(weight > 0)) return 0;
  return static_cast<std::int32_t>(platform::RoundHalfEven(weight));
}

std::int32_t RoundedUp(double weight) {
  if (!(weight > 0)) return 0;
  return static_cast<std::int32_t>(std::floor(weight + 0.5));
}

void ToShares(Column& column) {
  long long sum = 0;
  for (int k = 1; k <= kPlaces; ++k) sum += column[static_cast<std::size_t>(k)];
  if (sum <= 0) return;
  for (int k = 1; k <= kPlaces; ++k) {
    auto& v = column[static_cast<std::size_t>(k)];
    // Weights 30, 10 and 10 become 59, 20 and 20. A very small weight can round to 0, which
    // GivePlaces treats as off the chart.
    v = RoundedUp(v * 99.0 / static_cast<double>(sum));
  }
}

Order RankPlaces(const Column& column, bool exchangeEqual) {
  Order order{};
  for (int k = 1; k <= kPlaces; ++k) order[static_cast<std::size_t>(k)] = k;
  for (int i = 1; i <= kPlaces; ++i) {
    for (int j = i; j <= kPlaces; ++j) {
      auto& a = order[static_cast<std::size_t>(i)];
      auto& b = order[static_cast<std::size_t>(j)];
      const auto va = column[static_cast<std::size_t>(a)];
      const auto vb = column[static_cast<std::size_t>(b)];
      // The references follow each swap, so position i holds the best value found so far. Three
      // equal values stay 1, 2, 3 without exchangeEqual and come out 3, 2, 1 with it.
      if (va < vb || (exchangeEqual && va == vb)) std::swap(a, b);
    }
  }
  return order;
}

void GivePlaces(Column& places, const Column& column, const Order& order, int from, int to, int first) {
  for (int k = from; k <= to && k <= kPlaces; ++k) {
    const int place = order[static_cast<std::size_t>(k)];
    // The number depends on list position alone: positions 1 to 5 with first 5 give 5 down to 1.
    if (column[static_cast<std::size_t>(place)] > 0) places[static_cast<std::size_t>(place)] = first - (k - from);
  }
}

}  // namespace halvar::league::depth_charts
