// The pitching statistics editor: the pitching line and the batting line
// allowed (shown as one total, stored against left- and right-handed batters),
// innings shown and typed with the outs after the point.
#pragma once

#include <span>
#include <string>

#include "records/player_record.h"
#include "rosters/editors/batting_editor.h"
#include "rosters/editors/grid_editor.h"

namespace halvar::rosters::editors {

// "123.2" for 371 outs, "45" for 135, "" for none.
std::string InningsText(int outs);
// The digit after the point counts as outs: 45.1 → 136, 45.5 → 140.
int OutsFromInnings(double innings);

// The left-handed batters' shares of his lines, by the hand he throws with.
SplitShares PitchingVersusShares(const records::PlayerRecord& p);

EditorGrid ShowPitching(std::span<const records::PlayerRecord* const> players, int set);
SaveOutcome SavePitching(const EditorGrid& grid, std::span<records::PlayerRecord* const> players, int set);

// The Tools menu's estimates, on the real set of every listed pitcher: the
// at bats against him from his batters faced (or his innings and hits), his
// batters faced from innings and the lines allowed, and the doubles and
// triples allowed from his hits by the era's shares (a season without era
// hits keeps its lines).
void EstimateAtBatsAgainst(std::span<records::PlayerRecord* const> players);
// Before the real set is shown: a pitcher whose two lines' intentional walks
// do not add up to his real total gets that total split anew, three in ten
// against left-handed batters.
void RepairIntentionalWalks(std::span<records::PlayerRecord* const> players, int set);
void EstimateBattersFaced(std::span<records::PlayerRecord* const> players);
void EstimateDoublesTriplesAllowed(std::span<records::PlayerRecord* const> players);

}  // namespace halvar::rosters::editors
