// The roster form's moves: create, copy, delete, release, release all, reset
// stats and set all active, over the club of `TeamSlot` and the player
// highlighted. The moves themselves are the transactions' (player_moves.h),
// each one commit of the club's records with any new record it makes.
#pragma once

#include <cstdint>

#include "rosters/transactions/club_commit.h"
#include "rosters/transactions/player_moves.h"

namespace halvar::rosters {

// The next record number of "BBPLAYER": one past its records, at least 1
// (0 when no record number is left).
std::int64_t NextPlayerRecordNumber();

// A new "NoName" player in the lowest empty place; the place he takes (0 when none or not written).
int CreatePlayer(int tab);
// A copy of `HighlightedPlayer` as last saved, in the lowest empty place; his place or 0.
int CopyPlayer();
// Erases `HighlightedPlayer`, who never played for the club.
bool DeletePlayer();
// Makes `HighlightedPlayer` a free agent.
bool ReleasePlayer();
// Releases every player of the club after two questions.
bool ReleaseAllPlayers();
// Clears the replay statistics of every place and of the club.
bool ResetStats();
// Every player of the club on the active roster (memory only).
void SetAllPlayersActive();

}  // namespace halvar::rosters
