// The selection lists of the scheduled games: mark or unmark the games of a
// date range around the shown date, or all games of one club.
#pragma once

#include <string>
#include <vector>

#include "season/autoplay/queue.h"

namespace halvar::season {

// The entries of the "Select" list (4) and the "Deselect" list (3) for the
// shown date ("June 5 only", "All of June", "Through Jun 5", "All Games";
// "Jun 5", "June", "All Games").
std::vector<std::string> SelectListEntries();
std::vector<std::string> DeselectListEntries();

// Marks (entry 0 to 3) or unmarks (entry 0 to 2) the games the league
// display shows (`ScheduleShown`, rebuilt first); another entry changes nothing.
void SelectListClick(int entry);
void DeselectListClick(int entry);

// "Play all games for <city>?": on Yes every unplayed game of the club is
// marked and the run starts. Returns the run's first step (`Refused` on No).
StepResult SelectTeamListClick(int team);
// Every unplayed or marked game of the club back to unplayed.
void UnselectTeamListClick(int team);

}  // namespace halvar::season
