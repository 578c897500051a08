// The headless program's season commands: import seasons from the public data,
// install a bundled season package, and print a league's standings.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace halvar::devtools {

// import-season [--pubdb DIR] [--schedules DIR] [YEAR LEAGUE]...
// With no season named, builds the fourteen seasons of the import tool.
// "YEAR BOTH" joins the year's two league folders (imported before, or named
// on the same line before it) into the whole season.
// `args` starts with the command word. Returns the exit status.
int ImportSeasonCommand(const std::vector<std::string>& args);

// install-season YEAR [LEAGUE]: unpacks the bundled package of that season
// from `packageFolder` into the data root's seasons folder and prints the
// league folder made: with no league the whole season (both leagues), else
// the one league.
int InstallSeasonCommand(const std::vector<std::string>& args, const std::filesystem::path& packageFolder);

// standings: the current league's clubs by league, with real and replay won-lost.
int StandingsCommand(const std::vector<std::string>& args);

// Installs one season package into the host folder `seasons`: every member is
// unpacked and checked in a folder of its own beside the league first, and only
// a package that is whole, with every member inside the league's folder
// `folder`, is moved into place (over the files of an earlier install). False,
// with the reason in `error`, when the seasons folder was left as it was.
bool InstallSeasonPackage(const std::filesystem::path& package, const std::filesystem::path& seasons,
                          const std::string& folder, std::string* error);

// The package file of a season folder name: "<folder>.zip".
std::string SeasonPackageName(const std::string& seasonFolder);

}  // namespace halvar::devtools
