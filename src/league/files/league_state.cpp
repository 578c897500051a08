#include "league/files/league_state.h"

#include <memory>

namespace halvar::league {

namespace {
std::unique_ptr<LeagueState>& Instance() {
  static std::unique_ptr<LeagueState> state = std::make_unique<LeagueState>();
  return state;
}
}  // namespace

LeagueState& League() { return *Instance(); }

void ResetLeagueState() { Instance() = std::make_unique<LeagueState>(); }

}  // namespace halvar::league
