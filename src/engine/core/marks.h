// One-letter marks ("Y", "N") kept as texts in the game state.
#pragma once

#include <string>

namespace halvar::engine {

// Sets the mark to the one letter. The per-play resets set dozens of marks
// that nearly always hold that letter already: then nothing is written.
inline void SetMark(std::string& mark, char letter) {
  if (mark.size() != 1 || mark[0] != letter) mark.assign(1, letter);
}

}  // namespace halvar::engine
