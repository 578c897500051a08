// The one record of a league file as a posting last read or wrote it, with
// the file's stamp when it was read: both clubs of every game read the same
// record, and a stamp that still matches spares reading it again.
#pragma once

#include <filesystem>
#include <string>

#include "platform/file_staging.h"
#include "platform/files.h"

namespace halvar::season::posting_detail {

template <class Record>
class KeptFileRecord {
 public:
  // Record 1 of `file` (open on `path`) into `r`: the copy while the file is
  // as it was, else a read. False when the read fails.
  bool Read(const std::filesystem::path& path, platform::RecordFile& file, Record& r) {
    // The stamp before the read: a change made while it reads shows at the next look.
    const platform::FileStamp now = platform::StampOf(path);
    if (known_ && host_ == path.native() && now == stamp_) {
      r = record_;
      return true;
    }
    known_ = false;
    if (!file.Read(1, r.span())) return false;
    host_ = path.native();
    stamp_ = now;
    record_ = r;
    known_ = true;
    return true;
  }
  // `r` has been written over the record read. The disk's part of the stamp
  // stays the one taken before the read; the layer's count of the file's
  // changes follows the write.
  void Written(const std::filesystem::path& path, const Record& r) {
    if (!known_ || host_ != path.native()) return;
    record_ = r;
    if (!platform::staging::StagedChanges(path, stamp_.scope, stamp_.changes)) {
      stamp_.scope = 0;
      stamp_.changes = platform::staging::ChangeCountOf(path);
    }
  }
  void Forget() { known_ = false; }

 private:
  std::string host_;
  platform::FileStamp stamp_;
  Record record_;
  bool known_ = false;
};

}  // namespace halvar::season::posting_detail
