// The top performances record: the categories, the entry of a performance and
// the sort.
#include "season/posting/top_performances.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "league/files/league_file_io.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/state_reset.h"
#include "season/posting/kept_file_record.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;
namespace tp = records::top_performances;
namespace pr = records::player;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;

namespace {

// Keeps a ranked list of 30 performances per category in one record of a league file. An update
// reads the record, offers the side's players to the categories, and writes it back only if
// something changed. A new performance overwrites rank 30 and the category is sorted at once, so
// rank 30 is again the lowest value and serves as the bar for the next candidate. The game scores
// and batting figures computed here also feed the single-game highs.
constexpr int kLastRank = 30;
constexpr int kMostValue = 255;
constexpr int kPitchingScoreCategory = 28;

KeptFileRecord<records::TopPerformancesRecord, platform::kept::Kept::KeptTopPerformances> gKeptTop;
// The kept record outlives a single call, so it must be forgotten whenever the program's state is
// reset.
const platform::StateResetRegistrar kKeptTopReset{"kept top performances record", [] { gKeptTop.Forget(); }};

std::filesystem::path TopFile() {
  return leaguefile::InFolder(league::League().folders.LeagueFolder, tp::kFileName).host;
}

long Nearest(double x) { return static_cast<long>(platform::RoundHalfEven(x)); }

// Sets the values to 0, so that while a list is filling up its last rank is a bar nearly any
// figure can pass.
void Initialise(records::TopPerformancesRecord& r) {
  r.Set(tp::FormatMark, tp::kFormat);
  for (int c = 1; c < tp::kCategories; ++c)
    for (int rank = 0; rank <= kLastRank; ++rank) {
      const auto e = tp::Entry(c, rank);
      r.Set(tp::Values, e, 0);
      r.Set(tp::TeamNumbers, e, 0);
      r.Set(tp::OpponentNumbers, e, 0);
      r.Set(tp::PlayerIndexes, e, 0);
      r.Set(tp::GameNumbers, e, 0);
      r.Set(tp::Months, e, 0);
      r.Set(tp::Days, e, 0);
      r.Set(tp::Codes, e, "");
      r.Set(tp::Names, e, "");
    }
}

// The one list of an entry's fields. The width, the gathering and the scattering go through it and
// so agree on the order; a field left out here would stay behind at its old rank when an entry
// moves.
template <class F>
constexpr void EachField(F&& f) {
  f(tp::Values);
  f(tp::TeamNumbers);
  f(tp::OpponentNumbers);
  f(tp::Codes);
  f(tp::PlayerIndexes);
  f(tp::Names);
  f(tp::GameNumbers);
  f(tp::Months);
  f(tp::Days);
}

// Worked out at compile time from the field types, so the buffer grows by itself when a field is
// added to the list.
constexpr std::size_t EntryWidth() {
  std::size_t width = 0;
  EachField([&](auto field) { width += decltype(field[0])::kWidth; });
  return width;
}

// The bytes of an entry, field by field.
struct EntryBytes {
  std::array<std::uint8_t, EntryWidth()> bytes{};
};

// The fields of an entry do not form one block in the record; each is found by its own offset for
// `e`. They are copied raw and packed one after another.
EntryBytes Gather(const records::TopPerformancesRecord& r, std::size_t e) {
  EntryBytes out;
  std::size_t at = 0;
  EachField([&](auto field) {
    constexpr std::size_t width = decltype(field[e])::kWidth;
    std::memcpy(out.bytes.data() + at, r.bytes.data() + field[e].offset, width);
    at += width;
  });
  return out;
}

// The reverse of `Gather`, and it relies on the same field order: the bytes must come from there.
void Scatter(records::TopPerformancesRecord& r, std::size_t e, const EntryBytes& in) {
  std::size_t at = 0;
  EachField([&](auto field) {
    constexpr std::size_t width = decltype(field[e])::kWidth;
    std::memcpy(r.bytes.data() + field[e].offset, in.bytes.data() + at, width);
    at += width;
  });
}

}  // namespace

namespace {

// A batting figure from the player's game lines, read once for all his categories.
int BattingFigureFrom(int category, const BattingCounts& b, records::ConstBattingExtrasView x, int side,
                      int place) {
  switch (category) {
    case 1: return b.PlateAppearances();
    case 2: return b.atBats;
    case 3: return b.hits;
    case 4: return b.doubles;
    case 5: return b.triples;
    case 6: return b.homeRuns;
    case 7: return x.Get(be::Runs);
    case 8: return b.runsBattedIn;
    case 9: return b.walks;
    case 10: return b.strikeouts;
    case 11: return x.Get(be::StolenBases);
    case 12: return b.TotalBases();
    // Errors and the game score are not in the lines handed over, which is why side and place are
    // passed as well.
    case 13: return GameErrors(side, place);
    case 14: return BattingGameScore(side, place);
    default: return 0;
  }
}

}  // namespace

