// The roster form's moves: create, copy, delete, release, release all, reset
// stats and the player notes over the club shown (its slot and club given), set all
// active over the club of a team slot, each on the player highlighted. The moves themselves are the transactions' (player_moves.h),
// each one commit of the club's records with any new record it makes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rosters/transactions/club_commit.h"
#include "rosters/transactions/player_moves.h"

namespace halvar::rosters {

// A new "NoName" player in the lowest empty place; the place he takes (0 when none or not written).
int CreatePlayer(LoadedClub shown, int tab);
// A copy of `HighlightedPlayer` as last saved, in the lowest empty place; his place or 0.
int CopyPlayer(LoadedClub shown);
// Erases `HighlightedPlayer`, who never played for the club; the pick ends
// unless he has played (the refusal keeps it).
bool DeletePlayer(LoadedClub shown);
// Makes `HighlightedPlayer` a free agent; the pick ends, but for a place
// without a record number (`NoRecord`: the window beeps, nothing changes).
ReleaseOutcome ReleasePlayer(LoadedClub shown);
// Releases every player of the club after two questions.
bool ReleaseAllPlayers(LoadedClub shown);
// Clears the replay statistics of every loaded place, in memory only.
bool ResetStats(LoadedClub shown);
// Every player of the club in team slot `slot` on the active roster (memory only).
void SetAllPlayersActive(int slot);

// "Clear Player Notes" and "Reset Player Notes - Award History": after their
// question, every roster place's notes emptied, or built again from the
// program's award history (memory only: they are kept with the club). False
// when answered No.
bool ClearPlayerNotes(LoadedClub shown);
bool ResetPlayerNotes(LoadedClub shown);
// One player's notes, trimmed, and the notes frame's edit of them (cut to the
// field's 100 characters; memory only, kept with the club). The frame's
// caption: "First Last Notes". Nothing for a place outside 1..100 or a slot
// that is no side.
std::string PlayerNotes(int slot, int place);
void SetPlayerNotes(int slot, int place, const std::string& text);
std::string PlayerNotesCaption(int slot, int place);

// "Edit Display Selections": the players the roster grid lists (`places`, in
// its order), each with whether he is listed with the batters and with the
// pitchers; and one player's two choices set (memory only: they are kept with
// the club). A place that holds no player of the club is left out, and not set.
struct DisplaySelection {
  int place = 0;
  std::string name;  // "Last,First"
  bool batters = false, pitchers = false;
};
std::vector<DisplaySelection> DisplaySelections(LoadedClub shown, const std::vector<int>& places);
// A choice left empty is not written (a box clicked writes its own flag alone).
bool SetDisplaySelection(LoadedClub shown, int place, std::optional<bool> batters, std::optional<bool> pitchers);

}  // namespace halvar::rosters
