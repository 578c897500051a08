// The headless forms of the player and roster tools.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "records/player_record.h"

namespace halvar::rosters::tools {

// player-search NAME [--first FIRST] [--min-games N] [--min-pitched N] [--position P]:
// NAME the beginning of the last name ("LAST,FIRST" for both); prints the rows.
int PlayerSearchCommand(const std::vector<std::string>& args);

// roster-analysis: every active club's figures, as the report writes them.
int RosterAnalysisCommand(const std::vector<std::string>& args);

// The player file of the league folder by record number (entry 0 empty).
std::vector<records::PlayerRecord> ReadPlayerTable();
// The same of any player file on this machine; only entry 0 when it is missing.
std::vector<records::PlayerRecord> ReadPlayerTable(const std::filesystem::path& hostFile);

}  // namespace halvar::rosters::tools
