// The staged changes of an open file transaction, its journal and its commit.
#include "platform/file_transaction.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <system_error>
#include <vector>

#include "platform/file_staging.h"
#include "platform/files.h"
#include "platform/journal_sequence.h"
#include "platform/name_change_batch.h"
#include "platform/paths.h"
#include "platform/run_lock.h"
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
  std::map<std::uint64_t, std::string> patches;  // by offset, never overlapping (they may touch)
  // The patch the last write ended in, while no patch has been dropped since:
  // writes come mostly in order, and a walk down a large map misses the cache
  // at every step.
  std::map<std::uint64_t, std::string>::iterator lastWritten;
  bool lastKnown = false;
  // Once trimmed for the commit: the changed bytes, for the journal, and the
  // writes that bring the file to them.
  bool trimmed = false;
  // A journal patch is a piece of an apply patch, not a copy of its bytes;
  // an apply patch's bytes are in the commit's one buffer (`applyBytes`).
  struct JournalPiece {
    std::uint64_t offset = 0;
    std::size_t apply = 0, at = 0, size = 0;  // which apply patch, and where in it
  };
  struct ApplyPiece {
    std::uint64_t offset = 0;
    std::size_t at = 0, size = 0;  // in the commit's buffer
  };
  std::vector<JournalPiece> journalPatches;
  std::vector<ApplyPiece> applyPatches;
  bool writable = false;  // an open for writing found it writable
  std::FILE* reader = nullptr;
  std::uint64_t savedIn = 0;  // the savepoint whose undo holds this file's state
  // Every stretch written, in order: a reader keeping a copy looks at these alone.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> written;

  ~StagedFile() {
    if (reader) std::fclose(reader);
  }
};

}  // namespace staging

namespace {

using staging::StagedFile;

// The layer's changes, all and by file. Never reset: a stamp taken before a
// change must never match one after it.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
struct ChangeCounts {
  std::uint64_t all = 0;
  std::unordered_map<std::string, std::uint64_t, KeyHash, std::equal_to<>> byFile;
};
ChangeCounts gChanges;

// Counts a change to the file under `key` (a path already in its normal form:
// the commit's files are, and normalizing each costs more than the count).
void CountChangeOfKey(std::string_view key) {
  ++gChanges.all;
  auto it = gChanges.byFile.find(key);
  if (it == gChanges.byFile.end()) it = gChanges.byFile.emplace(std::string(key), 0).first;
  ++it->second;
}

// The two journal files, kept open from one commit to the next and written in
// turn. A commit's journal goes over the one of two commits back, whose changes
// the last commit's sync has put on the disk: so one wait a commit puts its
// journal, its new files and the last commit's changes on the disk together,
// and the changed files need no wait of their own. Up to two whole journals
// stay on the disk; the replay applies them oldest first (their patches are
// absolute bytes, so applying one again is harmless), and before any change
// made to a file outside a transaction both are marked spent.
// The files are kept rather than made and removed: on a file system without a
// journal of its own a new file's inode is looked for past every one freed in
// the last half minute, so a journal made and removed every game made each box
// and film file slower to create than the one before.
struct KeptJournal {
  fs::path path;
  std::string key;  // the path as counted
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
  std::uint64_t length = 0;    // the bytes the file holds
  std::uint64_t sequence = 0;  // of the whole journal it holds
  bool pending = false;        // it holds a whole journal not yet applied
  bool live = false;           // it holds a whole journal that has been applied
};

struct TransactionState;
void CloseJournals(TransactionState& s, bool remove);

// One change since the savepoint, to undo: the file's flags and length
// before it, and the bytes the staging held in its stretch then (the patches'
// bytes there; what no patch covered read from the disk, and goes back to
// it). A file first changed with nothing staged yet needs only its flags
// (`fresh`), and no later change of it is kept: the common case of a file
// this game alone touches. A whole rewrite keeps the patches it drops.
// The covered bytes go to one buffer the savepoints share, so that a step
// costs no allocation of its own: a game makes hundreds of them.
struct UndoStep {
  StagedFile* file = nullptr;
  bool fresh = false, whole = false;
  bool exists = false, replaced = false, changed = false;
  std::uint64_t length = 0;
  std::uint64_t from = 0, to = 0;  // the stretch changed
  // Its pieces in `UndoState::pieces`, or for `whole` its entry in `UndoState::dropped`.
  std::size_t first = 0, count = 0;
};

struct UndoPiece {
  std::uint64_t offset = 0;
  std::size_t at = 0, size = 0;  // in `UndoState::bytes`
};

struct UndoState {
  std::vector<UndoStep> steps;
  std::vector<UndoPiece> pieces;
  std::string bytes;
  std::vector<std::map<std::uint64_t, std::string>> dropped;  // the patches whole rewrites dropped
  // Kept capacity: cleared, never freed, from one savepoint to the next.
  void Clear() {
    steps.clear();
    pieces.clear();
    bytes.clear();
    dropped.clear();
  }
};

struct TransactionState {
  bool open = false;
  std::uint64_t serial = 0;  // raised by every opening and dropping, never reset
  std::map<std::string, std::unique_ptr<StagedFile>, std::less<>> files;
  // The savepoint: its number (0 for none, never used again) and the state of
  // each file changed since, to go back to.
  std::uint64_t savepoint = 0;
  std::uint64_t savepoints = 0;
  // The last roll-back: the serial before and after it, and its mark.
  struct RollBack {
    std::uint64_t from = 0, to = 0, savepoint = 0;
  } rolledBack;
  UndoState undo;
  std::array<KeptJournal, 2> journals;
  int last = -1;  // the slot of the last commit's journal
  // Which journal of the pair was last written whole and which last applied,
  // kept outside them: open while the pair is.
  KeptSequenceRecord record;
  // The last commit's changed files, open until a wait has put them on the
  // disk, and the folders where it made names.
  std::vector<std::FILE*> unsynced;
  std::vector<fs::path> unsyncedFolders;
  // Bytes laid end to end, whose memory serves from one commit to the next.
  struct Buffer {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0, capacity = 0;
    // `n` more bytes at the end, left as they are: every one is written before
    // it is read. Those before are kept; a pointer into them may not be.
    char* Grow(std::size_t n) {
      if (size + n > capacity) {
        const std::size_t wanted = std::max(size + n, 2 * capacity);
        std::unique_ptr<char[]> more(new char[wanted]);
        if (size > 0) std::memcpy(more.get(), bytes.get(), size);
        bytes = std::move(more);
        capacity = wanted;
      }
      size += n;
      return bytes.get() + size - n;
    }
    std::string_view View(std::size_t at, std::size_t n) const { return {bytes.get() + at, n}; }
  };
  // The runs every trimmed file was read in, as the commit leaves them: its
  // writes take their bytes in place.
  Buffer applyBytes;
  // The journal's body, whose memory serves from one commit to the next.
  Buffer journalBody;
  // The files the commit wrote beside their places, and kept open for the sync.
  std::vector<fs::path> besideWritten;
  std::vector<std::FILE*> besideOpen;
  // The folders of the files written beside, each once: made sure of at the
  // first, whose file is kept open for the sync.
  std::vector<fs::path> besideFolders;
  // The failure seam.
  std::uint64_t writes = 0;
  std::uint64_t failAt = 0;
  bool failLater = false;
  // A run that only reads: the transaction stays open and nothing is written.
  bool held = false;
  bool heldReplays = false;  // while held, journals are replayed on the disk all the same

  TransactionState() = default;
  TransactionState(const TransactionState&) = delete;
  TransactionState& operator=(const TransactionState&) = delete;
  ~TransactionState() { CloseJournals(*this, true); }
};

TransactionState& State() {
  static TransactionState state;
  return state;
}

// Whether `text` is in its normal form already: names that are neither "."
// nor "..", apart by single separators, with no separator at the end.
bool PlainlyNormal(std::string_view text) {
  if (text.empty()) return false;
  std::size_t i = text[0] == '/' ? 1 : 0;
  if (i == text.size()) return false;
  while (true) {
    const std::size_t cut = text.find('/', i);
    const std::string_view name = text.substr(i, cut == std::string_view::npos ? std::string_view::npos : cut - i);
    if (name.empty() || name == "." || name == "..") return false;
    if (cut == std::string_view::npos) return true;
    i = cut + 1;
  }
}

// Every look-up of a staged file goes through here, most with a path built
// normal already: only the others are normalized.
std::string Key(const fs::path& path) {
  if (PlainlyNormal(path.native())) return path.native();
  return path.lexically_normal().string();
}

// Calls `use` with the key of `path`, built only when the path is not normal.
template <class Use>
decltype(auto) WithKey(const fs::path& path, Use use) {
  if (PlainlyNormal(path.native())) return use(std::string_view(path.native()));
  const std::string normal = path.lexically_normal().string();
  return use(std::string_view(normal));
}

void DropStaged() {
  staging::CountChange();
  ++State().serial;
  State().undo.Clear();
  State().savepoint = 0;
  State().files.clear();
  State().open = State().held;
}

// The first patch of `f` that starts after `offset`.
std::map<std::uint64_t, std::string>::iterator PatchAfter(StagedFile& f, std::uint64_t offset) {
  if (f.lastKnown && f.lastWritten->first <= offset) {
    const auto next = std::next(f.lastWritten);
    if (next == f.patches.end() || next->first > offset) return next;
  }
  return f.patches.upper_bound(offset);
}

// Keeps what a change of [from, to) of `f` (or of all of it, `whole`) is
// about to overwrite, while a savepoint is set. `after`, when given, is
// PatchAfter(f, from): the write looks it up anyway.
void SaveForUndo(StagedFile& f, std::uint64_t from, std::uint64_t to, bool whole = false,
                 const std::map<std::uint64_t, std::string>::iterator* after = nullptr) {
  TransactionState& s = State();
  if (s.savepoint == 0 || f.savedIn == s.savepoint) return;
  UndoStep& step = s.undo.steps.emplace_back();
  step.file = &f;
  step.exists = f.exists;
  step.replaced = f.replaced;
  step.changed = f.changed;
  step.length = f.length;
  if (f.patches.empty() && !f.replaced) {
    step.fresh = true;
    f.savedIn = s.savepoint;
    return;
  }
  step.whole = whole;
  if (whole) {
    step.first = s.undo.dropped.size();
    s.undo.dropped.push_back(std::move(f.patches));  // the rewrite drops them
    f.patches.clear();
    f.lastKnown = false;
    return;
  }
  step.from = from;
  step.to = to;
  step.first = s.undo.pieces.size();
  auto it = after ? *after : PatchAfter(f, from);
  if (it != f.patches.begin()) --it;
  for (; it != f.patches.end() && it->first < to; ++it) {
    const std::uint64_t start = std::max(from, it->first);
    const std::uint64_t end = std::min(to, it->first + it->second.size());
    if (start >= end) continue;
    const auto size = static_cast<std::size_t>(end - start);
    s.undo.pieces.push_back({start, s.undo.bytes.size(), size});
    s.undo.bytes.append(it->second, static_cast<std::size_t>(start - it->first), size);
  }
  step.count = s.undo.pieces.size() - step.first;
}

// Drops what the patches of `f` hold in [from, to): the disk's bytes show there again.
void Uncover(StagedFile& f, std::uint64_t from, std::uint64_t to) {
  if (from >= to) return;
  f.lastKnown = false;
  auto it = f.patches.upper_bound(from);
  if (it != f.patches.begin() && std::prev(it)->first + std::prev(it)->second.size() > from) --it;
  std::vector<std::pair<std::uint64_t, std::string>> kept;
  while (it != f.patches.end() && it->first < to) {
    const std::uint64_t start = it->first, end = start + it->second.size();
    if (start < from) kept.emplace_back(start, it->second.substr(0, static_cast<std::size_t>(from - start)));
    if (end > to) kept.emplace_back(to, it->second.substr(static_cast<std::size_t>(to - start)));
    it = f.patches.erase(it);
  }
  for (auto& piece : kept) f.patches.emplace(std::move(piece));
}

// --- journal ---------------------------------------------------------------------

// A journal of the first kind holds every file's bytes; the second may name a
// new file written whole beside its place, under its name and `kBesideSuffix`,
// and moved there by the commit. The third, one of the pair written in turn,
// carries its sequence number, a check of its bytes and of each file written
// beside (a wait cut off by a power loss may have put some of them on the disk
// and not others), and ends in them: END!, the sequence, the length, the check.
// The fourth is the third with a cheaper check (`Check`; the third's is
// `LaneCheck`): the new files are long, and every byte of them is checked.
// The fifth is the fourth with each file named relative to the journal's
// folder, so a league moved or copied with a journal pending is mended where
// it now lies; the earlier kinds name files by their full host paths.
// A spent journal's mark is zero but for its last byte, which keeps the kind;
// the rest stays whole, so its sequence still tells what was applied last.
constexpr char kMagic[8] = {'H', 'A', 'L', 'J', 'R', 'N', 'L', '5'};
constexpr char kFourthMagic[8] = {'H', 'A', 'L', 'J', 'R', 'N', 'L', '4'};
constexpr char kThirdMagic[8] = {'H', 'A', 'L', 'J', 'R', 'N', 'L', '3'};
constexpr char kSecondMagic[8] = {'H', 'A', 'L', 'J', 'R', 'N', 'L', '2'};
constexpr char kFirstMagic[8] = {'H', 'A', 'L', 'J', 'R', 'N', 'L', '1'};
constexpr std::uint8_t kSpent[8] = {0, 0, 0, 0, 0, 0, 0, '5'};
constexpr std::string_view kBesideSuffix = ".posting-new";
enum class EntryKind : std::uint8_t { Patched = 0, Replaced = 1, Beside = 2 };
constexpr char kEnd[4] = {'E', 'N', 'D', '!'};
constexpr std::size_t kThirdTail = sizeof kEnd + 3 * sizeof(std::uint64_t);

// Feeds `n` zero bytes to a check, as the gaps of a staged file read.
template <class Checker>
void AddZerosTo(Checker& c, std::uint64_t n) {
  static constexpr unsigned char kZeros[4096] = {};
  for (; n > 0;) {
    const auto step = static_cast<std::size_t>(std::min<std::uint64_t>(n, sizeof kZeros));
    c.Add(kZeros, step);
    n -= step;
  }
}

// The check of a journal of the third kind, kept to replay one an earlier
// build left: words go to four lanes in turn, two multiplies each.
class LaneCheck {
 public:
  void Add(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    length_ += n;
    while (fill_ > 0 && n > 0) {
      word_ |= static_cast<std::uint64_t>(*p++) << (8 * fill_++);
      --n;
      if (fill_ == 8) TakeWord();
    }
    for (; n >= 8 && (words_ & 3) != 0; p += 8, n -= 8) {
      std::memcpy(&word_, p, 8);
      TakeWord();
    }
    if (n >= 32) {
      std::uint64_t h0 = lanes_[0], h1 = lanes_[1], h2 = lanes_[2], h3 = lanes_[3];
      for (; n >= 32; p += 32, n -= 32, words_ += 4) {
        std::uint64_t w[4];
        std::memcpy(w, p, 32);
        h0 = Step(h0, w[0]);
        h1 = Step(h1, w[1]);
        h2 = Step(h2, w[2]);
        h3 = Step(h3, w[3]);
      }
      lanes_[0] = h0, lanes_[1] = h1, lanes_[2] = h2, lanes_[3] = h3;
    }
    for (; n >= 8; p += 8, n -= 8) {
      std::memcpy(&word_, p, 8);
      TakeWord();
    }
    for (; n > 0; --n) word_ |= static_cast<std::uint64_t>(*p++) << (8 * fill_++);
  }
  void AddZeros(std::uint64_t n) { AddZerosTo(*this, n); }
  std::uint64_t Value() const {
    std::uint64_t h = (word_ * 0x9E3779B97F4A7C15ull) ^ (length_ * 0xC2B2AE3D27D4EB4Full);
    for (std::uint64_t lane : lanes_) h = Step(h, lane);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 32);
  }

