// The lineup pages of the roster window as models: the scheduled starters of
// every game of the club (read from the daily lineups, never predicted) and
// the lineup card with its value line.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <string>
#include <vector>

#include "rosters/display_grid.h"

namespace halvar::rosters {

// One scheduled game of the shown club, in schedule order; row n of the
// starters grid and item n - 1 of the daily-lineup game list are game n.
struct TeamGame {
  int month = 0, day = 0, gameOfDay = 1;
  int scheduleIndex = 0;
  int opponent = 0;
};

// The daily lineup's starter (the entry at position 1) of club `team` for a
// date and game; 0 when the lineup names none.
int DailyStarter(int team, int month, int day, int gameOfDay);

struct ScheduledStarters {
  DisplayGrid grid;  // row 0 the titles
  std::vector<TeamGame> games;
};
// Club `team` of team slot `slot`. The opponents' starters are read from
// the player file; no team slot and no league table is loaded for them.
ScheduledStarters BuildScheduledStarters(int slot, int team, int gridWidth = 4000);

// The lineup card of the game state's lineup for side `slot`.
struct LineupCard {
  std::vector<std::string> positions;  // "P" .. "DH", "?" marking a position nobody holds in a game
  std::vector<std::string> lines;      // nine batting slots and the pitcher line
  std::string value;                   // the club's runs created a game against each hand, and its range
  bool valueShown = true;
  // The opposing side's label under the value line: " Opp:" in black on white
  // outside a game; in one the opponent's code, his pitcher's hand, name and
  // earned run average in the opponent's colours (empty without a pitcher).
  std::string opponent = " Opp:";
  std::string opponentTip;
  std::uint32_t opponentFore = 0, opponentBack = 0xFFFFFF;  // Windows colour values
};
LineupCard BuildLineupCard(int slot, int team);

// Per saved lineup 1..10 the distinct batting slots the club's players fill
// in it (entry 0 unused); a slot above 2 counts slot 1's club instead.
std::array<int, 11> CountSavedLineupPlayers(int slot, int team);

// Saved lineup `n` (1..10) as its list shows it: nine batting lines, then a
// "P " line for each pitcher recorded in it. Empty for a lineup out of range.
std::vector<std::string> SavedLineupLines(int slot, int team, int n);

// The preferred-reliever grid of an inning group and score situation (0..6,
// -1 none chosen): three rows of title and reliever. A choice no longer
// naming a player of the club shows empty; the record keeps it.
// The two lists of the preferred relievers: the inning groups and the score situations.
inline constexpr std::array<std::string_view, 7> kReliefInnings = {
    "1st - 4th Inning", "5th Inning", "6th Inning", "7th Inning", "8th Inning", "9th Inning", "10th Inning & Later"};
inline constexpr std::array<std::string_view, 7> kReliefScores = {"Behind 4+", "Behind 2-3", "Behind 1", "Tied",
                                                                  "Lead 1",    "Lead 2-3",   "Lead 4+"};
DisplayGrid BuildReliefChoiceGrid(int slot, int team, int inning, int score, int gridWidth = 4000);

}  // namespace halvar::rosters
