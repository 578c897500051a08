// The schedule editor on the bundled 1927 American League and the playoff
// window on the 2019 season, offscreen, with pictures to look at.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QListWidget>
#include <QScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QTableWidget>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "devtools/season_import_commands.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "game/game_session.h"
#include "league/files/club_face.h"
#include "league/files/game_globals.h"
#include "league/files/parks.h"
#include "league/files/program_files.h"
#include "league/files/side_folders.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/team_record.h"
#include "reports/box_view.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "records/game_setup_record.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/report/csv_window.h"
#include "ui/report/report_window.h"
#include "league/files/playoffs.h"
#include "league/files/rules.h"
#include "records/league_rules_record.h"
#include "league/files/schedule.h"
#include "league/files/startup.h"
#include "records/playoff_record.h"
#include "records/schedule_game_record.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/box/game_reports.h"
#include "season/playoffs/special_game.h"
#include "season/posting/posting_state.h"
#include "season/schedule/schedule_games.h"
#include "season/schedule/schedule_text.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "season/schedule/season_plan.h"
#include "ui/schedule/computer_scheduler_window.h"
#include "ui/schedule/developer_scheduler_window.h"
#include "ui/devtools/tool_window.h"
#include "devtools/devtool_registry.h"
#include "ui/schedule/exhibition_window.h"
#include "ui/platform/drive_folder_list.h"
#include "ui/platform/drive_folder_lists.h"
#include "ui/schedule/playoff_window.h"
#include "ui/schedule/schedule_approval_window.h"
#include "ui/schedule/schedule_editor_window.h"
#include "ui/schedule/schedule_tool_windows.h"

