// The data tools' header-named CSV reading: names, quotes, encoding, and the faults that stop a tool.
#include "../../tools/tool_csv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "support/temp_drive.h"

namespace halvar::tools {
namespace {

class ToolCsvTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(std::string_view contents) {
    const auto path = platform::HostPath("C:\\db\\people.csv");
    std::filesystem::create_directories(path.parent_path());
    EXPECT_TRUE(platform::WriteFileAtomically(path, contents));
    return path;
  }
  halvar::testing::TempDrive drive;
};

TEST_F(ToolCsvTest, ReadsRowsByColumnName) {
  // A BOM, CRLF, a quoted comma, a blank line and a trailing empty field.
  const auto file = ReadCsvFile(Write("\xEF\xBB\xBFplayerID,nameFirst,nameLast\r\n"
                                      "a01,\"Jo, Jr\",Acu\xC3\xB1" "a\r\n\r\nb02,Ann,\n"));
  ASSERT_EQ(file.rows.size(), 2u);
  const auto first = file.Column("nameFirst"), last = file.Column("nameLast");
  EXPECT_EQ(file.Column("playerID"), 0u);
  EXPECT_EQ(file.rows[0][first], "Jo, Jr");
  EXPECT_EQ(file.rows[0][last], "Acu\xF1" "a");  // the program's one-byte form
  EXPECT_EQ(FileText(file.rows[0][last]), "Acu\xC3\xB1" "a");  // and back for the shipped text files
  EXPECT_EQ(file.rows[1][last], "");
}

TEST_F(ToolCsvTest, FaultsStopTheToolWithAMessage) {
  const struct {
    const char* contents;  // nullptr: no file
    const char* column;
    const char* message;
  } cases[] = {
      {nullptr, "playerID", "cannot read"},
      {"playerID,nameFirst\r\na01,Ann\r\n", "bats", "missing column bats"},
      {"playerID,nameFirst\r\na01,Ann,extra\r\n", "playerID", "line 2: 3 fields, the header names 2"},
      {"playerID,nameFirst\r\na01\r\n", "playerID", "line 2: 1 fields, the header names 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const auto path = c.contents ? Write(c.contents) : platform::HostPath("C:\\db\\none.csv");
    EXPECT_EXIT(ReadCsvFile(path).Column(c.column), ::testing::ExitedWithCode(1), c.message);
  }
}

}  // namespace
}  // namespace halvar::tools
