// The base slots as one unit: read, write, move, empty, save and restore.
#include "engine/core/runner_slots.h"

namespace halvar::engine {

namespace {
// Moves, clears and full restores go through ReadRunnerSlot and WriteRunnerSlot, which gather six
// parallel GameState arrays into one RunnerSlot and spread it back. A value added to RunnerSlot
// has to be added to both.
std::size_t Z(int slot) { return static_cast<std::size_t>(slot); }
}  // namespace

RunnerSlot ReadRunnerSlot(const GameState& g, int slot) {
  if (!IsRunnerSlot(slot)) return {};
  const auto s = Z(slot);
  // Filled by position: the order must match RunnerSlot's members, whose shared integer type lets
  // a swap compile unnoticed.
  return RunnerSlot{g.RunnerOnBase[s],   g.ResponsiblePitcher[s], g.ChargedPitcher[s],
                    g.ReachedOnError[s], g.RunScored[s],          g.ReachedOnPassedBall[s]};
}

void WriteRunnerSlot(GameState& g, int slot, const RunnerSlot& v) {
  if (!IsRunnerSlot(slot)) return;
  const auto s = Z(slot);
  g.RunnerOnBase[s] = v.Runner;
  g.ResponsiblePitcher[s] = v.ResponsiblePitcher;
  g.ChargedPitcher[s] = v.ChargedPitcher;
  g.ReachedOnError[s] = v.ReachedOnError;
  g.RunScored[s] = v.RunScored;
  g.ReachedOnPassedBall[s] = v.ReachedOnPassedBall;
}

void MoveRunnerSlot(GameState& g, int from, int to) {
  // With from equal to to, the emptying below would erase the runner just written.
  if (!IsRunnerSlot(from) || !IsRunnerSlot(to) || from == to) return;
  WriteRunnerSlot(g, to, ReadRunnerSlot(g, from));
  EmptyRunnerSlot(g, from);
}

void EmptyRunnerSlot(GameState& g, int slot) { WriteRunnerSlot(g, slot, RunnerSlot{}); }

BasesSnapshot SaveBases(const GameState& g) {
  BasesSnapshot saved;
  for (int slot = 0; slot <= kRunnerSlots; ++slot) saved.Slots[Z(slot)] = ReadRunnerSlot(g, slot);
  saved.OutsWithoutErrors = g.OutsWithoutErrors;
  return saved;
}

void RestoreBases(GameState& g, const BasesSnapshot& saved) {
  // Empty saved slots are written too, which clears a runner who reached that base after the save.
  for (int slot = 0; slot <= kRunnerSlots; ++slot) WriteRunnerSlot(g, slot, saved.Slots[Z(slot)]);
  g.OutsWithoutErrors = saved.OutsWithoutErrors;
}

void RestoreRunnerCharges(GameState& g, const BasesSnapshot& saved, int slot) {
  // Needed here because the arrays are indexed directly, without WriteRunnerSlot's own check.
  if (!IsRunnerSlot(slot)) return;
  g.ResponsiblePitcher[Z(slot)] = saved.Slots[Z(slot)].ResponsiblePitcher;
  g.ChargedPitcher[Z(slot)] = saved.Slots[Z(slot)].ChargedPitcher;
}

}  // namespace halvar::engine
