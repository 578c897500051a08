// The developer tool window offscreen: a button per tool, the unbuilt ones
// disabled, a click running its tool, Exit hiding the one window.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <filesystem>
#include <optional>
#include <string>

#include "devtools/career_catalog.h"
#include "devtools/devtool_registry.h"
#include "devtools/feeds/feeds_fixture.h"
#include "devtools/feeds/loopback_server.h"
#include "devtools/history_folders.h"
#include "devtools/what_if_season.h"
#include "platform/binding.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "records/game_setup_record.h"
#include "support/game_fixture.h"
#include "devtools/statcheck/stat_check.h"
#include "devtools/tool_window.h"
#include "game/forced_results.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/devtools/forced_result_window.h"
#include "ui/devtools/tool_window.h"
#include "ui/devtools/historical_league_window.h"
#include "devtools/imports/historical_league.h"
#include "league/ratings/frame.h"
#include <QTimer>
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui::devtools {
namespace {

namespace core = halvar::devtools;

class DevtoolsWindowsTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override { dialogsBound_.emplace(platform::DialogsBinding(), dialogs); }
  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(DevtoolsWindowsTest, EveryToolHasItsButtonAndItsProcedure) {
  ToolWindow w;
  EXPECT_EQ(w.windowTitle(), "Marn's Tools");
  for (const core::Devtool& t : core::Devtools()) {
    if (std::string_view(t.frame) == core::imports::kHistoricalLeagueWindowCaption) continue;  // on their own window
    QPushButton* b = w.Button(t.name);
    ASSERT_NE(b, nullptr) << t.name;
    EXPECT_EQ(b->text(), ToQt(t.label));
    EXPECT_TRUE(b->isEnabled()) << t.name;
    EXPECT_NE(t.run, nullptr) << t.name;
  }
  EXPECT_EQ(w.ClassicYearText()->text(), "1979");
  EXPECT_EQ(w.ProgressLabel()->text(), "Baseball History Progress");
  // The column of tools sits in a picture box, which carries no caption.
  QWidget* column = w.Button("combined-free-agents")->parentWidget();
  EXPECT_EQ(column->objectName(), "ToolPicture");
  EXPECT_EQ(qobject_cast<QGroupBox*>(column), nullptr);
  w.resize(900, w.sizeHint().height());
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(HALVAR_TEST_OUTPUT "/devtools-tool-window.png"));
}

// The window opens inside the screen, and every button can be scrolled into
// its view, the last frames' too.
TEST_F(DevtoolsWindowsTest, TheWindowFitsTheScreenAndEveryButtonScrollsIntoView) {
  ToolWindow w;
  w.show();
  QApplication::processEvents();
  const QSize room = w.screen()->availableGeometry().size();
  EXPECT_LE(w.width(), room.width());
  EXPECT_LE(w.height(), room.height());
  auto* scroll = w.findChild<QScrollArea*>("ToolScrollArea");
  ASSERT_NE(scroll, nullptr);
  for (const core::Devtool& t : core::Devtools()) {
    QPushButton* b = w.Button(t.name);
    if (!b) continue;
    scroll->ensureWidgetVisible(b, 0, 0);
    QApplication::processEvents();
    const QRect shown(b->mapTo(scroll->viewport(), QPoint(0, 0)), b->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << t.name << " " << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height() << " in " << scroll->viewport()->width() << "x" << scroll->viewport()->height() << " room " << room.width() << "x" << room.height();
  }
}

TEST_F(DevtoolsWindowsTest, AClickRunsItsToolThroughTheProgramsBoxes) {
  ToolWindow w;
  // The award notes with no public data: the stop names the missing file.
  w.Button("build-awards-notes")->click();
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_NE(dialogs.messages.back().find("people.csv"), std::string::npos);
}

// Step 2 of the history collection from its button: the progress label
// takes a line for each person as his record is made, and ends on the last.
TEST_F(DevtoolsWindowsTest, TheHistoryPlayerFileShowsItsProgressPersonByPerson) {
  const auto write = [](const std::string& windowsPath, const std::string& text) {
    const auto host = platform::HostPath(windowsPath);
    std::filesystem::create_directories(host.parent_path());
    ASSERT_TRUE(platform::WriteFileAtomically(host, text));
  };
  const std::string blank13(13, ',');
  write("c:\\dorvane\\people.csv",
        "playerID,c2,c3,c4,c5,c6,c7,c8,c9,c10,c11,c12,c13,nameFirst,nameLast,c16,c17,c18,bats,throws,c21,c22,c23,c24\n"
        "alpha01" + blank13 + "Al,Alpha,,,,B,R,,,,\n"
        "beta01" + blank13 + "Bo,Beta,,,,L,L,,,,\n");
  for (const char* file : {"batting", "pitching", "fielding"})
    write(std::string("c:\\dorvane\\") + file + ".csv", "playerID,yearID\n");
  platform::MakeDirectory(platform::HostPath(std::string(core::kDefaultHistorySeasonsFolder) + "BaseballHistory"));
  dialogs.useDefault = false;
  dialogs.answer = true;
  ToolWindow w;
  w.Button("history-people")->click();
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back(), "Finished!");
  EXPECT_TRUE(dialogs.questions.empty()) << "the step runs at its click, unasked";
  EXPECT_EQ(w.ProgressLabel()->text(), "Creating -  2 Bo Beta") << "the last person's line";
  EXPECT_EQ(core::ToolWindow().ProgressText, "Creating -  2 Bo Beta");
}

TEST_F(DevtoolsWindowsTest, TheHistoricalLeagueWindowCarriesItsCommandsAndOpensFromTheToolWindow) {
  {
    HistoricalLeagueWindow w;
    EXPECT_EQ(w.windowTitle(), "Import Negro League Data");
    for (const char* name : {"negro-league-import", "negro-league-pitching", "negro-league-switch-hitters"})
      ASSERT_NE(w.Button(name), nullptr) << name;
    EXPECT_EQ(w.Button("negro-league-import")->text(), "Load All Data");
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(league::Ratings().BbImportNegroLeagueDataFormVisible);
    EXPECT_TRUE(w.grab().save(HALVAR_TEST_OUTPUT "/devtools-historical-league.png"));
    // Without its files the import names the first one missing and writes nothing.
    w.Button("negro-league-import")->click();
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_NE(dialogs.messages.back().find("Negro-League-Teams.csv"), std::string::npos) << dialogs.messages.back();
    EXPECT_TRUE(w.isVisible()) << "a refused import leaves its window shown";
    w.hide();
    EXPECT_FALSE(league::Ratings().BbImportNegroLeagueDataFormVisible);
  }
  ToolWindow tools;
  QString opened;
  bool markedBefore[2] = {false, false};
  for (bool& marked : markedBefore) {
    tools.show();
    QTimer::singleShot(200, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        opened = modal->windowTitle();
        marked = modal->property("seen").toBool();
        modal->setProperty("seen", true);
        modal->close();
      }
    });
    tools.Button("negro-league-tools")->click();
    EXPECT_EQ(opened, "Import Negro League Data");
    EXPECT_FALSE(tools.isVisible()) << "the tool window hides when the import window closes";
  }
  // Kept for the run: the second opening shows the window of the first, only hidden between.
  EXPECT_FALSE(markedBefore[0]);
  EXPECT_TRUE(markedBefore[1]);
}

