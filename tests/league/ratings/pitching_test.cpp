// Pitcher type, hold and clutch ratings: real pitching lines, the guards and
// repairs, the throwing hand, the closers' floors and the threshold ladders.
#include "league/ratings/pitching.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/ratings/ratings_fixture.h"

namespace halvar::league {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
using records::PlayerRecord;
using testing::EraRates;
using testing::LeftShare;
using testing::MakePlayer;

class PitchingRatingsTest : public testing::RatingsTable {};

// What batters did against a pitcher.
struct AgainstLine {
  int atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0, hitByPitch = 0,
      sacrificeHits = 0, sacrificeFlies = 0;
};

// Sets the real totals against him and splits them three tenths to left-handed batters.
void SetAgainst(PlayerRecord& p, const AgainstLine& a) {
  auto set = [&](auto field, int v) {
    p.RealPitchingTotals().Set(field, v);
    p.PitchingAllowed(1).Set(field, LeftShare(v));
    p.PitchingAllowed(4).Set(field, v - LeftShare(v));
  };
  set(bl::AtBats, a.atBats);
  set(bl::Hits, a.hits);
  set(bl::Doubles, a.doubles);
  set(bl::Triples, a.triples);
  set(bl::HomeRuns, a.homeRuns);
  set(bl::Walks, a.walks);
  set(bl::Strikeouts, a.strikeouts);
  set(bl::HitByPitch, a.hitByPitch);
  set(bl::SacrificeHits, a.sacrificeHits);
  set(bl::SacrificeFlies, a.sacrificeFlies);
}

PlayerRecord Pitcher(const AgainstLine& a, int games, int outs, int earnedRuns, int saves, const char* throws = "R") {
  PlayerRecord p = MakePlayer();
  p.Set(player::Throws, throws);
  SetAgainst(p, a);
  records::PitchingLineView line = p.Pitching(1);
  line.Set(pl::Games, games);
  line.Set(pl::OutsPitched, outs);
  line.Set(pl::EarnedRuns, earnedRuns);
  line.Set(pl::Saves, saves);
  return p;
}

void RunPitchingGenerators() {
  GenerateDefaultPitcherRatings();
  GenerateDefaultPitcherHoldRatings();
  GenerateDefaultClutchPitchingRatings();
}

// 1985 lines of league 1 from the public database. At bats against are batters faced less walks,
// hit batsmen and sacrifices; the tables have no doubles or triples allowed, so these are assumed.
const AgainstLine kGooden{986, 198, 30, 4, 13, 69, 268, 2, 6, 2};  // goodedw01: 35 games, 830 outs, 47 earned
const AgainstLine kReardon{325, 68, 12, 1, 7, 26, 67, 1, 3, 1};     // reardje01: 63 games, 263 outs, 41 saves

TEST_F(PitchingRatingsTest, RealPitchingLinesGetTheirRatings) {
  struct Case {
    const char* who;
    PlayerRecord pitcher;
    int type, hold, clutch;
  };
  const std::vector<Case> cases = {
      // 43 extra-base hits in 199 against the league's 65.1 in 252.15: r = 0.84. Strikeouts and walks
      // per out 0.428 against 0.346: 4 - 1.63. Predicted 1.92 runs against an average of 1.53: q = 1.257.
      {"goodedw01", Pitcher(kGooden, 35, 830, 47, 0), 104, 2, 10},
      // r = 1.07; hold 4 - 0.31; q = 2.35 / 3.18 = 0.74 gives 1, raised to 7 for 41 saves.
      {"reardje01", Pitcher(kReardon, 63, 263, 31, 41), 105, 4, 7},
      // The same line with 21 earned runs: q = 2.35 / 2.16 = 1.086 gives 6; 25 saves make it 5.
      {"reardje01, 21 earned runs, no saves", Pitcher(kReardon, 63, 263, 21, 0), 105, 4, 6},
      {"reardje01, 21 earned runs, 25 saves", Pitcher(kReardon, 63, 263, 21, 25), 105, 4, 5},
      {"goodedw01 with 45 saves keeps 10", Pitcher(kGooden, 35, 830, 47, 45), 104, 2, 10},
      {"a position player", MakePlayer(), 100, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    SetUp();
    const int n = Add(c.pitcher);
    RunPitchingGenerators();
    EXPECT_EQ(Entry(n).Get(player::PitcherType), c.type);
    EXPECT_EQ(Entry(n).Get(player::HoldRating), c.hold);
    EXPECT_EQ(Entry(n).Get(player::ClutchPitching), c.clutch);
  }
}

TEST_F(PitchingRatingsTest, PitcherTypeNeedsAtBatsAgainstForItsStrongestGrade) {
  EraRates rates;
  rates.hits = 250;
  rates.doubles = 40;
  rates.homeRuns = 10;  // the league's share 0.2
  struct Case {
    int atBats, hits;
    int type;
  };
  // 9 extra-base hits in 99 (over 100): r = 0.45.
  for (const Case& c : {Case{120, 99, 102}, Case{200, 99, 101}, Case{25, 99, 100}, Case{200, 401, 100}}) {
    SCOPED_TRACE(c.atBats);
    SetUp();
    testing::SetEra(1985, 1, rates);
    PlayerRecord p = MakePlayer();
    p.RealPitchingTotals().Set(bl::AtBats, c.atBats);
    p.RealPitchingTotals().Set(bl::Hits, c.hits);
    p.RealPitchingTotals().Set(bl::Doubles, 5);
    p.RealPitchingTotals().Set(bl::HomeRuns, 4);
    const int n = Add(p);
    GenerateDefaultPitcherRatings();
    EXPECT_EQ(Entry(n).Get(player::PitcherType), c.type);
  }
  const std::vector<std::pair<double, int>> ladder = {
      {1.5001, 108}, {1.5, 107}, {1.35, 106}, {1.2, 105},   {1.05, 100},  {0.95, 100}, {0.9499, 104},
      {0.8, 104},    {0.7999, 103}, {0.65, 103}, {0.6499, 102}, {0.5, 102}, {0.4999, 101}};
  for (auto [r, type] : ladder) EXPECT_EQ(ratings::PitcherTypeFromRatio(r), type) << r;

  // Without a league share anywhere he stays standard.
  SetUp();
  testing::ClearEra(1985, 1);
  const int n = Add(Pitcher(kGooden, 35, 830, 47, 0));
  GenerateDefaultPitcherRatings();
  EXPECT_EQ(Entry(n).Get(player::PitcherType), 100);
}

TEST_F(PitchingRatingsTest, HoldByThrowingHandAgainstTheLeaguesStrikeoutsAndWalks) {
  EraRates rates;
  rates.hits = 250;
  rates.strikeouts = 150;
  rates.walks = 100;  // 250 strikeouts and walks per 750 outs: one in three
  struct Case {
    const char* name;
    const char* throws;
    int strikeouts, walks;
    int hold;
  };
  const std::vector<Case> cases = {
      {"a left-hander at the league's rate", "L", 60, 40, 7},
      {"a right-hander at the league's rate", "R", 60, 40, 4},
      {"a right-hander at three times the rate ends at 1", "R", 200, 100, 1},
      {"a left-hander at half the rate", "L", 30, 20, 10},  // 7 + 20 / 6
      {"an unknown hand holds as a right-hander", "S", 60, 40, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    testing::SetEra(1985, 1, rates);
    AgainstLine a;
    a.atBats = 550;
    a.hits = 250;
    a.strikeouts = c.strikeouts;
    a.walks = c.walks;
    const int n = Add(Pitcher(a, 30, 900, 80, 0, c.throws));
    GenerateDefaultPitcherHoldRatings();
    EXPECT_EQ(Entry(n).Get(player::HoldRating), c.hold);
  }
}

TEST_F(PitchingRatingsTest, HoldRepairsLinesAgainstHim) {
  // More than 350 walks to left-handers are cut to 350.
  AgainstLine a = kGooden;
  PlayerRecord walker = Pitcher(a, 35, 830, 47, 0);
  walker.PitchingAllowed(1).Set(bl::Walks, 400);
  const int w = Add(walker);
  // More than 1200 at bats against left-handers: both lines are cleared, but for hit batsmen and
  // intentional walks, and so are the earned runs; he keeps his hand's base value.
  PlayerRecord damaged = Pitcher(a, 35, 830, 47, 0, "L");
  damaged.PitchingAllowed(1).Set(bl::AtBats, 1201);
  damaged.PitchingAllowed(4).Set(bl::IntentionalWalks, 3);
  const int d = Add(damaged);
  GenerateDefaultPitcherHoldRatings();
  EXPECT_EQ(Entry(w).PitchingAllowed(1).Get(bl::Walks), 350);
  const PlayerRecord& r = Entry(d);
  EXPECT_EQ(r.Get(player::HoldRating), 7);
  for (std::size_t k : {std::size_t{1}, std::size_t{4}}) {
    EXPECT_EQ(r.PitchingAllowed(k).Get(bl::AtBats), 0);
    EXPECT_EQ(r.PitchingAllowed(k).Get(bl::Hits), 0);
    EXPECT_EQ(r.PitchingAllowed(k).Get(bl::Doubles), 0);
    EXPECT_EQ(r.PitchingAllowed(k).Get(bl::Strikeouts), 0);
    EXPECT_EQ(r.PitchingAllowed(k).Get(bl::SacrificeFlies), 0);
  }
  EXPECT_EQ(r.PitchingAllowed(4).Get(bl::HitByPitch), 1);  // of his 2, one to each side
  EXPECT_EQ(r.PitchingAllowed(4).Get(bl::IntentionalWalks), 3);
  EXPECT_EQ(r.Pitching(1).Get(pl::EarnedRuns), 0);
  EXPECT_EQ(r.RealPitchingTotals().Get(bl::AtBats), 986);  // the real totals are not his lines by hand
}

TEST_F(PitchingRatingsTest, ClutchWithoutOutsAndTheClosersFloors) {
  struct Case {
    int saves;
    int clutch;
  };
  // No outs: no earned run average, clutch 0 before the closer rule.
  for (const Case& c : {Case{45, 7}, Case{41, 7}, Case{40, 6}, Case{31, 6}, Case{30, 5}, Case{21, 5}, Case{20, 0}}) {
    SCOPED_TRACE(c.saves);
    SetUp();
    const int n = Add(Pitcher(kReardon, 63, 0, 31, c.saves));
    GenerateDefaultClutchPitchingRatings();
    EXPECT_EQ(Entry(n).Get(player::ClutchPitching), c.clutch);
  }
  const std::vector<std::pair<double, int>> ladder = {
      {1.2501, 10}, {1.25, 9}, {1.2, 9}, {1.1999, 8}, {1.15, 8}, {1.1, 7}, {1.05, 6}, {1.0, 5}, {0.95, 5},
      {0.9499, 4},  {0.9, 4},  {0.85, 3}, {0.8, 2},   {0.7999, 1}, {0.01, 1}, {0.0099, 0}};
  for (auto [q, rating] : ladder) EXPECT_EQ(ratings::ClutchFromRatio(q), rating) << q;
}

// The stored rating's floor (the league player table's figures take the same):
// a 6 between 21 and 30 saves comes down to 5, a 7 or more is never touched.
TEST(ClutchPitchingTest, SavesFloorOfTheStoredRating) {
  struct Case {
    int rating, saves, stored;
  } cases[] = {{0, 20, 0}, {0, 21, 5}, {3, 25, 5}, {6, 25, 5}, {6, 35, 6}, {3, 35, 6},
               {0, 41, 7}, {6, 45, 7}, {7, 25, 7}, {9, 45, 9}};
  for (const Case& c : cases)
    EXPECT_EQ(ratings::SavesFloor(c.rating, c.saves), c.stored) << c.rating << " at " << c.saves << " saves";
}

}  // namespace
}  // namespace halvar::league
