// The report dispatcher, the HTML form, the saves and the mail of a report.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "league/files/league_state.h"
#include "platform/binding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/address_book_record.h"
#include "records/game_setup_record.h"
#include "reports/dispatcher.h"
#include "reports/html_page.h"
#include "reports/report_mail.h"
#include "reports/report_save.h"
#include "reports/report_state.h"
#include "season/autoplay/autoplay_state.h"
#include "season/box/report_text.h"
#include "support/fixture_league.h"

namespace halvar::reports {
namespace {

namespace fs = std::filesystem;

// Takes the place of the window and the document opener: it counts and stores the calls, so tests
// can see which way a report was shown without opening anything.
class RecordingPresenter : public ReportPresenter {
 public:
  void ShowReportWindow() override {
    ++windows;
    // The kind is noted during the call because the dispatcher leaves it at "DATA" when it is
    // done.
    kindShown = Viewer().ReportKind;
  }
  bool OpenDocument(const fs::path& path) override {
    opened.push_back(path);
    return true;
  }
  int windows = 0;
  std::string kindShown;
  std::vector<fs::path> opened;
};

// Binds the recording presenter for the length of one test, with a fixture league behind it for
// settings and folders.
class ReportViewerTest : public ::testing::Test {
 protected:
  void SetUp() override { presenterBound_.emplace(ReportPresenterBinding(), presenter); }
  // Must be undone here: members are destroyed in reverse order, so the presenter, declared last,
  // would go before the binding that refers to it.
  void TearDown() override { presenterBound_.reset(); }
  std::optional<platform::ScopedBinding<ReportPresenter>> presenterBound_;
  // Sets the style of ordinary reports and that of box reports separately, so a test can tell
  // which of the two was used.
  void SetStyles(int report, int box) {
    auto& setup = league::League().setup.GameSetup;
    setup.Set(records::game_setup::ReportStyle, static_cast<std::uint8_t>(report));
    setup.Set(records::game_setup::BoxReportStyle, static_cast<std::uint8_t>(box));
  }
  // A file that cannot be read gives "<missing>", which makes a comparison fail with a readable
  // text.
  std::string Read(const fs::path& path) { return platform::ReadWholeFile(path).value_or("<missing>"); }
  // Joins in the Windows form first and converts the whole to a host path afterwards.
  fs::path Host(const std::string& name) { return platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, name)); }

  testing::FixtureLeague league;
  RecordingPresenter presenter;
};

TEST_F(ReportViewerTest, OnlyKindsBeginningWithBoxTakeTheBoxStyle) {
  SetStyles(1, 0);
  struct Case {
    const char* kind;
    int style;
  };
  // The match is on capitals and on the full three letters: "BOXSCORE" takes the box style, "box"
  // and "BO" the ordinary one.
  for (const Case c : {Case{"BOX", 0}, Case{"BOXSCORE", 0}, Case{"box", 1}, Case{"BO", 1}, Case{"STANDINGS", 1}}) {
    EXPECT_EQ(ReportStyleFor(c.kind), c.style) << c.kind;
  }
}

TEST_F(ReportViewerTest, EveryStyleLeavesDataKindAndStopsAutoplay) {
  ASSERT_TRUE(season::WriteReportFile({"Standings", "  Able  10  2"}));
  // 7 stands for a number with no way of showing: no window and no document, yet the state
  // afterwards is the same as for the others.
  for (int style : {0, 1, 2, 7}) {
    SetStyles(style, style);
    // Set anew each round, since the round before left "DATA" here and autoplay off.
    Viewer().ReportKind = "STANDINGS";
    season::Autoplay().AutoplayOn = true;
    // Assigning a fresh value clears the counts but keeps the object, so the binding still refers
    // to it.
    presenter = RecordingPresenter{};
    StatReportXXX();
    EXPECT_EQ(Viewer().ReportKind, "DATA") << style;
    EXPECT_FALSE(season::Autoplay().AutoplayOn) << style;
    EXPECT_EQ(Viewer().NewsRefreshHeld, 0) << style;
    EXPECT_EQ(Viewer().SkipNewsRefresh, 1) << style;
    // Style 0 shows the window; styles 1 and 2 open one document each.
    EXPECT_EQ(presenter.windows, style == 0 ? 1 : 0) << style;
    EXPECT_EQ(presenter.opened.size(), style == 1 || style == 2 ? 1u : 0u) << style;
  }
  EXPECT_FALSE(league.dialogs.busy);
}

