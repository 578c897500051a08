// The base of the throw on a force-play grounder: second to start with, then
// a fixed list of rules in a fixed order, each one that fires overwriting the
// choice. A rule's draws are made whenever the rule is reached, also when a
// test beside the draw already fails; a rule under a heading (by location,
// two outs, the choice of third) is reached only under it.
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/procedures.h"
#include "engine/core/running_state.h"

namespace halvar::engine::grounders {

namespace {

// Caps the inning in which a throw to second can set ThirdRunnerGoes in ChooseThrowBase; from the
// ninth on that flag is left as it was.
constexpr int kLastNormalInning = 8;

// A slow ball ("S") goes to first on a draw of 1 to 5 out of ten, a medium one on 1 or 2. The two
// tests exclude each other, so a ball of strength "L" passes through with the base it came in
// with.
int StrengthRules(int base) {
  const std::string& s = Strength();
  const int slow = R(10);
  if (s == "S" && slow <= 5) base = 1;
  const int medium = R(10);
  if (s == "M" && medium <= 2) base = 1;
  return base;
}

// Works in two steps: the first switch can send the throw to first or second for any ball, the
// second can only raise it to third. ChoiceOfThird then decides whether that 3 may stand.
int LocationRules(int base) {
  auto& g = G();
  switch (g.BallLocation) {
    case 1:
      if (R(3) == 1) base = 1;
      break;
    case 3: case 43:
      if (R(5) == 1) base = 2;
      break;
    case 30:
      base = 1;
      if (R(5) == 1) base = 2;
      break;
    default: break;
  }
  // Bunts and slow balls skip this table and its draws, so no throw to third comes from the
  // location in those cases.
  if (!Sacrifice() && Strength() != "S") {
    switch (g.BallLocation) {
      case 5:
        if (R(10) == 1) base = 3;
        break;
      case 50:
        if (R(2) == 1) base = 3;
        break;
      case 56:
        // The coin sits in the initialiser, so it is drawn for any ball at 56, but it counts only
        // when position 6 has fielded it.
        if (const int d = R(2); d == 1 && g.BallFielder == 6) base = 3;
        break;
      default: break;
    }
  }
  return base;
}

// Keeps a 3 only with a runner on second, no bunt and an infield that is not drawn in. The
// alignment test comes last and wins: with nobody on second and the corners in, 3 becomes 2 and
// then 1.
int ChoiceOfThird(int base) {
  auto& g = G();
  if (base != 3) return base;
  const InfieldAlign a = g.InfieldAlignment;
  if (!RunnerOn(2)) base = 2;
  if (Sacrifice() || g.ResultCode == GoodBunt || g.ResultCode == BadBunt) base = 2;
  if (a == InfieldAlign::In || a == InfieldAlign::InThird || a == InfieldAlign::Corners) base = 1;
  return base;
}

// Later tests overrule earlier ones. With fielder 6, strength "M" and draws of 4, 6 and 2, the
// base becomes 1, then 2, and stays 2; pitcher and catcher end at first whatever was drawn.
int TwoOutRules(int base) {
  auto& g = G();
  if (g.Outs != 2) return base;
  const int f = g.BallFielder;
  if (R(10) <= 7) base = 1;
  if (const int d = R(10); f >= 5 && d < 7) base = 2;
  if (const int d = R(10); Strength() == "S" && d <= 9) base = 1;
  if (f == 1 || f == 2) base = 1;
  return base;
}

// The last rule that fires wins, so moving a rule up or down changes the throw even if its own
// test stays the same.
int SituationRules(int base) {
  auto& g = G();
  const std::string& bases = g.BasesOccupied;
  const bool sac = Sacrifice();
  const ResultCode code = g.ResultCode;
  const InfieldAlign a = g.InfieldAlignment;
  const int f = g.BallFielder;
  if (HitAndRunCalled()) base = 1;                                                   // 6
  if (Running().ThrowHome) base = 4;                                          // 7
  if (g.RunsBySide[1] == g.RunsBySide[2] && g.Inning >= 9 && g.BattingSide == 2) base = 2;  // 8
  if (bases == "13" && sac) {                                                        // 9
    if (code == GoodBunt) base = 1;
    if (code == BadBunt) base = 2;
  }
  if (const int d = R(3); bases == "12" && sac && code == BadBunt && d == 1) base = 3;  // 10
  if (bases == "1" && sac) {                                                         // 11
    if (code == GoodBunt) base = 1;
    if (code == BadBunt) base = 2;
  }
  if (const int d = R(20); !sac && d == 1) base = 1;                                 // 12
  if (bases == "12" && a != InfieldAlign::In && a != InfieldAlign::Corners && a != InfieldAlign::InThird) {  // 13
    if (const int d = R(10); f == 1 && d <= 3) base = 3;
    if (const int d = R(10); f == 2 && d <= 2) base = 3;
  }
  if (g.Outs == 2 && f >= 1 && f <= 3) base = 1;                                     // 14
  {                                                                                  // 15
    // The three draws are taken before the test because && and || would skip some of them. With c5
    // at 3 the runner on first needs a speed above 8.
    const int a10 = R(10);
    const int b2 = R(2);
    const int c5 = R(5);
    if (a10 <= 4 && (b2 == 1 || Strength() != "L") && RunSpeed(RunnerAt(1)) > c5 + 5) base = 1;
  }
  if (const int d = R(2); f == 1 && d == 1 && Strength().substr(0, 1) != "L" && bases == "123") base = 1;  // 16
  if (bases == "13" && a == InfieldAlign::In && f >= 4 && f <= 6) base = 1;                      // 17
  {                                                                                  // 18
    const int bat = g.RunsBySide[Z(g.BattingSide)], field = g.RunsBySide[Z(g.FieldingSide)];
    // Fires when the batting side is level or one run behind: 3 against 4 passes since 3 + 1 == 4,
    // while 2 against 4 does not.
    if (bases == "123" && g.Inning >= 8 && g.Outs <= 1 && base != 4 && (bat + 1 == field || bat == field)) base = 4;
  }
  if (g.SuicideSqueezeOn == CallState::On && g.Outs < 2) base = 4;                              // 19
  if (P().FieldedByPosition == 8) base = 2;                                          // 20
  if (P().FieldedByPosition == 7) base = RunnerOn(2) ? 3 : 2;
  if (g.RightSideGrounder == 1) base = 1;                                            // 21
  if (S().RunConceded == 1 && !sac && !Running().ThrowHome && g.Outs < 2 && P().DoublePlayChance > 0)
    base = 2;                                                                        // 22
  return base;
}

}  // namespace

// The order of the calls matters. ChoiceOfThird checks only a 3 that LocationRules chose; the
// threes set later in SituationRules bypass it and carry their own test for a runner on second.
void ChooseThrowBase() {
  auto& g = G();
  auto& p = P();
  int base = 2;
  base = StrengthRules(base);
  base = LocationRules(base);
  base = ChoiceOfThird(base);
  base = TwoOutRules(base);
  base = SituationRules(base);
  p.ThrowToBase = base;

  const InfieldAlign a = g.InfieldAlignment;
  // The runner on third goes only on a throw to second with a relay to first to follow, so
  // RelayToFirst must be settled before this call.
  if (base == 2 && RunnerOn(3) && g.Inning <= kLastNormalInning && g.Outs < 2 && a != InfieldAlign::In &&
      a != InfieldAlign::Halfway && p.RelayToFirst == 1)
    p.ThirdRunnerGoes = 1;
  // On a bunt the cover is fixed along with the base. Throws to first or home leave
  // ReceiverPosition and both cover flags untouched.
  if (Sacrifice()) {
    if (base == 3) {
      p.ReceiverPosition = 6;
      S().ShortstopCoversThird = true;
    } else if (base == 2) {
      p.ReceiverPosition = 4;
      S().SecondBasemanCoversFirst = true;
    }
  }
}

}  // namespace halvar::engine::grounders
