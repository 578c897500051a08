// The one way a game is set up: what the last game left is cleared, the two
// clubs are loaded into team slots 1 and 2, the game state is reset, both
// sides get stand-in lineups and computer managers. The games off the
// schedule (the commands, the tests, the benchmarks), the scheduled and
// playoff games and the match-up instruments all come through here.
#pragma once

#include <array>
#include <string>

#include "league/files/day_night.h"

namespace halvar::engine {

struct GameSetUp {
  int visitor = 0;           // league club (1 to 80) in team slot 1, at bat first
  int home = 0;              // league club in team slot 2
  int park = 0;              // park of the game; 0: the home club's park
  int month = 0;             // the game's date as the game session keeps it; 0: none
  int day = 0;
  // A playoff game: its players' playoff lines are copied at the reset, so
  // the game's own figures are those lines less the copy.
  bool playoff = false;
  // The weather generated after the reset and before the lineups are picked
  // (the playoff window's instant game); otherwise its first caller makes it.
  bool weatherBeforeLineups = false;
  // The time of day, known to the reset (the start time follows it); `Unset`
  // leaves it to whoever sets the game up after.
  league::DayNight dayNight = league::DayNight::Unset;
  int screenlessPlay = 1;    // 1: a step runs with nothing shown
  int pitchByPitchMode = 0;  // 1 pitch by pitch, 0 a plate appearance per step
  // The computer general manager's roster review before the game, by side
  // (a person managing a side leaves his roster to himself). The games the
  // computer plays for both sides ask for it; the match-up instruments and
  // the tests that set a situation by hand leave it off.
  bool reviewVisitorRoster = false;
  bool reviewHomeRoster = false;
  // An exhibition side's club from another league folder (Windows form), by
  // side 1 and 2; empty: the current league's.
  std::array<std::string, 3> sideFolders{};
};

enum class GameSetUpFault {
  None,
  NoSuchClub,     // not a club of the current league
  ClubNotLoaded,  // the team load failed
  TooFewPlayers,  // no stand-in lineup: no pitcher or fewer than eight others
  SameClub,       // both sides one club of one league
};

struct GameSetUpResult {
  GameSetUpFault fault = GameSetUpFault::None;
  int side = 0;  // the side the fault is about: 1 visitor, 2 home
  int team = 0;  // and its club
  bool Ok() const { return fault == GameSetUpFault::None; }
};

// Sets up a game of `setUp.visitor` at `setUp.home`. First clears what a game
// leaves behind (`ClearGameSetUp`), so the team loads never take the in-game
// branches of the last game; then loads the clubs, sets the park and the
// date, resets the game state, picks both stand-in lineups, makes both sides
// computer-managed with the visitor at bat in the first inning, and marks the
// game in progress. A club that is not in the league is refused before
// anything changes; a set-up that fails later leaves no game in progress.
GameSetUpResult SetUpGame(const GameSetUp& setUp);

// Before the first pitch of a game between two computer managers: the
// computer manager's starters and lineups for both sides, when it is
// installed. A side it cannot field with nine players keeps its stand-in
// lineup. Draws from the game's random source, so it runs once the game's
// seed is set.
void PrepareComputerLineups();

// Empties what one game leaves: the engine's game and finder state, the game
// globals and game session of the league (no game in progress, no clubs by
// side) and team slots 1 and 2.
void ClearGameSetUp();

// Empties both sides' batting orders, positions, fielders, slots due up and
// players out of the game: outside a game a club's lineup card is these
// tables, and the last game played or left must not show on it.
void ClearGameLineups();

// Loads league club `team` into team slot `slot` and records it as the club
// of side `slot`; false when the load fails. Part of `SetUpGame`, also used
// alone where only a club's roster is wanted.
bool LoadGameClub(int slot, int team);

}  // namespace halvar::engine
