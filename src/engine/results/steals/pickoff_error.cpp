// The throw-over that gets away, the throw-over after which the runner is
// back, and the pitchout with nobody running.
#include <string>

#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/core/runner_slots.h"
#include "engine/results/common/credits.h"
#include "engine/core/play_values.h"
#include "engine/results/common/result_tallies.h"
#include "engine/results/common/runners.h"
#include "engine/results/common/steal_common.h"
#include "engine/results/steals/steal_state.h"
#include "engine/results/steals/steals.h"
#include "league/files/league_state.h"

namespace halvar::engine {

namespace {

using namespace steals;

constexpr int kThrowCueBase = 100;
constexpr int kReceiverAboveTheBag = 40;  // where the covering fielder's picture waits for the throw
constexpr int kBooSound = 90;
constexpr double kBooLevelPerThrow = 0.2;

GameState& G() { return TheGame(); }
// ResolvePickoff fills these values (runner, his name, the fielder taking the throw) before it
// calls into the code below, which adds only its own marks.
PickoffThrowValues& T() { return Steals().Throw; }
// Returned by value, so the base ResolvePickoff chose can be read here but not changed.
int PlayBase() { return SharedPlay().PlayBase; }

// The throw line: the pitcher "throws to" or "fires to" the base.
int AddThrowLine() {
  const int base = PlayBase();
  auto& message = league::League().MessageText;
  message = (R(10) <= 3 ? " throws to " : " fires to ") + std::string(BaseWord(base));
  const int line = AddLine(Finder().PitcherName + message);
  SetPlayLineCue(line, kThrowCueBase + base);
  TargetRunner(line, base, base);  // he dives back to the bag
  // A spot of 0, 0 leaves the fielder's picture without a target.
  if (const auto [x, y] = BaseSpotOnPicture(base); x > 0 || y > 0)
    TargetFielderAt(line, G().ReceivingFielder, x, y - kReceiverAboveTheBag);
  return line;
}

// The many-throws line after repeated throw-overs.
void TellManyThrows() {
  const auto& g = G();
  // The current throw is already in the count, so the line can come from the third throw on, or
  // from the sixth in pitch-by-pitch mode.
  T().ManyPickoffThrows = g.PickoffThrowCount >= (g.PitchByPitchMode == 1 ? 6 : 3) ? 1 : 0;
  if (T().ManyPickoffThrows != 1) return;
  const int r = R(10);
  AddLine(r <= 4 ? "lots of throws over there" : r <= 6 ? "wasting lots of throws over there"
                                                        : "he's throwing over quite a bit");
}

// The runner on third comes home on the wild throw, his run unearned and no run batted in.
void ScoreFromThird(std::string_view words) {
  auto& g = G();
  // The slot is read, changed and written back before the run scores: with no responsible pitcher
  // left in it, the run is charged to nobody as earned.
  auto slot = ReadRunnerSlot(g, 3);
  slot.ResponsiblePitcher = 0;
  WriteRunnerSlot(g, 3, slot);
  AddLine(RunnerName(3) + std::string(words));
  // Raised only around this one run, so that later runs bring their RBI as usual.
  g.NoRbiRun = 1;
  ScoreRunnerFrom(3);
  g.NoRbiRun = 0;
}

// Runners move from third down to first, so each base is empty before the runner behind arrives.
// With men on first and second and TookOffMark set, the first pass silently puts them on second
// and third; the second scores the lead man and brings the other to third.
void MoveRunnersOnWildThrow() {
  auto& g = G();
  const bool tookOff = T().TookOffMark == 1;
  if (g.RunnerOnBase[3] > 0) ScoreFromThird(" scores");
  if (g.RunnerOnBase[2] > 0) {
    if (!tookOff) AddLine(RunnerName(2) + " goes to third");
    AdvanceRunner(2, 1);
  }
  if (g.RunnerOnBase[1] > 0) {
    if (!tookOff) AddLine(RunnerName(1) + " goes to second");
    AdvanceRunner(1, 1);
  }
  if (!tookOff) return;
  // The runner thrown at had taken off: every runner goes a second base.
  RaiseErrorMarks();
  if (g.RunnerOnBase[3] > 0) ScoreFromThird(" will score!");
  if (g.RunnerOnBase[2] > 0) {
    AddLine(RunnerName(2) + " goes all the way to third!");
    AdvanceRunner(2, 1);
  }
}

// The caller passes 1 to 19, so the default serves 19 alone. After a told dive, the two "steps
// back" wordings give way to " is back safely".
std::string_view BackSafelyWords(int s, bool dived) {
  switch (s) {
    case 1: case 14: case 15: case 16: return " is back";
    case 2: case 6: case 13: return " is back safely";
    case 3: return dived ? " is back safely" : " steps back in safely";
    case 4: return " gets in before the tag";
    case 5: return " beats the tag";
    case 7: return " gets back";
    case 8: return " barely makes it back";
    case 9: return " just gets back";
    case 10: return " is back ahead of the tag";
    case 11: return " gets his hand in before the tag";
    case 12: return dived ? " is back safely" : " steps back safely";
    case 17: return " is back well ahead of the throw";
    case 18: return " is back easily";
    default: return " is back in plenty of time";
  }
}

// The fielding side's announcer will not have the safe call.
void DisputeTheCall() {
  // This replaces the line the caller has just added, so nothing may be told between the two.
  const int a = R(10);
  ReplaceLine(a <= 2   ? Finder().PitcherName + " " + Phrase(270)
              : a <= 4 ? "he's picked off"
              : a <= 6 ? "they have him picked off"
                       : Phrase(316));
  const int b = R(10);
  AddLine(b <= 2 ? "they called him safe?" : b <= 4 ? "he's been called safe!" : "they called him safe!");
  const int c = R(10);
  AddLine(c == 1   ? "that's a horrible call!"
          : c == 2 ? "that's an awful call!"
          : c == 3 ? "horrible call!"
          : c == 4 ? "what awful call!"
          : c == 5 ? "what a terrible call!"
                   : "that's a terrible call!");
  const int d = R(10);
  AddLine(d <= 2   ? "he was out by a foot!"
          : d <= 4 ? "he was out by at least a foot!"
          : d == 5 ? "he was out by a step!"
                   : "he was out by a mile!");
}

}  // namespace

void ResolvePickoffError() {
  auto& g = G();
  auto& t = T();
  const int base = PlayBase();
  const int r5 = R(5), r4 = R(4);
  // The mark needs a 1 in 5 draw and a rating above 6 to 9. A rating of 6 never passes, 7 passes
  // only when r4 is 1, and 10 passes whatever r4 is. MoveRunnersOnWildThrow reads it later, so it
  // is settled first.
  t.TookOffMark = r5 == 1 && RunningRating(g.BattingSide, t.Runner) > r4 + 5 ? 1 : 0;
  RaiseErrorMarks();
  Finder().FielderName = FielderName(3);
  AddThrowLine();
  if (t.TookOffMark == 1) AddLine(t.RunnerName + " took off!");
  AddLine(Phrase(170 + R(3)));
  g.ChasingFielderName = FielderName(base + 2);  // the fielder at the base, whoever took the throw
  AddLine(Phrase(175) + " " + g.ChasingFielderName + "!");
  g.CurrentPitcher = FielderAt(1);
  ChargeError({.Position = 1, .PreventedOut = false});
  auto& tallies = TheResultTallies();
  ++tallies.ThrowingErrorTotal;
  ++tallies.ThrowingErrorsByPosition[1];
  StartPlayLogEntry();
  NotePlateAppearanceEvent("E1");
  g.PlayDescription = "Error on pickoff attempt";
  StoreDescriptionInLog();
  MoveRunnersOnWildThrow();
  AddLine(Finder().PitcherName + " " + Phrase(318));
  if (R(2) == 1) ReplaceLine(Phrase(401) + " " + Finder().PitcherName);
  // The next throw-over counts as the first again, which also drops the extra error chance
  // ThrowGetsAway adds after many throws.
  g.PickoffThrowCount = 0;
}

void DescribePickoffAttempt() {
  auto& g = G();
  auto& t = T();
  const int base = PlayBase();
  SharedPlay().RunnerSafe = Ruling::Safe;
  const std::string& runner = t.RunnerName;
  // This overrides the receiver picked by ResolvePickoff, who may be the shortstop at second:
  // bases 1, 2 and 3 give positions 3, 4 and 5. It must come before AddThrowLine, which moves that
  // fielder's picture.
  g.ReceivingFielder = base + 2;
  const std::string receiver = FielderName(g.ReceivingFielder);
  const int line = AddThrowLine();
  if (g.FieldingSide == 1 && g.PickoffThrowCount >= 2) {
    // The home crowd boos a visiting pitcher who keeps throwing over.
    SetCrowdSound(line, kBooSound);
    // The level grows with the count: 0.4 on the second throw, 1.0 on the fifth.
    SetCrowdLevel(line, kBooLevelPerThrow * g.PickoffThrowCount);
  }
  TellManyThrows();
  // The dive-back mark, from the dive to the safe line.
  g.DiveFlag = 0;
  // The local copy picks the wording further down; DiveFlag is the shared mark and is lowered
  // again before returning.
  bool dived = false;
  if (R(2) == 1) {
    AddLine(runner + " " + Phrase(300) + "..");
    dived = true;
    g.DiveFlag = 1;
  }
  const int r = R(10);
  if (r <= 2) {
    AddLine(runner + " " + Phrase(294));
    const int r20 = R(20);
    // The 1 in 20 draw is made before the side is checked, so both sides use up the same number of
    // draws.
    if (phrasing::BiasSide() == g.FieldingSide && r20 == 1) DisputeTheCall();
  } else if (r <= 5) {
    g.ChasingFielderName = receiver;
    PhraseApplyTag();
    AddLine("safe");
  } else {
    // Draws of 20 to 25 give the bare "safe"; lower ones name the runner.
    const int s = R(25);
    AddLine(s >= 20 ? std::string("safe") : runner + std::string(BackSafelyWords(s, dived)));
  }
  g.DiveFlag = 0;
  SetUmpireSound(40);
}

// Only a line is told here; the count and the bases are left alone.
void DescribePitchoutNoRunner() { AddLine(Phrase(387)); }

}  // namespace halvar::engine
