// The bookkeeping between plays: the pitchers-used lists, the computer's
// pitching change in a quick step, the hand-on to the next-play set-up, and
// the alignment labels, and the late defensive replacement's turn.
#include <gtest/gtest.h>

#include "engine/core/after_play_view.h"
#include "engine/manager/manager_seams.h"
#include "engine/pitch/after_play_internal.h"
#include "engine/pitch/step_stages.h"
#include "engine/pitch/step_test_support.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/ratings/default_manager.h"
#include "platform/binding.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

using testing::StepFixture;

class AfterPlayMovesTest : public StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    auto& g = TheGame();
    g.PitchersUsed[1][1] = 1;
    g.PitchersUsed[2][1] = 1;
    g.GameType = league::GameKind::Exhibition;  // no ticker
  }
};

TEST_F(AfterPlayMovesTest, ANewPitcherIsListedOnceHoweverManyPassesRun) {
  auto& g = TheGame();
  g.FieldersByPosition[2][1] = 12;
  for (int pass = 0; pass < 3; ++pass) KeepPitchersUsedList();
  EXPECT_EQ(g.PitchersUsedCount[2], 2);
  EXPECT_EQ(g.PitchersUsed[2][2], 12);
  EXPECT_EQ(g.PitchersUsedCount[1], 1);
}

// A long extra-inning game in which the home side changes pitchers after
// every batter: each one is listed once, in order, well past the 30th; past
// the list's 100th entry the last one follows the mound without running over.
TEST_F(AfterPlayMovesTest, ALongGameListsEveryPitcherItUses) {
  auto& g = TheGame();
  const auto changeTo = [&](int pitcher) {
    g.FieldersByPosition[2][1] = pitcher;
    for (int pass = 0; pass < 3; ++pass) KeepPitchersUsedList();
  };
  for (int p = 2; p <= 45; ++p) changeTo(p);
  ASSERT_EQ(g.PitchersUsedCount[2], 45);
  for (int k = 1; k <= 45; ++k) EXPECT_EQ(g.PitchersUsed[2][static_cast<std::size_t>(k)], k) << k;
  EXPECT_EQ(g.PitchersUsed[2][46], 0);

  // The same pitchers coming back fill the list to its end, and no further.
  for (int p = 46; p <= 100; ++p) changeTo(p - 40);
  ASSERT_EQ(g.PitchersUsedCount[2], kPitchersUsedPlaces);
  EXPECT_EQ(g.PitchersUsed[2][kPitchersUsedPlaces], 60);
  changeTo(61);
  changeTo(62);
  EXPECT_EQ(g.PitchersUsedCount[2], kPitchersUsedPlaces);
  EXPECT_EQ(g.PitchersUsed[2][kPitchersUsedPlaces], 62);
  EXPECT_EQ(g.PitchersUsed[2][kPitchersUsedPlaces - 1], 59);
}

TEST_F(AfterPlayMovesTest, QuickStepAsksForAPitchingChangeAtANewAppearanceOnly) {
  auto& g = TheGame();
  int asked = 0;
  const platform::ScopedSeam counted(after_play_seam::DecidePitchingChange, [&] { ++asked; });
  g.ScreenlessPlay = 1;
  struct Case {
    ResultCode code;
    int balls;
    int asked;
  };
  const Case cases[] = {{Single, 0, 1}, {Ball, 1, 0}, {GroundBall, 0, 1}, {Foul, 0, 0}};
  for (const auto& c : cases) {
    asked = 0;
    g.ResultCode = c.code;
    g.Balls = c.balls;
    g.Strikes = 0;
    RunAfterPlayStage();
    EXPECT_EQ(asked, c.asked) << c.code;
  }
  g.ScreenlessPlay = 0;
  asked = 0;
  g.ResultCode = Single;
  RunAfterPlayStage();
  EXPECT_EQ(asked, 0) << "a shown game asks through the next-play set-up";
}

TEST_F(AfterPlayMovesTest, APinchHitterTheDefenceMayAnswerHandsTheNextPlayOnOnce) {
  auto& g = TheGame();
  g.ScreenlessPlay = 1;
  bool sendOne = true;
  const platform::ScopedSeam sends(after_play_seam::DecidePinchHitter, [&] {
    if (sendOne) g.PinchHitResponse[1] = 1;
  });
  struct SetUpView : AfterPlayView {
    void SetUpNextPlay() override { ++setUps; }
    int setUps = 0;
  } view;
  const platform::ScopedBinding<AfterPlayView> bound{AfterPlayViewBinding(), view};
  const int& setUps = view.setUps;
  g.BattingOrder[1][1] = 0;  // an empty slot asks at once
  g.ResultCode = Single;
  EXPECT_TRUE(RunAfterPlayStage());
  EXPECT_EQ(g.PlayCallTurn, engine::PlayCallTurn::Defense);
  EXPECT_EQ(setUps, 1);
  // The next play, with nobody sent, runs on to its end: a mark left standing
  // ended every later play before the pitching mode was reset.
  sendOne = false;
  g.PlayCallTurn = engine::PlayCallTurn::Offense;
  EXPECT_FALSE(RunAfterPlayStage());
  EXPECT_EQ(setUps, 1);
  EXPECT_EQ(g.PinchHitResponse[1], 0);
}

