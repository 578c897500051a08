// The era data editor: values taken into the table as the boxes show them,
// the bounds, the extra-base check against hits, and the shown texts.
#include "rosters/editors/era_editor.h"

#include <gtest/gtest.h>

#include "league/files/league_state.h"
#include "records/era_record.h"
#include "support/fresh_state.h"

namespace halvar::rosters::editors {
namespace {

namespace era = records::era;

// Checks how the editor shows and changes one row of the league-wide era table, 1990 league 2.
// SetUp fills the row before Choose points the editor at it, and Row reads the table afresh, so
// the tests see what Type and TypeName stored rather than what the editor displays.
class EraEditorTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  void SetUp() override {
    auto& r = league::League().era.At(1990, 2);
    r.Set(era::LeagueName, "American");
    r.Set(era::Hits, 250.0);
    r.Set(era::Doubles, 45.0);
    r.Set(era::Triples, 5.0);
    r.Set(era::Games, std::int16_t{162});
    r.Set(era::EarnedRunAverage, 3.9);
    r.Set(era::BattingAverage, 0.262);
    editor.Choose(1990, 2);
  }
  const records::EraRecord& Row() const { return league::League().era.At(1990, 2); }
  EraEditor editor;
};

TEST_F(EraEditorTest, OpensOn2020AndShowsTheFieldsInTheirPatterns) {
  // New editors are used here because the fixture's own has already been moved to 1990.
  EXPECT_EQ(EraEditor().Year(), 2020);
  EXPECT_EQ(EraEditor().League(), 1);
  EXPECT_EQ(editor.BoxText(0), "250.0");
  EXPECT_EQ(editor.BoxText(12), "162");
  EXPECT_EQ(editor.BoxText(14), "3.90");
  EXPECT_EQ(editor.BoxText(4), "0.0");
  EXPECT_EQ(editor.FrameCaption(" American "), "1990 - American (2)");
  EXPECT_EQ(editor.Summary().substr(0, 10), " Avg: .262");
}

TEST_F(EraEditorTest, TypedValues) {
  struct Case {
    int box;
    const char* typed;
    const char* answer;
    bool emptied;
    double stored;  // what the field holds after
  };
  // The cases run in order on one row. Walks are kept to one decimal and games to a whole number;
  // 400 is still accepted, while 400.1 empties the box and zeroes the field.
  const Case cases[] = {
      {4, "87.34", "", false, 87.3},
      {12, "154.6", "", false, 155},
      {4, "400", "", false, 400},
      {4, "400.1", "Invalid Data!", true, 0},
      {4, "-1", "Invalid Data!", true, 0},
      {4, "abc", "", false, 0},
      {3, "200", "", false, 200},              // 45 + 5 + 200 = 250 hits
      {3, "201", "Invalid Data!", false, 0},   // refused: home runs keep their 0
  };
  for (const Case& c : cases) {
    bool emptied = false;
    EXPECT_EQ(editor.Type(c.box, c.typed, emptied), c.answer) << c.typed;
    EXPECT_EQ(emptied, c.emptied) << c.typed;
    const double now = c.box == 12 ? Row().Get(era::Games)
                       : c.box == 4 ? Row().Get(era::Walks)
                                    : Row().Get(era::HomeRuns);
    EXPECT_DOUBLE_EQ(now, c.stored) << c.typed;
    // Puts the accepted 200 back to 0; otherwise the refused 201 would find 200 left in the field.
    if (c.box == 3) league::League().era.At(1990, 2).Set(era::HomeRuns, 0.0);
  }
  editor.TypeName("  Western");
  // The two leading blanks are kept and the nine characters are padded to 30.
  EXPECT_EQ(Row().Get(era::LeagueName), "  Western" + std::string(21, ' '));
}

}  // namespace
}  // namespace halvar::rosters::editors
