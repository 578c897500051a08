// The team roster window, offscreen, on the 2019 Houston club of the bundled
// American League: every upper tab, the depth-chart tabs, a drag towards the
// rotation, a date change and a title click, with pictures to look at.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "devtools/season_import_commands.h"
#include "engine/core/game_state.h"
#include "engine/pitch/game_setup.h"
#include "league/files/club_colours.h"
#include "league/files/folders.h"
#include "league/files/rules.h"
#include "league/files/setup.h"
#include "encyclopedia/files.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "league/files/schedule.h"
#include "records/schedule_game_record.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "league/loader/team_saver.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "records/league_rules_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/extra_player_record.h"
#include "records/park_record.h"
#include "records/playoff_record.h"
#include "rosters/date_captions.h"
#include "rosters/roster_displays.h"
#include "rosters/roster_form_daily.h"
#include "rosters/roster_form_game.h"
#include "league/files/league_file_io.h"
#include "rosters/roster_form_state.h"
#include "rosters/roster_view.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/encyclopedia/team_season_window.h"
#include "ui/gamescreen/manager_dialogs.h"
#include "ui/platform/window_size.h"
#include "ui/roster/open_roster.h"
#include "ui/roster/roster_window.h"

namespace halvar::ui::roster {
namespace {

constexpr const char* k2019 = "C:\\vantrel-data\\baseball\\Seasons\\BB2019AmericanLeague\\";
constexpr int kHouston = 21;

class RosterWindowTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_EQ(devtools::InstallSeasonCommand({"install-season", "2019", "AL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(k2019));
    window = std::make_unique<RosterWindow>();
    window->show();
    QApplication::processEvents();
    ASSERT_TRUE(window->ShowTeam(kHouston));
  }
  void TearDown() override { window.reset(); }

  void Save(const std::string& name) {
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save(QString(HALVAR_TEST_OUTPUT "/roster-%1.png").arg(QString::fromStdString(name))));
  }
  static std::string Cell(QTableWidget* g, int r, int c) {
    const QTableWidgetItem* item = g->item(r, c);
    return item ? item->text().toStdString() : std::string();
  }

  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::unique_ptr<RosterWindow> window;
};

// The window takes nine tenths of the screen's height (eight tenths on a
// screen over 2.1 times as wide as high), in the design's proportions; where
// that is too wide it is the design size kept inside the screen.
TEST(RosterWindowSize, GrowsWithTheScreenInTheDesignsProportions) {
  const QSize design(1340, 880);
  const struct {
    QSize screen, window;
  } cases[] = {
      {{1920, 1080}, {1480, 972}},
      {{5760, 1080}, {1315, 864}},
      {{1366, 768}, {1052, 691}},
      {{800, 600}, {800, 525}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen.width());
    EXPECT_EQ(ScaledToScreen(c.screen, design), c.window);
  }
}

// A page scaled to a window half its design size: the page keeps its design
// layout, the view shows it whole at half its size, and a click where a
// control stands on the screen reaches it (a list's pop-up opens there too).
TEST(ScaledPage, ShowsTheDesignPageWholeAndPassesClicksOn) {
  EnsureTestApplication();
  QWidget window;
  QWidget* page = ScaledPage(&window, {800, 600});
  auto* button = new QPushButton("Far Corner", page);
  button->setGeometry(700, 540, 90, 50);
  auto* list = new QComboBox(page);
  list->addItems({"One", "Two", "Three"});
  list->setGeometry(20, 20, 200, 30);
  // The page stands shown in its scene: controls put on it by hand are shown by hand.
  button->show();
  list->show();
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  window.resize(400, 300);
  window.show();
  window.activateWindow();
  QApplication::processEvents();
  EXPECT_EQ(page->size(), QSize(800, 600));
  auto* view = window.findChild<QGraphicsView*>("ScaledPage");
  ASSERT_TRUE(view);
  EXPECT_DOUBLE_EQ(view->transform().m11(), 0.5);
  const QPoint at = view->mapFromScene(QPointF(745, 565));
  for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &e);
    QApplication::processEvents();
  }
  EXPECT_EQ(clicks, 1);
  list->showPopup();
  QApplication::processEvents();
  EXPECT_TRUE(list->view()->isVisible());
  list->hidePopup();
  // A window as large as the design shows the page at its own size.
  window.resize(900, 700);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(view->transform().m11(), 1.0);
}

// The statistics set chosen is written to the program setup: the next
// window, and the setup read again from its file, open on it.
// On a screen 800 pixels wide the header stands whole: the title with its
// record and place, every tab of the strip and the calendar's every day; the
// date line is in the opponent's own colours (Seattle's teal on its navy).
TEST_F(RosterWindowTest, TheHeaderIsWholeOnASmallScreenAndTheDateLineReads) {
  auto& club = league::League().teams.TeamTable[kHouston];
  club.Set(records::team::Wins, 101);
  club.Set(records::team::Losses, 61);
  ASSERT_TRUE(league::SaveTeam(kHouston, 1));
  ASSERT_TRUE(window->ShowTeam(kHouston));
  QApplication::processEvents();
  ASSERT_LE(window->width(), 800);
  auto* title = window->findChild<QLabel*>("TeamLabel");
  EXPECT_NE(title->text().toStdString().find("101-61"), std::string::npos) << title->text().toStdString();
  EXPECT_NE(title->text().toStdString().find(" Place"), std::string::npos);
  EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()), title->width());
  auto* tabs = window->findChild<QTabBar*>("SSTab1");
  EXPECT_LE(tabs->sizeHint().width(), tabs->width()) << "no tab is cut or scrolled away";
  auto* scroll = window->findChild<QScrollArea*>("ScrollingPage");
  const QRect calendar(window->Calendar()->mapTo(scroll->viewport(), QPoint(0, 0)), window->Calendar()->size());
  EXPECT_TRUE(scroll->viewport()->rect().contains(calendar)) << "the calendar's days all in sight";
  Save("header-on-a-small-screen");

  // A hitting streak beside the manager's name stands whole too, on two lines if need be.
  auto& players = league::TeamLoader().GamePlayers[1];
  for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
    auto& r = players[static_cast<std::size_t>(p)];
    if (r.Get(records::player::TeamNumber) != kHouston) continue;
    r.BattingExtra(2).Set(records::batting_extras::CurrentHitStreak, 23);
    break;
  }
  ASSERT_TRUE(league::SaveTeam(kHouston, 1));
  ASSERT_TRUE(window->ShowTeam(kHouston));
  QApplication::processEvents();
  auto* streak = window->findChild<QLabel*>("StreakLabel");
  ASSERT_TRUE(streak->isVisible());
  EXPECT_NE(streak->text().toStdString().find("Hitting Streak"), std::string::npos) << streak->text().toStdString();
  const QRect needed = QFontMetrics(streak->font()).boundingRect(QRect(0, 0, 4000, 400), Qt::AlignLeft, streak->text());
  EXPECT_LE(needed.width(), streak->contentsRect().width()) << streak->text().toStdString();
  EXPECT_LE(needed.height(), streak->contentsRect().height());
  Save("streak-on-a-small-screen");

  int seattle = 0;
  for (int t = 1; t <= records::team::kLeagueTeams; ++t)
    if (platform::Trim(league::League().teams.TeamTable[static_cast<std::size_t>(t)].Get(records::team::City)) == "Seattle") seattle = t;
  ASSERT_GT(seattle, 0);
  const auto& schedule = league::League().schedule;
  int month = 0, day = 0;
  for (int n = 1; n <= schedule.GamesInTable() && month == 0; ++n) {
    const auto& g = schedule.ScheduleTable[static_cast<std::size_t>(n)];
    const int v = g.Get(records::schedule_game::VisitorTeam), h = g.Get(records::schedule_game::HomeTeam);
    if ((v == kHouston && h == seattle) || (h == kHouston && v == seattle)) {
      month = g.Get(records::schedule_game::Month);
      day = g.Get(records::schedule_game::Day);
    }
  }
  ASSERT_GT(month, 0);
  window->ChooseDate(month, 1);  // another month starts on its 1st
  window->ChooseDate(month, day);
  auto* date = window->findChild<QLabel*>("TodaysDateLabel");
  EXPECT_NE(date->text().toStdString().find("Seattle"), std::string::npos) << date->text().toStdString();
  const auto& mariners = league::League().teams.TeamTable[static_cast<std::size_t>(seattle)];
  const auto colour = [](std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
  EXPECT_EQ(date->palette().color(QPalette::Window), colour(static_cast<std::uint32_t>(mariners.Get(records::team::BackgroundColor))));
  // The opponent's own text colour, teal on navy, which can be read.
  EXPECT_EQ(date->palette().color(QPalette::WindowText), colour(static_cast<std::uint32_t>(mariners.Get(records::team::ForegroundColor))));
  Save("date-line-on-seattle");
}

TEST_F(RosterWindowTest, TheStatisticsSetChosenIsKeptForTheNextOpening) {
  ASSERT_TRUE(window->ShowTab("Batters"));
  auto* list = window->findChild<QComboBox*>("Zlist");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->currentText(), "Real Stats");
  list->setCurrentIndex(1);
  window.reset();
  league::LoadGameSetup();
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::StatisticSetChoice), 2);
  window = std::make_unique<RosterWindow>();
  window->show();
  ASSERT_TRUE(window->ShowTeam(kHouston));
  ASSERT_TRUE(window->ShowTab("Batters"));
  EXPECT_EQ(window->findChild<QComboBox*>("Zlist")->currentText(), "Replay Stats");
}

TEST_F(RosterWindowTest, EachUpperTabShowsItsGridOrHidesIt) {
  EXPECT_EQ(window->findChild<QTabBar*>("SSTab1")->tabText(rosters::kBattingRealRepTab), " Batting Real/Rep");
  for (std::string_view caption : rosters::kRosterTabs) {
    const std::string name(caption);
    SCOPED_TRACE(name);
    ASSERT_TRUE(window->ShowTab(name));
    const auto tab = rosters::RosterTabOf(name);
    EXPECT_EQ(window->Grid()->isVisible(), rosters::RosterGridShown(*tab));
    EXPECT_EQ(window->TeamPanel()->isVisible(), *tab == rosters::kTeamTab);
    // The statistics set is offered over the roster grid; History, after Team, leaves it hidden.
    const bool setOffered = *tab != rosters::kBoxTab && *tab != rosters::kManagerTab && *tab != rosters::kTeamTab &&
                            *tab != rosters::kHistoryTab;
    EXPECT_EQ(window->findChild<QComboBox*>("Zlist")->isVisible(), setOffered);
    if (*tab == rosters::kBoxTab) {
      EXPECT_GT(window->BoxList()->count(), 100);  // the open games after the dashes
      Save("Box");
    }
    if (*tab == rosters::kManagerTab) {
      EXPECT_EQ(window->ManagerFigures().nextVsLeft.Cell(0, 1), "Next Lineup Vs LHP");
      Save("Manager");
    }
    if (*tab == rosters::kTeamTab) {
      EXPECT_EQ(window->TeamFigures().batting.RowCount(), 22);
      Save("Team");
    }
    if (!rosters::RosterGridShown(*tab)) continue;
    EXPECT_GT(window->Grid()->rowCount(), 10);
    EXPECT_EQ(window->Grid()->rowCount(), window->Shown().grid.RowCount());
    EXPECT_EQ(window->Grid()->columnCount(), window->Shown().grid.ColumnCount());
    EXPECT_TRUE(window->Grid()->isColumnHidden(0));  // the row's bound place
    std::string file = name;
    for (char& ch : file)
      if (ch == ' ' || ch == '/') ch = '-';
    Save(file);
  }
  EXPECT_FALSE(window->ShowTab("Roster"));
  EXPECT_NE(window->CountLabel()->text().toStdString().find(" players,  "), std::string::npos);
}