 private:
  static std::uint64_t Step(std::uint64_t h, std::uint64_t w) {
    h ^= w * 0x87C37B91114253D5ull;
    return ((h << 31) | (h >> 33)) * 0x4CF5AD432745937Full;
  }
  void TakeWord() {
    std::uint64_t& lane = lanes_[words_++ & 3];
    lane = Step(lane, word_);
    word_ = 0;
    fill_ = 0;
  }
  std::uint64_t lanes_[4] = {0x6A09E667F3BCC909ull, 0xBB67AE8584CAA73Bull, 0x3C6EF372FE94F82Bull, 0xA54FF53A5F1D36F1ull};
  std::uint64_t word_ = 0, length_ = 0, words_ = 0;
  unsigned fill_ = 0;
};

// A quick check of bytes fed in pieces: whether a journal or a file beside is
// the one that was written, not what a cut left. Words go to eight lanes in
// turn, one multiply each, so the long files beside cost little; each step
// is one-to-one in the word and in the lane, so any one changed word changes
// the check. A piece's bytes short of a whole block wait in `block_`, so
// the value does not depend on how the bytes were cut into pieces.
class Check {
 public:
  void Add(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    length_ += n;
    if (held_ > 0) {
      const std::size_t take = std::min(n, kBlock - held_);
      std::memcpy(block_ + held_, p, take);
      held_ += take;
      p += take;
      n -= take;
      if (held_ < kBlock) return;
      Blocks(block_, 1);
      held_ = 0;
    }
    const std::size_t whole = n / kBlock;
    if (whole > 0) Blocks(p, whole);
    p += whole * kBlock;
    n -= whole * kBlock;
    if (n > 0) std::memcpy(block_, p, n);
    held_ = n;
  }
  void AddZeros(std::uint64_t n) { AddZerosTo(*this, n); }
  std::uint64_t Value() const {
    std::uint64_t lanes[kLanes];
    std::memcpy(lanes, lanes_, sizeof lanes);
    // The last words, the final one filled out with zeros (the length tells them apart).
    unsigned char last[kBlock] = {};
    std::memcpy(last, block_, held_);
    for (std::size_t i = 0; i * 8 < held_; ++i) {
      std::uint64_t w = 0;
      std::memcpy(&w, last + 8 * i, 8);
      lanes[i] = Step(lanes[i], w);
    }
    std::uint64_t h = length_ * 0xC2B2AE3D27D4EB4Full;
    for (std::uint64_t lane : lanes) h = Step(h, lane);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    h *= 0x94D049BB133111EBull;
    return h ^ (h >> 29);
  }

 private:
  static constexpr std::size_t kLanes = 8, kBlock = 8 * kLanes;
  static std::uint64_t Step(std::uint64_t h, std::uint64_t w) {
    h ^= w;
    return ((h << 29) | (h >> 35)) * 0x9E3779B97F4A7C15ull;
  }
  // Each lane in a register of its own: spelled out, as a loop over them kept them in memory.
  void Blocks(const unsigned char* p, std::size_t count) {
    std::uint64_t h0 = lanes_[0], h1 = lanes_[1], h2 = lanes_[2], h3 = lanes_[3];
    std::uint64_t h4 = lanes_[4], h5 = lanes_[5], h6 = lanes_[6], h7 = lanes_[7];
    auto word = [](const unsigned char* at) {
      std::uint64_t w;
      std::memcpy(&w, at, 8);
      return w;
    };
    for (; count > 0; --count, p += kBlock) {
      h0 = Step(h0, word(p));
      h1 = Step(h1, word(p + 8));
      h2 = Step(h2, word(p + 16));
      h3 = Step(h3, word(p + 24));
      h4 = Step(h4, word(p + 32));
      h5 = Step(h5, word(p + 40));
      h6 = Step(h6, word(p + 48));
      h7 = Step(h7, word(p + 56));
    }
    lanes_[0] = h0, lanes_[1] = h1, lanes_[2] = h2, lanes_[3] = h3;
    lanes_[4] = h4, lanes_[5] = h5, lanes_[6] = h6, lanes_[7] = h7;
  }
  std::uint64_t lanes_[kLanes] = {0x6A09E667F3BCC908ull, 0xBB67AE8584CAA73Bull, 0x3C6EF372FE94F82Bull,
                                  0xA54FF53A5F1D36F1ull, 0x510E527FADE682D1ull, 0x9B05688C2B3E6C1Full,
                                  0x1F83D9ABFB41BD6Bull, 0x5BE0CD19137E2179ull};
  std::uint64_t length_ = 0;
  unsigned char block_[kBlock] = {};
  std::size_t held_ = 0;
};

// The check a journal of `kind` (the third or later) was written with.
template <class Bytes>
std::uint64_t CheckOf(int kind, const Bytes& add) {
  if (kind == 3) {
    LaneCheck c;
    add(c);
    return c.Value();
  }
  Check c;
  add(c);
  return c.Value();
}

// A journal is laid out in the kept buffer: a piece costs a copy, not a call.
void PutBytes(TransactionState::Buffer& out, std::string_view bytes) {
  if (!bytes.empty()) std::memcpy(out.Grow(bytes.size()), bytes.data(), bytes.size());
}

