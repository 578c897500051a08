// "Play By Play Descriptions" offscreen: the groups listed, a group's
// variants shown and edited, the search, a save as that asks before it
// replaces a file, and the standard file refused for deletion.
#include <gtest/gtest.h>

#include <optional>

#include "offscreen_app.h"

#include <QApplication>
#include <QListWidget>
#include <QKeyEvent>

#include "league/files/league_state.h"
#include "league/files/phrases.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "ui/maintenance/phrase_window.h"

namespace halvar::ui::maintenance {
namespace {

bool Asked(const testing::TestDialogs& dialogs, const std::string& text) {
  for (const auto& q : dialogs.questions)
    if (q.find(text) != std::string::npos) return true;
  return false;
}

class PhraseWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
    dialogs_.useDefault = false;
  }
  testing::SeasonGame season_{"1927", "AL"};
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(PhraseWindowTest, GroupsSearchSaveAsAndDelete) {
  PhraseWindow window;
  ASSERT_EQ(window.Groups().size(), 400);
  EXPECT_TRUE(window.Groups().front().startsWith("1 "));
  EXPECT_EQ(window.SelectedFile(), "BasePbp.BBp");
  window.ChooseGroup(83);
  EXPECT_EQ(window.Box(2), "with the pitch");
  EXPECT_EQ(window.Frame(), "'" + window.Box(1) + "'");
  EXPECT_TRUE(window.Search("pitch").contains(" 83 with the pitch"));
  window.Type(3, "a phrase of my own");
  EXPECT_EQ(league::League().phrases.PlayByPlayPhrases[83][3], "a phrase of my own");
  window.show();
  QApplication::processEvents();
  // A row reached by the arrow keys shows its group.
  auto* list = window.findChild<QListWidget*>("PBPlist");
  ASSERT_NE(list, nullptr);
  list->setFocus();
  QKeyEvent down(QEvent::KeyPress, ::Qt::Key_Down, ::Qt::NoModifier);
  QApplication::sendEvent(list, &down);
  EXPECT_EQ(list->currentRow(), 83);
  EXPECT_EQ(window.Frame(), "'" + window.Groups()[83].mid(3) + "'");
  window.ChooseGroup(83);
  // Save As puts its frame at the file list's left edge, 200 twips above Cancel's top.
  window.ShowSaveAs();
  QApplication::processEvents();
  EXPECT_TRUE(window.SaveAsShown());
  const auto at = [&](const char* name) {
    auto* w = window.findChild<QWidget*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w ? w->mapTo(&window, QPoint(0, 0)) : QPoint();
  };
  EXPECT_EQ(at("SaveAsFrame").x(), at("PbpFileList").x());
  EXPECT_EQ(at("SaveAsFrame").y(), at("CANCELCommand").y() - 200 / 15);
  // The frame and its X lie inside the window.
  for (const char* name : {"SaveAsFrame", "Label3"}) {
    auto* w = window.findChild<QWidget*>(name);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_LE(at(name).x() + w->width(), window.width()) << name;
  }
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/phrase-window.png"));
  dialogs_.answer = true;
  ASSERT_TRUE(window.SaveAs("Mine"));
  EXPECT_FALSE(window.SaveAsShown());
  EXPECT_TRUE(window.Files().contains("Mine.BBp"));
  EXPECT_EQ(window.SelectedFile(), "BasePbp.BBp");
  // The same name again writes over it without a question, the standard file's too;
  // a name of nothing but the ending only beeps.
  dialogs_.answer = false;
  const auto questions = dialogs_.questions.size();
  EXPECT_TRUE(window.SaveAs("Mine.BBp"));
  EXPECT_TRUE(window.SaveAs("BasePbp"));
  EXPECT_EQ(dialogs_.questions.size(), questions);
  const auto told = dialogs_.messages.size();
  EXPECT_FALSE(window.SaveAs(".BBp"));
  EXPECT_EQ(dialogs_.messages.size(), told);
  EXPECT_FALSE(window.Delete());
  EXPECT_TRUE(dialogs_.Mentions("You may not delete the standard play-by-play file!"));
  // A double-click answered No still writes the phrases.
  EXPECT_FALSE(window.ChangeFile("Mine.BBp"));
  EXPECT_TRUE(Asked(dialogs_, "Change play-by-play file to Mine.BBp?"));
  dialogs_.answer = true;
  ASSERT_TRUE(window.ChangeFile("Mine.BBp"));
  EXPECT_EQ(window.SelectedFile(), "Mine.BBp");
  // A box the delete's display changes hides the Save As frame as typing does.
  window.Type(3, "only in my file");
  window.ShowSaveAs();
  ASSERT_TRUE(window.Delete());
  EXPECT_FALSE(window.SaveAsShown());
  EXPECT_EQ(window.SelectedFile(), "BasePbp.BBp");
  EXPECT_EQ(window.Groups().size(), 402);
}

}  // namespace
}  // namespace halvar::ui::maintenance
