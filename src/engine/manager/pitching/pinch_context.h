// The values one pinch-hit decision works with and the outcome its rules end
// in. Nothing here outlives the decision.
#pragma once

#include "engine/manager/pitching/pitching_common.h"

namespace halvar::engine::pitching {

enum class PinchOutcome { Next, PinchNow, FinalStage, LeavePitcherIn, Stop };

struct PinchContext {
  int bs = 0, fs = 0;  // batting and fielding side
  int b = 0;           // the batter due up, 0 for an empty slot
  double R = 0;        // complete-game ratio
  bool lateLead = false;
  int si = 9;

  const records::PlayerRecord& B() const { return Rec(bs, b); }
  int p() const { return SlotPosition(bs, CurrentSlot(bs)); }
  int RB() const { return Runs(bs); }
  int RF() const { return Runs(fs); }
  int spread() const { return std::abs(RB() - RF()); }
  int PU() const { return G().PitchersUsedCount[Index(bs)]; }
  int PL() const { return M().PitchesLeft; }
  int PT() const { return PitchesThrown(bs, b); }
  int EPC() const { return PermanentEPC(bs, b); }
  int ARC() const { return Relievers(bs); }
  int s() const { return ScoreSituation(RB() - RF()); }
  int Y() const { return Year(B()); }
  bool home() const { return bs == 2; }
  int inning() const { return G().Inning; }
  bool pitcherUp() const { return b != 0 && (b == Fielder(bs, 1) || p() == 1); }
  double h() const { return (RealAtBats(B()) + RealWalks(B())) / (RealOuts(B()) / 3.0 + 0.01); }
  int whenSetting() const { return B().Get(pr::PullForPinchHitterChoice, Index(s())); }
};

PinchOutcome FirstPass(PinchContext& c);
PinchOutcome SecondPass(PinchContext& c);
// The late-lead look at the batting side's own bullpen, and the blowout-rest rule.
void LateLeadBullpenScan(PinchContext& c);
void BlowoutRest(PinchContext& c);
// The final stage: the bench hitter chosen, weighed and put in.
void AcceptPinchHitter(PinchContext& c);

// On-base plus slugging of a batting-side player against the pitcher's hand,
// from the real set as the stat line writes it. With `another` the next use of
// the stat-line state is another real line (or the put-back of the unwritten
// texts), so a kept line's texts need not be written.
double OnBasePlusSlugging(int side, int player, int hand, bool another = false);

}  // namespace halvar::engine::pitching
