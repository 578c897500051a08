// The desktop program's windows, offscreen: the main window on a bundled
// season, its menu commands, the report window's saves and printing, the
// season choice, and a picture of the main window to look at.
#include <gtest/gtest.h>

#include "devtools/statcheck/stat_check.h"
#include "offscreen_app.h"

#include <QKeySequence>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QComboBox>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QDialog>
#include <QFrame>
#include <QFile>
#include <QCloseEvent>
#include <QWindow>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QListWidget>
#include <QBuffer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devtools/season_import_commands.h"
#include "formulas/random.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/setup.h"
#include "league/files/startup.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "season/posting/posting_driver.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/main/opening_page_view.h"
#include "ui/main/snapshot_page_view.h"
#include "ui/main/splash.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/report/csv_window.h"
#include "ui/report/report_window.h"

namespace halvar::ui {
namespace {

namespace fs = std::filesystem;

constexpr const char* k1927 = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";
constexpr const char* k1968 = "C:\\vantrel-data\\baseball\\Seasons\\BB1968NationalLeague\\";

class DesktopTest : public ::testing::Test, private testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    for (auto [year, lg] : {std::pair{"1927", "AL"}, std::pair{"1968", "NL"}})
      ASSERT_EQ(devtools::InstallSeasonCommand({"install-season", year, lg}, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(k1927));
    // Reports in the report window, kept in the saved setup that activations reload.
    league::League().setup.GameSetup.Set(records::game_setup::ReportStyle, std::uint8_t{0});
    league::League().setup.GameSetup.Set(records::game_setup::BoxReportStyle, std::uint8_t{0});
    ASSERT_TRUE(league::SaveGameSetup());
    window = std::make_unique<MainWindow>();
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);  // questions answered No, nothing shown
    window->RepaintOpeningPage();
    window->show();
  }
  void TearDown() override { window.reset(); }

  // Runs `command` with `onModal` called on the modal window it opens, which is then closed.
  void WithModal(const std::function<void()>& command, const std::function<void(QWidget*)>& onModal) {
    bool seen = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        timer.stop();
        seen = true;
        onModal(modal);
        if (modal->isVisible()) modal->close();
      }
    });
    timer.start();
    command();
    timer.stop();
    EXPECT_TRUE(seen);
  }

  fs::path LeagueHost() { return platform::HostPath(league::League().folders.LeagueFolder); }

  testing::TempDrive drive;
  testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::unique_ptr<MainWindow> window;
};

// The clubs of the opening page's standings, in their order.
std::vector<int> ClubsShown(const MainWindow& window) {
  std::vector<int> clubs;
  for (const auto& label : window.OpeningPage()->Layout().labels)
    if (label.link == opening::LabelLink::Club && (clubs.empty() || clubs.back() != label.key)) clubs.push_back(label.key);
  return clubs;
}

TEST_F(DesktopTest, OpensOnTheBundledSeasonWithItsClubs) {
  // Before a game, the real season's order: the Yankees (club 5) first.
  const std::vector<int> clubs = ClubsShown(*window);
  ASSERT_EQ(clubs.size(), 8u);
  EXPECT_EQ(clubs.front(), 5);
  EXPECT_TRUE(window->OpeningPage()->Layout().realLifeNotice);
  std::vector<QString> captions;
  for (auto* b : window->ButtonBar()) captions.push_back(b->text());
  EXPECT_EQ(captions, (std::vector<QString>{"Play", "Exhibition", "Rosters", "Standings", "Team Reports", "Leaders",
                                             "Database", "Encyclopedia", "Rules", "Tools", "Setup", "Season", "Exit"}));
  // The picture the README shows.
  const QString shot = QString::fromStdString(HALVAR_TEST_OUTPUT "/desktop-main-window.png");
  EXPECT_TRUE(window->grab().save(shot, "PNG"));
  EXPECT_GT(QFile(shot).size(), 1000);
}

// The hidden check button, pressed by its access key Alt+L: nothing without
// the developer folder, the check's report in the report window with it.
TEST_F(DesktopTest, AltLRunsTheLeagueStatCheckOnADevelopersMachine) {
  auto* button = window->findChild<QPushButton*>("Command2");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "&League Stat Check  use ALT-L");
  EXPECT_LT(button->x(), 0);
  EXPECT_EQ(button->shortcut(), QKeySequence(Qt::ALT | Qt::Key_L));
  const fs::path report = LeagueHost() / "QVT.txt";
  const std::string developer = devtools::statcheck::DeveloperFolder;
  fs::remove(report);
  button->click();
  EXPECT_FALSE(fs::exists(report));
  // A developer's machine: the folder is there.
  devtools::statcheck::DeveloperFolder = "C:\\DeveloperHere";
  fs::create_directories(platform::HostPath(devtools::statcheck::DeveloperFolder));
  QString shown;
  WithModal([&] { button->click(); }, [&](QWidget* modal) {
    ASSERT_EQ(modal, window->Reports());
    shown = window->Reports()->ShownText();
  });
  devtools::statcheck::DeveloperFolder = developer;
  ASSERT_TRUE(fs::exists(report));
  EXPECT_TRUE(shown.contains("Fielding Percentage")) << shown.left(200).toStdString();
}

