// The roster form's way back to the game and out of the window: Exit
// Roster's checks over the game state, the close box, and the pitch menu's
// test of a reliever. Each failed check gives its message and leaves the
// lineup as it was, so the user mends it and chooses Exit again.
#pragma once

#include <string>

#include "rosters/transactions/club_commit.h"

namespace halvar::rosters {

enum class ExitResult {
  Stayed,  // a check failed or a question was answered No: the window stays open
  Hidden,  // the window hides (outside a game after the club was saved)
};

// Exit Roster for the club the window shows (its slot is the form's side;
// outside a game the club is committed). The window is taken as visible. In
// a head-to-head game the joining computer's exit before the first pitch
// sends its lineup (and its OK once whole) and stays; the host's waits for
// that OK and, once its checks pass, sends GAMEREADY.
ExitResult ExitRoster(LoadedClub shown);

// The close box: during a game it only refuses (the window beeps); outside
// one Exit Roster runs, saving the club, and the window closes (a club that
// could not be saved stays shown). `shown`: the club the window shows, as for Exit.
bool CloseBoxMayClose(LoadedClub shown);

// --- the club shown outside a game ---------------------------------------------

// Keeps club `team` of slot 1 as the window has just read it: what leaving
// it compares against.
void KeepShownClub(int team);
// Whether the shown club's records changed since it was kept.
bool ShownClubChanged();
// Leaving the shown club (another club chosen, Exit, a window that reads the
// club from its files): its changes committed through the league's journal
// when there are any. False (after the commit's message) when they could not
// be written: the club stays shown with them.
bool CommitShownClub();

// "Quit Game": after "Are you sure, quit game?", the game in progress is
// abandoned (its save left as it is): a league game's games marked for play
// go back to unplayed, and `GameQuitFromRoster` tells the game screen to
// close. False when answered No or no game is in progress.
bool QuitGame();

// The pitch menu's checks of player `p` of side `side`, before its question,
// each false with `refusal` (and `title`) set when he may not pitch: first
// whether he has played or stands in the lineup, then (after the mound's
// own rules) whether he may take part in this game at all.
bool MayEnterToPitch(int side, int p, std::string& refusal, std::string& title);
bool MayPitchToday(int side, int p, std::string& refusal);

}  // namespace halvar::rosters