namespace halvar::ui {
namespace {

namespace sg = records::schedule_game;
namespace po = records::playoff;
namespace lr = records::league_rules;

// A click on a window's button, found by its text as a person finds it.
void Click(QWidget& window, const QString& text) {
  for (QPushButton* b : window.findChildren<QPushButton*>())
    if (b->text() == text) return b->click();
  ADD_FAILURE() << "no button " << text.toStdString();
}

class ScheduleWindowsTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void Install(const char* year, const char* league, const char* folder) {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    std::vector<std::string> args = {"install-season", year};
    if (*league) args.emplace_back(league);
    ASSERT_EQ(halvar::devtools::InstallSeasonCommand(args, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(folder));
  }
  static void Save(QWidget* w, const std::string& name) {
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QString(HALVAR_TEST_OUTPUT "/%1.png").arg(QString::fromStdString(name))));
  }
  // The editor on the bundled 1927 American League, shown on its opening date.
  std::unique_ptr<ScheduleEditorWindow> OpenEditorOn1927() {
    Install("1927", "AL", "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\");
    league::LoadSchedule();
    auto window = std::make_unique<ScheduleEditorWindow>();
    window->Activate();
    window->show();
    QApplication::processEvents();
    return window;
  }
  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(ScheduleWindowsTest, TheEditorOpensOnTheFirstDateAndEditsTheDayInMemory) {
  const auto editor = OpenEditorOn1927();
  ScheduleEditorWindow& window = *editor;
  const int games = league::League().schedule.ScheduleCount;
  EXPECT_EQ(window.Month(), 4);
  ASSERT_GT(window.Grid()->rowCount(), 0);
  EXPECT_EQ(window.Grid()->item(0, 0)->text(), "Unplayed");
  bool framed = false;
  for (QGroupBox* box : window.findChildren<QGroupBox*>())
    framed = framed || box->title().startsWith("Build Game/Series - April ");
  EXPECT_TRUE(framed) << "the build frame names the date";
  // The league folder's schedule files; a click on one makes it the league's.
  auto* files = window.findChild<QListWidget*>("File1");
  ASSERT_NE(files, nullptr);
  ASSERT_GE(files->count(), 1);
  EXPECT_TRUE(window.UseScheduleFile(files->item(0)->text().toStdString()));
  EXPECT_EQ(league::League().schedule.ScheduleCount, games);
  EXPECT_FALSE(window.UseScheduleFile("NoSuch.skd"));
  // The new schedule's name is asked before its ".skd".
  NewScheduleDialog named(nullptr, "NewSchedule");
  EXPECT_EQ(named.windowTitle().toStdString(), "New Schedule");
  EXPECT_EQ(named.Name().toStdString(), "NewSchedule");
  EXPECT_EQ(named.findChild<QLabel*>("Label2")->text().toStdString(), ".skd");
  EXPECT_NE(dialogs.messages.back().find("is not in the league folder"), std::string::npos);
  Save(&window, "schedule-editor-1927");

  window.ClickCell(0, 0);  // deleted, not yet saved
  EXPECT_EQ(window.Grid()->item(0, 0)->text(), "Deleted");
  window.ChooseSeries(1, 2, 3);
  window.AddSeriesCommand();
  EXPECT_EQ(league::League().schedule.ScheduleCount, games + 3);
  ASSERT_TRUE(window.SaveCommand());
  EXPECT_EQ(league::League().schedule.ScheduleCount, games + 2);
  league::LoadSchedule();
  EXPECT_EQ(league::League().schedule.ScheduleCount, games + 2);
}

// The program folder's texture under the editor, the playoffs, the developer
// scheduler and the exhibition game's window; the editor's grid headings in white on the window's colour.
TEST_F(ScheduleWindowsTest, TheWindowsTakeTheTextureAndTheEditorWhiteHeadings) {
  Install("1927", "AL", "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\");
  league::LoadSchedule();
  QImage texture(16, 16, QImage::Format_RGB32);
  texture.fill(QColor(90, 140, 60));
  const auto file = league::ProgramFilePath(league::kTextureFile).host;
  ASSERT_TRUE(texture.save(QString::fromStdString(file.string()), "JPG"));
  ScheduleEditorWindow editor;
  PlayoffWindow playoffs;
  DeveloperSchedulerWindow developer;
  ExhibitionWindow exhibition(season::SpecialGameKind::Exhibition);
  std::filesystem::remove(file);
  for (QWidget* w : std::initializer_list<QWidget*>{&editor, &playoffs, &developer, &exhibition})
    EXPECT_FALSE(w->palette().brush(QPalette::Window).texture().isNull()) << w->windowTitle().toStdString();
  const QString style = editor.Grid()->horizontalHeader()->styleSheet();
  EXPECT_TRUE(style.contains("color: white")) << style.toStdString();
  // The texture shows round the editor's controls on its scrolling page too,
  // the window inside the 800-pixel offscreen screen.
  editor.show();
  QApplication::processEvents();
  EXPECT_LE(editor.width(), editor.screen()->availableGeometry().width());
  EXPECT_LE(editor.height(), editor.screen()->availableGeometry().height());
  const QImage shown = editor.grab().toImage();
  const QColor corner = shown.pixelColor(2, shown.height() - 3);
  EXPECT_GT(corner.green(), corner.red() + 20) << corner.name().toStdString();
  Save(&editor, "schedule-editor-texture");
}

// The editor is hidden, not destroyed, when it closes: the series length
// chosen is there at the next opening.
TEST_F(ScheduleWindowsTest, TheEditorKeepsItsSeriesLengthBetweenOpenings) {
  Install("1927", "AL", "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\");
  const auto lengthList = [](QWidget& w) -> QComboBox* {
    for (QComboBox* box : w.findChildren<QComboBox*>())
      if (box->count() == 162) return box;
    return nullptr;
  };
  EXPECT_TRUE(OnModal<ScheduleEditorWindow>(
      [&](ScheduleEditorWindow& editor) {
        QComboBox* length = lengthList(editor);
        ASSERT_NE(length, nullptr);
        EXPECT_EQ(length->currentText(), " 3");
        length->setCurrentIndex(5);
        editor.reject();
      },
      [] { OpenScheduleEditor(nullptr); }));
  EXPECT_TRUE(OnModal<ScheduleEditorWindow>(
      [&](ScheduleEditorWindow& editor) {
        QComboBox* length = lengthList(editor);
        ASSERT_NE(length, nullptr);
        EXPECT_EQ(length->currentText(), " 6");
        editor.reject();
      },
      [] { OpenScheduleEditor(nullptr); }));
}

// The longest date stands whole in the day grid's first heading (it was cut
// to "eptember :"); a short one leaves the column its own width.
TEST_F(ScheduleWindowsTest, TheDayGridsDateHeadingStandsWhole) {
  const auto editor = OpenEditorOn1927();
  ScheduleEditorWindow& window = *editor;
  window.show();
  const int aprilWidth = window.Grid()->columnWidth(0);
  window.ShowDate(9, 30);
  QApplication::processEvents();
  QHeaderView* header = window.Grid()->horizontalHeader();
  const QString heading = window.Grid()->horizontalHeaderItem(0)->text();
  ASSERT_EQ(heading, "September 30");
  EXPECT_LE(header->fontMetrics().horizontalAdvance(heading), window.Grid()->columnWidth(0) - 4);
  Save(&window, "schedule-editor-september");
  window.ShowDate(4, 12);
  EXPECT_EQ(window.Grid()->columnWidth(0), aprilWidth);
}

// The calendar's own month arrows take the new month's day 1 and show its
// games, as a click on that day does; the pointer's next move over the
// window hands the focus to the visitor list.
TEST_F(ScheduleWindowsTest, PagingTheCalendarShowsTheNewMonthsFirstDay) {
  const auto editor = OpenEditorOn1927();
  ScheduleEditorWindow& window = *editor;
  ASSERT_EQ(window.Month(), 4);
  const auto headingNow = [&] { return window.Grid()->horizontalHeaderItem(0)->text().toStdString(); };
  auto* next = window.Calendar()->findChild<QToolButton*>("qt_calendar_nextmonth");
  auto* previous = window.Calendar()->findChild<QToolButton*>("qt_calendar_prevmonth");
  ASSERT_NE(next, nullptr);
  ASSERT_NE(previous, nullptr);
  next->click();
  EXPECT_EQ(window.Month(), 5);
  EXPECT_EQ(window.Day(), 1);
  // The chosen date is the league's current date.
  EXPECT_EQ(engine::TheGame().Today.month, 5);
  EXPECT_EQ(engine::TheGame().Today.day, 1);
  EXPECT_EQ(window.Calendar()->selectedDate(), QDate(1927, 5, 1));
  EXPECT_EQ(headingNow(), "May 1");
  int games = 0;
  for (int g = 1; g <= league::League().schedule.ScheduleCount; ++g) {
    const auto& game = league::League().schedule.ScheduleTable[static_cast<std::size_t>(g)];
    if (game.Get(sg::Month) == 5 && game.Get(sg::Day) == 1) ++games;
  }
  EXPECT_EQ(window.Grid()->rowCount(), games);
  Save(&window, "schedule-editor-paged");
  previous->click();
  EXPECT_EQ(window.Month(), 4);
  EXPECT_EQ(window.Day(), 1);
  EXPECT_EQ(headingNow(), "April 1");
  window.setFocus();
  // The pointer moves over the window's background, the page inside its scroll area.
  QWidget* background = window.findChild<QScrollArea*>("ScrollingPage")->widget();
  ASSERT_TRUE(background->hasMouseTracking());
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), background->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(background, &move);
  EXPECT_EQ(window.focusWidget(), window.findChild<QListWidget*>("TEAMList1"));
}

// Tools > "Export CSV Schedule" hands the games to the CSV export window,
// which writes them into the league folder; the file reads back as the
// same games.
TEST_F(ScheduleWindowsTest, TheCsvExportGoesThroughTheExportWindowAndImportsBack) {
  const auto editor = OpenEditorOn1927();
  ScheduleEditorWindow& window = *editor;
  const int games = league::League().schedule.ScheduleCount;
  QAction* item = nullptr;
  for (QAction* a : window.findChildren<QAction*>())
    if (a->text() == "Export CSV Schedule") item = a;
  ASSERT_NE(item, nullptr);
  bool saved = false;
  QTimer::singleShot(0, [&] {
    auto* csv = dynamic_cast<CsvWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(csv, nullptr);
    EXPECT_EQ(csv->Grid().Rows, games);
    Save(csv, "schedule-csv-export");
    saved = csv->Save("exported");
  });
  item->trigger();
  ASSERT_TRUE(saved);
  const std::filesystem::path file = platform::HostPath(league::League().folders.LeagueFolder + "exported.csv");
  std::ifstream in(file);
  std::string first;
  std::getline(in, first);
  const auto& g1 = league::League().schedule.ScheduleTable[1];
  EXPECT_EQ(first.substr(0, first.find(',')), std::to_string(g1.Get(sg::Month))) << first;
  const season::ScheduleImport back = season::ImportScheduleCsvFile(file);
  EXPECT_TRUE(back.done) << back.message;
  EXPECT_EQ(back.games, games);
}

// Tools carries "Txt File", which does nothing, after the CSV export; each
// message of the editor is its own title; and "Computer Generate Schedule"
// first writes the schedule in table order, not by date.
TEST_F(ScheduleWindowsTest, TheToolsTxtItemTheMessagesTitlesAndTheWriteBeforeTheScheduler) {
  const auto editor = OpenEditorOn1927();
  ScheduleEditorWindow& window = *editor;
  QStringList tools;
  for (QAction* a : window.findChildren<QAction*>())
    if (!a->text().isEmpty() && !a->menu()) tools << a->text();
  const auto csv = tools.indexOf("Export CSV Schedule");
  ASSERT_GE(csv, 0);
  ASSERT_EQ(tools.value(csv + 1), "Txt File");
  EXPECT_FALSE(tools.contains("Computer Schedule")) << "the simple scheduler is opened by nothing";
  const int games = league::League().schedule.ScheduleCount;
  const std::string file = league::League().folders.LeagueFolder + league::League().schedule.ScheduleFileName;
  const auto before = platform::ReadWholeFile(platform::HostPath(file));
  for (QAction* a : window.findChildren<QAction*>())
    if (a->text() == "Txt File") a->trigger();
  EXPECT_EQ(platform::ReadWholeFile(platform::HostPath(file)), before) << "it writes nothing";
  EXPECT_EQ(league::League().schedule.ScheduleCount, games);

  window.AddSeriesCommand();  // no clubs chosen
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back(), "You must select both a Visiting and Home team");
  EXPECT_EQ(dialogs.titles.back(), dialogs.messages.back());

  // A game added at the table's end on a date before all others.
  window.ShowDate(4, 2);
  window.ChooseSeries(1, 2, 1);
  window.AddSeriesCommand();
  ASSERT_EQ(league::League().schedule.ScheduleCount, games + 1);
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  for (QAction* a : window.findChildren<QAction*>())
    if (a->text() == "Computer &Generate Schedule") a->trigger();
  const auto written = platform::ReadWholeFile(platform::HostPath(file));
  ASSERT_TRUE(written.has_value());
  ASSERT_EQ(written->size(), static_cast<std::size_t>(games + 1) * sg::kRecordLength);
  records::ScheduleGameRecord first, last;
  std::copy_n(written->begin(), sg::kRecordLength, first.bytes.begin());
  std::copy_n(written->end() - sg::kRecordLength, sg::kRecordLength, last.bytes.begin());
  EXPECT_NE(first.Get(sg::Day), 2) << "the table's first game first";
  EXPECT_EQ(last.Get(sg::Month), 4);
  EXPECT_EQ(last.Get(sg::Day), 2) << "the added game last, where the table holds it";
}

// "Modify Game Location": the parks by name in character-code order, none
// whose name begins "ZZZ" and no park past the first not in use; a double
// click asks first and, on Yes, stores the park in the game.
TEST_F(ScheduleWindowsTest, TheGameLocationWindowListsTheParksByNameAndStoresTheOneChosen) {
  Install("1927", "AL", "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\");
  league::LoadSchedule();
  GameLocationDialog window(nullptr, 1);
  window.show();
  EXPECT_EQ(window.windowTitle().toStdString(), "Modify Game Location");
  QListWidget* parks = window.findChild<QListWidget*>("ParkList");
  ASSERT_NE(parks, nullptr);
  ASSERT_GT(parks->count(), 1);
  for (int r = 1; r < parks->count(); ++r) {
    const std::string before = parks->item(r - 1)->text().toStdString(), now = parks->item(r)->text().toStdString();
    EXPECT_LE(before, now) << r;
    EXPECT_NE(now.rfind("ZZZ", 0), 0u) << now;
    EXPECT_NE(now.rfind("No Name", 0), 0u) << now;
  }
  Save(&window, "game-location");
  const int kept = league::League().schedule.ScheduleTable[1].Get(sg::ParkNumber);
  dialogs.useDefault = false;
  dialogs.answer = false;
  EXPECT_FALSE(window.ChooseRow(3));
  EXPECT_EQ(dialogs.questions.back(), "Warning:Are you sure you want to change the park for this game?");
  EXPECT_EQ(league::League().schedule.ScheduleTable[1].Get(sg::ParkNumber), kept);
  dialogs.answer = true;
  EXPECT_TRUE(window.ChooseRow(3));
  const auto choices = season::GameParkChoices();
  ASSERT_GT(choices.size(), 3u);
  EXPECT_EQ(league::League().schedule.ScheduleTable[1].Get(sg::ParkNumber), choices[3].park);
  EXPECT_EQ(league::Game().ParkIndex, choices[3].park) << "the chosen park is the current park too";
  // Kept between showings: a later one takes its game and lists the parks once, read afresh.
  window.Activate(2);
  EXPECT_EQ(parks->count(), static_cast<int>(choices.size()));
  EXPECT_TRUE(window.ChooseRow(4));
  EXPECT_EQ(league::League().schedule.ScheduleTable[2].Get(sg::ParkNumber), choices[4].park);
}

// The CSV import window shows the format it reads and replaces the schedule
// with the file's games; the simple scheduler's window builds a season and
// its breakdown by club.
TEST_F(ScheduleWindowsTest, TheCsvImportAndTheSimpleSchedulerWindows) {
  Install("1927", "AL", "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\");
  league::LoadSchedule();
  const int seasonGames = league::League().schedule.ScheduleCount;
  const std::filesystem::path folder = drive.Drive('C') / "csv";
  std::filesystem::create_directories(folder);
  {
    std::ofstream csv(folder / "two.csv");
    csv << "April,12,D,New York,Boston\n4,13,n,Boston,New York\n";
  }
  {
    std::ofstream odd(folder / "odd.txt");
    odd << "April,12,D,New York\n";
  }
  // The window opens on another folder; its drive and folder lists lead to the files.
  std::filesystem::create_directories(drive.Drive('C') / "elsewhere");
  CsvScheduleImportWindow import(nullptr, (drive.Drive('C') / "elsewhere").string());
  import.show();
  for (const char* text : {"Required File Format:", " Month, Day,D/N, Visitor, Home", "File Format Notes:"}) {
    bool shown = false;
    for (QLabel* l : import.findChildren<QLabel*>()) shown = shown || l->text().toStdString() == text;
    EXPECT_TRUE(shown) << text;
  }
  auto* drives = import.findChild<QComboBox*>("Drive1");
  auto* dirs = import.findChild<QListWidget*>("Dir1");
  auto* files = import.findChild<QListWidget*>("File1");
  ASSERT_NE(drives, nullptr);
  ASSERT_NE(dirs, nullptr);
  ASSERT_NE(files, nullptr);
  EXPECT_GE(drives->count(), 1);
  EXPECT_EQ(files->count(), 0);
  const auto enter = [&](const QString& name) {
    const auto found = dirs->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    emit dirs->itemActivated(found.front());
  };
  enter("..\\");
  enter("csv");
  ASSERT_EQ(files->count(), 2);
  const std::string shownFolder = import.Folders()->Folder();
  EXPECT_EQ(platform::HostPath(shownFolder), folder) << shownFolder;
  Save(&import, "csv-import");
  dialogs.useDefault = false;
  dialogs.answer = true;
  files->setCurrentItem(files->findItems("odd.txt", Qt::MatchExactly).front());
  EXPECT_FALSE(import.Import());
  EXPECT_EQ(dialogs.messages.back(), "This file is not in the proper format!");
  EXPECT_EQ(dialogs.titles.back(), "This file is not in the proper format!");
  files->setCurrentItem(files->findItems("two.csv", Qt::MatchExactly).front());
  ASSERT_TRUE(import.Import());
  ASSERT_EQ(shownFolder.back(), '\\');
  // The folder as its list names it, without the closing backslash the template's question keeps.
  EXPECT_EQ(dialogs.questions.back(), "Import two.csv from " + shownFolder.substr(0, shownFolder.size() - 1) + "?");
  EXPECT_EQ(dialogs.messages.back(), "Imported 2 games!");
  EXPECT_EQ(dialogs.titles.back(), "");
  EXPECT_EQ(league::League().schedule.ScheduleCount, 2);
  // The editor is left on the date of the last game examined.
  EXPECT_EQ(import.ExaminedMonth(), 4);
  EXPECT_EQ(import.ExaminedDay(), 13);
  // Started from a folder on no drive the data root maps, the lists stand on the program folder.
  CsvScheduleImportWindow outside(nullptr, std::filesystem::temp_directory_path().string());
  EXPECT_EQ(outside.Folders()->Folder().substr(0, 3), "C:\\");
  EXPECT_EQ(platform::HostPath(outside.Folders()->Folder()), platform::HostPath(league::ProgramFolderPath()));
  EXPECT_GT(outside.Folders()->Folders()->count(), 0) << "its folder above and its own folders are listed";

  // The league's own schedule file as a template: its games come back, the clubs dealt anew.
  const std::filesystem::path sked = platform::HostPath(league::League().folders.LeagueFolder + season::ScheduleFileName());
  std::filesystem::copy_file(sked, folder / "season.SKD");
  // The CSV import above is in memory only; the template import writes the league's file at once.
  TemplateImportWindow templates(nullptr, folder.string());
  templates.show();
  auto* found = templates.findChild<QListWidget*>("File1");
  ASSERT_NE(found, nullptr);
  ASSERT_NE(templates.findChild<QComboBox*>("Drive1"), nullptr);
  ASSERT_NE(templates.findChild<QListWidget*>("Dir1"), nullptr);
  ASSERT_EQ(found->count(), 1);
  Save(&templates, "template-import");
  emit found->itemClicked(found->item(0));
  std::string asked = templates.Folders()->Folder();
  if (asked.size() > 3 && asked.back() == '\\') asked.pop_back();
  EXPECT_EQ(dialogs.questions.back(), "Import schedule season.SKD from " + asked + "\\?");
  EXPECT_EQ(dialogs.irreversibleQuestions.back(), dialogs.questions.back()) << "asked under the stop mark";
  EXPECT_EQ(dialogs.messages.back(), "Schedule import complete.");
  EXPECT_EQ(dialogs.titles.back(), "Schedule import complete.");
  EXPECT_FALSE(templates.isVisible()) << "the import closes the window";
  EXPECT_EQ(league::League().schedule.ScheduleCount, seasonGames);
  league::League().schedule.ScheduleCount = 0;
  league::LoadSchedule();
  EXPECT_EQ(league::League().schedule.ScheduleCount, seasonGames) << "read back from the league's file";

  SimpleSchedulerWindow simple(nullptr);
  simple.show();
  EXPECT_EQ(simple.windowTitle().toStdString(), "Computer Schedule");
  auto* games = simple.findChild<QLineEdit*>("GAMETEXT");
  ASSERT_NE(games, nullptr);
  EXPECT_EQ(games->text().toStdString(), "162");
  games->setText("154");
  Save(&simple, "computer-schedule");
  // Nothing opens the window; its build shows the breakdown itself.
  struct Shown : reports::ReportPresenter {
    void ShowReportWindow() override { ++count; }
    bool OpenDocument(const std::filesystem::path&) override { return ++count, true; }
    int count = 0;
  } viewer;
  std::optional<platform::ScopedBinding<reports::ReportPresenter>> viewerBound;
  viewerBound.emplace(reports::ReportPresenterBinding(), viewer);
  ASSERT_TRUE(simple.Build());
  EXPECT_EQ(viewer.count, 1);
  viewerBound.reset();
  EXPECT_GT(league::League().schedule.ScheduleCount, 500);
  ASSERT_FALSE(simple.Breakdown().empty());
  EXPECT_EQ(simple.Breakdown().front(), "Schedule Breakdown By Team");
  for (const char* over : {"200", "199.5"}) {
    games->setText(over);
    EXPECT_FALSE(simple.Build()) << over;
    EXPECT_EQ(dialogs.messages.back(), "A maximum of 199 games may be scheduled!") << over;
  }
  // However many more: refused, the schedule kept, not built of the lists alone.
  const int kept = league::League().schedule.ScheduleCount;
  games->setText("1620");
  EXPECT_FALSE(simple.Build());
  EXPECT_EQ(dialogs.messages.back(), "A maximum of 199 games may be scheduled!");
  EXPECT_EQ(league::League().schedule.ScheduleCount, kept);
}

TEST_F(ScheduleWindowsTest, ThePlayoffWindowShowsThe2019Bracket) {
  Install("2019", "", "C:\\vantrel-data\\baseball\\Seasons\\BB2019MajorLeagues\\");
  league::LoadPlayoffs();
  // Houston, Cleveland, New York, Minnesota, Oakland; Los Angeles, Washington, Milwaukee, Arizona, Chicago.
  std::vector<int> top, bottom;
  for (int t = 1; t <= 80; ++t) {
    if (!season::ClubActive(t)) continue;
    (t <= 40 ? top : bottom).push_back(t);
  }
  top.resize(5);
  bottom.resize(5);
  ASSERT_EQ(season::SeedPlayoffBlock(1, top, bottom), "");
  for (int round = 1; round <= 4; ++round)
    ASSERT_EQ(season::SetPlayoffRoundLength(1, round, round == 1 ? 1 : round == 2 ? 3 : 4), "");
  PlayoffWindow window;
  window.Activate();
  // A club seeded twice: refused under the critical mark, titled as the text gives it.
  window.Seed(6, top[0]);
  window.PairCommand();
  ASSERT_FALSE(dialogs.errors.empty());
  EXPECT_NE(dialogs.errors.back().find(" is seeded more than once or in more than one bracket!"), std::string::npos);
  EXPECT_EQ(dialogs.titles.back(), "A team may only be seeded once!");
  window.Seed(6, 0);
  window.PairCommand();
  window.show();
  EXPECT_TRUE(window.findChild<QPushButton*>("GameCommand2")->isEnabled()) << "series 2 is paired";
  // The paint leaves the playoff round of the last series it shows a club in (12, round 2).
  EXPECT_EQ(season::Posting().PlayoffRound, 2);
  const auto label = [&window](const char* name) { return window.findChild<QLabel*>(name)->geometry(); };
  EXPECT_EQ(window.findChild<QLabel*>("HomeLabel9")->text().isEmpty(), false);  // the first seed waits in series 9
  // Each series' labels and buttons at their own places: a later round's series
  // to the right of, and halfway down between, the two that feed it.
  EXPECT_GT(label("VisitorLabel9").left(), label("VisitorLabel1").right());
  EXPECT_EQ(label("VisitorLabel9").top(), (label("VisitorLabel1").top() + label("VisitorLabel2").top()) / 2);
  EXPECT_EQ(label("HomeLabel9").top(), label("VisitorLabel9").bottom() + 1);
  EXPECT_NE(window.findChild<QPushButton*>("BoxCommand15"), nullptr);
  Save(&window, "playoffs-2019");
  window.AutoCommand(2);
  const int wins = league::League().playoffs.PlayoffTable[1].Get(po::FirstEntrantWins, 2) +
                   league::League().playoffs.PlayoffTable[1].Get(po::SecondEntrantWins, 2);
  EXPECT_EQ(wins, 1);
  EXPECT_NE(season::SeriesWinner(league::League().playoffs.PlayoffTable[1], 2), 0);
  // The game just played shows in the series' detail box, one game row for a one-game round.
  ASSERT_TRUE(window.DetailBox()->isVisible());
  EXPECT_EQ(window.PlayedGames()->count(), 1);
  EXPECT_EQ(window.DetailRowsShown(), 1);
  EXPECT_EQ(season::Posting().PlayoffRound, 1) << "the detail box sets its series' round";
  Save(&window, "playoffs-2019-after-game");
  // A double click on the played game opens its box, captioned with its line; a game not played has none.
  struct CaptionSeen : reports::ReportPresenter {
    void ShowReportWindow() override {
      ReportWindow shown;
      shown.LoadReport();
      caption = shown.windowTitle().toStdString();
    }
    bool OpenDocument(const std::filesystem::path&) override { return false; }
    std::string caption;
  } presenter;
  std::optional<platform::ScopedBinding<reports::ReportPresenter>> presenterBound;
  presenterBound.emplace(reports::ReportPresenterBinding(), presenter);
  league::League().setup.GameSetup.Set(records::game_setup::BoxReportStyle, std::uint8_t{0});
  const std::size_t told = dialogs.messages.size();
  emit window.PlayedGames()->itemDoubleClicked(window.PlayedGames()->item(0));
  EXPECT_EQ(dialogs.messages.size(), told) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  EXPECT_EQ(presenter.caption, "Playoff: " + platform::RTrim(window.PlayedGames()->item(0)->text().toStdString()));
  EXPECT_TRUE(reports::Viewer().ReportHeadline.empty()) << "the caption is the one report's";
  presenterBound.reset();
  // The playoffs open on a game in progress; a stored game's box ends it.
  league::Game().GameInProgress = true;
  EXPECT_TRUE(window.OpenPlayedGameBox(1));
  EXPECT_FALSE(league::Game().GameInProgress);
  EXPECT_FALSE(window.OpenPlayedGameBox(2));
  EXPECT_EQ(dialogs.messages.back(), "Box file is not available!");
  window.DetailCommand(10);  // open: the click only closes it
  EXPECT_FALSE(window.DetailBox()->isVisible());
  league::League().playoffs.PlayoffTable[1].Set(po::SeriesMonths, 13, 10);
  window.DetailCommand(13);  // a series waiting for its clubs: no box, the next date cleared
  EXPECT_FALSE(window.DetailBox()->isVisible());
  EXPECT_EQ(league::League().playoffs.PlayoffTable[1].Get(po::SeriesMonths, 13), 0);
  window.DetailCommand(10);
  ASSERT_TRUE(window.DetailBox()->isVisible());
  EXPECT_EQ(window.DetailRowsShown(), 5);  // best of five
  {
    // Beside series 10's visitor, 60 twips under its top, or moved up to end 20 twips above the foot.
    const QRect label = window.findChild<QLabel*>("VisitorLabel10")->geometry();
    const QWidget* page = window.DetailBox()->parentWidget();
    const QRect box = window.DetailBox()->geometry();
    EXPECT_EQ(box.left(), label.left() + label.width());
    EXPECT_TRUE(box.top() == label.top() + 4 || box.top() + box.height() == page->height() - 1) << box.top() << " " << label.top();
    EXPECT_LE(box.bottom(), page->height());
  }
  // An empty series closes its Play and leaves its Auto as it was.
  EXPECT_FALSE(window.findChild<QPushButton*>("GameCommand15")->isEnabled());
  EXPECT_TRUE(window.findChild<QPushButton*>("AutoPlayCommand15")->isEnabled());
  Save(&window, "playoffs-2019-detail");
  window.SetGameDate(1, 10, 2, true);
  EXPECT_EQ(league::League().playoffs.PlayoffTable[1].Get(po::ScheduledMonths(10, 1)), 10);
  EXPECT_EQ(league::League().playoffs.PlayoffTable[1].Get(po::ScheduledDays(10, 1)), 2);
  EXPECT_EQ(league::League().playoffs.PlayoffTable[1].Get(po::NightGames(10, 1)), 1);
  window.CloseDetailBox();
  EXPECT_FALSE(window.DetailBox()->isVisible());
  // "Clear Playoffs": asked under the critical mark, then done without a word.
  const std::size_t toldBeforeClear = dialogs.messages.size();
  dialogs.useDefault = false;
  dialogs.answer = true;
  Click(window, "Clear Playoffs");
  dialogs.useDefault = true;
  ASSERT_FALSE(dialogs.irreversibleQuestions.empty());
  EXPECT_EQ(dialogs.irreversibleQuestions.back(), "Clear all pairings, results and playoff statistics?");
  EXPECT_EQ(dialogs.messages.size(), toldBeforeClear);
  EXPECT_EQ(season::SeriesWinner(league::League().playoffs.PlayoffTable[1], 2), 0);
}

// One club a half meets in the final: its home field can be swapped until the
// game, the records flag is kept, a bad date is refused by name, and a begun
// block locks its seeds.
TEST_F(ScheduleWindowsTest, TheSeedListsOfferEveryClubWhoseActiveMarkIsSet) {
  Install("2019", "", "C:\\vantrel-data\\baseball\\Seasons\\BB2019MajorLeagues\\");
  league::LoadPlayoffs();
  int clubs = 0, marked = 0;
  for (int t = 1; t <= 80; ++t) clubs += season::ClubActive(t) ? 1 : 0;
  for (int t = 1; t <= 80 && marked == 0; ++t)
    if (season::ClubActive(t)) marked = t;
  // A mark other than 1 still lists the club; only the pairing's check asks for 1.
  league::League().teams.TeamTable[static_cast<std::size_t>(marked)].Set(records::team::Active, 2);
  PlayoffWindow window;
  window.Activate();
  auto* list = window.findChild<QComboBox*>("TeamList1");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), clubs + 1);
  EXPECT_NE(list->findText(QString::fromStdString(season::ClubCity(marked))), -1);
}

TEST_F(ScheduleWindowsTest, ThePlayoffFinalsControlsThroughTheWindow) {
  Install("2019", "", "C:\\vantrel-data\\baseball\\Seasons\\BB2019MajorLeagues\\");
  league::LoadPlayoffs();
  int first = 0, second = 0;
  for (int t = 80; t >= 1; --t)
    if (season::ClubActive(t)) (t <= 40 ? first : second) = t;  // the lowest of each league
  ASSERT_EQ(season::SeedPlayoffBlock(1, {first}, {second}), "");
  ASSERT_EQ(season::SetPlayoffRoundLength(1, 4, 1), "");
  // A damaged records flag is repaired in the block shown only.
  league::League().playoffs.PlayoffTable[1].Set(po::UpdateRecords, 7);
  league::League().playoffs.PlayoffTable[2].Set(po::UpdateRecords, 7);
  PlayoffWindow window;
  window.Activate();
  EXPECT_EQ(league::League().playoffs.PlayoffTable[1].Get(po::UpdateRecords), 0);
  EXPECT_EQ(league::League().playoffs.PlayoffTable[2].Get(po::UpdateRecords), 7);
  league::League().playoffs.PlayoffTable[2].Set(po::UpdateRecords, 0);
  window.PairCommand();
  window.show();
  auto& block = league::League().playoffs.PlayoffTable[1];
  ASSERT_EQ(block.Get(po::FirstEntrants, 15), first);
  auto* swap = window.findChild<QPushButton*>("SwapHomeIceAdvantageCommand");
  ASSERT_NE(swap, nullptr);
  EXPECT_TRUE(swap->isVisible());
  // The home column in the home club's colours.
  const QColor back = window.findChild<QLabel*>("HomeLabel15")->palette().color(QPalette::Window);
  const auto stored = static_cast<std::uint32_t>(league::ClubFaceOf(first).background);
  EXPECT_EQ(back, QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF));
  // One label a slot: a blank, the city and the wins with their leading blank.
  EXPECT_EQ(window.findChild<QLabel*>("HomeLabel15")->text().toStdString(), " " + season::ClubCity(first) + " 0");
  swap->click();
  EXPECT_EQ(block.Get(po::WindowFlag), 1);
  EXPECT_EQ(block.Get(po::FirstEntrants, 15), second) << "the bottom half's club hosts the final";

  auto* records = window.findChild<QCheckBox*>("PlayoffRecordsCheck");
  ASSERT_NE(records, nullptr);
  records->click();
  league::LoadPlayoffs();  // read back from the file
  EXPECT_EQ(league::League().playoffs.PlayoffTable[1].Get(po::UpdateRecords), 1);

  block.Set(po::ScheduledMonths(15, 1), 2);
  block.Set(po::ScheduledDays(15, 1), 30);
  window.AutoCommand(15);
  EXPECT_EQ(dialogs.messages.back(), "Invalid Game 1 Date!");
  EXPECT_EQ(block.Get(po::FirstEntrantWins, 15) + block.Get(po::SecondEntrantWins, 15), 0);
  block.Set(po::ScheduledMonths(15, 1), 10);
  block.Set(po::ScheduledDays(15, 1), 20);
  window.AutoCommand(15);
  EXPECT_NE(season::SeriesWinner(block, 15), 0);
  EXPECT_FALSE(swap->isVisible());
  EXPECT_FALSE(window.findChild<QComboBox*>("TeamList1")->isEnabled()) << "a begun block keeps its seeds";
  EXPECT_FALSE(window.findChild<QPushButton*>("PairingsCommand")->isEnabled());
  Save(&window, "playoffs-final-played");

  // The series formats once a game is played: the patterns locked, the roster
  // limit not; a choice closed without Ok is dropped by the next load, Ok saves it.
  const int limitBefore = league::EditedRules().Get(lr::PlayOffRosterLimitIndex);
  // Kept between openings: the same dialog each time, showing the stored limit.
  QWidget* formats = nullptr;
  int limitShown = -1;
  const auto chooseLimit = [&window, &formats, &limitShown](int entry, bool ok, bool* patternsLocked) {
    QTimer::singleShot(0, [=, &formats, &limitShown] {
      auto* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      if (formats) {
        EXPECT_EQ(dialog, formats);
      }
      formats = dialog;
      const auto boxes = dialog->findChildren<QComboBox*>();
      ASSERT_EQ(boxes.size(), 5);
      limitShown = boxes[4]->currentIndex();
      *patternsLocked = !boxes[0]->isEnabled() && !boxes[1]->isEnabled() && boxes[4]->isEnabled();
      boxes[4]->setCurrentIndex(entry);
      emit boxes[4]->activated(entry);
      EXPECT_EQ(dialog->findChild<QPushButton*>()->text(), "Ok");
      if (ok) dialog->findChild<QPushButton*>()->click();
      else static_cast<QDialog*>(dialog)->reject();
    });
    window.FormatsCommand();
  };
  bool locked = false;
  chooseLimit(1, false, &locked);
  EXPECT_TRUE(locked);
  EXPECT_EQ(league::EditedRules().Get(lr::PlayOffRosterLimitIndex), 1) << "held in memory";
  league::LoadLeagueRules();
  EXPECT_EQ(league::EditedRules().Get(lr::PlayOffRosterLimitIndex), limitBefore) << "never written";
  chooseLimit(1, true, &locked);
  EXPECT_EQ(limitShown, limitBefore) << "the unsaved choice was dropped at the next showing";
  league::LoadLeagueRules();
  EXPECT_EQ(league::EditedRules().Get(lr::PlayOffRosterLimitIndex), 1) << "15 players, saved by Ok";
  chooseLimit(0, false, &locked);
  EXPECT_EQ(limitShown, 1) << "the saved choice shown at the next showing";
  league::LoadLeagueRules();

  // Choosing another block loads the playoffs, whose rules move a decided series' winner on.
  auto& other = league::League().playoffs.PlayoffTable[2];
  other.Set(po::FirstEntrants, 1, first);
  other.Set(po::SecondEntrants, 1, second);
  other.Set(po::FirstEntrantWins, 1, 4);
  window.findChild<QComboBox*>("BracketList")->setCurrentIndex(1);
  EXPECT_EQ(league::League().playoffs.PlayoffTable[2].Get(po::FirstEntrants, 9), first);
  window.findChild<QComboBox*>("BracketList")->setCurrentIndex(0);

  // Exit closes an open detail box first, then the window, keeping the flag.
  ASSERT_TRUE(window.DetailBox()->isVisible());
  window.ExitCommand();
  EXPECT_FALSE(window.DetailBox()->isVisible());
  EXPECT_TRUE(window.isVisible());
  window.ExitCommand();
  EXPECT_FALSE(window.isVisible());
  league::LoadPlayoffs();
  EXPECT_EQ(league::League().playoffs.PlayoffTable[1].Get(po::UpdateRecords), 1);
}

TEST_F(ScheduleWindowsTest, TheComputerSchedulerPlansThe2019SeasonForApproval) {
  Install("2019", "", "C:\\vantrel-data\\baseball\\Seasons\\BB2019MajorLeagues\\");
  league::LoadSchedule();
  ComputerSchedulerWindow window;
  window.Activate(true);
  window.show();
  EXPECT_EQ(window.TotalLabel()->text(), "162");
  EXPECT_EQ(window.Chosen(0, 3), 27);
  EXPECT_TRUE(window.WarningLabel()->isHidden());
  Save(&window, "computer-scheduler-2019");
  window.Choose(0, 3, 34);
  EXPECT_FALSE(window.WarningLabel()->isHidden());
  EXPECT_FALSE(window.CreateScheduleCommand()) << "a visible warning refuses the run";
  EXPECT_EQ(dialogs.messages.size(), 1u);
  window.Choose(0, 3, 27);
  // Cancelled: the schedule is untouched; approved: it is built in memory.
  const int before = league::League().schedule.ScheduleCount;
  EXPECT_TRUE(OnModal<ScheduleApprovalWindow>(
      [](ScheduleApprovalWindow& approval) {
        EXPECT_EQ(approval.CountLabel()->text(), " 2430 of 2430 Scheduled ");
        EXPECT_EQ(approval.WeeksLabel()->text().trimmed().endsWith("Weeks"), true);
        const int row = approval.RowOf(1);
        EXPECT_GT(row, 0);
        if (row > 0) {
          EXPECT_EQ(approval.Grid()->item(row, 1)->text(), "162");
        }
        Save(&approval, "schedule-approval-2019");
        approval.ChooseView(1);
        Save(&approval, "schedule-approval-2019-road-home");
        Click(approval, "Cancel");
      },
      [&] { EXPECT_FALSE(window.CreateScheduleCommand()); }));
  EXPECT_EQ(league::League().schedule.ScheduleCount, before);
  // Kept for the run: the next plan is shown in the view chosen last.
  EXPECT_TRUE(OnModal<ScheduleApprovalWindow>(
      [](ScheduleApprovalWindow& approval) {
        auto* view = approval.findChild<QComboBox*>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->currentText(), "Road - Home");
        EXPECT_EQ(approval.CountLabel()->text(), " 2430 of 2430 Scheduled ");
        Click(approval, "Approve");
      },
      [&] { EXPECT_TRUE(window.CreateScheduleCommand()); }));
  EXPECT_EQ(league::League().schedule.ScheduleCount, 2430);

