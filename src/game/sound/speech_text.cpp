// The narrator's translation of a text and the pronunciation table's file.
#include "game/sound/speech_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace halvar::game::sound {
namespace {

// Rewrites a line of text for the speaking voice and keeps the user's pronunciations in memory and
// in a comma-separated file. TranslateForSpeech splits the text at blanks, puts each word through
// the fixed rows and number rules of NormalizeWordForSpeech, then offers those not starting in
// lower case to the table. Loading turns the file into a flat list of fields and pairs them by
// position, so the writing side refuses any field that would not read back as exactly one. The
// overloads without a path work on the shared gTable and the file in the sounds folder.
std::unique_ptr<PronunciationTable> gTable = std::make_unique<PronunciationTable>();
const platform::StateResetRegistrar kStateReset{"pronunciation table",
                                                [] { gTable = std::make_unique<PronunciationTable>(); }};

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// A row with fewer than nine words leaves the other slots null, which is why FromTable tests each
// name before comparing; a std::string must not be compared with a null pointer.
struct Row {
  std::array<const char*, 9> words;
  const char* spoken;  // nullptr: unchanged
};
// Tried in order; the first row naming the upper-cased word applies.
const Row kRows[] = {
    {{"ST", "ST."}, "saint"},
    {{"K"}, "strikeout"},
    {{"I", "II", "III", "IV", "V"}, ""},
    {{"WP,", "WP"}, "wild pitch"},
    {{"PB,", "PB"}, "passed ball"},
    {{"MPH", "M.P.H"}, " miles per hour "},
    {{"ERA"}, " earned run average "},
    {{"LF.", "LF"}, "left field , "},
    {{"LCF.", "LCF"}, "left center field , "},
    {{"CF.", "CF"}, " center field , "},
    {{"RCF.", "RCF"}, "right center field , "},
    {{"RF.", "RF"}, "right field , "},
    {{"OUTFIELD"}, "out field"},
    {{"INFIELD"}, "in field"},
    {{"PUTOUT"}, "put out"},
    {{"PUTOUTS"}, nullptr},
    {{"1"}, " one "},
    {{"2"}, " two "},
    {{"3"}, " three "},
    {{"4"}, " four "},
    {{"5"}, " five "},
    {{"6"}, " six "},
    {{"7"}, " seven "},
    {{"8"}, " eight "},
    {{"9"}, " nine "},
    {{"1.000"}, " one thousand "},
    {{"0-1"}, " o one "},
    {{"0-2"}, " o two "},
    {{"1-0"}, " one o "},
    {{"1-1"}, " one one "},
    {{"1-2"}, " one two "},
    {{"2-0"}, " two o "},
    {{"2-1"}, " two one "},
    {{"2-2"}, " two two "},
    {{"3-0"}, " three o "},
    {{"3-1"}, " three one "},
    {{"3-2"}, " three two "},
    {{"HR'S", "HRS"}, " home runs "},
    {{"HR"}, " home run "},
    {{"SKIED"}, " skyed "},
    {{"LA-ANAHEIM"}, " los angeles anaheim "},
    {{"(A)", "(N)"}, ""},
    {{"(A).", "(N)."}, " , "},
    {{"RIGHTIES"}, " right handers"},
};

// Matching ignores case, but a word without a row comes back in its own spelling, so the caller
// can still see whether it starts with a capital. "E5" becomes "eee 5".
std::string FromTable(const std::string& word) {
  const std::string w = Upper(word);
  // The errors, E1 to E9, sit before the fielders' marks in the table's order;
  // no other row can name a word of that shape.
  if (w.size() == 2 && w[0] == 'E' && w[1] >= '1' && w[1] <= '9') return std::string("eee ") + word.back();
  for (const Row& row : kRows)
    for (const char* name : row.words)
      if (name != nullptr && w == name) return row.spoken ? row.spoken : word;
  return word;
}

// Keeps a zero in the first decimal place audible: "4" and "05" give " 4  oh 5 ", "3" and "00"
// give " 3 zero zero", and "4" and "25" give " 4 25 ".
std::string Decimals(const std::string& lead, const std::string& last2) {
  if (last2 == "00") return " " + lead + " zero zero";
  if (!last2.empty() && last2[0] == '0') return " " + lead + "  oh " + last2.substr(1) + " ";
  return " " + lead + " " + last2 + " ";
}

std::string Last(const std::string& s, std::size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); }

}  // namespace

