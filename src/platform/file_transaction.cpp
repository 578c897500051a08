// The staged changes of an open file transaction, its journal and its commit.
#include "platform/file_transaction.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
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

// The layer's changes, all and by file. Never reset: a stamp taken before a
// change must never match one after it.
struct ChangeCounts {
  std::uint64_t all = 0;
  std::unordered_map<std::string, std::uint64_t> byFile;
};
ChangeCounts gChanges;

// Counts a change to the file under `key` (a path already in its normal form:
// the commit's files are, and normalizing each costs more than the count).
void CountChangeOfKey(const std::string& key) {
  ++gChanges.all;
  ++gChanges.byFile[key];
}

// The journal file, kept open from one commit to the next. Each commit writes
// its journal over the last one and then marks it spent, rather than making a
// new file and removing it: on a file system without a journal of its own a new
// file's inode is looked for past every one freed in the last half minute, so a
// journal made and removed every game made each box and film file slower to
// create than the one before.
struct KeptJournal {
  fs::path path;
  std::string key;  // the path as counted
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
  std::uint64_t length = 0;    // the bytes the file holds
  bool pending = false;        // it holds a whole journal not yet applied
  bool spentUnsynced = false;  // its spent mark may not be on the disk yet
};

// Closes the kept journal; a spent one is removed, once its spent mark is on
// the disk (should the removal be lost, what comes back is a spent journal).
void CloseKept(KeptJournal& k, bool remove) {
  if (k.fd < 0) return;
  if (remove && !k.pending) {
    if (k.spentUnsynced) staging::SyncDataToDisk(k.fd);
    struct stat st {};
    CountChangeOfKey(k.key);
    if (::stat(k.path.c_str(), &st) == 0 && st.st_dev == k.device && st.st_ino == k.inode) ::unlink(k.path.c_str());
  }
  ::close(k.fd);
  k = KeptJournal{};
}

struct TransactionState {
  bool open = false;
  std::uint64_t serial = 0;  // raised by every opening and dropping, never reset
  std::map<std::string, std::unique_ptr<StagedFile>> files;
  KeptJournal journal;
  // The journal's pieces, kept between commits.
  std::string journalHeads;
  std::vector<std::pair<std::size_t, std::size_t>> journalHeadSpans;
  std::vector<iovec> journalPieces;
  // The files the commit wrote beside their places, and kept open for the sync.
  std::vector<fs::path> besideWritten;
  std::vector<std::FILE*> besideOpen;
  // The failure seam.
  std::uint64_t writes = 0;
  std::uint64_t failAt = 0;
  bool failLater = false;

  TransactionState() = default;
  TransactionState(const TransactionState&) = delete;
  TransactionState& operator=(const TransactionState&) = delete;
  ~TransactionState() { CloseKept(journal, true); }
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

// A journal of the first kind holds every file's bytes; the second may name a
// new file written whole beside its place, under its name and `kBesideSuffix`,
// and moved there by the commit.
constexpr char kMagic[8] = {'H', 'A', 'L', 'J', 'R', 'N', 'L', '2'};
constexpr char kFirstMagic[8] = {'H', 'A', 'L', 'J', 'R', 'N', 'L', '1'};
constexpr std::string_view kBesideSuffix = ".posting-new";
enum class EntryKind : std::uint8_t { Patched = 0, Replaced = 1, Beside = 2 };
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
  bool beside = false;  // written whole beside its place: only moved
  std::uint64_t length = 0;
  std::vector<std::pair<std::uint64_t, std::string>> patches;
};

// The files of a complete journal; false for one cut off or damaged.
// The entries of a journal's body from `pos` on, as far as they go whole; false
// when one is cut off or damaged. `second` is the journal's kind.
bool DecodeEntries(const std::string& in, std::size_t& pos, bool second, std::vector<JournalFile>& files) {
  std::uint32_t count = 0;
  if (!Take(in, pos, count)) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    JournalFile f;
    std::uint32_t pathLength = 0, patches = 0;
    std::uint8_t kind = 0;
    if (!Take(in, pos, pathLength) || !TakeBytes(in, pos, pathLength, f.path) || !Take(in, pos, kind) ||
        !Take(in, pos, f.length) || !Take(in, pos, patches))
      return false;
    if (second && kind > static_cast<std::uint8_t>(EntryKind::Beside)) return false;
    f.beside = second && kind == static_cast<std::uint8_t>(EntryKind::Beside);
    f.replaced = kind != 0 && !f.beside;
    if (f.beside && patches != 0) return false;
    for (std::uint32_t k = 0; k < patches; ++k) {
      std::uint64_t offset = 0;
      std::uint32_t size = 0;
      std::string bytes;
      if (!Take(in, pos, offset) || !Take(in, pos, size) || !TakeBytes(in, pos, size, bytes)) return false;
      f.patches.emplace_back(offset, std::move(bytes));
    }
    files.push_back(std::move(f));
  }
  return true;
}

