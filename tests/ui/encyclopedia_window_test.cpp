// The encyclopedia window offscreen on the installed history: each tab
// searched and its picture saved.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QHeaderView>
#include <QImage>
#include <QEvent>
#include <QRegularExpression>
#include <QAction>
#include <QTableWidget>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "encyclopedia/files.h"
#include "encyclopedia/history.h"
#include "encyclopedia/search.h"
#include "platform/files.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "records/game_setup_record.h"
#include "reports/dispatcher.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "ui/encyclopedia/encyclopedia_window.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui::encyclopedia {
namespace {

namespace enc = halvar::encyclopedia;

const std::filesystem::path kHistory = HALVAR_SOURCE_DATA "/encyclopedia/History.zip";

class EncyclopediaWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    if (!std::filesystem::exists(kHistory)) GTEST_SKIP() << "no bundled history";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
  }
  static void Save(QWidget& w, const std::string& name) {
    EXPECT_TRUE(w.grab().save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + name), "PNG")) << name;
  }
  // The history installed and the window shown on it, as the main window opens it.
  std::unique_ptr<EncyclopediaWindow> ShownOnHistory() {
    EXPECT_TRUE(enc::InstallHistory(kHistory, enc::kHistoryName).ok);
    auto window = std::make_unique<EncyclopediaWindow>(nullptr, kHistory);
    window->Activate();
    window->resize(1300, 800);
    window->show();
    QApplication::processEvents();
    return window;
  }
  testing::SeasonGame season_{"1927", "AL"};
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(EncyclopediaWindowTest, TheHistoryIsOfferedInstalledAndSearchedOnEachTab) {
  // A first start's slots hold names but no seasons: the install button is
  // offered, and the window asks nothing.
  for (int s = 1; s <= enc::kSlots; ++s) enc::SetSlotName(s, s == 1 ? "Encyclopedia 1" : "");
  ASSERT_TRUE(enc::SaveSetup());  // the window reads the setup afresh
  dialogs_.useDefault = false;
  dialogs_.answer = false;
  EncyclopediaWindow window(nullptr, kHistory);
  window.Activate();
  window.show();
  EXPECT_TRUE(dialogs_.questions.empty());
  auto* install = window.findChild<QPushButton*>("InstallHistoryCommand");
  ASSERT_NE(install, nullptr);
  EXPECT_TRUE(install->isVisible());
  auto* view = window.findChild<QPushButton*>("Command3");
  ASSERT_NE(view, nullptr);
  const QPoint viewAt = view->pos();
  window.Activate();
  EXPECT_TRUE(dialogs_.questions.empty());
  window.InstallHistory();
  EXPECT_EQ(enc::SlotName(2), "History");
  EXPECT_EQ(enc::CurrentEncyclopedia(), 2);
  EXPECT_TRUE(enc::CareersCurrent(2));
  EXPECT_FALSE(install->isVisible());
  QApplication::processEvents();
  EXPECT_EQ(view->pos(), viewAt) << "the buttons beside the install keep their places";
  EXPECT_EQ(window.List("SeasonsIncludedList")->itemText(0).left(4), "1876") << "the counts start in 1876";
  {
    // Every season asked for: the cap raises the at-bats minimum, saying so
    // in the label at each raise, and the label turns red behind its text,
    // which keeps the label's own colour.
    auto* label = window.findChild<QLabel*>("RecordsFoundLabel");
    std::vector<QString> shown;
    const enc::SearchCaptions heard([&](const std::string&) { shown.push_back(label->text()); });
    window.Box("ABText")->clear();
    window.Refresh();
    ASSERT_TRUE(label->text().contains("Records Displayed (Max 10K). Displaying players with ")) << label->text().toStdString();
    const QImage shot = label->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 2, shot.height() / 2), QColor(255, 0, 0));
    int darkest = 255;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) darkest = std::min(darkest, shot.pixelColor(x, y).red());
    EXPECT_LT(darkest, 128) << "the text is drawn dark on the red";
    // A tab's own search says so as the refresh's does.
    const std::size_t refreshed = shown.size();
    EXPECT_GT(refreshed, 0U);
    window.Box("ABText")->clear();
    window.ShowTab(enc::BrowserTab::PlayerStats);
    EXPECT_GT(shown.size(), refreshed);
    // So does the seasons list's last line, every season.
    const std::size_t tabbed = shown.size();
    window.Box("ABText")->clear();
    QComboBox* seasons = window.List("SeasonsIncludedList");
    ASSERT_TRUE(seasons->itemText(seasons->count() - 1).startsWith("Seasons: All"));
    window.ChooseSeasonLine(seasons->count() - 1);
    EXPECT_GT(shown.size(), tabbed);
    for (const QString& s : shown) EXPECT_EQ(s.toStdString(), " Searching Encyclopedia, Adjusting Search Minimum.. ");
  }

  struct Case { enc::BrowserTab tab; int report; int rows; const char* picture; };
  const Case cases[] = {{enc::BrowserTab::PlayerStats, 0, 3, "encyclopedia-player-stats.png"},
                        {enc::BrowserTab::TeamStats, 3, 3, "encyclopedia-team-stats.png"},
                        {enc::BrowserTab::PlayerRecords, 0, 3, "encyclopedia-player-records.png"},
                        {enc::BrowserTab::TeamRecords, 0, 3, "encyclopedia-team-records.png"},
                        {enc::BrowserTab::CareerLeaders, 0, 3, "encyclopedia-career-leaders.png"}};
  window.Box("FirstYearText")->setText("1927");
  window.Box("LastYearText")->setText("1927");
  for (const auto& c : cases) {
    window.Box("ABText")->clear();  // a search that hit its cap raised it
    window.List("ReportList")->setCurrentIndex(c.report);
    window.ShowTab(c.tab);
    QTableWidget* grid = window.Grid(static_cast<int>(c.tab));
    ASSERT_NE(grid, nullptr);
    EXPECT_GT(grid->rowCount(), c.rows) << c.picture;
    Save(window, c.picture);
  }
  // Every season: the player search raises its minimum and turns the label
  // red; the team search sets no colour of its own and keeps it.
  window.Box("FirstYearText")->clear();
  window.Box("LastYearText")->clear();
  window.Box("ABText")->clear();
  auto red = [&] { return window.FoundLabel()->styleSheet().contains("255,0,0"); };
  window.ShowTab(enc::BrowserTab::PlayerStats);
  EXPECT_TRUE(red());
  window.ShowTab(enc::BrowserTab::TeamStats);
  EXPECT_TRUE(red());
  EXPECT_TRUE(window.FoundLabel()->text().endsWith(" Records Found ")) << window.FoundLabel()->text().toStdString();
  // A refresh's searching line and a book's building line set their captions
  // only: painted in the colours the player search left, and kept after.
  struct PaintWatch : QObject {
    QStringList seen;
    QLabel* label = nullptr;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint && label->isVisible())
        seen << label->text() + (label->styleSheet().contains("255,0,0") ? " red" : " not red");
      return false;
    }
  } watch;
  watch.label = window.FoundLabel();
  window.FoundLabel()->installEventFilter(&watch);
  struct Refreshed { enc::BrowserTab tab; const char* line; };
  for (const Refreshed& r : {Refreshed{enc::BrowserTab::TeamStats, " Searching Encyclopedia..  red"},
                             Refreshed{enc::BrowserTab::TeamRecords, " Building Record Book..  red"},
                             Refreshed{enc::BrowserTab::TeamStats, " Searching Encyclopedia..  red"}}) {
    window.ShowTab(r.tab);
    watch.seen.clear();
    window.findChild<QPushButton*>("RefreshCommand")->click();
    QApplication::processEvents();
    EXPECT_TRUE(watch.seen.contains(r.line)) << watch.seen.join("|").toStdString();
    EXPECT_FALSE(watch.seen.join("|").contains("not red")) << watch.seen.join("|").toStdString();
    EXPECT_TRUE(red());
  }
  window.FoundLabel()->removeEventFilter(&watch);
  // The season list of Ruth's career and his 1927 season; the first search's
  // cap had raised the at-bats minimum, which stays until cleared.
  window.List("ReportList")->setCurrentIndex(0);
  window.Box("ABText")->clear();
  window.Box("FirstYearText")->clear();
  window.Box("LastYearText")->clear();
  window.Box("LastText")->setText("Ruth");
  window.Box("FirstText")->setText("Babe");
  window.ShowTab(enc::BrowserTab::PlayerStats);
  QTableWidget* seasons = window.Grid(0);
  ASSERT_GT(seasons->rowCount(), 15);
  bool sixty = false;
  for (int r = 0; r < seasons->rowCount(); ++r)
    if (seasons->item(r, 2) && seasons->item(r, 2)->text() == "1927") sixty = seasons->item(r, 10)->text() == "60";
  EXPECT_TRUE(sixty);
  // The season grid shows its texts with their blanks: the position indented
  // by two, the averages' headers padded; the career grid after it is trimmed.
  EXPECT_TRUE(seasons->item(0, 3)->text().startsWith("  ")) << seasons->item(0, 3)->text().toStdString();
  EXPECT_EQ(seasons->horizontalHeaderItem(21)->text(), "  Avg");
  window.List("SeasonCareerList")->setCurrentIndex(1);
  window.Refresh();
  ASSERT_EQ(window.Grid(0)->rowCount(), 1);
  EXPECT_EQ(window.Grid(0)->item(0, 8)->text(), "714");
  for (int c = 0; c < window.Grid(0)->columnCount(); ++c) {
    const QString head = window.Grid(0)->horizontalHeaderItem(c)->text();
    EXPECT_EQ(head, head.trimmed()) << c;
  }
  // Every figure shown whole: a column is as wide as the grid's own measure
  // of its cells (text, margins and grid line), so none is cut short.
  const QAbstractItemView* careers = window.Grid(0);
  for (int c = 0; c < window.Grid(0)->columnCount(); ++c)
    if (!window.Grid(0)->isColumnHidden(c) && window.Grid(0)->item(0, c)) {
      EXPECT_GE(window.Grid(0)->columnWidth(c), careers->sizeHintForColumn(c)) << window.Grid(0)->item(0, c)->text().toStdString();
    }
  Save(window, "encyclopedia-career-search.png");
}

