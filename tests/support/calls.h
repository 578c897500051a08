// A manager's call as the case tables write it: "Y" for on, "N" for off.
#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/core/game_state_types.h"

namespace halvar::testing {

inline engine::CallState CallOf(std::string_view yn) {
  if (yn == "Y") return engine::CallState::On;
  if (yn == "N") return engine::CallState::Off;
  throw std::invalid_argument("a call is \"Y\" or \"N\"");
}

}  // namespace halvar::testing
