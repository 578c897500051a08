// The phrase editor over the shipped program folder: the group list and the
// search, save as (names, the standard file, a file replaced), delete and a
// change of the active file, each kept in the program setup.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "league/files/league_state.h"
#include "league/files/phrases.h"
#include "league/files/setup.h"
#include "maintenance/phrase_editor.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "support/game_fixture.h"

namespace halvar::maintenance {
namespace {

namespace fs = std::filesystem;

fs::path ProgramDir() { return platform::HostPath(league::League().folders.ProgramFolder); }
// The comparison is exact in letter case, which matters below where ".BBp" and ".bbp" are treated
// differently.
bool Listed(const PhraseEditor& e, const std::string& name) {
  const auto files = e.Files();
  return std::find(files.begin(), files.end(), name) != files.end();
}
// The name sits in a setup record field, so padding is trimmed before it is compared.
std::string StoredName() {
  return platform::Trim(league::League().setup.GameSetup.Get(records::game_setup::PhraseFileName));
}

// Activate reads the phrase files of the installed season, so it follows the check that the
// installation worked.
class PhraseEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    editor_.Activate();
  }
  halvar::testing::SeasonGame season_;
  PhraseEditor editor_;
};

TEST_F(PhraseEditorTest, GroupsVariantsAndTheSearch) {
  const auto groups = editor_.GroupList();
  ASSERT_EQ(groups.size(), 400u);
  EXPECT_EQ(groups[0], "1 " + std::string(league::BuiltInPhraseText(1)));
  EXPECT_EQ(editor_.Group(), 1);
  // The frame shows the current variant in quotes and must follow the group chosen.
  EXPECT_EQ(editor_.Frame(), "'" + editor_.Variant(1) + "'");
  editor_.ChooseGroup(83);
  EXPECT_EQ(editor_.Variant(2), "with the pitch");
  // Capitals are typed on purpose: the search ignores case, and a hit carries its group number in
  // front of the text.
  const auto found = editor_.Search("PITCH");
  EXPECT_NE(std::find(found.begin(), found.end(), " 83 with the pitch"), found.end());
  // Empty text matches all phrases: 400 groups of ten variants make 4000.
  EXPECT_EQ(editor_.Search("").size(), 4000u);
  EXPECT_TRUE(editor_.Search("no phrase holds this").empty());
  // A box's text is right-trimmed and cut to 40 characters.
  editor_.SetVariant(3, std::string(45, 'x') + "  ");
  EXPECT_EQ(editor_.Variant(3), std::string(40, 'x'));
  editor_.SetVariant(3, "a new line   ");
  EXPECT_EQ(editor_.Variant(3), "a new line");
  // Cancel throws the edit away, so the old text of the variant is back.
  editor_.Cancel();
  EXPECT_NE(editor_.Variant(3), "a new line");
}

