// The player moves shared by the roster window and the transactions list:
// create, copy, delete, release and release all, over a club loaded in a
// slot. Each move that writes is one commit (CommitClubChange) of the club's
// records with any new record it makes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "records/player_record.h"

namespace halvar::rosters {

// The main tab a player is created on: the batters' and pitchers' tabs mark
// where he is shown.
inline constexpr int kBattersTab = 0;
inline constexpr int kPitchersTab = 1;
inline constexpr int kFormerPlayerOffset = records::player::kFormerPlayerOffset;

// Whether the player in the place has played for the club (replay games above 0).
bool PlayedForClub(int slot, int place);

// The lowest place of the club whose roster entry is 0, or 0.
int LowestEmptyPlace(int club);

// The lowest place of the club loaded in `slot` that a new player may take:
// one whose player is not the club's own (an empty place, a former player's)
// or whose record number is not the club's entry for it; 0 when none.
int LowestFreePlace(int slot, int club);

// A new "NoName" player in the lowest free place, with fresh extra, playoff
// and pitch-count records; the place he takes (0 when none or not written).
// What the new player's setup does not name keeps what the place held.
int CreatePlayerIn(int slot, int club, int tab);
// A copy of the player in `from` as last saved, in the lowest empty place.
int CopyPlayerAt(int slot, int club, int from);
// Erases the player, who never played for the club, after the question.
bool DeletePlayerAt(int slot, int club, int place);
// Makes the player a free agent after the question; one who played for the
// club stays with it as club + 100 in his record, the free agent taking a new
// player record (an empty playoff record beside it).
// `NoRecord`: after Yes, the place holds no record number, and nothing changes.
enum class ReleaseOutcome { Released, NotReleased, NoRecord };
ReleaseOutcome ReleasePlace(int slot, int club, int place);
bool ReleasePlayerAt(int slot, int club, int place);  // released
// Releases every player of the club after two questions: each leaves for the
// free agents in his own record, played or not, and his place empties.
bool ReleaseAllPlayersOf(int slot, int club);

// The moves of several players of a club at once, each after its question
// (the delete asks twice) and as one commit of the club.
enum class BulkMove { Activate, Deactivate, Delete, Release, Trade };
// "Make 5 Players Active?", "Trade 1 player?" and the like.
std::string BulkMoveQuestion(BulkMove move, int count);
// Asks `question` for `move`: with the stop sign, but for a release, which
// leaves every player in the league.
bool AskBulkMove(BulkMove move, const std::string& question);
// The places the bulk moves offer: the club's members among the grid's `order`, in its order.
std::vector<int> BulkMovePlaces(int slot, int club, std::span<const int> order);
// Refuses an empty `places` with "No Players Selected!"; the trade is the
// trade dialog's, not this. True when written.
bool ApplyBulkMove(int slot, int club, const std::vector<int>& places, BulkMove move);

// A place off the depth charts (and, with `starterLimits`, off the starter
// limits), as a delete, release or trade leaves it.
void ClearCharts(records::PlayerRecord& rec, bool starterLimits);
// Clears the club's daily-lineup entries naming `place`, or every entry when `place` is 0.
void ClearDailyLineups(int club, int place);
// Clears one statistic set of a loaded place.
void ZeroStatSet(int slot, int place, int set);

}  // namespace halvar::rosters
