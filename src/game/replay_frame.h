// The replay text list laid over the play-by-play panel: its geometry as the
// "R" button and the Options menu's "Replay" each lay it out. The list's
// lines are the presenter's; an empty list shows a line of hyphens. The
// chalkboard replay of the last play is the animation's and is not here.
#pragma once

#include <string>

#include "game/screen_layout.h"

namespace halvar::game {

inline constexpr const char* kEmptyReplayLine = "-----------------------";

struct ReplayFrameLayout {
  Rect frame;  // in the window
  Rect list;   // in the frame
  Rect hide;   // in the frame
};

// The "R" button's layout.
ReplayFrameLayout LayOutReplayFrame(const Rect& outline, const Rect& pbpPicture, double hideWidth, double hideHeight);
// The Options menu's "Replay" layout: 20 taller, its list 40 narrower.
ReplayFrameLayout LayOutReplayMenuFrame(const Rect& outline, const Rect& pbpPicture, double hideWidth, double hideHeight);

}  // namespace halvar::game
