// Reading the CSV correction lists of the two name passes into entries.
#include "league/corrections/lists.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <span>

#include "league/corrections/corrections.h"
#include "platform/basic.h"
#include "records/stat_lines.h"

namespace halvar::league::corrections::lists {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;

namespace {

// The extras, pitching and fielding names below reach this statistic set only.
constexpr int kReal = records::stat_set::kReal;

// Ties a name used in the lists to a stored field. For the line tables the offset counts from the
// start of the line and FieldNamed or LineField adds where the line begins; for the inactive
// period it counts from the start of the player record. The width must be that of the stored
// field, since it also bounds what a patch may write.
struct Named {
  std::string_view name;
  std::size_t offset;
  Width width;
};

// Serves the batting lines and the lines allowed by pitchers alike; both use the same offsets
// within a line.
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
// Names element 1 of each of the four arrays; other elements cannot be reached from a list.
constexpr Named kInactivePeriod[] = {
    {"Inactive.StartMonth", player::InactiveStartMonth[1].offset, Width::Byte},
    {"Inactive.StartDay", player::InactiveStartDay[1].offset, Width::Byte},
    {"Inactive.StopMonth", player::InactiveStopMonth[1].offset, Width::Byte},
    {"Inactive.StopDay", player::InactiveStopDay[1].offset, Width::Byte},
};
// Qualifiers only: a season and a league are what a correction is keyed on.
constexpr std::string_view kReadOnlyPlayerFields[] = {"Year", "League"};

// The order carries meaning: index plus one is the position number that indexes range ratings and
// fielding lines, so P is 1, SS is 6 and RF is 9.
constexpr std::string_view kPositions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// The result points into one of the constant tables, so it stays valid; null means the name is
// unknown.
const Named* Find(std::span<const Named> table, std::string_view name) {
  for (const Named& n : table)
    if (n.name == name) return &n;
  return nullptr;
}

int PositionNamed(std::string_view name) {
  for (int k = 0; k < 9; ++k)
    if (kPositions[k] == name) return k + 1;
  // 0 is no position, so callers can test the result as a yes or no.
  return 0;
}

// "Batting.L.Hits" and the like.
std::optional<FieldRef> LineField(std::string_view name) {
  struct Family {
    std::string_view prefix;
    LineFamily family;
    LinePart part;
    std::size_t base;
  };
  // Each base is where one line begins in the player record. "Batting.R.Hits" loses its first ten
  // characters, and the offset of Hits is added to that of Batting[4]. No prefix is the start of
  // another, so their order is free.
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
    // The prefix has settled the family, so an unknown statistic ends the search at once.
    if (!n) return std::nullopt;
    FieldRef f = NumberField(Source::Player, fam.base + n->offset, n->width, true);
    // The part set here is what ParsePatchItem tests before it allows "sum" or "diff"; the family
    // and line offset identify the same statistic in the sibling lines.
    f.family = fam.family;
    f.part = fam.part;
    f.lineOffset = n->offset;
    return f;
  }
  return std::nullopt;
}

// Blank items are dropped, so a trailing semicolon does no harm and an empty text gives no items:
// "Year=1927; ;Bats=L" gives two.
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

// Any whole number.
std::optional<long long> WholeNumber(std::string_view text) {
  // The qualifier is needed: inside this unnamed namespace the plain name finds only this
  // one-argument function, which hides the one with limits.
  return lists::WholeNumber(text, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max());
}

// Names must be spelled exactly so, in small letters; any other form refuses the whole entry.
std::optional<KeyForm> KeyFormNamed(std::string_view name) {
  if (name == "joined-exact") return KeyForm::JoinedExact;
  if (name == "joined-capitals") return KeyForm::JoinedCapitals;
  if (name == "spaced-exact") return KeyForm::SpacedExact;
  if (name == "spaced-capitals") return KeyForm::SpacedCapitals;
  if (name == "first") return KeyForm::FirstExact;
  if (name == "last") return KeyForm::LastExact;
  if (name == "short") return KeyForm::ShortExact;
  if (name == "first-last") return KeyForm::FirstAndLast;
  if (name == "short-or-last") return KeyForm::ShortOrLast;
  if (name == "team-city") return KeyForm::City;
  return std::nullopt;
}

// Splits "Field<op>value" at the operator that follows the field name.
bool SplitItem(const std::string& item, std::string& name, std::string& op, std::string& value) {
  // The name is the run of letters, digits and dots at the start, then come at most two operator
  // characters, and the rest is the value. "Batting.L.Hits >= 20" gives "Batting.L.Hits", ">=" and
  // "20". The value may be empty, and a pair such as "==" is passed on for the callers to refuse.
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
  // Text has no order here, so only equal and not equal are taken. An empty value is allowed.
  if (field->width == Width::Text) {
    if (op == "=") c.op = Compare::Equal;
    else if (op == "<>") c.op = Compare::NotEqual;
    else return std::nullopt;
    c.text = value;
    return c;
  }
  // "Year=1950..1959" stores 1950 in `number` and 1959 in `high`. Equal bounds pass and reversed
  // ones are refused. With an operator other than "=" the two dots reach the plain number parse
  // below, which fails on them.
  if (op == "=" && value.find("..") != std::string::npos) {
    const std::size_t at = value.find("..");
    auto low = WholeNumber(platform::Trim(value.substr(0, at)));
    auto high = WholeNumber(platform::Trim(value.substr(at + 2)));
    if (!low || !high || *low > *high) return std::nullopt;
    c.op = Compare::Range;
    c.number = *low;
    c.high = *high;
    return c;
  }
  // A condition's number is not held to the field's width, as a patch's is, because it is only
  // compared and not stored.
  auto number = WholeNumber(value);
  if (!number) return std::nullopt;
  c.number = *number;
  if (op == "=") c.op = Compare::Equal;
  else if (op == "<>") c.op = Compare::NotEqual;
  else if (op == "<") c.op = Compare::Less;
  else if (op == ">") c.op = Compare::Greater;
  else if (op == "<=") c.op = Compare::LessEqual;
  else if (op == ">=") c.op = Compare::GreaterEqual;
  else return std::nullopt;
  return c;
}

std::optional<Action> ParsePatchItem(const std::string& item) {
  std::string name, op, value;
  if (!SplitItem(item, name, op, value)) return std::nullopt;
  auto field = FieldNamed(name);
  // A field may be known and still be closed to patches; such a name is good for a condition but
  // refuses the entry here.
  if (!field || !field->writable) return std::nullopt;
  Action p;
  p.field = *field;
  if (field->width == Width::Text) {
    // A text too long for its field is refused, not cut: Bats holds one character, so "Bats=LR"
    // fails while "Bats=L" passes.
    if (op != "=" || value.size() > field->length) return std::nullopt;
    p.text = value;
    return p;
  }
  if (op == "=" && value == "sum") {
    // "sum" is meant for a totals line, as in "BattingTotals.Hits=sum", and "diff" below for the
    // line against right-handers, as in "Batting.R.Hits=diff". Neither carries a number of its
    // own.
    if (field->part != LinePart::Total) return std::nullopt;
    p.step = Step::Sum;
    return p;
  }
  if (op == "=" && value == "diff") {
    if (field->part != LinePart::VsRight) return std::nullopt;
    p.step = Step::Difference;
    return p;
  }
  auto number = WholeNumber(value);
  // Refuses a number the stored field cannot hold, such as 300 for HomeRuns, which is one byte
  // wide.
  if (!number || !Fits(field->width, *number)) return std::nullopt;
  p.number = *number;
  // In a patch these operators are not tests: ">=" raises the field to the number and "<=" lowers
  // it to the number. The remaining ones have no meaning here and refuse the entry.
  if (op == "=") p.step = Step::Set;
  else if (op == ">=") p.step = Step::RaiseTo;
  else if (op == "<=") p.step = Step::LowerTo;
  else return std::nullopt;
  return p;
}

}  // namespace

