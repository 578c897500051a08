// A club's games as the team reports list them: the daily starters of every
// scheduled game from the daily lineups, and the game list (the played games
// with score, record, pitchers of record and a star line, then the unplayed
// ones with their expected starters). Read from the tables in memory and the
// league player table; no team slot is loaded and no file is read or written.
#pragma once

#include <string>
#include <vector>

#include "reports/leaders/leader_boards.h"

namespace halvar::reports::leaders {

struct DailyStartRow {
  std::string date, starter, opponentCode, opponentStarter;  // " ABC"; "R Name"
  int scheduleIndex = 0;
  int month = 0, day = 0, gameOfDay = 1, opponent = 0;
};
struct DailyStarters {
  std::vector<std::string> headings{"Date", "Starter", " Opp", "Opp Starter"};
  std::vector<DailyStartRow> rows;  // in schedule order, played and unplayed games alike
};
// `team` 1..80; the starters' names from `table` through the clubs' rosters.
DailyStarters TeamDailyStarters(const LeaderTable& table, int team);

struct TeamGameList {
  std::string heading;             // "  Date    Opponent", with the score words once a game is listed
  std::vector<std::string> rows;
  std::vector<int> scoreEntries;   // by row: the score table entry, 0 for the separator and unplayed games
};
inline constexpr const char* kGameListHeading = "  Date    Opponent";
inline constexpr const char* kPlayedGamesHeading =
    "  Date    Opponent         Score       Record    Win             Loss            Save";

// `newestFirst`: the setup's game log order (0 newest to oldest).
TeamGameList TeamGameScores(const LeaderTable& table, int team, bool newestFirst);
// The setup's order and the current league.
TeamGameList TeamGameScores(const LeaderTable& table, int team);

}  // namespace halvar::reports::leaders
