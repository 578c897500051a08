// The player card window and the game-log window, offscreen, on the 1927 New
// York club after a seeded stretch of its season: a regular on every tab, a
// starter's pitching page, a header sort, a log click that opens the box and
// a lone player's read-only card, with pictures to look at.
#include <gtest/gtest.h>

#include <functional>

#include "offscreen_app.h"

#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "devtools/statcheck/stat_check.h"
#include "engine/core/game_state.h"
#include "engine/pitch/game_setup.h"
#include "league/files/club_face.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/slot_player.h"
#include "league/files/setup.h"
#include "records/game_setup_record.h"
#include "league/files/team_slots.h"
#include "league/loader/load_pitch_counts.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/paths.h"
#include "records/manager_record.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "rosters/card/card_slot.h"
#include "season/box/report_text.h"
#include "support/seeded_season_run.h"
#include "support/test_dialogs.h"
#include "support/game_fixture.h"
#include "ui/card/open_card.h"
#include "ui/card/card_window.h"
#include "ui/card/editor_dialogs.h"
#include "ui/card/game_log_filter_dialog.h"
#include "ui/card/game_log_window.h"

namespace halvar::ui::card {
namespace {

namespace rc = rosters::card;
constexpr int kDays = 10;
constexpr int kYankees = 5;

class CountingPresenter : public reports::ReportPresenter {
 public:
  void ShowReportWindow() override {
    ++shown;
    kinds.push_back(reports::Viewer().ReportKind);
  }
  bool OpenDocument(const std::filesystem::path&) override {
    kinds.push_back(reports::Viewer().ReportKind);
    return false;
  }
  int shown = 0;
  std::vector<std::string> kinds;  // the kind of each report shown, in any style
};

class CardWindowTest : public testing::SeededSeasonRun<kDays> {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    SeededSeasonRun::SetUp();
    if (IsSkipped() || HasFailure()) return;
    ASSERT_TRUE(engine::LoadGameClub(1, kYankees));
    league::LoadScores();
    const auto& players = league::TeamLoader().GamePlayers[1];
    for (int p = 1; p <= 100; ++p) {
      const std::string last = platform::Trim(players[static_cast<std::size_t>(p)].Get(records::player::LastName));
      if (last.empty()) continue;
      order.push_back(p);
      if (last == "Gehrig") gehrig = p;
      if (last == "Hoyt") hoyt = p;
    }
    ASSERT_NE(gehrig, 0);
    ASSERT_NE(hoyt, 0);
    presenterBound_.emplace(reports::ReportPresenterBinding(), presenter);
  }
  void TearDown() override { presenterBound_.reset(); }
  std::optional<platform::ScopedBinding<reports::ReportPresenter>> presenterBound_;

  void Save(QWidget& w, const std::string& name) {
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString(HALVAR_TEST_OUTPUT "/card-%1.png").arg(QString::fromStdString(name))));
  }
  static std::string Cell(QTableWidget* g, int r, int c) {
    const QTableWidgetItem* item = g ? g->item(r, c) : nullptr;
    return item ? item->text().toStdString() : std::string();
  }

  std::vector<int> order;
  int gehrig = 0, hoyt = 0;
  CountingPresenter presenter;
};

TEST_F(CardWindowTest, ARegularOnEveryTabWritesNothing) {
  auto& loader = league::TeamLoader();
  const auto slot = loader.GamePlayers[1];
  const auto extras = loader.GamePlayers2[1];
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.ShowPlayer(gehrig);
  // On a screen smaller than the windows' room (the offscreen one is 800 pixels) the card stands inside it.
  const QRect screen = window.screen()->availableGeometry();
  EXPECT_LE(window.width(), screen.width());
  EXPECT_LE(window.height(), screen.height());
  EXPECT_EQ(window.windowTitle().toStdString(), "Lou Gehrig Statistics and Ratings");
  EXPECT_EQ(window.NameLabel()->text().toStdString(), "4 Lou Gehrig - Yankees") << "his number from the program's table";
  const char* names[] = {"batting", "pitching", "fielding", "vs", "logs", "manager", "usage", "history"};
  for (int t = 0; t < rc::kCardTabCount; ++t) {
    window.ShowTab(static_cast<rc::CardTab>(t));
    Save(window, std::string("gehrig-") + names[t]);
  }
  EXPECT_EQ(Cell(window.Grid("BatGrid"), 1, 0), "Replay");
  EXPECT_FALSE(Cell(window.Grid("BatGrid"), 1, 3).empty()) << "replay at bats after the seeded days";
  EXPECT_GT(window.Grid("vsTeamBatGrid")->rowCount(), 0);
  EXPECT_GT(window.Grid("BatLogGrid")->rowCount(), 0);
  EXPECT_TRUE(window.GenerateButton()->isEnabled());
  EXPECT_TRUE(loader.GamePlayers[1] == slot) << "showing the tabs changed a record";
  EXPECT_TRUE(loader.GamePlayers2[1] == extras);
}

// The pages lay each column at the width they name, 15 twips a pixel, on any
// font set: a text its column cannot hold takes a smaller type (down to 6
// points), never a wider column. The game logs and history are not of these.
TEST_F(CardWindowTest, ThePagesKeepTheWidthsTheyLay) {
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.ShowPlayer(gehrig);
  window.ShowTab(rc::CardTab::Batting);
  struct Laid {
    const char* grid;
    int column, twips;
  };
  // Fixed twips (the label column 700, 415, 375, 335) and shares of a grid's width (the ratings grid's 3000 twips x 0.55).
  for (const Laid& l : {Laid{"BatGrid", 0, 700}, {"BatGrid", 1, 415}, {"BatGrid", 6, 375}, {"BatGrid", 13, 335},
                        {"SpecialGrid", 0, 1650}, {"RatingsGrid", 0, 1650}}) {
    QTableWidget* g = window.Grid(l.grid);
    ASSERT_NE(g, nullptr) << l.grid;
    EXPECT_EQ(g->columnWidth(l.column), static_cast<int>(std::lround(l.twips / 15.0))) << l.grid << " " << l.column;
  }
  // The ratings grid stays the 3000 twips its columns are shares of: 102 % of it, so it scrolls across.
  window.resize(1580, 820);
  QApplication::processEvents();
  EXPECT_EQ(window.Grid("RatingsGrid")->width(), 200);
  window.ShowTab(rc::CardTab::VsTeam);
  EXPECT_EQ(window.Grid("vsTeamBatGrid")->columnWidth(1), 1600 / 15 + 1) << "1600 twips, to the nearest pixel";
  window.ShowTab(rc::CardTab::Fielding);
  for (QTableWidget* g : window.findChildren<QTableWidget*>()) {
    const std::string name = g->objectName().toStdString();
    // The versus pages' heading strips are one cell across the grid.
    if (name == "BatLogGrid" || name == "PitchLogGrid" || name.rfind("EncGrid", 0) == 0 || name.rfind("Header", 0) == 0)
      continue;
    for (int c = 0; c < g->columnCount(); ++c) {
      if (g->isColumnHidden(c)) continue;
      const auto fits = [&](const QTableWidgetItem* item, const QFont& shown) {
        if (!item || item->text().isEmpty()) return;
        const QFont f = item->data(Qt::FontRole).isValid() ? item->font() : shown;
        EXPECT_TRUE(f.pointSizeF() <= 6.0 || QFontMetrics(f).horizontalAdvance(item->text()) <= g->columnWidth(c) - 8)
            << name << " column " << c << ": " << item->text().toStdString();
      };
      fits(g->horizontalHeaderItem(c), g->horizontalHeader()->font());
      for (int r = 0; r < g->rowCount(); ++r) fits(g->item(r, c), g->font());
    }
  }
}

// A power rating that no longer matches his real slugging (an edit of his real
// line, a stale file) is worked out again before the ratings page shows it.
TEST_F(CardWindowTest, TheRatingsPageShowsPowerFromHisRealSlugging) {
  auto& gehrigRecord = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(gehrig)];
  const int vsLeft = gehrigRecord.Get(records::player::PowerVsLeft);
  const int vsRight = gehrigRecord.Get(records::player::PowerVsRight);
  ASSERT_GT(vsRight, 5) << "a slugger rates above the league";
  gehrigRecord.Set(records::player::PowerVsLeft, 0);
  gehrigRecord.Set(records::player::PowerVsRight, 0);
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.ShowPlayer(gehrig);
  QTableWidget* ratings = window.Grid("RatingsGrid");
  EXPECT_EQ(Cell(ratings, 9, 0), "Power vs L");
  EXPECT_EQ(Cell(ratings, 9, 1), std::to_string(vsLeft));
  EXPECT_EQ(Cell(ratings, 10, 1), std::to_string(vsRight));
  EXPECT_EQ(gehrigRecord.Get(records::player::PowerVsRight), vsRight);
}

// A durability set by hand gives way to the one his real usage gives each
// time the card opens on him, before its pages are filled: on a card to edit
// and on one opened to be looked at only.
TEST_F(CardWindowTest, TheCardOpensOnTheDurabilityHisRealUsageGives) {
  auto& record = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(gehrig)];
  const int derived = record.Get(records::player::Durability);
  ASSERT_GT(derived, 1) << "the load derives it from his real games";
  for (const bool editable : {true, false}) {
    record.Set(records::player::Durability, 1);
    PlayerCardWindow window(nullptr, 1, kYankees, order, editable);
    window.Open(gehrig, rc::CardTab::Batting);
    QTableWidget* ratings = window.Grid("RatingsGrid");
    EXPECT_EQ(Cell(ratings, 1, 0), "Durability");
    EXPECT_EQ(Cell(ratings, 1, 1), std::to_string(derived)) << editable;
    EXPECT_EQ(record.Get(records::player::Durability), derived) << editable;
  }
}

