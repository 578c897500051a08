// The play-call options a side has in a situation: the list items, the eight
// play buttons and the computer-call button, as plain data for the game screen.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_state_types.h"

namespace halvar::game {

using engine::PlayCallTurn;

inline constexpr int kPlayButtons = 8;

struct PlayCallSituation {
  PlayCallTurn turn = PlayCallTurn::Defense;
  std::string_view basesOccupied;  // base digits ascending: "", "1", "13", "123"
  int balls = 0;
  int outs = 0;
  bool fullScreen = false;  // the full-screen captions
};

struct PlayButton {
  std::string caption;
  // The play call the button makes, its list item ("5 PickOff" for the
  // button captioned "5 Pickoff", "2 Hit + Run" for "2 Hit/Run").
  std::string call;
  std::string toolTip;
  bool enabled = false;
  bool visible = true;
};

struct PlayOptions {
  std::vector<std::string> listItems;
  std::array<PlayButton, kPlayButtons> buttons{};  // buttons[0] is button 1
  // The "No Throw" box: set only for the defense; the offense leaves it as it was.
  std::optional<bool> noThrowVisible;
  bool cpuEnabled = false;
};

PlayOptions PlayCallOptions(const PlayCallSituation& situation);

// The list takes the keyboard focus unless both sides are computer-managed.
bool ShouldFocusPlayList(std::string_view managerKindSide1, std::string_view managerKindSide2);

}  // namespace halvar::game
