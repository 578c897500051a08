// The roster form's saved lineups and next lineups: the ten saved lineups
// kept in the players' records (1..5 against left-handed starters, 6..10
// against right-handed), the lineup card saved into one and loaded from one,
// and the next lineup of each hand, written to the manager file at once.
#pragma once

#include <string>
#include <vector>

#include "rosters/transactions/club_commit.h"

namespace halvar::rosters {

// Puts the picked player (`HighlightedPlayer`) into row `row` (1..9, 10 the
// pitcher's row) of the viewed saved lineup, at the position of most real games.
void PutPickedInSavedLineup(LoadedClub shown, int row);
// Gives row `row`'s holder position `position` (1..10) after the
// out-of-position question; false when refused or answered No.
bool SetSavedLineupPosition(LoadedClub shown, int row, int position);
// Empties the viewed saved lineup.
void ClearViewedSavedLineup(LoadedClub shown);

// Saves the side's lineup card as saved lineup `n`; a pitcher batting for
// himself stays out of it. False when refused or answered No.
bool SaveCardAsLineup(LoadedClub shown, int n);
// Loads saved lineup `n` onto the card before the game is under way.
bool LoadSavedLineup(LoadedClub shown, int n);
// Empties the side's lineup card before the game is under way.
bool ClearLineupCard(LoadedClub shown);

// "Computer Vs L" (`hand` 1) and "Computer Vs R" (2): the computer's defence
// and batting order against a starter of that hand, on the side's card.
bool ComputerVsLineup(LoadedClub shown, int hand);
// "Computer Lineup": outside a game the computer's lineup against a
// right-handed starter; before the first pitch the side's day lineup with its
// starting pitcher and the next saved lineup of the opposing starter's hand,
// then the warning when the starter may not last. False when refused.
bool ComputerLineup(LoadedClub shown);
// Before a game's first pitch: the warning when the side's starter has a
// short estimated pitch count or pitches on short rest.
void WarnAboutStartingPitcher(int side);

// "Computer Generate Saved Lineups" outside a game: the computer's two saved
// lineups (1 and 6) built for the club shown, the card, the availability on
// the roster date and every other change not yet saved left as they were.
// False (after the message) during a game.
bool GenerateSavedLineups(LoadedClub shown);

// "View/Print Pre-Set Lineups": the club's ten saved lineups as the report's
// lines (the five against left-handed starters, then the five against
// right-handed ones, a line a batting slot).
std::vector<std::string> SavedLineupsReportLines(LoadedClub shown);

// The next lineup against left-handed (`vsLeft`) or right-handed starters,
// 1..5 within the hand, and the rotation switch: the club's two manager
// records are written at once, in one commit. False when not written.
bool ChooseNextLineup(LoadedClub shown, bool vsLeft, int withinHand);
bool SetRotateNextLineup(LoadedClub shown, bool on);

// Writes club `team`'s two manager records in one commit of the league
// journal; a message and false when they cannot be written.
bool WriteManagerRecords(int team);

}  // namespace halvar::rosters
