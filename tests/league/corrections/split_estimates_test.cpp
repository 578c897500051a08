// Left/right split estimates: shares by hand and usage, the split rule's exact
// doubles, batters-faced credibility, and the two entry points' failure rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "league/corrections/corrections.h"
#include "league/files/league_state.h"
#include "league/corrections/split_estimates.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "support/fresh_state.h"
#include "support/test_dialogs.h"
#include "support/zero_line.h"

namespace halvar::league {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace bx = records::batting_extras;
using records::PlayerRecord;

// Checks how a player's totals are divided between the line against left-handers (1) and the one
// against right-handers (4). The left line takes its share of the sum, rounded down, and the right
// line takes the remainder, so the sum is kept. The plain tests build a local record and call the
// splits functions directly, first for the shares and then for whole records. The tests on this
// fixture go through the two league entry points with records that live in the league state. For
// these the fixture binds a dialogs object that collects messages, so a test can read what the
// user was told.
class SplitEstimateTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
  }
  // Returns a reference into the league's own table, so a test's writes and the estimate's changes
  // land on the same player.
  static PlayerRecord& Roster() { return TeamLoader().GamePlayers[2][7]; }

  halvar::testing::TestDialogs dialogs_;
  // Declared after dialogs_ so that it is destroyed first: the binding ends before the object it
  // points to goes away. It is optional because the binding is only made in SetUp.
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

// A batter with `atBats` and `hits` in his lines (split `leftAtBats` to the
// left line), `games` real games and his at-bats total.
PlayerRecord Batter(const char* bats, int atBats, int hits, int games, int leftAtBats = 0) {
  PlayerRecord p;
  p.Set(player::Bats, bats);
  p.Set(player::Throws, "R");
  p.Batting(1).Set(bl::AtBats, leftAtBats);
  p.Batting(4).Set(bl::AtBats, atBats - leftAtBats);
  // The hits go to the right line whatever leftAtBats is. Hits found on the left line after an
  // estimate were therefore moved there by it.
  p.Batting(4).Set(bl::Hits, hits);
  p.RealBattingTotals().Set(bl::AtBats, atBats);
  p.RealBattingTotals().Set(bl::Hits, hits);
  p.BattingExtra(1).Set(bx::Games, games);
  return p;
}

// The ratio is at bats over games plus one, so 100 in 24 games is 100 / 25 = 4.0 and a player
// without games divides by 1. The ratio adjusts both shares of left- and right-handed batters. For
// "S" and a blank hand it changes nothing: 100 / 11 and 10 / 91 give the same shares.
TEST(SplitShares, BattingSharesFollowHandAndUsage) {
  struct Case {
    const char* bats;
    int atBats, games;
    double atBatsShare, hitsShare;
  } const cases[] = {
      // 100 at bats in 24 games: ratio 4.0.
      {"L", 100, 24, 0.26 - 0.02 + 0.005, 0.26 - 0.02 - 0.013 + 0.005},
      {"L", 100, 30, 0.26 - 0.02, 0.26 - 0.02 - 0.013},                  // 100 / 31: 3.2
      {"L", 250, 99, 0.26 - 0.02 - 0.01, 0.26 - 0.02 - 0.013 - 0.015},  // 2.5
      {"L", 150, 99, 0.26 - 0.02 - 0.02, 0.26 - 0.02 - 0.013 - 0.025},  // 1.5: the lowest row
      {"R", 200, 79, 0.31 + 0.01, 0.31 + 0.013 + 0.015},                // 2.5
      {"R", 30, 14, 0.31 + 0.01, 0.31 + 0.013 + 0.015},                 // 30 / 15 is 2.0: the 2.0-to-3.0 row
      {"R", 29, 14, 0.31 + 0.02, 0.31 + 0.013 + 0.025},                 // just below 2.0
      {"R", 70, 0, 0.31 + 0.005, 0.31 + 0.013 + 0.005},                 // no games: divided by 1
      {"S", 100, 10, 0.26, 0.26 + 0.004},
      {" ", 10, 90, 0.26, 0.26 + 0.004},
  };
  for (const auto& c : cases) {
    const splits::Shares s = splits::BattingShares(Batter(c.bats, c.atBats, 0, c.games));
    // Compared exactly, not within a tolerance. The expected values are written as sums so that
    // they carry the same rounding as the rule: 0.26 - 0.02 + 0.005 is 0.24500000000000002, and a
    // last-digit difference can move a rounded-down count by one.
    EXPECT_EQ(s.atBats, c.atBatsShare) << c.bats << " " << c.atBats << "/" << c.games;
    EXPECT_EQ(s.hits, c.hitsShare) << c.bats << " " << c.atBats << "/" << c.games;
  }
}

