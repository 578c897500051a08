// Testing correction entries against a player and applying their patches.
#include "league/corrections/entries.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "league/corrections/corrections.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::league::corrections::lists {

namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;

// --- the records a field lives in --------------------------------------------------

// The record of `f`, or null where the subject has none.
const std::uint8_t* RecordOf(const FieldRef& f, const Subject& s) {
  // The extra record and the slot's club are optional and give null when absent. The two shared
  // working values live in `CorrectionGlobals`, not in a record, so they give null as well and
  // callers must handle them first.
  switch (f.source) {
    case Source::Player: return s.player.bytes.data();
    case Source::Extra: return s.extra ? s.extra->bytes.data() : nullptr;
    case Source::Team: return s.team.bytes.data();
    case Source::SlotTeam: return s.slotTeam ? s.slotTeam->bytes.data() : nullptr;
    case Source::LoopIndex:
    case Source::EditStatSet: break;
  }
  return nullptr;
}

// Needed because a null from `RecordOf` has two meanings: a record that is missing, or a shared
// value that is always there.
bool IsShared(const FieldRef& f) { return f.source == Source::LoopIndex || f.source == Source::EditStatSet; }

// A qualifier on a record the subject lacks does not hold.
bool Present(const FieldRef& f, const Subject& s) { return IsShared(f) || RecordOf(f, s) != nullptr; }

// The slot's club is refused before the const is cast away, since `SubjectOf` hands it over as a
// const record. A missing record throws here, whereas a qualifier on one merely fails.
std::uint8_t* WritableRecordOf(const FieldRef& f, Subject& s) {
  if (f.source == Source::SlotTeam) throw std::logic_error("the slot's club is never patched");
  auto* data = const_cast<std::uint8_t*>(RecordOf(f, s));
  if (!data) throw std::out_of_range("no such record for this player");
  return data;
}

// --- values ------------------------------------------------------------------------

long long ReadNumber(const FieldRef& f, const Subject& s) {
  // The shared values come first, because `RecordOf` has no bytes for them and the null test below
  // would throw.
  if (f.source == Source::LoopIndex) return Shared().LoopIndex;
  if (f.source == Source::EditStatSet) return Shared().EditStatSet;
  const std::uint8_t* data = RecordOf(f, s);
  if (!data) throw std::out_of_range("no such record for this player");
  const std::uint8_t* p = data + f.offset;
  // Bytes read as 0 to 255; the wider fields are signed and little-endian, so the two bytes FF FF
  // read as -1.
  switch (f.width) {
    case Width::Byte: return *p;
    case Width::Integer: return records::LoadLE<std::int16_t>(p);
    case Width::Long: return records::LoadLE<std::int32_t>(p);
    case Width::Text: break;
  }
  throw std::logic_error("not a number field");
}

// The range test comes before any write, so a value that does not fit leaves the field as it was:
// 256 for a byte field throws and is not stored as 0.
void WriteNumber(const FieldRef& f, Subject& s, long long v) {
  if (!Fits(f.width, v)) throw platform::OverflowError("corrected value does not fit its field");
  // The cast cannot lose digits, because `Fits` admits at most a 32-bit value.
  if (f.source == Source::LoopIndex) {
    Shared().LoopIndex = static_cast<std::int32_t>(v);
    return;
  }
  if (f.source == Source::EditStatSet) {
    Shared().EditStatSet = static_cast<std::int32_t>(v);
    return;
  }
  std::uint8_t* p = WritableRecordOf(f, s) + f.offset;
  switch (f.width) {
    case Width::Byte: *p = static_cast<std::uint8_t>(v); return;
    case Width::Integer: records::StoreLE<std::int16_t>(p, static_cast<std::int16_t>(v)); return;
    case Width::Long: records::StoreLE<std::int32_t>(p, static_cast<std::int32_t>(v)); return;
    case Width::Text: break;
  }
}

