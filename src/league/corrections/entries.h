// Correction entries: a name key, qualifiers and patch steps, tested against
// one player and applied to his records. Every correction list of the program
// folder reads into these entries (lists.h, list_files.h); this is the one
// matcher and the one patcher they share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/corrections/corrections.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::league::corrections::lists {

// What the key of an entry is compared with, built afresh from the records;
// keys are compared whole and exactly.
enum class KeyForm : std::uint8_t {
  None,            // no key: every player
  JoinedExact,     // trimmed first name then trimmed last name, as stored
  JoinedCapitals,  // the same, upper-cased
  SpacedExact,     // trimmed first name, one blank, trimmed last name
  SpacedCapitals,  // the same, upper-cased
  ShortExact,      // the trimmed short name
  ShortCapitals,
  FirstExact,      // the trimmed first name
  FirstCapitals,
  LastExact,       // the trimmed last name
  LastCapitals,
  FirstAndLast,    // the trimmed first name against `key`, the trimmed last name against `key2`
  ShortOrLast,     // the trimmed short name or the trimmed last name
  City,            // the trimmed city of the club being loaded
};

// Where a field lives: the player's records, the club being loaded, the club of
// the team slot, or one of the two shared counters the lists may set.
enum class Source : std::uint8_t { Player, Extra, Team, SlotTeam, LoopIndex, EditStatSet };
enum class Width : std::uint8_t { Byte, Integer, Long, Text };
// How a text field is read for a test.
enum class TextRead : std::uint8_t { Stored, Trimmed, TrimmedUpper, Prefix };
// The statistic lines whose sum and difference a patch may store.
enum class LineFamily : std::uint8_t { None, Batting, Allowed };
enum class LinePart : std::uint8_t { None, VsLeft, VsRight, Total };

struct FieldRef {
  Source source = Source::Player;
  Width width = Width::Byte;
  std::size_t offset = 0;  // in its record
  std::size_t length = 0;  // text width
  TextRead read = TextRead::Stored;
  std::size_t prefix = 0;  // characters compared for TextRead::Prefix
  bool writable = false;
  LineFamily family = LineFamily::None;
  LinePart part = LinePart::None;
  std::size_t lineOffset = 0;  // the field's offset inside its line
  bool IsText() const { return width == Width::Text; }
};

enum class Compare : std::uint8_t { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Range };

struct Condition {
  FieldRef field;
  Compare op = Compare::Equal;
  long long number = 0, high = 0;  // numbers; `high` closes a range
  std::string text;                // texts
};

enum class Step : std::uint8_t {
  Set, RaiseTo, LowerTo,  // a value: stored, raised to at least, lowered to at most
  Sum, Difference,        // a line total from its two splits; the right split from total and left
  BattingTotals, PitchingTotals, BattersFaced, EstimateSplits, ClearPositions, ClearBattingSplits,
};

struct Action {
  Step step = Step::Set;
  FieldRef field;
  long long number = 0;
  std::string text;
  std::vector<Condition> guards;  // all must hold when the step is reached
};

struct Entry {
  std::string place;  // its section or place in the list
  KeyForm form = KeyForm::None;
  std::string key, key2;
  std::vector<Condition> conditions;
  std::vector<Action> actions;
  int line = 0;  // line of the list file, for messages
};

// What an entry is tested against and patches: the player, his club, his extra
// record and the club of his team slot (null where there is none: a qualifier
// on it does not hold, a patch to it is an error).
struct Subject {
  records::PlayerRecord& player;
  records::TeamRecord& team;
  records::PlayerExtraRecord* extra = nullptr;
  const records::TeamRecord* slotTeam = nullptr;
};

// A number field; a text field of `length` characters, read for a test as `read`
// (`prefix`: the characters a prefix compares).
FieldRef NumberField(Source source, std::size_t offset, Width width, bool writable);
FieldRef TextField(Source source, std::size_t offset, std::size_t length, TextRead read, bool writable,
                   std::size_t prefix = 0);

// A number field of the player record by the name both list forms give it
// ("Age", "HomePark", "PassedBalls" (the real ones), "AvailableToDay", ...):
// a writable field, or nullopt for any other name.
std::optional<FieldRef> PlayerNumberNamed(std::string_view name);

// Whether a whole number fits a number field of this width.
bool Fits(Width width, long long v);

// The target player and the records around him.
Subject SubjectOf(const Target& who);

bool KeyMatches(const Entry& e, const Subject& s);
bool Holds(const Condition& c, const Subject& s);
// Key and every qualifier (all of them are read, whatever the first says).
bool Matches(const Entry& e, const Subject& s);
// Runs the patch steps in order; a value that does not fit its field throws
// platform::OverflowError.
void ApplyActions(const Entry& e, Subject& s);
// Matches, then applies; true when it applied.
bool ApplyIfMatches(const Entry& e, Subject& s);

// The computed steps, on their own.
void RecomputeBattingTotals(records::PlayerRecord& p);
void RecomputePitchingTotals(records::PlayerRecord& p);
void ComputeBattersFaced(records::PlayerRecord& p);
// The estimated split pairs from the real totals, by the throws and bats letters.
void EstimateSplitPairsFromTotals(records::PlayerRecord& p);

}  // namespace halvar::league::corrections::lists
