// The career slices' season records from the public database rows, and the
// choice of the seasons a slice stands for.
#include <algorithm>
#include <cmath>
#include <limits>

#include "devtools/career_slices_internal.h"
#include "devtools/history_folders.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "platform/basic.h"

namespace halvar::devtools::slices {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace pk = records::park;
namespace er = records::era;

// Maps a row's league code to the number 1 to 4 that the era lookup takes. Codes outside the
// listed ones, an empty field included, give 4.
int LeagueNumber(std::string_view code) {
  if (code == "1") return 1;
  if (code == "2") return 2;
  if (code == "NL") return 1;
  if (code == "AL") return 2;
  if (code == "AA" || code == "FL") return 3;
  return 4;
}

// Range check for the values stored through `AddInto`, `Replace` and the direct `Set` calls. The
// cast drops a fraction, so callers round first. A value outside `lo` to `hi` throws `SliceStop`
// instead of wrapping in the narrow field: passed balls, held to 0 to 255, stop at 256. A `year`
// of 0 leaves the year out of the message.
long long Fitting(double rounded, long long lo, long long hi, const Work& w, const char* field, int year) {
  const auto v = static_cast<long long>(rounded);
  if (v < lo || v > hi) {
    std::string text = "The " + std::string(field) + " of " + w.person->FullName() + " (" + w.person->key + ")";
    if (year) text += " in " + std::to_string(year);
    throw SliceStop(text + " would be " + std::to_string(v) + ", more than the field holds (" + std::to_string(hi) +
                    ").");
  }
  return v;
}

namespace {

// The passes read their counts through here as doubles, so park factors and shares can be applied
// before anything is rounded.
double Val(const CsvTable& t, std::int64_t row, int column) { return LeadingNumber(t.Field(row, column)); }

// Adds `v` to a field: the sum rounded to the nearest, halves to even.
template <class View, class F>
void AddInto(View line, F field, double v, const Work& w, const char* name, int year) {
  using T = decltype(line.Get(field));
  // Rounding happens at each addition, not once per season. Two rows of 10.4 give 10 and then
  // 20.4, stored as 20, where a single sum of 20.8 would be stored as 21. The limits come from the
  // type that the field's `Get` returns, so a wider field raises its own limit.
  const double sum = platform::RoundHalfEven(static_cast<double>(line.Get(field)) + v);
  line.Set(field, Fitting(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), w, name, year));
}

// Overwrites where `AddInto` accumulates, with the same rounding and range check. The outfield
// pass uses it to put computed figures in place of what earlier passes stored.
template <class View, class F>
void Replace(View line, F field, double v, const Work& w, const char* name, int year) {
  using T = decltype(line.Get(field));
  line.Set(field, Fitting(platform::RoundHalfEven(v), std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), w,
                          name, year));
}

// Finds the park through the catalog entries of the year, matching on the last name alone, trimmed
// and without regard to case. The first match decides. `year` indexes the run's arrays directly,
// so callers check its range first.
const records::ParkRecord& HomeParkOf(const Run& run, const Work& w, int year) {
  int park = 1;
  const std::string last = platform::UCase(platform::Trim(w.person->last));
  // Catalog indices count from 1 here: a first index of 0 ends the loop at once and leaves park 1.
  for (std::int64_t n = run.firstOfYear[static_cast<std::size_t>(year)];
       n >= 1 && n <= run.lastOfYear[static_cast<std::size_t>(year)]; ++n) {
    const auto& e = run.catalog[static_cast<std::size_t>(n)];
    if (e.Get(pr::Year) != year || platform::UCase(platform::Trim(e.Get(pr::LastName))) != last) continue;
    park = e.Get(pr::HomePark);
    break;
  }
  // A catalog park outside the table is read as park 1, as a season with no entry.
  if (park < 1 || park > league::kParkCount) park = 1;
  return league::League().parks.ParkTable[static_cast<std::size_t>(park)];
}

