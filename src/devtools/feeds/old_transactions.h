// "Old Season Transaction Import": the moves of one past season between clubs
// (named by city) and on and off the disabled list, from "Master Transaction
// File TEXT", rebuild the windows and inactive periods of every active club's
// roster players, in one commit. The file is read whole first and refused at
// its first bad row.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "records/player_record.h"

namespace halvar::devtools::feeds {

inline constexpr const char* kMasterTransactionFile = "Master Transaction File TEXT";
inline constexpr int kMasterTransactionRows = 3000;

struct OldTransaction {
  std::int64_t line = 0;
  int month = 0, day = 0;
  std::string key;       // last name and the first name's first three letters, upper-cased
  std::string from, to;  // as written
};

std::optional<std::vector<OldTransaction>> ReadOldTransactions(const std::string& text, const std::string& name,
                                                               int year, std::string* error);
// The row's effect on a roster player of the club whose city key is `cityKey`.
void ApplyOldTransaction(const OldTransaction& row, const std::string& cityKey, records::PlayerRecord& p);

int OldSeasonTransactionsTool(const DevtoolSettings& settings, DevtoolOutput& out);

}  // namespace halvar::devtools::feeds
