// The left/right split tools: the projection's shares, splits, batters faced
// and power ratings, and the league-wide re-split's fixed shares.
#include "devtools/splits/split_projection.h"

#include <gtest/gtest.h>

#include "formulas/state.h"
#include "league/files/league_state.h"
#include "league/loader/team_loader.h"
#include "league/files/team_slots.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/game_fixture.h"
#include "support/zero_line.h"

namespace halvar::devtools::splits {
namespace {

namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
using records::PlayerRecord;

// Fills only the season totals and the games, so the left and right lines (indexes 1 and 4) start
// at zero and what a test later reads there came from the projection.
PlayerRecord Batter(int year, const char* bats, int atBats, int hits, int games) {
  PlayerRecord p;
  p.Set(records::player::Year, year);
  p.Set(records::player::Bats, bats);
  p.Set(records::player::Throws, "R");
  p.RealBattingTotals().Set(bl::AtBats, atBats);
  p.RealBattingTotals().Set(bl::Hits, hits);
  p.BattingExtra(1).Set(bx::Games, games);
  return p;
}

// The ladder goes by at-bats over games plus one, which is why 149 games keep turning up: 450 /
// 150 is exactly 3, 300 / 150 exactly 2, and 299 falls just under. The added one also keeps a
// player without games from dividing by zero.
TEST(SplitProjection, BattingSharesFollowTheYearTheHandAndTheLadder) {
  struct Case {
    const char* name;
    int year;
    const char* bats;
    int atBats, games;
    double a, h;
    int leftAtBats;
  };
  // The shares are the exact doubles the steps give, in the steps' order.
  const Case cases[] = {
      {"no ladder change at 3.33 a game", 2003, "L", 500, 149, 0.33999999999999997, 0.32699999999999996, 169},
      {"3.5 a game adds for both hands", 2003, "L", 525, 149, 0.33999999999999997 + 0.005, 0.32699999999999996 + 0.005, 181},
      {"exactly 3 keeps the shares", 2003, "L", 450, 149, 0.33999999999999997, 0.32699999999999996, 153},
      {"exactly 2", 2003, "L", 300, 149, 0.32999999999999996, 0.31199999999999994, 98},
      {"under 2", 2003, "L", 299, 149, 0.31999999999999995, 0.30199999999999994, 95},
      {"raised to the floor, then below it", 1876, "L", 10, 5, 0.13, 0.11199999999999999, 1},
      {"switch hitter, no ladder", 1969, "S", 400, 10, 0.319, 0.323, 127},
  };
  // The doubles are compared exactly because SplitTotal cuts fractions off, so a share one bit
  // away can move an at-bat: 300 x 0.32999999999999996 falls just short of 99 and gives 98, where
  // 0.33 would give 99.
  for (const auto& c : cases) {
    PlayerRecord p = Batter(c.year, c.bats, c.atBats, 150, c.games);
    const Shares s = ProjectionBattingShares(p);
    EXPECT_EQ(s.atBats, c.a) << c.name;
    EXPECT_EQ(s.hits, c.h) << c.name;
    EXPECT_EQ(SplitTotal(c.atBats, s.atBats).left, c.leftAtBats) << c.name;
  }
  // 500 x 0.33999999999999997 is 169.99999999999997: 169 and 331; hits 49 and 101.
  PlayerRecord p = Batter(2003, "L", 500, 150, 149);
  // Only the left half is multiplied out and the right half takes the rest, so the two add up to
  // the total: 150 x 0.327 is 49.05, cut to 49, which leaves 101. Cutting 150 x 0.673 as well
  // would lose a hit.
  ProjectPlayerRates(p, league::EraState{});
  EXPECT_EQ(p.Batting(1).Get(bl::AtBats), 169);
  EXPECT_EQ(p.Batting(4).Get(bl::AtBats), 331);
  EXPECT_EQ(p.Batting(1).Get(bl::Hits), 49);
  EXPECT_EQ(p.Batting(4).Get(bl::Hits), 101);
  // A right-handed batter without games is placed by his at-bats alone.
  EXPECT_EQ(ProjectionBattingShares(Batter(2003, "R", 1, 0, 0)).atBats, 0.37 + 0.04 + 0.02);
}

// The 785 batters faced are 540 for the 600 outs (nine tenths), 180 hits, 50 walks, 5 hit batters
// and 6 + 4 sacrifices. Taking off the walks, hit batters and sacrifices leaves 720 at-bats. The 7
// intentional walks are not added on top.
TEST(SplitProjection, BattersFacedAreEstimatedAndTheAllowedLinesSplitByTheThrowingHand) {
  PlayerRecord p = Batter(2003, "L", 0, 0, 0);
  p.Set(records::player::Throws, "L");
  // This is a view into the record, not a copy: the values set here reach the projection, and the
  // at-bats it works out are read back through the same variable.
  auto allowed = p.RealPitchingTotals();
  allowed.Set(bl::Hits, 180);
  allowed.Set(bl::Walks, 50);
  allowed.Set(bl::HitByPitch, 5);
  allowed.Set(bl::SacrificeHits, 6);
  allowed.Set(bl::SacrificeFlies, 4);
  allowed.Set(bl::IntentionalWalks, 7);
  p.PitchingAllowed(1).Set(bl::IntentionalWalks, 3);
  p.Pitching(1).Set(pl::OutsPitched, 600);
  const Shares pitching = ProjectionPitchingShares(p, ProjectionBattingShares(p));
  EXPECT_DOUBLE_EQ(pitching.atBats, 0.31);
  EXPECT_DOUBLE_EQ(pitching.hits, 0.285);
  ProjectPlayerRates(p, league::EraState{});
  EXPECT_EQ(p.Pitching(1).Get(pl::BattersFaced), 785);
  EXPECT_EQ(allowed.Get(bl::AtBats), 720);
  // 720 x 0.31 is 223.2 and 180 x 0.285 is 51.3; both are cut down and the right line gets the
  // remainder.
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::AtBats), 223);
  EXPECT_EQ(p.PitchingAllowed(4).Get(bl::AtBats), 497);
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::Hits), 51);
  EXPECT_EQ(p.PitchingAllowed(4).Get(bl::Hits), 129);
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::IntentionalWalks), 3);  // left as it was

  // No pitching at all: no batters faced, no at-bats allowed, empty lines.
  PlayerRecord batter = Batter(2003, "R", 400, 120, 120);
  // He has 400 at-bats of his own at the plate, so the zeros also show that batting totals do not
  // leak into the allowed lines.
  ProjectPlayerRates(batter, league::EraState{});
  EXPECT_EQ(batter.Pitching(1).Get(pl::BattersFaced), 0);
  EXPECT_EQ(batter.RealPitchingTotals().Get(bl::AtBats), 0);
  EXPECT_TRUE(halvar::testing::LineIsZero(batter.PitchingAllowed(1)));
  EXPECT_TRUE(halvar::testing::LineIsZero(batter.PitchingAllowed(4)));
}