TEST_F(DesktopTest, EveryReportCommandShowsItsReportInTheReportWindow) {
  // Whatever the report style: the document and HTML styles open no outside program.
  for (std::uint8_t style : {0, 1, 2}) {
  league::League().setup.GameSetup.Set(records::game_setup::ReportStyle, style);
  ASSERT_TRUE(league::SaveGameSetup());
  struct Case {
    const char* path;
    const char* firstLine;
  };
  for (const Case& c : {Case{"Reports/League/Records/League Records/All Records - Top 1", "Records"},
                        Case{"Reports/League/Records/League Records/All Records - Top 5", "Records"},
                        Case{"Reports/League/Records/League Records/Team Records", "Records"},
                        Case{"Reports/League/Records/All-Time Records/Individual Batting", "All-Time Records"},
                        Case{"Reports/League/Injuries/Injury History", "League Injury History"},
                        Case{"Reports/League/Hitting Streaks", "Hitting Streaks"},
                        Case{"Reports/League/Top Performances/Player", "Top Performances - Player"},
                        Case{"Reports/League/Top Performances/Team", "Top Performances - Team"},
                        Case{"Reports/League/Manager Of The Year", "Manager Of The Year"}}) {
    QAction* action = window->Command(c.path);
    ASSERT_NE(action, nullptr) << c.path;
    QString shown;
    WithModal([&] { action->trigger(); }, [&](QWidget* modal) {
      ASSERT_EQ(modal, window->Reports());
      shown = window->Reports()->ShownText();
      // The list reports keep the main window's busy pointer until their window closes;
      // the window itself shows the plain one.
      if (std::string(c.path) == "Reports/League/Hitting Streaks") {
        EXPECT_TRUE(dialogs.ownerBusy);
        if (style == 0) {
          EXPECT_FALSE(dialogs.busy);
        }
      }
      // A picture of one report to look at.
      if (std::string(c.path) == "Reports/League/Records/League Records/Team Records")
        modal->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/desktop-report-window.png"), "PNG");
    });
    EXPECT_TRUE(shown.section('\n', 0, 0).contains(c.firstLine)) << c.path << " style " << int{style} << ": "
                                                                   << shown.left(80).toStdString();
    EXPECT_EQ(reports::Viewer().ReportKind, "DATA") << c.path;
    EXPECT_FALSE(dialogs.ownerBusy) << c.path;
  }
  }
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
}

TEST_F(DesktopTest, CreateWebsiteBuildsTheSiteOfTheSeason) {
  QAction* action = window->Command("Reports/League/Create Website");
  ASSERT_NE(action, nullptr);
  WithModal([&] { action->trigger(); }, [&](QWidget* modal) {
    auto* games = modal->findChild<QComboBox*>("GameList");
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(games->count(), 7);
    games->setCurrentIndex(1);
    modal->findChild<QPushButton*>("BuildCommand")->click();
  });
  EXPECT_TRUE(dialogs.Mentions("Website finished!"));
  const auto home = platform::ReadWholeFile(LeagueHost() / "WEBSITE" / "index.htm").value_or("");
  EXPECT_NE(home.find("Boston"), std::string::npos);
  EXPECT_NE(home.find("Recent Games"), std::string::npos);
  EXPECT_TRUE(platform::FileExists(LeagueHost() / "WEBSITE" / "records.htm"));
}

TEST_F(DesktopTest, DataToolsAnsweredNoLeaveThePlayerFileAlone) {
  const fs::path players = LeagueHost() / "BBPLAYER";
  const auto before = platform::ReadWholeFile(platform::ResolveCase(players));
  for (const char* path : {"Utilities/Clean League Folder", "Utilities/Clear Player Original Team Abbreviations",
                           "Utilities/Delete Player Form References To Previous Team And Draft Round"}) {
    QAction* action = window->Command(path);
    ASSERT_NE(action, nullptr) << path;
    action->trigger();
  }
  EXPECT_EQ(dialogs.questions.size(), 3u);
  EXPECT_EQ(platform::ReadWholeFile(platform::ResolveCase(players)), before);
}

TEST_F(DesktopTest, TheReportWindowSavesAsTextAndHtmlAndPrintsToPdf) {
  ASSERT_TRUE(season::WriteReportFile({"Standings & <Notes>", "  Boston     10   2  ", ".hidden"}));
  ReportWindow* reportWindow = window->Reports();
  reportWindow->LoadReport();
  // The writers' note line is not shown; it is saved as text and left out of the HTML form.
  // Each line shows after a blank.
  EXPECT_EQ(reportWindow->ShownText(), " Standings & <Notes>\n   Boston     10   2");
  reportWindow->SetHeaderAndFooter("Week 1", "");
  const fs::path out = LeagueHost();
  EXPECT_EQ(reportWindow->SaveAsText(QString::fromStdString((out / "standings").string())), reports::SaveResult::Written);
  EXPECT_EQ(platform::ReadWholeFile(out / "standings.txt"), "Week 1\r\nStandings & <Notes>\r\n  Boston     10   2\r\n.hidden\r\n");
  EXPECT_EQ(reportWindow->SaveAsHtml(QString::fromStdString((out / "standings").string())), reports::SaveResult::Written);
  const auto page = platform::ReadWholeFile(out / "standings.htm").value_or("");
  EXPECT_NE(page.find("<B>Standings &amp; &lt;Notes&gt;\r\n"), std::string::npos);
  EXPECT_EQ(page.find(".hidden"), std::string::npos);
  const QString pdf = QString::fromStdString((out / "standings.pdf").string());
  ASSERT_TRUE(reportWindow->PrintToPdf(pdf));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5).startsWith("%PDF"));
}

// Closing a report hides its window, which keeps its search; the close box
// unloads it, so the next report opens in a window built afresh.
TEST_F(DesktopTest, TheReportWindowsCloseBoxUnloadsItWhereTheOtherClosesHideIt) {
  ASSERT_TRUE(season::WriteReportFile({"Standings", "  Boston     10   2"}));
  auto show = [&](const std::function<void(ReportWindow&)>& inside) {
    WithModal([] { reports::ReportPresenterBinding().Get().ShowReportWindow(); },
              [&](QWidget* modal) {
                auto* shown = dynamic_cast<ReportWindow*>(modal);
                ASSERT_NE(shown, nullptr);
                inside(*shown);
              });
  };
  auto search = [](ReportWindow& w) { return w.findChild<QLineEdit*>(); };
  QPointer<ReportWindow> first;
  show([&](ReportWindow& w) {
    first = &w;
    search(w)->setText("Boston");
  });
  ASSERT_FALSE(first.isNull()) << "hidden, not dropped";
  show([&](ReportWindow& w) {
    EXPECT_EQ(&w, first.data());
    EXPECT_EQ(search(w)->text(), "Boston");
    QCloseEvent box;
    QApplication::sendEvent(w.windowHandle(), &box);
  });
  EXPECT_TRUE(first.isNull()) << "the close box unloads it";
  EXPECT_TRUE(dialogs.Titled("Fast Loading Advice"));
  show([&](ReportWindow& w) {
    EXPECT_TRUE(search(w)->text().isEmpty());
    EXPECT_EQ(w.ShownText(), " Standings\n   Boston     10   2");
  });
}