// The panel's choices as a person makes them, the header sort and the
// settings kept in the setup file, read back by a window opened afresh.
TEST_F(EncyclopediaWindowTest, ThePanelsChoicesTheHeaderSortAndTheKeptSettings) {
  ASSERT_TRUE(enc::InstallHistory(kHistory, enc::kHistoryName).ok);
  {
    EncyclopediaWindow window(nullptr, kHistory);
    window.Activate();
    window.show();
    EXPECT_EQ(window.windowTitle(), "Halvar! PC Baseball Encyclopedia");
    EXPECT_EQ(window.List("Zlist")->currentText(), "Replay Statistics");
    // A fielding position labels its games box; "All" empties and locks both boxes.
    window.List("PositionList")->setCurrentIndex(8);
    window.ChoosePosition(8);
    EXPECT_EQ(window.Label("FldGLabel")->text(), "CF G");
    EXPECT_TRUE(window.Box("FldEText")->isEnabled());
    window.Box("FldGText")->setText("100");
    for (const char* name : {"FirstText", "LastText", "AbbrevText3", "FirstYearText", "DText", "LOSSText", "CGtext"})
      window.Box(name)->setText("7");
    window.ClearFilter();
    EXPECT_EQ(window.List("PositionList")->currentIndex(), 0);
    EXPECT_EQ(window.Label("FldGLabel")->text(), "Fld G");
    for (const char* name : {"FirstText", "LastText", "AbbrevText3", "FirstYearText", "DText", "LOSSText", "CGtext", "FldGText"})
      EXPECT_TRUE(window.Box(name)->text().isEmpty()) << name;
    EXPECT_FALSE(window.Box("FldGText")->isEnabled());
    // A season line goes whole into both boxes; the searches read its year.
    QComboBox* seasons = window.List("SeasonsIncludedList");
    // No line chosen: the box reads "Seasons:" and the count, the list ending on the all-seasons line.
    EXPECT_EQ(seasons->currentIndex(), -1);
    EXPECT_TRUE(seasons->itemText(seasons->count() - 1).startsWith("Seasons: All "));
    EXPECT_EQ(seasons->placeholderText(), "Seasons:" + QString::number(seasons->count() - 1));
    const int y1927 = seasons->findText("1927", Qt::MatchStartsWith);
    ASSERT_GE(y1927, 0);
    window.Box("AbbrevText1")->setText("NYA");
    window.ChooseSeasonLine(y1927);
    EXPECT_EQ(window.Box("FirstYearText")->text(), seasons->itemText(y1927));
    EXPECT_EQ(window.Box("LastYearText")->text(), seasons->itemText(y1927));
    // "Season" chosen again as a person would: the club boxes are emptied
    // before the search, which covers every club of the season.
    EXPECT_TRUE(window.Box("AbbrevText1")->text().isEmpty());
    // "Career" locks the years and the real statistics; the seasons list keeps
    // its lines, and a season chosen there goes back to "Season".
    const int lines = seasons->count();
    window.List("SeasonCareerList")->setCurrentIndex(1);
    window.ChooseSeasonOrCareer(true);
    EXPECT_FALSE(window.Box("FirstYearText")->isEnabled());
    EXPECT_FALSE(window.List("Zlist")->isEnabled());
    EXPECT_EQ(seasons->count(), lines);
    EXPECT_TRUE(seasons->isEnabled());
    window.Box("AbbrevText1")->setText("NYA");
    window.ChooseSeasonLine(y1927);
    EXPECT_EQ(window.List("SeasonCareerList")->currentIndex(), 0);
    EXPECT_TRUE(window.Box("FirstYearText")->isEnabled());
    EXPECT_EQ(window.Box("FirstYearText")->text(), seasons->itemText(y1927));
    EXPECT_TRUE(window.Box("AbbrevText1")->text().isEmpty());
    // The search went by the boxes as the switch left them, the club emptied too.
    const QString found = window.findChild<QLabel*>("RecordsFoundLabel")->text();
    window.Refresh();
    EXPECT_EQ(window.findChild<QLabel*>("RecordsFoundLabel")->text(), found);
    // The list is built again for "Career" when the window is next activated:
    // its one line "------" shown, and shut.
    window.List("SeasonCareerList")->setCurrentIndex(1);
    window.ChooseSeasonOrCareer(true);
    window.Activate();
    EXPECT_EQ(seasons->count(), 1);
    EXPECT_EQ(seasons->itemText(0), "------");
    EXPECT_EQ(seasons->currentIndex(), -1) << "no line chosen";
    EXPECT_FALSE(seasons->isEnabled());
    EXPECT_FALSE(window.List("Zlist")->isEnabled()) << "activation lays out no tab: Real/Replay stays shut";
    window.List("SeasonCareerList")->setCurrentIndex(0);
    window.ChooseSeasonOrCareer(false);
    window.Activate();
    EXPECT_TRUE(window.Box("FirstYearText")->isEnabled());

    // Ruth's seasons close with a totals row: a descending sort of home runs
    // brings it to the top, hidden; the next click sorts ascending.
    window.Box("LastText")->setText("Ruth");
    window.Box("FirstText")->setText("Babe");
    window.Refresh();
    QTableWidget* grid = window.Grid(0);
    ASSERT_GT(grid->rowCount(), 10);
    const int last = grid->rowCount() - 1;
    ASSERT_EQ(grid->item(last, 2)->text(), "TOT");
    int hr = -1;
    for (int c = 0; c < grid->columnCount(); ++c)
      if (grid->horizontalHeaderItem(c)->text().trimmed() == "HR") hr = c;
    ASSERT_GE(hr, 0);
    window.SortBy(hr);  // ascending first
    EXPECT_EQ(grid->item(grid->rowCount() - 1, 2)->text(), "TOT");
    EXPECT_FALSE(grid->isRowHidden(0));
    // A click on the first result row sorts that row alone: nothing moves but
    // the direction turns, so the next header click sorts ascending again; a
    // lower row does nothing.
    const QString first = grid->item(0, 0)->text() + grid->item(0, hr)->text();
    emit grid->cellClicked(0, hr);
    emit grid->cellClicked(3, hr);
    EXPECT_EQ(grid->item(0, 0)->text() + grid->item(0, hr)->text(), first);
    EXPECT_FALSE(grid->isRowHidden(0));
    window.SortBy(hr);
    EXPECT_EQ(grid->item(grid->rowCount() - 1, 2)->text(), "TOT");
    window.SortBy(hr);
    EXPECT_EQ(grid->item(0, 2)->text(), "TOT");
    EXPECT_TRUE(grid->isRowHidden(0));
    EXPECT_EQ(grid->item(1, hr)->text(), "60");
    Save(window, "encyclopedia-sorted.png");

    // The maximums and the opening screen are kept in the setup at once.
    window.List("MaxFieldingRecordList")->setCurrentIndex(11);
    window.List("MaxFieldingRecordList")->activated(11);
    window.List("MaxRecordList")->setCurrentIndex(6);
    window.List("MaxRecordList")->activated(6);
    window.OpeningCheck()->setChecked(true);
  }
  league::LoadGameSetup();
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::OpeningScreen), 6);
  EncyclopediaWindow again(nullptr, kHistory);
  again.Activate();
  EXPECT_EQ(again.List("MaxFieldingRecordList")->currentText(), "12");
  EXPECT_EQ(again.List("MaxRecordList")->currentText(), "7");
  EXPECT_TRUE(again.OpeningCheck()->isChecked());
  again.OpeningCheck()->setChecked(false);
  league::LoadGameSetup();
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::OpeningScreen), 0);
  // The fielding book keeps twelve entries a category.
  again.ShowTab(enc::BrowserTab::PlayerRecords);
  EXPECT_EQ(again.Model().book.fieldingLeaders, 12);
  EXPECT_EQ(again.Model().book.leaders, 7);
}

