// The team tools of the league hub and the main window: blank teams for a
// blank league, new clubs in free places, clubs deleted before they play,
// clubs imported from another league folder, and team colours taken from the
// clubs of the same city in another folder. Each tool that changes the league
// backs it up first and commits all or nothing; a place it frees is left as
// an unused place, its roster list and manager records emptied. Another
// league folder is only read.
#pragma once

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "maintenance/season_reset.h"

namespace halvar::maintenance {

// --- blank teams --------------------------------------------------------------

struct BlankTeamsLayout {
  int leagues = 2;    // 1 or 2
  int divisions = 2;  // per league, 1 to 4
  int teams = 8;      // per division, 1 to 10
  int year = 2017;    // 1880 to 2050
};

// "This Tool Is Only Available For Blank Leagues." while a club is in use, else "".
std::string BlankTeamsRefusal();
// The places the layout fills, in the order the clubs are numbered.
std::vector<int> BlankTeamPlaces(const BlankTeamsLayout& layout);
// Fills the places with "Team1", "Team2"... (background colours drawn).
ResetOutcome CreateBlankTeams(const BlankTeamsLayout& layout, std::time_t when);

// --- team creation ------------------------------------------------------------

struct DivisionRow {
  std::string label;    // league name, "-", division name
  std::string current;  // the division's clubs' abbreviations joined by " - ", or "None"
  int free = 0;         // places left in the division
};
DivisionRow CreateTeamsRow(int division);

// `counts`[d] new clubs for division d (1 to 8), each in the lowest free
// place of its division, named "New Team 1", "New Team 2"... through the
// whole command. `created` takes the places filled, in order.
ResetOutcome CreateTeams(const std::array<int, 9>& counts, std::time_t when, std::vector<int>* created = nullptr);

// --- team deletion ------------------------------------------------------------

// Places of the clubs in use that have not won or lost a game, by city.
std::vector<int> DeletableTeams();
// A club is in use at the place (active, with a city).
bool TeamPlaceInUse(int place);
// Frees each place: its players lose their club, its games leave the
// schedule. A place that is not deletable refuses the whole command.
ResetOutcome DeleteTeams(const std::vector<int>& places, std::time_t when);

// --- another league folder ----------------------------------------------------

// Why the folder `name` of the seasons folder, or the folder of that drive
// path ("C:\..."), may not be read from, or "". The tools below take either.
std::string OtherLeagueRefusal(const std::string& name);
// The same, but the current league's own folder may be imported from (its
// clubs come in as copies).
std::string ImportFolderRefusal(const std::string& name);
// What is damaged in the club files of that folder (its team, manager and
// player files), naming the file; "" when they are whole.
std::string OtherLeagueDamage(const std::string& name);

struct ImportableClub {
  int place = 0;
  std::string text;  // the city, or the year, a blank and the city
  std::string abbreviation;
};
// The clubs in use of that folder's team file, read without changing it.
std::vector<ImportableClub> ImportableTeams(const std::string& name);

// The free places of the current league.
int FreeTeamPlaces();
// Why `selected` clubs may not be imported, or "".
std::string ImportRefusal(int selected);

struct ImportedClub {
  int from = 0, to = 0;
  int players = 0;
  std::vector<std::string> notes;  // players left behind, and why
};
// Copies the clubs of `places` of the folder into the lowest free places of
// the current league, their players appended to its player file (their
// extra and playoff records there start empty; pitch counts are not copied).
ResetOutcome ImportTeams(const std::string& name, const std::vector<int>& places, std::time_t when,
                         std::vector<ImportedClub>* imported = nullptr);

// Nicknames, abbreviations, colours, logo names and accent colours of the
// clubs in use of the same city (trimmed, letter case kept) in the folder;
// every club in use is loaded and saved, a match or not. `matched` takes the
// places that took them.
ResetOutcome ImportTeamColors(const std::string& name, std::time_t when, std::vector<int>* matched = nullptr);

// --- the draft tools --------------------------------------------------------

struct DraftToolOptions {
  bool releaseAll = false;  // every club's players to the draft pool, the picks made cleared
  bool deleteAll = false;   // every place freed, the managers and the schedule emptied
};
// "You must select at least one option!" when none is on, else "".
std::string DraftToolsRefusal(const DraftToolOptions& options);
// Release runs before deletion when both are on. `released` counts the players sent to the pool.
ResetOutcome RunDraftTools(const DraftToolOptions& options, std::time_t when, int* released = nullptr);

}  // namespace halvar::maintenance
