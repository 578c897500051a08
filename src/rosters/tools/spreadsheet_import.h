// The player spreadsheet import: each data row updates the league player
// whose name (and the team, year and hands the row gives) agree, or adds a
// new one on the club the row names or as a free agent. The whole file is
// read and checked before anything changes; the changes go to the tables in
// memory, and the caller writes them in one commit.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::rosters::tools {

inline constexpr int kMostSheetRows = 5000;

struct Sheet {
  std::vector<std::string> headers;            // as written
  std::vector<std::vector<std::string>> rows;  // each as many fields as headers
  std::vector<int> lines;                      // the file line of each row (the header is line 1)
};

// A row is a line: one whose field count differs from the header's is
// refused, naming its line, rather than shifting every later cell. Quoted
// fields may hold commas. Blank lines are passed over.
bool ReadSheet(std::string_view text, Sheet& out, std::string& error);

struct ImportTables {
  std::vector<records::PlayerRecord> players;      // by record number, entry 0 unused
  std::vector<records::PlayerExtraRecord> extras;  // as players
  std::span<records::TeamRecord> teams;            // by club 0..80 at least
};

struct ImportResult {
  bool done = false;
  std::string message;  // the refusal, or the completion text
  int line = 0;         // the file line of a refused value's row
  int rows = 0, newPlayers = 0, newFreeAgents = 0;
  std::vector<int> changedPlayers{};  // record numbers written, in order
  std::vector<int> changedTeams{};
  std::vector<int> newRecords{};  // the records added, whose companions start clear
};

// `set` 1 real, 2 replay.
ImportResult ImportSheet(const Sheet& sheet, int set, ImportTables& tables);

// Reads, checks and imports `file` into the current league's files in one
// commit; a refusal or a failed write leaves every file as it was.
ImportResult ImportPlayersFile(const std::filesystem::path& file, int set);

// import-players FILE [--replay]: FILE in the league folder unless a path.
int ImportPlayersCommand(const std::vector<std::string>& args);

}  // namespace halvar::rosters::tools
