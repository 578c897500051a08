// "Edit Player Nicknames" and Import > "Historical Team Colors" offscreen on
// 1927 AL.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>

#include <filesystem>
#include <optional>

#include "league/files/program_files.h"
#include "league/loader/player_nicknames.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "ui/maintenance/nickname_window.h"

namespace halvar::ui::maintenance {
namespace {

class NicknameWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
  }

  testing::SeasonGame season_{"1927", "AL"};
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

// An information window: its one label and no control that acts.
TEST_F(NicknameWindowTest, ShowsItsOneLabelAndNoControl) {
  {
    NicknameWindow window;
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Edit Player Nicknames");
    const QLabel* label = window.findChild<QLabel*>("Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(),
              "Options to import from a league or text file, export to a text file, delete all nicknames?");
    EXPECT_TRUE(window.findChildren<QAbstractButton*>().isEmpty());
    EXPECT_TRUE(window.findChildren<QAbstractItemView*>().isEmpty());
    EXPECT_EQ(window.findChildren<QLabel*>().size(), 1);
    EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/nickname-window.png"));
    window.close();
  }
}

// Import > "Historical Team Colors": its question is titled "Import Colors?";
// the count that closes it has no title of its own, so it carries the
// program's name. The 1927 league names its cities bare: the one-club cities
// (Cleveland, Detroit, Washington) are found.
TEST_F(NicknameWindowTest, HistoricalColorsCloseWithTheCountUnderTheProgramsName) {
  dialogs_.useDefault = false;
  dialogs_.answer = true;
  ImportHistoricalColorsCommand();
  ASSERT_EQ(dialogs_.questionTitles.size(), 1u);
  EXPECT_EQ(dialogs_.questionTitles[0], "Import Colors?");
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0], "3 teams found and updated!");
  EXPECT_EQ(dialogs_.titles[0], "");
}

}  // namespace
}  // namespace halvar::ui::maintenance
