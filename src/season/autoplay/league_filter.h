// The favourite team (the user manages all of one club's games, or the
// computer all games) and the league display (which leagues' games show).
#pragma once

namespace halvar::season {

// Club 0 ("None"): after Yes every game of the schedule is computer-managed
// on both sides; another club: after Yes that club's side of each of its
// games is human-managed. The schedule is saved after a Yes. False when
// refused (a scheduled game is set up) or answered No.
bool FavoriteTeamChoose(int team);

// 0 both leagues, 1 clubs 1 to 40, 2 clubs 41 to 80: refused while a game is
// held or in progress; else the run is reset, every mark removed (the
// schedule saved) and the shown date moved to the first open date.
// The choice is a league rule, saved with the rules.
bool LeagueDisplayChoose(int display);

// The stored league display into the window's copy; a value other than 0, 1
// or 2 reads as 1.
void LoadLeagueDisplay();

}  // namespace halvar::season
