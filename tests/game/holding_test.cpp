// Holding the runner and the fielders' depth.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_state.h"
#include "game/holding.h"
#include "platform/state_reset.h"
#include "support/fresh_state.h"

namespace halvar::game {
namespace {

// Returns a reference to the one shared game state, so a field set here is what the click
// functions act on, and their changes can be read back the same way.
engine::GameState& G() { return engine::TheGame(); }

// Side 1 bats and side 2 fields with the defence to call, both under human managers. The chance of
// 50 leaves room to move either way before the 1 and 99 limits matter.
void Stage() {
  platform::ResetAllState();
  auto& g = G();
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
  g.PlayCallTurn = engine::PlayCallTurn::Defense;
  g.StealSuccessChance[1] = 50;
}

class HoldingTest : public halvar::testing::FreshStateTest {
 protected:
  HoldingTest() { Stage(); }
};

// Clicks build on each other, so the row order is the cycle itself, starting from NORMAL. The hold
// follows the depth: it turns to B at CORNERS, stays there through IN and GUARD, and returns to H
// at NORMAL.
TEST_F(HoldingTest, SixInfieldClicksGoRoundTheCycle) {
  const struct {
    const char* infield;
    const char* hold;
  } steps[] = {{"IN-THIRD", "H"}, {"HALFWAY", "H"}, {"CORNERS", "B"}, {"IN", "B"}, {"GUARD", "B"}, {"NORMAL", "H"}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.infield);
    EXPECT_TRUE(InfieldClick().Allowed());
    EXPECT_EQ(engine::InfieldAlignWord(G().InfieldAlignment), s.infield);
    EXPECT_EQ(G().RunnerHoldMode, engine::RunnerHoldOfLetter(s.hold));
  }
}

// Allowed does not mean the depth moved: on the offence's turn both clicks are accepted yet leave
// NORMAL in place. A red turn light refuses the click even on the defence's turn.
TEST_F(HoldingTest, TheOffencesCallChangesNoDepthAndARedLightBeeps) {
  G().PlayCallTurn = engine::PlayCallTurn::Offense;
  EXPECT_TRUE(InfieldClick().Allowed());
  EXPECT_TRUE(OutfieldClick().Allowed());
  EXPECT_EQ(engine::InfieldAlignWord(G().InfieldAlignment), "NORMAL");
  EXPECT_EQ(engine::OutfieldAlignWord(G().OutfieldAlignment), "NORMAL");
  G().PlayCallTurn = engine::PlayCallTurn::Defense;
  EXPECT_EQ(InfieldClick({.turnLightRed = true}).verdict, Verdict::Beep);
  EXPECT_EQ(OutfieldClick({.turnLightRed = true}).verdict, Verdict::Beep);
  EXPECT_EQ(engine::InfieldAlignWord(G().InfieldAlignment), "NORMAL");
}

// Caption argument 0 gives the three-quarter wording and 1 the full-screen one, where NO-DOUBLES
// shortens to ND. The extra outfield caption is empty at NORMAL.
TEST_F(HoldingTest, TheOutfieldCyclesAndItsCaptionsFollowTheScreenSize) {
  const struct {
    const char* outfield;
    const char* threeQuarter;
    const char* full;
    const char* extra;
  } steps[] = {{"IN", "Outfield:IN", "OF: IN", "Outfield:IN"},
               {"NO-DOUBLES", "Outfield:NO-DOUBLES", "OF: ND", "Outfield:NO-DOUBLES"},
               {"NORMAL", "Outfield:NORMAL", "OF: NORMAL", ""}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.outfield);
    OutfieldClick();
    EXPECT_EQ(engine::OutfieldAlignWord(G().OutfieldAlignment), s.outfield);
    EXPECT_EQ(OutfieldCaption(0), s.threeQuarter);
    EXPECT_EQ(OutfieldCaption(1), s.full);
    EXPECT_EQ(ExtraOutfieldCaption(), s.extra);
  }
  EXPECT_EQ(InfieldCaption(1), "IF: NORMAL");
  EXPECT_EQ(InfieldCaption(0), "Infield: NORMAL");
  // Set directly to skip the clicks in between. At GUARD the full-screen caption drops its "IF: "
  // prefix.
  G().InfieldAlignment = engine::InfieldAlign::Guard;
  EXPECT_EQ(InfieldCaption(1), "GUARD");
  EXPECT_EQ(ExtraInfieldCaption(), "Infield: GUARD");
}

// A swap moves the batting side's steal chance by 15, up when playing behind and down when
// holding, then clamps it: 90 + 15 = 105 becomes 99, and 10 - 15 = -5 becomes 1.
TEST_F(HoldingTest, TheHoldSwapsWithinOneToNinetyNine) {
  auto& g = G();
  g.StealSuccessChance[1] = 90;
  ASSERT_TRUE(HoldClick().Allowed());
  EXPECT_EQ(g.RunnerHoldMode, engine::RunnerHold::Behind);
  EXPECT_EQ(g.StealSuccessChance[1], 99);
  EXPECT_EQ(HoldToolTip(), "Playing behind the runner");
  g.StealSuccessChance[1] = 10;
  ASSERT_TRUE(HoldClick().Allowed());
  EXPECT_EQ(g.RunnerHoldMode, engine::RunnerHold::Holding);
  EXPECT_EQ(g.StealSuccessChance[1], 1);
  EXPECT_EQ(HoldToolTip(), "Holding the runner");
}

TEST_F(HoldingTest, TheFirstBasemanInMayPlayBehindButNotHold) {
  auto& g = G();
  // Writing the field leaves the hold mode at Holding, whereas clicking through to CORNERS would
  // already have switched it to Behind.
  g.InfieldAlignment = engine::InfieldAlign::Corners;
  ASSERT_TRUE(HoldClick().Allowed());
  EXPECT_EQ(g.RunnerHoldMode, engine::RunnerHold::Behind);
  const Permission back = HoldClick();
  EXPECT_EQ(back.verdict, Verdict::Message);
  EXPECT_EQ(back.text, "You may not hold the runner with the 1B in!");
  EXPECT_EQ(back.title, "Invalid Choice!");
  EXPECT_EQ(g.RunnerHoldMode, engine::RunnerHold::Behind);
  // The first swap made 50 + 15 = 65; the refused one must not take the 15 back.
  EXPECT_EQ(g.StealSuccessChance[1], 65);
}

TEST_F(HoldingTest, TheHoldBeepsOutsideAPersonsDefence) {
  const struct {
    const char* what;
    // Lambdas without captures convert to this plain function pointer; they need none because G()
    // reaches the shared state.
    void (*stage)();
  } cases[] = {
      {"the offence calls", [] { G().PlayCallTurn = engine::PlayCallTurn::Offense; }},
      {"a computer's defence", [] { G().ManagerKind[2] = league::ManagerKind::Computer; }},
      {"a computer's defence, human subs", [] { G().ManagerKind[2] = league::ManagerKind::Computer; G().NoComputerSubs = 1; }},
      {"the other computer's defence", [] { G().LocalSide = 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Staging again keeps cases apart; otherwise the first case's offence turn would carry over
    // and cause the later beeps by itself.
    Stage();
    c.stage();
    EXPECT_EQ(HoldClick().verdict, Verdict::Beep);
    EXPECT_EQ(G().RunnerHoldMode, engine::RunnerHold::Holding);
  }
}

}  // namespace
}  // namespace halvar::game
