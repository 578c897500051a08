// The play at first that the grounders with nobody on, a runner on second,
// on third, or on second and third share: who takes the throw, the covering
// line, the throw judged, and the batter safe on an error or out; the force
// grounder thrown to first takes its receiver here too.
#pragma once

namespace halvar::engine::grounders {

// Where the situation plays differ in the play at first.
struct FirstBaseRules {
  bool secondBasemanPitcherDraw = false;  // the second baseman at 43 brings the pitcher over one time in 20
  bool pushedBuntBringsPitcher = true;    // a bunt pushed to the second baseman: the pitcher covers
  bool judgeCoveringThrow = false;        // the throw is judged when the pitcher or second baseman covers
  bool stepsOnFirstLine = false;          // the unassisted out may read "steps on first for the out"
  bool lotsOfTimeLine = false;            // an easy throw may get the "lots of time" line
  bool counterpartAndOutCount = false;    // the counterpart line and the out count
  bool catcherPlays = true;               // the catcher's play is credited
};

// The receiver at first (1, 3 or 4) by the ball's location and the bunt.
int ChooseFirstBaseReceiver(const FirstBaseRules& rules);
// The first base lines of the receiver (covering, unassisted or the throw) and the throw judged.
void TellPlayAtFirst(const FirstBaseRules& rules);
// The batter safe on the throwing error, safe on the dropped throw, or out.
enum class AtFirst { ThrowingError, DroppedThrow, Out };
AtFirst FinishPlayAtFirst(const FirstBaseRules& rules);
// The dropped throw at first: lines, the batter on first, mark and charge.
void TellDroppedThrowAtFirst();

}  // namespace halvar::engine::grounders
