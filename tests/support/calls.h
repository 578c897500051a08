// A manager's call, a pitching mode and a play's rulings as the case tables
// write them.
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

// "Y" safe, "N" out, "NOTHROW" no throw made, "P" the runner stays put, "E"
// the throw went wild, " " not yet ruled.
inline engine::Ruling RulingOf(std::string_view text) {
  using engine::Ruling;
  if (text == "Y") return Ruling::Safe;
  if (text == "N") return Ruling::Out;
  if (text == "NOTHROW") return Ruling::NoThrow;
  if (text == "P") return Ruling::StaysPut;
  if (text == "E") return Ruling::WildThrow;
  if (text == " ") return Ruling::Undecided;
  throw std::invalid_argument("not a ruling");
}

// "Y" a throwing error, "N" a clean throw.
inline engine::ThrowRuling ThrowOf(std::string_view yn) {
  if (yn == "Y") return engine::ThrowRuling::Error;
  if (yn == "N") return engine::ThrowRuling::Clean;
  throw std::invalid_argument("a throw is \"Y\" or \"N\"");
}

// "Y" sent home, "N" held, "" not yet decided.
inline engine::SendHome SendOf(std::string_view yn) {
  if (yn == "Y") return engine::SendHome::Sent;
  if (yn == "N") return engine::SendHome::Held;
  if (yn.empty()) return engine::SendHome::Undecided;
  throw std::invalid_argument("a send is \"Y\", \"N\" or \"\"");
}

// The same texts back, for a test that shows several values in one line.
inline const char* TextOf(engine::SendHome send) {
  return send == engine::SendHome::Sent ? "Y" : send == engine::SendHome::Held ? "N" : "";
}

}  // namespace halvar::testing
