// The model league: an old league's clubs one season later, each old roster
// player replaced by his record in a folder of newer player data (matched by
// name, hands and a birth year within four), every other player of the new
// data on no club; charts, saved lineups and daily lineups start empty. The
// old league and the data folder are only read. The new folder then becomes
// the current league.
#pragma once

#include <functional>
#include <string>

namespace halvar::maintenance {

inline constexpr int kModelLeaguePlayers = 25000;

struct ModelLeagueChoice {
  std::string oldFolder;     // Windows form: the league modelled
  std::string sourceFolder;  // the folder whose BBPLAYER and BBPLAYER2 give the players
  std::string newFolder;     // the folder built
};

// The window's defaults: the current league, the seasons folder and its "New Folder".
ModelLeagueChoice DefaultModelLeagueChoice();

struct ModelLeagueResult {
  bool done = false;
  std::string message, title;  // empty message: answered No, nothing to tell
  std::string folder;          // the new league, ending in a backslash
  int teams = 0, players = 0, carried = 0;  // clubs, new-data records, players put on a club
  bool wrongFolder = false;    // refused for a folder given: none, not whole, not there, or the wrong one
};

using ModelOverwriteQuestion = std::function<bool(const std::string& question)>;

// The build. Refused with nothing written for an empty folder field, a new
// folder that is the old league or the data folder, a data file of more
// than 25000 players, or No to the overwrite question. A file that cannot be
// read or written ends it with the file named and the current league as it was.
ModelLeagueResult BuildModelLeague(const ModelLeagueChoice& choice, const ModelOverwriteQuestion& overwrite);

}  // namespace halvar::maintenance
