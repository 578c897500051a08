// The address book editor over a league folder: members edited in memory,
// nothing written before Save, and the book's limits.
#include <gtest/gtest.h>

#include <string>

#include "league/files/league_file_fixture.h"
#include "league/files/league_records.h"
#include "netplay/address_book_editor.h"
#include "records/address_book_record.h"

namespace halvar::netplay {
namespace {

namespace book = records::address_book;

class AddressBookEditorTest : public testing::LeagueFileTest {
 protected:
  void SetUp() override {
    LeagueFileTest::SetUp();
    SetTeam(1, 1927);
  }
  static records::AddressBookRecord& Book() { return league::League().records.AddressBook[1]; }
  // A book file with members at `entries`, each named "Member <n>".
  void WriteMembers(std::initializer_list<int> entries, int statistician = 0) {
    records::AddressBookRecord ab;
    ab.Set(book::LeagueName, "Old Timers");
    ab.Set(book::FormatMark, book::kNameRepaired);
    for (int e : entries) {
      ab.Set(book::TeamFlags, static_cast<std::size_t>(e), 1);
      ab.Set(book::ContactNames, static_cast<std::size_t>(e), "Member " + std::to_string(e));
      ab.Set(book::Emails, static_cast<std::size_t>(e), "m" + std::to_string(e) + "@example.org");
    }
    ab.Set(book::LeagueStatistician, statistician);
    std::string file(reinterpret_cast<const char*>(ab.bytes.data()), ab.bytes.size());
    file.resize(book::kRecordLength, ' ');
    WriteFile(LeagueFile("BBADDRESSBOOK"), file);
  }
  AddressBookEditor editor;
};

TEST_F(AddressBookEditorTest, OpeningListsMembersOfEntriesOneToFiftyOnly) {
  WriteMembers({3, 1, 50, 51, 0}, 3);
  Book().Set(book::TeamFlags, 2, 1);  // memory is reloaded on opening
  editor.Open();
  EXPECT_EQ(editor.LeagueName(), "Old Timers");
  EXPECT_EQ(editor.MemberNames(), (std::vector<std::string>{"Member 1", "Member 3", "Member 50"}));
  EXPECT_EQ(editor.LineEntries(), (std::vector<int>{1, 3, 50}));
  EXPECT_EQ(editor.Selected(), 0);
  EXPECT_TRUE(editor.Displayed().name.empty());

  editor.SelectLine(1);
  const auto shown = editor.Displayed();
  EXPECT_EQ(editor.Selected(), 3);
  EXPECT_EQ(shown.name, "Member 3");
  EXPECT_EQ(shown.email, "m3@example.org");
  EXPECT_TRUE(shown.statistician);
  EXPECT_FALSE(shown.autoReport);
  editor.SelectLine(7);
  EXPECT_EQ(editor.Selected(), 0);
}

TEST_F(AddressBookEditorTest, EditsAreCutCleanedAndKeptOnlyForASelectedMember) {
  WriteMembers({1, 2});
  editor.Open();
  editor.SetName("Nobody");  // nothing selected: not stored
  EXPECT_EQ(editor.MemberNames()[0], "Member 1");

  editor.SelectLine(1);
  editor.SetName("  " + std::string(80, 'n') + "  ");
  editor.SetEmail("boss@example.org\r\nBcc: everyone@example.org");
  editor.SetAutoReport(true);
  const auto shown = editor.Displayed();
  EXPECT_EQ(shown.name, std::string(70, 'n'));
  EXPECT_EQ(shown.email.size(), 40u);
  EXPECT_EQ(shown.email.find_first_of("\r\n"), std::string::npos);
  EXPECT_TRUE(shown.autoReport);
  EXPECT_EQ(editor.MemberNames()[1], std::string(70, 'n'));

  // One statistician: checking another member moves it, unchecking a member
  // who is not it changes nothing.
  editor.SetStatistician(true);
  editor.SelectLine(0);
  editor.SetStatistician(false);
  EXPECT_EQ(Book().Get(book::LeagueStatistician), 2);
  editor.SetStatistician(true);
  EXPECT_EQ(Book().Get(book::LeagueStatistician), 1);
}

TEST_F(AddressBookEditorTest, AddTakesTheLowestFreeEntryAndAFullBookSaysSo) {
  WriteMembers({1, 3});
  editor.Open();
  ASSERT_TRUE(editor.Add());
  EXPECT_EQ(editor.Selected(), 2);
  EXPECT_EQ(editor.Displayed().name, "Noname");
  EXPECT_EQ(editor.LineEntries(), (std::vector<int>{1, 2, 3}));
  while (editor.LineEntries().size() < 50) ASSERT_TRUE(editor.Add());
  EXPECT_FALSE(editor.Add());
  EXPECT_TRUE(MessageMentions("The league address book is full!"));
  EXPECT_EQ(Book().Get(book::TeamFlags, 51), 0);
}

TEST_F(AddressBookEditorTest, DeleteClearsTheEntryAndTheStatisticianAndKeepsItSelected) {
  WriteMembers({4, 5}, 5);
  editor.Open();
  EXPECT_FALSE(editor.Delete());
  EXPECT_TRUE(MessageMentions("You must highlight a member to delete!"));

  editor.SelectLine(1);
  ASSERT_TRUE(editor.Delete());
  EXPECT_EQ(editor.Selected(), 5);
  EXPECT_TRUE(editor.Displayed().name.empty());
  EXPECT_EQ(editor.LineEntries(), (std::vector<int>{4}));
  EXPECT_EQ(Book().Get(book::LeagueStatistician), 0);
  EXPECT_EQ(Book().Get(book::TeamFlags, 5), 0);
}

TEST_F(AddressBookEditorTest, NothingIsWrittenBeforeSaveAndCancelIsForgottenOnOpening) {
  WriteMembers({1});
  const std::string before = Contents(LeagueFile("BBADDRESSBOOK"));
  editor.Open();
  editor.Add();
  editor.SelectLine(0);
  editor.SetName("Changed");
  EXPECT_EQ(Contents(LeagueFile("BBADDRESSBOOK")), before);

  editor.Open();  // the cancelled edits go with the reload
  EXPECT_EQ(editor.MemberNames(), (std::vector<std::string>{"Member 1"}));

  editor.SelectLine(0);
  editor.SetEmail("new@example.org");
  ASSERT_TRUE(editor.Save("New League   "));
  const std::string after = Contents(LeagueFile("BBADDRESSBOOK"));
  ASSERT_EQ(after.size(), book::kRecordLength);
  EXPECT_EQ(after.substr(book::LeagueName.offset, 40), "New League" + std::string(30, ' '));
  EXPECT_EQ(after.substr(book::Emails[1].offset, 15), "new@example.org");
  EXPECT_EQ(league::League().records.LeagueDisplayName, "New League");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AddressBookEditorTest, ABookThatCannotBeWrittenIsReported) {
  std::filesystem::create_directories(LeagueFile("BBADDRESSBOOK"));
  editor.Open();
  EXPECT_FALSE(editor.Save("League"));
  EXPECT_TRUE(MessageMentions("BBADDRESSBOOK"));
}

}  // namespace
}  // namespace halvar::netplay
