// The card's injury status and original team dialogs, offscreen: each is
// answered as a person would (a date chosen, a team typed, Cancel) and its
// picture saved.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QListWidget>
#include <QLabel>

#include <functional>
#include <optional>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "records/player_record.h"
#include "support/fresh_state.h"
#include "support/test_dialogs.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "ui/editors/card_dialogs.h"

namespace halvar::ui::editors {
namespace {

namespace player = records::player;

// Runs `answer` on the dialog once it is shown, then lets exec() go on.
void WhenShown(const std::function<void(QDialog&)>& answer) {
  // A zero timer fires only once an event loop runs, here the one the dialog's exec() starts.
  // WhenShown therefore has to be called before the call that opens the dialog, which blocks until
  // the answer closes it. The std::function is captured by value because the caller's temporary is
  // gone by then.
  QTimer::singleShot(0, [answer] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A failed ASSERT leaves this lambda alone, not the test: the answer is skipped and the test
    // body carries on after it.
    ASSERT_NE(d, nullptr);
    answer(*d);
  });
}

// The caption is compared whole, with its mnemonic mark: the home park dialog's button is
// "&Cancel", the original team dialog's is "Cancel". Returns nullptr when no button matches.
QPushButton* ButtonOf(QDialog& d, const QString& caption) {
  for (auto* b : d.findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

// The FreshProgramState base is constructed before `p` and `windows` and destroyed after them, so
// both live entirely within its lifetime.
class CardDialogsTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  // Runs once before the first fixture object is built, so the application exists before any test
  // creates a widget.
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    // The empty entry at index 0 lets a month's number be its index: 2 gives "February".
    const char* months[] = {"", "January", "February", "March", "April", "May", "June", "July", "August",
                            "September", "October", "November", "December"};
    for (std::size_t m = 0; m < 13; ++m) league::League().names.MonthFullNames[m] = months[m];
    p.Set(player::FirstName, "Ed");
    p.Set(player::LastName, "Ruiz");
    p.Set(player::OriginalTeam, "BOS");
  }
  records::PlayerRecord p;
  CardEditorWindows windows;
};

TEST_F(CardDialogsTest, InjuryDateChosenIsCutToTheMonth) {
  WhenShown([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Edit Injury Status For Ed Ruiz");
    // The row is the month's number, so row 2 picks February; the day list works the same way, row
    // 31 being day 31.
    d.findChild<QListWidget*>("ReturnMonthList")->setCurrentRow(2);
    d.findChild<QListWidget*>("ReturnDayList")->setCurrentRow(31);
    EXPECT_TRUE(d.grab().save(HALVAR_TEST_OUTPUT "/injury-status.png"));
    ButtonOf(d, "Ok")->click();
  });
  EXPECT_TRUE(windows.EditInjuryStatus(nullptr, p));
  EXPECT_EQ(p.Get(player::InjuredUntilMonth), 2);
  // February has no day 31, so the 31 picked is stored as 29, the longest that month can be.
  EXPECT_EQ(p.Get(player::InjuredUntilDay), 29);
}

TEST_F(CardDialogsTest, OriginalTeamSavedOrCancelled) {
  WhenShown([](QDialog& d) {
    auto* text = d.findChild<QLineEdit*>("Text1");
    EXPECT_EQ(text->text(), "BOS");
    text->setText("NY");
    ButtonOf(d, "Cancel")->click();
  });
  // The box already held "NY" when Cancel was clicked, so the typed text must reach the record
  // only through Save.
  EXPECT_FALSE(windows.ChangeOriginalTeam(nullptr, p));
  EXPECT_EQ(p.Get(player::OriginalTeam), "BOS");
  WhenShown([](QDialog& d) {
    d.findChild<QLineEdit*>("Text1")->setText(" NY");
    EXPECT_TRUE(d.grab().save(HALVAR_TEST_OUTPUT "/original-team.png"));
    ButtonOf(d, "Save")->click();
  });
  EXPECT_TRUE(windows.ChangeOriginalTeam(nullptr, p));
  // The blank typed in front is dropped and the code reads back three characters long: " NY"
  // becomes "NY ".
  EXPECT_EQ(p.Get(player::OriginalTeam), "NY ");
}

TEST_F(CardDialogsTest, HomeParkChangesOnYesAndClosesOnEitherAnswer) {
  auto& parks = league::League().parks.ParkTable;
  // The table order differs from the alphabetical one on purpose of the check below: row 0 must
  // lead to park 3, which a row used directly as a table index would miss.
  parks[1].Set(records::park::ParkName, "No Name");
  parks[2].Set(records::park::ParkName, "Shibe Park");
  parks[3].Set(records::park::ParkName, "Fenway Park");
  p.Set(player::ShortName, "Ruiz");
  p.Set(player::League, 2);
  p.Set(player::Year, 1927);
  p.Set(player::HomePark, 2);
  halvar::testing::TestDialogs dialogs;
  // The optional lets the last line end the binding while the dialog still exists. `dialogs` is
  // declared first, so it outlives the binding even if the test ends early.
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), dialogs};
  dialogs.useDefault = false;
  // This dialog is driven directly, without exec(), so no answer has to be queued with WhenShown.
  HomeParkDialog d(nullptr, p);
  EXPECT_EQ(d.findChild<QLabel*>("Label1")->text(), "Change home park for Ruiz");
  EXPECT_EQ(d.LeagueList()->count(), 20);
  // The further leagues as the era table stores their names, 30 characters.
  EXPECT_EQ(d.LeagueList()->item(2)->text().size(), 30);
  // Leagues are numbered from 1 and rows from 0, so league 2 is row 1.
  EXPECT_EQ(d.LeagueList()->currentRow(), 1);
  EXPECT_EQ(d.YearList()->item(d.YearList()->currentRow())->text(), "1927");
  EXPECT_EQ(d.ParkList()->item(d.ParkList()->currentRow())->text(), "Shibe Park");
  EXPECT_TRUE(dialogs.questions.empty()) << "showing the player's values asks nothing";
  EXPECT_TRUE(d.grab().save(HALVAR_TEST_OUTPUT "/home-park.png"));
  dialogs.answer = false;
  EXPECT_FALSE(d.ChooseLeague(0));
  EXPECT_EQ(p.Get(player::League), 2);
  EXPECT_EQ(d.result(), QDialog::Rejected);
  // The league warning arrives as the question's title, while the park warning below arrives as
  // its text with an empty title.
  EXPECT_EQ(dialogs.questionTitles.back(), "Warning: Changing real life leagues can significantly impact results! Continue?");
  dialogs.answer = true;
  EXPECT_TRUE(d.ChoosePark(0));
  EXPECT_EQ(dialogs.questions.back(), "Warning: Changing real life home parks can significantly impact results! Continue?");
  EXPECT_EQ(dialogs.questionTitles.back(), "") << "the park question carries the program's name";
  EXPECT_EQ(p.Get(player::HomePark), 3) << "the first sorted row is Fenway Park";
  EXPECT_EQ(league::Game().ParkIndex, 3) << "the park chosen is the current park too";
  EXPECT_TRUE(d.ChooseYear(0));
  EXPECT_EQ(p.Get(player::Year), 1876);
  EXPECT_EQ(dialogs.questionTitles.back(), "");
  dialogsBound.reset();
}