TEST_F(PhraseEditorTest, SaveAsNamesAndTheActiveFileAfterwards) {
  struct Case {
    const char* typed;
    const char* refusal;  // "" when allowed
  };
  for (const Case c : {Case{"  ", "Type a name"}, Case{"../Up", "must be a plain file name"}, Case{"a\\b", "must be a plain file name"},
                       Case{"BasePbp", ""}, Case{"Mine", ""}}) {
    SCOPED_TRACE(c.typed);
    const std::string refusal = editor_.SaveAsRefusal(c.typed);
    // An allowed name must give exactly empty text. A refusal is checked for a telling part of its
    // message, so the rest of the wording may change.
    if (*c.refusal == 0) {
      EXPECT_EQ(refusal, "");
    } else {
      EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
  }
  const std::string active = editor_.ActiveFile();
  editor_.ChooseGroup(5);
  editor_.SetVariant(4, "edited before the copy");
  std::string message;
  // The second argument is the file the list stands on, which becomes the active one after the
  // copy. Passing the active file keeps it active. A typed ".BBp" is not added a second time.
  ASSERT_TRUE(editor_.SaveAs("Mine.BBp", active, &message)) << message;
  EXPECT_TRUE(Listed(editor_, "Mine.BBp"));
  EXPECT_FALSE(Listed(editor_, "Mine.BBp.BBp"));
  EXPECT_EQ(editor_.ActiveFile(), active);
  EXPECT_EQ(StoredName(), active);
  // The copy holds the edit (the active file, read again, takes the load's own upkeep).
  EXPECT_EQ(platform::ReadWholeFile(ProgramDir() / "Mine.BBp")->substr(43 * 40, 22), "edited before the copy");
  // ".bbp" typed is part of the name; an existing file is named so the caller asks.
  ASSERT_TRUE(editor_.SaveAs("Other.bbp", active, &message)) << message;
  EXPECT_TRUE(Listed(editor_, "Other.bbp.BBp"));
  bool exists = false;
  // A name already in use is no refusal. The flag reports it, so the caller can ask before
  // replacing the file.
  EXPECT_EQ(editor_.SaveAsRefusal("Mine", &exists), "");
  EXPECT_TRUE(exists);
  // A name made of just the ending counts as empty, while ".bbp" is a name, since its case
  // differs.
  for (const char* empty : {"  ", ".BBp", " .BBp "}) EXPECT_TRUE(PhraseEditor::SaveAsNameEmpty(empty)) << empty;
  EXPECT_FALSE(PhraseEditor::SaveAsNameEmpty(".bbp"));
  // The file the list stands on becomes the active one, read again.
  editor_.ChooseGroup(8);
  editor_.SetVariant(4, "kept in the copies");
  // The unsaved edit goes into "Third", and then "Mine" is read from disk as the active file. The
  // edit is therefore in the new copy and not on the screen; 73 below is (8 - 1) x 10 + 3.
  ASSERT_TRUE(editor_.SaveAs("Third", "Mine.BBp", &message)) << message;
  EXPECT_EQ(editor_.ActiveFile(), "Mine.BBp");
  EXPECT_EQ(StoredName(), "Mine.BBp");
  EXPECT_EQ(editor_.Variant(4), platform::Trim(platform::ReadWholeFile(ProgramDir() / "Mine.BBp")->substr(73 * 40, 40)));
  EXPECT_NE(editor_.Variant(4), "kept in the copies");
  EXPECT_EQ(platform::ReadWholeFile(ProgramDir() / "Third.BBp")->substr(73 * 40, 18), "kept in the copies");
}

TEST_F(PhraseEditorTest, ChangeAndDeleteTheActiveFile) {
  std::string message;
  EXPECT_EQ(editor_.DeleteRefusal(), "You may not delete the standard play-by-play file!");
  // The delete itself also refuses the standard file, so it does not depend on the caller asking
  // DeleteRefusal first.
  EXPECT_FALSE(editor_.DeleteActive(&message));
  ASSERT_TRUE(editor_.SaveAs("Mine", "", &message)) << message;
  // A missing file is refused and leaves the active file usable for the next call.
  EXPECT_FALSE(editor_.ChangeFile("Missing.BBp", &message));
  ASSERT_TRUE(editor_.ChangeFile("Mine.BBp", &message)) << message;
  EXPECT_EQ(editor_.ActiveFile(), "Mine.BBp");
  EXPECT_EQ(StoredName(), "Mine.BBp");
  // The setup is read again from disk, so the name must have been written and not just set in
  // memory.
  league::LoadGameSetup();
  EXPECT_EQ(StoredName(), "Mine.BBp") << "kept in the program setup";
  editor_.ChooseGroup(7);
  // Saved into the private file alone. If this text still showed after the deletion, the standard
  // file would not have been read again.
  editor_.SetVariant(2, "only in my file");
  ASSERT_TRUE(editor_.Save());
  ASSERT_TRUE(editor_.DeleteActive(&message)) << message;
  EXPECT_FALSE(platform::FileExists(ProgramDir() / "Mine.BBp"));
  EXPECT_EQ(editor_.ActiveFile(), "BasePbp.BBp");
  const auto afterDelete = editor_.GroupList();
  // After a deletion the list has two groups more, 401 and 402, with a number but no text. Code
  // that walks the list can't count on 400 entries.
  ASSERT_EQ(afterDelete.size(), 402u);
  EXPECT_EQ(afterDelete[400], "401 ");
  EXPECT_EQ(afterDelete[401], "402 ");
  EXPECT_NE(editor_.Variant(2), "only in my file");
  EXPECT_TRUE(platform::FileExists(ProgramDir() / "BasePbp.BBp"));
  // A save as lists groups 1 to 400 again.
  ASSERT_TRUE(editor_.SaveAs("Again", "", &message)) << message;
  EXPECT_EQ(editor_.GroupList().size(), 400u);
}

}  // namespace
}  // namespace halvar::maintenance
