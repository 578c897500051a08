// The display's own random source, for what is only shown or told (the
// splash's pictures, the announcer's introduction, the gusting wind of the
// weather report): drawing from the game's would change a seeded game. It
// sits below the core so the texts built there draw from it too.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace halvar::platform {

// 1 to n, each equally likely; 1 for n below 1.
int DisplayRandomNumber(int n);
// 0 up to (not including) 1, for the display's spreads and offsets.
double DisplayRandomUniform();
// The phrase-variant spread of the display: 1 with 31 per cent, 2 to 6 with
// 13 each, 7 to 10 with 1 each.
int DisplayRandomSpread();
// Restarts the source from a seed (tests; the program seeds it from the system).
void SeedDisplayRandom(std::uint64_t seed);

// --- test seam ---
// The next draws answer these whole numbers, in order (each kept within the
// draw's 1 to n), before the source resumes.
void QueueDisplayDraws(std::initializer_list<int> draws);
void ClearQueuedDisplayDraws();

}  // namespace halvar::platform
