// The second screen beside the game screen, offscreen, on the 1927 American
// League and on 2019's (with the designated hitter): shown by the game
// screen's repaint with the preference on, a pinch hitter and a reliever sent
// in from its grids, every tab as a picture, hidden at the game's end.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTableWidget>

#include <cstdlib>

#include <string>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "game/second_screen/second_screen.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "records/game_setup_record.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/second_screen_window.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui {
namespace {

namespace ss = game::second_screen;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

void Save(QWidget& w, const std::string& name) {
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + name), "PNG")) << name;
}

struct SecondCase {
  const char* year;
  int visitor, home;
  std::uint64_t seed;
  const char* picture;
};

class SecondScreenOnScreen : public ::testing::TestWithParam<SecondCase> {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  // A game of both sides a person's on `screen`, shown with no questions before it.
  static void OpenGame(GameScreenWindow& screen, int visitor = 1, int home = 2) {
    ASSERT_EQ(screen.Session().SetUpExhibition(visitor, home, game::Managed::Both), "");
    screen.SetAskPreferences(false);
    screen.SetShowGameOverWindow(false);
    screen.show();
    screen.Activate();
    QApplication::processEvents();
  }
  // Seeded, with the second screen shown: the game played on by the computer
  // until, from the second inning, the side at bat is to call.
  static SecondScreenWindow* OpenAtAnOffenceCall(GameScreenWindow& screen) {
    formulas::SeedRandom(8);
    league::League().setup.GameSetup.Set(records::game_setup::DualMonitorDisplay, std::int16_t{1});
    OpenGame(screen);
    auto& session = screen.Session();
    const auto& g = engine::TheGame();
    for (int guard = 0; guard < 4000 && !(g.Inning >= 2 && session.CallAwaited() && session.OffenceCalls()); ++guard) {
      QApplication::processEvents();
      if (session.CallAwaited()) screen.ComputerCall();
    }
    return session.CallAwaited() && session.OffenceCalls() ? screen.SecondScreen() : nullptr;
  }
};

