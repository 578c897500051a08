#include "reports/leaders/find_test_val.h"

#include <gtest/gtest.h>

#include <string>

namespace halvar::reports::leaders {
namespace {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
using records::PlayerRecord;

constexpr int kReal = 1, kReplay = 2;

// A batter with `pa` plate appearances, all at bats, a third of them hits.
PlayerRecord Batter(int pa, int set = kReplay) {
  PlayerRecord p;
  p.BattingVsLeft(set).Set(bl::AtBats, static_cast<std::int16_t>(pa / 2));
  p.BattingVsRight(set).Set(bl::AtBats, static_cast<std::int16_t>(pa - pa / 2));
  p.BattingVsRight(set).Set(bl::Hits, static_cast<std::int16_t>(pa / 3));
  return p;
}

std::optional<double> Value(const std::string& name, const PlayerRecord& p, int set = kReplay, double games = 100) {
  return FindTestVal(name, TestSubject{&p, nullptr, set, games});
}

TEST(FindTestVal, PlateAppearanceMinimumIsThreePointOneATeamGame) {
  struct Case {
    const char* why;
    int pa;
    bool ranked;
  } cases[] = {{"310 of 100 games qualifies", 310, true}, {"309 falls short", 309, false}};
  for (const auto& c : cases) {
    const auto v = Value("BATTING AVERAGE", Batter(c.pa));
    ASSERT_TRUE(v) << c.why;
    EXPECT_EQ(*v > 0, c.ranked) << c.why;
  }
  // A split rate qualifies on the whole line's plate appearances.
  PlayerRecord p = Batter(1200);  // 600 against right-handers, 3 against left-handers
  p.BattingVsLeft(kReplay).Set(bl::AtBats, 3);
  p.BattingVsLeft(kReplay).Set(bl::Hits, 1);
  EXPECT_GT(*Value("ON BASE PCT VS LEFTY", p, kReplay, 162), 0);
}

TEST(FindTestVal, UnknownNamesAndStreaksThatDoNotApplyGiveNoValue) {
  const PlayerRecord p = Batter(400);
  EXPECT_FALSE(Value("NO SUCH CATEGORY", p));
  EXPECT_FALSE(KnownTestCategory("NO SUCH CATEGORY"));
  // No extra record: a streak of 0 is neither a winning nor a losing one.
  EXPECT_FALSE(Value("PITCHER WIN STREAK", p));
  EXPECT_FALSE(Value("PITCHER LOSS STREAK", p));
  EXPECT_FALSE(FindTestVal("HITS", TestSubject{nullptr, nullptr, kReplay, 1}));
}

TEST(FindTestVal, LowerIsBetterComesAsAThousandLess) {
  PlayerRecord p;
  p.Pitching(kReplay).Set(pt::OutsPitched, 60);
  p.Pitching(kReplay).Set(pt::EarnedRuns, 10);
  EXPECT_DOUBLE_EQ(*Value("EARNED RUN AVERAGE", p, kReplay, 20), 995.5);
  p.Pitching(kReplay).Set(pt::OutsPitched, 27);
  p.Pitching(kReplay).Set(pt::EarnedRuns, 1);
  EXPECT_DOUBLE_EQ(*Value("EARNED RUN AVERAGE", p, kReplay, 9), 999);
  // One inning short of the team's games.
  EXPECT_DOUBLE_EQ(*Value("EARNED RUN AVERAGE", p, kReplay, 10), 0);
  // No out pitched: never ranked, whatever the base.
  EXPECT_DOUBLE_EQ(*Value("EARNED RUN AVERAGE", PlayerRecord{}, kReplay, 1), 0);

  struct Case {
    int sb, cs;
    double value;
  } steals[] = {{30, 20, 940}, {2, 1, 933.33}, {0, 0, 1000}};
  for (const auto& c : steals) {
    PlayerRecord cat;
    cat.Set(pl::CatcherStolenBases, kReplay, static_cast<std::uint8_t>(c.sb));
    cat.Set(pl::CatcherCaughtStealing, kReplay, static_cast<std::int16_t>(c.cs));
    EXPECT_NEAR(*Value("CATCHER STOLEN BASE PCT", cat), c.value, 1e-9) << c.sb << " of " << c.sb + c.cs;
  }
}

TEST(FindTestVal, FieldingAtAPositionAndOverAll) {
  PlayerRecord p;
  auto ss = p.Fielding(6, kReplay);
  ss.Set(fl::Putouts, 300);
  ss.Set(fl::Assists, 20);
  ss.Set(fl::Errors, 5);
  EXPECT_DOUBLE_EQ(*Value("CHANCES/SS", p), 325);
  EXPECT_DOUBLE_EQ(*Value("FIELDING PCT/SS", p), 0.985);
  EXPECT_DOUBLE_EQ(*Value("FIELDING PCT/2B", p), 0);  // no chances there: 0, not 1.000
  p.Fielding(4, kReplay).Set(fl::Games, 100);
  p.Fielding(6, kReplay).Set(fl::Games, 20);
  EXPECT_DOUBLE_EQ(*Value("GAMES/TOTAL", p), 120);
  EXPECT_DOUBLE_EQ(*Value("FIELDING PCT/TOTAL", p), 0.985);
}

TEST(FindTestVal, RealSetHasNoStealsByBase) {
  PlayerRecord p = Batter(400, kReal);
  p.Set(pl::StealsByBase, 1, std::uint8_t{12});
  p.Set(pl::CaughtStealingByBase, 1, std::uint8_t{3});
  for (const char* name : {"STEALS OF 2ND", "CAUGHT STEALING 2ND", "STEALS OF 2ND PCT"})
    EXPECT_DOUBLE_EQ(*Value(name, p, kReal, 10), 0) << name;
  EXPECT_DOUBLE_EQ(*Value("STEALS OF 2ND", p, kReplay, 10), 12);
  EXPECT_DOUBLE_EQ(*Value("STEALS OF 2ND PCT", p, kReplay, 10), 80);
  // No steal of third: no percentage, whatever the attempts.
  p.Set(pl::CaughtStealingByBase, 2, std::uint8_t{4});
  EXPECT_DOUBLE_EQ(*Value("STEALS OF 3RD PCT", p, kReplay, 10), 0);
}

TEST(FindTestVal, SavePercentageLeavesTheRecordAsItIs) {
  PlayerRecord p;
  p.Set(pl::Year, 1999);
  p.Pitching(kReplay).Set(pt::Saves, 5);
  p.Pitching(kReplay).Set(pt::SaveOpportunities, 3);
  const PlayerRecord before = p;
  EXPECT_DOUBLE_EQ(*Value("SAVE%", p, kReplay, 10), 100);
  EXPECT_DOUBLE_EQ(*Value("BLOWN SAVES", p, kReplay, 10), 0);
  EXPECT_EQ(p.bytes, before.bytes);
  EXPECT_DOUBLE_EQ(*Value("SAVE%", p, kReal, 10), 0);
}

TEST(FindTestVal, SumsOfByteCountsDoNotWrap) {
  PlayerRecord p;
  p.BattingVsLeft(kReplay).Set(bl::Doubles, 200);
  p.BattingVsRight(kReplay).Set(bl::Doubles, 200);
  EXPECT_DOUBLE_EQ(*Value("DOUBLES", p), 400);
}

}  // namespace
}  // namespace halvar::reports::leaders
