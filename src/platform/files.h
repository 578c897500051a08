// File access in the forms league files need: random-access records, small
// quoted-value text files, and whole-file rewrites that never leave half a file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::platform {

namespace staging {
struct StagedFile;
}

// A random-access file of fixed-length records, numbered from 1.
// Opening a missing file creates it empty. Reading past the end (or the missing
// tail of a short last record) gives zero bytes. A write covers the record image
// only: the bytes of the record past the image are left as they are.
// While a file transaction is open (file_transaction.h) the file's changes are
// staged there instead, and reads see them.
class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(const std::filesystem::path& path, std::size_t recordLength);
  ~RecordFile();
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  bool IsOpen() const { return file_ != nullptr || staged_ != nullptr; }
  std::size_t RecordLength() const { return recordLength_; }
  const std::filesystem::path& Path() const { return path_; }

  // Fills `image` from record `number`; false only on an I/O error (or not open).
  bool Read(std::int64_t number, std::span<std::uint8_t> image);
  // Writes `image` at record `number`; false on an I/O error.
  bool Write(std::int64_t number, std::span<const std::uint8_t> image);
  // Consecutive whole records from `first` in one call: `images` holds a whole
  // number of records (false when it does not). Reading past the end gives
  // zero bytes; both see and stage through an open transaction as Read and Write do.
  bool ReadRange(std::int64_t first, std::span<std::uint8_t> images);
  bool WriteRange(std::int64_t first, std::span<const std::uint8_t> images);
  // Records from `first` on, the last one possibly cut short (as a file may end
  // in a record's image alone), from bytes the caller gives up: an open
  // transaction keeps them as they are rather than a copy where they cover
  // nothing it has staged.
  bool WriteRecords(std::int64_t first, std::string&& images);
  // Whether the writes go to an open transaction.
  bool Staged() const { return staged_ != nullptr; }
  // Writes `image` at record `number` as Write does, given `now`, the bytes the
  // record holds there now (as a read gave them, as long as `image`): a staged
  // write takes only the stretches that differ, so the transaction holds and
  // compares a few bytes of a record rather than all of it.
  bool WriteOver(std::int64_t number, std::span<const std::uint8_t> image, std::span<const std::uint8_t> now);
  // Length of the file in bytes.
  std::uint64_t Length() const;
  // Whether an open of `path` now would reach this file: the same staged copy
  // in an open transaction, else the same file on the disk.
  bool Reaches(const std::filesystem::path& path) const;
  void Close();

 private:
  std::FILE* file_ = nullptr;
  staging::StagedFile* staged_ = nullptr;
  std::size_t recordLength_ = 0;
  std::filesystem::path path_;
};

// Reads `out.size()` bytes at `offset` of an open descriptor (bytes past the
// end stay as they are) / writes all of `data` there; false on an I/O error.
bool ReadAt(int fd, std::uint64_t offset, std::span<std::uint8_t> out);
bool WriteAt(int fd, std::uint64_t offset, std::span<const std::uint8_t> data);

// Reads a whole file; nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// The same into `contents`, whose memory is used again (a file read over and
// over costs no new buffer); false when it cannot be read.
bool ReadWholeFileInto(const std::filesystem::path& path, std::string& contents);

// Whole-file writes wait for the disk unless this is turned off: only tests
// that write thousands of files do, since a lost sync there loses nothing.
void SetDiskSync(bool on);

// Waits until the names in `folder` (a file created, renamed or removed there)
// are on the disk; false when that fails. Nothing while the syncs are off.
bool SyncFolder(const std::filesystem::path& folder);
// Flushes every file and waits until their data and the names of their folders
// are on the disk: one wait for the whole file system where it can sync one at
// once, else each file and folder in turn. False when anything fails.
bool SyncFilesToDisk(std::span<std::FILE* const> files, std::span<const std::filesystem::path> folders);

