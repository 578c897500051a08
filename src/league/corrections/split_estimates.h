// Left/right split estimates: rebuilds a player's real lines against left- and
// right-handed opponents from his season totals and hands, with fixed shares.
// Real seasons from the public database carry no splits, so every such player
// gets his split lines from here.
#pragma once

#include "records/player_record.h"

namespace halvar::league {

// The roster entry, for the team load: a player of a team slot. Re-splits
// the real batting lines by the bats letter, then the real lines against him
// by the throws letter, after filling in batters faced where they cannot be
// right and the at-bats-against total. A value that does not fit its field stops the estimate at that
// statistic (each statistic's two lines change together or not at all) and the
// user is told which player it was; the load goes on.
void EstimatePlayerSplits(records::PlayerRecord& p);
// The league-table entry: a player of `DatabasePlayers`. The pitching side
// only, with shares by season year, and earned runs filled in where runs were
// allowed but none counted as earned. A step that fails is passed over.
void EstimateDatabasePlayerSplits(records::PlayerRecord& p);

namespace splits {

// The shares of one split: the part of each total that goes to the line
// against left-handed opponents.
struct Shares {
  double atBats = 0;
  double hits = 0;
};

// Batting shares by the bats letter and at-bats-per-game ratio.
Shares BattingShares(const records::PlayerRecord& p);
// Pitching shares of the roster entry by the throws letter; a letter other
// than "L" or "R" keeps `battingHits` as its hits share.
Shares RosterPitchingShares(const records::PlayerRecord& p, double battingHits);
// Pitching shares of the league-table entry by throws letter and season year.
Shares DatabasePitchingShares(const records::PlayerRecord& p);

// The estimates on a record, as the two entry points run them. The roster form
// throws platform::OverflowError at the first value that does not fit.
void EstimateRosterSplits(records::PlayerRecord& p);
void EstimateDatabaseSplits(records::PlayerRecord& p);

}  // namespace splits

}  // namespace halvar::league
