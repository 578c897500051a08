// The main window's data tools on the league's player file. Each asks first
// and changes nothing unless the answer is Yes; each rewrites the file whole,
// so a failed write leaves it as it was.
#pragma once

namespace halvar::reports {

// Blanks the player records that no active club's roster uses and that are not
// released, and those whose league is outside 1 to 5.
bool CleanLeagueFolder();
// Blanks every player's original team.
bool ClearOriginalTeamAbbreviations();
// Blanks the original and acquired-from teams and marks no draft round.
bool ClearPreviousTeamReferences();

}  // namespace halvar::reports
