// Load-time repairs and derived values of a loaded club: its roster date, the
// real-set totals of its players, the usage targets, flags and batted-ball
// types of recent-season players, and its saved-lineup entries.
#pragma once

#include <cstdint>

#include "records/player_record.h"

namespace halvar::league {

// Mark of `PlayerExtraRecord.RecentSeasonMarker` once `SetPlayerTargetsAndTypes` has run.
inline constexpr int kRecentSeasonMark = 77;

// Club `n` (1 to 80; others are left alone): in a new season the roster date starts
// from April 1 or the club's first scheduled game; once the club has decisions
// it is the day after its latest posted game, copied to `RosterMonth` and
// `RosterDay`. Rereads the scores in that case.
void SetTeamRosterDate(int n);

// Roster places 1 to 100 of team slot `slot`: re-derives the lines of the
// pitchers of club `club` whose batters faced are too few for their outs, caps
// batters faced at the batters they could have faced, and estimates the runs
// of batters with hits but none recorded.
void RepairRealStatTotals(int club, int slot);

// A roster player with 10 or more real outs: his real split lines from his
// totals, then the at bats and batters faced they give.
void RecomputePlayerTotals(records::PlayerRecord& p);

// The player at `place` of team slot `slot`, of `club`: his default usage
// preferences first, then the usage targets, the always-active and
// emergency-only flags, and the pitcher and batter types from his real lines.
void SetPlayerTargetsAndTypes(int club, int slot, int place);

// Roster places 1 to 100 of team slot `slot`: players of clubs other than
// `club` lose all saved lineup entries; of two club players with the same spot
// or position in a saved lineup, the later in roster order loses his entries
// for it.
void CleanSavedLineupEntries(int club, int slot);

// The type codes from a pitcher's or batter's extra-base share against his
// league's; 100 for too few at bats.
int PitcherTypeFor(const records::PlayerRecord& player, double eraHits, double eraDoubles, double eraHomeRuns);
int BatterTypeFor(const records::PlayerRecord& player, double eraHits, double eraHomeRuns);

// The month roll-over of the roster date: the day after a month's last day is
// the first of the next month (no wrap after 12; February has 28 days).
void RollOverMonth(int& month, int& day);

}  // namespace halvar::league
