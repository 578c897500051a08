// The set-up of a game off the schedule: its date, time of day, weather and game type.
#include "season/setup/off_schedule_game.h"

#include <algorithm>

#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/daily_status.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/setup/game_start_state.h"

namespace halvar::season {

namespace {

namespace sg = records::schedule_game;

constexpr int kFallbackMonth = 4;  // April 1: the season's usual first day
constexpr int kFallbackDay = 1;

int HomeSeason(int home) {
  const auto& teams = league::League().teams.TeamTable;
  if (home < 1 || static_cast<std::size_t>(home) >= teams.size()) return 0;
  return teams[static_cast<std::size_t>(home)].Get(records::team::Year);
}

}  // namespace

bool NightGamesIn(int year) { return year >= kFirstNightGameYear; }

std::pair<int, int> LeagueStandingDate() {
  const auto& schedule = league::League().schedule;
  int open = 0, last = 0;
  for (int n = 1; n <= schedule.GamesInTable(); ++n) {
    const auto& game = schedule.ScheduleTable[static_cast<std::size_t>(n)];
    const int month = game.Get(sg::Month), day = game.Get(sg::Day);
    if (month < 1 || month > 12 || day < 1 || day > 31) continue;
    if (game.Get(sg::VisitorTeam) == 0 || game.Get(sg::HomeTeam) == 0) continue;
    const int key = month * 100 + day;
    const std::string status(game.Get(sg::Status));
    last = std::max(last, key);
    if (status == "U" && (open == 0 || key < open)) open = key;
  }
  const int key = open != 0 ? open : last;
  if (key == 0) return {kFallbackMonth, kFallbackDay};
  return {key / 100, key % 100};
}

engine::GameSetUpResult SetUpOffScheduleGame(const OffScheduleGame& setUp) {
  const league::GameKind type = setUp.leagueGame ? league::GameKind::League : league::GameKind::Exhibition;
  // A league game's clubs are the league's own.
  const std::array<std::string, 3> folders = setUp.leagueGame ? std::array<std::string, 3>{} : setUp.sideFolders;
  if (setUp.visitor == setUp.home && folders[1] == folders[2]) {
    league::Game().GameInProgress = false;
    return {engine::GameSetUpFault::SameClub, 2, setUp.home};
  }
  // Off the schedule: no schedule entry, no ticker, no playoff series.
  league::League().teams.GameType = type;
  league::DailyStatus().ScheduleGameIndex = 0;
  league::DailyStatus().TickerAvailable = false;
  engine::TheGame().Today.playoff = false;
  engine::GameSetUp game;
  game.visitor = setUp.visitor;
  game.home = setUp.home;
  game.park = setUp.park;
  const auto standing = LeagueStandingDate();
  const bool dated = setUp.month >= 1 && setUp.month <= 12 && setUp.day >= 1 && setUp.day <= 31;
  game.month = dated ? setUp.month : standing.first;
  game.day = dated ? setUp.day : standing.second;
  const league::DayNight dayNight =
      setUp.dayNight == league::DayNight::Day || setUp.dayNight == league::DayNight::Night ? setUp.dayNight
      : NightGamesIn(HomeSeason(setUp.home))                                               ? league::DayNight::Night
                                                                                           : league::DayNight::Day;
  game.dayNight = dayNight;
  game.sideFolders = folders;
  game.reviewVisitorRoster = game.reviewHomeRoster = setUp.reviewRosters;
  const engine::GameSetUpResult result = engine::SetUpGame(game);
  if (!result.Ok()) {
    league::Game().GameInProgress = false;
    return result;
  }
  auto& g = engine::TheGame();
  g.GameType = type;
  g.ShowComputerPlays = 0;
  g.Today.year = setUp.year;
  // The park's night picture for a night game, its day picture else.
  GameStart().ParkImageKind = dayNight == league::DayNight::Night ? 1 : 0;
  // The weather of the game's date and time of day, once, before anything is shown.
  engine::GenerateGameWeather();
  return result;
}

}  // namespace halvar::season