  // The gaps between blocks of clubs are 250 twips wide and 200 high (16 and
  // 13 pixels), narrower than the style's least section; with club 1 not in
  // use a gap column still follows " Div", while no gap row leads the grid.
  league::League().teams.TeamTable[1].Set(records::team::Active, 0);
  ScheduleApprovalWindow approval(season::SeasonPlan{}, 162);
  const QTableWidget* grid = approval.Grid();
  EXPECT_EQ(grid->columnWidth(5), 250 / 15);
  EXPECT_EQ(grid->item(0, 6)->text().trimmed().isEmpty(), false) << "club 2 follows the gap";
  EXPECT_EQ(approval.RowOf(2), 1);
  int gapRows = 0;
  for (int r = 1; r < grid->rowCount(); ++r) gapRows += grid->rowHeight(r) == 200 / 15;
  EXPECT_GT(gapRows, 0);
  // The gap row's city cell is the fixed column's black; with club 80 in use
  // the grid's last column, never filled, is one more gap.
  for (int r = 1; r < grid->rowCount(); ++r)
    if (grid->rowHeight(r) == 200 / 15) {
      ASSERT_NE(grid->item(r, 0), nullptr);
      EXPECT_EQ(grid->item(r, 0)->background().color(), QColor(Qt::black));
    }
  league::League().teams.TeamTable[80].Set(records::team::Active, 1);
  approval.DisplayGrid();
  EXPECT_EQ(grid->columnWidth(grid->columnCount() - 1), 250 / 15);
  EXPECT_TRUE(grid->item(0, grid->columnCount() - 1)->text().isEmpty());
  league::LoadLeagueTeams();
}