// The files of a complete journal; false for one cut off, damaged or spent.
bool DecodeJournal(const std::string& in, std::vector<JournalFile>& files) {
  if (in.size() < sizeof kMagic + sizeof kEnd + 8) return false;
  const bool second = std::memcmp(in.data(), kMagic, sizeof kMagic) == 0;
  if (!second && std::memcmp(in.data(), kFirstMagic, sizeof kFirstMagic) != 0) return false;
  const std::size_t tail = in.size() - sizeof kEnd - 8;
  std::uint64_t total = 0;
  std::memcpy(&total, in.data() + tail + sizeof kEnd, 8);
  if (std::memcmp(in.data() + tail, kEnd, sizeof kEnd) != 0 || total != in.size()) return false;
  std::size_t pos = sizeof kMagic;
  return DecodeEntries(in, pos, second, files) && pos == tail;
}

fs::path BesidePath(const fs::path& path) {
  fs::path beside = path;
  beside += std::string(kBesideSuffix);
  return beside;
}

// Removes the files a journal that is not whole (cut off or spent) wrote beside
// their places: its body is read as far as it goes whole. Only names with the
// suffix are removed, so stale entries of an older journal do no harm.
void RemoveBesideFiles(const std::string& in) {
  std::vector<JournalFile> files;
  std::size_t pos = sizeof kMagic;
  DecodeEntries(in, pos, true, files);
  for (const JournalFile& f : files) {
    if (!f.beside) continue;
    const fs::path beside = BesidePath(f.path);
    CountChangeOfKey(beside.native());
    std::error_code ec;
    if (fs::exists(beside, ec)) ChangeNameKeepingListing(beside, NameChange::Removed, [&] { return fs::remove(beside, ec); });
  }
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// Whether `journal` names the kept journal file (and not one put in its place).
bool IsKept(const fs::path& journal) {
  KeptJournal& k = State().journal;
  if (k.fd < 0 || k.path != journal) return false;
  struct stat st {};
  if (::stat(journal.c_str(), &st) == 0 && st.st_dev == k.device && st.st_ino == k.inode) return true;
  CloseKept(k, false);  // removed or replaced by someone else: the path is not ours
  return false;
}

// Whether the file holds a whole journal (one cut off or spent does not count).
bool HoldsWholeJournal(const fs::path& journal) {
  const auto contents = ReadWholeFile(journal);
  std::vector<JournalFile> files;
  return contents && DecodeJournal(*contents, files);
}

// Opens `journal` to be written over and keeps it. A file that holds a whole
// journal, not yet applied, is not written over: false.
bool KeepJournal(const fs::path& journal, bool& created) {
  KeptJournal& k = State().journal;
  created = false;
  if (IsKept(journal)) return !k.pending;
  CloseKept(k, true);  // another league's
  staging::CountChange(journal);
  std::error_code ec;
  if (journal.has_parent_path()) fs::create_directories(journal.parent_path(), ec);
  int fd = -1;
  if (fs::exists(journal, ec)) {
    // Read once: a whole journal stays; one that is not whole is let go, with
    // what it wrote beside.
    if (const auto contents = ReadWholeFile(journal)) {
      std::vector<JournalFile> files;
      if (DecodeJournal(*contents, files)) return false;
      RemoveBesideFiles(*contents);
    }
    fd = ::open(journal.c_str(), O_RDWR | O_CLOEXEC);
    // One cut off keeps its mark until now: the mark goes first, so no cut of
    // this journal reads as a whole one.
    static constexpr std::uint8_t kSpent[sizeof kMagic] = {};
    if (fd >= 0 && !WriteAt(fd, 0, kSpent)) {
      ::close(fd);
      return false;
    }
  } else {
    created = true;
    ChangeNameKeepingListing(journal, NameChange::Created,
                             [&] { return (fd = ::open(journal.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) >= 0; });
  }
  struct stat st {};
  if (fd < 0) return false;
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return false;
  }
  k.path = journal;
  k.key = Key(journal);
  k.fd = fd;
  k.device = st.st_dev;
  k.inode = st.st_ino;
  k.length = static_cast<std::uint64_t>(st.st_size);
  return true;
}

// A file the transaction makes (it was not there when first touched) is written
// whole beside its place before the journal is marked: the journal then names
// it only, instead of holding all its bytes, and the commit moves it.
bool IsBeside(const StagedFile& f) { return !f.onDisk && f.exists && !f.path.filename().empty(); }

// Writes a new file beside its place; each file is one counted write.
bool WriteBeside(const StagedFile& f) {
  TransactionState& s = State();
  if (!staging::CountDiskWrite()) return false;
  const fs::path beside = BesidePath(f.path);
  CountChangeOfKey(beside.native());
  std::error_code ec;
  if (beside.has_parent_path()) fs::create_directories(beside.parent_path(), ec);
  std::FILE* file = nullptr;
  const bool existed = fs::exists(beside, ec);
  auto open = [&] { return (file = std::fopen(beside.c_str(), "wb")) != nullptr; };
  if (!(existed ? open() : ChangeNameKeepingListing(beside, NameChange::Created, open))) return false;
  s.besideWritten.push_back(beside);
  s.besideOpen.push_back(file);
  std::uint64_t reached = 0;  // the file was opened empty: its length is where the writes end
  for (const auto& [offset, bytes] : f.patches) {
    if (!WriteAt(fileno(file), offset, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
      return false;
    if (!bytes.empty()) reached = std::max<std::uint64_t>(reached, offset + bytes.size());
  }
  // A length past the last patch is zero bytes, as a record write past the end leaves.
  return reached >= f.length || ::ftruncate(fileno(file), static_cast<off_t>(f.length)) == 0;
}

// Closes the files written beside; with `remove` (the commit did not go ahead) they go too.
void DropBeside(bool remove) {
  TransactionState& s = State();
  for (std::FILE* file : s.besideOpen) std::fclose(file);
  if (remove)
    for (const fs::path& beside : s.besideWritten) {
      std::error_code ec;
      CountChangeOfKey(beside.native());
      ChangeNameKeepingListing(beside, NameChange::Removed, [&] { return fs::remove(beside, ec); });
    }
  s.besideOpen.clear();
  s.besideWritten.clear();
}

// Writes all of `pieces` at `offset`, as few calls as the system allows.
bool WritePieces(int fd, std::uint64_t offset, std::span<iovec> pieces) {
  std::size_t i = 0;
  while (i < pieces.size()) {
    const int count = static_cast<int>(std::min<std::size_t>(pieces.size() - i, IOV_MAX));
    const ssize_t n = ::pwritev(fd, pieces.data() + i, count, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    offset += static_cast<std::uint64_t>(n);
    for (auto left = static_cast<std::size_t>(n); left > 0;) {
      if (left >= pieces[i].iov_len) {
        left -= pieces[i].iov_len;
        ++i;
      } else {
        pieces[i].iov_base = static_cast<char*>(pieces[i].iov_base) + left;
        pieces[i].iov_len -= left;
        left = 0;
      }
    }
    while (i < pieces.size() && pieces[i].iov_len == 0) ++i;
  }
  return true;
}

// Writes the journal over the kept file, straight from the staged bytes. Its
// mark comes last: cut off anywhere before that (each piece is one counted
// write), the file holds the spent mark of the journal before it, and bytes of
// two journals never read as one. The journal is on the disk before any file
// changes.
bool WriteJournal(const fs::path& journal, const std::vector<StagedFile*>& files) {
  bool created = false;
  if (!KeepJournal(journal, created)) return false;
  TransactionState& s = State();
  KeptJournal& k = s.journal;
  CountChangeOfKey(k.key);
  // The kept file's mark is spent (or the file is new); the mark's bytes stay
  // zero until the rest is written.
  std::string& heads = s.journalHeads;
  auto& spans = s.journalHeadSpans;  // a piece's head: where it starts in `heads` and its length
  auto& pieces = s.journalPieces;
  heads.clear();
  spans.clear();
  pieces.clear();
  // Pieces are heads (a null base, resolved once `heads` stops growing) or staged bytes.
  auto head = [&](std::size_t from) {
    spans.emplace_back(from, heads.size() - from);
    pieces.push_back(iovec{nullptr, spans.size() - 1});
  };
  std::vector<std::size_t> ends;  // the pieces each counted write ends with
  std::size_t from = heads.size();
  Put<std::uint32_t>(heads, static_cast<std::uint32_t>(files.size()));
  head(from);
  ends.push_back(pieces.size());
  std::uint64_t total = sizeof kMagic + sizeof(std::uint32_t);
  for (const StagedFile* f : files) {
    const std::string path = f->path.string();
    from = heads.size();
    Put<std::uint32_t>(heads, static_cast<std::uint32_t>(path.size()));
    heads += path;
    const bool beside = IsBeside(*f);
    const EntryKind kind = beside ? EntryKind::Beside : f->replaced ? EntryKind::Replaced : EntryKind::Patched;
    Put<std::uint8_t>(heads, static_cast<std::uint8_t>(kind));
    Put<std::uint64_t>(heads, f->length);
    Put<std::uint32_t>(heads, beside ? 0 : static_cast<std::uint32_t>(f->patches.size()));
    head(from);
    total += heads.size() - from;
    if (beside) {
      ends.push_back(pieces.size());
      continue;
    }
    for (const auto& [offset, bytes] : f->patches) {
      from = heads.size();
      Put<std::uint64_t>(heads, offset);
      Put<std::uint32_t>(heads, static_cast<std::uint32_t>(bytes.size()));
      head(from);
      pieces.push_back(iovec{const_cast<char*>(bytes.data()), bytes.size()});
      total += heads.size() - from + bytes.size();
    }
    ends.push_back(pieces.size());
  }
  from = heads.size();
  heads.append(kEnd, sizeof kEnd);
  total += sizeof kEnd + sizeof(std::uint64_t);
  Put<std::uint64_t>(heads, total);
  head(from);
  ends.push_back(pieces.size());
  for (iovec& piece : pieces)
    if (!piece.iov_base) {
      const auto [at, size] = spans[piece.iov_len];
      piece.iov_base = heads.data() + at;
      piece.iov_len = size;
    }
  // The pieces up to the first counted write that fails.
  std::size_t cut = pieces.size();
  bool ok = true;
  for (std::size_t i = 0; i < ends.size(); ++i)
    if (!staging::CountDiskWrite()) {
      cut = i == 0 ? 0 : ends[i - 1];
      ok = false;
      break;
    }
  if (!WritePieces(k.fd, sizeof kMagic, std::span(pieces).first(cut))) ok = false;
  // The new files go beside their places once the journal's body names them, so
  // that a cut journal still tells which to remove.
  for (const StagedFile* f : files)
    if (ok && IsBeside(*f) && !WriteBeside(*f)) ok = false;
  // A longer journal before leaves its tail: the file ends where this one does.
  if (ok && k.length > total && ::ftruncate(k.fd, static_cast<off_t>(total)) != 0) ok = false;
  struct stat st {};
  k.length = ::fstat(k.fd, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : std::max(k.length, total);
  if (ok) ok = staging::CountDiskWrite() &&
               WriteAt(k.fd, 0, std::span(reinterpret_cast<const std::uint8_t*>(kMagic), sizeof kMagic));
  // The journal, and the files beside, must be on the disk, under their names,
  // before any file changes. Their own syncs, not the whole file system's: that
  // would wait for every other program's writes too.
  auto& besideOpen = s.besideOpen;
  if (ok && !besideOpen.empty()) {
    // All of their writes under way at once, then the waits.
    for (std::FILE* f : besideOpen) staging::StartWritingToDisk(fileno(f));
    staging::StartWritingToDisk(k.fd);
    std::vector<fs::path> folders;
    for (std::FILE* f : besideOpen)
      if (!staging::SyncDataToDisk(fileno(f))) ok = false;
    for (const fs::path& beside : s.besideWritten)
      if (const fs::path folder = FolderOf(beside); std::find(folders.begin(), folders.end(), folder) == folders.end())
        folders.push_back(folder);
    for (const fs::path& folder : folders)
      if (ok && !SyncFolder(folder)) ok = false;
    if (std::find(folders.begin(), folders.end(), FolderOf(journal)) != folders.end()) created = false;
  }
  if (!staging::SyncDataToDisk(k.fd)) ok = false;
  k.spentUnsynced = false;
  if (ok && created && !SyncFolder(FolderOf(journal))) ok = false;
  k.pending = ok;
  return ok;
}

// Brings one file to what the journal says; each step is a counted write. The
// file is left open (in `open`) for the one sync of all the files.
// `made` holds the folders this apply has made sure of already.
bool ApplyFile(const JournalFile& f, std::vector<std::FILE*>& open, std::vector<fs::path>& newNames,
               std::vector<fs::path>& made) {
  const fs::path path(f.path);
  std::error_code ec;
  CountChangeOfKey(f.path);
  if (f.beside) {
    if (!staging::CountDiskWrite()) return false;
    const fs::path beside = BesidePath(path);
    CountChangeOfKey(beside.native());
    // Gone from beside: a replay after the move.
    if (!fs::exists(beside, ec)) return fs::is_regular_file(path, ec);
    auto move = [&] {
      return ChangeNameKeepingListing(beside, NameChange::Removed, [&] { return ::rename(beside.c_str(), path.c_str()) == 0; });
    };
    if (!(fs::exists(path, ec) ? move() : ChangeNameKeepingListing(path, NameChange::Created, move))) return false;
    newNames.push_back(FolderOf(path));
    return true;
  }
  if (path.has_parent_path() && std::find(made.begin(), made.end(), path.parent_path()) == made.end()) {
    fs::create_directories(path.parent_path(), ec);
    made.push_back(path.parent_path());
  }
  if (!staging::CountDiskWrite()) return false;
  // A file to patch is most often there: its open tells, with no look first.
  std::FILE* file = f.replaced ? nullptr : std::fopen(path.c_str(), "r+b");
  const bool created = !file && !fs::exists(path, ec);
  bool emptied = f.replaced;  // opened empty, so its length is where the writes end
  auto openFile = [&] {
    file = std::fopen(path.c_str(), f.replaced ? "wb" : "r+b");
    if (!file && !f.replaced) {
      file = std::fopen(path.c_str(), "w+b");
      emptied = true;
    }
    return file != nullptr;
  };
  if (!file && !(created ? ChangeNameKeepingListing(path, NameChange::Created, openFile) : openFile())) return false;
  open.push_back(file);
  if (created) newNames.push_back(FolderOf(path));
  std::uint64_t reached = 0;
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
      if (!bytes.empty()) reached = std::max<std::uint64_t>(reached, offset + bytes.size());
      i = j;
      continue;
    }
    const std::uint64_t end = patches[j - 1].first + patches[j - 1].second.size();
    run.assign(static_cast<std::size_t>(end - offset), 0);
    if (!f.replaced && !ReadAt(fileno(file), offset, run)) return false;
    for (std::size_t k = i; k < j; ++k)
      std::memcpy(run.data() + (patches[k].first - offset), patches[k].second.data(), patches[k].second.size());
    if (!WriteAt(fileno(file), offset, run)) return false;
    if (!run.empty()) reached = std::max<std::uint64_t>(reached, end);
    i = j;
  }
  // A length beyond the last patch is zero bytes, as a record write past the end leaves.
  // The writes made the file at least as long as where they end: no need to ask.
  if (reached >= f.length) return true;
  if (emptied) return ftruncate(fileno(file), static_cast<off_t>(f.length)) == 0;
  struct stat st {};
  if (::fstat(fileno(file), &st) != 0) return true;
  return static_cast<std::uint64_t>(st.st_size) >= f.length || ftruncate(fileno(file), static_cast<off_t>(f.length)) == 0;
}

// Marks the kept journal spent: its mark is zeroed. The mark reaches the disk
// with the next journal, or before the next change made straight to a file
// (`BeforeDirectChange`), or when the journal is closed.
bool MarkSpent() {
  KeptJournal& k = State().journal;
  CountChangeOfKey(k.key);
  if (!staging::CountDiskWrite()) return false;
  static constexpr std::uint8_t kSpent[sizeof kMagic] = {};
  if (!WriteAt(k.fd, 0, kSpent)) return false;
  k.pending = false;
  k.spentUnsynced = true;
  return true;
}

bool RemoveJournal(const fs::path& journal) {
  if (IsKept(journal)) return MarkSpent();
  staging::CountChange(journal);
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
  std::vector<std::size_t> owners;  // open[i] is the file of files[owners[i]]
  std::vector<fs::path> newNames;
  std::vector<fs::path> made;
  std::string failed;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::size_t before = open.size();
    const bool applied = ApplyFile(files[i], open, newNames, made);
    if (open.size() > before) owners.push_back(i);
    if (!applied) {
      failed = files[i].path;
      break;
    }
  }
  if (failed.empty() && !files.empty() && !SyncFilesToDisk(open, newNames)) failed = files.front().path;
  for (std::size_t i = 0; i < open.size(); ++i)
    if (std::fclose(open[i]) != 0 && failed.empty()) failed = files[owners[i]].path;
  return failed;
}

const StateResetRegistrar kStateReset{"file transaction", [] {
                                        DropStaged();
                                        CloseKept(State().journal, true);
                                        State().writes = 0;
                                        State().failAt = 0;
                                        State().failLater = false;
                                      }};

}  // namespace

namespace staging {

StagedFile* Stage(const fs::path& path, bool* lookedNow) {
  TransactionState& s = State();
  if (lookedNow) *lookedNow = false;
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
    if (lookedNow) *lookedNow = slot->onDisk;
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

std::uint64_t ChangeCount() { return gChanges.all; }

std::uint64_t ChangeCountOf(const fs::path& path) {
  auto it = gChanges.byFile.find(Key(path));
  return it == gChanges.byFile.end() ? 0 : it->second;
}

bool StagedChanges(const fs::path& path, std::uint64_t& scope, std::uint64_t& changes) {
  const StagedFile* f = Find(path);
  if (!f) return false;
  scope = State().serial;
  changes = f->changes;
  return true;
}
void CountChange() { ++gChanges.all; }
void CountChange(const fs::path& path) { CountChangeOfKey(Key(path)); }

void BeforeDirectChange() {
  KeptJournal& k = State().journal;
  if (!k.spentUnsynced) return;
  staging::SyncDataToDisk(k.fd);
  k.spentUnsynced = false;
}

bool CountDiskWrite() {
  TransactionState& s = State();
  ++gChanges.all;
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
  DropBeside(!written);
  // The staged bytes move into what is applied rather than being copied.
  std::vector<JournalFile> files;
  if (written) {
    for (StagedFile* f : changed) {
      JournalFile j;
      j.path = f->path.string();
      j.replaced = f->replaced;
      j.beside = IsBeside(*f);
      j.length = f->length;
      if (j.beside) {
        files.push_back(std::move(j));
        continue;
      }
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
    // A piece left behind is spent. A whole journal of an earlier commit, not
    // yet applied, stays for its replay.
    if (IsKept(journal) && !State().journal.pending) MarkSpent();
    result.outcome = CommitOutcome::NotWritten;
    result.failedPath = journal.string();
    return result;
  }
  result.failedPath = ApplyJournal(files);
  if (!result.failedPath.empty() || !RemoveJournal(journal)) result.outcome = CommitOutcome::Pending;
  return result;
}

ReplayOutcome ReplayFileJournal(const fs::path& journal) {
  if (IsKept(journal) && !State().journal.pending) return ReplayOutcome::NoJournal;
  std::error_code ec;
  if (!fs::is_regular_file(journal, ec)) return ReplayOutcome::NoJournal;
  const auto contents = ReadWholeFile(journal);
  if (!contents) return ReplayOutcome::Failed;
  std::vector<JournalFile> files;
  if (!DecodeJournal(*contents, files)) {
    // Cut off while it was written: the commit had not touched a file yet.
    RemoveBesideFiles(*contents);
    return RemoveJournal(journal) ? ReplayOutcome::Discarded : ReplayOutcome::Failed;
  }
  if (!ApplyJournal(files).empty()) return ReplayOutcome::Failed;
  return RemoveJournal(journal) ? ReplayOutcome::Applied : ReplayOutcome::Failed;
}

bool FileJournalPending(const fs::path& journal) {
  if (IsKept(journal)) return State().journal.pending;
  std::error_code ec;
  return fs::is_regular_file(journal, ec) && HoldsWholeJournal(journal);
}

void CloseFileJournal() { CloseKept(State().journal, true); }

void FailDiskWrite(std::uint64_t n, bool andEveryLater) {
  State().failAt = n == 0 ? 0 : State().writes + n;
  State().failLater = andEveryLater;
}

std::uint64_t DiskWriteCount() { return State().writes; }
void ResetDiskWriteCount() { State().writes = 0; }

}  // namespace halvar::platform
