// The ground-ball or bunt error on which nobody is out: where the error came
// (the throw to second for a force, or the fielding), its charge, scoring
// decision and description, and the misplay told with a first word on how
// far it lets everybody go.
#include "engine/phrasing/openings.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/procedures.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kHeDroppedIt = 45;
constexpr int kFieldedBy = 153;
constexpr int kBootsIt = 312;
constexpr int kUnderHisGlove = 313;

bool DeepAlignment() {
  const InfieldAlign a = G().InfieldAlignment;
  return a == InfieldAlign::Halfway || a == InfieldAlign::Normal;
}

// Step 2: a double-play ball may be thrown away at second.
void DecideDoublePlayBall() {
  // Each accepted base state has a runner on first, so there is a force at second. The bases are
  // compared as whole strings.
  auto& g = G();
  const std::string& b = g.BasesOccupied;
  const std::string& s = Strength();
  if (!(b == "1" || b == "12" || b == "123" || b == "13")) return;
  if (Sacrifice() || g.Outs >= 2 || HitAndRunCalled() || s == "S" || g.BobbledFlag == 1 || g.BallFielder < 4) return;
  // Set before the draw below, so the relay flag stays on even when the ball turns out not to be
  // thrown away.
  P().DoublePlayRelay = true;
  if (R(10) > 3) return;
  const int d = R(3);
  // Strength "L" or "L+", or a fielder numbered 5 or higher, is enough alone. For the second
  // baseman (4) an "M" ball also needs d to be 1: "M" with d = 2 leaves the flag at 0, while the
  // same ball to the shortstop (6) sets it.
  if (s == "L+" || s == "L" || (s == "M" && d == 1) || g.BallFielder >= 5) S().ErrorOnThrowToSecond = 1;
}

// Variant A: fielded cleanly and thrown away on the throw to second.
void FieldingLineBeforeTheThrow() {
  auto& g = G();
  const std::string& name = g.ChasingFielderName;
  const int r = R(10);
  NewLine("");
  if (g.FielderNamed == 0) {
    if (r <= 2) SetLine(Phrase(kFieldedBy) + " " + name);
    else if (r == 3) SetLine("fielded by " + name);
    else if (r == 4) SetLine(name + " fields it");
    else SetLine(name + " " + Phrase(kFieldsIt));
    // From here on the fielder counts as named, so later lines can speak of "he".
    g.FielderNamed = 1;
  } else {
    SetLine(r <= 2 ? "he fields it" : r == 3 ? "gloves it" : r == 4 ? "scoops it" : "fields it");
  }
}

// The place lies beyond the base thrown to. With a runner on first the throw goes to second: a
// third baseman's (5) ends in right field, a second baseman's (4) in left. With first empty the
// throw goes to first, so only the catcher keeps a definite field. A final draw of 1 in R(10)
// makes any of these just "the outfield".
std::string WhereTheThrowWent() {
  auto& g = G();
  const int f = g.BallFielder;
  std::string place = f <= 2 ? "center field" : f <= 4 ? "left field" : f <= 6 ? "right field" : "the outfield";
  if (!RunnerOn(1)) place = f == 2 ? "right field" : "the outfield";
  if (R(10) == 1) place = "the outfield";
  return place;
}

// The fielder named in a misplay line, and the catcher's own table.
void NamedMisplay(const std::string& name) {
  auto& g = G();
  const int f = g.BallFielder;
  const int r = R(10);
  switch (r) {
    case 1: SetLine("off " + name + "'s glove"); break;
    case 2: SetLine("booted by " + name); break;
    case 3: SetLine(name + " kicked it"); break;
    case 4: SetLine(name + " muffed it"); break;
    case 5: SetLine(name + " fumbles it"); break;
    case 6: SetLine(name + " bobbles it"); break;
    case 7: SetLine("under the glove of " + name); break;
    case 8: SetLine("under " + name + "'s glove"); break;
    case 9: {
      SetLine("off the chest of " + name);
      const int d = R(10);
      if ((f == 1 || f == 3 || f == 5) && d == 1) SetLine("ouch, hit " + name + " in a bad spot!");
      break;
    }
    default: SetLine(name + " boots it"); break;
  }
  // The catcher's line replaces whatever the general table has just written, including the remark
  // about being hit.
  if (f == 2) {
    const int c = R(10);
    SetLine(c <= 2   ? name + " kicked it"
            : c == 3 ? "booted by " + name
            : c == 4 ? name + " dropped it"
            : c == 5 ? name + " muffed it"
            : c == 6 ? name + " fumbled it"
                     : name + " bobbled it");
  }
  // r is still the draw from the first table, for the catcher too. Draws 7 to 10, the balls under
  // the glove, off the chest or booted, get no scramble line.
  if (const int d = R(5); r < 7 && d == 1) NewLine("scrambles");
  g.FielderNamed = 1;
}