// The keys move the pick as the pointer does: each row the current cell
// reaches picks its player and builds his cue, left where it stood.
TEST_F(RosterWindowTest, AKeyboardMoveInTheGridPicksTheRowAndRebuildsTheCue) {
  QTableWidget* grid = window->Grid();
  ASSERT_GT(grid->rowCount(), 3);
  grid->setCurrentCell(0, 2);
  emit grid->cellPressed(0, 2);
  const QImage first = window->DragPicture()->pixmap().toImage();
  const QPoint standing = window->DragPicture()->pos();
  grid->setFocus();
  for (int k = 0; k < 2; ++k) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(grid, &down);
  }
  ASSERT_EQ(grid->currentRow(), 2);
  const int place = std::stoi(Cell(grid, 2, 0));
  EXPECT_EQ(window->Picked(), place);
  EXPECT_EQ(rosters::RosterForm().HighlightedPlayer, place);
  EXPECT_TRUE(window->DragPicture()->isVisible());
  EXPECT_EQ(window->DragPicture()->pos(), standing) << "the keys do not move the cue";
  const QImage moved = window->DragPicture()->pixmap().toImage();
  EXPECT_NE(moved, first);
  emit grid->cellPressed(2, 2);
  EXPECT_EQ(window->DragPicture()->pixmap().toImage(), moved) << "the cue of the row the keys reached";
}

