// The sequence record beside a journal pair: 40 bytes, its mark, the three
// sequences and a check of them. A record of 32 bytes (an earlier build's)
// holds the first two alone.
#include "platform/journal_sequence.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <span>
#include <system_error>

#include "platform/file_staging.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::platform {
namespace fs = std::filesystem;

namespace {

// Packs three sequence numbers into a fixed 40-byte image with a mark and a check, and reads them
// back as Absent, Whole or Damaged. KeptSequenceRecord holds one descriptor open and rewrites the
// image in place at offset 0, while ReadSequenceRecord and RemoveSequenceRecord work from the
// journal's path alone. Writes and removals raise the change count before they touch the file.
constexpr char kMark[8] = {'H', 'A', 'L', 'S', 'E', 'Q', '0', '2'};
constexpr char kFirstMark[8] = {'H', 'A', 'L', 'S', 'E', 'Q', '0', '1'};
constexpr std::size_t kRecordSize = sizeof kMark + 4 * sizeof(std::uint64_t);
constexpr std::size_t kFirstRecordSize = sizeof kMark + 3 * sizeof(std::uint64_t);

// One-to-one in each word, so a changed sequence always changes the check.
std::uint64_t CheckOf(std::initializer_list<std::uint64_t> words) {
  // The rotation and the odd multiplier can both be undone, so no step loses bits. Each word runs
  // one more round, so {5, 4} and {5, 4, 0} go through different rounds; a 32-byte record must be
  // checked over two words.
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (std::uint64_t w : words) {
    h ^= w;
    h = ((h << 29) | (h >> 35)) * 0xBF58476D1CE4E5B9ull;
  }
  return h ^ (h >> 31);
}
std::uint64_t CheckOf(const JournalSequence& s) { return CheckOf({s.written, s.applied, s.writing}); }

// Numbers are copied in the machine's own byte order, at the offsets ReadSequenceRecord uses;
// change both together.
std::array<std::uint8_t, kRecordSize> Image(const JournalSequence& s) {
  std::array<std::uint8_t, kRecordSize> out{};
  const std::uint64_t check = CheckOf(s);
  std::memcpy(out.data(), kMark, sizeof kMark);
  std::memcpy(out.data() + 8, &s.written, 8);
  std::memcpy(out.data() + 16, &s.applied, 8);
  std::memcpy(out.data() + 24, &s.writing, 8);
  std::memcpy(out.data() + 32, &check, 8);
  return out;
}

void RemoveRecord(const fs::path& path) {
  staging::CountChange(path);
  std::error_code ec;
  if (fs::exists(path, ec)) ChangeNameKeepingListing(path, NameChange::Removed, [&] { return fs::remove(path, ec); });
}

}  // namespace

fs::path SequenceRecordPath(const fs::path& journal) {
  return journal.parent_path() / (journal.stem().string() + "-sequence" + journal.extension().string());
}

SequenceRecordRead ReadSequenceRecord(const fs::path& journal) {
  SequenceRecordRead read;
  const fs::path path = SequenceRecordPath(journal);
  std::error_code ec;
  if (!fs::exists(path, ec)) return read;
  // Set before the contents are looked at, so every early return below reports Damaged. The
  // sequences may already be filled in by then, so look at the state first.
  read.state = SequenceRecordState::Damaged;
  const auto contents = ReadWholeFile(path);
  if (!contents) return read;
  // The length is compared first, which keeps memcmp within the contents.
  const bool first = contents->size() == kFirstRecordSize && std::memcmp(contents->data(), kFirstMark, sizeof kFirstMark) == 0;
  if (!first && (contents->size() != kRecordSize || std::memcmp(contents->data(), kMark, sizeof kMark) != 0)) return read;
  std::uint64_t check = 0;
  std::memcpy(&read.sequence.written, contents->data() + 8, 8);
  std::memcpy(&read.sequence.applied, contents->data() + 16, 8);
  if (!first) std::memcpy(&read.sequence.writing, contents->data() + 24, 8);
  std::memcpy(&check, contents->data() + (first ? 24 : 32), 8);
  const std::uint64_t wanted =
      first ? CheckOf({read.sequence.written, read.sequence.applied}) : CheckOf(read.sequence);
  // A journal is applied only after it is written whole, so written 7 with applied 8 is refused
  // even when the check matches.
  if (check != wanted || read.sequence.applied > read.sequence.written) return read;
  read.state = SequenceRecordState::Whole;
  return read;
}

bool KeptSequenceRecord::Open(const fs::path& journal, JournalSequence start) {
  Close(false);
  path_ = SequenceRecordPath(journal);
  staging::CountChange(path_);
  std::error_code ec;
  const bool there = fs::exists(path_, ec);
  auto open = [&] { return (fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) >= 0; };
  // Only a missing record changes the folder's names; one already there is opened directly. It is
  // not truncated, so a 32-byte record grows to 40 at the write below.
  if (there ? !open() : !ChangeNameKeepingListing(path_, NameChange::Created, open)) {
    fd_ = -1;
    return false;
  }
  return Write(start);
}

bool KeptSequenceRecord::Write(JournalSequence sequence) {
  if (fd_ < 0) return false;
  staging::CountChange(path_);
  const auto image = Image(sequence);
  if (!WriteAt(fd_, 0, image)) return false;
  // Updated only after the write succeeds, so a failure leaves the last sequence written.
  sequence_ = sequence;
  return true;
}

void KeptSequenceRecord::Close(bool remove) {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  if (remove) RemoveRecord(path_);
  sequence_ = {};
}

void RemoveSequenceRecord(const fs::path& journal) { RemoveRecord(SequenceRecordPath(journal)); }

}  // namespace halvar::platform
