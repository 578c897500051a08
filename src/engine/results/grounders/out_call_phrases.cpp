// The out call after the batter is thrown out at first (often folded into the
// throw line), and the receiver dropping the throw.
#include "engine/phrasing/pickers.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/procedures.h"
#include "platform/basic.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kDroppedIt = 281;
constexpr int kLongLine = 30;  // a throw line this long takes no "to retire" tail

std::string OutCallWords() {
  const std::string& batter = F().BatterName;
  switch (R(10)) {
    case 1: return "he's out";
    case 2: return "for the out";
    case 3: return "and " + batter + " is out";
    case 4: return "and " + batter + " is retired";
    default: return "out";
  }
}

// The out told at the end of the throw line instead of on a line of its own.
void FoldOutIntoThrowLine() {
  auto& g = G();
  P().OutWordingTold = 1;
  ReturnLine();
  std::string t = platform::Trim(CurrentLine());
  if (t.empty()) t = "fires to first";
  const std::string& batter = F().BatterName;
  if (g.Outs == 2) {
    SetLine(t + " to retire the side");
    if (R(5) == 1) SetLine(t + " for out #3");
    const int inning = g.Inning >= 0 && g.Inning <= kMaxInnings ? g.Inning : 0;
    const int runs = g.RunsByInning[Z(g.BattingSide)][Z(inning)];
    if (runs >= R(3) + 3) SetLine(t + " to finally retire the side");
    return;
  }
  SetLine(t + " for the out");
  if (R(5) == 1) SetLine(t + " for out #" + std::to_string(g.Outs + 1));
  if (const int d = R(10); g.Outs == 0 && d == 1) SetLine(t + " for the first out");
  if (const int d = R(2); BasesEmpty() && t.size() < kLongLine && d == 1) {
    SetLine(t + " to retire " + batter);
    if (R(3) == 1) SetLine(t + " and " + batter + " is retired");
  }
}

}  // namespace

void PhraseOutCall() {
  auto& g = G();
  const auto& p = P();
  if ((S().UnassistedAtFirst == 1 && p.RaceToBagTold == 0) || g.BallFielder > 6) return;
  NewLine(OutCallWords());
  if (const int d = R(10); d <= 9 && p.OutWordingTold != 1 && p.ThrowOutPhraseTold == 1 && p.FieldedByPosition < 7 &&
                           p.ThrowAcrossTold != 1 && p.CoveringFielderNamed != 1 && S().GreatPlayMade != 1)
    FoldOutIntoThrowLine();
  CrowdAfterOut();
  RecordOutLine();
}

void PhraseDroppedThrow() {
  const std::string& name = G().ChasingFielderName;
  NewLine(name + " " + Phrase(kDroppedIt));
  SetFielderToBall(P().ReceiverPosition);
  if (R(20) != 1) return;
  SetLine(OutCallWords());
  NewLine(Exclaimed("but " + name + " " + Phrase(kDroppedIt)));
}

}  // namespace halvar::engine::grounders
