// The upkeep a league's stored players and rules get when the league opens and
// at every refresh of the opening page: repairs of incomplete or inconsistent
// player records, one-time fixes marked in the records they change, the
// page's player pass (the league's fielding totals and norms, the players
// holding imported statistics), the bunting refresh, the free-agent season
// merge and the user-created-league rule. What a pass finds nothing to do for
// is not written again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/extra_player_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::opening {

// The league's player file and extra-record file in memory, entries 1 to
// count (entry 0 unused), with the clubs' records the passes read.
struct UpkeepTable {
  std::vector<records::PlayerRecord> players;
  std::vector<records::PlayerExtraRecord> extras;
  // The combined entries the page's linked-player scan adds to the table in
  // memory: the season merge's size limit counts them with the file's records.
  int combinedEntries = 0;
  int Count() const { return players.empty() ? 0 : static_cast<int>(players.size()) - 1; }
};

// Club records by number 0..99, as the league's team load leaves them.
using ClubTable = std::vector<records::TeamRecord>;

// Size limits of the passes that compare players with one another or touch
// every record, as the page always had them.
inline constexpr int kDoublePlayEstimateAbove = 5000;
inline constexpr int kReleasedDuplicatesBelow = 3000;
inline constexpr int kOffRosterAtMost = 2000;
inline constexpr int kSplitSeasonAtMost = 5000;
inline constexpr int kSeasonMergeBelow = 2000;
inline constexpr int kUserLeagueImportedLeast = 30;

// --- the passes, in the order the upkeep runs them ----------------------------

// Left/right pitching splits estimated afresh where they cannot be right.
void RepairPitchingSplits(UpkeepTable& t);
// Once per league (rules mark): four 2019 clubs' players on park 1 get their parks.
void FixHomeParks(UpkeepTable& t, records::LeagueRulesRecord& rules);
// Large leagues without double-play counts get an estimate from at bats and speed.
void EstimateDoublePlays(UpkeepTable& t);
// A released player listed twice with the same real line: the copy leaves the pools.
void DropReleasedDuplicates(UpkeepTable& t);
// A club's player on none of the clubs' rosters becomes a free agent; the
// record numbers of those it released, in order.
std::vector<int> ReleasePlayersOffRosters(UpkeepTable& t, const ClubTable& clubs);
// A record outside the pools whose line is the sum of two or more club entries
// of the same person is the player's season total: a free agent.
void RestoreSplitSeasonTotals(UpkeepTable& t);
// Once per league (rules mark), old leagues only: a released player takes the
// home park of his namesake on a club with the most real playing time.
void CorrectFreeAgentParks(UpkeepTable& t, const ClubTable& clubs, records::LeagueRulesRecord& rules);
// 2018 players whose range ratings run past their real range get a cap.
void CapRangeRatings2018(UpkeepTable& t);
// Bunting ratings derived again by the default rule, once per player.
void RefreshBuntingRatings(UpkeepTable& t);
// Small leagues: a free agent of an older season listed with two or more clubs
// gets their fielding lines summed and their ratings averaged by games.
void MergeFreeAgentSeasons(UpkeepTable& t);
// At least 30 imported players make a user-created league, which gets one
// offense level 1..5 from the game's random source (0 with three same-city
// pairs across the leagues); fewer clear the three fields.
void ApplyUserCreatedLeagueRule(int importedPlayers, const ClubTable& clubs, records::LeagueRulesRecord& rules);

// 162 / 60 when a club's player of 2020 has 75 real games or more, else 1.
double SeasonLengthFactorOf(const UpkeepTable& t);

// The repairs that come before the page's player pass (the split estimates
// to the free-agent parks above, and the season length factor with the
// clubs' season factors after the duplicates), in order; the players released off the
// rosters, whom the refresh tells of.
std::vector<int> RunRepairPasses(UpkeepTable& t, const ClubTable& clubs, records::LeagueRulesRecord& rules);
// The stored-data updates after it (the bunting refresh, the season merge, the
// user-created-league rule with the pass's count of imported players, the
// 2018 range cap), in order.
void RunStoredDataUpdates(UpkeepTable& t, const ClubTable& clubs, records::LeagueRulesRecord& rules, int importedPlayers);

// --- the opening ---------------------------------------------------------------

struct UpkeepOutcome {
  bool ran = false;             // the current folder is a league and its files were read
  int playersWritten = 0;       // records of "BBPLAYER" changed
  int extrasWritten = 0;        // records of "BBPLAYER2" changed
  bool rulesWritten = false;    // "BBRULES" changed
  std::string problem;          // why nothing or not all was written, in the user's words
};

// The current league's free-agent home-park repair has yet to run: the
// window shows that the league file is being updated while the upkeep runs.
bool FreeAgentParkRepairDue();

// Reads the current league's player files, runs the passes, keeps the page's
// sums with the league and writes only the records they changed, in one commit
// through the posting journal. A league whose files cannot be read is left as
// it is, with a message naming the file.
UpkeepOutcome RunLeagueUpkeep();

}  // namespace halvar::opening