// An old pitcher's batters faced short of his outs are worked out again as
// the card shows him, with a game in progress as without one.
TEST_F(CardWindowTest, AnOldPitchersShortBattersFacedAreWorkedOutAgainAlsoInAGame) {
  namespace pt = records::pitching_line;
  namespace bl = records::batting_line;
  auto& record = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(hoyt)];
  ASSERT_GE(record.Pitching(1).Get(pt::OutsPitched), 100);
  for (const bool inGame : {false, true}) {
    SCOPED_TRACE(inGame ? "a game in progress" : "no game");
    record.Pitching(1).Set(pt::BattersFaced, std::int16_t{20});
    league::Game().GameInProgress = inGame;
    PlayerCardWindow window(nullptr, 1, kYankees, order, true);
    window.Open(hoyt, rc::CardTab::Pitching);
    const auto allowed = record.RealPitchingTotals();
    EXPECT_GT(record.Pitching(1).Get(pt::BattersFaced), 20);
    EXPECT_GE(record.Pitching(1).Get(pt::BattersFaced), allowed.Get(bl::AtBats) + allowed.Get(bl::Walks));
  }
  league::Game().GameInProgress = false;
}

TEST_F(CardWindowTest, AStartersPitchingPageAndTheRangePopup) {
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.ShowPlayer(hoyt);
  window.ShowTab(rc::OpeningTab(league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(hoyt)]));
  EXPECT_EQ(window.CurrentTab(), rc::CardTab::Pitching);
  QTableWidget* pitch = window.Grid("PitchGrid");
  EXPECT_EQ(Cell(pitch, 0, 0), "Real");
  EXPECT_EQ(Cell(pitch, 0, 4), "256.1");
  EXPECT_FALSE(Cell(pitch, 1, 1).empty()) << "replay games";
  Save(window, "hoyt-pitching");
  // Every month and the night line show: no grid of the page lies over another.
  for (const auto& [above, below] : {std::pair{"PitcherMonthGrid", "PitcherHighGameGrid"}, {"PitchMiscGrid", "MiscPitchGrid"},
                                     {"PitcherHighGameGrid", "PitcherERAGrid"}}) {
    const int bottom = window.Grid(above)->mapTo(&window, QPoint(0, window.Grid(above)->height())).y();
    EXPECT_LE(bottom, window.Grid(below)->mapTo(&window, QPoint(0, 0)).y()) << above << " under " << below;
  }
  EXPECT_EQ(window.Grid("PitcherERAGrid")->mapTo(&window, QPoint(0, 0)).x(),
            window.Grid("PitcherHighGameGrid")->mapTo(&window, QPoint(0, 0)).x()) << "the breakdown under the highs";
  // Opened on pitching, his page against the opponents is the pitching one.
  auto* versus = window.findChild<QTabWidget*>("vsTeamTab");
  ASSERT_NE(versus, nullptr);
  EXPECT_EQ(versus->tabText(0).toStdString(), "Batting");
  EXPECT_EQ(versus->tabText(1).toStdString(), "Pitching");
  EXPECT_EQ(versus->currentIndex(), 1);
  window.ShowTab(rc::CardTab::Batting);
  EXPECT_EQ(versus->currentIndex(), 0);
  window.ShowTab(rc::CardTab::Fielding);
  // The range ratings and the ratings grid's values stand at the left of their column.
  for (const auto& [grid, row] : {std::pair{"RangeGrid", 0}, {"RatingsGrid", 0}}) {
    QTableWidget* g = window.Grid(grid);
    ASSERT_NE(g->item(row, 1), nullptr) << grid;
    EXPECT_TRUE(g->item(row, 1)->textAlignment() & Qt::AlignLeft) << grid;
  }
  // The position and the set are the fielding lines' two caption columns.
  QTableWidget* lines = window.Grid("FieldingGrid");
  ASSERT_GT(lines->rowCount(), 1);
  for (int r = 0; r < 2; ++r) {
    ASSERT_NE(lines->item(r, 1), nullptr);
    EXPECT_EQ(lines->item(r, 1)->background().color(), lines->item(0, 0)->background().color()) << "row " << r;
    EXPECT_NE(lines->item(r, 2)->background().color(), lines->item(0, 0)->background().color());
  }
  // Pointing at "?" shows the pop-up; a click on it hides it.
  auto* mark = window.findChild<QPushButton*>("FieldingMouseOverLabel");
  ASSERT_NE(mark, nullptr);
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(mark, &enter);
  EXPECT_TRUE(window.Grid("HiddenRangeGrid")->isVisible());
  Save(window, "hoyt-range");
  mark->click();
  EXPECT_FALSE(window.Grid("HiddenRangeGrid")->isVisible());
}

TEST_F(CardWindowTest, AHeaderClickSortsAndALogClickOpensTheBox) {
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.ShowPlayer(gehrig);
  window.ShowTab(rc::CardTab::VsTeam);
  QTableWidget* vs = window.Grid("vsTeamBatGrid");
  ASSERT_GT(vs->rowCount(), 1);
  window.SortVersusTeam(false, 4);  // hits, highest first
  for (int r = 1; r < vs->rowCount(); ++r) EXPECT_GE(std::stoi(Cell(vs, r - 1, 4)), std::stoi(Cell(vs, r, 4)));
  EXPECT_EQ(vs->currentColumn(), 4) << "the clicked heading's column is the grid's current one";
  const std::vector<std::string> once = {Cell(vs, 0, 1), Cell(vs, 1, 1)};
  window.SortVersusTeam(false, 4);
  EXPECT_EQ(Cell(vs, 0, 1), once[0]) << "the same heading twice gives the same order";
  Save(window, "gehrig-vs-sorted");

  window.ShowTab(rc::CardTab::GameLogs);
  QTableWidget* log = window.Grid("BatLogGrid");
  ASSERT_GT(log->rowCount(), 0);
  auto& loader = league::TeamLoader();
  const auto slot1 = loader.GamePlayers[1];
  EXPECT_TRUE(window.OpenLogGame(false, 0));
  EXPECT_EQ(presenter.shown, 1);
  EXPECT_TRUE(loader.GamePlayers[1] == slot1) << "the box view left another club in the slot";
  EXPECT_FALSE(window.OpenLogGame(false, log->rowCount() + 5));

  // A batter's logs open on Batting; a check box keeps the sub-page chosen.
  auto* sub = window.findChild<QTabWidget*>("SSTab2");
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->currentIndex(), 0);
  sub->setCurrentIndex(1);
  window.findChild<QCheckBox*>("GameLogPlayoffCheck")->setChecked(true);
  EXPECT_EQ(sub->currentIndex(), 1);
  window.findChild<QCheckBox*>("GameLogPlayoffCheck")->setChecked(false);
}

// The card's logs sort by a title clicked as the user clicks it: the
// opponents from A to Z, the earned run average from the lowest up, the hits
// from the most down, the date not at all; a row still opens its own game.
TEST_F(CardWindowTest, TheCardsLogTitlesSortInTheirOwnDirections) {
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  const auto clickTitle = [&](QTableWidget* g, const QString& title) {
    int column = -1;
    for (int c = 0; c < g->columnCount(); ++c)
      if (g->horizontalHeaderItem(c) && g->horizontalHeaderItem(c)->text() == title) column = c;
    EXPECT_GE(column, 0) << title.toStdString();
    QHeaderView* header = g->horizontalHeader();
    g->scrollToItem(g->item(0, column));
    QApplication::processEvents();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, header->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, header->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &press);
    QApplication::sendEvent(header->viewport(), &release);
    return column;
  };
  const auto columnOf = [](QTableWidget* g, int column) {
    std::vector<std::string> cells;
    for (int r = 0; r < g->rowCount(); ++r) cells.push_back(Cell(g, r, column));
    return cells;
  };

  window.ShowPlayer(gehrig);
  window.ShowTab(rc::CardTab::GameLogs);
  QTableWidget* batting = window.Grid("BatLogGrid");
  ASSERT_GT(batting->rowCount(), 2);
  const int opponents = clickTitle(batting, "Opp");
  auto shown = columnOf(batting, opponents);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << shown.front() << " first";
  EXPECT_NE(shown.front(), shown.back()) << "the seeded days hold more than one opponent";
  const int hits = clickTitle(batting, "H");
  for (int r = 1; r < batting->rowCount(); ++r)
    EXPECT_GE(std::stoi(Cell(batting, r - 1, hits)), std::stoi(Cell(batting, r, hits)));
  // The date's title leaves the rows as the last sort left them.
  const auto beforeDate = columnOf(batting, 1);
  clickTitle(batting, batting->horizontalHeaderItem(1)->text());
  EXPECT_EQ(columnOf(batting, 1), beforeDate);
  EXPECT_EQ(batting->currentColumn(), 1) << "unsorted, the date is still the current column";
  // Row 0 opens the game whose date it shows.
  EXPECT_TRUE(window.OpenLogGame(false, 0));

  window.ShowPlayer(hoyt);
  window.ShowTab(rc::CardTab::GameLogs);
  QTableWidget* pitching = window.Grid("PitchLogGrid");
  ASSERT_GT(pitching->rowCount(), 1);
  const int era = clickTitle(pitching, "ERA");
  for (int r = 1; r < pitching->rowCount(); ++r)
    EXPECT_LE(std::stod(Cell(pitching, r - 1, era)), std::stod(Cell(pitching, r, era)));
  Save(window, "hoyt-log-by-era");
}

