// The box and game-list commands: their arguments, and their answers on a
// league with one game played.
#include "devtools/box_commands.h"

#include <gtest/gtest.h>

#include "devtools/game_commands.h"
#include "season/box/report_text.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"

namespace halvar::devtools {
namespace {

// The tests call the command functions directly with argument lists whose first element is the
// command name, then check the returned status and, where text matters, the report file.
class BoxCommandsTest : public halvar::testing::FreshStateTest {
 protected:
  // Built after the FreshStateTest base and destroyed before it, anew for each test.
  halvar::testing::SeasonGame season_;
};

TEST_F(BoxCommandsTest, RefusesMalformedArguments) {
  const std::vector<std::vector<std::string>> wrong = {
      {"box"}, {"box", "x"}, {"box", "1", "--recap", "2"},
      {"games", "--newest"}, {"games", "--oldest", "x"},
      {"gamelog"}, {"gamelog", "x"}, {"gamelog", "81", "Myer"}, {"gamelog", "1", "Myer", "--from", "13/1"},
      {"gamelog", "1", "Myer", "--filter", "XX=2"}, {"gamelog", "1", "Myer", "--filter", "AB"},
      {"gamelog", "1", "Myer", "--sort"}, {"gamelog", "1", "Myer", "--what"},
      {"gamelog", "1", "Myer", "--card", "--from", "5/1"},
      {"versus", "1", "x"}, {"versus", "1", "2", "--include"}, {"versus", "0", "2"},
      {"versus-table", "1"},
  };
  for (const auto& args : wrong) {
    // Starting at 0 makes a row whose name matches no branch below fail, since 2 is expected.
    int status = 0;
    if (args[0] == "box") status = BoxCommand(args);
    if (args[0] == "games") status = GamesCommand(args);
    if (args[0] == "gamelog") status = GameLogCommand(args);
    if (args[0] == "versus") status = VersusCommand(args);
    if (args[0] == "versus-table") status = VersusTableCommand(args);
    // The name and argument count identify the failing row: {"box", "x"} prints "box 2".
    EXPECT_EQ(status, 2) << args[0] << " " << args.size();
  }
}

TEST_F(BoxCommandsTest, AnswerOnALeagueWithOneGamePlayed) {
  ASSERT_TRUE(season_.Installed());
  // Must come first and succeed, because "last" below refers to this game.
  ASSERT_EQ(PlayGameCommand({"play-game", "1", "2", "--seed", "7"}), 0);
  EXPECT_EQ(BoxCommand({"box", "last", "--recap"}), 0);
  const auto recap = season::ReadReportFile();
  // Fatal, since the next line indexes the second element.
  ASSERT_GE(recap.size(), 2u);
  EXPECT_EQ(recap[1], "Recap");
  EXPECT_EQ(BoxCommand({"box", "3"}), 2) << "no such posted game";
  // A played game is not a posted one: the lists have nothing, and say so.
  EXPECT_EQ(GamesCommand({"games"}), 0);
  // The recap left at least two lines, so a single line shows the file was replaced, not appended
  // to.
  EXPECT_EQ(season::ReadReportFile().size(), 1u);
  // Status 1, not 2: the arguments are well formed, but there is nothing to report.
  EXPECT_EQ(VersusCommand({"versus", "1", "2"}), 1);
  EXPECT_EQ(GameLogCommand({"gamelog", "1", "Nobody"}), 2);
  EXPECT_EQ(GameLogCommand({"gamelog", "1"}), 0) << "the club's players";
  EXPECT_EQ(VersusTableCommand({"versus-table"}), 0);
  EXPECT_EQ(season::ReadReportFile().front(), "Team Vs Team Report");
}

}  // namespace
}  // namespace halvar::devtools
