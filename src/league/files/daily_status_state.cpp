// The daily condition of the loaded clubs' pitchers, kept for the whole program.
#include "league/files/daily_status_state.h"

#include "platform/state_reset.h"

namespace halvar::league {

namespace {

DailyStatusState& Instance() {
  static DailyStatusState state;
  return state;
}

const platform::StateResetRegistrar kStateReset{"daily status", &ResetDailyStatus};

}  // namespace

DailyStatusState& DailyStatus() { return Instance(); }

void ResetDailyStatus() { Instance() = DailyStatusState{}; }

}  // namespace halvar::league
