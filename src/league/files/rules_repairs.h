// The one-time defaults and range repairs the rules load applies, in the order
// the load runs them; pure work on a record and the few league facts they need.
#pragma once

#include <string>

#include "records/league_rules_record.h"

namespace halvar::league {

// What the repairs read of the league besides the record itself.
struct RulesRepairFacts {
  int team1Year = 0;       // season of league team 1
  int slot1Year = 0;       // season of the team loaded in team slot 1
  int seasonYear = 0;      // season of the lowest-numbered active team 1 to 80; 0 when none
  std::string leagueFolder;  // Windows form, ending in a backslash
};

// The repairs before the roster limits are computed (the one-time pause,
// review, display and roster defaults among them).
void ApplyRulesRepairsBeforeLimits(records::LeagueRulesRecord& rules, const RulesRepairFacts& facts);
// The few range repairs between the limits and the schedule file name.
void ApplyRulesRepairsAfterLimits(records::LeagueRulesRecord& rules);
// The rest: warnings, computer manager, penalty tables, projection leagues,
// suspensions, films, game era, standings, park effects, rain and pitch-count editing.
void ApplyLateRulesRepairs(records::LeagueRulesRecord& rules, const RulesRepairFacts& facts);

// True when the league folder path names a projection league (the rule that
// switches daily lineups off once a season).
bool IsProjectionLeagueFolder(const std::string& folder);

}  // namespace halvar::league
