// The roster analysis figures: how many players each club has, their salary and
// age, its pitchers, starters and relievers, and who has played each position.
#pragma once

namespace halvar::league {

// Adds the players of team slot `slot` who belong to club `club` to the club's
// roster tables (`RosterPlayerCounts` and the rest). Real-season (set 1) games
// decide the pitcher and position counts.
void CountRosterByCategory(int club, int slot);

// Clears every roster table; the roster analysis does this before counting the clubs.
void ClearRosterCategoryCounts();

}  // namespace halvar::league
