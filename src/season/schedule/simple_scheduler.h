// The simple computer scheduler: a season of three-game series in three-day
// slots from April to October, divisional and other-division repetitions
// first, then each club topped up to its home games by scored opponents.
// The schedule editor's Tools > "Computer Schedule" opens its window.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace halvar::season {

struct SimpleSchedulerChoices {
  double gamesPerTeam = 162;  // as typed, fraction and all: 199.5 is over the limit
  int divisionalRepetitions = 0;     // 0 to 4
  int otherDivisionRepetitions = 0;  // 0 to 4
  bool fillDivisional = false, fillIntraLeague = false, fillInterLeague = false;
};

struct SimpleSchedule {
  bool built = false;
  std::string message;                 // the refusal, or what was built
  int games = 0;
  int dropped = 0;                     // series that found no free slot for both clubs
  std::vector<std::string> breakdown;  // the report "Schedule Breakdown By Team"
  bool reportWritten = false;          // the breakdown stands as the league's report file
};

// Replaces the unplayed games of `ScheduleTable` (posted games stay). More
// than 199 games a club is refused, changing nothing. A series whose clubs
// share no free slot is dropped after every slot its rule can draw was tried.
// `placed`, when given, hears the count of games written after each game.
SimpleSchedule BuildSimpleSchedule(const SimpleSchedulerChoices& choices,
                                   const std::function<void(int)>& placed = {});

}  // namespace halvar::season