// Over the roster window a log click saves the club with the card's changes
// before the box borrows its slot; without it nothing is written.
TEST_F(CardWindowTest, ALogClickOverTheRosterSavesTheClubFirst) {
  auto& loader = league::TeamLoader();
  auto savedTarget = [&] {
    EXPECT_TRUE(engine::LoadGameClub(2, kYankees));
    for (int p = 1; p <= 100; ++p)
      if (platform::Trim(loader.GamePlayers[2][static_cast<std::size_t>(p)].Get(records::player::LastName)) == "Gehrig")
        return static_cast<int>(loader.GamePlayers[2][static_cast<std::size_t>(p)].Get(records::player::AtBatsTarget));
    return -1;
  };
  const int before = savedTarget();
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.ShowPlayer(gehrig);
  window.ShowTab(rc::CardTab::GameLogs);
  loader.GamePlayers[1][static_cast<std::size_t>(gehrig)].Set(records::player::AtBatsTarget, static_cast<std::int16_t>(before + 7));
  EXPECT_TRUE(window.OpenLogGame(false, 0));
  EXPECT_EQ(savedTarget(), before) << "no roster window: the card writes nothing";
  QWidget roster;
  roster.setObjectName("BBROSTER");
  roster.show();
  EXPECT_TRUE(window.OpenLogGame(false, 0));
  EXPECT_EQ(savedTarget(), before + 7);
  EXPECT_EQ(loader.GamePlayers[1][static_cast<std::size_t>(gehrig)].Get(records::player::AtBatsTarget), before + 7);
  EXPECT_TRUE(window.Grid("BatLogGrid")->isEnabled());
}

TEST_F(CardWindowTest, TheUsageLinesTheHistorySubPageAndNoBoxInAGame) {
  auto& gehrigRecord = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(gehrig)];
  gehrigRecord.Set(records::player::ConsecutiveDaysPlayed, std::uint8_t{4});
  gehrigRecord.Set(records::player::InjuredUntilMonth, std::uint8_t{99});
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.ShowPlayer(gehrig);
  window.ShowTab(rc::CardTab::Usage);
  // The days-played line stands alone, and only it turns red for a rest day.
  auto* days = window.findChild<QLabel*>("UsageConsecutiveLabel");
  auto* batting = window.findChild<QLabel*>("BattingUsageWarningLabel");
  ASSERT_NE(days, nullptr);
  ASSERT_NE(batting, nullptr);
  EXPECT_TRUE(days->isVisible());
  EXPECT_EQ(days->text().toStdString(), "4 consecutive day(s) played");
  EXPECT_TRUE(days->styleSheet().contains("red"));
  EXPECT_FALSE(batting->styleSheet().contains("red"));
  Save(window, "gehrig-usage-rest");

  // The History tab picks the sub-page by at bats; another player picked keeps it.
  auto* history = window.findChild<QTabWidget*>("EncyclopediaTab");
  ASSERT_NE(history, nullptr);
  window.ShowTab(rc::CardTab::History);
  EXPECT_EQ(history->currentIndex(), 0) << "a batter's history opens on Batting";
  window.ShowPlayer(hoyt);
  EXPECT_EQ(history->currentIndex(), 0) << "the list's pick keeps the sub-page";
  window.ShowTab(rc::CardTab::Usage);
  window.ShowTab(rc::CardTab::History);
  EXPECT_EQ(history->currentIndex(), 1) << "the tab chosen again picks Pitching for a pitcher";
  history->setCurrentIndex(2);
  auto* seasons = window.findChild<QComboBox*>("HistorySeasons");
  ASSERT_NE(seasons, nullptr);
  for (int pick : {1, 0}) {
    seasons->setCurrentIndex(pick);
    emit seasons->activated(pick);
    EXPECT_EQ(history->currentIndex(), 2) << "a choice keeps the Fielding sub-page";
  }

  // During a game no box is shown from the card: its reading borrows the game's slots.
  window.ShowPlayer(gehrig);
  window.ShowTab(rc::CardTab::GameLogs);
  league::Game().GameInProgress = true;
  EXPECT_FALSE(window.OpenLogGame(false, 0));
  // Nor while an internet game is joined, before its first pitch too.
  league::Game().GameInProgress = false;
  engine::TheGame().InternetConnected = true;
  EXPECT_FALSE(window.OpenLogGame(false, 0));
  engine::TheGame().InternetConnected = false;
  engine::TheGame().Today.headToHead = true;
  EXPECT_FALSE(window.OpenLogGame(false, 0));
  engine::TheGame().Today.headToHead = false;
  league::Game().GameInProgress = true;
  // Nor can his availability change: its lists, boxes and the clear button are shut.
  window.ShowTab(rc::CardTab::Manager);
  EXPECT_FALSE(window.ManagerPage()->findChild<QPushButton*>("Command10")->isEnabled());
  EXPECT_TRUE(window.GenerateButton()->isEnabled()) << "the computer's usage can still be had";
  league::Game().GameInProgress = false;
  window.ShowTab(rc::CardTab::Usage);
  window.ShowTab(rc::CardTab::Manager);
  EXPECT_TRUE(window.ManagerPage()->findChild<QPushButton*>("Command10")->isEnabled());
  EXPECT_EQ(presenter.shown, 0);
}

TEST_F(CardWindowTest, ALonePlayersCardIsReadOnlyAndLeavesNoTrace) {
  auto& loader = league::TeamLoader();
  const int record = loader.GamePlayers[1][static_cast<std::size_t>(gehrig)].Get(records::player::RecordNumber);
  const auto slot3 = loader.GamePlayers[rc::kLonePlayerSlot];
  {
    rc::LonePlayer lone(record);
    ASSERT_TRUE(lone.Loaded());
    PlayerCardWindow window(nullptr, rc::kLonePlayerSlot, lone.Team(), {}, false);
    window.SetLonePlayer(true);
    window.show();
    window.ShowPlayer(rc::kLonePlayerIndex);
    window.ShowTab(rc::CardTab::Manager);
    for (QCheckBox* box : window.ManagerPage()->findChildren<QCheckBox*>()) EXPECT_FALSE(box->isEnabled());
    // The park label keeps its tip; its click is refused here.
    EXPECT_EQ(window.findChild<QLabel*>("PARKlabel")->toolTip().toStdString(),
              "Click Park name to modify home park for this player.");
    EXPECT_FALSE(window.HomeParkClick());
    // The computer's usage is the one command a lone card keeps: it clears his permanent count.
    ASSERT_TRUE(window.GenerateButton()->isEnabled());
    loader.GamePlayers[rc::kLonePlayerSlot][rc::kLonePlayerIndex].Set(records::player::PermanentPitchCount, std::uint8_t{90});
    window.GenerateButton()->click();
    EXPECT_EQ(loader.GamePlayers[rc::kLonePlayerSlot][rc::kLonePlayerIndex].Get(records::player::PermanentPitchCount), 0);
    Save(window, "lone-manager");
  }
  EXPECT_TRUE(loader.GamePlayers[rc::kLonePlayerSlot] == slot3);
}

TEST_F(CardWindowTest, TheProjectionPanelIsTheDevelopersAndARosterCardsOnly) {
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.ShowPlayer(gehrig);
  window.OpenProjectionPanel();
  EXPECT_FALSE(window.ProjectionPanel()->isVisible()) << "no developer folder here";
  const std::string before = Cell(window.Grid("BatGrid"), 0, 7);
  EXPECT_FALSE(window.AdjustProjection(false, "100")) << "to much reduction";
  EXPECT_EQ(Cell(window.Grid("BatGrid"), 0, 7), before);
  EXPECT_FALSE(window.AdjustProjection(true, "10")) << "past 750 plate appearances";
  ASSERT_TRUE(window.AdjustProjection(true, "5"));
  EXPECT_EQ(std::stoi(Cell(window.Grid("BatGrid"), 0, 7)), static_cast<int>(std::stoi(before) * 1.05 + 0.5)) << "real home runs";
  PlayerCardWindow lone(nullptr, 1, kYankees, order, false);
  lone.ShowPlayer(gehrig);
  EXPECT_FALSE(lone.AdjustProjection(true, "5"));

  // With the developer folder, the panel opens whenever the roster window is on screen.
  const std::string developer = devtools::statcheck::DeveloperFolder;
  devtools::statcheck::DeveloperFolder = "C:\\CardDeveloperHere";
  std::filesystem::create_directories(platform::HostPath(devtools::statcheck::DeveloperFolder));
  {
    QWidget roster;
    roster.setObjectName("BBROSTER");
    roster.show();
    lone.show();
    lone.OpenProjectionPanel();
    EXPECT_TRUE(lone.ProjectionPanel()->isVisible()) << "a read-only card over the roster window too";
  }
  std::filesystem::remove_all(platform::HostPath(devtools::statcheck::DeveloperFolder));
  devtools::statcheck::DeveloperFolder = developer;
}

