#include "league/loader/kept_club_records.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/file_staging.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "platform/state_reset.h"

namespace halvar::league {

// One file's kept clubs by record, and how far the open transaction's writes
// to it have been looked through: each stretch is looked at once, and drops
// the clubs whose records it covers.
struct KeptFileWatch {
  std::filesystem::path path;
  std::uint64_t serial = 0;
  std::size_t seen = 0;
  std::vector<std::vector<KeptClubRecords*>> owners;  // by record number
  // The disk's marks after the last commit, looked at again once in each
  // later transaction: another program's change drops what was carried.
  platform::FileStamp stamp;
  bool stamped = false;
  std::uint64_t looked = 0;
};

namespace {

// A node's address stays while others come and go, so a reader may point
// into an entry's bytes for a stage, and the watches at their entries.
std::unordered_map<std::string, KeptFileWatch> gWatches;
std::unordered_map<std::string, KeptClubRecords> gKept;  // by path, record length and club
std::uint64_t gCommitted = 0;  // the transaction being committed

// The entries of gKept by club: every stage of a load asks for its club's,
// and making and hashing the whole key cost more than the look-up saved.
struct KeptOfClub {
  std::size_t recordLength = 0;
  std::string path;
  KeptClubRecords* kept = nullptr;
};
constexpr int kIndexedClubs = 256;
std::vector<std::vector<KeptOfClub>> gKeptByClub;

const platform::StateResetRegistrar kKeptReset{"club records kept from the load", [] {
                                                 gKept.clear();
                                                 gKeptByClub.clear();
                                                 gWatches.clear();
                                                 gCommitted = 0;
                                               }};

platform::FileStamp DiskStamp(const std::filesystem::path& path) {
  platform::FileStamp stamp = platform::StampOf(path);
  stamp.scope = stamp.changes = 0;  // the staged changes are not the disk's
  return stamp;
}

void Unlist(KeptClubRecords& kept) {
  if (!kept.watch) return;
  auto& owners = kept.watch->owners;
  for (const std::int64_t n : kept.numbers)
    if (static_cast<std::uint64_t>(n) < owners.size()) std::erase(owners[static_cast<std::size_t>(n)], &kept);
}

// Looks through the stretches written to the watched file since the last
// look, dropping every club but `except` whose records one covers.
void LookThrough(KeptFileWatch& w, const platform::staging::StagedFile& staged, const KeptClubRecords* except,
                 std::size_t recordLength) {
  const std::uint64_t serial = platform::staging::TransactionSerial();
  if (w.serial != serial) {
    w.serial = serial;
    w.seen = 0;
  }
  const std::size_t count = platform::staging::WrittenCount(staged);
  if (count < w.seen) {
    // Not the list looked through before: nothing kept from the file is known good.
    std::vector<KeptClubRecords*> all;
    for (const auto& owners : w.owners) all.insert(all.end(), owners.begin(), owners.end());
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    for (KeptClubRecords* k : all)
      if (k != except) DropKept(*k);
    w.seen = count;
    return;
  }
  if (count == w.seen || recordLength == 0) return;
  std::vector<KeptClubRecords*> dropped;
  platform::staging::ForEachWritten(staged, w.seen, [&](std::uint64_t offset, std::uint64_t size) {
    if (size == 0 || w.owners.empty()) return;
    const std::uint64_t low = offset / recordLength + 1;
    const std::uint64_t high = std::min<std::uint64_t>((offset + size - 1) / recordLength + 1, w.owners.size() - 1);
    for (std::uint64_t n = low; n <= high && n < w.owners.size(); ++n)
      for (KeptClubRecords* k : w.owners[static_cast<std::size_t>(n)])
        if (k != except && k->recordLength == recordLength) dropped.push_back(k);
  });
  w.seen = count;
  for (KeptClubRecords* k : dropped) DropKept(*k);
}

}  // namespace

KeptClubRecords* KeptRecordsOf(const platform::RecordFile& file, int club) {
  if (!file.Staged() || !platform::FileTransactionOpen()) return nullptr;
  const std::string& path = file.Path().native();
  const bool indexed = club >= 0 && club < kIndexedClubs;
  if (indexed && static_cast<std::size_t>(club) < gKeptByClub.size()) {
    for (const KeptOfClub& k : gKeptByClub[static_cast<std::size_t>(club)])
      if (k.recordLength == file.RecordLength() && k.path == path) return k.kept;
  }
  std::string key = path;
  key += '\0';
  key += std::to_string(file.RecordLength());
  key += '\0';
  key += std::to_string(club);
  auto [it, made] = gKept.try_emplace(std::move(key));
  KeptClubRecords& kept = it->second;
  if (made) {
    auto [w, fresh] = gWatches.try_emplace(file.Path().native());
    if (fresh) w->second.path = file.Path();
    kept.watch = &w->second;
    kept.recordLength = file.RecordLength();
  }
  if (indexed) {
    if (gKeptByClub.size() <= static_cast<std::size_t>(club)) gKeptByClub.resize(static_cast<std::size_t>(club) + 1);
    gKeptByClub[static_cast<std::size_t>(club)].push_back({file.RecordLength(), path, &kept});
  }
  return &kept;
}

void DropKept(KeptClubRecords& kept) {
  Unlist(kept);
  kept.good = false;
  kept.numbers.clear();
  kept.runs.clear();
}

void DropKeptRecordsOfClub(int club) {
  if (club >= 0 && club < kIndexedClubs && static_cast<std::size_t>(club) < gKeptByClub.size())
    for (const KeptOfClub& k : gKeptByClub[static_cast<std::size_t>(club)]) DropKept(*k.kept);
}

namespace {

// Each kept roster record beside the file's as the transaction reads it.
void CheckKept(KeptClubRecords& kept) {
  platform::staging::StagedFile& staged = *platform::staging::Stage(kept.watch->path);
  std::vector<std::uint8_t> fresh(kept.recordLength);
  std::int64_t differs = 0;
  for (const std::int64_t n : kept.numbers) {
    const std::uint8_t* at = KeptRange(kept, n, 1);
    if (!at || !platform::staging::Read(staged, static_cast<std::uint64_t>(n - 1) * kept.recordLength, fresh) ||
        std::memcmp(at, fresh.data(), kept.recordLength) != 0) {
      differs = n;
      break;
    }
  }
  platform::kept::Expect(platform::kept::Kept::KeptClubRecords, differs == 0, [&] {
    return kept.watch->path.string() + " record " + std::to_string(differs) + " is not as kept";
  });
}

}  // namespace

bool StillAsKept(KeptClubRecords& kept) {
  if (!kept.good || !kept.watch) return false;
  if (!platform::FileTransactionOpen()) return false;
  KeptFileWatch& w = *kept.watch;
  const platform::staging::StagedFile* staged = platform::staging::Find(w.path);
  if (!staged) return false;
  const std::uint64_t serial = platform::staging::TransactionSerial();
  std::uint64_t diskLength = 0;
  if ((!kept.onDisk && kept.serial != serial) || !platform::staging::ReadsOverDisk(*staged, diskLength)) {
    DropKept(kept);
    return false;
  }
  if (kept.onDisk) {
    // First met in this transaction: the disk must be as the commit left it.
    bool same = platform::staging::ChangeCountOf(w.path) == kept.diskChanges && w.stamped;
    if (same && w.looked != serial) {
      w.stamped = DiskStamp(w.path) == w.stamp;
      w.looked = serial;
      same = w.stamped;
    }
    if (!same) {
      DropKept(kept);
      return false;
    }
  }
  // Every stretch of this transaction is looked through before a carried club
  // counts as good in it: the look starts again at a new serial.
  LookThrough(w, *staged, nullptr, kept.recordLength);
  if (!kept.good) return false;
  kept.onDisk = false;
  kept.serial = serial;
  if (platform::kept::Checking()) [[unlikely]]
    CheckKept(kept);
  return true;
}

void MarkKept(KeptClubRecords& kept) {
  const platform::staging::StagedFile* staged =
      kept.watch && platform::FileTransactionOpen() ? platform::staging::Find(kept.watch->path) : nullptr;
  if (!staged) {
    DropKept(kept);
    return;
  }
  // The writes so far are in the bytes; others kept from the file may not be.
  LookThrough(*kept.watch, *staged, &kept, kept.recordLength);
  if (!kept.good) {
    auto& owners = kept.watch->owners;
    for (const std::int64_t n : kept.numbers) {
      const auto at = static_cast<std::size_t>(n);
      if (at >= owners.size()) owners.resize(at + 1);
      owners[at].push_back(&kept);
    }
  }
  kept.good = true;
  kept.onDisk = false;
  kept.serial = platform::staging::TransactionSerial();
}

void KeepClubRecordsThroughCommit() {
  gCommitted = platform::FileTransactionOpen() ? platform::staging::TransactionSerial() : 0;
  for (auto& [key, w] : gWatches) {
    if (const platform::staging::StagedFile* staged = platform::staging::Find(w.path)) {
      std::uint64_t diskLength = 0;
      if (platform::staging::ReadsOverDisk(*staged, diskLength)) {
        for (auto& [k, kept] : gKept)
          if (kept.watch == &w && kept.good) StillAsKept(kept);
      } else {
        for (auto& [k, kept] : gKept)
          if (kept.watch == &w && kept.good) DropKept(kept);
      }
    }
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
    KeptFileWatch& w = *kept.watch;
    if (kept.onDisk) {
      if (platform::staging::ChangeCountOf(w.path) != kept.diskChanges) DropKept(kept);
      continue;
    }
    if (gCommitted == 0 || kept.serial != gCommitted) {
      DropKept(kept);
      continue;
    }
    // Good to the transaction's end, so what the commit wrote.
    if (w.looked != serial || !w.stamped) {
      w.stamp = DiskStamp(w.path);
      w.stamped = w.stamp.exists;
      w.looked = serial;
    }
    kept.onDisk = true;
    kept.diskChanges = platform::staging::ChangeCountOf(w.path);
  }
  gCommitted = 0;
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
