// The base slots as one unit: the six values a runner carries from slot to
// slot, the moves that keep them together, and a copy of every slot that a
// play can take before it tries something and put back afterwards.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/game_state.h"

namespace halvar::engine {

// What one slot holds for its runner. A runner never moves without all six.
struct RunnerSlot {
  std::int32_t Runner = 0;               // RunnerOnBase
  std::int32_t ResponsiblePitcher = 0;   // charged with his earned run; 0 unearned
  std::int32_t ChargedPitcher = 0;       // charged with his run
  std::int32_t ReachedOnError = 0;       // error mark
  std::int32_t RunScored = 0;
  std::int32_t ReachedOnPassedBall = 0;
  bool operator==(const RunnerSlot&) const = default;
};

inline bool IsRunnerSlot(int slot) { return slot >= 0 && slot <= kRunnerSlots; }

// Slots outside 0..kRunnerSlots read as empty and are never written.
RunnerSlot ReadRunnerSlot(const GameState& g, int slot);
void WriteRunnerSlot(GameState& g, int slot, const RunnerSlot& values);
// Copies slot `from` into `to` (an occupant of `to` is written over) and empties `from`.
void MoveRunnerSlot(GameState& g, int from, int to);
void EmptyRunnerSlot(GameState& g, int slot);

// Every slot, with the half-inning's outs as the earned-run reckoning counts
// them: what a play puts back when it undoes a move, so no error mark or
// earned-run out is lost on the way.
struct BasesSnapshot {
  std::array<RunnerSlot, kRunnerSlots + 1> Slots{};
  std::int32_t OutsWithoutErrors = 0;
  bool operator==(const BasesSnapshot&) const = default;
};
BasesSnapshot SaveBases(const GameState& g);
void RestoreBases(GameState& g, const BasesSnapshot& saved);
// Puts back only the two pitchers charged with the runner of `slot` (the
// runner himself stays where the play left him).
void RestoreRunnerCharges(GameState& g, const BasesSnapshot& saved, int slot);

}  // namespace halvar::engine
