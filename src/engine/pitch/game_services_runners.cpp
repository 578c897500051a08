// The lines that tell runners breaking with the pitch, before its result.
#include <string>

#include "engine/core/game_services.h"
#include "engine/core/game_services_more.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "engine/scoring/scoring_internal.h"
#include "platform/basic.h"
#include "records/player_record.h"

namespace halvar::engine {
namespace {

// Tells which runners break with the pitch, as one group line or one line per runner.
// NarrateRunnersGoing tries GroupGoing first; failing that, it settles whether the man on third
// holds and calls RunnerLine from third down to first. BasesOccupied must match RunnerOnBase by
// then, since the group and hold tests read the one and the names come from the other.
bool Going(const GameState& g, int base) { return g.RunnersGoing[static_cast<std::size_t>(base)] == 1; }

// Measured against the game's own limits: 3 balls and 2 strikes under 4 and 3, but 4 and 3 when
// the limits are 5 and 4.
bool FullCountTwoOuts(const GameState& g) {
  return g.Balls == g.BallsForWalk - 1 && g.Strikes == g.StrikesForStrikeout - 1 && g.Outs == 2;
}

// The runners move as one group: each later true test sets it as well.
bool GroupGoing(const GameState& g) {
  const std::string& b = g.BasesOccupied;
  if (b.size() < 2) return false;
  bool group = false;
  // Forced runners count as going here whatever their RunnersGoing marks say.
  if (FullCountTwoOuts(g) && (b == "12" || b == "123")) group = true;
  // The man on third is not tested; with only second and third marked, the runners get separate
  // lines.
  if (b == "123" && Going(g, 1) && Going(g, 2)) group = true;
  if (b == "12" && Going(g, 1) && Going(g, 2)) group = true;
  if (b == "13" && Going(g, 1) && Going(g, 3)) group = true;
  if (b == "23" && Going(g, 2) && Going(g, 3)) group = true;
  return group;
}

std::string RunnerName(const GameState& g, int base, bool firstName) {
  const int runner = g.RunnerOnBase[static_cast<std::size_t>(base)];
  // An invalid side or runner gives an empty name and is never used to look up a player.
  if (!scoring::IsSide(g.BattingSide) || !scoring::IsPlayer(runner)) return {};
  const auto& player = scoring::Player(g.BattingSide, runner);
  return platform::RTrim(player.Get(firstName ? records::player::FirstName : records::player::LastName));
}

void PutLine(int line, const std::string& text) {
  SetPlayLine(TheGame(), line, platform::FixedText(text, kPlayLineWidth), 0);
}

void SettleHoldOnThird(GameState& g) {
  const std::string& b = g.BasesOccupied;
  g.HoldRunnerOnThird = 0;
  if (b == "3") {
    // A lone runner's hold is drawn without looking at his going mark.
    g.HoldRunnerOnThird = formulas::RandomNumber(2) == 1 ? 1 : 0;
  } else if (b == "23" || b == "123") {
    const int r = formulas::RandomNumber(2);  // drawn in any case
    if (Going(g, 3) && !Going(g, 2) && r == 1) g.HoldRunnerOnThird = 1;
  }
  // Comes last so that either call overrides a hold just drawn.
  if (g.RunAndHitOn == CallState::On || g.HitAndRunOn == CallState::On) g.HoldRunnerOnThird = 0;
}

void RunnerLine(GameState& g, int base) {
  std::string name = RunnerName(g, base, false);
  std::string target = base == 1 ? "2nd" : base == 2 ? "3rd" : "home";
  if (base == 3 && formulas::RandomNumber(2) == 1) target = "the plate!";
  const int pick = formulas::RandomNumber(4);  // drawn in any case
  if (pick == 1 && g.PlayByPlayBiasSide == g.BattingSide) name = RunnerName(g, base, true);
  const int line = g.PlayLineCount + 1;
  const int r = formulas::RandomNumber(10);
  std::string text;
  if (r == 1) text = name + " is trying for " + target;
  else if (r == 2) text = name + " is breaking for " + target;
  else if (r == 3) text = name + " is running";
  else if (r == 4) text = name + " is going";
  else text = name + " is going for " + target;
  PutLine(line, text);
  g.RunnerLineMarker = line;
  // Reached with first occupied and second empty, since "12" and "123" were told as a group. The
  // new text takes the same line number, and clearing SurpriseSteal skips the rewording below.
  if (FullCountTwoOuts(g) && base == 1) {
    const int r2 = formulas::RandomNumber(10);
    PutLine(line, r2 <= 3 ? name + " is off with the pitch" : r2 <= 5 ? name + " is off" : name + " is running");
    g.RunnerLineMarker = 0;
    g.SurpriseSteal = 0;
  }
  if (g.SurpriseSteal == 1) {
    const int r3 = formulas::RandomNumber(10);
    // Trimming drops the padding so the mark follows the last word: "Smith is going" becomes "wow,
    // Smith is going!" on a 7 and "Smith is going?" on an 8.
    const std::string trimmed = platform::Trim(g.PlayLines[static_cast<std::size_t>(line)].Text);
    PutLine(line, r3 <= 7 ? "wow, " + trimmed + "!" : trimmed + "?");
  }
}

}  // namespace

void ResetRunnersGoingMarks() {
  GameState& g = TheGame();
  g.RunnerLineMarker = 0;
  g.SurpriseSteal = 0;
  g.HoldRunnerOnThird = 0;
}

void NarrateRunnersGoing() {
  GameState& g = TheGame();
  // A group returns before the hold is settled, leaving HoldRunnerOnThird and RunnerLineMarker as
  // they were.
  if (GroupGoing(g)) {
    const int line = g.PlayLineCount + 1;
    const int r = formulas::RandomNumber(10);
    PutLine(line, r <= 3 ? "runners are off" : r == 4 ? "runners going" : "runners are off with the pitch");
    return;
  }
  SettleHoldOnThird(g);
  for (int base = 3; base >= 1; --base) {
    if (!Going(g, base)) continue;
    // A held runner gets no line unless the suicide squeeze is on.
    if (base == 3 && g.HoldRunnerOnThird == 1 && g.SuicideSqueezeOn != CallState::On) continue;
    RunnerLine(g, base);
  }
}

}  // namespace halvar::engine
