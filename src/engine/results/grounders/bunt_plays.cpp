// The two bunts that end in an out at once: popped up and caught (a runner who
// broke may be doubled off), and the bunter touched by his own bunt.
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/procedures.h"

namespace halvar::engine::grounders {

namespace {

// One draw of ten settles it: 1 to 3 the catcher, 4 to 6 third, 7 the pitcher, 8 to 10 first.
// Second and short never catch the popup, which DoubleUpReceiver relies on when it sends one of
// them to second base.
int CatchingFielder() {
  const int d = R(10);
  return d <= 3 ? 2 : d <= 6 ? 5 : d == 7 ? 1 : 3;
}

const char* PopPlace(int position) {
  switch (position) {
    case 1: return "to the pitcher";
    case 2: return "to the catcher";
    case 3: return "to first";
    case 4: return "to second";
    default: return "to third";
  }
}

void TellTheCatch(const std::string& name, int fielder) {
  auto& g = G();
  const int p = R(10);
  NewLine(p <= 2 ? "it's popped up!" : p <= 4 ? "popped up!" : "he pops it up!");
  // Three times in ten the short telling ends here, before the crowd sound below can be set.
  if (R(10) <= 3) {
    NewLine("caught by " + name);
    return;
  }
  NewLine(name + (fielder == 2 ? " chasing.." : " charging.."));
  if (R(3) == 1) NewLine("he dives");
  NewLine("and makes the catch");
  if (g.FieldingSide == 2) SetCrowdSound(60);
}

// The throw must go to someone other than the man who caught the ball, so a catch by the first
// baseman sends the second baseman to first, and one by the third baseman sends the shortstop to
// third.
int DoubleUpReceiver(int base, int fielder) {
  switch (base) {
    case 1: return fielder == 3 ? 4 : 3;
    case 2: return G().BatterHand == 1 ? 6 : 4;
    default: return fielder == 5 ? 6 : 5;
  }
}

// Step 8: the throw to double a runner off his base.
void TryDoubleUp(int fielder) {
  auto& g = G();
  auto& p = P();
  int base = R(3);
  if (!RunnerOn(base)) base = 0;
  // The squeeze overrides the draw without looking at the bag, so the next line has to test for a
  // runner again before a throw is told.
  if (g.SuicideSqueezeOn == CallState::On) base = 3;
  if (base == 0 || !RunnerOn(base)) return;
  static constexpr const char* kBases[] = {"", "1st", "2nd", "3rd"};
  p.ThrowBaseText = kBases[base];
  const int receiver = DoubleUpReceiver(base, fielder);
  p.ReceiverPosition = receiver;
  NewLine("he fires to " + p.ThrowBaseText);
  if (R(3) == 1) SetLine("he throws to " + p.ThrowBaseText);
  SetCue(100 + base);
  NewLine("");
  const int coin = R(2);
  const std::string name = RunnerName(base);
  // Without the squeeze the runner gets back on half the draws; with it the throw always gets him.
  if (!(coin == 1 || g.SuicideSqueezeOn == CallState::On)) {
    SetLine("but " + name + (R(10) <= 2 ? " dove back in" : " got back in time"));
    return;
  }
  // The throw from the catching fielder to the receiver, then the double play.
  Mark(std::to_string(receiver));
  switch (R(10)) {
    case 1: case 2: SetLine("and they got " + name + "!"); break;
    case 3: case 4: SetLine("and they caught " + name + "!"); break;
    case 5: SetLine("to get " + name + "!"); break;
    default: SetLine("to double up " + name + "!"); break;
  }
  g.PlayDescription += ", " + name + " out off " + p.ThrowBaseText;
  // The runner's slot is still read here for the responsible pitcher, so ClearBase has to come
  // after it.
  RecordOutAt(receiver, fielder, HasResponsiblePitcher(base), false);
  ++g.DoublePlaysTurned[Z(g.FieldingSide)];
  g.DoublePlayOnPlay = true;
  CreditFielding(fielder, FieldingStat::DoublePlay);
  CreditFielding(receiver, FieldingStat::DoublePlay);
  Mark("/dp");
  g.BaseNumber = base;
  ClearBase();
}

}  // namespace

void ResolvePoppedBuntOut() {
  auto& g = G();
  const int fielder = CatchingFielder();
  g.BallFielder = g.BallLocation = fielder;
  WritePlateAppearanceResult("P" + std::to_string(fielder));
  g.PlayDescription = g.DescriptionBatterName + " popped a bunt " + PopPlace(fielder);
  g.ChasingFielderName = FielderName(fielder);
  TellTheCatch(g.ChasingFielderName, fielder);
  RecordOutAt(fielder, 0, true, false);
  F().BatterOut = true;
  // The popup's own out is already recorded, so one that makes the third out draws no throw.
  if (g.Outs != 3) TryDoubleUp(fielder);
}

void ResolveBatterTouchesBunt() {
  PhraseBunt();
  NewLine(F().BatterName + (R(10) == 1 ? " stepped on the ball" : " ran into the bunt"));
  NewLine("and he's out");
  P().ReceiverPosition = 2;
  // The putout goes to the catcher, and assist 0 means there is none.
  RecordOutAt(2, 0, true, false);
  F().BatterOut = true;
  CrowdAfterOut();
}

}  // namespace halvar::engine::grounders
