// Highlights: appended records with the play's lines and situation, and the
// menu command that saves a play only once.
#include <gtest/gtest.h>

#include <string>

#include "engine/pitch/game_services_highlights.h"
#include "engine/finder/setup.h"
#include "engine/phrasing/play_lines.h"
#include "engine/pitch/game_services_test_support.h"
#include "platform/files.h"

namespace halvar::engine::testing_services {
namespace {

namespace hl = records::highlight;

// Reads highlights back from the file on disk and not from the state they were saved from, so each
// check covers what was really written. A test fills Finder().CurrentHighlight or the play lines,
// saves, then opens the record by its number, counting from 1.
class HighlightsTest : public ServicesTest {
 protected:
  records::HighlightRecord ReadBack(int n) {
    records::HighlightRecord rec;
    platform::RecordFile f(LeagueFile("Highlights"), hl::kSize);
    // A failed read marks the test as failed but does not stop it, so the caller still gets a
    // record to compare.
    EXPECT_TRUE(f.Read(n, rec.span()));
    return rec;
  }
};

TEST_F(HighlightsTest, AppendsEachHighlightAfterTheLastRecord) {
  for (int i = 1; i <= 5; ++i) {
    // The inning doubles as a serial number, so records 1 and 5 can be told apart afterwards.
    Finder().CurrentHighlight.Inning = i;
    SaveHighlight();
    EXPECT_EQ(HighlightCount(), i);
  }
  // Exactly five record lengths: the file has no header and no gaps between records.
  EXPECT_EQ(platform::FileLength(LeagueFile("Highlights")), 5 * hl::kSize);
  EXPECT_EQ(ReadBack(1).Get(hl::Inning), 1);
  EXPECT_EQ(ReadBack(5).Get(hl::Inning), 5);
}

TEST_F(HighlightsTest, APartlyWrittenLastRecordIsNeverOverwritten) {
  {
    records::HighlightRecord junk;
    junk.Set(hl::Inning, 77);
    platform::RecordFile f(LeagueFile("Highlights"), hl::kSize);
    ASSERT_TRUE(f.Write(1, junk.span()));
  }
  // One whole record plus 400 bytes of a second. The fragment counts as record 2, so the next save
  // has to go to record 3; rounding the length down would put it on top of the fragment.
  std::filesystem::resize_file(LeagueFile("Highlights"), hl::kSize + 400);
  Finder().CurrentHighlight.Inning = 3;
  SaveHighlight();
  EXPECT_EQ(ReadBack(1).Get(hl::Inning), 77);
  EXPECT_EQ(ReadBack(3).Get(hl::Inning), 3);
}

TEST_F(HighlightsTest, KeepsTheSituationAndTheFirstThirtyLinesCutToFifty) {
  auto& h = Finder().CurrentHighlight;
  h.Inning = 9;
  h.Outs = 2;
  h.VisitorRuns = 3;
  h.HomeRuns = 4;
  h.VisitorClub = 7;
  h.HomeClub = 12;
  h.Month = 8;
  h.Day = 21;
  h.Bases = HighlightRunnersText("123");
  for (int i = 1; i <= 35; ++i) AddPaddedPlayLine("line " + std::to_string(i) + std::string(60, 'x'));
  SaveHighlight();
  const auto rec = ReadBack(1);
  EXPECT_EQ(rec.Get(hl::Inning), 9);
  EXPECT_EQ(rec.Get(hl::Outs), 2);
  EXPECT_EQ(rec.Get(hl::VisitorRuns), 3);
  EXPECT_EQ(rec.Get(hl::HomeRuns), 4);
  EXPECT_EQ(rec.Get(hl::VisitorTeamNumber), 7);
  EXPECT_EQ(rec.Get(hl::HomeTeamNumber), 12);
  EXPECT_EQ(rec.Get(hl::GameMonth), 8);
  EXPECT_EQ(rec.Get(hl::GameDay), 21);
  // The runners text fills a field of ten characters, so "Full" comes back with six spaces behind
  // it.
  EXPECT_EQ(rec.Get(hl::RunnersText), "Full      ");
  EXPECT_EQ(rec.Get(hl::Lines, 1), ("line 1" + std::string(60, 'x')).substr(0, 50));
  EXPECT_EQ(rec.Get(hl::Lines, 30).substr(0, 8), "line 30x");
  EXPECT_EQ(rec.bytes[1518], 0);
}

TEST(HighlightRunnersTextTest, NamesEveryRunnersCode) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "Empty"},        {"1", "1st"},          {"2", "2nd"},          {"3", "3rd"},
      {"12", "1st & 2nd"},  {"13", "1st & 3rd"},   {"23", "2nd & 3rd"},   {"123", "Full"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(HighlightRunnersText(code), text) << code;
  // The digits must be in ascending order. "31" is none of the eight codes, so the text given as
  // second argument comes back, not "1st & 3rd".
  EXPECT_EQ(HighlightRunnersText("31", "1st"), "1st");
}

TEST_F(HighlightsTest, TheMenuSavesAPlayOnce) {
  // While a play is still shown: nothing written, nothing said (the screen beeps).
  EXPECT_EQ(SaveHighlightFromMenu(true), HighlightMenuResult::Busy);
  EXPECT_EQ(HighlightCount(), 0);
  EXPECT_TRUE(dialogs.messages.empty());
  AppendPlayLine("Gehrig homers to right");
  EXPECT_EQ(SaveHighlightFromMenu(false), HighlightMenuResult::Saved);
  EXPECT_EQ(SaveHighlightFromMenu(false), HighlightMenuResult::AlreadySaved);
  EXPECT_EQ(HighlightCount(), 1);
  // Stops the test here if a box is missing, since the lines below index into the list.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0], "Highlight saved!");
  EXPECT_EQ(dialogs.messages[1], "This highlight has been saved!");
  // Each box is titled with its own message.
  EXPECT_EQ(dialogs.titles, dialogs.messages);
}

// A write that fails reaches the caller: the play's save says so, the menu
// says so in place of "Highlight saved!" and lets the play be saved again.
TEST_F(HighlightsTest, AFailedWriteIsToldByItsCallerAndWritesNothing) {
  league::League().folders.LeagueFolder = "C:\\nowhere\\";
  std::string problem;
  // SaveHighlight only returns false and fills in the text; showing it is left to the caller, so
  // no box has appeared yet.
  EXPECT_FALSE(SaveHighlight(&problem));
  EXPECT_NE(problem.find("Highlights"), std::string::npos);
  EXPECT_TRUE(dialogs.messages.empty());
  SavePlayHighlight();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], problem);
  AppendPlayLine("Gehrig homers to right");
  EXPECT_EQ(SaveHighlightFromMenu(false), HighlightMenuResult::Failed);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1], problem);
  // The mark stays off after a failure, so the next try answers Failed again and not AlreadySaved.
  EXPECT_FALSE(TheGame().HighlightPlay);
  EXPECT_EQ(SaveHighlightFromMenu(false), HighlightMenuResult::Failed);
  EXPECT_FALSE(platform::FileExists(platform::HostPath("C:\\nowhere\\Highlights")));
}

}  // namespace
}  // namespace halvar::engine::testing_services