TEST_F(DevtoolsWindowsTest, TheWindowOpensOnlyWithTheDeveloperFolderAndKeepsItsState) {
  EXPECT_FALSE(OpenToolWindow(nullptr));
  ASSERT_TRUE(platform::MakeDirectory(platform::HostPath(core::statcheck::DeveloperFolder)));
  core::ToolWindow().CatalogRecordCount = 1234;
  ToolWindow& w = TheToolWindow();
  w.show();
  // Exit stands among the window's own buttons, right after the awards notes.
  QPushButton* exit = w.findChild<QPushButton*>("ExitCommand");
  QPushButton* notes = w.Button("build-awards-notes");
  ASSERT_TRUE(exit && notes);
  ASSERT_EQ(exit->parentWidget(), notes->parentWidget());
  const QLayout* grid = notes->parentWidget()->layout();
  EXPECT_EQ(grid->indexOf(exit), grid->indexOf(notes) + 1);
  exit->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(&TheToolWindow(), &w);
  EXPECT_EQ(core::ToolWindow().CatalogRecordCount, 1234);
}

TEST_F(DevtoolsWindowsTest, TheDeveloperMenuOpensTheSchedulerOverItsWindow) {
  QWidget* opened = nullptr;
  int calls = 0;
  const platform::ScopedSeam scheduler(tool_seam::OpenDeveloperSchedulerOver, [&](QWidget* parent) {
    opened = parent;
    ++calls;
  });
  ToolWindow w;
  auto* command = w.findChild<QAction*>("DeveloperSchedulerCommand");
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->text(), "Computer Scheduler");
  ASSERT_TRUE(command->isEnabled());
  command->trigger();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(opened, &w);
}