// The three dialogs are kept for the run: each showing is the same window,
// its caption and values set from the player shown then, whatever the last
// showing left in its boxes.
TEST_F(CardDialogsTest, EachDialogIsKeptAndSetFromThePlayerAtEachShowing) {
  league::League().parks.ParkTable[2].Set(records::park::ParkName, "Shibe Park");
  p.Set(player::Year, 1927);
  // Copied after the year is set, then given other values in the fields the checks read, so
  // anything left over from the first player would show up.
  records::PlayerRecord other = p;
  other.Set(player::FirstName, "Al");
  other.Set(player::LastName, "Ott");
  other.Set(player::OriginalTeam, "PHI");
  other.Set(player::InjuredUntilMonth, 5);
  other.Set(player::InjuredUntilDay, 3);
  other.Set(player::Year, 1930);
  struct Case {
    const char* name;
    std::function<bool(records::PlayerRecord&)> open;
    std::function<void(QDialog&)> leave;  // the first showing: boxes changed, closed without a change
    std::function<void(QDialog&)> check;  // the second showing, for `other`
  };
  const Case cases[] = {
      {"injury", [&](records::PlayerRecord& r) { return windows.EditInjuryStatus(nullptr, r); },
       [](QDialog& d) {
         // Row 8 is neither player's month: the second showing must come up on 5, not on this
         // leftover.
         d.findChild<QListWidget*>("ReturnMonthList")->setCurrentRow(8);
         d.reject();
       },
       [](QDialog& d) {
         EXPECT_EQ(d.windowTitle(), "Edit Injury Status For Al Ott");
         EXPECT_EQ(d.findChild<QListWidget*>("ReturnMonthList")->currentRow(), 5);
         EXPECT_EQ(d.findChild<QListWidget*>("ReturnDayList")->currentRow(), 3);
       }},
      {"original team", [&](records::PlayerRecord& r) { return windows.ChangeOriginalTeam(nullptr, r); },
       [](QDialog& d) {
         d.findChild<QLineEdit*>("Text1")->setText("NY");
         ButtonOf(d, "Cancel")->click();
       },
       [](QDialog& d) {
         EXPECT_EQ(d.windowTitle(), "Change Original Team For Al Ott");
         EXPECT_EQ(d.findChild<QLineEdit*>("Text1")->text(), "PHI");
       }},
      {"home park", [&](records::PlayerRecord& r) { return windows.ChangeHomePark(nullptr, r); },
       [](QDialog& d) { ButtonOf(d, "&Cancel")->click(); },
       [](QDialog& d) {
         auto* years = d.findChild<QListWidget*>("YearList");
         EXPECT_EQ(years->count(), 175) << "the lists rebuilt, not added to";
         EXPECT_EQ(years->item(years->currentRow())->text(), "1930");
       }},
  };
  for (const Case& c : cases) {
    // The same expectations run for three dialogs; the trace names the one that failed.
    SCOPED_TRACE(c.name);
    QDialog* first = nullptr;
    // Capturing locals by reference works because c.open returns only after this answer has run
    // and closed the dialog. The address is kept for comparison with the second showing.
    WhenShown([&](QDialog& d) { first = &d, c.leave(d); });
    EXPECT_FALSE(c.open(p));
    WhenShown([&](QDialog& d) {
      EXPECT_EQ(&d, first) << "the same window";
      c.check(d);
      // EXPECT failures do not return, so this is reached after a failed check too and exec()
      // still ends.
      d.reject();
    });
    EXPECT_FALSE(c.open(other));
  }
}

}  // namespace
}  // namespace halvar::ui::editors
