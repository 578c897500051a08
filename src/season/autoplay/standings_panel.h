// The standings panel of the scheduled games: each division's clubs in
// order with won, lost and games behind as the panel shows them, whether the
// season is complete, and the next unplayed games.
#pragma once

#include <string>
#include <vector>

namespace halvar::season {

struct StandingsRow {
  int team = 0;
  std::string city;                      // trimmed
  std::string wins, losses, gamesBehind; // the cells' texts
};

struct DivisionStandings {
  int division = 0;      // 1 to 8
  std::string name;      // the league rules' league and division names, trimmed
  std::string heading;   // the division's name alone, trimmed: the window's grid heading
  std::vector<StandingsRow> rows;
};

struct UpcomingGame {
  std::string date;  // "Apr 5" on the first game of a date, else empty
  std::string game;  // "Visitors @ Homers"
};

struct StandingsPanel {
  std::vector<DivisionStandings> divisions;  // the divisions in use, in order
  bool seasonComplete = false;
  bool upcomingShown = false;                // at most five divisions in use
  std::vector<UpcomingGame> upcoming;
};

// Rereads the team file and builds the panel (`DisplayStandings`).
StandingsPanel DisplayStandings();
// The same panel from the team table in memory, reading no file.
StandingsPanel StandingsOfTeamTable();

// 1000 x wins / games + wins - losses; 0 before the first game.
double StandingsSortKey(int wins, int losses);
// The active clubs of the team table in the panel's order: by that key, an
// exchange sort that never swaps equal keys (the ticker's masking aside).
std::vector<int> StandingsOrder();
// "      -" for none, else one decimal without a leading zero (".5", "3.0", "-.5").
std::string GamesBehindText(double gamesBehind);
// The division of club `team`: 1-10 division 1, ..., 71-80 division 8.
int TeamDivisionOf(int team);

// The panel as text lines for the headless program.
std::vector<std::string> StandingsLines(const StandingsPanel& panel);

}  // namespace halvar::season