TEST(SplitProjection, PowerRatingsCompareSluggingWithTheLeagueNorm) {
  // Slugging counts total bases: each hit already brings one, so a double adds one more, a triple
  // two and a home run three.
  const double norm = (260 + 50 + 2 * 5 + 3 * 30) / 1000.0;  // 0.41
  struct Case {
    double slugging;
    int rating;
  };
  for (auto c : {Case{.300, 3}, Case{.400, 5}, Case{.450, 6}, Case{.500, 7}, Case{1.200, 10}, Case{0, 0}})
    EXPECT_EQ(PowerRating(c.slugging, norm), c.rating) << c.slugging;
  EXPECT_EQ(PowerRating(.5, 0), 0);  // no norm: no rating

  // League 5 reads the norms of 2000, league 1.
  league::EraState era;
  // The player's own year is 1955 and this is the only row filled. Since a zero norm gives a zero
  // rating, ratings above zero can only come from here.
  auto& row = era.At(2000, 1);
  row.Set(records::era::Hits, 260.0);
  row.Set(records::era::Doubles, 50.0);
  row.Set(records::era::Triples, 5.0);
  row.Set(records::era::HomeRuns, 30.0);
  PlayerRecord p = Batter(1955, "S", 0, 0, 0);
  p.Set(records::player::League, 5);
  p.RealBattingTotals().Set(bl::AtBats, 1000);
  p.RealBattingTotals().Set(bl::Hits, 400);
  ProjectPlayerRates(p, era);
  EXPECT_GT(p.Get(records::player::PowerVsLeft), 0);
  EXPECT_GT(p.Get(records::player::PowerVsRight), 0);
}