// Reads one park factor, where 100 is neutral, for hand 1 or 2. Years outside the factor table use
// the nearest year it has.
double Factor(const records::ParkRecord& park, pk::HandYearTable table, int hand, int year) {
  const double v = park.Get(table(hand, std::clamp(year, pk::kFirstFactorYear, pk::kLastFactorYear)));
  // A park without a factor for the year (0) is read as neutral: no division doubles a count.
  return v > 0 ? v : 100;
}

// Turns the park's percentages into a divisor in which half the weight is a neutral 100. A left
// factor of 120 gives "L" (120 + 100) / 200 = 1.10. Values other than "L" and "R" weigh right
// twice as much as left: right 110 and left 95 give (220 + 95 + 300) / 600 = 1.025.
double BattingFactor(const records::ParkRecord& park, pk::HandYearTable table, const std::string& bats, int year) {
  const double left = Factor(park, table, 1, year), right = Factor(park, table, 2, year);
  if (bats == "L") return (left + 100) / 200;
  if (bats == "R") return (right + 100) / 200;
  return (2 * right + left + 300) / 600;
}

// Half the weight is neutral here too (350 of 700), but both hands count in each case: 1 part left
// to 2.5 right for "L", otherwise 1.5 left to 2 right. For "L", left 100 and right 114 give (100 +
// 350 + 285) / 700 = 1.05. The weights must add up to 7 for a neutral park to give exactly 1.
double PitchingFactor(const records::ParkRecord& park, pk::HandYearTable table, const std::string& bats, int year) {
  const double left = Factor(park, table, 1, year), right = Factor(park, table, 2, year);
  if (bats == "L") return (left + 350 + 2.5 * right) / 700;
  return (2 * right + 1.5 * left + 350) / 700;
}

// Returns null when the league has no era season for that year, so callers test the pointer before
// use. The record belongs to the global league state and is not a copy.
const records::EraRecord* EraOf(int league, int year) {
  if (!league::IsEraSeason(year, league)) return nullptr;
  return &league::League().era.At(year, league);
}

// The shared empty vector lets a player without rows be handled by a loop that runs zero times,
// and keeps the returned reference valid after the call.
const std::vector<std::int64_t>& RowsOf(const RowIndex& index, const std::string& key) {
  static const std::vector<std::int64_t> none;
  const auto it = index.find(key);
  return it == index.end() ? none : it->second;
}

int YearOf(const CsvTable& t, std::int64_t row, int column) { return static_cast<int>(Val(t, row, column)); }

