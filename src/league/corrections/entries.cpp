// Reading, matching and applying the built-in correction lists.
#include "league/corrections/entries.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "league/corrections/corrections.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/loader/team_slots.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace halvar::league::correction_entries {

using corrections::JoinedCapitals;
using corrections::JoinedExact;
using corrections::Shared;
using corrections::SpacedCapitals;
using corrections::SpacedExact;
using corrections::TrimmedCity;

namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
using records::Kind;

// --- field names -------------------------------------------------------------

struct Named {
  std::string_view name;
  std::size_t offset;
  Kind kind;
  std::size_t length;
};

template <class T>
constexpr Named Scalar(std::string_view name, records::At<T> f) {
  return {name, f.offset, records::KindOf<T>(), sizeof(T)};
}
template <std::size_t L>
constexpr Named Text(std::string_view name, records::TextAt<L> f) {
  return {name, f.offset, Kind::Text, L};
}

const Named kScalars[] = {
    Text("LastName", player::LastName),
    Text("FirstName", player::FirstName),
    Text("ShortName", player::ShortName),
    Text("Bats", player::Bats),
    Text("Throws", player::Throws),
    Scalar("TeamNumber", player::TeamNumber),
    Scalar("Age", player::Age),
    Scalar("Year", player::Year),
    Scalar("League", player::League),
    Scalar("HomePark", player::HomePark),
    Scalar("Durability", player::Durability),
    Scalar("BattedBallType", player::BattedBallType),
    Scalar("StealJumpRating", player::StealJumpRating),
    Scalar("BaseRunningRating", player::BaseRunningRating),
    Scalar("BuntSacRating", player::BuntSacRating),
    Scalar("PitcherType", player::PitcherType),
    Scalar("HoldRating", player::HoldRating),
    Scalar("ClutchPitching", player::ClutchPitching),
    Scalar("FastballSpeed", player::FastballSpeed),
    Scalar("PassedBallRate", player::PassedBallRate),
    Scalar("CatcherArm", player::CatcherArm),
    Scalar("OutfieldArm", player::OutfieldArm),
    Scalar("DoublePlayPivot", player::DoublePlayPivot),
    Scalar("PassedBalls", player::PassedBalls[1]),
    Scalar("AvailableFromMonth", player::AvailableFromMonth),
    Scalar("AvailableFromDay", player::AvailableFromDay),
    Scalar("AvailableToMonth", player::AvailableToMonth),
    Scalar("AvailableToDay", player::AvailableToDay),
};

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  if (text.empty()) return std::nullopt;
  const char* first = text.data();
  if (*first == '+') ++first;
  auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "Name<digits>" -> the digits, when `text` starts with `name`.
std::optional<int> IndexAfter(std::string_view text, std::string_view name) {
  if (text.size() <= name.size() || text.substr(0, name.size()) != name) return std::nullopt;
  return WholeNumber(text.substr(name.size()));
}

template <std::size_t N>
std::optional<FieldRef> LineField(const std::array<records::FieldSpec, N>& layout, std::size_t lineOffset,
                                  std::string_view name) {
  for (const auto& f : layout) {
    if (f.name != name || (f.kind != Kind::Byte && f.kind != Kind::Integer)) continue;
    return FieldRef{FieldRef::Where::Player, lineOffset + f.offset, f.kind, f.width};
  }
  return std::nullopt;
}

const records::PlayerRecord& Probe() {
  static const records::PlayerRecord probe{};
  return probe;
}
std::size_t OffsetOf(const std::uint8_t* data) { return static_cast<std::size_t>(data - Probe().bytes.data()); }

// --- values ------------------------------------------------------------------

