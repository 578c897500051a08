// The era data window, offscreen: a value typed and saved reaches the era
// file; Cancel answered No reads the file back; the close box asks nothing;
// out of bounds is told.
#include <gtest/gtest.h>

#include <optional>

#include "offscreen_app.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "records/era_record.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/editors/era_editor_window.h"

namespace halvar::ui::editors {
namespace {

namespace era = records::era;
constexpr int kWalks = 4;

class EraEditorWindowTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
  }
  static double Walks() { return league::League().era.At(1927, 2).Get(era::Walks); }
  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(EraEditorWindowTest, ASavedValueIsInTheFileAndCancelNoReadsItBack) {
  const double before = Walks();
  {
    EraEditorWindow w;
    w.ChooseSeason(1927, 2);
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(HALVAR_TEST_OUTPUT "/era-data.png"));
    w.Box(kWalks)->setText("87.34");
    EXPECT_DOUBLE_EQ(Walks(), 87.3) << "taken into the table at once";
    EXPECT_TRUE(w.SaveCommand());
  }
  league::LoadEraTable();
  EXPECT_DOUBLE_EQ(Walks(), 87.3);
  {
    EraEditorWindow w;
    w.ChooseSeason(1927, 2);
    w.Box(kWalks)->setText("401");
    EXPECT_EQ(dialogs.messages.back(), "Invalid Data!");
    EXPECT_TRUE(w.Box(kWalks)->text().isEmpty());
    EXPECT_DOUBLE_EQ(Walks(), 0);
    dialogs.useDefault = false;
    dialogs.answer = false;
    EXPECT_FALSE(w.CancelCommand());
  }
  EXPECT_DOUBLE_EQ(Walks(), 87.3) << "the file's value again";
  EXPECT_NE(before, 87.3);
}

TEST_F(EraEditorWindowTest, CloseBoxAndEscapeAskNothingAndLeaveTheTableAsTyped) {
  const double before = Walks();
  for (const bool escape : {false, true}) {
    EraEditorWindow w;
    w.ChooseSeason(1927, 2);
    w.show();
    QApplication::processEvents();
    w.Box(kWalks)->setText(escape ? "12.5" : "13.5");
    if (escape) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(w.Box(kWalks), &key);
    } else {
      w.close();
    }
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.questions.empty()) << "closed without a question";
    EXPECT_FALSE(w.isVisible());
    EXPECT_DOUBLE_EQ(Walks(), escape ? 12.5 : 13.5) << "the typed value stays in the table for the run";
  }
  league::LoadEraTable();
  EXPECT_DOUBLE_EQ(Walks(), before) << "the file kept its value";
}

// Organize > "Historical Era Data" keeps its window for the run: Cancel hides
// it, and the next opening shows the same window on 2020, league 1 again.
TEST_F(EraEditorWindowTest, TheWindowIsKeptAndEachOpeningStartsOn2020) {
  QWidget main;
  struct Seen {
    QWidget* window = nullptr;
    QString year, league;
  };
  auto open = [&](bool choose) {
    Seen seen;
    QTimer::singleShot(0, [&] {
      auto* w = dynamic_cast<EraEditorWindow*>(QApplication::activeModalWidget());
      if (!w) return;
      seen = {w, w->findChild<QComboBox*>("YearList")->currentText(), w->findChild<QComboBox*>("LeagueList")->currentText()};
      if (choose) w->ChooseSeason(1927, 2);
      w->findChild<QPushButton*>("CANCEL")->click();
    });
    OpenEraEditor(&main);
    return seen;
  };
  const Seen first = open(true);
  ASSERT_NE(first.window, nullptr);
  const Seen second = open(false);
  EXPECT_EQ(second.window, first.window) << "the same window, only hidden between openings";
  EXPECT_EQ(second.year, "2020");
  EXPECT_EQ(second.league, first.league) << "league 1 again";
  EXPECT_EQ(dialogs.questions.front(), "Warning: Changing era info has a significant impact on game results!\r\rContinue?");
}

// A name typed into the box changes the season's record at once, while the
// league list, and the frame's caption with it, keep the name stored when the
// year was chosen.
TEST_F(EraEditorWindowTest, TheFrameCaptionFollowsTheLeagueListNotTheNameTyped) {
  EraEditorWindow w;
  w.ChooseSeason(1927, 2);
  w.show();
  auto* frame = w.findChild<QGroupBox*>("EraFrame");
  auto* leagues = w.findChild<QComboBox*>("LeagueList");
  auto* name = w.findChild<QLineEdit*>("LeagueNameText");
  ASSERT_TRUE(frame && leagues && name);
  EXPECT_EQ(frame->title(), "1927 - American (2)");
  name->setText("Junior Circuit");
  EXPECT_EQ(league::EraLeagueName(1927, 2).substr(0, 14), "Junior Circuit");
  leagues->setCurrentIndex(0);
  leagues->setCurrentIndex(1);
  EXPECT_EQ(leagues->currentText(), QString("American").leftJustified(30)) << "as stored, 30 characters";
  EXPECT_EQ(frame->title(), "1927 - American (2)");
  EXPECT_EQ(name->text(), "Junior Circuit");
  // Each box 30 twips (2 pixels) under the one before, its label 45 (3) below its top.
  for (int b : {1, 11, 13, 14}) {
    const auto* above = w.findChild<QLineEdit*>(QString("DataText%1").arg(b - 1));
    const auto* box = w.findChild<QLineEdit*>(QString("DataText%1").arg(b));
    ASSERT_TRUE(above && box);
    EXPECT_EQ(box->x(), above->x()) << b;
    EXPECT_EQ(box->y(), above->y() + above->height() + 2) << b;
  }
}

// A season shown writes its trimmed name back: a stored name's leading
// blanks go as soon as it is on screen, the other seasons' names untouched.
TEST_F(EraEditorWindowTest, AShownSeasonLosesItsNamesLeadingBlanks) {
  league::League().era.At(1927, 3).Set(era::LeagueName, std::string("  Western League"));
  league::League().era.At(1927, 4).Set(era::LeagueName, std::string("  Eastern League"));
  EraEditorWindow w;
  w.ChooseSeason(1927, 3);
  EXPECT_EQ(league::EraLeagueName(1927, 3), QString("Western League").leftJustified(30).toStdString());
  EXPECT_EQ(league::EraLeagueName(1927, 4).substr(0, 16), "  Eastern League") << "not shown, not written";
  // The box already holding the same text gives no change signal: the name is written back all the same.
  league::League().era.At(1927, 5).Set(era::LeagueName, std::string("  Western League"));
  w.ChooseSeason(1927, 5);
  EXPECT_EQ(league::EraLeagueName(1927, 5), QString("Western League").leftJustified(30).toStdString());
}

// The menu's warning comes first, with the stop mark and its own title; No
// opens no window.
TEST_F(EraEditorWindowTest, TheMenuWarnsWithTheStopMarkAndNoOpensNothing) {
  dialogs.useDefault = false;
  dialogs.answer = false;
  OpenEraEditor(nullptr);
  ASSERT_EQ(dialogs.irreversibleQuestions.size(), 1u);
  EXPECT_EQ(dialogs.irreversibleQuestions.back(),
            "Warning: Changing era info has a significant impact on game results!\r\rContinue?");
  ASSERT_EQ(dialogs.questionTitles.size(), 1u);
  EXPECT_EQ(dialogs.questionTitles.back(), "WARNING!");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace halvar::ui::editors
