// The probable starters of upcoming games: each game prepared as a computer
// managed league game is before it is played (both clubs loaded, the DH
// settled, the day's condition, the computer's lineup), the pitcher it puts
// at position 1 taken, and everything the preparation changed put back,
// the game's random source included, whatever happens on the way.
#pragma once

#include <span>
#include <vector>

#include "opening/games_grid.h"

namespace halvar::opening {

// The games with their starters' texts, in the order given. A pitcher named
// for an earlier game is not chosen again for a later one.
std::vector<UpcomingEntry> PreviewStarters(std::span<const UpcomingGame> games);

}  // namespace halvar::opening
