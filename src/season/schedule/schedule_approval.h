// The schedule analysis of a season plan before it is approved: its length
// in weeks, its games against the games the season needs, and each club's
// totals with its games against every other club.
#pragma once

#include <string>
#include <vector>

#include "season/schedule/season_plan.h"

namespace halvar::season {

struct ApprovalRow {
  int team = 0;
  std::string city;  // as stored, 15 characters
  int total = 0, road = 0, home = 0, divisional = 0;
  // By active opponent, in team order: "-" for the club itself; games met
  // ("" none) or "road-home" ("" when they never meet).
  std::vector<std::string> versus;
};

struct ApprovalTallies {
  std::string weeks;      // "  13.0 Weeks  "
  std::string countLine;  // " 2430 of 2430 Scheduled "
  bool short_ = false;    // fewer games than the season needs
  std::vector<std::string> opponents;  // the matrix' headings: abbreviations
  std::vector<ApprovalRow> rows;
};

// `gamesPerClub` is the season's length; `roadHome` picks the "Road - Home" view.
ApprovalTallies TallyPlan(const SeasonPlan& plan, double gamesPerClub, bool roadHome);

// A number as the count line writes it: no leading blank, a decimal part only when there is one.
std::string PlainNumber(double value);

}  // namespace halvar::season
