// The set-up of an exhibition, the one game off the schedule that neither
// club posts: the headless `play-game`, the game screen's `--game`, the
// exhibition window and the head-to-head host all come through here, so one
// exhibition has one date, one time of day, one weather and one game type
// from its set-up on, on the screen and in its box alike.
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

struct ExhibitionSetUp {
  int visitor = 0;
  int home = 0;
  int park = 0;   // 0: the home club's park
  int month = 0;  // 0: where the league stands (with `day`)
  int day = 0;
  // 'D' or 'N'; 0: a night game in a season that has them, else a day game.
  char dayNight = 0;
  // An exhibition side's club from another league folder, by side 1 and 2.
  std::array<std::string, 3> sideFolders{};
};

// Sets the exhibition up through the one game set-up (`engine::SetUpGame`),
// the date and the time of day before the game state's reset so its start
// time follows them, and draws its weather at once, so the screen, the
// preferences and the box all show the one weather from the first paint on.
engine::GameSetUpResult SetUpExhibitionGame(const ExhibitionSetUp& setUp);

}  // namespace halvar::season
