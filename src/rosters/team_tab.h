// The team tab of the roster window as grid models: the club's batting and
// pitching leaders in 21 categories each and its team figures, in the replay
// set once the club has played, else the real set.
#pragma once

#include "rosters/display_grid.h"

namespace halvar::rosters {

struct TeamTab {
  int statSet = 1;
  int games = 0;  // the games the minimums are measured against
  DisplayGrid batting, pitching, team;
};

// Club `team` of team slot `slot` (1 or 2). Implausible team totals are
// repaired in the club's record in `TeamTable` (in memory: the club's next
// save writes them); opponents' totals past any season clear its replay
// figures and won-lost record.
TeamTab BuildTeamTab(int slot, int team);

// The earned-run key that ranks qualified pitchers: 99999 less earned runs
// per out plus one, so a pitcher without outs has a key too.
double EarnedRunKey(int earnedRuns, int outs);

}  // namespace halvar::rosters
