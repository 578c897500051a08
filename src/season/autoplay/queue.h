// The autoplay queue: games marked for play in the schedule itself (status
// "N"), the play commands that mark them, the order in which a run takes them
// and the step that plays the next one or ends the run.
#pragma once

#include <cstdint>

#include "league/files/schedule_dates.h"
#include "records/schedule_game_record.h"

namespace halvar::season {

// --- the schedule as the queue reads it --------------------------------------

records::ScheduleGameRecord& ScheduledGame(int game);
char GameStatus(int game);
void SetGameStatus(int game, char status);
int GameDateKey(int game);  // month x 100 + day
// The key the schedule keeps its games by date under.
inline int DateKey(int month, int day) { return league::ScheduleDateKey(month, day); }
bool BothManagersComputer(int game);
bool AnyManagerHuman(int game);

// True when the league display (0 both, 1 clubs 1 to 40, 2 clubs 41 to 80)
// keeps the game: a game between the leagues is kept by either; other
// display values keep none.
bool LeagueDisplayKeeps(int game, int display);

// Into `GamesMarked`: is any game of the schedule marked?
bool RecomputeGamesMarked();

// Every "N" back to "U", then the schedule is saved (Pause, Cancel, Exit, the
// close request and an interrupted headless run).
void UnmarkAllGames();
// The marks undone in memory, and in the schedule file only where it holds
// any (a headless run's end): a file its refused commits never reached is
// left as it was.
void UnmarkGamesLeftInTheFile();
// The same with nothing saved: for a run that must write nothing.
void UnmarkAllGamesInMemory();

// --- play commands -----------------------------------------------------------

enum class PlayRange { Day = 1, Through = 2, Month = 3, AllGames = 4 };

// Marks the unplayed games of the range around the shown date that the
// league display keeps.
void MarkGamesToPlay(PlayRange range);

// The out-of-order question, asked when an unplayed game lies before the
// first marked one. True to go on (also when nothing lies before); the
// headless answer is the box's default, Yes.
bool OutOfOrderCheck();

enum class StepResult {
  Refused,          // a game or run was in progress, or a guard turned the call away
  NothingSelected,  // "No games are selected to play"
  OutOfOrderStop,   // No to the out-of-order question: marks kept, nothing played
  RunEnded,         // no marked game left: "All requested games have been played."
  GamePlayed,       // a quick game was played and posted
  HandedToScreen,   // a game the screen must play; the run stops there
  GameFailed,       // a game could not be set up, did not end, or was not posted
  LiveGameBegun,    // with FollowLive: a quick game set up for the window to play a pitch at a time
  InvalidRoster,    // a side short of players: the run stops, its game marked and still in progress
};

// "Play Day", "Play Through", "Play Month", "Play All Games": marks and
// starts the run (its first step).
StepResult PlayDayCommand(PlayRange range);
// A tile's Auto on schedule game `game`: marks it and plays it alone.
StepResult GameAutoCommand(int game);
// A tile's Play: marks the game for the screen (both sides human when both
// were the computer's); nothing starts.
void GamePlayCommand(int game);

// The next marked game in queue order: the earliest marked date, then by
// start slot. With "Play Human Games Last" every computer-only game of the
// date goes before any game with a human manager (ties to the higher
// schedule number among computer games, the lower among the others);
// without it the date's games go by start slot alone (ties to the lower
// number). 0 when nothing is marked.
int NextQueuedGame();

// Keeps `game`, just found by `NextQueuedGame`, for the run's next step to
// take without searching the schedule again; only for a caller that changes
// nothing in the schedule before that step. 0 drops a kept game.
void KeepNextQueuedGame(int game);

// The later game of a doubleheader starts from the first game's weather:
// after the set-up of scheduled game `game`, the weather its box stored is
// kept for the weather's generation (none kept for another game, or while
// that box cannot be read).
void KeepFirstGameWeather(int game);

// One step of a run: takes the next marked game and plays it (quick game) or
// hands it to the screen, or ends the run when none is left.
StepResult PlayCommandChosen();

// The close of a quick game the window followed (FollowLive): posted, and
// the run goes on as after a quick game played at once.
class LiveQuickGame;
// The fewest players on hand a club takes a game on the screen with.
inline constexpr int kFewestPlayersForAGame = 12;
// Loads club `club` into team slot `slot` and counts its roster players (places
// 1 to 100 on the club, not out of the game); -1 when it cannot be loaded.
int AvailableRosterPlayers(int club, int slot);

StepResult EndLiveGame(LiveQuickGame& game);
// "Join" on a followed game that is paused and not over: the game goes to the
// game screen from its next pitch, both sides the person's, as a game handed
// to the screen goes (HandedToScreen); Refused when it cannot be joined.
StepResult JoinLiveGame(LiveQuickGame& game);

// The run's clock: one tick. Refused while a hold, a finish or an exit blocks
// it or a window that stops runs is open (which turns the run off).
StepResult TimerTick();

}  // namespace halvar::season
