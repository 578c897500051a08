// Reading the correction list files and testing and patching their entries.
#include "league/corrections/lists.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <span>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "league/corrections/corrections.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/loader/team_slots.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/state_reset.h"

namespace halvar::league::corrections::lists {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;

namespace {

constexpr int kReal = records::stat_set::kReal;

struct Named {
  std::string_view name;
  std::size_t offset;
  Width width;
};

constexpr Named kBattingLineFields[] = {
    {"AtBats", bl::AtBats.offset, Width::Integer},       {"HomeRuns", bl::HomeRuns.offset, Width::Byte},
    {"Triples", bl::Triples.offset, Width::Byte},        {"Doubles", bl::Doubles.offset, Width::Byte},
    {"Hits", bl::Hits.offset, Width::Integer},           {"Walks", bl::Walks.offset, Width::Integer},
    {"Strikeouts", bl::Strikeouts.offset, Width::Integer}, {"RunsBattedIn", bl::RunsBattedIn.offset, Width::Integer},
    {"IntentionalWalks", bl::IntentionalWalks.offset, Width::Byte}, {"HitByPitch", bl::HitByPitch.offset, Width::Byte},
    {"SacrificeHits", bl::SacrificeHits.offset, Width::Byte}, {"SacrificeFlies", bl::SacrificeFlies.offset, Width::Byte},
};
constexpr Named kExtrasFields[] = {
    {"Games", be::Games.offset, Width::Integer},
    {"Runs", be::Runs.offset, Width::Byte},
    {"StolenBases", be::StolenBases.offset, Width::Byte},
    {"CaughtStealing", be::CaughtStealing.offset, Width::Byte},
    {"GroundedIntoDoublePlays", be::GroundedIntoDoublePlays.offset, Width::Byte},
};
constexpr Named kPitchingFields[] = {
    {"Games", pl::Games.offset, Width::Byte},
    {"GamesStarted", pl::GamesStarted.offset, Width::Byte},
    {"GamesFinished", pl::GamesFinished.offset, Width::Byte},
    {"CompleteGames", pl::CompleteGames.offset, Width::Byte},
    {"Saves", pl::Saves.offset, Width::Byte},
    {"Wins", pl::Wins.offset, Width::Byte},
    {"Losses", pl::Losses.offset, Width::Byte},
    {"EarnedRuns", pl::EarnedRuns.offset, Width::Integer},
    {"RunsAllowed", pl::RunsAllowed.offset, Width::Integer},
    {"Shutouts", pl::Shutouts.offset, Width::Byte},
    {"WildPitches", pl::WildPitches.offset, Width::Byte},
    {"Balks", pl::Balks.offset, Width::Byte},
    {"BattersFaced", pl::BattersFaced.offset, Width::Integer},
    {"OutsPitched", pl::OutsPitched.offset, Width::Integer},
};
constexpr Named kFieldingFields[] = {
    {"Games", fl::Games.offset, Width::Byte},     {"Putouts", fl::Putouts.offset, Width::Integer},
    {"Assists", fl::Assists.offset, Width::Integer}, {"Errors", fl::Errors.offset, Width::Byte},
    {"DoublePlays", fl::DoublePlays.offset, Width::Byte},
};
constexpr Named kPlayerScalars[] = {
    {"TeamNumber", player::TeamNumber.offset, Width::Byte},
    {"Age", player::Age.offset, Width::Byte},
    {"Year", player::Year.offset, Width::Integer},
    {"League", player::League.offset, Width::Integer},
    {"HomePark", player::HomePark.offset, Width::Integer},
    {"Durability", player::Durability.offset, Width::Byte},
    {"BattedBallType", player::BattedBallType.offset, Width::Byte},
    {"StealJumpRating", player::StealJumpRating.offset, Width::Byte},
    {"BaseRunningRating", player::BaseRunningRating.offset, Width::Byte},
    {"BuntSacRating", player::BuntSacRating.offset, Width::Byte},
    {"PitcherType", player::PitcherType.offset, Width::Byte},
    {"HoldRating", player::HoldRating.offset, Width::Byte},
    {"ClutchPitching", player::ClutchPitching.offset, Width::Byte},
    {"FastballSpeed", player::FastballSpeed.offset, Width::Byte},
    {"PassedBallRate", player::PassedBallRate.offset, Width::Byte},
    {"CatcherArm", player::CatcherArm.offset, Width::Byte},
    {"OutfieldArm", player::OutfieldArm.offset, Width::Byte},
    {"DoublePlayPivot", player::DoublePlayPivot.offset, Width::Byte},
    {"PassedBalls", player::PassedBalls[kReal].offset, Width::Byte},
    {"AvailableFromMonth", player::AvailableFromMonth.offset, Width::Byte},
    {"AvailableFromDay", player::AvailableFromDay.offset, Width::Byte},
    {"AvailableToMonth", player::AvailableToMonth.offset, Width::Byte},
    {"AvailableToDay", player::AvailableToDay.offset, Width::Byte},
    {"Inactive.StartMonth", player::InactiveStartMonth[1].offset, Width::Byte},
    {"Inactive.StartDay", player::InactiveStartDay[1].offset, Width::Byte},
    {"Inactive.StopMonth", player::InactiveStopMonth[1].offset, Width::Byte},
    {"Inactive.StopDay", player::InactiveStopDay[1].offset, Width::Byte},
};
// Qualifiers only: a season and a league are what a correction is keyed on.
constexpr std::string_view kReadOnlyPlayerFields[] = {"Year", "League"};

constexpr std::string_view kPositions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

const Named* Find(std::span<const Named> table, std::string_view name) {
  for (const Named& n : table)
    if (n.name == name) return &n;
  return nullptr;
}

int PositionNamed(std::string_view name) {
  for (int k = 0; k < 9; ++k)
    if (kPositions[k] == name) return k + 1;
  return 0;
}

FieldRef Numeric(std::string_view name, Source source, std::size_t offset, Width width, bool writable) {
  FieldRef f;
  f.name = std::string(name);
  f.source = source;
  f.offset = offset;
  f.width = width;
  f.writable = writable;
  return f;
}

FieldRef Text(std::string_view name, Source source, std::size_t offset, std::size_t length, TextRead read,
              bool writable, std::size_t prefix = 0) {
  FieldRef f;
  f.name = std::string(name);
  f.source = source;
  f.width = Width::Text;
  f.offset = offset;
  f.length = length;
  f.read = read;
  f.prefix = prefix;
  f.writable = writable;
  return f;
}

// "Batting.L.Hits" and the like.
std::optional<FieldRef> LineField(std::string_view name) {
  struct Family {
    std::string_view prefix;
    LineFamily family;
    LinePart part;
    std::size_t base;
  };
  const Family families[] = {
      {"Batting.L.", LineFamily::Batting, LinePart::VsLeft, player::Batting[1].offset},
      {"Batting.R.", LineFamily::Batting, LinePart::VsRight, player::Batting[4].offset},
      {"BattingTotals.", LineFamily::Batting, LinePart::Total, player::RealBattingTotals.offset},
      {"Allowed.L.", LineFamily::Allowed, LinePart::VsLeft, player::PitchingAllowed[1].offset},
      {"Allowed.R.", LineFamily::Allowed, LinePart::VsRight, player::PitchingAllowed[4].offset},
      {"AllowedTotals.", LineFamily::Allowed, LinePart::Total, player::RealPitchingTotals.offset},
  };
  for (const Family& fam : families) {
    if (!name.starts_with(fam.prefix)) continue;
    const Named* n = Find(kBattingLineFields, name.substr(fam.prefix.size()));
    if (!n) return std::nullopt;
    FieldRef f = Numeric(name, Source::Player, fam.base + n->offset, n->width, true);
    f.family = fam.family;
    f.part = fam.part;
    f.lineOffset = n->offset;
    return f;
  }
  return std::nullopt;
}

std::size_t LineBase(LineFamily family, LinePart part) {
  const bool batting = family == LineFamily::Batting;
  switch (part) {
    case LinePart::VsLeft: return (batting ? player::Batting[1] : player::PitchingAllowed[1]).offset;
    case LinePart::VsRight: return (batting ? player::Batting[4] : player::PitchingAllowed[4]).offset;
    default: return (batting ? player::RealBattingTotals : player::RealPitchingTotals).offset;
  }
}

FieldRef Partner(const FieldRef& f, LinePart part) {
  FieldRef p = f;
  p.part = part;
  p.offset = LineBase(f.family, part) + f.lineOffset;
  return p;
}

// --- reading and writing the current player's records ---------------------------

std::uint8_t* Base(Source source) {
  switch (source) {
    case Source::Player: return CurrentPlayer().bytes.data();
    case Source::Extra: return CurrentExtra().bytes.data();
    case Source::Team: return CurrentTeam().bytes.data();
    case Source::SlotTeam: {
      const auto slot = TeamLoader().TeamSlot;
      const auto& sides = Game().SideTeamNumber;
      if (slot < 0 || static_cast<std::size_t>(slot) >= sides.size()) throw std::out_of_range("team slot out of range");
      auto& table = League().teams.TeamTable;
      const auto team = sides[static_cast<std::size_t>(slot)];
      if (team < 0 || static_cast<std::size_t>(team) >= table.size()) throw std::out_of_range("team number out of range");
      return table[static_cast<std::size_t>(team)].bytes.data();
    }
  }
  throw std::logic_error("unknown record");
}

long long ReadNumber(const FieldRef& f) {
  const std::uint8_t* p = Base(f.source) + f.offset;
  switch (f.width) {
    case Width::Byte: return *p;
    case Width::Integer: return records::LoadLE<std::int16_t>(p);
    case Width::Long: return records::LoadLE<std::int32_t>(p);
    case Width::Text: break;
  }
  throw std::logic_error("not a number field");
}

bool Fits(Width width, long long v) {
  switch (width) {
    case Width::Byte: return v >= 0 && v <= 255;
    case Width::Integer: return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
    case Width::Long: return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
    case Width::Text: break;
  }
  return false;
}

void WriteNumber(const FieldRef& f, long long v) {
  if (!Fits(f.width, v)) throw platform::OverflowError("corrected value does not fit " + f.name);
  std::uint8_t* p = Base(f.source) + f.offset;
  switch (f.width) {
    case Width::Byte: *p = static_cast<std::uint8_t>(v); return;
    case Width::Integer: records::StoreLE<std::int16_t>(p, static_cast<std::int16_t>(v)); return;
    case Width::Long: records::StoreLE<std::int32_t>(p, static_cast<std::int32_t>(v)); return;
    case Width::Text: break;
  }
}

std::string ReadText(const FieldRef& f) {
  const std::uint8_t* p = Base(f.source) + f.offset;
  std::string stored(reinterpret_cast<const char*>(p), f.length);
  switch (f.read) {
    case TextRead::Stored: return stored;
    case TextRead::Trimmed: return platform::Trim(stored);
    case TextRead::TrimmedUpper: return platform::UCase(platform::Trim(stored));
    case TextRead::Prefix: return stored.substr(0, f.prefix);
  }
  return stored;
}

// Left-aligned, padded with blanks to the field's width.
void WriteText(const FieldRef& f, std::string_view text) {
  std::uint8_t* p = Base(f.source) + f.offset;
  const std::size_t n = std::min(f.length, text.size());
  std::memcpy(p, text.data(), n);
  std::memset(p + n, ' ', f.length - n);
}

std::string KeyOf(const Entry& e) {
  const records::PlayerRecord& p = CurrentPlayer();
  switch (e.form) {
    case KeyForm::JoinedExact: return JoinedExact(p);
    case KeyForm::JoinedCapitals: return JoinedCapitals(p);
    case KeyForm::SpacedExact: return SpacedExact(p);
    case KeyForm::SpacedCapitals: return SpacedCapitals(p);
    case KeyForm::FirstName: return platform::Trim(p.Get(player::FirstName));
    case KeyForm::LastName: return platform::Trim(p.Get(player::LastName));
    case KeyForm::ShortName: return platform::Trim(p.Get(player::ShortName));
    case KeyForm::TeamCity: return TrimmedCity(CurrentTeam());
    case KeyForm::FirstAndLast:
    case KeyForm::ShortOrLast: break;
  }
  return {};
}

bool KeyMatches(const Entry& e) {
  const records::PlayerRecord& p = CurrentPlayer();
  if (e.form == KeyForm::FirstAndLast)
    return platform::Trim(p.Get(player::FirstName)) == e.key && platform::Trim(p.Get(player::LastName)) == e.key2;
  if (e.form == KeyForm::ShortOrLast)
    return platform::Trim(p.Get(player::ShortName)) == e.key || platform::Trim(p.Get(player::LastName)) == e.key;
  return KeyOf(e) == e.key;
}

bool Holds(const Condition& c) {
  if (c.field.width == Width::Text) {
    const std::string v = ReadText(c.field);
    return c.test == Test::Equal ? v == c.text : v != c.text;
  }
  const long long v = ReadNumber(c.field);
  switch (c.test) {
    case Test::Equal: return v == c.low;
    case Test::NotEqual: return v != c.low;
    case Test::Below: return v < c.low;
    case Test::Above: return v > c.low;
    case Test::AtMost: return v <= c.low;
    case Test::AtLeast: return v >= c.low;
    case Test::Range: return v >= c.low && v <= c.high;
  }
  return false;
}

// --- parsing ------------------------------------------------------------------------

// CSV fields: commas outside double quotes separate, "" is a quote inside quotes.
std::optional<std::vector<std::string>> CsvFields(std::string_view line) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false, wasQuoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') field += c;
      else if (i + 1 < line.size() && line[i + 1] == '"') field += '"', ++i;
      else quoted = false;
    } else if (c == '"') {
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
  if (quoted) return std::nullopt;
  fields.push_back(wasQuoted ? field : platform::Trim(field));
  return fields;
}

std::vector<std::string> Items(const std::string& text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(';', start);
    std::string item = platform::Trim(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (!item.empty()) items.push_back(std::move(item));
    if (at == std::string::npos) return items;
    start = at + 1;
  }
}

std::optional<long long> WholeNumber(std::string_view text) {
  long long v = 0;
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || at != end || text.empty()) return std::nullopt;
  return v;
}

