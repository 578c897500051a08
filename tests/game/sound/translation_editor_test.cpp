// The pronunciation editor's lookups and save.
#include "game/sound/translation_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/fresh_state.h"

namespace halvar::game::sound {
namespace {

// Each test gets a folder of its own named by the process id, so test programs running side by
// side don't share one t.csv. The destructor removes the folder with whatever a save left in it.
class TranslationEditorTest : public halvar::testing::FreshStateTest {
 protected:
  TranslationEditorTest() {
    dir_ = std::filesystem::temp_directory_path() / ("halvar-editor-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "t.csv").string();
  }
  ~TranslationEditorTest() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(TranslationEditorTest, ANewWordIsAddedTrimmedAndAKnownOneChangedInEveryEntry) {
  PronunciationTable table;
  auto saved = SaveTranslation(table, "  Worcester ", " Wooster ", path_);
  ASSERT_TRUE(saved.ok);
  EXPECT_EQ(saved.label, "'Worcester' - 'Wooster' Saved!");
  EXPECT_EQ(table.Word(1), "Worcester");
  EXPECT_EQ(table.Text(1), "Wooster");
  // Puts a second entry for the same word straight into the table, in capitals. The save below is
  // typed in lower case, so it must match both entries whatever their case and must not add a
  // third.
  table.Add("WORCESTER", "Worster");
  saved = SaveTranslation(table, "worcester", " Wuster ", path_);
  ASSERT_TRUE(saved.ok);
  EXPECT_EQ(table.Count(), 2);
  EXPECT_EQ(table.Text(1), " Wuster ");  // a changed entry keeps the blanks typed
  EXPECT_EQ(table.Text(2), " Wuster ");
  EXPECT_EQ(CurrentPronunciation(table, "Worcester"), " Wuster ");
  // Boston has no entry, so the word typed comes back itself, trimmed.
  EXPECT_EQ(PronunciationToTest(table, " Boston "), "Boston");
}

TEST_F(TranslationEditorTest, BlankBoxesOnlyBeepAndAFullTableOrAQuoteIsRefused) {
  PronunciationTable table;
  EXPECT_TRUE(SaveTranslation(table, " ", "x", path_).beep);
  EXPECT_TRUE(SaveTranslation(table, "x", "", path_).beep);
  // The folder exists already, so a missing file shows that neither blank save wrote anything.
  EXPECT_FALSE(std::filesystem::exists(path_));
  const auto quoted = SaveTranslation(table, "Say", "\"hey\"", path_);
  EXPECT_FALSE(quoted.ok);
  EXPECT_FALSE(quoted.message.empty());
  // Fills the table to its limit, so the next new word finds no room.
  for (int k = 0; k < kMaxPronunciations; ++k) table.Add("W" + std::to_string(k), "x");
  const auto full = SaveTranslation(table, "One more", "y", path_);
  EXPECT_FALSE(full.ok);
  EXPECT_NE(full.message.find("full"), std::string::npos);
  EXPECT_EQ(table.Count(), kMaxPronunciations);
}

}  // namespace
}  // namespace halvar::game::sound
