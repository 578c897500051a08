// The saved-games window, offscreen, on the 1927 American League with two
// saved games: the list, the undo copy gone on opening, a double-click, the
// right-button delete and "Clear Saved Games", and a picture to look at.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QListView>

#include <memory>
#include <optional>

#include "devtools/season_import_commands.h"
#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "platform/files.h"
#include "season/saves/saved_game.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/saves/saved_games_window.h"
#include "season/setup/off_schedule_game.h"

namespace halvar::ui {
namespace {

constexpr const char* k1927 = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";

class SavedGamesWindowTest : public ::testing::Test, private testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_EQ(devtools::InstallSeasonCommand({"install-season", "1927", "AL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(k1927));
    main = std::make_unique<MainWindow>();
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    // Two games left unfinished, and an undo copy beside them.
    for (const auto& [visitor, home] : {std::pair{1, 2}, std::pair{3, 4}}) {
      formulas::SeedRandom(static_cast<std::uint64_t>(visitor));
      ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = visitor, .home = home, .reviewRosters = true}).Ok());
      engine::TheGame().ManagerKind[2] = league::ManagerKind::Human;
      ASSERT_TRUE(season::SaveGame().ok);
    }
    ASSERT_TRUE(platform::WriteFileAtomically(season::LeagueFolderFile(season::kUndoFileName), std::string(2000, 'x')));
    ASSERT_TRUE(platform::WriteFileAtomically(season::LeagueFolderFile("kept.hal.bak"), std::string(2000, 'x')));
    window = std::make_unique<SavedGamesWindow>(main.get());
    window->show();
    QApplication::processEvents();
    window->Activate();
  }
  void TearDown() override {
    window.reset();
    main.reset();
  }

  testing::TempDrive drive;
  testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::unique_ptr<MainWindow> main;
  std::unique_ptr<SavedGamesWindow> window;
};

TEST_F(SavedGamesWindowTest, ListsBothSavedGamesAndNothingElse) {
  ASSERT_EQ(window->Games()->rowCount(), 2);
  EXPECT_EQ(window->OlderGames()->rowCount(), 0);
  EXPECT_FALSE(platform::FileExists(season::LeagueFolderFile(season::kUndoFileName)));
  const QString shot = QString::fromStdString(HALVAR_TEST_OUTPUT "/desktop-saved-games-window.png");
  EXPECT_TRUE(window->grab().save(shot, "PNG"));
}

TEST_F(SavedGamesWindowTest, ADoubleClickChoosesTheGameAndAnEmptyOneIsUnavailable) {
  const std::string first = window->Games()->At(0)->name;
  window->ChooseGame(0);
  EXPECT_EQ(window->ChosenName(), first);

  ASSERT_TRUE(platform::WriteFileAtomically(season::LeagueFolderFile(first), std::string(500, 'x')));
  window->Activate();
  window->ChooseGame(0);
  EXPECT_TRUE(window->ChosenName().empty());
  EXPECT_TRUE(dialogs.Mentions("Game unavailable!"));
}

TEST_F(SavedGamesWindowTest, TheRightButtonDeletesOneOnlyWhenTheAnswerIsYes) {
  const std::string first = window->Games()->At(0)->name;
  window->DeleteGame(0);  // the default answer: no
  EXPECT_EQ(window->Games()->rowCount(), 2);
  dialogs.useDefault = false;
  dialogs.answer = true;
  window->DeleteGame(0);
  EXPECT_EQ(window->Games()->rowCount(), 1);
  EXPECT_FALSE(platform::FileExists(season::LeagueFolderFile(first)));
  ASSERT_FALSE(dialogs.questions.empty());
  EXPECT_EQ(dialogs.questions.back(), "Delete " + first);
  window->DeleteGame(-1);  // no game there: a beep, nothing asked
  EXPECT_EQ(dialogs.questions.size(), 2u);
}

TEST_F(SavedGamesWindowTest, ClearingDeletesEverySavedGameAndNoOtherFile) {
  window->ClearSavedGames();  // "No"
  EXPECT_EQ(window->Games()->rowCount(), 2);
  dialogs.useDefault = false;
  dialogs.answer = true;
  window->ClearSavedGames();
  EXPECT_EQ(window->Games()->rowCount(), 0);
  EXPECT_TRUE(window->ChosenName().empty());
  EXPECT_TRUE(platform::FileExists(season::LeagueFolderFile("kept.hal.bak")));
}

}  // namespace
}  // namespace halvar::ui