// Replaces a file with `contents` through a temporary file and a rename; the data
// and then the folder holding the new name are flushed to the disk, so a crash
// leaves the old file or the new one, whole.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);
// Removes what whole-file writes cut off by a kill left in `folder` (not its
// subfolders): the temporary files "<name>.tmp<digits>" of a file <name> that
// is there. No other name is touched. The number removed.
int RemoveLeftTemporaryFiles(const std::filesystem::path& folder);
// The same for contents the caller gives up: an open transaction keeps them as
// they are rather than a copy. `written`, when given, sees them once the write
// is sure to stand (before the transaction takes them), and only then.
bool WriteFileAtomicallyTaking(const std::filesystem::path& path, std::string&& contents,
                                const std::function<void(std::string_view)>& written = {});

// Creates an empty file when missing (an append-open-and-close).
bool TouchFile(const std::filesystem::path& path);

// Adds `text` at the end of the file, creating it when missing.
bool AppendToFile(const std::filesystem::path& path, std::string_view text);

std::uint64_t FileLength(const std::filesystem::path& path);  // 0 when missing

// What a file's contents are known by, for a copy kept in memory: two equal
// stamps of a path mean no change came between them, neither through this
// layer (every write, staged or not, raises a count: the file's own while an
// open transaction holds it, else the layer's) nor on the disk by another
// program (its identity, length and change times).
struct FileStamp {
  std::uint64_t scope = 0;  // 0, or the transaction holding the file
  std::uint64_t changes = 0;
  std::uint64_t device = 0, inode = 0, length = 0;
  std::int64_t modified = 0, changed = 0;  // nanoseconds
  bool exists = false;
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::filesystem::path& path);
// The count of changes made through this layer (staged or written, to any
// file); bytes read at one count are what a read would give at the same
// count, as far as this process goes.
std::uint64_t ChangeCountOfLayer();
// Whether the open transaction holds the file and has found it can be written
// (an open for writing went through): a second save in one posting need not look again.
bool StagedAndWritable(const std::filesystem::path& path);
bool FileExists(const std::filesystem::path& path);
bool DirectoryExists(const std::filesystem::path& path);
bool MakeDirectory(const std::filesystem::path& path);  // every error ignored; true if it exists after
bool RemoveFile(const std::filesystem::path& path);     // every error ignored
bool CopyFileOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Folder names changed in one step of the file system, never through a
// transaction. False with the system's words in `why`.
// The two folders trade names at once: no moment holds neither. `unsupported`
// is set when the file system cannot (the caller then takes two renames).
bool ExchangeFolders(const std::filesystem::path& a, const std::filesystem::path& b, std::string& why,
                     bool* unsupported = nullptr);
// Renames a folder to a name nothing holds; a name taken (even by an empty
// folder) is refused, never replaced.
bool RenameFolderToFreeName(const std::filesystem::path& from, const std::filesystem::path& to, std::string& why);
// Waits until every file of `folder` (not its subfolders) and the folder's
// names are on the disk; false when that fails. Nothing while the syncs are off.
bool SyncFolderAndFiles(const std::filesystem::path& folder);

// The values of a small text file written by quoted-value writes: text in
// double quotation marks, numbers bare, separated by commas or line ends.
class ValueReader {
 public:
  explicit ValueReader(std::string contents) : text_(std::move(contents)) {}

  bool AtEnd() const;
  // The next value as text (quotes removed, surrounding blanks of bare values dropped).
  std::string Next();

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

// Builds the lines of a small text file: text quoted, numbers bare, CRLF ends.
class ValueWriter {
 public:
  ValueWriter& Text(std::string_view value);
  ValueWriter& Number(double value);
  ValueWriter& Number(long long value);
  ValueWriter& EndLine();
  const std::string& Contents() const { return out_; }
  bool SaveTo(const std::filesystem::path& path) const { return WriteFileAtomically(path, out_); }

 private:
  void Separate();
  std::string out_;
  bool lineStarted_ = false;
};

}  // namespace halvar::platform
