// Durability and clutch pitching: the worked numbers of their rules.
#include "rosters/hub/player_ratings.h"

#include <gtest/gtest.h>

#include "records/stat_lines.h"
#include "support/fresh_state.h"

namespace halvar::rosters::hub {
namespace {

namespace player = records::player;
namespace pl = records::pitching_line;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;

// The season length in games that both rules are given.
constexpr int kSeason = 162;

// Everything goes into pitching set 1; outs are three to the inning, so 220 innings are 660.
records::PlayerRecord Pitcher(int games, int starts, int outs) {
  records::PlayerRecord p;
  p.Pitching(1).Set(pl::Games, static_cast<std::uint8_t>(games));
  p.Pitching(1).Set(pl::GamesStarted, static_cast<std::uint8_t>(starts));
  p.Pitching(1).Set(pl::OutsPitched, static_cast<std::int16_t>(outs));
  return p;
}

// Splits the plate appearances over batting sets 1 and 4 as at-bats, so a rule that reads one set
// sees half: 688 becomes 344 and 344. An odd one goes to set 4 and keeps the sum exact.
records::PlayerRecord Batter(int position, int games, int plateAppearances) {
  records::PlayerRecord p;
  p.Fielding(position, 1).Set(records::fielding_line::Games, static_cast<std::int16_t>(games));
  p.BattingExtra(1).Set(bx::Games, static_cast<std::int16_t>(games));
  p.Batting(1).Set(bl::AtBats, static_cast<std::int16_t>(plateAppearances / 2));
  p.Batting(4).Set(bl::AtBats, static_cast<std::int16_t>(plateAppearances - plateAppearances / 2));
  return p;
}

TEST(PlayerRatingsTest, DurabilityOfTheWorkedCases) {
  testing::FreshProgramState fresh;
  // An empty record still rates 1, not 0, and 70 games are enough for a 7 at position 2, the
  // catcher.
  const struct {
    const char* name;
    records::PlayerRecord p;
    int durability;
  } cases[] = {
      {"no games at all", records::PlayerRecord{}, 1},
      {"a starter of 33 games, 34 starts, 220 innings", Pitcher(33, 34, 660), 9},
      {"a full-time fielder of 160 games", Batter(6, 160, 688), 10},
      {"a catcher of 70 games", Batter(2, 70, 280), 7},
  };
  for (const auto& c : cases) EXPECT_EQ(Durability(c.p, kSeason), c.durability) << c.name;
}

TEST(PlayerRatingsTest, AvailableGamesFollowTheWindowAndInactivePeriods) {
  testing::FreshProgramState fresh;
  records::PlayerRecord p;
  p.Set(player::AvailableFromMonth, std::uint8_t{6});
  p.Set(player::AvailableFromDay, std::uint8_t{15});
  EXPECT_EQ(AvailableGames(p, kSeason), 94);
  // Index 1 is the first inactive period, July 1 to 20, which begins and ends in the same month.
  p.Set(player::InactiveStartMonth, 1, 7);
  p.Set(player::InactiveStartDay, 1, 1);
  p.Set(player::InactiveStopMonth, 1, 7);
  p.Set(player::InactiveStopDay, 1, 20);
  EXPECT_EQ(AvailableGames(p, kSeason), 94) << "a period within one month changes nothing";
  p.Set(player::AvailableFromMonth, std::uint8_t{9});
  p.Set(player::AvailableFromDay, std::uint8_t{30});
  EXPECT_EQ(AvailableGames(p, kSeason), 30) << "never below 30";
}

TEST(PlayerRatingsTest, ClutchByTheRatioOfPredictedToRealRuns) {
  testing::FreshProgramState fresh;
  // Without outs there is no earned-run average to divide for, and the rating is 0.
  EXPECT_EQ(ClutchPitching(Pitcher(10, 0, 0)), 0) << "no outs";
  records::PlayerRecord closer = Pitcher(60, 0, 180);
  closer.Pitching(1).Set(pl::Saves, std::uint8_t{25});
  EXPECT_EQ(ClutchPitching(closer), 5) << "0.00 earned-run average, raised by 25 saves";
  // A copy that differs in saves alone: going from 25 to 45 raises the rating from 5 to 7.
  records::PlayerRecord six = closer;
  six.Pitching(1).Set(pl::Saves, std::uint8_t{45});
  EXPECT_EQ(ClutchPitching(six), 7);
}

}  // namespace
}  // namespace halvar::rosters::hub
