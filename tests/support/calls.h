// A manager's call and a pitching mode as the case tables write them.
#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/core/game_state_types.h"

namespace halvar::testing {

// "Y" for on, "N" for off.
inline engine::CallState CallOf(std::string_view yn) {
  if (yn == "Y") return engine::CallState::On;
  if (yn == "N") return engine::CallState::Off;
  throw std::invalid_argument("a call is \"Y\" or \"N\"");
}

// "NORMAL", "AGGRESSIVE", "AROUND", "PICKOFF", "PITCHOUT", or "" for none.
inline engine::PitchingMode ModeOf(std::string_view word) {
  using engine::PitchingMode;
  if (word.empty()) return PitchingMode::None;
  if (word == "NORMAL") return PitchingMode::Normal;
  if (word == "AGGRESSIVE") return PitchingMode::Aggressive;
  if (word == "AROUND") return PitchingMode::Around;
  if (word == "PICKOFF") return PitchingMode::Pickoff;
  if (word == "PITCHOUT") return PitchingMode::Pitchout;
  throw std::invalid_argument("not a pitching mode");
}

}  // namespace halvar::testing