// The read mode decides what a condition compares with. A five-character field holding "Ab" gives
// "Ab   " as Stored, "Ab" as Trimmed, "AB" as TrimmedUpper, and "A" as a Prefix of 1. A Stored
// comparison must therefore include the padding blanks.
std::string ReadText(const FieldRef& f, const Subject& s) {
  const std::uint8_t* data = RecordOf(f, s);
  if (!data) throw std::out_of_range("no such record for this player");
  const std::string stored(reinterpret_cast<const char*>(data + f.offset), f.length);
  switch (f.read) {
    case TextRead::Stored: return stored;
    case TextRead::Trimmed: return platform::Trim(stored);
    case TextRead::TrimmedUpper: return platform::UCase(platform::Trim(stored));
    case TextRead::Prefix: return stored.substr(0, f.prefix);
  }
  return stored;
}

// Left-aligned, cut or padded with blanks to the field's width.
void WriteText(const FieldRef& f, Subject& s, std::string_view text) {
  // The text must be brought to exactly the field's length first, since the copy below always
  // takes that many bytes.
  const std::string fixed = platform::FixedText(text, f.length);
  std::memcpy(WritableRecordOf(f, s) + f.offset, fixed.data(), f.length);
}

// Serves numbers and text alike. Text is ordered character by character, so "10" is less than "9".
// A range needs a second bound, which `Holds` tests itself for numbers; here it gives false.
template <class T>
bool CompareValues(const T& a, const Condition& c, const T& b) {
  switch (c.op) {
    case Compare::Equal: return a == b;
    case Compare::NotEqual: return a != b;
    case Compare::Less: return a < b;
    case Compare::LessEqual: return a <= b;
    case Compare::Greater: return a > b;
    case Compare::GreaterEqual: return a >= b;
    case Compare::Range: break;
  }
  return false;
}

// The same field in another part of its line family.
FieldRef Partner(const FieldRef& f, LinePart part) {
  // Keeps the field's place within its line and swaps only the line underneath it. The line
  // against left-handers is number 1 and the one against right-handers number 4. Any part other
  // than those two means the totals line.
  const bool batting = f.family == LineFamily::Batting;
  std::size_t base = 0;
  switch (part) {
    case LinePart::VsLeft: base = (batting ? player::Batting[1] : player::PitchingAllowed[1]).offset; break;
    case LinePart::VsRight: base = (batting ? player::Batting[4] : player::PitchingAllowed[4]).offset; break;
    default: base = (batting ? player::RealBattingTotals : player::RealPitchingTotals).offset; break;
  }
  FieldRef p = f;
  p.part = part;
  p.offset = base + f.lineOffset;
  return p;
}

std::string Trimmed(const records::PlayerRecord& p, records::TextAt<15> field) { return platform::Trim(p.Get(field)); }

// Gives the one string a key form compares with. The forms that test two names have no single
// string, so `KeyMatches` must handle them before it comes here.
std::string KeyOf(KeyForm form, const Subject& s) {
  const records::PlayerRecord& p = s.player;
  switch (form) {
    case KeyForm::JoinedExact: return JoinedExact(p);
    case KeyForm::JoinedCapitals: return JoinedCapitals(p);
    case KeyForm::SpacedExact: return SpacedExact(p);
    case KeyForm::SpacedCapitals: return SpacedCapitals(p);
    case KeyForm::ShortExact: return Trimmed(p, player::ShortName);
    case KeyForm::ShortCapitals: return platform::UCase(Trimmed(p, player::ShortName));
    case KeyForm::FirstExact: return Trimmed(p, player::FirstName);
    case KeyForm::FirstCapitals: return platform::UCase(Trimmed(p, player::FirstName));
    case KeyForm::LastExact: return Trimmed(p, player::LastName);
    case KeyForm::LastCapitals: return platform::UCase(Trimmed(p, player::LastName));
    case KeyForm::City: return TrimmedCity(s.team);
    case KeyForm::None:
    case KeyForm::FirstAndLast:
    case KeyForm::ShortOrLast: break;
  }
  return {};
}

// --- lines ---------------------------------------------------------------------------

