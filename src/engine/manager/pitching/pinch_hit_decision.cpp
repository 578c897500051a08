// The pinch-hit decision: its entry, the outcome of the two passes and the
// final stage that weighs the bench hitter against the batter.
#include <cstdlib>

#include "engine/manager/pitching/pinch_context.h"
#include "engine/manager/pitching/pinch_hitting.h"
#include "league/loader/current_stat_lines.h"
#include "formulas/state.h"
#include "engine/manager/real_batting_line.h"

namespace halvar::engine {

using namespace pitching;

namespace pitching {

// Hand 1 reads the first entry of each pair and any other value reads the second, so a hand not
// yet set counts as a right-hander.
double OnBasePlusSlugging(int side, int player, int hand, bool another) {
  const RealHandFigures figures =
      another ? FormatRealBattingHandsBeforeAnother(side, player) : FormatRealBattingHands(side, player);
  const std::size_t k = hand == 1 ? 0 : 1;
  const double ops = figures.onBase[k] + figures.slugging[k];
  return ops;
}

namespace {

bool NeverHitsNow(const records::PlayerRecord& p, int hand) {
  return (p.Get(pr::NeverHitVsLefty) == 1 && hand == 1) || (p.Get(pr::NeverHitVsRighty) == 1 && hand == 2);
}

int FieldingPitcherHand(int fs) { return ThrowsLeft(Rec(fs, Fielder(fs, 1))) ? 1 : 2; }

}  // namespace

// PinchFound is both the request and the working flag. Unless it is 1 after the first rule nothing
// happens; otherwise it is cleared and rebuilt rule by rule. The last rule that applies wins, so
// the order of the statements is the priority.
void AcceptPinchHitter(PinchContext& c) {
  auto& g = G();
  auto& m = M();
  auto& found = m.PinchFound;
  const int p = c.p(), i = c.inning();
  if (p != 1 && i >= 2 && NeverHitsNow(c.B(), g.PitcherHand) && i >= 9 && BenchCount() >= 1) found = 1;
  if (found != 1) return;
  ChooseBenchHitter();
  found = 0;
  const int cand = m.BestBenchCandidate;
  // With a draw of 0.5 the bar is 0.3765, and a batter valued below it is replaced without being
  // compared with the bench.
  if (0.301 + 0.151 * Rnd() > m.BatterValue) found = 1;
  const int Y = ClubYearOf(c.bs);
  // Older clubs demand a bigger gain: a 1955 club adds 20 * 0.015 = 0.30 to the margin, and from
  // 1975 on nothing is added.
  const double a = Y < 1975 ? (1975 - Y) * 0.015 : 0;
  if (i > c.si - 2) {
    const double k = i == c.si - 1 ? 0.121 : 0.101;
    if (m.BatterValue + k + a < m.BestBenchValue && cand > 0) found = 1;
    if (BlowoutGame() == 1) found = 1;
  } else if (m.BatterValue + 0.155 + a < m.BestBenchValue && cand > 0) {
    found = 1;
  }
  {
    // Both draws are made before the test, so the number of draws does not depend on the score or
    // the year.
    const int n2 = RN(2), n50 = RN(50);
    if (n2 == 1 && BlowoutGame() == 1 && Y < 1900 + n50) found = 0;
  }
  const auto& cr = Rec(c.bs, cand);
  const int hand = std::clamp(g.PitcherHand, 1, 2);
  const bool charted = cr.Get(pr::PinchHitDepth, Index(hand)) != 0;
  {
    const int n5 = RN(5);
    if (!charted && RealAtBats(cr) < 5 + n5) found = 0;
  }
  // A candidate without a pinch-hit depth entry for this hand loses the flag once he has a real
  // game, but a later rule can still restore it.
  if (!charted && RealGames(cr) >= 1) found = 0;
  // For each position the candidate plays, this asks whether the bench can still cover it up to
  // inning si. Here e is 0 when the present fielder has few real at bats or is out of the game,
  // and then a single substitute is not enough. A weak batter in a close, late game turns the flag
  // back on, so a higher position can undo a lower one.
  for (int q = 2; q <= 9; ++q) {
    int e = 1;
    const int f = Fielder(c.bs, q);
    if (f > 0) {
      const int n50 = RN(50);
      if (RealAtBats(Rec(c.bs, f)) < 50 + n50) e = 0;
      if (OutOfGame(c.bs, f) == 1) e = 0;
    }
    if (GamesAt(cr, q) != 0 && i <= c.si) {
      if (q != p && BenchAt(q) == 0) found = 0;
      if (BenchAt(q) == 1 && e == 0) found = 0;
      const double u = Rnd();
      if (0.301 + 0.101 * u > m.BatterValue && c.spread() <= 4 && BenchAt(q) >= 1 && i >= c.si - 1 &&
          BenchCount() >= 1)
        found = 1;
    }
  }
  if (const double u = Rnd(); 0.201 + 0.077 * u > m.BatterValue && c.spread() <= 3 && BenchCount() >= 1) found = 1;
  if (BenchAt(p) == 0 || BenchCount() == 0) found = 0;
  if (SlotPosition(c.bs, 1) == 1 && BenchCount() >= 1) found = 1;
  if (g.CurrentBatter == 0) found = 1;
  // The hand is refreshed from the pitcher now on the mound, and the never-hit rule below depends
  // on it. The reads above used the earlier value.
  g.PitcherHand = FieldingPitcherHand(c.fs);
  if (i >= c.si - 4 && i >= 9 && BenchCount() >= 1 && NeverHitsNow(c.B(), g.PitcherHand)) found = 1;
  // For a batter at position 1 or 0 this overrides every refusal above; only a missing candidate
  // can still cancel the change.
  if (p <= 1) found = 1;
  if (cand == 0) found = 0;
  if (found == 1) ApplyPinchHitter();
}

}  // namespace pitching

namespace {

// Side 2 counts one inning further on. The two closing tests are vetoes and must stay last:
// without a lead, or up to counted inning 5, the answer is false. With si 9, side 1 leading by 2
// in inning 7 gets true from the first rule.
bool LateLeadFlag(const PinchContext& c) {
  const auto& g = G();
  const int i = c.inning() + (c.bs == 2 ? 1 : 0), m = c.RB() - c.RF(), si = c.si;
  bool flag = false;
  if (i >= si - 3 && m <= 3 && i < 9) flag = true;
  if (i >= si && m <= 3 && g.Outs == 0) flag = true;
  if (i == si - 2 && g.Outs == 0) flag = true;
  if (i == si - 3) flag = true;
  if (c.RB() <= RunnerCount() + c.RF() + 1) flag = true;
  if (m <= 0) flag = false;
  if (i <= 5) flag = false;
  return flag;
}

}  // namespace

void DecidePinchHitter() {
  auto& g = G();
  auto& m = M();
  // Once a pitch has been counted to a present batter the decision is closed; an empty slot is
  // still handled.
  if ((g.Balls + g.Strikes > 0 && g.CurrentBatter > 0) || g.PlayShowing == 1) return;
  PinchContext c;
  c.bs = g.BattingSide;
  c.fs = g.FieldingSide;
  c.si = SI();
  m.PinchFound = 0;
  c.b = BatterInSlot(c.bs, CurrentSlot(c.bs));
  g.CurrentBatter = c.b;
  // An empty slot goes straight to the final stage: its bench hitter's choice
  // counts the bench itself, so no count (and none of its draws) is made here.
  if (c.b == 0) {
    m.PinchFound = 1;
    AcceptPinchHitter(c);
    return;
  }
  CountBench(c.bs);
  const auto& b = c.B();
  // The 0.01 keeps the division defined for a player without starts; 20 complete games in 30
  // starts give about 0.67.
  c.R = RealCompleteGames(b) / (RealStarts(b) + 0.01);
  if (0.5 + 0.5 * Rnd() > RealStarts(b) / (RealGames(b) + 0.01)) c.R *= 1.5;
  if (c.PU() >= 2) c.R = 0;
  m.PitchesLeft = PermanentEPC(c.bs, c.b) - PitchesThrown(c.bs, c.b);
  c.lateLead = LateLeadFlag(c);
  PinchOutcome outcome = FirstPass(c);
  if (outcome == PinchOutcome::Next) outcome = SecondPass(c);
  switch (outcome) {
    case PinchOutcome::PinchNow:
      m.PinchFound = 1;
      AcceptPinchHitter(c);
      break;
    // The flag goes on as the passes left it, so the final stage may still do nothing.
    case PinchOutcome::FinalStage:
    case PinchOutcome::Next:
      AcceptPinchHitter(c);
      break;
    case PinchOutcome::LeavePitcherIn:
      m.KeptPitcherSide = c.bs;
      m.KeptPitcher = c.b;
      break;
    case PinchOutcome::Stop:
      break;
  }
}

}  // namespace halvar::engine