TEST(SplitShares, PitchingSharesOfBothEntries) {
  PlayerRecord p;
  p.Set(player::Throws, "L");
  // The second argument is the hits share of the batting split. With a known hand it plays no
  // part: the hits share here is 0.255, not 0.5.
  EXPECT_EQ(splits::RosterPitchingShares(p, 0.5).atBats, 0.27999999999999997);
  EXPECT_EQ(splits::RosterPitchingShares(p, 0.5).hits, 0.3 - 0.02 - 0.025);
  p.Set(player::Throws, "R");
  EXPECT_EQ(splits::RosterPitchingShares(p, 0.5).atBats, 0.44999999999999996);
  EXPECT_EQ(splits::RosterPitchingShares(p, 0.5).hits, 0.3 + 0.15 + 0.01);
  p.Set(player::Throws, "X");  // keeps the batting split's hits share
  EXPECT_EQ(splits::RosterPitchingShares(p, 0.5).atBats, 0.3);
  EXPECT_EQ(splits::RosterPitchingShares(p, 0.5).hits, 0.5);

  p.Set(player::Year, 1950);
  p.Set(player::Throws, "L");
  EXPECT_EQ(splits::DatabasePitchingShares(p).atBats, 0.3365);
  EXPECT_EQ(splits::DatabasePitchingShares(p).hits, 0.3115);
  p.Set(player::Year, 2003);
  p.Set(player::Throws, "R");
  EXPECT_EQ(splits::DatabasePitchingShares(p).atBats, 0.34);
  EXPECT_EQ(splits::DatabasePitchingShares(p).hits, 0.35000000000000003);
  p.Set(player::Throws, "?");
  // An unknown hand still gets an at-bats share, but this entry takes no batting share to fall
  // back on, so the hits share is 0 and the whole count stays on the right line.
  EXPECT_EQ(splits::DatabasePitchingShares(p).atBats, 0.33);
  EXPECT_EQ(splits::DatabasePitchingShares(p).hits, 0.0);
}

TEST(SplitBatting, LinesAreResplitFromTheirSum) {
  struct Case {
    const char* bats;
    int atBats, hits, games, leftAtBats;
    int wantLeftAtBats, wantLeftHits;
  } cases[] = {
      {"L", 100, 30, 24, 40, 24, 6},    // Down(100 x 0.24500000000000002), Down(30 x 0.232)
      {"R", 200, 50, 79, 0, 64, 16},    // 0.32 and 0.338
      {"S", 100, 50, 200, 90, 26, 13},  // whatever the ratio
  };
  for (const auto& c : cases) {
    PlayerRecord p = Batter(c.bats, c.atBats, c.hits, c.games, c.leftAtBats);
    // The left at bats given (40, 0 and 90) do not influence the result, since both lines are
    // added up first. For the first case 40 + 60 = 100, and 24.5 rounds down to 24, leaving 76 on
    // the right.
    splits::EstimateRosterSplits(p);
    EXPECT_EQ(p.Batting(1).Get(bl::AtBats), c.wantLeftAtBats) << c.bats;
    EXPECT_EQ(p.Batting(4).Get(bl::AtBats), c.atBats - c.wantLeftAtBats) << c.bats;
    EXPECT_EQ(p.Batting(1).Get(bl::Hits), c.wantLeftHits) << c.bats;
    EXPECT_EQ(p.Batting(4).Get(bl::Hits), c.hits - c.wantLeftHits) << c.bats;
    // Splitting again gives the same lines.
    PlayerRecord again = p;
    // This holds because the first pass keeps the sums: 24 + 76 is again 100, which splits into 24
    // and 76.
    splits::EstimateRosterSplits(again);
    EXPECT_EQ(again.bytes, p.bytes) << c.bats;
  }
}

