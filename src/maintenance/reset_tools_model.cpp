/*
 * Supplies the captions, list entries and starting choice of the reset window, reading the open
 * league only for its transaction-date rule.
 */
#include "maintenance/reset_tools_model.h"

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "records/league_rules_record.h"

namespace halvar::maintenance {

std::string RosterOptionCaption(int limit) {
  if (limit < 11 || limit > 40) return "Generate 25 Man Rosters";
  return "Generate " + std::to_string(limit) + " Man Rosters";
}

std::vector<std::string> PitcherRestItems() {
  std::vector<std::string> items = {"None", "1 Day Rest"};
  for (int n = 2; n <= 5; ++n) items.push_back(std::to_string(n) + " Days Rest");
  return items;
}

bool DateDrivenOptionsOffered() {
  return league::League().rules.LeagueRules.Get(records::league_rules::UseTransactionDates) != 1;
}

std::vector<std::string> YearItems() {
  std::vector<std::string> years;
  for (int y = 1876; y <= 2025; ++y) years.push_back(std::to_string(y));
  return years;
}

// Year y stands at index y - 1876 in YearItems, so the year before the edition year is at
// kEditionYear - 1877. Both must change together if the list's first year moves.
int FirstChosenYearIndex() { return league::kEditionYear - 1877; }

}  // namespace halvar::maintenance