// A report presenter that notes whether the window's pointer was busy each
// time a report was shown.
struct BusyAtShow : reports::ReportPresenter {
  QWidget* window = nullptr;
  std::vector<bool> busy;
  void ShowReportWindow() override { busy.push_back(window->cursor().shape() == Qt::WaitCursor); }
  bool OpenDocument(const std::filesystem::path&) override {
    ShowReportWindow();
    return true;
  }
};

// View/Print on the statistics tabs: a grid no search has filled is printed
// as it shows (its blank heading, a blank line, the totals at zero), and the
// pointer is the default again while the viewer shows the report.
TEST_F(EncyclopediaWindowTest, ViewPrintWritesTheGridAsShownAndGivesThePointerBack) {
  BusyAtShow presenter;
  const platform::ScopedBinding<reports::ReportPresenter> bound(reports::ReportPresenterBinding(), presenter);
  auto window = ShownOnHistory();
  presenter.window = window.get();
  const auto report = [] {
    return platform::ReadWholeFile(platform::HostPath(league::League().folders.LeagueFolder) / "QVT.txt").value_or("");
  };
  ASSERT_TRUE(platform::WriteFileAtomically(platform::HostPath(league::League().folders.LeagueFolder) / "QVT.txt", "old"));
  window->findChild<QPushButton*>("Command3")->click();
  ASSERT_EQ(presenter.busy, std::vector<bool>{false});
  const std::string unsearched = report();
  ASSERT_EQ(unsearched.substr(0, 4), "\r\n\r\n");
  EXPECT_EQ(unsearched.substr(4 + 92, 5), " .000");  // the batting totals of nothing
  // With no search the Report list at the click chooses the totals.
  window->List("ReportList")->setCurrentIndex(1);
  window->findChild<QPushButton*>("Command3")->click();
  const std::string pitching = report();
  ASSERT_EQ(pitching.substr(0, 4), "\r\n\r\n");
  EXPECT_EQ(pitching.substr(4 + 95, 7 + 2), "   .000\r\n") << "the winning percentage ends the first line";
  EXPECT_EQ(pitching.substr(pitching.find("\r\n", 4) + 2 + 104, 7), "   0.00") << "the earned run average alone";
  window->List("ReportList")->setCurrentIndex(0);
  window->Box("LastText")->setText("Ruth");
  window->Refresh();
  window->ShowTab(enc::BrowserTab::TeamStats);
  window->findChild<QPushButton*>("Command3")->click();
  EXPECT_EQ(presenter.busy, (std::vector<bool>{false, false, false}));
  EXPECT_NE(report().find("New York"), std::string::npos);
}

