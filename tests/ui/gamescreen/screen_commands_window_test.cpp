// The game screen's bar and report commands offscreen, on a seeded 1927
// American League game of Boston at Washington whose home side a person
// manages at full screen with the lineup box of the side at bat: the bullpen
// command of the side in the field, the replay list over the play-by-play
// box, a report on the box panel through a repaint, the box score and
// play-by-play in the report window, and the zoom to the end; with pictures.
#include <gtest/gtest.h>

#include "ui/offscreen_app.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "game/ingame_reports.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/files.h"
#include "records/game_setup_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "season/saves/saved_game.h"
#include "support/game_fixture.h"
#include "ui/gamescreen/boston_at_washington.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/manager_dialogs.h"
#include "ui/gamescreen/manager_openers.h"
#include "ui/gamescreen/play_presenter.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;

void Key(QWidget& to, char key) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(key)));
  QApplication::sendEvent(&to, &press);
}

// The report kinds shown, in the report window or as a document (whichever
// style the preferences choose).
class KindsPresenter : public reports::ReportPresenter {
 public:
  void ShowReportWindow() override { kinds.push_back(reports::Viewer().ReportKind); }
  bool OpenDocument(const std::filesystem::path&) override {
    kinds.push_back(reports::Viewer().ReportKind);
    return true;
  }
  std::vector<std::string> kinds;
};

class ScreenCommands : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    auto& setup = league::League().setup.GameSetup;
    setup.Set(gs::DiamondDisplay, std::uint8_t{1});
    setup.Set(gs::FullScreenLineupDisplay, std::uint8_t{1});
    StartBostonAtWashington(screen_);
  }
  // Plays calls until the screen waits with the visitors at bat past the first inning.
  void PlayInto(int inning) {
    const auto& g = engine::TheGame();
    for (int k = 0; k < 3000 && !(g.Inning >= inning && g.BattingSide == 1 && screen_.Session().CallAwaited()); ++k) {
      QApplication::processEvents();
      if (screen_.Session().CallAwaited()) screen_.CallButton(1)->click();
    }
    ASSERT_TRUE(screen_.Session().CallAwaited());
  }
  // The widget the person sees at `point` of `w` belongs to `owner`.
  bool Uppermost(QWidget* owner, QWidget* w, QPoint point) {
    QWidget* seen = screen_.childAt(w->mapTo(&screen_, point));
    return seen == owner || owner->isAncestorOf(seen);
  }

  testing::SeasonGame season_;
  GameScreenWindow screen_;
};

// The bar's bullpen command opens the quick bullpen of its side at once,
// even where the lineup box of the side in the field is not shown; the
// computer's side beeps.
TEST_F(ScreenCommands, EachBullpenCommandOpensItsSidesBullpen) {
  EXPECT_FALSE(screen_.PanelList(2)->isVisibleTo(&screen_)) << "Washington is in the field";
  for (int side = 1; side <= 2; ++side) {
    QAction* bullpen = screen_.Command(side == 1 ? "Bullpen   " : "Bullpen        ");
    ASSERT_NE(bullpen, nullptr);
    EXPECT_EQ(bullpen->menu(), nullptr);
    int shown = 0, rows = 0;
    const bool opened = OnModal<QuickBullpenDialog>(
        [&](QuickBullpenDialog& d) {
          shown = d.Side();
          rows = d.Grid(1)->rowCount() + d.Grid(2)->rowCount();
          SaveWindowPicture(d, "screen-commands-home-bullpen.png");
          d.close();
        },
        [&] { bullpen->trigger(); });
    EXPECT_EQ(opened, side == 2) << "side " << side;
    if (side == 1) continue;
    EXPECT_EQ(shown, 2);
    EXPECT_GT(rows, 2);
  }
  // With the computer deciding the fielding side's play (both defences its
  // own), the person's bullpen stays closed unless he makes every change.
  auto& g = engine::TheGame();
  g.DefenseDecider = league::ManagerKind::Computer;
  QAction* home = screen_.Command("Bullpen        ");
  EXPECT_FALSE(OnModal<QuickBullpenDialog>([](QuickBullpenDialog& d) { d.close(); }, [&] { home->trigger(); }));
  g.HumanSubsOnly = 1;
  EXPECT_TRUE(OnModal<QuickBullpenDialog>([](QuickBullpenDialog& d) { d.close(); }, [&] { home->trigger(); }));
  g.HumanSubsOnly = 0;
  g.DefenseDecider = league::ManagerKind::Human;
  // The roster command is the bar's own too.
  ASSERT_FALSE(screen_.Menus()->actions().isEmpty());
  EXPECT_EQ(screen_.Menus()->actions().first()->text(), "Boston Roster");
  EXPECT_EQ(screen_.Menus()->actions().first()->menu(), nullptr);
}

