// The half-inning end, extra innings with their runner on second, the
// designated hitter kept in, the spectator pause and the bullpen passes.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/after_play_view.h"
#include "engine/core/finder_state.h"
#include "engine/manager/pitching/pitching_state.h"
#include "engine/pitch/after_play_internal.h"
#include "league/loader/daily_status.h"
#include "engine/pitch/step_test_support.h"
#include "records/game_setup_record.h"

namespace halvar::engine {
namespace {

using testing::StepFixture;
namespace lr = records::league_rules;

// Each test calls the between-play functions directly instead of playing pitches. ThirdOut sets up
// the moment before a side switch, EndHalfInning acts on it, and the checks read the shared game,
// finder and pitching-manager state. The game is a screenless one of nine regulation innings
// unless a test changes that.
class HalfInningTest : public StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    auto& g = TheGame();
    g.RegulationInnings = 9;
    g.ScreenlessPlay = 1;
  }
  static void SetRunnerRule(int on) { league::League().rules.LeagueRules.Set(lr::ExtraInningsRunnerOnSecond, static_cast<std::uint8_t>(on)); }
  // Sets the inning, the sides and the outs and nothing else, so runners, count and runs keep what
  // the test gave them. Sides are numbered 1 and 2, so 3 - side is the other one.
  static void ThirdOut(int inning, int side) {
    auto& g = TheGame();
    g.Inning = inning;
    g.BattingSide = side;
    g.FieldingSide = 3 - side;
    g.Outs = 3;
  }
};

TEST_F(HalfInningTest, ThirdOutWithTheBasesLoadedSwitchesSidesAndClearsEverything) {
  auto& g = TheGame();
  ThirdOut(4, 1);
  for (int b = 1; b <= 3; ++b) {
    g.RunnerOnBase[S(b)] = b + 3;
    g.ResponsiblePitcher[S(b)] = 1;
    g.ChargedPitcher[S(b)] = 1;
    g.ReachedOnError[S(b)] = 1;
  }
  g.RunnerOnBase[6] = 2;  // a runner who scored, still on the track
  g.Balls = 2;
  g.Strikes = 1;
  // A pickoff made the third out with the batter's plate appearance three pitches old.
  Finder().PlateAppearancePitchCount = 3;
  Finder().PlateAppearancePitches = 3;
  g.BasesOccupied = "123";
  g.StealOn = g.HitAndRunOn = engine::CallState::On;
  g.RunnersGoing[1] = 1;
  // Five plays already logged, so the two entries the half-inning's end adds land in places 6 and
  // 7.
  g.PlayLogCount = 5;
  PitchingManager().PinchHittersThisHalfInning = 2;
  EndHalfInning();
  EXPECT_EQ(PitchingManager().PinchHittersThisHalfInning, 0);
  EXPECT_EQ(g.BattingSide, 2);
  EXPECT_EQ(g.FieldingSide, 1);
  EXPECT_EQ(g.Inning, 4);
  EXPECT_EQ(g.Outs, 0);
  EXPECT_EQ(g.Balls + g.Strikes, 0);
  EXPECT_EQ(Finder().PlateAppearancePitchCount, 0) << "the next side's leadoff man starts his own";
  EXPECT_EQ(Finder().PlateAppearancePitches, 0);
  EXPECT_TRUE(g.HalfInningOver);
  EXPECT_EQ(g.ExtraInningStart, 0);
  EXPECT_EQ(g.RunnerOnBase, ByRunnerSlot<std::int32_t>{});
  EXPECT_EQ(g.ResponsiblePitcher, ByRunnerSlot<std::int32_t>{});
  EXPECT_EQ(g.ReachedOnError, ByRunnerSlot<std::int32_t>{});
  EXPECT_TRUE(g.BasesOccupied.empty());
  EXPECT_EQ(g.StealOn, engine::CallState::Off);
  EXPECT_EQ(g.HitAndRunOn, engine::CallState::Off);
  EXPECT_EQ(g.RunnersGoing[1], 0);
  ASSERT_EQ(g.PlayLogCount, 7);
  // The two closing entries carry 99 and 199 in Inning, not the 4 that was being played, so code
  // reading the log must not take that field for a real inning in them.
  EXPECT_EQ(g.PlayLog[6].Inning, 99);
  EXPECT_EQ(g.PlayLog[7].Inning, 199);
  EXPECT_EQ(g.PlayLog[7].Description.substr(0, 2), "4-");
}

