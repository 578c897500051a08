// The narrator's translation and the pronunciation table's file.
#include "game/sound/speech_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/fresh_state.h"

namespace halvar::game::sound {
namespace {

// Adds nothing to its base; it gives these tests their suite name and TableFileTest something to
// build on.
class SpeechTextTest : public halvar::testing::FreshStateTest {};

TEST_F(SpeechTextTest, LinesAreRewrittenForTheEar) {
  // Left empty, so the results come from the built-in rules alone.
  PronunciationTable table;
  // Blanks are compared exactly, including the one put in front of each line and the doubled ones
  // around replaced words. The decimals show the special cases: .305 reads "3 oh 5", .300 reads
  // "300", and 3.00 reads "3 zero zero".
  const struct {
    const char* text;
    const char* spoken;
  } cases[] = {
      {"Struck out on a 3-2 pitch , E6", " Struck out on a  three two  pitch , eee 6"},
      {"K", " strikeout"},
      {"k", " strikeout"},
      {"a  b", " a  b"},
      {".300", " 300"},
      {".305", "  3  oh 5 "},
      {".333", "  3 33 "},
      {".050", "  0 50 "},
      {"3.00", "  3 zero zero"},
      {"3.05", "  3  oh 5 "},
      {"3.45", "  3 45 "},
      {"10.50", "  10 50 "},
      {"12.00", "  12 zero zero"},
      {"1.000", "  one thousand "},
      {"throws to first", " throws toofirst "},
      {"Chicago(N) wins", " Chicago wins"},
      {"(A)", " "},
      {"Henry V hits a HR to LF", " Henry  hits a  home run  to left field , "},
      {"St. Louis", " saint Louis"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TranslateForSpeech(c.text, table), c.spoken);
  }
}

TEST_F(SpeechTextTest, TableEntriesChainInFileOrderAndOnlyCapitalisedWordsAreLookedUp) {
  PronunciationTable table;
  // One look-up passes through both entries: Worcester becomes Wooster, which matches "wooster"
  // whatever its case and becomes Wuster. The entry for "pitch" has no effect because the word is
  // written small in the line.
  table.Add("Worcester", "Wooster");
  table.Add("wooster", "Wuster");
  table.Add("pitch", "peach");
  table.Add("Nap", "first");
  EXPECT_EQ(TranslateForSpeech("Worcester pitch", table), " Wuster pitch");
  EXPECT_EQ(TranslateForSpeech("WORCESTER", table), " Wuster");
  // Each entry is compared with the word as the earlier ones left it.
  table.Add("Worcester", "Worster");
  // The new entry comes after the word has already turned into Wuster, so it no longer matches. An
  // entry for Wuster, added last, does.
  EXPECT_EQ(table.LookUp("Worcester"), "Wuster");
  table.Add("Wuster", "Woostah");
  EXPECT_EQ(table.LookUp("Worcester"), "Woostah");
  // An entry never reached again after the chain moved past it.
  PronunciationTable loop;
  // Two entries that point at each other still end, as the table is gone through once. "A" passes
  // the first entry and the second makes it "B"; "B" becomes "A" and then "B" again.
  loop.Add("B", "A");
  loop.Add("A", "B");
  EXPECT_EQ(loop.LookUp("A"), "B");
  EXPECT_EQ(loop.LookUp("B"), "B");
}

TEST_F(SpeechTextTest, AFullTableRefusesMore) {
  PronunciationTable table;
  for (int k = 0; k < kMaxPronunciations; ++k) ASSERT_TRUE(table.Add("W" + std::to_string(k), "x"));
  // The refusal shows only in the return value; the count below proves that nothing was stored or
  // pushed out.
  EXPECT_FALSE(table.Add("One more", "y"));
  EXPECT_EQ(table.Count(), kMaxPronunciations);
}

TEST_F(SpeechTextTest, FieldsAreReadAsTheCommaSeparatedReaderTakesThem) {
  const struct {
    const char* content;
    // One flat list without line borders, so word and text are paired by position alone. An
    // unquoted comma in a text gives three fields instead of two and would shift the pairs after
    // it. Quotes keep both the comma and the blanks inside.
    std::vector<std::string> fields;
  } cases[] = {
      {"", {}},
      {"Worcester,Wooster\r\n", {"Worcester", "Wooster"}},
      {"Worcester,Wooster , Mass\r\n", {"Worcester", "Wooster", "Mass"}},
      {"  a  ,\" b, c \"\r\nd,e", {"a", " b, c ", "d", "e"}},
      {"a,\r\n\r\nb,c\n", {"a", "", "b", "c"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    EXPECT_EQ(ReadCsvFields(c.content), c.fields);
  }
}

class TableFileTest : public SpeechTextTest {
 protected:
  TableFileTest() {
    dir_ = std::filesystem::temp_directory_path() / ("halvar-speech-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    // Only the path is set; no file is made, which the test of a missing file relies on.
    path_ = (dir_ / "table.csv").string();
  }
  ~TableFileTest() override { std::filesystem::remove_all(dir_); }
  std::string Content() const {
    // Binary, so that the \r\n line ends reach the comparison unchanged on every platform.
    std::ifstream in(path_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(TableFileTest, OnlyACommaIsQuotedSoEveryEntryReadsBackInStep) {
  PronunciationTable table;
  // The comma forces quotes around this text; written bare it would read back as two fields and
  // put the later entries out of step.
  table.Add("Worcester", "Wooster , Mass");
  table.Add("Nap", " Nap ");
  table.Add("Plain", "plane");
  ASSERT_TRUE(SavePronunciationTable(table, path_).ok);
  EXPECT_EQ(Content(), "Worcester,\"Wooster , Mass\"\r\nNap, Nap \r\nPlain,plane\r\n");
  PronunciationTable back;
  ASSERT_TRUE(LoadPronunciationTable(back, path_).ok);
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back.Text(1), "Wooster , Mass");
  EXPECT_EQ(back.Text(2), "Nap");  // the blanks typed around it go when the file is read
  // Entries are numbered from 1, so 3 is the last. Finding the right word here shows that the
  // comma in the first entry has shifted nothing.
  EXPECT_EQ(back.Word(3), "Plain");
}

TEST_F(TableFileTest, AQuoteInsideIsWrittenAsItStandsAndOneThatWouldMisreadIsRefused) {
  PronunciationTable kept;
  // These quotes are neither at the start nor next to a comma, so the field needs no quoting and
  // reads back as it was.
  kept.Add("Say \"hey\"", "hey");
  ASSERT_TRUE(SavePronunciationTable(kept, path_).ok);
  EXPECT_EQ(Content(), "Say \"hey\",hey\r\n");
  PronunciationTable back;
  ASSERT_TRUE(LoadPronunciationTable(back, path_).ok);
  EXPECT_EQ(back.Word(1), "Say \"hey\"");

  // The first begins with a quote, which the reader would take for the start of a quoted field.
  // The second needs quotes around it for its comma but already holds some inside.
  for (const char* word : {"\"Say\" hey", "Say, \"hey\""}) {
    PronunciationTable table;
    table.Add(word, "hey");
    const TableLoad saved = SavePronunciationTable(table, path_);
    EXPECT_FALSE(saved.ok) << word;
    EXPECT_NE(saved.message.find("double quote"), std::string::npos) << word;
    // A refused save must leave the file as the last good one wrote it.
    EXPECT_EQ(Content(), "Say \"hey\",hey\r\n") << word;
  }
}

TEST_F(TableFileTest, AMissingFileIsMadeEmptyAndABigOneStopsAtTheCapacity) {
  PronunciationTable table;
  // Shows that loading replaces the table's content and does not add to it.
  table.Add("stale", "x");
  EXPECT_TRUE(LoadPronunciationTable(table, path_).ok);
  EXPECT_EQ(table.Count(), 0);
  EXPECT_TRUE(std::filesystem::exists(path_));

  std::string big;
  // Five lines too many, numbered from 1 so that entry k holds Tk and the last one kept can be
  // named.
  for (int k = 1; k <= kMaxPronunciations + 5; ++k) big += "W" + std::to_string(k) + ",T" + std::to_string(k) + "\r\n";
  std::ofstream(path_, std::ios::binary) << big;
  const TableLoad load = LoadPronunciationTable(table, path_);
  // Reported as not ok, yet the entries up to the limit stay in the table and can be used.
  EXPECT_FALSE(load.ok);
  EXPECT_NE(load.message.find("10000"), std::string::npos);
  EXPECT_EQ(table.Count(), kMaxPronunciations);
  EXPECT_EQ(table.Text(kMaxPronunciations), "T10000");
  ASSERT_TRUE(SavePronunciationTable(table, path_).ok);
  PronunciationTable back;
  // A table that is exactly full loads without complaint; only an entry beyond the limit makes the
  // load fail.
  EXPECT_TRUE(LoadPronunciationTable(back, path_).ok);
  EXPECT_EQ(back.Count(), kMaxPronunciations);
}

TEST_F(TableFileTest, AnUnreadableFolderLeavesAnEmptyTableAndAMessage) {
  PronunciationTable table;
  // The folders above the file are missing too, so no empty file can be made in its place as
  // happens when only the file is missing.
  const TableLoad load = LoadPronunciationTable(table, (dir_ / "no" / "such" / "t.csv").string());
  EXPECT_FALSE(load.ok);
  EXPECT_EQ(table.Count(), 0);
}

}  // namespace
}  // namespace halvar::game::sound