TEST_F(RosterWindowTest, RotationTabShowsTheStartersAndADropPutsAPitcherFirst) {
  window->ShowTab("Pitchers");
  window->ShowLowerTab("Rotation");
  QTableWidget* rotation = window->RotationGrid();
  ASSERT_EQ(rotation->rowCount(), 7);
  EXPECT_EQ(Cell(rotation, 0, 0), "Starter 1");
  EXPECT_FALSE(Cell(rotation, 0, 1).empty()) << "a 2019 club has a first starter";
  EXPECT_GT(window->Charts().starterPlayer[1], 0);

  // A reliever's row is pressed: the drag cue shows his name; the drop makes him the first starter.
  const auto& players = league::TeamLoader().GamePlayers[1];
  const int first = window->Charts().starterPlayer[1];
  const int row = window->Grid()->rowCount() - 1;
  emit window->Grid()->cellPressed(row, 2);
  EXPECT_TRUE(window->DragPicture()->isVisible());
  EXPECT_FALSE(window->DragPicture()->pixmap().isNull());
  const int place = std::stoi(Cell(window->Grid(), row, 0));
  ASSERT_NE(place, first);
  // The cue follows the pointer over a chart and goes away over the window's background.
  auto moveOver = [](QWidget* w, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  };
  // Over a chart it stands 200 twips right of the pointer, its top 1.06 times the pointer's height
  // on the window (so it falls further below the lower the pointer is); the player's menu heads
  // the menu bar with it. The window is tall enough for its whole page, so the pointer is on it.
  window->resize(1280, 2400);
  QApplication::processEvents();
  moveOver(rotation->viewport(), QPoint(20, 10));
  EXPECT_TRUE(window->DragPicture()->isVisible());
  const QPoint pointer = rotation->viewport()->mapTo(window.get(), QPoint(20, 10));
  EXPECT_EQ(window->DragPicture()->pos(), QPoint((pointer.x() * 15 + 200) / 15, static_cast<int>(pointer.y() * 15 * 1.06 / 15)));
  QAction* playerMenu = window->PlayerMenu()->menuAction();
  EXPECT_TRUE(playerMenu->isVisible());
  EXPECT_EQ(playerMenu->text().toStdString(),
            platform::Trim(players[static_cast<std::size_t>(place)].Get(records::player::FirstName)) + " " +
                platform::Trim(players[static_cast<std::size_t>(place)].Get(records::player::LastName)));
  Save("drag-to-rotation");
  EXPECT_TRUE(window->DragPicture()->grab().save(HALVAR_TEST_OUTPUT "/roster-drag-cue.png"));
  // Over the roster grid it stands below the pointer, a row and a half and the grid's title row down.
  moveOver(window->Grid()->viewport(), QPoint(40, 30));
  const QPoint onGrid = window->Grid()->viewport()->mapTo(window.get(), QPoint(40, 30));
  EXPECT_GT(window->DragPicture()->y(), onGrid.y() + window->Grid()->rowHeight(0));
  EXPECT_GT(window->DragPicture()->x(), onGrid.x());
  moveOver(window.get(), QPoint(5, 5));
  EXPECT_FALSE(window->DragPicture()->isVisible());
  moveOver(rotation->viewport(), QPoint(30, 12));
  EXPECT_TRUE(window->DragPicture()->isVisible()) << "back over the chart it shows again";
  // Over the lineup card its formula falls below a window of a screen's height: it stays in sight.
  window->resize(1280, 1000);
  QApplication::processEvents();
  window->ShowLowerTab("Lineup");
  emit window->Grid()->cellPressed(row, 2);
  moveOver(window->LineupList()->viewport(), QPoint(30, 12));
  EXPECT_TRUE(window->DragPicture()->isVisible());
  EXPECT_TRUE(window->rect().contains(window->DragPicture()->geometry())) << "the cue stands inside the window";
  // A click on the cue's picture keeps the pick; one on its text lets him go.
  auto clickCue = [&](int x) {
    const QPoint at(x, window->DragPicture()->height() / 2);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(window->DragPicture()->mapToGlobal(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window->DragPicture(), &release);
  };
  clickCue(2);
  EXPECT_EQ(window->Picked(), place);
  clickCue(window->DragPicture()->width() - 2);
  EXPECT_EQ(window->Picked(), 0);
  EXPECT_EQ(rosters::RosterForm().HighlightedPlayer, 0);
  EXPECT_FALSE(window->DragPicture()->isVisible());
  window->ShowLowerTab("Rotation");
  window->Pick(place);
  ASSERT_TRUE(window->DropOnChart(rosters::Chart::Rotation, 0, 1));
  EXPECT_EQ(players[static_cast<std::size_t>(place)].Get(records::player::RotationSlot), 14);
  EXPECT_NE(players[static_cast<std::size_t>(first)].Get(records::player::RotationSlot), 14) << "the first starter loses his place";
  EXPECT_EQ(window->Charts().starterPlayer[1], place);
  EXPECT_EQ(window->Picked(), 0) << "a rotation drop ends the pick";
  EXPECT_FALSE(window->DragPicture()->isVisible()) << "a redraw hides the cue";
  moveOver(window->Grid()->viewport(), QPoint(40, 30));
  EXPECT_FALSE(playerMenu->isVisible()) << "with no pick the roster grid puts the player's menu away";
  EXPECT_FALSE(window->StarterImage(1)->pixmap().isNull()) << "a picture the program draws";
  EXPECT_NE(window->StarterImage(1)->toolTip().toStdString().find("White"), std::string::npos);
  Save("dropped-on-rotation");
}

// A press on a row picks its player; a move with the button held picks the
// row under the pointer and carries the cue there; without the button a move
// over another row leaves the pick as it is.
TEST_F(RosterWindowTest, AMoveWithTheButtonHeldPicksTheRowUnderThePointer) {
  window->ShowTab("Batters");
  QTableWidget* grid = window->Grid();
  ASSERT_GT(grid->rowCount(), 3);
  const auto send = [grid](QEvent::Type type, int row, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPoint at = grid->visualRect(grid->model()->index(row, 2)).center();
    QMouseEvent e(type, QPointF(at), QPointF(grid->viewport()->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &e);
  };
  const auto place = [grid](int row) { return std::stoi(Cell(grid, row, 0)); };
  send(QEvent::MouseButtonPress, 0, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(window->Picked(), place(0));
  send(QEvent::MouseMove, 2, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(window->Picked(), place(2));
  EXPECT_TRUE(window->DragPicture()->isVisible());
  send(QEvent::MouseButtonRelease, 2, Qt::LeftButton, Qt::NoButton);
  send(QEvent::MouseMove, 0, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(window->Picked(), place(2)) << "a move without the button keeps the pick";
}

TEST_F(RosterWindowTest, LowerTabsShowTheLineupCardChartsAndScheduledStarters) {
  window->ShowLowerTab("Lineup");
  EXPECT_EQ(window->LineupList()->count(), 10);  // nine batting slots and the pitcher line
  Save("lineup");
  window->ShowLowerTab("Daily Starters");
  EXPECT_EQ(window->Starters().grid.RowCount(), static_cast<int>(window->Starters().games.size()) + 1);
  EXPECT_GT(window->Starters().games.size(), 100u);
  Save("daily-starters");
  for (const char* tab : {"Depth", "Bullpen", "Pinch Hitters"}) {
    window->ShowLowerTab(tab);
    std::string file = std::string("lower-") + tab;
    for (char& ch : file)
      if (ch == ' ') ch = '-';
    Save(file);
  }
  EXPECT_EQ(window->Charts().onlyPositionCaption, "Only Display C");
}

// A new roster date takes the players' availability on it.
TEST_F(RosterWindowTest, ADateChangeTakesTheAvailabilityOnTheNewDate) {
  window->ShowTab("Batters");
  const int place = std::stoi(window->Shown().grid.Cell(0, 0));
  auto& player = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)];
  player.Set(records::player::InjuredUntilMonth, std::uint8_t{6});
  player.Set(records::player::InjuredUntilDay, std::uint8_t{15});
  const auto& out = league::TeamLoader().OutOfGame[1][static_cast<std::size_t>(place)];
  window->ChooseDate(6, 1);
  EXPECT_EQ(out, 1) << "injured on June 1, yet left in by the calendar";
}

// A stored date that is no day (February 30) is repaired when the club is
// shown, and the repair is a change the club's save at Ok writes.
TEST_F(RosterWindowTest, ARepairedStoredDateIsSavedWithTheClub) {
  ASSERT_TRUE(window->ShowTeam(kHouston));
  EXPECT_FALSE(rosters::ShownClubChanged()) << "a club only shown is no change";
  const int other = league::League().teams.TeamTable[22].Get(records::team::Active) == 1 ? 22 : 23;
  auto& manager = league::League().teams.ManagerTable[static_cast<std::size_t>(other)];
  manager.Set(records::manager::RosterDateMonth, std::uint8_t{2});
  manager.Set(records::manager::RosterDateDay, std::uint8_t{30});
  {  // so stored in the manager file, which the club's load reads
    platform::RecordFile file(league::leaguefile::InLeagueFolder(records::manager::kFileName).host,
                              records::manager::kRecordLength);
    ASSERT_TRUE(file.Write(records::manager::ManagerRecordNumber(other), manager.span()));
  }
  ASSERT_TRUE(window->ShowTeam(other));
  EXPECT_FALSE(manager.Get(records::manager::RosterDateMonth) == 2 && manager.Get(records::manager::RosterDateDay) == 30);
  EXPECT_TRUE(rosters::ShownClubChanged()) << "the repaired date is to be saved";
}

// The manager page's rule boxes take the stored values as a click would:
// a box that changes is stored and the club's manager records written at
// once, and a strict rule turns the two substitution rules off.
TEST_F(RosterWindowTest, TheRuleBoxesDrawnWithOtherValuesAreHandledAsClicks) {
  namespace mr = records::manager;
  ASSERT_TRUE(window->ShowTeam(kHouston));
  auto& manager = league::League().teams.ManagerTable[kHouston];
  manager.Set(mr::StrictLineup, std::uint8_t{1});
  manager.Set(mr::SubForTiredCatchers, std::uint8_t{1});
  manager.Set(mr::PaceToExceedRealLifeUsage, std::uint8_t{1});
  manager.Set(mr::RotateNextLineup, std::uint8_t{1});
  ASSERT_TRUE(window->ShowTab("Manager"));
  auto* strict = window->findChild<QCheckBox*>("StrictLineupCheck");
  auto* catchers = window->findChild<QCheckBox*>("SubForTiredCatchersCheck");
  auto* pace = window->findChild<QCheckBox*>("PaceToExceedRealLIfeUsageCheck");
  ASSERT_TRUE(strict && catchers && pace);
  EXPECT_TRUE(strict->isChecked());
  EXPECT_FALSE(catchers->isChecked() || pace->isChecked());
  EXPECT_FALSE(catchers->isEnabled() || pace->isEnabled());
  EXPECT_EQ(manager.Get(mr::SubForTiredCatchers), 0);
  EXPECT_EQ(manager.Get(mr::PaceToExceedRealLifeUsage), 0);
  platform::RecordFile file(league::leaguefile::InLeagueFolder(mr::kFileName).host, mr::kRecordLength);
  records::ManagerRecord stored;
  ASSERT_TRUE(file.Read(mr::ManagerRecordNumber(kHouston), stored.span()));
  EXPECT_EQ(stored.Get(mr::StrictLineup), 1) << "written as the box took its value";
  EXPECT_EQ(stored.Get(mr::SubForTiredCatchers), 0);
  EXPECT_EQ(stored.Get(mr::PaceToExceedRealLifeUsage), 0);
  EXPECT_EQ(stored.Get(mr::RotateNextLineup), 1) << "the rotation box is handled as its click too";
}

// The grid drawn again (as Day Off and every command does) picks nobody when
// it takes the focus back from a message box.
TEST_F(RosterWindowTest, TheGridTakingTheFocusPicksNobody) {
  ASSERT_TRUE(window->ShowTab("Pitchers"));
  emit window->Grid()->cellPressed(1, 2);
  window->Redraw();
  ASSERT_GT(window->Grid()->rowCount(), 0);
  ASSERT_EQ(rosters::RosterForm().HighlightedPlayer, 0);
  QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(window->Grid(), &in);
  EXPECT_EQ(rosters::RosterForm().HighlightedPlayer, 0);
}

// The relief lists lose their choice when a club is chosen in the team list,
// not when the same club is read again after a window wrote its files.
TEST_F(RosterWindowTest, TheReliefListsAreClearedByATeamChoiceOnly) {
  ASSERT_TRUE(window->ShowTeam(kHouston));
  window->InningList()->setCurrentIndex(2);
  window->ScoreList()->setCurrentIndex(3);
  ASSERT_TRUE(window->ShowTeam(kHouston));
  EXPECT_EQ(window->InningList()->currentIndex(), 2);
  EXPECT_EQ(window->ScoreList()->currentIndex(), 3);
  auto* teams = window->findChild<QComboBox*>("TeamList");
  ASSERT_NE(teams, nullptr);
  teams->setCurrentIndex(teams->findData(22));
  EXPECT_EQ(window->InningList()->currentIndex(), -1);
  EXPECT_EQ(window->ScoreList()->currentIndex(), -1);
}

TEST_F(RosterWindowTest, DateChangeMovesThePitchCountDatesAndIsKeptForTheClub) {
  window->ShowTab("Pitchers");
  window->ChooseDate(5, 1);
  const auto& cols = window->Shown().grid.columns;
  ASSERT_EQ(cols.size(), 21u);
  EXPECT_EQ(cols[17].title, "4/30");
  EXPECT_EQ(cols[20].title, "4/27");
  EXPECT_EQ(window->Grid()->horizontalHeaderItem(17)->text().toStdString(), "4/30");
  EXPECT_EQ(window->Calendar()->selectedDate().month(), 5);
  const auto& manager = league::League().teams.ManagerTable[kHouston];
  EXPECT_EQ(manager.Get(records::manager::RosterDateMonth), 5);
  EXPECT_EQ(manager.Get(records::manager::RosterDateDay), 1);
  Save("date-may-1");

  // A calendar click goes the same road: a move to another month starts on
  // its 1st, a day of the month shown is taken as it is.
  emit window->Calendar()->clicked(QDate(2019, 6, 2));
  EXPECT_EQ(window->Shown().grid.columns[17].title, "5/31");
  EXPECT_EQ(window->Calendar()->selectedDate(), QDate(2019, 6, 1));
  emit window->Calendar()->clicked(QDate(2019, 6, 12));
  EXPECT_EQ(window->Shown().grid.columns[17].title, "6/11");
  // The month arrows and the keys move the selection without a click.
  window->Calendar()->setSelectedDate(QDate(2019, 5, 20));
  EXPECT_EQ(window->Calendar()->selectedDate(), QDate(2019, 5, 1));
  EXPECT_EQ(window->Shown().grid.columns[17].title, "4/30");
  EXPECT_EQ(manager.Get(records::manager::RosterDateMonth), 5);
  EXPECT_EQ(manager.Get(records::manager::RosterDateDay), 1);
  // The calendar's own arrow pages a month on: the roster date, its label and
  // the date's commands follow, to that month's 1st.
  emit window->Calendar()->clicked(QDate(2019, 5, 16));
  auto* next = window->Calendar()->findChild<QToolButton*>("qt_calendar_nextmonth");
  ASSERT_NE(next, nullptr);
  next->click();
  QApplication::processEvents();
  EXPECT_EQ(window->Calendar()->monthShown(), 6);
  EXPECT_EQ(window->Calendar()->selectedDate(), QDate(2019, 6, 1));
  EXPECT_EQ(manager.Get(records::manager::RosterDateMonth), 6);
  EXPECT_EQ(manager.Get(records::manager::RosterDateDay), 1);
  EXPECT_EQ(window->findChild<QPushButton*>("LoadDateCommand")->text().toStdString(), "Load Lineup For June 1");
  EXPECT_EQ(window->findChild<QPushButton*>("SaveDateCommand")->text().toStdString(), "Save Lineup For June 1");
  EXPECT_NE(window->findChild<QLabel*>("TodaysDateLabel")->text().toStdString().find("June 1"), std::string::npos);
  EXPECT_EQ(window->Shown().grid.columns[17].title, "5/31");
  Save("date-paged-to-june");
}

TEST_F(RosterWindowTest, ThePhotoStripShowsTheGridsPlayersOnTheStatisticTabsOnly) {
  window->ShowTab("Batters");
  window->PhotosCheck()->setChecked(true);
  EXPECT_TRUE(window->PhotoBox()->isVisible());
  Save("photo-strip");
  // A click on the first photo opens the card of the grid's first player.
  const std::string first = platform::Trim(
      league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(std::stoi(Cell(window->Grid(), 0, 0)))].Get(records::player::LastName));
  std::string title;
  QTimer::singleShot(200, [&] {
    if (QWidget* card = QApplication::activeModalWidget()) {
      title = card->windowTitle().toStdString();
      card->close();
    }
  });
  EXPECT_TRUE(window->OpenPhotoCard(0));
  EXPECT_NE(title.find(first), std::string::npos) << title;
  EXPECT_FALSE(window->OpenPhotoCard(19)) << "a slot the strip does not fill";
  window->ShowTab("Status");
  EXPECT_FALSE(window->PhotoBox()->isVisible());
}

// Each grid pass sets the photos check from the stored switch, a value above
// 1 made 1; the strip stands under the grid at its left and width, and a
// warning in the status column keeps the grid's own colour.
TEST_F(RosterWindowTest, EachPassSetsThePhotosCheckFromTheStoredSwitch) {
  namespace gs = records::game_setup;
  league::EditedProgramSetup().Set(gs::RosterDisplaySetting17169, std::uint8_t{2});
  window->ShowTab("Batters");
  EXPECT_EQ(league::ProgramSetup().Get(gs::RosterDisplaySetting17169), 1);
  EXPECT_TRUE(window->PhotosCheck()->isChecked());
  QApplication::processEvents();
  ASSERT_TRUE(window->PhotoBox()->isVisible());
  EXPECT_EQ(window->PhotoBox()->x(), window->Grid()->x());
  EXPECT_EQ(window->PhotoBox()->width(), window->Grid()->width());
  league::EditedProgramSetup().Set(gs::RosterDisplaySetting17169, std::uint8_t{0});
  window->ShowTab("Pitchers");
  EXPECT_FALSE(window->PhotosCheck()->isChecked());
  EXPECT_FALSE(window->PhotoBox()->isVisible());

  auto& players = league::TeamLoader().GamePlayers[1];
  const std::string place = Cell(window->Grid(), 0, 0);
  players[static_cast<std::size_t>(std::stoi(place))].Set(records::player::InjuredUntilMonth, std::uint8_t{100});
  window->ShowTab("Batters");
  window->ShowTab("Pitchers");
  for (int r = 0; r < window->Grid()->rowCount(); ++r) {
    if (Cell(window->Grid(), r, 0) != place) continue;
    EXPECT_EQ(Cell(window->Grid(), r, 1), "Rest?");
    EXPECT_EQ(window->Grid()->item(r, 1)->foreground(), QBrush()) << "no colour of its own";
  }
  // The rest mark shows its own legend, the other two stay hidden; a tab
  // without the grid leaves them as they were.
  const auto* rest = window->findChild<QLabel*>("RestDayLabel");
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(rest->text().toStdString(), "Rest = Needs a day off.");
  EXPECT_TRUE(rest->isVisible());
  EXPECT_FALSE(window->findChild<QLabel*>("CatcherRestLabel")->isVisible());
  EXPECT_FALSE(window->findChild<QLabel*>("ShortRestLabel")->isVisible());
  window->ShowTab("History");
  EXPECT_TRUE(rest->isVisible());
}

// The grid, the photo box and the usage rules stand by the tab strip's
// numbers (in twips, 15 to a pixel): the grid 80 in from the strip's left and
// 180 narrower, reaching down to the photo box or to 40 above the strip's
// bottom; the box's bottom 80 above the strip's; the usage frame at the
// strip's left, 60 under it.
TEST_F(RosterWindowTest, TheGridItsPhotosAndTheUsageRulesStandByTheTabStripsNumbers) {
  window->resize(1400, 950);
  const auto* tabs = window->findChild<QTabBar*>("SSTab1");
  const auto* usage = window->findChild<QWidget*>("UsageDetailsFrame");
  ASSERT_TRUE(tabs && usage);
  const auto End = [](const QRect& r) { return r.y() + r.height(); };
  const auto at = [&](const QWidget* w) { return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()); };
  const struct {
    const char* tab;
    bool photos;
  } cases[] = {{"Batters", true}, {"Status", false}, {"Usage", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    window->ShowTab(c.tab);
    QApplication::processEvents();
    const QRect strip = at(tabs).united(at(window->Grid()->parentWidget()));
    const QRect grid = at(window->Grid());
    EXPECT_NEAR(grid.left() - strip.left(), 80 / 15.0, 1);
    EXPECT_NEAR(strip.width() - grid.width(), 180 / 15.0, 1);
    EXPECT_GT(grid.top(), End(at(tabs)) - 1);
    ASSERT_EQ(window->PhotoBox()->isVisible(), c.photos);
    if (c.photos) {
      const QRect box = at(window->PhotoBox());
      EXPECT_NEAR(End(strip) - End(box), 80 / 15.0, 1);
      EXPECT_NEAR(End(grid) - box.top(), 80 / 15.0, 1) << "the grid's height leaves out the box's, not the 80 under it";
    } else {
      EXPECT_NEAR(End(strip) - End(grid), 40 / 15.0, 1);
    }
    ASSERT_EQ(usage->isVisible(), std::string(c.tab) == "Usage");
    if (usage->isVisible()) {
      EXPECT_EQ(at(usage).left(), strip.left());
      EXPECT_NEAR(at(usage).top() - End(strip), 60 / 15.0, 1);
      EXPECT_GT(at(window->findChild<QWidget*>("PlayerLabel")).top(), End(at(usage))) << "the count line under it";
    }
  }
}

TEST_F(RosterWindowTest, InactivateTakesThePickedPlayerOffTheActiveList) {
  window->ShowTab("Status");
  const int place = std::stoi(Cell(window->Grid(), 0, 0));
  emit window->Grid()->cellPressed(0, 2);
  EXPECT_EQ(window->Picked(), place);
  ASSERT_TRUE(window->MovePicked(RosterWindow::Move::ToggleActive));
  EXPECT_EQ(league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)].Get(records::player::Inactive), 1);
  for (int r = 0; r < window->Grid()->rowCount(); ++r) EXPECT_NE(Cell(window->Grid(), r, 0), std::to_string(place));
  EXPECT_EQ(window->Picked(), 0) << "a redraw drops the pick";
}

