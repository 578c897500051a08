// The stages of one steal attempt, in the order the attempt runs them.
#pragma once

namespace halvar::engine::steals {

// The start, the runner played on, the success draw and the pitch thrown
// while the runners go; false when the play ends there (the sacrifice-bunt
// escape, strike three for the third out, ball four forcing the runners).
bool PlayStealPitch();
// The first-and-third hand-off, the throw or none, the throwing error and
// the call; false when the play is handed to a manager.
bool PlayStealThrow();
// The call applied: caught stealing or the stolen bases and indifference.
void PlayStealOutcome();
// Errant throws, the steal counts and the closing lines.
void PlayStealTail();

}  // namespace halvar::engine::steals
