// The address book window over a league folder, offscreen: a member added,
// named and marked through the boxes reaches the file on "&Save Changes" only.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "league/files/league_file_fixture.h"
#include "records/address_book_record.h"
#include "ui/netplay/address_book_window.h"
#include "ui/offscreen_app.h"

namespace halvar::ui::netplay {
namespace {

namespace book = records::address_book;

// Each test gets its own league folder from the base fixture, while the Qt application is set up
// once for the suite, since no widget can be built before it exists.
class AddressBookWindowTest : public testing::LeagueFileTest {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  // The base makes the folder ready first; the 1927 given here is what the first test expects as
  // the league name before anything is typed.
  void SetUp() override {
    LeagueFileTest::SetUp();
    SetTeam(1, 1927);
  }
  // In Qt, setText alone does not emit editingFinished, which a real edit gives on Return or on
  // losing focus, so it is emitted by hand.
  static void Type(QLineEdit* box, const QString& text) {
    box->setText(text);
    emit box->editingFinished();
  }
};

TEST_F(AddressBookWindowTest, AMemberEditedInTheBoxesIsSavedWithTheLeagueName) {
  AddressBookWindow window;
  // Read after the window is built, so the later comparison covers the edits alone and not
  // anything done on opening.
  const std::string opened = Contents(LeagueFile("BBADDRESSBOOK"));
  EXPECT_TRUE(window.FolderLabel()->text().startsWith("League Folder:C:\\vantrel-data"));
  EXPECT_EQ(window.MemberList()->count(), 0);
  EXPECT_EQ(window.LeagueNameText()->text(), "1927");

  // Two members are added so that the second, left untouched, can show whether the first one's
  // edits spill over.
  window.AddCommand()->click();
  window.AddCommand()->click();
  ASSERT_EQ(window.MemberList()->count(), 2);
  EXPECT_EQ(window.MemberText()->text(), "Noname");

  window.MemberList()->setCurrentRow(0);
  Type(window.MemberText(), "Ada Rowe");
  Type(window.EmailText(), "ada@example.org");
  window.AutoReportCheck()->setChecked(true);
  window.LeagueStatisticianCheck()->setChecked(true);
  window.LeagueNameText()->setText("Old Timers");
  // The list row follows the name box at once, and the selection must not move.
  EXPECT_EQ(window.MemberList()->item(0)->text(), "Ada Rowe");
  EXPECT_EQ(window.MemberList()->currentRow(), 0);

  // The second member's boxes show its own values, not the first's.
  window.MemberList()->setCurrentRow(1);
  EXPECT_EQ(window.MemberText()->text(), "Noname");
  EXPECT_FALSE(window.AutoReportCheck()->isChecked());
  EXPECT_FALSE(window.LeagueStatisticianCheck()->isChecked());
  // The league name belongs to the whole book, so unlike the member boxes it keeps its text when
  // the row changes.
  EXPECT_EQ(window.LeagueNameText()->text(), "Old Timers");

  window.resize(640, 360);
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/netplay-address-book-window.png"));
  EXPECT_EQ(Contents(LeagueFile("BBADDRESSBOOK")), opened);

  window.SaveCommand()->click();
  const std::string saved = Contents(LeagueFile("BBADDRESSBOOK"));
  // The copy below reads kSize bytes, so a shorter file has to stop the test here.
  ASSERT_GE(saved.size(), book::kSize);
  records::AddressBookRecord ab;
  std::copy_n(saved.begin(), book::kSize, ab.bytes.begin());
  // Members count from 1 in the record and from 0 in the list: row 0 is member 1.
  EXPECT_EQ(ab.Get(book::TeamFlags, 1), 1);
  EXPECT_EQ(platform::Trim(ab.Get(book::ContactNames, 1)), "Ada Rowe");
  EXPECT_EQ(platform::Trim(ab.Get(book::Emails, 1)), "ada@example.org");
  EXPECT_EQ(ab.Get(book::AutoReports, 1), 1);
  EXPECT_EQ(ab.Get(book::LeagueStatistician), 1);
  EXPECT_EQ(platform::Trim(ab.Get(book::LeagueName)), "Old Timers");

  // Deleting with nothing selected says so; a reopened window shows the file.
  AddressBookWindow again;
  again.DeleteCommand()->click();
  EXPECT_TRUE(MessageMentions("You must highlight a member to delete!"));
  EXPECT_EQ(again.MemberList()->count(), 2);
}

// The window is kept between openings: each opening takes the main window's icon anew.
TEST_F(AddressBookWindowTest, EachOpeningTakesTheMainWindowsIcon) {
  QWidget main;
  QPixmap first(16, 16), second(16, 16);
  first.fill(Qt::red);
  second.fill(Qt::blue);
  main.setWindowIcon(QIcon(first));
  AddressBookWindow window(&main);
  EXPECT_EQ(window.windowIcon().pixmap(16, 16).toImage().pixel(0, 0), QColor(Qt::red).rgb());
  main.setWindowIcon(QIcon(second));
  // The window already holds the red icon from its construction; only a reload that reads the
  // parent again can turn it blue.
  window.Reload();
  EXPECT_EQ(window.windowIcon().pixmap(16, 16).toImage().pixel(0, 0), QColor(Qt::blue).rgb());
}

}  // namespace
}  // namespace halvar::ui::netplay
