// Who may change a lineup from the game screen, and the changes a person makes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/next_play.h"
#include "engine/manager/next_play_state.h"
#include "engine/manager/pitching/pitching_state.h"
#include "engine/manager/substitution.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "game/substitution_rules.h"
#include "league/files/team_slots.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "platform/state_reset.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"
#include "season/setup/off_schedule_game.h"
#include "support/game_state_checks.h"

namespace halvar::game {
namespace {

// Game arrays are indexed by size_t while the tests count sides, slots and players in int. A
// negative number would turn into a huge index, so callers pass zero or more.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
engine::GameState& G() { return engine::TheGame(); }

// The short name is set to the last name, so an expected message reads the same whichever of the
// two it is built from.
void Name(int side, int player, const std::string& first, const std::string& last) {
  auto& rec = league::TeamLoader().GamePlayers[Z(side)][Z(player)];
  rec.Set(records::player::FirstName, first);
  rec.Set(records::player::LastName, last);
  rec.Set(records::player::ShortName, last);
}

// The visitors at bat, both sides managed by a person, the game under way,
// slot 1 due with nobody out: the start of the game.
void StageStart() {
  // The reset comes first because the table-driven tests stage the game again for each case, and a
  // flag left by one case would decide the next.
  platform::ResetAllState();
  {
    auto& g = G();
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.Inning = 1;
    g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
    g.GameUnderway = true;
    g.PlayCallTurn = engine::PlayCallTurn::Offense;
    for (int side = 1; side <= 2; ++side) {
      g.BattingSlot[Z(side)] = 1;
      g.LineupSize[Z(side)] = 9;
      g.PitchersUsedCount[Z(side)] = 1;
      for (int slot = 1; slot <= 9; ++slot) {
        // Player numbers equal slot numbers. Slots 1 to 8 take positions 2 to 9 and slot 9 takes
        // position 1, so player 1 catches, player 3 is at position 4 and player 9 pitches.
        // FieldersByPosition is the same assignment read the other way, and the two must agree.
        g.BattingOrder[Z(side)][Z(slot)] = slot;
        g.SlotPositions[Z(side)][Z(slot)] = slot == 9 ? 1 : slot + 1;
        g.FieldersByPosition[Z(side)][Z(slot == 9 ? 1 : slot + 1)] = slot;
      }
      // Index 1 holds the first pitcher used, which goes with the count of 1 set above.
      g.PitchersUsed[Z(side)][1] = 9;
      g.CurrentPitcher = 9;
    }
    // Players 15 and 20 are in none of the nine slots, so they can be entered as substitutes.
    Name(2, 9, "Otto", "Starter");
    Name(2, 20, "Wes", "Reliever");
    Name(1, 15, "Ike", "Bench");
  }
}

class SubstitutionRulesTest : public halvar::testing::FreshStateTest {
 protected:
  SubstitutionRulesTest() { StageStart(); }
};

// The first-batter refusal holds for the label with nobody out; one out or the on-deck card gets
// past it. A computer lineup is refused unless NoComputerSubs is 1. The remaining rows beep
// without text, so a caller can tell a refusal with a reason from one without.
TEST_F(SubstitutionRulesTest, TheBatterClickFollowsItsOrderOfTests) {
  const struct {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so each stage reaches the game
    // through G().
    void (*stage)();
    BatterControl control;
    ScreenTurn turn;
    Verdict verdict;
    const char* text;
  } cases[] = {
      {"first batter of the game", [] {}, BatterControl::Label, {}, Verdict::Message,
       "You may not pinch hit for the first batter!"},
      {"first batter, one out", [] { G().Outs = 1; }, BatterControl::Label, {}, Verdict::Allowed, ""},
      {"on-deck card at the first batter", [] {}, BatterControl::OnDeckLabel, {}, Verdict::Allowed, ""},
      {"computer lineup", [] { G().ManagerKind[1] = league::ManagerKind::Computer; }, BatterControl::Label, {}, Verdict::Message,
       "You may not change the computer lineup!"},
      {"computer lineup, human subs", [] { G().ManagerKind[1] = league::ManagerKind::Computer; G().NoComputerSubs = 1; G().Outs = 1; },
       BatterControl::Label, {}, Verdict::Allowed, ""},
      {"the other computer's side", [] { G().LocalSide = 2; }, BatterControl::Label, {}, Verdict::Beep, ""},
      {"turn light red", [] { G().Outs = 1; }, BatterControl::Label, {.turnLightRed = true}, Verdict::Beep, ""},
      {"not under way", [] { G().GameUnderway = false; }, BatterControl::Label, {}, Verdict::Beep, ""},
      {"host, the defence's call due", [] { G().Outs = 1; G().PlayCallTurn = engine::PlayCallTurn::Defense; }, BatterControl::Label,
       {.netHostSide = 1}, Verdict::Beep, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StageStart();
    // The case's change must follow StageStart, whose reset would wipe it out.
    c.stage();
    const Permission p = BatterClickTest(c.control, c.turn);
    EXPECT_EQ(p.verdict, c.verdict);
    EXPECT_EQ(p.text, c.text);
  }
}

// A designated hitter without a plate appearance stays in while the opposing
// starter does; the batter picture skips the test.
TEST_F(SubstitutionRulesTest, TheDesignatedHitterMustBatFirst) {
  const struct {
    const char* what;
    int opposingPitchers;
    int playersInSlot;
    int atBats;
    BatterControl control;
    bool allowed;
  } cases[] = {
      {"starter still in", 1, 1, 0, BatterControl::Label, false},
      {"other label, starter still in", 1, 1, 0, BatterControl::OtherLabel, false},
      {"the batter picture", 1, 1, 0, BatterControl::Picture, true},
      {"the opposing pitcher replaced", 2, 1, 0, BatterControl::Label, true},
      {"a second player in the slot", 1, 2, 0, BatterControl::Label, true},
      {"he has batted", 1, 1, 1, BatterControl::Label, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StageStart();
    auto& g = G();
    // One out keeps the first-batter refusal from deciding the result. Slot 4 is then due, with
    // position 10, the designated hitter, so only the rule under test can refuse.
    g.Outs = 1;
    g.BattingSlot[1] = 4;
    g.SlotPositions[1][4] = 10;
    g.PitchersUsedCount[2] = c.opposingPitchers;
    g.SlotEntryCount[1][4] = c.playersInSlot;
    // The at bats go into batting set 3 of player 4, who holds slot 4 in the staged order. One at
    // bat is enough to lift the rule.
    league::TeamLoader().GamePlayers[1][4].Batting(3).Set(records::batting_line::AtBats, std::int16_t(c.atBats));
    const Permission p = BatterClickTest(c.control);
    EXPECT_EQ(p.Allowed(), c.allowed);
    if (!c.allowed) {
      EXPECT_EQ(p.title, "Invalid Choice!");
    }
  }
}

TEST_F(SubstitutionRulesTest, TheFielderClickWaitsForTheGameToStart) {
  auto& g = G();
  g.PlayCallTurn = engine::PlayCallTurn::Defense;
  // Position 3 is filled and nobody has batted yet, so the click only beeps.
  EXPECT_EQ(FielderClickTest(FielderControl::Label, 3).verdict, Verdict::Beep);
  // Zero means that nobody holds the position. An open position may be filled even before play has
  // begun.
  g.FieldersByPosition[2][3] = 0;
  EXPECT_TRUE(FielderClickTest(FielderControl::OtherLabel, 3).Allowed());
  // A runner on base shows that play has begun, so a filled position may now be changed from its
  // label, though its picture still does nothing.
  g.RunnerOnBase[1] = 1;
  EXPECT_TRUE(FielderClickTest(FielderControl::Label, 4).Allowed());
  EXPECT_EQ(FielderClickTest(FielderControl::Picture, 4).verdict, Verdict::Silent);
  g.ManagerKind[2] = league::ManagerKind::Computer;
  EXPECT_EQ(FielderClickTest(FielderControl::Label, 4).text, "You may not change the computer lineup!");
}

// With the offence's calls up the mound opens the batting side's bullpen; a
// computer defence's own only when the person makes every side's changes.
TEST_F(SubstitutionRulesTest, TheMoundClickChoosesItsBullpen) {
  auto& g = G();
  // With a runner on second the wait for the start is over, so it can't be what decides the clicks
  // below.
  g.RunnerOnBase[2] = 2;
  g.NoComputerSubs = 1;
  g.PlayCallTurn = engine::PlayCallTurn::Defense;
  EXPECT_EQ(FielderClickTest(FielderControl::Label, 1).side, 2);
  g.PlayCallTurn = engine::PlayCallTurn::Offense;
  g.DefenseDecider = league::ManagerKind::Human;
  EXPECT_EQ(FielderClickTest(FielderControl::Label, 1).side, 1);
  // ManagerKind[2] stays Human throughout; only DefenseDecider changes, so the choice of bullpen
  // turns on that field.
  g.DefenseDecider = league::ManagerKind::Computer;
  EXPECT_EQ(FielderClickTest(FielderControl::Label, 1).side, 2);
  // Without the right to make the computer's changes the click beeps; it doesn't fall back to side
  // 1's bullpen.
  g.NoComputerSubs = 0;
  EXPECT_EQ(FielderClickTest(FielderControl::Label, 1).verdict, Verdict::Beep);
}

TEST_F(SubstitutionRulesTest, ABenchRowSendsOnePinchHitterAPlateAppearance) {
  auto& g = G();
  // With nobody out, slot 1 would still be the first batter of the game and could not be hit for.
  g.Outs = 1;
  Permission p = PinchHitterTest(1, 15);
  ASSERT_TRUE(p.Allowed());
  EXPECT_EQ(p.text, "Enter Ike Bench to pinch hit?");
  EXPECT_EQ(p.title, "Please Confirm!");
  EXPECT_EQ(PinchHitterTest(2, 15).verdict, Verdict::Silent);  // the fielding side's bench
  EXPECT_EQ(PinchHitterTest(1, 0).verdict, Verdict::Silent);
  EXPECT_EQ(PinchHitterTest(1, 15, {.turnLightRed = true}).verdict, Verdict::Beep);

  // The batter is replaced with two strikes on him, which PinchHitTwoStrikes must record as 1
  // below.
  g.Strikes = 2;
  // Player 9 of side 2 is on the mound, so his throwing hand is the one the substitution must
  // remember.
  league::TeamLoader().GamePlayers[2][9].Set(records::player::Throws, std::string("L"));
  EXPECT_FALSE(SendPinchHitter(2, 15)) << "the side in the field sends no pinch hitter";
  ASSERT_TRUE(SendPinchHitter(1, 15));
  EXPECT_EQ(engine::PitchingManager().PinchHitVersusThrows, "L") << "the hand he was sent up against";
  EXPECT_EQ(g.BattingOrder[1][1], 15);
  // Position 11 marks a pinch hitter in the slot, as he has no place in the field yet.
  EXPECT_EQ(g.SlotPositions[1][1], 11);
  EXPECT_EQ(g.FieldersByPosition[1][2], 0);  // the replaced catcher's position is open
  // The entry marks nobody out of the game and registers nobody in the box:
  // the first pitch to the new batter does.
  EXPECT_FALSE(engine::HasLeftGame(1, 1));
  EXPECT_EQ(g.LineupEntryByPlayer[1][15], 0);
  EXPECT_EQ(g.PinchHitTwoStrikes, 1);
  EXPECT_EQ(g.PinchHitterBatting, 1);
  // PlayLineCount is the index of the newest line. Only its first 23 characters are compared,
  // which leaves the rest of the sentence free.
  EXPECT_EQ(g.PlayLines[static_cast<std::size_t>(g.PlayLineCount)].Text.substr(0, 23), "Bench is now batting fo");
  EXPECT_EQ(PinchHitterTest(1, 16).verdict, Verdict::Silent);  // one a plate appearance
}

TEST_F(SubstitutionRulesTest, ADesignatedHittersReplacementIsTheDesignatedHitter) {
  auto& g = G();
  g.Outs = 1;
  // Player 1 becomes the designated hitter in both arrays. The substitution must keep the slot's
  // position at 10 and change only the player listed under it.
  g.SlotPositions[1][1] = 10;
  g.FieldersByPosition[1][10] = 1;
  ASSERT_TRUE(SendPinchHitter(1, 15));
  EXPECT_EQ(g.SlotPositions[1][1], 10);
  EXPECT_EQ(g.FieldersByPosition[1][10], 15);
  // There are no strikes on the batter here, unlike in the test above, so there is nothing to
  // record.
  EXPECT_EQ(g.PinchHitTwoStrikes, 0);
  EXPECT_EQ(g.PinchHitterBatting, 0) << "he bats as the designated hitter, not as a pinch hitter";
}

// A pitcher who has faced nobody and got nobody out stays in, unless the
// game has just taken him out or the rain stopped it.
TEST_F(SubstitutionRulesTest, TheStarterMustFaceABatter) {
  // Each row after the first sets a single exemption, which shows that each is enough by itself.
  // The two rain rows differ: one marks the play, the other names the side.
  const struct {
    const char* what;
    void (*stage)();
    bool allowed;
  } cases[] = {
      {"faced nobody", [] {}, false},
      {"faced one", [] { league::TeamLoader().GamePlayers[2][9].Pitching(3).Set(records::pitching_line::BattersFaced, std::int16_t{1}); }, true},
      {"ejected", [] { G().ReliefWithoutWarmUp = true; }, true},
      {"injured", [] { engine::Finder().PitcherInjuryRelief = 1; }, true},
      {"after a rain delay", [] { engine::SharedPlay().RainDelayOnPlay = 1; }, true},
      {"his side batted at the delay", [] { engine::Finder().RainDelaySide = 2; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StageStart();
    G().PlayCallTurn = engine::PlayCallTurn::Defense;
    c.stage();
    const Permission p = PitchingChangeTest(2, 20);
    EXPECT_EQ(p.Allowed(), c.allowed);
    // Both outcomes carry text, so this also checks that a refusal gives its reason and not the
    // question.
    EXPECT_EQ(p.text, c.allowed ? "Enter Wes Reliever to pitch?" : "Starter must face at least one batter!");
  }
}

TEST_F(SubstitutionRulesTest, AnUnwarmedRelieverEntersColdOnlyWhenTheRuleAsks) {
  // With the rule on, coldness is 2 less the warm-up state: state 0 gives 2, state 1 gives 1, and
  // state 2 gives 0 and no question. With the rule off, even state 0 enters at 0.
  const struct {
    int rule;
    int warmUp;
    const char* question;
    int coldness;
  } cases[] = {
      {0, 0, "", 0},
      {1, 0, "Reliever is not warmed up yet...enter him anyway?", 2},
      {1, 1, "Reliever is not warmed up yet...enter him anyway?", 1},
      {1, 2, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("rule " + std::to_string(c.rule) + " warm-up " + std::to_string(c.warmUp));
    StageStart();
    auto& g = G();
    league::League().rules.LeagueRules.Set(records::league_rules::BullpenWarmUp, static_cast<std::uint8_t>(c.rule));
    g.PitcherWarmUpState[2][20] = c.warmUp;
    EXPECT_EQ(WarmUpQuestion(2, 20), c.question);
    // Only a case with a question can be answered No. The others skip this call, as it might bring
    // the reliever in and spoil the check below.
    if (*c.question != '\0') {
      EXPECT_FALSE(BringInPitcher(2, 20, false));
    }
    EXPECT_EQ(g.FieldersByPosition[2][1], 9);  // a No changes nothing
    ASSERT_TRUE(BringInPitcher(2, 20, true));
    EXPECT_EQ(engine::Finder().NewPitcherColdness[2], c.coldness);
    // The change must reach each record of who pitches: position 1, batting slot 9, the current
    // pitcher and the list of pitchers used, now two long.
    EXPECT_EQ(g.FieldersByPosition[2][1], 20);
    EXPECT_EQ(g.BattingOrder[2][9], 20);
    EXPECT_EQ(g.CurrentPitcher, 20);
    EXPECT_EQ(g.PitchersUsedCount[2], 2);
    EXPECT_EQ(g.PitchersUsed[2][2], 20);
    // Entering uses up the warm-up, so states 1 and 2 go back to 0.
    EXPECT_EQ(g.PitcherWarmUpState[2][20], 0);
    // Unlike a pinch hitter's entry, a pitching change marks the replaced man out of the game at
    // once.
    EXPECT_TRUE(engine::HasLeftGame(2, 9));
  }
}

// A head-to-head client's copy knows of the injury only from the situation's
// flag, which the host ages 1, 2, 0: no question until it is back at 0.
TEST_F(SubstitutionRulesTest, APitcherJustForcedOutIsReplacedWithoutTheWarmUpQuestion) {
  for (const int forcedOut : {0, 1, 2}) {
    SCOPED_TRACE(forcedOut);
    StageStart();
    // The rule is on and player 20 has not warmed up, so only the flag can suppress the question.
    league::League().rules.LeagueRules.Set(records::league_rules::BullpenWarmUp, std::uint8_t{1});
    G().PitcherForcedOut = forcedOut;
    EXPECT_EQ(WarmUpQuestion(2, 20), forcedOut == 0 ? "Reliever is not warmed up yet...enter him anyway?" : "");
  }
}

TEST_F(SubstitutionRulesTest, WithTheDesignatedHitterTheRelieverTakesSlotTen) {
  auto& g = G();
  // With ten entries, slot 10 holds the pitcher, player 9, and slot 9 goes to player 10 as the
  // designated hitter.
  g.LineupSize[2] = 10;
  g.BattingOrder[2][10] = 9;
  g.SlotPositions[2][9] = 10;
  g.BattingOrder[2][9] = 10;
  ASSERT_TRUE(BringInPitcher(2, 20));
  EXPECT_EQ(g.BattingOrder[2][10], 20);
  // Slot 9 must stay as it was; a reliever put there, as in a nine-man order, would push out the
  // designated hitter.
  EXPECT_EQ(g.BattingOrder[2][9], 10);
  EXPECT_EQ(g.SlotPositions[2][9], 10);
}

// A seeded game of the 1927 season with one pinch hitter sent mid-game: the
// game plays on to its end, and the box adds up.
TEST(PinchHitterInAGame, LeavesTheBoxConsistent) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  // The fixed seed makes the game repeat itself. A change in how many numbers are drawn before the
  // stop can move the stop and change who is replaced.
  formulas::SeedRandom(1927);
  ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 5, .home = 1, .reviewRosters = true}).Ok());
  engine::PlayOnUntilTheChainStops(60);
  auto& g = G();
  ASSERT_FALSE(g.GameOver);
  const int bs = g.BattingSide, slot = g.BattingSlot[Z(bs)];
  // Read before the substitution, which overwrites this slot with the new hitter.
  const int replaced = g.BattingOrder[Z(bs)][Z(slot)];
  int hitter = 0;
  // Takes the lowest-numbered man on the club who has not entered, has not left and is not in the
  // lineup; hitter stays 0 if there is none.
  for (int p = 1; p <= 100 && hitter == 0; ++p) {
    if (!engine::tactics::OnClub(bs, p) || engine::HasEnteredGame(bs, p) || engine::HasLeftGame(bs, p)) continue;
    if (engine::tactics::InLineup(bs, p)) continue;
    hitter = p;
  }
  ASSERT_GT(hitter, 0);
  ASSERT_TRUE(SendPinchHitter(bs, hitter));
  ASSERT_GT(engine::PlayHeadlessGame(2000), 0);

  // The replaced batter is kept from coming back by his place in the box.
  EXPECT_GT(g.LineupEntryByPlayer[Z(bs)][Z(replaced)], 0);
  EXPECT_FALSE(engine::tactics::InLineup(bs, replaced));
  // Dividing an entry by 20 gives its batting slot: entries 80 to 99 belong to slot 4, for
  // example.
  EXPECT_EQ(g.LineupEntryByPlayer[Z(bs)][Z(hitter)] / 20, slot);
  // Only the first position is checked, since he may have taken the field later in the game.
  EXPECT_EQ(g.PositionsPlayedByPlayer[Z(bs)][Z(hitter)].substr(0, 2), "PH");
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE("side " + std::to_string(side));
    int runs = 0, hits = 0, lineHits = 0;
    // Goes through player numbers, not the final batting order, so the runs and hits of men since
    // replaced are counted too.
    for (int p = 1; p <= engine::kLineupPlayers; ++p) {
      const auto& rec = league::TeamLoader().GamePlayers[Z(side)][Z(p)];
      runs += rec.BattingExtra(3).Get(records::batting_extras::Runs);
      // A player's hits lie in batting sets 3 and 6, and both are added to compare with the hits
      // by inning.
      for (std::size_t set : {std::size_t{3}, std::size_t{6}}) hits += rec.Batting(set).Get(records::batting_line::Hits);
    }
    for (int inning = 1; inning <= engine::kMaxInnings; ++inning) lineHits += g.HitsByInning[Z(side)][Z(inning)];
    EXPECT_EQ(runs, g.RunsBySide[Z(side)]);
    EXPECT_EQ(hits, lineHits);
    for (int k = 1; k <= 9; ++k) EXPECT_FALSE(engine::HasLeftGame(side, g.BattingOrder[Z(side)][Z(k)])) << k;
  }
  EXPECT_TRUE(halvar::testing::GameStateIsValid());
}

}  // namespace
}  // namespace halvar::game
