// The computer scheduler: the season-plan preferences (home series of 2, 3
// and 4 games a club, how many against the division and the other league),
// their warnings and defaults, and the run that derives the rounds and has the
// series builders fill the plan: interleague, whole and partial round robins,
// intra-league and the missing series.
#pragma once

#include <array>
#include <string>

#include "season/schedule/season_plan.h"

namespace halvar::season {

struct SchedulerChoices {
  // By series length 2 to 4: home series a club plays, of them against its
  // own division, and against the other league.
  std::array<int, 5> total{};
  std::array<int, 5> divisional{};
  std::array<int, 5> interleague{};
  bool sameLeagueDivisional = false;  // clubs of one league count as divisional opponents
  bool allStar = false;
  int startMonth = 4, startDay = 1;
};

// The league as the scheduler sees it when its window opens.
struct SchedulerLeague {
  std::array<int, 9> divisionTeamCount{};
  std::array<int, 3> leagueTeamCount{};
  int league1DivisionCount = 0;
  bool oddLeague = false;            // "Leagues with an odd number of teams ..."
  bool interleagueAvailable = false;  // both leagues the same size, above 0
  bool interleagueEnabled = false;    // the lists usable at all
};
SchedulerLeague ReadSchedulerLeague();
// The window's activation: the league as read, and the two draws with which
// it orders each league's clubs (the order itself is drawn again by a run).
SchedulerLeague ActivateSchedulerLeague();

// The defaults an opener asks for: a 162-game season of 3-game series.
void ApplySchedulerDefaults(SchedulerChoices& choices, const SchedulerLeague& league);
// The same with interleague choices dropped where the league has none to give.
void ApplyInterleagueAvailability(SchedulerChoices& choices, const SchedulerLeague& league);

int ScheduledGamesPerClub(const SchedulerChoices& choices);
// The warning text, trimmed; empty when the choices can be scheduled.
std::string SchedulerWarning(const SchedulerChoices& choices, const SchedulerLeague& league);

// `games` a club as series of 3 (and 2 for the rest), over the defaults.
// Empty on success, else why not.
std::string ChoicesForGames(SchedulerChoices& choices, int games);

struct SchedulerRun {
  SeasonPlan plan;
  SchedulerChoices used;  // the divisional minimum may have raised a choice
  std::string message;    // why nothing was planned; empty on success
};
// Plans the season with the game's chance; the schedule is not touched.
SchedulerRun RunComputerScheduler(const SchedulerChoices& choices);

}  // namespace halvar::season
