// `halvar-sim rollover` and `halvar-sim reset-league`: the season reset run
// headless. Without --yes each prints what it would do and ends non-zero
// with nothing changed.
#pragma once

#include <string>
#include <vector>

namespace halvar::maintenance {

// rollover [--year N] [--zero-records] [--preseason-injuries] [--opening-day-rosters] --yes:
// the reset that zeroes the statistics and heals the injuries, for a new season.
int RolloverCommand(const std::vector<std::string>& args);

// reset-league with a flag per option of the reset, and --yes.
int ResetLeagueCommand(const std::vector<std::string>& args);

// move-team FROM TO --yes: the club of place FROM (a place number, city or
// abbreviation) to the free place TO.
int MoveTeamCommand(const std::vector<std::string>& args);

// delete-league NAME --yes: the league folder NAME of the seasons folder,
// after a backup, each file by its name.
int DeleteLeagueCommand(const std::vector<std::string>& args);

// import-teams FOLDER CLUB... --yes: clubs (place, city or abbreviation, or
// "all") of the league folder FOLDER of the seasons folder copied into the
// lowest free places of the current league; FOLDER is only read.
int ImportTeamsCommand(const std::vector<std::string>& args);

// create-teams DIVISION=COUNT... --yes: new clubs in the lowest free places
// of the divisions named (1 to 8).
int CreateTeamsCommand(const std::vector<std::string>& args);

// delete-teams CLUB... --yes: the clubs (place, city or abbreviation) that
// have played no game leave the league, their players with them.
int DeleteTeamsCommand(const std::vector<std::string>& args);

}  // namespace halvar::maintenance
