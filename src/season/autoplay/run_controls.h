// The commands that stop, pause, hold and resume a run, as flags: Pause,
// Cancel, the Now Playing panel's Continue, Next, Finish and Exit, and the
// window's close request.
#pragma once

namespace halvar::season {

void PauseCommand();
void CancelCommand();
void ContinueCommand();
void NextPlayCommand();
void FinishGameCommand();
// Ends the game in hand after its current play (saved without posting), ends
// the run and removes every mark.
void ExitCommand();
// Ends a running autoplay, also one whose game the screen is playing: the run
// goes no further once that game ends (the roster window's opening).
void EndAutoplayRun();
// The window's close request: false (refused) while a game is in progress.
// The marks are removed only when the close goes ahead.
bool QueryUnload();

}  // namespace halvar::season
