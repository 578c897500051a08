// The game's state structs compared member by member: the test helper that
// names what a resume left different from the game at its save.
#pragma once

#include <array>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "season/saves/state_members.h"

namespace halvar::testing {

// Members without a comparison of their own compare by bytes when they are
// plain values, element by element when they are arrays.
template <class T>
bool Same(const T& a, const T& b);
template <class T, std::size_t N>
bool Same(const std::array<T, N>& a, const std::array<T, N>& b) {
  for (std::size_t k = 0; k < N; ++k)
    if (!Same(a[k], b[k])) return false;
  return true;
}
template <class T>
bool Same(const T& a, const T& b) {
  if constexpr (requires { a == b; }) {
    return a == b;
  } else if constexpr (requires { season::state_members::Each(&a, [](const char*, auto) {}); }) {
    bool same = true;
    season::state_members::Each(&a, [&](const char*, auto member) { same = same && Same(a.*member, b.*member); });
    return same;
  } else if constexpr (std::is_trivially_copyable_v<T>) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  } else {
    return true;
  }
}

// The names of the members of `a` and `b` (one of the structs a saved game
// keeps whole) that differ.
template <class State>
std::vector<std::string> Differing(const State& a, const State& b) {
  std::vector<std::string> names;
  season::state_members::Each(&a, [&](const char* name, auto member) {
    if (!Same(a.*member, b.*member)) names.emplace_back(name);
  });
  return names;
}

}  // namespace halvar::testing