// Two outs leave the sides and the pinch-hitter count alone, but the call still rebuilds
// BasesOccupied: the test puts a runner in RunnerOnBase[1] only and finds "1" in the string.
TEST_F(HalfInningTest, FewerThanThreeOutsCloseNothing) {
  auto& g = TheGame();
  ThirdOut(4, 1);
  g.Outs = 2;
  g.RunnerOnBase[1] = 3;
  PitchingManager().PinchHittersThisHalfInning = 1;
  EndHalfInning();
  EXPECT_EQ(PitchingManager().PinchHittersThisHalfInning, 1);
  EXPECT_EQ(g.BattingSide, 1);
  EXPECT_FALSE(g.HalfInningOver);
  EXPECT_EQ(g.BasesOccupied, "1");
}

// The first four numbers are the state at the third out, the last three what must follow.
// runnerOnSecond is a batting slot, with 0 for an empty base.
struct InningEndCase {
  const char* name;
  int regulation, inning, side, rule;
  int nextInning, extraStart, runnerOnSecond;
};

// The visitors' lead-off man is in slot 4, so the batter before him is slot 3;
// the home side's is in slot 7, so its runner is slot 6.
TEST_F(HalfInningTest, InningEndsAndTheExtraInningRunner) {
  // An extra inning is one past the case's own regulation length: the bottom of the 7th leads to
  // the 8th, which is extra when regulation is 7, while the bottom of the 8th leads to an ordinary
  // 9th when it is 9. ExtraInningStart is 1 with the rule off too; the rule decides only about the
  // runner.
  const InningEndCase cases[] = {
      {"top of the 9th", 9, 9, 1, 1, 9, 0, 0},
      {"bottom of the 9th, rule on", 9, 9, 2, 1, 10, 1, 3},
      {"bottom of the 9th, rule off", 9, 9, 2, 0, 10, 1, 0},
      {"bottom of the 8th, rule on", 9, 8, 2, 1, 9, 0, 0},
      {"bottom of the 7th of a seven-inning game", 7, 7, 2, 1, 8, 1, 3},
      {"top of the 10th, rule on: the home side gets its runner", 9, 10, 1, 1, 10, 1, 6},
  };
  for (const auto& c : cases) {
    auto& g = TheGame();
    SetRunnerRule(c.rule);
    g.RegulationInnings = c.regulation;
    ThirdOut(c.inning, c.side);
    g.BattingSlot[1] = 4;
    g.BattingSlot[2] = 7;
    // All cases run on one game, so the runner placed by the case before is taken off first.
    g.RunnerOnBase = {};
    EndHalfInning();
    EXPECT_EQ(g.Inning, c.nextInning) << c.name;
    EXPECT_EQ(g.ExtraInningStart, c.extraStart) << c.name;
    const int expected = c.runnerOnSecond;
    EXPECT_EQ(g.RunnerOnBase[2], expected) << c.name;
    EXPECT_EQ(g.BasesOccupied, expected ? "2" : "") << c.name;
    if (expected) {
      // FieldingSide is read after the switch, so this is the pitcher who now faces the runner,
      // not the one whose side has just gone in to bat.
      EXPECT_EQ(Finder().UnearnedRunnerPitcher[2], g.FieldersByPosition[S(g.FieldingSide)][1]) << c.name;
    }
  }
}

TEST_F(HalfInningTest, TheExtraInningRunnerSkipsThePitcherAndAPlayerOutOfTheGame) {
  auto& g = TheGame();
  SetRunnerRule(1);
  ThirdOut(9, 2);
  g.BattingSlot[1] = 1;  // the slot before is 9
  // Slot 9 would be the runner, but its man plays position 1, the pitcher, so the search steps
  // back once more to slot 8.
  g.SlotPositions[1][9] = 1;
  EndHalfInning();
  EXPECT_EQ(g.RunnerOnBase[2], 8);

  // Second search: the lead-off slot is 5, so slot 4 comes first, is passed over as out of the
  // game, and slot 3 gets the base. Slot 9 goes back to a fielder's position so the pitcher rule
  // plays no part.
  ThirdOut(10, 2);
  g.BattingSlot[1] = 5;
  g.SlotPositions[1][9] = 9;
  league::TeamLoader().OutOfGame[1][4] = 1;
  EndHalfInning();
  EXPECT_EQ(g.RunnerOnBase[2], 3);
}