TEST_F(ReportViewerTest, DocumentAndHtmlStylesOpenTheirFiles) {
  // Different styles for the two kinds, so each half of the test takes its own route.
  SetStyles(1, 2);
  ASSERT_TRUE(season::WriteReportFile({"Box <1>", "Able & Baker"}));
  Viewer().ReportKind = "STANDINGS";
  StatReportXXX();
  ASSERT_EQ(presenter.opened.size(), 1u);
  // Style 1 opens the report file itself, while style 2 opens the HTML page made from it.
  EXPECT_EQ(presenter.opened[0], season::ReportFilePath());
  Viewer().ReportKind = "BOX";
  StatReportXXX();
  ASSERT_EQ(presenter.opened.size(), 2u);
  EXPECT_EQ(presenter.opened[1], HtmlReportFilePath());
  // The bold run opens with the title and is closed at the start of the next line, so the closing
  // tag stands before "Able".
  EXPECT_NE(Read(HtmlReportFilePath()).find("<PRE>\r\n<B>Box &lt;1&gt;\r\n</B>Able &amp; Baker\r\n</PRE>\r\n"),
            std::string::npos);
}

// People read the report file and the page made of it: the file is UTF-8
// and the page, which names no character set, gives the characters past
// ASCII as numbered entities; the report file reads back into the program's
// code page, an older one written in the code page as it is.
TEST_F(ReportViewerTest, TheReportFileAndItsPageAreUtf8) {
  SetStyles(2, 2);
  ASSERT_TRUE(season::WriteReportFile({"Jos\xE9 72\xB0"}));
  // Byte E9 becomes the pair C3 A9 and B0 becomes C2 B0; reading the file turns them back.
  EXPECT_EQ(Read(season::ReportFilePath()), "Jos\xC3\xA9 72\xC2\xB0\r\n");
  EXPECT_EQ(season::ReadReportFile(), std::vector<std::string>{"Jos\xE9 72\xB0"});
  Viewer().ReportKind = "STANDINGS";
  StatReportXXX();
  // The entity numbers are the characters' values in decimal: E9 is 233 and B0 is 176.
  EXPECT_NE(Read(HtmlReportFilePath()).find("<B>Jos&#233; 72&#176;\r\n"), std::string::npos);

  // A lone E9 followed by a line end is not valid UTF-8, so the reader has to take the file as
  // code page text.
  ASSERT_TRUE(platform::WriteFileAtomically(season::ReportFilePath(), "Jos\xE9\r\n"));
  EXPECT_EQ(season::ReadReportFile(), std::vector<std::string>{"Jos\xE9"});
}

TEST_F(ReportViewerTest, HtmlStyleOfAnEmptyReportWritesAPageWithoutLines) {
  SetStyles(2, 2);
  ASSERT_TRUE(season::WriteReportFile({}));
  StatReportXXX();
  // An empty report still gives the whole frame of a page, with nothing between the PRE tags.
  EXPECT_EQ(Viewer().HtmlReportLineCount, 0);
  EXPECT_EQ(Read(HtmlReportFilePath()),
            "<HTML>\r\n<HEAD>\r\n<BASEFONT FACE=COURIER NEW>\r\n</HEAD>\r\n<BODY>\r\n<PRE>\r\n</PRE>\r\n</BODY>\r\n</HTML>\r\n");
}

