// The nickname table's file form, its lookup's bounds and draws, and the
// team load's use of it (made-up names, but for one well-known player of the
// program's own rows).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "formulas/random.h"
#include "league/files/program_files.h"
#include "league/files/team_slots.h"
#include "league/loader/player_nicknames.h"
#include "records/player_record.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"

namespace halvar::league {
namespace {

// Rows are counted from 0 after the comment line is dropped, and the tests below pick them by that
// index, so a row put in the middle shifts their cases. Index 1 repeats the key of index 0 and
// must never be found. The last row's note is dropped together with the blanks before it, which
// leaves "Moss Man".
constexpr std::string_view kTable =
    "# made-up players\n"
    "AMOSQUILL,,Inkwell\n"
    "AMOSQUILL,,Never Seen\n"
    "BOBBY RAYTANNER,<1923,Old Bob\n"
    "BOBBY RAYTANNER,>1982,New Bob\n"
    "CYFERN,,Sprout,5,Bud,3,Stem\n"
    "DEEMOSS,,Lichen,2,Moss Man   # a note\n";

TEST(NicknameTableTest, RowsKeepTheirBoundsAndAlternatesInOrder) {
  const auto table = ParseNicknameTable(kTable);
  // The streamed message is evaluated only when the check fails, so front() is not reached on an
  // empty list.
  ASSERT_TRUE(table.problems.empty()) << table.problems.front();
  ASSERT_EQ(table.rows.size(), 6u);
  EXPECT_EQ(table.rows[2].bound, NicknameBound::Before);
  EXPECT_EQ(table.rows[2].boundYear, 1923);
  ASSERT_EQ(table.rows[4].alternates.size(), 2u);
  // A draw size stands before the nickname it belongs to: "Sprout,5,Bud,3,Stem" is Sprout, then
  // Bud with size 5, then Stem with size 3.
  EXPECT_EQ(table.rows[4].alternates[1].drawSize, 3);
  EXPECT_EQ(table.rows[5].alternates[0].nickname, "Moss Man");
  EXPECT_EQ(table.rows[4].alternates[1].nickname, "Stem");
}

// Line numbers count from 1. A bad draw size costs the whole row: DEEMOSS has a good first
// nickname, yet only AMOSQUILL is kept.
TEST(NicknameTableTest, ABadLineIsNamedAndTheOthersAreKept) {
  const auto table = ParseNicknameTable("AMOSQUILL,,Inkwell\nBADROW\nCYFERN,=1950,Sprout\nDEEMOSS,,Lichen,1,Moss\n");
  ASSERT_EQ(table.rows.size(), 1u);
  ASSERT_EQ(table.problems.size(), 3u);
  EXPECT_EQ(table.problems[0], "line 2: a row needs a name key, a bound (or nothing) and a nickname");
  EXPECT_EQ(table.problems[1], "line 3: the bound \"=1950\" is not <YEAR or >YEAR");
  EXPECT_EQ(table.problems[2], "line 4: the draw size \"1\" is not a whole number of 2 or more");
}

struct LookupCase {
  const char* name;
  const char* first;
  const char* last;
  int year;
  const char* nickname;  // "" for none
};

// Each case goes from the two raw name parts through NicknameKey to the row, so the key's form and
// the year bounds are tested together.
class NicknameLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(NicknameLookupTest, TheFirstRowThatAppliesIsUsed) {
  const LookupCase& c = GetParam();
  const auto table = ParseNicknameTable(kTable);
  const NicknameRow* row = FindNicknameRow(table.rows, NicknameKey(c.first, c.last), c.year);
  // No row gives a null pointer, which is turned into the empty string the cases use for none.
  EXPECT_EQ(row ? row->nickname : std::string{}, c.nickname);
}

// Both bounds are strict: 1922 meets <1923 and 1923 does not, so the years 1923 to 1982 have no
// row for this name. The key trims the outer blanks of each part, takes capitals and joins without
// a separator: "Amos " and " quill" give AMOSQUILL, while the blank inside "Bobby Ray" stays.
INSTANTIATE_TEST_SUITE_P(
    Bounds, NicknameLookupTest,
    ::testing::Values(LookupCase{"FirstOfTwoUnboundedRows", "Amos ", " quill", 1950, "Inkwell"},
                      LookupCase{"BeforeBoundApplies", "Bobby Ray", "Tanner", 1922, "Old Bob"},
                      LookupCase{"BeforeBoundEdgeFails", "Bobby Ray", "Tanner", 1923, ""},
                      LookupCase{"AfterBoundApplies", "Bobby Ray", "Tanner", 1983, "New Bob"},
                      LookupCase{"AfterBoundEdgeFails", "Bobby Ray", "Tanner", 1982, ""},
                      LookupCase{"InnerBlankMatters", "BobbyRay", "Tanner", 1922, ""},
                      LookupCase{"BlankNames", "  ", " ", 1950, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NicknameDrawTest, EachAlternateDrawsOnceAndALaterHitWins) {
  const auto table = ParseNicknameTable(kTable);
  struct Case {
    std::size_t row;
    std::vector<double> draws;
    const char* nickname;
    // The count depends on the row's alternates and not on their outcome: a hit on the first does
    // not spare the second draw. For these sizes a queued 0.1 is a hit and 0.9 a miss, so 0.1, 0.1
    // passes from Bud to Stem.
    std::uint64_t drawn;
  } cases[] = {{4, {0.9, 0.9}, "Sprout", 2}, {4, {0.1, 0.9}, "Bud", 2}, {4, {0.1, 0.1}, "Stem", 2},
               {5, {0.1}, "Moss Man", 1},     {0, {}, "Inkwell", 0}};
  for (const auto& c : cases) {
    formulas::ClearQueuedRandomValues();
    formulas::QueueRandomValues(c.draws);
    formulas::ResetRandomDrawCount();
    EXPECT_EQ(DrawNickname(table.rows[c.row], [](int n) { return formulas::RandomNumber(n); }), c.nickname);
    EXPECT_EQ(formulas::RandomDrawCount(), c.drawn);
  }
}

// Assign, Player and Entry must all name the same slot 1 and place 3, or the checks would read an
// entry that was not assigned.
class AssignNicknameTest : public halvar::testing::FreshStateTest {
 protected:
  void Assign() { AssignPlayerNickname(rows_, 1, 3); }
  static records::PlayerRecord& Player() { return TeamLoader().GamePlayers[1][3]; }
  static std::string& Entry() { return TeamLoader().PlayerNicknames[1][3]; }
  void Named(const char* first, const char* last) {
    Player().Set(records::player::FirstName, first);
    Player().Set(records::player::LastName, last);
    Player().Set(records::player::Year, 1950);
  }
  // The table's text ends with a line break, so the added rows start on lines of their own. The
  // joined text is gone once the rows are built, so the rows may not depend on it.
  const std::vector<NicknameRow> rows_ =
      ParseNicknameTable(std::string(kTable) + "EVEQUARTZ,,The Longest Nickname Anyone Had\nFAYSTONE,,O'Rock\n").rows;
};

TEST_F(AssignNicknameTest, AnEmptyEntryGetsTheNicknameBetweenApostrophes) {
  Named("Amos", "Quill");
  Assign();
  EXPECT_EQ(Entry(), "'Inkwell'");
  Named("Fay", "Stone");
  Entry().clear();
  Assign();
  // An apostrophe inside the nickname is neither doubled nor taken out.
  EXPECT_EQ(Entry(), "'O'Rock'");
}

// The lookup decides anew: a typed nickname gives way to the table's, or to
// none when no row applies; each alternate of the row is a draw of the game's
// own, a row without alternates and a name without a row draw nothing.
TEST_F(AssignNicknameTest, ATypedNicknameIsReplacedOrEmptied) {
  const struct {
    const char* first;
    const char* last;
    const char* entry;
    std::uint64_t drawn;
  } cases[] = {{"Cy", "Fern", "'Bud'", 2}, {"Amos", "Quill", "'Inkwell'", 0}, {"Nobody", "Known", "", 0}};
  for (const auto& c : cases) {
    Named(c.first, c.last);
    Entry() = "'Typed'";
    formulas::ClearQueuedRandomValues();
    // Every case gets the same two values, so the draw count tells which names use them: 0.1 hits
    // Bud's 1 in 5, then 0.9 misses Stem's 1 in 3.
    formulas::QueueRandomValues({0.1, 0.9});
    formulas::ResetRandomDrawCount();
    Assign();
    EXPECT_EQ(Entry(), c.entry) << c.first;
    EXPECT_EQ(formulas::RandomDrawCount(), c.drawn) << c.first;
  }
  // The last case draws nothing and leaves both values queued, where a later draw would take them.
  formulas::ClearQueuedRandomValues();
}

// The loaded entry keeps the whole nickname; only the stored field is cut.
TEST_F(AssignNicknameTest, ALongNicknameIsKeptWholeInTheEntry) {
  Named("Eve", "Quartz");
  Assign();
  EXPECT_EQ(Entry(), "'The Longest Nickname Anyone Had'");
}

TEST_F(AssignNicknameTest, APlayerWithoutARowKeepsAnEmptyEntry) {
  Named("Nobody", "Known");
  Assign();
  EXPECT_TRUE(Entry().empty());
}

// Here the name is written as first and last name with a blank between, not as a joined key. 100
// is over the limit and the last row has no number, which makes the two problems.
TEST(UniformNumberTableTest, RowsNeedANameAndANumberUpTo99) {
  const auto table = ParseUniformNumberTable("Amos Quill,7\nCy Fern,100\nDee Moss\n");
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.rows[0].number, 7);
  EXPECT_EQ(table.problems.size(), 2u);
}

TEST(ShippedTablesTest, TheProgramsOwnRowsAreReadWhole) {
  const auto nicknames = ParseNicknameTable(KnownPlayerNicknameRows());
  EXPECT_TRUE(nicknames.problems.empty()) << nicknames.problems.front();
  // The count matches the table the lookup uses, so no row is lost on the way there.
  EXPECT_EQ(nicknames.rows.size(), KnownNicknameTable().size());
  EXPECT_GT(KnownNicknameTable().size(), 400u);
  const auto numbers = ParseUniformNumberTable(KnownPlayerUniformNumberRows());
  EXPECT_TRUE(numbers.problems.empty()) << numbers.problems.front();
  EXPECT_GT(KnownUniformNumberTable().size(), 100u);
}

// A well-known player the program names.
class KnownPlayerTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    auto& p = TeamLoader().GamePlayers[1][3];
    p.Set(records::player::FirstName, "Babe");
    p.Set(records::player::LastName, "Ruth");
    p.Set(records::player::Year, 1927);
    p.Set(records::player::TeamNumber, 5);
    p.Set(records::player::UniformMarker, 0);
    // A table row holds at most 99, so a 3 read back later can only come from the assignment.
    p.Set(records::player::UniformNumber, 101);
  }
  static std::string& Entry() { return TeamLoader().PlayerNicknames[1][3]; }
  static int Number() { return TeamLoader().GamePlayers[1][3].Get(records::player::UniformNumber); }
};

TEST_F(KnownPlayerTest, TheProgramsRowNamesHim) {
  // His row's two alternates (1 in 5, then 1 in 3) are two draws of the game's
  // own: the second hit wins.
  formulas::ClearQueuedRandomValues();
  formulas::QueueRandomValues({0.1, 0.1});
  formulas::ResetRandomDrawCount();
  AssignPlayerNickname(1, 3);
  // Club 5 and slot 1 match the team number and the slot set up above. The draw count is read
  // after this call, so it also shows that uniform numbers draw nothing.
  AssignUniformNumbers(5, 1);
  EXPECT_EQ(Entry(), "'The Babe'");
  EXPECT_EQ(formulas::RandomDrawCount(), 2u);
  EXPECT_EQ(Number(), 3);
  // Now only the first alternate hits. The entry still holds the earlier nickname, so this also
  // shows that a second run decides anew.
  formulas::QueueRandomValues({0.1, 0.9});
  AssignPlayerNickname(1, 3);
  EXPECT_EQ(Entry(), "'The Sultan of Swat'");
  formulas::ClearQueuedRandomValues();
}

}  // namespace
}  // namespace halvar::league