// The quick step asks about a pinch hitter for a weak hitter late in the
// game, once his manager's "PH For Batters" inning has come, and for a batter
// who never hits against this hand, whatever the inning.
TEST_F(AfterPlayMovesTest, QuickStepConsidersWeakHittersAndNeverHitMarks) {
  auto& g = TheGame();
  g.ScreenlessPlay = 1;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.RegulationInnings = 9;
  g.PitcherHand = 2;
  int asked = 0;
  const platform::ScopedSeam counted(after_play_seam::DecidePinchHitter, [&] { ++asked; });
  g.BattingSlot[1] = 3;  // the first baseman
  auto& batter = Player(1, 3);
  batter.Set(records::player::Bats, "L");  // no platoon reason against the right-hander
  struct Case {
    int inning, hits, setting, neverVsRighty;
    int asked;
    const char* what;
    int innings = 9;
  };
  const Case cases[] = {
      {7, 20, 4, 0, 1, "on base .236 in the 7th, PH from the 6th"},
      {6, 20, 4, 0, 1, "the 6th is after the 5th"},
      {5, 20, 8, 0, 0, "not after the 5th inning"},
      {7, 40, 4, 0, 0, "on base .425 is no weak hitter"},
      {7, 20, 1, 0, 0, "PH only from the 9th"},
      {7, 20, 0, 0, 0, "manager never pinch-hits for batters"},
      {2, 40, 0, 1, 1, "never hits against right-handers"},
      {7, 20, 1, 0, 0, "the 9th is the 9th in a seven-inning game too", 7},
      {6, 20, 4, 0, 1, "and the 6th the 6th", 7},
  };
  for (const auto& c : cases) {
    asked = 0;
    g.Inning = c.inning;
    g.RegulationInnings = c.innings;
    auto line = batter.Batting(4);
    line.Set(records::batting_line::AtBats, std::int16_t{100});
    line.Set(records::batting_line::Hits, static_cast<std::int16_t>(c.hits));
    line.Set(records::batting_line::Walks, std::int16_t{5});
    batter.Set(records::player::NeverHitVsRighty, static_cast<std::uint8_t>(c.neverVsRighty));
    league::League().teams.ManagerTable[1].Set(records::manager::OffenseSettings, 8,
                                               static_cast<std::uint8_t>(c.setting));
    g.ResultCode = Single;
    g.Balls = g.Strikes = 0;
    RunAfterPlayStage();
    EXPECT_EQ(asked, c.asked) << c.what;
  }
}

// A pinch hitter who stayed in the order while his side takes the field
// loses the entry whoever manages the side; a human then places him.
TEST_F(AfterPlayMovesTest, APinchHitterLeftInTheFieldLosesHisEntryWhoeverManages) {
  auto& g = TheGame();
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.ManagerKind[1] = league::ManagerKind::Computer;
  g.ManagerKind[2] = league::ManagerKind::Human;
  g.ScreenlessPlay = 0;
  g.ResultCode = Single;
  g.SlotPositions[2][4] = 11;
  RunAfterPlayStage();
  EXPECT_EQ(g.SlotPositions[2][4], 0);
}

TEST_F(AfterPlayMovesTest, NothingMovesAfterTheGameIsOver) {
  auto& g = TheGame();
  g.ScreenlessPlay = 1;
  g.GameOver = true;
  int asked = 0;
  const platform::ScopedSeam counted(after_play_seam::DecidePinchHitter, [&] { ++asked; });
  g.BattingOrder[1][1] = 0;
  EXPECT_FALSE(RunAfterPlayStage());
  EXPECT_EQ(asked, 0);
}

