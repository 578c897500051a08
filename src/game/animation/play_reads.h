// The on-field animation's reads of the game in play: the play's values as
// they stand for the snapshot, who the icons show, the settings. Read only:
// the animation draws and writes its own copies.
#pragma once

#include <array>

#include "game/animation/animation.h"
#include "game/animation/icons.h"

namespace halvar::game::animation {

// The preferences the animation follows, and whether a zoom is under way.
AnimationSettings ReadAnimationSettings();
// The play's values into `p` (the batter in box 1 or 2 as the screen lays
// him out). The cues of lines past `cuesTaken` are taken; it grows to the
// play's line count.
void ReadPlayValues(PlaySnapshot& p, int batterHand, int& cuesTaken);
// Who the icons show: the fielders, the runners on the bases shown (where
// they stand now when `live`, else where the play began) and the batter.
IconPeople ReadIconPeople(const std::array<bool, 4>& runnerShown, bool live);
// The play's result is an intentional walk.
bool IntentionalWalkNow();
// The sound the play's line 1..the most a play writes starts, 0 for none.
int LineHitSound(int line);

}  // namespace halvar::game::animation
