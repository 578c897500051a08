// Small readings of the schedule and team tables shared by the editor, the
// listings, the imports and the schedulers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/schedule_game_record.h"

namespace halvar::season {

// The game's status letter, upper-cased; ' ' when blank.
char GameStatus(const records::ScheduleGameRecord& game);

// The year the schedule's games carry: game 1's, else the lowest active club's.
int ScheduleYear();
// The season of the lowest-numbered active club 1 to 80 of the team table; 0 for none.
int FirstActiveClubYear();

// Games 1 to `ScheduleCount` ordered by date (month 1 to 12, day 1 to 31),
// games of one date in table order; games off that calendar are left out.
std::vector<int> GamesByDate();

// Marks every game of the table deleted but the posted ones (kept with their
// results and boxes); returns how many were kept. The sorted save drops them.
int KeepOnlyPostedGames();

// Club 1 to 99 of the team table: city trimmed, active.
std::string ClubCity(int team);
bool ClubActive(int team);

std::string TrimBlanks(std::string_view text);

// The schedule editor's own settings: the league rules' ticker switch (kept
// and the rules written at once) and the schedule file's name.
bool TickerShown();
void KeepTickerShown(bool on);
std::string ScheduleFileName();

// The parks a game can be moved to, by name in character-code order: every
// park of the table in use (a park past the first named "No Name..." is
// not) whose name does not begin "ZZZ"; and the move, in memory.
struct ParkChoice {
  int park = 0;
  std::string name;
};
std::vector<ParkChoice> GameParkChoices();
void SetGamePark(int game, int park);
// The box file a game names, trimmed.
std::string GameBoxFileName(int game);

}  // namespace halvar::season
