/*
 * Keeps one list of named resets, filled by registration and walked in registration order both to
 * run them and to list their names.
 */
#include "platform/state_reset.h"

namespace halvar::platform {

namespace {

struct Registered {
  const char* name;
  StateResetFunction reset;
};

// Function-local, so registrars of any translation unit may run first.
std::vector<Registered>& Registry() {
  static std::vector<Registered> registry;
  return registry;
}

}  // namespace

void RegisterStateReset(const char* name, StateResetFunction reset) {
  // A null reset is dropped here, so ResetAllState can call each entry unchecked.
  if (reset != nullptr) Registry().push_back({name, reset});
}

void ResetAllState() {
  for (const Registered& r : Registry()) r.reset();
}

std::vector<std::string> RegisteredStateNames() {
  std::vector<std::string> names;
  for (const Registered& r : Registry()) names.emplace_back(r.name);
  return names;
}

}  // namespace halvar::platform
