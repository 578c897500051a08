// The public database reader: fields, quotes, line ends, rows held to the field
// count, row limits, and the two number conversions.
#include "devtools/csv_reader.h"

#include <gtest/gtest.h>

#include "devtools_fixture.h"

namespace halvar::devtools {
namespace {

// Reads to the end through the same loop a caller uses: Next fills the fields of one row and
// returns false when no row is left. The field list is reused, so each row is copied out before
// the next call overwrites it.
std::vector<std::vector<std::string>> AllLines(std::string text) {
  CsvReader reader(std::move(text));
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> fields;
  while (reader.Next(fields)) lines.push_back(fields);
  return lines;
}

using Lines = std::vector<std::vector<std::string>>;

struct LineCase {
  const char* name;
  std::string text;
  Lines expected;
};

TEST(CsvReaderTest, SplitsLinesIntoFields) {
  // A separator at the end of a line opens one more field, so "1,,3," has four fields and "," has
  // two. Inside quotes a comma is text and two quotes stand for one. A blank line gives no row at
  // all, not a row with one empty field.
  const LineCase cases[] = {
      {"plain", "a,b,c\n1,2,3\n", {{"a", "b", "c"}, {"1", "2", "3"}}},
      {"quoted comma", "x,\"Smith, Jr.\",y\n", {{"x", "Smith, Jr.", "y"}}},
      {"doubled quote", "\"say \"\"hi\"\"\",z\n", {{"say \"hi\"", "z"}}},
      {"empty fields", "1,,3,\n,\n", {{"1", "", "3", ""}, {"", ""}}},
      {"crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"last line without end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"blank lines hold no row", "a\n\n\r\nb\n\n", {{"a"}, {"b"}}},
      {"byte order mark", "\xEF\xBB\xBFkey,v\n", {{"key", "v"}}},
      {"empty quoted field", "\"\",b\n", {{"", "b"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(AllLines(c.text), c.expected) << c.name;
}

TEST(CsvReaderTest, TurnsUtf8IntoTheProgramsCodePage) {
  // The two bytes C3 A9 become the single byte E9. The literal is split before the "a" because a
  // hex escape takes every hex digit that follows, and "a" is one.
  EXPECT_EQ(AllLines("Jos\xC3\xA9,Pe\xC3\xB1" "a\n"), (Lines{{"Jos\xE9", "Pe\xF1" "a"}}));
  // Not UTF-8: the bytes are taken as they stand.
  EXPECT_EQ(AllLines("Jos\xE9,x\n"), (Lines{{"Jos\xE9", "x"}}));
}

TEST(CsvReaderTest, CountsLinesIncludingBlankOnes) {
  CsvReader reader("h\n\nrow\n");
  std::vector<std::string> fields;
  ASSERT_TRUE(reader.Next(fields));
  EXPECT_EQ(reader.LineNumber(), 1);
  ASSERT_TRUE(reader.Next(fields));
  EXPECT_EQ(reader.LineNumber(), 3);
  EXPECT_FALSE(reader.Next(fields));
}

class CsvTableTest : public test::DevtoolsTest {};

TEST_F(CsvTableTest, HoldsEveryRowToTheFieldCountWithoutShifting) {
  WriteFile("c:\\dorvane\\people.csv", "key,first,last\nabc01,Al,Ames\nshort01,Bo\nlong01,Cy,Cole,extra\nlast01,Di,Dunn");
  std::string error;
  auto table = ReadPublicDatabaseTable(kPeopleFile, {.fieldCount = 3}, &error);
  ASSERT_TRUE(table) << error;
  ASSERT_EQ(table->RowCount(), 4);
  EXPECT_EQ(table->Field(1, 3), "Ames");
  EXPECT_EQ(table->Field(2, 2), "Bo");
  EXPECT_EQ(table->Field(2, 3), "");  // the short line leaves its last field empty
  EXPECT_EQ(table->Field(3, 1), "long01");
  EXPECT_EQ(table->Field(3, 3), "Cole");
  EXPECT_EQ(table->Field(4, 1), "last01");  // no shift after either line
  EXPECT_EQ(table->Field(4, 3), "Dunn");    // the last line without its end
  EXPECT_EQ(table->IrregularLines(), (std::vector<std::int64_t>{3, 4}));
  // Row 0, column 0 and columns past the count read as empty.
  EXPECT_EQ(table->Field(0, 1), "");
  EXPECT_EQ(table->Field(1, 0), "");
  EXPECT_EQ(table->Field(1, 4), "");
  EXPECT_EQ(table->Field(5, 1), "");
}

// With headerIsRow the header becomes row 1 and the data starts at row 2, so a caller that sets it
// must shift its row numbers by one.
TEST_F(CsvTableTest, ReadsTheHeaderAsARowWhenAsked) {
  WriteFile("c:\\dorvane\\HallOfFame.csv", "key,year\nx,1936\n");
  auto table = ReadPublicDatabaseTable(kHallOfFameFile, {.fieldCount = 2, .headerIsRow = true});
  ASSERT_TRUE(table);
  ASSERT_EQ(table->RowCount(), 2);
  EXPECT_EQ(table->Field(1, 1), "key");
}

// The limit counts characters of each field by itself: ten are cut to the first four, and the
// shorter "xy" is left whole.
TEST_F(CsvTableTest, CutsFieldsWhenAsked) {
  WriteFile("c:\\dorvane\\people.csv", "h\nabcdefghij,xy\n");
  auto table = ReadPublicDatabaseTable(kPeopleFile, {.fieldCount = 2, .maxFieldLength = 4});
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Field(1, 1), "abcd");
  EXPECT_EQ(table->Field(1, 2), "xy");
}

// The header does not count toward the limit: three data rows pass a limit of 3 and fail a limit
// of 2. The failed read returns no table, so a caller cannot mistake a cut table for a full one.
TEST_F(CsvTableTest, MoreRowsThanTheLimitFailTheReadInsteadOfBeingDropped) {
  WriteFile("c:\\dorvane\\teams.csv", "h\n1\n2\n3\n");
  std::string error;
  EXPECT_TRUE(ReadPublicDatabaseTable(kTeamsFile, {.fieldCount = 1, .rowLimit = 3}, &error));
  EXPECT_FALSE(ReadPublicDatabaseTable(kTeamsFile, {.fieldCount = 1, .rowLimit = 2}, &error));
  EXPECT_NE(error.find("teams.csv"), std::string::npos);
  EXPECT_NE(error.find("more than 2 rows"), std::string::npos);
}

TEST_F(CsvTableTest, AMissingFileIsAnErrorNamingIt) {
  std::string error;
  EXPECT_FALSE(ReadPublicDatabaseTable(kBattingFile, {.fieldCount = 22}, &error));
  EXPECT_NE(error.find("c:\\dorvane\\batting.csv"), std::string::npos) << error;
}

// The folder is looked up when the table is read, and the setting needs no backslash at its end.
TEST_F(CsvTableTest, TheFolderIsASetting) {
  PublicDatabaseFolder = "D:\\data\\db";
  WriteFile("D:\\data\\db\\teams.csv", "h\n1927,AL\n");
  auto table = ReadPublicDatabaseTable(kTeamsFile, {.fieldCount = 2});
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Field(1, 2), "AL");
}

TEST(CsvNumbersTest, LeadingNumberAndDirectConversion) {
  struct Case {
    const char* text;
    double leading;
    std::optional<double> direct;
  };
  // LeadingNumber takes the number a text begins with and gives 0 when there is none, so it cannot
  // tell "abc" from "0". DirectNumber wants the whole text to be a number, blanks around it
  // allowed, and is empty otherwise: the date "4/13/1954" gives 4 by the first and nothing by the
  // second.
  const Case cases[] = {
      {"", 0, std::nullopt},         {"12", 12, 12},           {" 7 ", 7, 7},
      {"3.25", 3.25, 3.25},         {"-4", -4, -4},           {"12abc", 12, std::nullopt},
      {"abc", 0, std::nullopt},     {"4/13/1954", 4, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LeadingNumber(c.text), c.leading) << c.text;
    EXPECT_EQ(DirectNumber(c.text), c.direct) << c.text;
  }
}

}  // namespace
}  // namespace halvar::devtools