// The document and HTML styles open the report file, or its page, in the
// program the desktop sets for its kind; where it sets none, the report
// window shows the report.
TEST_F(DesktopTest, TheDocumentAndHtmlStylesOpenInTheDesktopsProgram) {
  struct Recorder : DesktopOpener {
    bool Open(const QUrl& target) override {
      opened.push_back(target.toLocalFile().toStdString());
      return programSet;
    }
    std::vector<std::string> opened;
    bool programSet = true;
  } desktop;
  const platform::ScopedBinding<DesktopOpener> bound(DesktopOpenerBinding(), desktop);
  ASSERT_TRUE(season::WriteReportFile({"Standings", "  Boston     10   2"}));
  struct Case {
    int style;
    bool programSet;
    const char* file;
    bool windowShown;
  };
  for (const Case& c : {Case{1, true, "QVT.txt", false}, Case{2, true, "QVT.htm", false},
                        Case{1, false, "QVT.txt", true}, Case{2, false, "QVT.htm", true}}) {
    SCOPED_TRACE(c.file + std::string(c.programSet ? " with a program" : " without one"));
    league::SetSetupChoice(records::game_setup::ReportStyle, c.style);
    desktop.opened.clear();
    desktop.programSet = c.programSet;
    bool shown = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (QWidget* modal = QApplication::activeModalWidget(); modal == window->Reports()) {
        shown = true;
        EXPECT_NE(window->Reports()->ShownText().indexOf("Boston"), -1);
        modal->close();
      }
    });
    timer.start();
    reports::Viewer().ReportKind = "STANDINGS";
    reports::StatReportXXX();
    timer.stop();
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(fs::path(desktop.opened[0]), LeagueHost() / c.file);
    EXPECT_EQ(shown, c.windowShown);
  }
}

TEST_F(DesktopTest, TheCsvWindowSavesTheGridItIsGiven) {
  CsvWindow csv(window.get());
  auto& grid = csv.Grid();
  grid.Resize(2, 2);
  grid.TextMatrix(0, 0) = "Name";
  grid.TextMatrix(0, 1) = "Salary";
  grid.TextMatrix(1, 0) = "Ruth, Babe*";
  grid.TextMatrix(1, 1) = "80,000";
  EXPECT_FALSE(csv.Save("  "));
  EXPECT_TRUE(dialogs.Mentions("Please select a valid file name!"));
  ASSERT_TRUE(csv.Save("Yankees"));
  EXPECT_EQ(platform::ReadWholeFile(LeagueHost() / "Yankees.csv"), "Name,,Salary,\r\nRuth, Babe*,80000\r\n");
}

TEST_F(DesktopTest, ASeasonChosenFromTheListStaysChosenAfterTheSetupReloads) {
  // Put the 1968 league on the recent list, then come back to 1927.
  ASSERT_TRUE(league::SwitchLeague(k1968));
  ASSERT_TRUE(league::SwitchLeague(k1927));
  WithModal([&] { window->ShowSeasonWindow(); }, [&](QWidget* modal) {
    auto* list = modal->findChild<QListWidget*>("RecentList");
    ASSERT_NE(list, nullptr);
    const auto found = list->findItems("BB1968NationalLeague", Qt::MatchContains);
    ASSERT_FALSE(found.isEmpty());
    emit list->itemDoubleClicked(found.front());
  });
  window->Activate();  // reloads the setup and the recent list
  EXPECT_EQ(league::League().folders.LeagueFolder, k1968);
  EXPECT_EQ(ClubsShown(*window).size(), 10u);

  // A recent league whose folder was deleted is refused and changes nothing.
  fs::remove_all(platform::HostPath(k1927));
  WithModal([&] { window->ShowSeasonWindow(); }, [&](QWidget* modal) {
    auto* list = modal->findChild<QListWidget*>("RecentList");
    const auto found = list->findItems("BB1927AmericanLeague", Qt::MatchContains);
    ASSERT_FALSE(found.isEmpty());
    emit list->itemDoubleClicked(found.front());
    EXPECT_TRUE(modal->isVisible());
  });
  EXPECT_TRUE(dialogs.Mentions("BB1927AmericanLeague\\ is not available!"));
  EXPECT_EQ(dialogs.errors.size(), 1u) << "an error box";
  EXPECT_EQ(league::League().folders.LeagueFolder, k1968);
}

// "&Save" takes the folder chosen in the season folders' list; the seasons
// folder itself, which the window starts at, is refused.
TEST_F(DesktopTest, TheSeasonWindowsSaveTakesTheChosenSeason) {
  WithModal([&] { window->ShowSeasonWindow(); }, [&](QWidget* modal) {
    EXPECT_EQ(modal->windowTitle(), "Halvar! PC Baseball Active Season Setup");
    auto* save = modal->findChild<QPushButton*>("SaveCommand");
    auto* folders = modal->findChild<QListWidget*>("Dir1");
    ASSERT_TRUE(save && folders);
    EXPECT_NE(modal->findChild<QPushButton*>("InstallSeasonCommand"), nullptr);
    save->click();
    // An error box, whose OK and Cancel both leave the window as it was.
    EXPECT_EQ(dialogs.errors, std::vector<std::string>{"Please select a season or hit cancel."});
    EXPECT_TRUE(modal->isVisible());
    const auto found = folders->findItems("BB1968NationalLeague", Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty());
    folders->setCurrentItem(found.front());
    save->click();
  });
  EXPECT_EQ(league::League().folders.LeagueFolder, k1968);
  // Kept for the next start: the recent list leads with it.
  league::LoadRecentLeagues();
  EXPECT_EQ(platform::Trim(league::RecentLeagueFolders()[1]), k1968);
}

