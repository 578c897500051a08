#include "rosters/lineup_peer.h"

#include "engine/core/game_state.h"

namespace halvar::rosters {

namespace {
LineupPeer gNoPeer;
LineupPeer* gPeer = &gNoPeer;
}  // namespace

void SetLineupPeer(LineupPeer* peer) { gPeer = peer ? peer : &gNoPeer; }
LineupPeer& TheLineupPeer() { return *gPeer; }

void SendLineupWhenHeadToHead() {
  if (engine::TheGame().LocalSide > 0) TheLineupPeer().SendLineup();
}

}  // namespace halvar::rosters
