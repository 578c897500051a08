// Runners left on base and the fielders' outs by position, credited from the play's before and after.
#include <gtest/gtest.h>

#include "engine/pitch/game_services_test_support.h"
#include "engine/core/game_state.h"
#include "league/files/team_slots.h"
#include "records/extra_player_record.h"
#include "records/playoff_stats_record.h"
#include "records/stat_lines.h"
#include "support/calls.h"

namespace halvar::engine::testing_services {
namespace {

using enum ResultCode;

namespace extra = records::player_extra;

records::PlayerExtraRecord& Extra(int side, int player) {
  return league::TeamLoader().GamePlayers2[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)];
}

class CreditsTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    Finder().PlateAppearanceSide = 1;
    Finder().PlateAppearanceBatter = 5;
    GameState& g = TheGame();
    g.BattingSide = 1;
    g.FieldingSide = 2;
    for (int p = 1; p <= 9; ++p) g.FieldersBeforePlay[static_cast<std::size_t>(p)] = 20 + p;
  }
};

TEST_F(CreditsTest, LeftOnBaseByPlay) {
  const struct {
    ResultCode code;
    const char* bases;
    int outsBefore, outsAfter, scored;
    const char* steal;
    int noCredit;
    int credited;
  } cases[] = {
      {Strikeout, "123", 0, 1, 0, "N", 0, 3},        // bases loaded strikeout
      {GroundBall, "123", 2, 3, 0, "N", 0, 3},       // inning-ending ground out
      {Ball, "123", 1, 2, 0, "N", 0, 0},     // a runner out on a ball credits nothing
      {Strike, "1", 1, 2, 0, "N", 0, 0},
      {WildPitch, "1", 1, 2, 0, "N", 0, 0},
      {PassedBall, "1", 1, 2, 0, "N", 0, 0},
      {BalkSpelledOut, "1", 1, 2, 0, "N", 0, 0},
      {FlyOut, "23", 0, 1, 1, "N", 0, 0},        // sacrifice fly that scored one
      {FlyOut, "23", 0, 1, 0, "N", 0, 2},
      {GroundBall, "1", 0, 2, 0, "N", 0, 1},         // double play with a runner on first
      {GroundBall, "1", 0, 2, 0, "N", 1, 0},         // ... the ground-ball results said no credit
      {Strikeout, "1", 0, 1, 0, "Y", 0, 0},          // a steal was on
      {Single, "12", 0, 0, 0, "N", 0, 0},         // no out
      {Strikeout, "", 0, 1, 0, "N", 0, 0},
      {GroundBall, "1", 0, 1, 2, "N", 0, 0},         // more scored than were on: nothing
  };
  for (const auto& c : cases) {
    Extra(1, 5) = {};
    GameState& g = TheGame();
    g.ResultCode = c.code;
    g.BasesBeforePlay = c.bases;
    g.OutsBeforePlay = c.outsBefore;
    g.Outs = c.outsAfter;
    g.RunnersScoredOnPlay = c.scored;
    g.StealOn = halvar::testing::CallOf(c.steal);
    g.GroundBallNoLeftOnBase = c.noCredit;
    CreditLeftOnBase();
    EXPECT_EQ(Extra(1, 5).Get(extra::LeftOnBase), c.credited) << c.code << " " << c.bases;
    EXPECT_EQ(Extra(1, 5).Get(extra::LeftOnBaseGame), c.credited) << c.code << " " << c.bases;
  }
}

TEST_F(CreditsTest, EveryFielderAtThePitchGetsThePlaysOuts) {
  GameState& g = TheGame();
  g.OutsBeforePlay = 0;
  g.Outs = 2;
  // The pitcher has the play's outs pitched already; his position outs lag behind.
  auto& pitcher = league::TeamLoader().GamePlayers[2][21];
  pitcher.Pitching(3).Set(records::pitching_line::OutsPitched, std::int16_t{2});
  g.FieldersByPosition[2][7] = 99;  // a change after the pitch does not matter
  CreditFieldersWithOuts();
  for (int p = 1; p <= 9; ++p) {
    EXPECT_EQ(Extra(2, 20 + p).Get(extra::DefenseCounts(p, 2)), 2) << p;
    EXPECT_EQ(Extra(2, 20 + p).Get(extra::DefenseCounts(p, 3)), 2) << p;
  }
  // A second call for the same play finds the pitcher's outs even and adds nothing.
  CreditFieldersWithOuts();
  EXPECT_EQ(Extra(2, 27).Get(extra::DefenseCounts(7, 3)), 2);
}

TEST_F(CreditsTest, NoOutNoCredit) {
  GameState& g = TheGame();
  g.OutsBeforePlay = 1;
  g.Outs = 1;
  CreditFieldersWithOuts();
  EXPECT_EQ(Extra(2, 22).Get(extra::DefenseCounts(2, 2)), 0);
}

// In a playoff game the playoff record takes both: its left-on-base byte,
// held at 200 before the addition, and its outs by position.
TEST_F(CreditsTest, APlayoffGameCreditsThePlayoffRecord) {
  namespace ps = records::playoff_stats;
  engine::TheGame().Today.playoff = true;
  auto& playoff = league::TeamLoader().GamePlayoffStats;
  GameState& g = TheGame();
  g.ResultCode = Strikeout;
  g.BasesBeforePlay = "123";
  g.OutsBeforePlay = 0;
  g.Outs = 1;
  g.RunnersScoredOnPlay = 0;
  g.StealOn = halvar::testing::CallOf("N");
  CreditLeftOnBase();
  EXPECT_EQ(playoff[1][5].Get(ps::LeftOnBase), 3);
  EXPECT_EQ(Extra(1, 5).Get(extra::LeftOnBase), 0) << "the season's lines are left alone";
  playoff[1][5].Set(ps::LeftOnBase, 250);
  CreditLeftOnBase();
  EXPECT_EQ(playoff[1][5].Get(ps::LeftOnBase), 203);

  g.Outs = 2;
  g.OutsBeforePlay = 0;
  playoff[2][21].Pitching().Set(records::pitching_line::OutsPitched, std::int16_t{2});
  CreditFieldersWithOuts();
  for (std::size_t p = 1; p <= 9; ++p) {
    EXPECT_EQ(playoff[2][20 + p].Get(ps::DefensiveOuts, p), 2) << p;
    EXPECT_EQ(Extra(2, static_cast<int>(20 + p)).Get(extra::DefenseCounts(static_cast<int>(p), 2)), 0) << p;
  }
  // Called again for the same play, the pitcher's outs are even: nothing more.
  CreditFieldersWithOuts();
  EXPECT_EQ(playoff[2][27].Get(ps::DefensiveOuts, 7), 2);
  engine::TheGame().Today.playoff = false;
}

}  // namespace
}  // namespace halvar::engine::testing_services