// The line under the name shows the club's third colour; the bats label's
// rating check is the developer's, nothing without the developer folder.
TEST_F(CardWindowTest, TheThirdColourLineAndTheBatsLabel) {
  auto& manager = league::League().teams.ManagerTable[kYankees];
  const auto kept = manager.Get(records::manager::ThirdColor);
  manager.Set(records::manager::ThirdColor, std::int32_t{0x2A5CC8});  // red in the low byte
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.ShowPlayer(gehrig);
  const auto* line = window.findChild<QFrame*>("ThirdColorLine");
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isVisible());
  EXPECT_NE(line->styleSheet().indexOf("#c85c2a"), -1) << line->styleSheet().toStdString();
  Save(window, "third-colour");
  manager.Set(records::manager::ThirdColor, kept);
  // His main position stands framed in the club's colours under the name,
  // with its two blanks a side, and not among the other header lines.
  const auto* position = window.findChild<QLabel*>("PositionLabel");
  ASSERT_NE(position, nullptr);
  EXPECT_TRUE(position->isVisible());
  EXPECT_EQ(position->text().toStdString(), "  First Baseman (" +
                                                std::to_string(league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(gehrig)].Get(
                                                    records::player::RangeRating, 3)) +
                                                ")  ");
  EXPECT_NE(position->styleSheet().indexOf("border: 1px solid"), -1);
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label != position) {
      EXPECT_EQ(label->text().indexOf("First Baseman"), -1) << label->objectName().toStdString();
    }
  EXPECT_FALSE(window.BatsLabelClick()) << "no developer folder here";
  // His real park stands on its own line, centred under the name, and not
  // among the two-column lines.
  const auto* park = window.findChild<QLabel*>("PARKlabel");
  ASSERT_NE(park, nullptr);
  EXPECT_TRUE(park->isVisible());
  ASSERT_FALSE(park->text().isEmpty());
  EXPECT_TRUE(park->alignment() & Qt::AlignHCenter);
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label != park && label->objectName() != "ParkLabel2") {
      EXPECT_NE(label->text(), park->text()) << label->objectName().toStdString();
    }
}

// The club's colours on every grid's caption column and the ratings grid's
// ground, a pitcher's no-hitters on their own line, the drawn stand-in of a
// player without a photo, and his main position's figure.
TEST_F(CardWindowTest, TheCaptionColumnsTheNoHitterLineAndTheStandIn) {
  auto& extra = league::TeamLoader().GamePlayers2[1][static_cast<std::size_t>(hoyt)];
  extra.Set(records::player_extra::NoHitters, std::uint8_t{1});
  extra.Set(records::player_extra::PerfectGames, std::uint8_t{1});
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.ShowPlayer(gehrig);
  auto* noHitter = window.findChild<QLabel*>("NoHitterLabel");
  ASSERT_NE(noHitter, nullptr);
  EXPECT_FALSE(noHitter->isVisible()) << "a batter without one shows no line";
  window.ShowTab(rc::CardTab::Batting);
  QTableWidget* bat = window.Grid("BatGrid");
  ASSERT_GT(bat->rowCount(), 0);
  const QColor caption = bat->item(0, 0)->background().color();
  EXPECT_NE(caption, QColor(Qt::white)) << "the caption column takes the club's background";
  EXPECT_EQ(window.Grid("RatingsGrid")->palette().color(QPalette::Base), caption);
  Save(window, "gehrig-colours");
  window.ShowPlayer(hoyt);
  EXPECT_FALSE(noHitter->isHidden()) << "the header sets the pitching page's line";
  window.ShowTab(rc::CardTab::Pitching);
  EXPECT_TRUE(noHitter->isVisible()) << "it stands on the pitching page";
  EXPECT_EQ(noHitter->text().toStdString(), " 1 No Hitter(Perfect Game) ");
  auto* highlight = window.findChild<QLabel*>("HighlightLabel");
  ASSERT_NE(highlight, nullptr) << "the header's highlight line";
  EXPECT_EQ(highlight->text().toStdString(), " 1 No Hitter(Perfect Game) ");
  Save(window, "hoyt-no-hitter-line");
  auto* photo = window.findChild<QLabel*>("PlayerImage");
  ASSERT_NE(photo, nullptr);
  EXPECT_FALSE(photo->pixmap().isNull());
  Save(window, "hoyt-no-hitter");
}

// The batting page's streak line: hidden under ten games, framed by a blank a side from ten.
TEST_F(CardWindowTest, TheHittingStreakLineShowsFromTenGames) {
  auto streak = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(gehrig)].BattingExtra(2);
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  auto* line = window.findChild<QLabel*>("HitStreakLabel");
  ASSERT_NE(line, nullptr);
  streak.Set(records::batting_extras::CurrentHitStreak, std::uint8_t{10});
  window.ShowPlayer(gehrig);
  window.ShowTab(rc::CardTab::Batting);
  EXPECT_TRUE(line->isVisible());
  EXPECT_EQ(line->text().toStdString(), " 10 Game Hitting Streak ");
  streak.Set(records::batting_extras::CurrentHitStreak, std::uint8_t{9});
  window.ShowPlayer(gehrig);
  EXPECT_FALSE(line->isVisible());
}

// A catcher past his run of games is marked for rest when his card is shown.
TEST_F(CardWindowTest, ACatcherPastHisRunIsMarkedForRest) {
  auto& players = league::TeamLoader().GamePlayers[1];
  int catcher = 0;
  for (int p : order)
    if (catcher == 0 && players[static_cast<std::size_t>(p)].Fielding(2, 1).Get(records::fielding_line::Games) > 20) catcher = p;
  ASSERT_GT(catcher, 0);
  players[static_cast<std::size_t>(catcher)].Set(records::player::ConsecutiveGamesCaught, 40);
  auto& rest = league::PitchCountLoad().CatcherNeedsRest[1];
  rest[static_cast<std::size_t>(catcher)] = 0;
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.ShowPlayer(catcher);
  EXPECT_EQ(rest[static_cast<std::size_t>(catcher)], 1);
}

// A player traded in before his first replay game brought no games along: the
// line goes and stays gone once he plays. Number 0 shows only for a known wearer.
TEST_F(CardWindowTest, TheTradeLineOfAnEmptyTradeAndTheNumberZero) {
  namespace pl = records::player;
  auto& p = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(hoyt)];
  p.Pitching(2).Set(records::pitching_line::Games, std::uint8_t{0});
  p.BattingExtra(2).Set(records::batting_extras::Games, std::int16_t{0});
  p.Set(pl::AcquiredFromTeam, std::string("BOS"));
  p.Set(pl::StatsIncludePreviousTeam, std::uint8_t{1});
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.ShowPlayer(hoyt);
  EXPECT_EQ(window.Header().acquiredFrom, "");
  EXPECT_EQ(p.Get(pl::StatsIncludePreviousTeam), 0);
  p.Pitching(2).Set(records::pitching_line::Games, std::uint8_t{3});
  window.ShowPlayer(gehrig);
  window.ShowPlayer(hoyt);
  EXPECT_EQ(window.Header().acquiredFrom, "") << "his later games are the new club's";
  p.Set(pl::AcquiredFromTeam, std::string("NY"));
  p.Set(pl::StatsIncludePreviousTeam, std::uint8_t{1});
  window.ShowPlayer(hoyt);
  // A stored "NY " ends trimmed in the line a person sees.
  EXPECT_EQ(window.Header().acquiredFrom, "Stats include games with NY.");
  bool seen = false;
  for (const QLabel* label : window.findChildren<QLabel*>())
    seen = seen || (label->isVisibleTo(&window) && label->text() == "Stats include games with NY.");
  EXPECT_TRUE(seen);

  p.Set(pl::UniformNumber, std::uint8_t{0});
  const std::string first = p.Get(pl::FirstName), last = p.Get(pl::LastName);
  window.ShowPlayer(hoyt);
  EXPECT_EQ(window.NameLabel()->text().toStdString(), platform::Trim(first) + " " + platform::Trim(last) + " - Yankees");
  p.Set(pl::FirstName, std::string("Al"));
  p.Set(pl::LastName, std::string("Oliver"));
  window.ShowPlayer(hoyt);
  EXPECT_EQ(window.NameLabel()->text().toStdString(), "0 Al Oliver - Yankees");
  p.Set(pl::FirstName, first);
  p.Set(pl::LastName, last);
}

// A record's original team is settled at its first showing and kept after;
// a player of no season leaves the grids in the colours they had.
TEST_F(CardWindowTest, TheOriginalTeamMarkAndAPlayerOfNoSeason) {
  namespace pl = records::player;
  auto& p = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(hoyt)];
  p.Set(pl::OriginalTeamMark, std::uint8_t{0});
  p.Set(pl::OriginalTeam, std::string("BOS"));
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.ShowPlayer(hoyt);
  EXPECT_EQ(p.Get(pl::OriginalTeamMark), 99);
  const std::string own = platform::Trim(league::League().teams.TeamTable[kYankees].Get(records::team::Abbreviation));
  EXPECT_EQ(platform::Trim(p.Get(pl::OriginalTeam)), own);
  p.Set(pl::OriginalTeam, std::string("BOS"));
  window.ShowPlayer(gehrig);
  window.ShowPlayer(hoyt);
  EXPECT_EQ(platform::Trim(p.Get(pl::OriginalTeam)), "BOS") << "marked once";

  const QString before = window.Grid("BatGrid")->horizontalHeader()->styleSheet();
  league::League().teams.TeamTable[kYankees].Set(records::team::BackgroundColor, std::int32_t{0x123456});
  p.Set(pl::Year, std::int16_t{0});
  window.ShowPlayer(hoyt);
  EXPECT_EQ(window.Grid("BatGrid")->horizontalHeader()->styleSheet(), before);

  // Every opening draws the free-agent club as such.
  auto& freeAgents = league::League().teams.TeamTable[99];
  freeAgents.Set(records::team::Nickname, std::string("Someone"));
  window.Open(gehrig, rc::CardTab::Batting);
  EXPECT_EQ(platform::Trim(freeAgents.Get(records::team::Nickname)), "Free Agent");
  EXPECT_EQ(freeAgents.Get(records::team::ForegroundColor), 0xFFFFFF);
  EXPECT_EQ(freeAgents.Get(records::team::BackgroundColor), 0);
}

