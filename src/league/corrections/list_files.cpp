// Reading the correction list files into entries and rows, and keeping them.
#include "league/corrections/list_files.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

#include "league/corrections/entry_terms.h"
#include "league/corrections/lists.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "platform/state_reset.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "platform/paths.h"

namespace halvar::league::corrections::lists {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// How many problems a message names: the reasons of a few, the line numbers of more.
constexpr std::size_t kReasonsShown = 5;
constexpr std::size_t kLinesShown = 10;

// Keeps the line's place in the file beside its text, so a problem found much later can still be
// reported by line.
struct ListLine {
  std::string text;  // trimmed, in the program's own text
  int number = 0;
};

// The lines that say something, numbered from 1.
std::vector<ListLine> ListLines(std::string_view utf8Text) {
  std::vector<ListLine> lines;
  // Left in place, the mark would hide a '#' or '[' that opens the first line.
  if (utf8Text.starts_with(kByteOrderMark)) utf8Text.remove_prefix(kByteOrderMark.size());
  std::size_t pos = 0;
  int number = 0;
  while (pos < utf8Text.size()) {
    std::size_t end = utf8Text.find('\n', pos);
    if (end == std::string_view::npos) end = utf8Text.size();
    std::string_view raw = utf8Text.substr(pos, end - pos);
    pos = end + 1;
    // Counts blank and comment lines too, so the numbers in messages agree with those of a text
    // editor.
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // Converted before the values are split or measured: an accented letter takes two bytes in
    // UTF-8 but one in code page 1252, and the text length test for patches counts bytes.
    std::string text = platform::Trim(platform::Utf8ToCp1252(raw));
    if (text.empty() || text.front() == '#') continue;
    lines.push_back({std::move(text), number});
  }
  return lines;
}

std::vector<std::string> QuotedValues(const std::string& line) {
  std::vector<std::string> values;
  platform::ValueReader reader{line};
  while (!reader.AtEnd()) values.push_back(reader.Next());
  return values;
}

// CSV fields: commas outside double quotes separate, "" is a quote inside quotes.
std::optional<std::vector<std::string>> CsvValues(std::string_view line) {
  std::vector<std::string> fields;
  std::string field;
  // `quoted` is true between the quotes; `wasQuoted` stays true until the next comma, which keeps
  // the field's blanks and allows only blanks after the closing quote. For example, a, "b, ""c"""
  // ,d gives the three fields a, then b, "c" and then d.
  bool quoted = false, wasQuoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') field += c;
      else if (i + 1 < line.size() && line[i + 1] == '"') field += '"', ++i;
      else quoted = false;
    } else if (c == '"') {
      // Only blanks may stand before an opening quote, so ab"c" refuses the whole line.
      if (!platform::Trim(field).empty()) return std::nullopt;
      field.clear();
      quoted = wasQuoted = true;
    } else if (c == ',') {
      fields.push_back(wasQuoted ? field : platform::Trim(field));
      field.clear();
      wasQuoted = false;
    } else if (!wasQuoted) {
      field += c;
    } else if (c != ' ' && c != '\t') {
      return std::nullopt;  // text after a closing quote
    }
  }
  // A quote left open has swallowed the commas after it, so the split cannot be relied on.
  if (quoted) return std::nullopt;
  // The last field has no comma to end it. After a trailing comma it is empty but still counts:
  // "a," gives two fields.
  fields.push_back(wasQuoted ? field : platform::Trim(field));
  return fields;
}

