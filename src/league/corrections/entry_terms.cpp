// Reading the terms of the sectioned correction lists into entries.
#include "league/corrections/entry_terms.h"

#include <charconv>
#include <utility>

#include "league/corrections/corrections.h"
#include "records/codec.h"
#include "records/stat_lines.h"

namespace halvar::league::corrections::lists {

namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
using records::Kind;

// Turns the string cells of one list row into an Entry of key, qualifiers and patch steps.
// ParseEntry takes the key cells and sends each remaining term to ParseAction or ParseCondition;
// both resolve names through ParseField to a FieldRef, so names are gone before any player is
// tested. A guard goes through the same ParseCondition as a qualifier. Failure is an empty
// optional, the term and row parsers also put the reason in `error`, and the first bad term
// refuses the whole row.
constexpr std::size_t kCityWidth = records::team::City.kWidth;

struct NamedText {
  std::string_view name;
  std::size_t offset;
  std::size_t length;
};

constexpr Width WidthOf(Kind kind) {
  return kind == Kind::Byte ? Width::Byte : kind == Kind::Integer ? Width::Integer : Width::Long;
}
template <std::size_t L>
constexpr NamedText Text(std::string_view name, records::TextAt<L> f) {
  return {name, f.offset, L};
}

constexpr NamedText kTexts[] = {
    Text("LastName", player::LastName),
    Text("FirstName", player::FirstName),
    Text("ShortName", player::ShortName),
    Text("Bats", player::Bats),
    Text("Throws", player::Throws),
};

// A whole number, a leading '+' allowed, that an int holds.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  if (text.empty()) return std::nullopt;
  const char* first = text.data();
  // from_chars takes no leading '+', so it is stepped over; a lone "+" then fails for want of
  // digits. The end check refuses trailing characters: "+12" gives 12, "12a" gives nothing.
  if (*first == '+') ++first;
  auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "Name<digits>" -> the digits, when `text` starts with `name`.
std::optional<int> IndexAfter(std::string_view text, std::string_view name) {
  // "City7" after "City" gives 7. The bare "City" has nothing left, and "BattingTotals" after
  // "Batting" leaves "Totals", so both give nullopt. The range of the number is for the caller to
  // check.
  if (text.size() <= name.size() || text.substr(0, name.size()) != name) return std::nullopt;
  return WholeNumber(text.substr(name.size()));
}

template <std::size_t N>
std::optional<FieldRef> LineField(const std::array<records::FieldSpec, N>& layout, std::size_t lineOffset,
                                  std::string_view name) {
  for (const auto& f : layout) {
    if (f.name != name || (f.kind != Kind::Byte && f.kind != Kind::Integer)) continue;
    return NumberField(Source::Player, lineOffset + f.offset, WidthOf(f.kind), true);
  }
  return std::nullopt;
}

// Only addresses inside this record are used, never its values: the line accessors give a pointer
// into it, and OffsetOf turns that into a distance from the start of the bytes.
const records::PlayerRecord& Probe() {
  static const records::PlayerRecord probe{};
  return probe;
}
std::size_t OffsetOf(const std::uint8_t* data) { return static_cast<std::size_t>(data - Probe().bytes.data()); }

// ASCII letters only, so a digit, dot or operator rules a term out. A misspelt step name still
// passes and is then refused by ParseAction.
bool IsBareWord(std::string_view term) {
  if (term.empty()) return false;
  for (char c : term)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

// Case chooses the form: "short" compares as stored, "SHORT" upper-cased. FirstAndLast and
// ShortOrLast have no word here; a key-only caller can name them through `keyOnlyForm`.
std::optional<KeyForm> ParseKeyForm(std::string_view text) {
  static const std::pair<std::string_view, KeyForm> kForms[] = {
      {"joined", KeyForm::JoinedExact}, {"JOINED", KeyForm::JoinedCapitals}, {"spaced", KeyForm::SpacedExact},
      {"SPACED", KeyForm::SpacedCapitals}, {"short", KeyForm::ShortExact}, {"SHORT", KeyForm::ShortCapitals},
      {"first", KeyForm::FirstExact}, {"FIRST", KeyForm::FirstCapitals}, {"last", KeyForm::LastExact},
      {"LAST", KeyForm::LastCapitals}, {"city", KeyForm::City}, {"none", KeyForm::None},
  };
  for (const auto& [name, form] : kForms)
    if (name == text) return form;
  return std::nullopt;
}

// Where an action operator starts, and its length; npos when the term has none.
std::pair<std::size_t, std::size_t> FindSetOperator(std::string_view term) {
  std::size_t best = std::string_view::npos, len = 0;
  for (std::string_view op : {std::string_view(":>="), std::string_view(":<="), std::string_view(":=")}) {
    const std::size_t at = term.find(op);
    // The leftmost operator wins, so one inside the value stays text. No two can start at the same
    // place, so the order of the list does not matter; npos is the largest value and never counts
    // as less.
    if (at < best) {
      best = at;
      len = op.size();
    }
  }
  return {best, len};
}

}  // namespace

// Tries whole names first, then numbered names, then names with a dot. Club fields and Corrections
// are made read-only: they can be tested, but ParseAction refuses to write them.
std::optional<FieldRef> ParseField(std::string_view name) {
  const std::size_t city = records::team::City.offset;
  if (name == "TeamYear") return NumberField(Source::Team, records::team::Year.offset, Width::Integer, false);
  if (name == "City") return TextField(Source::Team, city, kCityWidth, TextRead::Trimmed, false);
  if (auto n = IndexAfter(name, "City"); n && *n >= 1 && *n <= static_cast<int>(kCityWidth))
    return TextField(Source::Team, city, kCityWidth, TextRead::Prefix, false, static_cast<std::size_t>(*n));
  if (name == "Corrections") return NumberField(Source::Extra, CorrectionsApplied.offset, Width::Byte, false);
  if (name == "LoopIndex") return NumberField(Source::LoopIndex, 0, Width::Long, true);
  if (name == "EditStatSet") return NumberField(Source::EditStatSet, 0, Width::Long, true);
  for (const auto& s : kTexts)
    if (s.name == name) return TextField(Source::Player, s.offset, s.length, TextRead::Trimmed, true);
  if (auto f = PlayerNumberNamed(name)) return f;

  if (auto p = IndexAfter(name, "RangeRating"); p && *p >= 1 && *p <= 9)
    return NumberField(Source::Player, player::RangeRating[static_cast<std::size_t>(*p)].offset, Width::Byte, true);
  const std::pair<std::string_view, player::Bytes<5>> periods[] = {
      {"InactiveStartMonth", player::InactiveStartMonth},
      {"InactiveStartDay", player::InactiveStartDay},
      {"InactiveStopMonth", player::InactiveStopMonth},
      {"InactiveStopDay", player::InactiveStopDay},
  };
  for (const auto& [prefix, field] : periods)
    if (auto k = IndexAfter(name, prefix); k && *k >= 1 && *k <= 5)
      return NumberField(Source::Player, field[static_cast<std::size_t>(*k)].offset, Width::Byte, true);

  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view head = name.substr(0, dot), tail = name.substr(dot + 1);
  const records::PlayerRecord& probe = Probe();
  // Here the part after the dot is a number, 1 or 2, not a field name: "PositionDepthRank2.1"
  // becomes OffsetOf(2, 1).
  if (auto p = IndexAfter(head, "PositionDepthRank"); p && *p >= 2 && *p <= 10) {
    auto h = WholeNumber(tail);
    if (!h || *h < 1 || *h > 2) return std::nullopt;
    return NumberField(Source::Player, player::PositionDepth.OffsetOf(*p, *h), Width::Byte, true);
  }
  // PitchingAllowed and PitchingTotals use the batting layout, so "PitchingAllowed4.AtBats" is
  // looked up there; plain "Pitching" uses the pitching layout.
  if (auto k = IndexAfter(head, "PitchingAllowed"); k && *k >= 1 && *k <= 6)
    return LineField(bl::kLayout, OffsetOf(probe.PitchingAllowed(static_cast<std::size_t>(*k)).Data()), tail);
  if (auto k = IndexAfter(head, "Batting"); k && *k >= 1 && *k <= 6)
    return LineField(bl::kLayout, OffsetOf(probe.Batting(static_cast<std::size_t>(*k)).Data()), tail);
  if (head == "BattingTotals") return LineField(bl::kLayout, OffsetOf(probe.RealBattingTotals().Data()), tail);
  if (head == "PitchingTotals") return LineField(bl::kLayout, OffsetOf(probe.RealPitchingTotals().Data()), tail);
  if (head == "BattingExtra")
    return LineField(records::batting_extras::kLayout, OffsetOf(probe.BattingExtra(1).Data()), tail);
  if (head == "Pitching") return LineField(pl::kLayout, OffsetOf(probe.Pitching(1).Data()), tail);
  if (auto p = IndexAfter(head, "Fielding"); p && *p >= 1 && *p <= 9)
    return LineField(records::fielding_line::kLayout, OffsetOf(probe.Fielding(*p, 1).Data()), tail);
  return std::nullopt;
}

std::optional<Condition> ParseCondition(std::string_view term, std::string& error) {
  const std::size_t at = term.find_first_of("<>=");
  if (at == std::string_view::npos || at == 0) {
    error = "\"" + std::string(term) + "\" is not a test";
    return std::nullopt;
  }
  Condition c;
  std::size_t len = 1;
  const std::string_view rest = term.substr(at);
  // Two-character operators are tried first: taking "<" from "TeamYear<=1969" would leave "=1969",
  // which is no whole number.
  if (rest.starts_with("<>")) c.op = Compare::NotEqual, len = 2;
  else if (rest.starts_with("<=")) c.op = Compare::LessEqual, len = 2;
  else if (rest.starts_with(">=")) c.op = Compare::GreaterEqual, len = 2;
  else if (rest.starts_with("<")) c.op = Compare::Less;
  else if (rest.starts_with(">")) c.op = Compare::Greater;
  else c.op = Compare::Equal;
  const std::string_view name = term.substr(0, at), value = term.substr(at + len);
  auto field = ParseField(name);
  if (!field) {
    error = "\"" + std::string(name) + "\" is not a field";
    return std::nullopt;
  }
  c.field = *field;
  if (field->IsText()) {
    c.text = std::string(value);
    // "City7=Chicago" gives 7 characters and passes; "City7=Boston" gives 6 and is refused.
    if (field->read == TextRead::Prefix && c.text.size() != field->prefix) {
      error = "\"" + std::string(term) + "\" must give exactly " + std::to_string(field->prefix) + " characters";
      return std::nullopt;
    }
    return c;
  }
  auto n = WholeNumber(value);
  if (!n) {
    error = "\"" + std::string(term) + "\" needs a whole number";
    return std::nullopt;
  }
  c.number = *n;
  return c;
}

std::optional<Action> ParseAction(std::string_view term, std::string& error) {
  Action a;
  const auto [op, opLen] = FindSetOperator(term);
  // Guards are sought only left of the operator, so a '?' in the stored text is kept.
  // "Fielding9.Games=0?Fielding9.Putouts:=68" gives the guard "Fielding9.Games=0", the body
  // "Fielding9.Putouts" and the value 68.
  const std::string_view head = op == std::string_view::npos ? term : term.substr(0, op);
  const std::size_t q = head.rfind('?');
  if (q != std::string_view::npos) {
    std::string_view guards = head.substr(0, q);
    while (true) {
      // Every '&' splits, so a guard's text value cannot contain one. An empty piece, as after a
      // trailing '&', is refused by ParseCondition.
      const std::size_t amp = guards.find('&');
      auto c = ParseCondition(guards.substr(0, amp), error);
      if (!c) return std::nullopt;
      a.guards.push_back(*c);
      if (amp == std::string_view::npos) break;
      guards = guards.substr(amp + 1);
    }
  }
  const std::string_view body = q == std::string_view::npos ? head : head.substr(q + 1);
  if (op == std::string_view::npos) {
    static const std::pair<std::string_view, Step> kSteps[] = {
        {"BattingTotals", Step::BattingTotals},   {"PitchingTotals", Step::PitchingTotals},
        {"BattersFaced", Step::BattersFaced},     {"EstimateSplits", Step::EstimateSplits},
        {"ClearPositions", Step::ClearPositions}, {"ClearBattingSplits", Step::ClearBattingSplits},
    };
    for (const auto& [name, step] : kSteps)
      if (name == body) {
        a.step = step;
        return a;
      }
    error = "\"" + std::string(body) + "\" is not a correction step";
    return std::nullopt;
  }
  const std::string_view opText = term.substr(op, opLen), value = term.substr(op + opLen);
  a.step = opText == ":=" ? Step::Set : opText == ":>=" ? Step::RaiseTo : Step::LowerTo;
  auto field = ParseField(body);
  if (!field || !field->writable) {
    error = "\"" + std::string(body) + "\" is not a field a correction may write";
    return std::nullopt;
  }
  a.field = *field;
  if (field->IsText()) {
    // Text can only be set, not raised or lowered, and a longer value is refused rather than cut.
    // A shorter or empty one is accepted.
    if (a.step != Step::Set || value.size() > field->length) {
      error = "\"" + std::string(term) + "\" does not fit its text field";
      return std::nullopt;
    }
    a.text = std::string(value);
    return a;
  }
  auto n = WholeNumber(value);
  // The width is checked while reading, so a number too large for the field refuses the row before
  // any player is patched.
  if (!n || !Fits(field->width, *n)) {
    error = "\"" + std::string(term) + "\" needs a whole number that fits its field";
    return std::nullopt;
  }
  a.number = *n;
  return a;
}

// `place` and `line` are left for the caller to fill, and `key2` stays empty. Unless `keyOnly` is
// set, two cells are required even for "none", whose key cell is still stored.
std::optional<Entry> ParseEntry(const std::vector<std::string>& values, std::string& error, bool keyOnly,
                                KeyForm keyOnlyForm) {
  Entry e;
  std::size_t first = 0;
  if (keyOnly) {
    if (values.empty()) {
      error = "the row has no key";
      return std::nullopt;
    }
    e.form = keyOnlyForm;
    e.key = values[0];
    first = 1;
  } else {
    if (values.size() < 2) {
      error = "the row needs a key form and a key";
      return std::nullopt;
    }
    auto form = ParseKeyForm(values[0]);
    if (!form) {
      error = "\"" + values[0] + "\" is not a key form";
      return std::nullopt;
    }
    e.form = *form;
    e.key = values[1];
    first = 2;
  }
  for (std::size_t i = first; i < values.size(); ++i) {
    const std::string& term = values[i];
    if (term.empty()) continue;
    // Set operators must be looked for before a test is assumed: "Age:>=30" also contains ">=",
    // and ParseCondition would take "Age:" as the field name. A '?' marks an action even without
    // an operator, as in "Age=30?BattersFaced".
    const bool isAction = FindSetOperator(term).first != std::string_view::npos || IsBareWord(term) ||
                          term.find('?') != std::string::npos;
    if (isAction) {
      auto a = ParseAction(term, error);
      if (!a) return std::nullopt;
      // Steps keep their row order, since a later guard can see what an earlier step stored.
      // Qualifiers are kept apart, so one written after a step still decides whether that step
      // runs.
      e.actions.push_back(std::move(*a));
    } else {
      auto c = ParseCondition(term, error);
      if (!c) return std::nullopt;
      e.conditions.push_back(std::move(*c));
    }
  }
  return e;
}

}  // namespace halvar::league::corrections::lists
