// The scheduled-games window, offscreen, on a bundled season: the day grid of
// a date, a day played from the window with the tiles and standings after
// it, the calendar's moves, and a picture of the window to look at.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QGroupBox>
#include <QImage>
#include <QPalette>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QTabWidget>
#include <QCalendarWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>

#include <array>
#include <filesystem>
#include <optional>
#include <set>

#include "devtools/devtool_registry.h"
#include "devtools/season_import_commands.h"
#include "engine/core/game_state.h"
#include "game/game_over.h"
#include "game/ingame_reports.h"
#include "league/files/rules.h"
#include "league/files/club_face.h"
#include "league/files/daily_status_state.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/program_files.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/box_header_record.h"
#include "records/box_summary_record.h"
#include "records/extra_player_record.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/news_item_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/stat_lines.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/day_grid.h"
#include "season/autoplay/queue.h"
#include "season/posting/posting_driver.h"
#include "season/posting/posting_state.h"
#include "support/fresh_state.h"
#include "support/open_positions.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "season/box/box_file.h"
#include "season/box/report_text.h"
#include "season/box/stored_game.h"
#include "season/saves/saved_game.h"
#include "ui/devtools/tool_window.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/main/main_window.h"
#include "ui/report/report_window.h"
#include "ui/schedule/live_panel.h"
#include "ui/schedule/schedule_window.h"
#include "ui/roster/roster_window.h"
#include "ui/setup/preferences_window.h"

namespace halvar::ui {
namespace {

namespace sg = records::schedule_game;
constexpr const char* k1927 = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";

class ScheduleWindowTest : public ::testing::Test, private testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_EQ(halvar::devtools::InstallSeasonCommand({"install-season", "1927", "AL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(k1927));
    main = std::make_unique<MainWindow>();
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    season::LoadScheduledGames();
    window = std::make_unique<ScheduleWindow>(main.get());
    window->show();
    // The first activation comes with the show; nothing else activates the window after it.
    QApplication::processEvents();
    window->Activate();
  }
  void TearDown() override {
    window.reset();
    main.reset();
  }

  // The schedule's games of a date, as the window's day grid keeps them.
  static std::set<int> GamesOf(int month, int day) {
    std::set<int> games;
    for (int i = 1; i <= league::League().schedule.ScheduleCount; ++i)
      if (season::GameDateKey(i) == season::DateKey(month, day)) games.insert(i);
    return games;
  }
  // Lets the run's clock play until the run ends.
  void RunToItsEnd() {
    QElapsedTimer clock;
    clock.start();
    while (season::Autoplay().AutoplayOn && clock.elapsed() < 120000) QApplication::processEvents();
    ASSERT_FALSE(season::Autoplay().AutoplayOn) << "the run did not end";
  }
  // The tiles of the date shown.
  int ShownTiles() const { return static_cast<int>(window->ShownGrid().tiles.size()); }
  // Plays the window's first day to its end and shows that date again, the
  // leaders on their fourth tab.
  void PlayTheDayAndShowIt(int month, int day) {
    window->PlayDay(1);
    RunToItsEnd();
    window->ChooseDate(month, day);
    window->LeaderTabs()->setCurrentIndex(3);
  }
  // A news item of the date about the first tile's game, put as item `n` of
  // `count`, and the date shown again.
  void PutNewsOfTheFirstTile(int month, int day, int n, int count) {
    auto& records = league::League().records;
    records::NewsItemRecord item;
    item.Set(records::news_item::Month, static_cast<std::uint8_t>(month));
    item.Set(records::news_item::DateByte, static_cast<std::uint8_t>(day));
    item.Set(records::news_item::Kind, "T");
    item.Set(records::news_item::Text, "a day's news");
    item.Set(records::news_item::Name, season::ScheduledGame(window->ShownGrid().tiles[0].game).Get(sg::BoxFileName));
    records.NewsCount = count;
    if (records.NewsTable.size() <= static_cast<std::size_t>(n)) records.NewsTable.resize(static_cast<std::size_t>(n) + 1);
    records.NewsTable[static_cast<std::size_t>(n)] = item;
    window->ChooseDate(month, day);
  }
  static int Wins(int team) {
    return league::League().teams.TeamTable[static_cast<std::size_t>(team)].Get(records::team::Wins);
  }

  testing::TempDrive drive;
  testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::unique_ptr<MainWindow> main;
  std::unique_ptr<ScheduleWindow> window;
};

TEST_F(ScheduleWindowTest, OpensOnTheFirstDayWithItsGamesInTiles) {
  const league::GameDay& today = engine::TheGame().Today;
  const std::set<int> games = GamesOf(today.month, today.day);
  ASSERT_FALSE(games.empty());
  EXPECT_EQ(ShownTiles(), static_cast<int>(games.size()));
  std::set<int> shown;
  for (int k = 0; k < ShownTiles(); ++k) {
    const auto& tile = window->ShownGrid().tiles[static_cast<std::size_t>(k)];
    shown.insert(tile.game);
    const auto& g = season::ScheduledGame(tile.game);
    const std::string city =
        platform::Trim(league::League().teams.TeamTable[g.Get(sg::VisitorTeam)].Get(records::team::City));
    // The city as its label's designed width holds it, whole in its tool tip.
    const QLabel* name = window->Tiles()[static_cast<std::size_t>(k)]->visitorName;
    EXPECT_EQ(name->toolTip().toStdString(), "  " + city + "  ");
    QString shown = name->text();
    if (shown.endsWith(QString::fromUtf8("\u2026"))) shown.chop(1);
    EXPECT_TRUE(QString::fromStdString(city).startsWith(shown)) << name->text().toStdString();
    EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), name->width());
    EXPECT_EQ(tile.visitorRecord, "0-0");
    EXPECT_TRUE(window->Tiles()[static_cast<std::size_t>(k)]->autoPlay->isVisible());
  }
  EXPECT_EQ(shown, games);
  // The date's table: a header and a row a game.
  EXPECT_EQ(window->ShownGrid().table.size(), games.size() + 1);
  EXPECT_EQ(window->ShownGrid().table[1][0], "Unplayed");
  EXPECT_TRUE(window->StatusLabel()->text().startsWith("Played: 0"));
  // Painting the same date again repaints no tile.
  window->Refresh();
  EXPECT_EQ(window->TilesRepainted(), 0);

  const QString shot = QString::fromStdString(HALVAR_TEST_OUTPUT "/desktop-schedule-window.png");
  EXPECT_TRUE(window->grab().save(shot, "PNG"));
  EXPECT_GT(QFile(shot).size(), 1000);
}

// The posting keeps a finished game's saved game while the window is up:
// from its showing until it is hidden or gone.
TEST_F(ScheduleWindowTest, ThePostingKnowsWhileTheWindowIsUp) {
  EXPECT_TRUE(season::Posting().ScheduledGamesWindowVisible);
  window->hide();
  EXPECT_FALSE(season::Posting().ScheduledGamesWindowVisible);
  window->show();
  EXPECT_TRUE(season::Posting().ScheduledGamesWindowVisible);
  window.reset();
  EXPECT_FALSE(season::Posting().ScheduledGamesWindowVisible);
}

// At the window's default size every tile's texts and every leader grid's
// stand within their room, and the standings grids take their designed
// shares of the window. A picture of each leader tab after a day's games.
TEST_F(ScheduleWindowTest, TheTextsFitTheirPanelsAtTheDefaultSize) {
  const int month = engine::TheGame().Today.month, day = engine::TheGame().Today.day;
  window->PlayDay(1);
  RunToItsEnd();
  // The played day's tiles: each line of a status line on one line of its label.
  window->ChooseDate(month, day);
  for (int k = 0; k < ShownTiles(); ++k) {
    const auto* status = window->Tiles()[static_cast<std::size_t>(k)]->status;
    ASSERT_FALSE(status->text().isEmpty()) << "tile " << k;
    for (const QString& line : status->text().split('\n'))
      EXPECT_LE(QFontMetrics(status->font()).horizontalAdvance(line), status->width()) << line.toStdString();
  }
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/desktop-schedule-window-played-day.png"), "PNG"));
  window->ChooseDate(engine::TheGame().Today.month, engine::TheGame().Today.day);
  const QString ellipsis = QString::fromUtf8("\u2026");
  const auto fits = [&](const QFont& font, const QString& text, int room, const QString& where) {
    EXPECT_FALSE(text.contains(ellipsis)) << where.toStdString() << ": " << text.toStdString();
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(text), room) << where.toStdString() << ": " << text.toStdString();
  };
  // A tile's names keep their labels' designed widths: a longer city is cut
  // to it (whole in the tool tip), never drawn past it.
  for (int k = 0; k < ShownTiles(); ++k) {
    const auto* tile = window->Tiles()[static_cast<std::size_t>(k)];
    for (const QLabel* name : {tile->visitorName, tile->homeName})
      EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), name->width()) << name->text().toStdString();
  }
  // A leader grid's texts keep to its columns: a name longer than its room
  // is cut at a word, never drawn past it.
  const auto gridFits = [&](const QTableWidget* grid, const QString& where) {
    QFont bold = grid->horizontalHeader()->font();
    bold.setBold(true);
    const auto* header = grid->horizontalHeaderItem(0);
    ASSERT_NE(header, nullptr);
    // Column 0's room: the others' widths and the frame off the grid's own.
    int room = grid->width() - 2 * grid->frameWidth();
    for (int c = 1; c < grid->columnCount(); ++c) room -= grid->columnWidth(c);
    room = std::min(room, grid->columnWidth(0));
    EXPECT_LE(QFontMetrics(bold).horizontalAdvance(header->text()), room) << (where + " heading").toStdString();
    for (int r = 0; r < grid->rowCount(); ++r)
      if (const auto* item = grid->item(r, 0)) {
        EXPECT_LE(QFontMetrics(grid->font()).horizontalAdvance(item->text()), room) << (where + " row").toStdString();
      }
  };
  // A standings grid is 2940/22050 of the window's width and one more, its
  // columns 49, 17, 17 and 17 hundredths of that.
  {
    const QTableWidget* grid = window->StandingsGrid(1);
    const int windowWidth = std::min(window->width(), window->screen()->availableGeometry().width());
    const double width = windowWidth * 2940.0 / 22050.0 + 1;
    EXPECT_EQ(grid->width() - 2 * grid->frameWidth(), std::lround(width));
    EXPECT_EQ(grid->columnWidth(0), std::lround(0.49 * width));
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(grid->columnWidth(c), std::lround(0.17 * width)) << c;
  }
  for (int tab = 0; tab <= 2; ++tab) {
    window->LeaderTabs()->setCurrentIndex(tab);
    QApplication::processEvents();
    for (auto* grid : window->LeaderTabs()->widget(tab)->findChildren<QTableWidget*>())
      gridFits(grid, window->LeaderTabs()->tabText(tab) + " " + grid->objectName());
    const QString shot = QString::fromStdString(HALVAR_TEST_OUTPUT "/desktop-schedule-window-") +
                         window->LeaderTabs()->tabText(tab).toLower() + ".png";
    EXPECT_TRUE(window->grab().save(shot, "PNG"));
  }
  // The day's highlights: each line of a news text within its button, a
  // club's logo two thirds of a player's photo in height.
  {
    auto& records = league::League().records;
    const auto add = [&](const char* kind, int club, int player, const char* text) {
      records::NewsItemRecord item;
      item.Set(records::news_item::Month, static_cast<std::uint8_t>(engine::TheGame().Today.month));
      item.Set(records::news_item::DateByte, static_cast<std::uint8_t>(engine::TheGame().Today.day));
      item.Set(records::news_item::Kind, kind);
      item.Set(records::news_item::TeamNumber, static_cast<std::uint8_t>(club));
      item.Set(records::news_item::PlayerRecordNumber, static_cast<std::int16_t>(player));
      item.Set(records::news_item::Text, text);
      records.NewsCount += 1;
      if (records.NewsTable.size() <= static_cast<std::size_t>(records.NewsCount))
        records.NewsTable.resize(static_cast<std::size_t>(records.NewsCount) + 1);
      records.NewsTable[static_cast<std::size_t>(records.NewsCount)] = item;
    };
    // The two headlines alone, whatever news the played day left.
    records.NewsCount = 0;
    add("P", 5, 1, "Joe Sewell - CLE 15 game hitting streak ends today");
    add("T", 5, 0, "Cleveland have won four games in a row at home");
    // A pitcher's line breaks at its carriage returns.
    add("P", 5, 1, "Sam Gibson - DET\r 8.0 IP \r 2 H 0 ER 1 BB");
  }
  window->LeaderTabs()->setCurrentIndex(3);
  QApplication::processEvents();
  for (const auto* text : window->LeaderTabs()->widget(3)->findChildren<QPushButton*>("NewsText")) {
    if (!text->isVisible()) continue;
    EXPECT_FALSE(text->text().contains('\r')) << text->text().toStdString();
    for (const QString& line : text->text().split('\n'))
      fits(text->font(), line, text->contentsRect().width() - 4, "highlight");
    if (text->text().startsWith("Sam Gibson")) {
      EXPECT_EQ(text->text(), "Sam Gibson - DET\n8.0 IP\n2 H 0 ER 1 BB");
    }
  }
  // The two added here (the day's games may have news of their own).
  std::vector<int> heights;
  for (int i = 1; i <= 14; ++i) {
    const auto* row = window->LeaderTabs()->widget(3)->findChild<QWidget*>(QString("NewsRow%1").arg(i));
    if (!row || !row->isVisible()) continue;
    const QString text = row->findChild<QPushButton*>("NewsText")->text();
    if (text.contains("Sewell") || text.contains("Cleveland have won"))
      heights.push_back(row->findChild<QLabel*>("NewsImage")->height());
  }
  ASSERT_EQ(heights.size(), 2u);
  EXPECT_NEAR(std::min(heights[0], heights[1]), 0.66 * std::max(heights[0], heights[1]), 1.0);
  // A player's photo stands at its headline's top, a club's logo at its text's.
  for (int i = 1; i <= 14; ++i) {
    const auto* row = window->LeaderTabs()->widget(3)->findChild<QWidget*>(QString("NewsRow%1").arg(i));
    if (!row || !row->isVisible()) continue;
    const auto top = [row](const QWidget* w) { return w->mapTo(row, QPoint(0, 0)).y(); };
    const auto* text = row->findChild<QPushButton*>("NewsText");
    if (!text->text().contains("Sewell") && !text->text().contains("Cleveland have won")) continue;
    const bool player = text->text().contains("Sewell");
    EXPECT_EQ(top(row->findChild<QLabel*>("NewsImage")),
              player ? top(row->findChild<QLabel*>("NewsHeadline")) : top(text))
        << text->text().toStdString();
  }
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/desktop-schedule-window-highlights.png"), "PNG"));
  // A player item naming no player keeps the height its row's picture had
  // (here a logo's); one naming a player takes the full height.
  {
    auto& records = league::League().records;
    const int month = engine::TheGame().Today.month, day = engine::TheGame().Today.day;
    const auto only = [&](const char* kind, int player) {
      records::NewsItemRecord item;
      item.Set(records::news_item::Month, static_cast<std::uint8_t>(month));
      item.Set(records::news_item::DateByte, static_cast<std::uint8_t>(day));
      item.Set(records::news_item::Kind, kind);
      item.Set(records::news_item::TeamNumber, static_cast<std::uint8_t>(5));
      item.Set(records::news_item::PlayerRecordNumber, static_cast<std::int16_t>(player));
      item.Set(records::news_item::Text, "a line");
      records.NewsCount = 1;
      records.NewsTable[1] = item;
      window->ChooseDate(month, day);
      QApplication::processEvents();
      return window->LeaderTabs()->widget(3)->findChild<QWidget*>("NewsRow1")->findChild<QLabel*>("NewsImage")->height();
    };
    const int logo = only("T", 0);
    EXPECT_EQ(only("P", 0), logo);
    EXPECT_GT(only("P", 1), logo);
    EXPECT_GT(only("P", 0), logo);
  }
}

