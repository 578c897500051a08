// The one record of a league file as a posting last read or wrote it, kept in
// the posting's own table with the file's stamp when it was read: both clubs
// of every game read the same record, and a stamp that still matches spares
// reading it again, and copying it in and out of a kept copy.
#pragma once

#include <filesystem>
#include <string>

#include "platform/file_staging.h"
#include "platform/files.h"
#include "platform/kept_check.h"

namespace halvar::season::posting_detail {

// `kWhich` names it in the check mode.
template <class Record, platform::kept::Kept kWhich>
class KeptFileRecord {
 public:
  // Record 1 of `file` (open on `path`) into `r`: nothing to do while `r`
  // still holds what was last read or written there and the file is as it
  // was, else a read. False when the read fails. Until `Unchanged` or
  // `Written`, `r` counts as changed.
  bool Read(const std::filesystem::path& path, platform::RecordFile& file, Record& r) {
    // The stamp before the read: a change made while it reads shows at the next look.
    const platform::FileStamp now = platform::StampOf(path);
    const bool current = known_ && holder_ == &r && host_ == path.native() && now == stamp_;
    known_ = lent_ = false;
    if (!current) {
      if (!file.Read(1, r.span())) return false;
      host_ = path.native();
      stamp_ = now;
      holder_ = &r;
    } else if (platform::kept::Checking()) [[unlikely]] {
      Record fresh;
      const bool read = file.Read(1, fresh.span());
      platform::kept::Expect(kWhich, read && fresh.bytes == r.bytes,
                             [&] { return path.string() + "'s record 1 is not the one kept"; });
    }
    lent_ = true;
    return true;
  }
  // `r` is as read.
  void Unchanged(const Record& r) {
    if (lent_ && holder_ == &r) known_ = true;
    lent_ = false;
  }
  // `r` has been written over the record read. The disk's part of the stamp
  // stays the one taken before the read; the layer's count of the file's
  // changes follows the write.
  void Written(const std::filesystem::path& path, const Record& r) {
    const bool mine = lent_ && holder_ == &r && host_ == path.native();
    lent_ = false;
    if (!mine) return;
    if (!platform::staging::StagedChanges(path, stamp_.scope, stamp_.changes)) {
      stamp_.scope = 0;
      stamp_.changes = platform::staging::ChangeCountOf(path);
    }
    known_ = true;
  }
  // A change to the table outside a hand-out: it no longer holds the file's record.
  void Touched() {
    if (!lent_) known_ = false;
  }
  void Forget() { known_ = lent_ = false; }

 private:
  std::string host_;
  platform::FileStamp stamp_;
  const Record* holder_ = nullptr;  // the table that holds the record
  bool known_ = false;
  bool lent_ = false;  // handed out by Read, not yet given back
};

}  // namespace halvar::season::posting_detail
