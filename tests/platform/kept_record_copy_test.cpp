/*
 * Drives one KeptRecordCopy through a scripted series of changes to a record file and checks it
 * after each. The table's steps run in order on the same file, so each starts from the bytes, and
 * any open transaction, that the earlier ones left. After a step the copy is refreshed, compared
 * record by record with a fresh read of the file, and its list of changed records is judged
 * against the contents seen in the look before.
 */
#include "platform/kept_record_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_transaction.h"
#include "platform/files.h"
#include "support/temp_drive.h"

namespace halvar::platform {
namespace {

constexpr std::size_t kLength = 4;

// Returns void because a failed ASSERT leaves by a plain return; that ends only this helper, not
// the test that called it.
void WriteRecord(const std::filesystem::path& path, std::int64_t n, std::uint8_t fill) {
  RecordFile file(path, kLength);
  const std::vector<std::uint8_t> image(kLength, fill);
  ASSERT_TRUE(file.Write(n, image));
}

// The first `bytes` bytes of record `n` only.
void WritePart(const std::filesystem::path& path, std::int64_t n, std::size_t bytes, std::uint8_t fill) {
  RecordFile file(path, kLength);
  const std::vector<std::uint8_t> image(bytes, fill);
  ASSERT_TRUE(file.Write(n, image));
}

void WriteRun(const std::filesystem::path& path, std::int64_t first, std::int64_t count, std::uint8_t fill) {
  RecordFile file(path, kLength);
  // WriteRange refuses a part of a record, so the buffer is a whole multiple of kLength.
  const std::vector<std::uint8_t> images(static_cast<std::size_t>(count) * kLength, fill);
  ASSERT_TRUE(file.WriteRange(first, images));
}

// The copy must read as the file does after each change, and list at least
// the records that changed; records it lists as unchanged must match.
TEST(KeptRecordCopy, FollowsEveryChangeOfTheFileOutsideAndInsideATransaction) {
  testing::TempDrive drive;
  const auto path = drive.Drive('C') / "league" / "players";
  const auto journal = drive.Drive('C') / "league" / "posting.jnl";
  for (std::int64_t n = 1; n <= 5; ++n) WriteRecord(path, n, static_cast<std::uint8_t>(n));
  struct Step {
    const char* what;
    std::function<void()> change;
    // How many records, from 1 up, this step's refresh looks at; it may be fewer than the file
    // holds.
    std::int64_t records;
    // A lower bound: listing further records does not fail the step.
    std::vector<std::int64_t> mustList;
  };
  const std::vector<Step> steps = {
      {"first look", [] {}, 5, {1, 2, 3, 4, 5}},
      {"no change", [] {}, 5, {}},
      {"one record written straight", [&] { WriteRecord(path, 3, 30); }, 5, {3}},
      {"the same bytes written again", [&] { WriteRecord(path, 3, 30); }, 5, {}},
      {"the file grows", [&] { WriteRecord(path, 6, 6); }, 6, {6}},
      {"a shorter look", [] {}, 4, {}},
      {"the longer look again", [] {}, 6, {5, 6}},
      {"staged in a transaction", [&] {
         // Left open when the step ends, so the refresh meets record 2 while it is still only
         // staged.
         BeginFileTransaction();
         WriteRecord(path, 2, 20);
       }, 6, {2}},
      {"dropped", [] { AbortFileTransaction(); }, 6, {2}},
      {"two written straight after the drop", [&] {
         WriteRecord(path, 1, 10);
         WriteRecord(path, 6, 60);
       }, 6, {1, 6}},
      {"staged and committed", [&] {
         BeginFileTransaction();
         WriteRecord(path, 4, 40);
         ASSERT_EQ(CommitFileTransaction(journal).outcome, CommitOutcome::Committed);
       }, 6, {4}},
      // The next transaction holds the file before anything is written to it.
      {"held unwritten by the next transaction", [&] {
         BeginFileTransaction();
         RecordFile held(path, kLength);
       }, 6, {}},
      {"written in it", [&] { WriteRecord(path, 5, 50); }, 6, {5}},
      {"committed too", [&] { ASSERT_EQ(CommitFileTransaction(journal).outcome, CommitOutcome::Committed); }, 6, {}},
      // Stretches that overlap, meet, cover parts of records or run over several.
      {"a run over records, overlapped by a part of one", [&] {
         BeginFileTransaction();
         RecordFile held(path, kLength);
         WriteRun(path, 2, 3, 70);
         // Lands inside the run just staged: record 3 now reads 71 71 70 70.
         WritePart(path, 3, 2, 71);
       }, 6, {2, 3, 4}},
      {"parts of records apart, one over an earlier part", [&] {
         WritePart(path, 1, 1, 72);
         // Covers the earlier two-byte part and one byte more, giving 73 73 73 70.
         WritePart(path, 3, 3, 73);
         WritePart(path, 6, 2, 74);
       }, 6, {1, 3, 6}},
      {"a run meeting the last one", [&] {
         WriteRun(path, 4, 2, 75);
         // Starts at byte 20, just where the run over records 4 and 5 ends.
         WriteRun(path, 6, 1, 76);
       }, 6, {4, 5, 6}},
      {"committed at last", [&] { ASSERT_EQ(CommitFileTransaction(journal).outcome, CommitOutcome::Committed); }, 6, {}},
  };
  KeptRecordCopy copy;
  std::vector<std::int64_t> changed;
  std::vector<std::vector<std::uint8_t>> before;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    ASSERT_TRUE(copy.Refresh(path, kLength, step.records, changed));
    RecordFile file(path, kLength);
    for (std::int64_t n = 1; n <= step.records; ++n) {
      std::vector<std::uint8_t> now(kLength);
      ASSERT_TRUE(file.Read(n, now));
      const auto kept = copy.Record(n);
      EXPECT_EQ(std::vector<std::uint8_t>(kept.begin(), kept.end()), now) << "record " << n;
      const bool listed = std::find(changed.begin(), changed.end(), n) != changed.end();
      // A record beyond the previous look has nothing to match, so it must be listed: after the
      // look at 4 records, 5 and 6 count as changed though their bytes in the file did not.
      const bool same = static_cast<std::size_t>(n) <= before.size() && before[static_cast<std::size_t>(n - 1)] == now;
      if (!listed) {
        EXPECT_TRUE(same) << "record " << n << " changed unlisted";
      }
    }
    for (const std::int64_t n : step.mustList)
      EXPECT_NE(std::find(changed.begin(), changed.end(), n), changed.end()) << "record " << n << " not listed";
    // Rebuilt to this step's length, so a shorter look also shortens what the next step compares
    // with.
    before.clear();
    for (std::int64_t n = 1; n <= step.records; ++n) {
      const auto kept = copy.Record(n);
      before.emplace_back(kept.begin(), kept.end());
    }
  }
}

}  // namespace
}  // namespace halvar::platform
