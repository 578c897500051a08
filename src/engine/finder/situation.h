// What the situation stages keep from play to play, and its start values.
#pragma once

namespace halvar::engine {

// Clears the momentum of a tied game and the half-inning's hit batters; the
// game reset calls it before a game starts or resumes.
void ResetSituationGameValues();

}  // namespace halvar::engine
