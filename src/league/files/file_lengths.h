// The lengths of the league's files against what the other files imply: a file
// emptied, or cut on a record boundary, reads as a smaller league (a shorter
// season, fewer posted games, players of zeros) unless the load says so.
#pragma once

namespace halvar::league {

// Checks each league file of the loaded league against the others (the
// rosters name the player records, the schedule's played games the scores)
// and reports a short one as damaged, left as it is: a command then ends
// with a failure code, and one that writes writes nothing. Run after the
// league is loaded.
void CheckLeagueFileLengths();

// True when a schedule whose busiest club plays `mostGames` holds less than
// three quarters of a season of `seasonGames`.
bool ScheduleShortForSeason(int mostGames, int seasonGames);

}  // namespace halvar::league