// The window's load stores the maximums back as its lists show them: a
// stored figure past 20 becomes 20.
TEST_F(EncyclopediaWindowTest, TheLoadStoresTheMaximumsBackAsTheListsShowThem) {
  league::SetSetupChoice(records::game_setup::EncyclopediaSetting17420, 25);
  league::SetSetupChoice(records::game_setup::EncyclopediaSetting17421, 12);
  ASSERT_TRUE(league::SaveGameSetup());
  EncyclopediaWindow window(nullptr, kHistory);
  EXPECT_EQ(window.List("MaxRecordList")->currentText(), "20");
  league::LoadGameSetup();
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::EncyclopediaSetting17420), 20);
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::EncyclopediaSetting17421), 12);

  // With both figures unchanged the load and a choice still save the setup:
  // a choice another window keeps in memory reaches the file.
  league::SetSetupChoice(records::game_setup::BoxFontSizeChoice, 2);
  EncyclopediaWindow reopened(nullptr, kHistory);
  league::LoadGameSetup();
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::BoxFontSizeChoice), 2) << "saved at the load";
  league::SetSetupChoice(records::game_setup::BoxFontSizeChoice, 1);
  reopened.List("MaxFieldingRecordList")->activated(11);
  league::LoadGameSetup();
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::BoxFontSizeChoice), 1) << "saved at the choice of 12 again";
}