// Each command of the button bar, clicked, opens its own window (a dialog
// over the main window, closed again here).
TEST_F(DesktopTest, EachButtonOfTheBarOpensItsWindow) {
  std::map<QString, QPushButton*> buttons;
  for (auto* b : window->ButtonBar()) buttons[b->text()] = b;
  std::set<QString> titles;
  for (const QString caption : {"Play", "Exhibition", "Rosters", "Standings", "Team Reports", "Leaders", "Database",
                                "Encyclopedia", "Rules", "Tools", "Setup"}) {
    SCOPED_TRACE(caption.toStdString());
    ASSERT_TRUE(buttons.count(caption));
    QString title;
    bool modal = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog || !dialog->isVisible()) continue;
        timer.stop();
        title = dialog->windowTitle();
        modal = QApplication::activeModalWidget() == dialog;
        dialog->reject();
        return;
      }
    });
    timer.start();
    buttons[caption]->click();
    timer.stop();
    EXPECT_FALSE(title.isEmpty());
    EXPECT_TRUE(modal) << "the main window waits for it";
    titles.insert(title);
  }
  EXPECT_EQ(titles.size(), 11u) << "a window of its own each";
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
}

// A button under the pointer is lit until the pointer crosses another
// button, the leaders panel, or the window's background while no window holds
// the page.
TEST_F(DesktopTest, TheLitButtonGoesOutOverTheLeadersPanelAndTheBackground) {
  QPushButton* standings = nullptr;
  for (QPushButton* b : window->ButtonBar())
    if (b->text() == "Standings") standings = b;
  ASSERT_NE(standings, nullptr);
  auto lit = [&] { return standings->styleSheet().contains("background: white"); };
  auto hover = [&] {
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(standings, &enter);
  };
  auto moveOver = [](QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  };
  QWidget* leaders = window->SnapshotPage();
  QWidget* background = window->centralWidget();
  hover();
  ASSERT_TRUE(lit());
  moveOver(window->OpeningPage());
  EXPECT_TRUE(lit()) << "the opening page leaves it lit";
  moveOver(leaders);
  EXPECT_FALSE(lit()) << "over the leaders panel";
  hover();
  moveOver(background);
  EXPECT_FALSE(lit()) << "over the background";
  reports::Viewer().NewsRefreshHeld = 1;
  hover();
  moveOver(background);
  EXPECT_TRUE(lit()) << "the page held: the background leaves it lit";
  moveOver(leaders);
  EXPECT_FALSE(lit()) << "the leaders panel whatever holds the page";
  reports::Viewer().NewsRefreshHeld = 0;

  // An empty season box shows the league's folder with its closing backslash, as a
  // text of its own: the list keeps its entries and none is chosen.
  auto* seasons = window->findChild<QComboBox*>("OpeningSeasonList");
  ASSERT_NE(seasons, nullptr);
  const int entries = seasons->count();
  seasons->setCurrentIndex(-1);
  moveOver(window->OpeningPage());
  EXPECT_EQ(seasons->count(), entries);
  EXPECT_EQ(seasons->currentIndex(), -1);
  EXPECT_TRUE(seasons->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/season-box-filled.png"), "PNG"));
}

// The window is kept for the run; each showing lists the recent leagues as
// they stand in memory, a switched-to league's old place included.
TEST_F(DesktopTest, TheSeasonWindowIsKeptAndListsEveryRecentEntry) {
  ASSERT_TRUE(league::SwitchLeague(k1968));
  ASSERT_TRUE(league::SwitchLeague(k1927));
  ASSERT_TRUE(league::SwitchLeague(k1968));
  QWidget* first = nullptr;
  WithModal([&] { window->ShowSeasonWindow(); }, [&](QWidget* modal) {
    first = modal;
    auto* list = modal->findChild<QListWidget*>("RecentList");
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->findItems("BB1968NationalLeague", Qt::MatchContains).size(), 2);
    modal->findChild<QListWidget*>("Dir1")->setCurrentRow(0);
    static_cast<QDialog*>(modal)->reject();
  });
  WithModal([&] { window->ShowSeasonWindow(); }, [&](QWidget* modal) {
    EXPECT_EQ(modal, first);
    EXPECT_EQ(modal->findChild<QLabel*>("PlayerDirLabel")->text().toStdString(), league::SeasonsFolderPath());
    static_cast<QDialog*>(modal)->reject();
  });
}

// The season window's data drive list: the drives the program can use, the
// current one chosen; another chosen is written to the drive file, read back
// and given its data folders.
TEST_F(DesktopTest, TheSeasonWindowsDriveListChangesTheDataDrive) {
  fs::create_directories(drive.Drive('E'));
  const std::string driveFile = league::League().folders.ProgramFolder + "\\Vantrel-Baseball-Drive";
  QStringList offered;
  WithModal([&] { window->ShowSeasonWindow(); }, [&](QWidget* modal) {
    auto* drives = modal->findChild<QComboBox*>("Drive1");
    ASSERT_NE(drives, nullptr);
    for (int k = 0; k < drives->count(); ++k) offered << drives->itemText(k);
    EXPECT_EQ(drives->currentText(), "C:");
    modal->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/desktop-season-window.png"), "PNG");
    drives->setCurrentText("E:");
  });
  EXPECT_TRUE(offered.contains("C:"));
  EXPECT_TRUE(offered.contains("E:"));
  EXPECT_FALSE(offered.contains("Q:"));
  EXPECT_EQ(league::League().folders.DataDrive, "E:");
  EXPECT_EQ(platform::ReadWholeFile(platform::HostPath(driveFile)), "\"E:\"\r\n");
  EXPECT_TRUE(fs::is_directory(drive.Drive('E') / "vantrel-data" / "baseball" / "Ballparks"));
  EXPECT_EQ(league::League().folders.BallparksFolder, "E:\\vantrel-data\\baseball\\Ballparks\\");
}

