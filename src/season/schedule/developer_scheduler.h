// The developer's computer scheduler: a season of home series of three games
// a club, a chosen number of division round robins of 3- and 4-game series,
// and extra series against other divisions (and, when allowed, the other
// league) chosen by score. Its plan goes to the same approval and calendar.
#pragma once

#include <array>
#include <string>

#include "season/schedule/season_plan.h"

namespace halvar::season {

struct DeveloperChoices {
  int homeSeries = 27;     // home series a club, 1 to 30
  int roundRobins3 = 2;    // division round robins of 3-game series, 0 to 10
  int roundRobins4 = 0;    // and of 4-game series
  bool interleague = false;
  int startMonth = 4, startDay = 1;
};

struct DeveloperLeague {
  std::array<int, 9> divisionTeamCount{};
  std::array<int, 3> leagueTeamCount{};
  std::array<int, 3> leagueDivisionCount{};
  int largestDivision = 0;
  bool fourGameAvailable = false;    // every division with clubs the same size
  bool interleagueAvailable = false;  // leagues alike, not of 1 or 3 divisions
};
DeveloperLeague ReadDeveloperLeague();

// 27 home series, or 21 for a league of 1960 or before; two 3-game round robins.
DeveloperChoices DeveloperDefaults();

struct DeveloperTotals {
  int seasonLength = 0;     // games a club
  int divisionalGames = 0;  // of them in the division
  std::string note;         // starts "Note:"
  bool tooManyDivisional = false;
};
DeveloperTotals DeveloperTotalsOf(const DeveloperChoices& choices, const DeveloperLeague& league);

struct DeveloperRun {
  SeasonPlan plan;
  std::string message;  // why nothing was planned
  int forcedRound = 0;  // left by the divisional stage, seen by the next run
};
// `forcedRound` is the round the previous run left in force.
DeveloperRun RunDeveloperScheduler(const DeveloperChoices& choices, int forcedRound = 0);

}  // namespace halvar::season