// The standings grids are as tall as their rows: at 1346 x 690 the division's
// eight clubs all show under the heading, with no scroll bar, and the panel is
// as tall as the grid.
TEST_F(ScheduleWindowTest, TheStandingsShowEveryClubOfADivision) {
  window->resize(1346, 690);
  QApplication::processEvents();
  const QTableWidget* grid = window->StandingsGrid(1);
  ASSERT_TRUE(grid->isVisible());
  ASSERT_EQ(grid->rowCount(), 8);
  EXPECT_GE(grid->viewport()->height(), grid->rowCount() * grid->rowHeight(0));
  EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
  EXPECT_LE(grid->height(), grid->parentWidget()->height());
  // One division and the upcoming games stand centred under the tile area
  // when they are narrower than it, else centred in the window; never
  // stretched across it.
  const auto* upcoming = window->findChild<QTableWidget*>("UpcomingGamesGrid");
  const auto* tiles = window->findChild<QWidget*>("AutoplayOutsidePicture");
  ASSERT_TRUE(upcoming && tiles && upcoming->isVisible());
  const int left = grid->mapTo(window.get(), QPoint(0, 0)).x();
  const int right = upcoming->mapTo(window.get(), QPoint(upcoming->width(), 0)).x();
  EXPECT_LT(right - left, window->width() / 2);
  const double centre = right - left < tiles->width() ? tiles->mapTo(window.get(), QPoint(tiles->width() / 2, 0)).x()
                                                      : window->width() / 2.0;
  EXPECT_NEAR((left + right) / 2.0, centre, 20.0);
  EXPECT_NEAR(upcoming->columnWidth(0), 0.2 * upcoming->width(), 1.0);
  EXPECT_NEAR(upcoming->columnWidth(1), 0.8 * upcoming->width(), 1.0);
  EXPECT_TRUE(SaveWindowPicture(*window, "desktop-schedule-window-1346x690.png"));
}

// With the room of a 1600 x 1000 screen the left panel and the leader pages
// need no scroll bar and take none's width, and a row of three tiles stands
// whole in the tile area.
TEST_F(ScheduleWindowTest, ATallWindowShowsThreeWholeTilesAndNoScrollBars) {
  window->resize(1594, 940);
  // The scroll bars settle over a few turns of the event loop.
  for (int k = 0; k < 5; ++k) QApplication::processEvents();
  const auto* leftArea = window->findChild<QScrollArea*>("Frame2Area");
  const auto* left = window->findChild<QWidget*>("Frame2");
  const auto* inner = window->findChild<QWidget*>("AutoplayInsidePicture");
  ASSERT_TRUE(leftArea && left && inner);
  EXPECT_FALSE(leftArea->verticalScrollBar()->isVisible());
  EXPECT_EQ(leftArea->width(), left->width());
  ASSERT_GE(ShownTiles(), 3);
  const auto* outer = window->findChild<QFrame*>("AutoplayOutsidePicture");
  const auto* bar = window->findChild<QScrollBar*>("AutoPlayScroll");
  auto* across = window->findChild<QScrollBar*>("TilesAcrossScroll");
  ASSERT_TRUE(outer && bar && across);
  const auto thirdRight = [&] { return window->Tiles()[2]->mapTo(outer, QPoint(window->Tiles()[2]->width(), 0)).x(); };
  // In the program's own faces the row stands whole beside the bar. A
  // machine without them draws in the platform's face, whose taller lines
  // may widen the side panels past the row's room: the bar across then
  // brings the third tile whole.
  const bool ownFaces = QFontDatabase::hasFamily("DejaVu Sans") || QFontDatabase::hasFamily("Liberation Sans");
  const bool past = window->Tiles()[2]->geometry().right() + 1 > outer->contentsRect().width() - bar->width();
  if (ownFaces) {
    EXPECT_FALSE(past) << "three whole tiles";
  }
  EXPECT_EQ(across->isVisible(), past);
  if (past) across->setValue(across->maximum());
  EXPECT_LE(thirdRight(), bar->x()) << "the row stands whole beside the bar";
  across->setValue(0);
  EXPECT_TRUE(SaveWindowPicture(*window, "desktop-schedule-window-1594x940.png"));
}

// The tiles stand by the spacing unit s, 0.03 of what the outer panel holds
// past its scroll bar and three tiles (twips): the gaps are the first tile's
// left plus 4 s across and 12 s down, so a narrower panel brings the tiles
// closer, till they touch (never over one another, where they would cover
// each other's commands); a row standing past the panel's edge is reached
// with a bar across its foot. The scroll bar runs down the panel's right
// edge; each of its units (the wheel's notch too) moves the tiles up a
// tile's height and 0.26 of that room; fourteen games give it one.
TEST_F(ScheduleWindowTest, TheTilesStandByTheSpacingUnitAndScrollARowStepAUnit) {
  const int month = engine::TheGame().Today.month, day = engine::TheGame().Today.day;
  int moved = 0;
  for (int i = 1; i <= league::League().schedule.ScheduleCount && ShownTiles() + moved < 14; ++i) {
    if (season::GameDateKey(i) == season::DateKey(month, day)) continue;
    season::ScheduledGame(i).Set(sg::Month, static_cast<std::uint8_t>(month));
    season::ScheduledGame(i).Set(sg::Day, static_cast<std::uint8_t>(day));
    ++moved;
  }
  window->ChooseDate(month, day);
  ASSERT_EQ(ShownTiles(), 14);
  auto* outer = window->findChild<QFrame*>("AutoplayOutsidePicture");
  auto* bar = window->findChild<QScrollBar*>("AutoPlayScroll");
  auto* inner = window->findChild<QWidget*>("AutoplayInsidePicture");
  ASSERT_TRUE(outer && bar && inner);
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{1594, 940}, Case{1600, 690}, Case{1200, 700}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    window->resize(c.width, c.height);
    for (int k = 0; k < 5; ++k) QApplication::processEvents();
    const QRect room = outer->contentsRect();
    const double s = 0.03 * ((room.width() - bar->width()) * 15.0 - 3 * 3840);
    std::array<double, 3> lefts{45};
    for (std::size_t col = 1; col < 3; ++col)
      lefts[col] = std::nearbyint(lefts[col - 1] + 3840 + std::max(0.0, 45 + 4 * s));
    for (int k = 0; k < ShownTiles(); ++k) {
      const QWidget* tile = window->Tiles()[static_cast<std::size_t>(k)];
      EXPECT_NEAR(tile->x(), lefts[static_cast<std::size_t>(k % 3)] / 15, 1.0) << "tile " << k;
      EXPECT_NEAR(tile->y(), (45 + (k / 3) * (1635 + std::max(0.0, 12 * s))) / 15, 1.0) << "tile " << k;
    }
    if (45 + 4 * s < 0) {
      EXPECT_EQ(window->Tiles()[1]->x(), window->Tiles()[0]->geometry().right() + 1) << "touching";
    }
    EXPECT_EQ(bar->geometry().right(), room.right());
    EXPECT_EQ(bar->height(), room.height());
    // A row standing past the panel's edge is brought into reach by a bar across its foot.
    auto* across = window->findChild<QScrollBar*>("TilesAcrossScroll");
    ASSERT_NE(across, nullptr);
    const int rowRight = window->Tiles()[2]->geometry().right() + 1;
    const bool past = rowRight > room.width() - bar->width();
    EXPECT_EQ(across->isVisible(), past);
    EXPECT_EQ(inner->width(), std::max(room.width() - bar->width(), rowRight)) << "inner panel";
    if (past) {
      across->setValue(across->maximum());
      EXPECT_LE(window->Tiles()[2]->mapTo(outer, QPoint(window->Tiles()[2]->width(), 0)).x(), bar->x());
      across->setValue(0);
    }
    ASSERT_EQ(bar->maximum(), 1);
    bar->setValue(0);
    const int top = inner->y();
    bar->setValue(1);
    EXPECT_NEAR(top - inner->y(), (1635 + 0.26 * (s / 0.03)) / 15, 1.0);
    bar->setValue(0);
    QWheelEvent notch(QPointF(5, 5), inner->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(inner, &notch);
    EXPECT_EQ(bar->value(), 1) << "a notch of the wheel";
    bar->setValue(0);
  }
  // Offscreen the page keeps at least its designed width, whose tile area
  // holds the three tiles apart: they touch only in a window dragged narrower.
  EXPECT_TRUE(SaveWindowPicture(*window, "desktop-schedule-window-narrow-tiles.png"));
}

