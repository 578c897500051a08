// The saved games of the current league: the list the saved-games window
// shows, and deleting one or all of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::season {

struct SavedGameEntry {
  std::string name;   // the file name in the league folder
  bool older = false;  // an older kind (".ha2"): listed only to be deleted
  std::uint64_t length = 0;
};

// Whether `name` is a saved game's file name: a plain name ending in ".hal"
// (or ".ha2" for the older kind) exactly, in any case; "x.hal.bak" is not.
// The undo copy is not a saved game.
bool IsSavedGameName(std::string_view name, bool* older = nullptr);

// The saved games of the league folder, by name: the emptied ones (a finished
// game's) and the undo copy are left out.
std::vector<SavedGameEntry> ListSavedGames();

struct DeleteOutcome {
  bool ok = false;
  std::string message;
};

// Deletes saved game `name` of the league folder; a name that is not a saved
// game's is refused with a message and nothing is deleted.
DeleteOutcome DeleteSavedGame(const std::string& name);
// Deletes every saved game of both kinds (emptied ones too), nothing else.
DeleteOutcome ClearSavedGames();

// The window's opening: the undo copy goes, so no undo point survives into
// a resumed game.
void RemoveUndoCopy();

}  // namespace halvar::season