bool IsIn(const std::vector<std::string_view>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The rows of a list by section, the way its form splits lines.
std::map<std::string, std::vector<ListRow>, std::less<>> Rows(std::string_view utf8Text, ListForm form) {
  // The map orders sections by name, while rows keep their file order within a section. Rows
  // before the first section line, and the rows of a form without sections, go under "".
  std::map<std::string, std::vector<ListRow>, std::less<>> sections;
  std::string current;
  for (ListLine& line : ListLines(utf8Text)) {
    const std::string_view t = line.text;
    // The two brackets are different characters, so a line passing this test has at least two and
    // the size below cannot wrap round.
    if (form == ListForm::Sections && t.front() == '[' && t.back() == ']') {
      current = std::string(t.substr(1, t.size() - 2));
      // Creates the section even if no row follows, so an empty section with an unknown name is
      // still reported.
      sections[current];
      continue;
    }
    ListRow row;
    row.line = line.number;
    // A CSV line that does not split keeps no values, which no entry reads.
    if (form == ListForm::Places) row.values = CsvValues(t).value_or(std::vector<std::string>{});
    else row.values = QuotedValues(line.text);
    sections[current].push_back(std::move(row));
  }
  return sections;
}

// The entry's place comes from the row itself in a Places list and from the section otherwise.
// ParsePlaceEntry gives no reason for a refusal, so a fixed one is filled in for it.
std::optional<Entry> ReadEntry(const ListRow& row, std::string_view section, const ListShape& shape,
                               std::string& error) {
  if (shape.form == ListForm::Places) {
    auto e = ParsePlaceEntry(row.values, shape.entrySections);
    if (!e) error = "it cannot be read as a correction";
    return e;
  }
  auto e = ParseEntry(row.values, error, shape.keyOnly, shape.keyOnlyForm);
  if (e) e->place = std::string(section);
  return e;
}

void AddEntries(CorrectionList& list, std::string_view section, const std::vector<ListRow>& rows,
                const ListShape& shape, std::vector<ListProblem>& problems) {
  // A known section is present even when all its rows are refused. In a Places list the section is
  // only "", which is no place, so it is not added.
  if (shape.form != ListForm::Places) list.entries[std::string(section)];
  for (const auto& row : rows) {
    std::string error;
    auto e = ReadEntry(row, section, shape, error);
    // `accept` sees only entries that parsed, and its reason goes into the same `error` that is
    // reported below.
    if (e && shape.accept && !shape.accept(*e, error)) e.reset();
    if (!e) {
      problems.push_back({row.line, error});
      continue;
    }
    e->line = row.line;
    // Filed by the entry's own place, which spreads the single section of a Places list over the
    // places its rows name, each in file order.
    list.entries[e->place].push_back(std::move(*e));
  }
}

void AddTable(CorrectionList& list, const std::string& section, const std::vector<ListRow>& rows,
              const ListShape& shape, std::vector<ListProblem>& problems) {
  auto& table = list.tables[section];
  for (const auto& row : rows) {
    std::string why;
    // A row must pass both checks where both are given; the first to refuse supplies the reason,
    // and the second is then not asked.
    if ((shape.check && !shape.check(row.values, why)) ||
        (shape.checkInSection && !shape.checkInSection(section, row.values, why))) {
      problems.push_back({row.line, why});
      continue;
    }
    table.push_back(row);
  }
}

std::string ProblemText(const ListProblem& p) {
  return p.line > 0 ? "line " + std::to_string(p.line) + ": " + p.why : p.why;
}

// Puts all the problems of one read into a single message. With 12 bad lines, a Places list names
// ten line numbers and ends in ", ...", while the other forms give five reasons and "(and 7
// more)".
void ReportProblems(const ProgramFile& file, const ListShape& shape, const std::vector<ListProblem>& problems) {
  if (problems.empty()) return;
  std::string message = "The correction list " + file.windowsPath;
  if (shape.form == ListForm::Places) {
    // Its lines are short and many: their numbers say enough.
    std::string lines;
    for (std::size_t i = 0; i < problems.size() && i < kLinesShown; ++i)
      lines += (i ? ", " : "") + std::to_string(problems[i].line);
    if (problems.size() > kLinesShown) lines += ", ...";
    ReportFileProblem(message + " has lines that could not be read (line " + lines +
                      "). Those corrections are left out.");
    return;
  }
  message += " has lines that cannot be used; they are left out:";
  const std::size_t shown = std::min(problems.size(), kReasonsShown);
  for (std::size_t i = 0; i < shown; ++i) message += "\n" + ProblemText(problems[i]);
  if (problems.size() > shown) message += "\n(and " + std::to_string(problems.size() - shown) + " more)";
  ReportFileProblem(message);
}

// A list as read, by the program folder it was read from and the file's
// stamp taken before the read; within one hold the file is looked at once.
struct CachedList {
  std::string source;
  platform::FileStamp stamp;
  // The serial of the hold in which the file was last looked at. 0 means outside a hold, which no
  // hold can equal because the first one gets serial 1.
  std::uint64_t lookedAtInHold = 0;
  std::optional<std::string> text;  // as read, for the check mode
  CorrectionList list;
};

std::map<std::string, CachedList, std::less<>>& Cache() {
  // A map keeps its elements where they are when others are added, so a list handed out stays
  // valid while other lists are read. Rereading the same list or clearing the cache ends that.
  static std::map<std::string, CachedList, std::less<>> cache;
  return cache;
}

// The program folder as named and the host folder its drive stands for: a
// change of either reads the lists again, without resolving a path for every
// player the chain corrects.
std::string ListSource() {
  const std::string& folder = League().folders.ProgramFolder;
  return folder + "|" + platform::DriveDirectoryKeyOf(folder);
}

struct HeldSource {
  // How many HeldListSource objects are alive; they may nest, and only the outermost works out the
  // source.
  int depth = 0;
  std::string source;
  std::uint64_t serial = 0;  // raised by each outermost hold
};
HeldSource gHeldSource;
// The serial goes on: a list looked at in a hold before the reset is looked at again.
const platform::StateResetRegistrar kHeldSourceReset{"correction-list source held", [] {
  gHeldSource.depth = 0;
  gHeldSource.source.clear();
}};

// Returns a reference either to the held source or to `own`, which the caller provides as storage
// and must keep alive as long as the result. In check mode a held source is also compared with a
// fresh one.
const std::string& CurrentListSource(std::string& own) {
  if (gHeldSource.depth > 0) {
    if (platform::kept::Checking()) [[unlikely]] {
      const std::string fresh = ListSource();
      platform::kept::Expect(platform::kept::Kept::HeldSources, fresh == gHeldSource.source, [&] {
        return "the lists are held from " + gHeldSource.source + ", the program folder is now " + fresh;
      });
    }
    return gHeldSource.source;
  }
  own = ListSource();
  return own;
}

// 0 outside a hold tells the cache that it must look at the file's stamp on each call.
std::uint64_t CurrentHold() { return gHeldSource.depth > 0 ? gHeldSource.serial : 0; }

// The list file's text, nothing when it is not there or cannot be read.
std::optional<std::string> ReadListText(const ProgramFile& file, bool& missing) {
  std::error_code ec;
  // Missing means that the test answered no without an error. If the test itself fails, the file
  // counts as unreadable, which is reported, where a missing one is passed over in silence.
  missing = !std::filesystem::exists(file.host, ec) && !ec;
  if (missing || ec || ExistsButUnreadable(file.host)) return std::nullopt;
  return platform::ReadWholeFile(file.host);
}

void CheckKeptList(std::string_view fileName, const CachedList& kept) {
  bool missing = false;
  const std::optional<std::string> fresh = ReadListText(ProgramFilePath(fileName), missing);
  // Compares the optional texts, so a list that had no text when it was kept still agrees if there
  // is none now.
  platform::kept::Expect(platform::kept::Kept::CorrectionLists, fresh == kept.text,
                         [&] { return "the list " + std::string(fileName) + " was read as the file no longer is"; });
}

}  // namespace

