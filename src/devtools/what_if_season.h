// What-if and projection seasons: every player of the current league gets the
// weighted average of his records in four source seasons, 2017 to 2020.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "records/player_record.h"

namespace halvar::devtools {

inline constexpr int kFirstWhatIfSource = 2017, kLastWhatIfSource = 2020;

// The source season folders (Windows form), 2017 first: "BB<year>-COMBINED",
// the last "BB2020-WHAT-IF", under the history collection's seasons folder.
std::vector<std::string> WhatIfSourceFolders();

// A league folder ending in "WHAT-IF\" is a what-if league; any other a projection league.
bool IsWhatIfLeague(const std::string& leagueFolder);

// Name fixes and weight overrides keyed by full name ("First Last"). They ship
// empty, and cannot be filled here: the fixes mend a name the source seasons'
// files spell otherwise than the league (a shorter first name; a double
// surname hyphenated), and the override a player whose last source season is
// to weigh 0.2. The public record this program's seasons come from gives each
// person one name form and no such judgement, so which players the rows name
// is not to be found in it; the steps that use them act on any row added.
struct WhatIfNameTables {
  std::map<std::string, std::string> sourceFirstNames;  // source full name -> first name
  std::map<std::string, std::string> sourceLastNames;   // source full name -> last name
  std::vector<std::string> lastSeasonOverrides;        // league players whose last season weighs 0.2
};
const WhatIfNameTables& ShippedWhatIfNameTables();

// The weights of one league player's matched source records, in the order met
// (the last season first): `years` are the records' seasons, `games` their
// batting plus pitching games. `carried` is the run's weight before the first.
std::vector<double> WhatIfWeights(const std::vector<int>& years, const std::vector<int>& games, bool whatIf,
                                  bool overridden, double carried = 0);

// The playing-time factor of a what-if player: last-season games G against
// the plain average's games X.
double PlayingTimeFactor(int lastSeasonGames, int projectedGames);

struct WhatIfRun {
  std::vector<records::PlayerRecord> players;  // the league's records as rewritten, from 0
  std::string report;                          // "QVT.txt"
  long long unmatched = 0;
};
// Rewrites `league` (the league's player records) from the source records.
// False with `problem` naming the player and field of a value that does not fit.
bool BuildWhatIf(const std::vector<records::PlayerRecord>& sources, std::vector<records::PlayerRecord> league,
                 bool whatIf, const WhatIfNameTables& tables, WhatIfRun* run, std::string* problem);

// "Create What If Season or PROJECTION": asks, reads the four sources, then
// rewrites the league's players, empties the daily lineups and sets the rules,
// all in one commit through the league's journal.
int WhatIfSeasonTool(const DevtoolSettings&, DevtoolOutput& out);

}  // namespace halvar::devtools