template <class T>
void Put(TransactionState::Buffer& out, T value) {
  std::memcpy(out.Grow(sizeof(T)), &value, sizeof(T));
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

bool TakeBytes(const std::string& in, std::size_t& pos, std::size_t n, std::string_view& out) {
  if (in.size() - pos < n) return false;
  out = std::string_view(in).substr(pos, n);
  pos += n;
  return true;
}

// One file of a journal: what the commit does to it.
struct JournalFile {
  std::string path;  // the host path (a relative name is resolved against the journal's folder)
  bool namedInFull = false;  // the journal named it by its full host path (an earlier kind)
  bool replaced = false;
  bool beside = false;  // written whole beside its place: only moved
  bool besideJustWritten = false;  // by this commit, not read from a journal: it is there
  std::uint64_t length = 0;
  std::uint64_t check = 0;  // of a file beside, in a journal of the third kind or later
  // Views of bytes that outlive the apply: the journal's contents read back,
  // or the commit's staged patches and its buffer.
  std::vector<std::pair<std::uint64_t, std::string_view>> patches;
};

struct Journal {
  int kind = 0;
  std::uint64_t sequence = 0;  // 0 for the first two kinds, which came one at a time
  std::vector<JournalFile> files;
};

// The kind a journal's mark (whole or spent) tells: the third or later, else the second.
int KindOf(const std::string& in) {
  if (in.size() < sizeof kMagic) return 2;
  const char last = in[sizeof kMagic - 1];
  return last >= '3' && last <= '5' ? last - '0' : 2;
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// How a journal of the fifth kind names `path`: relative to `folder`, the
// journal's, where the two can be related.
std::string NameInJournal(const std::string& path, const fs::path& folder) {
  const fs::path relative = fs::path(path).lexically_relative(folder);
  return relative.empty() ? path : relative.string();
}

// The host path of a name read from a journal in `folder`.
std::string PathFromJournal(std::string name, const fs::path& folder, int journalKind) {
  if (journalKind < 5 || fs::path(name).is_absolute()) return name;
  return (folder / name).lexically_normal().string();
}

// The entries of a journal's body from `pos` on, as far as they go whole; false
// when one is cut off or damaged. `folder` is the journal's.
bool DecodeEntries(const std::string& in, std::size_t& pos, int journalKind, const fs::path& folder,
                   std::vector<JournalFile>& files) {
  std::uint32_t count = 0;
  if (!Take(in, pos, count)) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    JournalFile f;
    std::uint32_t pathLength = 0, patches = 0;
    std::uint8_t kind = 0;
    if (!Take(in, pos, pathLength) || !TakeBytes(in, pos, pathLength, f.path) || !Take(in, pos, kind) ||
        !Take(in, pos, f.length) || !Take(in, pos, patches))
      return false;
    if (journalKind > 1 && kind > static_cast<std::uint8_t>(EntryKind::Beside)) return false;
    f.namedInFull = journalKind < 5 || fs::path(f.path).is_absolute();
    f.path = PathFromJournal(std::move(f.path), folder, journalKind);
    f.beside = journalKind > 1 && kind == static_cast<std::uint8_t>(EntryKind::Beside);
    f.replaced = kind != 0 && !f.beside;
    if (f.beside && patches != 0) return false;
    if (f.beside && journalKind >= 3 && !Take(in, pos, f.check)) return false;
    for (std::uint32_t k = 0; k < patches; ++k) {
      std::uint64_t offset = 0;
      std::uint32_t size = 0;
      std::string_view bytes;
      if (!Take(in, pos, offset) || !Take(in, pos, size) || !TakeBytes(in, pos, size, bytes)) return false;
      f.patches.emplace_back(offset, bytes);
    }
    files.push_back(std::move(f));
  }
  return true;
}

// A complete journal found in `folder`; false for one cut off, damaged or spent.
bool DecodeJournal(const std::string& in, const fs::path& folder, Journal& journal) {
  if (in.size() < sizeof kMagic + sizeof kEnd + 8) return false;
  if (std::memcmp(in.data(), kMagic, sizeof kMagic) == 0) journal.kind = 5;
  else if (std::memcmp(in.data(), kFourthMagic, sizeof kMagic) == 0) journal.kind = 4;
  else if (std::memcmp(in.data(), kThirdMagic, sizeof kMagic) == 0) journal.kind = 3;
  else if (std::memcmp(in.data(), kSecondMagic, sizeof kMagic) == 0) journal.kind = 2;
  else if (std::memcmp(in.data(), kFirstMagic, sizeof kMagic) == 0) journal.kind = 1;
  else return false;
  std::size_t tail = 0;
  std::uint64_t total = 0;
  if (journal.kind >= 3) {
    if (in.size() < sizeof kMagic + kThirdTail) return false;
    tail = in.size() - kThirdTail;
    std::uint64_t check = 0;
    std::memcpy(&journal.sequence, in.data() + tail + sizeof kEnd, 8);
    std::memcpy(&total, in.data() + tail + sizeof kEnd + 8, 8);
    std::memcpy(&check, in.data() + tail + sizeof kEnd + 16, 8);
    if (total != in.size()) return false;
    if (CheckOf(journal.kind, [&](auto& c) { c.Add(in.data() + sizeof kMagic, in.size() - sizeof kMagic - 8); }) != check)
      return false;
  } else {
    tail = in.size() - sizeof kEnd - 8;
    std::memcpy(&total, in.data() + tail + sizeof kEnd, 8);
    if (total != in.size()) return false;
  }
  if (std::memcmp(in.data() + tail, kEnd, sizeof kEnd) != 0) return false;
  std::size_t pos = sizeof kMagic;
  return DecodeEntries(in, pos, journal.kind, folder, journal.files) && pos == tail;
}

// The sequence of a journal of the third kind or later marked spent, its
// bytes after the mark as they were written; 0 for any other contents.
std::uint64_t SpentSequence(const std::string& in) {
  if (in.size() < sizeof kMagic + kThirdTail) return 0;
  for (std::size_t i = 0; i + 1 < sizeof kMagic; ++i)
    if (in[i] != 0) return 0;
  const int kind = KindOf(in);
  if (kind < 3) return 0;
  const std::size_t tail = in.size() - kThirdTail;
  std::uint64_t sequence = 0, total = 0, check = 0;
  std::memcpy(&sequence, in.data() + tail + sizeof kEnd, 8);
  std::memcpy(&total, in.data() + tail + sizeof kEnd + 8, 8);
  std::memcpy(&check, in.data() + tail + sizeof kEnd + 16, 8);
  if (total != in.size() || std::memcmp(in.data() + tail, kEnd, sizeof kEnd) != 0) return 0;
  if (CheckOf(kind, [&](auto& c) { c.Add(in.data() + sizeof kMagic, in.size() - sizeof kMagic - 8); }) != check)
    return 0;
  return sequence;
}

// What a pair of journal files holds: the sequence of the last journal marked
// spent (its changes, and every earlier journal's, are on the disk), and
// whether a whole journal is one to apply, being later than that. A journal
// of the first two kinds came alone and has no sequence: it is always applied.
struct PairState {
  std::uint64_t lastSpent = 0;
  std::uint64_t highest = 0;  // of every journal of the pair, spent or whole
};
PairState StateOfPair(const std::array<std::optional<std::string>, 2>& contents, const fs::path& folder) {
  PairState state;
  for (const auto& c : contents) {
    if (!c) continue;
    state.lastSpent = std::max(state.lastSpent, SpentSequence(*c));
    Journal j;
    if (DecodeJournal(*c, folder, j)) state.highest = std::max(state.highest, j.sequence);
  }
  state.highest = std::max(state.highest, state.lastSpent);
  return state;
}
bool ToApply(const Journal& j, const PairState& pair) { return j.kind < 3 || j.sequence > pair.lastSpent; }

fs::path BesidePath(const fs::path& path) {
  fs::path beside = path;
  beside += std::string(kBesideSuffix);
  return beside;
}

// The second file of the pair: "Posting.jnl" goes with "Posting-2.jnl".
fs::path PartnerPath(const fs::path& journal) {
  return journal.parent_path() / (journal.stem().string() + "-2" + journal.extension().string());
}

// What a replay makes of a pair, weighed against the sequence record beside
// it: the journals to apply (their places in the pair, oldest first), or the
// damage that keeps it from applying any. `whole[i]` tells whether the
// journal in place i is whole (decoded, later than the last spent, and what it
// wrote beside is there), with its sequence in `sequence[i]`.
//
// Journals are applied down from the newest known, as long as each next older
// one is whole: an older journal applied with the one after it missing would
// put the older commit's bytes back over the newer. With no record (a league
// of an earlier build) every whole journal is applied, as before. The record
// naming a journal written and not applied that is whole no more is damage:
// its commit may have reached some files and not others.
// A run that only reads lays over the journals the record names written
// alone: a journal whole on the disk but not yet named is a commit its writer
// is still waiting for the disk on (or was killed in that wait). Such a commit
// is no one's until it is named, so should it be lost no reader has shown it.
enum class PairReader { Writer, Reader };

struct PairVerdict {
  std::vector<std::size_t> apply;
  JournalDamage damage;
  bool recordDamaged = false;  // the record could not be read: the journals alone told what to apply
  // The place of a journal that holds no whole commit, beside the one the
  // record names written last, while the record says a later one was being
  // written: that commit, cut off before it was named (while it was written,
  // or while its writer waited for the disk, and damaged since). 2: none.
  std::size_t unfinished = 2;
};

PairVerdict WeighPair(const fs::path& journal, const std::array<const std::string*, 2>& contents,
                      const std::array<bool, 2>& whole, const std::array<std::uint64_t, 2>& sequence,
                      const PairState& pair, PairReader reader = PairReader::Writer) {
  PairVerdict v;
  std::array<std::size_t, 2> order{0, 1};
  if (sequence[1] < sequence[0]) std::swap(order[0], order[1]);
  const SequenceRecordRead record = ReadSequenceRecord(journal);
  const std::array<fs::path, 2> paths{journal, PartnerPath(journal)};
  if (record.state == SequenceRecordState::Absent) {
    for (std::size_t i : order)
      if (whole[i]) v.apply.push_back(i);
    return v;
  }
  if (record.state == SequenceRecordState::Damaged) {
    v.recordDamaged = true;
    // Without it, one whole journal beside one that is not cannot be told
    // from an older commit beside a newer one damaged.
    const bool anyWhole = whole[0] || whole[1];
    for (std::size_t i = 0; i < 2; ++i)
      if (anyWhole && !whole[i] && contents[i] && SpentSequence(*contents[i]) == 0 && !contents[i]->empty()) {
        v.damage.kind = JournalDamage::Kind::Record;
        v.damage.file = SequenceRecordPath(journal);
        return v;
      }
    for (std::size_t i : order)
      if (whole[i]) v.apply.push_back(i);
    return v;
  }
  const JournalSequence& known = record.sequence;
  if (known.written > std::max(known.applied, pair.lastSpent)) {
    bool found = false;
    for (std::size_t i = 0; i < 2; ++i) found = found || (whole[i] && sequence[i] == known.written);
    if (!found) {
      // The place that does not hold a whole journal, the other's being whole.
      std::size_t at = 0;
      if (whole[0] && !whole[1]) at = 1;
      else if (!whole[0] && !whole[1] && !contents[0] && contents[1]) at = 1;
      v.damage.kind = JournalDamage::Kind::Journal;
      v.damage.file = paths[at];
      v.damage.sequence = known.written;
      return v;
    }
  }
  if (known.writing > known.written) {
    // The commit being written went over the place that does not hold the
    // last one written (whole, or spent since); a pair holding neither was
    // new, and its first journal goes in the first place.
    auto holdsWritten = [&](std::size_t i) {
      return known.written != 0 && ((whole[i] && sequence[i] == known.written) ||
                                    (contents[i] && SpentSequence(*contents[i]) == known.written));
    };
    const std::size_t writing = holdsWritten(0) ? 1 : 0;
    if (!whole[writing] && contents[writing]) v.unfinished = writing;
  }
  std::uint64_t top = known.written;
  for (std::size_t i = 0; i < 2 && reader == PairReader::Writer; ++i)
    if (whole[i]) top = std::max(top, sequence[i]);
  std::vector<std::size_t> chain;
  for (std::uint64_t want = top; want > pair.lastSpent; --want) {
    const auto it = std::find_if(order.begin(), order.end(),
                                 [&](std::size_t i) { return whole[i] && sequence[i] == want; });
    if (it == order.end()) break;
    chain.insert(chain.begin(), *it);
  }
  v.apply = std::move(chain);
  return v;
}

// Whether every file a journal of the third kind or later wrote beside is whole: the
// one written (its check agrees) or moved to its place already. One that is not
// means the journal's wait was cut off, so none of its changes has been made.
bool BesideFilesWhole(const Journal& journal) {
  if (journal.kind < 3) return true;
  for (const JournalFile& f : journal.files) {
    if (!f.beside) continue;
    const fs::path beside = BesidePath(f.path);
    std::error_code ec;
    if (!fs::exists(beside, ec)) {
      if (fs::is_regular_file(f.path, ec)) continue;
      return false;
    }
    const auto contents = ReadWholeFile(beside);
    if (!contents) return false;
    if (contents->size() != f.length ||
        CheckOf(journal.kind, [&](auto& c) { c.Add(contents->data(), contents->size()); }) != f.check)
      return false;
  }
  return true;
}

// Removes the files a journal that is not whole (cut off or spent) wrote beside
// their places: its body is read as far as it goes whole. Only names with the
// suffix are removed, so stale entries of an older journal do no harm.
// A file a whole journal names beside (`keep`) is its, and stays.
void RemoveBesideFiles(const std::string& in, const fs::path& folder, const std::vector<std::string>& keep = {}) {
  std::vector<JournalFile> files;
  std::size_t pos = sizeof kMagic;
  DecodeEntries(in, pos, KindOf(in), folder, files);
  for (const JournalFile& f : files) {
    if (!f.beside || std::find(keep.begin(), keep.end(), f.path) != keep.end()) continue;
    const fs::path beside = BesidePath(f.path);
    CountChangeOfKey(beside.native());
    std::error_code ec;
    if (fs::exists(beside, ec)) ChangeNameKeepingListing(beside, NameChange::Removed, [&] { return fs::remove(beside, ec); });
  }
}

// Once a writer's replay has applied or let go of every journal of the pair,
// no file beside in the journal's folder is any commit's: those a journal
// damaged past reading named are found by their suffix. Plain files of that
// folder alone, never a link or a subfolder; the writer holds the league.
void RemoveOrphanedBesideFiles(const fs::path& folder) {
  std::vector<fs::path> left;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= kBesideSuffix.size() || !name.ends_with(kBesideSuffix)) continue;
    std::error_code look;
    if (it->symlink_status(look).type() == fs::file_type::regular) left.push_back(it->path());
  }
  for (const fs::path& beside : left) {
    CountChangeOfKey(beside.native());
    std::error_code gone;
    ChangeNameKeepingListing(beside, NameChange::Removed, [&] { return fs::remove(beside, gone); });
  }
}

