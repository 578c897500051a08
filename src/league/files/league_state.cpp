#include "league/files/league_state.h"
#include "platform/state_reset.h"

#include <memory>
#include <utility>

namespace halvar::league {

namespace {
std::unique_ptr<LeagueState>& Instance() {
  static std::unique_ptr<LeagueState> state = std::make_unique<LeagueState>();
  return state;
}
}  // namespace

LeagueState& League() { return *Instance(); }

void SetMessageText(std::string text) { League().MessageText = std::move(text); }

void ResetLeagueState() { platform::ResetInPlace(*Instance()); }

namespace {
const platform::StateResetRegistrar kStateReset{"league state", &ResetLeagueState};
}  // namespace

}  // namespace halvar::league
