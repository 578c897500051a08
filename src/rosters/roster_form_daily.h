// The roster form's daily lineups: the lineup of each date and game of the
// day loaded onto the card and saved from it, the editor of any scheduled
// game's lineup, the planned starters of the starter grid, the year's clear
// and the three starts reports. The store is the club's two manager records;
// only the starter grid's removals write them at once.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/manager/daily_lineup_fixes.h"
#include "rosters/lineup_displays.h"
#include "rosters/transactions/club_commit.h"

namespace halvar::rosters {

// --- the store ------------------------------------------------------------------

struct DailyEntry {
  int player = 0, position = 0;
};
// Entry `slot` (1..10) of club `team`'s lineup for a date and game of the
// day, from whichever manager record holds the month; empty out of range.
DailyEntry GetDaily(int team, int month, int day, int slot, int gameOfDay);
void SetDaily(int team, int month, int day, int slot, int gameOfDay, DailyEntry entry);

// The scheduled games of club `team` on a date, of any status.
int GamesOnDate(int team, int month, int day);

// --- the card and the roster date ----------------------------------------------

// Loads the roster date's lineup onto the card of the shown club's side: players
// who left the club, doubles and (in a game) players out of it are skipped.
// False on a bad day or a designated hitter in a game without one (the card
// is then left empty).
bool RosterLoadDailyLineup(LoadedClub shown);
// A fixed repair of a historical club's stored lineups (the computer's daily
// lineup runs the same ones).
using DailyLineupCorrection = engine::DailyLineupFix;
// The built-in corrections: 1927 regulars the lineup import cannot name.
std::span<const DailyLineupCorrection> BuiltInDailyLineupCorrections();
// Runs every matching correction on the card of the shown club's side.
void ApplyDailyLineupCorrections(LoadedClub shown, std::span<const DailyLineupCorrection> corrections);
// Stores the card as the roster date's lineup, slot 10 the current pitcher.
bool RosterSaveDailyLineup(LoadedClub shown);
// "Load Lineup For Date": the refusals, the load and the starter's warning;
// false on a refusal. Otherwise the grid is drawn again, and the card too
// unless no roster day is chosen (the window beeps; nothing was loaded). A
// lineup refused for its designated hitter leaves the card empty and shown.
bool LoadDateCommand(LoadedClub shown);

// --- the editor -----------------------------------------------------------------

// The game list: one item per scheduled game of the club, in schedule order.
struct DailyLineupGames {
  std::vector<std::string> items;
  std::vector<TeamGame> games;
  bool enabled = true;     // false during a game
  std::string label;       // "Not Available During Game" during a game
  bool held = false;       // the daily displays are suspended: the list keeps what it shows
};
DailyLineupGames BuildDailyLineupGames(int slot, int team);

// Planned starts of each roster place over the club's schedule: by position
// (slot 10 always as pitcher) and in all.
struct ScheduledStartCounts {
  std::array<std::array<int, 11>, 101> byPosition{};
  std::array<int, 101> total{};
};
ScheduledStartCounts CountScheduledStartsByPosition(int slot, int team);

// The chosen game's ten lines. Entries naming a player who left the club get
// position 0 in the store (memory only).
struct DailySlotList {
  std::vector<std::string> lines;  // ten, or none when no game is chosen
  std::array<int, 11> players{}, positions{};
  bool held = false;  // the daily displays are suspended (a daily report is up): nothing is drawn
};
DailySlotList DisplayDailyStartsByPosition(LoadedClub shown);

// A click on game list item `row` (0-based) of `games`: the chosen game, and
// the two captions the window shows.
struct ChosenGameCaptions {
  std::string lineupLabel, assignLabel;
};
ChosenGameCaptions ChooseDailyGame(const DailyLineupGames& games, int row);
// Enters `HighlightedPlayer` into slot `slot` (1..10) of the chosen game at
// his most-played position; false when refused or answered No.
bool EnterPickedInDailySlot(LoadedClub shown, int slot);
// Gives slot `slot` of the chosen game position `position` (1..10).
bool SetDailySlotPosition(LoadedClub shown, int slot, int position);
// Copies saved lineup `n` (1..10, named `name` in the question) onto the chosen game.
bool AssignSavedLineupToGame(LoadedClub shown, int n, const std::string& name);

// --- the starter grid -----------------------------------------------------------

// Row `row` (1..) of `starters`: a double click on its "Starter" cell names
// `HighlightedPlayer`, saving the club outside a game; `column` must be 1.
bool AssignDailyStarter(LoadedClub shown, ScheduledStarters& starters, int row, int column);
// A right click on a game row's columns 1..3: the row's starter removed and
// the manager records written at once.
bool RemoveDailyStarter(LoadedClub shown, ScheduledStarters& starters, int row, int column);
// "Clear Starter Grid": every row's starter, both placements, written at once.
bool ClearStarterGrid(LoadedClub shown, const ScheduledStarters& starters);

// --- the year's clear -----------------------------------------------------------

enum class DailyClear { All, Pitchers, PositionPlayers };
// After two questions empties the chosen entries of every date (memory only).
bool ClearDailyLineups(LoadedClub shown, DailyClear which);

// --- reports --------------------------------------------------------------------

// "View All Daily Lineups", "View Starts By Position" and "Replay Starts By
// Position" as lines of the report file.
std::vector<std::string> DailyLineupsReportLines(LoadedClub shown);
std::vector<std::string> ScheduledStartsReportLines(LoadedClub shown);
std::vector<std::string> ReplayStartsReportLines(LoadedClub shown);

}  // namespace halvar::rosters
