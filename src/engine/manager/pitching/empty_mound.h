// The empty mound before the pitch.
#pragma once

namespace halvar::engine {

// Fills an empty mound: the computer's reliever choice, and when it finds
// nobody the least-bad player left (an unused pitcher, then any unused
// player, then the fielder with most real games pitched).
void FillEmptyMound();

}  // namespace halvar::engine
