#include "platform/files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/file_staging.h"
#include "platform/file_transaction.h"
#include "platform/state_reset.h"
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

// A range reads what single reads would, zero past the end, and sees and
// stages through an open transaction; a part of a record is refused.
TEST(RecordFile, RangesReadAndWriteConsecutiveRecords) {
  testing::TempDrive drive;
  const auto path = drive.Drive('C') / "f";
  for (const bool staged : {false, true}) {
    SCOPED_TRACE(staged ? "staged" : "on disk");
    RemoveFile(path);
    if (staged) BeginFileTransaction();
    RecordFile f(path, 4);
    const std::uint8_t two[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(f.WriteRange(2, two));
    EXPECT_EQ(f.Length(), 12u);
    std::uint8_t back[16];
    std::fill(std::begin(back), std::end(back), 0xAA);
    ASSERT_TRUE(f.ReadRange(1, back));
    const std::uint8_t want[16] = {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(back), std::end(back), std::begin(want)));
    std::uint8_t one[4];
    ASSERT_TRUE(f.Read(3, one));
    EXPECT_EQ(one[0], 5);
    std::uint8_t ragged[6];
    EXPECT_FALSE(f.ReadRange(1, ragged));
    EXPECT_FALSE(f.WriteRange(1, std::span<const std::uint8_t>(two, 6)));
    EXPECT_FALSE(f.ReadRange(0, back));
    f.Close();
    if (staged) {
      EXPECT_EQ(FileLength(path), 12u);
      AbortFileTransaction();
      EXPECT_FALSE(FileExists(path));
    }
  }
}

// Every way of making a file makes the folders it lies in, on disk and staged.
TEST(WholeFile, EveryWriteMakesTheFoldersOfANewFile) {
  struct Case {
    const char* name;
    std::function<bool(const std::filesystem::path&)> make;
    std::string contents;
  };
  const std::vector<Case> cases = {
      {"record file", [](const auto& p) { return RecordFile(p, 4).IsOpen(); }, ""},
      {"touch", [](const auto& p) { return TouchFile(p); }, ""},
      {"append", [](const auto& p) { return AppendToFile(p, "ab"); }, "ab"},
      {"rewrite", [](const auto& p) { return WriteFileAtomically(p, "cd"); }, "cd"},
  };
  for (const bool staged : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (staged ? ", staged" : ", on disk"));
      testing::TempDrive drive;
      const auto path = drive.Drive('C') / "new" / "deeper" / "file";
      if (staged) BeginFileTransaction();
      ASSERT_TRUE(c.make(path));
      EXPECT_TRUE(DirectoryExists(path.parent_path()));
      if (staged) {
        ASSERT_EQ(CommitFileTransaction(drive.Drive('C') / "journal").outcome, CommitOutcome::Committed);
      }
      EXPECT_EQ(ReadWholeFile(path), c.contents);
    }
  }
}

// A buffer read into again holds only the file now read, longer or shorter.
TEST(WholeFile, AReadIntoABufferHoldsOnlyThatFile) {
  testing::TempDrive drive;
  const auto c = drive.Drive('C');
  ASSERT_TRUE(WriteFileAtomically(c / "long", std::string(5000, 'L')));
  ASSERT_TRUE(WriteFileAtomically(c / "short", "short"));
  ASSERT_TRUE(TouchFile(c / "empty"));
  std::string buffer;
  for (const char* name : {"long", "short", "empty", "long"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(ReadWholeFileInto(c / name, buffer));
    EXPECT_EQ(buffer, *ReadWholeFile(c / name));
  }
  EXPECT_FALSE(ReadWholeFileInto(c / "missing", buffer));
}

TEST(WholeFile, AtomicRewriteReplacesContents) {
  testing::TempDrive drive;
  auto path = drive.Drive('C') / "x.txt";
  ASSERT_TRUE(WriteFileAtomically(path, "one"));
  ASSERT_TRUE(WriteFileAtomically(path, "two"));
  EXPECT_EQ(*ReadWholeFile(path), "two");
  EXPECT_FALSE(ReadWholeFile(drive.Drive('C') / "missing"));
}

// A whole-file write killed before its rename leaves "<name>.tmp<digits>":
// those of a file that is there go, and no other name.
TEST(WholeFile, TheTemporaryFilesOfCutOffWritesAreRemovedAndNothingElse) {
  testing::TempDrive drive;
  const auto folder = drive.Drive('C') / "data";
  struct Case {
    const char* name;
    bool removed;
  };
  const Case cases[] = {
      {"setup.dat.tmp123456", true},   // beside its file
      {"setup.dat.tmp7", true},
      {"setup.dat.tmp", false},        // no number
      {"setup.dat.tmp12x", false},     // not only digits
      {"gone.tmp42", false},           // its file is not there
      {".tmp42", false},               // names no file
      {"setup.dat", false},
  };
  for (const Case& c : cases) ASSERT_TRUE(WriteFileAtomically(folder / c.name, "x"));
  ASSERT_TRUE(WriteFileAtomically(folder / "deeper" / "setup.dat.tmp9", "x"));  // another folder's
  ASSERT_TRUE(WriteFileAtomically(folder / "deeper" / "setup.dat", "x"));
  EXPECT_EQ(RemoveLeftTemporaryFiles(folder), 2);
  for (const Case& c : cases) EXPECT_EQ(FileExists(folder / c.name), !c.removed) << c.name;
  EXPECT_TRUE(FileExists(folder / "deeper" / "setup.dat.tmp9"));
}

// A copy kept by its stamp must go stale with every change to its own file,
// and only then: other files' writes leave it good.
TEST(FileStamp, ChangesOnlyWithItsOwnFile) {
  testing::TempDrive drive;
  const auto kept = drive.Drive('C') / "kept";
  const auto other = drive.Drive('C') / "other";
  const std::uint8_t bytes[4] = {1, 2, 3, 4};
  auto commitWrite = [&](const std::filesystem::path& path) {
    BeginFileTransaction();
    ASSERT_TRUE(RecordFile(path, 4).Write(1, bytes));
    ASSERT_EQ(CommitFileTransaction(drive.Drive('C') / "Posting.jnl").outcome, CommitOutcome::Committed);
  };
  struct Case {
    const char* how;
    std::function<void(const std::filesystem::path&)> change;
  };
  const Case cases[] = {
      {"a record write", [&](const auto& path) { ASSERT_TRUE(RecordFile(path, 4).Write(1, bytes)); }},
      {"a whole rewrite", [&](const auto& path) { ASSERT_TRUE(WriteFileAtomically(path, "abcd")); }},
      {"an append", [&](const auto& path) { ASSERT_TRUE(AppendToFile(path, "x")); }},
      {"a committed transaction", commitWrite},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteFileAtomically(kept, "0000"));
    ASSERT_TRUE(WriteFileAtomically(other, "0000"));
    const FileStamp before = StampOf(kept);
    c.change(other);
    EXPECT_EQ(StampOf(kept), before) << c.how;
    c.change(kept);
    EXPECT_NE(StampOf(kept), before) << c.how;
  }
  const FileStamp before = StampOf(kept);
  ASSERT_TRUE(RemoveFile(kept));
  ASSERT_TRUE(WriteFileAtomically(kept, "0000"));
  EXPECT_NE(StampOf(kept), before) << "removed and made again";
}

// A test or bench that turns the waits off must not leave them off for the next.
TEST(DiskSync, ResetAllStateTurnsTheWaitsBackOn) {
  SetDiskSync(false);
  ResetAllState();
  EXPECT_TRUE(staging::DiskSyncOn());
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