// The lead-off mark stands from a half inning's end to the next play, whatever
// that play is: a throw-over opening the tenth takes it from the batter.
TEST_F(HalfInningTest, AThrowOverOpeningAHalfInningTakesTheLeadOffMark) {
  auto& g = TheGame();
  SetRunnerRule(1);
  ThirdOut(9, 2);
  g.ResultCode = ResultCode::Strikeout;
  EndPlateAppearance();
  EndHalfInning();
  // The throw-over below needs a runner on base before any play of the inning, and the
  // extra-inning rule supplies one.
  ASSERT_GT(g.RunnerOnBase[2], 0);
  EXPECT_EQ(g.LeadoffBatterUp, 1) << "a half inning ended";
  g.ResultCode = ResultCode::Pickoff;
  g.PickoffThrow = CallState::On;
  EndPlateAppearance();
  // Outs went back to 0 at the switch, so this second call closes nothing and cannot set the
  // lead-off mark again.
  EndHalfInning();
  EXPECT_EQ(g.Outs, 0);
  EXPECT_EQ(g.LeadoffBatterUp, 0) << "the throw-over was a play";
}

TEST_F(HalfInningTest, MoundTripsGrowFromTheTenthInning) {
  auto& g = TheGame();
  league::League().rules.LeagueRules.Set(lr::MoundTrips, std::uint8_t{3});
  // Starting from zero shows the additions by themselves. The end of the 8th leads to the 9th and
  // adds nothing, not even the rule's 3; the end of the 9th leads to the 10th and gives each side
  // one trip.
  g.MoundTripsLeft[1] = g.MoundTripsLeft[2] = 0;
  ThirdOut(8, 2);
  EndHalfInning();
  EXPECT_EQ(g.MoundTripsLeft[1], 0);
  ThirdOut(9, 2);
  EndHalfInning();
  EXPECT_EQ(g.MoundTripsLeft[1], 1);
  EXPECT_EQ(g.MoundTripsLeft[2], 1);
}

TEST_F(HalfInningTest, SpectatorPauseAsksAndANoHandsBothSidesToTheUser) {
  // Answers no to every question and keeps the last text asked, so the test can check the wording
  // as well as the effect of the refusal.
  struct NoDialogs : platform::Dialogs {
    void Message(std::string_view, std::string_view) override {}
    bool Ask(std::string_view text, std::string_view, bool) override {
      asked = std::string(text);
      return false;
    }
    void SetBusy(bool) override {}
    std::string asked;
  } dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), dialogs};
  league::League().setup.GameSetup.Set(records::game_setup::PauseEachInningSpectator, std::uint8_t{1});
  auto& g = TheGame();
  g.ScreenlessPlay = 0;
  // The third out in the bottom of the 5th completes five innings. The question has to say 5
  // although the game is moving on to the 6th.
  ThirdOut(5, 2);
  EndHalfInning();
  EXPECT_EQ(dialogs.asked, "There have been 5 innings completed. Continue in spectator mode?");
  EXPECT_TRUE(g.ManagerKind[1] == league::ManagerKind::Human && g.ManagerKind[2] == league::ManagerKind::Human);
  // The binding refers to the local dialogs object, so it must end while that object is still
  // alive.
  dialogsBound.reset();
}

TEST_F(HalfInningTest, APinchHitterInTheDesignatedHittersSlotBecomesTheDesignatedHitter) {
  auto& g = TheGame();
  g.UseDH = true;
  g.DesignatedHitterSlot[2] = 6;
  // Position 11 marks a pinch hitter. In the designated hitter's slot it turns into 10, and the
  // man batting there, 14, is also entered under position 10 among the fielders, so both tables
  // agree.
  g.SlotPositions[2][6] = 11;
  g.BattingOrder[2][6] = 14;
  g.SlotPositions[2][7] = 12;  // not the designated hitter's slot
  EndHalfInning();
  EXPECT_EQ(g.SlotPositions[2][6], 10);
  EXPECT_EQ(g.FieldersByPosition[2][10], 14);
  EXPECT_EQ(g.SlotPositions[2][7], 12);
}

// Earned runs of the half-inning made unearned by an error: the pitcher gives
// back what the counter allows and never goes below zero.
TEST_F(HalfInningTest, AnErrorInTheInningGivesBackEarnedRuns) {
  auto& g = TheGame();
  ThirdOut(3, 1);
  g.RunsByInning[1][3] = 2;
  g.RunsBySide[1] = 2;
  g.ErrorsByInning[2][3] = 1;
  // Both scorers reached on an error and are charged to pitcher 1, so two runs qualify to become
  // unearned.
  for (int slot : {4, 5}) {
    g.RunScored[S(slot)] = 1;
    g.ResponsiblePitcher[S(slot)] = 1;
    g.RunnerOnBase[S(slot)] = slot;
    g.ReachedOnError[S(slot)] = 1;
  }
  // The game line has just one earned run to give, so one is taken and not two: 1 becomes 0, and
  // the replay total drops by the same one, from 30 to 29.
  auto game = Player(2, 1).Pitching(records::stat_set::kGame);
  game.Set(records::pitching_line::EarnedRuns, std::int16_t{1});
  Player(2, 1).Pitching(records::stat_set::kReplay).Set(records::pitching_line::EarnedRuns, std::int16_t{30});
  EndHalfInning();
  EXPECT_EQ(Player(2, 1).Pitching(records::stat_set::kGame).Get(records::pitching_line::EarnedRuns), 0);
  EXPECT_EQ(Player(2, 1).Pitching(records::stat_set::kReplay).Get(records::pitching_line::EarnedRuns), 29);
}