// The ten counts of a full split line, in the order the totals are summed.
struct LineCount {
  // True for a 16-bit count, false for a byte. It must agree with the field's real width, or sums
  // and clears would touch the wrong bytes.
  bool integer;
  std::size_t offset;
};
// Runs batted in are not among the ten, so summing and clearing leave them as they stand, though
// `SplitEleven` does split them.
constexpr LineCount kTenCounts[] = {
    {true, bl::AtBats.offset},       {true, bl::Hits.offset},          {false, bl::Doubles.offset},
    {false, bl::Triples.offset},     {false, bl::HomeRuns.offset},     {true, bl::Walks.offset},
    {true, bl::Strikeouts.offset},   {false, bl::HitByPitch.offset},   {false, bl::SacrificeHits.offset},
    {false, bl::SacrificeFlies.offset},
};

// Replaces the old total with the sum of the two lines; nothing is added to what the total held.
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
  // The right-hand part is total minus left-hand part, not a second product, so the two always add
  // up to the total. With 101 and a share of 0.45 the product is 45.45, which gives 45 and 56. A
  // count of 1 goes wholly to the right-hand line at any share below 1.
  const double t = total.Get(f);
  const double l = std::floor(t * share);
  const auto store = [](double v) -> T {
    // Chosen at compile time from the field's type, so each count is converted to its own width.
    if constexpr (std::is_same_v<T, std::uint8_t>) return platform::ToByte(v);
    else return platform::ToInteger(v);
  };
  left.Set(f, store(l));
  right.Set(f, store(t - l));
}

// The eleven split fields with the share each takes (a at-bat share, h hit share).
void SplitEleven(records::BattingLineView left, records::BattingLineView right, records::ConstBattingLineView total,
                 double a, double h) {
  // Each count is rounded down by itself, from the totals line alone, so the order of these calls
  // does not matter.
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

}  // namespace

// Text settings such as length and read mode keep their defaults; `TextField` builds on this and
// fills them in.
FieldRef NumberField(Source source, std::size_t offset, Width width, bool writable) {
  FieldRef f;
  f.source = source;
  f.offset = offset;
  f.width = width;
  f.writable = writable;
  return f;
}

FieldRef TextField(Source source, std::size_t offset, std::size_t length, TextRead read, bool writable,
                   std::size_t prefix) {
  FieldRef f = NumberField(source, offset, Width::Text, writable);
  f.length = length;
  f.read = read;
  // Read only when the mode is Prefix.
  f.prefix = prefix;
  return f;
}

std::optional<FieldRef> PlayerNumberNamed(std::string_view name) {
  struct Named {
    std::string_view name;
    std::size_t offset;
    Width width;
  };
  // The width here is what `ReadNumber` and `WriteNumber` go by, so it must match the stored
  // field: too wide a width would also overwrite the neighbouring bytes. Names are matched
  // exactly, including case, and an unknown name gives no field. `PassedBalls` stands for the real
  // statistic set only.
  static constexpr Named kNumbers[] = {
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
      {"PassedBalls", player::PassedBalls[records::stat_set::kReal].offset, Width::Byte},
      {"AvailableFromMonth", player::AvailableFromMonth.offset, Width::Byte},
      {"AvailableFromDay", player::AvailableFromDay.offset, Width::Byte},
      {"AvailableToMonth", player::AvailableToMonth.offset, Width::Byte},
      {"AvailableToDay", player::AvailableToDay.offset, Width::Byte},
  };
  for (const Named& n : kNumbers)
    if (n.name == name) return NumberField(Source::Player, n.offset, n.width, true);
  return std::nullopt;
}

// Both ends are included: a byte takes 0 and 255 but neither -1 nor 256. No number fits a text
// field.
bool Fits(Width width, long long v) {
  switch (width) {
    case Width::Byte: return v >= 0 && v <= 255;
    case Width::Integer:
      return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
    case Width::Long:
      return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
    case Width::Text: break;
  }
  return false;
}

