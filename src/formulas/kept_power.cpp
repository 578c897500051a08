/*
 * Holds the one table behind KeptPow, empties it on a state reset, and in check mode compares a
 * kept result with a fresh std::pow.
 */
#include "formulas/kept_power.h"

#include <bit>
#include <cmath>
#include <string>

#include "platform/state_reset.h"

namespace halvar::formulas::power_detail {

constinit KeptPowers thePowers{};

namespace {
const platform::StateResetRegistrar kStateReset{"kept powers", [] { thePowers = KeptPowers{}; }};
}  // namespace

void CheckKeptPower(double base, double exponent, double kept) {
  const double fresh = std::pow(base, exponent);
  // Compared as bits: 0.0 and -0.0 differ and identical NaNs match, where == would say the
  // opposite.
  platform::kept::Expect(platform::kept::Kept::KeptPowers,
                         std::bit_cast<std::uint64_t>(fresh) == std::bit_cast<std::uint64_t>(kept), [&] {
                           return "pow(" + std::to_string(base) + ", " + std::to_string(exponent) + ") kept as " +
                                  std::to_string(kept) + ", fresh " + std::to_string(fresh);
                         });
}

}  // namespace halvar::formulas::power_detail