TEST(SplitBatting, EveryStatisticTakesItsShare) {
  // A right-handed batter with ratio 4: at-bats share 0.315, hits share 0.328.
  PlayerRecord p = Batter("R", 400, 0, 99);
  records::BattingLineView r = p.Batting(4);
  r.Set(bl::Hits, 100);
  r.Set(bl::Doubles, 100);
  r.Set(bl::Triples, 100);
  r.Set(bl::HomeRuns, 100);
  r.Set(bl::RunsBattedIn, 100);
  r.Set(bl::Walks, 100);
  r.Set(bl::Strikeouts, 100);
  r.Set(bl::SacrificeHits, 100);
  r.Set(bl::SacrificeFlies, 100);
  r.Set(bl::HitByPitch, 100);
  r.Set(bl::IntentionalWalks, 100);
  splits::EstimateRosterSplits(p);
  records::ConstBattingLineView l = p.Batting(1);
  EXPECT_EQ(l.Get(bl::AtBats), 126);
  // These take the hits share: 100 x 0.328 is 32.8, rounded down to 32. A braced list in a range
  // loop needs one element type, so a field added to it must have the same type as its neighbours.
  for (auto f : {bl::Hits, bl::RunsBattedIn, bl::Walks}) EXPECT_EQ(l.Get(f), 32);
  for (auto f : {bl::Doubles, bl::Triples, bl::HomeRuns}) EXPECT_EQ(l.Get(f), 32);
  // Strikeouts and the four statistics after them follow the at-bats share instead: 100 x 0.315 is
  // 31.5, rounded down to 31.
  EXPECT_EQ(l.Get(bl::Strikeouts), 31);
  for (auto f : {bl::SacrificeHits, bl::SacrificeFlies, bl::HitByPitch, bl::IntentionalWalks}) EXPECT_EQ(l.Get(f), 31);
  EXPECT_EQ(p.Batting(4).Get(bl::IntentionalWalks), 69);
  // The replay and game sets are not touched.
  EXPECT_TRUE(halvar::testing::LineIsZero(p.Batting(2)));
  EXPECT_TRUE(halvar::testing::LineIsZero(p.Batting(5)));
}

// A pitcher's totals against him and his real line.
struct PitcherCase {
  const char* name;
  int bf, outs, h, bb, hbp, sh, sf;
  // Batters faced and at bats against him after the estimate. Pitcher() does not read these two,
  // so tests that check other values leave them at 0.
  int wantBf, wantAtBats;
};

PlayerRecord Pitcher(const PitcherCase& c) {
  PlayerRecord p;
  p.Set(player::Bats, "R");
  p.Set(player::Throws, "R");
  p.Pitching(1).Set(pl::BattersFaced, c.bf);
  p.Pitching(1).Set(pl::OutsPitched, c.outs);
  records::BattingLineView t = p.RealPitchingTotals();
  t.Set(bl::Hits, c.h);
  t.Set(bl::Walks, c.bb);
  t.Set(bl::HitByPitch, c.hbp);
  t.Set(bl::SacrificeHits, c.sh);
  t.Set(bl::SacrificeFlies, c.sf);
  return p;
}

