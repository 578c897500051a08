// What sounds between two plays of a shown game: the crowd, the walk-up
// music or boo, and the narrator's batter and pitcher announcements.
#pragma once

#include "game/crowd_sound.h"

namespace halvar::game::sound {

// True when walk-up music or a boo started (the window's plate timer runs it out).
bool BetweenPlays(GameSounds& players, const SoundMoment& moment = {});

}  // namespace halvar::game::sound
