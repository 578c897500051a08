// The league folders under the seasons folder: a blank league made and
// opened, and a league folder deleted, each file by its exact name, after a
// backup. Only a folder under the seasons folder, not the open league,
// holding plain files and no sub-folder, is deleted.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "maintenance/league_backup.h"

namespace halvar::maintenance {

// A refusal of a folder that is there already ends with these words and is
// shown under its own title; `FolderRefusalTitle` gives any other `otherwise`.
inline constexpr std::string_view kFolderExists = " already exists!";
inline constexpr const char* kFolderExistsTitle = "Folder already exists!";
bool IsFolderExistsRefusal(const std::string& refusal);
std::string FolderRefusalTitle(const std::string& refusal, const std::string& otherwise);

// Why `name` may not become a blank league in the seasons folder `seasons`
// (the data drive's when none is given), or "": one path element, not there yet.
std::string BlankLeagueRefusal(const std::string& name, const std::string& seasons);
std::string BlankLeagueRefusal(const std::string& name);
// Makes the folder in the program drive's seasons folder and opens it as the
// current league (first in the recent list), its rules saved with the
// standings in divisions. False with `message` set.
bool CreateBlankLeague(const std::string& name, std::string* message);

// The blank league and the folder deletion work in the program drive's
// seasons folder (league::ProgramSeasonsFolderPath).
// Why the league folder `name` (its path from that seasons folder, "BB1927" or
// "Old\BB1927") may not be deleted, or "".
std::string DeleteLeagueRefusal(const std::string& name);
// The refusal says `name` is no league folder there (not one refused for what it holds).
bool IsNoLeagueFolderRefusal(const std::string& refusal);
// The files the deletion would remove, each by its name.
std::vector<std::string> LeagueFolderFiles(const std::string& name);

struct FolderDeletion {
  bool done = false;
  std::string message;
  LeagueBackup backup;
  int files = 0;
};
// Backs the folder up, deletes its files by name and the folder, and then
// takes it out of the recent-leagues list.
FolderDeletion DeleteLeagueFolder(const std::string& name, std::time_t when);

}  // namespace halvar::maintenance