TEST_F(ScheduleWindowTest, PlayingADayPostsItsGamesAndTheTilesAndStandingsFollow) {
  const int month = engine::TheGame().Today.month, day = engine::TheGame().Today.day;
  const std::set<int> games = GamesOf(month, day);
  window->PlayDay(1);
  RunToItsEnd();
  EXPECT_TRUE(dialogs.Mentions("All requested games have been played.")) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  int wins = 0;
  for (int g : games) EXPECT_EQ(season::GameStatus(g), season::kPlayed) << "game " << g;
  for (int t = 1; t <= 8; ++t) wins += Wins(t);
  EXPECT_EQ(wins, static_cast<int>(games.size()));

  // The run moved on to the next day to play; its tiles carry the new records.
  EXPECT_NE(season::DateKey(engine::TheGame().Today.month, engine::TheGame().Today.day), season::DateKey(month, day));
  for (const auto& tile : window->ShownGrid().tiles) {
    const auto& g = season::ScheduledGame(tile.game);
    const auto& club = league::League().teams.TeamTable[g.Get(sg::HomeTeam)];
    EXPECT_EQ(tile.homeRecord,
              std::to_string(club.Get(records::team::Wins)) + "-" + std::to_string(club.Get(records::team::Losses)));
  }
  // The standings panel shows every club's wins.
  int shownWins = 0;
  for (int d = 1; d <= 8; ++d) {
    QTableWidget* grid = window->StandingsGrid(d);
    if (grid->isHidden()) continue;
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->item(r, 1)) shownWins += grid->item(r, 1)->text().trimmed().toInt();
  }
  EXPECT_EQ(shownWins, wins);

  // Back on the played day, the tiles show the results and offer the box.
  window->ChooseDate(month, day);
  ASSERT_EQ(ShownTiles(), static_cast<int>(games.size()));
  for (int k = 0; k < ShownTiles(); ++k) {
    const auto* tile = window->Tiles()[static_cast<std::size_t>(k)];
    // "W: ...", after "10 Inn " when the game went to extra innings.
    EXPECT_TRUE(tile->status->text().contains("W: ")) << tile->status->text().toStdString();
    EXPECT_TRUE(tile->box->isVisible());
    EXPECT_FALSE(tile->autoPlay->isVisible());
  }
  EXPECT_TRUE(window->StatusLabel()->text().startsWith(QString("Played: %1").arg(games.size())));
}

// The Live tab follows the quick game in hand a pitch a turn of the event
// loop; Pause holds it between pitches, Continue lets the day play out.
TEST_F(ScheduleWindowTest, TheLiveTabFollowsTheGameInHandAndPausesBetweenPitches) {
  const int month = engine::TheGame().Today.month, day = engine::TheGame().Today.day;
  const std::set<int> games = GamesOf(month, day);
  window->LeaderTabs()->setCurrentIndex(window->LiveTab());
  window->PlayDay(1);
  LivePanel* live = window->Live();
  QElapsedTimer clock;
  clock.start();
  while (!(live->Following() && live->PitchesShown() > 10) && clock.elapsed() < 60000) QApplication::processEvents();
  ASSERT_TRUE(live->Following());
  // In play before any pause: nothing to go on from, join or leave.
  QWidget* controls = window->findChild<QWidget*>("Frame2");
  ASSERT_NE(controls, nullptr);
  QWidget* playCommands = controls;
  EXPECT_TRUE(playCommands->isEnabled());
  for (auto c : {LivePanel::ContinueCommand, LivePanel::JoinCommand, LivePanel::ExitCommand})
    EXPECT_FALSE(live->Button(c)->isEnabled()) << live->Button(c)->text().toStdString();
  // A pause situation: the panel holds the game, as its painter does after a pitch.
  season::Autoplay().NowPlayingHold = 1;
  clock.restart();
  while (!live->Button(LivePanel::ContinueCommand)->isEnabled() && clock.elapsed() < 10000) QApplication::processEvents();
  EXPECT_TRUE(live->Paused());
  // The pause: its commands on, the run's controls off, the arrow.
  const auto pauseCommands = {LivePanel::ContinueCommand, LivePanel::JoinCommand, LivePanel::NextCommand,
                              LivePanel::ExitCommand,     LivePanel::FinishCommand, LivePanel::PauseRulesCommand,
                              LivePanel::BoxCommand};
  for (auto c : pauseCommands) EXPECT_TRUE(live->Button(c)->isEnabled()) << live->Button(c)->text().toStdString();
  EXPECT_FALSE(controls->isEnabled());
  QWidget* dayGames = window->findChild<QWidget*>("AutoplayInsidePicture");
  ASSERT_NE(dayGames, nullptr);
  EXPECT_FALSE(dayGames->isEnabled()) << "no game of the day is opened while one is held";
  EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
  const int held = live->PitchesShown();
  for (int k = 0; k < 200; ++k) QApplication::processEvents();
  EXPECT_EQ(live->PitchesShown(), held);
  // The hold leaves the run to the panel's commands: the play commands and lists wait.
  EXPECT_FALSE(playCommands->isEnabled());
  for (auto c : {LivePanel::ContinueCommand, LivePanel::NextCommand, LivePanel::FinishCommand, LivePanel::ExitCommand})
    EXPECT_TRUE(live->Button(c)->isEnabled()) << c;
  // Each pitch's play-by-play lines with a line of dashes after them, the last one chosen.
  const auto* plays = live->findChild<QListWidget*>("LivePlays");
  ASSERT_GT(plays->count(), 0);
  const QString separator(99, '-');
  int separators = 0;
  for (int row = 0; row < plays->count(); ++row) separators += plays->item(row)->text() == separator ? 1 : 0;
  EXPECT_GT(separators, 0);
  EXPECT_LE(separators, held);
  EXPECT_GT(plays->count(), separators);
  EXPECT_EQ(plays->item(plays->count() - 1)->text(), separator);
  EXPECT_EQ(plays->currentRow(), plays->count() - 1);
  // The inning, outs and bases under the two clubs, the side at bat marked.
  const auto& g = engine::TheGame();
  EXPECT_TRUE(live->findChild<QLabel*>("QUARTERLABEL")->text().startsWith("  Inning: " + QString::number(g.Inning) + "   Out: "));
  EXPECT_TRUE(live->findChild<QLabel*>(g.BattingSide == 1 ? "ScoreboardBK1" : "ScoreboardBK2")->isVisible());
  EXPECT_FALSE(live->findChild<QLabel*>(g.BattingSide == 1 ? "ScoreboardBK2" : "ScoreboardBK1")->isVisible());
  // The marker stands just left of the batting side's name, centred on it; both names keep one left edge.
  const auto* marker = live->findChild<QLabel*>(g.BattingSide == 1 ? "ScoreboardBK1" : "ScoreboardBK2");
  const auto* named = live->findChild<QLabel*>(g.BattingSide == 1 ? "TeamLabel1" : "TeamLabel2");
  EXPECT_NEAR(marker->geometry().left(), named->geometry().left() - 0.99 * marker->width(), 1.0);
  EXPECT_NEAR(marker->geometry().center().y(), named->geometry().center().y(), 1.0);
  EXPECT_EQ(live->findChild<QLabel*>("TeamLabel1")->x(), live->findChild<QLabel*>("TeamLabel2")->x());
  EXPECT_EQ(live->findChild<QLabel*>("ScoreLabel2")->text(), QString::number(g.RunsBySide[2]) + "  ");
  window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/desktop-schedule-live-paused.png"), "PNG");
  // The panel's clubs and runs, and its box of the game so far, which leaves the game as it was.
  EXPECT_EQ(live->ScoreLabel(1)->text(), QString::number(engine::TheGame().RunsBySide[1]) + "  ");
  EXPECT_EQ(live->Button(LivePanel::BoxCommand)->toolTip(), " View Boxscore. ");
  EXPECT_EQ(live->Button(LivePanel::PauseRulesCommand)->text(), "Pause Settings");
  QString box;
  EXPECT_TRUE(OnModal<ReportWindow>(
      [&](ReportWindow& w) {
        box = w.ShownText();
        w.accept();
      },
      [&] { live->Button(LivePanel::BoxCommand)->click(); }));
  EXPECT_TRUE(box.contains(ToQt(league::ClubCity(league::Game().SideTeamNumber[2])))) << box.left(200).toStdString();
  // Written as the live box and read back, then as the game screen's box.
  for (const char* written : {game::kLiveBoxFile, game::kInGameBoxFile})
    EXPECT_TRUE(platform::FileExists(season::LeagueFolderFile(written))) << written;
  EXPECT_EQ(live->PitchesShown(), held);
  EXPECT_TRUE(live->Paused());
  // Next lets one pitch go and holds again.
  live->Button(LivePanel::NextCommand)->click();
  for (int k = 0; k < 200; ++k) QApplication::processEvents();
  EXPECT_EQ(live->PitchesShown(), held + 1);
  EXPECT_TRUE(live->Paused());
  live->Button(LivePanel::ContinueCommand)->click();
  EXPECT_TRUE(playCommands->isEnabled());
  // Play goes on: the pause's commands off, the run's controls back, the clock gone, the pointer waiting.
  clock.restart();
  while (live->Following() && live->PitchesShown() < held + 3 && clock.elapsed() < 60000) QApplication::processEvents();
  if (live->Following() && !live->Paused() && !season::LiveGameOver()) {
    for (auto c : pauseCommands) EXPECT_FALSE(live->Button(c)->isEnabled()) << live->Button(c)->text().toStdString();
    EXPECT_TRUE(controls->isEnabled());
    EXPECT_TRUE(dayGames->isEnabled());
    EXPECT_FALSE(live->findChild<QLabel*>("NowPlayingTimerLabel")->isVisible());
    EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
  }
  // A pause situation of the game's own (the pause rules) waits for Continue too.
  clock.restart();
  while (season::Autoplay().AutoplayOn && clock.elapsed() < 120000) {
    if (live->Paused() && live->Button(LivePanel::ContinueCommand)->isEnabled()) live->Button(LivePanel::ContinueCommand)->click();
    QApplication::processEvents();
  }
  RunToItsEnd();
  EXPECT_NE(window->cursor().shape(), Qt::WaitCursor) << "the game over, the pointer is given back";
  int wins = 0;
  for (int g : games) EXPECT_EQ(season::GameStatus(g), season::kPlayed) << "game " << g;
  for (int t = 1; t <= 8; ++t) wins += Wins(t);
  EXPECT_EQ(wins, static_cast<int>(games.size()));
  EXPECT_FALSE(season::Autoplay().FollowLive);
}

