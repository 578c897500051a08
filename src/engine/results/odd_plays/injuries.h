// In-game injuries: whether an injury the pitch engine started really
// happens, how long the player is out and with what, and its record in the
// player's record, the box score's notes, the play-by-play and the league's
// injury history file.
#pragma once

namespace halvar::engine {

// The injury of InjuryCandidateSide/Player/Position: called off (with
// PitcherInjuryRelief 0) for an exhibition, a side that could not replace
// him, a durable player, a player hurt often enough; otherwise recorded,
// and he leaves the game.
void ResolveInjury();

// The length of an injury of `player` of `side`: InjuryDays (0 to 150, at
// most the league's longest injury) and the end date in
// SharedPlay().InjuryUntilMonth/InjuryUntilDay.
void CheckPlayerInjury(int side, int player);

// Stores the kind of the injury of `player` of `side` (InjuryKindCode, drawn
// when it is 0) in his extra record and clears his in-game injury flag.
void ClearInjuryFlag(int side, int player);

}  // namespace halvar::engine