std::optional<KeyForm> KeyFormNamed(std::string_view name) {
  if (name == "joined-exact") return KeyForm::JoinedExact;
  if (name == "joined-capitals") return KeyForm::JoinedCapitals;
  if (name == "spaced-exact") return KeyForm::SpacedExact;
  if (name == "spaced-capitals") return KeyForm::SpacedCapitals;
  if (name == "first") return KeyForm::FirstName;
  if (name == "last") return KeyForm::LastName;
  if (name == "short") return KeyForm::ShortName;
  if (name == "first-last") return KeyForm::FirstAndLast;
  if (name == "short-or-last") return KeyForm::ShortOrLast;
  if (name == "team-city") return KeyForm::TeamCity;
  return std::nullopt;
}

// Splits "Field<op>value" at the operator that follows the field name.
bool SplitItem(const std::string& item, std::string& name, std::string& op, std::string& value) {
  std::size_t i = 0;
  while (i < item.size() && (std::isalnum(static_cast<unsigned char>(item[i])) || item[i] == '.')) ++i;
  name = item.substr(0, i);
  while (i < item.size() && item[i] == ' ') ++i;
  std::size_t j = i;
  while (j < item.size() && (item[j] == '<' || item[j] == '>' || item[j] == '=') && j - i < 2) ++j;
  op = item.substr(i, j - i);
  value = platform::Trim(item.substr(j));
  return !name.empty() && !op.empty();
}