TEST_P(SecondScreenOnScreen, FollowsTheGameAndSendsPlayersIn) {
  const SecondCase c = GetParam();
  halvar::testing::SeasonGame season(c.year, "AL");
  ASSERT_TRUE(season.Installed());
  halvar::testing::TestDialogs dialogs;  // every question answered with its default, Yes
  const platform::ScopedBinding<platform::Dialogs> dialogsBound(platform::DialogsBinding(), dialogs);
  formulas::SeedRandom(c.seed);
  league::League().setup.GameSetup.Set(records::game_setup::DualMonitorDisplay, std::int16_t{1});
  GameScreenWindow screen;
  auto& session = screen.Session();
  OpenGame(screen, c.visitor, c.home);
  SecondScreenWindow* second = screen.SecondScreen();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ(second->windowTitle(), "Halvar! PC Baseball Screen 2");
  EXPECT_EQ(second->Tabs()->count(), 6);
  EXPECT_EQ(second->LineupGrid(1)->rowCount(), 11);
  // Each player row an eleventh of the grid's height, the header what is left.
  {
    const QTableWidget* lineup = second->LineupGrid(1);
    const int row = lineup->rowHeight(1);
    EXPECT_LE(std::abs(row * 11 - lineup->viewport()->height()), 6);
    for (int r = 2; r <= 10; ++r) EXPECT_EQ(lineup->rowHeight(r), row) << r;
    EXPECT_EQ(lineup->rowHeight(0), lineup->viewport()->height() - 10 * row);
    // The bench: each row the lineup header's height, the fixed column in
    // the club's colours.
    const QTableWidget* bench = second->BenchGrid(1);
    ASSERT_GT(bench->rowCount(), 1);
    for (int r = 0; r < bench->rowCount(); ++r) EXPECT_EQ(bench->rowHeight(r), lineup->rowHeight(0)) << r;
    ASSERT_NE(bench->item(1, 0), nullptr);
    EXPECT_EQ(bench->item(1, 0)->background().color(), bench->item(0, 2)->background().color());
  }
  // Both sides' lineup columns are shares of side 1's grid, a half pixel
  // going to the even one: 0.05 of 250 is 12, 0.36 of it 90.
  {
    QTableWidget* first = second->LineupGrid(1);
    first->setFixedWidth(250 + first->width() - first->viewport()->width());
    QApplication::processEvents();
    ASSERT_EQ(first->viewport()->width(), 250);
    second->Display();
    for (int side : {1, 2}) {
      EXPECT_EQ(second->LineupGrid(side)->columnWidth(0), 12) << side;
      EXPECT_EQ(second->LineupGrid(side)->columnWidth(2), 90) << side;
    }
    first->setMinimumWidth(0);
    first->setMaximumWidth(QWIDGETSIZE_MAX);
    QApplication::processEvents();
    second->Display();
  }

  auto& g = engine::TheGame();
  bool pinchHit = false, relieved = false;
  for (int guard = 0; guard < 4000 && !(pinchHit && relieved) && !session.Over(); ++guard) {
    QApplication::processEvents();
    if (!session.CallAwaited()) continue;
    const int bs = g.BattingSide, fs = g.FieldingSide;
    if (!pinchHit && g.Inning >= 4 && session.OffenceCalls()) {
      const int before = g.BattingOrder[Z(bs)][Z(g.BattingSlot[Z(bs)])];
      for (int row = 1; row < second->BenchGrid(bs)->rowCount() && !pinchHit; ++row) {
        second->BenchRowChosen(bs, row);
        pinchHit = g.BattingOrder[Z(bs)][Z(g.BattingSlot[Z(bs)])] != before;
      }
      continue;
    }
    if (pinchHit && !relieved && !session.OffenceCalls() && g.Outs == 0 && g.Balls == 0 && g.Strikes == 0) {
      const int before = g.FieldersByPosition[Z(fs)][1];
      for (int row = 1; row < second->BullpenGrid(fs)->rowCount() && !relieved; ++row) {
        second->BullpenRowChosen(fs, row);
        relieved = g.FieldersByPosition[Z(fs)][1] != before;
      }
      if (relieved) break;
    }
    screen.ComputerCall();
  }
  ASSERT_TRUE(pinchHit);
  ASSERT_TRUE(relieved);
  // Both changes were asked with the stop sign.
  auto askedWithStop = [&](const char* ending) {
    for (const std::string& q : dialogs.irreversibleQuestions)
      if (q.starts_with("Enter ") && q.ends_with(ending)) return true;
    return false;
  };
  EXPECT_TRUE(askedWithStop(" to pinch hit?"));
  EXPECT_TRUE(askedWithStop(" to pitch?"));
  QApplication::processEvents();
  // The reliever's name line and the line of the change in the play-by-play.
  const int fs = g.FieldingSide;
  EXPECT_EQ(second->View().side[Z(fs)].panelPlayer, g.FieldersByPosition[Z(fs)][1]);
  bool pitching = false, batting = false;
  for (const std::string& line : session.PlayByPlay()) {
    pitching = pitching || line.find(" is now pitching for ") != std::string::npos;
    batting = batting || line.find(" is now batting for ") != std::string::npos;
  }
  EXPECT_TRUE(pitching);
  EXPECT_TRUE(batting);
  // Each half under its club's name; the fielding side's panel holds its
  // pitcher's lines, the batting side's its batter's.
  EXPECT_FALSE(second->TitleLabel(1)->text().trimmed().isEmpty());
  EXPECT_NE(second->TitleLabel(1)->text(), second->TitleLabel(2)->text());
  ASSERT_NE(second->PanelGrid(fs)->item(0, 1), nullptr);
  EXPECT_EQ(second->PanelGrid(fs)->item(0, 1)->text().trimmed(), "ERA");
  ASSERT_NE(second->PanelGrid(3 - fs)->item(0, 1), nullptr);
  EXPECT_EQ(second->PanelGrid(3 - fs)->item(0, 1)->text().trimmed(), "Avg");
  EXPECT_EQ(second->PanelGrid(fs)->rowCount(), 4);
  // The player panels' places inside their boxes, the bullpen's rows and the line score's name column.
  for (int side = 1; side <= 2; ++side) {
    const QWidget* panel = second->PanelGrid(side)->parentWidget();
    EXPECT_EQ(second->PanelGrid(side)->x(), 1) << side;
    EXPECT_EQ(second->PanelGrid(side)->width(), second->NameLabel(side)->width() - 1) << side;
    EXPECT_EQ(second->NameLabel(side)->width(), panel->width()) << side;
    EXPECT_EQ(second->NameLabel(side)->y(), 0) << side;
    EXPECT_EQ(second->RatingLabel(side)->y(), panel->height() - second->RatingLabel(side)->height() + 1) << side;
    EXPECT_EQ(second->BullpenGrid(side)->font(), second->LineupGrid(side)->font()) << side;
    for (int row = 0; row < second->BullpenGrid(side)->rowCount(); ++row)
      EXPECT_EQ(second->BullpenGrid(side)->rowHeight(row), second->LineupGrid(side)->rowHeight(0)) << row;
  }
  int others = 0;
  for (int c = 1; c < second->ScoreGrid()->columnCount(); ++c)
    others += second->ScoreGrid()->isColumnHidden(c) ? 0 : second->ScoreGrid()->columnWidth(c);
  EXPECT_EQ(second->ScoreGrid()->columnWidth(0) + others, second->ScoreGrid()->viewport()->width());
  EXPECT_EQ(second->CountLabel()->y(), second->ScoreGrid()->geometry().bottom() + 1);

  for (int tab = 0; tab < ss::kTabs; ++tab) {
    second->ChooseTab(tab);
    if (tab > 0) {
      EXPECT_GT(second->DisplayGrid()->count(), 0) << tab;
    }
    Save(*second, std::string("second-screen-") + c.picture + "-tab-" + std::to_string(tab) + ".png");
  }
  // The box score leaves 100 blank rows below its lines; the scoresheet
  // keeps the rows the box gave the grid.
  const auto written = [&] {
    int n = 0;
    for (int r = 0; r < second->DisplayGrid()->count(); ++r) n += second->DisplayGrid()->item(r)->text().isEmpty() ? 0 : 1;
    return n;
  };
  second->ChooseTab(1);
  const int boxRows = second->DisplayGrid()->count();
  EXPECT_EQ(boxRows, written() + 100);
  second->ChooseTab(2);
  if (written() <= boxRows) {
    EXPECT_EQ(second->DisplayGrid()->count(), boxRows);
  }
  // Each activation of the window gives the grid 1000 rows, its lines kept.
  const int lines = written();
  screen.activateWindow();
  for (int k = 0; k < 5 && QApplication::activeWindow() != &screen; ++k) QApplication::processEvents();
  second->activateWindow();
  for (int k = 0; k < 5 && QApplication::activeWindow() != second; ++k) QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), second);
  EXPECT_EQ(second->DisplayGrid()->count(), 1000);
  EXPECT_EQ(written(), lines);
  second->ChooseTab(0);

  // The preference switched off hides it at the next repaint; on, it comes back.
  ss::TogglePreference();
  screen.Refresh();
  EXPECT_FALSE(second->isVisible());
  ss::TogglePreference();
  screen.Refresh();
  EXPECT_TRUE(second->isVisible());
  // The main window's activation hides it.
  SecondScreenWindow::HideForMainWindow();
  EXPECT_FALSE(second->isVisible());
  screen.Refresh();
  EXPECT_TRUE(second->isVisible());
  // A right-click on the wrong side's bench beeps and changes nothing.
  const int slotPlayer = g.BattingOrder[Z(fs)][1];
  second->BenchRowChosen(fs, 1);
  EXPECT_EQ(g.BattingOrder[Z(fs)][1], slotPlayer);

  // Played to the end: the game's end hides it.
  for (int guard = 0; guard < 6000 && !screen.GameOverShown(); ++guard) {
    QApplication::processEvents();
    if (screen.GameOverShown()) break;
    if (session.CallAwaited()) screen.ComputerCall();
  }
  EXPECT_TRUE(screen.GameOverShown());
  EXPECT_FALSE(second->isVisible());
  EXPECT_EQ(ss::SecondScreen().SecondScreenShown, 0);
}

