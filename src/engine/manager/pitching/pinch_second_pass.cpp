// The pinch-hit decision's second pass: gates for every batter, then the
// pitcher's road (pitch count, score, innings left, "PH For Pitchers") or the
// position player's (platoon, bat against the inning's bar, "PH For Batters").
#include "engine/manager/pitching/pinch_context.h"
#include "engine/core/game_services.h"
#include "records/game_setup_record.h"
#include "records/manager_record.h"

namespace halvar::engine::pitching {

namespace {

using O = PinchOutcome;
constexpr int kPinchForPitchersSetting = 7;
constexpr int kPinchForBattersSetting = 8;

// On can only set the flag and Off can only clear it, so in a run of calls the last true condition
// decides. Reordering them changes the result.
void On(bool when) {
  if (when) M().PinchFound = 1;
}
void Off(bool when) {
  if (when) M().PinchFound = 0;
}

// Rule 5: the pitcher at bat; FinalStage when the flag is on from rule 5.14.
O PitcherRoad(PinchContext& c, double& R) {
  // R goes back to the caller because PitcherFlag weighs the same share. The early returns leave
  // it at 0, which does no harm since the caller then skips PitcherFlag.
  const auto& b = c.B();
  const int i = c.inning(), si = c.si, PL = c.PL(), PU = c.PU(), RB = c.RB(), RF = c.RF(), arc = c.ARC(), Y = c.Y();
  // While the fielding side has no hits, the pitcher at bat is working on a no-hitter and stays
  // in.
  if (HitsOf(c.fs) == 0 && PU == 1) return O::Stop;
  if (const int n = RN(10); Y > 1930 + n && i >= si && RF + 1 >= RB && arc > 0) return O::PinchNow;
  if (const int n = RN(20); Y > 1950 + n && i >= si - 1 && RunnerCount() > 1 && RB <= RF && arc > 0)
    return O::PinchNow;
  if (i >= si && arc > 0 && RB < RF && Y > 1900) return O::PinchNow;
  // The required ARC depends on the inning. With si 9 it is 3 through inning 5, 2 in innings 6 to
  // 9 and 1 from inning 10.
  if ((i >= si + 1 && arc <= 0) || (i >= si - 3 && i <= si && arc < 2) || (i <= si - 4 && arc < 3)) return O::Stop;
  // Adding 1 to the starts damps small samples: one complete game in one start gives 0.5, 20 in 30
  // give about 0.65. When PU is not 1, R is 0, the value that most favours a pinch hitter in later
  // tests.
  R = PU == 1 ? RealCompleteGames(b) / (RealStarts(b) + 1.0) : 0;
  if (PU == 1) {
    {
      const int a = RN(2), d = RN(3);
      if (Y < 1981 && PL > 11 && RB > RF + a && RF <= d) return O::Stop;
    }
    if (const int a = RN(2); Y < 1981 && PL > 15 && RB > RF + a && RF == 0) return O::Stop;
    // The bar moves with the draw: at u 0.5 it is 0.2, so a pitcher with R 0.15 is hit for and one
    // with R 0.25 is not.
    if (const double u = Rnd(); i >= si - 1 && c.spread() < 4 && 0.1 + 0.2 * u > R && PL < 11) return O::PinchNow;
    if (const double u = Rnd(); c.lateLead && b.Get(pr::PullForCloser) != 0 && 0.1 + 0.2 * u > R) {
      // Each test draws afresh, so failing one still leaves a chance at the next.
      if (const double u1 = Rnd(); 0.35 * u1 > R && RF >= 1 && PL >= 15) return O::PinchNow;
      if (const double u2 = Rnd(); 0.1 + 0.2 * u2 > R && PL >= 15) return O::PinchNow;
      if (const double u3 = Rnd(); 0.1 + 0.2 * u3 > R && PL > 4) return O::PinchNow;
    }
  } else if (PU >= 2) {
    if (c.lateLead) {
      const int n7 = RN(7);
      // After 1980 the saves no longer matter here, though n7 has already been drawn.
      if (CloserSum(b) < 11 && (Y > 1980 || RealSaves(b) < 1 + n7)) {
        if (i >= si) return O::PinchNow;
        if (i >= si - 1 && Y < 1981) return O::PinchNow;
        const int a = RN(10), d = RN(10);
        if (RealGames(b) >= 30 + a && RealSaves(b) < 10 && RealAtBats(b) < 5 + d) return O::PinchNow;
      }
    }
    if (const int n = RN(15); RealAtBats(b) < 10 + n) return O::PinchNow;
    {
      const int a = RN(20), d = RN(10);
      if (RealGames(b) >= 40 + a && RealSaves(b) < 15 && RealAtBats(b) < 10 + d) return O::PinchNow;
    }
  }
  if (PU == 1) {
    // These are the counterparts of the tests above: a high share of complete games now keeps the
    // pitcher in. At u 0.5 the first bar is 0.25, and each later test draws a new one.
    if (const double u = Rnd(); R > 0.1 + 0.3 * u && RF == 0 && PL >= 10) return O::Stop;
    if (const double u = Rnd(); i <= si - 1 && R > 0.1 + 0.2 * u && PL > 4 && RF < RB) return O::Stop;
    {
      const double u = Rnd();
      const int n = RN(2);
      if (i <= si - 3 && R > 0.1 + 0.3 * u && RB + n >= RF && PL > 19) return O::Stop;
    }
    if (const double u = Rnd(); R > 0.1 + 0.3 * u && RF < RB && PL >= 5) return O::Stop;
    if (const double u = Rnd(); R > 0.1 + 0.3 * u && RF < RB && PL >= 10 && c.bs == 1) return O::Stop;
    // The result is dropped, but the call still advances the random sequence, so removing it would
    // shift the draws that follow.
    RN(2);  // the pass's closing draw
  }
  if ((i >= si && arc < 1 && RB >= RF) || (i == si - 1 && arc < 1) || (i <= si - 2 && arc < 2)) return O::Stop;
  if (const int n = RN(10); i >= si && RF < RB && (Closer(b, 1) == 7 || Closer(b, 2) == 7 || RealSaves(b) >= 10 + n) &&
                            PL < 6)
    return O::Stop;
  if (const double u = Rnd(); R > u + 0.35 && ClubYearOf(c.bs) < 1901) return O::Stop;
  const int w = c.whenSetting();
  if (RB - RF <= -5 && w == 10 && PL <= 0) return O::Stop;
  // Once inning w is reached the flag is rebuilt from off. If it ends on, the final stage follows
  // directly and PitcherFlag is skipped, with its never-pull and manager-setting vetoes. If it
  // stays off, the rules below go on.
  if (w != 0 && i >= w) {
    Off(true);
    On(PL <= 15);
    On(i >= si - 1 && RF >= RB);
    const int n = RN(3);
    On(i >= si - 4 && RB + 2 + n <= RF);
    if (M().PinchFound == 1) return O::FinalStage;
  }
  if (PU == 1 && PL > 9 && i >= si - 4) {
    const int er = b.Pitching(kGameSet).Get(pl::EarnedRuns);
    if (i <= si - 4 && er < 5) return O::Stop;
    if (i <= si - 3 && er == 0 && RF < RB) return O::Stop;
    // The PL limit widens from under 11 to under 16 in a close game and under 21 when trailing, so
    // a less tired pitcher is hit for only when the score calls for it.
    if (const double u = Rnd(); 0.1 + 0.3 * u > R && PL < 11) return O::PinchNow;
    if (const double u = Rnd(); 0.1 + 0.3 * u > R && c.spread() < 5 && PL < 16) return O::PinchNow;
    if (const double u = Rnd(); 0.15 + 0.3 * u > R && RB < RF && PL < 21) return O::PinchNow;
    if (const double u = Rnd(); 0.2 + 0.5 * u > R && PL < 6) return O::PinchNow;
  }
  return O::Next;
}

O PitcherFlag(PinchContext& c, double R, int m0) {
  // The flag is off on entry. The rules turn it on first, and the vetoes at the end have the last
  // word.
  const auto& b = c.B();
  const int i = c.inning(), si = c.si, PL = c.PL(), PU = c.PU(), RB = c.RB(), RF = c.RF();
  if (PU == 1) {
    if (const double u = Rnd(); 0.1 + 0.2 * u > R && PL < 16) On(true);
    if (const double u = Rnd(); c.home() && i >= si - 4 && PL < 16 && 0.2 * u > R) On(true);
    if (i >= si - 3 && PL < 16 && R <= 0.2) {
      Rnd();  // drawn, though only R decides
      if (R < 0.1) On(true);
      else On(RN(2) == 1);
    }
  } else {
    On(PL <= 10);
    On(i >= si - 2 && RF >= RB);
  }
  On(RB < RF && i >= si);
  // One draw opens the whole group of score rules: at u 0.2 the pitcher's R must be under 0.5.
  if (const double u = Rnd(); u + 0.3 > R) {
    if (const int n = RN(2); RB + 1 + n < RF && i >= si - 3 && PL < 26) On(true);
    if (const int n = RN(2); RB + n < RF && i >= si - 2 && PL < 26) On(true);
    On(RB < RF && i >= si - 2 && PL < 21);
    On(RF >= RB && i >= si - 1);
    On(RB == RF && i >= si);
  }
  if (const double u = Rnd(); u + 0.5 > R && RB < RF && i >= si - 1) On(true);
  On(RB + 4 < RF && i >= si - 4);
  // The allowance grows with the inning: in inning 5 with n at 2 it takes ten earned runs.
  if (const int n = RN(4); i > 2 && b.Pitching(kGameSet).Get(pl::EarnedRuns) > i + 2 + n) On(true);
  On(i >= si && m0 <= 0);
  On(i >= si - 3 && m0 < 0 && PL < 11);
  On(c.home() && i >= si - 4 && m0 < 0 && PL < 16);
  On(PU > 1 && i > 4 && PL <= 10);
  if (const double u = Rnd(); 0.05 + 0.3 * u > R && i > 5 && PL < 6) On(true);
  // This cancels everything set above for a PU 1 pitcher who is ahead or tied, through inning 5
  // when si is 9.
  Off(RB >= RF && PU == 1 && i <= si - 4);
  On(i >= si - 1 && RF >= RB && R < 0.3);
  {
    // A late-inning reliever with a lead and fewer than 8 outs stays in outright; Stop also
    // bypasses the final stage.
    const int a = RN(2), d = RN(2);
    if ((Closer(b, 1) >= 5 + a || Closer(b, 2) >= 5 + d) && RF < RB &&
        b.Pitching(kGameSet).Get(pl::OutsPitched) < 8)
      return O::Stop;
  }
  // A pitcher with plenty left is judged by hits plus walks. In inning 6 with n at 1 he may have
  // allowed up to 10 if under five earned runs scored; three or fewer keep him in whatever the
  // runs.
  if (PU == 1 && i <= si - 3 && PL > 24) {
    const GameLine line = PitcherGameLine(c.bs, c.b);
    const int w = line.H + line.BB;
    const int n = RN(2);
    Off(line.ER < 5 && w <= i + 3 + n);
    Off(w <= 3);
  }
  Off(b.Get(pr::NeverPullForPinchHitter) != 0);
  const int k = ManagerSetting(SideTeam(c.bs), kPinchForPitchersSetting);
  // Setting 0 forbids the move, and any other k allows it from inning k + 4, so 3 means from
  // inning 7. No rule after this turns the flag back on.
  Off(k == 0);
  Off(i - 4 < k);
  return O::Next;
}

// Stop is a hard refusal, while Next leaves the answer in PinchFound. The flag is cleared after
// the refusals, set by platoon and bat, then cut back by the vetoes.
O PositionRoad(PinchContext& c) {
  auto& g = G();
  const auto& b = c.B();
  const int i = c.inning(), si = c.si, p = c.p(), RB = c.RB(), RF = c.RF(), Y = c.Y();
  if (i < si && RB >= RF && p >= 2 && p <= 9 && Range(b, p) > 7) return O::Stop;
  const int left = si - i, n = BenchCount();
  // With one bench player left in inning si, he is saved if the pitcher's slot could come up among
  // the next 3 - Outs slots. From slot 8 with one out, slots 9 and 1 are checked.
  if (left == 0 && n == 1 && p != 1) {
    int slot = CurrentSlot(c.bs);
    for (int k = 0; k < 3 - g.Outs; ++k) {
      slot = slot >= 9 ? 1 : slot + 1;
      if (SlotPosition(c.bs, slot) == 1) return O::Stop;
    }
  }
  // The bench must hold a reserve for the innings to come: two players with one inning left, three
  // with two, four with three or more. In inning si or later no reserve is asked.
  if ((left == 1 && n <= 1) || (left == 2 && n <= 2) || (left >= 3 && n <= 3)) return O::Stop;
  const double V = OnBasePlusSlugging(c.bs, c.b, g.PitcherHand);
  const std::string bats = b.Get(pr::Bats);
  // A batter who is neither L nor R takes the side opposite the pitcher, so he never counts as a
  // same-hand match-up.
  g.BatterHand = bats == "L" ? 1 : bats == "R" ? 2 : (g.PitcherHand == 1 ? 2 : 1);
  Off(true);
  const bool same = g.BatterHand == g.PitcherHand;
  if (c.spread() <= 5) {
    On(i == si && same);
    const int r30 = RN(30), r3 = RN(3);
    (void)r30;
    (void)r3;
    On(i >= si - 1 && same);
    if (const int d = RN(3); i >= si - 2 && same && d == 1) {
      const int r20 = RN(20);
      On(Y >= 1990 + r20);
    }
  }
  // The allowance a lowers the bars below, so early years pinch-hit less. At a draw of 0.4 the
  // first step gives 0.30, and the last inning's bar drops from 0.701 to 0.401.
  double a = 0;
  if (p >= 2 && p <= 9) {
    if (const int n30 = RN(30); Y <= 1970 + n30) a = 0.25 + 0.125 * Rnd();
    if (const int n30 = RN(30); Y <= 1940 + n30) a += 0.25 + 0.125 * Rnd();
    if (const int n3 = RN(3); i <= si - 4 + n3) a *= 2;
    // Through inning 5 even a platoon flag set above is cleared. After that the bar rises towards
    // inning si, so a better bat can be replaced the later it gets.
    if (i <= 5) {
      Off(true);
    } else if (i == si - 3) {
      On(0.551 - a > V);
    } else if (i == si - 2) {
      On(0.621 - a > V);
    } else if (i == si - 1) {
      On(0.641 - a > V);
      // The draw is made in every game, a blowout or not.
      const double u = Rnd();
      if (BlowoutGame() == 1) On(0.601 + 0.201 * u - a > V);
    } else if (i >= si) {
      On(0.701 - a > V);
      const double u = Rnd();
      if (BlowoutGame() == 1) On(0.651 + 0.201 * u - a > V);
    }
    if (BlowoutGame() != 1) {
      const int n2 = RN(2);
      // A good glove protects a lead, while a poor one with a weak bat is replaced whatever the
      // inning's bar said.
      Off(RF < RB && Range(b, p) >= 5 + n2);
      On(Range(b, p) <= 4 && 0.551 - 1.5 * a > V);
    }
  }
  {
    const int r40 = RN(40), r4 = RN(4);
    if (Y >= 1970 + r40 || r4 == 1) {
      if (const int n = RN(2); i == si && c.spread() >= 5 + n) On(true);
      if (const int n = RN(3); i >= si - 1 && BlowoutGame() == 1 && n == 1) On(true);
    }
  }
  {
    const double u = Rnd();
    const int r30 = RN(30), r2 = RN(2), r10 = RN(10);
    Off(Y <= 1965 + r30 && 0.5 + 0.1 * u < V && i <= 6 + r2 && r10 <= 7);
  }
  Off(b.Get(pr::NeverPullForPinchHitter) != 0);
  const int k = ManagerSetting(SideTeam(c.bs), kPinchForBattersSetting);
  // Settings 1 to 5 count back from inning si: with si 9, 1 allows only inning 9 onward and 3
  // allows inning 7 onward. Settings 6, 7 and 8 allow it from innings 4, 3 and 2.
  if (k == 0 || k > 8) Off(true);
  else if (k <= 5) Off(i < si - (k - 1));
  else Off(i < std::array{4, 3, 2}[Index(k - 6)]);
  return O::Next;
}

}  // namespace

PinchOutcome SecondPass(PinchContext& c) {
  auto& g = G();
  auto& m = M();
  const int i = c.inning(), si = c.si;
  if (ClubYearOf(c.bs) < 1910 && i < 6) return O::Stop;
  if (g.PinchHitterBatting == 1) return O::Stop;
  if (BenchEmpty() == 1) return O::Stop;
  c.b = BatterInSlot(c.bs, CurrentSlot(c.bs));
  g.CurrentBatter = c.b;
  const int p = c.p();
  if (p >= 2 && p <= 10) {
    const int n = BenchAt(p);
    // Someone must be left to take the field at the batter's position. One substitute is too few
    // before inning si, for a catcher, or when not trailing outside a blowout.
    if (n == 0 || (i <= si - 1 && n <= 1) || (n <= 1 && c.RB() >= c.RF() && BlowoutGame() != 1) || (p == 2 && n <= 1))
      return O::Stop;
    if (p <= 9) {
      const int d = RN(2);
      if (c.RF() < c.RB() && BlowoutGame() != 1 && Range(c.B(), p) >= 6 + d) return O::Stop;
    }
  }
  // Clearing the flag here keeps anything set earlier from reaching the roads below.
  m.PinchFound = 0;
  if (p >= 11 || p == 0 || (p == 1 && c.ARC() <= 0)) return O::Stop;
  // A human manager's side goes on only when the computer runs both offenses and LocalSide is not
  // positive.
  if (g.ManagerKind[Index(c.bs)] == league::ManagerKind::Human &&
      !(step_detail::SetupValue(records::game_setup::ComputerManagesBothOffenses) == 1 && g.LocalSide <= 0))
    return O::Stop;
  const int m0 = c.RB() - c.RF();
  if (p == 1) {
    double R = 0;
    if (const O o = PitcherRoad(c, R); o != O::Next) return o;
    if (const O o = PitcherFlag(c, R, m0); o != O::Next) return o;
  } else if (const O o = PositionRoad(c); o != O::Next) {
    return o;
  }
  // A catcher is hit for only after inning si, whatever the flag says; the check comes after the
  // road, so its draws have been made.
  if (p == 2 && i <= si) return O::Stop;
  if (p == 1 && c.ARC() < 1) return O::Stop;
  return O::FinalStage;
}

}  // namespace halvar::engine::pitching