const std::vector<Entry>& CorrectionList::Entries(std::string_view section) const {
  // Gives callers something lasting to refer to when the section does not exist, so they can loop
  // over the result without a test.
  static const std::vector<Entry> none;
  auto it = entries.find(section);
  return it == entries.end() ? none : it->second;
}

const std::vector<ListRow>& CorrectionList::Table(std::string_view section) const {
  static const std::vector<ListRow> none;
  auto it = tables.find(section);
  return it == tables.end() ? none : it->second;
}

// Entries work on the same subject one after another, so a patch can decide whether a later entry
// matches; their order in the list file matters.
void CorrectionList::Run(std::string_view place, Subject& s) const {
  for (const Entry& e : Entries(place)) ApplyIfMatches(e, s);
}

bool CorrectionList::RunFirstMatch(std::string_view place, Subject& s, void (*beforePatch)(Subject&)) const {
  for (const Entry& e : Entries(place)) {
    if (!Matches(e, s)) continue;
    // Runs only once a match is certain, and the entry is not tested again afterwards, so what
    // `beforePatch` changes cannot undo the match.
    if (beforePatch) beforePatch(s);
    ApplyActions(e, s);
    return true;
  }
  return false;
}

CorrectionList ParseCorrectionList(std::string_view utf8Text, const ListShape& shape,
                                   std::vector<ListProblem>& problems) {
  CorrectionList list;
  // Set for an empty text as well; it stays false only when no text could be read.
  list.found = true;
  for (auto& [name, rows] : Rows(utf8Text, shape.form)) {
    // Tested first because `entrySections` holds place names for this form, and the section name
    // "" would not be found among them.
    if (shape.form == ListForm::Places) {
      AddEntries(list, name, rows, shape, problems);
    } else if (IsIn(shape.tableSections, name)) {
      AddTable(list, name, rows, shape, problems);
    } else if (IsIn(shape.entrySections, name)) {
      AddEntries(list, name, rows, shape, problems);
    } else if (!rows.empty() || !name.empty()) {
      problems.push_back({0, "section [" + name + "] is not one this list has; its rows are left out"});
    }
  }
  return list;
}

