// The team roster form's rules over the loaded club shown (its slot and club given): the
// players' availability on the roster date, the roster and pitcher limits,
// and the active and inactive lists. Questions and refusals go through the
// platform dialogs, so a headless run takes their default answers.
#pragma once

#include <string>

#include "rosters/transactions/club_commit.h"

namespace halvar::rosters {

// --- the roster date --------------------------------------------------------------

// Recomputes `OutOfGame` and `UnavailableToday` of players 1..100 of the slot
// for the roster date, then the club's day status when it has no game on or
// after its first recent date. Does nothing while a game is in progress.
void ResetDate(LoadedClub shown);

// Clears `UnavailableToday` of the slot: after a trade or a move of several
// players every player counts as available until the marks are next computed.
void ClearAvailabilityMarks(int slot);

// The roster date in force: the team's stored date when it is valid, else
// April 1, the day clamped to its month. Sets `RosterMonth`/`RosterDay`.
void PickDisplayDate(LoadedClub shown);
// Takes `month`/`day` as the roster date and stores it in the team's manager record.
void UpdateCalendarDates(LoadedClub shown, int month, int day);
// The roster date in force kept in the team's manager record ("&Ok" does so in every mode).
void StoreRosterDate(LoadedClub shown);
// A click on the calendar: a move to another month starts on its 1st; the
// day shown already changes nothing. False when nothing changed.
bool CalendarDateClick(LoadedClub shown, int month, int day);

// --- the limits -------------------------------------------------------------------

struct RosterTally {
  int rosterCount = 0, rosterLimit = 0;
  int pitcherCount = 0, pitcherLimit = 0;
};
// Sets the limits for the date in force and counts the slot's roster.
RosterTally CountRosterAgainstLimits(LoadedClub shown);

// OK's two limit questions, asked only at the start of a league game (first
// inning, no one out): false when the user answers No to one.
bool ConfirmRosterLimits(LoadedClub shown);

// The computer general manager's promotions and demotions to the limits in
// force, on demand: `which` 1 the opening-day limit, 2 September's. False when
// the league has no such limit or the user answers No.
bool RosterLimitByComputerGM(LoadedClub shown, int which);

// --- active and inactive ----------------------------------------------------------

// The player's name in the form's messages: first and last name, trimmed.
std::string PlayerFullName(int slot, int player);

// Moves `HighlightedPlayer` of team slot `slot` between the active and the
// inactive list after the form's checks and questions; true when he moved.
bool ToggleActive(int slot);

}  // namespace halvar::rosters
