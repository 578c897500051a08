// The season's transactions from "Transactions.txt": every player's
// availability window and inactive periods rebuilt from the rows of his
// club's code and his name, all in one commit. The file is read whole first
// and refused at its first bad row.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "records/player_record.h"

namespace halvar::devtools::feeds {

inline constexpr const char* kTransactionsFile = "Transactions.txt";
inline constexpr int kTransactionRows = 2500;

struct TransactionRow {
  std::int64_t line = 0;
  int month = 0, day = 0;
  std::string club;  // converted and upper-cased
  std::string name;  // upper-cased
  std::string side;  // field 8 as it stands: "A" or "D" act
  char code = 0;
};

struct MonthDay {
  int month = 0, day = 0;
  bool operator==(const MonthDay&) const = default;
};
MonthDay DayBefore(MonthDay d);
MonthDay DayAfter(MonthDay d);

// The rows of the league's `year` (a "D" row's date already a day back);
// nullopt with `error` naming the line and field at the first bad row.
// `counted` hears the count after each row kept.
std::optional<std::vector<TransactionRow>> ReadTransactionRows(const std::string& text, const std::string& name,
                                                               int year, std::string* error,
                                                               const std::function<void(std::size_t)>& counted = {});
// The row's effect on a matching player (the rows of one club in file order,
// "T" rows first as the registration applies them). False with `problem` for
// a "T" row whose side is neither "A" nor "D".
bool ApplyTransaction(const TransactionRow& row, records::PlayerRecord& p, bool firstPass, std::string* problem);

int TransactionsTextTool(const DevtoolSettings& settings, DevtoolOutput& out);

}  // namespace halvar::devtools::feeds