// The reverse of Batter: the two split lines are filled and the season totals stay zero, because
// the re-split builds the totals from the splits. Batting and allowed lines get the same at-bats.
PlayerRecord Lines(const char* bats, const char* throws, int leftAtBats, int rightAtBats, int games) {
  PlayerRecord p;
  p.Set(records::player::Bats, bats);
  p.Set(records::player::Throws, throws);
  p.Batting(1).Set(bl::AtBats, leftAtBats);
  p.Batting(4).Set(bl::AtBats, rightAtBats);
  p.PitchingAllowed(1).Set(bl::AtBats, leftAtBats);
  p.PitchingAllowed(4).Set(bl::AtBats, rightAtBats);
  p.BattingExtra(1).Set(bx::Games, games);
  return p;
}

TEST(LeagueResplit, FixedSharesByHandRebuildEachPlayer) {
  struct Case {
    const char* name;
    const char* bats;
    int left, right, games;
    double a, h, x;
    int leftAtBats;
  };
  // Games plus one is the divisor here too: 400 / 150 is 2.67 and 400 / 100 is 4. The left at-bats
  // are the share of 400, as in 400 x 0.315 = 126.
  const Case batting[] = {
      {"left-handed, 2.67 a game", "L", 100, 300, 149, 0.23, 0.21200000000000002, 0.19200000000000003, 92},
      {"right-handed, 4 a game", "R", 100, 300, 99, 0.315, 0.328, 0.378, 126},
      {"switch hitter", "S", 100, 300, 3, 0.26, 0.264, 0.264, 104},
  };
  for (const auto& c : batting) {
    PlayerRecord p = Lines(c.bats, "R", c.left, c.right, c.games);
    const Shares s = ResplitBattingShares(p, c.left + c.right);
    EXPECT_EQ(s.atBats, c.a) << c.name;
    EXPECT_EQ(s.hits, c.h) << c.name;
    EXPECT_EQ(s.extraBases, c.x) << c.name;
    Shares carried;
    ASSERT_TRUE(RebuildPlayerSplits(p, carried));
    // Lines never set this total, so 400 can only be the sum of the two halves, taken before they
    // are overwritten.
    EXPECT_EQ(p.RealBattingTotals().Get(bl::AtBats), c.left + c.right) << c.name;
    EXPECT_EQ(p.Batting(1).Get(bl::AtBats), c.leftAtBats) << c.name;
    EXPECT_EQ(p.Batting(4).Get(bl::AtBats), c.left + c.right - c.leftAtBats) << c.name;
  }
  // Pitchers: 100 at-bats allowed split 27 and 73 by a left-hander, 44 and 56 by a right-hander.
  for (auto [throws, left] : {std::pair{"L", 27}, std::pair{"R", 44}}) {
    // 30 and 70 match neither expected split, so a line left as it was would fail for both hands.
    PlayerRecord p = Lines("R", throws, 30, 70, 50);
    Shares carried;
    ASSERT_TRUE(RebuildPlayerSplits(p, carried));
    EXPECT_EQ(p.PitchingAllowed(1).Get(bl::AtBats), left) << throws;
    EXPECT_EQ(p.PitchingAllowed(4).Get(bl::AtBats), 100 - left) << throws;
  }
}

TEST(LeagueResplit, RunsBattedInKeepTheirTotalAndASecondRunChangesNothing) {
  PlayerRecord p = Lines("L", "L", 120, 280, 130);
  // The halves hold only 20 of the 90, so this total must be kept and split, not summed anew from
  // the halves as the at-bats are.
  p.RealBattingTotals().Set(bl::RunsBattedIn, 90);
  p.Batting(1).Set(bl::RunsBattedIn, 10);
  p.Batting(4).Set(bl::RunsBattedIn, 10);
  p.Batting(1).Set(bl::Hits, 30);
  p.Batting(4).Set(bl::Hits, 90);
  Shares carried;
  ASSERT_TRUE(RebuildPlayerSplits(p, carried));
  EXPECT_EQ(p.Batting(1).Get(bl::RunsBattedIn) + p.Batting(4).Get(bl::RunsBattedIn), 90);
  // Whole records are compared, so drift in any field on a second run would show.
  const PlayerRecord once = p;
  ASSERT_TRUE(RebuildPlayerSplits(p, carried));
  EXPECT_EQ(p.bytes, once.bytes);

  PlayerRecord empty;
  ASSERT_TRUE(RebuildPlayerSplits(empty, carried));
  EXPECT_EQ(empty.bytes, PlayerRecord{}.bytes);

  // A total beyond its one-byte field stops the player unchanged.
  PlayerRecord big = Lines("R", "R", 100, 100, 100);
  // 200 + 100 is 300 and a byte holds at most 255. The sums must be checked before anything is
  // written, or the record would be left half rebuilt.
  big.Batting(1).Set(bl::HomeRuns, 200);
  big.Batting(4).Set(bl::HomeRuns, 100);
  const PlayerRecord before = big;
  EXPECT_FALSE(RebuildPlayerSplits(big, carried));
  EXPECT_EQ(big.bytes, before.bytes);
}