TEST_F(DevtoolsWindowsTest, TheForcedResultWindowShowsAndKeepsTheTextInForce) {
  EXPECT_FALSE(OpenForcedResultWindow(nullptr)) << "nothing without the developer folder";
  game::SetForcedResultText(" hr ");
  ForcedResultWindow& w = TheForcedResultWindow();
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "Enter A Forced Result");
  EXPECT_EQ(w.FakeText()->text(), " hr ");
  // Placed as laid out in twips, fifteen to a pixel: a 4560 by 3015 client area.
  EXPECT_EQ(w.size(), QSize(304, 201));
  const std::pair<const char*, QRect> placed[] = {
      {"Label1", QRect(24, 18, 250, 52)}, {"FakeText", QRect(93, 84, 106, 52)}, {"Command1", QRect(105, 150, 79, 37)}};
  for (const auto& [name, rect] : placed) {
    auto* control = w.findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->geometry(), rect) << name;
  }
  EXPECT_TRUE(w.grab().save(HALVAR_TEST_OUTPUT "/devtools-forced-result.png"));
  w.FakeText()->setText("3B");
  EXPECT_EQ(game::ForcedResultText(), "3B");
  w.HideCommand()->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(game::ForcedResultText(), "3B") << "hiding keeps the text";
  EXPECT_EQ(&TheForcedResultWindow(), &w);
  game::SetForcedResultText("");
}

TEST_F(DevtoolsWindowsTest, TheFeedToolsFetchFromTheUrlTheirFrameHolds) {
  ToolWindow w;
  QGroupBox* feeds = nullptr;
  for (QGroupBox* box : w.findChildren<QGroupBox*>())
    if (box->title() == core::kFeedsFrameCaption) feeds = box;
  ASSERT_NE(feeds, nullptr);
  ASSERT_NE(w.FeedUrlText(), nullptr);
  EXPECT_EQ(w.FeedUrlText()->parentWidget(), feeds);
  EXPECT_EQ(w.Button("lineup-text")->parentWidget(), feeds);
  halvar::testing::LoopbackServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  w.FeedUrlText()->setText(QString::fromStdString(server.Url("/LUF.txt")));
  w.Button("lineup-text")->click();
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_NE(dialogs.messages.back().find(server.Url("/LUF.txt")), std::string::npos) << dialogs.messages.back();
  // An import tool that reads a file of its own takes the URL too, from another frame.
  dialogs.messages.clear();
  w.Button("projection-schedule")->click();
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_NE(dialogs.messages.back().find(server.Url("/LUF.txt")), std::string::npos) << dialogs.messages.back();
  w.FeedUrlText()->clear();
  w.resize(900, w.sizeHint().height());
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(feeds->grab().save(HALVAR_TEST_OUTPUT "/devtools-feed-tools.png"));
}

// The what-if season from its button: its report of the players no source
// matched opens in the report window, as every report does.
TEST(DevtoolsWhatIfWindow, TheReportOpensInTheReportWindow) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  // The four source seasons: copies of the league's own players.
  const auto players = platform::HostPath(league::League().folders.LeagueFolder) / "BBPLAYER";
  for (const std::string& folder : core::WhatIfSourceFolders()) {
    const auto host = platform::HostPath(folder);
    std::filesystem::create_directories(host);
    std::filesystem::copy_file(players, host / "BBPLAYER", std::filesystem::copy_options::overwrite_existing);
  }
  struct Presenter : reports::ReportPresenter {
    void ShowReportWindow() override {
      ++shown;
      kind = reports::Viewer().ReportKind;
      lines = season::ReadReportFile();
    }
    bool OpenDocument(const std::filesystem::path&) override { return false; }
    int shown = 0;
    std::string kind;
    std::vector<std::string> lines;
  } presenter;
  std::optional<platform::ScopedBinding<reports::ReportPresenter>> bound{std::in_place, reports::ReportPresenterBinding(), presenter};
  // Reports shown in the report window.
  league::League().setup.GameSetup.Set(records::game_setup::ReportStyle, std::uint8_t{0});
  season.Dialogs().useDefault = false;
  season.Dialogs().answer = true;
  ToolWindow w;
  w.Button("create-what-if")->click();
  bound.reset();
  ASSERT_FALSE(season.Dialogs().messages.empty());
  EXPECT_EQ(season.Dialogs().messages.back(), "Done with WHAT IF!");
  EXPECT_EQ(presenter.shown, 1);
  EXPECT_EQ(presenter.kind, "DATA");
  ASSERT_FALSE(presenter.lines.empty());
  EXPECT_EQ(presenter.lines.front(), "Possible Missing Players or Name Changes!");
}

}  // namespace
}  // namespace halvar::ui::devtools

