// The opening page's statistic tables: one row per eligible batter, pitcher
// and active club, from which the standings, the snapshot pages and the
// leader lists rank; the league's fielding totals by position and its
// per-league norms; the five leader lists the broadcast and the game screen
// read; the no-hitter line. Built from copies of the players: the league is
// not changed, but for the club facts' repairs of damaged totals.
//
// A ranking orders by the column's value (best first), and among equal values
// the higher player (or club) number first; a rate with no value sorts last.
// Rates and indexes are never folded into one number, so a small ERA gap is
// never outweighed by a player's index.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "league/files/teams.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::opening {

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

// The league's replay fielding by position 1..9 (the totals the card, the team
// reports and the leader boards rate fielders against), its per-league sums
// and the players holding imported statistics.
struct LeagueTotals {
  league::PositionFieldingTotals fielding;
  int importedPlayers = 0;  // extra record marked 99 and flagged 1 by the spreadsheet import
  struct Sums {
    std::int64_t atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, hitByPitch = 0,
                 sacrificeFlies = 0, wins = 0, runsAllowed = 0, outsPitched = 0, earnedRuns = 0;
  };
  std::array<Sums, 3> league{};  // leagues 1 and 2
};

struct LeagueNorms {
  std::array<double, 3> battingAverage{}, onBasePct{}, sluggingPct{}, runsPerGame{}, era{};
};

struct PlayerGrids {
  std::vector<GridRow> batters, pitchers;
  LeagueTotals totals;
};

// Is entry `p` one the grids and totals take (eligible and of an active club)?
bool GridEligible(const GridInput& in, int p);
// An eligible player the grids' league choice keeps, whose club's games come
// from the era table (the real set) while his year is missing (0 or past 2050):
// his year reads as 2014, in the table he came from too.
bool ReadsMissingYear(const GridInput& in, int p);
inline constexpr int kMissingYearReadAs = 2014;

PlayerGrids BuildPlayerGrids(const GridInput& in);
// The totals alone, over the players the grids take, whatever league the page shows.
LeagueTotals SumLeagueTotals(const GridInput& in);
LeagueNorms ComputeLeagueNorms(const LeagueTotals& totals);

// The five lists of player indexes, best first, at most 20 each.
struct LeaderLists {
  std::vector<int> homeRuns, runsBattedIn, doubles, triples, battingAverage;
};
LeaderLists BuildLeaderLists(std::span<const GridRow> batters);

struct NoHitterTexts {
  std::string line;  // at most three pitchers, " ...<click>" past them
  std::string list;  // all of them, one a line (carriage returns)
};
NoHitterTexts BuildNoHitterTexts(std::span<const records::PlayerRecord> players,
                                 std::span<const records::PlayerExtraRecord> extras,
                                 std::span<const records::TeamRecord> clubs, int fileCount);

// One active club's facts, in standings order once built.
struct TeamFacts {
  int club = 0;
  std::string city;
  double pctKey = 0;          // percentage × 100000 + W − L
  double runsPerGame = 0;
  double battingAverage = 0;  // 0 without at bats
  bool atBats = false;        // any at bat: without one the batting key is 0
  double era = 0;
  double fieldingPct = 0;     // the thousandths: 1000 × (chances − errors) / chances
  std::string opponentAverage, starterEra, bullpenEra, onBase, slugging, ops;  // display texts
};
// A club's batting average, ERA, fielding and the rate texts from its record
// in statistic set `k`; damaged totals are cleared in `c` first, as the
// figures that read them are worked out.
void FillClubFigures(TeamFacts& row, records::TeamRecord& c, int k);
// `statisticSet` is the set the batting and pitching figures come from. The
// repairs of damaged pitching, fielding and opponent totals are made in
// `clubs` itself, so the league's table carries them to the club file when
// it is next saved.
std::vector<TeamFacts> BuildTeamFacts(std::span<records::TeamRecord> clubs, int statisticSet);

// The team ranking for a team column (6 batting average, 7 ERA ascending,
// 8 fielding descending, clubs without a chance last), by the hidden grid's
// key: the figure scaled plus the club number, so the club number decides
// equal figures (the higher first, for the ERA the lower) and also figures
// nearer than its scale.
enum TeamColumn : int { kTeamPct = 2, kTeamRunsPerGame = 3, kTeamBatting = 6, kTeamEra = 7, kTeamFielding = 8 };
std::vector<const TeamFacts*> RankTeams(std::span<const TeamFacts> facts, int column);

// The statistic set the page shows: 2 once an active club has won or lost, or
// when the league hides real statistics, else 1.
int ShownStatisticSet(std::span<const records::TeamRecord> clubs, bool hideRealStats);

}  // namespace halvar::opening