std::optional<Entry> ParsePlaceEntry(const std::vector<std::string>& f, const std::vector<std::string_view>& places) {
  // A CSV line that could not be split arrives with no values and ends here. The lower bound also
  // protects the reads of the first four fields.
  if (f.size() < 4 || f.size() > 5) return std::nullopt;
  Entry e;
  if (std::find(places.begin(), places.end(), f[0]) == places.end()) return std::nullopt;
  e.place = f[0];
  auto form = KeyFormNamed(f[1]);
  if (!form) return std::nullopt;
  e.form = *form;
  e.key = platform::Trim(f[2]);
  // Only this form has a two-part key: "First|Last" becomes key "First" and key2 "Last", split at
  // the first bar. Both parts must be there; an empty first part is caught by the test that
  // follows.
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
  // One unreadable condition refuses the whole entry, because leaving it out would let the
  // correction match more players than intended. No conditions at all is allowed; the key alone
  // then decides.
  for (const std::string& item : Items(f[3])) {
    auto c = ParseCondition(item);
    if (!c) return std::nullopt;
    e.conditions.push_back(std::move(*c));
  }
  // The patch field is required, so an accepted row has exactly five fields. The qualifiers before
  // it may be empty, but their comma must be there.
  if (f.size() < 5) return std::nullopt;
  for (const std::string& item : Items(f[4])) {
    auto p = ParsePatchItem(item);
    if (!p) return std::nullopt;
    e.actions.push_back(std::move(*p));
  }
  // An entry that changes nothing is taken as a mistake in the row.
  if (e.actions.empty()) return std::nullopt;
  return e;
}

