// Balks, passed balls and wild pitches with runners on, and the odd plays with the bases empty.
#include <string>
#include <vector>

#include "engine/finder/bookkeeping_fixture.h"
#include "engine/finder/stages.h"
#include "league/loader/load_pitch_counts.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace pr = records::player;
using testing::Draw;

// The draws of one check for a pitcher and catcher whose lines call for no
// rate correction: balk R(3), R(100); passed ball R(10), R(5), R(2), R(10),
// late-and-close R(3), R(50), R(1000), R(30); wild pitch R(3), R(10), R(100),
// late-and-close R(3), R(40), R(20), R(1000).
enum Slot { kBalkR3, kBalkR100, kPbYear, kPbR5, kPbR2, kPbR10, kPbClose, kPbR50, kPbRoll, kPbR30,
            kWpR3, kWpR10, kWpR100, kWpClose, kWpR40, kWpR20, kWpRoll, kSlots };

class MishapTest : public testing::BookkeepingTest {
 protected:
  void SetUp() override {
    BookkeepingTest::SetUp();
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.Inning = 1;
    g.CurrentPitcher = 1;
    g.FieldersByPosition[2][1] = 1;
    g.FieldersByPosition[2][2] = 2;
    g.BasesOccupied = "1";
    g.RunnerOnBase[1] = 9;
    g.ResultCode = Single;
    // A pitcher with a real season and no balks or wild pitches.
    auto& p = Player(2, 1);
    p.Pitching(1).Set(pl::Games, 30);
    p.Pitching(1).Set(pl::BattersFaced, 800);
    p.Pitching(1).Set(pl::OutsPitched, 20);  // too few outs for the wild-pitch correction
    // A catcher with a real season and no passed balls, rated so he never lets one by.
    auto& c = Player(2, 2);
    c.Set(pr::PassedBallRate, 30);
    c.Set(pr::Year, 1950);
    c.Fielding(2, 1).Set(fl::Games, 100);
    league::DailyStatus().GameEPC[2][1] = 100;
    league::League().teams.TeamTable[4].Set(records::team::Year, 1950);
    league::Game().SideTeamNumber[1] = 4;
  }
  static std::vector<double> Neutral() {
    std::vector<double> v(kSlots, 0.999);
    return v;
  }
};

TEST_F(MishapTest, BalkChanceFollowsTheRealRate) {
  // 10 balks in 1000 batters, a runner on first only: about 7.33 per cent.
  Player(2, 1).Pitching(1).Set(pl::Balks, 10);
  Player(2, 1).Pitching(1).Set(pl::BattersFaced, 1000);
  struct Case {
    int roll;
    int gameBalks;
    int r3;
    ResultCode code;
  };
  for (const Case c : {Case{7, 0, 1, Balk}, Case{8, 0, 1, Single}, Case{1, 3, 3, Single}, Case{1, 2, 3, Balk}}) {
    g.ResultCode = Single;
    Player(2, 1).Pitching(3).Set(pl::Balks, c.gameBalks);
    auto draws = Neutral();
    draws[kBalkR3] = Draw(c.r3, 3);
    draws[kBalkR100] = Draw(c.roll, 100);
    Queue(draws);
    CheckPitchMishap();
    EXPECT_EQ(g.ResultCode, c.code) << "roll " << c.roll << ", balks today " << c.gameBalks;
    EXPECT_EQ(formulas::RandomDrawCount(), static_cast<unsigned>(kSlots));
    formulas::ResetRandomDrawCount();
  }
}

TEST_F(MishapTest, PassedBallsAndTheWalkRule) {
  struct Case {
    const char* what;
    int balls, battingSide, inning;
    ResultCode code;
  };
  const Case cases[] = {
      {"passed ball", 0, 1, 1, PassedBall},
      {"on ball three with four for a walk", 3, 1, 1, Walk},
      {"bottom of the ninth", 0, 2, 9, WildPitch},
      {"top of the ninth", 0, 1, 9, PassedBall},
  };
  for (const auto& c : cases) {
    SetUp();
    Player(2, 2).Set(pr::PassedBallRate, 0);
    g.Balls = c.balls;
    g.BattingSide = c.battingSide;
    g.FieldingSide = 3 - c.battingSide;
    g.Inning = c.inning;
    g.FieldersByPosition[static_cast<std::size_t>(g.FieldingSide)] = g.FieldersByPosition[2];
    Player(g.FieldingSide, 1) = Player(2, 1);
    Player(g.FieldingSide, 2) = Player(2, 2);
    league::DailyStatus().GameEPC[static_cast<std::size_t>(g.FieldingSide)][1] = 100;
    auto draws = Neutral();
    draws[kPbRoll] = Draw(1, 1000);
    Queue(draws);
    CheckPitchMishap();
    EXPECT_EQ(g.ResultCode, c.code) << c.what;
  }
}