// Adds each batting row of the player into that year's season, so several rows for one year sum
// up. Hits, doubles, triples and home runs are divided by the park factor; the other counts go in
// as they stand.
void BattingPass(const Run& run, Work& w) {
  namespace b = batting;
  const CsvTable& t = run.batting;
  for (const std::int64_t r : RowsOf(run.battingOf, w.person->key)) {
    const int year = YearOf(t, r, b::kYear);
    // Must come before `Y(year)` and the park lookup, which both use the year as an index.
    if (year < 1880 || year > kLastYear) continue;
    auto& s = w.seasons[Y(year)];
    auto extra = s.BattingExtra(1);
    // Once a row of `RetirementYear` has left games in the record, further rows of that year are
    // skipped whole, before they reach the league, the totals or the career sums.
    if (year == RetirementYear && extra.Get(bx::Games) > 0) continue;
    // Each row overwrites the league, so the last one read decides it. It is set before the era
    // lookup further down, which needs the current row's league.
    w.league[Y(year)] = LeagueNumber(t.Field(r, b::kLeague));
    const auto& park = HomeParkOf(run, w, year);
    const double hitF = BattingFactor(park, pk::HitsFactor, w.person->bats, year);
    const double dblF = BattingFactor(park, pk::DoublesFactor, w.person->bats, year);
    const double triF = BattingFactor(park, pk::TriplesFactor, w.person->bats, year);
    const double hrF = BattingFactor(park, pk::HomeRunsFactor, w.person->bats, year);
    auto tot = s.RealBattingTotals();
    AddInto(extra, bx::Games, Val(t, r, b::kGames), w, "batting games", year);
    AddInto(extra, bx::StolenBases, Val(t, r, b::kStolenBases), w, "stolen bases", year);
    AddInto(extra, bx::CaughtStealing, Val(t, r, b::kCaughtStealing), w, "caught stealing", year);
    AddInto(extra, bx::Runs, Val(t, r, b::kRuns), w, "runs", year);
    AddInto(extra, bx::GroundedIntoDoublePlays, Val(t, r, b::kGroundedIntoDoublePlays), w,
            "grounded into double plays", year);
    AddInto(tot, bl::AtBats, Val(t, r, b::kAtBats), w, "at bats", year);
    // Dividing takes the park's effect out: 150 hits with a factor of 1.05 are 142.86, stored as
    // 143.
    AddInto(tot, bl::Hits, Val(t, r, b::kHits) / hitF, w, "hits", year);
    AddInto(tot, bl::Doubles, Val(t, r, b::kDoubles) / dblF, w, "doubles", year);
    AddInto(tot, bl::Triples, Val(t, r, b::kTriples) / triF, w, "triples", year);
    AddInto(tot, bl::HomeRuns, Val(t, r, b::kHomeRuns) / hrF, w, "home runs", year);
    AddInto(tot, bl::RunsBattedIn, Val(t, r, b::kRunsBattedIn), w, "runs batted in", year);
    AddInto(tot, bl::Walks, Val(t, r, b::kWalks), w, "walks", year);
    AddInto(tot, bl::Strikeouts, Val(t, r, b::kStrikeouts), w, "strikeouts", year);
    AddInto(tot, bl::IntentionalWalks, Val(t, r, b::kIntentionalWalks), w, "intentional walks", year);
    AddInto(tot, bl::HitByPitch, Val(t, r, b::kHitByPitch), w, "hit by pitch", year);
    AddInto(tot, bl::SacrificeHits, Val(t, r, b::kSacrificeHits), w, "sacrifice hits", year);
    AddInto(tot, bl::SacrificeFlies, Val(t, r, b::kSacrificeFlies), w, "sacrifice flies", year);
    // Early seasons with no strikeouts on record get an estimate from the league's rate. Fewer
    // than 10 at bats are left at 0.
    if (year < 1920 && tot.Get(bl::Strikeouts) == 0 && tot.Get(bl::AtBats) >= 10) {
      // A league without data (no hits counted) estimates nothing.
      if (const auto* era = EraOf(w.league[Y(year)], year); era && era->Get(er::Hits) < 1000) {
        // Strikeouts per hitless at bat, with the league's hits counted per 1000. The check for
        // hits below 1000 keeps the divisor positive.
        const double rate = era->Get(er::Strikeouts) / (1000 - era->Get(er::Hits));
        // Applies the rate to the player's own hitless at bats: at a rate of 0.1, 500 at bats and
        // 140 hits give 36. Halves go up here, unlike in `AddInto`.
        const double k = std::floor((tot.Get(bl::AtBats) - tot.Get(bl::Hits)) * rate + 0.5);
        tot.Set(bl::Strikeouts, Fitting(k, 0, std::numeric_limits<std::int16_t>::max(), w, "strikeouts", year));
      }
    }
    // Career sums take the raw counts, without park factor or rounding. They later decide between
    // a batter and a pitcher slice and set its target.
    w.careerAtBatsWalks += Val(t, r, b::kAtBats) + Val(t, r, b::kWalks);
  }
}

