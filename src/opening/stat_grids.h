// The opening page's statistic tables over the league's player grids
// (league/files/player_grids.h): the league's fielding totals by position and
// its per-league norms; the five leader lists the game screen reads; the
// no-hitter line; the club facts. Built from copies of the players: the league
// is not changed, but for the club facts' repairs of damaged totals.
//
// A club ranking orders by the column's value (best first), and among equal
// values the higher club number first.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "league/files/player_grids.h"
#include "league/files/teams.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::opening {

using league::BatterColumn;
using league::GridInput;
using league::GridRow;
using league::GridRows;
using league::kGridColumns;
using league::PitcherColumn;
using enum league::BatterColumn;
using enum league::PitcherColumn;
using league::BuildGridRows;
using league::GridEligible;
using league::kMissingYearReadAs;
using LeaderLists = league::GridLeaders;
using league::LowIsBest;
using league::RankBatters;
using league::RankPitchers;
using league::ReadsMissingYear;
using league::ShownStatisticSet;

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

PlayerGrids BuildPlayerGrids(const GridInput& in);
// The totals alone, over the players the grids take, whatever league the page shows.
LeagueTotals SumLeagueTotals(const GridInput& in);
LeagueNorms ComputeLeagueNorms(const LeagueTotals& totals);

// The five lists of player indexes, best first, at most 20 each.
inline LeaderLists BuildLeaderLists(std::span<const GridRow> batters) { return league::GridLeaderLists(batters); }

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

}  // namespace halvar::opening
