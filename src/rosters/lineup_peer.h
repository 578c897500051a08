// The head-to-head peer of the roster window: after a lineup change of the
// local side the other computer is sent the side's lineup, and Exit Roster's
// two ready messages. The default (no game over a link) sends nothing and
// never waits.
#pragma once

#include "platform/binding.h"

namespace halvar::rosters {

struct LineupPeer {
  virtual ~LineupPeer() = default;
  // The local side's batting order, positions, fielders and the last
  // substitution's kind, to the other computer.
  virtual void SendLineup() {}
  // The joining computer's "OK": its starting lineup is complete.
  virtual void SendReady() {}
  // The host's "GAMEREADY": both starting lineups passed, play begins.
  virtual void SendGameReady() {}
};
// Bound to the default; a head-to-head client holds a platform::ScopedBinding.
platform::Binding<LineupPeer>& LineupPeerBinding();
LineupPeer& TheLineupPeer();

// Sends the lineup when the game has a local side (a head-to-head game).
void SendLineupWhenHeadToHead();

}  // namespace halvar::rosters