// Works like the batting pass but splits each row over two records: the pitching line takes the
// pitcher's own counts, and the real pitching totals take what batters did against him.
void PitchingPass(const Run& run, Work& w) {
  namespace p = pitching;
  const CsvTable& t = run.pitching;
  for (const std::int64_t r : RowsOf(run.pitchingOf, w.person->key)) {
    const int year = YearOf(t, r, p::kYear);
    if (year < 1880 || year > kLastYear) continue;
    auto& s = w.seasons[Y(year)];
    w.league[Y(year)] = LeagueNumber(t.Field(r, p::kLeague));
    const auto& park = HomeParkOf(run, w, year);
    const double hitF = PitchingFactor(park, pk::HitsFactor, w.person->bats, year);
    const double hrF = PitchingFactor(park, pk::HomeRunsFactor, w.person->bats, year);
    auto line = s.Pitching(1);
    auto tot = s.RealPitchingTotals();
    AddInto(line, pl::Wins, Val(t, r, p::kWins), w, "wins", year);
    AddInto(line, pl::Losses, Val(t, r, p::kLosses), w, "losses", year);
    AddInto(line, pl::Games, Val(t, r, p::kGames), w, "pitching games", year);
    AddInto(line, pl::GamesStarted, Val(t, r, p::kGamesStarted), w, "games started", year);
    AddInto(line, pl::CompleteGames, Val(t, r, p::kCompleteGames), w, "complete games", year);
    AddInto(line, pl::Shutouts, Val(t, r, p::kShutouts), w, "shutouts", year);
    AddInto(line, pl::Saves, Val(t, r, p::kSaves), w, "saves", year);
    AddInto(line, pl::OutsPitched, Val(t, r, p::kOuts), w, "outs pitched", year);
    // Kept unrounded, because the doubles and triples estimates below start from it as well.
    const double hits = Val(t, r, p::kHits) / hitF;
    AddInto(tot, bl::Hits, hits, w, "hits allowed", year);
    AddInto(line, pl::EarnedRuns, Val(t, r, p::kEarnedRuns), w, "earned runs", year);
    AddInto(tot, bl::HomeRuns, Val(t, r, p::kHomeRuns) / hrF, w, "home runs allowed", year);
    AddInto(tot, bl::Walks, Val(t, r, p::kWalks), w, "walks allowed", year);
    AddInto(tot, bl::Strikeouts, Val(t, r, p::kStrikeouts), w, "strikeouts", year);
    AddInto(tot, bl::IntentionalWalks, Val(t, r, p::kIntentionalWalks), w, "intentional walks allowed", year);
    AddInto(line, pl::WildPitches, Val(t, r, p::kWildPitches), w, "wild pitches", year);
    AddInto(tot, bl::HitByPitch, Val(t, r, p::kHitBatsmen), w, "hit batsmen", year);
    AddInto(line, pl::Balks, Val(t, r, p::kBalks), w, "balks", year);
    AddInto(line, pl::BattersFaced, Val(t, r, p::kBattersFaced), w, "batters faced", year);
    AddInto(line, pl::GamesFinished, Val(t, r, p::kGamesFinished), w, "games finished", year);
    AddInto(line, pl::RunsAllowed, Val(t, r, p::kRuns), w, "runs allowed", year);
    AddInto(tot, bl::SacrificeHits, Val(t, r, p::kSacrificeHits), w, "sacrifice hits allowed", year);
    AddInto(tot, bl::SacrificeFlies, Val(t, r, p::kSacrificeFlies), w, "sacrifice flies allowed", year);
    AddInto(line, pl::DoublePlaysInduced, Val(t, r, p::kGroundedIntoDoublePlays), w, "double plays induced", year);
    // The file has no doubles or triples allowed: the league's share of its hits.
    // A league without data (no hits counted) adds none.
    if (const auto* era = EraOf(w.league[Y(year)], year); era && era->Get(er::Hits) > 0) {
      // 100 hits in a league with 40 doubles to 250 hits add 16 doubles. The product starts from a
      // double, so no integer division can cut the share to 0.
      AddInto(tot, bl::Doubles, hits * era->Get(er::Doubles) / era->Get(er::Hits), w, "doubles allowed", year);
      AddInto(tot, bl::Triples, hits * era->Get(er::Triples) / era->Get(er::Hits), w, "triples allowed", year);
    }
    // Raw row values again. Outs are weighed against at bats plus walks to choose the kind of
    // slice, and the other sums feed the pitcher's target and the mixed role rule.
    w.careerOuts += Val(t, r, p::kOuts);
    w.careerPitchingGames += Val(t, r, p::kGames);
    w.careerSaves += Val(t, r, p::kSaves);
    w.careerStarts += Val(t, r, p::kGamesStarted);
    w.careerComplete += Val(t, r, p::kCompleteGames);
  }
}

