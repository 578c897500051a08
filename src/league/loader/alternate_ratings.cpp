// Alternate reality ratings of one player, and the loader's pass over a club.
#include "league/loader/alternate_ratings.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::league {
namespace {

namespace ar = records::alternate_reality;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace ex = records::batting_extras;

using formulas::RandomNumber;

// Every R(k) of the rules is a draw of its own; J(k) is R(k) - R(k).
double Jitter(int k) {
  // The draws stand in separate statements because C++ does not fix the order in which a
  // subtraction evaluates its operands; in one expression the same random sequence could give the
  // opposite sign.
  const int up = formulas::RandomNumber(k);
  const int down = formulas::RandomNumber(k);
  return static_cast<double>(up - down);
}

// Base index of `count` per `sample` at bats against a norm per 1000 at bats.
// A season missing from the era table (norm 0) rates the player at the norm
// itself rather than dividing by zero.
double BaseIndex(double count, double sample, double norm) {
  if (!(norm > 0)) return 100;
  // 150 hits in 500 at bats are 300 per 1000; against a norm of 250 that gives 120.5 before Int
  // and an index of 120. The sample must not be 0, so callers put 1 in its place.
  return platform::Int(100 * (1000 * count / sample) / norm + 0.5);
}

// The sample-size bracket 1 to 6: rising random thresholds, each with its own
// draw, the first that holds wins; `skipThird` leaves out the 20 + R(30) test.
int Bracket(double sample, bool skipThird) {
  // The thresholds are random, so equal samples can land in different brackets: 60 at bats fall in
  // bracket 4 when the fourth draw is 30 (60 < 80), but in bracket 5 when it is 10 (60 is not
  // below 60).
  if (sample < 3 + formulas::RandomNumber(3)) return 1;
  if (sample < 10 + formulas::RandomNumber(20)) return 2;
  if (!skipThird && sample < 20 + formulas::RandomNumber(30)) return 3;
  if (sample < 50 + formulas::RandomNumber(50)) return 4;
  if (sample < 100 + formulas::RandomNumber(100)) return 5;
  return 6;
}

// Bracket values by bracket 1 to 6; kNone where a bracket sets no bound.
constexpr double kNone = -1;
using BracketValues = std::array<double, 6>;

void CapByBracket(double& v, int bracket, const BracketValues& caps) {
  const double cap = caps[static_cast<std::size_t>(bracket - 1)];
  // Without the kNone test, an open bracket's -1 would act as a real cap and pull every index down
  // to it.
  if (cap != kNone && v > cap) v = cap;
}

void FloorByBracket(double& v, int bracket, const BracketValues& floors) {
  const double floor = floors[static_cast<std::size_t>(bracket - 1)];
  if (floor != kNone && v < floor) v = floor;
}

void Compress(double& v, double above) {
  // Only the part above the bound shrinks, so the ranking of players is kept: with a bound of 250,
  // 400 becomes 250 + 0.6 * 150 = 340.
  if (v > above) v = above + 0.6 * (v - above);
}

void AtMost(double& v, double cap) {
  if (v > cap) v = cap;
}

void AtLeast(double& v, double floor) {
  if (v < floor) v = floor;
}

// The shared variation of the doubles, triples and home-run indexes.
void VariationGroup(double& v) {
  // An index not above this draw leaves before the floor of 1 at the end, so a player with no home
  // runs keeps 0 instead of being lifted to 1.
  if (!(v > formulas::RandomNumber(10))) return;
  v += Jitter(20);
  if (v > 20) v += Jitter(20);
  const int third = formulas::RandomNumber(3);
  if (third == 1 && v > 50) v += Jitter(30);
  if (v < 1) v = 1;
}

// The rare swing of the hits indexes: 4 in 50 down, 4 in 50 up, by up to 20.
void OccasionalSwing(double& v) {
  // One draw decides both directions, so a single call never swings down and up.
  const int d = formulas::RandomNumber(50);
  if (d >= 1 && d <= 4) v -= formulas::RandomNumber(20);
  else if (d >= 5 && d <= 8) v += formulas::RandomNumber(20);
}

std::int16_t Stored(double v) { return platform::ToInteger(v); }

// One season's norms, per 1000 at bats.
struct Norms {
  // SeasonNorms fills these by position, so a change of order here must be made there too.
  double hits, doubles, triples, homeRuns, walks, strikeouts;
};

Norms SeasonNorms(const records::PlayerRecord& player, const EraState& era) {
  int year = player.Get(records::player::Year);
  // Year and league are corrected separately: year 1800 in league 2 reads 2011 in league 2.
  if (year < 1876 || year > 2050) year = 2011;
  int league = player.Get(records::player::League);
  if (league != 1 && league != 2) league = 1;
  const records::EraRecord& e = era.At(year, league);
  namespace er = records::era;
  return {e.Get(er::Hits), e.Get(er::Doubles), e.Get(er::Triples),
          e.Get(er::HomeRuns), e.Get(er::Walks), e.Get(er::Strikeouts)};
}

// Counts of one batting line (or the sum of two), as the rules read them.
struct Counts {
  // CountsOf and Sum fill this by position, so all three must keep the same order.
  double atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0;
};

Counts CountsOf(records::ConstBattingLineView line) {
  return {static_cast<double>(line.Get(bl::AtBats)),   static_cast<double>(line.Get(bl::Hits)),
          static_cast<double>(line.Get(bl::Doubles)),  static_cast<double>(line.Get(bl::Triples)),
          static_cast<double>(line.Get(bl::HomeRuns)), static_cast<double>(line.Get(bl::Walks)),
          static_cast<double>(line.Get(bl::Strikeouts))};
}

Counts Sum(const Counts& a, const Counts& b) {
  return {a.atBats + b.atBats,     a.hits + b.hits,   a.doubles + b.doubles,      a.triples + b.triples,
          a.homeRuns + b.homeRuns, a.walks + b.walks, a.strikeouts + b.strikeouts};
}

void DeriveBatterIndexes(const records::PlayerRecord& player, const Norms& norms, double realPitchingGames,
                         records::AlternateRealityView out) {
  const Counts c = CountsOf(player.RealBattingTotals());
  const double rawAtBats = c.atBats;
  // A player without at bats is rated on a sample of 1, which avoids a division by zero and puts
  // him among the shortest samples.
  const double n = rawAtBats == 0 ? 1 : rawAtBats;
  const bool usedAsBatter = rawAtBats > 4 && realPitchingGames < 2;

  {  // hits
    double v = BaseIndex(c.hits, n, norms.hits);
    // For example, 10 hits in 25 at bats against a norm of 250 give an index of 160; if the draws
    // put 25 at bats in bracket 3, it is cut to 100.
    CapByBracket(v, Bracket(n, false), {90, 95, 100, 110, 120, 130});
    if (v < 80 && usedAsBatter) v = 80;
    // This floor also keeps the stored index off 0, which AlternateRealityDue reads as never
    // drawn. With draws from 1 to k, the worst case is 50 - 6 - 9 - 20 = 15, and the later sample
    // correction still leaves about 14.
    AtLeast(v, 50);
    v += Jitter(7);
    if (formulas::RandomNumber(5) == 1) v += Jitter(10);
    OccasionalSwing(v);
    AtMost(v, 130);
    out.Set(ar::BatterHits, Stored(v));
  }
  {  // home runs: the compression of big sluggers holds only for the modern game
    double v = BaseIndex(c.homeRuns, n, norms.homeRuns);
    // The bracket is kept because it is used twice; a second call would draw new thresholds and
    // might answer differently. With the third test skipped, the third cap is never looked up.
    const int b = Bracket(n, true);
    CapByBracket(v, b, {90, 100, kNone, 150, 200, kNone});
    if (b == 6 && player.Get(records::player::Year) > 1949) Compress(v, 250);
    VariationGroup(v);
    AtMost(v, 800);
    out.Set(ar::BatterHomeRuns, Stored(v));
  }
  {  // triples
    double v = BaseIndex(c.triples, n, norms.triples);
    const int b = Bracket(n, true);
    CapByBracket(v, b, {90, 100, kNone, 150, 200, kNone});
    // The bound equals the final cap, so the compression shows only when the variation swings
    // down: 600 becomes 560, and a swing of -65 then leaves 495, where an uncompressed 600 would
    // end at 500.
    if (b == 6) Compress(v, 500);
    VariationGroup(v);
    AtMost(v, 500);
    out.Set(ar::BatterTriples, Stored(v));
  }
  {  // doubles
    double v = BaseIndex(c.doubles, n, norms.doubles);
    const int b = Bracket(n, true);
    CapByBracket(v, b, {90, 100, kNone, 150, 200, kNone});
    if (b == 6) Compress(v, 350);
    VariationGroup(v);
    AtMost(v, 350);
    out.Set(ar::BatterDoubles, Stored(v));
  }
  {  // walks
    double v = BaseIndex(c.walks, n, norms.walks);
    const int b = Bracket(n, true);
    CapByBracket(v, b, {90, 100, kNone, 150, 200, kNone});
    if (b == 6) Compress(v, 250);
    if (v < 30 && usedAsBatter) v = 30;
    AtLeast(v, 20);
    v += Jitter(25);
    // The variation can take an index of 20 below zero, so a lower floor is set again after it.
    AtLeast(v, 10);
    AtMost(v, 350);
    out.Set(ar::BatterWalks, Stored(v));
  }
  {  // strikeouts: a short sample is floored high, not capped
    double v = BaseIndex(c.strikeouts, n, norms.strikeouts);
    // Unlike the other batter indexes, this one is compressed in every bracket, and before the
    // floors are applied.
    Compress(v, 250);
    FloorByBracket(v, Bracket(n, true), {200, 150, kNone, 100, 80, kNone});
    AtLeast(v, 20);
    v += Jitter(25);
    AtMost(v, 350);
    out.Set(ar::BatterStrikeouts, Stored(v));
  }
}

void DerivePitcherIndexes(const records::PlayerRecord& player, const Norms& norms, double realPitchingGames,
                          records::AlternateRealityView out) {
  // EstimatePlayerSplits divides the real pitching totals into these two lines, left-handers in 1
  // and the remainder in 4, so their sum gives back the whole.
  const Counts c = Sum(CountsOf(player.PitchingAllowed(1)), CountsOf(player.PitchingAllowed(4)));
  const double n = c.atBats == 0 ? 1 : c.atBats;
  const bool noRealPitching = realPitchingGames == 0;

  {  // hits allowed
    double v = BaseIndex(c.hits, n, norms.hits);
    FloorByBracket(v, Bracket(n, false), {120, 110, 100, 90, 70, 70});
    // With draws from 1 to k, the variation takes at most 6 + 14 off this 150, so the final cap
    // leaves a man without real pitching at 130, or as low as 110 after a downward swing.
    if (noRealPitching) v = 150;
    AtMost(v, 150);
    v += Jitter(7);
    v += Jitter(15);
    OccasionalSwing(v);
    AtMost(v, 130);
    AtLeast(v, 70);
    out.Set(ar::PitcherHits, Stored(v));
  }
  // Home runs, triples and doubles allowed share one rule.
  const auto extraBases = [&](double count, double norm, ar::Integer field) {
    double v = BaseIndex(count, n, norm);
    FloorByBracket(v, Bracket(n, false), {120, 110, 100, 70, 40, 30});
    if (noRealPitching) v = 200;
    AtLeast(v, 30);
    // This cap limits the starting value only; the variation may still carry the index above 200.
    AtMost(v, 200);
    VariationGroup(v);
    AtMost(v, 350);
    out.Set(field, Stored(v));
  };
  extraBases(c.homeRuns, norms.homeRuns, ar::PitcherHomeRuns);
  extraBases(c.triples, norms.triples, ar::PitcherTriples);
  extraBases(c.doubles, norms.doubles, ar::PitcherDoubles);
  {  // walks allowed
    double v = BaseIndex(c.walks, n, norms.walks);
    FloorByBracket(v, Bracket(n, false), {120, 110, 90, 40, 30, 10});
    if (noRealPitching) v = 200;
    AtLeast(v, 10);
    AtMost(v, 300);
    // The at bats tested here are those taken against him, not his own. A man with no real
    // pitching games already stands at 200 and is not touched.
    if (v < 30 && player.RealPitchingTotals().Get(bl::AtBats) > 4 && realPitchingGames < 2) v = 30;
    AtLeast(v, 20);
    v += Jitter(25);
    AtLeast(v, 20);
    AtMost(v, 350);
    out.Set(ar::PitcherWalks, Stored(v));
  }
  {  // strikeouts: no floor after the variation, so a non-pitcher may go below 0
    double v = BaseIndex(c.strikeouts, n, norms.strikeouts);
    Compress(v, 250);
    // Many strikeouts favour a pitcher, so a short sample is capped here, while the rates that
    // count against him are floored.
    CapByBracket(v, Bracket(n, false), {110, 130, 150, 170, kNone, kNone});
    AtLeast(v, 30);
    // This must follow the floor of 30, which would otherwise raise the 10 again.
    if (noRealPitching) v = 10;
    v += Jitter(25);
    AtMost(v, 350);
    out.Set(ar::PitcherStrikeouts, Stored(v));
  }
}

// A short real sample makes a batter's hit rates less trustworthy: shrink them.
void CorrectBatterSample(const records::PlayerRecord& player, records::AlternateRealityView out) {
  const double rawAtBats = player.RealBattingTotals().Get(bl::AtBats);
  // One draw settles the factor for all five indexes. When it is 0.95, hits of 120 become 112.86
  // and walks of 100 become 90.25 before storing; in a long sample only the hits still lose 1
  // percent.
  const double f = rawAtBats < 150 + formulas::RandomNumber(100) ? 0.95 : 1.0;
  // The scaling works on the values already stored in the record, so running it twice on the same
  // draw would shrink them twice.
  const auto scale = [&](ar::Integer field, double factor) { out.Set(field, Stored(out.Get(field) * factor)); };
  scale(ar::BatterHits, 0.99 * f);
  scale(ar::BatterDoubles, f);
  scale(ar::BatterTriples, f);
  scale(ar::BatterHomeRuns, f);
  scale(ar::BatterWalks, f * f);
}

void DeriveDurability(const records::PlayerRecord& player, double realPitchingGames,
                      records::AlternateRealityView out) {
  // The start is the player's own durability, not the value drawn last time, so repeated loads do
  // not add up their variation.
  double d = player.Get(records::player::Durability);
  d += Jitter(4);
  if (formulas::RandomNumber(15) == 1) d += Jitter(5);
  const int a = formulas::RandomNumber(5);
  const int b = formulas::RandomNumber(10);
  if (d >= a && b == 1) d += formulas::RandomNumber(10);
  const int c = formulas::RandomNumber(10);
  // Eight times in ten, a man with more than 2 real pitching games is raised: 5 becomes 7.5, while
  // 8 becomes 11.4 and is cut to 10 below.
  if (c <= 8 && realPitchingGames > 2) d = 1.3 * d + 1;
  // The limits are applied before the conversion because the variation can leave a negative
  // number, which a byte cannot hold.
  if (d < 1) d = 1;
  if (d > 10) d = 10;
  out.Set(ar::Durability, platform::ToByte(d));
}

}  // namespace

