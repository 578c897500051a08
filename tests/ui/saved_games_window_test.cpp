// The saved-games window, offscreen, on the 1927 American League with two
// saved games: the list, the undo copy gone on opening, a double-click, the
// right-button delete and "Clear Saved Games", and a picture to look at.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>
#include <optional>

#include "devtools/season_import_commands.h"
#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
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
  const auto* image = window->findChild<QLabel*>("Image1");
  ASSERT_NE(image, nullptr);
  EXPECT_FALSE(image->pixmap().isNull()) << "the decoration holds its picture";
  const QString shot = QString::fromStdString(HALVAR_TEST_OUTPUT "/desktop-saved-games-window.png");
  EXPECT_TRUE(window->grab().save(shot, "PNG"));
}

// Play > Resume Game opens one window for the run: "Cancel" only hides it,
// so the next opening finds it at the size the user left, while its
// activation lists the games again and removes a new undo copy.
TEST_F(SavedGamesWindowTest, TheMenuOpensOneWindowKeptForTheRun) {
  SavedGamesWindow* first = nullptr;
  EXPECT_TRUE(OnModal<SavedGamesWindow>(
      [&](SavedGamesWindow& w) {
        first = &w;
        w.resize(515, 410);
        w.findChild<QPushButton*>("CancelCommand")->click();
      },
      [&] { main->Command("Play/Resume Game")->trigger(); }));
  ASSERT_TRUE(platform::WriteFileAtomically(season::LeagueFolderFile(season::kUndoFileName), std::string(2000, 'x')));
  SavedGamesWindow* second = nullptr;
  QSize size;
  int listed = -1;
  EXPECT_TRUE(OnModal<SavedGamesWindow>(
      [&](SavedGamesWindow& w) {
        second = &w;
        size = w.size();
        listed = w.Games()->rowCount();
        w.findChild<QPushButton*>("CancelCommand")->click();
      },
      [&] { main->Command("Play/Resume Game")->trigger(); }));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(second, first);
  EXPECT_EQ(size, QSize(515, 410));
  EXPECT_EQ(listed, 2);
  EXPECT_FALSE(platform::FileExists(season::LeagueFolderFile(season::kUndoFileName)));
}

// The command puts a game in progress while its window is up; every way out
// without a game ends it, so the button bar and the menus work again.
TEST_F(SavedGamesWindowTest, EveryWayOutWithoutAGameEndsTheGameInProgress) {
  struct Case {
    const char* what;
    void (*leave)(SavedGamesWindow&);
  };
  static constexpr Case kCases[] = {
      {"Cancel", [](SavedGamesWindow& w) { w.findChild<QPushButton*>("CancelCommand")->click(); }},
      {"Esc", [](SavedGamesWindow& w) {
         QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&w, &esc);
       }},
      {"close box", [](SavedGamesWindow& w) { w.close(); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    bool inProgress = false, shown = false;
    EXPECT_TRUE(OnModal<SavedGamesWindow>(
        [&](SavedGamesWindow& w) {
          inProgress = league::Game().GameInProgress;
          c.leave(w);
          shown = w.isVisible();
        },
        [&] { main->Command("Play/Resume Game")->trigger(); }));
    EXPECT_TRUE(inProgress);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(league::Game().GameInProgress);
  }
  // Clearing them all leaves without a game too.
  dialogs.useDefault = false;
  dialogs.answer = true;
  league::Game().GameInProgress = true;
  window->ClearSavedGames();
  EXPECT_FALSE(league::Game().GameInProgress);
}

TEST_F(SavedGamesWindowTest, ADoubleClickChoosesTheGameAndAnEmptyOneIsUnavailable) {
  const std::string first = window->Games()->At(0)->name;
  window->ChooseGame(0);
  EXPECT_EQ(window->ChosenName(), first);

  ASSERT_TRUE(platform::WriteFileAtomically(season::LeagueFolderFile(first), std::string(500, 'x')));
  window->Activate();
  league::Game().GameInProgress = true;
  window->ChooseGame(0);
  EXPECT_TRUE(window->ChosenName().empty());
  EXPECT_TRUE(dialogs.Mentions("Game unavailable!"));
  // The window stays up for another choice, with no game in progress.
  EXPECT_FALSE(league::Game().GameInProgress);
}

// A press on the list as a person makes it, on a row or below the rows.
void Press(QListView* list, QPoint at, Qt::MouseButton button) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(list->viewport()->mapToGlobal(at)), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(list->viewport()->mapToGlobal(at)), button,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &release);
}

TEST_F(SavedGamesWindowTest, TheRightButtonDeletesTheSelectedOneOnlyWhenTheAnswerIsYes) {
  QListView* list = window->GameList();
  const QPoint below(10, list->viewport()->height() - 5);
  // Nothing selected: a beep for either button, nothing asked.
  Press(list, below, Qt::RightButton);
  Press(list, below, Qt::LeftButton);
  EXPECT_TRUE(dialogs.questions.empty());

  const std::string first = window->Games()->At(0)->name;
  const QPoint onFirst = list->visualRect(window->Games()->index(0)).center();
  Press(list, onFirst, Qt::RightButton);  // the default answer: no
  EXPECT_EQ(window->Games()->rowCount(), 2);
  ASSERT_EQ(dialogs.irreversibleQuestions.size(), 1u);
  EXPECT_EQ(dialogs.irreversibleQuestions.back(), "Delete " + first);
  dialogs.useDefault = false;
  dialogs.answer = true;
  Press(list, onFirst, Qt::RightButton);
  EXPECT_EQ(window->Games()->rowCount(), 1);
  EXPECT_FALSE(platform::FileExists(season::LeagueFolderFile(first)));
}

TEST_F(SavedGamesWindowTest, ClearingDeletesEverySavedGameAndNoOtherFile) {
  window->ClearSavedGames();  // "No"
  EXPECT_EQ(window->Games()->rowCount(), 2);
  ASSERT_EQ(dialogs.irreversibleQuestions.size(), 1u);
  EXPECT_EQ(dialogs.irreversibleQuestions.back(), "Clear All Saved Games?");
  dialogs.useDefault = false;
  dialogs.answer = true;
  window->ClearSavedGames();
  EXPECT_EQ(window->Games()->rowCount(), 0);
  EXPECT_TRUE(window->ChosenName().empty());
  EXPECT_TRUE(platform::FileExists(season::LeagueFolderFile("kept.hal.bak")));
}

}  // namespace
}  // namespace halvar::ui
