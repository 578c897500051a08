/*
 * Feeds small CSV texts to the reader and checks the rows it returns or the error it gives. The
 * tests share one three-field layout, and the limit test works on a copy of it. Line numbers in
 * errors count from 1 and include the header.
 */
#include "devtools/feeds/feed_lines.h"

#include <gtest/gtest.h>

namespace halvar::devtools::feeds {
namespace {

// Field 1 has no entry here and is read as plain text; fields 2 and 3 must be numbers.
const FeedLayout kLayout{3, 0, 1, 0, {{2, FieldKind::Byte, "age"}, {3, FieldKind::Integer, "games"}}};

struct Malformed {
  const char* name;
  const char* text;
  const char* said;
};

TEST(FeedLines, AMalformedFileIsRefusedWholeNamingLineAndField) {
  const Malformed cases[] = {
      {"short line", "name,age,games\nAdams,30,12\nBaker,31\nCole,29,4\n", "line 3: 2 fields where 3 belong"},
      {"extra field", "h,h,h\nAdams,30,12,9\n", "line 2: 4 fields where 3 belong"},
      {"text in a number", "h,h,h\nAdams,30,12\nBaker,thirty,1\n", "line 3: field 2 (age): \"thirty\" is not a number"},
      {"256 in a byte", "h,h,h\nAdams,256,12\n", "line 2: field 2 (age): 256 is beyond a byte"},
      {"40000 games", "h,h,h\nAdams,25,40000\n", "line 2: field 3 (games): 40000 is beyond a whole-number field"},
      {"an open quote runs on", "h,h,h\n\"Adams,30,12\nBaker,31,5\n", "line 2: 1 fields where 3 belong"},
  };
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(ReadFeedText(c.text, "players.csv", kLayout, &error));
    EXPECT_NE(error.find(std::string("players.csv, ") + c.said), std::string::npos) << error;
  }
}

TEST(FeedLines, RowsFollowLinesWithQuotedCommasAndRoundedBytes) {
  std::string error;
  auto rows = ReadFeedText("h,h,h\r\n\"Adams, Joe\", 254.5 ,12\r\n\r\nBaker,,3", "p.csv", kLayout, &error);
  ASSERT_TRUE(rows) << error;
  ASSERT_EQ(rows->Count(), 2u);
  EXPECT_EQ(rows->Text(0, 1), "Adams, Joe");
  EXPECT_EQ(rows->Whole(0, 2), 254);  // a half goes to the even neighbour
  EXPECT_EQ(rows->Whole(1, 2), 0);
  EXPECT_EQ(rows->Line(1), 4);
  EXPECT_EQ(rows->Where(1, 3), "p.csv, line 4, field 3");
}

TEST(FeedLines, MoreRowsThanTheLimitAreRefusedNeverCut) {
  FeedLayout layout = kLayout;
  layout.rowLimit = 2;
  std::string error;
  EXPECT_TRUE(ReadFeedText("h,h,h\na,1,1\nb,1,1\n", "p.csv", layout, &error));
  EXPECT_FALSE(ReadFeedText("h,h,h\na,1,1\nb,1,1\nc,1,1\n", "p.csv", layout, &error));
  EXPECT_NE(error.find("line 4: more than 2 rows"), std::string::npos) << error;
}

}  // namespace
}  // namespace halvar::devtools::feeds
