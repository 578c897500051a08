// The league reports as plain core calls: the standings report (each
// division by won-lost, the clinched leader marked "x-", the wild-card
// tables), the league statistics grids (every club's batting, pitching and
// fielding totals) and `halvar-sim league-report`. The standings report first
// mends the manager records' standings counters (written back, one commit);
// nothing else changes league data.
#pragma once

#include <string>
#include <vector>

#include "reports/leaders/leader_boards.h"

namespace halvar::season {
struct DateStandings;
}

namespace halvar::reports::leaders {

// One club as the standings report reads it.
struct StandingsClub {
  int number = 0;
  int wins = 0, losses = 0, gamesLeft = 0;
};

// The order of the clubs of one division: by 1000 x wins / games + wins -
// losses, down, in the exchange order from the ascending club numbers.
std::vector<int> StandingsOrder(const std::vector<StandingsClub>& clubs);

// Games to clinch of a division's leader over the club closest to it (the
// most wins plus games left); a division of one club has clinched (0).
int MagicNumber(const StandingsClub& leader, const std::vector<StandingsClub>& division);

// The report: the league's title, each division's table and the wild-card
// tables; `reportLeague` 1 the first league's clubs (1 to 40) only, 2 the
// second's (41 to 80), another value every club.
std::vector<std::string> LeagueStandingsReportLines(int reportLeague = 0);
// The same report from the tables as they stand in memory, nothing read again
// or written: for a view redrawn while a game is played on them.
std::vector<std::string> LoadedStandingsReportLines(int reportLeague = 0);
// The same report as the standings stood at the end of month/day (replayed
// from the won-lost file; the league's table is not touched), titled
// "<league> Standings on <Mon> <day>"; a single line, the refusal, for a date
// off the calendar.
std::vector<std::string> StandingsOnDateReportLines(int month, int day);
// The same from standings already replayed to that date.
std::vector<std::string> StandingsOnDateReportLines(const season::DateStandings& standings, int month, int day);

// `halvar-sim league-report KIND [--set real|replay]`: KIND standings, injuries, quick,
// batting, pitching, fielding or allstar; printed, nothing written.
int LeagueReportCommand(const std::vector<std::string>& args);
// Whether it may write: the standings (alone or in the quick report) mend the
// manager records' standings counters, and a playoff grid writes "TeamPlf".
bool LeagueReportCommandWrites(const std::vector<std::string>& args);

}  // namespace halvar::reports::leaders
