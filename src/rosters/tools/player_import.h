// The player import from another league folder: the source's player and team
// files are only read (never through the league loader, which repairs and
// writes), its candidates listed as batters and pitchers under the window's
// filters, and the chosen players appended to the current league's player
// file, onto a club's empty places or into the free agents, in one commit.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::rosters::tools {

inline constexpr int kMostSourcePlayers = 35000;
inline constexpr int kImportFreeAgents = 99;

struct ImportSource {
  std::filesystem::path folder;                // host folder
  std::vector<records::PlayerRecord> players;  // by record number, entry 0 unused
  std::vector<records::TeamRecord> teams;      // clubs 0 to 80
  std::vector<int> batters, pitchers;          // record numbers, by "Last,First"
  std::string error;                           // when the folder's files could not be read whole
};

// Reads a source folder's "BBPLAYER" (a trailing part of a record counts from
// four fifths of one) and "Teamdata"; at most 35000 players are taken.
ImportSource ReadImportSource(const std::filesystem::path& folder);

// A source folder's clubs 0 to 80 alone, read again for its team list; blank
// where the file is missing or short. False when it cannot be read.
bool ReadImportTeams(const std::filesystem::path& folder, std::vector<records::TeamRecord>& teams);

// The position with the most real games, ties to the lower number: for
// classing, position 1 counts pitching games (1 with no game at all); for the
// batter row, fielding games everywhere (10, "DH", with none).
int ClassingPosition(const records::PlayerRecord& p);
int RowPosition(const records::PlayerRecord& p);

// The source's active clubs 1 to 80 in order of their 15-character cities.
std::vector<int> SourceTeamOrder(std::span<const records::TeamRecord> teams);

enum class ImportListing { Teams, AllPlayers, FreeAgents };
struct ImportFilters {
  ImportListing listing = ImportListing::Teams;
  int sourceTeam = 0;
  std::string abbreviation, firstYear, lastYear;  // as typed
  int position = 0;                               // 0 all, 1 P to 9 RF (fielding games)
};
// The rows of `records` (batters or pitchers) that pass every filter, in order.
std::vector<int> FilterCandidates(const ImportSource& source, const std::vector<int>& records, const ImportFilters& f);

// The list rows under "Available Batters        AB   Ave HR RBI" and
// "Available Pitchers        G    IP  W  L  Sv  ERA ".
std::string BatterRow(const records::PlayerRecord& p, std::span<const std::string> positionNames);
std::string PitcherRow(const records::PlayerRecord& p);

// The places of the club in `slot` whose player carries neither its number nor the number + 100.
int ImportOpenPlaces(int slot, int club);

// A source team clicked: club `club` of the league folder `folder` is loaded
// into team slot 2 by the team loader, then the current league's folder and
// team tables (its clubs, managers and lineups) are back as they stood.
bool LoadImportSourceTeam(const std::string& folder, int club);

struct PlayerImportOutcome {
  bool done = false;
  std::string message;          // "2 Players Imported!", or why nothing was
  std::vector<int> newRecords;  // the records appended, in order
};
// Imports the chosen source records (pitchers' rows first, a player in both
// lists twice) into club `target` (1 to 80, loaded into team slot 1 here) or
// the free agents (99). Refused before anything is written when the club has
// fewer empty places than players chosen, or the player file would pass
// 32767 records. Every new record's extra, playoff and pitch-count records
// start clear.
PlayerImportOutcome ImportChosenPlayers(const ImportSource& source, std::vector<int> chosen, int target);

}  // namespace halvar::rosters::tools