// Waits until the data of every file in `fds` and the names made in
// `folders` are on the disk: every file's writes are started first, so the
// waits overlap, then each file and folder is waited for in turn. Not a sync
// of the whole file system: that waits for every other program's writes too
// (a trade took 300 ms on a busy disk). Nothing while the syncs are off.
bool SyncTogether(const std::vector<int>& fds, const std::vector<fs::path>& folders) {
  if (!staging::DiskSyncOn()) return true;
  for (int fd : fds) staging::StartWritingToDisk(fd);
  for (int fd : fds)
    if (!staging::SyncDataToDisk(fd)) return false;
  // A folder is named once for each name made in it (a batch makes a few
  // hundred in the league's): one sync puts all of its names on the disk.
  std::vector<const fs::path*> synced;
  for (const fs::path& folder : folders) {
    if (std::any_of(synced.begin(), synced.end(), [&](const fs::path* done) { return *done == folder; })) continue;
    if (!SyncFolder(folder)) return false;
    synced.push_back(&folder);
  }
  return true;
}

void CloseUnsynced(TransactionState& s) {
  for (std::FILE* f : s.unsynced) std::fclose(f);
  s.unsynced.clear();
  s.unsyncedFolders.clear();
}

// Puts the last commit's changes on the disk; false when the wait fails.
bool SyncUnsynced(TransactionState& s) {
  if (s.unsynced.empty() && s.unsyncedFolders.empty()) return true;
  std::vector<int> fds;
  for (std::FILE* f : s.unsynced) fds.push_back(fileno(f));
  const bool ok = SyncTogether(fds, s.unsyncedFolders);
  if (ok) CloseUnsynced(s);
  return ok;
}

// Marks the applied journals spent, once the changes they could redo are on
// the disk; with the marks on the disk too, no replay can bring them back over a
// later change. False when a wait or a write fails: they stay as they are.
// The slots go in their order, whichever holds the later journal: a stop
// between the two leaves the earlier one whole, and the replay passes over it
// by its sequence (`ToApply`). Each mark is a counted write.
bool MarkAppliedSpent(TransactionState& s) {
  if (!s.journals[0].live && !s.journals[1].live) return SyncUnsynced(s);
  if (!SyncUnsynced(s)) return false;
  bool ok = true;
  for (KeptJournal& k : s.journals) {
    if (k.fd < 0 || !k.live) continue;
    CountChangeOfKey(k.key);
    if (!staging::CountDiskWrite() || !WriteAt(k.fd, 0, kSpent) || !staging::SyncDataToDisk(k.fd)) {
      ok = false;
      continue;
    }
    k.live = false;
  }
  return ok;
}

// Closes the kept journals; with `remove` both go once neither is pending
// nor live (an applied one is marked spent first, so should the removal be
// lost, what comes back is a spent journal). While one stays, so does the
// other: a spent one tells by its sequence which journals are applied.
void CloseJournals(TransactionState& s, bool remove) {
  if (remove) MarkAppliedSpent(s);
  CloseUnsynced(s);
  bool removable = remove;
  for (const KeptJournal& k : s.journals)
    if (k.fd >= 0 && (k.pending || k.live)) removable = false;
  bool anyKept = false;
  for (KeptJournal& k : s.journals) {
    if (k.fd < 0) continue;
    anyKept = true;
    if (removable) {
      struct stat st {};
      CountChangeOfKey(k.key);
      if (::stat(k.path.c_str(), &st) == 0 && st.st_dev == k.device && st.st_ino == k.inode) ::unlink(k.path.c_str());
    }
    ::close(k.fd);
    k = KeptJournal{};
  }
  // The record goes with the journals, after them: a stop between leaves it
  // alone, and the next pair numbers its journals above it.
  s.record.Close(removable && anyKept);
  s.last = -1;
}

// Whether `journal` names the first of the kept pair (and neither was put in
// its place by someone else).
bool IsKept(const fs::path& journal) {
  TransactionState& s = State();
  if (s.journals[0].fd < 0 || s.journals[0].path != journal) return false;
  for (const KeptJournal& k : s.journals) {
    struct stat st {};
    if (k.fd < 0 || ::stat(k.path.c_str(), &st) != 0 || st.st_dev != k.device || st.st_ino != k.inode) {
      CloseJournals(s, false);  // removed or replaced: the paths are not ours
      return false;
    }
  }
  return true;
}

bool AnyPending() { return State().journals[0].pending || State().journals[1].pending; }

// The contents of the pair of `journal` (nullopt for a file not there or not read).
std::array<std::optional<std::string>, 2> ReadPair(const fs::path& journal) {
  std::array<std::optional<std::string>, 2> contents;
  const std::array<fs::path, 2> paths{journal, PartnerPath(journal)};
  for (std::size_t i = 0; i < paths.size(); ++i) {
    std::error_code ec;
    if (fs::is_regular_file(paths[i], ec)) contents[i] = ReadWholeFile(paths[i]);
  }
  return contents;
}

// Whether the pair of `journal` holds a whole journal still to apply (one cut
// off, spent, or older than one marked spent does not count), or is damaged:
// either way no commit may write over it.
bool PairHoldsJournalToApply(const fs::path& journal, const std::array<std::optional<std::string>, 2>& contents) {
  const fs::path folder = FolderOf(journal);
  const PairState pair = StateOfPair(contents, folder);
  std::array<bool, 2> whole{};
  std::array<std::uint64_t, 2> sequence{};
  for (std::size_t i = 0; i < contents.size(); ++i) {
    Journal j;
    whole[i] = contents[i] && DecodeJournal(*contents[i], folder, j) && ToApply(j, pair);
    sequence[i] = j.sequence;
  }
  const PairVerdict verdict =
      WeighPair(journal, {contents[0] ? &*contents[0] : nullptr, contents[1] ? &*contents[1] : nullptr}, whole,
                sequence, pair);
  return !verdict.apply.empty() || verdict.damage.kind != JournalDamage::Kind::None;
}

// Opens the pair of journal files of `journal` to be written over and keeps
// them. Neither is written over while either holds a whole journal (one not yet
// applied, or one a run cut off left): false. `created` tells whether a file
// of the pair was made, so its name must reach the disk.
bool KeepJournals(const fs::path& journal, bool& created) {
  TransactionState& s = State();
  created = false;
  if (IsKept(journal)) return !AnyPending();
  CloseJournals(s, true);  // another league's
  const std::array<fs::path, 2> paths{journal, PartnerPath(journal)};
  std::error_code ec;
  if (journal.has_parent_path()) fs::create_directories(journal.parent_path(), ec);
  // Read once each: a whole journal stays; one that is not whole is let go,
  // with what it wrote beside.
  std::array<bool, 2> there{};
  std::array<std::optional<std::string>, 2> contents;
  const fs::path folder = FolderOf(journal);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    staging::CountChange(paths[i]);
    there[i] = fs::exists(paths[i], ec);
    if (there[i]) contents[i] = ReadWholeFile(paths[i]);
  }
  if (PairHoldsJournalToApply(journal, contents)) return false;
  // The sequence goes on from the highest the pair has known, so that a spent
  // journal left of an earlier run never passes for a later one; the first
  // journal goes over the other file, keeping the highest while it is written.
  std::array<std::uint64_t, 2> sequences{};
  for (std::size_t i = 0; i < contents.size(); ++i) {
    if (!contents[i]) continue;
    Journal j;
    sequences[i] = std::max(SpentSequence(*contents[i]),
                            DecodeJournal(*contents[i], folder, j) ? j.sequence : std::uint64_t{0});
  }
  for (const auto& c : contents)
    if (c) RemoveBesideFiles(*c, folder);
  std::array<int, 2> fds{-1, -1};
  auto fail = [&] {
    for (int fd : fds)
      if (fd >= 0) ::close(fd);
    return false;
  };
  for (std::size_t i = 0; i < paths.size(); ++i) {
    int& fd = fds[i];
    if (there[i]) {
      fd = ::open(paths[i].c_str(), O_RDWR | O_CLOEXEC);
      // One cut off keeps its mark until now: the mark goes first, so no cut of
      // this journal reads as a whole one.
      if (fd >= 0 && !WriteAt(fd, 0, kSpent)) return fail();
    } else {
      created = true;
      ChangeNameKeepingListing(paths[i], NameChange::Created,
                               [&] { return (fd = ::open(paths[i].c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) >= 0; });
    }
    if (fd < 0) return fail();
  }
  // Every journal the pair has known is applied (none is pending): the record
  // starts there, or above where an earlier record of it reached.
  const SequenceRecordRead before = ReadSequenceRecord(journal);
  std::uint64_t highest = std::max(sequences[0], sequences[1]);
  if (before.state == SequenceRecordState::Whole) highest = std::max(highest, before.sequence.written);
  if (!s.record.Open(journal, {highest, highest})) return fail();
  for (std::size_t i = 0; i < paths.size(); ++i) {
    struct stat st {};
    if (::fstat(fds[i], &st) != 0) return fail();
    KeptJournal& k = s.journals[i];
    k.path = paths[i];
    k.key = Key(paths[i]);
    k.fd = fds[i];
    k.device = st.st_dev;
    k.inode = st.st_ino;
    k.length = static_cast<std::uint64_t>(st.st_size);
    k.sequence = sequences[i];
  }
  if (sequences[0] != 0 || sequences[1] != 0) s.last = sequences[1] > sequences[0] ? 1 : 0;
  return true;
}

// A file the transaction makes (it was not there when first touched) is written
// whole beside its place before the journal is marked: the journal then names
// it only, instead of holding all its bytes, and the commit moves it.
bool IsBeside(const StagedFile& f) { return !f.onDisk && f.exists && !f.path.filename().empty(); }

