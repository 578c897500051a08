// The scorecard before each pitch: the inning mark in the batter's cell and
// the IN and OUT texts of a pitcher facing his first batter and of the one he relieved.
#include <algorithm>

#include "engine/pitch/pitch_step.h"
#include "engine/core/this_game_line.h"
#include "engine/phrasing/trimmed_phrases.h"
#include "engine/core/step_internal.h"
#include "formulas/random.h"
#include "engine/core/game_state.h"
#include "platform/basic.h"

namespace halvar::engine {

namespace step_detail {

std::string StoredPhrase(int group) {
  const int variant = formulas::RandomSpread(10);
  if (group < 1 || Index(group) >= league::PhraseTable::size()) return std::string();
  return std::string(TrimmedPhrase(group, variant));
}

int GameBattersFaced(int side, int player) {
  return this_game::Pitching(side, player, records::pitching_line::BattersFaced);
}

}  // namespace step_detail

using namespace step_detail;

namespace {

bool StartsWithCS(const std::string& text) { return text.rfind("CS", 0) == 0; }

std::string InningMark(bool caughtStealing) {
  const auto& g = TheGame();
  std::string mark = std::to_string(g.Inning) + ">";
  if (caughtStealing && g.Outs == 0) mark = " " + mark;
  return mark;
}

void MarkBatterCell() {
  auto& g = TheGame();
  const int side = g.BattingSide;
  const int slot = g.BattingSlot[Index(side)];
  if (!IsSide(side) || slot < 1 || slot > 10) return;
  // Past the last column (a very long game) the last one is reused.
  const int column = std::clamp(g.ScorecardColumn[Index(side)], 1, kScorecardColumns);
  std::string* cellOfBatter = PlateAppearanceTextCell(g, side, column, g.BattingOrder[Index(side)][Index(slot)]);
  if (cellOfBatter == nullptr) return;
  std::string& cell = *cellOfBatter;
  const std::string trimmed = platform::Trim(cell);
  // A cell the caught stealing began opens the inning once: after its mark a
  // foul or a ball of the same plate appearance marks nothing more.
  const bool caughtStealing =
      StartsWithCS(trimmed) && trimmed.find(std::to_string(g.Inning) + ">") == std::string::npos;
  const int inningRuns =
      g.Inning >= 0 && g.Inning <= kMaxInnings ? g.RunsByInning[Index(side)][Index(g.Inning)] : 0;
  const bool freshCount = g.Outs == 0 && g.Strikes == 0 && g.Balls == 0 && trimmed.empty() && inningRuns == 0;
  const bool noRunnerOnFirstOrThird = g.RunnerOnBase[1] == 0 && g.RunnerOnBase[3] == 0;

  const bool opens = caughtStealing || (freshCount && g.BasesOccupied.empty() && noRunnerOnFirstOrThird &&
                                        g.RunnerOnBase[2] == 0);
  const bool extraRule =
      g.Inning > g.RegulationInnings && RuleValue(records::league_rules::ExtraInningsRunnerOnSecond) == 1;
  const bool opensExtra = extraRule && (caughtStealing || (freshCount && noRunnerOnFirstOrThird));

  if (opens || opensExtra) {
    std::string mark = InningMark(caughtStealing);
    if (!g.BasesOccupied.empty() || g.Outs > 0) mark.clear();
    if (opensExtra) mark = InningMark(caughtStealing);  // the placed runner does not count
    cell = platform::RTrim(cell) + mark;
  } else if (cell.empty()) {
    cell = "  ";  // shown as started
  }
}

bool HasTextPlace(int player) { return player >= 1 && player <= kLineupPlayers; }

void WritePitcherTexts() {
  auto& g = TheGame();
  for (int side = 1; side <= kSides; ++side) {
    const int first = g.PitchersUsed[Index(side)][1];
    if (HasTextPlace(first)) g.PitcherInTexts[Index(side)][Index(first)] = "AB1-1";
  }
  const int s = g.FieldingSide;
  if (!IsSide(s) || !IsSide(g.BattingSide)) return;
  const auto& used = g.PitchersUsed[Index(s)];
  const int n = std::clamp(g.PitchersUsedCount[Index(s)], 0, static_cast<int>(used.size()) - 1);
  const int pitcher = used[Index(n)];
  if (!HasTextPlace(pitcher) || GameBattersFaced(s, pitcher) != 0) return;
  const int column = g.ScorecardColumn[Index(g.BattingSide)];
  const int slot = g.BattingSlot[Index(g.BattingSide)];
  g.PitcherInTexts[Index(s)][Index(pitcher)] = "AB" + std::to_string(column) + "-" + std::to_string(slot);
  if (n < 2) return;
  const int previous = used[Index(n - 1)];
  if (!HasTextPlace(previous)) return;
  g.PitcherOutTexts[Index(s)][Index(previous)] =
      slot == 1 ? "AB" + std::to_string(column - 1) + "-9"
                : "AB" + std::to_string(column) + "-" + std::to_string(slot - 1);
}

}  // namespace

void UpdateScorecardTexts() {
  MarkBatterCell();
  WritePitcherTexts();
}

}  // namespace halvar::engine
