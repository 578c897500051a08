#include "rosters/lineup_peer.h"

#include "engine/core/game_state.h"

namespace halvar::rosters {

namespace {
LineupPeer gNoPeer;
platform::Binding<LineupPeer> gPeer{gNoPeer};
}  // namespace

platform::Binding<LineupPeer>& LineupPeerBinding() { return gPeer; }
LineupPeer& TheLineupPeer() { return gPeer.Get(); }

void SendLineupWhenHeadToHead() {
  if (engine::TheGame().LocalSide > 0) TheLineupPeer().SendLineup();
}

}  // namespace halvar::rosters
