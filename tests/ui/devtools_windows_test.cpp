// The developer tool window offscreen: a button per tool, the unbuilt ones
// disabled, a click running its tool, Exit hiding the one window.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "devtools/devtool_registry.h"
#include "devtools/feeds/loopback_server.h"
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
  void SetUp() override { platform::SetDialogs(&dialogs); }
  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
};

TEST_F(DevtoolsWindowsTest, EveryToolHasItsButtonAndTheUnbuiltOnesAreDisabled) {
  ToolWindow w;
  EXPECT_EQ(w.windowTitle(), "Marn's Tools");
  for (const core::Devtool& t : core::Devtools()) {
    if (std::string_view(t.frame) == core::imports::kHistoricalLeagueWindowCaption) continue;  // on their own window
    QPushButton* b = w.Button(t.name);
    ASSERT_NE(b, nullptr) << t.name;
    EXPECT_EQ(b->text(), ToQt(t.label));
    EXPECT_EQ(b->isEnabled(), t.run != nullptr) << t.name;
  }
  EXPECT_EQ(w.ClassicYearText()->text(), "1979");
  EXPECT_EQ(w.ProgressLabel()->text(), "Baseball History Progress");
  w.resize(900, w.sizeHint().height());
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(HALVAR_TEST_OUTPUT "/devtools-tool-window.png"));
}

TEST_F(DevtoolsWindowsTest, AClickRunsItsToolThroughTheProgramsBoxes) {
  ToolWindow w;
  // The award notes with no public data: the stop names the missing file.
  w.Button("build-awards-notes")->click();
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_NE(dialogs.messages.back().find("people.csv"), std::string::npos);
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
    w.hide();
    EXPECT_FALSE(league::Ratings().BbImportNegroLeagueDataFormVisible);
  }
  ToolWindow tools;
  tools.show();
  QString opened;
  QTimer::singleShot(200, [&] {
    if (QWidget* window = QApplication::activeModalWidget()) {
      opened = window->windowTitle();
      window->close();
    }
  });
  tools.Button("negro-league-tools")->click();
  EXPECT_EQ(opened, "Import Negro League Data");
  EXPECT_FALSE(tools.isVisible()) << "the tool window hides when the import window closes";
}

TEST_F(DevtoolsWindowsTest, TheWindowOpensOnlyWithTheDeveloperFolderAndKeepsItsState) {
  EXPECT_FALSE(OpenToolWindow(nullptr));
  ASSERT_TRUE(platform::MakeDirectory(platform::HostPath(core::statcheck::DeveloperFolder)));
  core::ToolWindow().CatalogRecordCount = 1234;
  ToolWindow& w = TheToolWindow();
  w.show();
  w.findChild<QPushButton*>("ExitCommand")->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(&TheToolWindow(), &w);
  EXPECT_EQ(core::ToolWindow().CatalogRecordCount, 1234);
}

TEST_F(DevtoolsWindowsTest, TheDeveloperMenuOpensTheSchedulerTheMainWindowHandsIn) {
  SetDeveloperSchedulerOpener(nullptr);
  ToolWindow w;
  EXPECT_EQ(w.SchedulerCommand()->text(), "Computer Scheduler");
  EXPECT_FALSE(w.SchedulerCommand()->isEnabled());
  QWidget* opened = nullptr;
  int calls = 0;
  SetDeveloperSchedulerOpener([&](QWidget* parent) {
    opened = parent;
    ++calls;
  });
  ToolWindow later;
  ASSERT_TRUE(later.SchedulerCommand()->isEnabled());
  later.SchedulerCommand()->trigger();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(opened, &later);
  SetDeveloperSchedulerOpener(nullptr);
}

TEST_F(DevtoolsWindowsTest, TheForcedResultWindowShowsAndKeepsTheTextInForce) {
  EXPECT_FALSE(OpenForcedResultWindow(nullptr)) << "nothing without the developer folder";
  game::SetForcedResultText(" hr ");
  ForcedResultWindow& w = TheForcedResultWindow();
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "Enter A Forced Result");
  EXPECT_EQ(w.FakeText()->text(), " hr ");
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

}  // namespace
}  // namespace halvar::ui::devtools