std::array<int, 15> GameBattingFigures(int side, int place) {
  const BattingCounts b = GameBatting(side, place);
  const records::BattingExtras extras = GameExtras(side, place);
  std::array<int, 15> figures{};
  // Goes through the same switch as the top performances, so a category number means the same
  // figure in both places.
  for (int category = 1; category <= 14; ++category)
    figures[At(category)] = BattingFigureFrom(category, b, extras.line(), side, place);
  return figures;
}

namespace {

// A pitching figure from the player's game lines, read once for all his categories.
int PitchingFigureFrom(int category, const BattingCounts& a, records::ConstPitchingLineView pitching, int side,
                       int place) {
  switch (category) {
    case 20: return PitchesThrown(side, place);
    case 21: return pitching.Get(pl::OutsPitched);
    case 22: return a.hits;
    case 23: return pitching.Get(pl::EarnedRuns);
    case 24: return a.walks;
    case 25: return a.strikeouts;
    // A reliever gets 0, and since pitching figures must be above 0 to be entered, he never
    // appears in this category.
    case kPitchingScoreCategory: return place == Starter(side) ? PitchingGameScore(side, place) : 0;
    default: return 0;
  }
}

// The caller must have compared the value with rank 30 already, for that entry is overwritten
// without a further look.
void Enter(records::TopPerformancesRecord& r, int category, int value, int side, int place) {
  const int team = SideTeam(side);
  const int opponent = SideTeam(Other(side));
  // Rank 30 takes the new entry, whatever the list holds already: a game
  // posted twice is listed twice.
  const auto e = tp::Entry(category, kLastRank);
  r.Set(tp::Values, e, Held<std::uint8_t>(value));
  r.Set(tp::TeamNumbers, e, Held<std::uint8_t>(team));
  r.Set(tp::OpponentNumbers, e, Held<std::uint8_t>(opponent));
  r.Set(tp::Codes, e, Club(team).Get(records::team::Abbreviation));
  r.Set(tp::PlayerIndexes, e, place);
  r.Set(tp::Names, e, Player(side, place).Get(pr::ShortName));
  r.Set(tp::GameNumbers, e, Held<std::int16_t>(S().GameNumber));
  r.Set(tp::Months, e, Held<std::uint8_t>(engine::TheGame().Today.month));
  r.Set(tp::Days, e, Held<std::uint8_t>(G().GameDayOfMonth));
  // Sorted right away: the next comparison in this category reads rank 30 and must find the lowest
  // value there.
  SortTopPerformanceCategory(category);
}

}  // namespace

// Follows the steps of the star score but also takes off 2 points per error. For 3 hits in 4 at
// bats with a double, a home run, 2 runs, a strikeout and an error: 3 plus 7.5 rounds to 10, plus
// 4 less 2 is 12, less 0.2 rounds to 12, less 2 gives 10. The result can be negative.
int BattingGameScore(int side, int place) {
  const BattingCounts b = GameBatting(side, place);
  const records::BattingExtras extras = GameExtras(side, place);
  const auto x = extras.line();
  long s = 0;
  if (b.hits > b.doubles + b.triples + b.homeRuns && b.doubles > 0 && b.triples > 0 && b.homeRuns > 0) s += 40;
  if (b.homeRuns == 2) s += 10;
  if (b.homeRuns >= 3) s += 30;
  s += x.Get(be::Runs) + x.Get(be::StolenBases) + b.doubles + b.walks + b.hitByPitch;
  s = Nearest(s + 2.5 * b.hits);
  s += 3 * b.triples + 4 * b.homeRuns - x.Get(be::CaughtStealing) - 2 * GameErrors(side, place);
  s = Nearest(s - 0.2 * b.strikeouts);
  s = Nearest(s - 0.5 * b.atBats);
  s -= x.Get(be::GroundedIntoDoublePlays);
  return static_cast<int>(s);
}

// Example: 27 outs, 8 strikeouts, 4 hits, 2 runs of which 1 earned, and 1 walk. 50 + 27 = 77, plus
// 2 * (9 - 4) = 87, plus 8, less 8, 4, 2 and 1 gives 80.
int PitchingGameScore(int side, int place) {
  const records::PitchingLine line = GamePitching(side, place);
  const auto pitching = line.line();
  const BattingCounts a = GameAllowed(side, place);
  const int outs = pitching.Get(pl::OutsPitched);
  const int er = pitching.Get(pl::EarnedRuns);
  const int runs = pitching.Get(pl::RunsAllowed);
  int s = 50 + outs;
  // Whole innings only, by integer division: 15 to 17 outs add 2, 18 outs add 4, and 14 outs add
  // nothing.
  if (outs >= 15) s += 2 * (outs / 3 - 4);
  s += a.strikeouts - 2 * a.hits - 4 * er - 2 * (runs - er) - a.walks;
  // A bad outing ends at 0, so the score is never negative.
  return s < 0 ? 0 : s;
}