TEST_F(MishapTest, EarlyCatcherInHisOwnSeasonLetsSixTimesAsManyBy) {
  // Rate 5: 6 x 1.05 x 0.92 = 5.8 per mille, six times that 34.8; the inning
  // already has an error, so the pitch-in-the-dirt raise does not apply.
  struct Case {
    int catcherYear, clubYear;
    ResultCode code;
  };
  for (const Case c : {Case{1880, 1880, PassedBall}, Case{1880, 1881, Single}, Case{1950, 1950, Single}}) {
    SetUp();
    Player(2, 2).Set(pr::PassedBallRate, 5);
    Player(2, 2).Set(pr::Year, c.catcherYear);
    league::League().teams.TeamTable[4].Set(records::team::Year, c.clubYear);
    g.ErrorsByInning[2][1] = 1;
    auto draws = Neutral();
    draws[kPbYear] = Draw(1, 10);
    draws[kPbRoll] = Draw(30, 1000);
    Queue(draws);
    CheckPitchMishap();
    EXPECT_EQ(g.ResultCode, c.code) << c.catcherYear << " in " << c.clubYear;
    EXPECT_EQ(f.DirtBallMark, 0);
  }
}

TEST_F(MishapTest, TiredCatcherLetsMoreByUnderTheFatigueRule) {
  // Rate 5: 6 x 1.05 = 6.3, tired (6.3 + 10) x 1.2 x 0.92 = 17.99 per mille.
  struct Case {
    int needsRest, rule;
    ResultCode code;
  };
  for (const Case c : {Case{1, 1, PassedBall}, Case{1, 0, Single}, Case{0, 1, Single}}) {
    SetUp();
    Player(2, 2).Set(pr::PassedBallRate, 5);
    league::PitchCountLoad().CatcherNeedsRest[2][2] = c.needsRest;
    league::League().rules.LeagueRules.Set(records::league_rules::CatcherFatigue, c.rule);
    g.ErrorsByInning[2][1] = 1;
    auto draws = Neutral();
    draws[kPbRoll] = Draw(17, 1000);
    Queue(draws);
    CheckPitchMishap();
    EXPECT_EQ(g.ResultCode, c.code) << "rest " << c.needsRest << ", rule " << c.rule;
  }
}

TEST_F(MishapTest, ColdRelieverThrowsAWildPitchOneTimeInTwenty) {
  f.NewPitcherColdness[2] = 2;
  auto draws = Neutral();
  draws[kWpR20] = Draw(1, 20);
  Queue(draws);
  CheckPitchMishap();
  EXPECT_EQ(g.ResultCode, WildPitch);
}

TEST_F(MishapTest, RunnersSentStopPassedBallsAndWildPitchesButNotBalks) {
  g.StealOn = engine::CallState::On;
  auto& p = Player(2, 1);
  p.Pitching(1).Set(pl::Balks, 200);
  p.Pitching(1).Set(pl::Games, 0);            // +50 wild pitches
  Player(2, 2).Fielding(2, 1).Set(fl::Games, 0);  // +20 passed balls, the 1-in-30 draw
  Player(2, 2).Set(pr::PassedBallRate, 0);
  f.NewPitcherColdness[2] = 2;
  formulas::SeedRandom(42);
  int balks = 0;
  for (int k = 0; k < 300; ++k) {
    g.ResultCode = Single;
    CheckPitchMishap();
    EXPECT_TRUE(g.ResultCode == Single || g.ResultCode == Balk) << g.ResultCode;
    balks += g.ResultCode == Balk ? 1 : 0;
  }
  EXPECT_GT(balks, 0);
}

TEST_F(MishapTest, CleanInningMarksAPitchInTheDirt) {
  Queue(Neutral());
  CheckPitchMishap();
  EXPECT_EQ(f.DirtBallMark, 1);
  g.BattingSlot[1] = 4;
  g.BattingOrder[1][4] = 44;
  g.ScorecardColumn[1] = 1;
  *PlateAppearanceTextCell(g, 1, 1, 44) = "E6x";  // the cell of the player in the slot
  Queue(Neutral());
  CheckPitchMishap();
  EXPECT_EQ(f.DirtBallMark, 0);
}

TEST_F(MishapTest, NothingWithTheBasesEmpty) {
  g.BasesOccupied = "";
  CheckPitchMishap();
  EXPECT_EQ(formulas::RandomDrawCount(), 0u);
  EXPECT_EQ(g.ResultCode, Single);
}

TEST_F(MishapTest, OddPlaysWithTheBasesEmpty) {
  struct Case {
    int draw;
    ResultCode code;
  };
  const Case cases[] = {{1, OddEmptyExtra}, {2, OddEmptyExtra}, {3, OddEmptyOut},
                        {7, OddEmptyOut},   {8, OddEmptyHit},   {10, OddEmptyHit}};
  for (const auto& c : cases) {
    SetUp();
    g.BasesOccupied = "";
    Queue({Draw(c.draw, 10)});
    PickOddPlayBasesEmpty();
    EXPECT_EQ(g.ResultCode, c.code) << c.draw;
  }
  for (const bool bunt : {true, false}) {
    SetUp();
    g.BasesOccupied = bunt ? "" : "2";
    g.SacrificeBuntOn = bunt ? engine::CallState::On : engine::CallState::Off;
    PickOddPlayBasesEmpty();
    EXPECT_EQ(g.ResultCode, Single);
    EXPECT_EQ(formulas::RandomDrawCount(), 0u);
  }
}

}  // namespace
}  // namespace halvar::engine
