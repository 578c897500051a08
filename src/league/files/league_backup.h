// The copy a destructive tool makes of the league before it changes anything:
// every file of the league folder (its sub-folders' too) zipped into the data
// root's "Backups" folder as "<league>-<tool>-YYYY-MM-DD-HHMMSS.zip", then read
// back and compared with the files, so a tool never goes on without a copy it
// could restore from.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace halvar::league {

struct LeagueBackup {
  bool ok = false;
  std::filesystem::path archive;  // host path of the zip made
  std::string windowsPath;        // the same as the user sees it
  std::string error;              // what went wrong, when it did
  int files = 0;
};

// The data root's backups folder (Windows form, with its final backslash).
std::string BackupsFolderPath();

// Zips the league folder `leagueFolder` (Windows form) for the tool `tool`
// ("reset", "rollover", ...), dated `when` (local time). The lock file of a
// run is left out: it is no league data.
LeagueBackup BackUpLeague(const std::string& leagueFolder, const std::string& tool, std::time_t when);

}  // namespace halvar::league