void SortTopPerformanceCategory(int category) {
  records::TopPerformancesRecord& r = S().TopPerformancesTable;
  gKeptTop.Touched();
  // The exchange sort moves equal values about, so its exact order is kept:
  // it is run on the values and ranks alone, and each entry then moved once.
  std::array<std::uint8_t, kLastRank + 1> value{};
  // `from[i]` is the rank whose entry belongs at rank `i` once the sort is done.
  std::array<int, kLastRank + 1> from{};
  for (int i = 1; i <= kLastRank; ++i) {
    value[At(i)] = r.Get(tp::Values, tp::Entry(category, i));
    from[At(i)] = i;
  }
  bool moved = false;
  for (std::size_t i = 1; i <= kLastRank; ++i)
    for (std::size_t j = i + 1; j <= kLastRank; ++j)
      if (value[j] >= value[i]) {
        // Equal values change places too. Three entries of 5, a and b already listed and c new at
        // the end, come out as c, b, a: the newest leads, and the older ones may swap among
        // themselves.
        std::swap(value[i], value[j]);
        std::swap(from[i], from[j]);
        moved = true;
      }
  if (!moved) return;
  std::array<EntryBytes, kLastRank + 1> before;
  // The entries are gathered before the first is written back, because a rank being overwritten
  // may be the source of another.
  for (int i = 1; i <= kLastRank; ++i) before[At(i)] = Gather(r, tp::Entry(category, i));
  for (int i = 1; i <= kLastRank; ++i)
    if (from[At(i)] != i) Scatter(r, tp::Entry(category, i), before[At(from[At(i)])]);
}

void UpdateTopPerformances(int side) {
  records::TopPerformancesRecord& r = S().TopPerformancesTable;
  const auto path = TopFile();
  platform::RecordFile file(path, tp::kRecordLength);
  if (!file.IsOpen() || !gKeptTop.Read(path, file, r)) return;  // left as it is
  // Most games enter no one, and then the record is not written back.
  bool entered = false;
  // A record without the expected format mark, such as one read as zeros, is started afresh. It
  // then counts as changed and is written even if no player makes a list.
  if (r.Get(tp::FormatMark) != tp::kFormat) {
    Initialise(r);
    entered = true;
  }

  for (int place = 1; place <= kRosterPlaces; ++place) {
    if (!SlotPlayer(side, place)) continue;
    // A man on the roster who neither threw a pitch nor has a place in the box score's order did
    // not take part.
    if (PitchesThrown(side, place) <= 0 && BoxScoreOrder(side, place) <= 0) continue;
    const BattingCounts b = GameBatting(side, place);
    const records::BattingExtras extras = GameExtras(side, place);
    const auto x = extras.line();
    if (b.PlateAppearances() > 0) {
      for (int c = 1; c <= 14; ++c) {
        // Capped before the comparison because the stored value is one byte: 260 pitches compete
        // as 255 and can still tie a listed 255.
        const int value = std::min(BattingFigureFrom(c, b, x, side, place), kMostValue);
        // A tie with the last rank is enough to enter. Batting game scores may be negative, and
        // the test against 0 keeps those away from the unsigned field.
        if (value >= r.Get(tp::Values, tp::Entry(c, kLastRank)) && value >= 0) {
          Enter(r, c, value, side, place);
          entered = true;
        }
      }
    }
    if (PitchesThrown(side, place) > 0) {
      const BattingCounts a = GameAllowed(side, place);
      const records::PitchingLine line = GamePitching(side, place);
      const auto pitching = line.line();
      for (int c = 20; c <= kPitchingScoreCategory; ++c) {
        const int value = std::min(PitchingFigureFrom(c, a, pitching, side, place), kMostValue);
        if (value >= r.Get(tp::Values, tp::Entry(c, kLastRank)) && value > 0) {
          Enter(r, c, value, side, place);
          entered = true;
        }
      }
    }
  }
  // A record left as read, and lying wholly in the file, stays as it is.
  const bool same = !entered && file.Length() >= r.span().size();
  if (same) {
    gKeptTop.Unchanged(r);
    return;
  }
  if (!file.Write(1, r.span())) {
    // After a failed write the file's content is uncertain, so the kept record is dropped before
    // the error is raised.
    gKeptTop.Forget();
    throw std::runtime_error("the top performances file " + path.string() + " could not be written");
  }
  gKeptTop.Written(path, r);
}

}  // namespace halvar::season