// A first start: the list shows the ten stored names, the chosen one gets its
// two season files, empty, and the Tools entries name it; choosing another
// names that one and runs no search. Nothing is asked.
TEST_F(EncyclopediaWindowTest, AFirstStartListsTheStoredNamesAndMakesTheChosenOnesFiles) {
  for (int s = 1; s <= enc::kSlots; ++s) enc::SetSlotName(s, "Encyclopedia " + std::to_string(s));
  enc::SetCurrentEncyclopedia(1);
  ASSERT_TRUE(enc::SaveSetup());
  EncyclopediaWindow window(nullptr, kHistory);
  window.Activate();
  window.show();
  EXPECT_TRUE(dialogs_.questions.empty());
  QComboBox* names = window.List("EncyclopediaList");
  ASSERT_EQ(names->count(), enc::kSlots);
  for (int s = 1; s <= enc::kSlots; ++s)
    EXPECT_EQ(names->itemText(s - 1).trimmed().toStdString(), "Encyclopedia " + std::to_string(s));
  EXPECT_EQ(names->currentIndex(), 0);
  for (const auto& file : {enc::PathsOf("Encyclopedia 1")->players, enc::PathsOf("Encyclopedia 1")->teams}) {
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(platform::FileLength(file), 0u) << file;
  }
  ASSERT_EQ(window.List("SeasonsIncludedList")->count(), 1);
  EXPECT_EQ(window.List("SeasonsIncludedList")->itemText(0), "None");
  EXPECT_EQ(window.List("SeasonsIncludedList")->currentIndex(), -1) << "no line chosen";
  EXPECT_TRUE(window.List("SeasonsIncludedList")->currentText().isEmpty());
  EXPECT_EQ(window.ToolAction(Tool::RebuildCareers)->text(), "Rebuild Career Encyclopedia For 'Encyclopedia 1'");
  EXPECT_EQ(window.ToolAction(Tool::DeleteYear)->text(), "Select A Year To Delete From 'Encyclopedia 1'");
  window.Grid(0)->setRowCount(7);  // what the last search left
  names->setCurrentIndex(2);
  EXPECT_EQ(enc::CurrentEncyclopedia(), 3);
  EXPECT_EQ(window.ToolAction(Tool::RebuildCareers)->text(), "Rebuild Career Encyclopedia For 'Encyclopedia 3'");
  EXPECT_EQ(window.ToolAction(Tool::DeleteYear)->text(), "Select A Year To Delete From 'Encyclopedia 3'");
  EXPECT_EQ(window.Grid(0)->rowCount(), 7) << "choosing an encyclopedia runs no search";
  EXPECT_TRUE(std::filesystem::exists(enc::PathsOf("Encyclopedia 3")->teams));

  // The season and career searches open their file: one gone missing since is
  // made empty, and the search lists nothing.
  const enc::Paths paths = *enc::PathsOf("Encyclopedia 3");
  std::filesystem::remove(paths.teams);
  ASSERT_FALSE(std::filesystem::exists(paths.careers));
  window.ShowTab(enc::BrowserTab::TeamStats);
  EXPECT_TRUE(std::filesystem::exists(paths.teams));
  EXPECT_EQ(platform::FileLength(paths.teams), 0u);
  std::filesystem::remove(paths.players);
  window.ShowTab(enc::BrowserTab::PlayerStats);
  EXPECT_TRUE(std::filesystem::exists(paths.players));
  EXPECT_EQ(platform::FileLength(paths.players), 0u);
  window.List("SeasonCareerList")->setCurrentIndex(1);
  window.ChooseSeasonOrCareer(true);
  window.ShowTab(enc::BrowserTab::PlayerStats);
  EXPECT_TRUE(std::filesystem::exists(paths.careers));
  EXPECT_EQ(platform::FileLength(paths.careers), 0u);
  EXPECT_EQ(window.FoundLabel()->text(), " 0 Records Found ");

  // With "Career" chosen the list is not built from the files: one shut
  // "------" line, and the chosen encyclopedia's missing files stay missing.
  window.List("SeasonCareerList")->setCurrentIndex(1);
  window.ChooseSeasonOrCareer(true);
  names->setCurrentIndex(4);
  EXPECT_EQ(enc::CurrentEncyclopedia(), 5);
  for (const auto& file : {enc::PathsOf("Encyclopedia 5")->players, enc::PathsOf("Encyclopedia 5")->teams})
    EXPECT_FALSE(std::filesystem::exists(file)) << file;
  QComboBox* seasons = window.List("SeasonsIncludedList");
  ASSERT_EQ(seasons->count(), 1);
  EXPECT_EQ(seasons->itemText(0), "------");
  EXPECT_EQ(seasons->currentIndex(), -1);
  EXPECT_FALSE(seasons->isEnabled());
  EXPECT_EQ(window.ToolAction(Tool::DeleteYear)->text(), "Select A Year To Delete From 'Encyclopedia 5'");
}

// Record books of an encyclopedia whose files cannot be named list nothing,
// under the red line that says why, and keep their title rows.
TEST_F(EncyclopediaWindowTest, BooksThatListNothingKeepTheirTitleRows) {
  for (int s = 1; s <= enc::kSlots; ++s) enc::SetSlotName(s, s == 1 ? "" : "Encyclopedia " + std::to_string(s));
  enc::SetCurrentEncyclopedia(1);
  ASSERT_TRUE(enc::SaveSetup());
  EncyclopediaWindow window(nullptr, kHistory);
  window.Activate();
  window.show();
  for (int tab = 2; tab <= 3; ++tab) {
    window.ShowTab(static_cast<enc::BrowserTab>(tab));
    EXPECT_EQ(window.findChild<QLabel*>("RecordsFoundLabel")->text(), " The encyclopedia has no name. ");
    const std::vector<const char*> titles = tab == 2 ? std::vector<const char*>{"Player Batting", "Player Pitching", "Player Fielding"}
                                                     : std::vector<const char*>{"Team Batting", "Team Pitching"};
    for (std::size_t m = 0; m < titles.size(); ++m) {
      QTableWidget* book = window.Grid(tab, static_cast<int>(m));
      EXPECT_EQ(book->rowCount(), 0) << titles[m];
      ASSERT_EQ(book->columnCount(), 5) << titles[m];
      EXPECT_EQ(book->horizontalHeaderItem(1)->text(), titles[m]);
    }
    // Printed, the books are the one line of their titles.
    ASSERT_TRUE(window.ViewPrint());
    const std::string report =
        platform::ReadWholeFile(platform::HostPath(league::League().folders.LeagueFolder) / "QVT.txt").value_or("");
    const std::string line = report.substr(0, report.find("\r\n"));
    EXPECT_EQ(report.size(), line.size() + 2) << report;
    EXPECT_EQ(line.find(titles[0]), 7u);
    EXPECT_EQ(line.find(titles[1]), 48u);
    if (titles.size() > 2) {
      EXPECT_EQ(line.find(titles[2]), 90u);
    }
  }
}