// With another tab in front the followed game plays on unpainted and never
// pauses; a "Next" asked before waits for the first pitch the Live tab shows.
TEST_F(ScheduleWindowTest, AFollowedGameBehindAnotherTabNeverPauses) {
  auto& rules = league::League().rules.LeagueRules;
  for (int team = 1; team <= 80; ++team) rules.Set(records::league_rules::PauseTeam, static_cast<std::size_t>(team), 255);
  window->LeaderTabs()->setCurrentIndex(window->LiveTab());
  window->PlayDay(1);
  LivePanel* live = window->Live();
  QElapsedTimer clock;
  clock.start();
  while (!(live->Following() && live->PitchesShown() > 3) && clock.elapsed() < 60000) QApplication::processEvents();
  ASSERT_TRUE(live->Following());
  ASSERT_FALSE(live->Paused());
  window->LeaderTabs()->setCurrentIndex(window->LiveTab() == 0 ? 1 : 0);
  auto& a = season::Autoplay();
  a.NowPlayingStep = 1;
  const int hidden = live->PitchesShown();
  clock.restart();
  while (live->Following() && live->PitchesShown() < hidden + 5 && clock.elapsed() < 60000) QApplication::processEvents();
  ASSERT_TRUE(live->Following()) << "the game ended behind the tab";
  EXPECT_FALSE(live->Paused());
  EXPECT_EQ(a.NowPlayingHold, 0);
  EXPECT_EQ(a.NowPlayingStep, 1) << "the request waits for the Live tab";
  // Back on the Live tab, the next pitch holds.
  window->LeaderTabs()->setCurrentIndex(window->LiveTab());
  clock.restart();
  while (live->Following() && !live->Paused() && clock.elapsed() < 60000) QApplication::processEvents();
  EXPECT_TRUE(live->Paused());
  EXPECT_EQ(a.NowPlayingStep, 0);
  // The rest of the day unwatched, so no game of it pauses.
  window->LeaderTabs()->setCurrentIndex(window->LiveTab() == 0 ? 1 : 0);
  live->Button(LivePanel::ContinueCommand)->click();
  RunToItsEnd();
}

// The pause at a game's end has Join on as every pause has; pressed, it
// takes nobody to the game screen and the pause stays for Continue.
TEST_F(ScheduleWindowTest, JoinAtTheGameOverPauseLeavesThePauseAsItWas) {
  auto& rules = league::League().rules.LeagueRules;
  for (int team = 1; team <= 80; ++team) rules.Set(records::league_rules::PauseTeam, static_cast<std::size_t>(team), 255);
  rules.Set(records::league_rules::GameOverScoreWithin, 99);
  rules.Set(records::league_rules::BlowoutSkipPause, 0);
  window->LeaderTabs()->setCurrentIndex(window->LiveTab());
  window->PlayDay(1);
  LivePanel* live = window->Live();
  QElapsedTimer clock;
  clock.start();
  while (!(live->Following() && live->Paused() && season::LiveGameOver()) && clock.elapsed() < 120000) {
    if (live->Paused() && !season::LiveGameOver()) live->Button(LivePanel::ContinueCommand)->click();
    QApplication::processEvents();
  }
  ASSERT_TRUE(live->Paused() && season::LiveGameOver());
  ASSERT_TRUE(live->Button(LivePanel::JoinCommand)->isEnabled());
  live->Button(LivePanel::JoinCommand)->click();
  QApplication::processEvents();
  EXPECT_TRUE(live->Following());
  EXPECT_TRUE(live->Paused());
  EXPECT_EQ(window->Screen(), nullptr) << "no game screen for a game that has ended";
  window->LeaderTabs()->setCurrentIndex(window->LiveTab() == 0 ? 1 : 0);
  live->Button(LivePanel::ContinueCommand)->click();
  RunToItsEnd();
}

// A day click frees a game left in progress (a side short of players), but
// waits while a run goes on.
TEST_F(ScheduleWindowTest, ADayClickEndsAGameLeftInProgressButNotARun) {
  league::Game().GameInProgress = true;
  emit window->Calendar()->clicked(QDate(1927, 4, 20));
  EXPECT_FALSE(league::Game().GameInProgress);
  EXPECT_EQ(window->ShownGrid().day, 20);
  season::Autoplay().AutoplayOn = true;
  league::Game().GameInProgress = true;
  emit window->Calendar()->clicked(QDate(1927, 4, 22));
  EXPECT_TRUE(league::Game().GameInProgress);
  EXPECT_EQ(window->ShownGrid().day, 20);
  season::Autoplay().AutoplayOn = false;
  league::Game().GameInProgress = false;
}

TEST_F(ScheduleWindowTest, TheCalendarMovesTheShownDay) {
  emit window->Calendar()->clicked(QDate(1927, 4, 20));
  EXPECT_EQ(engine::TheGame().Today.month, 4);
  EXPECT_EQ(engine::TheGame().Today.day, 20);
  EXPECT_EQ(window->ShownGrid().day, 20);
  EXPECT_EQ(ShownTiles(), static_cast<int>(GamesOf(4, 20).size()));
  // Paging to another month lands on its first day.
  window->Calendar()->setCurrentPage(1927, 5);
  EXPECT_EQ(engine::TheGame().Today.month, 5);
  EXPECT_EQ(engine::TheGame().Today.day, 1);
  EXPECT_EQ(window->Calendar()->selectedDate(), QDate(1927, 5, 1));
  // The arrow keys move the date the calendar shows, and the day's games follow.
  window->Calendar()->setFocus();
  QWidget* days = window->Calendar()->findChild<QAbstractItemView*>();
  ASSERT_NE(days, nullptr);
  for (int k = 0; k < 2; ++k) {
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(days, &right);
  }
  const QDate moved = window->Calendar()->selectedDate();
  ASSERT_NE(moved, QDate(1927, 5, 1));
  ASSERT_EQ(moved.month(), 5);
  EXPECT_EQ(engine::TheGame().Today.month, 5);
  EXPECT_EQ(engine::TheGame().Today.day, moved.day());
  EXPECT_EQ(window->ShownGrid().day, moved.day());
  EXPECT_EQ(ShownTiles(), static_cast<int>(GamesOf(5, moved.day()).size()));
  // The next move of the mouse over the left panel takes the focus off the
  // calendar to the first standings grid, once.
  QWidget* panel = window->findChild<QWidget*>("Frame2");
  ASSERT_NE(panel, nullptr);
  const auto moveOver = [&] {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), panel->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(panel, &move);
  };
  moveOver();
  EXPECT_EQ(window->focusWidget(), window->StandingsGrid(1));
  window->Calendar()->setFocus();
  moveOver();
  EXPECT_NE(window->focusWidget(), window->StandingsGrid(1)) << "no date chosen since";
}

TEST_F(ScheduleWindowTest, TheTickerHidesResultsAndABoxOfAnUnplayedGameIsRefused) {
  ASSERT_GT(ShownTiles(), 0);
  const int played = window->ShownGrid().tiles[0].game;
  window->Tiles()[0]->autoPlay->click();
  RunToItsEnd();
  ASSERT_EQ(window->ShownGrid().tiles[0].game, played);
  ASSERT_EQ(season::GameStatus(played), season::kPlayed);
  // The quick-played tile's date stays shown.
  EXPECT_TRUE(window->Tiles()[0]->status->text().contains("W: "));

  league::SetTenMinuteTicker(true);
  window->Refresh();
  EXPECT_TRUE(window->Tiles()[0]->visitorName->text().endsWith("*********"));
  EXPECT_TRUE(window->Tiles()[0]->status->text().isEmpty());
  window->Tiles()[0]->box->click();
  EXPECT_TRUE(dialogs.Mentions("may not be viewed while the ten minute ticker is turned on"));
  ASSERT_FALSE(dialogs.titles.empty());
  EXPECT_EQ(dialogs.titles.back(), "") << "no title of its own: the program's name";
  league::SetTenMinuteTicker(false);
  window->Refresh();
  EXPECT_FALSE(window->Tiles()[0]->visitorName->text().contains('*'));
}

// Between a run's games the tile of the game about to be played reads Now
// Playing on its status line's second line, its Play and Auto hidden and its
// Box shown but disabled.
TEST_F(ScheduleWindowTest, TheTileAboutToBePlayedReadsNowPlaying) {
  ASSERT_GT(ShownTiles(), 1);
  window->PlayDay(1);
  const GameTileWidget* playing = nullptr;
  QElapsedTimer clock;
  clock.start();
  while (!playing && season::Autoplay().AutoplayOn && clock.elapsed() < 60000) {
    QApplication::processEvents();
    for (const GameTileWidget* tile : window->Tiles())
      if (tile->isVisible() && tile->status->text().contains("Now Playing")) playing = tile;
  }
  ASSERT_NE(playing, nullptr);
  EXPECT_EQ(playing->status->text(), "\n******** Now Playing ********");
  EXPECT_TRUE(playing->play->isHidden());
  EXPECT_TRUE(playing->autoPlay->isHidden());
  EXPECT_FALSE(playing->box->isHidden());
  EXPECT_FALSE(playing->box->isEnabled());
  RunToItsEnd();
}

// Counts the reports shown instead of opening the report window.
TEST_F(ScheduleWindowTest, TheDeveloperSchedulerTestOpensTheComputerSchedulerOverTheMainWindow) {
  QString title;
  QTimer::singleShot(200, [&] {
    if (QWidget* scheduler = QApplication::activeModalWidget()) {
      title = scheduler->windowTitle();
      scheduler->grab().save(HALVAR_TEST_OUTPUT "/devtools-schedule-test.png");
      scheduler->close();
    }
  });
  devtools::WindowDevtoolOutput out(nullptr);
  EXPECT_EQ(halvar::devtools::RunDevtool(*halvar::devtools::FindDevtool("schedule-test"), {}, out), 0);
  EXPECT_EQ(title, "Computer Scheduler");
}

class CountingPresenter : public reports::ReportPresenter {
 public:
  void ShowReportWindow() override {
    ++shown;
    kinds.push_back(reports::Viewer().ReportKind);
  }
  bool OpenDocument(const std::filesystem::path&) override { return false; }
  int shown = 0;
  std::vector<std::string> kinds;
};

// A played tile's box read while a run is going between its games ends the
// run; the games it had still to play stay marked for the next Play.
TEST_F(ScheduleWindowTest, ATilesBoxBetweenARunsGamesEndsTheRun) {
  ASSERT_GT(ShownTiles(), 0);
  window->Tiles()[0]->autoPlay->click();
  RunToItsEnd();
  ASSERT_EQ(season::GameStatus(window->ShownGrid().tiles[0].game), season::kPlayed);
  CountingPresenter presenter;
  platform::ScopedBinding<reports::ReportPresenter> bound(reports::ReportPresenterBinding(), presenter);
  window->PlayDay(4);
  ASSERT_TRUE(season::Autoplay().AutoplayOn) << "the run is going";
  ASSERT_FALSE(league::Game().GameInProgress);
  ASSERT_EQ(season::GameStatus(window->ShownGrid().tiles[0].game), season::kPlayed);
  window->Tiles()[0]->box->click();
  EXPECT_FALSE(season::Autoplay().AutoplayOn);
  EXPECT_EQ(presenter.shown, 1);
  int marked = 0;
  for (int g = 1; g <= league::League().schedule.ScheduleCount; ++g) marked += season::GameStatus(g) == season::kMarked;
  EXPECT_GT(marked, 0) << "the run's games stay marked";
  // A highlight's box between a run's games ends the run too.
  const QDate shown = window->findChild<QCalendarWidget*>()->selectedDate();
  PutNewsOfTheFirstTile(shown.month(), shown.day(), 1, 1);
  window->LeaderTabs()->setCurrentIndex(3);
  window->PlayDay(4);
  ASSERT_TRUE(season::Autoplay().AutoplayOn) << "the run is going again";
  ASSERT_FALSE(league::Game().GameInProgress);
  auto* news = window->findChild<QWidget*>("NewsRow1");
  ASSERT_TRUE(news->isVisible());
  news->findChild<QPushButton*>("NewsText")->click();
  EXPECT_FALSE(season::Autoplay().AutoplayOn);
  EXPECT_EQ(presenter.shown, 2);
}

