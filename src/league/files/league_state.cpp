/*
 * Creates the league state on first use and publishes its address, so later League() calls skip
 * MakeLeagueState.
 */
#include "league/files/league_state.h"
#include "platform/state_reset.h"

#include <memory>
#include <utility>

namespace halvar::league {

// Constant-initialized, so a League() call during another file's static initialization finds null
// and makes the state.
constinit LeagueState* leagueState = nullptr;

LeagueState& MakeLeagueState() {
  static std::unique_ptr<LeagueState> state = std::make_unique<LeagueState>();
  leagueState = state.get();
  return *state;
}

void SetMessageText(std::string text) { League().MessageText = std::move(text); }

void ResetLeagueState() { platform::ResetInPlace(League()); }

namespace {
const platform::StateResetRegistrar kStateReset{"league state", &ResetLeagueState};
}  // namespace

}  // namespace halvar::league
