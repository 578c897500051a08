// The opening page's model for one refresh: the standings and the games grid
// of the view chosen, from the league as loaded. The page only reads.
#pragma once

#include "opening/games_grid.h"
#include "opening/standings.h"

namespace halvar::opening {

struct NewsModel {
  Standings standings;
  GamesGrid grid;
};

// `view` is the games grid's (0 recent, 1 headlines, 2 upcoming; any other
// shows no rows), `standingsPage` the scroll bar's 1 or 2.
NewsModel BuildNewsModel(int view, int standingsPage = 1);

// The same with the standings of `clubs`, a team table replayed to the end
// of month/day: the games played after that date count as still to play.
NewsModel BuildNewsModelOnDate(int view, int standingsPage, std::span<const records::TeamRecord> clubs, int month,
                               int day);

}  // namespace halvar::opening