std::optional<Condition> ParseCondition(const std::string& item) {
  std::string name, op, value;
  if (!SplitItem(item, name, op, value)) return std::nullopt;
  auto field = FieldNamed(name);
  if (!field) return std::nullopt;
  Condition c;
  c.field = *field;
  if (field->width == Width::Text) {
    if (op == "=") c.test = Test::Equal;
    else if (op == "<>") c.test = Test::NotEqual;
    else return std::nullopt;
    c.text = value;
    return c;
  }
  if (op == "=" && value.find("..") != std::string::npos) {
    const std::size_t at = value.find("..");
    auto low = WholeNumber(platform::Trim(value.substr(0, at)));
    auto high = WholeNumber(platform::Trim(value.substr(at + 2)));
    if (!low || !high || *low > *high) return std::nullopt;
    c.test = Test::Range;
    c.low = *low;
    c.high = *high;
    return c;
  }
  auto number = WholeNumber(value);
  if (!number) return std::nullopt;
  c.low = *number;
  if (op == "=") c.test = Test::Equal;
  else if (op == "<>") c.test = Test::NotEqual;
  else if (op == "<") c.test = Test::Below;
  else if (op == ">") c.test = Test::Above;
  else if (op == "<=") c.test = Test::AtMost;
  else if (op == ">=") c.test = Test::AtLeast;
  else return std::nullopt;
  return c;
}