// The player menu holds the roster's player commands and no others, in their order;
// the walk-up music is reached from the modify-player window.
TEST_F(RosterWindowTest, PlayerMenuHoldsThePlayerCommandsInOrder) {
  std::vector<std::string> items;
  for (QAction* action : window->PlayerMenu()->actions()) {
    if (action->isSeparator()) continue;
    items.push_back(action->text().toStdString());
    if (QMenu* sub = action->menu())
      for (QAction* inner : sub->actions()) items.push_back("  " + inner->text().toStdString());
  }
  const std::vector<std::string> expected = {"Usage", "Delete Player", "Release Player", "Trade Player", "Copy Player",
                                             "Modify Player Information", "Edit Player Statistics", "  Real", "  Replay",
                                             "Active/Inactive", "Edit Today's Epc", "Pinch Hit", "Pitch"};
  EXPECT_EQ(items, expected);
}

TEST_F(RosterWindowTest, TitleClickSortsAndTheSameTitleTurnsTheOrder) {
  window->ShowTab("Batters");
  window->SortByColumn(8);  // home runs
  auto homeRuns = [&](int r) { return std::stoi(Cell(window->Grid(), r, 8)); };
  const int last = window->Grid()->rowCount() - 1;
  EXPECT_LE(homeRuns(0), homeRuns(last));
  window->SortByColumn(8);
  EXPECT_GE(homeRuns(0), homeRuns(last));
  // The click sorts the rows shown and runs no display pass: a name changed
  // in the record since shows only at the next pass; the photo strip follows
  // the new order.
  const int first = std::stoi(Cell(window->Grid(), 0, 0));
  auto& p = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(first)];
  const std::string shown = Cell(window->Grid(), 0, 2);
  p.Set(records::player::FirstName, std::string("Zed"));
  window->SortByColumn(2);
  window->SortByColumn(2);  // names, the last first
  bool kept = false;
  for (int r = 0; r <= last; ++r) kept = kept || Cell(window->Grid(), r, 2) == shown;
  EXPECT_TRUE(kept) << shown;
  const QLabel* slot = window->PhotoBox()->findChildren<QLabel*>().value(1);
  ASSERT_NE(slot, nullptr);
  const std::string lastName = platform::Trim(
      league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(std::stoi(Cell(window->Grid(), 0, 0)))].Get(records::player::LastName));
  EXPECT_NE(slot->text().toStdString().find(lastName), std::string::npos) << "the strip's first caption, the first row's player";
}

// The team tab's grids share their height among their rows, so every leader
// row is in sight; the team and manager tabs' grids have their title row in
// the club's colours and the club's background below their rows.
TEST_F(RosterWindowTest, TheTeamAndManagerGridsShowEveryRowInTheClubsColours) {
  window->resize(1600, 1000);
  ASSERT_TRUE(window->ShowTab("Team"));
  QApplication::processEvents();
  const QColor back = window->findChild<QLabel*>("TeamLabel")->palette().color(QPalette::Window);
  for (const char* name : {"TeamTabBattingLeadersGrid", "TeamTabPitchingLeadersGrid", "TeamTabTeamGrid"}) {
    SCOPED_TRACE(name);
    auto* g = window->findChild<QTableWidget*>(name);
    ASSERT_NE(g, nullptr);
    const int last = g->rowCount() - 1;
    ASSERT_GT(last, 10);
    EXPECT_LE(g->visualRect(g->model()->index(last, 0)).bottom(), g->viewport()->height()) << "the last row is in sight";
    EXPECT_EQ(g->viewport()->palette().color(QPalette::Base), back);
    EXPECT_NE(g->horizontalHeader()->styleSheet().indexOf(back.name()), -1);
  }
  ASSERT_TRUE(window->ShowTab("Manager"));
  QApplication::processEvents();
  for (const char* name : {"NextStartingLineupVersusGrid1", "ManagerTabUpcomingStartersGrid"}) {
    SCOPED_TRACE(name);
    auto* g = window->findChild<QTableWidget*>(name);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->viewport()->palette().color(QPalette::Base), back);
  }
  Save("team-tab");
}

// The manager tab's labels follow the league's daily-lineup rule: the
// upcoming starters' label goes with its grid, and the message label is
// hidden when there is no message to show.
TEST_F(RosterWindowTest, TheManagerTabLabelsFollowTheDailyLineupRule) {
  namespace lr = records::league_rules;
  namespace mr = records::manager;
  struct Case {
    int daily, pace;
    bool upcoming, message;
  } cases[] = {{1, 0, true, true}, {0, 1, false, true}, {0, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "daily " << c.daily << " pace " << c.pace);
    league::League().rules.LeagueRules.Set(lr::UseDailyLineups, static_cast<std::uint8_t>(c.daily));
    league::League().teams.ManagerTable[static_cast<std::size_t>(window->Team())].Set(mr::PaceToExceedRealLifeUsage,
                                                                             static_cast<std::uint8_t>(c.pace));
    ASSERT_TRUE(window->ShowTab("Manager"));
    EXPECT_EQ(window->findChild<QLabel*>("UpcomingStarterLabel")->isVisibleTo(window.get()), c.upcoming);
    EXPECT_EQ(window->findChild<QLabel*>("LeagueDoesNotUseDailyLineupsLabel")->isVisibleTo(window.get()), !c.upcoming);
    EXPECT_EQ(window->findChild<QLabel*>("NextLineupMessageLabel")->isVisibleTo(window.get()), c.message);
  }
}

// The header's logo is hidden when its file is missing (no drawn stand-in);
// a park picture too short to load keeps its image shown with no picture,
// one that cannot be read as a picture hides it.
TEST_F(RosterWindowTest, TheHeaderHidesAMissingLogoAndShowsAShortParkPictureEmpty) {
  auto* logo = window->findChild<QLabel*>("TeamImage");
  auto* park = window->findChild<QLabel*>("ParkImage");
  ASSERT_NE(logo, nullptr);
  ASSERT_NE(park, nullptr);
  EXPECT_TRUE(logo->isHidden()) << "the test drive holds no logo";
  auto& lg = league::League();
  const int number = lg.teams.TeamTable[kHouston].Get(records::team::ParkNumber);
  ASSERT_GT(number, 0);
  auto& parkRecord = lg.parks.ParkTable[static_cast<std::size_t>(number)];
  const auto folder = platform::HostPath(lg.folders.BallparksFolder);
  std::filesystem::create_directories(folder);
  const struct {
    const char* name;
    std::string bytes;
    bool shown;
  } cases[] = {{"short.jpg", "12345", true}, {"notapicture.jpg", std::string(200, 'x'), false}, {"missing.jpg", "", false},
               {"short.gif", "12345", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.bytes.empty()) std::ofstream(folder / c.name, std::ios::binary) << c.bytes;
    for (int config = 0; config <= 3; ++config)
      parkRecord.Set(records::park::ConfigPhotos(config, records::park::kPhotoDay), c.name);
    ASSERT_TRUE(window->ShowTeam(kHouston));
    EXPECT_EQ(!park->isHidden(), c.shown);
    EXPECT_TRUE(park->pixmap().isNull());
  }
}

