// "Edit Player Nicknames" offscreen on 1927 AL with made-up names: a text file
// imported and exported, a refused file adding nothing, all deleted.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>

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
    table_ = league::ProgramFilePath(league::kPlayerNicknamesFileName).host;
    kept_ = platform::ReadWholeFile(table_);
    ASSERT_TRUE(league::SavePlayerNicknameTable({}));
  }
  void TearDown() override {
    if (kept_) platform::WriteFileAtomically(table_, *kept_);
  }
  std::filesystem::path Scratch(const char* name) { return table_.parent_path() / name; }

  testing::SeasonGame season_{"1927", "AL"};
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::filesystem::path table_;
  std::optional<std::string> kept_;
};

TEST_F(NicknameWindowTest, ATextFileImportedExportedAndDeleted) {
  const auto source = Scratch("made-up-nicknames.txt");
  ASSERT_TRUE(platform::WriteFileAtomically(source, "ALPHABETA,,Slugger\nGAMMADELTA,<1930,Lefty,3,Southpaw\n"));
  NicknameWindow window;
  window.show();
  EXPECT_EQ(window.RowCount(), 0);
  ASSERT_TRUE(window.ImportFromTextFile(source));
  EXPECT_EQ(window.RowCount(), 2);
  EXPECT_TRUE(window.Status().startsWith("2 nicknames"));
  // A second import of the same keys adds none.
  ASSERT_TRUE(window.ImportFromTextFile(source));
  EXPECT_EQ(window.RowCount(), 2);
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/nickname-window.png"));

  const auto out = Scratch("exported-nicknames.txt");
  ASSERT_TRUE(window.ExportToTextFile(out));
  const auto exported = platform::ReadWholeFile(out);
  ASSERT_TRUE(exported);
  EXPECT_EQ(league::ParseNicknameTable(*exported).rows.size(), 2u);

  dialogs_.useDefault = false;
  dialogs_.answer = true;
  ASSERT_TRUE(window.DeleteAll());
  EXPECT_EQ(window.RowCount(), 0);
  EXPECT_TRUE(league::PlayerNicknameTable().rows.empty());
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

TEST_F(NicknameWindowTest, AFileWithARefusedLineAddsNothing) {
  const auto source = Scratch("bad-nicknames.txt");
  ASSERT_TRUE(platform::WriteFileAtomically(source, "ALPHABETA,,Slugger\nGAMMADELTA,1930,Lefty\n"));
  NicknameWindow window;
  EXPECT_FALSE(window.ImportFromTextFile(source));
  EXPECT_EQ(window.RowCount(), 0);
  ASSERT_FALSE(dialogs_.messages.empty());
  EXPECT_NE(dialogs_.messages.back().find("line 2"), std::string::npos) << dialogs_.messages.back();
  EXPECT_FALSE(window.ImportFromTextFile(Scratch("no-such-file.txt")));
}

}  // namespace
}  // namespace halvar::ui::maintenance