std::optional<PatchItem> ParsePatchItem(const std::string& item) {
  std::string name, op, value;
  if (!SplitItem(item, name, op, value)) return std::nullopt;
  auto field = FieldNamed(name);
  if (!field || !field->writable) return std::nullopt;
  PatchItem p;
  p.field = *field;
  if (field->width == Width::Text) {
    if (op != "=" || value.size() > field->length) return std::nullopt;
    p.text = value;
    return p;
  }
  if (op == "=" && value == "sum") {
    if (field->part != LinePart::Total) return std::nullopt;
    p.change = Change::Sum;
    return p;
  }
  if (op == "=" && value == "diff") {
    if (field->part != LinePart::VsRight) return std::nullopt;
    p.change = Change::Difference;
    return p;
  }
  auto number = WholeNumber(value);
  if (!number || !Fits(field->width, *number)) return std::nullopt;
  p.value = *number;
  if (op == "=") p.change = Change::Set;
  else if (op == ">=") p.change = Change::RaiseTo;
  else if (op == "<=") p.change = Change::LowerTo;
  else return std::nullopt;
  return p;
}

std::optional<Entry> ParseEntry(const std::string& line, const std::vector<std::string_view>& places) {
  auto fields = CsvFields(line);
  if (!fields || fields->size() < 4 || fields->size() > 5) return std::nullopt;
  const auto& f = *fields;
  Entry e;
  if (std::find(places.begin(), places.end(), f[0]) == places.end()) return std::nullopt;
  e.place = f[0];
  auto form = KeyFormNamed(f[1]);
  if (!form) return std::nullopt;
  e.form = *form;
  e.key = platform::Trim(f[2]);
  if (e.form == KeyForm::FirstAndLast) {
    const std::size_t bar = e.key.find('|');
    if (bar == std::string::npos) return std::nullopt;
    e.key2 = platform::Trim(e.key.substr(bar + 1));
    e.key = platform::Trim(e.key.substr(0, bar));
    if (e.key2.empty()) return std::nullopt;
  }
  if (e.key.empty()) return std::nullopt;
  // A key in small letters could never equal an upper-cased name.
  if ((e.form == KeyForm::JoinedCapitals || e.form == KeyForm::SpacedCapitals) && platform::UCase(e.key) != e.key)
    return std::nullopt;
  for (const std::string& item : Items(f[3])) {
    auto c = ParseCondition(item);
    if (!c) return std::nullopt;
    e.when.push_back(std::move(*c));
  }
  if (f.size() < 5) return std::nullopt;
  for (const std::string& item : Items(f[4])) {
    auto p = ParsePatchItem(item);
    if (!p) return std::nullopt;
    e.patch.push_back(std::move(*p));
  }
  if (e.patch.empty()) return std::nullopt;
  return e;
}

