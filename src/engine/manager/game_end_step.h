// Defined in engine/pitch, which drives the pitch step; declared here so the
// manager's turn can call it without reaching up.
// The end of a finished game as the engine sees it: the game reports itself
// over, and whoever plays it (the autoplay's loop, the game screen) saves the
// clubs and closes it. The head-to-head peer is told through an interface.
#pragma once

#include "platform/binding.h"

namespace halvar::engine {

// The head-to-head host's share of a game's end. The headless peer sends
// nothing; a connected one replaces it.
class GameDonePeer {
 public:
  virtual ~GameDonePeer() = default;
  // The closing messages: batters, playoff batters, pitchers, playoff
  // pitchers, the game update and the game done, in order.
  virtual void SendGameDoneMessages() {}
};

GameDonePeer& TheGameDonePeer();
// Bound to the headless peer; a connected host holds a platform::ScopedBinding.
platform::Binding<GameDonePeer>& GameDonePeerBinding();

// True from the end of a game that is no exhibition until it is closed: the
// clubs are the caller's to save (visitors, then home) before the close.
bool FinishedGameAwaitsClose();
// The finished game is no longer in progress and counts as shown: a later
// step finds nothing to play. Once a game.
void CloseFinishedGame();

}  // namespace halvar::engine
