// The end of the pitching-change chain: the starter's last keeps, the
// relievers' keeps by role, the pulls for runs given up early, the last pulls
// and the late platoon switch, which always ends the decision.
#include "engine/manager/pitching/change_context.h"

namespace halvar::engine::pitching {

namespace {

using V = Verdict;

// Zero means nobody was chosen; testing it first keeps NeedsRest from being asked about place 0.
bool Ready(int side, int k) { return k != 0 && NeedsRest(side, k) == 0; }

V StarterLastKeepsEarly(ChangeContext& c) {
  const int i = c.inning(), outs = c.outs();
  if (i == c.si) {
    if (Rnd() * 0.03 + 0.03 < c.W && c.PL > 5) return V::Keep;
    // The demand rises with the outs still needed and the runners on: one out and two on asks for
    // 4.5 * 2 + 2 * 2 = 13, two outs with nobody on for 4.5.
    if (c.PL >= 4.5 * (3 - outs) + 2 * c.bases && c.lead() >= 2) return V::Keep;
  }
  {
    // Both draws are taken before the test, so their number does not depend on whether the inning
    // or the year rules the block out.
    const double r = Rnd();
    const int n10 = RN(10);
    if (r * 0.07 + 0.03 < c.W && i >= c.si && Year(c.P()) <= 1984 + n10) {
      const int n2 = RN(2);
      if (c.theirs <= 1 + n2 && c.leading() && c.PL > 0) return V::Keep;
      const int m10 = RN(10);
      if (Year(c.P()) <= 1984 + m10 && !c.battingScored() && c.PL >= -9) return V::Keep;
      if (c.PL >= 3 * c.bases) return V::Keep;
    }
  }
  if (i <= c.si && c.PL > 15) return V::Keep;
  if (Rnd() * 0.03 + 0.03 < c.W && i >= c.si) {
    const bool closerPull = c.P().Get(pr::PullForCloser) != 0;
    {
      const int n3 = RN(3), n5 = RN(5);
      if (c.bases == 0 && c.lead() >= 2 && outs == 2 && c.PL > 3 + n3 && (c.PL > 7 + n5 || !closerPull)) return V::Keep;
    }
    {
      const int n5 = RN(5);
      if (c.bases < 2 && c.lead() >= 3 && c.PL > 6 && outs == 2 && (c.PL > 7 + n5 || !closerPull)) return V::Keep;
    }
    if (Rnd() * 0.2 + 0.1 < c.W && c.PL >= 5 && c.leading()) return V::Keep;
    {
      const int n2 = RN(2);
      if (c.mine > c.theirs + 1 + n2 && c.PL >= 0) return V::Keep;
    }
    if (Rnd() * 0.25 + 0.05 < c.W && c.leading() && c.PL >= 1) return V::Keep;
    if (Rnd() * 0.2 + 0.01 < c.W && c.lead() >= 2 && c.PL >= 1) return V::Keep;
    if (Rnd() * 0.5 + 0.1 < c.W && !c.battingScored() && c.PL >= -5) return V::Keep;
    if (Rnd() * 0.2 + 0.1 < c.W && c.leading() && !c.battingScored() && c.PL >= -5) return V::Keep;
    if (!c.battingScored() && c.lead() >= 3 && c.PL >= 5) return V::Keep;
  }
  if (c.PL >= 16) {
    // The first rung allows the least but runs longest. With si at 9 and no setup role, br may be
    // up to 2 + a through the 8th, 7 through the 5th, 8 through the 6th and 9 through the 7th; the
    // last three also cap the runs the other side may have.
    const int br = c.line.BB + HitsOf(c.other);
    const bool setup = c.role() == ReliefRole::Setup;
    const int a = RN(3);
    if (br <= 2 + a && c.PL > 12 && !setup && i <= c.si - 1) return V::Keep;
    const int b = RN(3);
    if (br <= 7 && c.theirs <= 2 + b && i <= c.si - 4) return V::Keep;
    const int d = RN(3);
    if (br <= 8 && c.theirs <= 2 + d && i <= c.si - 3) return V::Keep;
    const int e = RN(2);
    if (br <= 9 && c.theirs <= 1 + e && i <= c.si - 2 && !setup) return V::Keep;
  }
  return V::Next;
}

// Rule 1 of the chain's last Part; Next goes on with rule 3.
V StarterLastKeeps(ChangeContext& c) {
  auto& m = M();
  if (const V v = StarterLastKeepsEarly(c); v != V::Next) return v;
  if (c.role() != ReliefRole::Closer) return V::Next;
  const int i = c.inning();
  if (c.P().Get(pr::PullForCloser) == 0 && c.PL >= 11) {
    if (Rnd() * 0.2 + 0.15 < c.W && i >= c.si) return V::Keep;
    if (const double r = Rnd(); c.PL > 15 && r * 0.3 + 0.2 < c.W && i >= c.si - 1) return V::Keep;
  }
  {
    const double r = Rnd();
    const int n = RN(2);
    if (c.bases < 2 && c.outs() >= n && r * 0.2 + 0.1 < c.W && c.PL > 9 && i >= c.si) return V::Keep;
  }
  const double r = Rnd();
  if (c.P().Get(pr::PullForCloser) == 1 && (c.PL < 10 || r * 0.2 + 0.01 > c.W)) {
    // The draw had to come out above W, or PL below 10, to get here. The two candidates then face
    // different bars: with a threshold of 20 the late candidate passes at a count of 17, or at any
    // count in inning si, while the bullpen pick needs 18 and has no such exception.
    const int k = m.LateReliefCandidate, b = m.BullpenPick;
    if (Ready(c.side, k) && k != c.pitcher && (PermanentEPC(c.side, k) + 3 >= m.ReliefPitchThreshold || i == c.si))
      return V::Pull;
    if (Ready(c.side, b) && PermanentEPC(c.side, b) + 3 > m.ReliefPitchThreshold) return V::Pull;
  }
  return V::Next;
}

// Answers Keep or Next. A man with a closer sum of 9 or more who earns nothing in the first block
// still gets the second, which goes by either single rating above 4, or by year and saves.
V CloserReliefKeeps(ChangeContext& c) {
  auto& m = M();
  const auto& p = c.P();
  const int i = c.inning(), sv = RealSaves(p), C = CloserSum(p);
  const bool pick = c.pitcher == m.BullpenPick || c.pitcher == m.LateReliefCandidate;
  if (C >= 9) {
    if (c.PL >= -9 && i >= c.si) return V::Keep;
    const int n = RN(10);
    if (i >= c.si && c.outs() > 0 && c.PL > 0 && sv > 10 + n) return V::Keep;
    if (pick && c.PL >= -1 && i >= c.si - 2) return V::Keep;
    if (pick && c.PL > 3 && i >= c.si - 1) return V::Keep;
    const int a = RN(10), b = RN(3);
    if (c.PL >= 0 && Year(p) <= 1984 + a && i >= c.si - 1 && sv >= 1 + b) return V::Keep;
  }
  if (i >= c.si - 1) {
    const int a = RN(10), b = RN(3);
    if (Closer(p, 1) > 4 || Closer(p, 2) > 4 || (Year(p) <= 1984 + a && sv >= 1 + b)) {
      if (c.PL >= -4) return V::Keep;
      // PL is below -4 from here on. Saves of 20 + e or more allow it down to -10, saves of 10 + f
      // or more only to -5, so at PL -7 a man with 30 saves stays when e is 9, and one with 15
      // does not.
      const int d1 = RN(2), d2 = RN(2), d3 = RN(10), d4 = RN(4);
      if ((Closer(p, 1) >= 3 + d1 && Closer(p, 2) >= 3 + d2) || (Year(p) <= 1984 + d3 && sv > 1 + d4)) {
        const int e = RN(10);
        if (sv >= 20 + e) {
          if (c.PL >= -10) return V::Keep;
        } else {
          const int f = RN(10);
          if (sv >= 10 + f && c.PL >= -5) return V::Keep;
        }
      }
    }
  }
  return V::Next;
}

// The Long, Mopup and Setup branches end in their own Next, so whatever role is left reaches the
// closer keeps at the bottom without being tested for it.
V RelieverKeeps(ChangeContext& c) {
  auto& m = M();
  const int i = c.inning();
  if (c.role() != ReliefRole::Closer && c.PL > 0 && i >= c.si + 1) return V::Keep;
  if (c.mine < c.theirs + 2 && c.PL > 25 && i >= c.si - 4) return V::Keep;
  if (c.role() == ReliefRole::Long || c.role() == ReliefRole::Mopup) {
    if (c.PL > 3 && c.line.ER <= 4) return V::Keep;
    const int n = RN(5);
    if (c.thrown < 15 + n && i <= c.si - 2) return V::Keep;
    if (c.thrown < 20 && i >= c.si + 1) return V::Keep;
    return V::Next;
  }
  if (c.role() == ReliefRole::Setup) {
    const int S = SetupSum(c.P());
    if (c.pitcher == m.SetupCandidate && c.PL > 7) return V::Keep;
    if (c.pitcher == m.LateReliefCandidate && c.PL > 10 && i == c.si) return V::Keep;
    if (m.SetupCandidate != 0 && m.SetupCandidate != c.pitcher && c.bases == 0 && c.outs() > 0 && i == c.si - 2 &&
        c.line.BF <= 3 && c.thrown + 4 < c.epc)
      return V::Keep;
    const int a = RN(3);
    if (c.PL > 2 * c.bases + 4 && S >= 3 + a) return V::Keep;
    const int b = RN(3);
    if (c.PL > 5 && S >= 3 + b) return V::Keep;
    return V::Next;
  }
  return CloserReliefKeeps(c);
}

// Serves starters and relievers alike once their keeps have failed. The change flag is cleared
// before the first test so that no earlier value reaches the later pulls.
V EarlyRuns(ChangeContext& c) {
  c.changeFlag = false;
  {
    const double r = Rnd();
    if (c.P().Get(pr::PullWhenTired) == 1 && c.PL < 5 && r * 0.2 + 0.2 > c.W) return V::Pull;
  }
  const int n5 = RN(5);
  const int outs = c.line.OUTS, er = c.line.ER;
  if (c.thrown >= 15 + n5 && outs <= 8) {
    // The run limit grows with the outs he has got: 3 for none, 4 for one to four, 5 for five to
    // eight. The second try asks for two more runs but has the higher bar: at a draw of 0.5 the
    // first pulls for W below 0.10, the second for W below 0.20.
    const int k = outs == 0 ? 3 : outs <= 4 ? 4 : 5;
    {
      const double r = Rnd();
      const int n = RN(2);
      if (er >= k + n && r * 0.1 + 0.05 > c.W) return V::Pull;
    }
    const double r = Rnd();
    const int n = RN(2);
    if (er >= k + 2 + n && r * 0.2 + 0.1 > c.W) return V::Pull;
  }
  return V::Next;
}

V StarterLastPulls(ChangeContext& c) {
  const int i = c.inning(), hits = HitsOf(c.other);
  {
    const double r = Rnd();
    const int n = RN(3);
    if (r * 0.03 + 0.03 > c.W && c.PL < 15 && i >= c.si - 1 && hits >= n && c.bases > 0) return V::Pull;
  }
  if (const double r = Rnd(); r * 0.05 + 0.03 > c.W && c.PL < 15 && c.outs() == 0 && i <= c.si - 1) return V::Pull;
  if (const double r = Rnd(); r * 0.05 + 0.03 > c.W && c.PL < c.bases + 10 && i >= c.si - 1) return V::Pull;
  if (c.role() == ReliefRole::Closer) {
    const double r = Rnd();
    if (c.P().Get(pr::PullForCloser) == 1 && r * 0.03 + 0.03 > c.W && (c.bases > 0 || c.PL <= 9)) {
      if (c.battingScored() || hits >= 4) return V::Pull;
    }
    const double r2 = Rnd();
    if (!(r2 * 0.03 + 0.03 > c.W && i >= c.si)) return V::Next;
    if (c.PL <= 2) return V::Pull;
    if (c.bases == 0 && hits >= 1 && c.PL <= 4 && c.outs() == 0) return V::Pull;
    const int n = RN(2);
    if (c.PL < 10 && c.bases >= n && c.outs() < 2) return V::Pull;
    if (c.bases >= 2 && c.PL <= 9) return V::Pull;
  }
  return V::Next;
}

V RelieverLastPulls(ChangeContext& c) {
  auto& m = M();
  const auto& p = c.P();
  const int i = c.inning();
  // A reliever held back until an inning who got in early comes out.
  const int until = p.Get(pr::DontPitchPast);
  if (until != 0 && c.thrown > 0 && i < until) return V::Pull;
  if (c.role() == ReliefRole::Closer) {
    if (p.Get(pr::PullForCloser) == 1 && c.pitcher != m.BullpenPick && c.pitcher != m.LateReliefCandidate)
      return V::Pull;
    const int n = RN(3);
    if (c.pitcher != m.LateReliefCandidate && (m.BullpenPick != 0 || m.LateReliefCandidate != 0) && i > 8 && i >= c.si &&
        CloserSum(p) <= 3 + n)
      return V::Pull;
  } else if (c.role() == ReliefRole::Setup) {
    const int k = m.SetupCandidate;
    if (k != 0 && k != c.pitcher && NeedsRest(c.side, k) == 0) {
      const int kEpc = PermanentEPC(c.side, k);
      // The earlier the inning, the longer the candidate must be able to last: more than 19 at si
      // - 2, more than 14 at si - 1. In other innings the flag is false. The next line takes the
      // pull back for a man who has faced three batters or fewer and is holding his own.
      c.changeFlag = (kEpc > 19 && i == c.si - 2) || (kEpc > 14 && i == c.si - 1);
      if (c.bases < 2 && c.outs() > 0 && c.PL > 5 && i == c.si - 2 && c.line.BF <= 3) c.changeFlag = false;
      if (c.changeFlag) return V::Pull;
    }
  }
  return V::Next;
}

// Rule 6: Keep, or Next with the change flag the switch leaves.
V PlatoonSwitch(ChangeContext& c) {
  auto& g = G();
  c.changeFlag = false;
  const int n2 = RN(2);
  // All four conditions must hold before a switch is weighed; failing one answers Keep at once. A
  // club three or more runs behind stops here, and so does a pitcher whose hand already matches
  // the batter's.
  if (!(c.mine + 2 >= c.theirs && g.PitchersUsedCount[Index(c.side)] < 4 + n2 && c.inning() > c.si - 4 &&
        g.BatterHand != g.PitcherHand))
    return V::Keep;
  const int i = c.inning(), sv = RealSaves(c.P());
  bool mark = false;
  if (c.starter) {
    if (c.thrown > 85) {
      const double r = Rnd();
      mark = i < c.si ? r * 0.1 + 0.1 > c.W && c.PL < 15 : r * 0.04 + 0.07 > c.W && c.PL < 20;
    }
  } else {
    mark = true;
    if (c.role() == ReliefRole::Closer && i >= c.si - 2) {
      // k is the PL the year test below must exceed. It falls as the end nears: 35 at si - 2, 25
      // at si - 1, and 10 from si on, extra innings included.
      int k = 0;
      if (i == c.si - 1) {
        if ((sv > 10 && c.PL > 10) || (sv >= 6 && c.PL > 20)) return V::Keep;
        k = 25;
      } else if (i == c.si - 2) {
        if ((sv >= 11 && c.PL > 20) || (sv >= 6 && c.PL > 30)) return V::Keep;
        k = 35;
      } else {
        if ((sv >= 11 && c.PL >= 1) || (sv >= 6 && c.PL > 10)) return V::Keep;
        k = 10;
      }
      const int n15 = RN(15);
      if (sv > 1 && c.PL > k && Year(c.P()) <= 1970 + n15) return V::Keep;
    }
  }
  // A right-hander, hand 2, with PL above 10 is not switched; a left-hander can be at any PL.
  if (mark && c.margin < 4 && i >= c.si - 2 && (c.PL <= 10 || g.PitcherHand == 1)) {
    if (i == c.si - 2 || i == c.si - 1) {
      const int n = RN(2);
      const int enough = i == c.si - 2 ? 3 : 2;
      if (c.relievers >= enough && ((c.bases > 0 && c.outs() < 2) || c.bases >= n)) c.changeFlag = true;
    }
    const int t = 7 + RN(2);
    if (i == c.si - 1 || i == c.si) {
      if (c.PL <= t + 2 || c.PL < 2 * c.bases + 4) c.changeFlag = true;
    } else if (i == c.si - 2) {
      if (c.PL <= t || c.PL < 2 * c.bases + 2) c.changeFlag = true;
    }
    // This Keep comes last in the block, so it wins even when the flag was set just above.
    if (c.role() == ReliefRole::Setup && c.PL > 11 && i <= c.si - 2) {
      const int n4 = RN(4);
      if (SetupSum(c.P()) >= 4 + n4) return V::Keep;
    }
  }
  return V::Next;
}

}  // namespace

// The order is the rule: keeps, pulls for early runs, last pulls, then the platoon switch, and the
// first answer other than Next ends it. A keep therefore hides the pulls that follow, however
// strong their case. PlatoonSwitch clears the change flag on entry, so after a final Next the flag
// holds the switch's answer alone.
Verdict FinalRules(ChangeContext& c) {
  const V first = c.starter ? StarterLastKeeps(c) : RelieverKeeps(c);
  if (first != V::Next) return first;
  if (const V v = EarlyRuns(c); v != V::Next) return v;
  if (const V v = c.starter ? StarterLastPulls(c) : RelieverLastPulls(c); v != V::Next) return v;
  return PlatoonSwitch(c);
}

}  // namespace halvar::engine::pitching