// Gives 1 to 9 in the order of the table, 10 for an outfield row that names no single field, and 0
// for codes the passes ignore.
int PositionOf(std::string_view code) {
  static constexpr const char* kCodes[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  for (int p = 1; p <= 9; ++p)
    if (code == kCodes[p - 1]) return p;
  return code == "OF" ? 10 : 0;
}

// Adds one row to the season's line for a position from 1 to 9. Callers check both position and
// year, since both select a record.
void AddFielding(const CsvTable& t, std::int64_t r, int position, int year, Work& w, bool passedBalls) {
  namespace f = fielding;
  auto& s = w.seasons[Y(year)];
  auto line = s.Fielding(position, 1);
  AddInto(line, fl::Games, Val(t, r, f::kGames), w, "fielding games", year);
  AddInto(line, fl::Putouts, Val(t, r, f::kPutouts), w, "putouts", year);
  AddInto(line, fl::Assists, Val(t, r, f::kAssists), w, "assists", year);
  AddInto(line, fl::Errors, Val(t, r, f::kErrors), w, "errors", year);
  AddInto(line, fl::DoublePlays, Val(t, r, f::kDoublePlays), w, "fielding double plays", year);
  if (passedBalls && position == 2) {
    // Passed balls sit in the season record itself and not in the fielding line, so they get their
    // own rounding and a limit of 255.
    const double sum = platform::RoundHalfEven(s.Get(pr::PassedBalls[1]) + Val(t, r, f::kPassedBalls));
    s.Set(pr::PassedBalls[1], Fitting(sum, 0, 255, w, "passed balls", year));
  }
}

// Three passes whose order matters. The first stores the single positions and gathers undivided
// outfield rows in the `of` sums, the second adds rows split by field, and the third spreads the
// gathered sums over left, centre and right by games played. The third reads what the first
// gathered and overwrites what the second stored.
void FieldingPasses(const Run& run, Work& w) {
  namespace f = fielding;
  for (const std::int64_t r : RowsOf(run.fieldingOf, w.person->key)) {
    const CsvTable& t = run.fielding;
    const int year = YearOf(t, r, f::kYear);
    if (year < kFirstYear || year > kLastYear) continue;
    w.league[Y(year)] = LeagueNumber(t.Field(r, f::kLeague));
    const int position = PositionOf(t.Field(r, f::kPosition));
    if (position >= 1 && position <= 9) {
      AddFielding(t, r, position, year, w, true);
    } else if (position == 10 && year <= 1953) {
      w.ofGames[Y(year)] += Val(t, r, f::kGames);
      w.ofPutouts[Y(year)] += Val(t, r, f::kPutouts);
      w.ofAssists[Y(year)] += Val(t, r, f::kAssists);
      w.ofErrors[Y(year)] += Val(t, r, f::kErrors);
      w.ofDoublePlays[Y(year)] += Val(t, r, f::kDoublePlays);
    }
  }
  for (const std::int64_t r : RowsOf(run.outfieldSplitOf, w.person->key)) {
    const CsvTable& t = run.outfieldSplit;
    const int year = YearOf(t, r, f::kYear);
    if (year < kFirstYear || year > kLastYear) continue;
    w.league[Y(year)] = LeagueNumber(t.Field(r, f::kLeague));
    const int position = PositionOf(t.Field(r, f::kPosition));
    // Only the three outfield positions are taken from this table.
    if (position >= 7 && position <= 9) AddFielding(t, r, position, year, w, false);
  }
  for (const std::int64_t r : RowsOf(run.outfieldGamesOf, w.person->key)) {
    namespace o = fielding_of;
    const CsvTable& t = run.outfieldGames;
    const int year = YearOf(t, r, o::kYear);
    if (year < 1880 || year > 1953) continue;
    auto& s = w.seasons[Y(year)];
    const int columns[] = {o::kLeftField, o::kCentreField, o::kRightField};
    double total = 0;
    for (int p = 7; p <= 9; ++p) {
      // `Replace` and not `AddInto`: the games from this table supersede those the earlier passes
      // put on the same lines.
      Replace(s.Fielding(p, 1), fl::Games, Val(t, r, columns[p - 7]), w, "outfield games", year);
      // Summed from the stored games, after rounding, so that the shares below add up to 1.
      total += s.Fielding(p, 1).Get(fl::Games);
    }
    // Without outfield games there is nothing to share by, and the division below would be by
    // zero.
    if (total <= 0) continue;
    for (int p = 7; p <= 9; ++p) {
      // With 60, 30 and 10 games, 200 gathered putouts become 120, 60 and 20. Each product is
      // rounded on its own, so the three parts may miss the gathered sum by a little.
      const double share = s.Fielding(p, 1).Get(fl::Games) / total;
      if (share <= 0) continue;
      auto line = s.Fielding(p, 1);
      Replace(line, fl::Putouts, w.ofPutouts[Y(year)] * share, w, "outfield putouts", year);
      Replace(line, fl::Assists, w.ofAssists[Y(year)] * share, w, "outfield assists", year);
      Replace(line, fl::Errors, w.ofErrors[Y(year)] * share, w, "outfield errors", year);
      Replace(line, fl::DoublePlays, w.ofDoublePlays[Y(year)] * share, w, "outfield double plays", year);
    }
  }
}

}  // namespace