TEST_F(ReportViewerTest, AReportLongerThanTheWindowOnceHeldKeepsEveryLine) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 10000; ++i) lines.push_back("line " + std::to_string(i));
  ASSERT_TRUE(season::WriteReportFile(lines));
  ReadReportIntoLines();
  ASSERT_EQ(Viewer().ReportLineTotal, 10000);
  // Line n stands at index n because index 0 is kept empty. The last two lines are checked here
  // and again in the joined text.
  EXPECT_EQ(Viewer().ReportLines[9999], "line 9999");
  EXPECT_EQ(Viewer().ReportLines[10000], "line 10000");
  const std::string text = ReportAsText();
  EXPECT_NE(text.find("line 9999\r\nline 10000\r\n"), std::string::npos);
}

// The page line by line: the header in the head, the title line opening
// the bold run and each later line closing it, hidden lines left out, the
// footer after the block; markup escaped, NULs as blanks, the degree sign as
// its entity.
TEST(HtmlPageTest, EscapesMarkupEverywhereAndLeavesOutHiddenLines) {
  // The length of 5 keeps the two NULs in the string. With the blank before "64" they come out as
  // three blanks.
  const std::vector<std::string> lines = {"", "O'Neil \"Doc\" <Ace>   ", ".hidden", std::string("R&D\0\0", 5) + " 64\xB0"};
  EXPECT_EQ(HtmlReportPage(lines, 3, "Head <b>", "Foot & co"),
            "<HTML>\r\n<HEAD>\r\n<BASEFONT FACE=COURIER NEW>\r\nHead &lt;b&gt;\r\n</HEAD>\r\n<BODY>\r\n<PRE>\r\n"
            "<B>O&#39;Neil &quot;Doc&quot; &lt;Ace&gt;\r\n</B>R&amp;D   64&#176;\r\n</PRE>\r\nFoot &amp; co\r\n"
            "</BODY>\r\n</HTML>\r\n");
  // A hidden title line: no line opens a bold run.
  const std::vector<std::string> hiddenTitle = {"", ".title", "body"};
  EXPECT_NE(HtmlReportPage(hiddenTitle, 2, "", "").find("<PRE>\r\n</B>body\r\n</PRE>"), std::string::npos);
}

// Adds a short report with an indented title, a hidden line and trailing blanks, and a question
// that records being asked.
class ReportSaveTest : public ReportViewerTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, as it binds the presenter.
    ReportViewerTest::SetUp();
    auto& v = Viewer();
    v.ReportLines = {"", "  Title  ", ".note", "  Able  "};
    v.ReportLineTotal = 3;
    folder = platform::HostPath(league::League().folders.LeagueFolder);
  }
  // Makes a question that gives a fixed answer and stores the append flag it was passed. An empty
  // list afterwards means nobody was asked.
  DiskChoiceQuestion Answer(DiskChoice choice) {
    return [this, choice](const fs::path&, bool append) {
      asked.push_back(append);
      return choice;
    };
  }
  fs::path folder;
  std::vector<bool> asked;
};

// The dialog's folder and name give the file: the name in capitals, its
// extension added once.
TEST_F(ReportSaveTest, TheChosenNameIsSavedInCapitalsWithItsExtension) {
  const std::string seasons = "C:\\vantrel-data\\baseball\\Seasons\\";
  struct Case {
    const char* name;
    const char* extension;
    const char* file;
  };
  // Trailing blanks are dropped before the extension is added, so "Week One  " gives "WEEK
  // ONE.TXT".
  for (const Case& c : {Case{"standings.txt", ".txt", "STANDINGS.TXT"}, Case{"Week One  ", ".txt", "WEEK ONE.TXT"},
                        Case{"page.htm", ".htm", "PAGE.HTM"}, Case{"page", ".htm", "PAGE.HTM"}})
    EXPECT_EQ(ChosenReportPath(seasons, c.name, c.extension), platform::HostPath(seasons + c.file)) << c.name;
}

