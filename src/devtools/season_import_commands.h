// The headless program's season commands: import seasons from the public data,
// install a bundled season package, and print a league's standings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace halvar::devtools {

// import-season [--pubdb DIR] [--schedules DIR] [--gamelogs DIR] [--no-schedule] [YEAR LEAGUE]...
// With no season named, builds the fourteen seasons of the import tool. The
// game logs folder is optional: a season without its log has no windows.
// "YEAR BOTH" joins the year's two league folders (imported before, or named
// on the same line before it) into the whole season. Nothing is written when
// the public data, a season's schedule (unless --no-schedule) or a whole
// season's league folder is missing: the message names the option or the run.
// `args` starts with the command word. Returns the exit status.
int ImportSeasonCommand(const std::vector<std::string>& args);

// install-season YEAR [LEAGUE] [--replace]: unpacks the bundled package of
// that season from `packageFolder` into the data root's seasons folder and
// prints the league folder made: with no league the whole season (both
// leagues), else the one league. All or nothing: the league is unpacked and
// its clubs settled in a folder beside, then renamed into place. A league
// already there is moved aside (renamed with ".old-N"), and one that has
// posted games only with --replace.
// install-season --package FILE [--yes]: a package chosen, of a league
// folder's files (with or without the folder in their names), becomes the
// folder named by the file less its extension, which must be one folder
// name; a league there is zipped into the Backups folder first. Its players'
// names are trimmed and those without a photo name given one, as the
// window's install does. Without --yes it says what it would do and ends with 1.
int InstallSeasonCommand(const std::vector<std::string>& args, const std::filesystem::path& packageFolder);

// The upkeep a league's stored players get when it opens (the programs set
// it: it lives above this layer). An install runs it on the league just
// unpacked before the clubs' first loads, since at a league's first opening
// it runs before any club is loaded: each of their one-time repairs then
// comes at its own moment. Unset, the clubs are settled alone.
void SetOpeningUpkeep(void (*upkeep)());

// Why `folder` may not be the name of an installed league ("" when it may):
// "You must select a season to install!" when empty, and one folder name.
std::string PackageFolderRefusal(const std::string& folder);
// The window's install: `package` unpacked as the league folder `folder` of
// the program drive's seasons folder, a league there zipped into the Backups folder first
// (its copy named in `backup`), then opened as the current league, first in
// the recent list, its players' names trimmed and those without a photo
// name given one. False with
// the reason in `message`, nothing changed; on success `message` may hold a note.
bool InstallPackageAsLeague(const std::filesystem::path& package, const std::string& folder, std::string* message,
                            std::string* backup);

// standings: the current league's clubs under a heading for each league and
// division, by real won-lost, with the replay's beside it.
int StandingsCommand(const std::vector<std::string>& args);

// Unpacks one season package into a folder of its own beside the league in
// the host folder `seasons` (`StagingFolder`), and checks it: the league's
// folder as unpacked there, when the package is whole and every member lies
// inside the league's folder `folder`; else nullopt, with the reason in
// `error`, the staging folder gone and the seasons folder as it was.
std::optional<std::filesystem::path> UnpackSeasonPackage(const std::filesystem::path& package,
                                                         const std::filesystem::path& seasons,
                                                         const std::string& folder, std::string* error);
std::filesystem::path StagingFolder(const std::filesystem::path& seasons, const std::string& folder);

// The package file of a season folder name: "<folder>.zip".
std::string SeasonPackageName(const std::string& seasonFolder);

}  // namespace halvar::devtools
