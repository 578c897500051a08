// std::pow with its last results kept: the engine raises the same few bases
// (a batter's distance figure, a runner's rating) to the same powers on every
// plate appearance. The kept result is the one std::pow gave for exactly these
// two doubles, so the value is the same to the last bit.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/kept_check.h"

namespace halvar::formulas {

namespace power_detail {

struct KeptPowerEntry {
  std::uint64_t base = 0;
  std::uint64_t exponent = 0;
  double result = 0;
  bool filled = false;
};

inline constexpr std::size_t kKeptPowers = 256;  // indexed by the top byte of a hash
using KeptPowers = std::array<KeptPowerEntry, kKeptPowers>;
extern KeptPowers thePowers;

// The check mode's fresh std::pow beside the kept result.
void CheckKeptPower(double base, double exponent, double kept);

}  // namespace power_detail

inline double KeptPow(double base, double exponent) {
  const auto b = std::bit_cast<std::uint64_t>(base);
  const auto e = std::bit_cast<std::uint64_t>(exponent);
  std::uint64_t h = (b ^ (e * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
  auto& entry = power_detail::thePowers[h >> 56];
  if (entry.filled && entry.base == b && entry.exponent == e) {
    if (platform::kept::Checking()) [[unlikely]]
      power_detail::CheckKeptPower(base, exponent, entry.result);
    return entry.result;
  }
  entry = {b, e, std::pow(base, exponent), true};
  return entry.result;
}

}  // namespace halvar::formulas