// Only a refresh scales the statistics grid's columns to its font: at 9
// points they keep the search's widths, at 18 points each is twice as wide.
TEST_F(EncyclopediaWindowTest, TheRefreshScalesTheColumnWidthsToTheGridsFont) {
  auto window = ShownOnHistory();
  window->Box("FirstYearText")->setText("1927");
  window->Box("LastYearText")->setText("1927");
  QTableWidget* grid = window->Grid(0);
  auto widths = [&] {
    std::vector<int> w;
    for (int c = 0; c < grid->columnCount(); ++c) w.push_back(grid->columnWidth(c));
    return w;
  };
  QFont font = grid->font();
  font.setPointSizeF(9);
  grid->setFont(font);
  window->ShowTab(enc::BrowserTab::TeamStats);
  window->ShowTab(enc::BrowserTab::PlayerStats);
  const std::vector<int> searched = widths();
  window->Refresh();
  EXPECT_EQ(widths(), searched) << "a 9-point grid keeps the search's widths";
  font.setPointSizeF(18);
  grid->setFont(font);
  window->Refresh();
  const auto& twips = window->Model().Grids().front().widths;
  for (int c = 0; c < grid->columnCount(); ++c) {
    if (grid->isColumnHidden(c)) continue;
    EXPECT_GE(grid->columnWidth(c), twips[static_cast<std::size_t>(c)] * 2 / 12) << c;
  }
  // A change of tab sets the search's widths again, unscaled.
  window->ShowTab(enc::BrowserTab::TeamStats);
  window->ShowTab(enc::BrowserTab::PlayerStats);
  int unscaled = 0;
  for (int c = 0; c < grid->columnCount(); ++c)
    if (!grid->isColumnHidden(c) && grid->columnWidth(c) < twips[static_cast<std::size_t>(c)] * 2 / 12) ++unscaled;
  EXPECT_GT(unscaled, 0);
}

// The Real/Replay list: enabled on the player tab even with "Career" chosen,
// and left on "Replay Statistics" by the team record book.
TEST_F(EncyclopediaWindowTest, TheRealReplayListFollowsTheTabsAndTheTeamBook) {
  auto window = ShownOnHistory();
  QComboBox* real = window->List("Zlist");
  window->ShowTab(enc::BrowserTab::PlayerStats);
  window->List("SeasonCareerList")->setCurrentIndex(1);
  window->ChooseSeasonOrCareer(true);
  EXPECT_FALSE(real->isEnabled()) << "choosing Career forces replay and disables the list";
  window->Refresh();
  EXPECT_TRUE(real->isEnabled()) << "the player tab's layout enables it again";
  window->List("SeasonCareerList")->setCurrentIndex(0);
  window->ChooseSeasonOrCareer(false);
  real->setCurrentIndex(0);
  window->ShowTab(enc::BrowserTab::TeamRecords);
  EXPECT_EQ(real->currentIndex(), 1) << "the team book selects Replay Statistics";
  window->ShowTab(enc::BrowserTab::PlayerRecords);
  EXPECT_EQ(window->Model().panel.statSet, 2) << "so a later player book runs on replay";
}


