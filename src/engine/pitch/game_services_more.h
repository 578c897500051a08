// What the pitch engine's services ask of later subsystems (the game screen,
// the computer manager, the saved games, head-to-head play and the injury
// handling): hooks whose defaults do nothing and take the default answer,
// plus the small helpers the service files share.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/game_services.h"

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

// Procedures of other subsystems the services call; empty means "not there".
struct GameServiceHooks {
  // Computer manager: defence repair and the forced pinch runner. The pinch
  // runner gets the base, the runner to replace and the open position (0 none).
  std::function<void()> AssignSubstitutePositions;
  std::function<void()> AssignComputerDefense;
  std::function<void()> SetComputerBattingOrder;
  std::function<void(int base, int runner, int openPosition)> DecidePinchRunner;
  // Both sides' lineups for a game at its start, over the stand-in lineups.
  std::function<void()> PrepareBothLineups;
  // Saved games: writes the game under `BoxFileName` in the league folder.
  std::function<void()> SaveGame;
};

// nullptr restores the do-nothing defaults.
void SetGameServicesView(GameServicesView* view);
GameServicesView& TheGameServicesView();
void SetHeadToHeadLink(HeadToHeadLink* link);
HeadToHeadLink& TheHeadToHeadLink();
GameServiceHooks& TheGameServiceHooks();
void ResetGameServiceHooks();

}  // namespace halvar::engine