TEST_F(ReportSaveTest, TextKeepsLeadingBlanksHiddenLinesAndTheNameAsTyped) {
  Viewer().ReportHeaderText = "My League";
  Viewer().ReportFooterText = "page end";
  // The answer is Cancel, yet the file is written: with no file there before, the question is not
  // put.
  ASSERT_EQ(SaveReportAsText(folder / "Week One", Answer(DiskChoice::Cancel)), SaveResult::Written);
  // Text keeps the hidden ".note" line, which the HTML page leaves out, and loses just the blanks
  // at the line ends.
  EXPECT_EQ(Read(folder / "Week One.txt"), "My League\r\n  Title\r\n.note\r\n  Able\r\npage end\r\n");
  EXPECT_TRUE(asked.empty());
  // An extension counts in capitals as well, and ".html" stands where ".htm" was asked for, so
  // nothing is added twice.
  EXPECT_EQ(WithReportExtension("/x/Report.TXT", ".txt"), fs::path("/x/Report.TXT"));
  EXPECT_EQ(WithReportExtension("/x/page.html", ".htm"), fs::path("/x/page.html"));
}

TEST_F(ReportSaveTest, AnExistingFileIsOnlyChangedAsTheAnswerSays) {
  const fs::path path = folder / "kept.txt";
  struct Case {
    DiskChoice answer;
    std::string after;
  };
  const std::string old = "an old report, kept.";  // 20 bytes: long enough to ask about
  // Cancel leaves the bytes alone, Append parts the old text from the new by an empty line, and
  // Overwrite leaves nothing of the old.
  for (const Case& c : {Case{DiskChoice::Cancel, old}, Case{DiskChoice::Append, old + "\r\n\r\n  Title\r\n.note\r\n  Able\r\n"},
                        Case{DiskChoice::Overwrite, "  Title\r\n.note\r\n  Able\r\n"}}) {
    // Put back for each answer, because the round before may have changed the file.
    ASSERT_TRUE(platform::WriteFileAtomically(path, old));
    asked.clear();
    SaveReportAsText(path, Answer(c.answer));
    EXPECT_EQ(Read(path), c.after);
    // One question per save, with appending offered.
    EXPECT_EQ(asked, std::vector<bool>{true});
  }
  // One byte shorter holds no report: it is replaced without a question.
  ASSERT_TRUE(platform::WriteFileAtomically(path, old.substr(1)));
  // The file now holds 19 bytes, and the answer below is Cancel, so a question would keep it from
  // being written.
  asked.clear();
  EXPECT_EQ(SaveReportAsText(path, Answer(DiskChoice::Cancel)), SaveResult::Written);
  EXPECT_EQ(Read(path), "  Title\r\n.note\r\n  Able\r\n");
  EXPECT_TRUE(asked.empty());
}

TEST_F(ReportSaveTest, AnHtmlPageIsAddedAfterTheOldOneOrReplacesItAsAnswered) {
  const fs::path path = folder / "page.htm";
  const std::string old = "<HTML>an old page</HTML>";
  ASSERT_TRUE(platform::WriteFileAtomically(path, old));
  EXPECT_EQ(SaveReportAsHtml(path, Answer(DiskChoice::Append)), SaveResult::Written);
  EXPECT_EQ(asked, std::vector<bool>{true});
  const std::string added = Read(path);
  // A search backwards from position 0 can match at the start alone, so this says that the old
  // page still opens the file, followed by an empty line and a whole new page.
  EXPECT_EQ(added.rfind(old + "\r\n\r\n<HTML>\r\n", 0), 0u) << added;
  EXPECT_NE(added.find("Able"), std::string::npos);
  EXPECT_EQ(SaveReportAsHtml(path, Answer(DiskChoice::Overwrite)), SaveResult::Written);
  EXPECT_EQ(Read(path).rfind("<HTML>\r\n", 0), 0u);
  // Starting at 20 passes over the page's own opening tag; a second one would mean the old page
  // had been kept or the new one added twice.
  EXPECT_EQ(Read(path).find("<HTML>", 20), std::string::npos);
}

