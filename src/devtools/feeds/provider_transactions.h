// "Stats Inc Transactions": the provider's season transaction file
// ("Trans_csv.txt", a numbered kind a row) rewritten as the working file in
// reverse order and applied to every active club's players' windows and
// inactive periods, in one commit. The file is read whole first and refused
// at its first bad line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "records/player_record.h"

namespace halvar::devtools::feeds {

inline constexpr const char* kProviderTransactionsFile = "Trans_csv.txt";
inline constexpr const char* kWorkingTransactionsFile = "WorkingTrans_csv.txt";
inline constexpr int kProviderTransactionRows = 10000;

struct ProviderTransaction {
  std::int64_t line = 0;
  std::vector<std::string> fields;  // the seven as written
  std::string name;                 // first name and last name joined
  int day = 0, month = 0, kind = 0, fromTeam = 0, toTeam = 0;
};

// The league team a provider club name stands for; 0 when none.
int ProviderClubTeam(const std::string& name);
// The rows in the working file's order (the file's last line dropped).
std::optional<std::vector<ProviderTransaction>> ReadProviderTransactions(const std::string& text,
                                                                         const std::string& name, std::string* error);
// The working file's text: nine quoted fields a row, one a line.
std::string WorkingTransactionsText(const std::vector<ProviderTransaction>& rows);

struct ProviderPlayerState {
  int previousKind = 0, period = 0;
};
// The row's effect on a player of `team`, by the registration's rules.
void ApplyProviderTransaction(const ProviderTransaction& row, int team, records::PlayerRecord& p,
                              ProviderPlayerState& state);

int ProviderTransactionsTool(const DevtoolSettings& settings, DevtoolOutput& out);

}  // namespace halvar::devtools::feeds
