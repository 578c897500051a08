// The staged changes of an open file transaction, its journal and its commit.
#include "platform/file_transaction.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/file_staging.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace halvar::platform {
namespace fs = std::filesystem;

namespace staging {

// One file's changes: its contents are the disk's (unless `replaced`) with the
// patches laid over them, up to `length` bytes.
struct StagedFile {
  fs::path path;
  bool onDisk = false;     // the file existed when first touched
  bool exists = false;     // it exists once the transaction is applied
  bool replaced = false;   // the disk contents no longer count
  bool changed = false;    // something must be applied
  std::uint64_t changes = 0;  // every staged change, for the file's stamp
  std::uint64_t diskLength = 0;
  std::uint64_t length = 0;
  std::map<std::uint64_t, std::string> patches;  // by offset, neither overlapping nor touching
  std::FILE* reader = nullptr;

  ~StagedFile() {
    if (reader) std::fclose(reader);
  }
};

}  // namespace staging

namespace {

using staging::StagedFile;

struct TransactionState {
  bool open = false;
  std::uint64_t serial = 0;  // raised by every opening and dropping, never reset
  std::map<std::string, std::unique_ptr<StagedFile>> files;
  // The journal's write buffer, kept between commits (a stream given no buffer
  // of its own takes one of a disk block and writes a few kilobytes a call).
  std::vector<char> journalBuffer;
  // The failure seam.
  std::uint64_t writes = 0;
  std::uint64_t failAt = 0;
  bool failLater = false;
};

TransactionState& State() {
  static TransactionState state;
  return state;
}

std::string Key(const fs::path& path) { return path.lexically_normal().string(); }

void DropStaged() {
  staging::CountChange();
  ++State().serial;
  State().files.clear();
  State().open = false;
}

// --- journal ---------------------------------------------------------------------

constexpr char kMagic[8] = {'H', 'A', 'L', 'J', 'R', 'N', 'L', '1'};
constexpr char kEnd[4] = {'E', 'N', 'D', '!'};

template <class T>
void Put(std::string& out, T value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.append(bytes, sizeof(T));
}

template <class T>
bool Take(const std::string& in, std::size_t& pos, T& value) {
  if (in.size() - pos < sizeof(T)) return false;
  std::memcpy(&value, in.data() + pos, sizeof(T));
  pos += sizeof(T);
  return true;
}

bool TakeBytes(const std::string& in, std::size_t& pos, std::size_t n, std::string& out) {
  if (in.size() - pos < n) return false;
  out.assign(in, pos, n);
  pos += n;
  return true;
}

// One file of a journal: what the commit does to it.
struct JournalFile {
  std::string path;
  bool replaced = false;
  std::uint64_t length = 0;
  std::vector<std::pair<std::uint64_t, std::string>> patches;
};

// One file's entry of the journal, written straight from its staged bytes.
bool PutFileEntry(std::FILE* out, const StagedFile& f, std::uint64_t& total) {
  std::string head;
  const std::string path = f.path.string();
  head.reserve(path.size() + 17);
  Put<std::uint32_t>(head, static_cast<std::uint32_t>(path.size()));
  head += path;
  Put<std::uint8_t>(head, f.replaced ? 1 : 0);
  Put<std::uint64_t>(head, f.length);
  Put<std::uint32_t>(head, static_cast<std::uint32_t>(f.patches.size()));
  auto put = [&](const char* data, std::size_t n) {
    total += n;
    return std::fwrite(data, 1, n, out) == n;
  };
  if (!put(head.data(), head.size())) return false;
  for (const auto& [offset, bytes] : f.patches) {
    char patchHead[sizeof(std::uint64_t) + sizeof(std::uint32_t)];
    const auto size = static_cast<std::uint32_t>(bytes.size());
    std::memcpy(patchHead, &offset, sizeof(std::uint64_t));
    std::memcpy(patchHead + sizeof(std::uint64_t), &size, sizeof size);
    if (!put(patchHead, sizeof patchHead) || !put(bytes.data(), bytes.size())) return false;
  }
  return true;
}

// The files of a complete journal; false for one cut off or damaged.
bool DecodeJournal(const std::string& in, std::vector<JournalFile>& files) {
  if (in.size() < sizeof kMagic + sizeof kEnd + 8 || std::memcmp(in.data(), kMagic, sizeof kMagic) != 0) return false;
  const std::size_t tail = in.size() - sizeof kEnd - 8;
  std::uint64_t total = 0;
  std::memcpy(&total, in.data() + tail + sizeof kEnd, 8);
  if (std::memcmp(in.data() + tail, kEnd, sizeof kEnd) != 0 || total != in.size()) return false;
  std::size_t pos = sizeof kMagic;
  std::uint32_t count = 0;
  if (!Take(in, pos, count)) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    JournalFile f;
    std::uint32_t pathLength = 0, patches = 0;
    std::uint8_t replaced = 0;
    if (!Take(in, pos, pathLength) || !TakeBytes(in, pos, pathLength, f.path) || !Take(in, pos, replaced) ||
        !Take(in, pos, f.length) || !Take(in, pos, patches))
      return false;
    f.replaced = replaced != 0;
    for (std::uint32_t k = 0; k < patches; ++k) {
      std::uint64_t offset = 0;
      std::uint32_t size = 0;
      std::string bytes;
      if (!Take(in, pos, offset) || !Take(in, pos, size) || !TakeBytes(in, pos, size, bytes)) return false;
      f.patches.emplace_back(offset, std::move(bytes));
    }
    files.push_back(std::move(f));
  }
  return pos == tail;
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// Writes the journal file piece by piece (each piece one counted write), so a
// failure can cut it off anywhere.
bool WriteJournal(const fs::path& journal, const std::vector<StagedFile*>& files) {
  std::error_code ec;
  if (journal.has_parent_path()) fs::create_directories(journal.parent_path(), ec);
  std::FILE* out = nullptr;
  auto open = [&] { return (out = std::fopen(journal.c_str(), "wb")) != nullptr; };
  if (!(fs::exists(journal, ec) ? open() : ChangeNameKeepingListing(journal, NameChange::Created, open))) return false;
  // A buffer wide enough that the many small patches go out in few writes.
  static constexpr std::size_t kBuffer = 1 << 20;
  auto& buffer = State().journalBuffer;
  buffer.resize(kBuffer);
  std::setvbuf(out, buffer.data(), _IOFBF, buffer.size());
  std::uint64_t total = 0;
  auto piece = [&](const std::string& bytes) {
    if (!staging::CountDiskWrite()) return false;
    total += bytes.size();
    return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  };
  std::string head(kMagic, sizeof kMagic);
  Put<std::uint32_t>(head, static_cast<std::uint32_t>(files.size()));
  bool ok = piece(head);
  for (const StagedFile* f : files)
    if (ok) ok = staging::CountDiskWrite() && PutFileEntry(out, *f, total);
  if (ok) {
    std::string end(kEnd, sizeof kEnd);
    Put<std::uint64_t>(end, total + end.size() + 8);
    ok = piece(end);
  }
  // The journal must be on the disk, under its name, before any file changes.
  if (!SyncFileToDisk(out)) ok = false;
  if (std::fclose(out) != 0) ok = false;
  return ok && SyncFolder(FolderOf(journal));
}

// Brings one file to what the journal says; each step is a counted write. The
// file is left open (in `open`) for the one sync of all the files.
bool ApplyFile(const JournalFile& f, std::vector<std::FILE*>& open, std::vector<fs::path>& newNames) {
  const fs::path path(f.path);
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (!staging::CountDiskWrite()) return false;
  const bool created = !fs::exists(path, ec);
  std::FILE* file = nullptr;
  auto openFile = [&] {
    file = std::fopen(path.c_str(), f.replaced ? "wb" : "r+b");
    if (!file && !f.replaced) file = std::fopen(path.c_str(), "w+b");
    return file != nullptr;
  };
  if (!(created ? ChangeNameKeepingListing(path, NameChange::Created, openFile) : openFile())) return false;
  open.push_back(file);
  if (created) newNames.push_back(FolderOf(path));
  // Patches with no whole page between them go out in one write, the bytes
  // between them read first (zero in a file written anew): a write a record
  // costs a call each, and the merged write dirties no page the patches do not.
  constexpr std::uint64_t kPage = 4096;
  const auto& patches = f.patches;
  std::vector<std::uint8_t> run;
  for (std::size_t i = 0; i < patches.size();) {
    std::size_t j = i + 1;
    while (j < patches.size()) {
      const std::uint64_t lastByte = patches[j - 1].first + patches[j - 1].second.size() - 1;
      if (patches[j - 1].second.empty() || patches[j].first <= lastByte || patches[j].first / kPage > lastByte / kPage + 1)
        break;
      ++j;
    }
    if (!staging::CountDiskWrite()) return false;
    const auto& [offset, bytes] = patches[i];
    if (j == i + 1) {
      if (!WriteAt(fileno(file), offset, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
        return false;
      i = j;
      continue;
    }
    const std::uint64_t end = patches[j - 1].first + patches[j - 1].second.size();
    run.assign(static_cast<std::size_t>(end - offset), 0);
    if (!f.replaced && !ReadAt(fileno(file), offset, run)) return false;
    for (std::size_t k = i; k < j; ++k)
      std::memcpy(run.data() + (patches[k].first - offset), patches[k].second.data(), patches[k].second.size());
    if (!WriteAt(fileno(file), offset, run)) return false;
    i = j;
  }
  // A length beyond the last patch is zero bytes, as a record write past the end leaves.
  struct stat st {};
  if (::fstat(fileno(file), &st) != 0) return true;
  return static_cast<std::uint64_t>(st.st_size) >= f.length || ftruncate(fileno(file), static_cast<off_t>(f.length)) == 0;
}

bool RemoveJournal(const fs::path& journal) {
  if (!staging::CountDiskWrite()) return false;
  std::error_code ec;
  ChangeNameKeepingListing(journal, NameChange::Removed, [&] { return fs::remove(journal, ec); });
  if (ec) return false;
  // A journal back after a power cut would be applied over later changes. The
  // file is gone either way, so a folder that cannot be synced is no failure.
  SyncFolder(FolderOf(journal));
  return true;
}

// Applies the files in order, then waits once until all of them (and the names
// of new ones) are on the disk, before the journal that could redo them goes.
// The path of the first file that fails, or "".
std::string ApplyJournal(const std::vector<JournalFile>& files) {
  std::vector<std::FILE*> open;
  std::vector<fs::path> newNames;
  std::string failed;
  for (const JournalFile& f : files)
    if (!ApplyFile(f, open, newNames)) {
      failed = f.path;
      break;
    }
  if (failed.empty() && !files.empty() && !SyncFilesToDisk(open, newNames)) failed = files.front().path;
  // open[i] is the file of files[i].
  for (std::size_t i = 0; i < open.size(); ++i)
    if (std::fclose(open[i]) != 0 && failed.empty()) failed = files[i].path;
  return failed;
}

const StateResetRegistrar kStateReset{"file transaction", [] {
                                        DropStaged();
                                        State().writes = 0;
                                        State().failAt = 0;
                                        State().failLater = false;
                                      }};

}  // namespace

namespace staging {

StagedFile* Stage(const fs::path& path) {
  TransactionState& s = State();
  if (!s.open) return nullptr;
  auto& slot = s.files[Key(path)];
  if (!slot) {
    slot = std::make_unique<StagedFile>();
    slot->path = path.lexically_normal();
    struct stat st {};
    slot->onDisk = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    slot->exists = slot->onDisk;
    slot->diskLength = slot->onDisk ? static_cast<std::uint64_t>(st.st_size) : 0;
    slot->length = slot->diskLength;
  }
  return slot.get();
}

const StagedFile* Find(const fs::path& path) {
  const TransactionState& s = State();
  if (!s.open) return nullptr;
  auto it = s.files.find(Key(path));
  return it == s.files.end() ? nullptr : it->second.get();
}

bool Read(StagedFile& f, std::uint64_t offset, std::span<std::uint8_t> out) {
  std::fill(out.begin(), out.end(), std::uint8_t{0});
  const std::uint64_t end = offset + out.size();
  if (!f.replaced && f.onDisk && offset < f.diskLength) {
    if (!f.reader) f.reader = std::fopen(f.path.c_str(), "rb");
    if (!f.reader) return false;
    const std::size_t want = static_cast<std::size_t>(std::min(end, f.diskLength) - offset);
    if (!ReadAt(fileno(f.reader), offset, out.first(want))) return false;
  }
  // Patches that reach into [offset, end).
  auto it = f.patches.upper_bound(offset);
  if (it != f.patches.begin()) --it;
  for (; it != f.patches.end() && it->first < end; ++it) {
    const std::uint64_t from = std::max(offset, it->first);
    const std::uint64_t to = std::min(end, it->first + it->second.size());
    if (from >= to) continue;
    std::memcpy(out.data() + (from - offset), it->second.data() + (from - it->first), static_cast<std::size_t>(to - from));
  }
  return true;
}

void Write(StagedFile& f, std::uint64_t offset, std::span<const std::uint8_t> data) {
  CountChange();
  ++f.changes;
  f.exists = true;
  f.changed = true;
  f.length = std::max(f.length, offset + data.size());
  if (data.empty()) return;
  std::uint64_t start = offset;
  std::uint64_t end = offset + data.size();
  auto first = f.patches.lower_bound(start);
  // Bytes inside one patch are written over in place, and bytes just past the
  // end of the last one extend it: no stretch is built anew for either.
  if (first != f.patches.begin()) {
    auto before = std::prev(first);
    const std::uint64_t beforeEnd = before->first + before->second.size();
    if (end <= beforeEnd) {
      std::memcpy(before->second.data() + (start - before->first), data.data(), data.size());
      return;
    }
    if (start == beforeEnd && (first == f.patches.end() || first->first > end)) {
      before->second.append(reinterpret_cast<const char*>(data.data()), data.size());
      return;
    }
  }
  if (first != f.patches.end() && first->first == start && end <= start + first->second.size()) {
    std::memcpy(first->second.data(), data.data(), data.size());
    return;
  }
  // Patches that overlap or touch the new one are merged into it.
  if (first != f.patches.begin()) {
    auto before = std::prev(first);
    if (before->first + before->second.size() >= start) first = before;
  }
  auto last = first;
  while (last != f.patches.end() && last->first <= end) {
    end = std::max<std::uint64_t>(end, last->first + last->second.size());
    start = std::min(start, last->first);
    ++last;
  }
  // Touching or overlapping intervals make one unbroken stretch: every byte of
  // it comes from an old patch or from the new data.
  std::string merged(static_cast<std::size_t>(end - start), '\0');
  for (auto it = first; it != last; ++it) merged.replace(static_cast<std::size_t>(it->first - start), it->second.size(), it->second);
  std::memcpy(merged.data() + (offset - start), data.data(), data.size());
  f.patches.erase(first, last);
  f.patches.emplace(start, std::move(merged));
}

namespace {

// A whole-file rewrite of a file that stays as long or grows stages only the
// bytes that differ from what the file holds now: the journal and the commit
// then write a few records, not the whole file again. The file ends the same.
bool StageDifferences(StagedFile& f, std::string_view contents) {
  if (f.replaced || !f.onDisk || contents.size() < f.length) return false;
  std::string now(static_cast<std::size_t>(f.length), '\0');
  if (!Read(f, 0, std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(now.data()), now.size()))) return false;
  // Equal stretches shorter than this are written along with the changes around them.
  constexpr std::size_t kJoin = 64;
  auto write = [&](std::size_t from, std::size_t to) {
    Write(f, from, std::span(reinterpret_cast<const std::uint8_t*>(contents.data()) + from, to - from));
  };
  std::size_t i = 0;
  while (i < now.size()) {
    while (i + kJoin <= now.size() && std::memcmp(now.data() + i, contents.data() + i, kJoin) == 0) i += kJoin;
    if (i >= now.size()) break;
    if (now[i] == contents[i]) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    std::size_t end = i + 1;  // one past the last differing byte
    for (std::size_t k = end; k < now.size() && k - end < kJoin; ++k)
      if (now[k] != contents[k]) end = k + 1;
    write(start, end);
    i = end;
  }
  if (contents.size() > now.size()) write(now.size(), contents.size());
  return true;
}

}  // namespace

void Replace(StagedFile& f, std::string_view contents) {
  CountChange();
  ++f.changes;
  if (StageDifferences(f, contents)) return;
  f.replaced = true;
  f.exists = true;
  f.changed = true;
  f.patches.clear();
  f.length = contents.size();
  if (!contents.empty()) f.patches.emplace(0, std::string(contents));
}

void Append(StagedFile& f, std::string_view data) {
  Write(f, f.length, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

void Create(StagedFile& f) {
  CountChange();
  ++f.changes;
  if (!f.exists) {
    f.exists = true;
    f.changed = true;
  }
}

bool Exists(const StagedFile& f) { return f.exists; }
std::uint64_t Length(const StagedFile& f) { return f.exists ? f.length : 0; }

std::optional<std::string> ReadAll(StagedFile& f) {
  if (!f.exists) return std::nullopt;
  std::string out(static_cast<std::size_t>(f.length), '\0');
  if (!Read(f, 0, std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(out.data()), out.size()))) return std::nullopt;
  return out;
}

namespace {
std::uint64_t gChanges = 0;
}  // namespace

std::uint64_t ChangeCount() { return gChanges; }

bool StagedChanges(const fs::path& path, std::uint64_t& scope, std::uint64_t& changes) {
  const StagedFile* f = Find(path);
  if (!f) return false;
  scope = State().serial;
  changes = f->changes;
  return true;
}
void CountChange() { ++gChanges; }

bool CountDiskWrite() {
  TransactionState& s = State();
  ++gChanges;
  ++s.writes;
  if (s.failAt == 0) return true;
  if (s.writes == s.failAt) return false;
  return !(s.failLater && s.writes > s.failAt);
}

}  // namespace staging

bool FileTransactionOpen() { return State().open; }

void BeginFileTransaction() {
  DropStaged();
  ++State().serial;
  State().open = true;
}

void AbortFileTransaction() { DropStaged(); }

std::size_t StagedFileCount() {
  std::size_t n = 0;
  for (const auto& [key, f] : State().files)
    if (f->changed) ++n;
  return n;
}

CommitResult CommitFileTransaction(const fs::path& journal) {
  std::vector<StagedFile*> changed;
  for (const auto& [key, f] : State().files)
    if (f->changed && f->exists) changed.push_back(f.get());
  CommitResult result;
  if (changed.empty()) {
    DropStaged();
    return result;
  }
  const bool written = WriteJournal(journal, changed);
  // The staged bytes move into what is applied rather than being copied.
  std::vector<JournalFile> files;
  if (written) {
    for (StagedFile* f : changed) {
      JournalFile j;
      j.path = f->path.string();
      j.replaced = f->replaced;
      j.length = f->length;
      auto& patches = f->patches;
      j.patches.reserve(patches.size());
      while (!patches.empty()) {
        auto node = patches.extract(patches.begin());
        j.patches.emplace_back(node.key(), std::move(node.mapped()));
      }
      files.push_back(std::move(j));
    }
  }
  DropStaged();
  if (!written) {
    RemoveJournal(journal);  // a piece left behind is discarded by the replay
    result.outcome = CommitOutcome::NotWritten;
    result.failedPath = journal.string();
    return result;
  }
  result.failedPath = ApplyJournal(files);
  if (!result.failedPath.empty() || !RemoveJournal(journal)) result.outcome = CommitOutcome::Pending;
  return result;
}

ReplayOutcome ReplayFileJournal(const fs::path& journal) {
  std::error_code ec;
  if (!fs::is_regular_file(journal, ec)) return ReplayOutcome::NoJournal;
  const auto contents = ReadWholeFile(journal);
  if (!contents) return ReplayOutcome::Failed;
  std::vector<JournalFile> files;
  if (!DecodeJournal(*contents, files)) {
    // Cut off while it was written: the commit had not touched a file yet.
    return RemoveJournal(journal) ? ReplayOutcome::Discarded : ReplayOutcome::Failed;
  }
  if (!ApplyJournal(files).empty()) return ReplayOutcome::Failed;
  return RemoveJournal(journal) ? ReplayOutcome::Applied : ReplayOutcome::Failed;
}

void FailDiskWrite(std::uint64_t n, bool andEveryLater) {
  State().failAt = n == 0 ? 0 : State().writes + n;
  State().failLater = andEveryLater;
}

std::uint64_t DiskWriteCount() { return State().writes; }
void ResetDiskWriteCount() { State().writes = 0; }

}  // namespace halvar::platform
