// The master transactions list's core: its roster rows and counts, the
// player status, targets and availability it edits in memory, and the save
// of the club shown (one commit) when another is shown and on Exit.
#pragma once

#include <string>
#include <vector>

namespace halvar::rosters {

// The club's players of slot 1 (places whose team number is the club's), by
// last name joined to first name, by character code.
std::vector<int> TransactionRosterOrder(int team);
// A row of the player list: 45 characters.
std::string TransactionRosterRow(int place);
// The label over the list: players and pitchers with their active counts.
std::string TransactionCountLabel(int team);

// The import's and the draft's guards over the club of slot 1: "" when the
// club may take players, else the message (a playoff game played, no open
// place; a former player's place is not open), asked before either window opens.
int OpenImportPlaces(int team);
std::string ImportDraftRefusal(int team);

// Loads the club into slot 1 for the list.
bool ShowTransactionTeam(int team);
// Saves the club of slot 1: one commit.
bool SaveTransactionTeam(int team);

// Edits of the player in place `place` of slot 1 (memory).
void SetPlayerActive(int place, bool active);
void SetDisplayWith(int place, bool batters, bool on);
enum class Target { AtBats, Innings, Games, GamesStarted };  // in the card's order
// The card's conversion: the leading number (0 for none, so an empty box
// clears the target), rounded; false, nothing stored, outside the range.
bool SetTarget(int place, Target target, const std::string& text);
void SetAvailability(int place, int fromMonth, int fromDay, int toMonth, int toDay);
void SetInactivePeriod(int place, int row, int startMonth, int startDay, int stopMonth, int stopDay);
void ClearInactivePeriods(int place);

}  // namespace halvar::rosters