// Adds the warm-up rule to the half-inning fixture. The helpers work on side 2: SetStarts gives a
// pitcher his real-life record, and Epc returns a reference, so tests both set and read the value
// through it.
class BullpenTest : public HalfInningTest {
 protected:
  void SetUp() override {
    HalfInningTest::SetUp();
    league::League().rules.LeagueRules.Set(lr::BullpenWarmUp, std::uint8_t{1});
  }
  static void SetStarts(int player, int games, int starts) {
    auto real = Player(2, player).Pitching(records::stat_set::kReal);
    real.Set(records::pitching_line::Games, static_cast<std::uint8_t>(games));
    real.Set(records::pitching_line::GamesStarted, static_cast<std::uint8_t>(starts));
  }
  static std::int32_t& Epc(int player) { return league::DailyStatus().GameEPC[2][S(player)]; }
};

TEST_F(BullpenTest, RelieversWarmInTwoPassesAndStartersInFour) {
  auto& g = TheGame();
  // The share of starts among the real-life games separates the two kinds: 2 of 40 makes a
  // reliever, 30 of 30 a starter.
  SetStarts(5, 40, 2);    // a reliever
  SetStarts(6, 30, 30);   // a starter
  g.PitcherWarmUpState[2][5] = 1;
  g.PitcherWarmUpState[2][6] = 1;
  // State 1 is warming and 2 is ready. The reliever turns ready on the second pass and the starter
  // on the fourth, so after two passes they differ.
  RunBullpenPass(false);
  EXPECT_EQ(g.PitcherWarmUpState[2][5], 1);
  RunBullpenPass(false);
  EXPECT_EQ(g.PitcherWarmUpState[2][5], 2);
  EXPECT_EQ(g.PitcherWarmUpState[2][6], 1);
  RunBullpenPass(false);
  RunBullpenPass(false);
  EXPECT_EQ(g.PitcherWarmUpState[2][6], 2);
}

// Warm-ups that cannot apply stop: a pitcher in the lineup, one of another
// club, one with no real-life pitching; five or more throwing all stop.
TEST_F(BullpenTest, WarmUpsThatCannotApplyStop) {
  auto& g = TheGame();
  const auto warming = [&](int player) { return g.PitcherWarmUpState[2][S(player)]; };
  int free = 0;
  std::vector<int> relievers;
  // Collects five pitchers who are neither in the batting order nor on the mound, since those
  // would be stopped for being in the game. Each gets the side's own team number and a pitching
  // record, which removes the other two reasons.
  for (int p = 10; p <= 100 && relievers.size() < 5; ++p) {
    bool inLineup = false;
    for (int slot = 1; slot <= 9; ++slot) inLineup = inLineup || g.BattingOrder[2][S(slot)] == p;
    if (inLineup || g.FieldersByPosition[2][1] == p) continue;
    Player(2, p).Set(records::player::TeamNumber, static_cast<std::uint8_t>(league::Game().SideTeamNumber[2]));
    SetStarts(p, 30, 0);
    relievers.push_back(p);
  }
  // Must stop the test here if fewer were found, because the elements are indexed directly below.
  ASSERT_EQ(relievers.size(), 5u);
  free = relievers[0];
  const int batting = g.BattingOrder[2][1];
  g.PitcherWarmUpState[2][S(free)] = 1;
  g.PitcherWarmUpState[2][S(batting)] = 1;
  SetStarts(relievers[1], 0, 0);
  g.PitcherWarmUpState[2][S(relievers[1])] = 1;
  // Three are throwing, below the limit of five, so each one is judged on his own and the first
  // reliever keeps warming.
  CancelWarmUpsThatCannotApply();
  EXPECT_EQ(warming(free), 1);
  EXPECT_EQ(warming(batting), 0) << "in the lineup";
  EXPECT_EQ(warming(relievers[1]), 0) << "no pitching in real life";
  // With his record restored, none of the five has a reason of his own to stop, so the second call
  // can only be stopping them for their number.
  SetStarts(relievers[1], 30, 0);
  for (int p : relievers) g.PitcherWarmUpState[2][S(p)] = 1;
  CancelWarmUpsThatCannotApply();
  for (int p : relievers) EXPECT_EQ(warming(p), 0) << "five throwing at once";
}

