// Outfield arm floors and the historical players' fielding corrections.
#include "league/ratings/fielding_adjustments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "league/ratings/default_manager_fixture.h"
#include "league/files/folders.h"
#include "platform/paths.h"
#include "support/fixture_league.h"
#include "support/temp_drive.h"

namespace halvar::testing {
namespace {

namespace player = records::player;
namespace fl = records::fielding_line;

// Gives each test its own program folder and captured dialogs, so that a test decides whether a
// table exists and can count the messages raised.
class FieldingAdjustments : public DefaultManagerClub {
 protected:
  void SetUp() override {
    DefaultManagerClub::SetUp();
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    league::League().folders.ProgramFolder = "C:\\Halvar";
    // An output file stream does not create missing folders, so WriteTable depends on this one.
    std::filesystem::create_directories(platform::HostPath("C:\\Halvar"));
  }
  void WriteTable(const std::string& text) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // reset below. Binary mode keeps the mixed line endings of the test tables as written.
    std::ofstream(platform::HostPath("C:\\Halvar\\" + std::string(league::kFieldingAdjustmentsFileName)),
                  std::ios::binary)
        << text;
    league::ResetFieldingAdjustments();
  }
  records::PlayerRecord Named(const std::string& first, const std::string& last) {
    records::PlayerRecord p;
    p.Set(player::FirstName, first);
    p.Set(player::LastName, last);
    return p;
  }
  // Splits the assists between left and right field, so 11 become 5 and 6. Neither share passes 10
  // by itself, so the floor for more than 10 assists is reached only if the positions are summed.
  static void Outfield(records::PlayerRecord& p, int rightFieldGames, int assists, int arm) {
    p.Fielding(9, 1).Set(fl::Games, rightFieldGames);
    p.Fielding(7, 1).Set(fl::Assists, assists / 2);
    p.Fielding(9, 1).Set(fl::Assists, assists - assists / 2);
    p.Set(player::OutfieldArm, static_cast<std::uint8_t>(arm));
  }

