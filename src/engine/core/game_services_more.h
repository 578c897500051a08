// What the pitch engine's services ask of the game screen and of head-to-head
// play (interfaces whose defaults do nothing and take the default answer), the
// seam of the computer manager's defence repair, and the small helpers the
// service files share.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_services.h"
#include "platform/binding.h"
#include "platform/seam.h"

namespace halvar::engine {

// The game screen's part of the services. Nothing here waits for a window.
struct GameServicesView {
  virtual ~GameServicesView() = default;
  // Menu caption, the mode label " Ab Mode " / " Pitch Mode " and its colour.
  virtual void ShowPitchMode(int /*pitchByPitchMode*/) {}
  // Places the mode label by the screen layout choice and the play-call layout flag.
  virtual void PlacePitchModeLabel(int /*layout*/, int /*playCallLayout*/) {}
  virtual void DisplayDefense() {}
  virtual void DisplayLineups() {}
  virtual void DisplayBatterPanel() {}
};

// The seven head-to-head messages sent after a play, in their order.
struct HeadToHeadLink {
  virtual ~HeadToHeadLink() = default;
  virtual void SendFieldingBaserunningStats() {}
  virtual void SendPlayoffFieldingBaserunningStats() {}
  virtual void SendBatterData() {}
  virtual void SendPlayoffBatterData() {}
  virtual void SendPitcherData() {}
  virtual void SendPlayoffPitcherData() {}
  virtual void SendGameUpdate() {}
};

// The computer manager's defence repair as the services call it, bound when
// built; a test puts a stand-in in its place with a ScopedSeam.
namespace service_seam {
extern platform::Seam<void(int side)> RepairComputerDefence;
}  // namespace service_seam

// Bound to the headless default; a window, a peer or a test puts its own in
// force for a while with a platform::ScopedBinding.
platform::Binding<GameServicesView>& GameServicesViewBinding();
GameServicesView& TheGameServicesView();
platform::Binding<HeadToHeadLink>& HeadToHeadLinkBinding();
HeadToHeadLink& TheHeadToHeadLink();

}  // namespace halvar::engine
