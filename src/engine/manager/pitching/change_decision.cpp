// The pitching-change decision: its set-up and the early rules of the chain,
// up to the second look at the bullpen.
#include "engine/manager/pitching/bullpen_situation.h"
#include "engine/manager/pitching/change_context.h"
#include "engine/manager/pitching/pitching_change.h"
#include "engine/running/base_coach.h"
#include "engine/core/finder_state.h"
#include "engine/core/play_values.h"
#include "records/extra_player_record.h"
#include "records/league_rules_record.h"

namespace halvar::engine {

using namespace pitching;

namespace {

namespace lr = records::league_rules;
namespace xr = records::player_extra;

bool DecisionBlocked() {
  const auto& g = G();
  return g.PlayShowing == 1 || BaseCoach().BaseCoachShowing == 1 || g.ContinuationCode != ResultCode::None ||
         g.GameOver;
}

// Steps 7 to 10: the complete-game rate and the pitches left, with their era and usage adjustments.
void RateTheOuting(ChangeContext& c) {
  const auto& p = c.P();
  // The cast keeps the division in floating point: 12 complete games in 30 starts give 0.4, not 0.
  // A reliever, or a starter without real starts, gets 0, which the later tests read as no claim
  // to finish the game.
  c.W = c.starter && RealStarts(p) > 0 ? static_cast<double>(RealCompleteGames(p)) / RealStarts(p) : 0;
  const double r = Rnd();
  const int rn20 = RN(20);
  if (r * 0.05 < c.W && Year(p) < 1970 + rn20) c.W += Rnd() * 0.3;

  c.ipgReal = InningsPerGame(p);
  c.ipgReplay = ReplayInningsPerGame(p);
  // Outs become innings, and the extra 0.1 keeps the divisor above zero: 80 earned runs in 600
  // outs give 720 / 200.1, about 3.6.
  c.eraReal = RealEarnedRuns(p) * 9.0 / (RealOuts(p) / 3.0 + 0.1);

  c.epc = PermanentEPC(c.side, c.pitcher);
  c.thrown = PitchesThrown(c.side, c.pitcher);
  // Goes negative once he is past his count: a count of 90 with 97 thrown gives -7. A count below
  // 25 is raised to 25, so 18 with 10 thrown leaves 15, not 8.
  c.PL = c.epc <= 25 ? 25 - c.thrown : c.epc - c.thrown;
  // Both tests can hit, taking up to 10 pitches from a starter used more than in real life. The
  // cut reaches only the early rules, since rule 16 replaces PL.
  if (c.epc > 35 && c.starter && c.inning() < c.si - 1) {
    if (c.ipgReal * (1 + Rnd() * 0.01) < c.ipgReplay) c.PL -= 5;
    if (c.ipgReal * (1 + Rnd() * 0.05) < c.ipgReplay) c.PL -= 5;
  }
}

using step_detail::RuleValue;

bool FreeRunnerOnSecond(const ChangeContext& c) {
  return RuleValue(lr::ExtraInningsRunnerOnSecond) == 1 && c.inning() > c.si;
}

// A starter past his count still qualifies down to -9, or down to -24 with two outs and a margin
// of six. The margin is absolute, so a side that is far behind qualifies too.
Verdict CompleteGameInReach(ChangeContext& c) {
  const auto& g = G();
  const double r1 = Rnd(), r2 = Rnd();
  const bool c1 = r1 * 0.1 + 0.05 < c.W;
  const bool reach = c.starter && c.line.ER < 6 && r2 * 0.05 < c.W && c.P().Get(pr::PullWhenTired) != 1 &&
                     (c.PL >= -9 || (c.margin >= 6 && c.PL >= -24 && g.Outs == 2 && c1));
  const bool lastInning = c.inning() == c.si || (c.side == 1 && !c.leading() && c.inning() == c.si - 1);
  if (!reach || !lastInning) return Verdict::Next;
  if (c.bases > 0 && g.Outs != 2 && c.PL < -4) return Verdict::Next;
  if (Rnd() * 0.1 + 0.05 < c.W && c.margin >= 5 && c.PL >= -24 && g.Outs == 2) return Verdict::Keep;
  if (Rnd() * 0.05 + 0.05 < c.W && c.margin >= 3) return Verdict::Keep;
  if (c.leading()) return Verdict::Keep;
  if (Rnd() * 0.2 + 0.1 < c.W && c.PL >= 1) return Verdict::Keep;
  return Verdict::Next;
}

Verdict OpenerRule(ChangeContext& c) {
  const int setting = league::TeamLoader().GamePlayers2[Index(c.side)][Index(c.pitcher)].Get(xr::PullStarterOpener);
  if (!c.starter || setting == 0 || c.line.BF < 1 || c.inning() > c.si) return Verdict::Next;
  const int outs = c.line.OUTS;
  const auto& batter = Rec(c.other, G().CurrentBatter);
  // The same-hand hold needs more than 10 pitches left; at 10 or fewer, settings 3 and 5 pull him
  // even against a same-handed batter.
  const bool sameHand = batter.Get(pr::Bats) == c.P().Get(pr::Throws) && c.PL > 10;
  switch (setting) {
    case 1: return Verdict::Pull;
    case 2: return outs >= 1 ? Verdict::Pull : Verdict::Next;
    case 3: return outs >= 1 && !sameHand ? Verdict::Pull : Verdict::Next;
    case 4: return outs >= 3 ? Verdict::Pull : Verdict::Next;
    case 5: return outs >= 3 && !sameHand ? Verdict::Pull : Verdict::Next;
    default:
      // Settings 6 and up follow the card's labels: "2 inn", then one inning more each.
      return outs >= 3 * (setting - 4) ? Verdict::Pull : Verdict::Next;
  }
}

Verdict RunsAndEmptyBullpen(ChangeContext& c) {
  const auto& p = c.P();
  const int er = c.line.ER;
  // Comes before the limits below, so with nobody to bring in a pitcher stays through 15 outs and
  // four earned runs, whatever his own runs limit says.
  if (c.relievers == 0 && er < 5 && c.line.OUTS < 16) return Verdict::Keep;
  if (er >= 10 + RN(3)) return Verdict::Pull;
  if (c.starter) {
    const int limit = p.Get(pr::PullStarterAfterRuns);
    if ((limit != 0 && er >= limit) || er >= 10) return Verdict::Pull;
  } else if (c.relievers > 0 && (!c.tied() || c.inning() <= c.si)) {
    const int limit = p.Get(pr::PullRelieverAfter);
    if (limit != 0 && er >= limit) return Verdict::Pull;
  }
  if ((c.thrown > 20 && c.PL < -25) || er >= 10) return Verdict::Pull;
  return Verdict::Next;
}

// Rules 1 to 16 of the chain.
Verdict EarlyRules(ChangeContext& c) {
  auto& g = G();
  auto& m = M();
  const auto& p = c.P();
  const int er = c.line.ER, bf = c.line.BF;

  // 1. Runs limit.
  if (bf >= 5) {
    const int starterLimit = p.Get(pr::PullStarterAfterRuns), relieverLimit = p.Get(pr::PullRelieverAfter);
    if ((c.starter && starterLimit != 0 && c.relievers > 0 && er >= starterLimit) ||
        (!c.starter && relieverLimit != 0 && c.relievers > 0 && er >= relieverLimit)) {
      c.forced = true;
      return Verdict::Pull;
    }
  }
  // 2. A complete game within reach.
  if (const Verdict v = CompleteGameInReach(c); v != Verdict::Next) return v;
  // 3. Pitchers not always pulled when tired.
  if (p.Get(pr::PullWhenTired) != 1) {
    if (c.thrown < 20 && c.inning() <= c.si - 4) return Verdict::Keep;
    if (c.relievers == 0) return Verdict::Keep;
    if (c.PL < -20 && c.battingScored() && c.battingHit() && c.thrown > 50) return Verdict::Keep;
  }
  // 4. Minimum batters.
  const int minimum = RuleValue(lr::MinimumBattersFaced);
  // A pitcher short of the minimum is held only once the half-inning has begun. Signs of that are
  // a run, a runner, an out or a count; between half-innings he may still go.
  if (g.GameUnderway && minimum != 0 && OutOfGame(c.side, c.pitcher) == 0 && bf < minimum) {
    // Under the extra-innings rule a runner on second may simply have been placed there, so from
    // inning si + 1 on he is no sign of play.
    const bool onSecond = g.RunnerOnBase[2] > 0 && !FreeRunnerOnSecond(c);
    if (RunsThisInning(c.other) > 0 || g.RunnerOnBase[1] > 0 || g.RunnerOnBase[3] > 0 || onSecond || g.Outs > 0 ||
        g.Balls > 0 || g.Strikes > 0)
      return Verdict::Keep;
  }
  // 5. The pitcher the pinch-hit decision let bat.
  if (p.Get(pr::PullForCloser) != 1 && c.halfStart && m.KeptPitcherSide == c.side && m.KeptPitcher == c.pitcher) {
    // Clearing the stored pair makes the comparison below fail, so the rule falls through. The
    // pair lives in the manager's state, so it is gone for later decisions as well.
    if (!c.leading() || c.bases > 1 || RunsThisInning(c.other) > 0 || c.PL < -9 ||
        (c.bases > 0 && c.PL < 1 && g.Outs <= 1)) {
      m.KeptPitcher = 0;
      m.KeptPitcherSide = 0;
    }
    if (m.KeptPitcherSide == c.side && m.KeptPitcher == c.pitcher) return Verdict::Keep;
  }
  // 6. A worn starter who has been scored on.
  {
    const double r = Rnd();
    if (c.starter && c.relievers > 1 && er >= 1 && c.thrown > 49 && c.inning() < c.si && r * 0.03 + 0.03 > c.W) {
      if (c.PL < -5) return Verdict::Pull;
      if (c.PL < 0 && c.halfStart) return Verdict::Pull;
    }
  }
  // 7. A reliever used less than in real life.
  if (!c.starter) {
    const int n5 = RN(5);  // drawn for every reliever the rule weighs
    if (c.ipgReal * 1.2 > c.ipgReplay && c.PL > n5) c.PL += 5;
  }
  // 8. No-hitter, late.
  if (c.starter && c.inning() >= c.si - 1 && !c.trailing() && !c.battingHit() && c.PL >= -19) return Verdict::Keep;
  // 9. A starter knocked around while trailing.
  {
    const double r = Rnd();
    // Today's earned runs are set against his real ERA plus a draw. With an ERA of 3.6 and a draw
    // of 0.5, five runs pass here (5 > 4.1) but miss the second cut below, which needs more than
    // 5.6. The lowered PL then feeds rules 11 to 13.
    if (c.starter && c.lead() <= -2 && c.thrown > 50 && er > c.eraReal + r && RealOuts(p) > 10 && c.relievers > 2) {
      if ((0.5 + 0.5 * r) * c.ipgReal > c.inning() - 1) c.PL -= 10;
      if (er > c.eraReal + 1.5 + r) c.PL -= 5;
    }
  }
  // 10. One batter at most.
  if (p.Get(pr::OneBatterMax) == 1 && bf >= 1 && (c.relievers > 1 || c.inning() <= c.si)) return Verdict::Pull;
  // 11. Late blowout.
  if (c.margin - c.bases > 4 && c.inning() >= c.si && c.PL >= -9) return Verdict::Keep;
  // 12. Opener.
  if (const Verdict v = OpenerRule(c); v != Verdict::Next) return v;
  // 13. Runs and an empty bullpen.
  if (const Verdict v = RunsAndEmptyBullpen(c); v != Verdict::Next) return v;
  // 14. Before the first batter.
  const auto& f = Finder();
  // After a rain delay every pitcher is weighed afresh, faced batter or not.
  if (bf == 0 && SharedPlay().RainDelayOnPlay == 0 && !g.ReliefWithoutWarmUp && f.PitcherInjuryRelief == 0 &&
      f.RainDelaySide != c.side)
    return Verdict::Keep;
  // 15. No-hitter.
  if (c.starter && c.inning() >= c.si - 3 && !c.trailing() && !c.battingHit()) return Verdict::Keep;
  // 16. Second bullpen assessment: plain rate and pitches left from here on.
  AssessBullpenSituation();
  // The fresh values drop the era raise and the usage cuts made above, so later rules must not
  // rely on them. The reliever count, in contrast, is still the one taken at set-up.
  c.W = m.StarterCompleteGameRate;
  c.PL = m.PitchesLeft;
  if (c.relievers == 0 && c.PL >= -19 && er <= 7 && c.line.H < 12) return Verdict::Keep;
  return Verdict::Next;
}

// Set-up steps 2 to 12; false when the decision ends with no change.
bool SetUp(ChangeContext& c) {
  auto& g = G();
  c.side = g.FieldingSide;
  c.other = Other(c.side);
  c.si = SI();
  // A vacant mound returns true with the pitcher still 0, which the caller treats as a change that
  // must be made. Testing it first keeps the assessment from running without a pitcher.
  if (Fielder(c.side, 1) == 0) return true;
  AssessBullpenSituation();
  c.halfStart = RunsThisInning(c.other) == 0 && g.Outs == 0 && RunnerCount() == 0;
  // Writes to the shared game state, not the context; the opener rule reads this batter's hand.
  g.CurrentBatter = BatterInSlot(c.other, CurrentSlot(c.other));
  CountBench(c.side);
  c.pitcher = Fielder(c.side, 1);
  c.rec = &Rec(c.side, c.pitcher);
  c.starter = g.PitchersUsedCount[Index(c.side)] == 1;
  c.mine = Runs(c.side);
  c.theirs = Runs(c.other);
  c.margin = std::abs(c.mine - c.theirs);
  c.bases = RunnerCount();
  c.relievers = Relievers(c.side);
  if (c.pitcher == 0) return true;
  // Runs before the count is tested, so its random draws are used up even when the decision then
  // ends.
  RateTheOuting(c);
  if (g.Outs == 3 || g.Balls + g.Strikes > 0) return false;
  c.line = PitcherGameLine(c.side, c.pitcher);
  c.IP = c.line.OUTS / 3.0;
  return true;
}

}  // namespace

// Runs the groups of rules in order; the first Keep or Pull settles it and skips the rest, so an
// earlier rule outranks a later one.
void DecidePitchingChange() {
  if (DecisionBlocked()) return;
  ChangeContext c;
  if (!SetUp(c)) return;
  if (c.pitcher == 0) {
    c.changeFlag = true;
    MakePitchingChange(c);
    return;
  }
  Verdict v = EarlyRules(c);
  if (v == Verdict::Next) v = EnduranceRules(c);
  if (v == Verdict::Next) v = RoleRules(c);
  if (v == Verdict::Next) v = FinalRules(c);
  // A Next left over from FinalRules is not a Keep: it goes on to the change with the flag as the
  // rules left it.
  if (v == Verdict::Keep) return;
  if (v == Verdict::Pull) c.changeFlag = true;
  MakePitchingChange(c);
}

}  // namespace halvar::engine
