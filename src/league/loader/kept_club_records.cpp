#include "league/loader/kept_club_records.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/file_staging.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {

// By path, record length and club; a node's address stays while others come
// and go, so a reader may point into an entry's bytes for a stage.
std::unordered_map<std::string, KeptClubRecords> gKept;

// The disk's marks of a file after the last commit, looked at again once in
// each later transaction: another program's change drops what was carried.
struct DiskMark {
  platform::FileStamp stamp;
  std::uint64_t looked = 0;  // the transaction it was last found the same in
  bool same = false;
};
std::unordered_map<std::string, DiskMark> gDiskMarks;

const platform::StateResetRegistrar kKeptReset{"club records kept from the load", [] {
                                                 gKept.clear();
                                                 gDiskMarks.clear();
                                               }};

platform::FileStamp DiskStamp(const std::string& path) {
  platform::FileStamp stamp = platform::StampOf(path);
  stamp.scope = stamp.changes = 0;  // the staged changes are not the disk's
  return stamp;
}

bool DiskUnchanged(const KeptClubRecords& kept, std::uint64_t serial) {
  if (platform::staging::ChangeCountOf(kept.path) != kept.diskChanges) return false;
  auto it = gDiskMarks.find(kept.path);
  if (it == gDiskMarks.end()) return false;
  DiskMark& mark = it->second;
  if (mark.looked != serial) {
    mark.same = mark.same && DiskStamp(kept.path) == mark.stamp;
    mark.looked = serial;
  }
  return mark.same;
}

}  // namespace

KeptClubRecords* KeptRecordsOf(const platform::RecordFile& file, int club) {
  if (!file.Staged() || !platform::FileTransactionOpen()) return nullptr;
  std::string key = file.Path().native();
  key += '\0';
  key += std::to_string(file.RecordLength());
  key += '\0';
  key += std::to_string(club);
  auto [it, made] = gKept.try_emplace(std::move(key));
  KeptClubRecords& kept = it->second;
  if (made) {
    kept.path = file.Path().native();
    kept.recordLength = file.RecordLength();
  }
  return &kept;
}

void DropKept(KeptClubRecords& kept) {
  kept.good = false;
  kept.numbers.clear();
  kept.runs.clear();
}

bool StillAsKept(KeptClubRecords& kept) {
  if (!kept.good) return false;
  if (!platform::FileTransactionOpen()) return false;
  const std::uint64_t serial = platform::staging::TransactionSerial();
  const platform::staging::StagedFile* staged = platform::staging::Find(kept.path);
  if (kept.onDisk && !staged) return false;
  if (kept.onDisk) {
    // First met in this transaction: every stretch it wrote came after the commit.
    if (!DiskUnchanged(kept, serial)) {
      DropKept(kept);
      return false;
    }
    kept.onDisk = false;
    kept.serial = serial;
    kept.written = 0;
  }
  std::uint64_t diskLength = 0;
  if (serial != kept.serial || !staged || !platform::staging::ReadsOverDisk(*staged, diskLength)) {
    DropKept(kept);
    return false;
  }
  const std::size_t count = platform::staging::WrittenCount(*staged);
  if (count < kept.written) {
    DropKept(kept);
    return false;
  }
  bool overlaps = false;
  if (count > kept.written) {
    const std::size_t length = kept.recordLength;
    platform::staging::ForEachWritten(*staged, kept.written, [&](std::uint64_t offset, std::uint64_t size) {
      if (overlaps || size == 0 || length == 0) return;
      const auto low = static_cast<std::int64_t>(offset / length) + 1;
      const auto high = static_cast<std::int64_t>((offset + size - 1) / length) + 1;
      const auto it = std::lower_bound(kept.numbers.begin(), kept.numbers.end(), low);
      overlaps = it != kept.numbers.end() && *it <= high;
    });
  }
  if (overlaps) {
    DropKept(kept);
    return false;
  }
  kept.written = count;
  return true;
}

void MarkKept(KeptClubRecords& kept) {
  const platform::staging::StagedFile* staged = platform::staging::Find(kept.path);
  if (!staged || !platform::FileTransactionOpen()) {
    DropKept(kept);
    return;
  }
  kept.good = true;
  kept.onDisk = false;
  kept.serial = platform::staging::TransactionSerial();
  kept.written = platform::staging::WrittenCount(*staged);
}

void KeepClubRecordsThroughCommit() {
  for (auto& [key, kept] : gKept) {
    // Carried ones the transaction never touched stay as they are.
    if (kept.good && kept.onDisk && !platform::staging::Find(kept.path)) continue;
    StillAsKept(kept);
  }
}

void ClubRecordsCommitted(bool committed) {
  const std::uint64_t serial = platform::staging::TransactionSerial();
  for (auto& [key, kept] : gKept) {
    if (!kept.good) continue;
    if (!committed) {
      DropKept(kept);
      continue;
    }
    if (kept.onDisk) {
      if (platform::staging::ChangeCountOf(kept.path) != kept.diskChanges) DropKept(kept);
      continue;
    }
    // Good to the transaction's end, so what the commit wrote.
    auto [it, made] = gDiskMarks.try_emplace(kept.path);
    if (made || it->second.looked != serial) {
      it->second.stamp = DiskStamp(kept.path);
      it->second.same = it->second.stamp.exists;
      it->second.looked = serial;
    }
    kept.onDisk = true;
    kept.diskChanges = platform::staging::ChangeCountOf(kept.path);
  }
}

std::uint8_t* KeptRange(KeptClubRecords& kept, std::int64_t first, std::int64_t count) {
  if (!kept.good || count < 1) return nullptr;
  const auto it = std::lower_bound(kept.numbers.begin(), kept.numbers.end(), first);
  if (it == kept.numbers.end() || *it != first || kept.numbers.end() - it < count || *(it + (count - 1)) != first + count - 1)
    return nullptr;
  for (const auto& run : kept.runs) {
    if (first >= run.first && first + count <= run.first + run.count)
      return kept.bytes.data() + run.at + static_cast<std::size_t>(first - run.first) * kept.recordLength;
  }
  return nullptr;
}

}  // namespace halvar::league