// A state reset replaces the table object, so the reference returned here must not be held across
// one.
PronunciationTable& Pronunciations() { return *gTable; }

bool PronunciationTable::Add(std::string word, std::string text) {
  if (Count() >= kMaxPronunciations) return false;
  // The entry number is taken before words_ grows, hence the + 1. Numbers are only ever appended,
  // which keeps each list ascending as the binary search in LookUp requires.
  index_[Upper(word)].push_back(Count() + 1);
  words_.push_back(std::move(word));
  texts_.push_back(std::move(text));
  return true;
}

// Numbers outside 1 to Count() are ignored. The index needs no change, since it is keyed by the
// word and not by its text.
void PronunciationTable::SetText(int k, std::string text) {
  if (k >= 1 && k <= Count()) texts_[static_cast<std::size_t>(k - 1)] = std::move(text);
}

void PronunciationTable::Clear() {
  words_.clear();
  texts_.clear();
  index_.clear();
}

// Each step takes the first matching entry numbered above the last one used. With entry 1 "Jose"
// to "Hosay" and entry 2 "Hosay" to "Ho say", "Jose" ends as "Ho say"; with the two entries
// swapped it stops at "Hosay". As `after` only rises, entries that name each other cannot loop for
// ever.
std::string PronunciationTable::LookUp(std::string_view word) const {
  std::string current(word);
  int after = 0;
  for (;;) {
    const auto it = index_.find(Upper(platform::TrimmedView(current)));
    if (it == index_.end()) return current;
    const auto next = std::upper_bound(it->second.begin(), it->second.end(), after);
    if (next == it->second.end()) return current;
    after = *next;
    current = Text(after);
  }
}

// The steps run in order, each on the result of the one before. The rows come first, so "1.000" is
// already words when the decimal rules look at it.
std::string NormalizeWordForSpeech(std::string word) {
  word = FromTable(word);
  if (!word.empty() && word[0] == '.') {
    static constexpr std::array<std::string_view, 9> kRound = {".100", ".200", ".300", ".400", ".500",
                                                               ".600", ".700", ".800", ".900"};
    if (std::find(kRound.begin(), kRound.end(), word) != kRound.end()) {
      // A round average loses only its point, so ".300" is left as "300".
      word.erase(0, 1);
    } else {
      // Other averages are split after the first digit: ".285" becomes " 2 85 " and ".305" becomes
      // " 3  oh 5 ".
      const std::string r = word.substr(1);
      const std::string last2 = Last(r, 2);
      const std::string first = r.substr(0, 1);
      if (!last2.empty() && last2[0] == '0')
        word = " " + first + "  oh " + last2.substr(last2.size() - 1) + " ";
      else
        word = " " + first + " " + last2 + " ";
    }
  }
  // This shape is one figure before the point, as in "4.25"; the next line takes two, as in
  // "12.34".
  if (word.size() == 4 && word[1] == '.') word = Decimals(word.substr(0, 1), word.substr(2));
  if (word.size() == 5 && word[2] == '.') word = Decimals(word.substr(0, 2), word.substr(3));
  // Takes a league mark off the end of a longer word, "Boston(A)" to "Boston"; a mark standing
  // alone was emptied by the rows.
  if (word.size() >= 3 && (Last(word, 3) == "(A)" || Last(word, 3) == "(N)")) word.resize(word.size() - 3);
  return word;
}