INSTANTIATE_TEST_SUITE_P(Seasons, SecondScreenOnScreen,
                         ::testing::Values(SecondCase{"1927", 1, 2, 27, "1927"},
                                           SecondCase{"2019", 3, 4, 19, "2019-dh"}));

// One window for the run: the next game's screen shows the window of the
// last game where the person moved it, with the tab chosen there.
TEST_F(SecondScreenOnScreen, TheNextGameShowsTheSameWindowWhereItWasMoved) {
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  halvar::testing::TestDialogs dialogs;
  const platform::ScopedBinding<platform::Dialogs> dialogsBound(platform::DialogsBinding(), dialogs);
  formulas::SeedRandom(5);
  league::League().setup.GameSetup.Set(records::game_setup::DualMonitorDisplay, std::int16_t{1});
  ss::SecondScreen() = {};
  // The window's background picture, as the program makes it at its start.
  ASSERT_TRUE(MakeTexturePicture(league::TexturePicture()));
  QWidget main;
  QPointer<SecondScreenWindow> first;
  QPoint movedTo;
  {
    GameScreenWindow screen(&main);
    OpenGame(screen);
    first = screen.SecondScreen();
    ASSERT_TRUE(first && first->isVisible());
    first->ChooseTab(3);
    // Over the picture the tabs' captions stand out from their fill (the
    // picture's brush filled them black under black captions).
    const QPalette tabs = first->findChild<QTabBar*>("DualTab")->palette();
    EXPECT_NE(tabs.color(QPalette::Window), tabs.color(QPalette::WindowText));
    movedTo = first->pos() + QPoint(37, 23);
    first->move(movedTo);
  }
  ASSERT_TRUE(first) << "the window outlives its game screen";
  SecondScreenWindow::HideForMainWindow();
  GameScreenWindow next(&main);
  OpenGame(next);
  EXPECT_EQ(next.SecondScreen(), first.data());
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->pos(), movedTo);
  EXPECT_EQ(first->CurrentTab(), 3);
  first->ChooseTab(0);
}

