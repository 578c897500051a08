// The pronunciation editor's lookups and save.
#include "game/sound/translation_editor.h"

#include "platform/basic.h"

namespace halvar::game::sound {
namespace {

// Looks up, tries out and saves one word's pronunciation for an editor. Words are compared trimmed
// and upper-cased, and both lookups run through the whole table so that the last match wins,
// without following one entry into another. SaveTranslation changes the table in memory first and
// then writes all of it to the file, undoing the change if the write fails.
std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

bool Matches(const PronunciationTable& table, int k, const std::string& key) {
  return Upper(platform::Trim(table.Word(k))) == key;
}

}  // namespace

std::string CurrentPronunciation(const PronunciationTable& table, const std::string& word) {
  const std::string key = Upper(platform::Trim(word));
  std::string found;
  for (int k = 1; k <= table.Count(); ++k)
    if (Matches(table, k, key)) found = table.Text(k);
  return found;
}

// Starts from the word itself, so a word without an entry is still spoken as written.
std::string PronunciationToTest(const PronunciationTable& table, const std::string& word) {
  const std::string key = Upper(platform::Trim(word));
  std::string said = platform::Trim(word);
  for (int k = 1; k <= table.Count(); ++k)
    if (Matches(table, k, key)) said = table.Text(k);
  return said;
}

SavedTranslation SaveTranslation(PronunciationTable& table, const std::string& word, const std::string& pronunciation,
                                 const std::string& path) {
  const std::string name = platform::Trim(word), said = platform::Trim(pronunciation);
  if (name.empty() || said.empty()) return {false, true, "", ""};
  // The pronunciation is checked untrimmed because SetText below stores it that way.
  if (!CsvFieldKept(name) || !CsvFieldKept(pronunciation))
    return {false, false, "", "A double quote at the start, or beside a comma, cannot be kept in the table; nothing was saved."};
  const std::string key = Upper(name);
  bool found = false;
  // A full copy, put back when the write fails so that memory does not run ahead of the file.
  PronunciationTable before = table;
  for (int k = 1; k <= table.Count(); ++k)
    if (Matches(table, k, key)) {
      // No break here: every duplicate gets the new text, so no entry for the word keeps the old
      // one.
      table.SetText(k, pronunciation);
      found = true;
    }
  if (!found && !table.Add(name, said))
    return {false, false, "", "The table is full (" + std::to_string(kMaxPronunciations) + " entries); nothing was saved."};
  const TableLoad written = SavePronunciationTable(table, path);
  if (!written.ok) {
    table = before;
    return {false, false, "", written.message};
  }
  return {true, false, "'" + name + "' - '" + said + "' Saved!", ""};
}

}  // namespace halvar::game::sound