// Options > Replay lays the list over the play-by-play box: the menus and
// the boxes stay in reach, the keys stay the play calls', and a repaint
// keeps it on top where it was.
TEST_F(ScreenCommands, TheReplayListKeepsToThePlayByPlayBox) {
  PlayInto(2);
  QAction* replay = screen_.Command("Options/Replay");
  ASSERT_NE(replay, nullptr);
  replay->trigger();
  QApplication::processEvents();
  auto* frame = screen_.findChild<QFrame*>("ReplayFrame");
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->pos(), screen_.PlayRows()->pos());
  EXPECT_EQ(frame->size(), screen_.PlayRows()->size());
  EXPECT_GE(frame->y(), screen_.Menus()->geometry().bottom());
  auto* list = frame->findChild<QListWidget*>("PBPlist");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), static_cast<int>(screen_.Session().PlayByPlay().size()));
  SaveWindowPicture(screen_, "screen-commands-replay-list.png");

  // The play calls keep the keyboard: the list takes none of its own.
  EXPECT_FALSE(frame->isAncestorOf(QApplication::focusWidget()));
  const int pitches = screen_.Session().PitchesPlayed();
  screen_.Refresh();
  QApplication::processEvents();
  EXPECT_EQ(frame->pos(), screen_.PlayRows()->pos());
  EXPECT_TRUE(Uppermost(frame, frame, frame->rect().center()));

  // The other screen size lays everything out anew: the list goes.
  // (Its caption holds a "/": found in the menu rather than by a path.)
  QAction* size = nullptr;
  for (QAction* a : screen_.Command("Quick")->menu()->actions())
    if (a->text() == "Switch to 3/4 Screen") size = a;
  ASSERT_NE(size, nullptr);
  size->trigger();
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(size->text(), "Switch to Full Screen");
  size->trigger();
  screen_.Command("Options/Replay")->trigger();
  ASSERT_TRUE(frame->isVisible());
  frame->findChild<QPushButton*>("ReplayHideCommand")->click();
  EXPECT_FALSE(frame->isVisible());
  Key(screen_, '1');
  for (int k = 0; k < 200 && screen_.Session().PitchesPlayed() == pitches; ++k) QApplication::processEvents();
  EXPECT_GT(screen_.Session().PitchesPlayed(), pitches) << "the keys are the screen's again";
}

// A report on the box panel stays over the lineup box through a repaint
// until a call puts it away; the leaders list twenty ranks.
TEST_F(ScreenCommands, TheStandingsStayOverTheLineupBox) {
  PlayInto(2);
  QListWidget* lineup = screen_.PanelList(1);
  ASSERT_TRUE(lineup->isVisibleTo(&screen_)) << "Boston is at bat";
  screen_.Command("Reports/Standings")->trigger();
  QApplication::processEvents();
  auto* panel = screen_.findChild<QFrame*>("BoxPicture");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isVisible());
  screen_.Refresh();
  QApplication::processEvents();
  const QPoint inside = lineup->rect().center();
  EXPECT_TRUE(panel->geometry().contains(lineup->mapTo(&screen_, inside)));
  EXPECT_TRUE(Uppermost(panel, lineup, inside)) << "the lineup box covers the standings";
  SaveWindowPicture(screen_, "screen-commands-standings.png");
  // The pitching leaders in their place: twenty ranks of each column.
  screen_.Command("Reports/Pitching Leaders")->trigger();
  QApplication::processEvents();
  const QString text = panel->findChild<QLabel*>()->text();
  EXPECT_TRUE(text.contains(" 20 ")) << text.left(300).toStdString();
  SaveWindowPicture(screen_, "screen-commands-pitching-leaders.png");
  // A call puts the panel away.
  screen_.CallButton(1)->click();
  EXPECT_FALSE(panel->isVisible());
}