// Must run before `SelectSliceSeasons`, which reads the seasons and career sums filled here. The
// passes add to `w`, so a second call on the same `Work` would count the rows twice. A year's
// league comes from the last pass with a row for it, so fielding overrides pitching and pitching
// overrides batting.
void BuildSeasonRecords(const Run& run, Work& w) {
  BattingPass(run, w);
  PitchingPass(run, w);
  FieldingPasses(run, w);
}

// --- the choice of seasons ---------------------------------------------------

namespace {

// Rates one season so that seasons can be ranked. More at bats than outs pitched makes it a
// batting season, rated by runs created; otherwise, ties included, it is rated by innings and
// earned run average. A result of 0 rules the season out, since the selection takes only values
// above 0.
double SeasonValueOf(const Run& run, const Work& w, int year) {
  const auto& s = w.seasons[Y(year)];
  const auto b = s.RealBattingTotals();
  const auto x = s.BattingExtra(1);
  const auto p = s.Pitching(1);
  const double ab = b.Get(bl::AtBats), outs = p.Get(pl::OutsPitched);
  if (ab > outs) {
    const double h = b.Get(bl::Hits), bb = b.Get(bl::Walks), hbp = b.Get(bl::HitByPitch);
    const double a = h + bb + hbp - x.Get(bx::CaughtStealing) - x.Get(bx::GroundedIntoDoublePlays);
    // Each hit already counts one base, so extra-base hits add only the rest: 150 hits with 30
    // doubles, 5 triples and 20 home runs make 150 + 30 + 10 + 60 = 250.
    const double tb = h + b.Get(bl::Doubles) + 2.0 * b.Get(bl::Triples) + 3.0 * b.Get(bl::HomeRuns);
    const double bsum = tb + 0.26 * (bb + hbp) +
                        0.52 * (b.Get(bl::SacrificeHits) + b.Get(bl::SacrificeFlies) + x.Get(bx::StolenBases));
    double c = ab + bb + hbp + b.Get(bl::SacrificeHits) + b.Get(bl::SacrificeFlies);
    if (c < 1) c = 1;
    // The floor keeps a batting season eligible even when outs on the bases bring `a` to zero or
    // below.
    return std::max(a * bsum / c, 0.01);
  }
  // The extra out prevents a division by zero: 80 earned runs in 599 outs give 720 / 200 = 3.6.
  // The cap at 10 keeps `11 - era` at 1 or more, so the value below cannot turn negative.
  double era = p.Get(pl::EarnedRuns) * 9.0 / ((outs + 1) / 3);
  if (era > 10) era = 10;
  // A season rated as pitching is ruled out when the player also hit 10 or more home runs.
  if (b.Get(bl::HomeRuns) >= 10) return 0;
  if (year < 1925 && run.tables->pitcherSeasonSurnames.count(w.person->last)) return 0;
  // Grows with innings and falls with the average: 599 outs at 3.6 give 199.67 * 7.4 / 30, about
  // 49.2.
  return outs / 3 * (11 - era) / 30;
}

// Target in at bats plus walks. The share of the career falls evenly from all of it towards three
// quarters at 6200: 3100 gives 3100 * 0.875 = 2712.5. From 6200 on the target stays at 4650, with
// no jump at the border.
double BatterTarget(double p) { return p < 6200 ? p * (0.75 + 0.25 * (6200 - p) / 6200) : 0.75 * 6200; }

// Target in innings, with the same curve as for batters but a base that depends on role and era.
// The curve needs `base` in its final form, so both adjustments come first.
double PitcherTarget(const Work& w, int bestYear) {
  double base = 2600;
  // Innings per game; the added game avoids a division by zero. Short outings shrink the base, for
  // instance to 1300 for a pitcher between 2.5 and 3 innings a game.
  const double perGame = (w.careerOuts / 3) / (w.careerPitchingGames + 1);
  if (perGame < 2) base *= 0.33;
  else if (perGame < 2.5) base *= 0.4;
  else if (perGame < 3) base *= 0.5;
  double e = 1;
  if (bestYear < 1980) {
    // An earlier best year raises the base: 1930 gives 1.05. Before 1900 a tenth comes off again,
    // so 1890 gives 1.09 * 0.9 = 0.981.
    e = 1 + 0.001 * (1980 - bestYear);
    if (bestYear < 1900) e *= 0.9;
  }
  base *= e;
  const double innings = w.careerOuts / 3;
  return innings < base ? innings * (0.75 + 0.25 * (base - innings) / base) : 0.75 * base;
}

// For pitchers with many saves and many starts, drops the seasons that do not fit the main role by
// setting their value to 0. The target is already computed by then, so the rule changes which
// seasons can be picked but not how much is wanted.
void MixedRoleRule(Work& w) {
  const double sv = w.careerSaves, gs = w.careerStarts, g = w.careerPitchingGames, cg = w.careerComplete;
  if (!(w.careerOuts > w.careerAtBatsWalks && w.careerOuts >= 400 && sv >= 50 && gs >= 75 && g >= 200)) return;
  const bool relief = (sv >= 100 && sv > 1.5 * gs) || sv >= 200 || (g >= 500 && gs / g < 0.3) ||
                      (g >= 100 && gs < 0.2 * g) || (g >= 400 && gs < 0.3 * g && cg < 35);
  const bool starter = (sv < 100 && gs >= 100 && gs > 2 * sv && gs > 0.8 * g) || (g >= 300 && gs > 0.6 * g);
  // The role must be clear: if both tests hold, or neither does, all seasons stay. 60 saves and
  // 300 starts in 360 games pass only the starter test; 210 saves and 120 starts in 800 games pass
  // only the relief test.
  if (relief == starter) return;
  for (int y = 1880; y <= kLastYear; ++y) {
    const auto p = w.seasons[Y(y)].Pitching(1);
    if (relief && p.Get(pl::GamesStarted) > 4) w.value[Y(y)] = 0;
    // For a starter, a season with under half its games started goes: 40 games with 15 starts
    // compare 20 to 15.
    if (starter && p.Get(pl::Games) * 0.5 > p.Get(pl::GamesStarted)) w.value[Y(y)] = 0;
  }
}

}  // namespace