// The date label as the calendar's date is taken: the full month name, black
// on white on a day without a game; as the window shows the club again:
// white on black; as a club is chosen in the team list: the short month name
// and a blank before the day.
TEST_F(RosterWindowTest, TheDateLabelFollowsTheWayTheClubCameToBeShown) {
  window->ChooseDate(1, 1);  // no club plays in January
  auto* label = window->findChild<QLabel*>("TodaysDateLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().toStdString(), " January 1 ");
  EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
  auto* dateOnly = window->findChild<QLabel*>("DateLabel");
  ASSERT_NE(dateOnly, nullptr);
  EXPECT_EQ(dateOnly->text().toStdString(), "January 1");
  // As the window shows the club, the same day reads white on black.
  const rosters::DayCaption shownCaption = rosters::TodaysDateCaption(window->Team(), 1, 1, 0);
  EXPECT_EQ(shownCaption.text, "January 1");
  EXPECT_EQ(shownCaption.foreColor, 0xFFFFFFu);
  EXPECT_EQ(shownCaption.backColor, 0u);
  auto* list = window->findChild<QComboBox*>("TeamList");
  const int other = list->currentIndex() == 0 ? 1 : 0;
  list->setCurrentIndex(other);
  ASSERT_EQ(window->Team(), list->itemData(other).toInt());
  const rosters::RosterDay shown = rosters::RosterDate();
  const std::string start = " " + league::League().names.MonthNames[static_cast<std::size_t>(shown.month)] + " " +
                            std::to_string(shown.day);
  EXPECT_EQ(label->text().toStdString().rfind(start, 0), 0u) << label->text().toStdString();
}

// A press on the lower tab strip's own surface ends the pick and puts the
// drag cue away; a press on the lineup card does not.
TEST_F(RosterWindowTest, APressOnTheLowerTabStripsSurfaceEndsThePick) {
  window->ShowLowerTab("Lineup");
  QApplication::processEvents();
  const int place = std::stoi(window->Shown().grid.Cell(0, 0));
  window->Pick(place);
  ASSERT_EQ(window->Picked(), place);
  QWidget* page = window->LineupList()->parentWidget();
  const QPoint bare(1, 1);
  ASSERT_EQ(page->childAt(bare), nullptr);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(bare), QPointF(page->mapToGlobal(bare)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(page, &press);
  EXPECT_EQ(window->Picked(), 0);
  EXPECT_FALSE(window->findChild<QLabel*>("DragPicture")->isVisible());
}

// The column clicked last counts on every tab: the same column clicked on
// another tab turns that tab's order over rather than only choosing it.
TEST_F(RosterWindowTest, TheColumnClickedLastOnAnotherTabTurnsThisTabsOrder) {
  window->ShowTab("Pitchers");
  const rosters::RosterSort before = rosters::StoredRosterSort(1);
  window->ShowTab("Batters");
  window->SortByColumn(8);
  window->ShowTab("Pitchers");
  window->SortByColumn(8);
  const int turned = before.order == rosters::kSortAscending ? rosters::kSortDescending : rosters::kSortAscending;
  EXPECT_EQ(rosters::StoredRosterSort(1).column, 8);
  EXPECT_EQ(rosters::StoredRosterSort(1).order, turned);
  // A third column then only becomes the sort column, the order kept.
  window->SortByColumn(9);
  EXPECT_EQ(rosters::StoredRosterSort(1).column, 9);
  EXPECT_EQ(rosters::StoredRosterSort(1).order, turned);
}

// The main tab chosen last and each tab's sort are in the program setup
// file: a window made after the setup is read again opens on them.
TEST_F(RosterWindowTest, TheTabAndTheSortsAreKeptInTheProgramSetup) {
  window->ShowTab("Pitchers");
  int wins = -1;
  for (int c = 0; c < window->Grid()->columnCount(); ++c)
    if (auto* h = window->Grid()->horizontalHeaderItem(c); h && h->text().trimmed() == "W") wins = c;
  ASSERT_GT(wins, 0);
  window->SortByColumn(wins);
  window->SortByColumn(wins);  // the same title again: the highest first
  const std::string first = Cell(window->Grid(), 0, 0);
  window.reset();
  league::LoadGameSetup();
  window = std::make_unique<RosterWindow>();
  window->show();
  ASSERT_TRUE(window->ShowTeam(kHouston));
  EXPECT_EQ(window->findChild<QTabBar*>("SSTab1")->currentIndex(), 1);
  EXPECT_EQ(Cell(window->Grid(), 0, 0), first);
  const int last = window->Grid()->rowCount() - 1;
  EXPECT_GE(std::stoi(Cell(window->Grid(), 0, wins)), std::stoi(Cell(window->Grid(), last, wins)));
}

// The team list offers the active clubs by their cities, in order of the
// cities' characters; a club made inactive is not offered.
TEST_F(RosterWindowTest, TheTeamListNamesTheActiveClubsByCityInOrder) {
  auto& table = league::League().teams.TeamTable;
  const std::string houston = platform::Trim(table[kHouston].Get(records::team::City));
  int other = 0;
  for (int t = 1; t <= records::team::kLeagueTeams && other == 0; ++t)
    if (t != kHouston && table[static_cast<std::size_t>(t)].Get(records::team::Active) == 1) other = t;
  ASSERT_GT(other, 0);
  const std::string dropped = platform::Trim(table[static_cast<std::size_t>(other)].Get(records::team::City));
  table[static_cast<std::size_t>(other)].Set(records::team::Active, 0);
  window = std::make_unique<RosterWindow>();
  window->show();
  ASSERT_TRUE(window->ShowTeam(kHouston));
  auto* list = window->findChild<QComboBox*>("TeamList");
  ASSERT_NE(list, nullptr);
  std::vector<std::string> cities;
  for (int i = 0; i < list->count(); ++i) cities.push_back(list->itemText(i).toStdString());
  EXPECT_EQ(cities.size(), 14u);
  EXPECT_TRUE(std::is_sorted(cities.begin(), cities.end()));
  EXPECT_EQ(std::count(cities.begin(), cities.end(), dropped), 0);
  EXPECT_EQ(list->currentText().toStdString(), houston);
  EXPECT_EQ(list->currentData().toInt(), kHouston);
}

// A saved lineup whose name starts with a blank is listed under its default
// name, and the default replaces it in the club's lineup record; a named
// one keeps its name.
TEST_F(RosterWindowTest, ASavedLineupWithoutANameTakesItsDefaultName) {
  auto& lineups = league::League().teams.LineupTable[kHouston];
  lineups.Set(records::lineup::LineupNames, 1, std::string(" "));
  lineups.Set(records::lineup::LineupNames, 7, std::string("Platoon"));
  ASSERT_TRUE(rosters::CommitShownClub());  // the club is read again from its files
  ASSERT_TRUE(window->ShowTeam(kHouston));
  EXPECT_EQ(platform::Trim(lineups.Get(records::lineup::LineupNames, 1)), "1 vs Left");
  EXPECT_EQ(platform::Trim(lineups.Get(records::lineup::LineupNames, 7)), "Platoon");
  auto* load = window->findChild<QComboBox*>("LOADLINEUPList");
  ASSERT_NE(load, nullptr);
  EXPECT_NE(load->itemText(0).toStdString().find("1 vs Left ("), std::string::npos) << load->itemText(0).toStdString();
  EXPECT_NE(load->itemText(6).toStdString().find("Platoon ("), std::string::npos) << load->itemText(6).toStdString();
}

TEST_F(RosterWindowTest, TheDailyLineupsPageEditsAChosenGameAndTheStarterGridNamesItsPitcher) {
  window->ShowTab("Pitchers");
  window->ShowLowerTab("Daily Lineups");
  ASSERT_GT(window->DailyGameList()->count(), 100);
  window->DailyGameList()->setCurrentRow(0);
  ASSERT_EQ(window->DailySlotList()->count(), 10);
  const rosters::TeamGame first = window->Starters().games.front();
  // Another tab's charts fill the game list again: the game is chosen anew.
  window->ShowTab("Batters");
  EXPECT_EQ(rosters::RosterForm().SelectedGameMonth, 0);
  EXPECT_EQ(window->DailySlotList()->count(), 0);
  window->DailyGameList()->setCurrentRow(0);
  ASSERT_EQ(window->DailySlotList()->count(), 10);

  // A batter of the grid into slot 1, then made the designated hitter.
  const int batter = std::stoi(Cell(window->Grid(), 0, 0));
  emit window->Grid()->cellPressed(0, 2);
  ASSERT_TRUE(window->EnterInDailySlot(1));
  EXPECT_EQ(window->DailySlots().players[1], batter);
  ASSERT_TRUE(window->SetDailyPosition(1, 10));
  EXPECT_EQ(rosters::GetDaily(kHouston, first.month, first.day, 1, first.gameOfDay).position, 10);
  EXPECT_NE(window->DailySlotList()->item(0)->text().toStdString().find("DH"), std::string::npos);
  Save("daily-lineups");

  // A pitcher named for the first game in the starter grid, then removed.
  window->ShowTab("Pitchers");
  window->ShowLowerTab("Daily Starters");
  const int pitcher = std::stoi(Cell(window->Grid(), 0, 0));
  // One his manager keeps from starting: the warning carries the stop icon, and he is named all the same.
  league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(pitcher)].Set(records::player::DontPitchAsStarter, std::uint8_t{1});
  emit window->Grid()->cellPressed(0, 2);
  dialogs.errors.clear();
  ASSERT_TRUE(window->AssignStarter(1));
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_NE(dialogs.errors[0].find(" is checked to NOT pitch as a starter in his manager preferences!"), std::string::npos);
  EXPECT_EQ(dialogs.titles.back(), "WARNING!");
  EXPECT_EQ(rosters::GetDaily(kHouston, first.month, first.day, 10, first.gameOfDay).player, pitcher) << "the AL uses the DH";
  EXPECT_FALSE(Cell(window->DailyStartGrid(), 0, 1).empty());
  Save("daily-starter-named");
  ASSERT_TRUE(window->RemoveStarter(1));
  EXPECT_EQ(rosters::GetDaily(kHouston, first.month, first.day, 10, first.gameOfDay).player, 0);
  EXPECT_TRUE(Cell(window->DailyStartGrid(), 0, 1).empty());
}

// The position filter and the depth check box redraw the grid alone: the
// daily-lineups page keeps its chosen game. A grid drawn while the window is
// hidden sets the filter back to "All".
TEST_F(RosterWindowTest, ThePositionFiltersRedrawTheGridAloneAndAHiddenDrawResetsThem) {
  window->ShowTab("Batters");
  window->ShowLowerTab("Daily Lineups");
  window->DailyGameList()->setCurrentRow(0);
  ASSERT_NE(rosters::RosterForm().SelectedGameMonth, 0);
  const int listed = window->Grid()->rowCount();
  auto* positions = window->findChild<QComboBox*>("PositionDisplayList");
  ASSERT_TRUE(positions);
  positions->setCurrentIndex(positions->findText("SS"));
  EXPECT_LT(window->Grid()->rowCount(), listed);
  EXPECT_GT(window->Grid()->rowCount(), 0);
  EXPECT_NE(rosters::RosterForm().SelectedGameMonth, 0) << "the chosen game stays";
  EXPECT_EQ(window->DailySlotList()->count(), 10);

  window->hide();
  ASSERT_TRUE(window->ShowTeam(kHouston));
  EXPECT_EQ(positions->currentText().toStdString(), "All");
  window->show();
  QApplication::processEvents();
  ASSERT_TRUE(window->ShowTeam(kHouston));
  EXPECT_EQ(window->Grid()->rowCount(), listed);
}

// Every activation outside a game erases the players' places in a game's
// batting record; during a game they stand.
TEST_F(RosterWindowTest, AnActivationOutsideAGameErasesTheBattingRecordPlaces) {
  auto& places = engine::TheGame().LineupEntryByPlayer;
  places[1][3] = 25;
  league::Game().GameInProgress = true;
  window->Activate();
  EXPECT_EQ(places[1][3], 25);
  league::Game().GameInProgress = false;
  window->Activate();
  EXPECT_EQ(places[1][3], 0);
}

TEST_F(RosterWindowTest, AnExhibitionInProgressKeepsTheScheduledStartersGrid) {
  window->ShowTab("Pitchers");
  window->ShowLowerTab("Daily Starters");
  const rosters::TeamGame first = window->Starters().games.front();
  const int pitcher = std::stoi(Cell(window->Grid(), 0, 0));
  const std::string before = Cell(window->DailyStartGrid(), 0, 1);
  rosters::SetDaily(kHouston, first.month, first.day, 10, first.gameOfDay, {pitcher, 1});
  const auto kind = league::League().teams.GameType;
  league::Game().GameInProgress = true;
  league::League().teams.GameType = league::GameKind::Exhibition;
  window->Redraw();
  EXPECT_EQ(Cell(window->DailyStartGrid(), 0, 1), before) << "kept while the exhibition is on";
  league::Game().GameInProgress = false;
  window->Redraw();
  EXPECT_NE(Cell(window->DailyStartGrid(), 0, 1), before) << "rebuilt once it is over";
  rosters::SetDaily(kHouston, first.month, first.day, 10, first.gameOfDay, {});
  league::League().teams.GameType = kind;
}

TEST_F(RosterWindowTest, TheBullpenPageNamesPreferredRelieversAndTheSavedLineupsPageFillsALineup) {
  window->ShowTab("Pitchers");
  window->ShowLowerTab("Bullpen");
  // The relief grid's two columns are 0.35 and 0.67 of its width: a click on a
  // row leaves it where it stands, its titles whole.
  QApplication::processEvents();
  QTableWidget* relief = window->ReliefGrid();
  emit relief->cellClicked(0, 1);
  relief->setCurrentCell(0, 1);
  QApplication::processEvents();
  EXPECT_EQ(relief->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(relief->visualItemRect(relief->item(0, 0)).left(), 0);
  EXPECT_EQ(Cell(relief, 0, 0), "1st Choice");
  EXPECT_EQ(relief->columnWidth(0), static_cast<int>(platform::RoundHalfEven(0.35 * relief->viewport()->width())));
  EXPECT_EQ(relief->columnWidth(1), static_cast<int>(platform::RoundHalfEven(0.67 * relief->viewport()->width())));
  EXPECT_TRUE(relief->parentWidget()->grab().save(HALVAR_TEST_OUTPUT "/roster-relief-grid-clicked.png"));
  EXPECT_TRUE(window->findChild<QScrollArea*>("ScrollingPage")->widget()->grab().save(HALVAR_TEST_OUTPUT "/roster-bullpen-page.png"));
  const int reliever = std::stoi(Cell(window->Grid(), 2, 0));
  emit window->Grid()->cellPressed(2, 2);
  EXPECT_FALSE(window->PlaceReliever(0)) << "no inning or score chosen";
  EXPECT_TRUE(dialogs.Mentions("You must select a score and inning!"));
  window->InningList()->setCurrentIndex(4);
  window->ScoreList()->setCurrentIndex(3);
  emit window->Grid()->cellPressed(2, 2);
  ASSERT_TRUE(window->PlaceReliever(0));
  const auto& name = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(reliever)].Get(records::player::ShortName);
  EXPECT_EQ(Cell(window->ReliefGrid(), 0, 1), halvar::platform::RTrim(name));
  Save("preferred-relievers");

  // The charts shown again (another tab) leave the grid at its titles; the choice stays stored.
  window->ShowTab("Batters");
  EXPECT_EQ(Cell(window->ReliefGrid(), 0, 0), "1st Choice");
  EXPECT_TRUE(Cell(window->ReliefGrid(), 0, 1).empty());
  EXPECT_EQ(league::League().teams.ManagerTable[kHouston].Get(records::manager::ReliefChoices(4, 3, 1)), reliever);

  window->ShowLowerTab("Saved Lineups");
  window->findChild<QComboBox*>("ViewPreSetLineupList")->setCurrentIndex(5);
  const int batter = std::stoi(Cell(window->Grid(), 0, 0));
  emit window->Grid()->cellPressed(0, 2);
  ASSERT_TRUE(window->PutInSavedLineup(1));
  EXPECT_EQ(league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(batter)].Get(records::player::SavedLineupOrder, 6), 1);
  EXPECT_NE(window->SavedLineupList()->item(0)->text().toStdString().find("Altuve"), std::string::npos);
  Save("saved-lineups");
}

