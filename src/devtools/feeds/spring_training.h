// "Spring Training Adjustments, new teams, create guys, generate report": the
// spring batters' and pitchers' lists of a projected season move the league's
// players to their new clubs, add the listed players the league lacks,
// rebuild the rosters, run the projected-player update and the clubs' manager
// settings (one commit), and report the rostered players without games or
// missing from both lists in "Baseball-Projection-Report.txt".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "devtools/feeds/feed_lines.h"

namespace halvar::devtools::feeds {

inline constexpr int kSpringBatterFields = 31;
inline constexpr int kSpringPitcherFields = 34;
inline constexpr int kSpringEntries = 3000;
inline constexpr const char* kProjectionReportFile = "Baseball-Projection-Report.txt";

struct SpringEntry {
  std::string surname, givenName, hand;
  double age = 0;
  int team = 0;
  std::vector<double> figures;  // from field 5 on
};

// A list's entries (its header the first); nullopt with `error` naming the
// line and field of a bad row, or "Missing Team: CODE" for a club none is.
std::optional<std::vector<SpringEntry>> ReadSpringList(const FeedRows& rows, bool pitchers, std::string* error);

int SpringTrainingTool(const DevtoolSettings& settings, DevtoolOutput& out);

}  // namespace halvar::devtools::feeds
