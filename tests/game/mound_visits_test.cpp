// The bullpen panel's commands and the mound trip.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "game/ingame_state.h"
#include "game/mound_visits.h"
#include "league/files/daily_status_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/display_random.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "support/fresh_state.h"

namespace halvar::game {
namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
engine::GameState& G() { return engine::TheGame(); }
namespace pl = records::pitching_line;

// Fills a player's real-season pitching line, from which the warm-up step works out how many
// counts he needs. Both numbers are stored in one byte, so they must stay at or below 255.
void RealPitching(int side, int player, int games, int starts) {
  auto line = league::TeamLoader().GamePlayers[Z(side)][Z(player)].Pitching(records::stat_set::kReal);
  line.Set(pl::Games, static_cast<std::uint8_t>(games));
  line.Set(pl::GamesStarted, static_cast<std::uint8_t>(starts));
}

// The home side in the field with the defence to call, both sides a person's,
// pitcher 9 on the mound with 80 pitches against an estimate of 90.
void Stage() {
  // The table tests call this before every row, so the reset must come first or a row would
  // inherit the changes of the one before.
  platform::ResetAllState();
  auto& g = G();
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
  g.GameUnderway = true;
  g.PlayCallTurn = engine::PlayCallTurn::Defense;
  // Position 1 is the mound. The pitch count and the estimate below are stored under the same side
  // and player number, and the three must agree for the trip to find its margin of 80 - 90 = -10.
  g.FieldersByPosition[2][1] = 9;
  g.PitchesThrown[2][9] = 80;
  league::DailyStatus().GameEPC[2][9] = 90;
  league::TeamLoader().GamePlayers[2][9].Set(records::player::LastName, "Starter");
}

class MoundVisitsTest : public halvar::testing::FreshStateTest {
 protected:
  MoundVisitsTest() { Stage(); }
};

TEST_F(MoundVisitsTest, AWarmingPitchersRowOpensHisSidesBullpenOnlyForTheDefencesCall) {
  const struct {
    const char* what;
    // Runs after the common stage and overrides only what its row is about; an empty function
    // keeps the stage as it is.
    void (*stage)();
    ScreenTurn turn;
    bool allowed;
  } cases[] = {
      {"a person's side, the defence to call", [] {}, {}, true},
      {"the offence to call", [] { G().PlayCallTurn = engine::PlayCallTurn::Offense; }, {}, false},
      {"a computer's side", [] { G().ManagerKind[2] = league::ManagerKind::Computer; }, {}, false},
      {"a computer's side, human subs", [] { G().ManagerKind[2] = league::ManagerKind::Computer; G().NoComputerSubs = 1; }, {}, true},
      {"host, not the host's side", [] { G().InternetConnected = true; }, {.netHostSide = 1}, false},
      {"host, the host's side", [] { G().InternetConnected = true; }, {.netHostSide = 2}, true},
      {"client, not the client's side", [] { engine::TheGame().Today.headToHead = true; }, {.netClientSide = 1}, false},
      // The window knows only this computer's own side, kept in LocalSide.
      {"host, its own side by LocalSide", [] { G().InternetConnected = true; G().LocalSide = 2; }, {}, true},
      {"client, its own side by LocalSide", [] { engine::TheGame().Today.headToHead = true; G().LocalSide = 2; }, {}, true},
      {"client, the host's side by LocalSide", [] { engine::TheGame().Today.headToHead = true; G().LocalSide = 1; }, {}, false},
      {"the other computer's call", [] { G().LocalSide = 1; }, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Stage();
    c.stage();
    // The row clicked is always on side 2, the fielding side, so a row's outcome depends on the
    // state and the turn alone.
    const Permission p = BullpenRowClickTest(2, c.turn);
    EXPECT_EQ(p.Allowed(), c.allowed);
    // The side is compared only for an allowed click; a refusal promises nothing about it.
    if (c.allowed) {
      EXPECT_EQ(p.side, 2);
    }
  }
}

TEST_F(MoundVisitsTest, SitAllServesTheCallingSideAndClearsEveryWarmUp) {
  // Side 2 is in the field and the defence is to call. Once the offence is to call, the batting
  // side 1 is served instead.
  EXPECT_EQ(SitAllSide(), 2);
  G().PlayCallTurn = engine::PlayCallTurn::Offense;
  EXPECT_EQ(SitAllSide(), 1);
  EXPECT_EQ(SitAllSide({.turnLightRed = true}), 1);  // the light counts only in a head-to-head game
  G().InternetConnected = true;
  // With the connection up the red light counts, and 0 means that no side may sit its pitchers.
  EXPECT_EQ(SitAllSide({.turnLightRed = true}), 0);

  auto& g = G();
  // Both sides get a pitcher under the same number 12, so clearing the wrong side, or both, would
  // show in the last check.
  g.PitcherWarmUpState[1][12] = 1;
  g.PitcherWarmUpCount[1][12] = 3;
  g.PitcherWarmUpState[2][12] = 2;
  SitAllPitchers(1);
  EXPECT_EQ(g.PitcherWarmUpState[1][12], 0);
  EXPECT_EQ(g.PitcherWarmUpCount[1][12], 0);
  EXPECT_EQ(g.PitcherWarmUpState[2][12], 2);
}

TEST_F(MoundVisitsTest, ThePanelStaysClosedAfterItsXUntilTheQuickBullpenOpens) {
  EXPECT_FALSE(BullpenPanelShown(true));  // the rule is off
  league::League().rules.LeagueRules.Set(records::league_rules::BullpenWarmUp, std::uint8_t{1});
  EXPECT_TRUE(BullpenPanelShown(true));
  // Even with the rule on, a false argument keeps the panel hidden.
  EXPECT_FALSE(BullpenPanelShown(false));
  // The closing is remembered between calls: the same question that was answered yes above is now
  // answered no, until the quick bullpen is opened.
  CloseBullpenPanel();
  EXPECT_FALSE(BullpenPanelShown(true));
  // Opened before the first pitch, the bullpen puts the game under way: lineup changes
  // from then on are substitutions.
  engine::TheGame().GameUnderway = false;
  // Set to true beforehand so that the check at the end proves the opening cleared it.
  engine::TheGame().PlainBoxFileName = true;
  QuickBullpenOpened();
  EXPECT_TRUE(BullpenPanelShown(true));
  EXPECT_TRUE(engine::TheGame().GameUnderway);
  EXPECT_FALSE(engine::TheGame().PlainBoxFileName);
}

TEST_F(MoundVisitsTest, TheWarmUpThresholdRisesWithRealStarts) {
  // The first argument is the starts and the second the games; the share is starts over games plus
  // one. The added one also keeps a pitcher without games from dividing by zero: 0 / 1 gives the
  // lowest threshold, 2.
  EXPECT_EQ(WarmUpThreshold(30, 30), 4);  // 30 / 31 above 0.95
  EXPECT_EQ(WarmUpThreshold(10, 10), 3);  // 10 / 11 above 0.75
  EXPECT_EQ(WarmUpThreshold(0, 40), 2);
  EXPECT_EQ(WarmUpThreshold(0, 0), 2);
}

// The trip's step: a warming reliever counts one more, is ready at his
// threshold, and a long warm-up wears five pitches off an estimate of 5 or more.
TEST_F(MoundVisitsTest, TheTripsWarmUpStepCountsReadiesAndWears) {
  auto& g = G();
  auto& epc = league::DailyStatus().GameEPC;
  RealPitching(1, 20, 30, 30);  // needs four
  // State 1 is warming and 2 is ready. This pitcher goes from 2 to 3 on the first step, one short
  // of his four, and is ready only on the second.
  g.PitcherWarmUpState[1][20] = 1;
  g.PitcherWarmUpCount[1][20] = 2;
  RealPitching(2, 21, 40, 0);  // needs two
  g.PitcherWarmUpState[2][21] = 1;
  // The step takes the count from 6 to 7, a long warm-up. An estimate of 5 drops to 0, while
  // pitcher 22, with the same count and an estimate of 4, keeps his, so the estimate never goes
  // below zero here.
  g.PitcherWarmUpCount[2][21] = 6;
  epc[2][21] = 5;
  g.PitcherWarmUpState[2][22] = 1;
  g.PitcherWarmUpCount[2][22] = 6;
  epc[2][22] = 4;
  g.PitcherWarmUpCount[2][23] = 0;  // sitting: left alone

  MoundTripWarmUpStep();
  EXPECT_EQ(g.PitcherWarmUpCount[1][20], 3);
  EXPECT_EQ(g.PitcherWarmUpState[1][20], 1);
  EXPECT_EQ(g.PitcherWarmUpCount[2][21], 7);
  EXPECT_EQ(g.PitcherWarmUpState[2][21], 2);
  EXPECT_EQ(epc[2][21], 0);
  EXPECT_EQ(epc[2][22], 4);
  EXPECT_EQ(g.PitcherWarmUpCount[2][23], 0);
  EXPECT_EQ(g.PitcherWarmUpState[2][23], 0);
  MoundTripWarmUpStep();
  EXPECT_EQ(g.PitcherWarmUpState[1][20], 2);
}

// Each row of the fatigue table with the draws that pick its phrases; the
// boundaries fall where the table puts them.
TEST_F(MoundVisitsTest, TheFatiguePhraseFollowsTheMarginAndItsDraws) {
  const struct {
    const char* what;
    // The margin is pitches over the estimate, as in 100 - 85 = 15. The rows mark the bands: 15
    // and up is very tired, 4 to 14 tired, -3 to 3 in between, -20 to -4 okay, and below that
    // strong.
    int margin;
    // Only the rows at 15 and above give real values here. At 130 pitches against 90 the last draw
    // decides: 19 brings the sore arm, 20 leaves "is very tired".
    int pitches, estimate;
    // The draws are taken in the order listed. A first draw of 1 turns "is strong" into "seems
    // strong", using the verb passed in.
    std::initializer_list<int> draws;
    const char* phrase;
  } cases[] = {
      {"very tired", 15, 100, 85, {2, 2, 2, 20}, "is very tired"},
      {"very tired, the verb", 30, 100, 70, {1, 2, 2, 20}, "seems very tired"},
      {"very tired, a sore arm drawn", 15, 100, 85, {2, 1, 2, 20}, "has a sore arm"},
      {"a sore arm far over", 40, 130, 90, {2, 2, 1, 19}, "has a sore arm"},
      {"not far enough over for the sore arm", 40, 130, 90, {2, 2, 1, 20}, "is very tired"},
      {"tired at 4", 4, 0, 0, {2, 2}, "is tired"},
      {"tired, out of gas", 14, 0, 0, {1, 1}, "is out of gas"},
      {"may be tired at -3", -3, 0, 0, {2, 2, 2, 2, 2}, "may be tired"},
      {"might be tired at 3", 3, 0, 0, {1, 2, 2, 2, 2}, "might be tired"},
      {"tiring", 0, 0, 0, {2, 2, 1, 2, 2, 2}, "is tiring"},
      {"the verb, to be tiring", 0, 0, 0, {2, 2, 1, 1, 2, 2}, "seems to be tiring"},
      {"some left", 0, 0, 0, {2, 2, 2, 2, 1}, "has some left"},
      {"okay at -20", -20, 0, 0, {2, 2, 2}, "is okay"},
      {"the verb, fine", -4, 0, 0, {2, 2, 1}, "seems fine"},
      {"strong below -20", -21, 0, 0, {2}, "is strong"},
      {"the verb, strong", -50, 0, 0, {1}, "seems strong"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Draws a row did not use would otherwise be taken by the next row and shift its phrase.
    platform::ClearQueuedDisplayDraws();
    platform::QueueDisplayDraws(c.draws);
    EXPECT_EQ(FatiguePhrase(c.margin, c.pitches, c.estimate, "seems "), c.phrase);
  }
}

TEST_F(MoundVisitsTest, ATripTellsHowThePitcherIsAndTakesNoneOfTheGamesDraws) {
  // Kept to show that the trip's wording comes from the display draws alone; taking from the
  // game's own sequence would change the plays that follow.
  const auto before = formulas::CurrentRandomStream();
  // The verb "looks ", no noise, margin -10: "is okay" with its three draws missing.
  platform::QueueDisplayDraws({8, 2, 2, 2, 2});
  const MoundTripOutcome trip = MoundTrip();
  ASSERT_TRUE(trip.permission.Allowed());
  EXPECT_EQ(trip.text, "Starter is okay.");
  EXPECT_EQ(trip.title, "Mound Trip");
  EXPECT_FALSE(trip.sendLineup);
  EXPECT_EQ(G().MoundVisitMade, 1);
  const auto after = formulas::CurrentRandomStream();
  EXPECT_EQ(after.draws, before.draws);

  // The first trip set MoundVisitMade, so this one is refused with a message instead of a beep,
  // though it is still the defence's call.
  const MoundTripOutcome again = MoundTrip();
  EXPECT_EQ(again.permission.verdict, Verdict::Message);
  EXPECT_EQ(again.permission.text, "You may not make a trip to the mound unless you replace the pitcher!");
  EXPECT_EQ(again.permission.title, "Warning!");
  G().MoundVisitMade = 0;  // a pitching change or a new half-inning
  EXPECT_TRUE(MoundTrip().permission.Allowed());
}

TEST_F(MoundVisitsTest, ATripIsRefusedOutsideTheDefencesCallUnlessThePersonManagesEveryDefence) {
  G().PlayCallTurn = engine::PlayCallTurn::Offense;
  EXPECT_EQ(MoundTrip().permission.verdict, Verdict::Beep);
  EXPECT_EQ(MoundTrip({.turnLightRed = true}).permission.verdict, Verdict::Beep);
  league::League().setup.GameSetup.Set(records::game_setup::ComputerManagesBothDefenses, std::uint8_t{1});
  // Still the offence's call, but the setting lets the trip through. The two refusals before it
  // must not have used up the visit, or this would be refused with the warning message.
  EXPECT_TRUE(MoundTrip().permission.Allowed());
}

TEST_F(MoundVisitsTest, OnTheJoiningComputerTheTripIsOwedToTheHost) {
  engine::TheGame().Today.headToHead = true;
  auto& g = G();
  // He is warming with a count of 0, so a warm-up step run on this computer would make it 1. The
  // last check shows that the trip is only marked as pending here and the count left alone.
  g.PitcherWarmUpState[2][20] = 1;
  const MoundTripOutcome trip = MoundTrip();
  ASSERT_TRUE(trip.permission.Allowed());
  EXPECT_TRUE(trip.sendLineup);
  EXPECT_EQ(InGame().MoundTripPending, 1);
  EXPECT_EQ(g.PitcherWarmUpCount[2][20], 0);
}

}  // namespace
}  // namespace halvar::game
