// Built-in correction lists: entries with a name key, qualifiers and a patch,
// read from text files of the program folder and applied to one player record.
//
// A list file is UTF-8 text. Lines starting with '#' are comments; a line
// "[name]" opens a section; every other line is a row of quoted values:
//   "KEYFORM","KEY","term","term",...
// Key forms: joined / JOINED (first name then last name, trimmed, as stored /
// upper-cased), spaced / SPACED (with one blank between), short / SHORT,
// first / FIRST, last / LAST (one trimmed field), city (the trimmed team city).
// Terms with ":=", ":>=" or ":<=" are patch steps (set, raise to at least,
// lower to at most), optionally guarded: "Fielding9.Games=0?Fielding9.Putouts:=68"
// (guards joined by '&', tested when their step is reached); bare words are computed steps (BattingTotals,
// PitchingTotals, BattersFaced, EstimateSplits, ClearPositions,
// ClearBattingSplits); every other term is a qualifier ("Year=1974",
// "TeamYear<=1969", "City=Cleveland", "City7=Chicago", "Corrections<>99").
// Field names: the player record's own (FirstName, Bats, Age, OutfieldArm,
// RangeRating6, InactiveStartMonth1, PositionDepthRank2.1, ...) and real
// statistic fields: Batting1.Hits (1 and 4 the real lines), PitchingAllowed4.AtBats,
// BattingTotals.Walks, PitchingTotals.Hits, BattingExtra.Games, Pitching.Wins,
// Fielding3.Errors (position 1 to 9).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/codec.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::league::correction_entries {

enum class KeyForm {
  None,
  JoinedExact,
  JoinedCapitals,
  SpacedExact,
  SpacedCapitals,
  ShortExact,
  ShortCapitals,
  FirstExact,
  FirstCapitals,
  LastExact,
  LastCapitals,
  City,
};

// A value a qualifier reads or a patch writes.
struct FieldRef {
  enum class Where { Player, TeamYear, TeamCity, TeamCityPrefix, Marker, LoopIndex, EditStatSet };
  Where where = Where::Player;
  std::size_t offset = 0;                       // in the player record
  records::Kind kind = records::Kind::Byte;     // Byte, Integer or Text
  std::size_t length = 1;                       // text width; prefix length of TeamCityPrefix
  bool IsText() const { return kind == records::Kind::Text; }
};

enum class Compare { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

struct Condition {
  FieldRef field;
  Compare op = Compare::Equal;
  std::int32_t number = 0;
  std::string text;
};

enum class Step { Set, RaiseTo, LowerTo, BattingTotals, PitchingTotals, BattersFaced, EstimateSplits, ClearPositions,
                  ClearBattingSplits };

struct Action {
  Step step = Step::Set;
  FieldRef field;
  std::int32_t number = 0;
  std::string text;
  std::vector<Condition> guards;  // all must hold when the step is reached
};

struct Entry {
  KeyForm form = KeyForm::None;
  std::string key;
  std::vector<Condition> conditions;
  std::vector<Action> actions;
  int line = 0;
};

// What an entry is tested against: the player, his club and his marker
// (`CorrectionsApplied`; nullopt where the slot has no extra record, and then
// no qualifier on the marker holds).
struct Subject {
  records::PlayerRecord& player;
  const records::TeamRecord& team;
  std::optional<int> marker;
};

// The current roster player, his club and his marker.
Subject CurrentSubject();

// --- parsing ---

std::optional<FieldRef> ParseField(std::string_view name);
// One term of a row; `error` says why it was refused.
std::optional<Condition> ParseCondition(std::string_view term, std::string& error);
std::optional<Action> ParseAction(std::string_view term, std::string& error);
// A row "KEYFORM","KEY",terms...; with `keyOnly` the row is "KEY",terms... and
// the key form is `keyOnlyForm`.
std::optional<Entry> ParseEntry(const std::vector<std::string>& values, std::string& error, bool keyOnly = false,
                                KeyForm keyOnlyForm = KeyForm::None);

struct ListRow {
  std::vector<std::string> values;
  int line = 0;
};

// The rows of a list text by section ("" before the first header), program text.
std::map<std::string, std::vector<ListRow>, std::less<>> ParseListSections(std::string_view utf8Text);

// --- applying ---

std::string KeyOf(KeyForm form, const records::PlayerRecord& p, const records::TeamRecord& team);
bool Holds(const Condition& c, const Subject& s);
// Key and every qualifier (all of them are read, whatever the first says).
bool Matches(const Entry& e, const Subject& s);
// Runs the patch steps in order; a sum that does not fit its field throws
// platform::OverflowError.
void ApplyActions(const Entry& e, Subject& s);
// Matches, then applies; true when it applied.
bool ApplyIfMatches(const Entry& e, Subject& s);
// Every entry in order; a match never ends the list.
void ApplyAll(const std::vector<Entry>& entries, Subject& s);

// The computed steps, on their own.
void RecomputeBattingTotals(records::PlayerRecord& p);
void RecomputePitchingTotals(records::PlayerRecord& p);
void ComputeBattersFaced(records::PlayerRecord& p);
// The estimated split pairs from the real totals, by the throws and bats letters.
void EstimateSplitPairsFromTotals(records::PlayerRecord& p);

// --- the lists of the program folder ---

struct ListShape {
  std::string_view fileName;
  std::vector<std::string_view> entrySections;  // rows are entries
  std::vector<std::string_view> tableSections;  // rows are plain values
  bool keyOnly = false;                         // entry rows carry no key form
  KeyForm keyOnlyForm = KeyForm::None;
  // Refuses entries this list may not hold (says why in `error`); none: all accepted.
  bool (*accept)(const Entry& entry, std::string& error) = nullptr;
};

struct CorrectionList {
  bool found = false;  // the file was there and could be read
  std::map<std::string, std::vector<Entry>, std::less<>> entries;
  std::map<std::string, std::vector<ListRow>, std::less<>> tables;
  const std::vector<Entry>& Entries(std::string_view section) const;
  const std::vector<ListRow>& Table(std::string_view section) const;
};

// Parses a list text by its shape; rows it cannot use are left out and
// described in `problems` (one line each).
CorrectionList ParseCorrectionList(std::string_view utf8Text, const ListShape& shape, std::vector<std::string>& problems);

// The list `shape.fileName` of the program folder, read at first use and again
// when the program folder changes. A missing file is an empty list; a file that
// cannot be read, or rows that cannot be used, are reported once by name.
const CorrectionList& ProgramCorrectionList(const ListShape& shape);
// Forgets every list read (tests, or after the lists were replaced).
void ResetCorrectionLists();

}  // namespace halvar::league::correction_entries
