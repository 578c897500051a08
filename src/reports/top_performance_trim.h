// The best single-game performances kept without repeats: a posting may bring
// back an entry a list already holds (same game, player and figure); the
// repeats go and each list closes its gaps, keeping its order.
#pragma once

#include "records/top_performances_record.h"

namespace halvar::reports {

// Works on `top` in memory; the caller decides whether to write it back.
void CleanTopPerformances(records::TopPerformancesRecord& top);

}  // namespace halvar::reports
