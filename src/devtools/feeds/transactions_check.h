// "Transactions Check Command": the days from April 4 to August 31 on which
// an active club would have more than 25 players available, each with the
// players whose transaction dates deserve a look, in
// "Transaction-Corrections.txt" of the program folder. Writes no league file.
#pragma once

#include <string>
#include <vector>

#include "devtools/devtool_registry.h"

namespace halvar::devtools::feeds {

inline constexpr const char* kTransactionsCheckFile = "Transaction-Corrections.txt";

struct TransactionsCheck {
  std::vector<std::string> lines;
  int problemTeams = 0;
};
// Each club's city goes to `out`'s progress as the club is looked at.
TransactionsCheck CheckTransactions(DevtoolOutput* out = nullptr);

int TransactionsCheckTool(const DevtoolSettings&, DevtoolOutput& out);

}  // namespace halvar::devtools::feeds
