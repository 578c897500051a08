#include "formulas/kept_power.h"

#include "platform/state_reset.h"

namespace halvar::formulas::power_detail {

constinit KeptPowers thePowers{};

namespace {
const platform::StateResetRegistrar kStateReset{"kept powers", [] { thePowers = KeptPowers{}; }};
}  // namespace

}  // namespace halvar::formulas::power_detail
