// The name-keyed correction lists of the correction chain: entries read from
// text files of the program folder, and their testing and patching on the
// current roster player.
//
// A list file is CSV, one entry a line, lines starting with "#" skipped:
//   place,key form,key,qualifiers,patch
// `place` is where in its pass the entry runs; the key is compared, whole and
// exactly, with the key form built afresh from the record; qualifiers are
// "Field op value" items joined by ";" (op = <> < > <= >=, or "=a..b" for a
// range, both ends included), all of which must hold; the patch is a list of
// "Field=value", "Field>=value" (raised to it when below), "Field<=value"
// (lowered to it when above), "Total.F=sum" and "Against.R.F=diff" items,
// applied in their order. The field names are those of `FieldNamed`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::league::corrections::lists {

inline constexpr std::string_view kFirstPassListFileName = "BB-Corrections-First-Pass.txt";
inline constexpr std::string_view kSpacedNameListFileName = "BB-Corrections-Spaced-Names.txt";

enum class KeyForm : std::uint8_t {
  JoinedExact,     // "joined-exact": trimmed first name then trimmed last name, as stored
  JoinedCapitals,  // "joined-capitals": the same, upper-cased
  SpacedExact,     // "spaced-exact": trimmed first name, one blank, trimmed last name
  SpacedCapitals,  // "spaced-capitals": the same, upper-cased
  FirstName,       // "first": the trimmed first name alone
  LastName,        // "last": the trimmed last name alone
  ShortName,       // "short": the trimmed short name alone
  FirstAndLast,    // "first-last": key "First|Last", both names must match
  ShortOrLast,     // "short-or-last": the short name or the last name matches
  TeamCity,        // "team-city": the trimmed city of the club being loaded
};

// Where a field lives.
enum class Source : std::uint8_t { Player, Extra, Team, SlotTeam };
enum class Width : std::uint8_t { Byte, Integer, Long, Text };
// How a text field is read for a test.
enum class TextRead : std::uint8_t { Stored, Trimmed, TrimmedUpper, Prefix };
// The statistic lines that "sum" and "diff" patches combine.
enum class LineFamily : std::uint8_t { None, Batting, Allowed };
enum class LinePart : std::uint8_t { None, VsLeft, VsRight, Total };

struct FieldRef {
  std::string name;
  Source source = Source::Player;
  Width width = Width::Byte;
  std::size_t offset = 0;
  std::size_t length = 0;  // text width
  TextRead read = TextRead::Stored;
  std::size_t prefix = 0;  // characters compared for TextRead::Prefix
  bool writable = false;
  LineFamily family = LineFamily::None;
  LinePart part = LinePart::None;
  std::size_t lineOffset = 0;  // the field's offset inside its line
};

// A field by its list name, e.g. "Year", "Bats", "Range.SS", "Batting.L.Hits",
// "BattingTotals.Doubles", "Allowed.R.AtBats", "AllowedTotals.Walks",
// "Extras.StolenBases", "Pitching.OutsPitched", "Fielding.CF.Putouts",
// "AvailableFromMonth", "Inactive.StartMonth", "CorrectionsApplied", "Salary",
// "Team.City", "Team.City5", "Team.Year", "Team.Abbreviation", "SlotTeam.City".
std::optional<FieldRef> FieldNamed(std::string_view name);

enum class Test : std::uint8_t { Equal, NotEqual, Below, Above, AtMost, AtLeast, Range };
struct Condition {
  FieldRef field;
  Test test = Test::Equal;
  long long low = 0, high = 0;  // numbers; `high` for a range
  std::string text;             // texts
};

enum class Change : std::uint8_t { Set, RaiseTo, LowerTo, Sum, Difference };
struct PatchItem {
  FieldRef field;
  Change change = Change::Set;
  long long value = 0;
  std::string text;
};

struct Entry {
  std::string place;
  KeyForm form = KeyForm::JoinedExact;
  std::string key, key2;  // key2: the last name of a first-last key
  std::vector<Condition> when;
  std::vector<PatchItem> patch;
  int line = 0;  // line of the list file, for messages
};

struct ParsedList {
  std::vector<Entry> entries;
  std::vector<int> badLines;
};

// Reads list text (UTF-8 in the file, Windows-1252 in the entries). Lines that
// do not read as an entry of one of `places` are left out and counted in `badLines`.
ParsedList ParseCorrectionList(std::string_view text, const std::vector<std::string_view>& places);

// One pass's list, by place in file order.
class CorrectionList {
 public:
  CorrectionList() = default;
  explicit CorrectionList(std::vector<Entry> entries);

  // Tests every entry of `place` in order; each match is patched and testing goes on.
  void Run(std::string_view place) const;
  // Alternatives behind one guard: patches the first entry of `place` whose key
  // and qualifiers hold, and reports whether one did.
  // `beforePatch` runs first when one matches.
  bool RunFirstMatch(std::string_view place, const std::function<void()>& beforePatch = {}) const;
  std::size_t Size() const;

 private:
  std::map<std::string, std::vector<Entry>, std::less<>> byPlace_;
};

// True when the entry's key and every qualifier hold for the current player.
// Every qualifier is read, whatever the key gives.
bool Matches(const Entry& entry);
// Writes the entry's patch into the current player's records.
void ApplyPatch(const Entry& entry);

// The lists of the two passes, read at first use from the program folder and
// read again when the program folder changes. A missing file is an empty list;
// a file that cannot be read, or lines that cannot, are reported once.
const CorrectionList& FirstPassList();
const CorrectionList& SpacedNameList();
// Forgets what was read (tests, and a changed list file).
void ResetCorrectionLists();

// The places of each pass, in the order the pass runs them.
namespace first_pass {
inline constexpr std::string_view kFirst = "first";         // before the general repairs
inline constexpr std::string_view kSecond = "second";       // up to the short-name placeholder
inline constexpr std::string_view kSecondLate = "second-late";  // after it
inline constexpr std::string_view kThird = "third";         // before the 1949 pitchers and the split fitting
}  // namespace first_pass
namespace spaced_pass {
inline constexpr std::string_view kStart = "start";
inline constexpr std::string_view kPitchersBatting1927 = "pitchers-batting-1927";  // alternatives
inline constexpr std::string_view kBeforeSwitchHitters = "before-switch-hitters";
inline constexpr std::string_view kAfterSwitchHitters = "after-switch-hitters";
inline constexpr std::string_view kSalaries2018 = "salaries-2018";  // alternatives
inline constexpr std::string_view kBeforeDoublePlays = "before-double-plays";
inline constexpr std::string_view kDoublePlays1950 = "double-plays-1950";  // alternatives
inline constexpr std::string_view kBeforeRbiEstimate = "before-rbi-estimate";
inline constexpr std::string_view kAfterRbiEstimate = "after-rbi-estimate";
inline constexpr std::string_view kRunsBattedIn2017 = "rbi-2017";  // alternatives
inline constexpr std::string_view kEnd = "end";
inline constexpr std::string_view kTransactionDates2017 = "transaction-dates-2017";  // behind the league rule
inline constexpr std::string_view kLater = "later";
}  // namespace spaced_pass
const std::vector<std::string_view>& FirstPassPlaces();
const std::vector<std::string_view>& SpacedNamePlaces();

}  // namespace halvar::league::corrections::lists
