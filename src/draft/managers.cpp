/*
 * Sets who picks for each club and how its needs are weighed, all in the draft log. `SetManagers`
 * and `SetPriority` write the log themselves; the other functions change memory alone, so their
 * caller must write it.
 */
#include "draft/managers.h"

#include <algorithm>

#include "draft/draft_order.h"
#include "draft/draft_state.h"

namespace halvar::draft {

void SetManagerKind(int team, int kind) {
  if (team >= 1 && team <= log_fields::kTeams)
    Draft().Log.Set(log_fields::GeneralManagerKind, static_cast<std::size_t>(team), kind);
}

void AllActiveClubs(int kind) {
  for (int t : TeamsByCity()) SetManagerKind(t, kind);
}

bool SetManagers(const std::vector<int>& computerClubs, bool allComputer) {
  // Walks the active clubs and not the given list, so an inactive club named there is ignored.
  for (int t : TeamsByCity())
    SetManagerKind(t, allComputer || std::find(computerClubs.begin(), computerClubs.end(), t) != computerClubs.end()
                          ? log_fields::kComputerManager
                          : log_fields::kHumanManager);
  return WriteDraftLog();
}

bool SetPriority(int team, int need, int value) {
  if (team < 1 || team > log_fields::kTeams || need < 1 || need > 6) return false;
  // A bad club or need is refused, but a value out of range is pulled in: 15 is stored as 10, -2
  // as 0.
  Draft().Log.Set(log_fields::GeneralManagerPriority(team, need), std::clamp(value, 0, 10));
  return WriteDraftLog();
}

void DefaultPriorities() {
  for (int t = 1; t <= log_fields::kTeams; ++t)
    for (int k = 1; k <= log_fields::kNeeds; ++k) Draft().Log.Set(log_fields::GeneralManagerPriority(t, k), 0);
}

}  // namespace halvar::draft
