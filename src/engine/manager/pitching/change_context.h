// The values one pitching-change decision works with, prepared at its set-up
// and read by every rule of the chain. Nothing here outlives the decision.
#pragma once

#include "engine/manager/pitching/pitching_common.h"

namespace halvar::engine::pitching {

// What a rule of the chain decided.
enum class Verdict { Next, Keep, Pull };

struct ChangeContext {
  int side = 0, other = 0, pitcher = 0;
  const records::PlayerRecord* rec = nullptr;
  bool starter = false;  // the side's first pitcher is still in
  int mine = 0, theirs = 0, margin = 0, bases = 0, si = 9;
  int relievers = 0;
  int PL = 0;
  double W = 0;
  bool halfStart = false;
  GameLine line;
  double IP = 0, ipgReal = 0, ipgReplay = 0, eraReal = 0;
  int thrown = 0, epc = 0;
  bool changeFlag = false;  // 1 = take him out
  bool forced = false;      // pulled for his run limit or worn past his count

  bool leading() const { return mine > theirs; }
  bool trailing() const { return mine < theirs; }
  bool tied() const { return mine == theirs; }
  int lead() const { return mine - theirs; }
  ReliefRole role() const { return M().ReliefRoleNeeded; }
  bool battingScored() const { return theirs > 0; }
  bool battingHit() const { return HitsOf(other) > 0; }
  int inning() const { return G().Inning; }
  int outs() const { return G().Outs; }
  const records::PlayerRecord& P() const { return *rec; }
};

// The chain after the second bullpen assessment, one Part of rules each.
Verdict EnduranceRules(ChangeContext& c);
Verdict RoleRules(ChangeContext& c);
// Ends the chain: Keep, or Pull/Next with the change flag left for the change.
Verdict FinalRules(ChangeContext& c);

// Carries out the decision: the last guards, the reliever and the announcement.
void MakePitchingChange(ChangeContext& c);

}  // namespace halvar::engine::pitching
