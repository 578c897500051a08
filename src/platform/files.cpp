#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/basic.h"
#include "platform/file_staging.h"
#include "platform/file_transaction.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace halvar::platform {
namespace fs = std::filesystem;

namespace {

bool IsDirectory(const fs::path& path) {
  struct stat st {};
  return LookAt(path, st) && S_ISDIR(st.st_mode);
}

void MakeFolderOf(const fs::path& path) {
  if (!path.has_parent_path() || IsDirectory(path.parent_path()) || ChangesHeldInMemory()) return;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  ForgetLooks();
}

fs::file_type TypeOf(mode_t mode) {
  if (S_ISREG(mode)) return fs::file_type::regular;
  if (S_ISDIR(mode)) return fs::file_type::directory;
  if (S_ISCHR(mode)) return fs::file_type::character;
  if (S_ISBLK(mode)) return fs::file_type::block;
  if (S_ISFIFO(mode)) return fs::file_type::fifo;
  if (S_ISSOCK(mode)) return fs::file_type::socket;
  return fs::file_type::unknown;
}

// The file's status, its folder made first when the file is not there (a file
// that is there has its folder: no need to look at that too).
fs::file_status StatusMakingFolder(const fs::path& path) {
  struct stat st {};
  if (LookAt(path, st)) return fs::file_status(TypeOf(st.st_mode));
  MakeFolderOf(path);
  return fs::file_status(fs::file_type::not_found);
}

// As `StatusMakingFolder`, but a plain file just seen there by the staging is not looked at again.
fs::file_status StatusMakingFolder(const fs::path& path, bool seenAsFile) {
  return seenAsFile ? fs::file_status(fs::file_type::regular) : StatusMakingFolder(path);
}

// Whether a staged open could have opened the file for writing; `status` is
// the file's as `StatusMakingFolder` gave it.
bool Writable(const fs::path& path, const fs::file_status& status) {
  if (fs::exists(status)) return fs::is_regular_file(status) && Accessible(path, R_OK | W_OK);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  return IsDirectory(folder) && Accessible(folder, W_OK);
}

// Opens `path` with `mode`, making its folder first when the open fails for
// want of it: most files are opened where they already are.
std::FILE* OpenMakingFolder(const fs::path& path, const char* mode) {
  std::FILE* f = std::fopen(path.c_str(), mode);
  if (f || errno != ENOENT) return f;
  // The open found no folder: the kept looks may be behind the disk.
  ForgetLooks();
  MakeFolderOf(path);
  return std::fopen(path.c_str(), mode);
}

// The staged file of `path` while a transaction is open (null outside one),
// and whether a write may go to it: its writability is looked at once a
// transaction, as a direct open would have found it.
staging::StagedFile* StageForWriting(const fs::path& path, bool& writable) {
  bool seen = false;
  staging::StagedFile* staged = staging::Stage(path, &seen);
  if (!staged) return nullptr;
  // Held in memory, a write goes nowhere a look could refuse.
  writable = staging::CheckedWritable(*staged) || ChangesHeldInMemory() || Writable(path, StatusMakingFolder(path, seen));
  if (writable) staging::MarkWritable(*staged);
  return staged;
}

// Before a change made straight to the file, outside any transaction.
void BeforeDirectWrite(const fs::path& path) {
  ForgetLooks();
  staging::BeforeDirectChange();
  staging::CountChange(path);
}

// Reads as much of the range as the file holds; `done` tells how much. False on a read error.
bool ReadPart(int fd, std::uint64_t offset, std::span<std::uint8_t> out, std::size_t& done) {
  done = 0;
  while (done < out.size()) {
    const ssize_t n = ::pread(fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;  // the end of the file
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// Positioned reads and writes: the stream's buffer is never used, so a record
// costs one system call instead of a seek, a buffer fill and a flush.
bool ReadAt(int fd, std::uint64_t offset, std::span<std::uint8_t> out) {
  std::size_t done = 0;
  return ReadPart(fd, offset, out, done);  // past the end of the file the rest stays as it was
}

bool staging::ReadUpTo(int fd, std::uint64_t offset, std::span<std::uint8_t> out, std::size_t& done) {
  return ReadPart(fd, offset, out, done);
}

namespace {

// As ReadAt into bytes not cleared first: what no read filled is zeroed after,
// so a long range of records is not written twice.
bool ReadAtThenZeroRest(int fd, std::uint64_t offset, std::span<std::uint8_t> out) {
  std::size_t done = 0;
  const bool ok = ReadPart(fd, offset, out, done);
  std::memset(out.data() + done, 0, out.size() - done);
  return ok;
}

}  // namespace

bool WriteAt(int fd, std::uint64_t offset, std::span<const std::uint8_t> data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::pwrite(fd, data.data() + done, data.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

RecordFile::RecordFile(const fs::path& path, std::size_t recordLength) : recordLength_(recordLength), path_(path) {
  bool writable = false;
  if (staging::StagedFile* staged = StageForWriting(path, writable)) {
    if (!writable) return;
    staging::Create(*staged);
    staged_ = staged;
    return;
  }
  file_ = std::fopen(path.c_str(), "r+b");
  if (!file_) {
    BeforeDirectWrite(path);
    file_ = OpenMakingFolder(path, "w+b");
    ForgetLooks();
  }
}

RecordFile::~RecordFile() { Close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept
    : file_(other.file_), staged_(other.staged_), recordLength_(other.recordLength_), path_(std::move(other.path_)) {
  other.file_ = nullptr;
  other.staged_ = nullptr;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    Close();
    file_ = other.file_;
    staged_ = other.staged_;
    recordLength_ = other.recordLength_;
    path_ = std::move(other.path_);
    other.file_ = nullptr;
    other.staged_ = nullptr;
  }
  return *this;
}

void RecordFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  staged_ = nullptr;
}

bool RecordFile::Read(std::int64_t number, std::span<std::uint8_t> image) {
  if (!IsOpen() || number < 1) {
    std::memset(image.data(), 0, image.size());
    return false;
  }
  off_t offset = static_cast<off_t>(number - 1) * static_cast<off_t>(recordLength_);
  const std::size_t want = std::min(image.size(), recordLength_ ? recordLength_ : image.size());
  // Only the bytes no read fills are zeroed: an image is not written twice.
  std::memset(image.data() + want, 0, image.size() - want);
  if (staged_) return staging::Read(*staged_, static_cast<std::uint64_t>(offset), image.first(want));
  return ReadAtThenZeroRest(fileno(file_), static_cast<std::uint64_t>(offset), image.first(want));
}

bool RecordFile::Write(std::int64_t number, std::span<const std::uint8_t> image) {
  if (!IsOpen() || number < 1) return false;
  off_t offset = static_cast<off_t>(number - 1) * static_cast<off_t>(recordLength_);
  std::size_t want = recordLength_ ? std::min(image.size(), recordLength_) : image.size();
  if (staged_) {
    staging::Write(*staged_, static_cast<std::uint64_t>(offset), image.first(want));
    return true;
  }
  BeforeDirectWrite(path_);
  if (!staging::CountDiskWrite()) return false;
  // Writing beyond the end leaves a zero-filled gap, as the record semantics expect.
  return WriteAt(fileno(file_), static_cast<std::uint64_t>(offset), image.first(want));
}

bool RecordFile::ReadRange(std::int64_t first, std::span<std::uint8_t> images) {
  const bool usable = IsOpen() && first >= 1 && recordLength_ != 0 && images.size() % recordLength_ == 0;
  // Both reads zero only what the file does not reach.
  if (!usable) {
    std::memset(images.data(), 0, images.size());
    return false;
  }
  const auto offset = static_cast<std::uint64_t>(first - 1) * recordLength_;
  if (staged_) return staging::Read(*staged_, offset, images);
  return ReadAtThenZeroRest(fileno(file_), offset, images);
}

bool RecordFile::WriteRange(std::int64_t first, std::span<const std::uint8_t> images) {
  if (!IsOpen() || first < 1 || recordLength_ == 0 || images.size() % recordLength_ != 0) return false;
  const auto offset = static_cast<std::uint64_t>(first - 1) * recordLength_;
  if (staged_) {
    staging::Write(*staged_, offset, images);
    return true;
  }
  BeforeDirectWrite(path_);
  if (!staging::CountDiskWrite()) return false;
  return WriteAt(fileno(file_), offset, images);
}

bool RecordFile::WriteRecords(std::int64_t first, std::string&& images) {
  if (!IsOpen() || first < 1 || recordLength_ == 0) return false;
  const auto offset = static_cast<std::uint64_t>(first - 1) * recordLength_;
  if (staged_) {
    staging::WriteTaking(*staged_, offset, std::move(images));
    return true;
  }
  BeforeDirectWrite(path_);
  if (!staging::CountDiskWrite()) return false;
  return WriteAt(fileno(file_), offset, std::span(reinterpret_cast<const std::uint8_t*>(images.data()), images.size()));
}

bool RecordFile::WriteOver(std::int64_t number, std::span<const std::uint8_t> image, std::span<const std::uint8_t> now) {
  if (!staged_ || number < 1 || now.size() != image.size() || (recordLength_ != 0 && image.size() > recordLength_))
    return Write(number, image);
  const auto offset = static_cast<std::uint64_t>(number - 1) * recordLength_;
  // Past the file's end the write must make the file longer, as a whole write does.
  if (offset + image.size() > staging::Length(*staged_)) return Write(number, image);
  staging::WriteChanged(*staged_, offset, image, now);
  return true;
}

std::uint64_t RecordFile::Length() const {
  if (staged_) return staging::Length(*staged_);
  // The open descriptor, not the path: every read and write goes through it,
  // and a record read asks for the length each time.
  if (!file_) return 0;
  struct stat st {};
  if (::fstat(fileno(file_), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

bool RecordFile::Reaches(const fs::path& path) const {
  if (const staging::StagedFile* staged = staging::Find(path)) return staged == staged_;
  if (!file_) return false;
  struct stat mine {}, there {};
  return ::fstat(fileno(file_), &mine) == 0 && ::stat(path.c_str(), &there) == 0 && mine.st_dev == there.st_dev &&
         mine.st_ino == there.st_ino;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::string contents;
  if (!ReadWholeFileInto(path, contents)) return std::nullopt;
  return contents;
}

bool ReadWholeFileInto(const fs::path& path, std::string& contents) {
  // A file the open transaction has not touched is read as it stands.
  if (staging::Find(path)) {
    auto staged = staging::ReadAll(*staging::Stage(path));
    if (!staged) return false;
    contents = std::move(*staged);
    return true;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  // A byte more than the file holds, so the read that meets its end needs no
  // larger buffer (growing it would copy the whole file once more).
  const bool sized = ::fstat(fd, &st) == 0 && st.st_size > 0;
  contents.resize(sized ? static_cast<std::size_t>(st.st_size) + 1 : 0);
  // Read to the end even when the file has grown since the size was taken.
  std::size_t got = 0;
  bool ok = true;
  while (true) {
    if (got == contents.size()) contents.resize(std::max<std::size_t>(4096, contents.size() * 2));
    const ssize_t n = ::read(fd, contents.data() + got, contents.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (!ok) return false;
  contents.resize(got);
  return true;
}

namespace {

bool gDiskSync = true;
const StateResetRegistrar kDiskSyncReset{"disk sync switch", [] { gDiskSync = true; }};

// Writes all of `contents` to `fd` and waits until it is on the disk.
bool WriteAndSync(int fd, std::string_view contents) {
  const char* p = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return !gDiskSync || ::fsync(fd) == 0;
}

}  // namespace

void SetDiskSync(bool on) { gDiskSync = on; }

bool staging::DiskSyncOn() { return gDiskSync; }

bool staging::SyncDataToDisk(int fd) { return !gDiskSync || ::fdatasync(fd) == 0; }

void staging::StartWritingToDisk([[maybe_unused]] int fd) {
#ifdef __linux__
  if (gDiskSync) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

// A rename, a new file or a removal is only lasting once the folder that holds
// the name is on the disk too.
bool SyncFolder(const fs::path& folder) {
  if (!gDiskSync) return true;
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

bool SyncFilesToDisk(std::span<std::FILE* const> files, std::span<const fs::path> folders) {
  bool ok = true;
  for (std::FILE* file : files)
    if (!file || std::fflush(file) != 0) ok = false;
  if (!ok || !gDiskSync) return ok;
#ifdef __linux__
  // One sync of each file system writes every file's data and every folder's
  // names at once: a single wait for the disk instead of one a file.
  std::vector<dev_t> devices;
  for (std::FILE* file : files) {
    struct stat st {};
    if (::fstat(fileno(file), &st) != 0) return false;
    if (std::find(devices.begin(), devices.end(), st.st_dev) != devices.end()) continue;
    devices.push_back(st.st_dev);
    if (::syncfs(fileno(file)) != 0) return false;
  }
  // A folder on a file system none of the files is on (not the case for a file's own folder).
  for (const fs::path& folder : folders) {
    struct stat st {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &st) != 0) return false;
    if (std::find(devices.begin(), devices.end(), st.st_dev) == devices.end() && !SyncFolder(folder)) return false;
  }
  return true;
#else
  for (std::FILE* file : files)
    if (::fsync(fileno(file)) != 0) return false;
  for (const fs::path& folder : folders)
    if (!SyncFolder(folder)) return false;
  return true;
#endif
}

bool WriteFileAtomically(const fs::path& path, std::string_view contents) {
  std::error_code ec;
  bool writable = false;
  if (staging::StagedFile* staged = StageForWriting(path, writable)) {
    if (!writable) return false;
    staging::Replace(*staged, contents);
    return true;
  }
  BeforeDirectWrite(path);
  if (!staging::CountDiskWrite()) return false;
  static std::mt19937_64 names{std::random_device{}()};
  fs::path temp = path;
  temp += ".tmp" + std::to_string(names() % 1000000);
  constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
  int fd = ::open(temp.c_str(), kFlags, 0644);
  if (fd < 0 && errno == ENOENT) {
    MakeFolderOf(path);
    fd = ::open(temp.c_str(), kFlags, 0644);
  }
  if (fd < 0) return false;
  bool written = WriteAndSync(fd, contents);
  if (::close(fd) != 0) written = false;
  if (!written) {
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, path, ec);
  ForgetLooks();
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

int RemoveLeftTemporaryFiles(const fs::path& folder) {
  constexpr std::string_view kTemporary = ".tmp";
  std::vector<fs::path> left;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::size_t at = name.rfind(kTemporary);
    if (at == std::string::npos || at == 0 || at + kTemporary.size() == name.size()) continue;
    const std::string digits = name.substr(at + kTemporary.size());
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) continue;
    std::error_code look;
    if (it->is_regular_file(look) && fs::is_regular_file(folder / name.substr(0, at), look)) left.push_back(it->path());
  }
  int removed = 0;
  for (const fs::path& path : left) removed += RemoveFile(path) ? 1 : 0;
  return removed;
}

bool WriteFileAtomicallyTaking(const fs::path& path, std::string&& contents,
                                const std::function<void(std::string_view)>& written) {
  bool writable = false;
  if (staging::StagedFile* staged = StageForWriting(path, writable)) {
    if (!writable) return false;
    if (written) written(contents);
    staging::ReplaceTaking(*staged, std::move(contents));
    return true;
  }
  if (!WriteFileAtomically(path, std::string_view(contents))) return false;
  if (written) written(contents);
  return true;
}

bool TouchFile(const fs::path& path) {
  bool writable = false;
  if (staging::StagedFile* staged = StageForWriting(path, writable)) {
    if (!writable) return false;
    staging::Create(*staged);
    return true;
  }
  BeforeDirectWrite(path);
  std::FILE* f = OpenMakingFolder(path, "ab");
  ForgetLooks();
  if (!f) return false;
  std::fclose(f);
  return true;
}

bool AppendToFile(const fs::path& path, std::string_view text) {
  bool writable = false;
  if (staging::StagedFile* staged = StageForWriting(path, writable)) {
    if (!writable) return false;
    staging::Append(*staged, text);
    return true;
  }
  BeforeDirectWrite(path);
  if (!staging::CountDiskWrite()) return false;
  std::FILE* f = OpenMakingFolder(path, "ab");
  ForgetLooks();
  if (!f) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

std::uint64_t FileLength(const fs::path& path) {
  if (const staging::StagedFile* staged = staging::Find(path)) return staging::Length(*staged);
  struct stat st {};
  return LookAt(path, st) && S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
}

FileStamp StampOf(const fs::path& path) {
  FileStamp stamp;
  if (!staging::StagedChanges(path, stamp.scope, stamp.changes)) stamp.changes = staging::ChangeCountOf(path);
  struct stat st {};
  if (!LookAt(path, st)) return stamp;
  stamp.exists = true;
  stamp.device = static_cast<std::uint64_t>(st.st_dev);
  stamp.inode = static_cast<std::uint64_t>(st.st_ino);
  stamp.length = static_cast<std::uint64_t>(st.st_size);
  stamp.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.changed = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return stamp;
}

std::uint64_t ChangeCountOfLayer() { return staging::ChangeCount(); }

bool StagedAndWritable(const fs::path& path) {
  const staging::StagedFile* staged = staging::Find(path);
  return staged && staging::CheckedWritable(*staged);
}

bool FileExists(const fs::path& path) {
  if (const staging::StagedFile* staged = staging::Find(path)) return staging::Exists(*staged);
  struct stat st {};
  return LookAt(path, st) && S_ISREG(st.st_mode);
}

bool DirectoryExists(const fs::path& path) { return IsDirectory(path); }

bool MakeDirectory(const fs::path& path) {
  if (IsDirectory(path) || ChangesHeldInMemory()) return true;
  std::error_code ec;
  fs::create_directories(path, ec);
  ForgetLooks();
  return IsDirectory(path);
}

bool RemoveFile(const fs::path& path) {
  if (ChangesHeldInMemory()) {
    staging::StagedFile* staged = staging::Stage(path);
    const bool there = staging::Exists(*staged);
    staging::Remove(*staged);
    return there;
  }
  BeforeDirectWrite(path);
  std::error_code ec;
  const bool removed = fs::remove(path, ec);
  ForgetLooks();
  return removed;
}

bool ExchangeFolders(const fs::path& a, const fs::path& b, std::string& why, bool* unsupported) {
  if (unsupported) *unsupported = false;
  const int done = ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
  const int error = errno;
  ForgetLooks();
  if (done == 0) return true;
  if (unsupported) *unsupported = error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
  why = std::strerror(error);
  return false;
}

bool RenameFolderToFreeName(const fs::path& from, const fs::path& to, std::string& why) {
  const int done = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  const int error = errno;
  ForgetLooks();
  if (done == 0) return true;
  // A file system without the flag: the name looked at first, then taken.
  if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP) {
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
      why = std::strerror(EEXIST);
      return false;
    }
    std::error_code ec;
    fs::rename(from, to, ec);
    ForgetLooks();
    if (!ec) return true;
    why = ec.message();
    return false;
  }
  why = std::strerror(error);
  return false;
}

bool SyncFolderAndFiles(const fs::path& folder) {
  if (!gDiskSync) return true;
  std::error_code ec;
  bool synced = true;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file()) continue;
    const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) synced = false;
    if (fd >= 0) ::close(fd);
  }
  return !ec && synced && SyncFolder(folder);
}

bool CopyFileOver(const fs::path& from, const fs::path& to) {
  auto contents = ReadWholeFile(from);
  return contents && WriteFileAtomically(to, *contents);
}

bool ValueReader::AtEnd() const {
  std::size_t p = pos_;
  while (p < text_.size() && (text_[p] == ' ' || text_[p] == '\r' || text_[p] == '\n' || text_[p] == '\t')) ++p;
  return p >= text_.size() || text_[p] == '\x1a';
}

std::string ValueReader::Next() {
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (pos_ < text_.size() && (isBlank(text_[pos_]) || text_[pos_] == '\r' || text_[pos_] == '\n')) ++pos_;
  std::string value;
  if (pos_ >= text_.size()) return value;
  if (text_[pos_] == '"') {
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\r' && text_[pos_] != '\n') value += text_[pos_++];
    if (pos_ < text_.size() && text_[pos_] == '"') ++pos_;
    // Skip to the separator after the closing quote.
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
  } else {
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n') value += text_[pos_++];
    while (!value.empty() && isBlank(value.back())) value.pop_back();
  }
  if (pos_ < text_.size() && text_[pos_] == ',') {
    ++pos_;
  } else {
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  }
  return value;
}

void ValueWriter::Separate() {
  if (lineStarted_) out_ += ',';
  lineStarted_ = true;
}

ValueWriter& ValueWriter::Text(std::string_view value) {
  Separate();
  out_ += '"';
  out_ += value;
  out_ += '"';
  return *this;
}

ValueWriter& ValueWriter::Number(double value) {
  Separate();
  std::string s = Str(value);
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  out_ += s;
  return *this;
}

ValueWriter& ValueWriter::Number(long long value) {
  Separate();
  out_ += std::to_string(value);
  return *this;
}

ValueWriter& ValueWriter::EndLine() {
  out_ += "\r\n";
  lineStarted_ = false;
  return *this;
}

}  // namespace halvar::platform
