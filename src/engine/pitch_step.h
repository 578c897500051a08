// The pitch engine's main step: one pitch, or one plate appearance, of the
// game in progress.
#pragma once

namespace halvar::engine {

void PlayNextPitch();

}  // namespace halvar::engine
