// The encyclopedia's tools: deleting a year or the found seasons, changing a
// team abbreviation or a player's name, renaming the encyclopedias. Each
// rewrites its files whole in one write, so a failure leaves them as they
// were, and marks the careers to be built again where names or seasons changed.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "encyclopedia/files.h"
#include "encyclopedia/search.h"

namespace halvar::encyclopedia {

inline constexpr int kDeletableFirstYear = kFirstYear;
inline constexpr int kDeletableLastYear = 2050;

struct ToolResult {
  bool ok = false;
  int players = 0, teams = 0;  // records changed
  std::string message;
};

// Marks every season of `year` deleted: "Year Deleted!", or "Enter A Valid Year!".
ToolResult DeleteYear(int slot, const Paths& paths, int year);
// Marks the player seasons a player-season search found deleted; refused after
// any other search. Row entries of 0 name no record and are skipped.
ToolResult DeleteFoundRecords(int slot, const Paths& paths, const SearchResult& lastSearch);
// Replaces the abbreviation in the player and team seasons of the years
// (`first`, `last` 0 for an open bound): "Changes Made: ..." or "No matches found!".
ToolResult ChangeAbbreviation(int slot, const Paths& paths, const std::string& from, const std::string& to, int first, int last);
// Renames a player in every season that carries his name: "Modification Complete!".
ToolResult ChangePlayerName(int slot, const Paths& paths, const std::string& oldFirst, const std::string& oldLast,
                            const std::string& newFirst, const std::string& newLast);
// Removes duplicate listings (first and last name, club and year as stored):
// of each set of copies the heaviest stays, the first of equal ones. The file
// as it was goes to its backup (name + ".bak") in the same write. "Clean Complete!"
ToolResult CleanEncyclopedia(int slot, const Paths& paths);
// Drops the player seasons whose team number is not 1 to 80, 99 or 101 to
// 180 (the deleted ones), keeping the rest in order, backup as above.
// "Compression Complete!"
ToolResult CompressEncyclopedia(const Paths& paths);
// Of a player listed with several clubs in one year (names, year, bats,
// throws and age alike), marks deleted each stint lighter than another under
// a different abbreviation (weight: replay at-bats, walks, batters faced and
// outs). "Deletion Complete!"
ToolResult DeletePartialSeasons(int slot, const Paths& paths);
// Empties the player-season, team-season and career files.
ToolResult DeleteEncyclopedia(int slot, const Paths& paths);
// The backup of a player-season file.
std::filesystem::path BackupPath(const Paths& paths);

// Saves the ten names as typed: a box whose trimmed text is below "3" in
// character order (blank included) keeps the stored name. A changed name takes
// its old season files along when they hold more than 100 bytes (copied, the
// old ones kept, files of that name left by no listed encyclopedia replaced)
// and its careers are built again; a name that cannot make files, or the same
// name twice, is refused and nothing is changed.
ToolResult SaveEncyclopediaNames(const std::array<std::string, kSlots>& names);

}  // namespace halvar::encyclopedia
