#include "platform/files.h"

#include <gtest/gtest.h>

#include "platform/file_transaction.h"
#include "support/temp_drive.h"

namespace halvar::platform {
namespace {

TEST(RecordFile, MissingFileIsCreatedEmptyAndReadsZeros) {
  testing::TempDrive drive;
  auto path = drive.Drive('C') / "league" / "Teamdata";
  RecordFile f(path, 10);
  ASSERT_TRUE(f.IsOpen());
  EXPECT_EQ(f.Length(), 0u);
  std::uint8_t buf[10];
  std::fill(std::begin(buf), std::end(buf), 0xAA);
  EXPECT_TRUE(f.Read(3, buf));
  for (auto b : buf) EXPECT_EQ(b, 0);
}

TEST(RecordFile, WriteCoversTheImageOnlyAndShortTailReadsZero) {
  testing::TempDrive drive;
  auto path = drive.Drive('C') / "f";
  RecordFile f(path, 8);
  std::uint8_t full[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(f.Write(1, full));
  std::uint8_t part[3] = {9, 9, 9};
  ASSERT_TRUE(f.Write(1, part));
  ASSERT_TRUE(f.Write(3, part));  // leaves a gap at record 2, short record 3
  EXPECT_EQ(f.Length(), 19u);
  std::uint8_t back[8];
  f.Read(1, back);
  EXPECT_EQ(back[0], 9);
  EXPECT_EQ(back[3], 4);
  f.Read(3, back);
  EXPECT_EQ(back[2], 9);
  EXPECT_EQ(back[3], 0);
}

// A range is the same bytes as its records one by one, on disk and staged:
// the past-the-end part reads zero and a staged write is seen before the commit.
TEST(RecordFile, RangesMatchRecordByRecordOnDiskAndStaged) {
  for (const bool staged : {false, true}) {
    SCOPED_TRACE(staged ? "staged" : "on disk");
    testing::TempDrive drive;
    const auto path = drive.Drive('C') / "r";
    {
      RecordFile f(path, 4);
      const std::uint8_t first[8] = {1, 1, 1, 1, 2, 2, 2, 2};
      ASSERT_TRUE(f.WriteRange(1, first));
    }
    if (staged) BeginFileTransaction();
    RecordFile f(path, 4);
    const std::uint8_t two[8] = {7, 7, 7, 7, 8, 8, 8, 8};
    ASSERT_TRUE(f.WriteRange(2, two));
    std::uint8_t back[16];
    std::fill(std::begin(back), std::end(back), 0xAA);
    ASSERT_TRUE(f.ReadRange(1, back));
    const std::uint8_t want[16] = {1, 1, 1, 1, 7, 7, 7, 7, 8, 8, 8, 8, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(back), std::end(back), std::begin(want)));
    EXPECT_EQ(f.Length(), 12u);
    // Not whole records, or no record 0.
    EXPECT_FALSE(f.ReadRange(1, std::span(back).first(6)));
    EXPECT_FALSE(f.WriteRange(1, std::span<const std::uint8_t>(two).first(6)));
    EXPECT_FALSE(f.WriteRange(0, two));
    if (staged) {
      f.Close();
      ASSERT_EQ(CommitFileTransaction(drive.Drive('C') / "j").outcome, CommitOutcome::Committed);
    }
    EXPECT_EQ(*ReadWholeFile(path), std::string("\1\1\1\1\7\7\7\7\b\b\b\b", 12));
  }
}

TEST(WholeFile, AtomicRewriteReplacesContents) {
  testing::TempDrive drive;
  auto path = drive.Drive('C') / "x.txt";
  ASSERT_TRUE(WriteFileAtomically(path, "one"));
  ASSERT_TRUE(WriteFileAtomically(path, "two"));
  EXPECT_EQ(*ReadWholeFile(path), "two");
  EXPECT_FALSE(ReadWholeFile(drive.Drive('C') / "missing"));
}

TEST(Values, QuotedTextAndBareNumbers) {
  ValueWriter w;
  w.Text("C:").EndLine().Number(2021LL).EndLine().Text("a").Number(1.5).EndLine();
  EXPECT_EQ(w.Contents(), "\"C:\"\r\n2021\r\n\"a\",1.5\r\n");
  ValueReader r(w.Contents());
  EXPECT_EQ(r.Next(), "C:");
  EXPECT_EQ(r.Next(), "2021");
  EXPECT_EQ(r.Next(), "a");
  EXPECT_EQ(r.Next(), "1.5");
  EXPECT_TRUE(r.AtEnd());
  ValueReader empty("");
  EXPECT_TRUE(empty.AtEnd());
}

}  // namespace
}  // namespace halvar::platform
