// The batter put on base, runners moved and scored, and the forced runners.
#include "engine/results/common/runners.h"

#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/core/runner_slots.h"

namespace halvar::engine {

namespace {

// Slot 4 follows bases 1 to 3, so kHomeSlot - base is the number of steps a runner still has to
// go.
constexpr int kHomeSlot = 4;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// RecordScoringPlay takes no argument and is told its slot through BaseNumber. MoveRunnerOneBase
// writes the same field, so the slot is set again here right before the call.
void ScoreSlot(GameState& g, int slot) {
  g.BaseNumber = slot;
  RecordScoringPlay();
}

// ",3H " for third to home, ",23 " for second to third, ",12 " for first to second.
std::string_view ForcedMark(int base) {
  switch (base) {
    case 3: return ",3H";
    case 2: return ",23";
    default: return ",12";
  }
}

}  // namespace

void MoveRunnerOneBase(int base) {
  GameState& g = TheGame();
  g.BaseNumber = base;
  AdvanceRunnerOneBase();
}

void PlaceBatterOnBase(int base, BatterReached how) {
  GameState& g = TheGame();
  if (base < 1 || base > 3) return;
  RunnerSlot slot;
  slot.Runner = g.CurrentBatter;
  slot.ChargedPitcher = g.CurrentPitcher;
  // A 0 here makes RunnerHasResponsiblePitcher false for this runner while the slot keeps it.
  slot.ResponsiblePitcher = how == BatterReached::Cleanly ? g.CurrentPitcher : 0;
  if (how == BatterReached::OnError) slot.ReachedOnError = base;
  if (how == BatterReached::OnPassedBall) slot.ReachedOnPassedBall = 1;
  WriteRunnerSlot(g, base, slot);
}

int AdvanceRunner(int base, int bases) {
  int at = base;
  // at++ hands over the old base and then counts the step. AdvanceRunner(2, 5) moves him from 2
  // and from 3, then stops with 4; a count of 0 returns the base unchanged.
  for (int step = 0; step < bases && at >= 0 && at < kHomeSlot; ++step) MoveRunnerOneBase(at++);
  return at;
}

bool ScoreRunnerFrom(int base) {
  GameState& g = TheGame();
  if (base < 1 || base > kHomeSlot) return g.GameOver;
  AdvanceRunner(base, kHomeSlot - base);
  ScoreSlot(g, kHomeSlot);
  return g.GameOver;
}

bool RunnerHasResponsiblePitcher(int base) {
  const GameState& g = TheGame();
  return base >= 0 && base <= kRunnerSlots && g.ResponsiblePitcher[Z(base)] > 0;
}

ForcedBases ForcedRunnerBases(std::string_view basesOccupied) {
  ForcedBases forced;
  const auto add = [&](int base) { forced.Bases[Z(forced.Count++)] = base; };
  if (basesOccupied == "123") {
    add(3), add(2), add(1);
  } else if (basesOccupied == "12") {
    add(2), add(1);
  } else if (basesOccupied == "1" || basesOccupied == "13") {
    add(1);
  }
  return forced;
}

void AdvanceForcedRunner(int base, const ForcedAdvance& how) {
  GameState& g = TheGame();
  if (base < 1 || base > 3) return;
  if (how.NoteInBatterCell) NoteInBatterCell(ForcedMark(base));
  // He is scored in slot 3 and the return skips the move, so slot 4 is not used for him.
  if (base == 3 && how.Scoring == ForcedScoring::FromThird) {
    ScoreSlot(g, 3);
    return;
  }
  MoveRunnerOneBase(base);
  if (base == 3) ScoreSlot(g, kHomeSlot);
}

int AdvanceForcedRunners(const ForcedAdvance& how) {
  // The list is worked out before anyone moves and holds its own numbers, so a change to the bases
  // during the loop cannot alter who is forced.
  const ForcedBases forced = ForcedRunnerBases(TheGame().BasesOccupied);
  for (int base : forced) AdvanceForcedRunner(base, how);
  return forced.Count;
}

void LowerUnforcedErrorMarks() {
  GameState& g = TheGame();
  const std::string& bases = g.BasesOccupied;
  const auto lower = [&](int base) {
    if (g.ReachedOnError[Z(base)] >= 1) --g.ReachedOnError[Z(base)];
  };
  if (bases == "23") {
    lower(2);
    lower(3);
  } else if (bases == "13") {
    lower(3);
  } else if (bases == "2") {
    lower(2);
  }
}

void RaiseErrorMarks() {
  GameState& g = TheGame();
  for (int slot = 1; slot <= kRunnerSlots; ++slot) {
    auto& mark = g.ReachedOnError[Z(slot)];
    const bool occupied = g.RunnerOnBase[Z(slot)] > 0;
    // Bases 1 to 3 need just a runner; a later slot needs a nonzero mark too. With runners in
    // slots 2 and 4 and both marks 0, slot 2 goes to 1 and slot 4 stays 0.
    if (slot <= 3 ? occupied : occupied && mark != 0) ++mark;
  }
}

void RaiseErrorMark(int slot, int bases) {
  if (slot < 0 || slot > kRunnerSlots) return;
  TheGame().ReachedOnError[Z(slot)] += bases;
}

}  // namespace halvar::engine
