// The playoff page's tables: one row per player who batted or pitched in the
// playoffs and one per active club, from the playoff statistics file read
// into memory. The clubs' kept playoff totals are summed again for it; the
// manager table is read again from its file before the club rows (the
// caller's hook); the club and player tables, the game slots and the report
// filters stay as they were.
//
// Rankings work as the season tables' (stat_grids.h): by value, then the
// higher player (or club) number first, the lower club first for the ERA.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "opening/stat_grids.h"
#include "records/manager_record.h"
#include "records/playoff_stats_record.h"

namespace halvar::opening {

struct PlayoffGridInput {
  std::span<const records::PlayerRecord> players;         // entries 1..n (0 unused)
  std::span<const records::PlayoffStatsRecord> playoff;   // same entries; missing ones read as empty
  int fileCount = 0;                                      // entries above it are combined ones in memory
  std::span<const records::TeamRecord> clubs;             // by club number 0..99
  std::span<const records::ManagerRecord> managers;       // by club 0..80: the playoff won-lost
  int statisticSet = 2;                                   // 1 real: rate bases are a season's games
  int leagueChoice = 0;                                   // 0 both, 1 or 2 one league's players only
  std::function<int(int year, int league)> eraSeasonGames;
  // Run once the player rows and the kept totals are made: reads the manager
  // file again into the table `managers` views, for the club rows and the page.
  std::function<void()> reloadManagers;
};

// A club's playoff totals as the page reads them from its kept row.
struct PlayoffClubTotals {
  int wins = 0, losses = 0;  // as the manager record stores them
  bool damaged = false;      // a stored count outside 0..100: the page's first table takes it as 0 and 0
  long long atBats = 0, hits = 0, runs = 0;
  long long earnedRuns = 0, outs = 0;
  long long putouts = 0, assists = 0, errors = 0;
  long long atBatsAllowed = 0, hitsAllowed = 0;
};

struct PlayoffGrids {
  bool played = false;                 // an active club has a playoff win or loss (the player rows are made either way)
  std::vector<GridRow> batters, pitchers;
  std::vector<TeamFacts> teams;        // every active club, in club order
  std::array<PlayoffClubTotals, 81> totals{};
};

// The playoff won-lost a club shows: its stored counts, or 0 and 0 when
// either lies outside 0..100 (a damaged record).
std::pair<int, int> PlayoffWonLost(const records::ManagerRecord& m);

PlayoffGrids BuildPlayoffGrids(const PlayoffGridInput& in);

}  // namespace halvar::opening
