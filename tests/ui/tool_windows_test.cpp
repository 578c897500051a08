// The player search and roster analysis windows, offscreen, on the 1927
// American League.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QListWidget>
#include <QTableWidget>

#include "devtools/season_import_commands.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "platform/dialogs.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/editors/tool_windows.h"

namespace halvar::ui::editors {
namespace {

constexpr const char* k1927 = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";

class ToolWindowsTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    platform::SetDialogs(&dialogs);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_EQ(devtools::InstallSeasonCommand({"install-season", "1927", "AL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(k1927));
  }
  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
};

TEST_F(ToolWindowsTest, SearchByLastNameAndPosition) {
  PlayerSearchWindow w;
  w.SetKeys("", "geh", "100", "", 3);
  ASSERT_EQ(w.Search(), 1);
  EXPECT_TRUE(w.Results()->item(0)->text().startsWith(" 1B Gehrig,Lou"));
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(HALVAR_TEST_OUTPUT "/player-search.png"));
}

TEST_F(ToolWindowsTest, AnalysisSortsBothWays) {
  RosterAnalysisWindow w;
  ASSERT_EQ(w.Grid()->rowCount(), 8);
  EXPECT_EQ(w.Grid()->item(0, 0)->text().trimmed(), "Boston");
  w.SortBy(1);
  const int first = w.Grid()->item(0, 1)->text().toInt();
  w.SortBy(1);
  EXPECT_GE(w.Grid()->item(0, 1)->text().toInt(), first);
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(HALVAR_TEST_OUTPUT "/roster-analysis.png"));
}

}  // namespace
}  // namespace halvar::ui::editors