TEST(SplitPitching, BattersFacedAndAtBatsAgainst) {
  // A rejected count becomes innings x 2.7 plus hits, walks, hit batsmen and sacrifices: 60 outs
  // are 20 innings, so the third row gives 54 + 10 + 4 + 1 + 2 + 1 = 72. At bats are batters faced
  // less everything but the hits, 72 - 8 = 64. Equality passes: 70 is kept against 60 outs + 10
  // hits, while 65 is replaced by 64. In the first row batters faced stays 0 and only the at bats
  // are estimated, 10 x 2.77 = 27.7, rounded to 28.
  const PitcherCase cases[] = {
      {"no data, 30 outs: 2.77 estimate", 0, 30, 0, 0, 0, 0, 0, 0, 28},
      {"BF 0 below 12 hits: 2.7 estimate", 0, 30, 12, 0, 0, 0, 0, 39, 39},
      {"BF 5 below 14 on base", 5, 60, 10, 4, 1, 2, 1, 72, 64},
      {"BF 65 below 60 outs + 10 hits", 65, 60, 10, 0, 0, 0, 0, 64, 64},
      {"BF 70 credible", 70, 60, 10, 0, 0, 0, 0, 70, 70},
      {"50 outs never test the outs rule", 20, 50, 10, 2, 0, 0, 0, 20, 18},
      {"credible BF less the rest", 300, 200, 60, 20, 3, 4, 5, 300, 268},
  };
  for (const auto& c : cases) {
    PlayerRecord roster = Pitcher(c);
    splits::EstimateRosterSplits(roster);
    EXPECT_EQ(roster.Pitching(1).Get(pl::BattersFaced), c.wantBf) << c.name;
    EXPECT_EQ(roster.RealPitchingTotals().Get(bl::AtBats), c.wantAtBats) << c.name;
    // A second record is built because the estimate changes the one it is given; both entries must
    // start from the same input and reach the same figures.
    PlayerRecord table = Pitcher(c);
    splits::EstimateDatabaseSplits(table);
    EXPECT_EQ(table.Pitching(1).Get(pl::BattersFaced), c.wantBf) << c.name;
    EXPECT_EQ(table.RealPitchingTotals().Get(bl::AtBats), c.wantAtBats) << c.name;
  }
}

TEST(SplitPitching, RosterEntryDistrustsSplitLinesWithMoreHitsThanAtBats) {
  // The same figures as the credible row above, so only the right line set below, with 4 hits in 3
  // at bats, can make the roster entry reject the 70.
  PitcherCase c{"", 70, 60, 10, 0, 0, 0, 0, 0, 0};
  PlayerRecord roster = Pitcher(c);
  roster.PitchingAllowed(4).Set(bl::AtBats, 3);
  roster.PitchingAllowed(4).Set(bl::Hits, 4);
  // Copied before either estimate runs, so the table entry sees the same inconsistent line and
  // still keeps 70.
  PlayerRecord table = roster;
  splits::EstimateRosterSplits(roster);
  EXPECT_EQ(roster.Pitching(1).Get(pl::BattersFaced), 64);  // 20 x 2.7 + 10
  splits::EstimateDatabaseSplits(table);
  EXPECT_EQ(table.Pitching(1).Get(pl::BattersFaced), 70);
}

