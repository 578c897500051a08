// Clearing one statistic set of a loaded player in memory: the real set (1),
// the replay set (2) or the current game (3). No file is written; the caller
// saves the club when the cleared figures should reach the league.
#pragma once

#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"

namespace halvar::league {

struct ZeroPlayerOptions {
  // The season fields that have no set of their own (home, pinch-hitting,
  // monthly, per-opponent figures) are kept while a game is being played.
  bool gameInProgress = false;
  // A statistics synchronisation keeps the acquired-from and injury fields.
  bool statsSyncInProgress = false;
};

void ZeroPlayerRecords(records::PlayerRecord& player, records::PlayerExtraRecord& extra, int set,
                       ZeroPlayerOptions options);

// Whether any byte that ZeroPlayerRecords clears for the current game (set 3)
// is not zero: a player without one has no figure of the game.
bool HoldsGameFigures(const records::PlayerRecord& player, const records::PlayerExtraRecord& extra);

// Player `place` of team slot `slot`, statistic set `set`; reads
// `GameInProgress` and `StatsSyncInProgress`.
void ZeroPlayer(int slot, int place, int set);

// Clears the playoff statistics of one record; the pitching line's text and
// each fielding line's last byte stay.
void ZeroPlayoffs(records::PlayoffStatsRecord& record);

}  // namespace halvar::league
