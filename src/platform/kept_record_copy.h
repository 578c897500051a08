// A copy of a record file's first records as the file layer reads them, kept
// between reads and brought up to date from what changed since, so a file
// read whole before every game is read from the disk only when the disk's
// bytes change (not for the changes an open transaction stages).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/files.h"

namespace halvar::platform {

class KeptRecordCopy {
 public:
  // Brings the copy to the first `records` records of `path` (each
  // `recordLength` bytes) as a read through the layer would give them now, and
  // lists in `changed` the records whose bytes may differ from the copy's
  // before (all of them after a drop). False, with the copy dropped, when the
  // file cannot be kept this way (not on the disk, rewritten whole by the open
  // transaction, or a read error): then read it through the layer.
  bool Refresh(const std::filesystem::path& path, std::size_t recordLength, std::int64_t records,
               std::vector<std::int64_t>& changed);
  // Record `number` (1 to the count refreshed) of the copy.
  std::span<const std::uint8_t> Record(std::int64_t number) const {
    return {seen_.data() + static_cast<std::size_t>(number - 1) * recordLength_, recordLength_};
  }
  void Drop();

 private:
  void CheckAgainstFile(const std::filesystem::path& path) const;

  // What the disk's bytes are known by: the layer's writes to the file and the
  // disk's own marks, for a change by another program.
  struct DiskMark {
    std::uint64_t written = 0;
    FileStamp stamp;
    bool operator==(const DiskMark&) const = default;
  };

  bool kept_ = false;
  std::string path_;
  std::size_t recordLength_ = 0;
  std::int64_t records_ = 0;
  DiskMark disk_;
  std::vector<std::uint8_t> diskBytes_;
  // The staged state the copy was last laid over: the transaction and its
  // count of the stretches written to the file.
  bool staged_ = false;
  std::uint64_t scope_ = 0;
  std::size_t written_ = 0;
  std::vector<std::uint8_t> seen_, scratch_;
};

}  // namespace halvar::platform
