// The roster form's saved lineups and next lineups: the ten saved lineups
// kept in the players' records (1..5 against left-handed starters, 6..10
// against right-handed), the lineup card saved into one and loaded from one,
// and the next lineup of each hand, written to the manager file at once.
#pragma once

namespace halvar::rosters {

// Puts the picked player (`HighlightedPlayer`) into row `row` (1..9, 10 the
// pitcher's row) of the viewed saved lineup, at the position of most real games.
void PutPickedInSavedLineup(int row);
// Gives row `row`'s holder position `position` (1..10) after the
// out-of-position question; false when refused or answered No.
bool SetSavedLineupPosition(int row, int position);
// Empties the viewed saved lineup.
void ClearViewedSavedLineup();

// Saves the side's lineup card as saved lineup `n`; a pitcher batting for
// himself stays out of it. False when refused or answered No.
bool SaveCardAsLineup(int n);
// Loads saved lineup `n` onto the card before the game is under way.
bool LoadSavedLineup(int n);
// Empties the side's lineup card before the game is under way.
bool ClearLineupCard();

// The next lineup against left-handed (`vsLeft`) or right-handed starters,
// 1..5 within the hand, and the rotation switch: the club's two manager
// records are written at once, in one commit. False when not written.
bool ChooseNextLineup(bool vsLeft, int withinHand);
bool SetRotateNextLineup(bool on);

// Writes club `team`'s two manager records in one commit of the league
// journal; a message and false when they cannot be written.
bool WriteManagerRecords(int team);

}  // namespace halvar::rosters