TEST_F(ReportSaveTest, AFailedWriteIsToldAndNotCountedAsSaved) {
  // A file where the folder should be: nothing can be written below it.
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "blocker", "x"));
  // "blocker" is a file, so the path below it cannot be created. Overwrite is the answer, so a
  // refusal cannot be the cause.
  EXPECT_EQ(SaveReportAsText(folder / "blocker" / "r", Answer(DiskChoice::Overwrite)), SaveResult::Failed);
  EXPECT_TRUE(league.dialogs.Mentions("could not be written"));
}

}  // namespace
}  // namespace halvar::reports

namespace halvar::reports {
namespace {

// Fills the address book member by member and checks the mail composed from it; nothing is sent.
class ReportMailTest : public ::testing::Test {
 protected:
  // Writes one member's four fields in address book 1: the team flag, the wish for reports, the
  // contact name and the address.
  void Member(std::size_t m, int flags, int reports, const char* contact, const char* email) {
    namespace ab = records::address_book;
    auto& book = league::League().records.AddressBook[1];
    book.Set(ab::TeamFlags, m, static_cast<std::uint8_t>(flags));
    book.Set(ab::AutoReports, m, static_cast<std::uint8_t>(reports));
    book.Set(ab::ContactNames, m, contact);
    book.Set(ab::Emails, m, email);
  }
  testing::FixtureLeague league;
};

// Two separate rules are at work: whether there is a mail at all depends on some contact name, and
// who receives it depends on each member's own fields.
TEST_F(ReportMailTest, RecipientsAreTheMembersWhoTakeReportsOnceOneHasAName) {
  Member(3, 1, 1, "", "nameless@league.org");
  Member(4, 1, 1, "Al", "short-contact@league.org");
  // The two names have zero and two characters, so there is no mail, though both members have
  // addresses and take reports.
  EXPECT_FALSE(ComposeReportMail({"x"}));  // nobody with a contact name longer than two characters
  Member(5, 1, 1, "Ann Lee", "ann@league.org");
  // Each of the next three misses by one thing: no reports wanted, an address of six characters,
  // and a member number of 51.
  Member(6, 1, 0, "No Reports", "quiet@league.org");
  Member(7, 1, 1, "Short Mail", "a@b.co");
  Member(51, 1, 1, "Far Away", "far@league.org");
  // The subject is the headline of the box shown last, as it stands, for any
  // report; only without one the report's first line that is not blank.
  Viewer().BoxHeadline = "";
  Viewer().ReportKind = "LEAGUE";
  // A subject taken from the report's first line is trimmed, while the box headline below keeps
  // its blanks.
  EXPECT_EQ(ComposeReportMail({"", " Standings ", "line 2"})->subject, "Standings");
  Viewer().BoxHeadline = "  Able 3 Baker 2  ";
  EXPECT_EQ(ComposeReportMail({"", " Standings ", "line 2"})->subject, "  Able 3 Baker 2  ");
  Viewer().ReportKind = "BOX";
  const auto mail = ComposeReportMail({"line 1", "line 2", "line 3"});
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->subject, "  Able 3 Baker 2  ") << "the headline as it stands";
  // The text opens with an empty line, has its lines joined by line ends and closes with twelve
  // blanks instead of a last line end.
  EXPECT_EQ(mail->text, "\r\nline 1\r\nline 2\r\nline 3" + std::string(12, ' '));
  // Members 3 and 4 are in the list now, though their own contact names are too short: one long
  // enough name opens the mail to them as well.
  EXPECT_EQ(mail->recipients, (std::vector<std::string>{"nameless@league.org", "short-contact@league.org", "ann@league.org"}));
}

}  // namespace
}  // namespace halvar::reports
