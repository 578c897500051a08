#include "league/loader/kept_club_records.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/file_staging.h"
#include "platform/file_transaction.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {

// By path, record length and club; a node's address stays while others come
// and go, so a reader may point into an entry's bytes for a stage.
std::unordered_map<std::string, KeptClubRecords> gKept;
const platform::StateResetRegistrar kKeptReset{"club records kept from the load", [] { gKept.clear(); }};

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
  const platform::staging::StagedFile* staged = platform::staging::Find(kept.path);
  std::uint64_t diskLength = 0;
  if (!platform::FileTransactionOpen() || platform::staging::TransactionSerial() != kept.serial || !staged ||
      !platform::staging::ReadsOverDisk(*staged, diskLength)) {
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
  kept.serial = platform::staging::TransactionSerial();
  kept.written = platform::staging::WrittenCount(*staged);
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
