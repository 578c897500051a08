// The projection of the next season: every active club a year on, each
// roster player's real lines a weighted blend of his own and his last three
// seasons' (read from the season folders beside the league, never written),
// then the projected-player update (split lines from the totals, windows
// opened, the active flag from experience, ratings) and the daily lineups
// emptied, all in one commit.
#pragma once

#include <string>
#include <utility>

#include "devtools/devtool_registry.h"
#include "records/player_record.h"

namespace halvar::devtools::feeds {

// The shares of a batter's at bats (and the like) and of his hits (and the
// like) that fall against left-handed pitchers, within 0 to 1.
std::pair<double, double> BattingShares(int year, const std::string& bats, double atBatsPerGame);
// The same for a pitcher against left-handed batters; `h` is his batting hit share.
std::pair<double, double> PitchingShares(int year, const std::string& throws, double h);

// The season folder of `year` beside a league folder whose name ends in its year.
std::string SeasonFolderOf(const std::string& leagueFolder, int year);
// The weight of a past season's line: the base weight by the playing time's ratio.
double BlendWeight(double base, const records::PlayerRecord& place, const records::PlayerRecord& match);
// Blends the match's real lines and fielding figures into `place` by `w`.
void BlendPlayer(records::PlayerRecord& place, const records::PlayerRecord& match, double w);

// One player made ready for a projected season (the first two passes of the
// update, before the ratings).
void ProjectPlayer(records::PlayerRecord& p);
// Every record of the player file through ProjectPlayer, the ratings and back,
// and height and weight cleared in the extra records; false with `problem`
// when a file cannot be read or written.
bool UpdateProjectedPlayers(std::string* problem);

int ProjectionSetupTool(const DevtoolSettings&, DevtoolOutput& out);

}  // namespace halvar::devtools::feeds
