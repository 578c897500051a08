// The quick computer game: one scheduled game of two computer managers set
// up, played to its end with nothing shown, and both clubs saved, which
// posts it.
#pragma once

#include <cstdint>

namespace halvar::season {

// Plays schedule game `game` (both sides computer-managed at the instant
// speed), the game in hand (`DailyStatus().ScheduleGameIndex`) from then on. True when the game ended and both clubs were saved
// with the game posted; false, after a message, when it could not be set up,
// did not end, or a club could not be saved. Does nothing while the run is
// paused. Each side is saved exactly once: at the game's end in the step
// between plays, or after the loop when the game was ended by Exit (then
// without posting).
bool QuickautoLOADandPLAY(int game);
// Its two ends, for a game played a pitch at a time in between: the set-up
// (false when nothing is to be played, after a message when it failed) and
// the close (both clubs saved, the game posted; false after a message).
bool BeginQuickGame(int game);
bool FinishQuickGame(int game);

// The seed of schedule game `game`'s own stream under the run's seed, so a
// game draws the same whatever was played before it.
std::uint64_t GameSeed(std::uint64_t seed, int game);

}  // namespace halvar::season