// The one vocabulary for conditions and patches: it turns a name into the record, offset and width
// to use, and the last flag of each call says whether a patch may write there. Names are tried
// from top to bottom and the first hit ends the search.
std::optional<FieldRef> FieldNamed(std::string_view name) {
  if (name == "LastName") return TextField(Source::Player, player::LastName.offset, 15, TextRead::Trimmed, true);
  if (name == "FirstName") return TextField(Source::Player, player::FirstName.offset, 15, TextRead::Trimmed, true);
  if (name == "ShortName") return TextField(Source::Player, player::ShortName.offset, 15, TextRead::Trimmed, true);
  if (name == "Bats") return TextField(Source::Player, player::Bats.offset, 1, TextRead::Stored, true);
  if (name == "Throws") return TextField(Source::Player, player::Throws.offset, 1, TextRead::Stored, true);
  if (auto f = PlayerNumberNamed(name)) {
    // These fields are writable unless listed as read-only, which leaves Year and League open to
    // conditions alone.
    f->writable = std::find(std::begin(kReadOnlyPlayerFields), std::end(kReadOnlyPlayerFields), name) ==
                  std::end(kReadOnlyPlayerFields);
    return f;
  }
  if (const Named* n = Find(kInactivePeriod, name)) return NumberField(Source::Player, n->offset, n->width, true);
  if (name.starts_with("Range.")) {
    // "Range.SS" leaves "SS", position 6, and so element 6 of the range ratings.
    const int position = PositionNamed(name.substr(6));
    if (!position) return std::nullopt;
    return NumberField(Source::Player, player::RangeRating[static_cast<std::size_t>(position)].offset, Width::Byte,
                   true);
  }
  if (auto line = LineField(name)) return line;
  if (name.starts_with("Extras.")) {
    const Named* n = Find(kExtrasFields, name.substr(7));
    if (!n) return std::nullopt;
    return NumberField(Source::Player, player::BattingExtra[kReal].offset + n->offset, n->width, true);
  }
  if (name.starts_with("Pitching.")) {
    const Named* n = Find(kPitchingFields, name.substr(9));
    if (!n) return std::nullopt;
    return NumberField(Source::Player, player::Pitching[kReal].offset + n->offset, n->width, true);
  }
  if (name.starts_with("Fielding.")) {
    // "Fielding.2B.Errors" leaves "2B.Errors"; the dot splits it into position 4 and the error
    // count. Both halves must be known.
    const std::string_view rest = name.substr(9);
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const int position = PositionNamed(rest.substr(0, dot));
    const Named* n = Find(kFieldingFields, rest.substr(dot + 1));
    if (!position || !n) return std::nullopt;
    const std::size_t element = player::FieldingElement(position, kReal);
    return NumberField(Source::Player, player::Fielding[element].offset + n->offset, n->width, true);
  }
  // Not writable: a list may ask about this value but cannot change it.
  if (name == "CorrectionsApplied")
    return NumberField(Source::Extra, CorrectionsApplied.offset, Width::Byte, false);
  if (name == "Salary") return NumberField(Source::Extra, records::player_extra::Salary.offset, Width::Long, true);
  if (name == "Team.City") return TextField(Source::Team, records::team::City.offset, 15, TextRead::Trimmed, false);
  // "Team.City5" to "Team.City8" read the same city field as a prefix of that many characters, for
  // conditions that test only how the name begins.
  for (std::size_t n : {5u, 6u, 7u, 8u})
    if (name == "Team.City" + std::to_string(n))
      return TextField(Source::Team, records::team::City.offset, 15, TextRead::Prefix, false, n);
  if (name == "Team.Year") return NumberField(Source::Team, records::team::Year.offset, Width::Integer, false);
  if (name == "Team.Abbreviation")
    return TextField(Source::Team, records::team::Abbreviation.offset, 3, TextRead::TrimmedUpper, false);
  // The one team field a patch may write; the city, year and abbreviation can only be tested.
  if (name == "Team.ManagerName")
    return TextField(Source::Team, records::team::ManagerName.offset, 20, TextRead::Trimmed, true);
  if (name == "SlotTeam.City") return TextField(Source::SlotTeam, records::team::City.offset, 15, TextRead::Trimmed, false);
  return std::nullopt;
}


// The sections named here are the places a row may give in its first field; a row with another
// place is left out and reported by its line.
const ListShape& FirstPassListShape() {
  using namespace first_pass;
  static const ListShape shape{.fileName = kFirstPassListFileName,
                               .entrySections = {kFirst, kSecond, kSecondLate, kThird},
                               .form = ListForm::Places};
  return shape;
}

// Only membership in this set is tested, so the order written here has no effect; when each place
// runs is up to whoever calls Run with its name. A new place must be added here before rows can
// use it.
const ListShape& SpacedNameListShape() {
  using namespace spaced_pass;
  static const ListShape shape{
      .fileName = kSpacedNameListFileName,
      .entrySections = {kStart, kPitchersBatting1927, kBeforeSwitchHitters, kAfterSwitchHitters, kSalaries2018,
                        kBeforeDoublePlays, kDoublePlays1950, kBeforeRbiEstimate, kAfterRbiEstimate,
                        kRunsBattedIn2017, kEnd, kTransactionDates2017, kLater},
      .form = ListForm::Places};
  return shape;
}

// Goes through the cache on each call, so a changed file is picked up at the next call outside a
// hold. Callers should ask again instead of keeping the reference.
const CorrectionList& FirstPassList() { return ProgramCorrectionList(FirstPassListShape()); }
const CorrectionList& SpacedNameList() { return ProgramCorrectionList(SpacedNameListShape()); }

}  // namespace halvar::league::corrections::lists
