// The league's player grids: one row per eligible batter and pitcher of a
// player table (the file's records and, after them, the linked scan's combined
// entries), from which the opening page, its snapshot pages and the
// announcer's leader lists rank. Built from copies: nothing of the league changes.
//
// A ranking orders by the column's value (best first), and among equal values
// the higher player number first; a rate with no value sorts last. Rates and
// indexes are never folded into one number, so a small ERA gap is never
// outweighed by a player's index.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::league {

inline constexpr int kGridColumns = 23;

// Columns of the batter table.
enum BatterColumn : int {
  kBatAverage = 6, kBatDoubles, kBatTriples, kBatHomeRuns, kBatRunsBattedIn, kBatRuns, kBatStolenBases,
  kBatWalks, kBatOnBase, kBatSlugging, kBatOps, kBatHitByPitch, kBatSacrificeHits, kBatCaughtStealing,
  kBatDoublePlays, kBatGrandSlams, kBatQualified,
};
// Columns of the pitcher table.
enum PitcherColumn : int {
  kPitEra = 6, kPitWins, kPitSaves, kPitStrikeouts, kPitOpponentAverage, kPitWhip, kPitLosses, kPitWalks,
  kPitCompleteGames, kPitHomeRuns, kPitWildPitches, kPitGamesStarted, kPitWinStreak, kPitQualified = 22,
};

struct GridRow {
  int player = 0;  // index into the player table
  int team = 0;
  int teamGames = 0;
  int battingGames = 0, pitchingGames = 0;
  std::array<double, kGridColumns> value{};  // by column: the count or the rate
  std::array<bool, kGridColumns> rated{};    // a rate column that holds a value
  bool qualified = false;
};

// Whether a low value ranks first in a pitcher column (ERA, opponent average, WHIP).
bool LowIsBest(int pitcherColumn);

// The rows in ranked order for `column`: descending value (ascending for a
// pitcher column where low is best), the higher player index first among equals,
// rates without a value last.
std::vector<const GridRow*> RankBatters(std::span<const GridRow> rows, int column);
std::vector<const GridRow*> RankPitchers(std::span<const GridRow> rows, int column);

// The player table as the grids read it.
struct GridInput {
  std::span<const records::PlayerRecord> players;     // entries 1..n (0 unused)
  std::span<const records::PlayerExtraRecord> extras; // same entries; missing ones read as empty
  int fileCount = 0;                                  // entries above it are combined ones in memory
  std::span<const std::uint8_t> combinedFlags;        // by entry; may be shorter (0)
  std::span<const std::string> combinedLabels;        // by entry; may be shorter ("")
  std::span<const records::TeamRecord> clubs;         // by club number 0..99
  int statisticSet = 2;                               // 1 real, 2 replay
  int leagueChoice = 0;                               // 0 both, 1 or 2 one league's rows only
  double seasonLengthFactor = 1;
  std::function<int(int year, int league)> eraSeasonGames;  // the real season's games
};

// Is entry `p` one the grids and totals take (eligible and of an active club)?
bool GridEligible(const GridInput& in, int p);
// An eligible player the grids' league choice keeps, whose club's games come
// from the era table (the real set) while his year is missing (0 or past 2050):
// his year reads as 2014, in the table he came from too.
bool ReadsMissingYear(const GridInput& in, int p);
inline constexpr int kMissingYearReadAs = 2014;

struct GridRows {
  std::vector<GridRow> batters, pitchers;
};
// The rows of the players the grids take, in table order; the pitchers' only when asked.
GridRows BuildGridRows(const GridInput& in, bool withPitchers = true);

// The five lists of player indexes, best first, at most 20 each.
struct GridLeaders {
  std::vector<int> homeRuns, runsBattedIn, doubles, triples, battingAverage;
};
GridLeaders GridLeaderLists(std::span<const GridRow> batters);

// The statistic set the page shows: 2 once an active club has won or lost, or
// when the league hides real statistics, else 1.
int ShownStatisticSet(std::span<const records::TeamRecord> clubs, bool hideRealStats);

}  // namespace halvar::league