// The scheduler is kept for the run: opened again through its opener, which
// asks for the default choices, it still has the 2-game series chosen.
TEST_F(ScheduleWindowsTest, TheComputerSchedulerKeepsItsTwoGameChoiceBetweenOpenings) {
  Install("2019", "", "C:\\vantrel-data\\baseball\\Seasons\\BB2019MajorLeagues\\");
  league::LoadSchedule();
  QWidget owner;
  int chosen = -1;
  EXPECT_TRUE(OnModal<ComputerSchedulerWindow>(
      [&](ComputerSchedulerWindow& w) {
        w.setProperty("seen", true);
        chosen = w.Chosen(0, 2) + 1;
        w.Choose(0, 2, chosen);
        Click(w, "Cancel");
      },
      [&] { EXPECT_FALSE(OpenComputerScheduler(&owner)); }));
  EXPECT_TRUE(OnModal<ComputerSchedulerWindow>(
      [&](ComputerSchedulerWindow& w) {
        EXPECT_TRUE(w.property("seen").toBool()) << "the window of the first opening";
        EXPECT_EQ(w.Chosen(0, 2), chosen);
        Click(w, "Cancel");
      },
      [&] { EXPECT_FALSE(OpenComputerScheduler(&owner)); }));
}

TEST_F(ScheduleWindowsTest, TheDeveloperSchedulerShowsItsTotalsAndBuilds) {
  Install("1927", "AL", "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\");
  league::LoadSchedule();
  DeveloperSchedulerWindow window;
  window.Activate();
  window.show();
  EXPECT_EQ(window.TotalLabel()->text(), "126");  // 21 home series of a 1927 league
  EXPECT_FALSE(window.InterleagueCheck()->isEnabled());
  Save(&window, "developer-scheduler-1927");
  window.HideNotice();
  window.Choose(24, 3, 0);  // 25 home series, three round robins of 8 clubs
  EXPECT_EQ(window.TotalLabel()->text(), "150");
  EXPECT_EQ(window.DivisionalLabel()->text(), "126");
  // The plan comes for approval against the 150 games chosen: the round
  // robins chosen hold the 126 divisional games of each club.
  EXPECT_TRUE(OnModal<ScheduleApprovalWindow>(
      [](ScheduleApprovalWindow& approval) {
        EXPECT_EQ(approval.CountLabel()->text(), " 504 of 600 Scheduled ");
        Click(approval, "Approve");
      },
      [&] { EXPECT_TRUE(window.CreateScheduleCommand()); }));
  EXPECT_GT(league::League().schedule.ScheduleCount, 0);
}

// The developer tools' misc check opens the same window as the developer
// menu: activated on the league, the four-game tip on the four-game choice only.
TEST_F(ScheduleWindowsTest, TheMiscCheckOpensTheDeveloperSchedulerActivated) {
  Install("1927", "AL", "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\");
  league::LoadSchedule();
  EXPECT_TRUE(OnModal<DeveloperSchedulerWindow>(
      [](DeveloperSchedulerWindow& window) {
        EXPECT_EQ(window.windowTitle(), "Computer Scheduler");
        EXPECT_EQ(window.TotalLabel()->text(), "126");  // the 1927 league's 21 home series, not the designed 162
        EXPECT_FALSE(window.InterleagueCheck()->isEnabled());
        for (QLabel* label : window.findChildren<QLabel*>()) {
          if (label->text() == "3 Game Series'") {
            EXPECT_TRUE(label->toolTip().isEmpty());
          }
          if (label->text() == "4 Game Series'") {
            EXPECT_FALSE(label->toolTip().isEmpty());
          }
        }
        window.reject();
      },
      [] { EXPECT_TRUE(devtools::OpenDevtoolWindow(halvar::devtools::DevtoolWindow::OlderScheduler, nullptr)); }));
}

TEST_F(ScheduleWindowsTest, TheGameSetUpChoosesClubsParkAndDate) {
  Install("1927", "AL", "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\");
  league::LoadParks();
  engine::TheGame().Today.month = 6;
  engine::TheGame().Today.day = 12;
  ExhibitionWindow window(season::SpecialGameKind::League);
  window.Activate(season::SpecialGameKind::League);
  // A league game leaves the league date as it stood.
  EXPECT_EQ(engine::TheGame().Today.month, 6);
  EXPECT_EQ(engine::TheGame().Today.day, 12);
  window.show();
  ASSERT_EQ(window.TeamList(1)->count(), 8);
  EXPECT_EQ(window.SideLabel(1)->text(), "Visiting Team");
  window.TeamList(1)->setCurrentRow(0);
  window.TeamList(2)->setCurrentRow(0);
  EXPECT_EQ(window.Choice().visitor, window.Choice().home);
  EXPECT_TRUE(window.SideLabel(2)->text().startsWith("1927 "));
  EXPECT_FALSE(window.CheckPlay());
  EXPECT_EQ(dialogs.messages.back(), "Visiting and Home teams must be different!");
  window.TeamList(2)->setCurrentRow(1);
  window.SetDate(5, 1);
  // Night games are offered in 1927 as in any season.
  EXPECT_TRUE(window.findChild<QRadioButton*>("NightOption")->isEnabled());
  window.SetNight(true);
  EXPECT_TRUE(window.Choice().night);
  window.SetNight(false);
  EXPECT_TRUE(window.CheckPlay());
  EXPECT_FALSE(window.Choice().night);
  EXPECT_EQ(window.Choice().month, 5);
  EXPECT_EQ(window.Choice().day, 1);
  EXPECT_NE(window.Choice().park, 0) << "the home club's park is chosen";
  // A pitcher's line: name, wins, losses, two blanks, then the earned run average unpadded ("##0.00").
  const season::TeamSummary summary = season::SpecialGameTeamSummary(2, window.Choice().home);
  ASSERT_FALSE(summary.pitchers.empty());
  EXPECT_EQ(summary.pitchers[0].substr(18, 2), "  ");
  EXPECT_NE(summary.pitchers[0][20], ' ') << summary.pitchers[0];
  Save(&window, "exhibition-1927");
}

// The game set-up is hidden by Cancel and kept: at the next opening the day
// or night game and a league game's date are as chosen last, and the
// exhibition opens on April 1; the close box unloads it.
TEST_F(ScheduleWindowsTest, TheGameSetUpKeepsItsChoicesAfterCancelButNotAfterTheCloseBox) {
  Install("2019", "", "C:\\vantrel-data\\baseball\\Seasons\\BB2019MajorLeagues\\");
  QWidget owner;
  const auto open = [&](season::SpecialGameKind kind, const std::function<void(ExhibitionWindow&)>& act) {
    EXPECT_TRUE(OnModal<ExhibitionWindow>(act, [&] { OpenExhibitionWindow(&owner, kind); }));
  };
  const auto cancel = [](ExhibitionWindow& w) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
      if (b->text() == "&Cancel") b->click();
  };
  open(season::SpecialGameKind::League, [&](ExhibitionWindow& w) {
    EXPECT_TRUE(w.Choice().night) << "a night game at first";
    w.setProperty("seen", true);
    w.SetDate(6, 5);
    w.SetNight(false);
    cancel(w);
  });
  open(season::SpecialGameKind::League, [&](ExhibitionWindow& w) {
    EXPECT_TRUE(w.property("seen").toBool()) << "the window of the first opening";
    EXPECT_EQ(w.Choice().month, 6);
    EXPECT_EQ(w.Choice().day, 5);
    EXPECT_FALSE(w.Choice().night);
    cancel(w);
  });
  open(season::SpecialGameKind::Exhibition, [&](ExhibitionWindow& w) {
    EXPECT_EQ(w.windowTitle(), "Choose Teams For An Exhibition Game.");
    EXPECT_EQ(w.Choice().month, 4);
    EXPECT_EQ(w.Choice().day, 1);
    EXPECT_FALSE(w.Choice().night);
    w.close();
  });
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  open(season::SpecialGameKind::League, [&](ExhibitionWindow& w) {
    EXPECT_FALSE(w.property("seen").toBool()) << "built anew after the close box";
    EXPECT_TRUE(w.Choice().night);
    cancel(w);
  });
}

// An exhibition window opens the league date on April 1; a date click makes
// the calendar's date, year too, the league date; an exhibition's Play then
// sets the year to the lowest-numbered active club's season, which the game
// keeps and the scorecard and play-by-play name.
TEST_F(ScheduleWindowsTest, TheExhibitionsDateTakesTheCalendarsYearThenTheFirstActiveClubs) {
  Install("1927", "AL", "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\");
  league::LoadParks();
  engine::TheGame().Today.month = 6;
  engine::TheGame().Today.day = 12;
  ExhibitionWindow window(season::SpecialGameKind::Exhibition);
  window.Activate(season::SpecialGameKind::Exhibition);
  EXPECT_EQ(engine::TheGame().Today.month, 4);
  EXPECT_EQ(engine::TheGame().Today.day, 1);
  window.show();
  window.ChooseTeam(1, 3);
  window.ChooseTeam(2, 4);
  engine::TheGame().Today.year = 0;
  window.SetDate(5, 1);
  EXPECT_EQ(engine::TheGame().Today.month, 5);
  EXPECT_EQ(engine::TheGame().Today.day, 1);
  EXPECT_EQ(engine::TheGame().Today.year, 1927) << "the calendar's year";
  // Club 1 out of use: club 2 is the lowest-numbered active club.
  auto& teams = league::League().teams.TeamTable;
  teams[1].Set(records::team::Active, std::uint8_t{0});
  teams[2].Set(records::team::Year, std::int16_t{1929});
  int year = 0;
  std::string scorecard, playByPlay;
  QTimer look;
  look.setInterval(10);
  int ticks = 0;
  QObject::connect(&look, &QTimer::timeout, [&] {
    GameScreenWindow* screen = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* s = dynamic_cast<GameScreenWindow*>(w); s && s->isVisible()) screen = s;
    if (!screen) {
      if (++ticks > 3000) look.stop();
      return;
    }
    look.stop();
    year = engine::TheGame().Today.year;
    scorecard = season::ScorecardLines().front();
    playByPlay = season::PlayByPlayLines(true).front();
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &window) modal->close();
    screen->hide();
  });
  look.start();
  for (QPushButton* b : window.findChildren<QPushButton*>())
    if (b->text() == "&Play") b->click();
  look.stop();
  EXPECT_EQ(year, 1929);
  EXPECT_EQ(scorecard.rfind("May 1, 1929", 0), 0u) << scorecard;
  EXPECT_EQ(playByPlay.rfind("May 1, 1929", 0), 0u) << playByPlay;
}

TEST_F(ScheduleWindowsTest, AnExhibitionSideTakesItsClubFromAnotherLeagueFolder) {
  const std::string nl = "C:\\vantrel-data\\baseball\\Seasons\\BB1927NationalLeague\\";
  Install("1927", "NL", nl.c_str());
  Install("1927", "AL", "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\");
  league::LoadParks();
  // A folder without a team file lists no clubs.
  const std::string bare = "C:\\vantrel-data\\baseball\\Seasons\\NoTeamsHere\\";
  ASSERT_TRUE(std::filesystem::create_directories(platform::HostPath(bare)));
  ExhibitionWindow window(season::SpecialGameKind::Exhibition);
  window.Activate(season::SpecialGameKind::Exhibition);
  // The folder lists start at the league's own folder and climb or enter any other.
  EXPECT_TRUE(window.FolderList(2)->Folder().ends_with("\\BB1927AmericanLeague")) << window.FolderList(2)->Folder();
  window.ChooseFolder(1, bare);
  EXPECT_EQ(window.TeamList(1)->count(), 0);
  window.ChooseFolder(1, league::League().folders.LeagueFolder);
  EXPECT_EQ(window.TeamList(1)->count(), 8);
  // The home side's list climbs to the seasons folder and goes into the other league's.
  QListWidget* dirs = window.FolderList(2)->Folders();
  int seasons = -1, other = -1;
  for (int row = 0; row < dirs->count(); ++row)
    if (dirs->item(row)->text().trimmed() == "Seasons") seasons = row;
  ASSERT_GE(seasons, 0);
  emit dirs->itemActivated(dirs->item(seasons));
  for (int row = 0; row < dirs->count(); ++row)
    if (dirs->item(row)->text().trimmed() == "BB1927NationalLeague") other = row;
  ASSERT_GE(other, 0);
  emit dirs->itemActivated(dirs->item(other));
  EXPECT_EQ(window.SideFolder(2), nl);
  ASSERT_EQ(window.TeamList(2)->count(), 8);
  window.TeamList(1)->setCurrentRow(4);  // New York, of the league
  window.TeamList(2)->setCurrentRow(0);  // Boston, of the other folder
  EXPECT_EQ(window.SideLabel(2)->text(), "1927 Boston");
  // The line under the label in the club's third colour.
  const auto third = static_cast<std::uint32_t>(league::ClubFaceOf(window.Choice().home).thirdColor);
  EXPECT_TRUE(window.findChild<QFrame*>("ThirdColorLine2")
                  ->styleSheet()
                  .contains(QString("rgb(%1, %2, %3)").arg(third & 0xFF).arg((third >> 8) & 0xFF).arg((third >> 16) & 0xFF)));
  EXPECT_EQ(window.Summary(2)->text().count('\n'), 11) << "heading, eight batters";
  EXPECT_TRUE(window.Summary(1)->text().contains("Ave HR Rbi"));
  EXPECT_TRUE(window.CheckPlay());
  Save(&window, "exhibition-two-folders");
  const season::SpecialGameChoice c = window.Choice();
  // The game set up as Play hands it over: the home club from its own folder,
  // which the box pages then read.
  game::GameSession session;
  ASSERT_EQ(session.SetUpSpecialGame(c.visitor, c.home, c.park, c.month, c.day, c.night, false,
                                     {std::string(), window.SideFolder(1), window.SideFolder(2)}),
            "");
  EXPECT_EQ(league::SideLeagueFolder()[2], nl);
  EXPECT_EQ(reports::CurrentBoxGameContext().sideFolders[2], nl);
  EXPECT_EQ(platform::Trim(league::League().teams.TeamTable[static_cast<std::size_t>(c.home)].Get(records::team::Nickname)),
            "Braves");
  EXPECT_EQ(league::League().folders.LeagueFolder, "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\");
  // Once the window is gone the league's clubs are its own again.
  league::Game().GameInProgress = false;
  league::LoadLeagueTeams();
  EXPECT_EQ(platform::Trim(league::League().teams.TeamTable[static_cast<std::size_t>(c.home)].Get(records::team::Nickname)),
            "White Sox") << "the American League's club of that number";
}

}  // namespace
}  // namespace halvar::ui
