// Playoff games played headless, as the playoff window's "Auto" plays them:
// both sides the computer's, each game on its planned date or, when the date
// checks refuse it, the day after both clubs' last game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace halvar::season {

struct PlayoffGamePlayed {
  bool played = false;
  std::string message;  // the refusal, or the game's result
  int month = 0, day = 0;
};

// The date game `game` of the series is played on: its planned date when the
// checks pass, else the day after both clubs' last game (and not before the
// series' suggested next date).
struct PlayoffGameDate {
  int month = 0, day = 0;
  bool planned = false;
};
PlayoffGameDate PlayoffDateFor(int block, int series, int game);

// The date checks of the series' next game at its planned dates, as the
// playoff window runs them before it plays: empty when they pass, else the
// message (shown under the title "Invalid Game Date!").
std::string CheckNextPlayoffGameDate(int block, int series);

// How a game's date is taken: the planned date alone (the window: a date
// that fails its checks is refused with the checks' message), or moved past
// both clubs' last game when it fails (a whole block played at once).
enum class PlayoffDates { Planned, Movable };

// The next game of the series. With a seed, the game draws from its own
// stream under it (block, series and game), so a run repeats exactly.
PlayoffGamePlayed PlayPlayoffGame(int block, int series, std::optional<std::uint64_t> seed,
                                  PlayoffDates dates = PlayoffDates::Movable);

// The next game of the series set up for the game screen, with the playoff
// context the posting of its result reads; the rosters are the person's to
// set. Empty on success, else the refusal (and no context is left).
std::string SetUpPlayoffGameForScreen(int block, int series);
// Ends that context once the screen is closed, however the game ended.
void EndPlayoffGameForScreen();

// Every paired series of the block played out, round after round, to its
// champion (or until a game cannot be played). The games played and the
// champion (0 when none).
struct PlayoffBlockRun {
  int games = 0;
  int champion = 0;
  std::string message;  // why the run stopped early; empty when it did not
};
PlayoffBlockRun PlayPlayoffBlock(int block, std::optional<std::uint64_t> seed);

}  // namespace halvar::season