// Only a proposal: TellFieldingError puts the pitcher and catcher back to one base, and
// ResolveGroundBallError may cut the value again.
void TwoBasesSometimes() {
  if (const int d = R(3); d == 1 && !Sacrifice()) S().ErrorExtraBases = 2;
}

// The misplay told once the fielder has been named ("he").
void UnnamedMisplay() {
  // Writes into the line that TellFieldingError has reserved. The catcher leaves through one of
  // the two early returns, so the general table and the closing remarks below are for the other
  // fielders.
  auto& g = G();
  const int f = g.BallFielder;
  const int r = R(10);
  if (r <= 3) {
    const int s = R(10);
    SetLine(s <= 2 ? std::string("off his glove")
            : s <= 4 ? std::string("under his glove")
            : s == 5 ? std::string("off the heel of his glove")
                     : Phrase(kUnderHisGlove));
    if (f == 2) SetLine("he bobbled it");
    return;
  }
  if (f == 2) {
    const int s = R(10);
    SetLine(s <= 2 ? "he muffed it!" : s == 3 ? "he fumbled it!" : "he bobbled it!");
    return;
  }
  switch (R(10)) {
    case 1: SetLine("he boots it"); break;
    case 2:
      SetLine("it's under his glove");
      TwoBasesSometimes();
      break;
    case 3: case 4:
      SetLine("it's off his glove");
      TwoBasesSometimes();
      break;
    case 5: SetLine(Phrase(kHeDroppedIt)); break;
    case 6: SetLine("he can't come up with it"); break;
    default:
      SetLine(WithSubject("he", Phrase(kBootsIt)));
      if (R(5) == 1) {
        NewLine(R(10) <= 2 ? "recovers it" : "picks it up");
        NewLine(R(10) == 1 ? "he'll have no play" : "he won't have a play");
      }
      break;
  }
  if (R(3) == 1) {
    const int d = R(10);
    NewLine(d == 1   ? "he let the ball play him"
            : d == 2 ? "he can't find the handle"
            : d == 3 ? "it kicked off his glove"
                     : "he let that ball play him");
  }
}

}  // namespace

void TellErrorOnThrowToSecond() {
  auto& g = G();
  int& bases = S().ErrorExtraBases;
  bases = 1;
  // The sacrifice test comes after the draw for two bases so that a bunt is held to one base
  // whatever was drawn.
  if (R(3) == 1) bases = 2;
  if (Sacrifice()) bases = 1;
  if (g.FieldingTold != 1) FieldingLineBeforeTheThrow();
  if (const int d = R(3); d == 1 && g.Outs <= 1 && RunnerOn(1)) {
    NewLine(Phrase(kCouldBeTwo));
    if (R(4) == 1) SetLine("should be two");
  }
  const int t = R(10);
  NewLine(t == 1 || t == 3 ? "throws to second for one" : t == 2 ? "to second for one" : t == 4 ? "fires to second for one" : "tosses to second");
  SetCue(102);
  if (g.Outs == 2) {
    SetLine("throws to second");
    SetCue(102);
  }
  // DecideDoublePlayBall asks for a runner on first, but the sacrifice draw in
  // ResolveGroundBallError does not. With first base empty the line and its cue are therefore
  // rewritten as a throw to first.
  if (!RunnerOn(1)) {
    SetLine("throws to first");
    SetCue(101);
  }
  const std::string place = WhereTheThrowWent();
  const int w = R(10);
  NewLine(w <= 2 ? "the throw went to " + place + "!" : w <= 5 ? "the throw is in " + place + "!" : "the throw went into " + place + "!");
}

