// What sounds between two plays of a shown game: the crowd, the walk-up
// music or boo, and the narrator's batter and pitcher announcements.
#pragma once

#include <string>

#include "game/crowd_sound.h"

namespace halvar::game::sound {

// In the order the narrator tells them: the crowd and the play's synopsis,
// the half-inning's recap, the new pitcher, the batter; then the walk-up
// music or boo. True when music started (the window's plate timer runs it out).
// A spoken synopsis or recap leaves `NarrationPauseDue` set for the window.
bool BetweenPlays(GameSounds& players, const SoundMoment& moment = {});
// The half-inning's recap, once, when the narrator tells it. True when spoken.
bool SpeakInningRecap(const SoundMoment& moment = {});
// The pre-game introduction just written, once a game, when the narrator
// tells the "Pre-Game"; the text spoken (empty when none was).
std::string SpeakPregameIntroduction();

// The anthem before a game's first pitch; the pitcher's announcement then
// waits for it (at most its length and 2 s). True when it started.
bool PlayAnthem(GameSounds& players);
// The start of the home seventh: no out, no run yet in the half, a 0-0
// count, with sound effects and "7th Inning Stretch" on.
bool StretchSongDue();
// The stretch song, when due. True when it started (once a game is the caller's to keep).
bool PlayStretchSong(GameSounds& players);

}  // namespace halvar::game::sound