TEST(SplitPitching, LinesAgainstHimComeFromTheTotals) {
  // BF 25 with nothing else gives an at-bats-against total of 25.
  PitcherCase c{"", 25, 0, 0, 0, 0, 0, 0, 0, 0};
  PlayerRecord left = Pitcher(c);
  left.Set(player::Throws, "L");
  left.PitchingAllowed(1).Set(bl::IntentionalWalks, 3);
  left.RealPitchingTotals().Set(bl::Strikeouts, 25);
  splits::EstimateRosterSplits(left);
  EXPECT_EQ(left.RealPitchingTotals().Get(bl::AtBats), 25);
  // 25 x 0.27999999999999997 falls just short of 7 and rounds down to 6. A share written as 0.28
  // would give 7, so the exact double matters here.
  EXPECT_EQ(left.PitchingAllowed(1).Get(bl::AtBats), 6);
  EXPECT_EQ(left.PitchingAllowed(4).Get(bl::AtBats), 19);
  EXPECT_EQ(left.PitchingAllowed(1).Get(bl::Strikeouts), 6);
  EXPECT_EQ(left.PitchingAllowed(1).Get(bl::IntentionalWalks), 3);  // never split

  PitcherCase hundred{"", 100, 0, 0, 0, 0, 0, 0, 0, 0};
  PlayerRecord right = Pitcher(hundred);
  splits::EstimateRosterSplits(right);
  // The same effect for a right-hander: 100 x 0.44999999999999996 gives 44, not 45.
  EXPECT_EQ(right.PitchingAllowed(1).Get(bl::AtBats), 44);
  EXPECT_EQ(right.PitchingAllowed(4).Get(bl::AtBats), 56);

  // A batter who never pitched ends with empty lines against him.
  PlayerRecord batter = Batter("L", 100, 30, 24);
  batter.PitchingAllowed(1).Set(bl::Hits, 5);
  splits::EstimateRosterSplits(batter);
  // The 5 hits set above are gone because the lines against him are rebuilt from the real pitching
  // totals, which are all zero for this player, and not from what the lines held.
  EXPECT_TRUE(halvar::testing::LineIsZero(batter.PitchingAllowed(1)));
  EXPECT_TRUE(halvar::testing::LineIsZero(batter.PitchingAllowed(4)));
  EXPECT_EQ(batter.RealPitchingTotals().Get(bl::AtBats), 0);
}

TEST(SplitPitching, TableEntryFillsEarnedRuns) {
  struct Case {
    // The filled values match 0.95 of the runs, rounded down: 7 gives 6.65 and so 6, 3 gives 2.85
    // and so 2. Two runs are left at 0 earned, and a count already present, the 1 in the third
    // case, is kept.
    int runs, earned, want;
  } cases[] = {{7, 0, 6}, {2, 0, 0}, {7, 1, 1}, {3, 0, 2}, {100, 0, 95}};
  for (const auto& c : cases) {
    PlayerRecord p;
    p.Set(player::Throws, "R");
    p.Set(player::Year, 1980);
    p.Pitching(1).Set(pl::RunsAllowed, c.runs);
    p.Pitching(1).Set(pl::EarnedRuns, c.earned);
    PlayerRecord roster = p;
    splits::EstimateDatabaseSplits(p);
    EXPECT_EQ(p.Pitching(1).Get(pl::EarnedRuns), c.want) << c.runs << " " << c.earned;
    splits::EstimateRosterSplits(roster);
    EXPECT_EQ(roster.Pitching(1).Get(pl::EarnedRuns), c.earned) << "roster entry leaves earned runs";
  }
}

TEST(SplitPitching, TableEntryPassesOverFailingSteps) {
  // Hits plus walks beyond the Integer range: the credibility test counts as
  // met; the estimate is too large for batters faced and the at-bats total,
  // which keep their values; the splits still run.
  PlayerRecord p;
  p.Set(player::Throws, "R");
  p.Set(player::Year, 2003);
  p.Pitching(1).Set(pl::BattersFaced, 0);
  // 30000 outs are 10000 innings, so the estimate is 27000 + 30000 + 5000 = 62000, beyond the
  // Integer limit of 32767.
  p.Pitching(1).Set(pl::OutsPitched, 30000);
  p.RealPitchingTotals().Set(bl::AtBats, 1234);
  p.RealPitchingTotals().Set(bl::Hits, 30000);
  p.RealPitchingTotals().Set(bl::Walks, 5000);
  p.Pitching(1).Set(pl::RunsAllowed, 10);
  splits::EstimateDatabaseSplits(p);
  EXPECT_EQ(p.Pitching(1).Get(pl::BattersFaced), 0);
  EXPECT_EQ(p.RealPitchingTotals().Get(bl::AtBats), 1234);
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::AtBats), 419);  // Down(1234 x 0.34)
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::Hits), 10500);  // Down(30000 x 0.35000000000000003)
  // Shows that the entry carries on to the earned runs after the two steps that could not store
  // their result.
  EXPECT_EQ(p.Pitching(1).Get(pl::EarnedRuns), 9);
}

