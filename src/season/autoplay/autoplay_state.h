// The state of the scheduled-games autoplay: the run's flags, the chosen game
// and the doubleheader it belongs to, the shown date and the display choices,
// with the seams through which a window (or the headless program) is told of
// the run and answers for what it shows.
#pragma once

#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace halvar::season {

// Schedule status values the queue reads and writes.
inline constexpr char kUnplayed = 'U';
inline constexpr char kMarked = 'N';
inline constexpr char kPlayed = 'P';

// The computer-game speed of the program setup.
inline constexpr int kInstantSpeed = 0;  // "Instant"; 1 is "Regular - View Plays"

// The league display: 0 both leagues, 1 clubs 1 to 40, 2 clubs 41 to 80.
inline constexpr int kBothLeagues = 0;

// Record length of a box file; record 1 is its summary.
inline constexpr std::size_t kBoxRecordLength = 30000;

struct AutoplayState {
  bool AutoplayOn = false;       // while a run is going
  bool GamesMarked = false;      // when some game has status "N"
  bool CalledFromTimer = false;  // while the run's clock asks for the next game
  bool AutoplayPaused = false;
  std::int32_t SingleGameRun = 0;  // 1: a run started by one tile's Auto
  std::int32_t StayOnDay = 0;      // 1: the next move to the following day is skipped once
  std::int32_t NowPlayingHold = 0;
  std::int32_t NowPlayingStep = 0;
  std::int32_t FinishRequested = 0;
  std::int32_t ExitRequested = 0;
  std::int32_t BoxFileBusy = 0;
  std::int32_t NowPlayingListStarted = 0;
  std::int32_t FoundFlag = 0;

  // The chosen game and its doubleheader.
  std::int32_t CurrentGameOfDay = 1;
  std::int32_t DoubleheaderFirstGamePlayed = 0;
  std::int32_t DoubleheaderSecondGamePending = 0;
  // Record 1 of the first game's box file, as read; empty when none was read.
  std::string DoubleheaderFirstGameSummary;

  // The calendar's targets (the shown date itself is the session's
  // `CurrentMonth` and `CurrentDay`).
  std::int32_t TargetMonth = 0;
  std::int32_t TargetDay = 0;
  // 1 for each game the league display keeps, by schedule index.
  std::vector<std::uint8_t> ScheduleShown;

  // Display choices the built rules and setup layouts hold no field for yet.
  std::int32_t LeagueDisplay = kBothLeagues;
  std::int32_t PlayHumanGamesLast = 1;
  std::int32_t FavoriteTeamChoice = 0;

  // Ctrl-C of the headless run: set by the signal handler, read between games.
  volatile std::sig_atomic_t InterruptRequested = 0;

  // Per-game random streams: with `Seeded`, each game draws from a stream set
  // by `Seed` and the game's schedule number.
  bool Seeded = false;
  std::uint64_t Seed = 0;
  std::int32_t MaxPitchesPerGame = 2000;
  // A window follows the run's quick games a pitch at a time (the
  // scheduled-games window's Live tab): a step sets the game up and leaves
  // its pitches to the window.
  bool FollowLive = false;
};

AutoplayState& Autoplay();

// What the run tells its window, and what the window answers. The headless
// defaults: nothing is shown, no other window is open, the scheduled-games
// window counts as open for the whole run.
struct AutoplayView {
  // A window that stops a run when open (game screen, game preferences,
  // roster, league hub).
  std::function<bool()> BlockingWindowVisible = [] { return false; };
  std::function<bool()> ScheduledGamesWindowVisible = [] { return true; };
  // After each game posted; the schedule index of the game.
  std::function<void(int)> GamePosted = [](int) {};
  // A game handed to the game screen (human managed or not at instant speed).
  std::function<void(int)> GameHandedToScreen = [](int) {};
  // The day grid and standings should be drawn again.
  std::function<void()> Redraw = [] {};
};
AutoplayView& AutoplayWindow();

}  // namespace halvar::season