  TempDrive drive;
  TestDialogs dialogs;
  // Declared after the dialogs it refers to, and therefore destroyed before them.
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(FieldingAdjustments, OutfieldArmFloors) {
  struct Case {
    int games, assists, arm, expected;
  };
  // The rows sit on both sides of each step: more than 100, 50 and 20 games give at least 5, 4 and
  // 3; more than 10, 5 and 2 assists give at least 4, 3 and 2. The higher floor wins, and an arm
  // already above it stays, as 7 does with 11 assists.
  const Case cases[] = {
      {120, 0, 2, 5}, {120, 15, 2, 5}, {101, 0, 0, 5}, {100, 0, 0, 4}, {51, 0, 0, 4}, {50, 0, 0, 3},
      {21, 0, 0, 3},  {20, 0, 0, 0},   {0, 10, 1, 3},  {0, 11, 1, 4},  {0, 6, 1, 3},  {0, 5, 1, 2},
      {0, 3, 1, 2},   {0, 2, 1, 1},    {0, 11, 7, 7},  {0, 0, 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.games * 100 + c.assists);
    records::PlayerRecord p;
    Outfield(p, c.games, c.assists, c.arm);
    league::ApplyHistoricalFieldingRanges(p);
    EXPECT_EQ(p.Get(player::OutfieldArm), c.expected);
  }
}

TEST_F(FieldingAdjustments, TheFirstEntryNamingThePlayerIsApplied) {
  // The operators set (=), cap (<=) or raise (>=) a rating. Cass Umber has two entries: an arm of
  // 5 already meets the first and must stay 5, since going on to the second would make it 1.
  WriteTable(
      "# corrections\r\n"
      "Aldo - Verrin - PitcherRange - = - 10\r\n"
      "Bram - Tolliver - Hold - = - 10\n"
      "Cass - Umber - OutfieldArm - <= - 6\n"
      "Cass - Umber - OutfieldArm - = - 1\n"
      "Dov - Ritter - FirstBaseRange - >= - 5\n"
      "Eli - Sandoval - DoublePlayPivot - <= - 3\n"
      "Fen - Marrow - DoublePlayPivot - >= - 9\n"
      "Gus - Hale - Hold - = - 11\n"
      "not an entry\n");
  struct Case {
    std::string first, last;
    records::At<std::uint8_t> field;
    int before, after;
  };
  const Case cases[] = {
      {"Aldo", "Verrin", player::RangeRating[1], 4, 10},
      {"Bram", "Tolliver", player::HoldRating, 2, 10},
      {"Cass", "Umber", player::OutfieldArm, 8, 6},
      {"Cass", "Umber", player::OutfieldArm, 5, 5},
      {"Dov", "Ritter", player::RangeRating[3], 3, 5},
      {"Dov", "Ritter", player::RangeRating[3], 7, 7},
      {"Eli", "Sandoval", player::DoublePlayPivot, 8, 3},
      {"Fen", "Marrow", player::DoublePlayPivot, 8, 9},
      {"Fen", "Marrow", player::DoublePlayPivot, 10, 10},
      {"Gus", "Hale", player::HoldRating, 2, 2},        // a value beyond the ratings is no entry
      {"fen", "marrow", player::DoublePlayPivot, 8, 8},  // letter case counts
      {"Fen ", "  Marrow", player::DoublePlayPivot, 8, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first + c.last);
    // The record has no games or assists, so the outfield floors cannot disturb the arm cases.
    records::PlayerRecord p = Named(c.first, c.last);
    p.Set(c.field, static_cast<std::uint8_t>(c.before));
    league::ApplyHistoricalFieldingRanges(p);
    EXPECT_EQ(p.Get(c.field), c.after);
    league::ApplyHistoricalFieldingRanges(p);  // a second pass changes nothing further
    EXPECT_EQ(p.Get(c.field), c.after);
  }
  // Lines that are no entry, and the value of 11, are passed over without a message.
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FieldingAdjustments, TheKeyJoinsTheTrimmedNamesWithoutASeparator) {
  EXPECT_EQ(league::FieldingNameKey(Named(" Ann ", "Lee  ")), "AnnLee");
  // A longer name in the table is cut to the record's fifteen characters.
  const auto table = league::ParseFieldingAdjustments("Maximilianoxxxxyz - Vandermeerschenko - Hold - = - 9\n");
  ASSERT_EQ(table.size(), 1u);
  // Each name is cut by itself before joining, which gives 15 + 15 = 30 characters; cutting the
  // joined key would lose the last name.
  EXPECT_EQ(table[0].key, "MaximilianoxxxxVandermeerschen");
}

TEST_F(FieldingAdjustments, WithoutATableOnlyTheFloorsApply) {
  records::PlayerRecord p = Named("Cass", "Umber");
  // Sixty games give a floor of 4, below the arm of 9. The previous test's table would lower this
  // player to 6, so 9 also shows that no correction is in force.
  Outfield(p, 60, 0, 9);
  league::ApplyHistoricalFieldingRanges(p);
  EXPECT_EQ(p.Get(player::OutfieldArm), 9);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FieldingAdjustments, AnUnreadableTableIsReportedOnce) {
  // A folder bearing the table's name exists but cannot be read as a file, unlike the missing
  // table above, which is no error.
  std::filesystem::create_directories(
      platform::HostPath("C:\\Halvar\\" + std::string(league::kFieldingAdjustmentsFileName)));
  league::ResetFieldingAdjustments();
  records::PlayerRecord p = Named("Cass", "Umber");
  league::ApplyHistoricalFieldingRanges(p);
  // The failed read must be remembered, or this second call would add another message.
  league::ApplyHistoricalFieldingRanges(p);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.Mentions("BB-Fielding-Adjustments.txt"));
}

// The table the program ships, built from the public fielding records and
// the game logs: its sixteen corrections read as entries, three of them the
// hold rating.
TEST(ShippedFieldingAdjustments, TheTableReadsWhole) {
  std::ifstream in(HALVAR_SOURCE_DATA "/program/" + std::string(league::kFieldingAdjustmentsFileName), std::ios::binary);
  ASSERT_TRUE(in) << "the shipped table is missing";
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto table = league::ParseFieldingAdjustments(text);
  ASSERT_EQ(table.size(), 16u);
  int holds = 0;
  for (const auto& entry : table) {
    if (entry.rating == league::AdjustedRating::Hold) {
      ++holds;
      EXPECT_EQ(entry.value, 10) << entry.key;
    }
    EXPECT_GE(entry.value, 3);
    EXPECT_LE(entry.value, 10);
  }
  EXPECT_EQ(holds, 3);
}

}  // namespace
}  // namespace halvar::testing