// The window as the main window opens it: E&xit hides it, and the next
// opening shows the filter and the sorted grid as they were left, the record
// book emptied; a change of tab searches a stale career file as it stands,
// and only "&Refresh" builds it again.
TEST_F(EncyclopediaWindowTest, ExitKeepsTheWindowAsLeftAndOnlyRefreshBuildsStaleCareers) {
  ASSERT_TRUE(enc::InstallHistory(kHistory, enc::kHistoryName).ok);
  QWidget main;
  const auto press = [](EncyclopediaWindow* w, const char* button) {
    w->findChild<QPushButton*>(button)->click();
  };
  const auto whileOpen = [&](const std::function<void(EncyclopediaWindow*)>& act) {
    QTimer::singleShot(0, [&] {
      auto* w = main.findChild<EncyclopediaWindow*>();
      act(w);
      press(w, "Command1");  // E&xit
    });
    OpenEncyclopediaWindow(&main);
  };
  EncyclopediaWindow* first = nullptr;
  int hr = -1;
  whileOpen([&](EncyclopediaWindow* w) {
    first = w;
    EXPECT_EQ(w->Grid(0)->rowCount(), 0) << "the window opens on no search";
    w->Box("LastText")->setText("Ruth");
    w->Box("FirstText")->setText("Babe");
    press(w, "RefreshCommand");
    QTableWidget* grid = w->Grid(0);
    for (int c = 0; c < grid->columnCount(); ++c)
      if (grid->horizontalHeaderItem(c)->text().trimmed() == "HR") hr = c;
    ASSERT_GE(hr, 0);
    w->SortBy(hr);
    w->SortBy(hr);  // descending: the 60 first, the totals row hidden above it
    EXPECT_EQ(grid->item(1, hr)->text(), "60");
    w->ShowTab(enc::BrowserTab::PlayerRecords);
    EXPECT_GT(w->Grid(2)->rowCount(), 0);
    w->ShowTab(enc::BrowserTab::PlayerStats);
    w->SortBy(hr);
    w->SortBy(hr);
  });
  whileOpen([&](EncyclopediaWindow* w) {
    EXPECT_EQ(w, first) << "the same window";
    EXPECT_EQ(w->Box("LastText")->text(), "Ruth");
    ASSERT_GT(w->Grid(0)->rowCount(), 10);
    EXPECT_EQ(w->Grid(0)->item(1, hr)->text(), "60") << "the grid as it was sorted";
    EXPECT_TRUE(w->Grid(0)->isRowHidden(0));
    EXPECT_EQ(w->Grid(2)->rowCount(), 0) << "the record book down to its title";

    // The careers made stale: a tab change lists them as the file stands.
    const int slot = enc::CurrentEncyclopedia();
    enc::MarkCareers(slot, false);
    ASSERT_TRUE(enc::SaveSetup());
    w->List("SeasonCareerList")->setCurrentIndex(1);
    w->ChooseSeasonOrCareer(true);
    w->ShowTab(enc::BrowserTab::TeamStats);
    w->ShowTab(enc::BrowserTab::PlayerStats);
    EXPECT_FALSE(enc::CareersCurrent(slot)) << "no build on a change of tab";
    EXPECT_EQ(w->Grid(0)->rowCount(), 1) << "the career file as it stands";
    EXPECT_FALSE(dialogs_.Mentions("Career Encyclopedia Updated!"));
    press(w, "RefreshCommand");
    EXPECT_TRUE(enc::CareersCurrent(slot));
    EXPECT_TRUE(dialogs_.Mentions("Career Encyclopedia Updated!"));
    EXPECT_EQ(w->Grid(0)->rowCount(), 1);
    EXPECT_EQ(w->Grid(0)->item(0, 8)->text(), "714");
  });
  league::LoadGameSetup();
  EXPECT_TRUE(enc::CareersCurrent(enc::CurrentEncyclopedia())) << "the build kept in the setup";
}

// The career build as a person starts it, from the menu and from "&Refresh"
// with "Career" chosen: its line shows the share done, then hides.
TEST_F(EncyclopediaWindowTest, TheCareerBuildShowsItsShareDoneFromTheMenuAndTheRefresh) {
  const auto shown = ShownOnHistory();
  EncyclopediaWindow& window = *shown;
  QLabel* wait = window.findChild<QLabel*>("PleaseWaitLabel");
  ASSERT_NE(wait, nullptr);
  // The build lets paints and timers through: the line is read while it runs.
  QStringList seen;
  bool pictured = false;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!wait->isVisible() || (!seen.isEmpty() && seen.back() == wait->text())) return;
    seen << wait->text();
    const QString share = wait->text().section("..", -1).chopped(wait->text().endsWith("%") ? 1 : 0);
    if (!pictured && wait->text().endsWith("%") && share.toInt() >= 40) pictured = window.grab().save(HALVAR_TEST_OUTPUT "/encyclopedia-career-build.png");
  });
  watch.start();
  const auto shares = [&] {
    QStringList percents = seen.filter(QRegularExpression("^Building career database, please wait\\.\\.\\d+%$"));
    return percents.size();
  };
  dialogs_.useDefault = false;
  dialogs_.answer = true;  // "Rebuild Career-History": Yes
  window.ToolAction(Tool::RebuildCareers)->trigger();
  EXPECT_GT(shares(), 3) << seen.join(" | ").toStdString();
  EXPECT_TRUE(pictured);
  EXPECT_FALSE(wait->isVisible()) << "hidden at the end";
  EXPECT_TRUE(dialogs_.Mentions("Career Encyclopedia Updated!"));

  seen.clear();
  enc::MarkCareers(enc::CurrentEncyclopedia(), false);
  ASSERT_TRUE(enc::SaveSetup());
  window.List("SeasonCareerList")->setCurrentIndex(1);
  window.ChooseSeasonOrCareer(true);
  window.Box("LastText")->setText("Ruth");
  window.Box("FirstText")->setText("Babe");
  window.findChild<QPushButton*>("RefreshCommand")->click();
  EXPECT_GT(shares(), 3);
  EXPECT_FALSE(wait->isVisible());
  ASSERT_EQ(window.Grid(0)->rowCount(), 1);
  watch.stop();
}

// The career leaders with no career file: the file is made empty and both
// tables keep their header rows only.
TEST_F(EncyclopediaWindowTest, CareerLeadersMakeAMissingCareerFileEmpty) {
  const auto shown = ShownOnHistory();
  const auto paths = enc::CurrentPaths();
  ASSERT_TRUE(paths);
  ASSERT_TRUE(std::filesystem::remove(paths->careers));
  shown->ShowTab(enc::BrowserTab::CareerLeaders);
  ASSERT_TRUE(std::filesystem::exists(paths->careers));
  EXPECT_EQ(std::filesystem::file_size(paths->careers), 0u);
  const int tab = static_cast<int>(enc::BrowserTab::CareerLeaders);
  for (int member : {0, 1}) EXPECT_EQ(shown->Grid(tab, member)->rowCount(), 0) << member;
}