TEST_F(ScheduleWindowTest, BoxesOpenFromTilesAndNewsButNeverOverAGameInProgress) {
  league::League().setup.GameSetup.Set(records::game_setup::ReportStyle, std::uint8_t{0});
  league::League().setup.GameSetup.Set(records::game_setup::BoxReportStyle, std::uint8_t{0});
  ASSERT_TRUE(league::SaveGameSetup());
  CountingPresenter presenter;
  std::optional<platform::ScopedBinding<reports::ReportPresenter>> bound{std::in_place, reports::ReportPresenterBinding(), presenter};
  const int month = engine::TheGame().Today.month, day = engine::TheGame().Today.day;
  PlayTheDayAndShowIt(month, day);
  ASSERT_GT(ShownTiles(), 0);
  auto* news = window->findChild<QWidget*>("NewsRow1");
  ASSERT_NE(news, nullptr);
  if (!news->isVisible()) {
    // Whether a seeded day's games make news depends on every draw of those
    // games; a day without any gets one item about the first tile's game.
    const int n = league::League().records.NewsCount + 1;
    PutNewsOfTheFirstTile(month, day, n, n);
  }
  ASSERT_TRUE(news->isVisible()) << "the day's news is not shown";
  auto* newsText = news->findChild<QPushButton*>("NewsText");

  // While a game is in progress neither command reads a box over it.
  league::Game().GameInProgress = true;
  window->Tiles()[0]->box->click();
  newsText->click();
  EXPECT_EQ(presenter.shown, 0);
  league::Game().GameInProgress = false;

  window->Tiles()[0]->box->click();
  newsText->click();
  EXPECT_EQ(presenter.shown, 2);
  EXPECT_TRUE(dialogs.messages.size() == 1) << dialogs.messages.back();  // only the end of the run
  bound.reset();
}

// A tile's box is read in the layout its schedule entry's mark names: a game
// marked as kept in an older layout, in a league of seasons before 2003,
// shows the older box's report (none of its lines are read), not the box's text.
TEST_F(ScheduleWindowTest, ATilesBoxIsReadInTheLayoutItsEntrysMarkNames) {
  league::League().setup.GameSetup.Set(records::game_setup::BoxReportStyle, std::uint8_t{0});
  ASSERT_TRUE(league::SaveGameSetup());
  struct FilePresenter : CountingPresenter {
    void ShowReportWindow() override {
      CountingPresenter::ShowReportWindow();
      reports.push_back(platform::ReadWholeFile(season::ReportFilePath()).value_or("unread"));
    }
    std::vector<std::string> reports;
  } presenter;
  platform::ScopedBinding<reports::ReportPresenter> bound(reports::ReportPresenterBinding(), presenter);
  PlayTheDayAndShowIt(engine::TheGame().Today.month, engine::TheGame().Today.day);
  ASSERT_GT(ShownTiles(), 0);
  auto& entry = season::ScheduledGame(window->ShownGrid().tiles[0].game);
  ASSERT_EQ(entry.Get(sg::ResultMark), sg::kResultStored);
  ASSERT_LT(league::League().teams.TeamTable[1].Get(records::team::Year), 2003);

  window->Tiles()[0]->box->click();
  entry.Set(sg::ResultMark, std::int16_t{0});
  window->Tiles()[0]->box->click();
  ASSERT_EQ(presenter.reports.size(), 2u);
  EXPECT_FALSE(presenter.reports[0].empty()) << "the kept box is read";
  EXPECT_EQ(presenter.reports[1], "") << "an older layout's box is not read as the current one";
}

// Back from a box opened from a highlight, the window's activation rebuilds
// the favourite-team list (its clubs under "None", 99 hyphens shown) before it
// stops for the report's return, the date left where it was; a leader tab
// kept past the five shows the first tab and is kept as 0 from then on.
TEST_F(ScheduleWindowTest, TheReturnFromAReportRebuildsTheFavouriteListAndAStrayTabIsTheFirst) {
  league::League().setup.GameSetup.Set(records::game_setup::BoxReportStyle, std::uint8_t{0});
  ASSERT_TRUE(league::SaveGameSetup());
  CountingPresenter presenter;
  std::optional<platform::ScopedBinding<reports::ReportPresenter>> bound{std::in_place, reports::ReportPresenterBinding(), presenter};
  const int month = engine::TheGame().Today.month, day = engine::TheGame().Today.day;
  PlayTheDayAndShowIt(month, day);
  PutNewsOfTheFirstTile(month, day, 1, 1);
  auto* news = window->findChild<QWidget*>("NewsRow1");
  ASSERT_NE(news, nullptr);
  ASSERT_TRUE(news->isVisible());
  news->findChild<QPushButton*>("NewsText")->click();
  ASSERT_EQ(presenter.shown, 1);

  auto* favourite = window->findChild<QComboBox*>("FavoriteTeamList");
  ASSERT_NE(favourite, nullptr);
  favourite->clear();
  favourite->addItem("a list left as it was");
  favourite->setCurrentIndex(0);
  league::SetSetupChoice(records::game_setup::LeaderTabChoice, 7);
  ASSERT_TRUE(league::SaveGameSetup());
  window->Activate();  // the return from the report
  ASSERT_EQ(favourite->count(), 9);
  EXPECT_EQ(favourite->itemText(0), "None");
  EXPECT_EQ(favourite->currentIndex(), -1);
  EXPECT_EQ(favourite->placeholderText(), QString(99, '-'));
  EXPECT_EQ(window->LeaderTabs()->currentIndex(), 0);
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::LeaderTabChoice), 0);
  EXPECT_EQ(engine::CurrentGameDay().month, month);
  EXPECT_EQ(engine::CurrentGameDay().day, day) << "the report's return keeps the date shown";
  bound.reset();
}

// An activation while a game is in progress still disables Join, reloads the
// options and rebuilds the menus' captions and the favourite-team list; it
// stops before the club lists and the date. One while a run goes on does all
// that and ends the run.
TEST_F(ScheduleWindowTest, AnActivationDuringAGameKeepsTheDateAndDuringARunEndsIt) {
  auto* favourite = window->findChild<QComboBox*>("FavoriteTeamList");
  ASSERT_NE(favourite, nullptr);
  const int month = engine::TheGame().Today.month, day = engine::TheGame().Today.day;
  struct Case {
    const char* name;
    bool gameInProgress, autoplayOn;
  };
  for (const Case c : {Case{"a game in progress", true, false}, Case{"a run going on", false, true}}) {
    SCOPED_TRACE(c.name);
    favourite->clear();
    favourite->addItem("a list left as it was");
    window->Live()->Button(LivePanel::JoinCommand)->setEnabled(true);
    league::Game().GameInProgress = c.gameInProgress;
    season::Autoplay().AutoplayOn = c.autoplayOn;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window.get(), &activate);
    EXPECT_FALSE(season::Autoplay().AutoplayOn) << "no run goes on past the activation";
    league::Game().GameInProgress = false;
    season::Autoplay().AutoplayOn = false;
    EXPECT_EQ(favourite->count(), 9);
    EXPECT_EQ(favourite->itemText(0), "None");
    EXPECT_FALSE(window->Live()->Button(LivePanel::JoinCommand)->isEnabled());
    EXPECT_EQ(engine::CurrentGameDay().month, month);
    EXPECT_EQ(engine::CurrentGameDay().day, day);
  }
}

// The league's name, the calendar and the date stand centred in the left
// panel, one below the other 30 twips apart, the name and the date as wide
// as the calendar.
TEST_F(ScheduleWindowTest, TheCalendarBlockStandsCentredThirtyTwipsApart) {
  QApplication::processEvents();
  auto* panel = window->findChild<QWidget*>("Frame2");
  auto* name = window->findChild<QLabel*>("LeagueNameLabel");
  auto* calendar = window->findChild<QCalendarWidget*>("MonthView");
  auto* date = window->findChild<QLabel*>("DateLabel");
  ASSERT_TRUE(panel && name && calendar && date);
  const auto in = [&](const QWidget* w) { return QRect(w->mapTo(panel, QPoint(0, 0)), w->size()); };
  EXPECT_NEAR(in(calendar).left() + calendar->width() / 2.0, panel->width() / 2.0, 1.0);
  EXPECT_EQ(name->width(), calendar->width());
  EXPECT_EQ(in(name).left(), in(calendar).left());
  EXPECT_EQ(in(calendar).top() - in(name).bottom() - 1, 2) << "30 twips";
  EXPECT_EQ(date->size(), name->size());
  EXPECT_EQ(in(date).left(), in(name).left());
  EXPECT_EQ(in(date).top() - in(calendar).bottom() - 1, 2) << "30 twips";
}

// The Tools menu's set-all-managers commands wait only for a held game, the
// home one only for a game in progress: between the games of a run, and the
// home one over a held game, they act.
TEST_F(ScheduleWindowTest, TheSetAllManagersCommandsWaitOnlyForTheirOwnGame) {
  auto action = [&](const char* text) -> QAction* {
    for (QAction* menu : window->Menus()->actions())
      if (menu->menu())
        for (QAction* a : menu->menu()->actions())
          if (a->text() == text) return a;
    return nullptr;
  };
  QAction* computer = action("Set All Managers To Computer(C)");
  QAction* human = action("Set All Managers To Human(H)");
  QAction* homeHuman = action("Set All Home Managers To Human(H)");
  ASSERT_TRUE(computer && human && homeHuman);
  auto kinds = [] {
    const auto& g = season::ScheduledGame(1);
    return g.Get(sg::ManagerKinds, 1) + g.Get(sg::ManagerKinds, 2);
  };
  auto& a = season::Autoplay();
  computer->trigger();
  ASSERT_EQ(kinds(), "CC");
  a.AutoplayOn = true;  // between the games of a run
  human->trigger();
  EXPECT_EQ(kinds(), "HH") << "a run with no game held";
  computer->trigger();
  ASSERT_EQ(kinds(), "CC");
  a.NowPlayingHold = 1;
  human->trigger();
  EXPECT_EQ(kinds(), "CC") << "a held game waits";
  homeHuman->trigger();
  EXPECT_EQ(kinds(), "CH") << "the home command waits for a game in progress alone";
  a.NowPlayingHold = 0;
  computer->trigger();
  ASSERT_EQ(kinds(), "CC");
  league::Game().GameInProgress = true;
  homeHuman->trigger();
  EXPECT_EQ(kinds(), "CC") << "a game in progress";
  human->trigger();
  EXPECT_EQ(kinds(), "HH") << "a game in progress, not held";
  league::Game().GameInProgress = false;
  a.AutoplayOn = false;
}