void DeriveAlternateRealityRatings(const records::PlayerRecord& player, records::PlayerExtraRecord& extra,
                                   const EraState& era) {
  const Norms norms = SeasonNorms(player, era);
  const double realPitchingGames = player.Pitching(1).Get(pl::Games);
  records::AlternateRealityView out = extra.AlternateReality();
  DeriveBatterIndexes(player, norms, realPitchingGames, out);
  DerivePitcherIndexes(player, norms, realPitchingGames, out);
  // This rescales what DeriveBatterIndexes has stored, so it must come after it.
  CorrectBatterSample(player, out);
  DeriveDurability(player, realPitchingGames, out);
}

void DeriveTeamAlternateRealityRatings(int club, int slot) {
  if (League().rules.LeagueRules.Get(records::league_rules::AlternateRealityRatings) != 1) return;
  if (slot < 0 || slot >= kExtraSlots) return;
  TeamLoaderState& loader = TeamLoader();
  const std::size_t s = static_cast<std::size_t>(slot);
  // Places count from 1; place 0 is not visited. The same slot and place index both tables, which
  // ties a player to his extra record.
  for (int p = 1; p <= kRosterPlaceCount; ++p) {
    const std::size_t i = static_cast<std::size_t>(p);
    const records::PlayerRecord& player = loader.GamePlayers[s][i];
    records::PlayerExtraRecord& extra = loader.GamePlayers2[s][i];
    if (player.Get(records::player::TeamNumber) != club) continue;
    if (AlternateRealityDue(player, extra)) DeriveAlternateRealityRatings(player, extra, League().era);
  }
}

bool AlternateRealityDue(const records::PlayerRecord& player, const records::PlayerExtraRecord& extra) {
  // Both counts must be low: three replay games as a pitcher end the redrawing even for a man who
  // has never batted.
  const bool fewReplayGames =
      player.Pitching(2).Get(pl::Games) <= 2 && player.BattingExtra(2).Get(ex::Games) <= 2;
  return fewReplayGames || extra.AlternateReality().Get(ar::BatterHits) == 0;
}

}  // namespace halvar::league
