// The pinch-hit decision's first pass: mostly whether a pitcher due up bats
// for himself, with the late-lead bullpen scan and the blowout-rest rule.
#include "engine/manager/pitching/pinch_context.h"
#include "engine/core/game_state.h"

namespace halvar::engine::pitching {

namespace {

using O = PinchOutcome;

// "Pinch Hit For When": Leave when it keeps him in, else Next.
O WhenSetting(const PinchContext& c) {
  // A setting of 0 never keeps him, 10 always does, and 7 keeps him through the 6th. From the 7th
  // on the answer is Next rather than a pinch hitter, so the later rules still decide.
  const int w = c.whenSetting();
  if (w == 10 || (w != 0 && c.inning() < w)) return O::LeavePitcherIn;
  return O::Next;
}

bool IsCloser(const records::PlayerRecord& p) { return Closer(p, 1) == 5 || Closer(p, 2) == 5 || RealSaves(p) > 19; }

O OldEraStarter(PinchContext& c) {
  auto& m = M();
  const int n15 = RN(15);
  if (!(c.p() == 1 && c.PU() == 1 && c.Y() < 1975 + n15)) return O::Next;
  bool keep = false;
  {
    const double u = Rnd();
    if (0.03 + 0.05 * u < c.R && c.PL() > 15 && c.inning() <= c.si - 2 && (HitsOf(c.fs) == 0 || c.RF() == 0))
      keep = true;
  }
  if (c.RF() < c.RB() && c.PU() == 1) {
    const double u = Rnd();
    // This is his club's last turn at bat before he would pitch inning si: the visitors bat in si
    // before taking the field, the home side bats at the end of si - 1.
    const bool lastHalf = c.inning() == (c.bs == 1 ? c.si : c.si - 1);
    if ((c.PL() > 24 || (0.05 * u < c.R && c.PL() > 10)) && lastHalf) {
      const int d = c.RB() - c.RF();
      const double u2 = Rnd();
      // PL is at least 11 by now, so a lead of two or more always keeps him; a lead of one needs
      // PL of 15 or the draw.
      if (0.05 * u2 < c.R || (d >= 3 && c.PL() >= 5) || (d == 2 && c.PL() >= 10) || (d == 1 && c.PL() >= 15))
        keep = true;
    }
  }
  if (keep) return O::LeavePitcherIn;
  // BullpenPick is current here because FirstPass runs the bullpen scan beforehand whenever
  // lateLead is set.
  if (c.lateLead && m.BullpenPick > 0 && c.inning() >= c.si - 1 && c.B().Get(pr::PullForCloser) != 0) return O::PinchNow;
  if (c.lateLead && c.inning() >= c.si && c.PL() > 14 && c.RF() < c.RB()) {
    const auto& pick = Rec(c.bs, m.BullpenPick);
    // The pick passes as a closer on less than IsCloser asks of the man now pitching: 10 saves
    // will do instead of 20.
    const bool pickCloser = !(Closer(pick, 2) <= 4 && Closer(pick, 1) <= 4 && RealSaves(pick) <= 9);
    if (IsCloser(c.B()) && !pickCloser) return O::LeavePitcherIn;
    if (CloserSum(pick) < CloserSum(c.B())) return O::LeavePitcherIn;
  }
  const double u = Rnd();
  if (c.PL() <= 15 || (c.PL() <= 20 && 0.03 + 0.05 * u >= c.R)) return O::Next;
  return WhenSetting(c);
}

O TiringStarter(PinchContext& c) {
  const double u = Rnd();
  // Counts the innings his club has already pitched when he comes to bat: in the 8th, 8 + 1 - 2 =
  // 7 for the visitors and 8 for the home side.
  const int late = c.inning() + c.bs - 2;
  if (!(c.p() == 1 && 0.15 + 0.35 * u > c.R && late >= c.si - 2)) return O::Next;
  if (!(c.lateLead || (c.inning() >= c.si - 3 && c.spread() < 3) || (c.inning() >= c.si - 2 && c.RB() < c.RF())))
    return O::Next;
  bool tiring = false;
  const int a = RN(5);
  if (c.PL() < 20 + a) tiring = true;
  const int b = RN(5);
  if (c.RB() <= c.RF() && c.inning() >= c.si - 1 && c.PL() < 25 + b) tiring = true;
  const int d = RN(5);
  if (c.RB() < c.RF() + 2 && c.inning() >= c.si - 2 && c.PL() < 30 + d) tiring = true;
  if (tiring && late >= c.si - 2 && late <= c.si) return O::PinchNow;
  return O::Next;
}

// Called only when the slot's position is 1, with R already set. Many tests overlap and the first
// match decides, so an early LeavePitcherIn shields him from the PinchNow tests below it, and
// reordering them changes results. A larger R, the share of his real starts he completed, speaks
// for leaving him in.
O PitcherAtBat(PinchContext& c) {
  const auto& b = c.B();
  const int i = c.inning(), si = c.si, PL = c.PL(), PT = c.PT(), PU = c.PU(), RB = c.RB(), RF = c.RF();
  // 14.
  if (b.Get(pr::PullWhenTired) != 0 && PL < 20 && c.spread() <= 4 && c.ARC() >= 1) return O::PinchNow;
  if (const double u = Rnd(); c.R > 0.7 + 0.3 * u && RB >= RF && PU == 1 && PL > 19) return O::LeavePitcherIn;
  if (const double u = Rnd(); i == si - 2 && c.R > 0.5 + 0.2 * u && PL > 25 && RB >= RF) return O::LeavePitcherIn;
  if (i == si - 1 && c.R > 0.8 && PL > 15) return O::LeavePitcherIn;
  if (i >= si - 2 && c.R < 0.45 && RF >= RB + 1 && (PT > 69 || PL < 30)) return O::PinchNow;
  // 15.
  {
    const double u1 = Rnd(), u2 = Rnd();
    if ((PL > 25 || (0.05 + 0.1 * u1 < c.R && PL > 15)) &&
        (!c.lateLead || b.Get(pr::PullForCloser) == 0 || 0.05 + 0.2 * u2 < c.R)) {
      const int w = c.whenSetting();
      if (w == 10) return O::LeavePitcherIn;
      if (w != 0 && i < w) return O::LeavePitcherIn;
    }
  }
  // 16.
  if (PU == 1) {
    const int d = RB - RF;
    const int L = b.Get(pr::StarterDontPitchPast, Index(ScoreSituation(d)));
    if (L != 0) {
      // The visitors bat before they pitch the inning, so i - 1 is what has been pitched. With L
      // at 7 a visiting starter is hit for from the 8th when ahead and from the 9th when tied; a
      // home starter from the 7th, whatever the score.
      if (c.bs == 1) {
        if (d > 0 && i - 1 >= L) return O::PinchNow;
        if (d == 0 && i - 1 > L) return O::PinchNow;
        if (d < 0 && i - 1 >= L && i <= 4) return O::PinchNow;
      } else if (i >= L) {
        return O::PinchNow;
      }
    }
  } else {
    const int past = b.Get(pr::DontPitchPast);
    if (past >= 5 && ((c.bs == 1 && i - 1 >= past) || (c.bs == 2 && i >= past))) return O::PinchNow;
  }
  // 17.
  {
    const int n5 = RN(5);
    // Looks for a reliever who bats often for the innings he works. h() is real at bats plus walks
    // per real inning, so 30 of them in 60 innings gives about 0.5, which beats the bar of 0.325
    // at a draw of 0.5.
    if (PU > 1 && PL > 19 && RealAtBats(b) >= 5 + n5 && c.Y() < 1986) {
      const double u = Rnd();
      if (!(0.2 + 0.25 * u >= c.h())) {
        if ((i <= si - 2 && c.spread() > 3) || (i <= si - 1 && RB >= RF) || i <= si - 3) return O::LeavePitcherIn;
      }
    }
  }
  // 18.
  if (RF < RB && c.lateLead && RealSaves(b) > 14 && (Closer(b, 1) == 5 || Closer(b, 2) == 5)) {
    // After the home side bats in si - 1 the inning still to pitch is si, so that turn counts as
    // the last one too.
    const bool last = i >= si || (i == si - 1 && c.home());
    if ((last && PL > 9) || ((i >= si - 1 || (i == si - 2 && c.home())) && PL > 19) ||
        (c.h() > 0.2 && last && PL >= -4) || (c.h() > 0.2 && i >= si - 1 && PL > 10))
      return O::LeavePitcherIn;
  }
  // 19.
  if (const double u = Rnd(); i >= si - 2 && 0.1 + 0.2 * u > c.R && PL < 15 && c.spread() < 5) return O::PinchNow;
  {
    const double u = Rnd();
    const int n = RN(15);
    if (PL < 20 && 0.05 + 0.1 * u > c.R && c.Y() >= 1975 + n && i >= si - 2 && RF >= RB) return O::PinchNow;
  }
  if (PT <= 60 && i <= 4 && PL > 25) return O::LeavePitcherIn;
  if (HitsOf(c.fs) == 0 && PU == 1) return O::LeavePitcherIn;
  if (PU == 1 && c.Y() <= 1905 && c.R > 0.5) return O::LeavePitcherIn;
  if (!engine::TheGame().Today.playoff && b.Pitching(kGameSet).Get(pl::EarnedRuns) > 6) return O::PinchNow;
  if (i == si && PU == 1 && RF + 3 < RB && PL > 10) return O::LeavePitcherIn;
  if (i == si - 1 && PU == 1 && RF + 4 < RB && PL > 20) return O::LeavePitcherIn;
  if (const double u = Rnd(); i == si && 0.1 + 0.3 * u < c.R && RF < RB && PL > 5) return O::LeavePitcherIn;
  {
    const int n = RN(15);
    if (i == si && c.R > 0.03 && RF < RB && PL > 10 && c.Y() <= 1970 + n) return O::LeavePitcherIn;
  }
  // Asks for a lead of 5 at si or 6 at si - 1. The first use wants a high R; the second takes a
  // far lower one from a pitcher of an older year: at a draw of 0.5 the bars are 0.175 and 0.03.
  auto bigLead = [&] {
    return (i == si && PU == 1 && RF + 4 < RB && PL > 0) || (i == si - 1 && PU == 1 && RF + 5 < RB && PL > 10);
  };
  if (const double u = Rnd(); 0.1 + 0.15 * u < c.R && bigLead()) return O::LeavePitcherIn;
  {
    const double u = Rnd();
    const int n = RN(15);
    if (0.02 + 0.02 * u < c.R && c.Y() <= 1970 + n && bigLead()) return O::LeavePitcherIn;
  }
  if (const double u = Rnd(); 0.3 + 0.2 * u > c.R) {
    if ((i == si - 2 || i == 8) && RB + 3 < RF) return O::PinchNow;
    if (PT > 0.5 * c.EPC() && PL < 20 && RB + 2 < RF) return O::PinchNow;
  }
  if (PU > 1 && PL < 20 && (!c.lateLead || RealSaves(b) < 10) && RF >= RB) return O::PinchNow;
  if ((i >= si - 1 && RF >= RB + 2) || (i >= si - 2 && RF >= RB + 3) || (i >= si - 3 && RF >= RB + 4)) {
    const double u = Rnd();
    // All three parts must hold: with an EPC of 100, 60 thrown and PL of 30 he is fresh and
    // escapes this rule, but from 71 thrown he is not, whatever his EPC.
    const bool fresh = PT <= 0.7 * c.EPC() && PL > 29 && PT < 71;
    if (0.2 + 0.2 * u > c.R && PU == 1 && !fresh) return O::PinchNow;
  }
  if (const double u = Rnd(); c.spread() < 6 && (0.3 + 0.2 * u > c.R || RB < RF) && PU == 1) {
    // Wider than its name: from si - 1 on it also covers a tie with PL under 50 and a one-run lead
    // with PL under 25.
    bool trailing = false;
    if (i >= si - 2 && PL < 25 && RB + 2 < RF) trailing = true;
    if (i >= si - 1 && (RB < RF || (RB == RF + 1 && PL < 25) || (RB == RF && PL < 50))) trailing = true;
    if (trailing) return O::PinchNow;
  }
  if (PU >= 2 && c.Y() >= 1981) {
    if ((i >= si - 2 && RB + 1 < RF) || (i >= si - 1 && RB < RF + 3) || (i >= si - 1 && c.spread() < 6))
      return O::PinchNow;
  }
  // 20.
  if (const double u = Rnd(); RF >= RB && PL < 12 && i >= si - 1 && 0.1 + 0.2 * u > c.R && BlowoutGame() != 1)
    return O::PinchNow;
  if (const double u = Rnd(); 0.2 + 0.2 * u > c.R && RB < RF && PL < 20 && c.home()) return O::PinchNow;
  if (PU >= 2) {
    if (i >= si - 4 || (i >= si - 5 && RB <= RF && PL < 12)) return O::PinchNow;
  } else if (PU == 1) {
    if (const double u = Rnd(); 0.1 + 0.2 * u > c.R && RF + 1 >= RB && PL < 15) return O::PinchNow;
    if (const double u = Rnd(); 0.1 + 0.2 * u > c.R && PL < 3) return O::PinchNow;
  }
  if (c.lateLead && b.Get(pr::PullForCloser) != 0 && PU >= 2 && Closer(b, 1) < 4 && Closer(b, 2) < 4)
    return O::PinchNow;
  return O::Next;
}

// Takes position players as well as pitchers whom PitcherAtBat left undecided, which is why most
// tests check p first. Next from here means the whole first pass found no answer.
O LateRules(PinchContext& c) {
  const auto& b = c.B();
  const int i = c.inning(), si = c.si, p = c.p(), PL = c.PL(), PU = c.PU(), RB = c.RB(), RF = c.RF();
  // 21.
  if (RB < RF && p == 1) {
    if (PU > 1) return O::PinchNow;
    if (const double u = Rnd(); i >= si && 0.2 + 0.2 * u > c.R) return O::PinchNow;
  }
  if (p == 1 && PU > 1) {
    if (c.lateLead && PL > 19 && RealSaves(b) > 9 && (i == si || (i == si - 1 && c.home()))) return O::Stop;
    // A club that is behind with a second pitcher in was answered just above, so RB <= RF can only
    // mean a tie here.
    if (RB <= RF && ((i >= si - 2 && PL < 20) || (i >= si - 1 && PL < 15) || i >= si)) return O::PinchNow;
    const int n = RN(10);
    if (RealAtBats(b) <= n && i > 2) return O::PinchNow;
  }
  // 22.
  if (PU == 1 && p == 1 && i <= 5) {
    const int n = RN(3);
    if (PL > 24 && b.Pitching(kGameSet).Get(pl::EarnedRuns) <= 3 + n) return O::LeavePitcherIn;
  }
  if (i == si && p == 1 && PU == 1 && RF + 1 < RB && PL > 19) return O::LeavePitcherIn;
  if (i <= si - 3 && p == 1 && PU == 1 && PL > 19) return O::LeavePitcherIn;
  if (p != 1 && BenchAt(p) >= 1 && i > 8 && BenchCount() > 0) {
    const int hand = G().PitcherHand;
    if ((b.Get(pr::NeverHitVsLefty) != 0 && hand == 1) || (b.Get(pr::NeverHitVsRighty) != 0 && hand == 2))
      return O::PinchNow;
  }
  if (RealGames(b) == 0 && RealAtBats(b) == 0) return O::PinchNow;
  // 23.
  if (p == 1 && c.ARC() >= 1) {
    if (i >= si - 3 && RF >= RB + 3) return O::PinchNow;
    if (i >= si - 1 && RF >= RB + 2) return O::PinchNow;
    if (const int n = RN(15); PU > 1 && RealAtBats(b) < 5 + n) return O::PinchNow;
    if (c.R > 0 && (i == si || i == si - 1) && PL > 20 && RF + 3 < RB) return O::LeavePitcherIn;
    if (const int n = RN(3); RF < RB && c.Y() < 1981 && PL >= -10 && RF <= n) return O::LeavePitcherIn;
    if ((RB >= RF + 3 && PL > 11) || (RB >= RF + 2 && PL > 17) || (i <= si - 1 && RF + 1 < RB && PL > 19))
      return O::LeavePitcherIn;
    {
      const double u = Rnd();
      const int n = RN(2);
      if (0.05 * u < c.R && RB > RF + n && PL > 14) return O::LeavePitcherIn;
    }
    if ((RF + 2 < RB && PL > 14) || (RF < RB && RF == 0 && PL > 14)) return O::LeavePitcherIn;
    if (const double u = Rnd(); i >= si - 2 && 0.01 + 0.2 * u > c.R && RF >= RB && PL < 20) return O::PinchNow;
    if (const double u = Rnd(); 0.05 + 0.25 * u > c.R && RF > 2 && PL < 15) return O::PinchNow;
    if (!(c.PT() < 20 && PU < 2)) {
      const int deficit = RF - RB;
      double T = 0;
      bool due = false;
      // A band pairs a deficit with a ceiling for R. With si at 9 these are 7 runs and 0.6 in
      // innings 1 and 2, 6 and 0.5 in 3 and 4, 5 and 0.4 in 5 and 6, 4 and 0.4 in the 7th, and 4
      // and 0.3 later. Down 5 in the 6th with R at 0.35, he is hit for.
      if (i <= 2) {
        due = deficit >= 7;
        T = 0.6;
      } else if (i <= 4) {
        due = deficit >= 6;
        T = 0.5;
      } else if (i == si - 4 || i == si - 3) {
        due = deficit >= 5;
        T = 0.4;
      } else if (i == si - 2) {
        due = deficit >= 4;
        T = 0.4;
      } else {
        due = deficit >= 4;
        T = 0.3;
      }
      if (due && c.R < T) return O::PinchNow;
    }
    if (i >= si && RF >= RB) return O::PinchNow;
    if (i >= si - 2 && PU > 1) return O::PinchNow;
  }
  // 24.
  if (p != 1) {
    // Saves the bench for later. With si at 9 the answer is Stop with fewer than 5 players left
    // through the 6th, fewer than 4 through the 7th, fewer than 3 through the 8th and fewer than 2
    // through the 11th.
    const int n = BenchCount(), spread = c.spread();
    if ((spread > 2 && n < 3 && i <= si - 1) || (n < 5 && i <= si - 3) || (n < 4 && i <= si - 2) ||
        (n < 3 && i <= si - 1) || (n < 2 && i <= si) || (n <= 1 && i <= 11))
      return O::Stop;
    const int r25 = RN(25);
    if (n == 1 && RealAtBats(b) > 25 + r25) return O::Stop;
    const int r55 = RN(55);
    if (n < 3 && i < 7 && RealAtBats(b) > 25 + r55) return O::Stop;
  }
  return O::Next;
}

}  // namespace

void LateLeadBullpenScan(PinchContext& c) {
  auto& m = M();
  const int bs = c.bs, i = c.inning();
  // Both choices start from 0 so that one made for an earlier decision cannot survive.
  // SetupCandidate is not cleared here and changes only when someone qualifies.
  m.LateReliefCandidate = 0;
  m.BullpenPick = 0;
  // This is the score a reliever must beat. If the batter's closer sum is 4 the bar is 6: through
  // the 8th a reliever needs a sum of 7, while from the 9th a sum of 5 is enough, since 1.5 * 5 =
  // 7.5.
  double best = 1.5 * CloserSum(c.B());
  const int clubYear = ClubYearOf(bs);
  // Only the club's places can be chosen; their marks are looked up once and
  // their fixed figures come from the game's summary in play.
  const tactics::SlotMarks marks(bs);
  const SideSummary* summary = ClubSummary(bs);
  ForEachClubPlace(bs, [&](int r) {
    if (marks.Pitches(r) != 0 || marks.Entry(r) != 0 || marks.Out(r) != 0 || marks.Epc(r) < 11 ||
        marks.Rest(r) == 1 || marks.Over(r) != 0)
      return;
    const PlaceSummary::Relief p = summary ? summary->places[Index(r)].relief : SummariseRelief(Rec(bs, r));
    const int closerSum = p.closer[1] + p.closer[2];
    int t = 5;
    // Both draws are taken for any place that passes the filter; t drops below 5 only when first
    // is 1 and the club year is early enough.
    const int first = RN(2), second = RN(6);
    if (first == 1 && clubYear < 1970 + second) t = 2 + RN(3);
    const bool pitches = marks.Epc(r) >= m.ReliefPitchThreshold;
    if (p.closer[1] >= t && p.closer[2] >= t && pitches) {
      // A later qualifying place overwrites an earlier one, so the last one visited stands.
      // BullpenPick works differently: it keeps the highest score and, among equals, the first
      // visited.
      if ((i == 7 || i == 8) && !p.oneInningMax) m.LateReliefCandidate = r;
      if (i >= 9) m.LateReliefCandidate = r;
    }
    if (p.setup[2] > 4 && p.setup[1] > 4 && marks.Epc(r) > 24) m.SetupCandidate = r;
    const double g = p.inningsPerGame;
    double score = 0;
    if (pitches) {
      if (i <= 7) score = g >= 1.3 ? closerSum : 0;
      else if (i == 8) score = g >= 1.1 ? closerSum : 0;
      else score = 1.5 * closerSum;
    }
    if (i < p.dontPitchUntil || (i == 8 && p.oneInningMax)) score = 0;
    const int a = RN(2), b = RN(30), d = RN(20);
    if (a == 1 && p.year < 1910 + b && p.saves < d) score = 0;
    if (score > best) {
      best = score;
      m.BullpenPick = r;
    }
  });
}

void BlowoutRest(PinchContext& c) {
  // This is shared state: the pitching-change rules also read it, and there a 1 helps keep a
  // pitcher with PL above 0 from inning si on. The three tries below only set it and the
  // exemptions after them only clear it, so the exemptions must come last.
  auto& blowout = BlowoutGame();
  blowout = 0;
  const int spread = c.spread(), i = c.inning();
  {
    const int a = RN(2), b = RN(10);
    if (i >= c.si - 2 && spread >= 8 + a && b <= 1) blowout = 1;
  }
  {
    const int a = RN(2), b = RN(10);
    if (i >= c.si - 1 && spread >= 6 + a && b <= 2) blowout = 1;
  }
  {
    const int a = RN(2), b = RN(10);
    if (i >= c.si && spread >= 5 + a && b <= 3) blowout = 1;
  }
  // Regulars are spared the rest: with 500 real at bats and walks a batter is exempt at a spread
  // under 10 if n is 50 or less, and from 600 he is exempt at any spread.
  const int plate = RealAtBats(c.B()) + RealWalks(c.B());
  if (const int n = RN(100); plate >= 450 + n && spread < 10) blowout = 0;
  if (plate > 599) blowout = 0;
  if (RN(2) == 1) blowout = 0;
}

// Returns the first outcome other than Next, and the order also carries data. The bullpen scan
// must come before OldEraStarter, which reads BullpenPick; R is worked out before TiringStarter,
// PitcherAtBat and LateRules; and PitcherHand is set before the hand tests here and in LateRules.
PinchOutcome FirstPass(PinchContext& c) {
  const bool pitcherUp = c.pitcherUp();
  const int i = c.inning(), si = c.si, PL = c.PL();
  // 1. Relievers for a pitcher.
  if (pitcherUp) {
    const int arc = c.ARC();
    if (arc == 0) return O::Stop;
    // Batting for the pitcher means another must take the mound, so relievers are held in reserve:
    // with si at 9 it takes 4 through the 6th, 3 in the 7th and 2 in the 8th.
    if ((i <= si - 1 && arc < 2) || (i <= si - 2 && arc < 3) || (i <= si - 3 && arc < 4)) return O::Stop;
    if (i == si && c.RF() < c.RB() && c.RF() == 0 && c.PU() == 1 && PL >= -14) {
      const int n = RN(10);
      if (c.Y() <= 1975 + n) return O::Stop;
    }
    // 2.
    if (PL > 10)
      if (const O o = WhenSetting(c); o != O::Next) return o;
    // 3. Modern pitcher.
    if (c.Y() >= 1980) {
      if (i >= si && BenchEmpty() == 0 && c.RF() >= c.RB() && RealAtBats(c.B()) < 100) return O::PinchNow;
      if (const double u = Rnd(); i == si - 1 && BenchEmpty() == 0 && c.ARC() > 1 && 0.1 + 0.2 * u > c.R &&
                                  c.RB() < c.RF())
        return O::PinchNow;
      if (const double u = Rnd(); i == si - 2 && BenchEmpty() == 0 && c.ARC() > 1 && 0.05 + 0.1 * u > c.R &&
                                  c.RB() < c.RF() + 2)
        return O::PinchNow;
    }
  }
  if (c.lateLead) LateLeadBullpenScan(c);
  // 5. Pitcher's pitch count.
  if (c.p() == 1) {
    if (PL < -10 && BenchEmpty() == 0) return O::PinchNow;
    if (i <= si - 1 && c.ARC() < 1 && RestingRelieverAvailable() == 0) return O::Stop;
    // Carries the same refusal past si: with nobody to pitch next, he bats for himself until
    // inning 12 + n.
    if (const int n = RN(3); i < 12 + n && c.ARC() < 1 && RestingRelieverAvailable() == 0) return O::Stop;
  }
  // 6. Strong defender in a late lead.
  if (i >= si - 1 && c.RF() < c.RB() && c.p() >= 2 && c.p() <= 9) {
    const int range = Range(c.B(), c.p());
    if (range > 6 || (range == 6 && c.RB() - c.RF() >= 3)) return O::Stop;
  }
  BlowoutRest(c);
  if (c.b > 0 && i >= si - 2 && c.RF() < c.RB() && c.p() != 1 && c.B().Get(pr::UseAsLateInningDefence) != 0)
    return O::Stop;
  if (const O o = OldEraStarter(c); o != O::Next) return o;
  // 10.
  c.R = c.PU() >= 2 ? 0 : RealCompleteGames(c.B()) / (RealStarts(c.B()) + 0.01);
  // The 0.01 in R's divisor avoids dividing by zero for a man without real starts; 10 complete
  // games in 30 starts give about 0.33. From the second pitcher on R is 0, so he fails the tests
  // that want a high R and lies open to those that want a low one.
  if (c.p() == 1 && i <= si - 1) {
    // The three tries go from strict to loose: the PL limit rises from 25 to 30 to 45 and the
    // factor on the draw from 0.105 to 0.18, but the last two also ask for n runners on base.
    if (const double u = Rnd(); 0.105 * u > c.R && c.spread() < 6 && PL < 25) return O::PinchNow;
    {
      const double u = Rnd();
      const int n = RN(2);
      if (0.135 * u > c.R && c.spread() < 7 && PL < 30 && RunnerCount() >= n) return O::PinchNow;
    }
    {
      const double u = Rnd();
      const int n = RN(2);
      if (0.18 * u > c.R && c.spread() < 7 && PL < 45 && RunnerCount() >= n) return O::PinchNow;
    }
  }
  if (const O o = TiringStarter(c); o != O::Next) return o;
  // 12.
  auto& g = G();
  g.PitcherHand = ThrowsLeft(Rec(c.fs, Fielder(c.fs, 1))) ? 1 : 2;
  if (c.p() != 1 && i > 1 && BenchAt(c.p()) >= 1 && i > 8 && BenchCount() > 0) {
    if ((c.B().Get(pr::NeverHitVsLefty) != 0 && g.PitcherHand == 1) ||
        (c.B().Get(pr::NeverHitVsRighty) != 0 && g.PitcherHand == 2))
      return O::PinchNow;
  }
  // 13.
  if (BenchCount() == 0) return O::Stop;
  if (c.p() == 1 && HitsOf(c.fs) == 0 && c.PU() == 1 && i >= si - 3 && c.RF() < c.RB()) return O::LeavePitcherIn;
  if (c.p() == 1)
    if (const O o = PitcherAtBat(c); o != O::Next) return o;
  return LateRules(c);
}

}  // namespace halvar::engine::pitching
