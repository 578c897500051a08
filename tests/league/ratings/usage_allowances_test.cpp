// Usage targets at 100 and 110 per cent of the real season.
#include "league/ratings/usage_allowances.h"

#include <gtest/gtest.h>

#include "league/ratings/default_manager_fixture.h"

namespace halvar::testing {
namespace {

using UsageAllowances = DefaultManagerClub;
namespace player = records::player;

TEST_F(UsageAllowances, TargetsFollowTheRealSeason) {
  struct Case {
    int ab, outs, g, gs;
    int ab100, inn100, g100, gs100;
    int ab110, inn110, g110, gs110;
  };
  const Case cases[] = {
      // 200 outs are 66 innings; 66 x 1.1 = 72.6. 155 x 1.1 = 170.5 goes to the even 170.
      {155, 200, 15, 5, 155, 66, 15, 5, 170, 73, 16, 6},
      // 405 x 1.1 = 445.5 goes to 446; 25 x 1.1 is a little over 27.5.
      {405, 0, 25, 0, 405, 0, 25, 0, 446, 0, 28, 0},
      // A line beyond the fields' reach is held at their largest values.
      {30000, 2, 240, 233, 30000, 0, 240, 233, 32767, 0, 255, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ab);
    P(7).RealBattingTotals().Set(records::batting_line::AtBats, c.ab);
    Pitch(7, {c.g, c.gs, 0, 0, 0, c.outs});
    league::SetPlayerUsage100(kSlot);
    EXPECT_EQ(Byte(7, player::AtBatsTarget), c.ab100);
    EXPECT_EQ(Byte(7, player::InningsTarget), c.inn100);
    EXPECT_EQ(Byte(7, player::GamesTarget), c.g100);
    EXPECT_EQ(Byte(7, player::GamesStartedTarget), c.gs100);
    league::SetPlayerUsage110(kSlot);
    EXPECT_EQ(Byte(7, player::AtBatsTarget), c.ab110);
    EXPECT_EQ(Byte(7, player::InningsTarget), c.inn110);
    EXPECT_EQ(Byte(7, player::GamesTarget), c.g110);
    EXPECT_EQ(Byte(7, player::GamesStartedTarget), c.gs110);
  }
}

TEST_F(UsageAllowances, EveryPlaceIsSetAndTheTenPerCentIsNeverCompounded) {
  P(100).Set(player::AtBatsTarget, 999);  // an empty place gets the targets of its empty line
  P(3).RealBattingTotals().Set(records::batting_line::AtBats, 100);
  league::SetPlayerUsage110(kSlot);
  league::SetPlayerUsage110(kSlot);
  EXPECT_EQ(Byte(3, player::AtBatsTarget), 110);
  EXPECT_EQ(Byte(100, player::AtBatsTarget), 0);
}

}  // namespace
}  // namespace halvar::testing
