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

// The earned-run key that ranks qualified pitchers: the lower the earned run
// average, the higher the key; a pitcher without outs ranks only when he has
// no earned runs either. It is the average itself (earned runs per 27 outs):
// earned runs over outs plus one would rank 10 in 29 outs level with 20 in 59
// and name the first, whose average is the higher, as the leader.
double EarnedRunKey(int earnedRuns, int outs);

}  // namespace halvar::rosters
