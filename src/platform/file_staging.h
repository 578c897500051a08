// What the file layer asks of an open file transaction (file_transaction.h):
// the staged state of one file, and the count of writes to disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace halvar::platform::staging {

struct StagedFile;

// The staged state of `path`, taken from the disk when first touched; nullptr
// while no transaction is open. `lookedNow`, when given, tells whether the
// disk was looked at just now and held a plain file there.
StagedFile* Stage(const std::filesystem::path& path, bool* lookedNow = nullptr);
// The staged state only if the file was touched already (no disk access).
const StagedFile* Find(const std::filesystem::path& path);

// False on a disk read error. Bytes past the end read as zero.
bool Read(StagedFile& file, std::uint64_t offset, std::span<std::uint8_t> out);
void Write(StagedFile& file, std::uint64_t offset, std::span<const std::uint8_t> data);
// As Write, given `now` (as long as `data`), the bytes the file reads as there
// now: only the stretches where they differ are written.
void WriteChanged(StagedFile& file, std::uint64_t offset, std::span<const std::uint8_t> data,
                  std::span<const std::uint8_t> now);
void Replace(StagedFile& file, std::string_view contents);
// As Write and Replace, for bytes the caller gives up: where they cover no
// staged bytes (a new file, a stretch past its end) they are kept as they are
// rather than copied.
void WriteTaking(StagedFile& file, std::uint64_t offset, std::string&& data);
void ReplaceTaking(StagedFile& file, std::string&& contents);
void Append(StagedFile& file, std::string_view data);
// The file exists from now on (an open that creates it).
void Create(StagedFile& file);
// The file is gone from now on (a removal).
void Remove(StagedFile& file);
bool Exists(const StagedFile& file);
// Whether an open for writing has found the file (or its folder) writable in
// this transaction: the look is not made again for the same transaction.
bool CheckedWritable(const StagedFile& file);
void MarkWritable(StagedFile& file);
// Whether the open transaction holds `path` and the disk held a plain file
// there when it was first touched.
bool KnownOnDisk(const std::filesystem::path& path);
std::uint64_t Length(const StagedFile& file);
std::optional<std::string> ReadAll(StagedFile& file);
// For a copy of the disk's bytes kept by a reader: whether the file reads as
// the disk's bytes with the staged ones laid over them (not after a whole
// rewrite, nor for a file not on the disk when first touched), and how far the
// disk's bytes reach (beyond that, up to the length, the file reads as zero).
bool ReadsOverDisk(const StagedFile& file, std::uint64_t& diskLength);
// The stretches written to the file while staged, in order (`each` gets the
// offset and size of those from the `from`-th on), and how many there are.
std::size_t WrittenCount(const StagedFile& file);
void ForEachWritten(const StagedFile& file, std::size_t from,
                    const std::function<void(std::uint64_t, std::uint64_t)>& each);
// Lays the staged bytes within [offset, offset + out.size()) over `out`; the
// bytes no staged stretch covers stay as they are.
void LayStagedOver(const StagedFile& file, std::uint64_t offset, std::span<std::uint8_t> out);

// Before a change to a file made straight on the disk (outside a transaction):
// the kept journal's mark that it is spent must be on the disk first, or a
// power cut could bring the journal back to be applied over that change.
void BeforeDirectChange();

// Waits until the data of the open file `fd` (and its length) is on the disk;
// nothing while the syncs are off.
bool SyncDataToDisk(int fd);
// Whether the waits for the disk are on (`SetDiskSync`).
bool DiskSyncOn();
// Starts writing the data of `fd` to the disk without waiting (where the system
// can), so that the syncs of several files wait together.
void StartWritingToDisk(int fd);

// As ReadAt (files.h), telling in `done` how far the read reached (short at
// the file's end), so that only the rest need be zeroed.
bool ReadUpTo(int fd, std::uint64_t offset, std::span<std::uint8_t> out, std::size_t& done);

// Counts one write to disk; false when the failure seam says it fails.
bool CountDiskWrite();

// Every change through the file layer, staged or written, since the start;
// never reset, so a stamp taken before a change never matches one after it.
std::uint64_t ChangeCount();
void CountChange();
// The changes written to `path` on the disk through the file layer (counted in
// the layer's count too): a copy of one file stays good while others change.
std::uint64_t ChangeCountOf(const std::filesystem::path& path);
void CountChange(const std::filesystem::path& path);
// For a file the open transaction has touched: the transaction's serial and the
// file's own count of staged changes (other files' changes leave it alone).
bool StagedChanges(const std::filesystem::path& path, std::uint64_t& scope, std::uint64_t& changes);
// The open transaction's serial (raised by every opening, dropping and roll-back):
// a staged file found while it is unchanged is still the one staged.
std::uint64_t TransactionSerial();

}  // namespace halvar::platform::staging
