// The pronunciation editor's logic: what a typed word is said as now, and
// saving a word's new pronunciation into the table and its file.
#pragma once

#include <string>

#include "game/sound/speech_text.h"

namespace halvar::game::sound {

// The pronunciation of the last entry for `word` (trimmed, any letter case); empty when none.
std::string CurrentPronunciation(const PronunciationTable& table, const std::string& word);
// What "Test Current Pronunciation" speaks: the word, or its last entry's pronunciation.
std::string PronunciationToTest(const PronunciationTable& table, const std::string& word);

struct SavedTranslation {
  bool ok = false;
  bool beep = false;       // a box was blank: nothing happens but a beep
  std::string label;       // the confirmation shown after a save
  std::string message;     // why nothing was saved
};
// Every entry for the word takes the new pronunciation (as typed); a new word
// is added trimmed. The whole table is then written to `path`.
SavedTranslation SaveTranslation(PronunciationTable& table, const std::string& word, const std::string& pronunciation,
                                 const std::string& path);

}  // namespace halvar::game::sound