// Rates the seasons, sets a target for the career and takes the best seasons until it is reached.
// The results are left in `w.taken`, `w.share` and `w.shareTotal`.
bool SelectSliceSeasons(const Run& run, Work& w) {
  for (int y = 1875; y <= kLastYear; ++y) {
    const auto& s = w.seasons[Y(y)];
    if (s.RealBattingTotals().Get(bl::AtBats) > 0 || s.Pitching(1).Get(pl::OutsPitched) > 0)
      w.value[Y(y)] = SeasonValueOf(run, w, y);
  }
  // Returns before any season is taken or shared, so the caller can use those results only after a
  // true return.
  if (w.value[Y(RetirementYear)] > 0) return false;
  const bool pitcherSlice = w.careerOuts > w.careerAtBatsWalks;
  int bestYear = 0;
  double best = 0;
  // The strict comparison lets the earliest year win a tie; the search in the loop below does the
  // same.
  for (int y = kFirstYear; y <= kLastYear; ++y)
    if (w.value[Y(y)] > best) {
      best = w.value[Y(y)];
      bestYear = y;
    }
  const double target =
      w.careerAtBatsWalks > w.careerOuts ? BatterTarget(w.careerAtBatsWalks) : PitcherTarget(w, bestYear);
  // Has to stand between the target, which uses the best year of all rated seasons, and the
  // picking loop, which must see the zeroed values.
  MixedRoleRule(w);
  double taken = 0;
  w.taken.fill(false);
  // Each pass takes the highest rated season left. The last one is normally taken whole, so the
  // sum may go past the target.
  while (taken < target) {
    int year = 0;
    double top = 0;
    for (int y = kFirstYear; y <= kLastYear; ++y)
      if (!w.taken[Y(y)] && w.value[Y(y)] > top) {
        top = w.value[Y(y)];
        year = y;
      }
    if (!year) break;  // no candidate left: the rest of the passes would take nothing
    w.taken[Y(year)] = true;
    const auto& s = w.seasons[Y(year)];
    double share = 1;
    if (!pitcherSlice) {
      const double p = s.RealBattingTotals().Get(bl::AtBats) + s.RealBattingTotals().Get(bl::Walks);
      // Only a season larger than the whole target is cut, to the part of the target still open:
      // at a target of 400 with 100 taken, a season of 500 gets a share of 0.75 and adds 375.
      if (p > platform::RoundHalfEven(target)) share = (target - taken) / target;
      taken += p * share;
    } else {
      const double innings = s.Pitching(1).Get(pl::OutsPitched) / 3.0;
      // The same cut for pitchers, measured in innings and against the unrounded target.
      if (!(target >= innings)) share = (target - taken) / target;
      taken += s.Pitching(1).Get(pl::OutsPitched) * share / 3;
    }
    w.share[Y(year)] = share;
  }
  double total = 0;
  for (int y = kFirstYear; y <= kLastYear; ++y)
    if (w.value[Y(y)] > 0) total += w.share[Y(y)];
  // The floor keeps `shareTotal` above zero even when no share was added.
  w.shareTotal = total < 0.01 ? 0.01 : total;
  return true;
}

}  // namespace halvar::devtools::slices
