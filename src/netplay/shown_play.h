// A play as PLAYBYPLAY carries it between the engine's state and the
// message: what the host's engine holds when the play is shown, and the
// client's copy of the game taking it so that its presenter, animation,
// banners and sounds show the play as the host's do.
#pragma once

#include <functional>

#include "engine/core/bookkeeping_state.h"
#include "netplay/play_by_play.h"

namespace halvar::netplay {

// What the host's engine holds of the play now.
PlayByPlayRecord PlayNow();

// The play into the client's copy: its lines, its values and its targets
// through this computer's own base spots. The relay man is worked out here
// from the play (the host's is not taken), each of its draws from `draw`
// (1..n), which is the display's source.
void TakePlay(const PlayByPlayRecord& play, const std::function<int(int)>& draw);
// The relay man of the play in the copy, as the client works it out; a
// double's relay follows the kind of double the host sent (`flyKind`).
int ClientRelayFielder(engine::DoubleType flyKind, const std::function<int(int)>& draw);

}  // namespace halvar::netplay
