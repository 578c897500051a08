// Choosing the bench hitter for the batting side's current slot: every
// available bench player scored by his bat against this pitcher's hand, the
// pinch-hitting chart, the game situation, the defence he would leave short
// and his playing time.
#include "engine/manager/pitching/pinch_context.h"
#include "engine/manager/pitching/pinch_hitting.h"
#include "engine/manager/real_batting_line.h"
#include "records/league_rules_record.h"

namespace halvar::engine {

using namespace pitching;

namespace {

// ChooseBenchHitter shrinks BatterValue by this when the change is compulsory. Score skips its
// comparisons with BatterValue in that case, so within this scoring the factor changes nothing.
constexpr double kCompulsoryValueFactor = 0.1;

// The plate appearance being judged: batting side, fielding side, the player in the batting slot
// (0 when empty), the position that slot holds, and the pitcher's hand, 1 left or 2 right.
struct Slot {
  int bs, fs, b, s, h;
  bool compulsory;
};

bool NeverHitsHand(const records::PlayerRecord& p, int h) {
  return (p.Get(pr::NeverHitVsLefty) == 1 && h == 1) || (p.Get(pr::NeverHitVsRighty) == 1 && h == 2);
}
int VsAtBats(const records::PlayerRecord& p, int h) { return p.Batting(h == 1 ? 1 : 4).Get(bl::AtBats); }
int VsHits(const records::PlayerRecord& p, int h) { return p.Batting(h == 1 ? 1 : 4).Get(bl::Hits); }
bool RealPitcherOffChart(const records::PlayerRecord& p, int priority) {
  return (RealGames(p) > 3 || RealFaced(p) > 10) && priority == 0;
}
bool RestRule() { return step_detail::RuleValue(records::league_rules::RequireRest) == 1; }

// Steps 6.10 and 6.11: W x 0.01 for a player used past his at-bat target.
double PlayingTime(const Slot& sl, int p, const records::PlayerRecord& r, int priority, double W) {
  const int T = r.Get(pr::AtBatsTarget);
  const int played = ClubGamesPlayed(SideTeam(sl.bs));
  const int eraGames = tactics::EraSeasonGames(Year(r), r.Get(pr::League));
  // Both figures are drawn ahead of the joined test, so a failed condition in it does not change
  // how many numbers are used.
  const int n5a = RN(5), n5b = RN(5);
  const double P1 = (played + 1.0) / eraGames;
  if (!(T > 1 && G().Inning <= 7 && BenchCount() >= 2 && played > 5 + n5a && P1 < 1.1 && !sl.compulsory &&
        priority <= 5 + n5b))
    return W;
  // The target scaled to the games played so far: T = 300 after 80 of 162 games gives 300 x 81 /
  // 162 = 150.
  const double E = T * (played + 1.0) / PlayerSeasonGames(sl.bs, p);
  const double A = r.BattingBothHands(2, bl::AtBats);
  if (!(A > 10 && A > 0.05 * T)) return W;
  const int cs = BenchAt(sl.s);
  const double u1 = Rnd(), u2 = Rnd();
  // The less cover the bench has at this position, the further past target he must be. With E =
  // 150 and A = 160, three spares suffice by the first test and two by the second (157.5), but one
  // fails the third (165). The drawn tests can still catch him with one or two.
  const bool over = (A > 1.01 * E && cs >= 3) || (A > 1.05 * E && cs >= 2) || (A > 1.1 * E && cs >= 1) ||
                    ((u1 + 0.1) * T < A && A > 1.01 * E && cs >= 2) || ((u2 + 0.3) * T < A && A > 1.01 * E && cs >= 1);
  return over ? W * 0.01 : W;
}

// B is the score before PlayingTime cut it, and it sets the floor below. A candidate with two
// games or fewer at the slot's fielding position leaves at once with W untouched.
double DeepBench(const Slot& sl, const records::PlayerRecord& r, int priority, double W, double B) {
  const int i = G().Inning;
  if (sl.s >= 2 && sl.s <= 9 && GamesAt(r, sl.s) <= 2) return W;
  if (VsAtBats(r, sl.h) < 3) W *= 0.01;
  if (RealPitcherOffChart(r, priority)) W *= 0.001;
  if (NeverHitsHand(r, sl.h)) W *= 0.001;
  if (i <= 5)
    for (int q = 2; q <= 9; ++q) {
      // The cuts multiply over the positions he covers: two positions with one spare each leave a
      // quarter of W.
      if (GamesAt(r, q) < 1) continue;
      if (BenchAt(q) <= 0) W *= 0.1;
      if (BenchAt(q) <= 0 && G().CurrentBatter > 0) W = 0;
      if (BenchAt(q) <= 1) W *= 0.5;
    }
  const int n4 = RN(4);
  if (r.Get(pr::UseAsLateInningDefence) == 1 && i <= 8 && priority <= n4) {
    W *= 0.25;
    const int lead = Runs(sl.bs) - Runs(sl.fs);
    if (lead > 0) W *= 0.1;
    if (lead == 0 && i <= 7) W *= 0.05;
  }
  const int injured = r.Get(pr::InjuredUntilMonth);
  if (RestRule() && injured >= 99) W = 0;
  // This floor overrides all the cuts above, zeros and PlayingTime's included: with B = 3000, a W
  // of 0 comes back as 300. Only the tests after it can push the score lower.
  if (W < 0.1 * B) W = 0.1 * B;
  if (W < 1 && B > 0) W = 1;
  if (priority == 0 && G().CurrentBatter > 0 && RealAtBats(r) < 1) W = 0;
  if (RealAtBats(r) < 10) W *= 0.0001;
  if (RealAtBats(r) < 5) W *= 0.0001;
  if (injured >= 99) W *= 0.001;
  return W;
}

// The score of one candidate; below 0 or "skipped" (nullopt-like -1e300) drops him.
constexpr double kSkipped = -1e300;

double Score(const Slot& sl, int p) {
  auto& g = G();
  auto& m = M();
  const auto& r = Rec(sl.bs, p);
  const int i = g.Inning, priority = r.Get(pr::PinchHitDepth, Index(sl.h));
  const int best = BestPosition(r);
  const int margin = std::abs(Runs(1) - Runs(2));
  double W = 1.0;
  // Nine or more real outs pitched, or 50 or fewer at-bats. Such a player gets the platoon bonus
  // only if the chart lists him.
  const bool partTime = RealOuts(r) / 3.0 >= 3.0 || RealAtBats(r) <= 50;
  if (!(partTime && priority == 0)) {
    const bool lefty = ThrowsLeft(Rec(sl.fs, Fielder(sl.fs, 1)));
    const std::string bats = r.Get(pr::Bats);
    if ((lefty && bats != "L") || (!lefty && bats != "R")) W = 11.0;
  }
  if (const int n = RN(2); i >= 6 + n) {
    W += priority * 1000.0;
  } else {
    // Early on, the chart counts for less with a runner on second or third: priority 3 adds 3000
    // then, but 22,500 plus three times the draw otherwise.
    const int n2500 = RN(2500);
    const double mult = g.RunnerOnBase[2] > 0 || g.RunnerOnBase[3] > 0 ? 1000 : 7500 + n2500;
    W += priority * mult;
  }
  if (const int n = RN(5); margin >= 5 && priority >= 2 + n) W *= 0.5;
  if (const int n = RN(5); margin >= 7 && priority >= 2 + n) W *= 0.2;
  // Every candidate's line is followed by another one (or the put-back at the end).
  const double rawOps = OnBasePlusSlugging(sl.bs, p, sl.h, true);
  const int vsAb = VsAtBats(r, sl.h);
  // Small samples are discounted: an .800 hitter with 25 at-bats against this hand counts as .640
  // and adds 64 + 2.5 to W.
  const double o = rawOps * (vsAb <= 10 ? 0.7 : vsAb <= 30 ? 0.8 : vsAb <= 50 ? 0.9 : 1.0);
  W += o * 100 + vsAb / 10.0;
  if (!sl.compulsory) {
    if (0.101 + 0.101 * Rnd() > o) return kSkipped;
    // He must clearly beat the man he bats for. Against a BatterValue of .600 he needs .701 to
    // .802 through the sixth, while the next test asks .635 to .680 in any inning.
    if (const double u = Rnd(); 0.101 + m.BatterValue + 0.101 * u > o && i <= 6) return kSkipped;
    if (0.035 + m.BatterValue + 0.045 * Rnd() > o) return kSkipped;
  }
  if (RealPitcherOffChart(r, priority)) W *= 0.001;
  {
    const int n = RN(3);
    const bool tied = Runs(1) == Runs(2);
    if (sl.s >= 2 && sl.s <= 9 && (tied || i <= 8) && GamesAt(r, sl.s) > 3 + n && BlowoutGame() != 1 &&
        RealOuts(r) < 20) {
      double f = priority > 0 ? 1.5 : 1.0;
      const auto& cur = Rec(sl.bs, g.CurrentBatter);
      if (NeverHitsHand(cur, sl.h)) f = 0;
      if (cur.Get(pr::NeverHitVsLefty) == 1 && sl.h == 2) f *= 2;
      if (cur.Get(pr::NeverHitVsRighty) == 1 && sl.h == 1) f *= 2;
      // Each tenth of o from .1 to .6 applies the step again. With o = .35, f = 1.5 and W = 2000
      // it runs 4000, 7000, 11,500. An f of 0 discards the earlier score and leaves 1000.
      for (double t = 0.1; t < 0.65; t += 0.1)
        if (o >= t) W = f * W + 1000;
    }
  }
  const double B = W;
  W = PlayingTime(sl, p, r, priority, W);
  if (BenchCount() >= 4 && !sl.compulsory) W = DeepBench(sl, r, priority, W, B);
  // A man who can catch is held back from other positions: ruled out through the eighth, and
  // nearly so afterwards.
  if (sl.s != 2 && (best == 2 || GamesAt(r, 2) >= 3)) {
    W *= 0.0001;
    if (i <= 8) W = 0;
  }
  // A zero here is not final: the additions below for an empty slot, the pitcher's slot or a
  // compulsory change can lift it again.
  if (RealAtBats(r) < 10 || RealHits(r) < 3) W = 0;
  if (priority == 0 && RealOuts(r) >= 10) W = 0;
  // Every bench player's usage weight is 1: nothing computes another.
  if (sl.b == 0) {
    if (GamesAt(r, 1) == 0) W += 1000;
    if (best != 2) W += RN(10);
  }
  if (sl.s == 2 && best != 2) W *= 0.0001;
  if (best == 2 && sl.s != 2) W *= 0.0001;
  if (sl.s >= 2 && sl.s <= 9 && GamesAt(r, sl.s) < 3 && i <= 5)
    for (int v = 2; v <= 9; ++v)
      if (GamesAt(r, v) >= 5 && BenchAt(v) <= 1) W = 0;
  if (sl.b > 0 && !sl.compulsory) {
    const int n = RN(2);
    if (best == 2 && sl.s != 2 && priority <= n) return kSkipped;
  }
  if (i < SI() && sl.s >= 2 && sl.s <= 9) {
    const int games = GamesAt(r, sl.s);
    if (games >= 3) W *= 1.3;
    if (games >= 10) W *= 1.3;
    if (games >= 30) W *= 1.3;
  }
  const bool restingToday =
      r.Get(pr::InjuredUntilMonth) == 99 && step_detail::RuleValue(records::league_rules::RequireRest) != 0;
  // Placed after the zeros so that a slot which must be filled still finds someone. A non-pitcher
  // with 200 at-bats and 55 hits gains 200 + 200 + 1000 + 55 = 1455.
  if ((sl.s == 1 || sl.compulsory) && !restingToday && best != 1) {
    if (RealOuts(r) < 10 && RealAtBats(r) > 10) W += RealAtBats(r);
    W += RealAtBats(r) + 1000 + RealHits(r);
  }
  if (best >= 2 && best <= 9 && rawOps == 0) W = -1;
  if (RestRule() && r.Get(pr::InjuredUntilMonth) >= 99) W *= 0.01;
  return W;
}

bool Candidate(const Slot& sl, int p) {
  const auto& r = Rec(sl.bs, p);
  // A player in the lineup is never on the bench, whatever his entry marks say.
  if (tactics::InLineup(sl.bs, p)) return false;
  return OnClub(sl.bs, p) && p != sl.b && GameEntry(sl.bs, p) <= 0 && OutOfGame(sl.bs, p) != 1 &&
         PitchesThrown(sl.bs, p) <= 0 && r.BattingExtra(kGameSet).Get(records::batting_extras::Games) < 1;
}

}  // namespace

// Leaves its answer in the manager's state: BestBenchCandidate is 0 when nobody qualifies, and
// PitcherHand is updated on every call.
void ChooseBenchHitter() {
  auto& g = G();
  auto& m = M();
  Slot sl{};
  sl.bs = g.BattingSide;
  sl.fs = Other(sl.bs);
  sl.h = ThrowsLeft(Rec(sl.fs, Fielder(sl.fs, 1))) ? 1 : 2;
  g.PitcherHand = sl.h;
  const int slot = CurrentSlot(sl.bs);
  sl.b = BatterInSlot(sl.bs, slot);
  sl.s = SlotPosition(sl.bs, slot);
  const auto& cur = Rec(sl.bs, g.CurrentBatter);
  sl.compulsory = false;
  if (sl.s > 1 && g.CurrentBatter > 0 && BenchCount() > 0 && g.Inning >= 2 && NeverHitsHand(cur, sl.h))
    sl.compulsory = true;
  // A thin bench early in the game withdraws the compulsion, but the next test restores it when
  // the slot is empty or its player is out of the game.
  if (sl.compulsory && BenchCount() < 2 && g.Inning <= 6) sl.compulsory = false;
  if (sl.b == 0 || OutOfGame(sl.bs, sl.b) == 1) sl.compulsory = true;
  // Cleared before the human-substitutions return too: a stale choice from an
  // earlier slot must never be put in here.
  m.BestBenchCandidate = 0;
  m.BestBenchValue = 0;
  m.BatterValue = 0;
  if (g.ManagerKind[Index(sl.fs)] == league::ManagerKind::Human && g.ManagerKind[Index(sl.bs)] == league::ManagerKind::Computer && g.NoComputerSubs == 1 &&
      !g.QuickZoomTarget.has_value())
    return;
  CountBench(sl.bs);
  const auto& b = Rec(sl.bs, sl.b);
  // The texts of the lines read below are only wanted as the last one leaves
  // them: each line but that one leaves its texts unwritten.
  m.BatterValue = sl.b > 0 ? OnBasePlusSlugging(sl.bs, sl.b, sl.h, true) : 0;
  // Both halvings can apply: .800 with 20 at-bats and 6 hits against this hand becomes .200, which
  // makes him easier to replace.
  if (VsAtBats(b, sl.h) < 30) m.BatterValue *= 0.5;
  if (VsHits(b, sl.h) < 10) m.BatterValue *= 0.5;
  if (sl.compulsory) m.BatterValue *= kCompulsoryValueFactor;
  double best = 0;
  ForEachClubPlace(sl.bs, [&](int p) {
    if (!Candidate(sl, p)) return;
    const double W = Score(sl, p);
    // Strictly greater, so a score of 0 or less never wins and the first place scanned keeps a
    // tie.
    if (W > best) {
      best = W;
      m.BestBenchCandidate = p;
    }
  });
  if (m.BestBenchCandidate > 0) m.BestBenchValue = OnBasePlusSlugging(sl.bs, m.BestBenchCandidate, sl.h);
  else PutBackUnwrittenRealBattingHands();
}

}  // namespace halvar::engine
