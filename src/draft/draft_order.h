// The draft order: which club owns each pick of each round, laid out by
// entering a club at a pick of round 1 and copying it into the later rounds
// ("Standard": the same pick; "Loop": the pick mirrored in even rounds), at
// random, or cleared; a made pick can be taken back; the grid as a report.
#pragma once

#include <string>
#include <vector>

namespace halvar::draft {

// The active clubs 1..80 in ascending order of their 15-character city.
std::vector<int> TeamsByCity();

// The pick that club entered at pick `pick` of round 1 takes in `round`.
int PickInRound(int pick, int round, int style, int teamCount);

// Enters `team` at (`round`, `pick`) of the log; with `everyRound` (round 1
// only) copies it into rounds 2..RoundCount by the style, skipping made picks.
void EnterTeam(int round, int pick, int team, bool everyRound);

// The order filled from the clubs in city order, pick k of round 1 the k-th,
// and copied into every round by the style.
void FillOrderByCity();

// A random order of the active clubs for round 1, copied into all 50 rounds.
// Refused with "The draft has already begun!" once a pick is made.
std::string RandomDraftOrder();

// Every pick not yet made is cleared.
void ClearUndraftedPicks();

// Takes back the made pick (`round`, `pick`): the player is a free agent again
// (his home park kept), his club is loaded into team slot 1, loses him and is
// saved, and the pick is open for that club once more; one commit, after which
// slot 1 holds the club. Refused during a game. "" when done, else why not;
// a failed take-back leaves the files and slot 1 as they were.
std::string TakeBackPick(int round, int pick);

// The "Draft Grid" report's lines, for the rounds shown.
std::vector<std::string> DraftGridReport();

// The text of a cell of the order grid.
std::string OrderCellText(int round, int pick);

}  // namespace halvar::draft
