// The roster form's moves: create, copy, delete, release, release all, reset
// stats and set all active, over the club of `TeamSlot`. Each move that
// writes is one commit through the league's journal, of the club's team,
// player, extra, playoff, pitch-count and both manager records with any new
// record it makes: a move cut off anywhere leaves the league as it was before
// or as the move left it, and a move whose commit fails puts the loaded club
// back as it was.
#pragma once

#include <cstdint>

namespace halvar::rosters {

// The main tab a player is created on: the batters' and pitchers' tabs mark
// where he is shown.
inline constexpr int kBattersTab = 0;
inline constexpr int kPitchersTab = 1;

// The next record number of "BBPLAYER": one past its records, at least 1.
std::int64_t NextPlayerRecordNumber();

// Whether the player has played for the club (replay games above 0).
bool PlayedForClub(int slot, int player);

// A new "NoName" player in the lowest empty place, with fresh extra, playoff
// and pitch-count records; the place he takes (0 when none or not written).
int CreatePlayer(int tab);
// A copy of `HighlightedPlayer` as last saved, in the lowest empty place,
// with fresh extra, playoff and pitch-count records; his place or 0.
int CopyPlayer();
// Erases `HighlightedPlayer`, who never played for the club.
bool DeletePlayer();
// Makes `HighlightedPlayer` a free agent; one who played for the club stays
// with it as club + 100 in his record, the free agent taking a new record in
// all four player files.
bool ReleasePlayer();
// Releases every player of the club after two questions; a player who played
// for it stays as club + 100, as a single release keeps him.
bool ReleaseAllPlayers();
// Clears the replay statistics of every place and of the club.
bool ResetStats();
// Every player of the club on the active roster (memory only).
void SetAllPlayersActive();

// Drops what is kept of the club in a game and in the file layer, after the
// form changed it.
void ForgetKeptClub(int team);

}  // namespace halvar::rosters