// The history tab keeps its grid's title row alone while the encyclopedia
// holds no season of the club, and lists the club's stored seasons once it does.
TEST_F(RosterWindowTest, TheHistoryTabListsTheClubsStoredSeasonsOrItsTitlesAlone) {
  ASSERT_TRUE(window->ShowTab("History"));
  EXPECT_TRUE(window->HistoryPanel()->isVisible());
  EXPECT_TRUE(window->HistoryGrid()->isVisible());
  EXPECT_EQ(window->HistoryGrid()->rowCount(), 0);
  ASSERT_GT(window->HistoryGrid()->columnCount(), 4);
  EXPECT_FALSE(window->HistoryGrid()->horizontalHeaderItem(4)->text().isEmpty()) << "the statistic columns' titles";
  EXPECT_FALSE(window->AllTimeRecordLabel()->isVisible());
  Save("History-none");
  namespace tm = records::team;
  const records::TeamRecord houston = league::League().teams.TeamTable[kHouston];
  std::string bytes;
  for (const auto& [year, wins] : std::vector<std::pair<int, int>>{{2018, 103}, {2017, 101}, {2016, 84}}) {
    records::TeamRecord season = houston;
    season.Set(tm::Year, year);
    season.Set(tm::Wins, wins);
    season.Set(tm::Losses, 162 - wins);
    season.Set(tm::RealWins, 1);
    bytes.append(reinterpret_cast<const char*>(season.bytes.data()), season.bytes.size());
  }
  const auto paths = halvar::encyclopedia::CurrentPaths();
  ASSERT_TRUE(paths);
  std::filesystem::create_directories(paths->teams.parent_path());
  ASSERT_TRUE(platform::WriteFileAtomically(paths->teams, bytes));
  window->HistoryPages()->setCurrentIndex(1);  // batting
  window->HistoryPages()->setCurrentIndex(0);  // and back: each change redraws
  EXPECT_TRUE(window->HistoryGrid()->isVisible());
  ASSERT_EQ(window->HistoryGrid()->rowCount(), 3);
  EXPECT_EQ(Cell(window->HistoryGrid(), 0, 0), "2016") << "by year";
  EXPECT_EQ(Cell(window->HistoryGrid(), 2, 7), "1st");
  EXPECT_EQ(window->AllTimeRecordLabel()->text().toStdString(), "  All-Time Record: 288-198   .593 ");
  // The columns keep their given widths (in twips, 15 to a pixel), grown only by a type above 9 points.
  const double factor = std::max(1.0, QApplication::font(window->HistoryGrid()).pointSizeF() / 9.0);
  for (const auto& [column, twips] : std::vector<std::pair<int, int>>{{0, 560}, {1, 1500}, {2, 530}, {4, 600}, {15, 600}})
    EXPECT_EQ(window->HistoryGrid()->columnWidth(column), static_cast<int>(platform::RoundHalfEven(twips * factor) / 15)) << column;
  Save("History");
  // A row opens its season's page: the 2017 season is record 2 of the file.
  std::string opened;
  QWidget* shown = nullptr;
  auto look = [&](const char* picture) {
    QTimer::singleShot(0, [&, picture] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* page = dynamic_cast<ui::encyclopedia::TeamSeasonWindow*>(w); page && page->isVisible()) {
          opened = page->windowTitle().toStdString();
          shown = page;
          EXPECT_TRUE(page->grab().save(QString(HALVAR_TEST_OUTPUT "/") + picture));
          page->findChild<QPushButton*>("OkCommand")->click();
        }
    });
  };
  look("roster-history-season.png");
  EXPECT_TRUE(window->OpenHistorySeason(1));
  EXPECT_NE(opened.find("2017"), std::string::npos) << opened;
  // "Ok" only hid the page: the next row opens the same window, rebuilt for its season.
  QWidget* first = shown;
  look("roster-history-season-again.png");
  EXPECT_TRUE(window->OpenHistorySeason(0));
  EXPECT_EQ(shown, first);
  EXPECT_NE(opened.find("2016"), std::string::npos) << opened;
  // A row without a season of the file opens the page on the season read last.
  window->HistoryGrid()->item(1, 0)->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(0));
  opened.clear();
  look("roster-history-season-kept.png");
  EXPECT_TRUE(window->OpenHistorySeason(1));
  EXPECT_NE(opened.find("2016"), std::string::npos) << opened;
}

