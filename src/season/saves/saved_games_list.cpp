// The saved games of the current league.
#include "season/saves/saved_games_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "season/saves/game_state_image.h"
#include "season/saves/saved_game.h"

namespace halvar::season {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

std::filesystem::path LeagueFolderHost() { return platform::HostPath(league::League().folders.LeagueFolder); }

}  // namespace

bool IsSavedGameName(std::string_view name, bool* older) {
  // Four characters or fewer would be an extension with no name before it; refusing them also
  // keeps the substr below from starting before the text.
  if (!platform::IsPlainFileName(name) || name.size() <= 4) return false;
  const std::string lower = Lower(name);
  if (lower == Lower(kUndoFileName)) return false;
  const std::string extension = lower.substr(lower.size() - 4);
  if (extension != ".hal" && extension != ".ha2") return false;
  // Written only for an accepted name; on a refusal the caller's value stays as it was.
  if (older) *older = extension == ".ha2";
  return true;
}

std::vector<SavedGameEntry> ListSavedGames() {
  std::vector<SavedGameEntry> games;
  std::error_code ec;
  const auto folder = LeagueFolderHost();
  // Errors go to ec and are not thrown: a folder that cannot be opened gives an empty list. The
  // increment sets ec anew, so a failed type check skips that one entry and not the rest.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    SavedGameEntry entry;
    entry.name = it->path().filename().string();
    if (!IsSavedGameName(entry.name, &entry.older)) continue;
    entry.length = platform::FileLength(it->path());
    if (entry.length == 0) continue;
    games.push_back(std::move(entry));
  }
  std::sort(games.begin(), games.end(), [](const SavedGameEntry& a, const SavedGameEntry& b) {
    // The ".hal" games come first and the older kind after them; within each kind names compare
    // byte by byte, so "B.hal" stands before "a.hal".
    return a.older != b.older ? !a.older : a.name < b.name;
  });
  return games;
}

DeleteOutcome DeleteSavedGame(const std::string& name) {
  bool older = false;
  if (!IsSavedGameName(name, &older)) return {false, "\"" + name + "\" is not a saved game of this league."};
  const auto path = LeagueFolderFile(name);
  if (!platform::FileExists(path)) return {false, "There is no saved game \"" + name + "\"."};
  std::error_code ec;
  if (!std::filesystem::remove(path, ec) || ec) return {false, "The saved game \"" + name + "\" could not be deleted."};
  // Its state image goes with it (an older kind's name has none).
  if (!older) platform::RemoveFile(LeagueFolderFile(StateImageName(name)));
  return {true, {}};
}

DeleteOutcome ClearSavedGames() {
  // The names are gathered before anything is deleted, because a directory iterator need not give
  // a steady view of a folder that changes under it.
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(LeagueFolderHost(), ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && IsSavedGameName(it->path().filename().string()))
      names.push_back(it->path().filename().string());
  DeleteOutcome outcome{true, {}};
  // One failure does not stop the rest; the outcome keeps the message of the last deletion that
  // failed.
  for (const auto& name : names)
    if (const auto one = DeleteSavedGame(name); !one.ok) outcome = one;
  return outcome;
}

void RemoveUndoCopy() {
  platform::RemoveFile(LeagueFolderFile(kUndoFileName));
  platform::RemoveFile(LeagueFolderFile(StateImageName(std::string(kUndoFileName))));
}

}  // namespace halvar::season
