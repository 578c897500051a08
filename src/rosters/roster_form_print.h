// The roster form as text, for the headless program: the club's header and
// count against the limits, the roster grid of one tab, the lineup card
// (the next saved lineup against each hand) and the pitching and position charts.
#pragma once

#include <optional>
#include <string>

namespace halvar::rosters {

// The tabs the printout knows, by their captions.
inline constexpr const char* kPrintTabs[] = {"Batters", "Pitchers", "Status"};

struct RosterPrintRequest {
  int team = 0;             // league team 1..80
  std::string tab = "Batters";  // one of `kPrintTabs`, any case
  int month = 0, day = 0;   // the roster date; 0 the team's stored date
};

// Loads the club into team slot 1 and prints it; empty with `error` set when
// the tab, the date or the club is not one.
std::optional<std::string> PrintRoster(const RosterPrintRequest& request, std::string& error);

}  // namespace halvar::rosters