// The header's names, the lineup line and the charts' fixed cells are in the
// club's own colours (the Red Sox' red on navy, the Mariners' teal on navy,
// Houston's); only a text colour that cannot be told from the background
// gives way (checked on the club colours' own tests).
// Outside a game View Opponent and Cancel Changes are there, disabled.
TEST_F(RosterWindowTest, TheHeaderNamesTakeTheClubsColoursAndTheGameCommandsWaitForAGame) {
  const auto clubOf = [](const std::string& city) {
    for (int t = 1; t <= records::team::kLeagueTeams; ++t)
      if (platform::Trim(league::League().teams.TeamTable[static_cast<std::size_t>(t)].Get(records::team::City)) == city) return t;
    return 0;
  };
  const auto colour = [](std::uint32_t c) { return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)); };
  for (const char* city : {"Boston", "Seattle", "Houston"}) {
    SCOPED_TRACE(city);
    const int club = clubOf(city);
    ASSERT_GT(club, 0);
    ASSERT_TRUE(window->ShowTeam(club));
    const auto& team = league::League().teams.TeamTable[static_cast<std::size_t>(club)];
    const auto fore = static_cast<std::uint32_t>(team.Get(records::team::ForegroundColor));
    const auto back = static_cast<std::uint32_t>(team.Get(records::team::BackgroundColor));
    const bool reads = league::ColourContrast(fore, back) >= league::kReadableContrast;
    EXPECT_TRUE(reads) << "the club's own colours are kept";
    for (const char* name : {"TeamLabel", "TeamLabel2", "CoachLabel", "PresetLineupsTeamLabel", "LineupValueLabel"}) {
      const QPalette p = window->findChild<QLabel*>(name)->palette();
      EXPECT_EQ(p.color(QPalette::Window), colour(back)) << name;
      EXPECT_EQ(p.color(QPalette::WindowText), colour(fore)) << name;
    }
    // The charts' fixed cells take the same colours ("1st Choice" of the relief grid).
    ASSERT_NE(window->ReliefGrid()->item(0, 0), nullptr);
    EXPECT_EQ(window->ReliefGrid()->item(0, 0)->background().color(), colour(back));
    EXPECT_EQ(window->ReliefGrid()->item(0, 0)->foreground().color(), colour(fore));
    // So does a chart's fixed title row, painted in the club's background.
    for (const auto& [page, name] : {std::pair{"Bullpen", "MiscGrid"}, {"Depth", "DepthGrid"}, {"Daily Starters", "DailyStartGrid"}}) {
      window->ShowLowerTab(page);
      QApplication::processEvents();
      auto* grid = window->findChild<QTableWidget*>(name);
      ASSERT_NE(grid, nullptr) << name;
      QHeaderView* header = grid->horizontalHeader();
      const QImage titles = header->grab().toImage();
      int painted = 0;
      for (int x = 0; x < titles.width(); ++x) painted += titles.pixelColor(x, titles.height() / 2) == colour(back);
      EXPECT_GT(painted, titles.width() / 2) << name;
    }
    Save(std::string("header-") + city);
  }
  for (const char* name : {"OPPONENTCommand", "CancelChangesCommand"}) {
    auto* button = window->findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isHidden()) << name;
    EXPECT_FALSE(button->isEnabled()) << name;
  }
}

// The manager's label shows his name; a club without one (a generated draft
// league's) leaves the label too narrow, and it ends hidden.
TEST_F(RosterWindowTest, AClubWithoutAManagersNameHidesItsManagerLabel) {
  auto& club = league::League().teams.TeamTable[1];
  ASSERT_FALSE(platform::Trim(club.Get(records::team::ManagerName)).empty());
  ASSERT_TRUE(window->ShowTeam(1));
  auto* label = window->findChild<QLabel*>("CoachLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->isHidden());
  club.Set(records::team::ManagerName, "");
  ASSERT_TRUE(window->ShowTeam(2));
  ASSERT_TRUE(window->ShowTeam(1));
  EXPECT_TRUE(label->isHidden());
  EXPECT_EQ(label->text(), "    ");
}

TEST_F(RosterWindowTest, UsageAndAvailabilityNeedARosterDisplay) {
  ASSERT_TRUE(window->ShowTab("Notes"));
  EXPECT_FALSE(window->OpenUsageOfFirstPlayer());
  EXPECT_TRUE(dialogs.Mentions("Please Select A Roster Display!"));
}

// The Notes tab lists the roster in its own order; a title click sorts it, a
// second click on that title the other way.
TEST_F(RosterWindowTest, ATitleClickSortsTheNotesTab) {
  ASSERT_TRUE(window->ShowTab("Notes"));
  const auto names = [this] {
    std::vector<std::string> out;
    for (int r = 0; r < window->Grid()->rowCount(); ++r) out.push_back(Cell(window->Grid(), r, 2));
    return out;
  };
  std::vector<std::string> byName = names();
  ASSERT_GT(byName.size(), 2u);
  std::sort(byName.begin(), byName.end());
  emit window->Grid()->horizontalHeader()->sectionClicked(2);
  std::vector<std::string> once = names();
  emit window->Grid()->horizontalHeader()->sectionClicked(2);
  std::vector<std::string> twice = names();
  std::reverse(twice.begin(), twice.end());
  EXPECT_EQ(once, twice) << "the second click turns the order";
  EXPECT_TRUE(once == byName || std::vector<std::string>(byName.rbegin(), byName.rend()) == once);
  Save("notes-sorted");
}

TEST_F(RosterWindowTest, TheStatusTabShowsConsecutiveDaysPlayed) {
  ASSERT_TRUE(window->ShowTab("Status"));
  const int place = std::stoi(window->Shown().grid.Cell(0, 0));
  league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)].Set(records::player::ConsecutiveDaysPlayed, 6);
  ASSERT_TRUE(window->ShowTab("Usage"));
  ASSERT_TRUE(window->ShowTab("Status"));
  int row = -1;
  for (int r = 0; r < window->Shown().grid.RowCount(); ++r)
    if (std::stoi(window->Shown().grid.Cell(r, 0)) == place) row = r;
  ASSERT_GE(row, 0);
  EXPECT_EQ(window->Shown().grid.Cell(row, 11), "6");
}

// "Edit Today's Epc" refuses outside a game, then edits the picked pitcher's
// count for the day, clears his short-rest mark and redraws the grid.
TEST_F(RosterWindowTest, EditTodaysEpcSetsThePickedPitchersCountInAGame) {
  ASSERT_TRUE(window->ShowTab("Pitchers"));
  EXPECT_FALSE(window->EditTodaysEpc());
  EXPECT_TRUE(dialogs.Mentions("You must highlight a player!"));
  league::League().rules.LeagueRules.Set(records::league_rules::EditEPC, std::uint8_t{1});
  league::League().rules.LeagueRules.Set(records::league_rules::DisplayPitchCounts, std::uint8_t{1});
  emit window->Grid()->cellPressed(0, 2);
  EXPECT_FALSE(window->EditTodaysEpc());
  EXPECT_TRUE(dialogs.Mentions("This function is only available when playing a game!"));

  league::Game().GameInProgress = true;
  window->Redraw();
  const int place = std::stoi(Cell(window->Grid(), 0, 0));
  league::DailyStatus().ShortRest[1][static_cast<std::size_t>(place)] = 1;
  emit window->Grid()->cellPressed(0, 2);
  ASSERT_EQ(window->Picked(), place);
  bool typed = false;
  QTimer::singleShot(0, [&] {
    EpcDialog* editor = window->EpcEditor();
    if (!editor || !editor->isVisible()) return;
    editor->Entry()->setText("300");  // out of range: wiped as it is typed
    EXPECT_TRUE(editor->Entry()->text().isEmpty());
    editor->Entry()->setText("120");
    EXPECT_TRUE(editor->grab().save(QString(HALVAR_TEST_OUTPUT "/roster-edit-epc.png")));
    typed = editor->Save();
    editor->hide();
  });
  EXPECT_TRUE(window->EditTodaysEpc());
  EXPECT_TRUE(typed);
  EXPECT_EQ(league::DailyStatus().PermanentEPC[1][static_cast<std::size_t>(place)], 120);
  EXPECT_EQ(league::DailyStatus().ShortRest[1][static_cast<std::size_t>(place)], 0);
  int row = -1;
  for (int r = 0; r < window->Grid()->rowCount(); ++r)
    if (Cell(window->Grid(), r, 0) == std::to_string(place)) row = r;
  ASSERT_GE(row, 0);
  EXPECT_EQ(Cell(window->Grid(), row, 16), "120");
  league::Game().GameInProgress = false;
}

// A click on tab `index` of the window's upper tab bar, as the mouse gives it.
void ClickTab(QTabBar* bar, int index) {
  const QPoint at = bar->tabRect(index).center();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(bar->mapToGlobal(at)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(bar->mapToGlobal(at)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &press);
  QApplication::sendEvent(bar, &release);
  QApplication::processEvents();
}

int TabIndex(QTabBar* bar, const char* caption) {
  for (int k = 0; k < bar->count(); ++k)
    if (bar->tabText(k).trimmed() == caption) return k;
  return -1;
}

// A club in a playoff series has its usage figures measured against the
// playoff games: the grid says so with " Playoffs " beside the count line.
TEST_F(RosterWindowTest, AClubInAPlayoffSeriesShowsThePlayoffsLabelOverItsUsage) {
  namespace po = records::playoff;
  QTabBar* tabs = window->findChild<QTabBar*>("SSTab1");
  QLabel* label = window->findChild<QLabel*>("PlayoffUsageLabel");
  ASSERT_NE(tabs, nullptr);
  ASSERT_NE(label, nullptr);
  ClickTab(tabs, TabIndex(tabs, "Usage"));
  EXPECT_FALSE(label->isVisible()) << "no bracket names the club";

  auto& bracket = league::League().playoffs.PlayoffTable[1];
  bracket.Set(po::FirstEntrants, 1, std::int16_t{kHouston});
  bracket.Set(po::SecondEntrants, 1, std::int16_t{22});
  bracket.Set(po::WinsNeeded, 1, std::uint8_t{3});
  ClickTab(tabs, TabIndex(tabs, "Batters"));
  ClickTab(tabs, TabIndex(tabs, "Usage"));
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->text().toStdString(), " Playoffs ");
  EXPECT_EQ(window->Shown().playoffGamesPossible, 5) << "a best-of-five round";
  Save("usage-playoffs");
  // A page without the grid leaves it as it stood; the grid's next pass without the bracket hides it.
  ClickTab(tabs, TabIndex(tabs, "Box"));
  EXPECT_TRUE(label->isVisible());
  bracket.Set(po::FirstEntrants, 1, std::int16_t{0});
  ClickTab(tabs, TabIndex(tabs, "Pitchers"));
  EXPECT_FALSE(label->isVisible());
}

