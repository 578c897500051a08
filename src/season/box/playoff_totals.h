// The clubs' playoff totals: each club's players' playoff lines summed into
// the replay fields of a club record, kept in `PlayoffState::PlayoffTeamTotals`
// for the posting and for every page and report that shows them; and the
// summing of a batting line into a club's splits, which the season's club
// totals use too.
#pragma once

#include <array>
#include <span>

#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"

namespace halvar::season {

using PlayoffTeamTable = std::array<records::TeamRecord, records::team::kLeagueTeams + 1>;

// The twelve items of a batting line added into a club's split block of
// statistic set `set` and `hand` (the batters', or with `allowed` the
// pitchers' against), item by item in the line's order; a sum stops at the
// field's limits.
void AddToClubSplits(records::TeamRecord& club, bool allowed, int set, int hand, records::ConstBattingLineView line);

// What the game in play credits the posted club with beside its players'
// lines: a complete game for a starter who finished, and the game's
// decisions (roster places of the club's slot; 0 where the club had none).
struct PlayoffGameCredits {
  int starter = 0, finisher = 0;
  int winningPitcher = 0, losingPitcher = 0, savePitcher = 0;
};

// The posting's sum for the club of `slot`: its roster places 1 to 100 on
// that club, with the game's credits, added into the club's kept row (sums
// stop at a field's limits).
void SumTeamPlayoffTotals(int slot, const PlayoffGameCredits& credits);

// The kept table emptied and every active club's row summed again from the
// league's players (`players` and `playoff` by entry, 0 unused; entries past
// `fileCount` are combined ones in memory and count for no club), with the
// club's city, its active mark and its playoff wins and losses (from its
// manager record) as the row's won-lost. No game's
// decisions are credited: the players' own lines are what a club played.
const PlayoffTeamTable& RebuildPlayoffTeamTotals(std::span<const records::PlayerRecord> players,
                                                 std::span<const records::PlayoffStatsRecord> playoff, int fileCount,
                                                 std::span<const records::TeamRecord> clubs,
                                                 std::span<const records::ManagerRecord> managers);

}  // namespace halvar::season