TEST_F(AfterPlayMovesTest, AlignmentLabelsAndTheOutfieldFromTheNextToLastInning) {
  struct LabelView : AfterPlayView {
    std::string infield, outfield;
    bool visible = false;
    void SetAlignmentLabels(const std::string& i, const std::string& o, bool v) override {
      infield = i;
      outfield = o;
      visible = v;
    }
  } view;
  const platform::ScopedBinding<AfterPlayView> bound{AfterPlayViewBinding(), view};
  auto& g = TheGame();
  g.ManagerKind[1] = league::ManagerKind::Human;
  g.ScreenlessPlay = 0;
  g.RegulationInnings = 9;
  g.Inning = 7;
  RunStepEpilogue();
  EXPECT_EQ(view.infield, "Infield: NORMAL");
  EXPECT_FALSE(view.visible);
  g.Inning = 8;
  g.DiamondStyle = 1;
  g.InfieldAlignment = InfieldAlign::In;
  g.OutfieldAlignment = OutfieldAlign::NoDoubles;
  RunStepEpilogue();
  EXPECT_EQ(view.infield, "IN");
  EXPECT_EQ(view.outfield, "OF: ND");
  EXPECT_TRUE(view.visible);
  EXPECT_EQ(g.PitchingMode, engine::PitchingMode::Normal);
  EXPECT_EQ(g.PickoffThrow, engine::CallState::Off);
}

}  // namespace
}  // namespace halvar::engine

namespace halvar::engine {
namespace {

// The replacement is asked for once the manager's inning has come, with a
// lead of 1 to 4 at the start of a half-inning, and only for a fielder marked
// to be pulled or not kept whose range is at most a draw of 1 to 5.
TEST_F(AfterPlayMovesTest, TheLateDefensiveReplacementWaitsForItsInningAndAWeakFielder) {
  namespace pr = records::player;
  struct Case {
    const char* what;
    int inning, setting, lead;
    int weakRange;  // the shortstop's; everyone else has 9
    bool pull, keep;  // the shortstop's marks
    bool asked;
  };
  const Case cases[] = {
      {"the third inning with the eighth set", 3, 2, 2, 1, false, false, false},
      {"the eighth inning with the eighth set", 8, 2, 2, 1, false, false, true},
      {"no fielder weak enough", 8, 2, 2, 9, false, false, false},
      {"a fielder marked to be pulled", 8, 2, 2, 9, true, false, true},
      {"a weak fielder marked to be kept", 8, 2, 2, 1, false, true, false},
      {"never", 9, 0, 1, 1, false, false, false},
      {"no inning limit", 3, 99, 1, 1, false, false, true},
      {"a lead of five", 8, 2, 5, 1, false, false, false},
      {"no lead", 8, 2, 0, 1, false, false, false},
  };
  auto& g = TheGame();
  g.ScreenlessPlay = 1;
  g.RegulationInnings = 9;
  g.FieldingSide = 2;
  g.BattingSide = 1;
  int asked = 0;
  const platform::ScopedSeam counted(manager_seam::DecideDefensiveReplacement, [&] { ++asked; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g.Inning = c.inning;
    g.RunsBySide[1] = 3;
    g.RunsBySide[2] = 3 + c.lead;
    league::League().teams.ManagerTable[2].Set(records::manager::OffenseSettings,
                                                static_cast<std::size_t>(league::strategy::kLateDefensiveSubs),
                                                static_cast<std::uint8_t>(c.setting));
    for (int pos = 2; pos <= 9; ++pos) {
      auto& fielder = Player(2, pos);
      const int range = pos == 6 ? c.weakRange : 9;
      fielder.Set(pr::RangeRating, static_cast<std::size_t>(pos), static_cast<std::uint8_t>(range));
      fielder.Set(pr::PullForLateInningDefence, std::uint8_t{pos == 6 && c.pull});
      fielder.Set(pr::DontPullForLateInningDefence, std::uint8_t{pos == 6 && c.keep});
    }
    asked = 0;
    ConsiderLateDefence();
    EXPECT_EQ(asked, c.asked ? 1 : 0);
  }
}

// The fielders 2..9 each take a draw before the inning, the score or the
// half-inning can drop the replacement.
TEST_F(AfterPlayMovesTest, TheLateDefensiveReplacementDrawsForEachFielderFirst) {
  auto& g = TheGame();
  g.ScreenlessPlay = 1;
  g.RegulationInnings = 9;
  g.FieldingSide = 2;
  g.BattingSide = 1;
  g.Inning = 3;
  g.RunsBySide[1] = g.RunsBySide[2] = 3;  // no lead: dropped
  int asked = 0;
  const platform::ScopedSeam counted(manager_seam::DecideDefensiveReplacement, [&] { ++asked; });
  const auto before = formulas::RandomDrawCount();
  ConsiderLateDefence();
  EXPECT_EQ(formulas::RandomDrawCount() - before, 8u);
  EXPECT_EQ(asked, 0);
  g.ScreenlessPlay = 0;
  g.ManagerKind[2] = league::ManagerKind::Human;
  const auto shown = formulas::RandomDrawCount();
  ConsiderLateDefence();
  EXPECT_EQ(formulas::RandomDrawCount(), shown) << "a shown human side is not looked at";
}

}  // namespace
}  // namespace halvar::engine
