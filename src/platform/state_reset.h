// One reset for all program state. Every function-static or namespace-scope
// piece of mutable state registers its own reset beside its definition, with a
// `StateResetRegistrar`, so `ResetAllState()` cannot miss one.
//
// What counts as program state: every table, cache, working value and setting
// of every layer, and every installed hook, view, dialogs object and injected
// routine (they go back to their headless defaults, so nothing points at a
// test's double once it is gone). After `ResetAllState()` the process is as it
// was before start-up: a program that starts over runs its start-up again,
// which installs what start-up installs (the rating regeneration, for one).
//
// Kept out on purpose:
// - read-only tables built on first use (list shapes, layouts, zone lists);
// - out-of-range sinks that are cleared on every use (a blank player record,
//   a spare count);
// - the temporary-file name generator, seeded from the system so that two
//   processes never pick the same names; it decides nothing in a game;
// - where the drive letters lie (the drive root and mappings): the machine's
//   configuration, from the environment or a temporary drive, not something
//   the program builds; a temporary drive sets it afresh.
//
// A static library links only the objects something references: a registrar
// sits in the same .cpp as its state, so the reset is there whenever the state
// can be.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace halvar::platform {

using StateResetFunction = void (*)();

// Adds `reset` to what `ResetAllState()` calls; `name` says what it resets.
void RegisterStateReset(const char* name, StateResetFunction reset);

// Registers a reset while static objects are built; one beside each state.
struct StateResetRegistrar {
  StateResetRegistrar(const char* name, StateResetFunction reset) { RegisterStateReset(name, reset); }
};

// Puts `state` back to a default-built value in place, so references to it
// stay good; the fresh value is built on the heap, as some states are megabytes.
template <class State>
void ResetInPlace(State& state) {
  state = std::move(*std::make_unique<State>());
}

// Every registered piece of program state back to its start.
void ResetAllState();

// The names of the registered states, in the order they reset.
std::vector<std::string> RegisteredStateNames();

}  // namespace halvar::platform