// Writes a new file beside its place; each file is one counted write.
bool WriteBeside(const StagedFile& f, NameChangeBatch& names) {
  TransactionState& s = State();
  if (!staging::CountDiskWrite()) return false;
  const fs::path beside = BesidePath(f.path);
  CountChangeOfKey(beside.native());
  // A commit's new files lie in a few folders: the names are compared, not taken apart again.
  fs::path folder = FolderOf(beside);
  const bool firstInFolder =
      std::none_of(s.besideFolders.begin(), s.besideFolders.end(),
                   [&](const fs::path& known) { return known.native() == folder.native(); });
  if (firstInFolder) {
    std::error_code ec;
    if (beside.has_parent_path()) fs::create_directories(folder, ec);
    s.besideFolders.push_back(std::move(folder));
  }
  // Made anew, as it nearly always is: the open tells, with no look first.
  int fd = -1, why = 0;
  const bool created = names.Change(beside, NameChange::Created, [&] {
    fd = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    why = errno;
    return fd >= 0;
  });
  if (!created && why == EEXIST) fd = ::open(beside.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  s.besideWritten.push_back(beside);
  std::FILE* file = ::fdopen(fd, "wb");
  if (!file) {
    ::close(fd);
    return false;
  }
  s.besideOpen.push_back(file);
  std::uint64_t reached = 0;  // the file was opened empty: its length is where the writes end
  for (const auto& [offset, bytes] : f.patches) {
    if (!WriteAt(fileno(file), offset, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
      return false;
    if (!bytes.empty()) reached = std::max<std::uint64_t>(reached, offset + bytes.size());
  }
  // A length past the last patch is zero bytes, as a record write past the end leaves.
  if (reached < f.length && ::ftruncate(fileno(file), static_cast<off_t>(f.length)) != 0) return false;
#ifdef __linux__
  // The sync of a file system takes one open file on it: the rest of a folder's close now.
  if (!firstInFolder) {
    s.besideOpen.pop_back();
    std::fclose(file);
  }
#endif
  return true;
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
  s.besideFolders.clear();
  s.besideWritten.clear();
}

// The check of a file written beside: its bytes as the staging holds them,
// zero between and after the patches.
std::uint64_t ContentCheck(const StagedFile& f) {
  Check c;
  std::uint64_t at = 0;
  for (const auto& [offset, bytes] : f.patches) {
    if (bytes.empty()) continue;
    c.AddZeros(offset - at);
    c.Add(bytes.data(), bytes.size());
    at = offset + bytes.size();
  }
  c.AddZeros(f.length > at ? f.length - at : 0);
  return c.Value();
}

// Writes the journal over the older of the kept pair, straight from the staged
// bytes. Its mark comes last: cut off anywhere before that (each piece is one
// counted write), the file holds a spent mark, and its check tells a journal
// torn by a power loss. Then one wait puts it, the files beside and the last
// commit's changes on the disk, before any file changes.
bool WriteJournal(const fs::path& journal, const std::vector<StagedFile*>& files, NameChangeBatch& names) {
  bool created = false;
  if (!KeepJournals(journal, created)) return false;
  TransactionState& s = State();
  const int slot = s.last == 0 ? 1 : 0;
  KeptJournal& k = s.journals[static_cast<std::size_t>(slot)];
  const std::uint64_t sequence =
      std::max({s.journals[0].sequence, s.journals[1].sequence, s.record.Sequence().written}) + 1;
  CountChangeOfKey(k.key);
  // The record tells first which journal is being written: cut off before it
  // is named, the journal that is not whole is this commit, and not an older
  // one damaged.
  s.record.Write({s.record.Sequence().written, s.record.Sequence().applied, sequence});
  // The journal written over is spent first. Its changes are on the disk: the
  // wait of the commit after it put them there.
  if (k.live) {
    if (!staging::CountDiskWrite() || !WriteAt(k.fd, 0, kSpent)) return false;
    k.live = false;
  }
  // The body after the mark, laid out whole: it is small (changed bytes only),
  // and one write and one pass of the check cost less than a piece each.
  TransactionState::Buffer& body = s.journalBody;
  body.size = 0;
  std::vector<std::size_t> ends;  // where each counted write ends in `body`
  // Where each new file's check goes: it is taken as the file is written
  // beside, while its bytes are in the cache for the write.
  std::vector<std::pair<const StagedFile*, std::size_t>> checks;
  Put<std::uint32_t>(body, static_cast<std::uint32_t>(files.size()));
  ends.push_back(body.size);
  const fs::path folder = FolderOf(journal);
  for (const StagedFile* f : files) {
    const std::string path = NameInJournal(f->path.native(), folder);
    Put<std::uint32_t>(body, static_cast<std::uint32_t>(path.size()));
    PutBytes(body, path);
    const bool beside = IsBeside(*f);
    const EntryKind kind = beside ? EntryKind::Beside : f->replaced ? EntryKind::Replaced : EntryKind::Patched;
    Put<std::uint8_t>(body, static_cast<std::uint8_t>(kind));
    Put<std::uint64_t>(body, f->length);
    const std::size_t patchCount = f->trimmed ? f->journalPatches.size() : f->patches.size();
    Put<std::uint32_t>(body, beside ? 0 : static_cast<std::uint32_t>(patchCount));
    if (beside) {
      checks.emplace_back(f, body.size);
      Put<std::uint64_t>(body, 0);
    }
    auto put = [&](const auto& patches) {
      for (const auto& [offset, bytes] : patches) {
        Put<std::uint64_t>(body, offset);
        Put<std::uint32_t>(body, static_cast<std::uint32_t>(bytes.size()));
        PutBytes(body, bytes);
      }
    };
    if (!beside && f->trimmed) {
      for (const StagedFile::JournalPiece& piece : f->journalPatches) {
        Put<std::uint64_t>(body, piece.offset);
        Put<std::uint32_t>(body, static_cast<std::uint32_t>(piece.size));
        PutBytes(body, s.applyBytes.View(f->applyPatches[piece.apply].at + piece.at, piece.size));
      }
    } else if (!beside) {
      put(f->patches);
    }
    ends.push_back(body.size);
  }
  // The entries up to the first counted write that fails.
  std::size_t cut = body.size;
  bool ok = true;
  for (std::size_t i = 0; i < ends.size(); ++i)
    if (!staging::CountDiskWrite()) {
      cut = i == 0 ? 0 : ends[i - 1];
      ok = false;
      break;
    }
  if (!WriteAt(k.fd, sizeof kMagic, std::span(reinterpret_cast<const std::uint8_t*>(body.bytes.get()), cut))) ok = false;
  // The new files go beside their places once the journal's body names them, so
  // that a cut journal still tells which to remove. Their checks, then the
  // tail, go over the body written: a cut before the mark leaves no whole journal.
  for (const auto& [f, at] : checks) {
    if (!ok) break;
    const std::uint64_t value = ContentCheck(*f);
    std::memcpy(body.bytes.get() + at, &value, sizeof value);
    if (!WriteBeside(*f, names)) ok = false;
  }
  const std::size_t rewrite = checks.empty() ? body.size : checks.front().second;
  const std::uint64_t total = sizeof kMagic + body.size + kThirdTail;
  PutBytes(body, {kEnd, sizeof kEnd});
  Put<std::uint64_t>(body, sequence);
  Put<std::uint64_t>(body, total);
  Check check;
  check.Add(body.bytes.get(), body.size);
  Put<std::uint64_t>(body, check.Value());
  if (ok && !(staging::CountDiskWrite() &&
              WriteAt(k.fd, sizeof kMagic + rewrite,
                      std::span(reinterpret_cast<const std::uint8_t*>(body.bytes.get()) + rewrite, body.size - rewrite))))
    ok = false;
  // A longer journal before leaves its tail: the file ends where this one does.
  if (ok && k.length > total && ::ftruncate(k.fd, static_cast<off_t>(total)) != 0) ok = false;
  struct stat st {};
  k.length = ::fstat(k.fd, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : std::max(k.length, total);
  if (ok) ok = staging::CountDiskWrite() &&
               WriteAt(k.fd, 0, std::span(reinterpret_cast<const std::uint8_t*>(kMagic), sizeof kMagic));
  if (!ok) return false;
  // The one wait: the journal, the files beside and their names, and the last
  // commit's changes, which need be on the disk only before its journal is
  // written over, all reach the disk together.
  std::vector<int> fds{k.fd};
  std::vector<fs::path> folders = s.unsyncedFolders;
  for (std::FILE* f : s.besideOpen) fds.push_back(fileno(f));
  for (std::FILE* f : s.unsynced) fds.push_back(fileno(f));
  for (const fs::path& folder : s.besideFolders)
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  if (created && std::find(folders.begin(), folders.end(), FolderOf(journal)) == folders.end())
    folders.push_back(FolderOf(journal));
  if (!SyncTogether(fds, folders)) return false;
  CloseUnsynced(s);
  k.pending = true;
  k.sequence = sequence;
  s.last = slot;
  // From here a replay needs this journal: should it be lost, the record tells.
  s.record.Write({sequence, s.record.Sequence().applied});
  return true;
}

// Brings one file to what the journal says; each step is a counted write. The
// file is left open (in `open`) for the one sync of all the files.
// `made` holds the folders this apply has made sure of already.
bool ApplyFile(const JournalFile& f, std::vector<std::FILE*>& open, std::vector<fs::path>& openFolders,
               std::vector<fs::path>& newNames, std::vector<fs::path>& made, NameChangeBatch& names) {
  const fs::path path(f.path);
  std::error_code ec;
  CountChangeOfKey(f.path);
  if (f.beside) {
    if (!staging::CountDiskWrite()) return false;
    const fs::path beside = BesidePath(path);
    CountChangeOfKey(beside.native());
    // Gone from beside: a replay after the move.
    if (!f.besideJustWritten && !fs::exists(beside, ec)) return fs::is_regular_file(path, ec);
    // One just written was staged as a new file: its name was free then.
    const bool toIsNew = f.besideJustWritten || !fs::exists(path, ec);
    if (!names.Rename(beside, path, toIsNew, [&] { return ::rename(beside.c_str(), path.c_str()) == 0; })) return false;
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
  if (!file && !(created ? names.Change(path, NameChange::Created, openFile) : openFile())) return false;
  open.push_back(file);
  openFolders.push_back(FolderOf(path));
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
bool MarkSpent(KeptJournal& k) {
  CountChangeOfKey(k.key);
  if (!staging::CountDiskWrite()) return false;
  if (!WriteAt(k.fd, 0, kSpent)) return false;
  k.pending = false;
  k.live = false;
  return true;
}

// Removes a journal that is not kept.
bool RemoveJournal(const fs::path& journal) {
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

// Applies the files in order, leaving them open in `open` (and the folders
// where names were made in `newNames`) for a wait. The path of the first file
// that fails, or "".
std::string ApplyFiles(const std::vector<JournalFile>& files, std::vector<std::FILE*>& open,
                       std::vector<fs::path>& newNames, NameChangeBatch& names) {
  // Files `open` holds already (an earlier journal's) have no folder known here.
  std::vector<fs::path> made, openFolders(open.size());
  std::string failed;
  for (const JournalFile& f : files)
    if (!ApplyFile(f, open, openFolders, newNames, made, names)) {
      failed = f.path;
      break;
    }
#ifdef __linux__
  // A sync of a file system takes one open file on it: the rest close now.
  std::vector<std::pair<fs::path, dev_t>> folders;
  std::vector<dev_t> devices;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < open.size(); ++i) {
    auto it = openFolders[i].empty() ? folders.end()
                                     : std::find_if(folders.begin(), folders.end(),
                                                    [&](const auto& e) { return e.first == openFolders[i]; });
    struct stat st {};
    if (it == folders.end() && ::fstat(fileno(open[i]), &st) == 0) it = folders.insert(folders.end(), {openFolders[i], st.st_dev});
    if (it != folders.end() && std::find(devices.begin(), devices.end(), it->second) != devices.end()) {
      std::fclose(open[i]);
      continue;
    }
    if (it != folders.end()) devices.push_back(it->second);
    open[kept++] = open[i];
  }
  open.resize(kept);
#endif
  return failed;
}

void CloseAll(std::vector<std::FILE*>& open) {
  for (std::FILE* f : open) std::fclose(f);
  open.clear();
}

// The first place from `i` on, before `n`, where `a` and `b` differ; `n` when
// none. A word at a time: for the few bytes after a change.
inline std::size_t FirstDifferenceNear(const char* a, const char* b, std::size_t i, std::size_t n) {
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x = 0, y = 0;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x == y) continue;
    const std::uint64_t d = x ^ y;
    const int bit = std::endian::native == std::endian::little ? std::countr_zero(d) : std::countl_zero(d);
    return i + static_cast<std::size_t>(bit / 8);
  }
  for (; i < n; ++i)
    if (a[i] != b[i]) return i;
  return n;
}

// The same for a long stretch: equal blocks go by in the library's wide compare first.
std::size_t FirstDifference(const char* a, const char* b, std::size_t i, std::size_t n) {
  constexpr std::size_t kBlock = 256;
  while (i + kBlock <= n && std::memcmp(a + i, b + i, kBlock) == 0) i += kBlock;
  return FirstDifferenceNear(a, b, i, n);
}

// Calls `stretch(from, to)` for each stretch where `a` and `b` differ, in
// order; equal runs shorter than `join` between two are taken along.
template <class Stretch>
void ForEachDifference(const char* a, const char* b, std::size_t n, std::size_t join, Stretch stretch) {
  for (std::size_t i = FirstDifference(a, b, 0, n); i < n; i = FirstDifference(a, b, i, n)) {
    const std::size_t start = i;
    std::size_t end = i + 1;  // one past the last differing byte
    for (;;) {
      const std::size_t limit = std::min(n, end + join);
      const std::size_t next = FirstDifferenceNear(a, b, end, limit);
      if (next >= limit) break;
      end = next + 1;
    }
    stretch(start, end);
    i = end;
  }
}

// Cuts the file's patches down to the bytes that differ from the disk's: the
// posting rewrites whole records for a few figures, and every unchanged byte
// kept would go to the journal. The file itself gets the changed stretches
// with no whole page between them joined into one write each, the bytes
// between taken from the read made here, so the apply reads nothing and
// dirties no page the changes do not. A file left with nothing to do is no
// longer changed. On a read error the patches stay whole.
void TrimToChanges(StagedFile& f) {
  f.trimmed = false;
  f.journalPatches.clear();
  f.applyPatches.clear();
  if (f.replaced || !f.onDisk || f.patches.empty()) return;
  constexpr std::uint64_t kPage = 4096;
  // Equal stretches shorter than a patch's head in the journal cost less kept.
  constexpr std::size_t kJoin = 16;
  auto noPageBetween = [&](std::uint64_t lastByte, std::uint64_t next) { return next / kPage <= lastByte / kPage + 1; };
  std::vector<StagedFile::JournalPiece> journal;
  std::vector<StagedFile::ApplyPiece> apply;
  std::vector<std::pair<std::size_t, std::size_t>> stretches;
  // Bytes of a file whose trim is cut off by a read error are given back.
  TransactionState::Buffer& applyBytes = State().applyBytes;
  const std::size_t mark = applyBytes.size;
  for (auto it = f.patches.begin(); it != f.patches.end();) {
    // A run of patches with no whole page between them, read in one call.
    const std::uint64_t start = it->first;
    std::uint64_t stop = start + it->second.size();
    auto end = std::next(it);
    while (end != f.patches.end() && stop > start && noPageBetween(stop - 1, end->first)) {
      stop = end->first + end->second.size();
      ++end;
    }
    const auto length = static_cast<std::size_t>(stop - start);
    const auto held = static_cast<std::size_t>(std::min(stop, std::max(f.diskLength, start)) - start);
    // The disk's bytes of the run, then the run as the commit leaves it.
    const std::size_t runAt = applyBytes.size;
    char* run = applyBytes.Grow(length);
    std::size_t got = 0;
    if (held > 0) {
      if (!f.reader) f.reader = std::fopen(f.path.c_str(), "rb");
      if (!f.reader) {
        applyBytes.size = mark;
        return;
      }
      while (got < held) {
        const ssize_t n = ::pread(fileno(f.reader), run + got, held - got, static_cast<off_t>(start + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
          applyBytes.size = mark;
          return;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
      }
    }
    // Past what the disk holds the file reads as zero.
    std::memset(run + got, 0, length - got);
    stretches.clear();
    for (auto k = it; k != end; ++k) {
      const auto at = static_cast<std::size_t>(k->first - start);
      const std::string& bytes = k->second;
      const std::size_t within = at < held ? std::min(bytes.size(), held - at) : 0;
      // Only the stretches that differ are laid over the disk's bytes: the rest are equal.
      auto take = [&](std::size_t from, std::size_t to) {
        stretches.emplace_back(at + from, at + to);
        std::memcpy(run + at + from, bytes.data() + from, to - from);
      };
      ForEachDifference(bytes.data(), run + at, within, kJoin, take);
      // Bytes past the disk's end are all new.
      if (within < bytes.size()) take(within, bytes.size());
    }
    // Stretches close together (across two patches, or up to the disk's end) join.
    std::size_t joined = 0;
    for (std::size_t i = 0; i < stretches.size(); ++i) {
      if (joined > 0 && stretches[i].first - stretches[joined - 1].second < kJoin) stretches[joined - 1].second = stretches[i].second;
      else stretches[joined++] = stretches[i];
    }
    stretches.resize(joined);
    // A run the commit leaves as it was gives its bytes back.
    if (stretches.empty()) applyBytes.size = runAt;
    for (std::size_t i = 0; i < stretches.size();) {
      std::size_t j = i + 1;
      while (j < stretches.size() && noPageBetween(start + stretches[j - 1].second - 1, start + stretches[j].first)) ++j;
      const std::size_t from = stretches[i].first;
      for (std::size_t k = i; k < j; ++k)
        journal.push_back({start + stretches[k].first, apply.size(), stretches[k].first - from,
                           stretches[k].second - stretches[k].first});
      const std::size_t size = stretches[j - 1].second - from;
      apply.push_back({start + from, runAt + from, size});
      i = j;
    }
    it = end;
  }
  f.journalPatches = std::move(journal);
  f.applyPatches = std::move(apply);
  f.trimmed = true;
  if (f.journalPatches.empty() && f.length == f.diskLength) f.changed = false;
}

const StateResetRegistrar kStateReset{"file transaction", [] {
                                        State().held = false;
                                        State().heldReplays = false;
                                        DropStaged();
                                        CloseJournals(State(), true);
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
  auto found = WithKey(path, [&](std::string_view key) { return s.files.find(key); });
  if (found == s.files.end()) found = s.files.emplace(Key(path), nullptr).first;
  auto& slot = found->second;
  if (!slot) {
    slot = std::make_unique<StagedFile>();
    slot->path = found->first;
    struct stat st {};
    slot->onDisk = LookAt(path, st) && S_ISREG(st.st_mode);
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
  auto it = WithKey(path, [&](std::string_view key) { return s.files.find(key); });
  return it == s.files.end() ? nullptr : it->second.get();
}

namespace {

// Calls `each(from, to, bytes)` for every part of a patch of `f` within
// [offset, end), in order: patches never overlap.
template <class Each>
void ForPatchesIn(const StagedFile& f, std::uint64_t offset, std::uint64_t end, Each each) {
  auto it = f.patches.upper_bound(offset);
  if (it != f.patches.begin()) --it;
  for (; it != f.patches.end() && it->first < end; ++it) {
    const std::uint64_t from = std::max(offset, it->first);
    const std::uint64_t to = std::min(end, it->first + it->second.size());
    if (from < to) each(from, to, it->second.data() + (from - it->first));
  }
}

}  // namespace

bool Read(StagedFile& f, std::uint64_t offset, std::span<std::uint8_t> out) {
  const std::uint64_t end = offset + out.size();
  // Bytes before `filled` are set; the rest is zeroed only where neither the
  // disk nor a patch gives it, so a long read does not write its range twice.
  std::uint64_t filled = offset;
  auto zeroUpTo = [&](std::uint64_t to) {
    if (to > filled) std::memset(out.data() + (filled - offset), 0, static_cast<std::size_t>(to - filled));
    filled = std::max(filled, to);
  };
  if (!f.replaced && f.onDisk && offset < f.diskLength) {
    if (!f.reader) f.reader = std::fopen(f.path.c_str(), "rb");
    if (!f.reader) {
      zeroUpTo(end);
      return false;
    }
    const std::size_t want = static_cast<std::size_t>(std::min(end, f.diskLength) - offset);
    std::size_t got = 0;
    const bool read = ReadUpTo(fileno(f.reader), offset, out.first(want), got);
    filled = offset + got;
    if (!read) {
      zeroUpTo(end);
      return false;
    }
  }
  ForPatchesIn(f, offset, end, [&](std::uint64_t from, std::uint64_t to, const char* bytes) {
    zeroUpTo(from);
    std::memcpy(out.data() + (from - offset), bytes, static_cast<std::size_t>(to - from));
    filled = std::max(filled, to);
  });
  zeroUpTo(end);
  return true;
}

namespace {

// What every write of `size` bytes at `offset` notes before its bytes land:
// the undo, the counts and the file's new length.
void NoteWrite(StagedFile& f, std::uint64_t offset, std::size_t size,
               const std::map<std::uint64_t, std::string>::iterator* next) {
  SaveForUndo(f, offset, offset + size, false, next);
  CountChange();
  ++f.changes;
  f.exists = true;
  f.changed = true;
  f.length = std::max(f.length, offset + size);
}

}  // namespace

void Write(StagedFile& f, std::uint64_t offset, std::span<const std::uint8_t> data) {
  // Found once for the undo and the write: keeping the undo leaves the patches as they are.
  auto next = PatchAfter(f, offset);
  NoteWrite(f, offset, data.size(), &next);
  if (data.empty()) return;
  f.written.emplace_back(offset, data.size());
  // The bytes over a patch are written in place, and those in a gap extend the
  // patch ending there or make one of their own. Patches may touch, and are
  // never merged: a club's records written just before a stretch a day's
  // games have grown would otherwise copy the whole stretch.
  const auto* src = reinterpret_cast<const char*>(data.data());
  std::uint64_t pos = offset;
  const std::uint64_t stop = offset + data.size();
  auto cur = next == f.patches.begin() ? f.patches.end() : std::prev(next);
  auto endOf = [](const auto& it) { return it->first + it->second.size(); };
  while (pos < stop) {
    if (cur != f.patches.end() && endOf(cur) > pos) {
      const std::uint64_t to = std::min(stop, endOf(cur));
      std::memcpy(cur->second.data() + (pos - cur->first), src + (pos - offset), static_cast<std::size_t>(to - pos));
      pos = to;
      continue;
    }
    const std::uint64_t gapEnd = next != f.patches.end() ? std::min(stop, next->first) : stop;
    if (gapEnd > pos) {
      const auto n = static_cast<std::size_t>(gapEnd - pos);
      if (cur != f.patches.end() && endOf(cur) == pos) cur->second.append(src + (pos - offset), n);
      else cur = f.patches.emplace_hint(next, pos, std::string(src + (pos - offset), n));
      pos = gapEnd;
    }
    // Here `pos` is where the next patch starts.
    if (pos < stop) cur = next++;
  }
  f.lastWritten = cur;
  f.lastKnown = true;
}

void WriteTaking(StagedFile& f, std::uint64_t offset, std::string&& data) {
  const auto span = std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  auto next = PatchAfter(f, offset);
  const bool clear = !data.empty() && (next == f.patches.end() || next->first >= offset + data.size()) &&
                     (next == f.patches.begin() || std::prev(next)->first + std::prev(next)->second.size() <= offset);
  if (!clear) return Write(f, offset, span);
  // As the copying write does, with the bytes taken over as one patch of their own.
  NoteWrite(f, offset, data.size(), &next);
  f.written.emplace_back(offset, data.size());
  f.lastWritten = f.patches.emplace_hint(next, offset, std::move(data));
  f.lastKnown = true;
}

void WriteChanged(StagedFile& f, std::uint64_t offset, std::span<const std::uint8_t> data,
                  std::span<const std::uint8_t> now) {
  // Equal stretches shorter than this go along with the changes around them: a
  // write of its own costs more than the bytes.
  constexpr std::size_t kJoin = 512;
  ForEachDifference(reinterpret_cast<const char*>(data.data()), reinterpret_cast<const char*>(now.data()),
                    std::min(data.size(), now.size()), kJoin,
                    [&](std::size_t from, std::size_t to) { Write(f, offset + from, data.subspan(from, to - from)); });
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

namespace {

// The staged file becomes the new contents alone, its old patches kept for undo.
void StageWholeContents(StagedFile& f, std::string&& contents) {
  SaveForUndo(f, 0, 0, true);
  f.replaced = true;
  f.exists = true;
  f.changed = true;
  f.patches.clear();
  f.lastKnown = false;
  f.length = contents.size();
  if (!contents.empty()) f.patches.emplace(0, std::move(contents));
}

}  // namespace

void Replace(StagedFile& f, std::string_view contents) {
  CountChange();
  ++f.changes;
  if (StageDifferences(f, contents)) return;
  StageWholeContents(f, std::string(contents));
}

void ReplaceTaking(StagedFile& f, std::string&& contents) {
  // A file on the disk may stage only its differences: that path copies what it keeps.
  if (!f.replaced && f.onDisk) return Replace(f, std::string_view(contents));
  CountChange();
  ++f.changes;
  StageWholeContents(f, std::move(contents));
}

void Append(StagedFile& f, std::string_view data) {
  Write(f, f.length, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

// Only an open that makes the file counts as a change: the opens of a file
// that is there already (most of them reads) leave every stamp as it was.
void Create(StagedFile& f) {
  if (!f.exists) {
    SaveForUndo(f, 0, 0);
    CountChange();
    ++f.changes;
    f.exists = true;
    f.changed = true;
  }
}

void Remove(StagedFile& f) {
  SaveForUndo(f, 0, 0, true);
  CountChange();
  ++f.changes;
  f.exists = false;
  f.replaced = true;
  f.changed = true;
  f.patches.clear();
  f.lastKnown = false;
  f.length = 0;
}

bool Exists(const StagedFile& f) { return f.exists; }
bool CheckedWritable(const StagedFile& f) { return f.writable; }
void MarkWritable(StagedFile& f) { f.writable = true; }

bool KnownOnDisk(const fs::path& path) {
  const StagedFile* f = Find(path);
  return f && f->onDisk;
}
std::uint64_t Length(const StagedFile& f) { return f.exists ? f.length : 0; }

bool ReadsOverDisk(const StagedFile& f, std::uint64_t& diskLength) {
  diskLength = f.diskLength;
  return f.exists && f.onDisk && !f.replaced;
}

std::size_t WrittenCount(const StagedFile& f) { return f.written.size(); }

void ForEachWritten(const StagedFile& f, std::size_t from,
                    const std::function<void(std::uint64_t, std::uint64_t)>& each) {
  for (std::size_t i = from; i < f.written.size(); ++i) each(f.written[i].first, f.written[i].second);
}

void LayStagedOver(const StagedFile& f, std::uint64_t offset, std::span<std::uint8_t> out) {
  ForPatchesIn(f, offset, offset + out.size(), [&](std::uint64_t from, std::uint64_t to, const char* bytes) {
    std::memcpy(out.data() + (from - offset), bytes, static_cast<std::size_t>(to - from));
  });
}

std::optional<std::string> ReadAll(StagedFile& f) {
  if (!f.exists) return std::nullopt;
  std::string out(static_cast<std::size_t>(f.length), '\0');
  if (!Read(f, 0, std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(out.data()), out.size()))) return std::nullopt;
  return out;
}

std::uint64_t ChangeCount() { return gChanges.all; }

std::uint64_t ChangeCountOf(const fs::path& path) {
  auto it = WithKey(path, [](std::string_view key) { return gChanges.byFile.find(key); });
  return it == gChanges.byFile.end() ? 0 : it->second;
}

bool StagedChanges(const fs::path& path, std::uint64_t& scope, std::uint64_t& changes) {
  const StagedFile* f = Find(path);
  if (!f) return false;
  scope = State().serial;
  changes = f->changes;
  return true;
}
std::uint64_t TransactionSerial() { return State().serial; }
void CountChange() { ++gChanges.all; }
void CountChange(const fs::path& path) {
  WithKey(path, [](std::string_view key) { CountChangeOfKey(key); });
}

void BeforeDirectChange() { MarkAppliedSpent(State()); }

bool CountDiskWrite() {
  TransactionState& s = State();
  ++gChanges.all;
  ++s.writes;
  if (s.failAt == 0) return true;
  // A failure the seam makes tells a reason as a failed write would.
  const bool fails = s.writes == s.failAt || (s.failLater && s.writes > s.failAt);
  if (fails) errno = EIO;
  return !fails;
}

}  // namespace staging

bool FileTransactionOpen() { return State().open; }

void BeginFileTransaction() {
  if (State().held) return;  // what the run staged so far stays in sight
  DropStaged();
  ++State().serial;
  State().open = true;
}

void AbortFileTransaction() { DropStaged(); }

void SetFileSavepoint() {
  TransactionState& s = State();
  if (!s.open) return;
  s.undo.Clear();
  s.savepoint = ++s.savepoints;
}

void RollBackToSavepoint() {
  TransactionState& s = State();
  if (!s.open || s.savepoint == 0) return;
  s.rolledBack = {s.serial, 0, s.savepoint};
  s.savepoint = 0;  // the bytes put back are not kept again
  UndoState& undo = s.undo;
  for (auto it = undo.steps.rbegin(); it != undo.steps.rend(); ++it) {
    const UndoStep& step = *it;
    StagedFile& f = *step.file;
    if (step.fresh) {
      f.patches.clear();
      f.lastKnown = false;
    } else if (step.whole) {
      f.patches = std::move(undo.dropped[step.first]);
      f.lastKnown = false;
    } else {
      Uncover(f, step.from, step.to);
      for (std::size_t k = step.first; k < step.first + step.count; ++k) {
        const UndoPiece& piece = undo.pieces[k];
        staging::Write(f, piece.offset,
                       std::span(reinterpret_cast<const std::uint8_t*>(undo.bytes.data()) + piece.at, piece.size));
      }
    }
    f.exists = step.exists;
    f.replaced = step.replaced;
    f.changed = step.changed;
    f.length = step.length;
    f.trimmed = false;
    f.savedIn = 0;
    // Counted on, never back: a stamp taken since must not match again.
    ++f.changes;
  }
  undo.Clear();
  // Stamps of the files staged since the savepoint, or read then, go stale.
  ++s.serial;
  s.rolledBack.to = s.serial;
  staging::CountChange();
}

void ReleaseFileSavepoint() {
  State().undo.Clear();
  State().savepoint = 0;
}

bool FileSavepointSet() { return State().open && State().savepoint != 0; }

std::uint64_t FileSavepointNumber() { return State().open ? State().savepoint : 0; }

bool RolledBackFrom(std::uint64_t serial, std::uint64_t& savepoint) {
  const TransactionState& s = State();
  if (!s.open || s.rolledBack.to == 0 || s.rolledBack.to != s.serial || s.rolledBack.from != serial) return false;
  savepoint = s.rolledBack.savepoint;
  return true;
}

std::size_t StagedFileCount() {
  std::size_t n = 0;
  for (const auto& [key, f] : State().files)
    if (f->changed) ++n;
  return n;
}

CommitResult CommitFileTransaction(const fs::path& journal) {
  // Held in memory: the changes stay staged, where the run's reads see them.
  if (State().held) return {};
  State().applyBytes.size = 0;
  std::vector<StagedFile*> changed;
  for (const auto& [key, f] : State().files) {
    if (!f->changed || !f->exists) continue;
    TrimToChanges(*f);
    if (f->changed) changed.push_back(f.get());
  }
  CommitResult result;
  if (changed.empty()) {
    DropStaged();
    return result;
  }
  // Readers see the files as this commit finds them or as it leaves them.
  const ReadersKeptOut readersOut(FolderOf(journal));
  if (!readersOut.Held()) {
    DropStaged();
    return {CommitOutcome::NotWritten, journal.string(), readersOut.Why()};
  }
  // The names the commit makes and moves are kept in their folders' listings once, at the end.
  NameChangeBatch names;
  errno = 0;
  const bool written = WriteJournal(journal, changed, names);
  const int whyNotWritten = errno;
  if (!written) names.Finish();
  DropBeside(!written);
  // What is applied views the staged bytes: they are kept until it is done.
  std::vector<JournalFile> files;
  if (written) {
    for (StagedFile* f : changed) {
      JournalFile j;
      j.path = f->path.string();
      j.replaced = f->replaced;
      j.beside = IsBeside(*f);
      j.besideJustWritten = j.beside;
      j.length = f->length;
      if (j.beside) {
        files.push_back(std::move(j));
        continue;
      }
      if (f->trimmed) {
        j.patches.reserve(f->applyPatches.size());
        for (const StagedFile::ApplyPiece& piece : f->applyPatches)
          j.patches.emplace_back(piece.offset, State().applyBytes.View(piece.at, piece.size));
        files.push_back(std::move(j));
        continue;
      }
      j.patches.reserve(f->patches.size());
      for (const auto& [offset, bytes] : f->patches) j.patches.emplace_back(offset, bytes);
      files.push_back(std::move(j));
    }
  }
  const auto staged = std::move(State().files);
  DropStaged();
  TransactionState& s = State();
  if (!written) {
    // A piece left behind is spent. A whole journal of an earlier commit, not
    // yet applied, stays for its replay.
    if (IsKept(journal) && !AnyPending()) {
      KeptJournal& k = s.journals[s.last == 0 ? 1 : 0];
      if (!k.live) MarkSpent(k);
    }
    result.outcome = CommitOutcome::NotWritten;
    result.failedPath = journal.string();
    if (whyNotWritten != 0) result.reason = std::strerror(whyNotWritten);
    return result;
  }
  KeptJournal& k = s.journals[static_cast<std::size_t>(s.last)];
  std::vector<std::FILE*> open;
  std::vector<fs::path> newNames;
  errno = 0;
  result.failedPath = ApplyFiles(files, open, newNames, names);
  if (!result.failedPath.empty()) {
    if (errno != 0) result.reason = std::strerror(errno);
    CloseAll(open);
    result.outcome = CommitOutcome::Pending;
    return result;
  }
  // On the disk with the next commit's journal, or before a change made straight to a file.
  s.unsynced = std::move(open);
  s.unsyncedFolders = std::move(newNames);
  k.pending = false;
  k.live = true;
  // Every change of it is in its file: no older journal is to be applied over them.
  s.record.Write({k.sequence, k.sequence});
  return result;
}

namespace {

// The journals of a pair as a replay finds them: the whole ones still to
// apply, oldest first, and the rest (cut off, spent, or older than one marked
// spent). The contents stay where they were read, however the entries move:
// the journal's patches view them.
struct FoundJournal {
  fs::path path;
  std::unique_ptr<const std::string> contents;
  Journal journal;
};
struct FoundPair {
  std::vector<FoundJournal> whole, rest;
  bool unread = false;  // a file of the pair could not be read
  JournalDamage damage;  // when set, nothing is to be applied nor removed
  bool recordDamaged = false;
  fs::path unfinished;  // a journal of the pair holding no whole commit, when one does
};

FoundPair FindJournals(const fs::path& journal, PairReader reader = PairReader::Writer) {
  FoundPair found;
  const fs::path folder = FolderOf(journal);
  std::array<std::optional<std::string>, 2> contents;
  const std::array<fs::path, 2> paths{journal, PartnerPath(journal)};
  std::array<bool, 2> there{};
  for (std::size_t i = 0; i < paths.size(); ++i) {
    std::error_code ec;
    there[i] = fs::is_regular_file(paths[i], ec);
    if (there[i]) contents[i] = ReadWholeFile(paths[i]);
    if (there[i] && !contents[i]) found.unread = true;
  }
  const PairState pair = StateOfPair(contents, folder);
  std::array<std::unique_ptr<FoundJournal>, 2> read;
  std::array<bool, 2> whole{};
  std::array<std::uint64_t, 2> sequence{};
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (!contents[i]) continue;
    read[i] = std::make_unique<FoundJournal>(
        FoundJournal{paths[i], std::make_unique<const std::string>(std::move(*contents[i])), {}});
    // Cut off while it was written or before its wait ended: the commit had
    // not touched a file yet.
    whole[i] = DecodeJournal(*read[i]->contents, folder, read[i]->journal) && ToApply(read[i]->journal, pair) &&
               BesideFilesWhole(read[i]->journal);
    sequence[i] = read[i]->journal.sequence;
  }
  PairVerdict verdict = WeighPair(journal, {read[0] ? read[0]->contents.get() : nullptr,
                                            read[1] ? read[1]->contents.get() : nullptr},
                                  whole, sequence, pair, reader);
  found.damage = verdict.damage;
  found.recordDamaged = verdict.recordDamaged;
  if (verdict.unfinished < paths.size()) found.unfinished = paths[verdict.unfinished];
  for (std::size_t i : verdict.apply) found.whole.push_back(std::move(*read[i]));
  for (auto& f : read)
    if (f && f->contents) found.rest.push_back(std::move(*f));
  return found;
}

// Whether the files a journal of an earlier kind names by their full paths
// are where it lies: it names a file in its own folder. One that names none
// there was written where the league lay before it was moved or copied, and
// applied here it would change the old place's files.
bool NamesFilesWhereItLies(const Journal& j, const fs::path& folder) {
  bool inFolder = false;
  for (const JournalFile& f : j.files) {
    if (!f.namedInFull) return true;
    const fs::path relative = fs::path(f.path).lexically_normal().lexically_relative(folder.lexically_normal());
    if (!relative.empty() && *relative.begin() != "..") inFolder = true;
  }
  return inFolder;
}

// Lays a journal's changes over the staged files of the open transaction:
// a run that writes nothing reads the files as the commit left them.
void StageJournalFiles(const Journal& j) {
  for (const JournalFile& f : j.files) {
    const fs::path path(f.path);
    if (f.beside) {
      // Gone from beside: moved to its place already.
      auto contents = ReadWholeFile(BesidePath(path));
      if (contents) staging::ReplaceTaking(*staging::Stage(path), std::move(*contents));
      continue;
    }
    StagedFile& staged = *staging::Stage(path);
    if (f.replaced) {
      std::string contents(static_cast<std::size_t>(f.length), '\0');
      for (const auto& [offset, bytes] : f.patches)
        if (offset < contents.size()) contents.replace(offset, std::min(bytes.size(), contents.size() - offset), bytes);
      staging::ReplaceTaking(staged, std::move(contents));
      continue;
    }
    staging::Create(staged);
    for (const auto& [offset, bytes] : f.patches)
      staging::Write(staged, offset, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    const std::uint64_t length = staging::Length(staged);
    if (length < f.length) {
      const std::string zeros(static_cast<std::size_t>(f.length - length), '\0');
      staging::Write(staged, length, std::span(reinterpret_cast<const std::uint8_t*>(zeros.data()), zeros.size()));
    }
  }
}

}  // namespace

ReplayOutcome ReplayFileJournal(const fs::path& journal, JournalDamage* damage) {
  TransactionState& s = State();
  if (IsKept(journal) && !AnyPending()) return ReplayOutcome::NoJournal;
  const fs::path folder = FolderOf(journal);
  // Damage is told and left as it is: no journal applied, none removed.
  auto damaged = [&](const FoundPair& found) {
    if (found.damage.kind == JournalDamage::Kind::None) {
      if (damage) {
        damage->recordDamaged = found.recordDamaged;
        damage->unfinished = found.unfinished;
      }
      return false;
    }
    if (damage) *damage = found.damage;
    return true;
  };
  if (s.held && !s.heldReplays) {
    // Nothing on the disk changes: the whole journals are laid over the staged files.
    FoundPair found = FindJournals(journal, PairReader::Reader);
    if (found.unread) return ReplayOutcome::Failed;
    if (damaged(found)) return ReplayOutcome::Damaged;
    for (const FoundJournal& f : found.whole)
      if (!NamesFilesWhereItLies(f.journal, folder)) return ReplayOutcome::Refused;
    for (const FoundJournal& f : found.whole) StageJournalFiles(f.journal);
    return found.whole.empty() ? ReplayOutcome::NoJournal : ReplayOutcome::Applied;
  }
  // Nothing to replay or let go of: no reader is kept waiting for it.
  std::error_code ec;
  if (s.journals[0].fd < 0 && !fs::exists(journal, ec) && !fs::exists(PartnerPath(journal), ec) &&
      !fs::exists(SequenceRecordPath(journal), ec))
    return ReplayOutcome::NoJournal;
  const ReadersKeptOut readersOut(folder);
  if (!readersOut.Held()) return ReplayOutcome::Failed;
  // The kept pair is let go: an applied journal is marked spent once its
  // changes are on the disk, a pending one stays for the replay below.
  CloseJournals(s, true);
  FoundPair found = FindJournals(journal);
  if (found.unread) return ReplayOutcome::Failed;
  if (damaged(found)) return ReplayOutcome::Damaged;
  for (const FoundJournal& f : found.whole)
    if (!NamesFilesWhereItLies(f.journal, folder)) return ReplayOutcome::Refused;
  std::vector<std::string> keep;
  for (const FoundJournal& f : found.whole)
    for (const JournalFile& file : f.journal.files)
      if (file.beside) keep.push_back(file.path);
  // A journal let go that no longer tells all it wrote beside (cut, zeroed,
  // overwritten, or the one being written emptied) leaves them to be found.
  bool namesLost = !found.unfinished.empty();
  for (const FoundJournal& f : found.rest) {
    Journal j;
    if (!f.contents->empty() && SpentSequence(*f.contents) == 0 && !DecodeJournal(*f.contents, folder, j))
      namesLost = true;
    RemoveBesideFiles(*f.contents, folder, keep);
    if (!RemoveJournal(f.path)) return ReplayOutcome::Failed;
  }
  if (found.whole.empty()) {
    RemoveSequenceRecord(journal);
    if (found.rest.empty()) return ReplayOutcome::NoJournal;
    if (namesLost) RemoveOrphanedBesideFiles(folder);
    return ReplayOutcome::Discarded;
  }
  std::vector<std::FILE*> open;
  std::vector<fs::path> newNames;
  bool ok = true;
  NameChangeBatch names;
  for (const FoundJournal& f : found.whole)
    if (ok && !ApplyFiles(f.journal.files, open, newNames, names).empty()) ok = false;
  names.Finish();
  // Every file on the disk before a journal that could redo it goes.
  if (ok && !SyncFilesToDisk(open, newNames)) ok = false;
  CloseAll(open);
  if (!ok) return ReplayOutcome::Failed;
  for (const FoundJournal& f : found.whole)
    if (!RemoveJournal(f.path)) return ReplayOutcome::Failed;
  RemoveSequenceRecord(journal);
  if (namesLost) RemoveOrphanedBesideFiles(folder);
  // Held copies of the files it changed, read before and not changed since, go:
  // the next read sees the disk.
  if (s.held)
    for (const FoundJournal& f : found.whole)
      for (const JournalFile& file : f.journal.files) {
        auto it = s.files.find(Key(fs::path(file.path)));
        if (it != s.files.end() && !it->second->changed) s.files.erase(it);
      }
  return ReplayOutcome::Applied;
}

bool FileJournalPending(const fs::path& journal) {
  TransactionState& s = State();
  if (IsKept(journal)) return AnyPending();
  if (s.journals[1].fd >= 0 && s.journals[1].path == journal && IsKept(s.journals[0].path)) return AnyPending();
  return PairHoldsJournalToApply(journal, ReadPair(journal));
}

void CloseFileJournal() {
  TransactionState& s = State();
  if (s.held || s.journals[0].fd < 0) return CloseJournals(s, !s.held);
  // Kept while a reader does not let go: the next writer lets them go.
  const ReadersKeptOut readersOut(FolderOf(s.journals[0].path));
  CloseJournals(s, readersOut.Held());
}

void HoldChangesInMemory(bool replayJournals) {
  TransactionState& s = State();
  CloseJournals(s, true);
  DropStaged();
  s.held = true;
  s.heldReplays = replayJournals;
  s.open = true;
}

CommitResult EndHold(bool write) {
  TransactionState& s = State();
  CommitResult result;
  if (!s.held) return result;
  s.held = false;
  s.heldReplays = false;
  auto files = std::move(s.files);
  DropStaged();
  if (!write) return result;
  // Readers see every file as it was or every one as written.
  std::vector<fs::path> folders;
  for (const auto& [key, f] : files)
    if (f->changed && std::find(folders.begin(), folders.end(), FolderOf(f->path)) == folders.end())
      folders.push_back(FolderOf(f->path));
  std::sort(folders.begin(), folders.end());
  std::vector<std::unique_ptr<ReadersKeptOut>> readersOut;
  for (const fs::path& folder : folders) {
    readersOut.push_back(std::make_unique<ReadersKeptOut>(folder));
    if (readersOut.back()->Held()) continue;
    result = {CommitOutcome::NotWritten, {}, readersOut.back()->Why()};
    for (const auto& [key, f] : files)
      if (f->changed && FolderOf(f->path) == folder && result.failedPath.empty()) result.failedPath = f->path.string();
    return result;
  }
  for (auto& [key, f] : files) {
    if (!f->changed) continue;
    if (!f->exists) {
      if (f->onDisk) RemoveFile(f->path);
      continue;
    }
    errno = 0;
    const auto contents = staging::ReadAll(*f);
    if (!contents || !WriteFileAtomically(f->path, *contents)) {
      result.outcome = CommitOutcome::NotWritten;
      result.failedPath = f->path.string();
      if (errno != 0) result.reason = std::strerror(errno);
      return result;
    }
  }
  return result;
}

CommitResult EndHoldThroughJournal(const fs::path& journal) {
  TransactionState& s = State();
  if (!s.held) return {};
  s.held = false;
  s.heldReplays = false;
  // A file the hold removed goes once the rest is committed: a commit writes
  // only files that are there.
  std::vector<fs::path> removed;
  for (const auto& [key, f] : s.files)
    if (f->changed && !f->exists && f->onDisk) removed.push_back(f->path);
  // The held changes are the open transaction's: one commit writes them all.
  CommitResult result = CommitFileTransaction(journal);
  if (result.outcome != CommitOutcome::Committed) return result;
  for (const fs::path& path : removed) RemoveFile(path);
  return result;
}

void EndHoldIntoTransaction() {
  TransactionState& s = State();
  if (!s.held) return;
  s.held = false;
  s.heldReplays = false;
  // A commit writes only files that are there: what the hold removed goes now.
  for (auto& [key, f] : s.files)
    if (f->changed && !f->exists && f->onDisk) {
      RemoveFile(f->path);
      f->onDisk = false;
      f->changed = false;
    }
}

bool ChangesHeldInMemory() { return State().held; }

void FailDiskWrite(std::uint64_t n, bool andEveryLater) {
  State().failAt = n == 0 ? 0 : State().writes + n;
  State().failLater = andEveryLater;
}

std::uint64_t DiskWriteCount() { return State().writes; }
void ResetDiskWriteCount() { State().writes = 0; }

}  // namespace halvar::platform