// The Install menu's reinstalls, answered Yes: without media packages in the
// program folder the program's own media go in again, and each says so.
TEST_F(DesktopTest, TheInstallMenusReinstallsAskAndSayWhenTheyAreDone) {
  dialogs.useDefault = false;
  dialogs.answer = true;
  const fs::path camden = platform::HostPath(league::League().folders.BallparksFolder) / "Camden.JPG";
  fs::remove(camden);
  EXPECT_NE(window->Command("Install/Season"), nullptr) << "as Install Season";
  QAction* photos = window->Command("Install/Reinstall Stadiums Photos");
  ASSERT_NE(photos, nullptr);
  photos->trigger();
  EXPECT_TRUE(dialogs.Mentions("Complete!"));
  EXPECT_TRUE(dialogs.Titled("BaseballStadiumPackage.zip")) << "the box titled with the package the install names";
  EXPECT_TRUE(fs::exists(camden)) << "the default picture drawn again";
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0], "Reinstall Default Stadium Photos?");
  QAction* sounds = window->Command("Install/Reinstall Sound Files");
  ASSERT_NE(sounds, nullptr);
  sounds->trigger();
  ASSERT_EQ(dialogs.questions.size(), 2u);
  EXPECT_EQ(dialogs.questions[1], "Reinstall Default Game Sounds?");
  EXPECT_TRUE(dialogs.Titled("BaseballSoundPackage.zip"));
  // Answered No, nothing is done.
  dialogs.answer = false;
  const std::size_t said = dialogs.messages.size();
  fs::remove(camden);
  photos->trigger();
  EXPECT_EQ(dialogs.messages.size(), said);
  EXPECT_FALSE(fs::exists(camden));
}

// Teams > Team Compare rebuilds every present club's real-life totals before
// the league reports open.
TEST_F(DesktopTest, TeamCompareRebuildsTheClubsTotalsAndOpensTheLeagueReports) {
  auto& club = league::League().teams.TeamTable[1];
  const auto atBats = [&] {
    return club.Get(records::team::BattingSplits(records::team::kSplitAtBats, 1, 1)) +
           club.Get(records::team::BattingSplits(records::team::kSplitAtBats, 1, 2));
  };
  for (int hand = 1; hand <= 2; ++hand) club.Set(records::team::BattingSplits(records::team::kSplitAtBats, 1, hand), 0);
  QAction* compare = window->Command("Reports/Teams/Team Compare");
  ASSERT_NE(compare, nullptr);
  int shown = 0;
  WithModal([&] { compare->trigger(); }, [&](QWidget*) { shown = atBats(); });
  EXPECT_GT(shown, 4000) << "the totals the league reports show";
}

TEST_F(DesktopTest, ADamagedLeagueChosenInTheWindowIsRefusedAndTheOpenOneStays) {
  // The 1968 player file cut on a record boundary: its rosters name players it no longer holds.
  const fs::path players = platform::HostPath(k1968) / records::player::kFileName;
  const auto size = fs::file_size(players);
  fs::resize_file(players, size / records::player::kRecordLength / 2 * records::player::kRecordLength);
  const auto before = platform::ReadWholeFile(players);
  const auto schedule = platform::ReadWholeFile(platform::HostPath(k1968) / "SKED.SKD");
  EXPECT_FALSE(window->OpenLeagueChecked(k1968));
  EXPECT_TRUE(dialogs.Mentions("has not been opened"));
  EXPECT_FALSE(dialogs.Mentions("start Halvar again"));
  EXPECT_EQ(league::League().folders.LeagueFolder, k1927);
  EXPECT_TRUE(league::League().files.DamagedFiles.empty());
  EXPECT_EQ(platform::ReadWholeFile(players), before);
  EXPECT_EQ(platform::ReadWholeFile(platform::HostPath(k1968) / "SKED.SKD"), schedule);
  // The league open before works on: a whole one is opened as before.
  window->RepaintOpeningPage();
  EXPECT_EQ(ClubsShown(*window).size(), 8u);
}

// A player who names a club whose roster does not hold him, made so while the
// program runs, is released at the next refresh of the opening page: kept in
// the player file and told.
TEST_F(DesktopTest, ARefreshReleasesAPlayerNoRosterHolds) {
  const fs::path file = platform::HostPath(k1927) / records::player::kFileName;
  // A copy of the first player added at the file's end, naming his club.
  platform::RecordFile players(file, records::player::kRecordLength);
  records::PlayerRecord r;
  ASSERT_TRUE(players.Read(1, r.span()));
  const int added = static_cast<int>(fs::file_size(file) / records::player::kRecordLength) + 1;
  ASSERT_NE(r.Get(records::player::TeamNumber), 99);
  ASSERT_TRUE(players.Write(added, r.span()));
  window->RepaintOpeningPage();
  records::PlayerRecord after;
  ASSERT_TRUE(platform::RecordFile(file, records::player::kRecordLength).Read(added, after.span()));
  EXPECT_EQ(after.Get(records::player::TeamNumber), 99);
  EXPECT_TRUE(dialogs.Mentions("is a free agent now")) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
}

// Counts the showings of the picture that tells the league file is being updated.
struct UpdatingPictureShows : QObject {
  int shown = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->objectName() == "UpdatingLeagueFilePicture") ++shown;
    return false;
  }
};

