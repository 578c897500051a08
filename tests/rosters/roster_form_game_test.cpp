// Exit Roster and the pitch menu's test over a game set up by the engine's
// one set-up path: each broken lineup keeps the window open with its message.
#include "rosters/roster_form_game.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_state.h"
#include "engine/manager/substitution.h"
#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "rosters/roster_form_state.h"
#include "support/game_fixture.h"

namespace halvar::rosters {
namespace {

using engine::TheGame;

struct ExitCase {
  const char* name;
  bool underWay;
  std::function<void(engine::GameState&)> breakIt;
  const char* says;  // empty: the exit goes through
};

TEST(RosterExitTest, EachBrokenLineupKeepsTheWindowOpen) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Installed());
  const ExitCase cases[] = {
      {"a complete lineup before the first pitch", false, [](engine::GameState&) {}, ""},
      {"no starting pitcher", false,
       [](engine::GameState& g) {
         g.ManagerKind[2] = league::ManagerKind::Human;
         g.FieldersByPosition[2][1] = 0;
       },
       "Both teams must select a starting pitcher!"},
      {"a computer opponent's empty slot is filled by the computer first", false,
       [](engine::GameState& g) {
         g.ManagerKind[2] = league::ManagerKind::Computer;
         g.BattingOrder[2][4] = 0;
       },
       ""},
      {"a human opponent's empty slot is not", false,
       [](engine::GameState& g) {
         g.ManagerKind[2] = league::ManagerKind::Human;
         g.BattingOrder[2][4] = 0;
       },
       "Both teams must have all lineup positions filled to start a game!"},
      {"an empty batting slot", false, [](engine::GameState& g) { g.BattingOrder[1][4] = 0; },
       "Both teams must have all lineup positions filled to start a game!"},
      {"a fielder missing", false, [](engine::GameState& g) { g.FieldersByPosition[1][6] = 0; },
       "Both teams must have all fielding positions filled to start a game!"},
      {"two at one position", false,
       [](engine::GameState& g) { g.SlotPositions[1][2] = g.SlotPositions[1][3]; }, " has more than one "},
      {"under way with a complete lineup", true, [](engine::GameState&) {}, ""},
      {"under way with no hitter", true,
       [](engine::GameState& g) { g.BattingOrder[static_cast<std::size_t>(g.BattingSide)][1] = 0; },
       "The batting team has no hitter selected!"},
      {"under way with a fielder gone", true,
       [](engine::GameState& g) { g.FieldersByPosition[static_cast<std::size_t>(g.FieldingSide)][8] = 0; },
       "The team in the field is missing fielders!"},
      {"a runner who left the game", true,
       [](engine::GameState& g) {
         const int runner = g.BattingOrder[static_cast<std::size_t>(g.BattingSide)][5];
         engine::TakePlayerOutOfGame(g.BattingSide, runner);
         g.RunnerOnBase[1] = runner;
         g.BattingOrder[static_cast<std::size_t>(g.BattingSide)][5] = runner;
       },
       "The runner on 1st must be replaced!"},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(game.Start(1, 2));
    engine::GameState& g = TheGame();
    g.GameUnderway = c.underWay;
    c.breakIt(g);
    game.Dialogs().messages.clear();
    const ExitResult r = ExitRoster({1, league::Game().SideTeamNumber[1]});
    if (*c.says == '\0') {
      EXPECT_EQ(r, ExitResult::Hidden) << (game.Dialogs().messages.empty() ? "" : game.Dialogs().messages[0]);
      EXPECT_TRUE(g.GameUnderway);
    } else {
      EXPECT_EQ(r, ExitResult::Stayed);
      EXPECT_TRUE(game.Dialogs().Mentions(c.says));
    }
  }
}

