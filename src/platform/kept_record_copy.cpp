#include "platform/kept_record_copy.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/file_staging.h"
#include "platform/kept_check.h"

namespace halvar::platform {

void KeptRecordCopy::Drop() {
  kept_ = false;
  path_.clear();
  records_ = 0;
  written_ = 0;
  diskBytes_.clear();
  seen_.clear();
  scratch_.clear();
}

bool KeptRecordCopy::Refresh(const std::filesystem::path& path, std::size_t recordLength, std::int64_t records,
                             std::vector<std::int64_t>& changed) {
  changed.clear();
  const staging::StagedFile* staged = staging::Find(path);
  std::uint64_t diskReach = 0;
  if (records < 0 || recordLength == 0 || (staged && !staging::ReadsOverDisk(*staged, diskReach))) {
    Drop();
    return false;
  }
  DiskMark disk;
  disk.stamp = StampOf(path);
  disk.stamp.scope = disk.stamp.changes = 0;  // the staged changes are laid over below
  disk.written = staging::ChangeCountOf(path);
  if (!disk.stamp.exists) {
    Drop();
    return false;
  }
  const bool same = kept_ && path_ == path.native() && recordLength_ == recordLength;
  const std::int64_t known = same ? records_ : 0;
  bool whole = !same || records != records_;
  if (!same || !(disk == disk_)) {
    // The mark is taken before the read: a change made while it reads shows at the next look.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::size_t got = 0;
    diskBytes_.resize(static_cast<std::size_t>(disk.stamp.length));
    const bool read = file && staging::ReadUpTo(fileno(file), 0, diskBytes_, got);
    if (file) std::fclose(file);
    if (!read) {
      Drop();
      return false;
    }
    diskBytes_.resize(got);
    disk_ = disk;
    whole = true;
  }
  std::uint64_t scope = 0, changes = 0;  // the count of changes is not needed: the stretches tell
  const bool isStaged = staged && staging::StagedChanges(path, scope, changes);
  const std::size_t written = isStaged ? staging::WrittenCount(*staged) : 0;
  // Within one transaction (no roll-back between) the staged stretches only
  // grow, so only the bytes written since the last look can differ; a copy of
  // the disk's bytes alone differs only where the transaction has written.
  if (!whole && isStaged && !staged_) written_ = 0;
  else if (!whole && (isStaged != staged_ || scope != scope_ || written < written_)) whole = true;
  const std::size_t size = static_cast<std::size_t>(records) * recordLength;
  std::uint64_t reach = diskBytes_.size();
  if (staged) reach = std::min(reach, diskReach);
  // Every staged byte but a whole rewrite's (dropped above) lies in a written
  // stretch: with none written the file reads as the disk's bytes.
  const bool asOnDisk = !staged || staging::WrittenCount(*staged) == 0;
  if (whole && asOnDisk && reach >= size) {
    // The records that differ are copied in place, not the whole file through
    // a second buffer: after a commit only the posted players' records differ.
    seen_.resize(size);
    for (std::int64_t n = 1; n <= records; ++n) {
      const std::size_t at = static_cast<std::size_t>(n - 1) * recordLength;
      if (n > known || std::memcmp(diskBytes_.data() + at, seen_.data() + at, recordLength) != 0) {
        std::memcpy(seen_.data() + at, diskBytes_.data() + at, recordLength);
        changed.push_back(n);
      }
    }
  } else if (whole) {
    scratch_.resize(size);
    const std::size_t fromDisk = static_cast<std::size_t>(std::min<std::uint64_t>(reach, size));
    std::memcpy(scratch_.data(), diskBytes_.data(), fromDisk);
    std::memset(scratch_.data() + fromDisk, 0, size - fromDisk);
    if (staged) staging::LayStagedOver(*staged, 0, scratch_);
    for (std::int64_t n = 1; n <= records; ++n) {
      const std::size_t at = static_cast<std::size_t>(n - 1) * recordLength;
      if (n > known || std::memcmp(scratch_.data() + at, seen_.data() + at, recordLength) != 0) changed.push_back(n);
    }
    seen_.swap(scratch_);
  } else if (isStaged && written != written_) {
    staging::ForEachWritten(*staged, written_, [&](std::uint64_t offset, std::uint64_t length) {
      if (offset >= size || length == 0) return;
      const std::uint64_t end = std::min<std::uint64_t>(offset + length, size);
      for (auto n = static_cast<std::int64_t>(offset / recordLength) + 1;
           static_cast<std::uint64_t>(n - 1) * recordLength < end; ++n)
        changed.push_back(n);
    });
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (const std::int64_t n : changed) {
      const std::size_t at = static_cast<std::size_t>(n - 1) * recordLength;
      staging::LayStagedOver(*staged, at, std::span(seen_.data() + at, recordLength));
    }
  }
  kept_ = true;
  path_ = path.native();
  recordLength_ = recordLength;
  records_ = records;
  staged_ = isStaged;
  scope_ = scope;
  written_ = written;
  if (kept::Checking()) [[unlikely]]
    CheckAgainstFile(path);
  return true;
}

// The copy beside the file read whole through the layer, zeros past its end.
void KeptRecordCopy::CheckAgainstFile(const std::filesystem::path& path) const {
  std::string fresh;
  const bool read = ReadWholeFileInto(path, fresh);
  fresh.resize(seen_.size(), '\0');
  std::int64_t differs = 0;
  for (std::int64_t n = 1; read && differs == 0 && n <= records_; ++n)
    if (std::memcmp(fresh.data() + static_cast<std::size_t>(n - 1) * recordLength_, Record(n).data(),
                    recordLength_) != 0)
      differs = n;
  kept::Expect(kept::Kept::KeptRecordCopy, read && differs == 0, [&] {
    return path.string() + (read ? " record " + std::to_string(differs) + " is not as the file reads" : " cannot be read");
  });
}

}  // namespace halvar::platform