// The league-and-date caption's picture stands over the bottom centre of the
// tile area; a day of more than 13 games hides the picture, its caption
// inside it still marked shown.
TEST_F(ScheduleWindowTest, TheLeagueAndDateCaptionStandsAtTheFootOfTheTilesUpToThirteenGames) {
  const int month = engine::TheGame().Today.month, day = engine::TheGame().Today.day;
  auto* box = window->findChild<QWidget*>("ExtraLeagueAndDateLabelPicture");
  auto* caption = window->findChild<QLabel*>("ExtraLeagueAndDateLabel");
  ASSERT_TRUE(box && caption);
  window->ChooseDate(month, day);
  ASSERT_LE(ShownTiles(), 13);
  EXPECT_TRUE(box->isVisible());
  const auto* tiles = window->findChild<QWidget*>("AutoplayOutsidePicture");
  ASSERT_NE(tiles, nullptr);
  ASSERT_EQ(box->parentWidget(), tiles->parentWidget());
  const QRect area = tiles->geometry();
  EXPECT_NEAR(box->x(), area.left() + 0.49 * area.width() - box->width() / 2.0, 1.0);
  EXPECT_NEAR(box->y(), area.top() + area.height() - 1.2 * box->height(), 1.0);
  // Fourteen games on the day.
  int moved = 0;
  for (int i = 1; i <= league::League().schedule.ScheduleCount && ShownTiles() + moved < 14; ++i) {
    auto& g = season::ScheduledGame(i);
    if (season::GameDateKey(i) == season::DateKey(month, day)) continue;
    g.Set(sg::Month, static_cast<std::uint8_t>(month));
    g.Set(sg::Day, static_cast<std::uint8_t>(day));
    ++moved;
  }
  window->ChooseDate(month, day);
  ASSERT_EQ(ShownTiles(), 14);
  EXPECT_FALSE(box->isVisible()) << "more than 13 games hide the picture";
  EXPECT_FALSE(caption->isHidden()) << "its caption is kept shown inside it";
}

// The upcoming games list from the first unplayed game, its date only where
// it changes, in a fifth of the grid's width, the games in four fifths.
TEST_F(ScheduleWindowTest, TheUpcomingGamesListTheirDatesInAFifthOfTheGrid) {
  // The games before May 28 taken as played, so that the list begins there.
  for (int i = 1; i <= league::League().schedule.ScheduleCount; ++i)
    if (season::GameDateKey(i) < season::DateKey(5, 28)) season::ScheduledGame(i).Set(sg::Status, "P");
  window->ChooseDate(5, 28);
  QApplication::processEvents();
  const auto* grid = window->findChild<QTableWidget*>("UpcomingGamesGrid");
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(grid->item(0, 0), nullptr);
  EXPECT_EQ(grid->item(0, 0)->text(), "May 28");
  EXPECT_EQ(grid->columnWidth(0), std::lround(0.2 * grid->width()));
  EXPECT_EQ(grid->columnWidth(1), std::lround(0.8 * grid->width()));
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/desktop-schedule-window-may-28.png"), "PNG"));
}

TEST_F(ScheduleWindowTest, ASecondGameOfADoubleheaderShowsTheRecordsLeftByTheFirst) {
  const auto& schedule = league::League().schedule;
  int first = 0, second = 0;
  for (int i = 1; i <= schedule.ScheduleCount && second == 0; ++i) {
    if (schedule.DoubleheaderFlags[static_cast<std::size_t>(i)] != 1 || season::ScheduledGame(i).Get(sg::GameOfDay) != 1) continue;
    for (int j = 1; j <= schedule.ScheduleCount; ++j)
      if (j != i && schedule.DoubleheaderFlags[static_cast<std::size_t>(j)] == 1 &&
          season::GameDateKey(j) == season::GameDateKey(i) &&
          season::ScheduledGame(j).Get(sg::HomeTeam) == season::ScheduledGame(i).Get(sg::HomeTeam))
        first = i, second = j;
  }
  if (second == 0) GTEST_SKIP() << "the season has no doubleheader";
  const auto& g = season::ScheduledGame(first);
  window->ChooseDate(g.Get(sg::Month), g.Get(sg::Day));
  auto tileOf = [&](int game) -> GameTileWidget* {
    for (int k = 0; k < ShownTiles(); ++k)
      if (window->ShownGrid().tiles[static_cast<std::size_t>(k)].game == game) return window->Tiles()[static_cast<std::size_t>(k)];
    return nullptr;
  };
  ASSERT_NE(tileOf(first), nullptr);
  ASSERT_NE(tileOf(second), nullptr);
  EXPECT_EQ(tileOf(second)->homeRecord->text(), "0-0");
  tileOf(first)->autoPlay->click();
  RunToItsEnd();
  ASSERT_EQ(season::GameStatus(first), season::kPlayed);
  // The second game is still unplayed, but its clubs' records moved on.
  ASSERT_NE(tileOf(second), nullptr);
  const auto& home = league::League().teams.TeamTable[g.Get(sg::HomeTeam)];
  EXPECT_EQ(tileOf(second)->homeRecord->text().toStdString(),
            std::to_string(home.Get(records::team::Wins)) + "-" + std::to_string(home.Get(records::team::Losses)));
  EXPECT_NE(tileOf(second)->homeRecord->text(), "0-0");
}

}  // namespace
}  // namespace halvar::ui

namespace halvar::ui {
namespace {

class ScheduledGameOnScreenTest : public ScheduleWindowTest {};

// A tile's Play marks a game with the person's side, and "&Play!" hands it to
// the game screen; the person's calls are made on the screen's buttons until
// the game ends, and the game is posted with its box, as a computer game of
// the day would be.
TEST_F(ScheduledGameOnScreenTest, APersonPlaysAWholeGameFromItsTile) {
  ASSERT_GT(ShownTiles(), 0);
  CountingPresenter presenter;
  std::optional<platform::ScopedBinding<reports::ReportPresenter>> bound{std::in_place, reports::ReportPresenterBinding(), presenter};
  auto* tile = window->Tiles()[0];
  const int game = window->ShownGrid().tiles[0].game;
  tile->homeManager->click();
  ASSERT_EQ(season::ScheduledGame(game).Get(sg::ManagerKinds, 2), "H");
  EXPECT_EQ(window->ShownGrid().tiles[0].homeManager, league::ManagerKind::Human);
  EXPECT_EQ(tile->homeManager->text(), QString("H"));
  EXPECT_TRUE(tile->play->isEnabled());
  const int visitor = season::ScheduledGame(game).Get(sg::VisitorTeam), home = season::ScheduledGame(game).Get(sg::HomeTeam);
  const int winsBefore = Wins(visitor) + Wins(home);

  // The captions the screen takes: its load's, then its reset's for the game
  // (without the trailing blank), then the game's own.
  struct Captions : QObject {
    QStringList seen;
    bool eventFilter(QObject* watched, QEvent* e) override {
      if (e->type() == QEvent::WindowTitleChange && dynamic_cast<GameScreenWindow*>(watched))
        seen << static_cast<QWidget*>(watched)->windowTitle();
      return false;
    }
  } captions;
  qApp->installEventFilter(&captions);
  // The person at the screen: Play! on the game preferences it opens with,
  // then button 1 whenever his call is due.
  int calls = 0;
  bool preferencesConfirmed = false;
  QTimer person;
  QObject::connect(&person, &QTimer::timeout, [&] {
    if (auto* preferences = dynamic_cast<PreferencesWindow*>(QApplication::activeModalWidget())) {
      EXPECT_EQ(preferences->MainButton()->text(), "Play!");
      EXPECT_TRUE(preferences->HumanOption(2)->isChecked()) << "the tile's home manager";
      preferencesConfirmed = true;
      preferences->MainButton()->click();
      return;
    }
    GameScreenWindow* screen = window->Screen();
    if (!screen || !screen->isVisible() || !screen->Session().CallAwaited()) return;
    ++calls;
    testing::FillOpenMound(screen->Session());
    testing::FillOpenPositions(screen->Session());
    screen->CallButton(1)->click();
  });
  person.start(0);
  tile->play->click();
  EXPECT_EQ(season::GameStatus(game), season::kMarked);
  EXPECT_EQ(window->Screen(), nullptr) << "the Play starts nothing";
  window->PlayMarked();
  person.stop();
  qApp->removeEventFilter(&captions);
  ASSERT_GE(captions.seen.size(), 3);
  EXPECT_EQ(captions.seen[0], "Halvar! PC Baseball ");
  EXPECT_EQ(captions.seen[1], "Halvar! PC Baseball");

  EXPECT_TRUE(preferencesConfirmed);
  EXPECT_GT(calls, 20);
  EXPECT_EQ(season::GameStatus(game), season::kPlayed);
  EXPECT_EQ(Wins(visitor) + Wins(home), winsBefore + 1);
  EXPECT_FALSE(league::Game().GameInProgress);
  const std::string boxName = platform::FieldText(season::ScheduledGame(game).Get(sg::BoxFileName));
  ASSERT_FALSE(boxName.empty());
  season::BoxState box;
  EXPECT_EQ(season::ReadBoxFile({boxName, false}, box).fault, season::BoxFileFault::None);
  EXPECT_FALSE(dialogs.Mentions("not yet"));
  EXPECT_EQ(window->Screen(), nullptr);
  // The box score is shown once at the end, as the preference has it.
  EXPECT_EQ(presenter.kinds, std::vector<std::string>{"BOX"});
  bound.reset();
  // Every out a pitcher got is an out of his in the field at P, those a runner
  // gave after the shown lines (a base-running decision) too.
  int outsPitched = 0;
  for (const int club : {visitor, home}) {
    ASSERT_TRUE(league::LoadTeam(club, 1, engine::TheGame().Today));
    for (int player = 1; player < league::kPlacesPerSlot; ++player) {
      const auto& record = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(player)];
      const int outs = record.Pitching(records::stat_set::kReplay).Get(records::pitching_line::OutsPitched);
      outsPitched += outs;
      EXPECT_EQ(league::TeamLoader().GamePlayers2[1][static_cast<std::size_t>(player)].Get(
                    records::player_extra::DefenseCounts(1, records::stat_set::kReplay)),
                outs)
          << platform::FieldText(record.Get(records::player::LastName));
    }
  }
  EXPECT_GE(outsPitched, 51);
}

// Two days of a favourite club's games, each played from the window's Play
// Day with the person at the screen: once the screen is put away at the
// game's end the window is active again and moves on to the next day to play
// (which ends the run). The box the game-over window shows keeps the game's
// own date, and so does every stored box, in its lines and its record.
TEST_F(ScheduledGameOnScreenTest, BoxesOfThePersonsDaysKeepTheirGamesDates) {
  auto* favourite = window->findChild<QComboBox*>("FavoriteTeamList");
  ASSERT_NE(favourite, nullptr);
  int entry = -1;
  for (int i = 1; i < favourite->count(); ++i)
    if (favourite->itemText(i).trimmed() == "New York") entry = i;
  ASSERT_GT(entry, 0);
  dialogs.useDefault = false;
  dialogs.answer = true;
  favourite->setCurrentIndex(entry);
  favourite->activated(entry);
  CountingPresenter presenter;
  platform::ScopedBinding<reports::ReportPresenter> bound(reports::ReportPresenterBinding(), presenter);
  // The window manager gives the window back its activation once the screen
  // is put away.
  struct HandBack : QObject {
    QWidget* to = nullptr;
    bool eventFilter(QObject* watched, QEvent* e) override {
      if (e->type() == QEvent::Hide) QApplication::postEvent(to, new QEvent(QEvent::WindowActivate));
      return QObject::eventFilter(watched, e);
    }
  } handBack;
  handBack.to = window.get();
  int screens = 0;
  // Held weakly: the next day's screen may be made at the address the last
  // one was freed from, which a plain pointer would take for the same screen.
  QPointer<GameScreenWindow> seen;
  QTimer person;
  QObject::connect(&person, &QTimer::timeout, [&] {
    if (auto* preferences = dynamic_cast<PreferencesWindow*>(QApplication::activeModalWidget())) {
      QTimer::singleShot(0, preferences->MainButton(), &QPushButton::click);
      return;
    }
    GameScreenWindow* screen = window->Screen();
    if (screen && seen != screen) {
      seen = screen;
      ++screens;
      screen->installEventFilter(&handBack);
    }
    if (!screen || !screen->isVisible() || !screen->Session().CallAwaited()) return;
    testing::FillOpenMound(screen->Session());
    testing::FillOpenPositions(screen->Session());
    screen->CallButton(1)->click();
  });
  const auto& months = league::League().names.MonthNames;
  const auto datedLine = [&](int month, int day) {
    return platform::Trim(months[static_cast<std::size_t>(month)]) + " " + std::to_string(day) + ",";
  };
  const auto startsWith = [](const std::string& line, const std::string& text) { return platform::Trim(line).rfind(text, 0) == 0; };
  person.start(0);
  std::vector<std::pair<int, int>> days;
  for (int round = 1; round <= 2; ++round) {
    const int month = window->ShownGrid().month, day = window->ShownGrid().day;
    days.emplace_back(month, day);
    window->PlayDay(1);
    QElapsedTimer clock;
    clock.start();
    while ((screens < round || league::Game().GameInProgress || season::Autoplay().AutoplayOn) && clock.elapsed() < 120000)
      QApplication::processEvents();
    for (int k = 0; k < 20; ++k) QApplication::processEvents();
    ASSERT_EQ(screens, round) << "a game of New York on " << month << "/" << day;
    ASSERT_NE(window->ShownGrid().day, day) << "the window did not move on";
    const int last = league::DailyStatus().ScheduleGameIndex;
    ASSERT_EQ(season::ScheduledGame(last).Get(sg::Day), day);
    const auto shown = game::BuildGameOverReport(game::GameOverPage::BoxScore).lines;
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const std::string& line) { return startsWith(line, datedLine(month, day)); }))
        << "the finished game's box is not dated " << datedLine(month, day);
  }
  person.stop();
  for (const auto& [month, day] : days)
    for (int game : GamesOf(month, day)) {
      ASSERT_EQ(season::GameStatus(game), season::kPlayed) << "game " << game;
      const std::string name = platform::FieldText(season::ScheduledGame(game).Get(sg::BoxFileName));
      season::BoxState box;
      ASSERT_EQ(season::ReadBoxFile({name, false}, box).fault, season::BoxFileFault::None) << name;
      EXPECT_EQ(box.BoxSummary.Get(records::box_summary::GameDay), day) << name;
      bool found = false;
      for (int k = 1; k <= box.BoxHeader.Get(records::box_header::BoxLineCount) && !found; ++k)
        found = startsWith(box.BoxHeader.Get(records::box_header::BoxLines(k)), datedLine(month, day));
      EXPECT_TRUE(found) << name << " has no line dated " << datedLine(month, day);
      // The box as the desktop's tile opens it, after the window moved on.
      const auto opened = season::ShowStoredGame({name, false}, season::StoredReport::BoxScore);
      ASSERT_TRUE(opened.ok) << opened.message;
      EXPECT_TRUE(std::any_of(opened.lines.begin(), opened.lines.end(),
                              [&](const std::string& line) { return startsWith(line, datedLine(month, day)); }))
          << name;
    }
}

