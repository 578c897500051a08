// The save after each play of a game a person manages: the previous save is
// kept as "Last-Play.hal" for "Delete Last Play", then the game is saved again.
#include <string>

#include "engine/core/game_services.h"
#include "engine/core/game_services_more.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::engine {
namespace {

// wired later: the game written under `BoxFileName` in the league folder
void WriteSavedGame() {}

}  // namespace

void AutoSaveGame() {
  GameState& g = TheGame();
  const std::string name = SavedGameName();
  league::League().MessageText = name;
  // The name comes from the clubs' cities: only a plain name stays inside the league folder.
  if (!platform::IsPlainFileName(name)) {
    platform::ShowMessage("The game could not be saved: \"" + name + "\" is not a usable file name.", "Warning!");
    return;
  }
  g.BoxFileName = name;
  const std::string& folder = league::League().folders.LeagueFolder;
  const bool sides = g.FieldingSide == 1 || g.FieldingSide == 2;
  const bool pitcher = g.CurrentPitcher >= 0 && g.CurrentPitcher <= kLineupPlayers;
  if (sides && pitcher &&
      g.PitchesThrown[static_cast<std::size_t>(g.FieldingSide)][static_cast<std::size_t>(g.CurrentPitcher)] > 0) {
    const auto from = platform::HostPath(platform::JoinWindows(folder, name));
    // No saved game yet: nothing to keep.
    if (platform::FileExists(from))
      platform::CopyFileOver(from, platform::HostPath(platform::JoinWindows(folder, "Last-Play.hal")));
  }
  WriteSavedGame();
}

}  // namespace halvar::engine
