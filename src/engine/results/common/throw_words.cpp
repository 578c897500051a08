/*
 * Words the throw to first by a draw of ten, then lets a second draw, taken whoever the receiver
 * is, replace the text with one naming the first baseman.
 */
#include "engine/results/common/throw_words.h"

#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"

namespace halvar::engine {

namespace {
constexpr int kHeThrowsToFirst = 157;
}  // namespace

std::string ThrowToFirstWords(int receiver) {
  using formulas::RandomNumber;
  std::string text;
  switch (RandomNumber(10)) {
    case 1: text = "fires to first"; break;
    case 2: case 3: text = "throws to first"; break;
    case 4: case 5: text = "the throw to first"; break;
    case 6: text = "to first"; break;
    default: {
      text = StoredPhrase(kHeThrowsToFirst);
      const int drop = RandomNumber(2);
      // The size test keeps substr within the text: "he throws to first" becomes "throws to
      // first", while a bare "he" becomes empty.
      if (drop == 1 && text.rfind("he", 0) == 0) text = text.size() > 3 ? text.substr(3) : std::string();
      break;
    }
  }
  const int byName = RandomNumber(4);
  if (receiver == 3 && byName == 1)
    text = "to " + phrasing::LastNameOf(TheGame().FieldingSide, phrasing::FielderAt(3)) + " at first";
  return text;
}

}  // namespace halvar::engine