// The status column names a suspension by its own word, and during a game a
// player who batted and left it as used.
TEST_F(RosterWindowTest, TheStatusColumnNamesASuspensionAndAPlayerUsedInTheGame) {
  QTabBar* tabs = window->findChild<QTabBar*>("SSTab1");
  ClickTab(tabs, TabIndex(tabs, "Batters"));
  const int suspended = std::stoi(Cell(window->Grid(), 0, 0));
  // A batter the game state holds in no batting slot and no field position.
  auto& g = engine::TheGame();
  int used = 0;
  for (int r = 1; r < window->Grid()->rowCount() && used == 0; ++r) {
    const int p = std::stoi(Cell(window->Grid(), r, 0));
    bool placed = false;
    for (int k = 1; k <= 10; ++k)
      placed = placed || g.BattingOrder[1][static_cast<std::size_t>(k)] == p || g.FieldersByPosition[1][static_cast<std::size_t>(k)] == p;
    if (!placed) used = p;
  }
  ASSERT_GT(used, 0);
  auto& players = league::TeamLoader().GamePlayers[1];
  players[static_cast<std::size_t>(suspended)].Set(records::player::InjuredUntilMonth, std::uint8_t{9});
  players[static_cast<std::size_t>(suspended)].Set(records::player::InjuredUntilDay, std::uint8_t{20});
  league::TeamLoader().GamePlayers2[1][static_cast<std::size_t>(suspended)].Set(records::player_extra::InjuryFlag,
                                                                                std::uint8_t{1});
  auto statusOf = [&](int place) {
    for (int r = 0; r < window->Grid()->rowCount(); ++r)
      if (Cell(window->Grid(), r, 0) == std::to_string(place)) return Cell(window->Grid(), r, 1);
    return std::string("(no row)");
  };
  ClickTab(tabs, TabIndex(tabs, "Status"));
  EXPECT_EQ(statusOf(suspended), "Sus-9/20");
  Save("status-suspended");
  // In a game: an entered batter taken out again is used, not in the lineup.
  league::Game().GameInProgress = true;
  g.LineupEntryByPlayer[1][static_cast<std::size_t>(used)] = 20 * 3 + 1;
  window->Redraw();
  EXPECT_EQ(statusOf(used), "Used");
  g.LineupEntryByPlayer[1][static_cast<std::size_t>(used)] = 0;
  league::Game().GameInProgress = false;
  window->Redraw();
  EXPECT_EQ(statusOf(used), "");
}

// The manager and team tabs write the count line themselves, the team tab's
// with the pitcher limit, in red when more pitchers are available.
TEST_F(RosterWindowTest, TheTeamTabsCountLineNamesThePitcherLimit) {
  QTabBar* tabs = window->findChild<QTabBar*>("SSTab1");
  auto& rules = league::League().rules;
  rules.ActiveRosterLimit = 100;
  rules.ActivePitcherLimit = 5;
  ClickTab(tabs, TabIndex(tabs, "Team"));
  const std::string line = window->CountLabel()->text().toStdString();
  EXPECT_NE(line.find(" - Limit 100( 5) "), std::string::npos) << line;
  EXPECT_EQ(window->CountLabel()->palette().color(QPalette::Window), QColor(255, 0, 0)) << "more than 5 pitchers";
  Save("team-count-line");
  ClickTab(tabs, TabIndex(tabs, "Manager"));
  const std::string manager = window->CountLabel()->text().toStdString();
  EXPECT_EQ(manager.find("( 5)"), std::string::npos) << manager;
  EXPECT_NE(manager.find(" players,  "), std::string::npos) << manager;
  EXPECT_EQ(window->CountLabel()->palette().color(QPalette::Window), QColor(255, 255, 255)) << manager;
}

// Outside a game the opposing pitcher's label under the lineup value reads
// " Opp:" in black on white.
TEST_F(RosterWindowTest, TheOpposingPitchersLabelStandsUnderTheLineupValue) {
  window->ShowLowerTab("Lineup");
  QApplication::processEvents();
  QLabel* opp = window->OpponentPitcher();
  EXPECT_TRUE(opp->isVisible());
  EXPECT_EQ(opp->text().toStdString(), " Opp:");
  EXPECT_EQ(opp->palette().color(QPalette::Window), QColor(255, 255, 255));
  EXPECT_EQ(opp->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  QLabel* value = window->findChild<QLabel*>("LineupValueLabel");
  ASSERT_NE(value, nullptr);
  EXPECT_GT(opp->mapTo(window.get(), QPoint(0, 0)).y(), value->mapTo(window.get(), QPoint(0, 0)).y());
  // The lineup page itself: the window's grab shows its top part only.
  EXPECT_TRUE(opp->parentWidget()->grab().save(QString(HALVAR_TEST_OUTPUT "/roster-lineup-opponent-label.png")));
}

// A chart value the bullpen and rotation pages cannot show, and a preferred
// reliever no longer with the club, are cleared as the pages are shown and
// written with the club when it is left.
TEST_F(RosterWindowTest, ChartValuesThePagesCannotShowAreClearedAndKept) {
  namespace pl = records::player;
  namespace mr = records::manager;
  auto& players = league::TeamLoader().GamePlayers[1];
  int pitcher = 0;
  for (int p = 1; p <= league::kRosterPlaceCount && pitcher == 0; ++p)
    if (players[static_cast<std::size_t>(p)].Get(pl::TeamNumber) == kHouston &&
        players[static_cast<std::size_t>(p)].Pitching(1).Get(records::pitching_line::Games) > 0)
      pitcher = p;
  ASSERT_GT(pitcher, 0);
  players[static_cast<std::size_t>(pitcher)].Set(pl::SetupRole, 1, std::uint8_t{9});
  players[static_cast<std::size_t>(pitcher)].Set(pl::PinchHitChoice, 2, std::uint8_t{40});
  players[static_cast<std::size_t>(pitcher)].Set(pl::RotationSlot, std::uint8_t{15});
  auto& manager = league::League().teams.ManagerTable[kHouston];
  int empty = 0;
  for (int p = league::kRosterPlaceCount; p >= 1 && empty == 0; --p)
    if (players[static_cast<std::size_t>(p)].Get(pl::TeamNumber) != kHouston) empty = p;
  ASSERT_GT(empty, 0);
  manager.Set(mr::ReliefChoices(2, 3, 1), static_cast<std::uint8_t>(empty));
  manager.Set(mr::ReliefChoices(2, 3, 2), static_cast<std::uint8_t>(pitcher));
  window->ShowTab("Pitchers");
  window->ShowLowerTab("Bullpen");
  EXPECT_EQ(players[static_cast<std::size_t>(pitcher)].Get(pl::SetupRole, 1), 0);
  EXPECT_EQ(players[static_cast<std::size_t>(pitcher)].Get(pl::PinchHitChoice, 2), 0);
  EXPECT_EQ(players[static_cast<std::size_t>(pitcher)].Get(pl::RotationSlot), 0);
  window->InningList()->setCurrentIndex(2);
  window->ScoreList()->setCurrentIndex(3);
  EXPECT_EQ(manager.Get(mr::ReliefChoices(2, 3, 1)), 0) << "nobody of the club holds that place";
  EXPECT_EQ(manager.Get(mr::ReliefChoices(2, 3, 2)), pitcher);
  EXPECT_TRUE(Cell(window->ReliefGrid(), 0, 1).empty());
  EXPECT_FALSE(Cell(window->ReliefGrid(), 1, 1).empty());
  Save("bullpen-cleared");
  // Another club shown: Houston is written, and its files hold the cleared values.
  const int record = players[static_cast<std::size_t>(pitcher)].Get(pl::RecordNumber);
  ASSERT_TRUE(window->ShowTeam(22));
  platform::RecordFile file(platform::HostPath(std::string(k2019) + std::string(pl::kFileName)), pl::kRecordLength);
  records::PlayerRecord kept;
  ASSERT_TRUE(file.Read(record, std::span<std::uint8_t>(kept.bytes.data(), kept.bytes.size())));
  EXPECT_EQ(kept.Get(pl::SetupRole, 1), 0);
  EXPECT_EQ(kept.Get(pl::RotationSlot), 0);
  platform::RecordFile managers(platform::HostPath(std::string(k2019) + std::string(mr::kFileName)), mr::kRecordLength);
  records::ManagerRecord keptManager;
  ASSERT_TRUE(managers.Read(kHouston, std::span<std::uint8_t>(keptManager.bytes.data(), keptManager.bytes.size())));
  EXPECT_EQ(keptManager.Get(mr::ReliefChoices(2, 3, 1)), 0);
  EXPECT_EQ(keptManager.Get(mr::ReliefChoices(2, 3, 2)), pitcher);
}

// The club's pictures stand from the tab strip's left edge in their order,
// each 100 twips (7 pixels) after the one shown before it, their tops level
// with the Display All Players box: a home uniform without a road one comes
// straight after the logo.
TEST_F(RosterWindowTest, TheHeadersPicturesStandInTurnLevelWithTheDisplayAllBox) {
  const auto write = [](const std::string& folder, const char* name) {
    const std::filesystem::path path = platform::HostPath(folder + name);
    std::filesystem::create_directories(path.parent_path());
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(QString::fromStdString(path.string()), "BMP"));
  };
  write(league::TeamLogosFolderPath(), "HouLogo.bmp");
  write(league::League().folders.UniformsFolder, "HouHome.bmp");
  league::League().teams.TeamTable[kHouston].Set(records::team::LogoName, "HouLogo.bmp");
  auto& manager = league::League().teams.ManagerTable[kHouston];
  manager.Set(records::manager::RoadUniformPicture, "");
  manager.Set(records::manager::HomeUniformPicture, "HouHome.bmp");
  manager.Set(records::manager::CoachPicture, "");
  ASSERT_TRUE(league::SaveTeam(kHouston, 1));  // the club is read again from its files
  ASSERT_TRUE(window->ShowTab("Batters"));
  ASSERT_TRUE(window->ShowTeam(kHouston));
  QApplication::processEvents();
  auto* logo = window->findChild<QLabel*>("TeamImage");
  auto* road = window->findChild<QLabel*>("UniformImage1");
  auto* home = window->findChild<QLabel*>("UniformImage2");
  auto* check = window->findChild<QCheckBox*>("DisplayCheck");
  auto* tabs = window->findChild<QTabBar*>("SSTab1");
  ASSERT_TRUE(logo && road && home && check && tabs);
  ASSERT_FALSE(logo->isHidden());
  EXPECT_TRUE(road->isHidden());
  ASSERT_FALSE(home->isHidden());
  const auto at = [&](QWidget* w) { return w->mapTo(window.get(), QPoint(0, 0)); };
  EXPECT_EQ(at(logo).x(), at(tabs).x());
  EXPECT_EQ(at(home).x(), at(logo).x() + logo->width() + 7);
  EXPECT_EQ(at(logo).y(), at(check).y());
  EXPECT_EQ(at(home).y(), at(check).y());
  Save("header-pictures");
}

}  // namespace
}  // namespace halvar::ui::roster