Subject SubjectOf(const Target& who) {
  records::PlayerExtraRecord* extra = nullptr;
  // Slots without extra records leave the pointer null, so the chain can still run for them.
  // Calling `ExtraOf` there would throw.
  if (who.slot >= 0 && who.slot < kExtraSlots) extra = &ExtraOf(who);
  const records::TeamRecord* slotTeam = nullptr;
  // The slot's club comes from the game's side table and need not be `who.club`. A side number
  // outside the team table leaves it null, and conditions on it then fail without an exception.
  const auto& sides = Game().SideTeamNumber;
  const auto& table = League().teams.TeamTable;
  if (who.slot >= 0 && static_cast<std::size_t>(who.slot) < sides.size()) {
    const auto club = sides[static_cast<std::size_t>(who.slot)];
    if (club >= 0 && static_cast<std::size_t>(club) < table.size()) slotTeam = &table[static_cast<std::size_t>(club)];
  }
  return Subject{PlayerOf(who), TeamOf(who), extra, slotTeam};
}

// Only the record's side is upper-cased, so an entry with a capitals form must carry its key in
// capitals already. `FirstAndLast` needs both names to agree, `ShortOrLast` either one.
bool KeyMatches(const Entry& e, const Subject& s) {
  const records::PlayerRecord& p = s.player;
  switch (e.form) {
    case KeyForm::None: return true;
    case KeyForm::FirstAndLast:
      return Trimmed(p, player::FirstName) == e.key && Trimmed(p, player::LastName) == e.key2;
    case KeyForm::ShortOrLast: return Trimmed(p, player::ShortName) == e.key || Trimmed(p, player::LastName) == e.key;
    default: return KeyOf(e.form, s) == e.key;
  }
}

bool Holds(const Condition& c, const Subject& s) {
  // A missing record fails every comparison, NotEqual included.
  if (!Present(c.field, s)) return false;
  if (c.field.IsText()) return CompareValues(ReadText(c.field, s), c, c.text);
  const long long v = ReadNumber(c.field, s);
  // Both bounds belong to the range: 3 to 5 holds for 3, 4 and 5.
  if (c.op == Compare::Range) return v >= c.number && v <= c.high;
  return CompareValues(v, c, c.number);
}

// `Holds` stands left of `&&` in the loop so that it is called even after a test has failed. An
// entry without conditions is decided by its key alone.
bool Matches(const Entry& e, const Subject& s) {
  bool ok = KeyMatches(e, s);
  // Every qualifier is read, as a joined test would.
  for (const auto& c : e.conditions) ok = Holds(c, s) && ok;
  return ok;
}

// Actions run in the listed order, and each one's guards are tested just before it, so they see
// what earlier actions wrote. A failed guard skips that action only. If an action throws, the
// writes before it stay.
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
      // A lower bound: with 5 given, a 3 becomes 5 and a 7 stays.
      case Step::RaiseTo:
        if (ReadNumber(a.field, s) < a.number) WriteNumber(a.field, s, a.number);
        break;
      // An upper bound: with 5 given, a 7 becomes 5 and a 3 stays.
      case Step::LowerTo:
        if (ReadNumber(a.field, s) > a.number) WriteNumber(a.field, s, a.number);
        break;
      // Adds the same count from the lines against left- and right-handers and stores it in the
      // action's field.
      case Step::Sum:
        WriteNumber(a.field, s,
                    ReadNumber(Partner(a.field, LinePart::VsLeft), s) + ReadNumber(Partner(a.field, LinePart::VsRight), s));
        break;
      // Takes the left-hand count from the total: 101 less 45 stores 56. If the left-hand count is
      // larger, the result is negative, and a byte field then throws in `WriteNumber`.
      case Step::Difference:
        WriteNumber(a.field, s,
                    ReadNumber(Partner(a.field, LinePart::Total), s) - ReadNumber(Partner(a.field, LinePart::VsLeft), s));
        break;
      // This step and the three after it work on whole lines of the player and ignore the action's
      // field and number.
      case Step::BattingTotals: RecomputeBattingTotals(s.player); break;
      case Step::PitchingTotals: RecomputePitchingTotals(s.player); break;
      case Step::BattersFaced: ComputeBattersFaced(s.player); break;
      case Step::EstimateSplits: EstimateSplitPairsFromTotals(s.player); break;
      case Step::ClearPositions:
        // Clears real games and range rating at positions 2 to 9; position 1 is left alone.
        for (int p = 2; p <= 9; ++p) {
          s.player.Fielding(p, 1).Set(records::fielding_line::Games, 0);
          s.player.Set(player::RangeRating, static_cast<std::size_t>(p), 0);
        }
        break;
      // The totals are not touched, so a totals step listed after this one would sum the cleared
      // lines to zero.
      case Step::ClearBattingSplits:
        ClearTenCounts(s.player.Batting(1));
        ClearTenCounts(s.player.Batting(4));
        break;
    }
  }
}

