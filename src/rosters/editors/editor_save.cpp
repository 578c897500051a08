#include "rosters/editors/editor_save.h"

#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "rosters/transactions/club_commit.h"

namespace halvar::rosters::editors {

std::vector<records::PlayerRecord*> ListedPlayers(int slot, std::span<const int> places) {
  std::vector<records::PlayerRecord*> out;
  auto& rows = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  for (int place : places)
    if (place >= 0 && static_cast<std::size_t>(place) < rows.size()) out.push_back(&rows[static_cast<std::size_t>(place)]);
  return out;
}

SaveOutcome SaveListedPlayers(int slot, int club, std::span<const int> places, const GridSave& save) {
  SaveOutcome outcome;
  if (league::Game().GameInProgress) return save(ListedPlayers(slot, places));
  const bool committed = CommitClubChange({{slot, club}}, [&] {
    outcome = save(ListedPlayers(slot, places));
    return outcome.saved || outcome.stopped;
  }, "statistics edit");
  if ((outcome.saved || outcome.stopped) && !committed) return {false, "The club could not be written; nothing was saved."};
  return outcome;
}

}  // namespace halvar::rosters::editors