// A pitcher resting today (no count of his own) given one on his card may pitch.
TEST_F(CardWindowTest, ACountTypedForARestingPitcherLiftsHisRest) {
  auto& daily = league::DailyStatus();
  const auto h = static_cast<std::size_t>(hoyt);
  daily.PermanentEPC[1][h] = 0;
  daily.EmergencyOnly[1][h] = 1;
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.ShowPlayer(hoyt);
  window.ShowTab(rc::CardTab::Manager);
  auto* box = window.findChild<QLineEdit*>("PermanentEPCText");
  ASSERT_NE(box, nullptr);
  box->clear();
  for (const char* key : {"9", "0"}) {
    QKeyEvent press(QEvent::KeyPress, key[0] == '9' ? Qt::Key_9 : Qt::Key_0, Qt::NoModifier, key);
    QApplication::sendEvent(box, &press);
  }
  EXPECT_EQ(box->text().toStdString(), "90");
  EXPECT_EQ(daily.PermanentEPC[1][h], 90);
  EXPECT_EQ(daily.EmergencyOnly[1][h], 0);
}

// A target box stores what it holds when it loses the focus, and only then.
TEST_F(CardWindowTest, ATargetIsStoredWhenItsBoxLosesTheFocus) {
  auto& p = league::SlotPlayer(1, gehrig);
  p.Set(records::player::AtBatsTarget, std::int16_t{0});
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.Open(gehrig, rc::CardTab::Manager);
  auto* box = window.findChild<QLineEdit*>("ABText");
  ASSERT_NE(box, nullptr);
  const auto leave = [&](const char* text) {
    box->setText(text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    const int beforeFocusOut = p.Get(records::player::AtBatsTarget);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
    return beforeFocusOut;
  };
  EXPECT_EQ(leave("250"), 0) << "Return stores nothing";
  EXPECT_EQ(p.Get(records::player::AtBatsTarget), 250);
  leave("1000");
  EXPECT_EQ(p.Get(records::player::AtBatsTarget), 250) << "out of range: nothing stored";
  EXPECT_EQ(box->text().toStdString(), "1000") << "the text is left as typed";
  leave("13.5");
  EXPECT_EQ(p.Get(records::player::AtBatsTarget), 14);
}

// "Active Roster" cleared takes him off the roster and clears "Always Active
// If Available"; the page is not drawn again.
TEST_F(CardWindowTest, TakingAPlayerOffTheActiveRosterClearsAlwaysActiveOnly) {
  namespace pl = records::player;
  auto& p = league::SlotPlayer(1, hoyt);
  p.Set(pl::Inactive, std::uint8_t{0});
  p.Set(pl::AlwaysActiveIfAvailable, std::uint8_t{1});
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.Open(hoyt, rc::CardTab::Manager);
  auto* active = window.findChild<QCheckBox*>("ActiveCheck");
  auto* always = window.findChild<QCheckBox*>("AlwaysActiveIfAvailableCheck");
  auto* epc = window.findChild<QLineEdit*>("PermanentEPCText");
  ASSERT_NE(active, nullptr);
  ASSERT_NE(always, nullptr);
  ASSERT_TRUE(active->isChecked() && always->isChecked());
  epc->setText("123");
  active->setChecked(false);
  EXPECT_EQ(p.Get(pl::Inactive), 1);
  EXPECT_EQ(p.Get(pl::AlwaysActiveIfAvailable), 0);
  EXPECT_FALSE(always->isChecked());
  EXPECT_EQ(epc->text().toStdString(), "123") << "the page is not drawn again";
  active->setChecked(true);
  EXPECT_EQ(p.Get(pl::Inactive), 0);
  EXPECT_FALSE(always->isChecked()) << "checking it changes only the roster mark";
}

// A card opened on a pitcher shows his pitching lines on the versus-team page.
TEST_F(CardWindowTest, ThePitchersCardOpensTheVersusPageOnPitching) {
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  auto* versus = window.findChild<QTabWidget*>("vsTeamTab");
  ASSERT_NE(versus, nullptr);
  // Each side's heading strip over its grid, as wide as the grid, until a page fills it.
  for (const char* name : {"HeaderVsTeamBatGrid", "HeaderVsTeamPitchGrid"}) {
    auto* heading = window.findChild<QTableWidget*>(name);
    ASSERT_NE(heading, nullptr) << name;
    EXPECT_EQ(heading->horizontalHeaderItem(0)->text().toStdString(),
              std::string(name).find("Bat") != std::string::npos ? "Batting Versus Opponents" : "Pitching Versus Opponents");
  }
  struct Case {
    int player;
    rc::CardTab tab;
    int versusPage;
  };
  for (const Case& c : {Case{hoyt, rc::CardTab::Pitching, 1}, Case{gehrig, rc::CardTab::Batting, 0},
                        Case{hoyt, rc::CardTab::Manager, 1}, Case{hoyt, rc::CardTab::Batting, 0}}) {
    window.Open(c.player, c.tab);
    EXPECT_EQ(versus->currentIndex(), c.versusPage) << c.player << " " << static_cast<int>(c.tab);
    EXPECT_EQ(window.Tabs()->currentIndex(), static_cast<int>(c.tab));
  }
  // The batting and pitching pages end by filling the page against the
  // opponents: its strips carry the grids' headings before the tab is chosen.
  for (bool pitching : {false, true}) {
    QTableWidget* strip = window.Grid(pitching ? "HeaderVsTeamPitchGrid" : "HeaderVsTeamBatGrid");
    ASSERT_GT(strip->columnCount(), 1);
    EXPECT_EQ(strip->horizontalHeaderItem(1)->text().toStdString(), "Opponent");
  }
  window.Open(hoyt, rc::CardTab::VsTeam);
  // Drawn, the strip carries the grid's columns and headings, the grid none,
  // and a click in the strip sorts the grid.
  for (bool pitching : {false, true}) {
    QTableWidget* g = window.Grid(pitching ? "vsTeamPitchGrid" : "vsTeamBatGrid");
    QTableWidget* strip = window.Grid(pitching ? "HeaderVsTeamPitchGrid" : "HeaderVsTeamBatGrid");
    ASSERT_NE(g, nullptr);
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(g->horizontalHeader()->isHidden());
    ASSERT_EQ(strip->columnCount(), g->columnCount());
    ASSERT_GT(g->columnCount(), 2);
    EXPECT_EQ(strip->horizontalHeaderItem(1)->text().toStdString(), "Opponent");
    for (int c = 0; c < g->columnCount(); ++c) {
      EXPECT_EQ(strip->columnWidth(c), g->columnWidth(c)) << c;
      EXPECT_EQ(strip->isColumnHidden(c), g->isColumnHidden(c)) << c;
    }
  }
  window.Open(gehrig, rc::CardTab::VsTeam);
  QTableWidget* batting = window.Grid("vsTeamBatGrid");
  ASSERT_GT(batting->rowCount(), 1);
  emit window.Grid("HeaderVsTeamBatGrid")->horizontalHeader()->sectionClicked(3);  // at bats, most first
  for (int r = 1; r < batting->rowCount(); ++r) EXPECT_GE(std::stoi(Cell(batting, r - 1, 3)), std::stoi(Cell(batting, r, 3)));
  Save(window, "card-versus-heading");
}

// Opened on the manager page, a pitcher's card paints his pitching page first,
// whose save chances mend is kept; a read-only card keeps none. An opening
// paints only the pages its steps name.
TEST_F(CardWindowTest, AManagerPageOpeningPaintsThePitchingPageFirst) {
  auto line = league::SlotPlayer(1, hoyt).Pitching(2);
  for (const bool editable : {false, true}) {
    line.Set(records::pitching_line::Saves, std::uint8_t{4});
    line.Set(records::pitching_line::SaveOpportunities, std::uint8_t{2});
    PlayerCardWindow window(nullptr, 1, kYankees, order, editable);
    window.Open(hoyt, rc::CardTab::Manager);
    EXPECT_EQ(window.Tabs()->currentIndex(), static_cast<int>(rc::CardTab::Manager));
    EXPECT_EQ(line.Get(records::pitching_line::SaveOpportunities), editable ? 4 : 2) << editable;
  }
  // The next opening, on his own page, paints nothing of the manager page the
  // card last showed: a count of 102 is not rounded and stored for him.
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.Open(hoyt, rc::CardTab::Manager);
  auto& other = league::SlotPlayer(1, gehrig);
  other.Set(records::player::PermanentPitchCount, std::uint8_t{102});
  window.Open(gehrig, rc::CardTab::Batting);
  EXPECT_EQ(window.Tabs()->currentIndex(), static_cast<int>(rc::CardTab::Batting));
  EXPECT_EQ(other.Get(records::player::PermanentPitchCount), 102);
}

// Shown outside a game, the manager page's EPC box stores the count it shows
// rounded to 5, with the game's EPC values; a read-only card stores nothing.
TEST_F(CardWindowTest, TheManagerPageStoresThePermanentCountItShows) {
  auto& p = league::SlotPlayer(1, hoyt);
  auto& daily = league::DailyStatus();
  p.Set(records::player::PermanentPitchCount, std::uint8_t{102});
  p.Set(records::player::PullStarterAfterRuns, std::uint8_t{12});
  {
    PlayerCardWindow lone(nullptr, 1, kYankees, order, false);
    lone.Open(hoyt, rc::CardTab::Manager);
    EXPECT_EQ(p.Get(records::player::PermanentPitchCount), 102);
    // A value past its list shows as the page brings it into range, read-only too.
    EXPECT_EQ(lone.findChild<QComboBox*>("PullStarterList")->currentText().toStdString(), "10 runs");
  }
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.Open(hoyt, rc::CardTab::Manager);
  auto* box = window.findChild<QLineEdit*>("PermanentEPCText");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text().toStdString(), "100");
  EXPECT_EQ(p.Get(records::player::PermanentPitchCount), 100);
  EXPECT_EQ(daily.PermanentEPC[1][static_cast<std::size_t>(hoyt)], 100);
  EXPECT_EQ(daily.GameEPC[1][static_cast<std::size_t>(hoyt)], 100);
  // The usage tab draws the manager page too, and so stores the rounding.
  p.Set(records::player::PermanentPitchCount, std::uint8_t{107});
  window.ShowTab(rc::CardTab::Usage);
  EXPECT_EQ(p.Get(records::player::PermanentPitchCount), 105);
  EXPECT_EQ(daily.GameEPC[1][static_cast<std::size_t>(hoyt)], 105);
  // Another player picked in the list while the usage tab is up has his header
  // drawn only: nothing of the manager page is stored for him.
  auto& other = league::SlotPlayer(1, gehrig);
  other.Set(records::player::PermanentPitchCount, std::uint8_t{102});
  window.ShowPlayer(gehrig);
  EXPECT_EQ(other.Get(records::player::PermanentPitchCount), 102);
  window.ShowTab(rc::CardTab::Manager);
  EXPECT_EQ(other.Get(records::player::PermanentPitchCount), 100);
}