// --- the two lists ------------------------------------------------------------------

struct LoadedList {
  CorrectionList list;
  bool loaded = false;
  std::string source;
};

LoadedList& FirstPassState() {
  static LoadedList state;
  return state;
}
LoadedList& SpacedNameState() {
  static LoadedList state;
  return state;
}

const CorrectionList& Load(LoadedList& state, std::string_view fileName, const std::vector<std::string_view>& places) {
  const ProgramFile file = ProgramFilePath(fileName);
  const std::string source = file.host.string();
  if (state.loaded && state.source == source) return state.list;
  state = LoadedList{};
  state.loaded = true;
  state.source = source;
  std::error_code ec;
  if (!std::filesystem::exists(file.host, ec) && !ec) return state.list;
  std::optional<std::string> text;
  if (!ec && !ExistsButUnreadable(file.host)) text = platform::ReadWholeFile(file.host);
  if (!text) {
    ReportFileProblem("The correction list " + file.windowsPath +
                      " could not be read. Teams are loaded without its corrections.");
    return state.list;
  }
  ParsedList parsed = ParseCorrectionList(*text, places);
  if (!parsed.badLines.empty()) {
    std::string lines;
    for (std::size_t i = 0; i < parsed.badLines.size() && i < 10; ++i)
      lines += (i ? ", " : "") + std::to_string(parsed.badLines[i]);
    if (parsed.badLines.size() > 10) lines += ", ...";
    ReportFileProblem("The correction list " + file.windowsPath + " has lines that could not be read (line " + lines +
                      "). Those corrections are left out.");
  }
  state.list = CorrectionList(std::move(parsed.entries));
  return state.list;
}

}  // namespace