std::string TranslateForSpeech(std::string_view text, const PronunciationTable& table) {
  const std::string_view trimmed = platform::TrimmedView(text);
  // The empty word at index 0 lets the loop below look at words[i - 1] from the first word on.
  std::vector<std::string> words(2);  // index 0 stays empty
  for (const char c : trimmed) {
    if (c == ' ') {
      // The size includes index 0, so the text is cut at the blank after word 9999.
      if (static_cast<int>(words.size()) > kMaxSpeechWords) break;
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  for (std::size_t i = 1; i < words.size(); ++i) {
    std::string word = NormalizeWordForSpeech(platform::Trim(words[i]));
    // The word before has already been translated. The pair "to first" becomes "toofirst" and an
    // empty word, which keeps the word numbering unchanged.
    if (platform::TrimmedView(words[i - 1]) == "to" && word == "first") {
      words[i - 1] = "toofirst";
      word.clear();
    }
    const std::string_view lead = platform::TrimmedView(word);
    // An empty word stands in as a capital, so it goes to the table like words that start with a
    // digit or a sign. Row results such as "strikeout" start in lower case and skip it.
    const char c = lead.empty() ? 'A' : lead[0];
    if (!(c >= 'a' && c <= 'z')) word = table.LookUp(word);
    words[i] = std::move(word);
  }
  std::string out;
  out.reserve(trimmed.size() + words.size() * 2);
  for (std::size_t i = 1; i < words.size(); ++i) {
    out += ' ';
    out += words[i];
  }
  return out;
}

std::string PronunciationFilePath() {
  std::string folder = league::League().folders.SoundsFolder;
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder + "QVT-Baseball-Translate-" + std::to_string(league::kEditionYear) + ".csv";
}

// Line ends separate fields just as commas do and leave no trace in the result, so one missing or
// extra field shifts every pair after it.
std::vector<std::string> ReadCsvFields(std::string_view s) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  const std::size_t n = s.size();
  auto lineEnd = [&](std::size_t k) { return s[k] == '\r' || s[k] == '\n'; };
  auto skipLineEnd = [&] {
    if (i < n && s[i] == '\r') ++i;
    if (i < n && s[i] == '\n') ++i;
  };
  while (i < n) {
    while (i < n && s[i] == ' ') ++i;
    if (i < n && lineEnd(i)) {
      // An empty line holds no field; a line that ended in a comma held an empty one.
      const bool afterComma = i > 0 && s[i - 1] == ',';
      skipLineEnd();
      if (afterComma) fields.emplace_back();
      continue;
    }
    if (i >= n) break;
    std::string field;
    if (s[i] == '"') {
      const std::size_t close = s.find('"', i + 1);
      // The next double quote closes the field, with no escape for a quote inside. Without a
      // closing quote the rest of the content is the field; anything between the closing quote and
      // the next comma or line end is dropped.
      field = std::string(s.substr(i + 1, (close == std::string_view::npos ? n : close) - i - 1));
      i = close == std::string_view::npos ? n : close + 1;
      while (i < n && s[i] != ',' && !lineEnd(i)) ++i;
    } else {
      const std::size_t start = i;
      while (i < n && s[i] != ',' && !lineEnd(i)) ++i;
      field = platform::RTrim(s.substr(start, i - start));
    }
    fields.push_back(std::move(field));
    if (i < n && s[i] == ',') {
      ++i;
      // Content that stops right after a comma still holds one last empty field.
      if (i >= n) fields.emplace_back();
    } else {
      skipLineEnd();
    }
  }
  return fields;
}

// Joe "Red" is kept; "Red" Joe is refused for its leading quote, and Joe, "Red" because the comma
// would put it in quotes that its own quote then closes early.
bool CsvFieldKept(std::string_view field) {
  if (field.find_first_of("\r\n") != std::string::npos) return false;
  const std::string_view lead = platform::TrimmedView(field);
  if (!lead.empty() && lead.front() == '"') return false;  // it would read as a quoted field
  return field.find('"') == std::string_view::npos || field.find(',') == std::string_view::npos;
}

bool CsvField(const std::string& field, std::string& out) {
  if (!CsvFieldKept(field)) return false;
  // Written as it stands; only a comma, which would put every later entry a
  // field out of step, is quoted. Blanks at the edges are lost on reading.
  out = field.find(',') != std::string::npos ? "\"" + field + "\"" : field;
  return true;
}

TableLoad LoadPronunciationTable(PronunciationTable& table, const std::string& path) {
  const auto host = platform::HostPath(path);
  std::error_code ec;
  if (!std::filesystem::exists(host, ec)) {
    // A first start: the file is made empty so the user finds where to write
    // (through the file layer, so a run that only reads holds it in memory).
    if (std::filesystem::is_directory(host.parent_path(), ec)) platform::WriteFileAtomically(host, "");
  }
  std::vector<std::string> oldTexts;
  // Copied before the table is cleared, as the fallback for a last word without its text.
  for (int k = 1; k <= table.Count(); ++k) oldTexts.push_back(table.Text(k));
  // Cleared before the read, so a file that cannot be read leaves an empty table, not the former
  // one.
  table.Clear();
  const auto content = platform::ReadWholeFile(host);
  if (!content) return {false, "The narrator's pronunciation table " + path + " cannot be read; the narrator goes on without it."};
  const auto fields = ReadCsvFields(*content);
  // Rounds up so that a lone last word counts: 5 fields make 3 entries, the third having a word
  // but no text of its own.
  const std::size_t entries = (fields.size() + 1) / 2;
  for (std::size_t e = 0; e < entries && table.Count() < kMaxPronunciations; ++e) {
    std::string text;
    if (2 * e + 1 < fields.size())
      text = fields[2 * e + 1];
    else if (e < oldTexts.size())
      text = oldTexts[e];  // a last word without its pronunciation keeps the old one
    table.Add(fields[2 * e], std::move(text));
  }
  // Here ok is false although the first 10000 entries are loaded and usable.
  if (entries > static_cast<std::size_t>(kMaxPronunciations))
    return {false, "The narrator's pronunciation table holds " + std::to_string(entries) + " entries; only the first " +
                       std::to_string(kMaxPronunciations) + " are read."};
  return {};
}

TableLoad LoadPronunciationTable() { return LoadPronunciationTable(Pronunciations(), PronunciationFilePath()); }

TableLoad SavePronunciationTable(const PronunciationTable& table, const std::string& path) {
  // The whole file is built in memory first, so an entry that is refused ends the save before the
  // old file is touched.
  std::string out;
  for (int k = 1; k <= table.Count(); ++k) {
    std::string word, text;
    if (!CsvField(table.Word(k), word) || !CsvField(table.Text(k), text))
      return {false, "Entry " + std::to_string(k) + " (" + table.Word(k) +
                         ") holds a leading double quote, one beside a comma, or a line end, which the table cannot keep; nothing was saved."};
    out += word + "," + text + "\r\n";
  }
  if (!platform::WriteFileAtomically(platform::HostPath(path), out))
    return {false, "The narrator's pronunciation table " + path + " cannot be written; it is left as it was."};
  return {};
}

TableLoad SavePronunciationTable() { return SavePronunciationTable(Pronunciations(), PronunciationFilePath()); }

// args[0] is skipped. Trouble with the table is only a warning on stderr: the text is still
// translated, stdout carries nothing else, and the result is 0. Only a missing text returns 2.
int SpeechTextCommand(const std::vector<std::string>& args) {
  std::string text;
  for (std::size_t k = 1; k < args.size(); ++k) text += (k > 1 ? " " : "") + args[k];
  if (text.empty()) {
    std::fprintf(stderr, "halvar-sim: speech-text needs the text to translate\n");
    return 2;
  }
  const TableLoad load = LoadPronunciationTable();
  if (!load.message.empty()) std::fprintf(stderr, "halvar-sim: %s\n", load.message.c_str());
  std::printf("%s\n", TranslateForSpeech(text, Pronunciations()).c_str());
  return 0;
}

}  // namespace halvar::game::sound