// An older league opened for the first time has its released players' home
// parks repaired: the window says the league file is being updated meanwhile,
// and only that once.
TEST_F(DesktopTest, TheFirstOpeningOfAnOlderLeagueSaysItsFileIsBeingUpdated) {
  UpdatingPictureShows counter;
  qApp->installEventFilter(&counter);
  ASSERT_TRUE(window->OpenLeagueChecked(k1968));
  EXPECT_EQ(counter.shown, 1);
  const auto* picture = window->findChild<QLabel*>("UpdatingLeagueFilePicture");
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->isVisible());
  EXPECT_EQ(league::CurrentRules().Get(records::league_rules::FreeAgentParkFixMarker), 99);
  ASSERT_TRUE(window->OpenLeagueChecked(k1927));
  const int afterOther = counter.shown;
  ASSERT_TRUE(window->OpenLeagueChecked(k1968));
  EXPECT_EQ(counter.shown, afterOther) << "no second repair of the 1968 league";
  qApp->removeEventFilter(&counter);
}

// The league opened at start-up gets its repair at the window's first
// refresh, with the window up: the picture shows there too.
TEST_F(DesktopTest, TheLeagueOpenedAtStartUpSaysItsFileIsBeingUpdated) {
  UpdatingPictureShows counter;
  // As the program's start opens it: the league switched to and checked, no upkeep yet.
  ASSERT_TRUE(league::SwitchLeague(k1968));
  ASSERT_NE(league::CurrentRules().Get(records::league_rules::FreeAgentParkFixMarker), 99);
  window->show();
  qApp->installEventFilter(&counter);
  window->RepaintOpeningPage();
  qApp->removeEventFilter(&counter);
  EXPECT_EQ(counter.shown, 1);
  const auto* picture = window->findChild<QLabel*>("UpdatingLeagueFilePicture");
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->isVisible());
  EXPECT_EQ(league::CurrentRules().Get(records::league_rules::FreeAgentParkFixMarker), 99);
}

// The bar's buttons stand one after another across the window: each W/13
// less the gap, "Team Reports" and "Encyclopedia" 300 twips wider, "Rules"
// and "Exit" 250 narrower.
TEST_F(DesktopTest, TheButtonBarSpansTheWindow) {
  const auto& bar = window->ButtonBar();
  ASSERT_EQ(bar.size(), 13u);
  QWidget* strip = bar.front()->parentWidget();
  EXPECT_LE(bar.front()->x(), 2);
  EXPECT_GE(bar.back()->geometry().right(), strip->width() - 4) << "the last button ends at the window's edge";
  for (std::size_t k = 1; k < bar.size(); ++k)
    EXPECT_GT(bar[k]->x(), bar[k - 1]->geometry().right()) << bar[k]->text().toStdString();
  EXPECT_EQ(bar[4]->width() - bar[0]->width(), 20) << "Team Reports";
  EXPECT_NEAR(bar[0]->width() - bar[12]->width(), 250.0 / 15, 1) << "Exit";
  EXPECT_TRUE(strip->grab().save(HALVAR_TEST_OUTPUT "/desktop-button-bar.png"));
}

// The one exit in 500 that offers the clean-up, answered Yes: the league's
// name becomes the red banner, 1.2 times its height, still centred.
TEST_F(DesktopTest, TheCleanUpBannerIsATallerRedName) {
  auto* title = window->findChild<QLabel*>("CurrentLabel");
  ASSERT_TRUE(title);
  const int height = title->height();
  dialogs.useDefault = false;
  dialogs.answer = true;
  formulas::SeedRandom(2144);  // the next draw of 1 to 500 is 1
  window->ExitCommand();
  ASSERT_EQ(dialogs.questions, std::vector<std::string>{"Would you like to clean your league files?"});
  EXPECT_TRUE(title->text().contains("Cleaning league files please wait..."));
  EXPECT_EQ(title->height(), static_cast<int>(1.2 * height));
  EXPECT_LE(std::abs(title->geometry().center().x() - window->centralWidget()->width() / 2), 1);
  EXPECT_EQ(window->findChild<QFrame*>("CurrentLabelShape")->geometry(), title->geometry());
}

// The page's frame at two sizes of the window: the name centred under the
// bar in its frame, the panels 0.815 of the window tall under it with their
// choosers 1.15 of a chooser's height above their foot, the folder line under
// the left panel, the brand in its frame at the bottom centre.
TEST_F(DesktopTest, TheOpeningPageStandsInItsOwnProportions) {
  for (const QSize size : {QSize(1100, 760), QSize(1500, 950)}) {
    window->resize(size);
    QApplication::processEvents();
    const QWidget* central = window->centralWidget();
    const int w = central->width(), h = central->height();
    const auto* title = window->findChild<QLabel*>("CurrentLabel");
    const auto* titleFrame = window->findChild<QFrame*>("CurrentLabelShape");
    ASSERT_TRUE(title && titleFrame);
    EXPECT_EQ(title->text(), " BB1927AmericanLeague ") << "one blank either side, no year";
    EXPECT_LE(std::abs(title->geometry().center().x() - w / 2), 1);
    const QPushButton* play = window->ButtonBar().front();
    EXPECT_NEAR(title->y(), play->mapTo(central, QPoint(0, 0)).y() + play->height() + 0.2 * title->height(), 1);
    EXPECT_EQ(titleFrame->geometry(), title->geometry());
    EXPECT_TRUE(titleFrame->isVisible());
    const QWidget* news = window->OpeningPage();
    const QWidget* leader = window->SnapshotPage();
    EXPECT_NEAR(news->y(), title->y() + 1.2 * title->height(), 1);
    EXPECT_NEAR(news->height(), 0.815 * h, 1) << size.width();
    EXPECT_EQ(leader->y(), news->y());
    EXPECT_EQ(leader->size(), news->size());
    EXPECT_GT(leader->x(), news->geometry().right());
    for (const char* name : {"StandingsPictureList", "OpeningLeagueList", "LeaderPictureList"}) {
      const auto* list = window->findChild<QComboBox*>(name);
      ASSERT_TRUE(list) << name;
      EXPECT_EQ(list->parentWidget(), std::string_view(name) == "StandingsPictureList" ? news : leader) << name;
      EXPECT_NEAR(list->y(), news->height() - 1.15 * list->height(), 1) << name;
    }
    const auto* folder = window->findChild<QLabel*>("PlayerDirLabel");
    EXPECT_EQ(folder->x(), news->x());
    EXPECT_NEAR(folder->y(), news->geometry().bottom() + 1 + 40.0 / 15, 1);
    const auto* brand = window->findChild<QLabel*>("ZRQImage");
    const auto* brandFrame = window->findChild<QFrame*>("MainMenuShape1");
    ASSERT_TRUE(brand && brandFrame);
    EXPECT_LE(std::abs(brand->geometry().center().x() - w / 2), 1);
    EXPECT_NEAR(brand->y(), h - brand->height() - 0.4 * title->height(), 1);
    EXPECT_NEAR(brand->width(), brand->height() * 3478.0 / 943, 1);
    EXPECT_TRUE(brandFrame->geometry().contains(brand->geometry()));
    EXPECT_NEAR(brandFrame->width(), 1.05 * brand->width(), 1);
    EXPECT_TRUE(window->grab().save(QString(HALVAR_TEST_OUTPUT "/desktop-opening-page-%1.png").arg(size.width())));
  }
}

