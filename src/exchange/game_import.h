// The import of game exchange files into the league: each file (or each
// exchange file inside a zip) is checked whole first, then its games are
// compared with the schedule and posted one after another in one file
// transaction: the scores record, both clubs' statistics, the news, the
// schedule or the playoff series and the box file. The file is deleted only
// once that transaction is committed and every one of its games is in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "season/box/box_state.h"

namespace halvar::exchange {

struct FileImport {
  std::string file;                     // as given
  bool checked = false;                 // the whole check passed
  bool committed = false;               // its accepted games are in the league's files
  bool deleted = false;                 // the file is gone (all its games are in)
  int posted = 0;                       // games posted
  std::vector<int> gameNumbers;         // the numbers they took
  std::vector<std::string> refused;     // one line per game left out: "Game N Will Not Be Imported! ..."
  std::vector<std::string> refusals;    // the schedule check's own message of each
  std::vector<std::string> problems;    // what the check or the commit found wrong
};

// Whether a playoff series has a win recorded, and the earliest date of a
// playoff game in the scores (month * 100 + day, 0 none): worked out once at
// the start of an import, whatever its files then post.
struct PlayoffStart {
  bool begun = false;
  int firstDate = 0;
};
PlayoffStart PlayoffStartOfImport();

// Imports one file (".BBX", or a ".zip" holding ".BBX" files). With
// `gamesPerCommit` above 0 the games are committed that many at a time (for
// the synchroniser, which works on a copy of the league it can drop whole);
// by default the whole file is one commit. `progress`, when given, hears the
// number of each game (from 1 in the file) before it is read; `refused` each
// game the schedule check refuses, as it is refused (its line of `refused`
// in the result, then the check's own message). `start`, when given, is the
// import's (of several files); else the file's own start is worked out.
FileImport ImportExchangeFile(const std::filesystem::path& file, int gamesPerCommit = 0,
                              const std::function<void(int)>& progress = {},
                              const std::function<void(const std::string&, const std::string&)>& refused = {},
                              const PlayoffStart* start = nullptr);
// What the whole check of the exchange file (or zip of them) finds wrong, as
// ImportExchangeFile would refuse it; empty when it would post it. Writes nothing.
std::vector<std::string> ExchangeFileProblems(const std::filesystem::path& file);

// The schedule check of one game, as the import makes it: false with the
// message when the game is refused; the box's schedule index and playoff mark
// are settled in place. `playoffsBegun` and the first playoff date
// (month * 100 + day, 0 none) are the import's.
bool CheckAgainstSchedule(season::BoxState& box, bool playoffsBegun, int firstPlayoffDate, std::string& message);

// The files of a folder the import window lists: names holding ".BBX" (in
// any case), sorted by name, with the games each holds by its length (a
// zip's by its members').
struct ExchangeFileRow {
  std::string name;
  std::uint64_t games = 0;
};
std::vector<ExchangeFileRow> ListExchangeFiles(const std::filesystem::path& folder);

// The person's downloads folder ($HOME/Downloads); without one the league seasons
// folder, else the program folder.
std::filesystem::path DownloadsFolder();

// halvar-sim import-games FILE...
int ImportGamesCommand(const std::vector<std::string>& args);

}  // namespace halvar::exchange
