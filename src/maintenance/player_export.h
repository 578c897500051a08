// Export Players: the players the league player table lists copied into the
// player file of another season folder as its free agents, each player once
// (by name, year, age and real playing time). The target's player file is
// written whole or not at all, under that league's lock.
#pragma once

#include <string>
#include <vector>

#include "records/player_record.h"

namespace halvar::maintenance {

// First and last name as stored, then year, age, real at bats and real outs
// pitched, each with its leading blank when not negative.
std::string PlayerMatchKey(const records::PlayerRecord& player);

// The target as typed made a folder path with its final backslash; a bare
// name is taken in the seasons folder.
std::string ExportTargetFolder(const std::string& typed);

// Why the players may not go to `folder` ("" when they may): the seasons
// folder itself, a folder that does not exist or the current league's own.
std::string ExportRefusal(const std::string& folder);
// Whether `folder` is the current league's folder.
bool IsCurrentLeagueFolder(const std::string& folder);

// "Export 3 players to FOLDER?" ("player" for one).
std::string ExportQuestion(int n, const std::string& folder);

struct ExportOutcome {
  bool done = false;
  int written = 0;
  int matched = 0;  // already in the target
  std::string message;
};

// Appends the table entries `entries` (of the player table in memory) to the
// target's "BBPLAYER" after its last whole record, each with team 99 and its
// own record number there, under that league's lock; the current league's
// own folder is refused.
ExportOutcome ExportPlayers(const std::vector<int>& entries, const std::string& folder);

}  // namespace halvar::maintenance
