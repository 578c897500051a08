// The forced-result window's text, which the result finder puts in place of
// each rolled result: state of the program's run, not of one game, so a
// text typed in one game still forces the next.
#pragma once

#include <string>

namespace halvar::engine {

struct ForcedTextState {
  std::string Text;  // as typed; empty or blanks force nothing
  // The forced word (this text or the game screen's box) behind
  // ResultCode::Unknown, for the play's description.
  std::string UnknownWord;
};

ForcedTextState& ForcedText();

}  // namespace halvar::engine
