// The close play at home plate on a slow runner trying to score from third on
// a wild pitch or passed ball, with the other runners moving up behind him.
// A runner called out for the third out advanced nobody: the wild pitch or
// passed ball is taken back.
#include "engine/results/common/crowd.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/count/count_common.h"
#include "engine/results/count/count_internal.h"
#include "league/files/team_slots.h"

namespace halvar::engine::count {

namespace {

using enum ResultCode;

constexpr int kUmpireSafe = 40;
constexpr int kMoveCue = 13;
constexpr int kOutChance = 3;  // in 10: the runner is called out

// A runner's move on its own line: the cue, and his picture heads for `base`.
void MoveLine(const std::string& text, int runner, int base) {
  const int line = Append(text);
  SetPlayLineCue(line, kMoveCue);
  if (const int slot = RunnerSlotOf(runner); slot >= 0) TargetRunner(line, slot, base);
}

}  // namespace

void ResultPlayOnRunnerAfterWildPitch() {
  auto& g = G();
  const int runner = g.RunnerOnBase[3];
  const std::string name = LastName(g.BattingSide, runner);
  const std::string catcher = CatcherName();
  const std::string pitcher = LastName(g.FieldingSide, FielderAt(g.FieldingSide, 1));
  Append("they'll have a play on " + name);
  const int t = R(10);
  if (t <= 2) Append(catcher + " tosses to " + pitcher);
  else if (t <= 4) Append(catcher + " fires to " + pitcher);
  else Append(catcher + " flips to " + pitcher);
  const int s = R(10);
  if (s == 1) Append(name + " slides");
  else if (s == 2) Append(name + " dives");
  else if (s == 3) Append(pitcher + " dives to make a tag ");
  SharedPlay().ClosePlayRunner = runner;
  g.ClosePlayBase = 3;
  if (R(5) == 1) {
    Append("..");
    if (R(5) == 1) Append("..");
  }
  RaiseLine();
  if (R(10) <= kOutChance) {
    Replace("out!");
    g.PlayDescription += ", runner out";
    // The pitcher covering the plate takes the catcher's throw.
    RecordOut({.Putout = 1, .Assists = {2}, .EarnedRunOut = RunnerHasResponsiblePitcher(3)});
    AdjustCrowdLevel();
    g.BaseNumber = 3;
    ClearBase();
    if (g.Outs >= 3) {
      // No runner advanced on the pitch: its wild pitch or passed ball is taken back.
      if (g.ResultCode == WildPitch) WithdrawWildPitch();
      if (g.ResultCode == PassedBall) WithdrawPassedBall();
      g.ScoringDecision.clear();
    }
  } else {
    const int line = LastLine();
    Replace("safe!");
    engine::SetCrowdLevel();
    SetUmpireSound(line, kUmpireSafe);
  }
  if (g.Outs >= 3) return;
  if (g.RunnerOnBase[3] > 0) {
    MoveLine(LastName(g.BattingSide, g.RunnerOnBase[3]) + " scores", g.RunnerOnBase[3], kHomePlateBase);
    ScoreRunnerFrom(3);
  }
  if (g.RunnerOnBase[2] > 0) {
    MoveLine(LastName(g.BattingSide, g.RunnerOnBase[2]) + " to third", g.RunnerOnBase[2], 3);
    AdvanceRunner(2);
  }
  if (g.RunnerOnBase[1] > 0) {
    MoveLine(LastName(g.BattingSide, g.RunnerOnBase[1]) + " to second", g.RunnerOnBase[1], 2);
    AdvanceRunner(1);
  }
}

}  // namespace halvar::engine::count
