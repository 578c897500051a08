// The batting side's steal: at most one runner, chosen by the bases, weighed
// by the count, the score, the inning, the manager's settings and the runner's
// real record (estimated for old seasons).
#include <cmath>
#include <cstdlib>

#include "engine/manager/manager_common.h"
#include "engine/manager/tactics_decisions.h"
#include "league/files/era.h"
#include "league/files/league_state.h"

namespace halvar::engine {
namespace {

using namespace tactics;

// Gives the weight, by count and outs, that `DecideSteal` multiplies by 1.21 and sets against a
// roll of 100. Rows are balls and columns strikes: at 2-1 the 60 becomes 72.6, at 0-0 the 15
// becomes 18.15. An impossible count falls back to 25 instead of reading past the table.
int CountValue(int balls, int strikes, int outs) {
  static constexpr int kTable[4][3] = {{15, 35, 35}, {15, 15, 50}, {30, 60, 20}, {15, 15, 70}};
  if (balls < 0 || balls > 3 || strikes < 0 || strikes > 2) return 25;
  // Tested before the table, whose 70 for 3-2 would otherwise apply. 100 times 1.21 gives 121, so
  // the roll does not hold the runner.
  if (balls == 3 && strikes == 2 && outs == 2) return 100;
  return kTable[balls][strikes];
}

// The score and length of the game as one steal decision sees them: `rb` the batting side's runs,
// `rf` the fielding side's, `m` the margin whoever leads, `n` the scheduled innings. `K` stretches
// or shrinks a required chance by the manager's setting.
struct Context {
  int side = 0;
  int rb = 0, rf = 0, m = 0, n = 9;
  double scale = 1;  // K(x) = scale x
  double K(double x) const { return scale * x; }
};

// A snapshot: later changes to the game state do not reach it. The setting passed in affects only
// `scale`.
Context Read(int setting) {
  const GameState& g = G();
  Context c;
  c.side = g.BattingSide;
  c.rb = g.RunsBySide[Z(g.BattingSide)];
  c.rf = g.RunsBySide[Z(g.FieldingSide)];
  c.m = std::abs(c.rb - c.rf);
  c.n = Innings();
  c.scale = SettingScale(setting);
  return c;
}

// Starts from the attempt flag for third base, and each test after it can only turn the steal off.
// The rolls are made even once the answer is no, so moving one behind a condition would change how
// many rolls a call makes.
void StealHome() {
  GameState& g = G();
  const int s = ManagerSetting(SlotTeam(g.BattingSide), 4);
  const Context c = Read(s);
  const int h = g.RunnerOnBase[3];
  const int chance = g.StealSuccessChance[3];
  bool go = g.StealAttempt[3] == 1;
  if (c.rb < c.rf) go = false;
  if (g.Inning <= 3) go = false;
  // In nine innings this begins with the 6th. As a trailing side is already refused, it stops a
  // side ahead by four or more.
  if (c.m > 3 && g.Inning > c.n - 4) go = false;
  {
    const int r = RN(15);
    if (g.Inning > c.n - 3 && chance < c.K(40) + r) go = false;
  }
  if (PlayerAt(c.side, h).Get(pr::BaseRunningRating) < 7 + RN(3)) go = false;
  if (RN(2) == 1) go = false;
  if (s == 0) go = false;
  if (g.Outs == 2) go = false;
  {
    // From the 7th of nine innings on, only a roll above 8 lets the runner go.
    const int r = RN(10);
    if (g.Inning >= c.n - 2 && r <= 8) go = false;
  }
  if (!go) return;
  g.StealOn = CallState::On;
  g.RunnersGoing[3] = 1;
}

// Weighs the runner on second under setting 3. A specialist skips the first block of late-inning
// and chance tests and may be sent again further down, so the order of the tests decides who is
// held.
void StealThird() {
  GameState& g = G();
  const int s = ManagerSetting(SlotTeam(g.BattingSide), 3);
  const Context c = Read(s);
  const int t = g.RunnerOnBase[2];
  const records::PlayerRecord& rec = PlayerAt(c.side, t);
  const bool specialist = IsSpecialistRunner(rec);
  const int chance = g.StealSuccessChance[2];
  bool go = g.StealAttempt[2] == 1;
  if (!specialist) {
    if (c.m > 3 && g.Inning > c.n - 4) go = false;
    {
      const int r = RN(10);
      if (g.Inning > c.n - 3 && chance < c.K(52) + r) go = false;
    }
    if (RN(3) == 1) go = false;
  }
  // From 1887 on, a record without a steal or a caught stealing means he does not run; in earlier
  // seasons an empty record is not held against him.
  if (StolenBases(rec) == 0 && CaughtStealing(rec) == 0 && rec.Get(pr::Year) >= 1887) go = false;
  if (g.Outs == 2) go = false;
  if (c.rb < c.rf && g.Inning >= c.n - 3) go = false;
  if (c.m >= 4 && g.Inning >= 7) go = false;
  if (s == 0) go = false;
  {
    const int r = RN(10);
    // The one place where `go` can come back on: a good enough chance overrides each refusal above
    // for a specialist. Only the tests below can still stop him, so a test moved across this line
    // changes its meaning.
    if (specialist && chance > 40 + r) go = true;
  }
  if (c.rf >= c.rb + 2 && g.Inning >= c.n - 1) go = false;
  if (c.m >= 3 && g.Inning >= c.n - 1) go = false;
  {
    const int r = RN(2);
    if (c.m >= 2 && g.Inning >= c.n - 1 && g.Outs >= r) go = false;
  }
  if (!go) return;
  g.StealOn = CallState::On;
  g.RunnersGoing[2] = 1;
  // Once the lead runner is committed, the man on first may join in a double steal. He needs his
  // own chance of 55 plus a roll and real steals at least equal to a second roll.
  const int first = g.RunnerOnBase[1];
  const int r20 = RN(20), r10 = RN(10);
  if (first > 0 && g.StealSuccessChance[1] >= 55 + r20 && StolenBases(PlayerAt(c.side, first)) >= r10)
    g.RunnersGoing[1] = 1;
}

// Works in three stages: a success rate from the runner's record, a first yes from that rate and
// the current chance, then refusals by score, inning and bases. The caller must have filled
// `BasesOccupied`.
void StealSecond(int s) {
  GameState& g = G();
  const Context c = Read(s);
  const int f = g.RunnerOnBase[1];
  const records::PlayerRecord& rec = PlayerAt(c.side, f);
  const bool specialist = IsSpecialistRunner(rec);
  const int year = rec.Get(pr::Year);
  double stolen = StolenBases(rec);
  const double caught = CaughtStealing(rec);
  double attempts = std::max(stolen + caught, 1.0);

  bool orderStole = false;
  for (int k = 1; k <= 9; ++k)
    if (StolenBases(PlayerAt(c.side, BatterInSlot(c.side, k))) > 0) orderStole = true;
  // If none of the nine batters has a steal before 1920, the runner's total is estimated from his
  // running rating and his league's season. Rating 5, league steals 40 and hits plus walks 1599
  // give 0.5 * 40 / 1600 = 0.0125; over 600 at bats and walks that makes 7.5 steals.
  if (year < 1920 && !orderStole) {
    const int y = std::max(year, 1876);
    int lg = rec.Get(pr::League);
    if (lg < 1 || lg > 5) lg = 1;
    const auto& row = league::League().era.At(std::min(y, 2100), lg);
    double rate = row.Get(records::era::StolenBases);
    if (y < 1900 && rate < 35) rate = 35;
    const double work = rec.Get(pr::BaseRunningRating) / 10.0 * rate /
                        (row.Get(records::era::Hits) + row.Get(records::era::Walks) + 1);
    const auto real = rec.RealBattingTotals();
    const int plate = static_cast<std::int16_t>(real.Get(bl::AtBats) + real.Get(bl::Walks));
    stolen = plate * work;
  }
  attempts = caught + stolen;
  // Before 1940, steals without any caught stealing are taken as a gap in the record, and the
  // attempts are estimated. For 30 steals, 30 / 0.80 * 1.1 + 1 = 42.25 attempts, a success rate of
  // 71.
  if (caught == 0 && stolen > 0 && year < 1940) {
    const double p = stolen > 40 ? 0.88 : stolen > 35 ? 0.83 : stolen > 25 ? 0.80 : stolen > 20 ? 0.75
                     : stolen > 10 ? 0.67 : stolen > 4 ? 0.66 : 0.60;
    attempts = stolen / p * 1.1 + 1;
  }
  // Keeps the division below from meeting zero for a runner with no record.
  if (attempts < 1) attempts = 1;
  const int success = static_cast<int>(std::nearbyint(stolen / attempts * 100));
  // A zero or negative correction to the required chances, so older seasons run more freely. Each
  // branch makes its own roll, which blurs the borders: a 1930 player gets -3 if the first roll is
  // 11 or more, otherwise -9.
  int era = 0;
  if (year <= 1919 + RN(20)) era = -3;
  else if (year <= 1950 + RN(20)) era = -9;
  else if (year <= 1979 + RN(20)) era = -6;
  else if (year <= 1999) era = -2;

  const int chance = g.StealSuccessChance[1];
  bool go = false;
  if (g.StealAttempt[1] == 1) {
    if (RN(100) <= 75 + 3 * s) go = true;
    // Holds him when the present chance is well below his usual rate: with success 71, chance 60
    // and a draw of 0.5, 63.5 exceeds 60. The two tests that follow can still send him.
    if (success - 5 - 5 * Rnd() > chance) go = false;
    if (chance >= success + RN(4)) go = true;
    const double u = Rnd();
    const int half = RN(2), many = RN(30);
    if (half == 1 && stolen >= 90 + many && success - 10 * u <= chance) go = true;
  }
  if (specialist && chance > 50) go = true;
  if (!specialist) {
    {
      const int a = RN(2), b = RN(10);
      if (g.Inning >= c.n - 3 && c.rf > c.rb + 3 + a && chance < c.K(71) + b + era) go = false;
    }
    {
      const int a = RN(2), b = RN(10);
      if (g.Inning >= c.n - 2 && c.rf > c.rb + a && chance < c.K(68) + b + era) go = false;
    }
    {
      const int b = RN(15);
      if (g.Inning >= c.n - 1 && c.rb < c.rf && chance < c.K(70) + b + era) go = false;
    }
    {
      const int a = RN(2), b = RN(3);
      if (g.Inning >= c.n - 2 + a && c.m >= 3 + b && chance < 95) go = false;
    }
    {
      const int a = RN(2);
      if (g.Inning >= c.n - 1 && c.m >= 3 + a) go = false;
    }
    if (StolenBases(rec) == 0 && CaughtStealing(rec) == 0 && year >= 1887) go = false;
    if (g.Inning >= 7 && chance < c.K(success - 10) + era) go = false;

    const int r4 = RN(4), r10 = RN(10), r5 = RN(5), r3 = RN(3), r20 = RN(20);
    // He escapes the caution in two ways: `r4` not 1, steals of at least 10 plus `r10` and a
    // chance above 77 plus `r5`; or `r3` not 1 and steals of at least 50 plus `r20`.
    const bool cautious = (r4 == 1 || stolen < 10 + r10 || chance <= 77 + r5) && (r3 == 1 || stolen < 50 + r20);
    if (cautious) {
      // A higher setting tolerates a wider margin. With setting 1 in nine innings, a margin of 1
      // stops him from the 8th and 3 from the 7th.
      if (c.m >= s && g.Inning >= c.n - 1) go = false;
      if (c.m >= s + 2 && g.Inning >= c.n - 2) go = false;
      if (c.m >= s + 4 && g.Inning >= c.n - 3) go = false;
      if (c.rb > c.rf + 6) go = false;
      {
        const int a = RN(2), b = RN(2);
        if (g.BasesOccupied == "13" && g.Outs <= a && b == 1) go = false;
      }
      if (c.m >= 5 && g.Inning >= c.n - 2) go = false;
      if (c.m >= 3 && g.Inning >= c.n - 1) go = false;
    }
  }
  // From here on the tests bind specialists too, and nothing turns `go` back on.
  if (s == 0) go = false;
  {
    const int r = RN(20);
    if (c.K(success) > chance + 10 && stolen < 80 + r) go = false;
  }
  {
    const int r = RN(10);
    if (g.Outs == 0 && success < c.K(44) + era + r) go = false;
  }
  {
    const int r = RN(4);
    if (g.BattingSlot[Z(c.side)] <= 5 && g.RunnerOnBase[3] > 0 && g.Outs == 2 && r == 1) go = false;
  }
  if (c.rf == c.rb + 1 && g.RunnerOnBase[3] > 0 && g.Inning >= c.n) go = false;
  if (c.rb == c.rf && g.RunnerOnBase[3] > 0 && g.Inning >= c.n) go = false;
  {
    const int r = RN(20);
    if (g.BasesOccupied == "13" && chance < c.K(66) + r + era) go = false;
  }
  const int slot = std::clamp(g.BattingSlot[Z(c.side)], 0, 10);
  // Position 1 is the pitcher: a runner caught for the third out would leave him to lead off the
  // next inning.
  if (g.SlotPositions[Z(c.side)][Z(slot)] == 1 && g.Outs == 2) go = false;
  if (g.Outs == 2 && g.Inning >= c.n - 1 && c.rb < c.rf && chance < 85 + era) go = false;
  if (chance < 20 + RN(10)) go = false;
  if (c.rf >= c.rb + 2 && g.Inning >= c.n - 1) go = false;
  // More than 20 outs pitched, seven innings or more, marks a runner who is used as a pitcher.
  if (OutsPitched(rec) > 20) go = false;
  if (!go) return;
  g.StealOn = CallState::On;
  g.RunnersGoing[1] = 1;
}

}  // namespace

// Leaves everything unflagged unless one helper decides to go. Empty and loaded bases match no
// helper.
void DecideSteal() {
  GameState& g = G();
  const int side = g.BattingSide;
  if (!IsSide(side)) return;
  if (g.PitchByPitchMode == 1 && RN(100) > CountValue(g.Balls, g.Strikes, g.Outs) * 1.21) return;
  const int s = ManagerSetting(SlotTeam(side), 2);
  // Rebuilt from the runners, lowest base first, so first and third give "13". It must precede the
  // helpers, since `StealSecond` compares this text.
  g.BasesOccupied.clear();
  for (int base = 1; base <= 3; ++base)
    if (g.RunnerOnBase[Z(base)] > 0) g.BasesOccupied += static_cast<char>('0' + base);
  const Context c = Read(s);
  // In nine innings a side gives up running when four behind from the 6th, three from the 7th or
  // two from the 8th.
  if (g.Inning >= c.n - 3 && c.rf >= c.rb + 4) return;
  if (g.Inning >= c.n - 2 && c.rf >= c.rb + 3) return;
  if (g.Inning >= c.n - 1 && c.rf >= c.rb + 2) return;
  if (c.m >= 5) return;
  if (c.m >= 4 && g.Inning >= c.n - 1) return;
  if (c.m >= 3 && g.Inning >= c.n) return;
  const std::string& bases = g.BasesOccupied;
  if (bases == "1" || bases == "13") StealSecond(s);
  else if (bases == "2" || bases == "12") StealThird();
  else if (bases == "3" || bases == "23") StealHome();
}

}  // namespace halvar::engine
