// The computer scheduler's season plan: rounds of series, the series list
// that `AddSeries` fills, the circle method's places, and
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
  // Against clubs of the same league in another division, and of the other league.
  std::array<std::array<int, 5>, 81> IntraHomeSeries{};
  std::array<std::array<int, 5>, 81> IntraRoadSeries{};
  std::array<std::array<int, 5>, 81> InterHomeSeries{};
  std::array<std::array<int, 5>, 81> InterRoadSeries{};
  // By club, opponent's division 1 to 8 (or opponent 1 to 80) and length.
  int& HomeVsDivision(int team, int division, int length) { return byDivision_[Slot(team, division, length, 0)]; }
  int& RoadVsDivision(int team, int division, int length) { return byDivision_[Slot(team, division, length, 1)]; }
  int& HomeVsTeam(int team, int opponent, int length) { return byTeam_[Slot(team, opponent, length, 0)]; }
  int& RoadVsTeam(int team, int opponent, int length) { return byTeam_[Slot(team, opponent, length, 1)]; }
  int HomeVsDivision(int team, int division, int length) const { return byDivision_[Slot(team, division, length, 0)]; }
  int RoadVsDivision(int team, int division, int length) const { return byDivision_[Slot(team, division, length, 1)]; }
  int HomeVsTeam(int team, int opponent, int length) const { return byTeam_[Slot(team, opponent, length, 0)]; }
  int RoadVsTeam(int team, int opponent, int length) const { return byTeam_[Slot(team, opponent, length, 1)]; }

 private:
  // Tables of 81 clubs by 81 opponents (divisions use the first 9) by 5 lengths, home then road.
  static std::size_t Slot(int team, int other, int length, int side) {
    return ((static_cast<std::size_t>(side) * 81 + static_cast<std::size_t>(team)) * 81 +
            static_cast<std::size_t>(other)) * 5 + static_cast<std::size_t>(length);
  }
  std::vector<int> byDivision_ = std::vector<int>(2 * 81 * 81 * 5);
  std::vector<int> byTeam_ = std::vector<int>(2 * 81 * 81 * 5);
};

// The division 1 to 8 of a team number 1 to 80 (0 for none) and its league 1 or 2.
inline int TeamDivisionOf(int team) { return team >= 1 && team <= 80 ? (team - 1) / 10 + 1 : 0; }
inline int TeamLeagueOf(int team) { return team >= 41 ? 2 : 1; }

// Open rounds of the length for the pairing.
int OpenRoundCount(const SeasonPlan& plan, int home, int visitor, int length);

// Round r of the plan is open for the pairing and length.
bool OpenRound(const SeasonPlan& plan, int r, int home, int visitor, int length);

// Places the series in the fullest open round of its length (the lowest of
// equally full ones), within the clubs' quotas. False, changing nothing, for
// club 0, a club paired with itself, a full quota, no open round, or a full list.
bool AddSeries(SeasonPlan& plan, int home, int visitor, int length);
// The series in round `r` (1 to 99) of the length the round holds, where
// both clubs are free in it: the developer scheduler's placement, whose
// forced round may lie past the plan's round count.
bool AddSeriesInRound(SeasonPlan& plan, int r, int home, int visitor);

// The circle method on a list of n clubs: the places (A, B) of pairing i of
// circle round g. An even n has rounds 1 to n - 1 of n / 2 pairings with place
// n fixed; an odd n rounds 1 to n of (n - 1) / 2, place g sitting out round g.
std::pair<int, int> CirclePositions(int n, int g, int i);

// Games, home games and road games of the club in the plan.
struct PlannedGames {
  int games = 0, home = 0, road = 0;
};
PlannedGames PlannedGamesOf(const SeasonPlan& plan, int team);

// Dates the plan from the start date (seven-day weeks, rounds two a week,
// rounds and same-division clubs shuffled by the game's chance) and replaces
// the unplayed games of `ScheduleTable` with its games; posted games stay.
// Returns how many games were written. The developer scheduler's copy never
// moves a round of 2-game series (`twoGameRoundsMove` false).
int BuildScheduleFromPlan(SeasonPlan& plan, int startMonth, int startDay, bool twoGameRoundsMove = true);

// Why a plan of `gamesPerClub` games a club may not be added to the games the
// season has posted: a club whose posted games and the plan's together pass
// the season's length (the rules', or the most a club has scheduled where
// they give none). Empty when it may, as on a season not begun.
std::string BegunSeasonRefusal(int gamesPerClub);

// The date of the latest posted game, {0, 0} on a season not begun.
std::pair<int, int> LastPostedDate();

// Why new games dated from `month`/`day` may not be added to a begun season:
// they would fall on or before a day already played. Empty when they may.
// `movable` says whether the caller can start them later.
std::string BegunSeasonStartRefusal(int month, int day, bool movable = true);

// Season day d (1 on) as month and day: months of 31, 28 and 30 days, no
// February 29, January after December.
std::pair<int, int> SeasonDay(int startMonth, int startDay, int d);

}  // namespace halvar::season
