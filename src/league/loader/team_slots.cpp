// The one instance of the team loader's globals.
#include "league/loader/team_slots.h"

#include <memory>

namespace halvar::league {

namespace {
std::unique_ptr<TeamLoaderState>& Instance() {
  static std::unique_ptr<TeamLoaderState> state = std::make_unique<TeamLoaderState>();
  return state;
}
}  // namespace

TeamLoaderState& TeamLoader() { return *Instance(); }

void ResetTeamLoader() { Instance() = std::make_unique<TeamLoaderState>(); }

}  // namespace halvar::league
