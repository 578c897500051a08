/*
 * Checks how all-star votes are counted and ranked, using hand-made players whose totals can be
 * worked out on paper. Each test builds a player list with an empty entry 0, passes it with blank
 * clubs and a scope of leagues to ComputeAllStarVote, and reads votes by player number and the top
 * lists by position and rank. A 0 in a top list or as most valuable player means nobody, which is
 * why entry 0 must never be a real player.
 */
#include "reports/all_star_vote.h"

#include <gtest/gtest.h>

#include <vector>

namespace halvar::reports {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace team = records::team;
using records::PlayerRecord;

// At bats stay fixed at 40, and the default age of 27 leaves the multiplier alone, so the votes
// change with hits unless a test passes another age.
PlayerRecord Batter(int teamNumber, int position, int positionGames, int battingGames, int hits, int age = 27) {
  PlayerRecord r;
  r.Set(player::TeamNumber, static_cast<std::uint8_t>(teamNumber));
  r.Set(player::Age, static_cast<std::uint8_t>(age));
  r.Set(player::Year, 1999);
  r.Fielding(position, 2).Set(fl::Games, positionGames);
  r.BattingExtra(2).Set(be::Games, battingGames);
  r.Batting(2).Set(bl::AtBats, 40);
  r.Batting(2).Set(bl::Hits, hits);
  return r;
}

std::vector<records::TeamRecord> Clubs() { return std::vector<records::TeamRecord>(team::kTableTeams); }

AllStarScope Everyone() {
  AllStarScope s;
  s.teamIncluded.fill(true);
  // Leagues are numbered from 1, so entry 0 stays off.
  s.leagueIncluded = {false, true, true};
  return s;
}

TEST(AllStarVote, BattersAndTheTopTen) {
  // A and B level, then a newcomer above both: newcomer, B, A.
  const std::vector<PlayerRecord> players = {PlayerRecord{}, Batter(1, 2, 10, 10, 10), Batter(1, 2, 10, 10, 10),
                                             Batter(1, 2, 10, 10, 20)};
  const AllStarVote v = ComputeAllStarVote(players, Clubs(), Everyone());
  EXPECT_EQ(v.votes[1], 21550);  // (1.2 × 10 + 10) × 6.5 × 150 + 2 × 40 + 2 × 10
  // With 20 hits both terms in the bracket double: (1.2 × 20 + 20) × 6.5 × 150 + 2 × 40 + 2 × 20 =
  // 43020.
  EXPECT_EQ(v.votes[3], 43020);
  EXPECT_EQ(v.top[2][1], 3);
  // On equal votes the later player goes ahead of the earlier one, so player 2 stands above player
  // 1.
  EXPECT_EQ(v.top[2][2], 2);
  EXPECT_EQ(v.top[2][3], 1);
  EXPECT_EQ(v.MostValuable(), 3);
}

TEST(AllStarVote, WhoIsVotedForAndWhere) {
  const std::vector<PlayerRecord> players = {
      PlayerRecord{},
      Batter(0, 2, 10, 10, 10),           // no club
      Batter(81, 2, 10, 10, 10),          // outside the league
      Batter(1, 2, 50, 300, 10),          // too few games behind the plate: designated hitter
      Batter(41, 3, 10, 10, 10),          // the other league
      Batter(1, 4, 10, 10, 10, 35),       // 35: the multiplier up 7 per cent
  };
  AllStarScope first = Everyone();
  // Every club flag stays on, so the man of club 41 is left out by his league alone.
  first.leagueIncluded[2] = false;
  const AllStarVote v = ComputeAllStarVote(players, Clubs(), first);
  EXPECT_EQ(v.votes[1], 0);
  EXPECT_EQ(v.votes[2], 0);
  EXPECT_EQ(v.top[10][1], 3);
  EXPECT_EQ(v.votes[4], 0);
  // 143 × 150 × 1.07 + 100 is 23051.5, and the half vote is cut off, not rounded. The 100 is added
  // after the age multiplier.
  EXPECT_EQ(v.votes[5], static_cast<long long>(143 * 150 * 1.07 + 100));
  EXPECT_EQ(v.top[3][1], 0);
}

// With no earned runs, the 3 wins and 90 outs earn nothing. What remains is the common part, taken
// from the hitters he faced and subtracted instead of added, so a total may be negative.
TEST(AllStarVote, APitcherWithoutAnEarnedRunHasOnlyTheCommonPart) {
  PlayerRecord r;
  r.Set(player::TeamNumber, 1);
  r.Fielding(1, 2).Set(fl::Games, 5);
  r.Pitching(2).Set(pl::Games, 5);
  r.Pitching(2).Set(pl::Wins, 3);
  r.Pitching(2).Set(pl::OutsPitched, 90);
  r.PitchingAllowedVsLeft(2).Set(bl::AtBats, 100);
  r.PitchingAllowedVsLeft(2).Set(bl::Hits, 20);
  const std::vector<PlayerRecord> players = {PlayerRecord{}, r};
  const AllStarVote v = ComputeAllStarVote(players, Clubs(), Everyone());
  EXPECT_EQ(v.votes[1], -240);  // − 2 × 100 − 2 × 20
  EXPECT_EQ(v.MostValuable(), 0);  // a pitcher is never the most valuable
}

}  // namespace
}  // namespace halvar::reports
