// The pitchers of record of a finished game: the win, the loss and the save
// made final, the blowout save review, and the holds.
#pragma once

namespace halvar::season {

// The sides from the score: `WinningSide`, `LosingSide` and `TieGame`.
void SetSidesFromScore();

// First pass, on side `side`'s pass (before the most valuable player is chosen): a winning pitcher
// when none is kept, the blowout save review on the winning side's pass, and
// the five-inning rule for a starter short of 15 outs. A side whose only
// pitcher got fewer than 15 outs keeps him as the winner: there is nobody else.
void SettlePitchersFirstPass(int side);

// Takes away the save of a reliever who closed a lopsided game while allowing
// runs, with a random margin.
void ReviewBlowoutSave();

// A save of a game the rain called: the pitcher who came in with nothing but
// the innings left to make it a save situation keeps it only when he pitched
// three innings; otherwise it is no save (and no hold). Part of the second pass.
void TakeASaveTheRainCutShort(int side);

// Second pass: the sides from the score, a starter short of 15 outs replaced by
// a reliever who got an out, and the save moved to the pitcher who finished.
// In a tie nobody holds a decision. The win, the loss and the save never name
// an empty place, and no pitcher holds the win and the save together.
void SettlePitchersSecondPass();

// The holds of the players of side `side`: only for a pitcher who got an out and
// is not a pitcher of record of his side.
void CreditHolds(int side);

}  // namespace halvar::season
