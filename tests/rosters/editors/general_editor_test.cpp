// The general information editor: names, hands, coded ratings, the age and
// contract year, and what it passes over.
#include "rosters/editors/general_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/basic.h"

namespace halvar::rosters::editors {
namespace {

namespace player = records::player;
using records::PlayerRecord;

// Runs one player through the general information grid by showing it, typing into a cell and
// saving, then reads the record back. These constants are the grid's column numbers, so they must
// follow any change in the order of its columns. Cells nobody typed in are saved too, which is why
// several cases check a field other than the one edited.
constexpr int kShort = 2, kAge = 3, kBats = 4, kThrows = 5, kJump = 12, kContract = 14, kFirst = 0;

PlayerRecord Someone() {
  PlayerRecord p;
  p.Set(player::FirstName, "Ed");
  p.Set(player::LastName, "Ruiz");
  p.Set(player::ShortName, "Ruiz, E");
  p.Set(player::Bats, "R");
  p.Set(player::Throws, "R");
  p.Set(player::Age, std::uint8_t{27});
  // The jump rating is stored with 100 added, so 95 stands for -5 and 104 for 4.
  p.Set(player::StealJumpRating, std::uint8_t{95});  // shown as -5
  p.Set(player::ContractYear, std::int16_t{1999});
  return p;
}

// Both arrays point at the same record, so the grid is written back to the player it was read
// from. The grid is built anew on each call, and edits do not carry over between calls.
SaveOutcome Save(PlayerRecord& p, int column, const char* text) {
  PlayerRecord* players[] = {&p};
  const PlayerRecord* shown[] = {&p};
  EditorGrid g = ShowGeneral(shown, 1);
  g.Type(0, column, text);
  return SaveGeneral(g, players, 1);
}

TEST(GeneralEditor, ShownCells) {
  const PlayerRecord p = Someone();
  const PlayerRecord* shown[] = {&p};
  const EditorGrid g = ShowGeneral(shown, 1);
  EXPECT_EQ(g.Cell(0, kJump), "-5");
  EXPECT_EQ(g.Cell(0, kAge), "27");
  EXPECT_EQ(g.Cell(0, kContract), "1999");
  EXPECT_EQ(g.columns[6].width, 0) << "the value column is hidden";
}

TEST(GeneralEditor, SavedCells) {
  struct Case {
    const char* name;
    int column;
    const char* typed;
    // A predicate rather than an expected value, because the fields differ in type and some cases
    // look at a column that was not typed in.
    std::function<bool(const PlayerRecord&)> holds;
  };
  // Retyping the age 27 changes nothing itself; it shows that the jump cell, displayed as -5, goes
  // back as 95. An empty age is an entry of 0, not a cell to pass over.
  const Case cases[] = {
      {"a switch hitter in any case", kBats, "s", [](const PlayerRecord& p) { return p.Get(player::Bats) == "S"; }},
      {"a jump of 4 is stored coded", kJump, "4", [](const PlayerRecord& p) { return p.Get(player::StealJumpRating) == 104; }},
      {"an untouched coded -5 stays 95", kAge, "27", [](const PlayerRecord& p) { return p.Get(player::StealJumpRating) == 95; }},
      {"an empty short name takes the last name", kShort, "",
       [](const PlayerRecord& p) { return platform::Trim(p.Get(player::ShortName)) == "Ruiz"; }},
      {"an empty age saves 0", kAge, "", [](const PlayerRecord& p) { return p.Get(player::Age) == 0; }},
      {"a new first name", kFirst, "Edwin", [](const PlayerRecord& p) { return platform::Trim(p.Get(player::FirstName)) == "Edwin"; }},
  };
  for (const Case& c : cases) {
    PlayerRecord p = Someone();
    ASSERT_TRUE(Save(p, c.column, c.typed).saved) << c.name;
    EXPECT_TRUE(c.holds(p)) << c.name;
  }
}

// What a field cannot take is passed over cell by cell without a word: the
// field keeps its value and the rest of the row is saved.
TEST(GeneralEditor, CellsOutsideTheirFieldsArePassedOverSilently) {
  struct Case {
    int column;
    const char* typed;
    std::function<bool(const PlayerRecord&)> kept;
  };
  // S is refused as a throwing hand although the batting column takes it, and 40000 is more than
  // the 16-bit contract year can hold.
  const Case cases[] = {
      {kAge, "100", [](const PlayerRecord& p) { return p.Get(player::Age) == 27; }},
      {kJump, "11", [](const PlayerRecord& p) { return p.Get(player::StealJumpRating) == 95; }},
      {kThrows, "s", [](const PlayerRecord& p) { return p.Get(player::Throws) == "R"; }},
      {kContract, "40000", [](const PlayerRecord& p) { return p.Get(player::ContractYear) == 1999; }},
  };
  for (const Case& c : cases) {
    PlayerRecord p = Someone();
    PlayerRecord* players[] = {&p};
    const PlayerRecord* shown[] = {&p};
    EditorGrid g = ShowGeneral(shown, 1);
    g.Type(0, c.column, c.typed);
    // The player starts as R, so finding L afterwards proves the save went on past the refused
    // cell.
    g.Type(0, kBats, "L");
    const SaveOutcome out = SaveGeneral(g, players, 1);
    EXPECT_TRUE(out.saved) << c.typed;
    EXPECT_TRUE(out.message.empty()) << c.typed;
    EXPECT_TRUE(c.kept(p)) << c.typed;
    EXPECT_EQ(p.Get(player::Bats), "L") << "the row's other cells are saved: " << c.typed;
  }
  // A long name is cut to its 15 characters; a contract year has no bounds of its own.
  PlayerRecord p = Someone();
  ASSERT_TRUE(Save(p, kFirst, "Bartholomew-Jonas").saved);
  EXPECT_EQ(p.Get(player::FirstName), "Bartholomew-Jon");
  ASSERT_TRUE(Save(p, kContract, "-12").saved);
  EXPECT_EQ(p.Get(player::ContractYear), -12);
}

}  // namespace
}  // namespace halvar::rosters::editors
