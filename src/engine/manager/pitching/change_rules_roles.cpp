// The pitching-change chain's late calls for the closer and the setup man,
// the platoon limits, the pitcher's turn at bat, the half-inning start, the
// player card's usage limits and the keeps each bullpen role earns.
#include "engine/manager/pitching/change_context.h"

namespace halvar::engine::pitching {

namespace {

using V = Verdict;

// Looks at count slots, beginning with the one now due. Without wrap the search ends after slot 9,
// so from slot 8 a count of 3 sees only 8 and 9; with wrap it goes on to slot 1.
bool DueFromSlot(int side, int pitcher, int count, bool wrap) {
  int slot = CurrentSlot(side);
  for (int k = 0; k < count; ++k, ++slot) {
    if (slot > 9) {
      if (!wrap) return false;
      slot = 1;
    }
    if (BatterInSlot(side, slot) == pitcher) return true;
  }
  return false;
}

// Rule 3.2: the hand of the coming batters, 1 left or 2 right.
int ComingHand(const ChangeContext& c) {
  // With two outs only the batter now up is judged, and a hand other than 1 counts as right.
  if (c.outs() == 2) return G().BatterHand == 1 ? 1 : 2;
  const int count = 4 - c.outs();
  int lefties = 0, slot = CurrentSlot(c.other);
  const bool rightThrower = c.P().Get(pr::Throws) == "R";
  for (int k = 0; k < count; ++k, ++slot) {
    if (slot < 1 || slot > 9) slot = 1;
    const std::string bats = Rec(c.other, BatterInSlot(c.other, slot)).Get(pr::Bats);
    // A batter listed as neither L nor R counts as left-handed when the pitcher throws right.
    if (bats == "L" || (bats != "R" && rightThrower)) ++lefties;
  }
  // This is more than 60 percent in whole numbers: of four batters three must be left-handed (30 >
  // 24), of three batters two are enough (20 > 18).
  return lefties * 10 > count * 6 ? 1 : 2;
}

V CloserCalledEarly(ChangeContext& c) {
  const int bf = c.line.BF, i = c.inning();
  // At si - 2 he must have faced three batters; at si - 1 two are enough, but only for a year
  // before 1986. Outside these windows neither closer call runs or takes a draw.
  const bool applies = (bf >= 3 && i == c.si - 2) || (bf >= 2 && i == c.si - 1 && Year(c.P()) < 1986);
  if (!applies) return V::Next;
  const double r = Rnd();
  const bool closerPull = c.P().Get(pr::PullForCloser) == 1;
  if (c.role() == ReliefRole::Closer && (closerPull || c.PL < 10) && c.battingScored() && M().CloserCalledEarly == 1 &&
      r * 0.03 + 0.03 > c.W) {
    if (c.PL <= 9 || i == c.si - 1 || (c.bases > 0 && i == c.si - 2)) return V::Pull;
  }
  // 2. The old-era closer call.
  const double r2 = Rnd();
  // This second try takes its own draw and does not look at PullForCloser. Once inside it, PL of
  // 10 or less is pulled by the last test at the latest, while at si - 1 the limit rises to 15 +
  // n5.
  if (c.role() == ReliefRole::Closer && Year(c.P()) < 1985 && c.battingScored() && M().CloserCalledEarly == 1 &&
      r2 * 0.03 + 0.03 > c.W) {
    const int n2 = RN(2);
    if (c.PL < 10 && i == c.si - 2 && c.bases >= n2) return V::Pull;
    if (c.bases > 0 && c.outs() < 2 && c.PL < 10 && i == c.si - 2) return V::Pull;
    const int n5 = RN(5);
    if (i == c.si - 1 && c.PL < 15 + n5) return V::Pull;
    if (c.PL <= 10) return V::Pull;
  }
  return V::Next;
}

V HalfInningStart(ChangeContext& c) {
  // Four cases follow that never fall into one another: reliever at si, reliever earlier, starter
  // at si, starter earlier. The reliever cases can only pull, and the starter at si can only earn
  // a Keep.
  if (!c.halfStart || c.inning() > c.si) return V::Next;
  const int i = c.inning(), si = c.si, sv = RealSaves(c.P()), outs = c.line.OUTS;
  if (!c.starter && i == si) {
    const int n = RN(5);
    if (c.thrown >= 5 + n && c.PL < 11 && sv < 3) return V::Pull;
    return V::Next;
  }
  if (!c.starter) {
    if (i >= si - 3 && sv < 10 && c.thrown > 24 && (c.margin < 5 || c.PL < 20)) return V::Pull;
    if (i >= si - 3 && sv < 10 && outs >= 6 && (c.margin < 5 || c.PL < 25)) return V::Pull;
    // The more outs he already has, the more PL he needs to start another inning: PL of 18 is
    // enough after four outs but not after six, where it takes 21.
    if ((c.PL < 16 && outs >= 3) || (c.PL < 21 && outs >= 6) || (c.PL < 26 && outs >= 9)) return V::Pull;
    const int n = RN(5);
    if (c.thrown >= 5 + n && c.PL < 11) return V::Pull;
    if (c.PL < c.epc * 0.3 && c.thrown > 14 && c.PL <= 5) return V::Pull;
    return V::Next;
  }
  if (i == si) {
    const double r = Rnd();
    const int n = RN(5);
    if (c.PL > n && r * 0.05 + 0.03 < c.W) return V::Keep;
    if ((c.margin >= 2 && c.PL > 15) || (c.margin >= 3 && c.PL > 10) || (c.leading() && c.PL > 15)) return V::Keep;
    if (Rnd() * 0.1 + 0.1 < c.W && c.leading() && c.PL >= 1) return V::Keep;
    if (Rnd() * 0.1 + 0.1 < c.W && c.margin >= 2 && c.PL >= 1) return V::Keep;
    if (Rnd() * 0.1 + 0.05 < c.W && c.margin >= 3 && c.PL >= -4) return V::Keep;
    return V::Next;
  }
  const double r = Rnd();
  if (c.trailing() && c.PL > 25 && (c.ipgReal >= 5 || r * 0.1 + 0.05 < c.W)) return V::Keep;
  const double r2 = Rnd();
  const int n = RN(2);
  if (r2 * 0.05 + 0.03 > c.W && c.PL < 11 && c.margin <= 3 + n) return V::Pull;
  return V::Next;
}

V UsageLimits(ChangeContext& c) {
  const auto& p = c.P();
  const int i = c.inning();
  if (!c.starter) {
    // A tied game past si lifts all of the reliever's limits below. For after and past, 0 means no
    // limit; a past of 7 lets him work the 7th and pulls him in the 8th.
    if (!c.tied() || i <= c.si) {
      const int after = p.Get(pr::PullRelieverAfter), past = p.Get(pr::DontPitchPast);
      if (after != 0 && c.line.ER >= after) return V::Pull;
      if (p.Get(pr::OneBatterMax) == 1 && c.line.BF >= 1) return V::Pull;
      if (p.Get(pr::OneInningMax) == 1 && c.line.OUTS >= 3) return V::Pull;
      if (past != 0 && past < i) return V::Pull;
    }
    return V::Next;
  }
  // The limit is looked up by the present score situation, so the inning that applies can change
  // as the lead does.
  const int limit = p.Get(pr::StarterDontPitchPast, Index(ScoreSituation(c.lead())));
  if (limit != 0 && limit < i) return V::Pull;
  return V::Next;
}

V SetupForStarter(ChangeContext& c) {
  if (!(c.role() == ReliefRole::Setup && c.starter)) return V::Next;
  // Four separate tries follow, all of them drawn even when an earlier one has already succeeded.
  // At a draw of 0.5, PL under 5 + n wants a change for W below 0.10, but PL under 15 + n only for
  // W below 0.035.
  bool wanted = false;
  {
    const double r = Rnd();
    const int n = RN(5);
    if (r * 0.05 + 0.01 > c.W && c.PL < 15 + n) wanted = true;
  }
  {
    const double r = Rnd();
    const int n = RN(5);
    if (r * 0.07 + 0.03 > c.W && c.PL < 10 + n) wanted = true;
  }
  {
    const double r = Rnd();
    const int n = RN(5);
    if (r * 0.1 + 0.05 > c.W && c.PL < 5 + n) wanted = true;
  }
  {
    const double r = Rnd();
    const int n = RN(5);
    if (r * 0.05 + 0.03 > c.W && c.PL < 20 + n && c.halfStart) wanted = true;
  }
  const int k = M().SetupCandidate;
  if (!wanted || k == 0 || k == c.pitcher || NeedsRest(c.side, k) != 0) return V::Next;
  const int i = c.inning(), kEpc = PermanentEPC(c.side, k);
  c.changeFlag = false;
  // Wanting a change is not enough: the candidate must also last, with more than 14 at si - 2 or
  // more than 9 at si - 1. In other innings the flag stays false and no pull comes from here. The
  // two tests after this one can only take the flag back.
  if ((kEpc > 14 && i == c.si - 2) || (kEpc > 9 && i == c.si - 1)) c.changeFlag = true;
  if (c.bases == 0 && c.outs() > 0 && c.PL > 12 && i == c.si - 2 && c.line.BF <= 2) c.changeFlag = false;
  const double r = Rnd();
  if (!c.battingScored() && r * 0.15 + 0.05 < c.W) c.changeFlag = false;
  return c.changeFlag ? V::Pull : V::Next;
}

// Rule 11: the closer's role while the starter is in.
V CloserRoleStarter(ChangeContext& c) {
  auto& m = M();
  const int i = c.inning(), outs = c.outs();
  const bool closerPull = c.P().Get(pr::PullForCloser) != 0;
  bool toStep2 = false;
  if (i == c.si) {
    const double r = Rnd();
    const int n15 = RN(15);
    if (r * 0.05 + 0.03 < c.W && c.PL > 0 && Year(c.P()) < 1975 + n15) return V::Keep;
    const double r2 = Rnd();
    // One on and one out gives (1 - 1 + 3) * 3.5 = 10.5, so PL of 11 passes; bases loaded with
    // nobody out asks for more than 21.
    if ((c.bases - outs + 3) * 3.5 < c.PL && r2 * 0.05 + 0.03 < c.W) return V::Keep;
    const int n2 = RN(2);
    if (c.bases < 2 && c.PL > 14 && outs >= n2) return V::Keep;
    if (c.theirs + 4 < c.mine && c.PL > 10) return V::Keep;
    // The setting skips the two loosest keeps below, so such a starter must earn one of the four
    // stricter ones above.
    if (closerPull) toStep2 = true;
    if (!toStep2 && c.bases + 2 < c.PL) return V::Keep;
    if (!toStep2 && c.bases <= 1 && c.leading() && c.PL > 1) return V::Keep;
  }
  const int n2 = RN(2);
  if (i == c.si - 1 && outs > n2) {
    // The price falls by 5 for an out: with the bases empty it is 10 at one out and 5 at two. A
    // runner on base adds 5.
    if (c.bases == 0 && c.PL >= 15 - 5 * outs) return V::Keep;
    if (c.bases <= 1 && c.PL >= 20 - 5 * outs) return V::Keep;
  }
  if (c.P().Get(pr::PullForCloser) == 1 && c.pitcher != m.BullpenPick && c.pitcher != m.LateReliefCandidate &&
      (m.BullpenPick != 0 || m.LateReliefCandidate != 0)) {
    if (c.PL < 3 * c.bases + 3) return V::Pull;
    const int n = RN(2);
    if (c.bases > 0 && c.PL < 10 && c.mine <= c.theirs + n) return V::Pull;
  }
  return V::Next;
}

V RoleKeeps(ChangeContext& c) {
  auto& m = M();
  const int i = c.inning();
  if (c.starter) {
    {
      const double r = Rnd();
      if (i >= c.si && c.role() != ReliefRole::Closer && c.PL > 0 && r * 0.07 + 0.03 < c.W) return V::Keep;
    }
    // Once the chain gets this far, a batting side without a hit is reason enough, whatever the
    // PL, score or inning.
    if (!c.battingHit()) return V::Keep;
    if (!c.battingScored() && c.PL >= -10) {
      if (c.bases == 0 && c.leading()) return V::Keep;
      if (c.bases <= 2 && c.lead() >= 4) return V::Keep;
      if (Rnd() * 0.15 + 0.05 < c.W && c.leading() && c.PL >= 1) return V::Keep;
    }
    // Runners are counted as if they had scored: with two on, the lead must be at least 6.
    if (i >= c.si && c.PL > 14 && c.bases + c.theirs + 3 < c.mine) return V::Keep;
    const double r = Rnd();
    const int n100 = RN(100);
    // The era test reads league team 1 or 2 by the fielding side's number, not
    // the fielding club itself; in a one-season league both give the same year.
    const int year = ClubYear(c.side);
    if (year < 1901 && n100 <= 99 && c.PL >= -14 && r * 0.5 + 0.25 < c.W) return V::Keep;
    if (c.role() != ReliefRole::Closer && i == c.si) {
      if (c.leading() && c.PL >= 1) return V::Keep;
      if (Rnd() * 0.3 + 0.2 < c.W && c.leading() && c.PL >= -9) return V::Keep;
    }
    return V::Next;
  }
  if (c.role() == ReliefRole::Setup) {
    if (!c.trailing() && c.PL > 0 && c.pitcher == m.SetupCandidate) return V::Keep;
    // The pick counts only when no candidate was found; a candidate who is someone else ends this
    // pitcher's claim. The closer branch pairs its two choices in the same way.
    if (!c.trailing() && c.PL > 5 && m.SetupCandidate == 0 && c.pitcher == m.SetupPick) return V::Keep;
  } else if (c.role() == ReliefRole::Closer) {
    if (!c.trailing() && c.PL > 0 && c.pitcher == m.LateReliefCandidate) return V::Keep;
    if (!c.trailing() && c.PL >= 0 && m.LateReliefCandidate == 0 && c.pitcher == m.BullpenPick) return V::Keep;
  } else if (c.PL > 5) {
    return V::Keep;
  }
  return V::Next;
}

// The last chance to stay, for men who have barely worked. With si at 9, fewer than 26 thrown is
// enough through the 6th, and fewer than 36 for a starter through the 5th. Three batters or fewer
// also do in the 6th, two or fewer from the 7th to the 9th, though not for the closer role in the
// last two.
V ShortOutings(ChangeContext& c) {
  const int i = c.inning(), si = c.si, bf = c.line.BF;
  if (BlowoutGame() == 1 && i >= si && c.PL > 0) return V::Keep;
  if (i >= 1 && i <= si - 4 && (c.thrown < 26 || (c.thrown < 36 && c.starter))) return V::Keep;
  if (i == si - 3 && (c.thrown < 26 || bf <= 3)) return V::Keep;
  if (i == si - 2 && bf <= 2) return V::Keep;
  if ((i == si - 1 || i == si) && c.role() != ReliefRole::Closer && bf <= 2) return V::Keep;
  if (i > si && c.trailing() && c.PL > 0) return V::Keep;
  return V::Next;
}

}  // namespace

// Runs the rules in order and returns the first answer other than Next, so position settles
// conflicts. The keeps of rules 3 to 5 and of the half-inning start come before UsageLimits, so
// the player card's limits bind only when none of those has already kept him. Moving a call
// changes decisions even if its rules stay the same.
Verdict RoleRules(ChangeContext& c) {
  if (const V v = CloserCalledEarly(c); v != V::Next) return v;
  // 3. Middle relievers and the platoon limit.
  if (!c.starter && c.role() != ReliefRole::Closer && c.role() != ReliefRole::Setup && c.PL > c.epc * 0.1 && c.PL > 9)
    return V::Keep;
  if (c.relievers > 2 && !c.starter && c.PL < 20 && c.inning() <= c.si) {
    const int hand = ComingHand(c);
    if ((hand == 1 && c.P().Get(pr::LimitVsLeftHitters) == 1) || (hand == 2 && c.P().Get(pr::LimitVsRightHitters) == 1))
      return V::Pull;
  }
  // 4. Two outs, or one out, with pitches in hand.
  if ((c.outs() == 2 && c.PL > 5) || (c.outs() == 1 && c.PL > 10)) {
    if (c.bases <= 1 && c.outs() == 2) {
      if (c.PL > 6 && c.inning() <= c.si - 1) return V::Keep;
      if (c.role() == ReliefRole::Closer && c.inning() >= c.si && RealSaves(c.P()) > 4) return V::Keep;
    }
    if (c.role() != ReliefRole::Closer && c.PL > 5 && c.line.ER <= 3) {
      if (c.bases + c.theirs < c.mine || c.margin > 3) return V::Keep;
    }
  }
  // 5. The pitcher due to bat (no wrapping).
  if (c.inning() < c.si && DueFromSlot(c.side, c.pitcher, 3, false)) {
    // His own turn within three slots is a reason to wait. The PL asked for grows with the outs
    // still to get: above 5 with two out, above 10 + n1 with one, above 15 + n2 with none.
    if (c.bases + c.theirs < c.mine && c.outs() == 2 && c.PL > 5) return V::Keep;
    const int n1 = RN(5);
    if (c.outs() == 1 && c.PL > 10 + n1 && c.leading()) return V::Keep;
    const int n2 = RN(5);
    if (c.outs() == 0 && c.PL > 15 + n2 && c.leading()) return V::Keep;
  }
  if (const V v = HalfInningStart(c); v != V::Next) return v;
  if (const V v = UsageLimits(c); v != V::Next) return v;
  if (const V v = SetupForStarter(c); v != V::Next) return v;
  // 9. Extra innings.
  if (c.PL > 4 && c.role() != ReliefRole::Closer && c.inning() > c.si + 1) return V::Keep;
  if (c.thrown < 15 && !c.tied() && c.inning() >= c.si + 2) return V::Keep;
  // 10-11. Keeps by role.
  if (c.role() == ReliefRole::Closer) {
    // A reliever in the closer role skips this step and goes straight to RoleKeeps; the setup role
    // skips both branches.
    if (c.starter)
      if (const V v = CloserRoleStarter(c); v != V::Next) return v;
  } else if (c.role() != ReliefRole::Setup) {
    const double r = Rnd();
    if (c.starter && c.PL > 5 && r * 0.05 + 0.03 < c.W) return V::Keep;
    if (BlowoutGame() == 1 && c.inning() >= c.si && c.PL > 0) return V::Keep;
    if (c.bases + c.theirs + 3 < c.mine && c.PL > 5) return V::Keep;
    if (c.mine + 4 < c.theirs && c.PL > 5) return V::Keep;
  }
  if (const V v = RoleKeeps(c); v != V::Next) return v;
  // 13. The pitcher's own turn ahead (wrapping).
  if (c.PL > 2 * c.bases + 10 && (c.inning() <= c.si - 1 || (c.side == 2 && !c.leading())) &&
      DueFromSlot(c.side, c.pitcher, 3, true))
    return V::Keep;
  return ShortOutings(c);
}

}  // namespace halvar::engine::pitching
