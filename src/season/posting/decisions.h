// The result of the game booked: the pitchers' decisions, streaks and records
// against the opponent, the clubs' won-lost records and the managers' splits.
#pragma once

namespace halvar::season {

// On side `side`'s pass: on the winning slot's pass everything of the winner, on the losing slot's
// everything of the loser; a playoff game books the playoff lines and the
// managers' playoff record instead. A tie books nothing but the box summary.
// A decision is never credited to an empty place.
void CreditGameDecisions(int side);

}  // namespace halvar::season