namespace halvar::ui::devtools {
namespace {

// The saved-lineup builder: No leaves the window open and changes nothing;
// Yes builds every club's lineups, says "DONE!" and hides the window.
TEST(DevtoolsSavedLineups, TheBuilderHidesTheWindowWhenDoneAndNoKeepsItOpen) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  const auto managers = platform::HostPath(league::League().folders.LeagueFolder) / "BBManager";
  const auto before = platform::ReadWholeFile(managers);
  ToolWindow w;
  w.show();
  season.Dialogs().useDefault = false;
  season.Dialogs().answer = false;
  w.Button("create-saved-lineups")->click();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(platform::ReadWholeFile(managers), before);
  season.Dialogs().answer = true;
  w.Button("create-saved-lineups")->click();
  ASSERT_FALSE(season.Dialogs().messages.empty());
  EXPECT_EQ(season.Dialogs().messages.back(), "DONE!");
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace halvar::ui::devtools

namespace halvar::ui::devtools {
namespace {

// A tool's progress shows on its own button, which keeps the last text; the
// history frame's label is the history player file's alone.
TEST(DevtoolsButtonProgress, TheTransactionsButtonCarriesItsProgress) {
  EnsureTestApplication();
  halvar::testing::FixtureLeague fixture;
  halvar::devtools::feeds::test::WriteLeague(fixture);
  halvar::devtools::feeds::test::WriteAt(
      "C:\\Halvar\\Transactions.txt",
      "1990,5/1/1990,x,HAR,\"Pellow, Orrin\",x,x,D,\"D\" note\r\n");
  fixture.dialogs.useDefault = false;
  fixture.dialogs.answer = true;
  ToolWindow w;
  QPushButton* button = w.Button("transactions-text");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Transactions.txt");
  button->click();
  ASSERT_FALSE(fixture.dialogs.messages.empty());
  EXPECT_EQ(fixture.dialogs.messages.back(), "1 transactions Completed!");
  EXPECT_EQ(button->text(), "Registering transactions..");
  EXPECT_EQ(w.ProgressLabel()->text(), "Baseball History Progress");
}

// The buttons whose tools ask nothing run at their click: no question, and
// only the box their step ends with (none for most of them).
TEST(DevtoolsUnaskedTools, TheyRunAtTheirClickWithTheirOwnBoxAlone) {
  EnsureTestApplication();
  halvar::testing::FixtureLeague fixture;
  halvar::devtools::feeds::test::WriteLeague(fixture);
  fixture.dialogs.useDefault = false;
  fixture.dialogs.answer = false;  // a question answered No would stop the tool
  struct Case {
    const char* tool;
    std::vector<std::string> messages;
  };
  const Case cases[] = {{"clear-daily-lineups", {}},          {"correct-free-agent-base-team", {}},
                        {"correct-new-parks-issue", {}},      {"new-year", {}},
                        {"projection-first-step", {"DONE!"}}, {"reregister-player-ids", {"DONE!"}}};
  ToolWindow w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    fixture.dialogs.questions.clear();
    fixture.dialogs.messages.clear();
    w.Button(c.tool)->click();
    EXPECT_EQ(fixture.dialogs.questions, std::vector<std::string>{});
    EXPECT_EQ(fixture.dialogs.messages, c.messages);
  }
  // The new year and the projection's first step each took the clubs a year on.
  EXPECT_EQ(halvar::testing::FixtureLeague::ReadRecord<records::TeamRecord>("Teamdata", 1).Get(records::team::Year),
            halvar::testing::FixtureLeague::kYear + 2);
}

}  // namespace
}  // namespace halvar::ui::devtools

namespace halvar::ui::devtools {
namespace {

// The career catalog shows each season's scratch folder as the window's
// caption while it works, and the caption stays after the run.
TEST_F(DevtoolsWindowsTest, TheCatalogShowsItsScratchFolderAsTheCaption) {
  ASSERT_TRUE(league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program"));
  platform::MapDrive("K:", HALVAR_SOURCE_DATA "/seasons");
  core::SeasonPackagesFolder = "K:\\";
  for (const char* f : {"", "TEMP-BBPLAYER", "BBPlayer-Catalog", "BBPlayer-Career"})
    platform::MakeDirectory(platform::HostPath(core::HistorySeasonsFolder + f));
  dialogs.useDefault = false;
  dialogs.answer = true;
  ToolWindow w;
  EXPECT_EQ(w.windowTitle(), "Marn's Tools");
  w.Button("history-catalog")->click();
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_NE(dialogs.messages.back().find(" Player Records In The Catalog!"), std::string::npos) << dialogs.messages.back();
  EXPECT_TRUE(dialogs.questions.empty()) << "the step runs at its click, unasked";
  EXPECT_EQ(w.windowTitle().toStdString(), core::CatalogScratchFolder());
  EXPECT_GT(core::ToolWindow().CatalogRecordCount, 0);
}

}  // namespace
}  // namespace halvar::ui::devtools