TEST_F(SplitEstimateTest, RosterEntryWorksOnThePlayerItIsGiven) {
  Roster() = Batter("R", 200, 50, 79);
  // Set to a value chosen by the test so that a change made by the estimate would show in the
  // check below.
  corrections::Shared().EditStatSet = 3;
  EstimatePlayerSplits(Roster());
  EXPECT_EQ(Roster().Batting(1).Get(bl::AtBats), 64);
  EXPECT_EQ(corrections::Shared().EditStatSet, 3) << "the statistic editors' set is left alone";
  EXPECT_TRUE(dialogs_.messages.empty());
  // A player of another slot is split alone.
  TeamLoader().GamePlayers[4][7] = Batter("S", 100, 50, 5);
  EstimatePlayerSplits(TeamLoader().GamePlayers[4][7]);
  EXPECT_EQ(TeamLoader().GamePlayers[4][7].Batting(1).Get(bl::AtBats), 26);
  EXPECT_EQ(Roster().Batting(1).Get(bl::AtBats), 64);
}

TEST_F(SplitEstimateTest, RosterEntryStopsAtAValueThatDoesNotFit) {
  // Doubles of 200 and 100 do not fit a Byte: at bats and hits are split, the
  // doubles and everything after stay, and the user is told whose lines they are.
  PlayerRecord& p = Roster();
  p = Batter("R", 200, 50, 79);
  p.Set(player::FirstName, "Abel");
  p.Set(player::LastName, "Stone");
  p.Batting(1).Set(bl::Doubles, 200);
  p.Batting(4).Set(bl::Doubles, 100);
  p.Batting(4).Set(bl::Walks, 40);
  p.Pitching(1).Set(pl::BattersFaced, 17);
  // The sum of 300 doubles exceeds the Byte limit of 255. The entry reports this through the
  // dialogs and returns, without undoing the steps already done.
  EstimatePlayerSplits(p);
  EXPECT_EQ(p.Batting(1).Get(bl::AtBats), 64);
  // 50 x 0.338 is 16.9, rounded down: this step came before the doubles and its result stays.
  EXPECT_EQ(p.Batting(1).Get(bl::Hits), 16);
  EXPECT_EQ(p.Batting(1).Get(bl::Doubles), 200);
  EXPECT_EQ(p.Batting(4).Get(bl::Doubles), 100);
  EXPECT_EQ(p.Batting(4).Get(bl::Walks), 40);
  // Pitching comes after batting, so the stop at the doubles leaves batters faced as it was.
  EXPECT_EQ(p.Pitching(1).Get(pl::BattersFaced), 17);
  // An assertion that ends the test on failure, because the next line reads the first message and
  // must not do so on an empty list.
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_NE(dialogs_.messages[0].find("Abel Stone"), std::string::npos);
}

TEST_F(SplitEstimateTest, TableEntryWorksOnTheLeagueTable) {
  // A reference, so that the records filled in below are the league's own and not a copy.
  auto& table = League().rules.DatabasePlayers;
  table.resize(10);
  League().rules.DatabasePlayerCount = 9;
  table[7].Set(player::Throws, "L");
  table[7].Set(player::Year, 1950);
  table[7].Pitching(1).Set(pl::BattersFaced, 100);
  table[7].Batting(4).Set(bl::AtBats, 55);
  EstimateDatabasePlayerSplits(table[7]);
  // With no outs, hits or walks the 100 batters faced are credible, and with nothing to subtract
  // they all count as at bats.
  EXPECT_EQ(table[7].RealPitchingTotals().Get(bl::AtBats), 100);
  EXPECT_EQ(table[7].PitchingAllowed(1).Get(bl::AtBats), 33);  // Down(100 x 0.3365)
  EXPECT_EQ(table[7].Batting(4).Get(bl::AtBats), 55);          // batting lines are not its business
  EXPECT_EQ(corrections::Shared().EditStatSet, 1);
}

}  // namespace
}  // namespace halvar::league
