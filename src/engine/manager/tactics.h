// The computer manager's procedures: lineups, substitutions and tactics. Each
// works on the side it is given and the game state.
#pragma once

namespace halvar::engine {

// Fills the side's empty positions 2..9 (and 10 with the designated hitter)
// against the starter of `LineupHand`; before a game it also settles UseDH.
void AssignComputerDefense(int side);
// A pinch hitter or runner without a position takes the first open one he can
// play; a slot whose player has none is emptied for the batting order.
void AssignSubstitutePositions(int side);
// Puts the side's fielders who do not bat yet into its empty slots 1..9; a
// slot past the two sides means the fielding side.
void SetComputerBattingOrder(int side);
// The defence mended after a change: the substitutes' positions, a fielder
// for every empty position, then the batting order.
void RepairComputerDefence(int side);
// The same for the fielding side, after a play.
void RepairFieldingSideDefence();

}  // namespace halvar::engine
