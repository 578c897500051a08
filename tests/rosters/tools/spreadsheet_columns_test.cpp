// The player spreadsheet's columns: the list, the checks of each kind of
// value, and the blank spreadsheet's line.
#include "rosters/tools/spreadsheet_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace halvar::rosters::tools {
namespace {

// Checks the column list that the spreadsheet import and the blank sheet share, without any league
// data. A column's validData text is also what SpreadsheetValueAccepted takes to choose its check,
// so a change to that wording can change which values pass. BlankSheetLine picks columns from the
// same list.
TEST(SpreadsheetColumns, TheListAndItsValidData) {
  const auto& columns = SpreadsheetColumns();
  ASSERT_EQ(columns.size(), 145u);
  EXPECT_EQ(columns.front().header, "Name-First");
  EXPECT_EQ(columns.back().header, "Notes");
  struct Case {
    const char* header;
    const char* validData;
  };
  const Case cases[] = {
      {"Field-Inn-1B", "Data 0-32000"}, {"Field-Ast-SS", "Data 0-999"}, {"Field-DP-C", "Data 0-255"},
      {"Field-Range-RF", "Data 0-10"},  {"Rate-Fastball", "Data 0-120"}, {"Salary", "Data 0-999,999,999"},
      {"Pitch-AB", "Data 0-2999"},      {"bats", "L/R/S"},               {"Passed Balls", "Data 0-255"},
  };
  for (const Case& c : cases) {
    const int i = SpreadsheetColumnIndex(c.header);
    // Stops here on an unknown header, because -1 cast to an unsigned index would read far outside
    // the list.
    ASSERT_GE(i, 0) << c.header;
    EXPECT_EQ(columns[static_cast<std::size_t>(i)].validData, c.validData) << c.header;
  }
  EXPECT_EQ(SpreadsheetColumnIndex(" Bat-AB"), -1) << "a blank is part of the header";
}

TEST(SpreadsheetColumns, ValueChecks) {
  struct Case {
    const char* validData;
    const char* value;
    bool accepted;
  };
  // Where the listed range is not checked, the field's size is the limit: 121 passes for a
  // fastball but 256 does not fit a byte, and 32768 does not fit a signed 16-bit number. Fractions
  // are compared as typed, so 10.5 is over 10. The commas in the salary's range are not allowed in
  // its value.
  const Case cases[] = {
      {"Data 0-10", "10", true},           {"Data 0-10", "10.5", false},      {"Data 0-255", "-1", false},
      // The fastball's and the innings' listed ranges are not checked; their fields are.
      {"Data 0-120", "121", true},         {"Data 0-120", "256", false},      {"Data 0-32000", "32001", true},
      {"Data 0-32000", "32768", false},    {"Data 1880-2100", "1879", false},
      {"Data 0-999,999,999", "999999999", true},
      {"L/R/S", "b", true},                {"L/R/S", "x", false},             {"L/R", "S", false},
      {"Max 15 characters. Required 1ST column!", "J", false},
      {"Max 15 characters. Required 1ST column!", " Jo ", true},
      {"Max 15 characters. Required 1ST column!", "Christopherson-Smith", true},  // stored cut to 15
      // A number column takes a number alone: text is no 0 over the player's figure.
      {"Data 0-999", "abc", false},        {"Data 0-255", "12abc", false},    {"Data 0-999", " 12 ", true},
      {"Data 0-999", "6.2", true},         {"Data 0-999,999,999", "1,000", false},
      {"Team city or abbreviation", "anything", true},
  };
  for (const Case& c : cases) {
    // The check may rewrite the value it is given, so each case passes its own copy.
    std::string v = c.value;
    EXPECT_EQ(SpreadsheetValueAccepted(c.validData, v), c.accepted) << c.validData << " " << c.value;
  }
  std::string bats = "B";
  ASSERT_TRUE(SpreadsheetValueAccepted("L/R/S", bats));
  // B for a batter of both sides is accepted and turned into the stored letter S.
  EXPECT_EQ(bats, "S");
}

TEST(SpreadsheetColumns, BlankSheetLine) {
  std::string unknown;
  EXPECT_EQ(BlankSheetLine({}, unknown), "Name-First,Name-Last");
  // The names come first without being asked for, and the rest follow in the list's order and
  // spelling, not the caller's.
  EXPECT_EQ(BlankSheetLine({"notes", "Bat-AB", "Team"}, unknown), "Name-First,Name-Last,Team,Bat-AB,Notes");
  // One unknown header empties the whole line, and the header comes back in unknown.
  EXPECT_EQ(BlankSheetLine({"Bat-XX"}, unknown), "");
  EXPECT_EQ(unknown, "Bat-XX");
}

}  // namespace
}  // namespace halvar::rosters::tools
