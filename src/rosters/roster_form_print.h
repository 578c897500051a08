// The roster form as text, for the headless program, printed through the
// window's own grid models: the club's header and count line, one upper
// tab's grid (or its panel), the lineup card, the depth charts, the preferred
// relievers and the saved lineups.
#pragma once

#include <optional>
#include <string>

namespace halvar::rosters {

struct RosterPrintRequest {
  int team = 0;             // league team 1..80
  std::string tab = "Batters";  // an upper tab's caption, any case
  int month = 0, day = 0;   // the roster date; 0 the team's stored date
  bool report = false;      // "View/Print Roster": the tab's grid as the report alone
};

// Loads the club into team slot 1 and prints it; empty with `error` set when
// the tab, the date or the club is not one.
std::optional<std::string> PrintRoster(const RosterPrintRequest& request, std::string& error);

}  // namespace halvar::rosters
