// A playoff game's line is the playoff record less its copy from the game's
// start; the clubs' playoff rows sum the players' playoff lines.
#include <gtest/gtest.h>

#include <vector>

#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "season/box/box_score.h"
#include "season/box/playoff_totals.h"

namespace halvar::season {
namespace {

namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace bl = records::batting_line;
namespace tf = records::team_fielding;

TEST(PlayoffGameLines, EachFieldIsThePlayoffFigureLessTheSnapshot) {
  records::PlayerRecord player;
  records::PlayoffStatsRecord playoff, start;
  // The count kept after the outs (the double plays a pitcher induced) is one of the five pitching figures.
  playoff.Pitching().Set(pl::DoublePlaysInduced, 5);
  start.Pitching().Set(pl::DoublePlaysInduced, 3);
  playoff.Pitching().Set(pl::OutsPitched, 40);
  start.Pitching().Set(pl::OutsPitched, 31);
  // Hits are an Integer: below the snapshot they go negative; doubles are a byte and keep their figure.
  playoff.Batting(1).Set(bl::Hits, 2);
  start.Batting(1).Set(bl::Hits, 4);
  playoff.Batting(1).Set(bl::Doubles, 1);
  start.Batting(1).Set(bl::Doubles, 2);
  player.Batting(3).Set(bl::Doubles, 7);
  // A fielding count below its snapshot is raised to it: the game's figure is 0.
  playoff.Fielding(6).Set(fl::Assists, 1);
  start.Fielding(6).Set(fl::Assists, 3);
  player.Fielding(6, 3).Set(fl::Assists, 9);

  SetGameStatLinesOf(player, playoff, start);

  EXPECT_EQ(player.Pitching(3).Get(pl::DoublePlaysInduced), 2);
  EXPECT_EQ(player.Pitching(3).Get(pl::OutsPitched), 9);
  EXPECT_EQ(player.Batting(3).Get(bl::Hits), -2);
  EXPECT_EQ(player.Batting(3).Get(bl::Doubles), 7);
  EXPECT_EQ(player.Fielding(6, 3).Get(fl::Assists), 0);
  EXPECT_EQ(playoff.Fielding(6).Get(fl::Assists), 3);
}

TEST(PlayoffGameLines, AClubsRowTakesItsFieldersDoublePlays) {
  std::vector<records::PlayerRecord> players(3);
  std::vector<records::PlayoffStatsRecord> playoff(3);
  std::vector<records::TeamRecord> clubs(3);
  std::vector<records::ManagerRecord> managers(3);
  clubs[1].Set(records::team::Active, 1);
  for (int p = 1; p <= 2; ++p) players[static_cast<std::size_t>(p)].Set(records::player::TeamNumber, 1);
  playoff[1].Fielding(4).Set(fl::DoublePlays, 3);
  playoff[2].Fielding(6).Set(fl::DoublePlays, 2);
  playoff[2].Fielding(3).Set(fl::DoublePlays, 4);
  const auto& table = RebuildPlayoffTeamTotals(players, playoff, 2, clubs, managers);
  EXPECT_EQ(table[1].TeamFielding(records::team::kReplaySet).Get(tf::DoublePlays), 9);
}

}  // namespace
}  // namespace halvar::season
