// The narrator's words: a line written for the eye rewritten for the ear
// (counts, averages, fielders' marks) and the user's own pronunciations of
// names from a table kept as a comma-separated file in the sounds folder.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::game::sound {

inline constexpr int kMaxPronunciations = 10000;
inline constexpr int kMaxSpeechWords = 9999;

// The table in memory, entries 1 to Count() in file order. Entries chain:
// a word replaced by one entry is compared with every later entry.
class PronunciationTable {
 public:
  int Count() const { return static_cast<int>(words_.size()); }
  const std::string& Word(int k) const { return words_[static_cast<std::size_t>(k - 1)]; }
  const std::string& Text(int k) const { return texts_[static_cast<std::size_t>(k - 1)]; }
  // False when the table is full.
  bool Add(std::string word, std::string text);
  void SetText(int k, std::string text);
  void Clear();
  // The word after every entry in order: the chained, last-wins lookup.
  std::string LookUp(std::string_view word) const;

 private:
  std::vector<std::string> words_, texts_;
  // Upper-cased word to its entry numbers, ascending.
  std::map<std::string, std::vector<int>, std::less<>> index_;
};
PronunciationTable& Pronunciations();

// One word of the table's word column (the rules that read a word for the ear).
std::string NormalizeWordForSpeech(std::string word);
// The text spoken: every word normalised, a capitalised one looked up, joined
// with one blank before each word.
std::string TranslateForSpeech(std::string_view text, const PronunciationTable& table);

// The file's path, Windows form: the sounds folder and the edition's name.
std::string PronunciationFilePath();

// The fields of a table file as the comma-separated reader takes them:
// blanks before a field skipped, a quoted field to its closing quote, any
// other to the next comma or line end, losing trailing blanks.
std::vector<std::string> ReadCsvFields(std::string_view content);
// Whether a field can be written so that every entry reads back in step: no
// line end, no double quote leading it, none beside a comma (which is quoted).
bool CsvFieldKept(std::string_view field);
// The field as written (quoted only when it holds a comma); false when not kept.
bool CsvField(const std::string& field, std::string& out);

struct TableLoad {
  bool ok = true;
  std::string message;  // empty, or why the table is not all there
};
// Loads the table from the file (a missing file is made empty). Stops at
// the table's capacity, saying so.
TableLoad LoadPronunciationTable(PronunciationTable& table, const std::string& path);
TableLoad LoadPronunciationTable();
// Writes the whole table to a new file and renames it over the old; nothing is
// written when an entry cannot be kept.
TableLoad SavePronunciationTable(const PronunciationTable& table, const std::string& path);
TableLoad SavePronunciationTable();

// `halvar-sim speech-text TEXT...`: prints what the narrator says.
int SpeechTextCommand(const std::vector<std::string>& args);

}  // namespace halvar::game::sound
