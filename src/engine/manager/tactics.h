// The computer manager's procedures: lineups, substitutions and tactics. Each
// works on the side in TeamSlot (the club in CurrentTeamNumber) and the game
// state, as the callers leave them.
#pragma once

namespace halvar::engine {

// Fills the side's empty positions 2..9 (and 10 with the designated hitter)
// against the starter of `LineupHand`; before a game it also settles UseDH.
void AssignComputerDefense();
// A pinch hitter or runner without a position takes the first open one he can
// play; a slot whose player has none is emptied for the batting order.
void AssignSubstitutePositions();
// Puts the side's fielders who do not bat yet into its empty slots 1..9.
void SetComputerBattingOrder();
// The defence mended after a change: the substitutes' positions, a fielder
// for every empty position, then the batting order.
void RepairComputerDefence();

// Fills the seams the pitch engine and the step between plays call, leaving
// any seam someone else has already set.
void InstallComputerManager();

}  // namespace halvar::engine
