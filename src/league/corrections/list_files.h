// The correction list files of the program folder: the one reader that turns a
// list file into entries and rows, and the one cache that keeps what it read.
//
// A list file is UTF-8 text (a byte-order mark is skipped); blank lines and
// lines starting with '#' are passed over, and the values come back as the
// program's own text. It is written in one of three forms:
//   Sections - "[name]" lines open sections; every other line is a row of quoted
//              values; entry rows read as "KEYFORM","KEY",terms... (entry_terms.h);
//   Rows     - rows of quoted values, no sections (every row in section "");
//   Places   - CSV lines place,key form,key,qualifiers,patch (lists.h).
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/corrections/entries.h"

namespace halvar::league::corrections::lists {

enum class ListForm : std::uint8_t { Sections, Rows, Places };

struct ListRow {
  std::vector<std::string> values;
  int line = 0;
};

struct ListShape {
  std::string_view fileName{};
  // The sections whose rows are entries; in a Places list, the places its entries may name.
  std::vector<std::string_view> entrySections{};
  std::vector<std::string_view> tableSections{};  // rows are plain values
  bool keyOnly = false;                         // Sections: entry rows carry no key form
  KeyForm keyOnlyForm = KeyForm::None;
  // Refuses entries this list may not hold (says why in `error`); none: all accepted.
  bool (*accept)(const Entry& entry, std::string& error) = nullptr;
  // Refuses table rows this list cannot use (says why); none: all kept.
  bool (*check)(const std::vector<std::string>& values, std::string& why) = nullptr;
  ListForm form = ListForm::Sections;
  // The same for lists whose tables hold rows of different kinds: told the section.
  bool (*checkInSection)(std::string_view section, const std::vector<std::string>& values, std::string& why) = nullptr;
};

struct CorrectionList {
  bool found = false;  // the file was there and could be read
  std::map<std::string, std::vector<Entry>, std::less<>> entries;  // by section or place, in file order
  std::map<std::string, std::vector<ListRow>, std::less<>> tables;
  const std::vector<Entry>& Entries(std::string_view section) const;
  const std::vector<ListRow>& Table(std::string_view section) const;
  // Tests every entry of `place` in order; each match is patched and testing goes on.
  void Run(std::string_view place, Subject& s) const;
  // Alternatives behind one guard: patches the first entry of `place` that
  // matches, after `beforePatch`, and reports whether one did.
  bool RunFirstMatch(std::string_view place, Subject& s, void (*beforePatch)(Subject&) = nullptr) const;
};

// A row left out, and why (line 0: a whole section).
struct ListProblem {
  int line = 0;
  std::string why;
};

// Parses a list text by its shape; rows it cannot use are left out and
// described in `problems`.
CorrectionList ParseCorrectionList(std::string_view utf8Text, const ListShape& shape,
                                   std::vector<ListProblem>& problems);

// The list `shape.fileName` of the program folder, read at first use and again
// when the program folder changes. A missing file is an empty list; a file that
// cannot be read, or rows that cannot be used, are reported once by name.
const CorrectionList& ProgramCorrectionList(const ListShape& shape);
// Forgets every list read (tests, or after the lists were replaced).
void ResetCorrectionLists();

// While one is alive, the lists are taken from the program folder as it was
// when the first of them began: a club's correction chain asks for its lists
// several times a player, and working out where they come from each time cost
// more than the corrections.
class HeldListSource {
 public:
  HeldListSource();
  ~HeldListSource();
  HeldListSource(const HeldListSource&) = delete;
  HeldListSource& operator=(const HeldListSource&) = delete;
};

// --- checks of table rows ---

// A whole number within [low, high] written in a value (blanks round it
// allowed), or nullopt.
std::optional<long long> WholeNumber(std::string_view text, long long low, long long high);
// Checks that `values` has `count` values; says why not.
bool HasCount(const std::vector<std::string>& values, std::size_t count, std::string& why);
// Checks that value `index` is a whole number within [low, high]; says why not.
bool IsWhole(const std::vector<std::string>& values, std::size_t index, long long low, long long high,
             std::string_view what, std::string& why);
// A value that is a name key: not empty.
bool IsKey(const std::vector<std::string>& values, std::size_t index, std::string& why);

}  // namespace halvar::league::corrections::lists
