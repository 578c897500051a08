// Checked line arithmetic of the stat lines.
#include "formulas/lines.h"

#include <limits>

#include "formulas/text.h"
#include "platform/basic.h"

namespace halvar::formulas {

namespace {

using records::BattingLine;
using records::ConstBattingLineView;
namespace bl = records::batting_line;

// T is the stored field's type and only sets the limits; the value arrives as long, so it cannot
// wrap before it is compared with them.
template <class T>
int Checked(long value) {
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
    throw platform::OverflowError("statistic count out of range");
  return static_cast<int>(value);
}

// T is deduced from the field, so each count gets its own limits: in a one-byte field 200 and 100
// make 300, which is over 255 and throws.
template <class T>
int Sum(records::LineAt<BattingLine, T> f, ConstBattingLineView a, ConstBattingLineView b) {
  return Checked<T>(long{a.Get(f)} + long{b.Get(f)});
}

// Every intermediate value has to fit, not just the result: in a one-byte field 200 + 100 - 60 -
// 50 would end at 190, yet it throws at the first sum of 300.
template <class T>
int Gain(records::LineAt<BattingLine, T> f, ConstBattingLineView a, ConstBattingLineView b, ConstBattingLineView c,
         ConstBattingLineView d) {
  int v = Sum(f, a, b);
  // The two subtractions are checked apart, so an unsigned count that drops below zero after the
  // first one throws before the second.
  v = Checked<T>(long{v} - long{c.Get(f)});
  return Checked<T>(long{v} - long{d.Get(f)});
}

// A home count larger than the sum of both hands throws for an unsigned field instead of giving a
// negative road count.
template <class T>
int Road(records::LineAt<BattingLine, T> f, ConstBattingLineView a, ConstBattingLineView b, ConstBattingLineView home) {
  return Checked<T>(long{Sum(f, a, b)} - long{home.Get(f)});
}

}  // namespace

LineCounts CountsOf(ConstBattingLineView line) {
  LineCounts c;
  c.AtBats = line.Get(bl::AtBats);
  c.Hits = line.Get(bl::Hits);
  c.Doubles = line.Get(bl::Doubles);
  c.Triples = line.Get(bl::Triples);
  c.HomeRuns = line.Get(bl::HomeRuns);
  c.Walks = line.Get(bl::Walks);
  c.Strikeouts = line.Get(bl::Strikeouts);
  c.RunsBattedIn = line.Get(bl::RunsBattedIn);
  c.IntentionalWalks = line.Get(bl::IntentionalWalks);
  c.HitByPitch = line.Get(bl::HitByPitch);
  c.SacrificeHits = line.Get(bl::SacrificeHits);
  c.SacrificeFlies = line.Get(bl::SacrificeFlies);
  return c;
}

// Adds to what `sum` already holds, so a caller starts from a fresh LineCounts and may call this
// for as many lines as needed.
void AddCounts(LineCounts& sum, ConstBattingLineView line) {
  sum.AtBats += line.Get(bl::AtBats);
  sum.Hits += line.Get(bl::Hits);
  sum.Doubles += line.Get(bl::Doubles);
  sum.Triples += line.Get(bl::Triples);
  sum.HomeRuns += line.Get(bl::HomeRuns);
  sum.Walks += line.Get(bl::Walks);
  sum.Strikeouts += line.Get(bl::Strikeouts);
  sum.RunsBattedIn += line.Get(bl::RunsBattedIn);
  sum.IntentionalWalks += line.Get(bl::IntentionalWalks);
  sum.HitByPitch += line.Get(bl::HitByPitch);
  sum.SacrificeHits += line.Get(bl::SacrificeHits);
  sum.SacrificeFlies += line.Get(bl::SacrificeFlies);
}

void AddCounts(LineCounts& sum, const LineCounts& more) {
  sum.AtBats += more.AtBats;
  sum.Hits += more.Hits;
  sum.Doubles += more.Doubles;
  sum.Triples += more.Triples;
  sum.HomeRuns += more.HomeRuns;
  sum.Walks += more.Walks;
  sum.Strikeouts += more.Strikeouts;
  sum.RunsBattedIn += more.RunsBattedIn;
  sum.IntentionalWalks += more.IntentionalWalks;
  sum.HitByPitch += more.HitByPitch;
  sum.SacrificeHits += more.SacrificeHits;
  sum.SacrificeFlies += more.SacrificeFlies;
}

// Differs from SumOf in two ways: intentional walks are always included, and a total wider than
// the stored field is kept instead of throwing.
LineCounts BothHandsOf(ConstBattingLineView vsLeft, ConstBattingLineView vsRight) {
  LineCounts c;
  AddCounts(c, vsLeft);
  AddCounts(c, vsRight);
  return c;
}

// A throw from any field returns nothing, so a caller that assigns the result keeps its earlier
// counts whole, never a half-summed line.
LineCounts SumOf(ConstBattingLineView a, ConstBattingLineView b, bool withIntentionalWalks) {
  LineCounts c;
  c.AtBats = Sum(bl::AtBats, a, b);
  c.Hits = Sum(bl::Hits, a, b);
  c.Doubles = Sum(bl::Doubles, a, b);
  c.Triples = Sum(bl::Triples, a, b);
  c.HomeRuns = Sum(bl::HomeRuns, a, b);
  c.Walks = Sum(bl::Walks, a, b);
  c.Strikeouts = Sum(bl::Strikeouts, a, b);
  c.RunsBattedIn = Sum(bl::RunsBattedIn, a, b);
  c.SacrificeHits = Sum(bl::SacrificeHits, a, b);
  c.SacrificeFlies = Sum(bl::SacrificeFlies, a, b);
  c.HitByPitch = Sum(bl::HitByPitch, a, b);
  // Without the flag the count stays 0 and is not even read, so an overflow in intentional walks
  // cannot end a line that does not use them.
  if (withIntentionalWalks) c.IntentionalWalks = Sum(bl::IntentionalWalks, a, b);
  return c;
}

// The arguments are the two current lines, then their two earlier copies. Intentional walks are
// not formed and stay 0.
LineCounts GainOf(ConstBattingLineView a, ConstBattingLineView b, ConstBattingLineView c, ConstBattingLineView d) {
  LineCounts g;
  g.AtBats = Gain(bl::AtBats, a, b, c, d);
  g.Hits = Gain(bl::Hits, a, b, c, d);
  g.Doubles = Gain(bl::Doubles, a, b, c, d);
  g.Triples = Gain(bl::Triples, a, b, c, d);
  g.HomeRuns = Gain(bl::HomeRuns, a, b, c, d);
  g.Walks = Gain(bl::Walks, a, b, c, d);
  g.Strikeouts = Gain(bl::Strikeouts, a, b, c, d);
  g.RunsBattedIn = Gain(bl::RunsBattedIn, a, b, c, d);
  g.SacrificeHits = Gain(bl::SacrificeHits, a, b, c, d);
  g.SacrificeFlies = Gain(bl::SacrificeFlies, a, b, c, d);
  g.HitByPitch = Gain(bl::HitByPitch, a, b, c, d);
  return g;
}

// Hit by pitch is among the counts left at 0, so OnBaseAverage of the result would have no such
// term. Counts that are skipped are not checked either, and cannot throw.
LineCounts RoadOf(ConstBattingLineView a, ConstBattingLineView b, ConstBattingLineView home) {
  LineCounts r;
  r.AtBats = Road(bl::AtBats, a, b, home);
  r.Hits = Road(bl::Hits, a, b, home);
  r.Doubles = Road(bl::Doubles, a, b, home);
  r.Triples = Road(bl::Triples, a, b, home);
  r.HomeRuns = Road(bl::HomeRuns, a, b, home);
  r.Walks = Road(bl::Walks, a, b, home);
  r.SacrificeFlies = Road(bl::SacrificeFlies, a, b, home);
  return r;
}

// Intentional walks are left as stored whatever the flag says. The counts are cleared in the
// record behind the view, not in a copy.
void ClearCounts(records::BattingLineView line, bool strikeoutsAndRunsBattedIn) {
  line.Set(bl::AtBats, 0);
  line.Set(bl::Hits, 0);
  line.Set(bl::Doubles, 0);
  line.Set(bl::Triples, 0);
  line.Set(bl::HomeRuns, 0);
  line.Set(bl::Walks, 0);
  line.Set(bl::HitByPitch, 0);
  line.Set(bl::SacrificeHits, 0);
  line.Set(bl::SacrificeFlies, 0);
  if (strikeoutsAndRunsBattedIn) {
    line.Set(bl::Strikeouts, 0);
    line.Set(bl::RunsBattedIn, 0);
  }
}

double BattingAverage(const LineCounts& c) { return Ratio(c.Hits, c.AtBats); }

// Sacrifice hits are not in the denominator. With 100 at bats, 30 hits, 10 walks, 2 hit by pitch
// and 3 sacrifice flies this is 42 / 115, about .365.
double OnBaseAverage(const LineCounts& c) {
  return Ratio(c.Hits + c.Walks + c.HitByPitch, c.AtBats + c.Walks + c.HitByPitch + c.SacrificeFlies);
}

// Hits already gives every hit one base, so TotalBases adds only the extra ones: 30 hits with 6
// doubles, 1 triple and 4 home runs are 30 + 6 + 2 + 12 = 50 bases, .500 over 100 at bats.
double SluggingAverage(const LineCounts& c) { return Ratio(c.TotalBases(), c.AtBats); }

}  // namespace halvar::formulas
