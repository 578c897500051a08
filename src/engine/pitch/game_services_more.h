// What the pitch engine's services ask of the game screen and of head-to-head
// play (interfaces whose defaults do nothing and take the default answer), the
// seam of the computer manager's defence repair, and the small helpers the
// service files share.
#pragma once

#include <string>
#include <string_view>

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
extern platform::Seam<void()> RepairComputerDefence;
}  // namespace service_seam

// nullptr restores the do-nothing defaults.
void SetGameServicesView(GameServicesView* view);
GameServicesView& TheGameServicesView();
void SetHeadToHeadLink(HeadToHeadLink* link);
HeadToHeadLink& TheHeadToHeadLink();
// Back to the do-nothing view and link.
void ResetGameServicesViews();

// Clears the per-game members of the services (defensive-change tables and
// notes, the play's injury and runner marks).
void ResetGameServicesState();
// The services' marks of one play (the catcher hit, the grounder's
// left-on-base exception), cleared before every play.
void ResetGameServicesPlayMarks();

// Appends one play-by-play line (cut to 60 characters); returns its number, 0
// when the buffer is full.
int AddPaddedPlayLine(const std::string& text);

// The position's short name (1 "P" ... 9 "RF", 10 "DH", 11 "PH", 12 "PR").
std::string PositionName(int position);
// The same without a copy, valid until the league's position names change.
std::string_view PositionNameView(int position);

// The saved-game file name of the game in progress ("Boston at New York.hal",
// "-2" for a doubleheader's second game, "Playoff-" in a playoff game).
std::string SavedGameName();

}  // namespace halvar::engine