TEST_F(BullpenTest, StayingReadyCostsAtTheListedCountsAndForty) {
  auto& g = TheGame();
  g.PitcherWarmUpState[2][5] = 2;
  Epc(5) = 60;
  league::DailyStatus().PermanentEPC[2][5] = 60;
  // The pass raises the count before looking at it, so 8 is seen as 9. That costs five points, 60
  // to 55, and the permanent value falls with it.
  g.PitcherWarmUpCount[2][5] = 8;
  RunBullpenPass(false);  // 9
  EXPECT_EQ(Epc(5), 55);
  RunBullpenPass(false);  // 10: not a per-play count
  EXPECT_EQ(Epc(5), 55);
  g.PitcherWarmUpCount[2][5] = 15;
  RunBullpenPass(true);  // 16: a half-inning count
  EXPECT_EQ(Epc(5), 50);
  EXPECT_EQ(league::DailyStatus().PermanentEPC[2][5], 50);
  // The count becomes 40, which takes all the remaining 50 at once and not another five.
  g.PitcherWarmUpCount[2][5] = 39;
  RunBullpenPass(false);  // 40 at a per-play pass
  EXPECT_EQ(Epc(5), 0);
}

TEST_F(BullpenTest, TheThirdStartInAGameCostsFive) {
  auto& g = TheGame();
  Epc(5) = 40;
  for (int start = 1; start <= 3; ++start) {
    // State 1 with a count of 0 makes each turn of the loop a fresh start. The first two are free
    // and the third takes 40 to 35, so the number of starts has to outlast the reset of the count.
    g.PitcherWarmUpState[2][5] = 1;
    g.PitcherWarmUpCount[2][5] = 0;
    RunBullpenPass(false);
    EXPECT_EQ(Epc(5), start < 3 ? 40 : 35) << start;
  }
}

TEST_F(BullpenTest, WithoutTheRuleEveryPitcherIsReadyAndColdnessFades) {
  auto& g = TheGame();
  Finder().NewPitcherColdness[1] = 2;
  RunBullpenPass(false);
  RunBullpenPass(false);
  EXPECT_EQ(Finder().NewPitcherColdness[1], 0);
  league::League().rules.LeagueRules.Set(lr::BullpenWarmUp, std::uint8_t{0});
  RunBullpenPass(false);
  EXPECT_EQ(g.PitcherWarmUpState[1][30], 2);
  EXPECT_EQ(g.PitcherWarmUpState[2][100], 2);
  // No bullpen is listed without the rule: the warm-ups stop with the pass's check.
  CancelWarmUpsThatCannotApply();
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 100; ++p) EXPECT_EQ(g.PitcherWarmUpState[S(side)][S(p)], 0) << side << " " << p;
}

// The announcer's pitch count: a throw-over, a balk or a delay between two
// pitches is no pitch to the batter.
TEST_F(HalfInningTest, OnlyAPitchAddsToTheBattersPitches) {
  using enum ResultCode;
  // A throw-over is known by PickoffThrow as well as by its code: the same Ball counts 1 with the
  // mark off and 0 with it on. A Steal counts, while a Single adds nothing in this call.
  const struct {
    ResultCode code;
    bool throwOver;
    int counted;
  } cases[] = {{Ball, false, 1},     {Strike, false, 1},   {Foul, false, 1},    {WildPitch, false, 1},
               {PassedBall, false, 1}, {Pitchout, false, 1}, {Steal, false, 1},   {Pickoff, false, 0},
               {Ball, true, 0},      {Balk, false, 0},     {RainDelay, false, 0}, {Single, false, 0}};
  for (const auto& c : cases) {
    auto& g = TheGame();
    // Starting from 4 shows that the call adds to the tally and does not overwrite it.
    Finder().PlateAppearancePitches = 4;
    g.ResultCode = c.code;
    g.PickoffThrow = c.throwOver ? CallState::On : CallState::Off;
    CountPitchToBatter();
    EXPECT_EQ(Finder().PlateAppearancePitches, 4 + c.counted) << ResultCodeWord(c.code) << " " << c.throwOver;
  }
}

}  // namespace
}  // namespace halvar::engine