bool Fits(const FieldRef& f, long long v) {
  switch (f.where) {
    case FieldRef::Where::LoopIndex:
    case FieldRef::Where::EditStatSet:
      return true;
    default:
      break;
  }
  if (f.kind == Kind::Byte) return v >= 0 && v <= 255;
  return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

int ReadNumber(const FieldRef& f, const Subject& s) {
  switch (f.where) {
    case FieldRef::Where::Player:
      if (f.kind == Kind::Byte) return s.player.Get(records::At<std::uint8_t>{f.offset});
      return s.player.Get(records::At<std::int16_t>{f.offset});
    case FieldRef::Where::TeamYear:
      return s.team.Get(records::team::Year);
    case FieldRef::Where::Marker:
      return s.marker.value_or(0);
    case FieldRef::Where::LoopIndex:
      return Shared().LoopIndex;
    case FieldRef::Where::EditStatSet:
      return Shared().EditStatSet;
    default:
      return 0;
  }
}

std::string ReadText(const FieldRef& f, const Subject& s) {
  switch (f.where) {
    case FieldRef::Where::Player: {
      const auto* base = reinterpret_cast<const char*>(s.player.bytes.data() + f.offset);
      return platform::Trim(std::string_view(base, f.length));
    }
    case FieldRef::Where::TeamCity:
      return TrimmedCity(s.team);
    case FieldRef::Where::TeamCityPrefix:
      return platform::Left(s.team.Get(records::team::City), f.length);
    default:
      return {};
  }
}

void WriteNumber(const FieldRef& f, Subject& s, int value) {
  switch (f.where) {
    case FieldRef::Where::Player:
      if (!Fits(f, value)) throw platform::OverflowError("value does not fit its field");
      if (f.kind == Kind::Byte) s.player.Set(records::At<std::uint8_t>{f.offset}, value);
      else s.player.Set(records::At<std::int16_t>{f.offset}, value);
      return;
    case FieldRef::Where::LoopIndex:
      Shared().LoopIndex = value;
      return;
    case FieldRef::Where::EditStatSet:
      Shared().EditStatSet = value;
      return;
    default:
      return;
  }
}

void WriteText(const FieldRef& f, Subject& s, std::string_view text) {
  const std::string fixed = platform::FixedText(text, f.length);
  std::memcpy(s.player.bytes.data() + f.offset, fixed.data(), f.length);
}

template <class T>
bool CompareValues(const T& a, Compare op, const T& b) {
  switch (op) {
    case Compare::Equal: return a == b;
    case Compare::NotEqual: return a != b;
    case Compare::Less: return a < b;
    case Compare::LessEqual: return a <= b;
    case Compare::Greater: return a > b;
    case Compare::GreaterEqual: return a >= b;
  }
  return false;
}

// --- lines -------------------------------------------------------------------

// The ten counts of a full split line, in the order the totals are summed.
struct LineCount {
  bool integer;
  std::size_t offset;
};
constexpr LineCount kTenCounts[] = {
    {true, bl::AtBats.offset},       {true, bl::Hits.offset},          {false, bl::Doubles.offset},
    {false, bl::Triples.offset},     {false, bl::HomeRuns.offset},     {true, bl::Walks.offset},
    {true, bl::Strikeouts.offset},   {false, bl::HitByPitch.offset},   {false, bl::SacrificeHits.offset},
    {false, bl::SacrificeFlies.offset},
};

void SumLines(records::BattingLineView total, records::ConstBattingLineView a, records::ConstBattingLineView b) {
  for (const auto& c : kTenCounts) {
    if (c.integer) {
      const records::LineAt<records::BattingLine, std::int16_t> f{c.offset};
      total.Set(f, platform::AddInteger(a.Get(f), b.Get(f)));
    } else {
      const records::LineAt<records::BattingLine, std::uint8_t> f{c.offset};
      total.Set(f, platform::AddByte(a.Get(f), b.Get(f)));
    }
  }
}

void ClearTenCounts(records::BattingLineView line) {
  for (const auto& c : kTenCounts) {
    if (c.integer) line.Set(records::LineAt<records::BattingLine, std::int16_t>{c.offset}, 0);
    else line.Set(records::LineAt<records::BattingLine, std::uint8_t>{c.offset}, 0);
  }
}

// Splits one count: the whole part of total x share against left-handers, the rest against right-handers.
template <class T>
void SplitCount(records::BattingLineView left, records::BattingLineView right, records::ConstBattingLineView total,
                records::LineAt<records::BattingLine, T> f, double share) {
  const double t = total.Get(f);
  const double l = std::floor(t * share);
  const auto store = [](double v) -> T {
    if constexpr (std::is_same_v<T, std::uint8_t>) return platform::ToByte(v);
    else return platform::ToInteger(v);
  };
  left.Set(f, store(l));
  right.Set(f, store(t - l));
}

// The eleven split fields with the share each takes (a at-bat share, h hit share).
void SplitEleven(records::BattingLineView left, records::BattingLineView right, records::ConstBattingLineView total,
                 double a, double h) {
  SplitCount(left, right, total, bl::AtBats, a);
  SplitCount(left, right, total, bl::Hits, h);
  SplitCount(left, right, total, bl::Doubles, h);
  SplitCount(left, right, total, bl::Triples, h);
  SplitCount(left, right, total, bl::HomeRuns, h);
  SplitCount(left, right, total, bl::RunsBattedIn, h);
  SplitCount(left, right, total, bl::Walks, h);
  SplitCount(left, right, total, bl::Strikeouts, a);
  SplitCount(left, right, total, bl::SacrificeHits, a);
  SplitCount(left, right, total, bl::SacrificeFlies, a);
  SplitCount(left, right, total, bl::HitByPitch, a);
}

bool IsBareWord(std::string_view term) {
  if (term.empty()) return false;
  for (char c : term)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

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
    if (at < best) {
      best = at;
      len = op.size();
    }
  }
  return {best, len};
}

}  // namespace

