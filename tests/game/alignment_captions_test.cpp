// The alignment buttons' captions as the game's steps write them: the
// computer's alignment names the infield "IF: " at full screen whatever its
// depth and hides the outfield button, until a click's own rule comes back;
// a change of alignment has the screen place its fielders and repaint.
#include <gtest/gtest.h>

#include "engine/core/game_state.h"
#include "engine/manager/tactics_decisions.h"
#include "game/game_session.h"
#include "game/holding.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "records/manager_record.h"
#include "support/game_fixture.h"

namespace halvar::game {
namespace {

TEST(AlignmentCaptions, TheComputersAlignmentWritesItsCaptionsUntilAClick) {
  testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  // Full screen, as the preference holds it: the game's set-up takes it for the captions.
  league::League().setup.GameSetup.Set(records::game_setup::DiamondDisplay, std::uint8_t{1});
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(1, 2, Managed::Visitor), "");
  // The person's visitors bat in the ninth, tied, a runner on third, one out;
  // the computer's home side fields and brings the infield in.
  auto& g = engine::TheGame();
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.Inning = 9;
  g.Outs = 1;
  g.Balls = g.Strikes = 0;
  g.RunsBySide = {};
  g.RunnerOnBase = {};
  g.RunnerOnBase[3] = g.BattingOrder[1][1];
  g.BasesOccupied = "3";
  g.ScreenlessPlay = 0;
  g.QuickPlayOn = 0;
  const int home = league::Game().SideTeamNumber[2];
  league::League().teams.ManagerTable[static_cast<std::size_t>(home)].Set(records::manager::OffenseSettings, 12,
                                                                         std::uint8_t{9});  // "Infield In" always
  // The screen's placing of the fielders and its repaint, asked for when the alignment changes.
  int placed = 0, refreshed = 0;
  const int owner = 0;
  SetScreenRedraw({&owner, [&] { ++placed; }, [&] { ++refreshed; }});
  engine::SetDefensiveAlignment();
  ASSERT_EQ(engine::InfieldAlignWord(g.InfieldAlignment), "IN");
  EXPECT_EQ(placed, 1);
  EXPECT_EQ(refreshed, 1);
  const ShownCaptions& shown = CurrentShownCaptions();
  EXPECT_EQ(shown.infield.value_or(""), "IF: IN");
  EXPECT_EQ(shown.extraInfield.value_or(""), "Infield: IN");
  EXPECT_TRUE(shown.outfieldButtonHidden.value_or(false));
  // The same alignment again moves nobody: no placing, no repaint.
  engine::SetDefensiveAlignment();
  EXPECT_EQ(placed, 1);
  EXPECT_EQ(refreshed, 1);
  ForgetScreenRedraw(&owner);
  // A click on the person's offence changes no depth; the caption is the click's.
  g.PlayCallTurn = engine::PlayCallTurn::Offense;
  EXPECT_TRUE(InfieldClick().Allowed());
  KeepClickCaptions(1, 1);  // as the window keeps a click's captions
  EXPECT_EQ(shown.infield.value_or(""), "IN");
  EXPECT_FALSE(shown.extraInfield.has_value());
}

}  // namespace
}  // namespace halvar::game
