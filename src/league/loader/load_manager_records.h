// Team load stage 8: the club's manager and lineup records ("BBManager" records
// N and N + 80), their one-time repairs and the default manager; and the
// writes of those records that the last two stages share.
#pragma once

#include <array>
#include <cstdint>

#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::league {

// Writes `ManagerTable`[club] as record N of "BBManager" and, with
// `withLineups`, `LineupTable`[club] as record N + 80, in one rewrite of the
// file so that it holds both or neither. False after a message naming the file
// when it could not be read or written (it is then left as it was).
bool WriteManagerRecords(int club, bool withLineups);

// Batting slots filled in saved lineups 0 to 10 (element 0 unused).
using SavedLineupSizes = std::array<std::int32_t, 11>;

// The next lineups against left- and right-handed starters moved past empty
// saved lineups: up to five steps each, 1 to 5 and 6 to 10 round.
void RotateNextLineups(records::ManagerRecord& m, const SavedLineupSizes& sizes);

// True when the eight split counters of the manager record cannot belong to a
// club of `wins` and `losses`.
bool SplitRecordsImplausible(const records::ManagerRecord& m, int wins, int losses);

// True for a starter who went deep into his real games (more than 100 real
// innings and many complete games): he is kept out of blowouts.
bool IsWorkhorseStarter(const records::PlayerRecord& p);

}  // namespace halvar::league