// The catcher interference line wears the fielding grid's heading colours and
// stands one line's height under the grid.
TEST_F(CardWindowTest, TheCatcherInterferenceLineStandsALineUnderTheFieldingGrid) {
  int catcher = 0;
  for (int k : order)
    if (league::SlotPlayer(1, k).Fielding(2, 1).Get(records::fielding_line::Games) > 0) catcher = k;
  ASSERT_NE(catcher, 0);
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.Open(catcher, rc::CardTab::Fielding);
  QApplication::processEvents();
  auto* line = window.findChild<QLabel*>("CatcherInterferenceLabel");
  QTableWidget* grid = window.Grid("FieldingGrid");
  ASSERT_NE(line, nullptr);
  ASSERT_TRUE(line->isVisible());
  EXPECT_TRUE(line->text().trimmed().startsWith("Catcher Interference:")) << line->text().toStdString();
  const QPoint gridBottom = grid->mapTo(&window, QPoint(0, grid->height()));
  const QPoint lineTop = line->mapTo(&window, QPoint(0, 0));
  EXPECT_EQ(lineTop.x(), gridBottom.x());
  EXPECT_EQ(lineTop.y() - gridBottom.y(), line->height()) << "one label height of gap";
  const QImage picture = line->grab().toImage();
  EXPECT_EQ(picture.pixelColor(1, 1), grid->horizontalHeader()->grab().toImage().pixelColor(3, 3))
      << "the heading cells' background";
  Save(window, "card-catcher-interference");
}

// A designated hitter who only ran keeps the place his position caption was
// centred by: "Pinch Runner" stands at its left edge, not centred anew.
TEST_F(CardWindowTest, APinchRunnersCaptionKeepsTheDesignatedHittersLeftEdge) {
  namespace pl = records::player;
  auto& record = league::SlotPlayer(1, gehrig);
  for (int pos = 1; pos <= 9; ++pos) record.Fielding(pos, 1).Set(records::fielding_line::Games, std::uint8_t{0});
  record.Set(pl::Year, std::int16_t{1980});
  for (std::size_t hand : {std::size_t{1}, std::size_t{4}}) record.Batting(hand).Set(records::batting_line::AtBats, std::int16_t{0});
  record.RealBattingTotals().Set(records::batting_line::AtBats, std::int16_t{0});
  record.BattingExtra(1).Set(records::batting_extras::StolenBases, std::uint8_t{12});
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.Open(gehrig, rc::CardTab::Batting);
  QApplication::processEvents();
  auto* label = window.findChild<QLabel*>("PositionLabel");
  ASSERT_NE(label, nullptr);
  ASSERT_EQ(label->text().toStdString(), "Pinch Runner");
  QWidget* place = label->parentWidget();
  QLabel probe;
  probe.setObjectName("PositionLabel");
  probe.setStyleSheet(label->styleSheet());
  probe.setFont(label->font());
  probe.setText("  Designated Hitter  ");
  EXPECT_EQ(place->width(), probe.sizeHint().width());
  EXPECT_EQ(label->mapTo(&window, QPoint(0, 0)).x(), place->mapTo(&window, QPoint(0, 0)).x());
  QLabel* name = window.NameLabel();
  const int nameCentre = name->mapTo(&window, QPoint(name->width() / 2, 0)).x();
  EXPECT_NEAR(place->mapTo(&window, QPoint(place->width() / 2, 0)).x(), nameCentre, 1);
  EXPECT_LT(label->width(), place->width());
}

// The fielding page's gaps by its own numbers: the "?" 10 twips right of the
// range grid (30 at the opening), the steal grid 100 twips right of the lines,
// and the lines grid tall enough for a block at every position.
TEST_F(CardWindowTest, TheFieldingPageSetsItsGapsAndShowsEveryLine) {
  auto& record = league::SlotPlayer(1, gehrig);
  for (int pos = 1; pos <= 9; ++pos) record.Fielding(pos, 1).Set(records::fielding_line::Games, std::uint8_t{3});
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.Open(gehrig, rc::CardTab::Fielding);
  QApplication::processEvents();
  const auto left = [&](QWidget* w) { return w->mapTo(&window, QPoint(0, 0)).x(); };
  const auto right = [&](QWidget* w) { return w->mapTo(&window, QPoint(w->width(), 0)).x(); };
  QTableWidget* range = window.Grid("RangeGrid");
  auto* mark = window.findChild<QPushButton*>("FieldingMouseOverLabel");
  EXPECT_EQ(left(mark) - right(range), 1);
  EXPECT_EQ(left(window.Grid("StealGrid")) - right(window.Grid("FieldingGrid")), 7);
  QTableWidget* lines = window.Grid("FieldingGrid");
  ASSERT_GE(lines->rowCount(), 27);
  EXPECT_GE(lines->height(), lines->horizontalHeader()->height() + lines->rowCount() * lines->rowHeight(0))
      << "every position's block in view";
  window.Open(hoyt, rc::CardTab::Pitching);
  QApplication::processEvents();
  QTableWidget* highs = window.Grid("PitcherHighGameGrid");
  EXPECT_EQ(window.Grid("PitcherERAGrid")->mapTo(&window, QPoint(0, 0)).y() -
                highs->mapTo(&window, QPoint(0, highs->height())).y(),
            7);
}

// A card on a slot outside the game's two sides shows on its fielding page
// the player of the side in the field.
TEST_F(CardWindowTest, TheFieldingPageReadsTheSideInTheField) {
  ASSERT_TRUE(engine::LoadGameClub(2, kYankees));
  engine::TheGame().FieldingSide = 2;
  PlayerCardWindow window(nullptr, 0, kYankees, order, false);
  window.show();
  window.Open(gehrig, rc::CardTab::Fielding);
  QApplication::processEvents();
  EXPECT_EQ(Cell(window.Grid("FieldingGrid"), 0, 0), "1B") << "his lines from slot 2";
}

// Each statistics page takes a slot outside the game's two sides as the side
// in the field: the batting and fielding pages any such slot, the pitching
// page slot 3 alone. A lone player's place is read as it is.
TEST_F(CardWindowTest, TheStatisticsPagesReadTheSideInTheFieldButALonePlayersOwnPlace) {
  auto& loader = league::TeamLoader();
  ASSERT_TRUE(engine::LoadGameClub(2, kYankees));
  engine::TheGame().FieldingSide = 2;
  const auto kept0 = loader.GamePlayers[0], kept3 = loader.GamePlayers[3], kept4 = loader.GamePlayers[4];
  const records::PlayerRecord empty;
  for (const std::size_t slot : {0, 3, 4})
    for (const int p : {gehrig, hoyt}) loader.GamePlayers[slot][static_cast<std::size_t>(p)] = empty;
  // The real line's at bats (batting) or batters faced (pitching), as slot 1 shows them.
  const auto shown = [&](int slot, int player, rc::CardTab tab) {
    PlayerCardWindow window(nullptr, slot, kYankees, {player}, false);
    window.Open(player, tab);
    return tab == rc::CardTab::Pitching ? Cell(window.Grid("PitchGrid"), 0, 5) : Cell(window.Grid("BatGrid"), 0, 3);
  };
  const std::string gehrigAtBats = shown(1, gehrig, rc::CardTab::Batting), hoytFaced = shown(1, hoyt, rc::CardTab::Pitching);
  ASSERT_FALSE(gehrigAtBats.empty());
  ASSERT_FALSE(hoytFaced.empty());
  const struct {
    int slot;
    rc::CardTab tab;
    bool fromSide;
  } cases[] = {{0, rc::CardTab::Batting, true}, {4, rc::CardTab::Batting, true}, {3, rc::CardTab::Pitching, true},
               {0, rc::CardTab::Pitching, false}, {4, rc::CardTab::Pitching, false}};
  for (const auto& c : cases) {
    const bool pitching = c.tab == rc::CardTab::Pitching;
    EXPECT_EQ(shown(c.slot, pitching ? hoyt : gehrig, c.tab), c.fromSide ? (pitching ? hoytFaced : gehrigAtBats) : "")
        << "slot " << c.slot << (pitching ? " pitching" : " batting");
  }
  loader.GamePlayers[0] = kept0;
  loader.GamePlayers[4] = kept4;
  // A lone player in his place, while place 1 of the side in the field holds another.
  {
    rc::LonePlayer lone(loader.GamePlayers[1][static_cast<std::size_t>(gehrig)].Get(records::player::RecordNumber));
    ASSERT_TRUE(lone.Loaded());
    ASSERT_NE(gehrig, rc::kLonePlayerIndex);
    PlayerCardWindow window(nullptr, rc::kLonePlayerSlot, lone.Team(), {}, false);
    window.SetLonePlayer(true);
    window.Open(rc::kLonePlayerIndex, rc::CardTab::Batting);
    EXPECT_EQ(Cell(window.Grid("BatGrid"), 0, 3), gehrigAtBats);
    window.ShowTab(rc::CardTab::Fielding);
    EXPECT_EQ(Cell(window.Grid("FieldingGrid"), 0, 0), "1B") << "his own lines";
  }
  loader.GamePlayers[3] = kept3;
}