// --- parsing -------------------------------------------------------------------

std::optional<FieldRef> ParseField(std::string_view name) {
  using W = FieldRef::Where;
  if (name == "TeamYear") return FieldRef{W::TeamYear, 0, Kind::Integer, 2};
  if (name == "City") return FieldRef{W::TeamCity, 0, Kind::Text, 15};
  if (auto n = IndexAfter(name, "City"); n && *n >= 1 && *n <= 15)
    return FieldRef{W::TeamCityPrefix, 0, Kind::Text, static_cast<std::size_t>(*n)};
  if (name == "Corrections") return FieldRef{W::Marker, 0, Kind::Byte, 1};
  if (name == "LoopIndex") return FieldRef{W::LoopIndex, 0, Kind::Integer, 4};
  if (name == "EditStatSet") return FieldRef{W::EditStatSet, 0, Kind::Integer, 4};
  for (const auto& s : kScalars)
    if (s.name == name) return FieldRef{W::Player, s.offset, s.kind, s.length};

  if (auto p = IndexAfter(name, "RangeRating"); p && *p >= 1 && *p <= 9)
    return FieldRef{W::Player, player::RangeRating[static_cast<std::size_t>(*p)].offset, Kind::Byte, 1};
  const std::pair<std::string_view, player::Bytes<5>> periods[] = {
      {"InactiveStartMonth", player::InactiveStartMonth},
      {"InactiveStartDay", player::InactiveStartDay},
      {"InactiveStopMonth", player::InactiveStopMonth},
      {"InactiveStopDay", player::InactiveStopDay},
  };
  for (const auto& [prefix, field] : periods)
    if (auto k = IndexAfter(name, prefix); k && *k >= 1 && *k <= 5)
      return FieldRef{W::Player, field[static_cast<std::size_t>(*k)].offset, Kind::Byte, 1};

  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view head = name.substr(0, dot), tail = name.substr(dot + 1);
  const records::PlayerRecord& probe = Probe();
  if (auto p = IndexAfter(head, "PositionDepthRank"); p && *p >= 2 && *p <= 10) {
    auto h = WholeNumber(tail);
    if (!h || *h < 1 || *h > 2) return std::nullopt;
    return FieldRef{W::Player, player::PositionDepth.OffsetOf(*p, *h), Kind::Byte, 1};
  }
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
    if (field->where == FieldRef::Where::TeamCityPrefix && c.text.size() != field->length) {
      error = "\"" + std::string(term) + "\" must give exactly " + std::to_string(field->length) + " characters";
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
  const std::string_view head = op == std::string_view::npos ? term : term.substr(0, op);
  const std::size_t q = head.rfind('?');
  if (q != std::string_view::npos) {
    std::string_view guards = head.substr(0, q);
    while (true) {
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
  if (!field || field->where == FieldRef::Where::TeamYear || field->where == FieldRef::Where::TeamCity ||
      field->where == FieldRef::Where::TeamCityPrefix || field->where == FieldRef::Where::Marker) {
    error = "\"" + std::string(body) + "\" is not a field a correction may write";
    return std::nullopt;
  }
  a.field = *field;
  if (field->IsText()) {
    if (a.step != Step::Set || value.size() > field->length) {
      error = "\"" + std::string(term) + "\" does not fit its text field";
      return std::nullopt;
    }
    a.text = std::string(value);
    return a;
  }
  auto n = WholeNumber(value);
  if (!n || !Fits(*field, *n)) {
    error = "\"" + std::string(term) + "\" needs a whole number that fits its field";
    return std::nullopt;
  }
  a.number = *n;
  return a;
}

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
    const bool isAction = FindSetOperator(term).first != std::string_view::npos || IsBareWord(term) ||
                          term.find('?') != std::string::npos;
    if (isAction) {
      auto a = ParseAction(term, error);
      if (!a) return std::nullopt;
      e.actions.push_back(std::move(*a));
    } else {
      auto c = ParseCondition(term, error);
      if (!c) return std::nullopt;
      e.conditions.push_back(std::move(*c));
    }
  }
  return e;
}

std::map<std::string, std::vector<ListRow>, std::less<>> ParseListSections(std::string_view utf8Text) {
  std::map<std::string, std::vector<ListRow>, std::less<>> sections;
  std::string current;
  std::size_t pos = 0;
  int number = 0;
  while (pos < utf8Text.size()) {
    std::size_t end = utf8Text.find('\n', pos);
    if (end == std::string_view::npos) end = utf8Text.size();
    std::string_view raw = utf8Text.substr(pos, end - pos);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::string line = platform::Trim(platform::Utf8ToCp1252(raw));
    pos = end + 1;
    ++number;
    const std::string_view t = line;
    if (t.empty() || t.front() == '#') continue;
    if (t.front() == '[' && t.back() == ']') {
      current = std::string(t.substr(1, t.size() - 2));
      sections[current];
      continue;
    }
    ListRow row;
    row.line = number;
    platform::ValueReader reader{std::string(t)};
    while (!reader.AtEnd()) row.values.push_back(reader.Next());
    sections[current].push_back(std::move(row));
  }
  return sections;
}

// --- applying ----------------------------------------------------------------------

Subject CurrentSubject() {
  const TeamLoaderState& s = TeamLoader();
  std::optional<int> marker;
  if (s.TeamSlot >= 0 && s.TeamSlot < kExtraSlots) marker = corrections::CurrentExtra().Get(corrections::CorrectionsApplied);
  return Subject{corrections::CurrentPlayer(), corrections::CurrentTeam(), marker};
}

std::string KeyOf(KeyForm form, const records::PlayerRecord& p, const records::TeamRecord& team) {
  switch (form) {
    case KeyForm::None: return {};
    case KeyForm::JoinedExact: return JoinedExact(p);
    case KeyForm::JoinedCapitals: return JoinedCapitals(p);
    case KeyForm::SpacedExact: return SpacedExact(p);
    case KeyForm::SpacedCapitals: return SpacedCapitals(p);
    case KeyForm::ShortExact: return platform::Trim(p.Get(player::ShortName));
    case KeyForm::ShortCapitals: return platform::UCase(platform::Trim(p.Get(player::ShortName)));
    case KeyForm::FirstExact: return platform::Trim(p.Get(player::FirstName));
    case KeyForm::FirstCapitals: return platform::UCase(platform::Trim(p.Get(player::FirstName)));
    case KeyForm::LastExact: return platform::Trim(p.Get(player::LastName));
    case KeyForm::LastCapitals: return platform::UCase(platform::Trim(p.Get(player::LastName)));
    case KeyForm::City: return TrimmedCity(team);
  }
  return {};
}

bool Holds(const Condition& c, const Subject& s) {
  if (c.field.where == FieldRef::Where::Marker && !s.marker) return false;
  if (c.field.IsText()) return CompareValues(ReadText(c.field, s), c.op, c.text);
  return CompareValues(ReadNumber(c.field, s), c.op, c.number);
}

bool Matches(const Entry& e, const Subject& s) {
  bool ok = e.form == KeyForm::None || KeyOf(e.form, s.player, s.team) == e.key;
  // Every qualifier is read, as a joined test would.
  for (const auto& c : e.conditions) ok = Holds(c, s) && ok;
  return ok;
}

void ApplyActions(const Entry& e, Subject& s) {
  for (const auto& a : e.actions) {
    bool go = true;
    for (const auto& g : a.guards) go = Holds(g, s) && go;
    if (!go) continue;
    switch (a.step) {
      case Step::Set:
        if (a.field.IsText()) WriteText(a.field, s, a.text);
        else WriteNumber(a.field, s, a.number);
        break;
      case Step::RaiseTo:
        if (ReadNumber(a.field, s) < a.number) WriteNumber(a.field, s, a.number);
        break;
      case Step::LowerTo:
        if (ReadNumber(a.field, s) > a.number) WriteNumber(a.field, s, a.number);
        break;
      case Step::BattingTotals: RecomputeBattingTotals(s.player); break;
      case Step::PitchingTotals: RecomputePitchingTotals(s.player); break;
      case Step::BattersFaced: ComputeBattersFaced(s.player); break;
      case Step::EstimateSplits: EstimateSplitPairsFromTotals(s.player); break;
      case Step::ClearPositions:
        for (int p = 2; p <= 9; ++p) {
          s.player.Fielding(p, 1).Set(records::fielding_line::Games, 0);
          s.player.Set(player::RangeRating, static_cast<std::size_t>(p), 0);
        }
        break;
      case Step::ClearBattingSplits:
        ClearTenCounts(s.player.Batting(1));
        ClearTenCounts(s.player.Batting(4));
        break;
    }
  }
}

bool ApplyIfMatches(const Entry& e, Subject& s) {
  if (!Matches(e, s)) return false;
  ApplyActions(e, s);
  return true;
}

void ApplyAll(const std::vector<Entry>& entries, Subject& s) {
  for (const auto& e : entries) ApplyIfMatches(e, s);
}

void RecomputeBattingTotals(records::PlayerRecord& p) { SumLines(p.RealBattingTotals(), p.Batting(1), p.Batting(4)); }

void RecomputePitchingTotals(records::PlayerRecord& p) {
  SumLines(p.RealPitchingTotals(), p.PitchingAllowed(1), p.PitchingAllowed(4));
}

void ComputeBattersFaced(records::PlayerRecord& p) {
  const auto t = p.RealPitchingTotals();
  std::int16_t sum = platform::AddInteger(t.Get(bl::Walks), t.Get(bl::AtBats));
  sum = platform::AddInteger(sum, t.Get(bl::HitByPitch));
  sum = platform::AddInteger(sum, t.Get(bl::SacrificeFlies));
  sum = platform::AddInteger(sum, t.Get(bl::SacrificeHits));
  p.Pitching(1).Set(pl::BattersFaced, sum);
}

void EstimateSplitPairsFromTotals(records::PlayerRecord& p) {
  Shared().EditStatSet = 1;
  const std::size_t k = static_cast<std::size_t>(Shared().EditStatSet);

  // Pitchers: share of the at-bats and hits against him taken by left-handed batters.
  const std::string throws = p.Get(player::Throws);
  double a = 0.3, h = 0.3;  // a throws letter other than L or R: no lean either way
  if (throws == "L") {
    a = 0.3 - 0.02;
    h = a - 0.025;
  } else if (throws == "R") {
    a = 0.3 + 0.15;
    h = a + 0.01;
  }
  SplitEleven(p.PitchingAllowed(k), p.PitchingAllowed(k + 3), p.RealPitchingTotals(), a, h);

  // Batters: share taken against left-handed pitchers, leaning with at-bats per game.
  const std::string bats = p.Get(player::Bats);
  if (bats == "L") {
    a = 0.26 - 0.02;
    h = a - 0.013;
  } else if (bats == "R") {
    a = 0.26 + 0.05;
    h = a + 0.013;
  } else {
    a = 0.26;
    h = a + 0.004;
  }
  if (bats == "L" || bats == "R") {
    const double games = static_cast<double>(p.BattingExtra(1).Get(records::batting_extras::Games)) + 1;
    if (games == 0) throw std::domain_error("division by zero");
    const double d = p.RealBattingTotals().Get(bl::AtBats) / games;
    const double sign = bats == "L" ? -1.0 : 1.0;
    if (d >= 3.5) {
      a += 0.005;
      h += 0.005;
    } else if (d >= 3.0) {
      // no change
    } else if (d >= 2.0) {
      a += sign * 0.01;
      h += sign * 0.015;
    } else {
      a += sign * 0.02;
      h += sign * 0.025;
    }
  }
  SplitEleven(p.Batting(k), p.Batting(k + 3), p.RealBattingTotals(), a, h);
}

// --- the lists of the program folder ---------------------------------------------

const std::vector<Entry>& CorrectionList::Entries(std::string_view section) const {
  static const std::vector<Entry> none;
  auto it = entries.find(section);
  return it == entries.end() ? none : it->second;
}

const std::vector<ListRow>& CorrectionList::Table(std::string_view section) const {
  static const std::vector<ListRow> none;
  auto it = tables.find(section);
  return it == tables.end() ? none : it->second;
}

CorrectionList ParseCorrectionList(std::string_view utf8Text, const ListShape& shape,
                                   std::vector<std::string>& problems) {
  CorrectionList list;
  list.found = true;
  auto isIn = [](const std::vector<std::string_view>& names, std::string_view name) {
    for (auto n : names)
      if (n == name) return true;
    return false;
  };
  for (auto& [name, rows] : ParseListSections(utf8Text)) {
    if (isIn(shape.tableSections, name)) {
      list.tables[name] = rows;
      continue;
    }
    if (!isIn(shape.entrySections, name)) {
      if (!rows.empty() || !name.empty())
        problems.push_back("section [" + name + "] is not one this list has; its rows are left out");
      continue;
    }
    auto& out = list.entries[name];
    for (const auto& row : rows) {
      std::string error;
      auto e = ParseEntry(row.values, error, shape.keyOnly, shape.keyOnlyForm);
      if (!e) {
        problems.push_back("line " + std::to_string(row.line) + ": " + error);
        continue;
      }
      if (shape.accept && !shape.accept(*e, error)) {
        problems.push_back("line " + std::to_string(row.line) + ": " + error);
        continue;
      }
      e->line = row.line;
      out.push_back(std::move(*e));
    }
  }
  return list;
}

namespace {
struct CachedList {
  std::string source;
  CorrectionList list;
};
std::map<std::string, CachedList, std::less<>>& Cache() {
  static std::map<std::string, CachedList, std::less<>> cache;
  return cache;
}
}  // namespace

const CorrectionList& ProgramCorrectionList(const ListShape& shape) {
  // Keyed by the program folder as named and the drive it lies on, so that the
  // chain does not resolve a path for every player it corrects.
  const std::string source = League().folders.ProgramFolder + "|" + platform::DriveRoot().string();
  auto& cache = Cache();
  auto it = cache.find(shape.fileName);
  if (it != cache.end() && it->second.source == source) return it->second.list;
  CachedList& entry = cache[std::string(shape.fileName)];
  entry = CachedList{source, {}};
  const ProgramFile file = ProgramFilePath(shape.fileName);

  std::error_code ec;
  if (!std::filesystem::exists(file.host, ec) && !ec) return entry.list;  // not shipped: nothing to correct
  std::optional<std::string> text;
  if (!ec && !ExistsButUnreadable(file.host)) text = platform::ReadWholeFile(file.host);
  if (!text) {
    ReportFileProblem("The correction list " + file.windowsPath +
                      " could not be read. Its corrections are left out.");
    return entry.list;
  }
  std::vector<std::string> problems;
  entry.list = ParseCorrectionList(*text, shape, problems);
  if (!problems.empty()) {
    std::string message = "The correction list " + file.windowsPath + " has rows that cannot be used; they are left out:";
    const std::size_t shown = std::min<std::size_t>(problems.size(), 5);
    for (std::size_t i = 0; i < shown; ++i) message += "\n" + problems[i];
    if (problems.size() > shown) message += "\n(and " + std::to_string(problems.size() - shown) + " more)";
    ReportFileProblem(message);
  }
  return entry.list;
}

void ResetCorrectionLists() { Cache().clear(); }

namespace {
const platform::StateResetRegistrar kStateReset{"correction-list cache", &ResetCorrectionLists};
}  // namespace

}  // namespace halvar::league::correction_entries