// ErrorExtraBases starts at one, or at two when the bases are empty and the draw from R(5) is 1.
// The misplay lines may raise it, so the limit for pitcher and catcher has to stay at the end.
void TellFieldingError() {
  auto& g = G();
  int& bases = S().ErrorExtraBases;
  bases = 1;
  if (const int d = R(5); BasesEmpty() && d == 1) bases = 2;
  // Both misplay tellers begin with SetLine, so the line they fill must exist before they are
  // called.
  ReserveLine();
  if (g.FielderNamed == 1) UnnamedMisplay();
  else NamedMisplay(g.ChasingFielderName);
  SetCue(13);
  TargetBall(LineNumber(), 1);
  TargetRunnersOn(LineNumber(), 1);  // every runner one base on as the ball gets away
  SetEventMoves(g.BallFielder);
  if (g.BattingSide == 2) SetCrowdSound(60);
  if (g.FieldingSide == 2) SetCrowdSound(70);
  SetCrowdLevelOfLine(0.4);
  if (g.BallFielder == 1 || g.BallFielder == 2) bases = 1;
}

}  // namespace halvar::engine::grounders

namespace halvar::engine {

using namespace grounders;

// Settles the kind of error first, then the fielder, the charge and the description, and only then
// tells the play. ErrorExtraBases is set by the teller, limited below and handed on through
// g.GroundBallAdvance, so AdvanceOnGroundBallError must come last.
void ResolveGroundBallError() {
  auto& g = G();
  auto& p = P();
  BeginGroundBallPlay();
  g.DescriptionBatterName = F().BatterName;
  g.RunnersForcedAlong = false;
  F().SacrificePlay = Sacrifice() && !BasesEmpty() ? 1 : 0;
  p.FieldedByPosition = g.BallFielder;
  p.ErrorRunnerBase = 1;
  S().ErrorOnThrowToSecond = 0;

  DecideDoublePlayBall();
  // DecideDoublePlayBall turns sacrifices away, so this draw is their own way to a bad throw: 75
  // of the 100 values set the flag while there are fewer than two outs.
  if (const int d = R(100); Sacrifice() && g.Outs <= 1 && d <= 75) S().ErrorOnThrowToSecond = 1;
  {
    const int fielder = FielderAt(g.BallFielder);
    const int d = R(9);
    // When the fielder's range is no higher than the draw from R(9), PlayRoll is multiplied by
    // Rnd() and rounded to a whole number, halves going to the even one: 2.5 becomes 2 and 3.5
    // becomes 4.
    if (g.BallFielder > 0 && RangeOf(g.BallFielder, fielder) <= d)
      F().PlayRoll = static_cast<std::int32_t>(platform::RoundHalfEven(Rnd() * F().PlayRoll));
  }
  g.RbiDespiteError = 0;
  if (DeepAlignment() && !Sacrifice() && g.Outs <= 1 && RunnerOn(1)) g.RbiDespiteError = 1;
  // Overrides the grant above: with one actual out but two in OutsWithoutErrors, the flag goes
  // back to 0.
  if (g.OutsWithoutErrors >= 2) g.RbiDespiteError = 0;
  // A missing fielder is drawn before the error reaches any text or mark.
  if (g.BallFielder < 1 || g.BallFielder > 9) {
    g.BallFielder = R(4) + 2;
    g.BallLocation = g.BallFielder;
  }
  const std::string digit = std::to_string(g.BallFielder);
  WritePlateAppearanceResult("E" + digit);
  PlaceOf(g.BallFielder);
  g.PlayDescription = GroundedDescription() + ", safe on an error";
  ChargeError({.Position = g.BallFielder});
  g.GroundBallErrorCharged = 1;

  CountAtBat();
  if (Sacrifice()) F().SacrificePlay = 1;
  DescribeGrounderStart();
  g.ResultCode = GroundBallError;
  // Both tellers read this name, so it has to be set after the fielder is final and before either
  // is called.
  g.ChasingFielderName = FielderName(g.BallFielder);
  if (S().ErrorOnThrowToSecond == 1) TellErrorOnThrowToSecond();
  else TellFieldingError();

  int& bases = S().ErrorExtraBases;
  // Two bases survive only with first and second empty: a runner on third alone keeps the 2, while
  // "1" or "23" brings it down to 1.
  if (bases == 2 && (RunnerOn(2) || RunnerOn(1))) bases = 1;
  // An inning outside 0 to kMaxInnings uses slot 0, which keeps the table index in range.
  const int inning = g.Inning >= 0 && g.Inning <= kMaxInnings ? g.Inning : 0;
  // Once the fielding side has two or more errors in the inning's slot, everybody is limited to
  // one base.
  if (g.ErrorsByInning[Z(g.FieldingSide)][Z(inning)] >= 2) bases = 1;
  g.GroundBallAdvance = bases;
  AdvanceOnGroundBallError();
}

}  // namespace halvar::engine
