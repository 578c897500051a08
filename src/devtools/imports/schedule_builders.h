// The schedule builders that replace the league's current schedule: from a
// six-field schedule text ("Import Projection Schedule From Retrosheet"), from
// a season schedule text ("SKED BUILDER"), and the scheduler test that opens
// the computer scheduler window with its default choices.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "devtools/imports/schedule_text.h"
#include "records/schedule_game_record.h"

namespace halvar::devtools::imports {

inline constexpr std::size_t kMaxSeasonFileGames = 2500;
// The season file the season-file builder reads unless another is named.
inline constexpr const char* kSeasonScheduleFile = "c:\\vb\\MLBSchedule2017.csv";

// The games of a six-field text read as one stream of fields, every club
// matched; nullopt with `error` naming the line when a game's date is not one,
// a club is missing, the file ends inside a game or there are more than 10,000.
std::optional<std::vector<records::ScheduleGameRecord>> SixFieldGames(const std::string& contents,
                                                                      const std::string& shownName, std::string* error);
// The games of a season text in file order; nullopt with `error` as above.
// A game whose unmatched club belongs to a league the league does not hold
// (fields 5 and 8: "AL" 2, "NL" 1) is left out.
std::optional<std::vector<records::ScheduleGameRecord>> SeasonFileGames(const std::vector<ScheduleTextGame>& games,
                                                                        std::string* error);
// The league number (1 or 2) a text's league field names, or 0 for another.
int TextLeague(const std::string& field);
// True when some active club of the league plays in league `n`.
bool LeagueHolds(int n);

int SixFieldScheduleTool(const DevtoolSettings& settings, DevtoolOutput& out);
// [FILE]: a season schedule text; without it, `kSeasonScheduleFile`.
int SkedBuilderTool(const DevtoolSettings& settings, DevtoolOutput& out);
int ScheduleTestTool(const DevtoolSettings& settings, DevtoolOutput& out);


}  // namespace halvar::devtools::imports