TEST(LeagueResplit, EveryActiveTeamIsLoadedRebuiltAndSaved) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  auto& teams = league::League().teams.TeamTable;
  teams[2].Set(records::team::Active, 0);  // skipped: neither loaded nor saved
  const auto file = platform::HostPath(league::League().folders.LeagueFolder + "BBPLAYER");
  // Reads the players back from disk, so the comparisons see what was saved and not the teams in
  // memory. Record numbers start at 1, hence n + 1 wherever a vector index becomes a record
  // number.
  auto records = [&] {
    std::vector<PlayerRecord> all;
    platform::RecordFile players(file, PlayerRecord::kRecordLength);
    const auto count = static_cast<std::int64_t>(players.Length() / PlayerRecord::kRecordLength);
    for (std::int64_t n = 1; n <= count; ++n) {
      all.emplace_back();
      EXPECT_TRUE(players.Read(n, all.back().bytes));
    }
    return all;
  };
  // Unsplit lines on a regular of team 1 and on one of team 2.
  auto before = records();
  // Moves 40 at-bats from right to left, which keeps the total but breaks the fixed share. It
  // changes the entry in before as well as the file, so before stays the exact picture of the disk
  // ahead of the run.
  auto unsplit = [&](int team) {
    for (std::size_t n = 0; n < before.size(); ++n) {
      auto& p = before[n];
      if (p.Get(records::player::TeamNumber) != team || p.Batting(4).Get(bl::AtBats) < 200) continue;
      p.Batting(1).Set(bl::AtBats, p.Batting(1).Get(bl::AtBats) + 40);
      p.Batting(4).Set(bl::AtBats, p.Batting(4).Get(bl::AtBats) - 40);
      platform::RecordFile players(file, PlayerRecord::kRecordLength);
      EXPECT_TRUE(players.Write(static_cast<std::int64_t>(n + 1), p.bytes));
      return n;
    }
    // ADD_FAILURE does not leave the lambda, so an index still has to be returned.
    ADD_FAILURE() << "no regular on team " << team;
    return std::size_t{0};
  };
  const std::size_t first = unsplit(1);
  const std::size_t second = unsplit(2);
  std::string problem;
  // Starts from another value, so that the 1 expected afterwards must have been set by the run.
  formulas::Formulas().SideIndex = 2;
  ASSERT_TRUE(ProjectAllPlayerRates(&problem)) << problem;
  EXPECT_EQ(formulas::Formulas().SideIndex, 1);
  const auto after = records();
  ASSERT_EQ(before.size(), after.size());
  // Had the inactive team been rebuilt and saved, the 40 moved at-bats would have been split
  // again.
  EXPECT_EQ(after[second].bytes, before[second].bytes);
  const auto& p = after[first];
  const int total = p.RealBattingTotals().Get(bl::AtBats);
  EXPECT_EQ(total, before[first].Batting(1).Get(bl::AtBats) + before[first].Batting(4).Get(bl::AtBats));
  // The share can be worked out from the rebuilt record because the re-split keeps what it depends
  // on: the hand, the games and the total.
  EXPECT_EQ(p.Batting(1).Get(bl::AtBats), SplitTotal(total, ResplitBattingShares(p, total).atBats).left);
  for (std::size_t n = 0; n < before.size(); ++n) {
    if (before[n].Get(records::player::TeamNumber) == 2) {
      EXPECT_EQ(after[n].bytes, before[n].bytes) << n + 1;
    }
  }
}

}  // namespace
}  // namespace halvar::devtools::splits