// The splash is 0.92 of the news page's height, four to three, standing over
// the middle of the window and of the page.
TEST_F(DesktopTest, TheSplashStandsOverTheNewsPage) {
  const QRect area = window->SplashArea();
  const QWidget* page = window->OpeningPage();
  const QRect news(page->mapTo(window.get(), QPoint(0, 0)), page->size());
  EXPECT_EQ(area.height(), static_cast<int>(0.92 * news.height()));
  EXPECT_EQ(area.width(), static_cast<int>(area.height() / 0.75));
  EXPECT_LE(std::abs(area.center().x() - (window->x() + window->width() / 2)), 1);
  EXPECT_LE(std::abs(area.center().y() - (window->y() + news.center().y())), 1);
  std::unique_ptr<QWidget> splash(MakeSplashWindow(ChooseSplashContent(), area));
  EXPECT_EQ(splash->size(), area.size());
  EXPECT_EQ(splash->pos(), area.topLeft());
  EXPECT_TRUE(splash->grab().save(HALVAR_TEST_OUTPUT "/desktop-splash.png"));
  // A whole paint of the opening page takes it away, with no activation.
  splash->show();
  window->SetSplash(splash.get());
  window->RepaintOpeningPage();
  EXPECT_FALSE(splash->isVisible());
}

// Every player of the league given `photo`, a file of the photo folder
// holding `bytes`.
void GiveEveryPlayerThePhoto(const std::string& photo, const std::string& bytes) {
  const auto folder = platform::HostPath(league::PlayerPhotoFolderPath());
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(platform::WriteFileAtomically(folder / photo, bytes));
  const auto file = platform::HostPath(league::LeagueFolderPath()) / records::player::kFileName;
  platform::RecordFile players(file, records::player::kRecordLength);
  const auto count = static_cast<int>(std::filesystem::file_size(file) / records::player::kRecordLength);
  ASSERT_GE(count, 100);
  for (int n = 1; n <= count; ++n) {
    records::PlayerRecord r;
    ASSERT_TRUE(players.Read(n, r.span()));
    r.Set(records::player::PhotoFile, photo);
    r.Set(records::player::TeamNumber, std::uint8_t{1});
    ASSERT_TRUE(players.Write(n, r.span()));
  }
}

// A photo file long enough that does not load leaves its place hidden, and
// the empty place hides the places after it; eleven photos that load all
// show. Only a click on the park picture hides the splash: one on a photo,
// the logo or the "Loading" line leaves it.
TEST_F(DesktopTest, TheSplashShowsThePhotosThatLoadAndAClickOnTheParkHidesIt) {
  GiveEveryPlayerThePhoto("broken.jpg", std::string(400, 'x'));
  for (const auto& photo : ChooseSplashContent().photos) EXPECT_FALSE(photo.Shown()) << photo.file.string();
  QImage picture(40, 60, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(picture.save(&buffer, "PNG"));
  GiveEveryPlayerThePhoto("player.jpg", png.toStdString());
  const SplashContent content = ChooseSplashContent();
  for (const auto& photo : content.photos) EXPECT_TRUE(photo.Shown());
  const QRect area(0, 0, 800, 600);
  std::unique_ptr<QWidget> splash(MakeSplashWindow(content, area));
  splash->show();
  const SplashPlaces places = SplashPlacesOn(splash->size());
  auto click = [&](QPointF at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, splash->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splash.get(), &press);
    return !splash->isVisible();
  };
  const QLabel* photo = splash->findChild<QLabel*>();
  ASSERT_NE(photo, nullptr);
  EXPECT_FALSE(click(QPointF(photo->geometry().center())));
  EXPECT_FALSE(click(places.logo.center()));
  EXPECT_FALSE(click(places.loading.center()));
  EXPECT_FALSE(click(QPointF(1, 1))) << "the margin outside the park picture";
  EXPECT_TRUE(click(QPointF(area.width() * 0.2, area.height() * 0.8)));
}