TEST_F(CardWindowTest, TheGameLogWindowListsSortsAndOpensTheBox) {
  GameLogWindow window;
  // On the 800-pixel offscreen screen it stands inside the screen, its page scrolling.
  EXPECT_LE(window.width(), window.screen()->availableGeometry().width());
  window.show();
  ASSERT_TRUE(window.ShowTeam(kYankees));
  int row = -1;
  for (int i = 0; i < window.PlayerList()->count(); ++i)
    if (window.PlayerList()->itemText(i).startsWith("Gehrig")) row = i;
  ASSERT_GE(row, 0);
  window.ShowPlayer(row);
  QTableWidget* g = window.BattingGrid();
  ASSERT_GT(g->rowCount(), 0);
  // The columns are the log's twips at 15 to a pixel, whatever the texts: date, a game's figure, the spacer, the average.
  for (auto [column, twips] : {std::pair{1, 820}, {3, 355}, {13, 200}, {24, 500}})
    EXPECT_EQ(g->columnWidth(column), twips / 15) << column;
  window.Sort(false, 5);  // hits
  for (int r = 1; r < g->rowCount(); ++r) EXPECT_GE(std::stoi(Cell(g, r - 1, 5)), std::stoi(Cell(g, r, 5)));
  window.Sort(false, 2);  // the opponents, from Z to A
  for (int r = 1; r < g->rowCount(); ++r) EXPECT_GE(Cell(g, r - 1, 2), Cell(g, r, 2));
  Save(window, "gamelog-window");
  EXPECT_TRUE(window.OpenGame(false, 0));
  EXPECT_EQ(presenter.shown, 1);
}

// The window opens with no club chosen and each tab says what a click on its
// log does. A player who has played no game is told so, and the log shown
// before stays whole: it is still written by View/Print/Disk and sorted by
// its titles, blank cells under the numbers. Back from the report the club
// list is built again with none chosen, the logs kept.
TEST_F(CardWindowTest, TheGameLogWindowKeepsTheLastLogAfterAPlayerWithoutGames) {
  testing::TestDialogs dialogs;
  const platform::ScopedBinding<platform::Dialogs> answered(platform::DialogsBinding(), dialogs);
  GameLogWindow window;
  window.show();
  EXPECT_EQ(window.TeamList()->currentIndex(), -1);
  EXPECT_EQ(window.PlayerList()->count(), 0);
  for (int tab = 0; tab < window.Tabs()->count(); ++tab) {
    bool said = false;
    for (const QLabel* label : window.Tabs()->widget(tab)->findChildren<QLabel*>())
      said |= label->text() == "Click game to view box score.";
    EXPECT_TRUE(said) << "tab " << tab;
  }
  ASSERT_TRUE(window.ShowTeam(kYankees));
  int played = -1, idle = -1;
  for (int i = 0; i < window.PlayerList()->count(); ++i) {
    const QString name = window.PlayerList()->itemText(i);
    if (name.startsWith("Gehrig")) played = i;
  }
  ASSERT_GE(played, 0);
  window.ShowPlayer(played);
  QTableWidget* g = window.BattingGrid();
  const int rows = g->rowCount();
  ASSERT_GT(rows, 1);
  for (int i = 0; i < window.PlayerList()->count() && idle < 0; ++i) {
    window.ShowPlayer(i);
    if (dialogs.Titled("No Games Played!")) idle = i;
  }
  ASSERT_GE(idle, 0) << "every Yankee has played";
  // Gehrig's log, then the player without a game: Gehrig's stays.
  window.ShowPlayer(played);
  window.ShowPlayer(idle);
  EXPECT_EQ(g->rowCount(), rows) << "the log shown before stays";
  EXPECT_TRUE(Cell(g, 0, 1).find("Apr") != std::string::npos || Cell(g, 0, 1).find("May") != std::string::npos);
  window.Sort(false, 8);  // strikeouts: the games without one under those with
  bool blank = false;
  for (int r = 0; r < g->rowCount(); ++r) {
    if (Cell(g, r, 8).empty()) blank = true;
    else EXPECT_FALSE(blank) << "a strikeout under a blank in row " << r;
  }
  Save(window, "gamelog-window-after-no-games");
  ASSERT_TRUE(window.ViewLog());
  EXPECT_EQ(presenter.kinds.back(), "DATABASE");
  const auto report = season::ReadReportFile();
  ASSERT_GE(report.size(), 2u);
  EXPECT_NE(report[0].find("Gehrig"), std::string::npos) << report[0];
  EXPECT_EQ(window.TeamList()->currentIndex(), -1) << "the club list built again";
  EXPECT_GT(window.PlayerList()->count(), 0);
  EXPECT_EQ(g->rowCount(), rows);
}

// The clubs listed by city, the titles in the chosen club's colours, the
// game preferences' order of the games, and the log shown as a database report.
TEST_F(CardWindowTest, TheGameLogWindowFollowsTheClubAndTheGamePreferences) {
  GameLogWindow window;
  window.show();
  QStringList cities;
  for (int i = 0; i < window.TeamList()->count(); ++i) cities << window.TeamList()->itemText(i);
  QStringList sorted = cities;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(cities, sorted);
  ASSERT_TRUE(window.ShowTeam(kYankees));
  int row = -1;
  for (int i = 0; i < window.PlayerList()->count(); ++i)
    if (window.PlayerList()->itemText(i).startsWith("Gehrig")) row = i;
  ASSERT_GE(row, 0);
  QTableWidget* g = window.BattingGrid();
  struct Case {
    int order;
    bool oldestFirst;
  };
  for (const Case c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.order);
    league::EditedProgramSetup().Set(records::game_setup::GameLogSortOrder, static_cast<std::uint8_t>(c.order));
    window.ShowPlayer(row);
    ASSERT_GT(g->rowCount(), 1);
    // The games run by their numbers, which follow the dates of a seeded run.
    const int first = std::stoi(Cell(g, 0, 0)), last = std::stoi(Cell(g, g->rowCount() - 1, 0));
    EXPECT_EQ(first < last, c.oldestFirst) << first << " " << last;
  }
  const auto face = league::ClubFaceOf(kYankees);
  const QString sheet = g->horizontalHeader()->styleSheet();
  auto colour = [](std::uint32_t v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)).name(); };
  EXPECT_TRUE(sheet.contains(colour(face.background)) && sheet.contains(colour(face.foreground))) << sheet.toStdString();
  Save(window, "gamelog-window-club-colours");
  ASSERT_TRUE(window.ViewLog());
  ASSERT_FALSE(presenter.kinds.empty());
  EXPECT_EQ(presenter.kinds.back(), "DATABASE");
}

