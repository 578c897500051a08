// The pitching-change chain after the second look at the bullpen: how long the
// pitcher can go, his complete-game habit, the closer's moment and the signs
// that he is being hit hard.
#include "engine/manager/pitching/change_context.h"

namespace halvar::engine::pitching {

namespace {

using V = Verdict;

bool OldWorkhorse(ChangeContext& c) {
  const double r = Rnd();
  return Year(c.P()) <= 1905 && c.thrown > 50 && c.PL >= -24 && r * 0.1 + 0.25 < c.W;
}

// Rule 1, steps 2 to 4: the starter's last inning.
V StarterLastInning(ChangeContext& c) {
  if (c.inning() < c.si) return V::Next;
  const int outs = c.outs();
  // Each test takes its own draw, so a starter who misses one gets a fresh chance at the next.
  // With W at 0.18 and a draw of 0.5, this first bar is 0.15 and he stays if he has a pitch left.
  if (Rnd() * 0.1 + 0.1 < c.W && c.PL >= 1) return V::Keep;
  if (Rnd() * 0.1 + 0.01 < c.W && c.PL > 1) return V::Keep;
  if (Rnd() * 0.15 + 0.1 < c.W && c.PL >= -4) return V::Keep;
  {
    const double r = Rnd();
    const int rn = RN(2);
    if (r * 0.1 + 0.1 < c.W && c.PL >= -9 && outs == 2 && c.bases <= rn) return V::Keep;
  }
  {
    const double r = Rnd();
    const int rn = RN(2);
    if (r * 0.1 + 0.1 < c.W && c.PL > 0 && outs == 1 && c.bases <= rn) return V::Keep;
  }
  if (Rnd() * 0.03 * 0.03 < c.W) {
    if (c.lead() >= 3 && outs == 1 && c.PL > 3) return V::Keep;
    if (c.lead() >= 2 && outs == 2 && c.PL >= 1) return V::Keep;
  }
  return V::Next;
}

V HitEarly(ChangeContext& c) {
  const double r = Rnd();
  if (!(r * 0.05 + 0.03 > c.W && c.inning() <= c.si - 1)) return V::Next;
  const int er = c.line.ER;
  const int rn = RN(2);
  if (er >= 6 && c.PL < 25 && (c.bases >= rn || c.outs() < 2)) return V::Pull;
  if (c.PL < 15 && c.outs() == 0 && er >= 7) return V::Pull;
  if (c.PL < 20 && c.outs() == 0 && c.bases > 1 && er >= 6) return V::Pull;
  return V::Next;
}

V CloserMoment(ChangeContext& c) {
  auto& m = M();
  const double r = Rnd();
  if (!(r * 0.03 + 0.03 > c.W && c.role() == ReliefRole::Closer && c.battingScored() && c.inning() >= c.si - 2))
    return V::Next;
  const int rn10 = RN(10);
  const bool applies = !c.starter || c.PL < 20 + rn10 || (Year(c.P()) < 1996 && c.theirs > 3 && c.PL < 10);
  const auto& k = Rec(c.side, m.LateReliefCandidate);
  const int rn5 = RN(5);
  // Testing the candidate for 0 first keeps the values of an empty pick from counting. At least 15
  // real saves, plus a draw, and a 5 in either Closer value are needed before anyone is pulled for
  // him.
  const bool realCloser = m.LateReliefCandidate != 0 && RealSaves(k) >= 15 + rn5 && (Closer(k, 1) == 5 || Closer(k, 2) == 5);
  if (!applies || !realCloser || !(Year(c.P()) > 1989 || c.PL < 25)) return V::Next;
  // From inning si on the pull is unconditional; in the two innings before, it waits for the early
  // call, and without that the chain goes on.
  if (c.inning() >= c.si) return V::Pull;
  if (m.CloserCalledEarly == 1) return V::Pull;
  return V::Next;
}

V OldEraStarter(ChangeContext& c) {
  const double r = Rnd();
  const int rn = RN(10);
  if (!(c.starter && Year(c.P()) <= 1985 + rn && r * 0.05 + 0.05 < c.W)) return V::Next;
  const int outs = c.outs();
  if (c.inning() == c.si) {
    // Each out stretches how far past his count he may go: with no out he needs a pitch left, one
    // out allows -4 and two allow -14.
    if (c.PL > 0 || (outs == 2 && c.PL >= -14) || (outs == 1 && c.PL >= -4)) return V::Keep;
    if (c.lead() >= 4 && outs > 0 && c.PL >= -4) return V::Keep;
  }
  const double r2 = Rnd();
  if (r2 * 0.1 + 0.1 < c.W && c.side == 1 && c.inning() == c.si - 1 &&
      ((outs == 2 && c.PL > 0) || (outs == 1 && c.PL > 5) || c.PL > 10))
    return V::Keep;
  return V::Next;
}

V StarterLate(ChangeContext& c) {
  const int outs = c.outs();
  if (c.inning() >= c.si) {
    if (Rnd() * 0.03 + 0.03 < c.W && BlowoutGame() == 1 && c.PL >= -4) return V::Keep;
    if (outs > 0 && Rnd() * 0.03 + 0.03 < c.W && c.PL > 0) return V::Keep;
    if (outs > 1) {
      if (c.W > 0 && c.PL > 0) return V::Keep;
      if (Rnd() * 0.03 + 0.03 < c.W && c.PL >= -4) return V::Keep;
    }
  }
  // From inning si on, the tests above can only keep him; here, earlier in the game, a low W with
  // fewer than 10 pitches left pulls him. The second test has a larger offset, so a clean start of
  // a half-inning makes the pull likelier.
  if (c.inning() <= c.si - 1) {
    if (Rnd() * 0.05 + 0.03 > c.W && c.PL < 10) return V::Pull;
    if (Rnd() * 0.05 + 0.05 > c.W && c.PL < 10 && c.halfStart) return V::Pull;
  }
  if (Rnd() * 0.03 + 0.03 < c.W && outs == 2 && c.inning() == c.si - 1 && c.PL > 15) return V::Keep;
  return V::Next;
}

V Fatigue(ChangeContext& c) {
  if (c.thrown <= 25) return V::Next;
  const int er = c.line.ER;
  if (Rnd() * 0.1 + 0.05 > c.W && c.P().Get(pr::PullWhenTired) == 1 && c.battingScored() && c.relievers >= 2 &&
      c.PL <= 3)
    return V::Pull;
  if (er >= 10) return V::Pull;
  if (Rnd() * 0.07 + 0.03 > c.W && er >= 7 && c.line.OUTS <= 6) return V::Pull;
  if (c.relievers > 0) {
    const int rn = RN(2);
    if (c.thrown > c.epc + 10 && er >= 6 + rn) return V::Pull;
  }
  // The further past his count, the less a high rate protects him. With W at 0.25 and draws of 0.5
  // the three bars are 0.045, 0.2 and 0.35, so only the last one pulls, from PL -15 down; with W
  // at 0.1 the second already does, from -10.
  const double r1 = Rnd();
  if (r1 * 0.03 + 0.03 > c.W && c.PL < -4) return V::Pull;
  const double r2 = Rnd();
  if (r2 * 0.2 + 0.1 > c.W && c.PL < -9) return V::Pull;
  const double r3 = Rnd();
  if (r3 * 0.3 + 0.2 > c.W && c.PL < -14) return V::Pull;
  return V::Next;
}

// Rule 16, step 4.
V StarterNearEndStep4(ChangeContext& c) {
  const int outs = c.outs();
  {
    const double r = Rnd();
    if (c.inning() == c.si && (c.role() != ReliefRole::Closer || c.PL > 5) && (c.PL > 20 || r * 0.03 + 0.03 < c.W))
      return V::Keep;
  }
  const double r = Rnd();
  if (!(c.leading() && r * 0.05 + 0.03 < c.W && c.inning() == c.si - 1)) return V::Next;
  const int rn = RN(2);
  if (c.PL > 5 && outs >= rn) return V::Keep;
  if (outs == 2 && c.PL > 5) return V::Keep;
  // Counts the runners as if they had scored: leading 5 to 3 with one on, 1 + 3 < 5 holds; with
  // two on it does not.
  if (c.bases + c.theirs < c.mine && ((outs == 2 && c.PL > 10) || (outs == 1 && c.PL > 15))) return V::Keep;
  return V::Next;
}

V StarterNearEnd(ChangeContext& c) {
  const bool closerPull = c.P().Get(pr::PullForCloser) != 0;
  if (!c.starter || (c.role() == ReliefRole::Closer && closerPull)) return V::Next;
  if (Rnd() * 0.03 + 0.03 >= c.W) return StarterNearEndStep4(c);
  bool toStep3 = true;
  if (c.inning() == c.si) {
    if (c.PL >= -6) return V::Keep;
    // The value is thrown away, but the draw moves the random sequence on; dropping it would hand
    // different numbers to the rules after it.
    Rnd();  // the step's extra draw
  }
  if (toStep3) {
    const double r = Rnd();
    if (!(c.inning() == c.si - 1 && (c.PL >= 26 || r * 0.1 + 0.05 < c.W))) return StarterNearEndStep4(c);
    const double r2 = Rnd();
    if (!c.trailing() && c.PL >= 11 && r2 * 0.05 + 0.03 < c.W) return V::Keep;
    const int rn = RN(2);
    if (c.PL > 10 && c.outs() >= rn) return V::Keep;
    if (c.outs() == 2 && c.PL > 5) return V::Keep;
  }
  return StarterNearEndStep4(c);
}

// Saves relievers by inning. With si at 9, a pitcher stays in innings 5 and 6 if four relievers or
// fewer are left, in 7 if three, in 8 if two, and from 9 on if none. Those bars ignore PL, so
// Fatigue has to run first or a thin bullpen would hold a worn pitcher.
V BullpenByInning(ChangeContext& c) {
  const int i = c.inning(), si = c.si;
  if (i <= si - 5 && !c.starter && c.PL > 5) return V::Keep;
  if ((i == si - 4 || i == si - 3) && c.relievers <= 4) return V::Keep;
  if (i == si - 2 && c.relievers <= 3) return V::Keep;
  if (i == si - 1 && c.relievers <= 2) return V::Keep;
  if (i >= si && c.relievers == 0) return V::Keep;
  if (BlowoutGame() == 1 && c.PL >= 0 && c.P().Get(pr::DontPitchInBlowouts) == 0) return V::Keep;
  if (c.line.OUTS <= 3 && c.PL > 20 && Year(c.P()) < 1980 && i <= si - 1) return V::Keep;
  return V::Next;
}

// Collects a mark for a bad outing, then lets three vetoes take it back, so the vetoes have to
// stay after the marks. It applies only with two relievers left and either runs in this
// half-inning or a clean start to one.
V HitHard(ChangeContext& c) {
  const double r = Rnd();
  const int er = c.line.ER, h = c.line.H, bb = c.line.BB, i = c.inning();
  const double ip = c.IP;
  const int inningRuns = RunsThisInning(c.other);
  const int rn = RN(2);  // drawn whether or not the first tests hold
  const bool applies = c.relievers >= 2 && r * 0.3 + 0.5 > c.W && (!c.starter || er >= 2) &&
                       (inningRuns > 2 || c.halfStart || (inningRuns > 1 && c.bases >= rn));
  if (!applies) return V::Next;
  bool mark = false;
  if (er >= ip + 5) mark = true;
  if (er >= ip + 4 && h >= ip + 5 && h + bb >= er + 3) mark = true;
  // Runs are weighed against innings pitched: 5 earned runs in 3 innings with 6 hits and 2 walks
  // meet 5 >= 3 + 2 and 8 >= 5 + 3, so the mark is set.
  if (er >= 5 && er >= ip + 2 && h + bb >= er + 3) mark = true;
  {
    const bool onWithOuts = c.bases > 0 && c.outs() < 2;
    const int rnA = RN(2), rnB = RN(4);
    if (onWithOuts || c.bases >= rnA || rnB == 1) {
      const int a1 = RN(2), a2 = RN(3), b1 = RN(2), b2 = RN(3), c1 = RN(2), c2 = RN(3);
      if (i == 1 && er >= 4 + a1 && h + bb >= 4 + a2) mark = true;
      if (i < 3 && er >= 5 + b1 && h + bb >= 5 + b2) mark = true;
      if (i < 4 && er >= 6 + c1 && h + bb >= 5 + c2) mark = true;
    }
  }
  if (c.starter && i >= 2 && i <= 5 && c.thrown >= 20 * i + 20) {
    if (er >= ip + 4 || (er >= ip + 2 && h >= ip + 5) || (er >= 5 && er >= ip + 2)) mark = true;
  }
  {
    const double r6 = Rnd();
    if (c.starter && i < 6 && c.lead() < 2 && r6 * 0.3 + 0.4 > c.W && c.halfStart && c.thrown > 49 && er > i + 2 &&
        c.thrown >= 25 * i)
      mark = true;
  }
  const double rc = Rnd();
  if (rc * 0.15 + 0.05 < c.W && i >= c.si && c.PL >= -4) mark = false;
  if (c.relievers <= 3 && i <= 3) mark = false;
  if (c.thrown < 30) mark = false;
  return mark ? V::Pull : V::Next;
}

V PitchCountPull(ChangeContext& c) {
  bool mark = true;
  const auto& p = c.P();
  // A pitcher with a runs limit of his own is left to that limit, not to his pitch count.
  if ((c.starter && p.Get(pr::PullStarterAfterRuns) != 0) || (!c.starter && p.Get(pr::PullRelieverAfter) != 0))
    mark = false;
  // Both draws are taken in every inning; the inning is part of each test.
  const double r1 = Rnd();
  if (r1 * 0.15 + 0.05 < c.W && c.inning() == c.si) mark = false;
  if (c.inning() == c.si && c.outs() == 2) mark = false;
  const double r2 = Rnd();
  if (r2 * 0.1 + 0.1 < c.W && c.inning() == c.si - 1 &&
      ((c.bases == 0 && c.PL > 14) || (c.bases <= 1 && c.outs() == 1 && c.PL > 9) ||
       (c.bases <= 1 && c.outs() == 2 && c.PL > 4)))
    mark = false;
  if (!mark) return V::Next;
  // The larger the margin, the further past his count he may go: at -7 he stays with a margin of 8
  // but goes with 7, and at -1 no margin pulls him here.
  if (c.PL < -10) return V::Pull;
  if (c.PL <= -6 && c.margin <= 7) return V::Pull;
  if (c.PL >= -5 && c.PL <= -2 && c.margin <= 5) return V::Pull;
  return V::Next;
}

V StarterLastScheduled(ChangeContext& c) {
  if (!c.starter || c.inning() != c.si) return V::Next;
  const int outs = c.outs();
  if (Rnd() * 0.05 + 0.03 < c.W) {
    if (c.bases <= 1 && outs == 2 && c.PL > 0) return V::Keep;
    if (c.bases == 0 && outs == 1 && c.PL > 5) return V::Keep;
  }
  if (outs > 0) {
    const double r1 = Rnd();
    // Passes when his side is behind by more than the runners plus three: down 5 with one on does
    // (5 > 4), down 4 does not.
    if (-c.lead() > c.bases + 3 && (c.PL > 0 || (r1 * 0.05 + 0.05 < c.W && c.PL >= -4))) return V::Keep;
    const double r2 = Rnd();
    const int n2 = RN(2);
    if (r2 * 0.15 + 0.15 < c.W && c.bases <= n2 && c.PL >= -4) return V::Keep;
    const double r3 = Rnd();
    const int n3 = RN(2);
    if (r3 * 0.05 + 0.05 < c.W && c.bases <= n3 + 1 && c.PL > 0) return V::Keep;
  }
  {
    const double r = Rnd();
    const int n = RN(2);
    if (r * 0.1 + 0.1 <= c.W && outs == 2 && c.bases <= n && c.PL > 0) return V::Keep;
  }
  // A closer situation ends the rule here for a starter who may be pulled for the closer or has no
  // pitch left, so the keeps below are out of his reach.
  if (c.role() == ReliefRole::Closer && (c.P().Get(pr::PullForCloser) != 0 || c.PL < 1)) return V::Next;
  if (Rnd() * 0.1 + 0.03 >= c.W && c.PL < 1) return V::Next;
  if (c.bases == 0 && c.PL >= -4) return V::Keep;
  // Even if the runners score he would still lead by two: 6 to 3 with one on gives 1 + 3 + 1 < 6.
  if (c.bases + c.theirs + 1 < c.mine && c.PL >= 1) return V::Keep;
  if (Rnd() * 0.05 + 0.05 < c.W && c.bases < 2 && c.PL > 0 && outs == 2) return V::Keep;
  if (Rnd() * 0.2 + 0.15 < c.W && c.bases == 0 && c.PL >= 1 && outs == 1) return V::Keep;
  return V::Next;
}

}  // namespace

// The order is the ranking: the first rule to answer Keep or Pull ends the chain, so moving one
// changes which wins. Draws made ahead of a test are spent whether or not it holds, and moving
// them would shift the later ones.
Verdict EnduranceRules(ChangeContext& c) {
  // 1-2. Old workhorses, the starter's last inning, a starter hit early.
  if (c.starter) {
    if (OldWorkhorse(c)) return V::Keep;
    if (const V v = StarterLastInning(c); v != V::Next) return v;
    if (const V v = HitEarly(c); v != V::Next) return v;
  }
  // 3. Blowout reliever.
  if (c.bases == 0 && BlowoutGame() == 1 && c.outs() == 0 && c.thrown > 20) {
    const double r = Rnd();
    if (!c.starter && c.P().Get(pr::DontPitchInBlowouts) == 1 && c.relievers > 1 && r * 0.2 + 0.2 > c.W) return V::Pull;
  }
  // 4. Tired and scored on.
  {
    const double r = Rnd();
    if (c.thrown > 20 && c.battingHit() && c.battingScored() && c.relievers > 1 && c.PL < -5 && r * 0.1 + 0.03 > c.W)
      return V::Pull;
  }
  // 5. Blowout with a thin bullpen.
  if (BlowoutGame() == 1 && c.margin > 4 && c.relievers < 3 && c.inning() >= c.si - 3 && c.line.ER <= 7 && c.PL >= 0)
    return V::Keep;
  if (const V v = CloserMoment(c); v != V::Next) return v;
  // 7. A real closer protecting a lead.
  if (!c.starter && RealSaves(c.P()) > 9 && c.leading()) {
    const int o = c.outs();
    // Each out lowers the bar by 4 pitches. With two outs he needs more than 17 in inning si - 2
    // and more than 7 in the next, and from si on he may be 8 past his count.
    if (c.inning() == c.si - 2 && c.PL > 25 - 4 * o) return V::Keep;
    if (c.inning() == c.si - 1 && c.PL > 15 - 4 * o) return V::Keep;
    if (c.inning() >= c.si && c.PL >= -4 * o) return V::Keep;
  }
  // 8. The closer in his inning.
  if (c.role() == ReliefRole::Closer) {
    const int sv = RealSaves(c.P());
    if (c.inning() == c.si && sv > 10 && (c.PL > 5 || (c.outs() > 0 && c.PL > 0))) return V::Keep;
    if (c.inning() == c.si - 1 && c.PL > 12 && sv > 9 && c.ipgReal > 1.3) return V::Keep;
  }
  if (const V v = OldEraStarter(c); v != V::Next) return v;
  // 10. No-hitter.
  if (c.starter && c.inning() >= c.si - 3 && !c.trailing() && !c.battingHit()) return V::Keep;
  // 11. Saving the bullpen early.
  {
    const int r = c.relievers, i = c.inning(), si = c.si, t = c.thrown;
    // The bars tighten as the game goes on. With si at 9 they are five relievers or fewer and
    // under 25 pitches through inning 4, four and under 20 through inning 5, three and under 15
    // through inning 6.
    if ((r < 6 && t < 25 && i <= si - 5) || (r < 5 && t < 20 && i <= si - 4) || (r < 4 && t < 15 && i <= si - 3))
      return V::Keep;
    // 12. ... and in extra innings.
    if ((r < 4 && c.PL >= -8 && i >= si + 1) || (r < 3 && c.PL >= -8 && i >= si + 2) ||
        (r < 2 && c.PL >= -14 && i >= si + 3))
      return V::Keep;
  }
  // 13. Blowout, clean inning.
  if (c.bases == 0 && BlowoutGame() == 1 && c.outs() == 0 && !c.starter && c.P().Get(pr::DontPitchInBlowouts) == 0 &&
      c.PL > 0 && c.line.ER <= 3)
    return V::Keep;
  if (c.starter)
    if (const V v = StarterLate(c); v != V::Next) return v;
  if (const V v = Fatigue(c); v != V::Next) return v;
  if (const V v = StarterNearEnd(c); v != V::Next) return v;
  if (const V v = BullpenByInning(c); v != V::Next) return v;
  if (const V v = HitHard(c); v != V::Next) return v;
  if (const V v = PitchCountPull(c); v != V::Next) return v;
  return StarterLastScheduled(c);
}

}  // namespace halvar::engine::pitching
