// Wires the computer manager's pitching and pinch hitting into the seams the
// step between plays and the pitch step call.
#pragma once

namespace halvar::engine {

void InstallComputerManagerPitching();

// Fills an empty mound: the computer's reliever choice, and when it finds
// nobody the least-bad player left (an unused pitcher, then any unused
// player, then the fielder with most real games pitched).
void FillEmptyMound();

}  // namespace halvar::engine
