// The replay norms of a file of players: which clubs count in which league,
// and a league with nothing to divide by.
#include "reports/replay_norms.h"

#include <gtest/gtest.h>

#include <vector>

namespace halvar::reports {
namespace {

namespace bl = records::batting_line;
namespace pt = records::pitching_line;
namespace pl = records::player;

records::PlayerRecord Player(int club, int atBats, int hits, int walks, int earnedRuns, int outs) {
  records::PlayerRecord p;
  p.Set(pl::TeamNumber, static_cast<std::uint8_t>(club));
  // Split between the hands: the norms add both.
  p.BattingVsLeft(2).Set(bl::AtBats, static_cast<std::int16_t>(atBats / 2));
  p.BattingVsRight(2).Set(bl::AtBats, static_cast<std::int16_t>(atBats - atBats / 2));
  p.BattingVsRight(2).Set(bl::Hits, static_cast<std::int16_t>(hits));
  p.BattingVsLeft(2).Set(bl::Walks, static_cast<std::int16_t>(walks));
  p.Pitching(2).Set(pt::EarnedRuns, static_cast<std::int16_t>(earnedRuns));
  p.Pitching(2).Set(pt::OutsPitched, static_cast<std::int16_t>(outs));
  return p;
}

TEST(ReplayNormsTest, ClubsCountInTheirLeague) {
  const std::vector<records::PlayerRecord> players = {
      Player(5, 100, 30, 10, 0, 0),     // league 1
      Player(140, 100, 20, 0, 10, 90),  // a released player of club 40: league 1
      Player(41, 200, 50, 0, 20, 270),  // league 2
      Player(81, 400, 400, 0, 0, 0),    // no club of the league
      Player(0, 400, 400, 0, 0, 0),     // a free agent
  };
  const ReplayLeagueNorms n = ReplayNormsOf(players);
  EXPECT_DOUBLE_EQ(n.ba[1], 50.0 / 200);
  EXPECT_DOUBLE_EQ(n.obp[1], 60.0 / 210);
  EXPECT_DOUBLE_EQ(n.slg[1], 50.0 / 200);
  EXPECT_DOUBLE_EQ(n.era[1], 9 * 10.0 / (90.0 / 3));
  EXPECT_DOUBLE_EQ(n.ba[2], 0.25);
  EXPECT_DOUBLE_EQ(n.era[2], 9 * 20.0 / (270.0 / 3));
}

TEST(ReplayNormsTest, ALeagueWithNoLinesStaysAtZero) {
  const std::vector<records::PlayerRecord> players = {Player(3, 0, 0, 0, 0, 0)};
  const ReplayLeagueNorms n = ReplayNormsOf(players);
  for (std::size_t k = 1; k <= 2; ++k) {
    EXPECT_EQ(n.ba[k], 0);
    EXPECT_EQ(n.obp[k], 0);
    EXPECT_EQ(n.slg[k], 0);
    EXPECT_EQ(n.era[k], 0);
  }
  EXPECT_EQ(ReplayNormsOf({}).ba[1], 0);
}

}  // namespace
}  // namespace halvar::reports