std::optional<FieldRef> FieldNamed(std::string_view name) {
  if (name == "LastName") return Text(name, Source::Player, player::LastName.offset, 15, TextRead::Trimmed, true);
  if (name == "FirstName") return Text(name, Source::Player, player::FirstName.offset, 15, TextRead::Trimmed, true);
  if (name == "ShortName") return Text(name, Source::Player, player::ShortName.offset, 15, TextRead::Trimmed, true);
  if (name == "Bats") return Text(name, Source::Player, player::Bats.offset, 1, TextRead::Stored, true);
  if (name == "Throws") return Text(name, Source::Player, player::Throws.offset, 1, TextRead::Stored, true);
  if (const Named* n = Find(kPlayerScalars, name)) {
    const bool readOnly = std::find(std::begin(kReadOnlyPlayerFields), std::end(kReadOnlyPlayerFields), name) !=
                          std::end(kReadOnlyPlayerFields);
    return Numeric(name, Source::Player, n->offset, n->width, !readOnly);
  }
  if (name.starts_with("Range.")) {
    const int position = PositionNamed(name.substr(6));
    if (!position) return std::nullopt;
    return Numeric(name, Source::Player, player::RangeRating[static_cast<std::size_t>(position)].offset, Width::Byte,
                   true);
  }
  if (auto line = LineField(name)) return line;
  if (name.starts_with("Extras.")) {
    const Named* n = Find(kExtrasFields, name.substr(7));
    if (!n) return std::nullopt;
    return Numeric(name, Source::Player, player::BattingExtra[kReal].offset + n->offset, n->width, true);
  }
  if (name.starts_with("Pitching.")) {
    const Named* n = Find(kPitchingFields, name.substr(9));
    if (!n) return std::nullopt;
    return Numeric(name, Source::Player, player::Pitching[kReal].offset + n->offset, n->width, true);
  }
  if (name.starts_with("Fielding.")) {
    const std::string_view rest = name.substr(9);
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const int position = PositionNamed(rest.substr(0, dot));
    const Named* n = Find(kFieldingFields, rest.substr(dot + 1));
    if (!position || !n) return std::nullopt;
    const std::size_t element = player::FieldingElement(position, kReal);
    return Numeric(name, Source::Player, player::Fielding[element].offset + n->offset, n->width, true);
  }
  if (name == "CorrectionsApplied")
    return Numeric(name, Source::Extra, CorrectionsApplied.offset, Width::Byte, false);
  if (name == "Salary") return Numeric(name, Source::Extra, records::player_extra::Salary.offset, Width::Long, true);
  if (name == "Team.City") return Text(name, Source::Team, records::team::City.offset, 15, TextRead::Trimmed, false);
  for (std::size_t n : {5u, 6u, 7u, 8u})
    if (name == "Team.City" + std::to_string(n))
      return Text(name, Source::Team, records::team::City.offset, 15, TextRead::Prefix, false, n);
  if (name == "Team.Year") return Numeric(name, Source::Team, records::team::Year.offset, Width::Integer, false);
  if (name == "Team.Abbreviation")
    return Text(name, Source::Team, records::team::Abbreviation.offset, 3, TextRead::TrimmedUpper, false);
  if (name == "Team.ManagerName")
    return Text(name, Source::Team, records::team::ManagerName.offset, 20, TextRead::Trimmed, true);
  if (name == "SlotTeam.City") return Text(name, Source::SlotTeam, records::team::City.offset, 15, TextRead::Trimmed, false);
  return std::nullopt;
}

