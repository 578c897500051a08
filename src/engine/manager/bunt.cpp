// The batting side's bunt: the sacrifice from the batter's real rate, the
// pitcher at bat, the rare squeeze, and the long row of tests that call it off.
#include <cmath>
#include <cstdlib>

#include "engine/core/finder_state.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/tactics_decisions.h"
#include "engine/scoring/scoring.h"

namespace halvar::engine {
namespace {

using namespace tactics;

// The league's sacrifice-bunt correction: the replay balance of sacrifice hits
// worked out before the game (1 when the sample was too small).
double LeagueBuntFactor() { return BuntBalance(); }

// The batter's figures as the tests below use them. The `real` fields come from set 1 and the
// `replay` fields from set 2, while the totals, averages and `xbh` come from RealBattingTotals.
// `rec` points into the roster and is not owned.
struct Batter {
  const records::PlayerRecord* rec = nullptr;
  int player = 0;
  int slotPosition = 0;
  bool isPitcher = false;
  int year = 0;
  int bs = 0;
  double realSh = 0, realAb = 0, replaySh = 0, replayAb = 0, realHr = 0;
  double totalSh = 0, totalAb = 0, avg = 0, avg1 = 0, obp = 0, xbh = 0, totalHr = 0, totalDoubles = 0, hits = 0;
};

// Reads the batter once and makes no random draws. The small additions to the divisors give a
// batter without at bats an average of 0 instead of a division by zero: 30 hits in 100 at bats
// make `avg` 0.2997 and `avg1` 0.2970.
Batter ReadBatter(int side) {
  GameState& g = G();
  Batter b;
  const int slot = std::clamp(g.BattingSlot[Z(side)], 0, 10);
  b.player = BatterInSlot(side, slot);
  b.rec = &PlayerAt(side, b.player);
  b.slotPosition = g.SlotPositions[Z(side)][Z(slot)];
  // The test for a player above 0 keeps an empty slot from matching an empty pitcher's place. This
  // goes by the fielders' table, `slotPosition` by the slot's own code, so the two can differ.
  b.isPitcher = b.player > 0 && b.player == FielderAt(side, 1);
  const records::PlayerRecord& r = *b.rec;
  b.year = r.Get(pr::Year);
  b.bs = BuntSacRating(r);
  b.realSh = r.BattingBothHands(1, bl::SacrificeHits);
  b.realAb = r.BattingBothHands(1, bl::AtBats);
  b.realHr = r.BattingBothHands(1, bl::HomeRuns);
  b.replaySh = r.BattingBothHands(2, bl::SacrificeHits);
  b.replayAb = r.BattingBothHands(2, bl::AtBats);
  const auto t = r.RealBattingTotals();
  b.totalSh = t.Get(bl::SacrificeHits);
  b.totalAb = t.Get(bl::AtBats);
  b.hits = t.Get(bl::Hits);
  b.totalHr = t.Get(bl::HomeRuns);
  b.totalDoubles = t.Get(bl::Doubles);
  b.avg = b.hits / (b.totalAb + 0.1);
  b.avg1 = b.hits / (b.totalAb + 1);
  b.obp = (b.hits + t.Get(bl::Walks)) / (b.totalAb + t.Get(bl::Walks) + 1);
  b.xbh = b.totalHr + b.totalDoubles;
  return b;
}

// The power and average checks of the clearing tests: true when one calls the bunt off.
bool PowerOrAverage(const Batter& b) {
  GameState& g = G();
  bool clear = false;
  if (b.xbh > 20 + RN(30)) clear = true;
  {
    // Drawn before the test, so the number of draws does not depend on the outs; moving it into
    // the condition would shift later chances.
    const int r = RN(30);
    if (g.Outs == 1 && b.xbh > 30 + r) clear = true;
  }
  {
    const double u = Rnd();
    if (0.301 + 0.05 * u < b.avg1 && b.totalAb > 200) clear = true;
  }
  return clear;
}

// Scales the batter's sacrifices per at bat into a score and rolls against it; 10 in 500 at bats
// give 10 / 501 * 1400, about 27.9. A pitcher at bat then has that result discarded and is decided
// by separate tests.
void SacrificePath(const Batter& b, int s, double& score) {
  GameState& g = G();
  const int fielding = g.FieldingSide;
  g.PitcherHand = ThrowsLeft(PlayerAt(fielding, FielderAt(fielding, 1))) ? 1 : 2;
  double bScore = b.realSh / (b.realAb + 1);
  if (bScore == 0) bScore = b.totalSh / (b.totalAb + 1);
  bScore *= 1400;
  {
    const int r = RN(20);
    if (b.slotPosition == 2 && b.year <= 1960 + r) bScore *= 1.1;
  }
  if (b.year <= 1920 + RN(10)) bScore *= 0.85;
  double r1 = 0, r2 = 0;
  bool rates = false;
  // The minimums keep both rates above zero, so the quotient is defined. It steers the replay back
  // to the real rate: 10 in 500 against 6 in 200 gives 0.03 / 0.02 = 1.5, and the score falls to
  // 0.6 of itself.
  if (b.realSh > 3 && b.slotPosition != 1 && b.replaySh > 2 && b.replayAb > 20 && b.realAb > 20) {
    rates = true;
    r1 = b.realSh / b.realAb;
    r2 = b.replaySh / b.replayAb;
    const double q = r2 / r1;
    if (q > 1 + 0.05 * Rnd()) bScore *= 0.6;
    else if (q < 1 - 0.05 * Rnd()) bScore *= 1.4;
  }
  if (!rates) {
    // Settled: the batter's own rates, each over at least one at bat.
    r1 = b.realSh / std::max(b.realAb, 1.0);
    r2 = b.replaySh / std::max(b.replayAb, 1.0);
  }
  {
    const int a = RN(5);
    const double u = Rnd();
    const int c = RN(12);
    // A second cut for bunting well above the real rate. It can follow the first, leaving 0.36 of
    // the score.
    if (b.slotPosition != 1 && b.year <= 1995 && b.replaySh >= 2 + a && (1 + 0.3 * u) * r1 < r2 && bScore > 12 + c)
      bScore *= 0.6;
  }
  // Reached when neither the set 1 figures nor the totals hold a sacrifice: a rating of 6 gives a
  // score of 9.
  if (bScore == 0 && b.year < 1900) bScore = b.bs * 1.5;
  {
    const int r = RN(20);
    if (b.slotPosition == 1 && b.year <= 1970 + r) bScore *= 0.7;
  }
  const int era = g.GameEraCode;
  if (s == 3 && (era == 0 || (era >= 2 && b.year == Finder().GameEraYear)))
    bScore *= LeagueBuntFactor();
  // With nobody out the setting `s` plays no part in the roll; a setting of 0 is caught later by
  // ClearingTests. With outs, the score is scaled by the square of s / 3, so 27.9 at setting 2
  // becomes about 12.4.
  if (g.Outs == 0) {
    if (RN(85) <= bScore) g.SacrificeBuntOn = CallState::On;
  } else {
    const int roll = RN(110), sac = RN(4);
    if (roll < bScore * (s / 3.0) * (s / 3.0) && b.bs >= 4 + sac && b.totalSh >= 1) g.SacrificeBuntOn = CallState::On;
  }
  score = bScore;
  if (!b.isPitcher) return;

  // A pitcher at bat is judged on his own.
  g.SacrificeBuntOn = CallState::Off;
  double limit = 85;
  if (b.year <= 1950 + RN(30)) limit = 45;
  {
    const int roll = RN(100), sac = RN(2);
    if (g.Outs == 0 && roll <= limit && bScore > 0 && b.bs >= sac) g.SacrificeBuntOn = CallState::On;
  }
  const int half = RN(2);
  // These tests can only switch the call on, so one success is enough. With one out they need the
  // coin flip too.
  if (g.Outs == 0 || (g.Outs == 1 && half == 1)) {
    if (b.year >= 1970 + RN(30)) g.SacrificeBuntOn = CallState::On;
    if (0.101 + 0.051 * Rnd() > b.avg) g.SacrificeBuntOn = CallState::On;
    const int x = RN(10), y = RN(10);
    if (b.bs >= x || b.totalSh >= y) g.SacrificeBuntOn = CallState::On;
  }
  const double outs = OutsPitched(*b.rec);
  // At bats per inning pitched: 60 at bats over 540 outs, or 180 innings, give 0.33. Under 10 outs
  // it stays 0, which also avoids dividing by zero.
  const double abpi = outs >= 10 ? b.totalAb / (outs / 3) : 0;
  const double u1 = Rnd(), u2 = Rnd();
  const int minHits = RN(4);
  // A pitcher who neither bats often enough nor hits well enough leaves here with his call intact;
  // the rest can only cancel it.
  if (!(0.02 * u1 < abpi || (0.131 + 0.4 * u2 < b.avg && b.hits >= 4 + minHits))) return;
  // Shifts the batting thresholds with the league's correction: a factor of 1.1 raises them by
  // 0.1, so fewer bunts are called off.
  const double a = LeagueBuntFactor() - 1;
  auto clear = [&](bool yes) {
    if (yes) g.SacrificeBuntOn = CallState::Off;
  };
  {
    const int y = RN(30);
    const double u = Rnd();
    const int h = RN(2);
    clear(b.year <= 1950 + y && u + 0.111 + a < b.avg && h == 1);
  }
  // Four separate chances to cancel, each harder to meet. For a .250 hitter with `a` at 0, `u`
  // must fall below 0.119, 0.099, 0.079 and 0.059 in turn.
  for (double base : {0.131, 0.151, 0.171, 0.191}) {
    const double u = Rnd();
    const int h = RN(2);
    clear(u + base + a < b.avg && h == 1);
  }
  {
    const double u = Rnd();
    const int hr = RN(4), h = RN(2);
    clear(u + 0.131 + a < b.avg && b.totalHr >= hr && h == 1);
  }
  {
    const double u = Rnd();
    const int hr = RN(4), d = RN(5), h = RN(2);
    clear(u + 0.151 + a < b.avg && b.totalHr >= hr && b.totalDoubles >= d && h == 1);
  }
  {
    const double u = Rnd(), v = Rnd();
    const int r = RN(10);
    clear(0.1 + 0.1 * u < abpi && 0.101 + 0.5 * v + a < b.avg && b.year <= 1950 && r <= 8);
  }
}

// Handles a runner on third without one on first alone. It can switch the call on just for a
// pitcher and with nobody out; otherwise the Off set by DecideBunt stands.
void SqueezePath(const Batter& b, int s) {
  GameState& g = G();
  if (g.Outs == 0) {
    {
      const int r = RN(20), sac = RN(3);
      if (r == 1 && b.isPitcher && b.bs >= 3 + sac) g.SacrificeBuntOn = CallState::On;
    }
    {
      const int r = RN(20), sac = RN(3);
      if (r == 1 && b.slotPosition == 1 && b.bs >= 3 + sac) g.SacrificeBuntOn = CallState::On;
    }
    if (RN(20) == 1 && g.BasesOccupied != "123" && b.slotPosition == 1) g.SacrificeBuntOn = CallState::On;
  }
  if (s == 0) g.SacrificeBuntOn = CallState::Off;
}

// Every test here can cancel the call and none can restore it. They run even when the call is
// already off, so their draws are still made.
void ClearingTests(const Batter& b, int s) {
  GameState& g = G();
  auto clear = [&](bool yes) {
    if (yes) g.SacrificeBuntOn = CallState::Off;
  };
  const int side = g.BattingSide;
  const int rb = g.RunsBySide[Z(side)], rf = g.RunsBySide[Z(g.FieldingSide)];
  const int m = std::abs(rb - rf);
  const int n = Innings();
  {
    const int sh = RN(10), sac = RN(4), h = RN(2);
    if (b.year < 1938 && b.totalSh <= sh && b.bs < 3 + sac && h == 1) {
      const int r = RN(10), x = RN(20);
      clear(r <= 7 && b.xbh > 10 + x);
      clear(PowerOrAverage(b));
    }
  }
  {
    const int r = RN(10), hr = RN(40), sh = RN(10), sac = RN(4);
    if (r <= 8 && b.totalHr >= 10 + hr && b.totalSh <= sh && b.bs < 3 + sac) clear(PowerOrAverage(b));
  }
  clear(s == 0);
  {
    const double u = Rnd();
    clear(0.191 + 0.61 * u < b.avg && g.RunnerOnBase[2] > 0 && g.Outs > 0);
  }
  if (b.realSh == 0 && !b.isPitcher) {
    clear(b.realHr > 10 + RN(20));
    const double u = Rnd();
    const int h = RN(2);
    clear(0.271 + 0.101 * u < b.obp && h == 1);
  }
  const int slot = g.BattingSlot[Z(side)];
  // The range check comes first, so `slot + 1` stays within 2..9. From slot 9 the result is false.
  const bool pitcherNext = slot >= 1 && slot < 9 && g.SlotPositions[Z(side)][Z(slot + 1)] == 1;
  if (slot < 9 && pitcherNext) {
    clear(b.totalSh < RN(10));
    // With one out, a sacrifice would bring the pitcher up with two out.
    clear(g.Outs == 1);
  }
  const int often = RN(10);
  // A higher setting skips this block more often: at 3 a draw of 10 passes it by, at 2 it does
  // not.
  if (g.Outs > 0 && often <= 12 - s) {
    clear(m >= 3 + RN(3));
    {
      const int r = RN(2);
      clear(g.Inning >= n - 3 + r && m > 4);
    }
    if (b.isPitcher) clear(b.bs <= 1);
    else clear(b.bs <= 4 + RN(3));
  }
  {
    const int r = RN(10);
    clear(r <= 9 && m > 2 && !b.isPitcher);
  }
  {
    const int r = RN(7);
    clear(g.Inning >= n && rf >= rb + 2 && b.bs < 3 + r);
  }
  // No draw here: with `n` at 9, a side two or more runs behind from the seventh inning on does
  // not bunt.
  clear(g.Inning >= n - 2 && rb + 1 < rf);
  if (slot <= 8 && pitcherNext && g.PitchersUsedCount[Z(side)] == 1) {
    const int pitcher = FielderAt(side, 1);
    // Holds while the side's first pitcher is more than 20 pitches short of his PermanentEPC: 70
    // thrown against 100 cancels the bunt, 80 does not.
    clear(PitchesThrown(side, pitcher) + 20 < PermanentEPC(side, pitcher));
  }
  if (g.Outs == 1) {
    {
      const int r = RN(3);
      clear(b.bs <= 6 + r && g.Inning >= n - 3);
    }
    {
      const int r = RN(3);
      clear(m < 3 && g.Inning >= n - 2 && b.bs <= 7 + r);
    }
    clear(0.212 + 0.05 * Rnd() < b.avg);
    if (0.151 + 0.5 * Rnd() < b.avg && g.BasesOccupied != "1" && g.BasesOccupied != "13")
      clear(0.112 + 0.05 * Rnd() < b.avg);
  }
}

}  // namespace

// Resets the calls, lets the path for the occupied bases propose a bunt, then gives ClearingTests
// the last word. The squeeze is chosen only for a bunt that survives.
void DecideBunt() {
  GameState& g = G();
  const int side = g.BattingSide;
  if (!IsSide(side)) return;
  const int slot = std::clamp(g.BattingSlot[Z(side)], 0, 10);
  const int slotPosition = g.SlotPositions[Z(side)][Z(slot)];
  if (g.PitchByPitchMode == 1) {
    // These returns come before the reset, so the calls from an earlier pitch stay as they were.
    if (g.Balls + g.Strikes >= 1 + RN(5)) return;
    if (g.Balls == 3 && g.Strikes <= 1) return;
    // A bunt fouled off with two strikes is a strikeout, a risk left to the pitcher's slot.
    if (g.Strikes == 2 && slotPosition != 1) return;
  }
  g.SacrificeBuntOn = CallState::Off;
  g.SuicideSqueezeOn = CallState::Off;
  g.BasesOccupied.clear();
  // Bases are added in ascending order, which the comparisons with "12", "13" and "123" rely on.
  // Empty bases match neither path and the call stays off.
  for (int base = 1; base <= 3; ++base)
    if (g.RunnerOnBase[Z(base)] > 0) g.BasesOccupied += static_cast<char>('0' + base);
  const Batter b = ReadBatter(side);
  const int s = ManagerSetting(SlotTeam(side), 6);
  double score = 0;
  const std::string& bases = g.BasesOccupied;
  if (bases == "1" || bases == "2" || bases == "12" || bases == "13") SacrificePath(b, s, score);
  else if (bases == "3" || bases == "23" || bases == "123") SqueezePath(b, s);
  ClearingTests(b, s);
  if (g.SacrificeBuntOn != CallState::On) return;
  g.BuntCall = "SAC";
  auto& subs = ComputerManager().subs;
  subs.SqueezeChoice = "SAFETY";
  if (g.RunnerOnBase[3] > 0) {
    // The suicide squeeze needs both a fast runner and a good bunter: draws of 2 and 1 ask for a
    // running rating of 8 and a bunt rating of 7, and `once` must still come up 1. Otherwise
    // "SAFETY" stands.
    const int fast = RN(4), sac = RN(4), once = RN(3);
    if (PlayerAt(side, g.RunnerOnBase[3]).Get(pr::BaseRunningRating) >= 6 + fast && b.bs >= 6 + sac && once == 1) {
      g.SuicideSqueezeOn = CallState::On;
      subs.SqueezeChoice = "SUICIDE";
    }
  }
}

}  // namespace halvar::engine