// The box score so far and the play-by-play go to the report window, the
// box through "BoxTemp.Box" written and read back.
TEST_F(ScreenCommands, TheBoxScoreAndThePlaysGoToTheReportWindow) {
  PlayInto(3);
  KindsPresenter presenter;
  const platform::ScopedBinding<reports::ReportPresenter> bound(reports::ReportPresenterBinding(), presenter);
  auto* box = screen_.findChild<QPushButton*>("BoxCommand");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->toolTip(), " Box Score ");
  box->click();
  ASSERT_EQ(presenter.kinds, std::vector<std::string>{"BOX"});
  EXPECT_TRUE(platform::FileExists(season::LeagueFolderFile(game::kInGameBoxFile)));
  const std::vector<std::string> shown = season::ReadReportFile();
  const std::vector<std::string> expected = game::InGameBoxScore().lines;
  ASSERT_FALSE(shown.empty());
  ASSERT_EQ(shown.size(), expected.size());
  for (std::size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(platform::RTrim(shown[k]), platform::RTrim(expected[k])) << k;

  screen_.Command("Reports/Play-By-Play")->trigger();
  EXPECT_EQ(presenter.kinds, (std::vector<std::string>{"BOX", "PLAY-BY-PLAY"}));
}

// After a zoom the play-by-play box shows where the game stands.
TEST_F(ScreenCommands, AZoomLeavesTheGamesLastLinesInTheBox) {
  PlayInto(3);
  const auto lastRow = [&] {
    QString last;
    for (int row = 1; row <= game::kMaxPlayRows; ++row)
      if (!screen_.PlayRows()->RowText(row).trimmed().isEmpty()) last = screen_.PlayRows()->RowText(row).trimmed();
    return last.toStdString();
  };
  const auto lastLine = [&] { return platform::Trim(screen_.Session().PlayByPlay().back()); };
  screen_.Command("Quick/Zoom/End of 6th Inning")->trigger();
  EXPECT_GE(engine::TheGame().Inning, 7);
  EXPECT_EQ(lastRow(), lastLine());
  screen_.Command("Quick/Zoom/End of Game")->trigger();
  EXPECT_TRUE(engine::TheGame().GameOver);
  EXPECT_EQ(lastRow(), lastLine());
  SaveWindowPicture(screen_, "screen-commands-zoomed-to-the-end.png");
}

// The manager's dialogs are the run's: the next game's screen over the same
// main window opens the very windows the last one hid, where the person left
// them and at the size he gave them.
TEST_F(ScreenCommands, TheNextGamesScreenOpensTheSameManagerWindows) {
  QWidget main;
  QuickBullpenDialog* bullpen = nullptr;
  QuickFielderDialog* fielder = nullptr;
  BaseCoachDialog* coach = nullptr;
  {
    GameScreenWindow first(&main);
    bullpen = first.ManagerDialogs().BullpenDialog();
    fielder = first.ManagerDialogs().FielderWindow();
    coach = first.ManagerDialogs().CoachWindow();
    bullpen->resize(900, 640);
    bullpen->move(40, 30);
  }
  GameScreenWindow next(&main);
  EXPECT_EQ(next.ManagerDialogs().BullpenDialog(), bullpen);
  EXPECT_EQ(next.ManagerDialogs().FielderWindow(), fielder);
  EXPECT_EQ(next.ManagerDialogs().CoachWindow(), coach);
  EXPECT_EQ(bullpen->parentWidget(), &next) << "shown over the screen of its game";
  EXPECT_EQ(bullpen->size(), QSize(900, 640));
  EXPECT_EQ(bullpen->pos(), QPoint(40, 30));
  // Another main window's screen (another run's) has windows of its own.
  const QPointer<QuickBullpenDialog> kept(bullpen);
  EXPECT_EQ(screen_.ManagerDialogs().BullpenDialog()->parentWidget(), &screen_);
  EXPECT_TRUE(kept.isNull());
}

}  // namespace
}  // namespace halvar::ui
