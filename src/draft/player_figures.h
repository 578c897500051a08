// The figures of a player's real season that the draft reads again and again:
// sums of his lines against both hands, his fielding games, his primary
// fielding position, plate appearances and innings.
#pragma once

#include "formulas/lines.h"
#include "records/player_record.h"

namespace halvar::draft {

// The real set's batting (or batting-against) lines against left- and right-handers added.
using BothHands = formulas::LineCounts;
BothHands RealBatting(const records::PlayerRecord& p);
BothHands RealPitchingAllowed(const records::PlayerRecord& p);
// In `set` (1 real, 2 replay).
BothHands PitchingAllowedIn(const records::PlayerRecord& p, int set);

int FieldingGames(const records::PlayerRecord& p, int position);
// Position 1..9 with the most real fielding games, the lowest on a tie; 0 with none.
int MostFieldingGamesPosition(const records::PlayerRecord& p);
// `RealBattingTotals` at bats, walks, hit by pitch, sacrifices.
int RealPlateAppearances(const records::PlayerRecord& p);
double RealInnings(const records::PlayerRecord& p);
int RealPitchingGames(const records::PlayerRecord& p);
int RealGamesStarted(const records::PlayerRecord& p);
int RealOuts(const records::PlayerRecord& p);
int RealBattingGames(const records::PlayerRecord& p);
// The earned run average of `set` (1 real, 2 replay) as his pitching line writes
// it, rounded as that text is; 0 without an out.
double EarnedRunAverage(const records::PlayerRecord& p, int set);
// None of the four real at-bat counts (both batting lines, both lines against) is negative.
bool AtBatsNotNegative(const records::PlayerRecord& p);

}  // namespace halvar::draft