// True means the entry matched, even when guards held back every action in it.
bool ApplyIfMatches(const Entry& e, Subject& s) {
  if (!Matches(e, s)) return false;
  ApplyActions(e, s);
  return true;
}

void RecomputeBattingTotals(records::PlayerRecord& p) { SumLines(p.RealBattingTotals(), p.Batting(1), p.Batting(4)); }

// What a pitcher allowed is kept in batting lines, so the same summing serves here.
void RecomputePitchingTotals(records::PlayerRecord& p) {
  SumLines(p.RealPitchingTotals(), p.PitchingAllowed(1), p.PitchingAllowed(4));
}

// Walks, at-bats, hit batters, sacrifice flies and sacrifice hits: 20 + 200 + 3 + 4 + 5 stores
// 232. It reads the totals line, so the totals must be recomputed first if the splits have
// changed.
void ComputeBattersFaced(records::PlayerRecord& p) {
  const auto t = p.RealPitchingTotals();
  std::int16_t sum = platform::AddInteger(t.Get(bl::Walks), t.Get(bl::AtBats));
  sum = platform::AddInteger(sum, t.Get(bl::HitByPitch));
  sum = platform::AddInteger(sum, t.Get(bl::SacrificeFlies));
  sum = platform::AddInteger(sum, t.Get(bl::SacrificeHits));
  p.Pitching(1).Set(pl::BattersFaced, sum);
}

void EstimateSplitPairsFromTotals(records::PlayerRecord& p) {
  // Left at 1 afterwards for whoever reads the shared value next. With it at 1, the lines written
  // below are 1 and 4.
  Shared().EditStatSet = 1;
  const std::size_t k = static_cast<std::size_t>(Shared().EditStatSet);

  // Pitchers: share of the at-bats and hits against him taken by left-handed batters.
  const std::string throws = p.Get(player::Throws);
  double a = 0.3, h = 0.3;  // a throws letter other than L or R: no lean either way
  // A left-hander ends with shares of about 0.28 and 0.255, a right-hander with 0.45 and 0.46. Of
  // 205 hits off a right-hander, 0.46 gives 94.3, so 94 go to left-handed batters and 111 to
  // right-handed ones.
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
  // The starting shares are about 0.24 and 0.227 for "L", 0.31 and 0.323 for "R", and 0.26 and
  // 0.264 for any other letter, which the adjustment below passes over.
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
    // The added 1 keeps a player without games from dividing by zero. It also lowers the rate
    // slightly: 250 at-bats in 99 games count as 2.5 a game.
    const double games = static_cast<double>(p.BattingExtra(1).Get(records::batting_extras::Games)) + 1;
    if (games == 0) throw std::domain_error("division by zero");
    const double d = p.RealBattingTotals().Get(bl::AtBats) / games;
    // Below 3.0 at-bats a game the shares move further from the middle, down for "L" and up for
    // "R". At 2.5 a game an "L" batter goes to about 0.23 and 0.212, an "R" batter to 0.32 and
    // 0.338.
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
  // Both split lines are overwritten from the real totals, which themselves stay unchanged.
  SplitEleven(p.Batting(k), p.Batting(k + 3), p.RealBattingTotals(), a, h);
}

}  // namespace halvar::league::corrections::lists
