// The record kept beside a pair of journals, outside them: the sequence of
// the last journal written whole and of the last one applied. A journal that
// is damaged cannot tell its own sequence; the record tells whether it held a
// commit still to finish (the league is then damaged) or one already applied
// (it may go), so an older journal is never replayed over a newer commit.
#pragma once

#include <cstdint>
#include <filesystem>

namespace halvar::platform {

struct JournalSequence {
  std::uint64_t written = 0;  // the last journal written whole, its wait ended
  std::uint64_t applied = 0;  // the last journal whose changes are all in their files
  // The journal being written, when later than `written`: a journal of the
  // pair that is not whole then is that commit, cut off before it was named.
  std::uint64_t writing = 0;
};

enum class SequenceRecordState { Absent, Whole, Damaged };

struct SequenceRecordRead {
  SequenceRecordState state = SequenceRecordState::Absent;
  JournalSequence sequence;
};

// "Posting-sequence.jnl" beside "Posting.jnl".
std::filesystem::path SequenceRecordPath(const std::filesystem::path& journal);
SequenceRecordRead ReadSequenceRecord(const std::filesystem::path& journal);

// The record of the kept pair, open from one commit to the next. Each write is
// one write in place, with no wait of its own: after a kill the page cache
// holds it; after a power loss it may be older than the disk's files, which
// only makes a replay apply a whole journal again (harmless).
class KeptSequenceRecord {
 public:
  KeptSequenceRecord() = default;
  KeptSequenceRecord(const KeptSequenceRecord&) = delete;
  KeptSequenceRecord& operator=(const KeptSequenceRecord&) = delete;
  ~KeptSequenceRecord() { Close(false); }

  // Opens (or makes) the record of `journal`; false when it cannot be.
  bool Open(const std::filesystem::path& journal, JournalSequence start);
  bool IsOpen() const { return fd_ >= 0; }
  const JournalSequence& Sequence() const { return sequence_; }
  bool Write(JournalSequence sequence);
  // Closes it; with `remove` the file goes too (once no journal of the pair is left).
  void Close(bool remove);

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  JournalSequence sequence_;
};

// Removes the record of `journal` (a replay that has applied or let go of every journal).
void RemoveSequenceRecord(const std::filesystem::path& journal);

}  // namespace halvar::platform
