// The computer scheduler's season plan: rounds of series, the series list
// that `AddSeries` fills, circle round robins, the plan of a whole season, and
// the calendar builder that dates the series into games of `ScheduleTable`.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace halvar::season {

inline constexpr int kMaxRounds = 99;
inline constexpr int kMaxSeries = 5000;
// Settled once for every scheduler: a club plays fewer than 200 games.
inline constexpr int kMaxGamesPerClub = 199;

struct SeasonPlan {
  int RoundCount = 0;
  std::array<int, kMaxRounds + 1> RoundSeriesLength{};  // 0: the round takes no series
  int AllStarRound = 0;
  std::array<int, kMaxRounds + 1> SeriesInRound{};
  std::array<std::array<std::uint8_t, kMaxRounds + 1>, 81> TeamRoundBusy{};
  // Home series a club plays of each length 2 to 4 (its road series likewise).
  std::array<int, 5> Quota{0, 0, 30, 30, 30};

  // The series list, entry 0 unused.
  int SeriesCount = 0;
  std::vector<int> SeriesHomeTeam = std::vector<int>(kMaxSeries + 1);
  std::vector<int> SeriesVisitorTeam = std::vector<int>(kMaxSeries + 1);
  std::vector<int> SeriesLength = std::vector<int>(kMaxSeries + 1);
  std::vector<int> SeriesRound = std::vector<int>(kMaxSeries + 1);

  // Counters by club and length.
  std::array<std::array<int, 5>, 81> HomeSeries{};
  std::array<std::array<int, 5>, 81> RoadSeries{};
};

// Round r of the plan is open for the pairing and length.
bool OpenRound(const SeasonPlan& plan, int r, int home, int visitor, int length);

// Places the series in the fullest open round of its length (the lowest of
// equally full ones), within the clubs' quotas. False, changing nothing, for
// club 0, a club paired with itself, a full quota, no open round, or a full list.
bool AddSeries(SeasonPlan& plan, int home, int visitor, int length);
// The same in round `r` alone.
bool AddSeriesInRound(SeasonPlan& plan, int r, int home, int visitor);

// The circle method over `clubs` (an odd count sits one out each round):
// n - 1 rounds for an even n, n for an odd one, each a list of (first,
// second) pairings. Positions past the list are empty and yield no pairing.
std::vector<std::vector<std::pair<int, int>>> CircleRounds(const std::vector<int>& clubs);

// A whole season for the active clubs: each league's circle rounds played
// twice (home and road swapped), byes of both leagues paired with each other,
// round lengths chosen so every club plays `gamesPerClub` games where the
// leagues allow. Empty `message` on success; a plan past 99 rounds, 5000
// series or 10000 games, or of 200 games a club or more, is refused.
struct PlanResult {
  SeasonPlan plan;
  std::string message;
};
PlanResult PlanSeason(int gamesPerClub);

// Games, home games and road games of the club in the plan.
struct PlannedGames {
  int games = 0, home = 0, road = 0;
};
PlannedGames PlannedGamesOf(const SeasonPlan& plan, int team);

// Dates the plan from the start date (seven-day weeks, rounds two a week,
// rounds and same-division clubs shuffled by the game's chance) and replaces
// the unplayed games of `ScheduleTable` with its games; posted games stay.
// Returns how many games were written.
int BuildScheduleFromPlan(SeasonPlan& plan, int startMonth, int startDay);

// Season day d (1 on) as month and day: months of 31, 28 and 30 days, no
// February 29, January after December.
std::pair<int, int> SeasonDay(int startMonth, int startDay, int d);

}  // namespace halvar::season