ParsedList ParseCorrectionList(std::string_view text, const std::vector<std::string_view>& places) {
  ParsedList parsed;
  int number = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (number == 1 && raw.starts_with("\xEF\xBB\xBF")) raw.remove_prefix(3);
    const std::string line = platform::Trim(platform::Utf8ToCp1252(raw));
    if (line.empty() || line.front() == '#') continue;
    auto entry = ParseEntry(line, places);
    if (!entry) {
      parsed.badLines.push_back(number);
      continue;
    }
    entry->line = number;
    parsed.entries.push_back(std::move(*entry));
  }
  return parsed;
}

CorrectionList::CorrectionList(std::vector<Entry> entries) {
  for (Entry& e : entries) byPlace_[e.place].push_back(std::move(e));
}

void CorrectionList::Run(std::string_view place) const {
  const auto it = byPlace_.find(place);
  if (it == byPlace_.end()) return;
  for (const Entry& e : it->second)
    if (Matches(e)) ApplyPatch(e);
}

bool CorrectionList::RunFirstMatch(std::string_view place, const std::function<void()>& beforePatch) const {
  const auto it = byPlace_.find(place);
  if (it == byPlace_.end()) return false;
  for (const Entry& e : it->second) {
    if (!Matches(e)) continue;
    if (beforePatch) beforePatch();
    ApplyPatch(e);
    return true;
  }
  return false;
}

std::size_t CorrectionList::Size() const {
  std::size_t n = 0;
  for (const auto& [place, entries] : byPlace_) n += entries.size();
  return n;
}

bool Matches(const Entry& entry) {
  bool all = KeyMatches(entry);
  for (const Condition& c : entry.when) all = Holds(c) && all;  // every qualifier is read
  return all;
}

void ApplyPatch(const Entry& entry) {
  for (const PatchItem& p : entry.patch) {
    if (p.field.width == Width::Text) {
      WriteText(p.field, p.text);
      continue;
    }
    switch (p.change) {
      case Change::Set: WriteNumber(p.field, p.value); break;
      case Change::RaiseTo:
        if (ReadNumber(p.field) < p.value) WriteNumber(p.field, p.value);
        break;
      case Change::LowerTo:
        if (ReadNumber(p.field) > p.value) WriteNumber(p.field, p.value);
        break;
      case Change::Sum:
        WriteNumber(p.field, ReadNumber(Partner(p.field, LinePart::VsLeft)) + ReadNumber(Partner(p.field, LinePart::VsRight)));
        break;
      case Change::Difference:
        WriteNumber(p.field, ReadNumber(Partner(p.field, LinePart::Total)) - ReadNumber(Partner(p.field, LinePart::VsLeft)));
        break;
    }
  }
}

const std::vector<std::string_view>& FirstPassPlaces() {
  static const std::vector<std::string_view> places = {first_pass::kFirst, first_pass::kSecond,
                                                       first_pass::kSecondLate, first_pass::kThird};
  return places;
}

const std::vector<std::string_view>& SpacedNamePlaces() {
  using namespace spaced_pass;
  static const std::vector<std::string_view> places = {
      kStart, kPitchersBatting1927, kBeforeSwitchHitters, kAfterSwitchHitters, kSalaries2018,
      kBeforeDoublePlays, kDoublePlays1950, kBeforeRbiEstimate, kAfterRbiEstimate, kRunsBattedIn2017,
      kEnd, kTransactionDates2017, kLater};
  return places;
}

const CorrectionList& FirstPassList() { return Load(FirstPassState(), kFirstPassListFileName, FirstPassPlaces()); }
const CorrectionList& SpacedNameList() { return Load(SpacedNameState(), kSpacedNameListFileName, SpacedNamePlaces()); }

void ResetCorrectionLists() {
  FirstPassState() = LoadedList{};
  SpacedNameState() = LoadedList{};
}

namespace {
const platform::StateResetRegistrar kStateReset{"first-pass and spaced-name lists", &ResetCorrectionLists};
}  // namespace

}  // namespace halvar::league::corrections::lists
