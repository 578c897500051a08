// The day grid of the scheduled games: the games of the shown date as tiles
// in start order, the day table's rows, the date captions, the play buttons'
// captions and the season's counts. The window paints what this builds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/files/manager_kind.h"

namespace halvar::season {

// One game's tile as it is to be painted. Colours are 0x00BBGGRR.
struct DayTile {
  int game = 0;
  std::string visitorName, homeName;      // city, then the runs of a played game
  std::string visitorRecord, homeRecord;  // won-lost
  std::int32_t visitorText = 0, visitorFill = 0, visitorOutline = 0;
  std::int32_t homeText = 0, homeFill = 0, homeOutline = 0;
  league::ManagerKind visitorManager{}, homeManager{};
  std::string visitorManagerLetter, homeManagerLetter;  // as stored: a button shows even a stray letter
  bool played = false;
  std::string status;    // "W: ... L: ..." and a second line, '\n' between
  std::string dayNight;  // " Day ", " Night ", " Day(1) "
  bool night = false;
  std::string visitorLogo, homeLogo;  // host paths of usable logos, else empty
  bool operator==(const DayTile&) const = default;
};

inline constexpr int kDayTableColumns = 10;
using DayTableRow = std::array<std::string, kDayTableColumns>;

struct DayGrid {
  int month = 0, day = 0;
  std::vector<DayTile> tiles;      // display order
  std::vector<DayTableRow> table;  // row 0 the header, row r tile r - 1
  std::string dateLabel;           // "January 5"
  std::array<std::string, 5> playCaptions;  // 1 to 4: "Play Jan 5", "Play Through\nJan 5", ...
  int played = 0, toPlay = 0, unplayed = 0;
  std::string statusText;  // "Played: 7\nTo Play: 0\nUnplayed: 3"
  bool seasonComplete = false;
  std::string leagueName;
  std::string leagueAndDate;  // "January 5\n<league>"
  int scrollMaximum = 0;      // rows of three beyond the first four
};

// What opening the scheduled-games window reads: the schedule, the scores,
// the news and the game setup (the parks stay as held); no run is going after it.
void LoadScheduledGames();

// Builds the grid of the shown date (`CurrentMonth`, `CurrentDay`): repairs
// a month outside 1..12 to December 1, rebuilds `ScheduleShown` for the
// league display (a marked game it hides goes back to unplayed), reloads the
// scores and lays the date's games out by start slot.
DayGrid DisplaySked();

// The tile of schedule game `game` (the scores as loaded).
DayTile GameTile(int game);

// The day table's status text: "Played", "Play Now", "Unplayed" with the
// doubleheader's " (1)" or " (2)".
std::string DayTableStatus(int game);

// A logo file the tiles may show: a picture kind they read and longer than
// ten bytes. The host path, or empty.
std::string UsableLogo(const std::string& logoName);

}  // namespace halvar::season