// In a head-to-head game the grids act only while this computer's turn light
// is green: with the other manager to call, a pinch hitter or a reliever sent
// from them beeps, asks nothing and changes nothing.
TEST_F(SecondScreenOnScreen, TheGridsWaitWhileTheTurnLightIsRed) {
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  halvar::testing::TestDialogs dialogs;
  const platform::ScopedBinding<platform::Dialogs> dialogsBound(platform::DialogsBinding(), dialogs);
  GameScreenWindow screen;
  SecondScreenWindow* second = OpenAtAnOffenceCall(screen);
  ASSERT_NE(second, nullptr);
  auto& g = engine::TheGame();
  const int bs = g.BattingSide, fs = g.FieldingSide;
  const int batter = g.BattingOrder[Z(bs)][Z(g.BattingSlot[Z(bs)])], pitcher = g.FieldersByPosition[Z(fs)][1];
  // This computer manages the side in the field: the batting side calls.
  g.LocalSide = fs;
  screen.Refresh();
  ASSERT_TRUE(screen.TurnLightRed());
  const std::size_t asked = dialogs.irreversibleQuestions.size();
  for (int row = 1; row < second->BenchGrid(bs)->rowCount(); ++row) second->BenchRowChosen(bs, row);
  for (int row = 1; row < second->BullpenGrid(fs)->rowCount(); ++row) second->BullpenRowChosen(fs, row);
  EXPECT_EQ(dialogs.irreversibleQuestions.size(), asked);
  EXPECT_EQ(g.BattingOrder[Z(bs)][Z(g.BattingSlot[Z(bs)])], batter);
  EXPECT_EQ(g.FieldersByPosition[Z(fs)][1], pitcher);
  // Its own turn: the light is green and the bench sends its man up.
  g.LocalSide = bs;
  screen.Refresh();
  ASSERT_FALSE(screen.TurnLightRed());
  for (int row = 1; row < second->BenchGrid(bs)->rowCount() && g.BattingOrder[Z(bs)][Z(g.BattingSlot[Z(bs)])] == batter; ++row)
    second->BenchRowChosen(bs, row);
  EXPECT_NE(g.BattingOrder[Z(bs)][Z(g.BattingSlot[Z(bs)])], batter);
  g.LocalSide = 0;
}

// Any button but the left one on a bench row sends the row's man up (after
// the question); the left button asks nothing.
TEST_F(SecondScreenOnScreen, AnyButtonButTheLeftSendsABenchPlayerUp) {
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  halvar::testing::TestDialogs dialogs;
  const platform::ScopedBinding<platform::Dialogs> dialogsBound(platform::DialogsBinding(), dialogs);
  GameScreenWindow screen;
  SecondScreenWindow* second = OpenAtAnOffenceCall(screen);
  ASSERT_NE(second, nullptr);
  auto& g = engine::TheGame();
  const int bs = g.BattingSide;
  QTableWidget* bench = second->BenchGrid(bs);
  ASSERT_GT(bench->rowCount(), 1);
  const int batter = g.BattingOrder[Z(bs)][Z(g.BattingSlot[Z(bs)])];
  auto press = [&](Qt::MouseButton button) {
    const QPoint at = bench->visualItemRect(bench->item(1, 2)).center();
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), QPointF(bench->viewport()->mapToGlobal(at)), button,
                      button, Qt::NoModifier);
    QApplication::sendEvent(bench->viewport(), &event);
    QApplication::processEvents();
  };
  const std::size_t asked = dialogs.irreversibleQuestions.size();
  press(Qt::LeftButton);
  EXPECT_EQ(dialogs.irreversibleQuestions.size(), asked);
  EXPECT_EQ(g.BattingOrder[Z(bs)][Z(g.BattingSlot[Z(bs)])], batter);
  press(Qt::MiddleButton);
  ASSERT_EQ(dialogs.irreversibleQuestions.size(), asked + 1);
  EXPECT_TRUE(dialogs.irreversibleQuestions.back().ends_with(" to pinch hit?"));
  EXPECT_NE(g.BattingOrder[Z(bs)][Z(g.BattingSlot[Z(bs)])], batter);
}

}  // namespace
}  // namespace halvar::ui