// The roster window opened from the game screen's team header during a run
// ends the run: the game on the screen is played to its end, and the day's
// other game for the screen is not handed on; it stays marked for the next Play.
TEST_F(ScheduledGameOnScreenTest, TheRosterOpenedDuringARunsScreenGameEndsTheRun) {
  ASSERT_GE(ShownTiles(), 2);
  CountingPresenter presenter;
  platform::ScopedBinding<reports::ReportPresenter> bound(reports::ReportPresenterBinding(), presenter);
  std::vector<int> persons;
  for (int k = 0; k < 2; ++k) {
    window->Tiles()[static_cast<std::size_t>(k)]->homeManager->click();
    persons.push_back(window->ShownGrid().tiles[static_cast<std::size_t>(k)].game);
  }
  int calls = 0, screens = 0;
  bool rosterOpened = false, rosterShown = false;
  GameScreenWindow* last = nullptr;
  QTimer person;
  QObject::connect(&person, &QTimer::timeout, [&] {
    // Each answer is given from the event loop: a window it opens runs its own
    // loop, in which this timer must go on answering.
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* preferences = dynamic_cast<PreferencesWindow*>(modal)) {
      QTimer::singleShot(0, preferences->MainButton(), &QPushButton::click);
      return;
    }
    if (auto* roster = dynamic_cast<roster::RosterWindow*>(modal)) {
      rosterShown = true;
      QTimer::singleShot(0, roster, [roster] { roster->ExitRoster(); });
      return;
    }
    GameScreenWindow* screen = window->Screen();
    if (!screen || !screen->isVisible() || !screen->Session().CallAwaited()) return;
    if (screen != last) {
      last = screen;
      ++screens;
    }
    ++calls;
    if (calls == 10 && !rosterOpened) {
      // The home side's header clicked: the roster window, modal.
      rosterOpened = true;
      QTimer::singleShot(0, screen, [screen] { screen->OpenRoster(2, true); });
      return;
    }
    testing::FillOpenPositions(screen->Session());
    screen->CallButton(1)->click();
  });
  person.start(0);
  window->PlayDay(1);
  RunToItsEnd();
  // A second of the window's own loop: a run that went on would hand the next game to the screen.
  QElapsedTimer clock;
  clock.start();
  while ((clock.elapsed() < 1000 || league::Game().GameInProgress) && clock.elapsed() < 120000) QApplication::processEvents();
  person.stop();
  EXPECT_TRUE(rosterShown);
  EXPECT_EQ(screens, 1) << "no second game for the screen after the roster was opened";
  const int played = (season::GameStatus(persons[0]) == season::kPlayed) + (season::GameStatus(persons[1]) == season::kPlayed);
  EXPECT_EQ(played, 1);
  EXPECT_FALSE(season::Autoplay().AutoplayOn);
  const int other = season::GameStatus(persons[0]) == season::kPlayed ? persons[1] : persons[0];
  EXPECT_EQ(season::GameStatus(other), season::kMarked) << "game " << other;
}

// A computer game's tile Play makes both sides the person's and marks the
// game; nothing starts until a play command, and the marks stay in memory.
TEST_F(ScheduledGameOnScreenTest, ATilesPlayMarksTheGameForThePersonAndStartsNothing) {
  int game = 0, tile = -1;
  for (int k = 0; k < ShownTiles(); ++k) {
    const auto& g = season::ScheduledGame(window->ShownGrid().tiles[static_cast<std::size_t>(k)].game);
    if (g.Get(sg::ManagerKinds, 1) == "C" && g.Get(sg::ManagerKinds, 2) == "C") {
      game = window->ShownGrid().tiles[static_cast<std::size_t>(k)].game;
      tile = k;
      break;
    }
  }
  ASSERT_NE(game, 0) << "a computer game on the first day";
  bool asked = false;
  QTimer person;
  QObject::connect(&person, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != window.get()) {
      asked = true;
      QApplication::activeModalWidget()->close();
    }
  });
  person.start(0);
  window->Tiles()[static_cast<std::size_t>(tile)]->play->click();
  QCoreApplication::processEvents();
  person.stop();
  EXPECT_FALSE(asked) << "no window opened";
  EXPECT_EQ(window->Screen(), nullptr);
  EXPECT_FALSE(season::Autoplay().AutoplayOn);
  EXPECT_FALSE(league::Game().GameInProgress);
  EXPECT_EQ(season::GameStatus(game), season::kMarked);
  EXPECT_EQ(season::ScheduledGame(game).Get(sg::ManagerKinds, 1), "H");
  EXPECT_EQ(season::ScheduledGame(game).Get(sg::ManagerKinds, 2), "H");
  auto* shown = window->Tiles()[static_cast<std::size_t>(tile)];
  EXPECT_EQ(shown->visitorManager->text(), "H");
  EXPECT_EQ(shown->homeManager->text(), "H");
}

// "Join" on the paused Live tab: the game goes on on the game screen from
// its next pitch, both sides the person's, and the screen posts it.
TEST_F(ScheduledGameOnScreenTest, JoinTakesTheFollowedGameToTheScreen) {
  CountingPresenter presenter;
  std::optional<platform::ScopedBinding<reports::ReportPresenter>> bound{std::in_place, reports::ReportPresenterBinding(), presenter};
  window->LeaderTabs()->setCurrentIndex(window->LiveTab());
  window->PlayDay(1);
  LivePanel* live = window->Live();
  QElapsedTimer clock;
  clock.start();
  while (!(live->Following() && live->PitchesShown() > 10) && clock.elapsed() < 60000) QApplication::processEvents();
  ASSERT_TRUE(live->Following());
  EXPECT_FALSE(live->Button(LivePanel::JoinCommand)->isEnabled()) << "only a paused game is joined";
  season::Autoplay().NowPlayingHold = 1;  // a pause situation
  for (int k = 0; k < 20; ++k) QApplication::processEvents();
  ASSERT_TRUE(live->Button(LivePanel::JoinCommand)->isEnabled());
  const int game = league::DailyStatus().ScheduleGameIndex;
  auto& g = engine::TheGame();
  const int inning = g.Inning, outs = g.Outs, logged = g.PlayLogCount;
  const int runs = g.RunsBySide[1] + g.RunsBySide[2];

  int calls = 0;
  bool checked = false;
  QTimer person;
  QObject::connect(&person, &QTimer::timeout, [&] {
    GameScreenWindow* screen = window->Screen();
    if (!screen || !screen->isVisible() || !screen->Session().CallAwaited()) return;
    if (!checked) {
      checked = true;
      // The game as the Live tab left it, both sides the person's.
      EXPECT_EQ(g.Inning, inning);
      EXPECT_EQ(g.Outs, outs);
      EXPECT_EQ(g.PlayLogCount, logged);
      EXPECT_EQ(g.RunsBySide[1] + g.RunsBySide[2], runs);
      EXPECT_EQ(g.ManagerKind[1], league::ManagerKind::Human);
      EXPECT_EQ(g.ManagerKind[2], league::ManagerKind::Human);
      screen->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/desktop-schedule-live-joined.png"), "PNG");
    }
    ++calls;
    testing::FillOpenMound(screen->Session());
    testing::FillOpenPositions(screen->Session());
    screen->CallButton(1)->click();
  });
  person.start(0);
  live->Button(LivePanel::JoinCommand)->click();
  person.stop();
  EXPECT_TRUE(checked);
  EXPECT_GT(calls, 10);
  EXPECT_FALSE(live->Following());
  EXPECT_EQ(season::GameStatus(game), season::kPlayed);
  EXPECT_FALSE(platform::FieldText(season::ScheduledGame(game).Get(sg::BoxFileName)).empty());
  RunToItsEnd();
  bound.reset();
}

}  // namespace
}  // namespace halvar::ui

namespace halvar::ui {
namespace {

QAction* MenuItem(QWidget& window, const QString& text) {
  for (QAction* a : window.findChildren<QAction*>())
    if (a->text() == text) return a;
  return nullptr;
}

// The window's own choices, each kept at once in the file the next start
// reads: the speed and the leader tab in the setup, the ticker in the rules.
TEST_F(ScheduleWindowTest, ItsChoicesAreKeptForTheNextStart) {
  QAction* regular = MenuItem(*window, "Regular - View Plays");
  QAction* instant = MenuItem(*window, "Instant");
  ASSERT_NE(regular, nullptr);
  ASSERT_NE(instant, nullptr);
  EXPECT_NE(MenuItem(*window, "Game Preferences"), nullptr);
  regular->trigger();
  EXPECT_TRUE(regular->isChecked());
  EXPECT_FALSE(instant->isChecked());
  league::LoadGameSetup();
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::ComputerGameSpeed), 1);
  instant->trigger();
  league::LoadGameSetup();
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::ComputerGameSpeed), 0);

  QAction* ticker = MenuItem(*window, "Ten Minute Ticker");
  ASSERT_NE(ticker, nullptr);
  ticker->trigger();
  league::LoadLeagueRules();
  EXPECT_TRUE(league::TenMinuteTickerOn()) << "the rule the games and the game screen read";
  {
    // A new run of the program, headless, reads it from the league's rules.
    QProcess sim;
    sim.start(HALVAR_SIM_PROGRAM, {"--drive-root", QString::fromStdString(drive.Root().string()), "--league", k1927, "rules"});
    ASSERT_TRUE(sim.waitForFinished(120'000));
    EXPECT_TRUE(QString(sim.readAllStandardOutput()).contains("TickerCheck=1\tTen Minute Ticker: on"));
  }
  ticker->trigger();
  league::LoadLeagueRules();
  EXPECT_FALSE(league::TenMinuteTickerOn());

  auto* tabs = window->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  tabs->setCurrentIndex(2);
  league::LoadGameSetup();
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::LeaderTabChoice), 2);
  auto humanLast = [this] {
    for (auto* box : window->findChildren<QCheckBox*>())
      if (box->text() == "Play Human Games Last") return box;
    return static_cast<QCheckBox*>(nullptr);
  };
  ASSERT_NE(humanLast(), nullptr);
  EXPECT_TRUE(humanLast()->isChecked()) << "ticked on a new setup";
  humanLast()->click();
  league::LoadGameSetup();
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::HumanGamesNotLast), 1);
  // Opened again, the window shows that tab and the box as it was left.
  window.reset();
  season::Autoplay().PlayHumanGamesLast = 1;
  window = std::make_unique<ScheduleWindow>(main.get());
  window->show();
  QApplication::processEvents();
  EXPECT_EQ(window->findChild<QTabWidget*>()->currentIndex(), 2);
  EXPECT_FALSE(humanLast()->isChecked());
  EXPECT_EQ(season::Autoplay().PlayHumanGamesLast, 0);
}

