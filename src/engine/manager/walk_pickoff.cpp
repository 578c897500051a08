// The fielding side's intentional walk and its throw over to first.
#include <cstdlib>

#include "engine/manager/manager_common.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/tactics_decisions.h"
#include "engine/core/play_values.h"
#include "formulas/state.h"
#include "league/files/era.h"
#include "league/loader/current_stat_lines.h"
#include "platform/basic.h"
#include "engine/manager/real_batting_line.h"

namespace halvar::engine {
namespace {

using namespace tactics;

// Bounds made of uniform multiples and whole numbers alone (a draw of whole
// numbers too) compare in single precision.
float F(double x) { return static_cast<float>(x); }

// One batter's real runs created and batting average against a single pitching hand.
struct Lines {
  double rc = 0, avg = 0;
};
// `another`: the next stat line read is the next batter's, made at once.
Lines RealLines(int side, int player, int hand, bool another = false) {
  // With `another` set, this read must be followed directly by the next batter's, which is why
  // DecideIntentionalWalk makes its two calls in that order.
  const RealHandFigures figures =
      another ? FormatRealBattingHandsBeforeAnother(side, player) : FormatRealBattingHands(side, player);
  return {figures.runsCreated[Z(hand - 1)], figures.average[Z(hand - 1)]};
}

// Name and year must both match; an empty name setting switches the exception off.
bool SpecialBatter(const records::PlayerRecord& p) {
  const auto& s = ComputerManager().settings;
  return !s.WalkAlwaysLastName.empty() && LastName(p) == s.WalkAlwaysLastName && p.Get(pr::Year) == s.WalkAlwaysYear;
}

}  // namespace

// Works in three passes: rules that raise `go`, rules that cancel it (with a few exceptions that
// raise it again), then vetoes on the stored call. Most blocks draw their random numbers before
// testing anything, so a draw is used up even when the test fails; moving one inside a condition
// would shift every later draw.
void DecideIntentionalWalk() {
  GameState& g = G();
  g.IntentionalWalkOn = CallState::Off;
  const int batting = g.BattingSide, fielding = g.FieldingSide;
  if (!IsSide(batting) || !IsSide(fielding)) return;
  const int gate = RN(100);
  // In pitch-by-pitch mode the question is mostly dropped once the count has left 0-0.
  if (g.PitchByPitchMode == 1 && gate <= 75 && g.Balls + g.Strikes != 0) return;
  const records::PlayerRecord& batter = PlayerAt(batting, g.CurrentBatter);
  const double ibb = batter.BattingBothHands(1, bl::IntentionalWalks);
  bool go = false;
  if (g.Inning < 2 + RN(2)) return;
  const int s = ManagerSetting(SlotTeam(fielding), 18);
  if (s == 0) return;
  int year = batter.Get(pr::Year);
  // An out-of-range year or league falls back to 2009 and league 1, so the era lookup below gets a
  // usable key.
  if (year < 1880 || year > 2050) year = 2009;
  int lg = batter.Get(pr::League);
  if (lg < 1 || lg > 2) lg = 1;
  const auto& era = league::League().era.At(year, lg);
  const records::PlayerRecord& pitcher = PlayerAt(fielding, g.CurrentPitcher);
  // Anything other than "R" counts as 1, which is why the left-on-left veto further down asks
  // ThrowsLeft instead.
  const int hand = pitcher.Get(pr::Throws) == "R" ? 2 : 1;
  const Lines mine = RealLines(batting, g.CurrentBatter, hand, true);
  double rc = mine.rc;
  const double hitsRate = era.Get(records::era::Hits), homerRate = era.Get(records::era::HomeRuns);
  // The additions stack, so a batter's runs weigh more in a low-scoring era: a hits rate of 245
  // with a home run rate of 14 adds 1.2.
  if (hitsRate < 250) rc += 0.3;
  if (hitsRate < 260) rc += 0.3;
  if (homerRate < 20) rc += 0.3;
  if (homerRate < 15) rc += 0.3;
  if (year == 1967) rc += 1;
  const double avg = mine.avg;
  const int slot = g.BattingSlot[Z(batting)];
  const int nextSlot = slot >= 9 ? 1 : slot + 1;
  const int next = BatterInSlot(batting, nextSlot);
  const double nrc = RealLines(batting, next, hand).rc;

  const int rb = g.RunsBySide[Z(batting)], rf = g.RunsBySide[Z(fielding)];
  const int m = std::abs(rb - rf);
  const int runners = static_cast<int>(g.BasesOccupied.size());
  const int n = Innings();
  // The slot is clamped before it is used as an index; the next slot wraps from 9 to 1 above.
  const bool pitcherBats = g.SlotPositions[Z(batting)][Z(std::clamp(slot, 0, 10))] == 1;
  const auto real = batter.RealBattingTotals();

  {
    // In a nine-inning game any margin will do through the sixth; from the seventh it must be
    // three runs or fewer.
    const int r = RN(20);
    if (g.RunnerOnBase[1] == 0 && g.Outs <= 1 && ibb >= 15 + r && (g.Inning <= n - 3 || m <= 3)) go = true;
  }
  {
    const int r = RN(3);
    if (g.Outs <= 1 && ((F(rc) > 3 && F(nrc) < r) || g.SlotPositions[Z(batting)][9] == 1)) {
      if (rc - 2.5 - RN(3) > nrc) go = true;
    }
  }
  {
    const double a = Rnd(), b = Rnd();
    // The batter must be good in himself and clearly better than the man behind him: with both
    // draws at 0.5 he needs more than 3 and a gap above 1.85.
    if (F(2 * a + 2) < F(rc) && nrc + 1.6 + 0.5 * b < rc && m <= 3) {
      const double c = Rnd();
      if (nrc + 2 + c < rc && g.Outs <= 1) go = true;
      if (nrc + 1 < rc && g.Outs == 2) go = true;
    }
  }
  {
    const double d = Rnd();
    if (nrc + 2 + d < rc && m == 3) {
      const int a = RN(2), b = RN(2);
      if (g.Outs <= a && F(rc) > 4 + b) go = true;
    }
  }
  {
    const int r = RN(50);
    const auto line = batter.Batting(g.PitcherHand == 1 ? 1 : 4);
    const double walks = line.Get(bl::Walks);
    // The 1 added to the at bats keeps the division defined for an empty line. 60 walks in 150 at
    // bats give 60 / 151, about 0.40, which passes.
    if (real.Get(bl::Walks) > 150 + r && walks > 50 && walks / (line.Get(bl::AtBats) + 1) > 0.35) go = true;
  }
  {
    const double e = Rnd(), f = Rnd(), h = Rnd();
    if (F(3 * e + 6) <= F(rc) && nrc + 2 + 2 * f < rc && F(nrc) < F(2 * h + 7)) go = true;
  }
  {
    const int r = RN(30);
    if (g.BasesOccupied != "123" && !g.BasesOccupied.empty() && ibb >= 10 + r) go = true;
  }
  {
    const double h = Rnd();
    if (2 * h + 2.5 < rc && rb == rf + 2 && !pitcherBats) go = true;
  }
  {
    const double i = Rnd();
    const int r = RN(2);
    if (g.Outs == 2 && m <= 2 && 3 * i + 4.5 < rc && nrc < 5.5 && g.Inning >= n - 2 + r) go = true;
  }

  {
    // From here on rules mostly cancel, so their place after the raising rules matters.
    const int a = RN(3), b = RN(3);
    if (batter.Get(pr::Year) > 1925 && ibb < a && b == 1) go = false;
  }
  if (pitcherBats) go = false;
  {
    const int r = RN(10);
    // With a hits rate of 260 the bar is .209; a batter below it is pitched to unless he drew many
    // intentional walks.
    if (hitsRate / 1000 - 0.051 > avg && ibb < 10 + r) go = false;
  }
  {
    const int r = RN(10);
    if (m >= 4 && ibb < 10 + r) go = false;
  }
  {
    const double j = Rnd(), k = Rnd(), l = Rnd();
    const int r = RN(20);
    if (F(rc) < F(3 * j + 9) && F(nrc) > F(5 * k + 10) && F(rc) < F(2 * l + 8) && ibb < 10 + r) go = false;
  }
  {
    const double mm = Rnd(), nn = Rnd(), o = Rnd();
    if (F(rc) < F(4 * mm + 8) && rc + 2 + nn < nrc && F(nrc) > F(5 * o + 10) && g.Outs == 2) go = false;
  }
  const std::string& bases = g.BasesOccupied;
  // Bases loaded would force in a run. Runners on second, third or both match no branch, so `go`
  // stands as decided.
  if (bases == "123") {
    go = false;
  } else if (bases.empty()) {
    go = false;
    const int r = RN(2);
    if (SpecialBatter(batter) && g.Inning >= n - 2 && m >= 1 && m <= 3 && r == 1) go = true;
  } else if (bases == "1" || bases == "12" || bases == "13") {
    // With first base taken a walk pushes a runner along, so the batter needs high runs created,
    // home run power and at least 200 at bats plus walks.
    if (F(rc) <= 11 + RN(10)) go = false;
    if (real.Get(bl::HomeRuns) < 25 + RN(10)) go = false;
    if (real.Get(bl::AtBats) + real.Get(bl::Walks) < 200) go = false;
    {
      const int a = RN(100), b = RN(10);
      if (a <= 99 && F(rc) < 10 + b) go = false;
    }
    // Comes after the cancelling tests so that it overrides them.
    if (SpecialBatter(batter)) go = true;
  }
  {
    const int a = RN(2), b = RN(3);
    if (m >= 3 + a && g.Inning >= n - 4 + b) go = false;
  }
  {
    const int a = RN(5), b = RN(2);
    // A batter with many intentional walks, past the opening innings, skips the manager's inning
    // setting; the others must meet it.
    if (ibb < 10 + a || g.Inning < 2 + b) {
      if (!InningSettingReached(s, g.Inning, n)) go = false;
    }
  }
  if (go) g.IntentionalWalkOn = CallState::On;

  // Can only switch the call off, so no veto undoes another.
  auto veto = [&](bool yes) {
    if (yes) g.IntentionalWalkOn = CallState::Off;
  };
  {
    const int r = RN(2);
    veto(g.Inning >= n - 4 && m >= 5 + r);
  }
  {
    const int r = RN(2);
    veto(g.Inning >= n - 2 && m >= 3 + r);
  }
  veto(m >= 6 + RN(3));
  {
    const double p = Rnd();
    const int r = RN(2);
    // The lead covers every runner now on base, so the batter is pitched to unless his runs
    // created are exceptional: a draw of 0.5 sets the bar at 18.
    veto(F(6 * p + 15) >= F(rc) && rf >= rb + runners && g.Inning >= n - 3 + r);
  }
  {
    const double q = Rnd();
    const int r = RN(2);
    veto(F(6 * q + 12) >= F(rc) && rb + runners == rf + 1 && g.Inning >= n - 3 + r);
  }
  veto(g.RunnerOnBase[1] > 0 && real.Get(bl::AtBats) < 300);
  veto(rf > rb + 3);
  // A walk would bring the tying run to the plate. With one on and a lead of three, a home run now
  // scores two, but after a walk it scores three.
  veto(g.Inning >= n && rf == rb + runners + 2);
  {
    const double r = Rnd();
    const int few = RN(7);
    // Only a left-hander, not any pitcher read against left-handed batting.
    if (ThrowsLeft(pitcher) && batter.Get(pr::Bats) == "L" && F(6 * r + 9) > F(rc) && ibb < 5 + few) {
      const bool nextPitcher = g.SlotPositions[Z(batting)][Z(nextSlot)] == 1;
      // The walk is given up only when it would lose the left-on-left matchup; a next batter who
      // also bats "L", or the pitcher's slot, lets it stand.
      veto(PlayerAt(batting, next).Get(pr::Bats) != "L" && !nextPitcher);
    }
  }
  veto((g.Balls == 0 || g.Balls == 1) && g.Strikes == 2);
  {
    const int a = RN(2), b = RN(10);
    veto(g.RunnerOnBase[1] > 0 && a == 1 && ibb < 7 + b);
  }
  veto(runners >= 2 && rf >= rb + 2 && ibb < 20);
  {
    const double t = Rnd(), u = Rnd();
    veto(F(rc) < F(4 * t + 8) && F(nrc) >= F(4 * u + 8));
  }
  // Here the batter himself is the tying run, and a walk would put him on base.
  veto(rf == rb + runners + 1);
  {
    const int r = RN(10);
    veto(g.RunnerOnBase[1] > 0 && g.Inning >= n && r <= 9);
  }
}

// Turns the runner's steal attempts into a percentage, adjusts it, and draws against it. Only a
// computer defense with a lone runner on first and no earlier throw counted gets that far.
void DecidePickoff() {
  GameState& g = G();
  if (g.RunnersGoing[1] == 1) return;
  auto& play = SharedPlay();
  // Clears the last decision before the tests below can return; a defense not run by the computer
  // keeps its mode and target.
  if (g.DefenseDecider == league::ManagerKind::Computer) {
    g.PitchingMode = PitchingMode::Normal;
    play.PickoffTargetBase = 0;
  }
  if (!(g.BasesOccupied == "1" && g.DefenseDecider == league::ManagerKind::Computer && g.PickoffThrowCount == 0)) return;
  const int gate = RN(10);
  if (g.PitchByPitchMode == 1 && gate != 1) return;
  g.PitchingMode = PitchingMode::Normal;
  if (g.RunnerOnBase[2] != 0 || g.RunnerOnBase[1] <= 0) return;
  const int runner = g.RunnerOnBase[1];
  const records::PlayerRecord& rec = PlayerAt(g.BattingSide, runner);
  const auto real = rec.RealBattingTotals();
  const int br = rec.Get(pr::BaseRunningRating);
  // Attempts per 600 at bats and walks, each sum raised by 1 so the divisor is not zero for an
  // empty record. 7 steals and 2 caught in 599 give 10, and so a starting chance of 29.
  const double x = static_cast<std::int16_t>(StolenBases(rec) + CaughtStealing(rec) + 1) * 600.0 /
                   static_cast<std::int16_t>(real.Get(bl::AtBats) + real.Get(bl::Walks) + 1);
  double p = x * 2.9;
  // A fast runner gains twice, by a tenth and by his rating: 29 with a rating of 8 becomes 39.9.
  if (br >= 5 + RN(5)) p = p * 1.1 + br;
  if (g.StealSuccessChance[1] <= 20 + RN(35)) p *= 0.7;
  if (br <= RN(5)) p *= 0.8;
  {
    const double a = Rnd();
    const int r = RN(5);
    // Slow men who seldom run are nearly ruled out; if the next block also applies, the chance
    // falls to 0.0025 of its value.
    if (F(5 * a) > F(x) && br <= r) p *= 0.05;
  }
  {
    const double b = Rnd();
    const int r = RN(3);
    if (F(3 * b) > F(x) && br <= r) p *= 0.05;
  }
  // Capped last, after all the factors, so even a constant base stealer does not draw a throw
  // every time.
  if (p > 55) p = 55;
  bool go = RN(100) <= p;
  const int m = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  if (m >= 5 + RN(2)) go = false;
  {
    const int r = RN(3);
    if (m >= 3 && g.Inning >= Innings() - 4 + r) go = false;
  }
  // A runner who has pitched in three or more games is left alone.
  if (PitchingGames(rec) >= 3) go = false;
  if (!go) return;
  g.PitchingMode = PitchingMode::Pickoff;
  play.PickoffTargetBase = 1;
}

}  // namespace halvar::engine