TEST(SplashTest, OnlyPicturesOfLeagueOrReleasedPlayersWithSoundNamesAreShown) {
  struct Case {
    const char* name;
    int status;
    bool shown;
  };
  for (const Case& c : {Case{"ruth.jpg", 5, true}, Case{"ruth.JPEG", 99, true}, Case{"1ruth.gif", 80, true},
                        Case{"r.jpg", 5, false}, Case{" ruth.jpg", 5, false}, Case{"0ruth.jpg", 5, false},
                        Case{"ruth.png", 5, false}, Case{"a/ruth.jpg", 5, false}, Case{"ruth.jpg", 0, false},
                        Case{"ruth.jpg", 81, false}}) {
    EXPECT_EQ(SplashPhotoAcceptable(c.name, c.status), c.shown) << c.name << " " << c.status;
  }
}

// The Internet menu: its links, this machine's addresses, and what taking a
// call needs here, said for the person (no port is opened by the program).
TEST_F(DesktopTest, TheInternetMenuHostsJoinsAndSaysHowToTakeACall) {
  // The menu's entries in their order; the address book is Organize's, in sight.
  QStringList entries;
  for (QAction* a : window->Command("Internet")->menu()->actions())
    if (!a->isSeparator()) entries << a->text();
  EXPECT_EQ(entries, QStringList({"Host Game Session", "Join Game Session", "Find IP Address", "Disconnect",
                                  "Open Port 1452", "Forward Port 1452", "Chat"}));
  QAction* book = window->Command("Organize/League Address Book");
  ASSERT_NE(book, nullptr);
  EXPECT_TRUE(book->isVisible()) << "the one way to the address book";
  EXPECT_EQ(window->Command("Utilities/Web Photo Search Address"), nullptr);
  QAction* find = window->Command("Internet/Find IP Address");
  ASSERT_NE(find, nullptr);
  find->trigger();
  EXPECT_TRUE(dialogs.Mentions("address")) << "the machine's addresses, or that it has none";
  window->Command("Internet/Open Port 1452")->trigger();
  EXPECT_TRUE(dialogs.Mentions("port 1452")) << "the port a call comes in on";
  EXPECT_TRUE(dialogs.Mentions("sudo ") || dialogs.Mentions("No firewall program")) << "the firewall's command, or none";
  window->Command("Internet/Forward Port 1452")->trigger();
  EXPECT_TRUE(dialogs.Mentions("forward TCP port 1452"));
  // Without a link the chat only beeps.
  window->Command("Internet/Chat")->trigger();
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible() && w->windowTitle() == "Halvar! PC Baseball Chat");
}


// Esc while a drop-down list of the main window is open only closes the list.
TEST_F(DesktopTest, EscClosesAnOpenListAndLeavesTheProgramRunning) {
  QAction* escape = nullptr;
  for (QAction* a : window->actions())
    if (a->shortcut() == QKeySequence(Qt::Key_Escape)) escape = a;
  ASSERT_NE(escape, nullptr);
  auto* list = window->findChild<QComboBox*>();
  ASSERT_NE(list, nullptr);
  list->showPopup();
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  escape->trigger();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(window->isVisible());
  // The key's own path on a display: its shortcut check is handed to the open
  // list's view first, and a check the list takes is no shortcut. Every list
  // of the window takes it (the list had closed itself and the Esc went on
  // to end the program).
  for (QComboBox* each : window->findChildren<QComboBox*>()) {
    if (!each->isVisible()) continue;
    each->showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << each->objectName().toStdString();
    QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
    check.ignore();
    QApplication::sendEvent(each->view(), &check);
    if (!check.isAccepted()) escape->trigger();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << each->objectName().toStdString();
    EXPECT_TRUE(window->isVisible()) << each->objectName().toStdString();
    if (!window->isVisible()) window->show();
  }
  // With no list open it ends the program at once: no question, no draw of
  // the Exit button's clean-up offer.
  formulas::SeedRandom(41);
  const int next = formulas::RandomNumber(1000);
  formulas::SeedRandom(41);
  escape->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_EQ(formulas::RandomNumber(1000), next);
}

TEST_F(DesktopTest, TheReportsMenuReachesTheBoardsAndTheTeamAndLeagueReports) {
  for (const char* entry : {"Reports/Players/Leader Boards", "Reports/Teams/Team Reports", "Reports/Teams/Team Compare",
                            "Reports/Players/What If", "Reports/Quick League Report", "Reports/Players/Leaders By Date",
                            "Reports/League/Standings", "Reports/League/Injuries/Current Injuries",
                            "Reports/League/Injuries/Injury History", "Reports/League/Create Website",
                            "Reports/Games/Box Search", "Reports/Games/Game Films", "Reports/Teams/Roster Analysis",
                            "Utilities/Update Projection Data"})
    EXPECT_NE(window->Command(entry), nullptr) << entry;
  // Two entries are built hidden; the league reports window is Team Compare's alone.
  for (const char* hidden : {"Setup/Sound Effects", "Utilities/Create Playoff Data Base"}) {
    ASSERT_NE(window->Command(hidden), nullptr) << hidden;
    EXPECT_FALSE(window->Command(hidden)->isVisible()) << hidden;
  }
  EXPECT_EQ(window->Command("Reports/League Reports"), nullptr);
  // The menu bar in its order; the developer's tools only where the developer folder is.
  QStringList bar;
  for (QAction* a : window->menuBar()->actions())
    if (a->isVisible()) bar << QString(a->text()).remove('&');
  EXPECT_EQ(bar, QStringList({"Play", "Organize", "Reports", "Draft", "Ballparks", "Internet", "Setup", "Import",
                              "Export", "Utilities", "Install", "Help", "About", "Exit"}));
  QStringList organize;
  for (QAction* a : window->Command("Organize")->menu()->actions()) organize << a->text();
  EXPECT_EQ(organize, QStringList({"Team Information", "Rosters", "Managers", "League Tools", "Rules",
                                   "Historical Era Data", "Schedule", "Edit Records", "Generate Default", "Player Search",
                                   "Model League", "Create All-Star Teams", "Transactions And Roster Tools",
                                   "League Address Book", "Edit Player Nicknames"}));
}

}  // namespace
}  // namespace halvar::ui