// Decides in three steps: a list already looked at in this hold is returned without touching the
// file, one whose stamp is unchanged is returned after that look, and anything else is read again.
// A change of source skips the first two steps.
const CorrectionList& ProgramCorrectionList(const ListShape& shape) {
  std::string own;
  const std::string& source = CurrentListSource(own);
  auto& cache = Cache();
  const std::uint64_t hold = CurrentHold();
  auto it = cache.find(shape.fileName);
  if (it != cache.end() && it->second.source == source) {
    CachedList& kept = it->second;
    if (hold != 0 && kept.lookedAtInHold == hold) return kept.list;
    if (platform::StampOf(ProgramFilePath(shape.fileName).host) == kept.stamp) {
      // Outside a hold this stores 0, so the next hold looks at the file once for itself.
      kept.lookedAtInHold = hold;
      if (platform::kept::Checking()) [[unlikely]]
        CheckKeptList(shape.fileName, kept);
      return kept.list;
    }
  }
  // A reread replaces the old list in this same element, so entries and rows taken from an earlier
  // call must not be used after it.
  CachedList& entry = cache[std::string(shape.fileName)];
  const ProgramFile file = ProgramFilePath(shape.fileName);
  // The stamp before the read: a change made while it reads shows at the next look.
  entry = CachedList{source, platform::StampOf(file.host), hold, std::nullopt, {}};

  bool missing = false;
  entry.text = ReadListText(file, missing);
  if (missing) return entry.list;  // not shipped: nothing to correct
  // The failed read stays in the cache as an empty list, so the message is not repeated while
  // source and stamp stay the same.
  if (!entry.text) {
    ReportFileProblem("The correction list " + file.windowsPath +
                      " could not be read. Its corrections are left out.");
    return entry.list;
  }
  std::vector<ListProblem> problems;
  entry.list = ParseCorrectionList(*entry.text, shape, problems);
  ReportProblems(file, shape, problems);
  return entry.list;
}

void ResetCorrectionLists() { Cache().clear(); }

HeldListSource::HeldListSource() {
  // A nested hold keeps the source and serial of the outer one. If the outermost gets serial 1,
  // those inside it stay at 1 and the next outermost gets 2, which makes each list be looked at
  // once more.
  if (gHeldSource.depth++ == 0) {
    gHeldSource.source = ListSource();
    ++gHeldSource.serial;
  }
}

HeldListSource::~HeldListSource() {
  // A state reset can set the depth to 0 while a holder is alive. Without this test its end would
  // make the depth -1, and the next hold would not count as outermost.
  if (gHeldSource.depth > 0) --gHeldSource.depth;
}

namespace {
const platform::StateResetRegistrar kStateReset{"correction-list cache", &ResetCorrectionLists};
}  // namespace

// --- checks of table rows ---------------------------------------------------------

std::optional<long long> WholeNumber(std::string_view text, long long low, long long high) {
  // The trimmed copy must stay alive through the parse, because the pointers below point into it.
  const std::string t = platform::Trim(text);
  long long value = 0;
  const char* end = t.data() + t.size();
  const auto [ptr, ec] = std::from_chars(t.data(), end, value);
  // The number must fill the text: "12a" and "12.0" stop early, "+5" is not accepted by
  // from_chars, and a number too large for the type comes back as an error, so none of them gives
  // a value.
  if (t.empty() || ec != std::errc{} || ptr != end || value < low || value > high) return std::nullopt;
  return value;
}

bool HasCount(const std::vector<std::string>& values, std::size_t count, std::string& why) {
  if (values.size() == count) return true;
  why = "it has " + std::to_string(values.size()) + " values, not " + std::to_string(count);
  return false;
}

bool IsWhole(const std::vector<std::string>& values, std::size_t index, long long low, long long high,
             std::string_view what, std::string& why) {
  // A row that is too short is refused with the same reason instead of being read past its end.
  // The test is whether there is a value, so a 0 within the range passes.
  if (index < values.size() && WholeNumber(values[index], low, high)) return true;
  why = std::string(what) + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high);
  return false;
}

bool IsKey(const std::vector<std::string>& values, std::size_t index, std::string& why) {
  if (index < values.size() && !platform::Trim(values[index]).empty()) return true;
  why = "its name key is empty";
  return false;
}

}  // namespace halvar::league::corrections::lists
