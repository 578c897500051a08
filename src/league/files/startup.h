// The order in which the program fills its tables at start-up and when the
// user switches to another league.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace halvar::league {

// Everything the main window loads before it first shows, in its order:
// program data in place, the phrase file restored from its backup when the
// working copy is damaged, then the setup, milestone names, phrases, league
// rules, teams and managers, schedule, era table, parks, league records and
// category names.
// `shippedProgramData` is the program data that comes with the program. False,
// with nothing loaded, when the program folder could not be set up from it
// (the message names the file and why).
// `whileLoading`, when given, runs once the phrase file is mended and before
// the setup and the tables load: the desktop program shows its splash there.
bool LoadProgramAtStartUp(const std::filesystem::path& shippedProgramData,
                          const std::function<void()>& whileLoading = {});

// Makes `folder` the current league: refuses the seasons folder itself (with
// "Please select a season or hit cancel.") and a folder that does not exist,
// forgets the damage reported in the league left, puts the folder at the front of the
// recent-leagues list, saves the list and the setup, loads and writes back the
// team and manager records, and loads the rules, the schedule and the league
// records. False when refused.
bool SwitchLeague(const std::string& folder);

// Puts `folder` at the front of the recent-leagues list (in memory), as a
// switch does: the rest move down one place.
void PutRecentLeagueFirst(const std::string& folder);

// What a program that plays the league says when the start-up left a file of
// it damaged: the league is not opened, the files by name, and what to do.
// Empty when no file is left damaged. A league chosen in a running program
// says so without "start Halvar again".
std::string DamagedLeagueRefusal(bool atStartUp = true);
// The line naming one damaged file for the error stream: a file this user
// may not read is told so, not called damaged.
std::string DamagedFileLine(const std::string& file);
// Whether the last check of the league's files left one damaged.
bool LeagueFilesDamaged();

}  // namespace halvar::league
