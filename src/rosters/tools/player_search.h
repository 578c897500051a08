// The player search: players of the league's player file by the beginnings
// of their names, minimum real games and a position played, each listed with
// his primary position, season and club.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "league/corrections/load_correction_data.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::rosters::tools {

struct SearchKeys {
  std::string first, last;  // beginnings of the names, any letter case
  double minGames = 0;      // real games as a batter; 0 none (2.5 asks for 3)
  double minPitched = 0;    // real games as a pitcher; 0 none
  int position = 0;         // 1 P .. 9 RF; 0 all
};

struct FoundPlayer {
  int record = 0;  // in the player file
  int team = 0;    // 1..80, or 99 for a free agent (and one no active club carries)
  int primaryPosition = 10;  // 10: no real fielding games
  std::string row;           // the result list's line
  // The search's copy of him, which the card shows: his team as listed, the
  // built-in corrections made, no range at a position without real games.
  records::PlayerRecord entry;
};

// `table` by record number (entry 0 unused), `clubs` by club 0..80 at least,
// `positionNames` 1..9 the short position names. Each record read is first
// put right by `fixes` (the program's built-in list unless given).
std::vector<FoundPlayer> SearchPlayers(const SearchKeys& keys, std::span<const records::PlayerRecord> table,
                                       std::span<const records::TeamRecord> clubs,
                                       std::span<const std::string> positionNames,
                                       std::span<const league::PlayerSearchFix> fixes = league::kPlayerSearchFixes);

// Puts `entry` right by the fixes that match him; false when one hides him.
bool ApplyPlayerSearchFixes(records::PlayerRecord& entry, std::span<const league::PlayerSearchFix> fixes,
                            const records::TeamRecord& firstClub);

// The position by its short name ("P", "1B", ...; any letter case), 0 for
// "All" or the empty text, -1 for a name that is none of them.
int PositionByName(const std::string& name, std::span<const std::string> positionNames);

}  // namespace halvar::rosters::tools
