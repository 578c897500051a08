// The projection adjustment: the factor's bounds, the rounding of small
// counts, the split of the new totals by hand, and a result that would not
// fit its field refused whole.
#include <gtest/gtest.h>

#include "records/player_record.h"
#include "rosters/card/projection.h"

namespace halvar::rosters::card {
namespace {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;

// Only the totals and the games are set; the split lines stay at zero, so whatever they hold later
// comes from the projection.
records::PlayerRecord Batter(const char* bats, int atBats, int hits, int games) {
  records::PlayerRecord p;
  p.Set(pl::Bats, bats);
  p.Set(pl::Throws, "R");
  p.RealBattingTotals().Set(bl::AtBats, static_cast<std::int16_t>(atBats));
  p.RealBattingTotals().Set(bl::Hits, static_cast<std::int16_t>(hits));
  p.RealBattingTotals().Set(bl::HomeRuns, std::uint8_t{5});
  p.BattingExtra(1).Set(bx::Games, static_cast<std::int16_t>(games));
  return p;
}

TEST(CardProjectionTest, TheFactorsBounds) {
  auto p = Batter("R", 120, 30, 45);
  // The factor arrives as text in percent, and false asks for a reduction. Taking off 100 percent
  // would leave nothing, so 99 is the largest reduction tried that passes.
  EXPECT_EQ(ApplyProjection(p, false, "100").message, "To much reduction!");
  EXPECT_TRUE(ApplyProjection(p, false, "99").applied);
  auto q = Batter("R", 500, 270, 150);
  EXPECT_EQ(ApplyProjection(q, true, "10").message, "Invalid Adjustment!") << "297 hits";
  // 270 plus 10 percent is 297, which is refused, and the total must still be the old one.
  EXPECT_EQ(q.RealBattingTotals().Get(bl::Hits), 270);
  auto onLimit = Batter("R", 120, 30, 45);
  // With 0 percent the product is the 200 games themselves, so this tests the limit without any
  // rounding.
  onLimit.Fielding(3, 1).Set(fl::Games, std::uint8_t{200});
  EXPECT_TRUE(ApplyProjection(onLimit, true, "0").applied) << "a product on its limit passes";
}

TEST(CardProjectionTest, SmallCountsAndTheSplitByHand) {
  auto p = Batter("R", 120, 30, 45);
  ASSERT_TRUE(ApplyProjection(p, true, "1").applied);
  EXPECT_EQ(p.RealBattingTotals().Get(bl::HomeRuns), 5) << "5 plus 1% stays 5";
  // A fresh record, because an applied projection changes the player it is given.
  p = Batter("R", 120, 30, 45);
  ASSERT_TRUE(ApplyProjection(p, true, "abc").applied);  // factor 1: only the split
  EXPECT_EQ(p.Batting(1).Get(bl::AtBats), 38);
  EXPECT_EQ(p.Batting(1).Get(bl::Hits), 10);
  EXPECT_EQ(p.Batting(4).Get(bl::AtBats), 82);
  EXPECT_EQ(p.Batting(4).Get(bl::Hits), 20);
  auto q = Batter("R", 100, 25, 60);
  ASSERT_TRUE(ApplyProjection(q, true, "0").applied);
  // Again the parts add up to the total: 33 + 67 = 100.
  EXPECT_EQ(q.Batting(1).Get(bl::AtBats), 33);
  EXPECT_EQ(q.Batting(4).Get(bl::AtBats), 67);
  auto r = Batter("R", 120, 30, 45);
  ASSERT_TRUE(ApplyProjection(r, true, "10").applied);
  // 5 plus 10 percent is 5.5, which rounds up to 6.
  EXPECT_EQ(r.RealBattingTotals().Get(bl::HomeRuns), 6);
  EXPECT_EQ(r.RealPitchingTotals().Get(bl::AtBats), 0) << "a player who never pitched";
  EXPECT_EQ(r.Pitching(1).Get(pt::BattersFaced), 0);
}

TEST(CardProjectionTest, AResultItsFieldCannotHoldChangesNothing) {
  auto p = Batter("R", 120, 30, 45);
  // Half as much again is 45000, more than the 32767 a 16-bit field can hold.
  p.RealBattingTotals().Set(bl::Strikeouts, std::int16_t{30000});
  // A copy of the whole record, so the last check also catches a field written before the failure
  // was found.
  const auto before = p;
  const auto result = ApplyProjection(p, true, "50");
  EXPECT_FALSE(result.applied);
  EXPECT_FALSE(result.message.empty());
  EXPECT_TRUE(p == before);
}

TEST(CardProjectionTest, APitchersFieldingGamesFollowHisPitchingGames) {
  records::PlayerRecord p;
  p.Set(pl::Bats, "R");
  p.Set(pl::Throws, "L");
  p.Pitching(1).Set(pt::Games, std::uint8_t{30});
  // 600 outs are 200 innings. Batters faced is left unset, so a positive number afterwards can
  // only be an estimate.
  p.Pitching(1).Set(pt::OutsPitched, std::int16_t{600});
  p.RealPitchingTotals().Set(bl::Hits, std::int16_t{180});
  p.RealPitchingTotals().Set(bl::Walks, std::int16_t{60});
  p.Fielding(1, 1).Set(fl::Games, std::uint8_t{28});
  ASSERT_TRUE(ApplyProjection(p, true, "10").applied);
  EXPECT_EQ(p.Pitching(1).Get(pt::Games), 33);
  // His own 28 games plus 10 percent would be about 31; 33 shows that the value is taken from the
  // pitching games.
  EXPECT_EQ(p.Fielding(1, 1).Get(fl::Games), 33);
  EXPECT_GT(p.Pitching(1).Get(pt::BattersFaced), 0) << "estimated from the innings";
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::AtBats) + p.PitchingAllowed(4).Get(bl::AtBats),
            p.RealPitchingTotals().Get(bl::AtBats));
}

}  // namespace
}  // namespace halvar::rosters::card