// The select and deselect lists mark and unmark games without a run; the
// club list unmarks one club's games.
TEST_F(ScheduleWindowTest, TheSelectionListsMarkAndUnmarkGames) {
  auto* select = window->findChild<QListWidget*>("SelectList");
  auto* deselect = window->findChild<QListWidget*>("DeselectList");
  auto* unselect = window->findChild<QComboBox*>("UnselectTeamList");
  ASSERT_TRUE(select && deselect && unselect);
  ASSERT_EQ(select->count(), 4);
  EXPECT_TRUE(select->item(0)->text().endsWith(" only"));
  EXPECT_TRUE(select->item(1)->text().startsWith("All of "));
  EXPECT_TRUE(select->item(2)->text().startsWith("Through "));
  EXPECT_EQ(select->item(3)->text(), "All Games");
  ASSERT_EQ(deselect->count(), 3);
  EXPECT_EQ(deselect->item(2)->text(), "All Games");
  auto marked = [] {
    int n = 0;
    for (int g = 1; g <= league::League().schedule.ScheduleCount; ++g) n += season::GameStatus(g) == season::kMarked;
    return n;
  };
  const int today = ShownTiles();
  ASSERT_GT(today, 0);
  select->itemClicked(select->item(0));  // the shown date only
  EXPECT_EQ(marked(), today);
  EXPECT_FALSE(season::Autoplay().AutoplayOn) << "marking starts no run";
  // A club's games back to unmarked, whoever it plays.
  const int club = window->ShownGrid().tiles[0].game;
  const int visitor = season::ScheduledGame(club).Get(sg::VisitorTeam);
  for (int i = 0; i < unselect->count(); ++i)
    if (unselect->itemText(i).trimmed() == ToQt(league::ClubCity(visitor))) unselect->activated(i);
  EXPECT_EQ(marked(), today - 1);
  deselect->itemClicked(deselect->item(2));  // all games
  EXPECT_EQ(marked(), 0);
  EXPECT_NE(window->findChild<QPushButton*>("PLAYCommand"), nullptr);
}

// What the window shows as stored: the club lists hold every active club and
// nothing else, by city with its blanks; a division grid is headed by the
// division's own name; a manager letter that is neither H nor C stands on
// its button, light yellow and bold.
TEST_F(ScheduleWindowTest, ClubListsHeadingsAndManagerLettersAreShownAsStored) {
  const auto clubs = league::ActiveClubs();
  for (const char* name : {"SelectTeamList", "UnselectTeamList"}) {
    auto* list = window->findChild<QComboBox*>(name);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), static_cast<int>(clubs.size())) << name;
    EXPECT_EQ(list->currentIndex(), -1) << name;
    for (int i = 0; i < list->count(); ++i) {
      EXPECT_EQ(list->itemText(i).size(), 15) << name << " " << i << ": the city as stored";
      if (i > 0) {
        EXPECT_LE(list->itemText(i - 1), list->itemText(i)) << name;
      }
    }
  }

  league::League().rules.LeagueRules.Set(records::league_rules::DivisionNames, 1, "East");
  window->Refresh();
  ASSERT_NE(window->StandingsGrid(1)->horizontalHeaderItem(0), nullptr);
  EXPECT_EQ(window->StandingsGrid(1)->horizontalHeaderItem(0)->text(), "East");

  ASSERT_GT(ShownTiles(), 0);
  season::ScheduledGame(window->ShownGrid().tiles[0].game).Set(sg::ManagerKinds, 1, "X");
  window->Refresh();
  const auto* button = window->Tiles()[0]->visitorManager;
  EXPECT_EQ(button->text(), "X");
  EXPECT_TRUE(button->styleSheet().contains("bold"));
}

// The favourite club: after its question, every game of the club is the
// person's on the club's side, and the list shows dashes again.
TEST_F(ScheduleWindowTest, AFavouriteClubsGamesBecomeThePersonsAndTheListShowsDashes) {
  auto* favourite = window->findChild<QComboBox*>("FavoriteTeamList");
  ASSERT_NE(favourite, nullptr);
  ASSERT_EQ(favourite->itemText(0), "None");
  int entry = -1;
  for (int i = 1; i < favourite->count(); ++i)
    if (favourite->itemText(i).trimmed() == "Detroit") entry = i;
  ASSERT_GT(entry, 0);
  dialogs.useDefault = false;
  dialogs.answer = true;
  favourite->setCurrentIndex(entry);
  favourite->activated(entry);
  ASSERT_FALSE(dialogs.questions.empty());
  EXPECT_EQ(dialogs.questions.back(), "Set All Detroit Games To Human Coached?");
  ASSERT_FALSE(dialogs.irreversibleQuestions.empty()) << "asked with the stop mark";
  EXPECT_EQ(dialogs.irreversibleQuestions.back(), "Set All Detroit Games To Human Coached?");
  EXPECT_EQ(favourite->currentIndex(), -1);
  EXPECT_EQ(favourite->placeholderText(), QString(40, '-'));
  int detroitGames = 0;
  for (int g = 1; g <= league::League().schedule.ScheduleCount; ++g) {
    const auto& game = season::ScheduledGame(g);
    if (league::ClubCity(game.Get(sg::VisitorTeam)) == "Detroit") {
      ++detroitGames;
      EXPECT_EQ(game.Get(sg::ManagerKinds, 1), "H") << "game " << g;
      EXPECT_EQ(game.Get(sg::ManagerKinds, 2), "C") << "game " << g << ": the opponent keeps his";
    }
    if (league::ClubCity(game.Get(sg::HomeTeam)) == "Detroit") {
      EXPECT_EQ(game.Get(sg::ManagerKinds, 2), "H") << "game " << g;
    }
  }
  EXPECT_GT(detroitGames, 0);
  // Kept for the next start: the schedule read back from its file.
  league::LoadSchedule();
  int kept = 0;
  for (int g = 1; g <= league::League().schedule.ScheduleCount; ++g) {
    const auto& game = season::ScheduledGame(g);
    if (league::ClubCity(game.Get(sg::VisitorTeam)) == "Detroit") kept += game.Get(sg::ManagerKinds, 1) == "H";
  }
  EXPECT_EQ(kept, detroitGames);
}

// A "BaseballTexture.jpg" in the program folder tiles the backgrounds of the
// main window and of this one; without it they keep their own.
TEST_F(ScheduleWindowTest, TheProgramFoldersTextureTilesTheWindowsBackgrounds) {
  EXPECT_TRUE(window->palette().brush(QPalette::Window).texture().isNull());
  QImage texture(16, 16, QImage::Format_RGB32);
  texture.fill(QColor(90, 140, 60));
  const auto file = league::ProgramFilePath(league::kTextureFile).host;
  ASSERT_TRUE(texture.save(QString::fromStdString(file.string()), "JPG"));
  ScheduleWindow textured(main.get());
  EXPECT_FALSE(textured.palette().brush(QPalette::Window).texture().isNull());
  MainWindow another;
  EXPECT_FALSE(another.palette().brush(QPalette::Window).texture().isNull());
  std::filesystem::remove(file);
}

// The older selection controls ("&Play!", the date lists, the club list that
// unmarks) stand in a frame nobody sees but a developer: Alt+T, the access
// key of a button out of sight, shows it only where the developer folder is.
TEST_F(ScheduleWindowTest, AltTShowsTheHiddenSelectionFrameOnADevelopersMachineOnly) {
  auto* frame = window->findChild<QGroupBox*>("Frame4");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->title(), "Save Hidden Frame");
  for (const char* name : {"SelectList", "DeselectList", "PLAYCommand", "UnselectTeamList"}) {
    auto* control = window->findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_TRUE(frame->isAncestorOf(control)) << name;
    EXPECT_FALSE(control->isVisible()) << name;
  }
  // The club list that plays a club's games stays in the left panel.
  EXPECT_TRUE(window->findChild<QComboBox*>("SelectTeamList")->isVisible());
  auto* altT = window->findChild<QPushButton*>("AltTCommand");
  ASSERT_NE(altT, nullptr);
  EXPECT_EQ(altT->text(), "Alt-&T");
  EXPECT_EQ(altT->shortcut(), QKeySequence(Qt::ALT | Qt::Key_T));
  EXPECT_TRUE(altT->isVisible()) << "a hidden button's key would not reach it";
  EXPECT_LT(altT->geometry().right(), 0) << "out of sight";
  altT->click();
  EXPECT_FALSE(frame->isVisible()) << "no developer folder";
  const std::string developer = league::DeveloperFolder;
  league::DeveloperFolder = "C:\\DeveloperHere";
  std::filesystem::create_directories(platform::HostPath(league::DeveloperFolder));
  altT->click();
  league::DeveloperFolder = developer;
  ASSERT_TRUE(frame->isVisible());
  EXPECT_TRUE(window->findChild<QListWidget*>("SelectList")->isVisible());
  EXPECT_TRUE(window->findChild<QPushButton*>("PLAYCommand")->isVisible());
  // Inside the window, over the tiles.
  EXPECT_TRUE(window->rect().contains(frame->geometry())) << frame->geometry().x() << "," << frame->geometry().y();
  window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/desktop-schedule-hidden-frame.png"), "PNG");
  // Its lists mark the date's games and "&Play!" plays them.
  window->findChild<QListWidget*>("SelectList")->itemClicked(window->findChild<QListWidget*>("SelectList")->item(0));
  const std::set<int> day = GamesOf(window->ShownGrid().month, window->ShownGrid().day);
  window->findChild<QPushButton*>("PLAYCommand")->click();
  RunToItsEnd();
  for (int g : day) EXPECT_EQ(season::GameStatus(g), season::kPlayed) << "game " << g;
}

TEST_F(ScheduleWindowTest, CancelUnmarksTheGamesAndLeavesTheWindow) {
  auto* select = window->findChild<QListWidget*>("SelectList");
  select->itemClicked(select->item(3));  // all games
  ASSERT_EQ(season::GameStatus(window->ShownGrid().tiles[0].game), season::kMarked);
  window->findChild<QPushButton*>("CancelCommand")->click();
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(season::Autoplay().AutoplayOn);
  for (int g = 1; g <= league::League().schedule.ScheduleCount; ++g)
    ASSERT_NE(season::GameStatus(g), season::kMarked) << "game " << g;
}

}  // namespace
}  // namespace halvar::ui
