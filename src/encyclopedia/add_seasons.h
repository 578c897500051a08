// Adding league season folders to an encyclopedia: each folder's players go to
// the player-season file with their club's abbreviation and year, its active
// clubs to the team-season file with their place in their division. The
// season folders are only read.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "encyclopedia/files.h"

namespace halvar::encyclopedia {

enum class SeasonKind { Players, Teams };

struct AddOptions {
  std::vector<std::filesystem::path> folders;  // host paths, in the order to add
  bool players = true;
  bool teams = true;
  bool emptyFirst = false;  // the encyclopedia's three files are emptied before
  // Asked once a year being added is already there: true adds it all the
  // same; false stops that kind for the remaining folders. Unset answers no.
  std::function<bool(SeasonKind, int year)> confirmDuplicate;
};

struct AddResult {
  bool ok = false;
  int players = 0, teams = 0;  // records appended
  std::string message;         // "Encyclopedia Update Complete!" or what failed
  std::vector<std::string> notes;  // kinds stopped at a duplicate
};

// Appends the folder's players to `players` (the bytes of a player-season
// file) and returns how many; the folder's team table supplies abbreviations
// and years.
int AppendPlayerSeasons(const std::filesystem::path& folder, std::string& players);
// Appends the folder's active clubs, each with its division place, to `teams`.
int AppendTeamSeasons(const std::filesystem::path& folder, std::string& teams);
// The same for seasons in memory: `teams` is the folder's team table (index
// 1 to 80), `players` its player records.
int AppendPlayerRecords(std::vector<records::PlayerRecord> players, const std::vector<records::TeamRecord>& teams,
                        std::string& bytes);
int AppendTeamRecords(std::vector<records::TeamRecord> teams, std::string& bytes);
// A folder's team table (index 1 to 80, blank where missing) and player records.
std::vector<records::TeamRecord> FolderTeams(const std::filesystem::path& folder);
std::vector<records::PlayerRecord> FolderPlayers(const std::filesystem::path& folder);
// The place of each club 1 to 80 in its division: 1 + the clubs of its
// division with a better winning percentage (0 for an inactive club).
std::vector<int> DivisionPlaces(const std::vector<records::TeamRecord>& teams);

// Adds the folders to encyclopedia `slot` (its files `paths`) in one write
// of its files; marks its careers stale when players were added or it was
// emptied, and saves the setup record.
AddResult AddSeasons(int slot, const Paths& paths, const AddOptions& options);

}  // namespace halvar::encyclopedia