// A computer opponent is completed after each side found with its starter:
// as side 2 its empty slot is filled before its own missing starter is told;
// as side 1 the missing starter is told first and the slot stays empty.
TEST(RosterExitTest, AComputerOpponentIsCompletedAfterEachSideWithItsStarter) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Installed());
  for (const int own : {1, 2}) {
    SCOPED_TRACE(own);
    const auto opponent = static_cast<std::size_t>(3 - own);
    ASSERT_TRUE(game.Start(1, 2));
    engine::GameState& g = TheGame();
    g.GameUnderway = false;
    g.ManagerKind[static_cast<std::size_t>(own)] = league::ManagerKind::Human;
    g.ManagerKind[opponent] = league::ManagerKind::Computer;
    g.BattingOrder[opponent][4] = 0;
    g.FieldersByPosition[opponent][1] = 0;
    game.Dialogs().messages.clear();
    EXPECT_EQ(ExitRoster({own, league::Game().SideTeamNumber[static_cast<std::size_t>(own)]}), ExitResult::Stayed);
    EXPECT_TRUE(game.Dialogs().Mentions("Both teams must select a starting pitcher!"));
    if (opponent == 2)
      EXPECT_NE(g.BattingOrder[2][4], 0);
    else
      EXPECT_EQ(g.BattingOrder[1][4], 0);
  }
}

// Before the first pitch a fielder neither rated nor played at his position
// is asked about; No keeps the window open.
TEST(RosterExitTest, AFielderOutOfPositionIsAskedAbout) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Installed());
  ASSERT_TRUE(game.Start(1, 2));
  engine::GameState& g = TheGame();
  g.GameUnderway = false;
  // The pitcher stands at second base as well: no range there, no game there.
  const int pitcher = g.FieldersByPosition[1][1];
  int slot = 0;
  for (int k = 1; k <= 9; ++k)
    if (g.SlotPositions[1][static_cast<std::size_t>(k)] == 4) slot = k;
  ASSERT_GT(slot, 0);
  auto& rec = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(pitcher)];
  ASSERT_EQ(rec.Get(records::player::RangeRating, 4), 0);
  g.BattingOrder[1][static_cast<std::size_t>(slot)] = pitcher;
  g.FieldersByPosition[1][4] = pitcher;
  game.Dialogs().useDefault = false;
  game.Dialogs().answer = false;
  EXPECT_EQ(ExitRoster({1, league::Game().SideTeamNumber[1]}), ExitResult::Stayed);
  ASSERT_FALSE(game.Dialogs().questions.empty());
  EXPECT_NE(game.Dialogs().questions.back().find(" is not a Second Baseman! Continue?"), std::string::npos)
      << game.Dialogs().questions.back();
  EXPECT_FALSE(g.GameUnderway);
  game.Dialogs().useDefault = true;
}

// Exit on a slot that holds another club, or the scratch slot, does nothing
// and says nothing; the close box then closes without a save.
TEST(RosterExitTest, ASlotHoldingAnotherClubIsNotSaved) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Installed());
  ASSERT_TRUE(game.LoadClub(1, 3));
  league::Game().GameInProgress = false;
  game.Dialogs().messages.clear();
  EXPECT_EQ(ExitRoster({1, 4}), ExitResult::Stayed);
  EXPECT_TRUE(CloseBoxMayClose({1, 4}));
  EXPECT_TRUE(game.Dialogs().messages.empty());
  EXPECT_EQ(ExitRoster({3, 3}), ExitResult::Stayed);
  EXPECT_TRUE(game.Dialogs().messages.empty()) << "the scratch slot does nothing";

  EXPECT_TRUE(CloseBoxMayClose({1, 3})) << "saved and closed";
  league::Game().GameInProgress = true;
  EXPECT_FALSE(CloseBoxMayClose({1, 3})) << "during a game the close box only refuses";
}

TEST(RosterPitchMenuTest, ARemovedPitcherNeverComesBack) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Installed());
  ASSERT_TRUE(game.Start(1, 2));
  engine::GameState& g = TheGame();
  g.GameUnderway = true;
  const int starter = g.FieldersByPosition[2][1];
  std::string refusal, title;
  EXPECT_FALSE(MayEnterToPitch(2, starter, refusal, title));
  EXPECT_NE(refusal.find(" is already in the lineup!"), std::string::npos);
  // He has pitched and is taken out: out of every batting slot, as with the DH.
  g.PitchersUsed[2][1] = starter;
  g.PitchersUsedCount[2] = 1;
  engine::TakePlayerOutOfGame(2, starter);
  league::TeamLoader().OutOfGame[2][static_cast<std::size_t>(starter)] = 0;
  EXPECT_FALSE(MayEnterToPitch(2, starter, refusal, title));
  EXPECT_NE(refusal.find(" has already played!"), std::string::npos) << refusal;
  EXPECT_FALSE(MayEnterToPitch(2, 0, refusal, title));
  EXPECT_EQ(refusal, "You must highlight a pitcher!");
}

}  // namespace
}  // namespace halvar::rosters