// The record books and the career leaders as Refresh builds them: the
// building line painted while they are built, then emptied and hidden; the
// fixed rows white on black; the columns at their shares of the width.
TEST_F(EncyclopediaWindowTest, TheBooksShowTheirBuildingLineAndShareTheGridsWidth) {
  const auto shown = ShownOnHistory();
  EncyclopediaWindow& window = *shown;
  QStringList painted;
  struct PaintWatch : QObject {
    QStringList* seen;
    QLabel* label;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint && label->isVisible()) *seen << label->text();
      return false;
    }
  } watch;
  watch.seen = &painted;
  watch.label = window.FoundLabel();
  window.FoundLabel()->installEventFilter(&watch);
  struct Case { enc::BrowserTab tab; std::vector<int> shares; const char* picture; };
  const Case cases[] = {{enc::BrowserTab::PlayerRecords, {13, 52, 13, 16}, "encyclopedia-player-records-shares.png"},
                        {enc::BrowserTab::TeamRecords, {13, 52, 13, 16}, "encyclopedia-team-records-shares.png"},
                        {enc::BrowserTab::CareerLeaders, {20, 80}, "encyclopedia-career-leaders-shares.png"}};
  for (const Case& c : cases) {
    window.ShowTab(c.tab);
    painted.clear();
    window.findChild<QPushButton*>("RefreshCommand")->click();
    QApplication::processEvents();
    EXPECT_TRUE(painted.contains(" Building Record Book.. ")) << painted.join("|").toStdString();
    EXPECT_FALSE(window.FoundLabel()->isVisible()) << "emptied and hidden at the end";
    EXPECT_EQ(window.FoundLabel()->text(), "");
    QTableWidget* grid = window.Grid(static_cast<int>(c.tab));
    ASSERT_GT(grid->rowCount(), 3);
    const int width = window.Grid(static_cast<int>(c.tab), 0)->viewport()->width();
    for (std::size_t k = 0; k < c.shares.size(); ++k)
      EXPECT_NEAR(grid->columnWidth(static_cast<int>(k)), width * c.shares[k] / 100.0, 1.0) << c.picture << " column " << k;
    const QImage picture = window.grab().toImage();
    const QPoint header = grid->horizontalHeader()->mapTo(&window, QPoint(3, 3));
    EXPECT_EQ(QColor(picture.pixel(header * picture.devicePixelRatio())), QColor(Qt::black)) << c.picture;
    EXPECT_TRUE(picture.save(QString(HALVAR_TEST_OUTPUT "/") + c.picture));
  }
  // A season chosen in the seasons list while the leaders stand builds them
  // again, its building line painted the same way.
  painted.clear();
  window.ChooseSeasonLine(1);
  QApplication::processEvents();
  EXPECT_TRUE(painted.contains(" Building Record Book.. ")) << painted.join("|").toStdString();
  EXPECT_FALSE(window.FoundLabel()->isVisible());
}

// View/Print on the career leaders: the two lists side by side, titles from
// columns 9 and 50, and the pointer the default again while the viewer shows.
TEST_F(EncyclopediaWindowTest, TheCareerLeadersPrintoutGivesThePointerBack) {
  BusyAtShow presenter;
  const platform::ScopedBinding<reports::ReportPresenter> bound(reports::ReportPresenterBinding(), presenter);
  auto window = ShownOnHistory();
  presenter.window = window.get();
  window->ShowTab(enc::BrowserTab::CareerLeaders);
  window->findChild<QPushButton*>("Command3")->click();
  EXPECT_EQ(presenter.busy, std::vector<bool>{false});
  const std::string report =
      platform::ReadWholeFile(platform::HostPath(league::League().folders.LeagueFolder) / "QVT.txt").value_or("");
  const std::string first = report.substr(0, report.find("\r\n"));
  EXPECT_EQ(first.find("Player Batting"), 8u) << first;
  EXPECT_EQ(first.find("Player Pitching"), 49u) << first;
}

// The tools' boxes as the desktop program shows them: a refusal titled with
// its own text and no icon, the deletions' questions with the stop icon,
// the rebuild's question plain under its own title. Each is answered No.
TEST_F(EncyclopediaWindowTest, TheToolsBoxesCarryTheirTitlesAndIcons) {
  const auto shownWindow = ShownOnHistory();
  EncyclopediaWindow& window = *shownWindow;
  QtDialogs boxes(&window);
  const platform::ScopedBinding<platform::Dialogs> shown(platform::DialogsBinding(), boxes);
  struct Seen { QString title, text; QMessageBox::Icon icon; };
  std::vector<Seen> seen;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen.push_back({box->windowTitle(), box->text(), box->icon()});
    if (seen.size() == 2) box->grab().save(HALVAR_TEST_OUTPUT "/encyclopedia-delete-found-question.png");
    box->done(box->standardButtons() & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok);
  });
  answer.start();
  window.ToolAction(Tool::DeleteFound)->trigger();  // no search yet
  window.Box("LastText")->setText("Ruth");
  window.Box("FirstText")->setText("Babe");
  window.Refresh();
  window.ToolAction(Tool::DeleteFound)->trigger();
  window.ToolAction(Tool::RebuildCareers)->trigger();
  answer.stop();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].text, "No records found to delete!");
  EXPECT_EQ(seen[0].title, seen[0].text);
  EXPECT_EQ(seen[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen[1].text, "Delete all found records?");
  EXPECT_EQ(seen[1].title, seen[1].text);
  EXPECT_EQ(seen[1].icon, QMessageBox::Critical);
  EXPECT_EQ(seen[2].text, "Rebuild Career-History");
  EXPECT_EQ(seen[2].title, "Rebuild Career Encyclopedia?");
  EXPECT_EQ(seen[2].icon, QMessageBox::NoIcon);
}

}  // namespace
}  // namespace halvar::ui::encyclopedia
