// The computer manager's pitch-by-pitch decisions. Each answers only through
// the play flags of the game state, which the pitch engine turns into the
// pass's result and resets after the play.
#pragma once

namespace halvar::engine {

// Fielding side: outfield and infield alignment, the pitchout and the hold.
void SetDefensiveAlignment();
// Fielding side at the start of a half-inning: better defenders from the bench.
void DecideDefensiveReplacement();
// Batting side: the sacrifice bunt, the bunt for a hit and the squeeze.
void DecideBunt();
// Batting side: who runs on the coming pitch.
void DecideSteal();
// Fielding side: the intentional walk.
void DecideIntentionalWalk();
// Fielding side: a throw to a base instead of the pitch.
void DecidePickoff();

}  // namespace halvar::engine