// The card of a player read alone (as the leader boards, the database and
// the draft open it) lists his club's games. Minimums typed in the game-log
// window are that window's own: they reach neither the card nor its next
// opening. Those the "Game Log Search Filter" holds (no window opens it)
// hide the card's short games until its "&Clear Filter".
TEST_F(CardWindowTest, ALoneCardsLogsTakeTheSearchFiltersMinimumsAlone) {
  const int record = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(gehrig)].Get(records::player::RecordNumber);
  auto cardRows = [&](const std::function<void(PlayerCardWindow&)>& act = {}) {
    rc::LonePlayer lone(record);
    EXPECT_TRUE(lone.Loaded());
    PlayerCardWindow card(nullptr, rc::kLonePlayerSlot, lone.Team(), {}, false);
    card.show();
    card.Open(rc::kLonePlayerIndex, rc::CardTab::GameLogs);
    if (act) act(card);
    Save(card, "lone-card-game-logs");
    return card.Grid("BatLogGrid")->rowCount();
  };
  const int all = cardRows();
  ASSERT_GT(all, 5) << "a lone card's logs are read";
  auto atBatsOf = [](QWidget& w) {
    QLineEdit* box = nullptr;
    for (QGroupBox* frame : w.findChildren<QGroupBox*>())
      if (frame->title() == "Batting Minimums") box = frame->findChildren<QLineEdit*>().value(0);
    return box;
  };
  {
    GameLogWindow logs;
    logs.show();
    ASSERT_TRUE(logs.ShowTeam(kYankees));
    QLineEdit* atBats = atBatsOf(logs);
    ASSERT_NE(atBats, nullptr);
    atBats->setText("4");
    logs.Refresh();
  }
  EXPECT_EQ(season::GameLogSearchFilter().atBats, "");
  EXPECT_EQ(cardRows(), all) << "the window's minimums are its own";
  {
    GameLogWindow again;
    QLineEdit* atBats = atBatsOf(again);
    ASSERT_NE(atBats, nullptr);
    EXPECT_EQ(atBats->text(), "") << "each opening starts with empty boxes";
  }

  // No window opens the filter: what its boxes hold (typed here in the
  // dialog itself) hides the card's short games, and "&Ok" keeps it.
  const bool shown = OnModal<GameLogFilterDialog>(
      [&](GameLogFilterDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Game Log Search Filter");
        d.findChild<QLineEdit*>("ABText")->setText("4");
        SaveWindowPicture(d, "game-log-search-filter.png");
        d.findChild<QPushButton*>("OkCommand")->click();
      },
      [&] { OpenGameLogSearchFilter(nullptr); });
  EXPECT_TRUE(shown);
  EXPECT_EQ(season::GameLogSearchFilter().atBats, "4");
  const int filtered = cardRows([&](PlayerCardWindow& card) {
    EXPECT_EQ(card.findChild<QPushButton*>("GameLogSearchFilterCommand"), nullptr) << "the card offers no way to it";
  });
  EXPECT_LT(filtered, all) << "games of fewer than four at bats are hidden on the card";
  EXPECT_GT(filtered, 0);
  EXPECT_EQ(cardRows(), filtered) << "the filter keeps its texts for the run";
  // "&Clear Filter" empties the boxes and leaves the dialog up.
  OnModal<GameLogFilterDialog>(
      [&](GameLogFilterDialog& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>("ABText")->text(), "4");
        d.findChild<QPushButton*>("CLEARCommand")->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.findChild<QLineEdit*>("ABText")->text(), "");
        d.findChild<QPushButton*>("OkCommand")->click();
      },
      [&] { OpenGameLogSearchFilter(nullptr); });
  EXPECT_EQ(cardRows(), all);
}

// The card is kept for the run: a box ticked at one opening is ticked at
// the next, and each opening lists the players its opener gives.
TEST_F(CardWindowTest, TheCardIsKeptForTheRunAndListsEachOpenersPlayers) {
  QWidget owner;
  PlayerCardWindow* seen[2] = {nullptr, nullptr};
  bool playoffsTicked = false;
  int listed = 0;
  QTimer::singleShot(0, [&] {
    seen[0] = dynamic_cast<PlayerCardWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(seen[0], nullptr);
    seen[0]->findChild<QCheckBox*>("GameLogPlayoffCheck")->setChecked(true);
    seen[0]->accept();
  });
  OpenPlayerCard(&owner, 1, gehrig, order);
  QTimer::singleShot(0, [&] {
    seen[1] = dynamic_cast<PlayerCardWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(seen[1], nullptr);
    playoffsTicked = seen[1]->findChild<QCheckBox*>("GameLogPlayoffCheck")->isChecked();
    listed = seen[1]->PlayerList()->count();
    seen[1]->accept();
  });
  OpenPlayerCard(&owner, 1, hoyt, {gehrig, hoyt});
  EXPECT_EQ(seen[0], seen[1]) << "one window";
  EXPECT_TRUE(playoffsTicked);
  EXPECT_EQ(listed, 2);
  seen[1]->findChild<QCheckBox*>("GameLogPlayoffCheck")->setChecked(false);
}

class CountingEditor : public EditorDialogs {
 public:
  bool EditInjuryStatus(QWidget*, records::PlayerRecord&) override { return ++injury, false; }
  bool ChangeOriginalTeam(QWidget*, records::PlayerRecord& p) override {
    ++original;
    p.Set(records::player::OriginalTeam, "ABC");
    return true;
  }
  bool ChangeHomePark(QWidget*, records::PlayerRecord&) override { return ++park, false; }
  int injury = 0, original = 0, park = 0;
};

TEST_F(CardWindowTest, AHighGameClickOpensTheBoxAndTheEditorsDialogsOpenFromARosterCard) {
  auto& loader = league::TeamLoader();
  const auto slot1 = loader.GamePlayers[1];
  PlayerCardWindow window(nullptr, 1, kYankees, order, true);
  window.show();
  window.ShowPlayer(gehrig);
  window.ShowTab(rc::CardTab::Batting);
  EXPECT_TRUE(window.OpenHighGame(false, 0));
  EXPECT_EQ(presenter.shown, 1);
  EXPECT_TRUE(loader.GamePlayers[1] == slot1) << "the box view left another club in the slot";
  EXPECT_FALSE(window.OpenHighGame(false, 40));

  EXPECT_FALSE(window.InjuryClick()) << "the headless editor changes nothing";
  CountingEditor editor;
  {
    const ScopedEditorDialogs in(editor);
    window.InjuryClick();
    EXPECT_FALSE(window.HomeParkClick());
    EXPECT_EQ(editor.injury, 0) << "no roster window on screen (a card from the transactions list): no injury window";
    EXPECT_EQ(editor.park, 0) << "no roster window on screen (a card from the transactions list): no park dialog";
    QWidget roster;
    roster.setObjectName("BBROSTER");
    roster.show();
    window.Open(gehrig, rc::CardTab::Batting);
    window.InjuryClick();
    window.ShowTab(rc::CardTab::Fielding);
    window.HomeParkClick();
    EXPECT_EQ(window.CurrentTab(), rc::CardTab::Batting) << "the card opens again on its opening page";
    EXPECT_TRUE(window.OriginalTeamClick());
    EXPECT_EQ(editor.injury, 1);
    EXPECT_EQ(editor.park, 1);
    EXPECT_EQ(editor.original, 1);
    const bool was = league::Game().GameInProgress;
    league::Game().GameInProgress = true;
    window.InjuryClick();
    window.HomeParkClick();
    league::Game().GameInProgress = was;
    EXPECT_EQ(editor.injury, 1) << "not during a game";
    EXPECT_EQ(editor.park, 1);
    PlayerCardWindow lone(nullptr, 1, kYankees, order, false);
    lone.ShowPlayer(gehrig);
    lone.InjuryClick();
    lone.HomeParkClick();
    lone.OriginalTeamClick();
    EXPECT_EQ(editor.injury + editor.park + editor.original, 3) << "a read-only card opens none";
  }
  loader.GamePlayers[1] = slot1;

  window.ShowPlayer(hoyt);
  window.ShowTab(rc::CardTab::Pitching);
  // While an internet game is joined a high game opens nothing, as a log row.
  engine::TheGame().InternetConnected = true;
  EXPECT_FALSE(window.OpenHighGame(true, 0));
  engine::TheGame().InternetConnected = false;
  EXPECT_EQ(presenter.shown, 1);
  EXPECT_TRUE(window.OpenHighGame(true, 0));
  EXPECT_EQ(presenter.shown, 2);
}

// A club of 2019 before its season: the real lines fill every page.
class CardWindow2019Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    ASSERT_TRUE(season.Installed());
    ASSERT_TRUE(season.LoadClub(1, kHouston));
    const auto& players = league::TeamLoader().GamePlayers[1];
    for (int p = 1; p <= 100; ++p) {
      const std::string last = platform::Trim(players[static_cast<std::size_t>(p)].Get(records::player::LastName));
      if (last.empty()) continue;
      order.push_back(p);
      if (last == "Bregman") batter = p;
      if (last == "Verlander") pitcher = p;
    }
    ASSERT_NE(batter, 0);
    ASSERT_NE(pitcher, 0);
  }
  void Save(QWidget& w, const std::string& name) {
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString(HALVAR_TEST_OUTPUT "/card-2019-%1.png").arg(QString::fromStdString(name))));
  }
  static constexpr int kHouston = 21;
  halvar::testing::SeasonGame season{"2019", "AL"};
  std::vector<int> order;
  int batter = 0, pitcher = 0;
};

TEST_F(CardWindow2019Test, ABatterAndAStarterOnTheirPages) {
  PlayerCardWindow window(nullptr, 1, kHouston, order, true);
  window.show();
  window.ShowPlayer(batter);
  for (auto [tab, name] : {std::pair{rc::CardTab::Batting, "batting"}, std::pair{rc::CardTab::Fielding, "fielding"}}) {
    window.ShowTab(tab);
    Save(window, std::string("bregman-") + name);
  }
  QTableWidget* fielding = window.Grid("FieldingGrid");
  ASSERT_GT(fielding->rowCount(), 0);
  EXPECT_FALSE(fielding->item(0, 4)->text().isEmpty()) << "real innings at his position";
  window.ShowPlayer(pitcher);
  window.ShowTab(rc::CardTab::Pitching);
  Save(window, "verlander-pitching");
  QTableWidget* ratings = window.Grid("RatingsGrid");
  EXPECT_EQ(ratings->item(13, 0)->text().toStdString(), "Pitcher");
  EXPECT_FALSE(ratings->item(13, 1)->text().isEmpty()) << "his pitcher type";
  EXPECT_FALSE(window.Grid("PitcherERAGrid")->item(0, 1)->text().isEmpty()) << "real ERA";
}

}  // namespace
}  // namespace halvar::ui::card
