// The set-up of a game off the schedule: an exhibition, which neither club
// posts, or a league game the special-game window adds. The headless
// `play-game`, the game screen's `--game`, the exhibition and special-game
// windows, the head-to-head host, the tests and the benchmarks all come
// through here, so one such game has one date, one time of day, one weather
// and one game type from its set-up on, on the screen and in its box alike.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/pitch/game_setup.h"

namespace halvar::season {

// The first season with night games in the majors: an earlier season's
// exhibition is a day game.
inline constexpr int kFirstNightGameYear = 1935;

bool NightGamesIn(int year);

// Where the league stands: the earliest date of a game still to be played,
// else the schedule's last date, else April 1.
std::pair<int, int> LeagueStandingDate();

struct OffScheduleGame {
  int visitor = 0;
  int home = 0;
  int park = 0;   // 0: the home club's park
  int month = 0;  // 0: where the league stands (with `day`)
  int day = 0;
  // `Unset`: a night game in a season that has them, else a day game.
  league::DayNight dayNight = league::DayNight::Unset;
  // An exhibition side's club from another league folder, by side 1 and 2.
  std::array<std::string, 3> sideFolders{};
  // A league game (posted as the league's own, both clubs the league's);
  // else an exhibition.
  bool leagueGame = false;
  // The general managers review both rosters in the set-up, as a game the
  // computer plays straight through has them (the tests', the benchmarks');
  // false leaves the review to the game start, which the commands and the
  // windows run after.
  bool reviewRosters = false;
  // The league date's season year the game keeps (the set-up clears the last
  // game's date); 0: none.
  int year = 0;
};

// Sets the game up through the one game set-up (`engine::SetUpGame`), the
// date and the time of day before the game state's reset so its start time
// follows them, and draws its weather at once, so the screen, the
// preferences and the box all show the one weather from the first paint on.
// Two sides of one club of one league are refused (`SameClub`); a failed
// set-up leaves no game in progress.
engine::GameSetUpResult SetUpOffScheduleGame(const OffScheduleGame& setUp);

}  // namespace halvar::season
