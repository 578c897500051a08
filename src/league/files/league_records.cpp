// Loading and saving the record book and the address book, and loading the news.
#include "league/files/league_records.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/file_staging.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "platform/state_reset.h"
#include "records/team_record.h"

namespace halvar::league {
namespace entry = records::league_records_entry;
namespace book = records::address_book;
namespace news = records::news_item;

std::string FolderKey(std::string_view folder) {
  std::string key = platform::UCase(platform::Trim(folder));
  for (char& c : key) {
    if (c == '/') c = '\\';
  }
  while (!key.empty() && key.back() == '\\') key.pop_back();
  return key + '\\';
}

namespace {

LeagueRecordsState& R() { return League().records; }

// The folder tests of the records folder, kept for the folders they were made
// on: a posting asks them four times a game of the league's book and the
// all-time one, and each made its folder keys anew.
struct FolderLook {
  std::string folder;
  // The folders it was accepted as a records folder against.
  std::string league, program, drive;
  bool accepted = false;
  bool isLeagueFolderPath = false;
};
struct FolderLooks {
  std::array<FolderLook, 2> looks;
  std::size_t next = 0;  // the one a new folder takes
};
FolderLooks gFolderLooks;
const platform::StateResetRegistrar kFolderLooksReset{"records folder checks", [] { gFolderLooks = FolderLooks{}; }};

FolderLook& LookOf(std::string_view folder) {
  FolderLooks& f = gFolderLooks;
  for (FolderLook& look : f.looks)
    if (!look.folder.empty() && look.folder == folder) return look;
  FolderLook& look = f.looks[f.next];
  f.next = (f.next + 1) % f.looks.size();
  look = FolderLook{};
  look.folder.assign(folder);
  look.isLeagueFolderPath = IsLeagueFolderPath(FolderKey(folder));
  return look;
}

bool IsLeagueFolder(std::string_view folder) {
  if (folder.empty()) return IsLeagueFolderPath(FolderKey(folder));
  const FolderLook& look = LookOf(folder);
  if (platform::kept::Checking()) [[unlikely]] {
    platform::kept::Expect(platform::kept::Kept::RecordsFolderChecks,
                           look.isLeagueFolderPath == IsLeagueFolderPath(FolderKey(folder)),
                           [&] { return std::string(folder) + " is kept as a league folder or not, wrongly"; });
  }
  return look.isLeagueFolderPath;
}

// Whether `file` could not be read when last loaded; the set is mostly empty,
// and then no name is made to look it up.
bool Unread(const leaguefile::FilePath& file) {
  return !R().UnreadFiles.empty() && R().UnreadFiles.count(file.host.string()) > 0;
}
void ReadAgain(const leaguefile::FilePath& file) {
  if (!R().UnreadFiles.empty()) R().UnreadFiles.erase(file.host.string());
}

// Reads a whole file of `folder`; on failure reports it and remembers it as unread.
std::optional<std::string> ReadLeagueFile(std::string_view folder, const leaguefile::FilePath& file,
                                          std::string_view what) {
  std::optional<std::string> contents;
  if (IsLeagueFolder(folder)) contents = leaguefile::ReadOrCreate(file.host);
  if (!contents) {
    R().UnreadFiles.insert(file.host.string());
    leaguefile::Report("The " + std::string(what) + " " + file.windowsPath +
                       " could not be read. It has been left as it is.");
    return std::nullopt;
  }
  ReadAgain(file);
  return contents;
}

// Overlays `put` on the file's present contents and replaces the file in one step.
template <class PutRecords>
bool RewriteLeagueFile(std::string_view folder, const leaguefile::FilePath& file, std::string_view what,
                       PutRecords put) {
  if (Unread(file)) {
    leaguefile::Report("The " + std::string(what) + " " + file.windowsPath +
                       " could not be read when it was loaded, so it has not been written over.");
    return false;
  }
  std::optional<std::string> contents;
  if (IsLeagueFolder(folder)) contents = leaguefile::ReadOrCreate(file.host);
  if (!contents) {
    leaguefile::Report("The " + std::string(what) + " " + file.windowsPath +
                       " could not be read, so it has not been written over.");
    return false;
  }
  put(*contents);
  if (!platform::WriteFileAtomically(file.host, *contents)) {
    leaguefile::Report("The " + std::string(what) + " " + file.windowsPath +
                       " could not be written. It has been left as it was.");
    return false;
  }
  return true;
}

// The records file's bytes as they were last read or written, with the stamp
// they held then: the book is loaded and saved twice a game for each club, and
// a stamp that still matches spares reading the file again, and lets a save
// write only the records that changed. Two are kept: a game checks the
// league's book and then the all-time one.
using Table = std::vector<records::LeagueRecordsEntry>;
constexpr std::size_t kFileRecords = static_cast<std::size_t>(entry::kCategories) * entry::kSets;

records::LeagueRecordsEntry& EntryIn(Table& table, int category, int set) { return table[RecordEntryIndex(category, set)]; }

// The category and set whose list file record `number` holds (1 to kFileRecords).
std::pair<int, int> CategoryAndSetOf(std::int64_t number) {
  return {static_cast<int>((number - 1) / entry::kSets) + 1, static_cast<int>((number - 1) % entry::kSets) + 1};
}

struct KnownBook {
  std::string host;
  platform::FileStamp stamp;
  std::string contents;
  bool known = false;
  std::uint64_t used = 0;  // when it was last looked up or kept
  // The posting's entries of the book: the contents' entries once saved
  // through them, so the next game's posting needs no load.
  Table posting;
  bool postingCurrent = false;
  // The file and folder the posting's entries were last handed out for.
  leaguefile::FilePath postingFile;
  std::string postingFolder;
  // Changes of the posting's entries not written yet: the visitors' pass
  // keeps them and the home club's pass writes both clubs' together, so a
  // game writes each book once, and a batch's games keep theirs to its
  // commit. They belong to the file transaction they were made in, and go
  // with it when it is dropped; a roll-back to a mark takes those made since.
  bool unsaved = false;
  std::uint64_t unsavedSerial = 0;  // the transaction's, for the changes below too
  std::bitset<kFileRecords + 1> unsavedRecords;
  // A batch of games keeps its changes until its commit. A game's posting
  // starts at a mark of the transaction, and a roll-back to it must take only
  // that game's changes: the entries it changed are kept as they stood at the
  // mark, and the records the batch's earlier games changed (written since or
  // not) are written again from the entries after it.
  std::bitset<kFileRecords + 1> batchRecords;  // changed before the mark
  std::uint64_t logSavepoint = 0;              // the mark the entries below stood at
  std::vector<std::pair<std::size_t, records::LeagueRecordsEntry>> log;
  std::bitset<kFileRecords + 1> logged;  // changed since the mark
  bool logComplete = true;  // every change since the mark came with its entry before
  // Each list's last value in the posting's entries, by their layout: a
  // posting bounds its checks on these without reaching into every list.
  // They follow the records each save is told changed; a hand-out that no
  // such save closed may have changed any list, and they are made again.
  std::vector<std::int16_t> lasts;
  bool lastsCurrent = false;
  bool handedOut = false;
  // The layer's change count when the hand-out found the stamp holding: the
  // save that follows with nothing changed between needs no second look.
  std::uint64_t lookedAt = 0;
  bool looked = false;
  // The posting (the transaction's serial and mark) whose hand-out looked: a
  // game's second hand-out of the book takes the first one's look while the
  // layer has not changed the file since.
  std::uint64_t lookSerial = 0, lookSavepoint = 0;
};
struct KnownBooks {
  std::array<KnownBook, 2> books;
  std::uint64_t uses = 0;
  // A posting book being loaded, or one of a file that could not be read.
  Table loose = Table(2 * (kRecordCategories + 1));
};
KnownBooks gKnownBooks;
const platform::StateResetRegistrar kKnownBookReset{"records file copy", [] { gKnownBooks = KnownBooks{}; }};

// Whether postings changed the book in the open transaction.
bool Batched(const KnownBook& k) { return k.batchRecords.any() || k.logged.any(); }

// The copy kept of `file`, known or not; nullptr when none is.
KnownBook* CopyOf(const leaguefile::FilePath& file) {
  for (KnownBook& k : gKnownBooks.books)
    if (k.known && k.host == file.host.native()) return &k;
  return nullptr;
}

void Forget(const leaguefile::FilePath& file) {
  if (KnownBook* k = CopyOf(file)) k->known = false;
}

// Whether the stamp's part the layer keeps (the file's staged or written
// changes) is as it was: the disk's part needs a look.
bool LayerPartHolds(const KnownBook& k, const leaguefile::FilePath& file) {
  std::uint64_t scope = 0, changes = 0;
  if (!platform::staging::StagedChanges(file.host, scope, changes)) changes = platform::staging::ChangeCountOf(file.host);
  return scope == k.stamp.scope && changes == k.stamp.changes;
}

// Whether the book's last look was made by a hand-out of the posting going on.
bool LookedInThisPosting(const KnownBook& k) {
  return k.looked && k.lookSerial != 0 && platform::FileTransactionOpen() &&
         k.lookSerial == platform::staging::TransactionSerial() && k.lookSavepoint == platform::FileSavepointNumber();
}

// How far a look at the disk made before holds.
enum class Look : std::uint8_t {
  Now,          // none: the disk is looked at
  SinceHandOut, // the hand-out's, while the layer has changed nothing since
  InPosting,    // the posting's first hand-out's, while the file is as the layer left it
};

// The kept contents of `file` while its stamp holds.
const std::string* KnownContents(const leaguefile::FilePath& file, Look look = Look::Now) {
  KnownBook* k = CopyOf(file);
  if (!k) return nullptr;
  bool holds = false;
  if (look == Look::SinceHandOut) holds = k->looked && k->lookedAt == platform::ChangeCountOfLayer();
  if (look == Look::InPosting) holds = LookedInThisPosting(*k) && LayerPartHolds(*k, file);
  if (!holds && platform::StampOf(file.host) != k->stamp) return nullptr;
  k->used = ++gKnownBooks.uses;
  // Changes a posting keeps unsaved are in the copy and not yet in the file.
  if (platform::kept::Checking() && !k->unsaved) [[unlikely]] {
    std::string fresh;
    const bool read = platform::ReadWholeFileInto(file.host, fresh);
    platform::kept::Expect(platform::kept::Kept::RecordsFileCopy, read && fresh == k->contents,
                           [&] { return file.windowsPath + " is not as its kept copy"; });
  }
  return &k->contents;
}

// Keeps the copy of `file` in its own place, else in the place least lately used.
KnownBook& Remember(const leaguefile::FilePath& file, const platform::FileStamp& stamp, std::string contents) {
  KnownBook* slot = CopyOf(file);
  // A copy of the same file forgotten since still holds what its postings
  // changed in the transaction.
  for (KnownBook& k : gKnownBooks.books)
    if (!slot && !k.known && Batched(k) && k.host == file.host.native()) slot = &k;
  if (!slot) {
    slot = &gKnownBooks.books[0];
    for (KnownBook& k : gKnownBooks.books)
      if (!k.known || (slot->known && k.used < slot->used)) slot = &k;
  }
  Table posting = std::move(slot->posting);
  KnownBook before = std::move(*slot);
  *slot = KnownBook{};
  if (before.host == file.host.native() && Batched(before)) {
    slot->unsavedSerial = before.unsavedSerial;
    slot->batchRecords = before.batchRecords;
    slot->logSavepoint = before.logSavepoint;
    slot->log = std::move(before.log);
    slot->logged = before.logged;
    slot->logComplete = before.logComplete;
  }
  slot->host = file.host.native();
  slot->stamp = stamp;
  slot->contents = std::move(contents);
  slot->known = true;
  slot->used = ++gKnownBooks.uses;
  slot->posting = std::move(posting);
  return *slot;
}

leaguefile::FilePath RecordsFile() {
  CheckRecordsFolder();
  return leaguefile::InFolder(R().RecordsFolder, kRecordsFileName);
}

leaguefile::FilePath AddressBookFile() {
  return leaguefile::InFolder(League().folders.LeagueFolder, kAddressBookFileName);
}

}  // namespace

namespace {
std::string gAllTimeStandIn;
const platform::StateResetRegistrar kAllTimeStandInReset{"all-time records folder stand-in", [] { gAllTimeStandIn.clear(); }};
}  // namespace

ScopedAllTimeRecordsFolder::ScopedAllTimeRecordsFolder(std::string folder) { gAllTimeStandIn = std::move(folder); }
ScopedAllTimeRecordsFolder::~ScopedAllTimeRecordsFolder() { gAllTimeStandIn.clear(); }

std::string AllTimeRecordsFolder() {
  if (!gAllTimeStandIn.empty()) return gAllTimeStandIn;
  // The all-time book is the program drive's, whichever drive holds the leagues.
  const std::string& program = League().folders.ProgramFolder;
  std::string drive = program.empty() ? std::string("C") : program.substr(0, 1);
  return drive + ":\\vantrel-data\\baseball\\";
}

namespace {

// Whether `folder` may hold the records: the league folder or an all-time records folder.
bool IsRecordsFolder(std::string_view folder) {
  const auto& folders = League().folders;
  const std::string key = FolderKey(folder);
  return key == FolderKey(folders.LeagueFolder) || key == FolderKey(AllTimeRecordsFolder()) ||
         (!folders.DataDrive.empty() && key == FolderKey(folders.DataDrive + "\\vantrel-data\\baseball\\"));
}

}  // namespace

void CheckRecordsFolder() {
  auto& folders = League().folders;
  std::string& folder = R().RecordsFolder;
  if (folder.empty()) {
    folder = folders.LeagueFolder;
    return;
  }
  FolderLook& look = LookOf(folder);
  if (look.accepted && look.league == folders.LeagueFolder && look.program == folders.ProgramFolder &&
      look.drive == folders.DataDrive) {
    if (platform::kept::Checking()) [[unlikely]]
      platform::kept::Expect(platform::kept::Kept::RecordsFolderChecks, IsRecordsFolder(folder),
                             [&] { return folder + " is kept as a records folder, and is none"; });
    return;
  }
  if (IsRecordsFolder(folder)) {
    look.league = folders.LeagueFolder;
    look.program = folders.ProgramFolder;
    look.drive = folders.DataDrive;
    look.accepted = true;
    return;
  }
  leaguefile::Report("The records folder " + folder +
                     " is neither the league folder nor the all-time records folder. The league's own records are used.");
  folder = folders.LeagueFolder;
}

namespace {

// Categories 1 to 600 of both sets from the file's bytes.
void EntriesOf(const std::string& contents, Table& table) {
  for (int c = 1; c <= entry::kCategories; ++c) {
    for (int set = 1; set <= entry::kSets; ++set) {
      records::LeagueRecordsEntry& e = EntryIn(table, c, set);
      std::int64_t number = entry::RecordNumber(c, set);
      leaguefile::GetRecord(contents, entry::kRecordLength, number, e.span());
      // A category the file does not reach yet is an empty one: no marks, blank texts.
      if (static_cast<std::uint64_t>(number - 1) * entry::kRecordLength >= contents.size()) {
        for (std::size_t p = 1; p <= entry::kPlaces; ++p) {
          e.Set(entry::Holders, p, "");
          e.Set(entry::Teams, p, "");
          e.Set(entry::Opponents, p, "");
          e.Set(entry::Dates, p, "");
        }
      }
    }
  }
}

void LoadInto(Table& table) {
  auto& r = R();
  leaguefile::FilePath file = RecordsFile();
  // A book that cannot be read is shown with no marks; a read one overwrites
  // every entry whole below.
  auto clearValues = [&] {
    for (int set = 1; set <= entry::kSets; ++set) {
      for (int c = 1; c <= entry::kCategories; ++c) {
        for (std::size_t p = 1; p <= entry::kPlaces; ++p) EntryIn(table, c, set).Set(entry::Values, p, 0);
      }
    }
  };
  std::optional<std::string> read;
  const std::string* contents = IsLeagueFolder(r.RecordsFolder) ? KnownContents(file) : nullptr;
  if (contents) {
    ReadAgain(file);
  } else {
    // The stamp before the read: a change made while it reads shows at the next look.
    const platform::FileStamp stamp = platform::StampOf(file.host);
    read = ReadLeagueFile(r.RecordsFolder, file, "records file");
    if (!read) {
      Forget(file);
      clearValues();
      return;
    }
    contents = &Remember(file, stamp, std::move(*read)).contents;
  }
  EntriesOf(*contents, table);
}

}  // namespace

namespace {

// Inside a file transaction, with the file's bytes known and reaching every
// record, only the records that differ are written: the file ends as the whole
// rewrite would leave it. Given `changed`, only those file records are
// compared, in the order given (the others are as loaded). False when this
// road cannot be taken. `sinceLook` for a posting's save of the book it was
// handed: the hand-out's look at the disk still holds.
bool SaveChangedRecords(Table& table, const leaguefile::FilePath& file, std::string_view folder, bool& written,
                        const std::span<const std::int64_t>* changed, bool sinceLook) {
  constexpr std::uint64_t kFull = (entry::RecordNumber(entry::kCategories, entry::kSets) - 1) * entry::kRecordLength +
                                  entry::kSize;
  if (!platform::FileTransactionOpen() || Unread(file) || !IsLeagueFolder(folder))
    return false;
  const std::string* known = KnownContents(file, sinceLook ? Look::SinceHandOut : Look::Now);
  if (!known || known->size() < kFull) return false;
  KnownBook& book = *CopyOf(file);
  std::string& contents = book.contents;
  platform::RecordFile out(file.host, entry::kRecordLength);
  written = out.IsOpen();
  // The changed records go into the copy first and are written from it in
  // runs: a game changes some sixty records, mostly near one another, and a
  // write each cost more than the unchanged bytes a run carries along. The
  // copy holds the file's bytes, so a run leaves the file as the single
  // writes would.
  constexpr std::int64_t kRunGap = 4;  // unchanged records a run may carry
  std::int64_t runFirst = 0, runLast = 0;
  auto flush = [&] {
    if (runFirst == 0 || !written) return;
    const auto offset = [](std::int64_t number) {
      return static_cast<std::size_t>(number - 1) * entry::kRecordLength;
    };
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(contents.data());
    // Only the file's last record can end short of its length; it is written
    // as its entry alone, as it would have been.
    std::int64_t whole = runLast;
    if (offset(runLast) + entry::kRecordLength > contents.size()) --whole;
    if (whole >= runFirst)
      written = out.WriteRange(runFirst, {bytes + offset(runFirst), offset(whole + 1) - offset(runFirst)});
    if (written && whole < runLast) written = out.Write(runLast, {bytes + offset(runLast), entry::kSize});
    runFirst = 0;
  };
  auto save = [&](int c, int set) {
    const auto image = EntryIn(table, c, set).span();
    const std::int64_t number = entry::RecordNumber(c, set);
    char* at = contents.data() + static_cast<std::size_t>(number - 1) * entry::kRecordLength;
    if (std::memcmp(at, image.data(), image.size()) == 0) return;
    if (runFirst != 0 && (number < runFirst || number > runLast + kRunGap + 1)) flush();
    if (!written) return;
    // A failed write below leaves the copy forgotten, so it may run ahead.
    std::memcpy(at, image.data(), image.size());
    if (runFirst == 0) runFirst = number;
    runLast = std::max(runLast, number);
  };
  if (changed) {
    for (const std::int64_t number : *changed) {
      if (number < 1 || number > static_cast<std::int64_t>(kFileRecords) || !written) continue;
      const auto [c, set] = CategoryAndSetOf(number);
      save(c, set);
    }
  } else {
    for (int c = 1; c <= entry::kCategories && written; ++c)
      for (int set = 1; set <= entry::kSets && written; ++set) save(c, set);
  }
  flush();
  out.Close();
  // The posting's entries stay the contents' only when saved from them.
  book.postingCurrent = written && &table == &book.posting;
  if (!written) {
    book.known = false;
    leaguefile::Report("The records file " + file.windowsPath + " could not be written. It has been left as it was.");
    return true;
  }
  // The disk's part of the stamp stays the one checked above: a change by
  // another program since then shows at the next look. The rest is the
  // layer's own count of the file's changes, known without a look at the disk.
  if (!platform::staging::StagedChanges(file.host, book.stamp.scope, book.stamp.changes)) {
    book.stamp.scope = 0;
    book.stamp.changes = platform::staging::ChangeCountOf(file.host);
  }
  return true;
}

bool SaveRecords(Table& table, const leaguefile::FilePath& file, std::string_view folder,
                 const std::span<const std::int64_t>* changed, bool sinceLook = false) {
  bool written = false;
  if (SaveChangedRecords(table, file, folder, written, changed, sinceLook)) return written;
  // A whole rewrite is not remembered: another program's change could fall
  // between it and a fresh stamp.
  Forget(file);
  written = RewriteLeagueFile(folder, file, "records file", [&](std::string& contents) {
    for (int c = 1; c <= entry::kCategories; ++c) {
      for (int set = 1; set <= entry::kSets; ++set) {
        leaguefile::PutRecord(contents, entry::kRecordLength, entry::RecordNumber(c, set), EntryIn(table, c, set).span());
      }
    }
  });
  return written;
}

void ClearBatch(KnownBook& k) {
  k.batchRecords.reset();
  k.logSavepoint = 0;
  k.log.clear();
  k.logged.reset();
  k.logComplete = true;
}

// Changes kept from a file transaction that has since been dropped or
// committed went with it: the entries are loaded again. A roll-back to a
// game's mark takes that game's changes alone: its entries go back to the
// mark, and the batch's changes are kept to be written again.
void DropStaleUnsaved() {
  const bool open = platform::FileTransactionOpen();
  const std::uint64_t serial = platform::staging::TransactionSerial();
  for (KnownBook& k : gKnownBooks.books) {
    if (!k.unsaved && !Batched(k)) continue;
    if (open && k.unsavedSerial == serial) continue;
    std::uint64_t savepoint = 0;
    if (Batched(k) && k.logComplete && k.posting.size() == gKnownBooks.loose.size() &&
        platform::RolledBackFrom(k.unsavedSerial, savepoint)) {
      if (k.logSavepoint == savepoint) {
        for (const auto& [at, before] : k.log) k.posting[at] = before;
      } else {
        k.batchRecords |= k.logged;  // the changes of a game done before the mark
      }
      k.logSavepoint = 0;
      k.log.clear();
      k.logged.reset();
      k.unsavedRecords = k.batchRecords;
      k.unsaved = k.unsavedRecords.any();
      k.unsavedSerial = serial;
      k.postingCurrent = false;
      k.lastsCurrent = false;
      continue;
    }
    k.unsaved = false;
    k.unsavedRecords.reset();
    k.postingCurrent = false;
    ClearBatch(k);
  }
}

std::vector<std::int64_t> RecordList(const std::bitset<kFileRecords + 1>& records) {
  std::vector<std::int64_t> list;
  list.reserve(128);
  for (std::size_t n = 1; n <= kFileRecords; ++n)
    if (records[n]) list.push_back(static_cast<std::int64_t>(n));
  return list;
}

// Writes the changes a posting kept of the book; false after a message when
// they could not be written.
bool SaveUnsaved(KnownBook& k, bool sinceLook = false) {
  const std::vector<std::int64_t> list = RecordList(k.unsavedRecords);
  k.unsaved = false;
  k.unsavedRecords.reset();
  const std::span<const std::int64_t> changed(list);
  return SaveRecords(k.posting, k.postingFile, k.postingFolder, &changed, sinceLook);
}

// Every book's kept changes are written before the file is read or written
// any other way.
bool SaveAllUnsaved() {
  DropStaleUnsaved();
  bool ok = true;
  for (KnownBook& k : gKnownBooks.books)
    if (k.unsaved && !SaveUnsaved(k)) ok = false;
  return ok;
}

// The kept book whose posting entries `table` is.
KnownBook* BookOfPosting(const Table& table) {
  for (KnownBook& k : gKnownBooks.books)
    if (k.known && &k.posting == &table) return &k;
  return nullptr;
}

// A posting's kept entries beside the copy's records read afresh; the
// changes it keeps unsaved are not in the copy yet.
void CheckPostingBook(const KnownBook& k) {
  Table fresh(k.posting.size());
  EntriesOf(k.contents, fresh);
  for (int c = 1; c <= entry::kCategories; ++c) {
    for (int set = 1; set <= entry::kSets; ++set) {
      const std::int64_t number = entry::RecordNumber(c, set);
      if (k.unsavedRecords[static_cast<std::size_t>(number)]) continue;
      const std::size_t at = RecordEntryIndex(c, set);
      const bool same = fresh[at].bytes == k.posting[at].bytes;
      platform::kept::Expect(platform::kept::Kept::PostingBook, same, [&] {
        return k.postingFile.windowsPath + " category " + std::to_string(c) + " set " + std::to_string(set) +
               " is kept for the posting as the file no longer has it";
      });
      if (!same) return;
    }
  }
}

// Each kept last value beside the list's own.
void CheckLastValues(const KnownBook& k, const Table& book) {
  if (k.lasts.size() != book.size()) {
    platform::kept::Expect(platform::kept::Kept::PostingBookLastValues, false,
                           [] { return std::string("the last values are kept for a book of another size"); });
    return;
  }
  std::size_t differs = book.size();
  for (std::size_t i = 0; i < book.size() && differs == book.size(); ++i)
    if (k.lasts[i] != book[i].Get(entry::Values, entry::kPlaces)) differs = i;
  platform::kept::Expect(platform::kept::Kept::PostingBookLastValues, differs == book.size(), [&] {
    return "the last value of list " + std::to_string(differs) + " is kept as " + std::to_string(k.lasts[differs]) +
           ", the list holds " + std::to_string(book[differs].Get(entry::Values, entry::kPlaces));
  });
}

}  // namespace

std::string AddressBookLeagueName() { return LeagueAddressEntry().Get(records::address_book::LeagueName); }

const records::AddressBookRecord& LeagueAddressEntry() { return League().records.AddressBook[1]; }

void OpenRecordBook(bool allTime) {
  League().records.RecordsFolder = allTime ? AllTimeRecordsFolder() : League().folders.LeagueFolder;
  LoadLeagueRecords();
  if (platform::Trim(League().names.RecordCategoryNames[1]).empty()) LoadRecordCategoryNames();
}

records::LeagueRecordsEntry& RecordBookEntry(int category, int set) { return League().records.Entry(category, set); }

void LoadLeagueRecords() {
  SaveAllUnsaved();
  LoadInto(R().LeagueRecordsTable);
}

std::vector<records::LeagueRecordsEntry>& RecordBookForPosting() {
  DropStaleUnsaved();
  leaguefile::FilePath file = RecordsFile();
  KnownBook* kept = IsLeagueFolder(R().RecordsFolder) && KnownContents(file, Look::InPosting) ? CopyOf(file) : nullptr;
  if (kept && (kept->postingCurrent || kept->unsaved)) {
    ReadAgain(file);
    if (platform::kept::Checking() && kept->posting.size() == gKnownBooks.loose.size()) [[unlikely]]
      CheckPostingBook(*kept);
  } else {
    // Kept changes reach the file before it is read again.
    SaveAllUnsaved();
    Table& loose = gKnownBooks.loose;
    LoadInto(loose);
    kept = CopyOf(file);
    if (!kept) return loose;
    std::swap(kept->posting, loose);
    if (loose.size() != kept->posting.size()) loose = Table(kept->posting.size());
    kept->lastsCurrent = false;
  }
  if (kept->handedOut) kept->lastsCurrent = false;
  kept->handedOut = true;
  kept->lookedAt = platform::ChangeCountOfLayer();
  kept->looked = true;
  kept->lookSerial = platform::FileTransactionOpen() ? platform::staging::TransactionSerial() : 0;
  kept->lookSavepoint = platform::FileSavepointNumber();
  // Until the save, the entries may differ from the file.
  kept->postingCurrent = false;
  kept->postingFile = std::move(file);
  kept->postingFolder = R().RecordsFolder;
  return kept->posting;
}

bool SaveLeagueRecords() {
  SaveAllUnsaved();
  return SaveRecords(R().LeagueRecordsTable, RecordsFile(), R().RecordsFolder, nullptr);
}

const std::vector<std::int16_t>* PostingBookLastValues(const std::vector<records::LeagueRecordsEntry>& book) {
  KnownBook* k = BookOfPosting(book);
  if (!k || !k->handedOut) return nullptr;
  if (!k->lastsCurrent) {
    k->lasts.resize(book.size());
    for (std::size_t i = 0; i < book.size(); ++i) k->lasts[i] = book[i].Get(entry::Values, entry::kPlaces);
    k->lastsCurrent = true;
  } else if (platform::kept::Checking()) [[unlikely]] {
    CheckLastValues(*k, book);
  }
  return &k->lasts;
}

namespace {

// The save closes the hand-out: the lists it is told changed give their last values again.
void FollowChanges(KnownBook& k, const Table& book, std::span<const std::int64_t> changed) {
  if (k.handedOut && k.lastsCurrent && k.lasts.size() == book.size()) {
    for (const std::int64_t number : changed) {
      if (number < 1 || number > static_cast<std::int64_t>(kFileRecords)) continue;
      const auto [c, set] = CategoryAndSetOf(number);
      const std::size_t at = RecordEntryIndex(c, set);
      k.lasts[at] = book[at].Get(entry::Values, entry::kPlaces);
    }
  } else {
    k.lastsCurrent = false;
  }
  k.handedOut = false;
}

}  // namespace

bool SaveRecordBookForPosting(std::vector<records::LeagueRecordsEntry>& book, std::span<const std::int64_t> changed,
                              bool later, std::span<const records::LeagueRecordsEntry> before) {
  DropStaleUnsaved();
  KnownBook* k = BookOfPosting(book);
  if (k && k->postingFolder != R().RecordsFolder) k = nullptr;
  if (k) FollowChanges(*k, book, changed);
  if (!k) return SaveRecords(book, RecordsFile(), R().RecordsFolder, &changed);
  if (platform::FileTransactionOpen()) {
    // What a roll-back to the game's mark needs: the entries as they stood there.
    const std::uint64_t savepoint = platform::FileSavepointNumber();
    if (!Batched(*k) && !k->unsaved) k->unsavedSerial = platform::staging::TransactionSerial();
    if (k->logSavepoint != savepoint) {
      k->batchRecords |= k->logged;
      k->logSavepoint = savepoint;
      k->log.clear();
      k->logged.reset();
      k->logComplete = true;
    }
    for (std::size_t i = 0; i < changed.size(); ++i) {
      const std::int64_t number = changed[i];
      if (number < 1 || number > static_cast<std::int64_t>(kFileRecords)) continue;
      const auto n = static_cast<std::size_t>(number);
      if (i >= before.size()) {
        k->logComplete = false;
        k->logged.set(n);
      } else if (!k->logged[n]) {
        k->logged.set(n);
        const auto [c, set] = CategoryAndSetOf(number);
        k->log.emplace_back(RecordEntryIndex(c, set), before[i]);
      }
    }
  }
  if (later && platform::FileTransactionOpen()) {
    if (!k->unsaved) k->unsavedSerial = platform::staging::TransactionSerial();
    k->unsaved = true;
    for (const std::int64_t number : changed)
      if (number >= 1 && number <= static_cast<std::int64_t>(kFileRecords)) k->unsavedRecords.set(static_cast<std::size_t>(number));
    return true;
  }
  if (!k->unsaved) return SaveRecords(book, k->postingFile, k->postingFolder, &changed, true);
  for (const std::int64_t number : changed)
    if (number >= 1 && number <= static_cast<std::int64_t>(kFileRecords)) k->unsavedRecords.set(static_cast<std::size_t>(number));
  return SaveUnsaved(*k, true);
}

bool SaveUnsavedRecordBooks() {
  DropStaleUnsaved();
  // A batch's game keeps its changes for the commit: a roll-back to its mark
  // takes only its own.
  const bool marked = platform::FileSavepointNumber() != 0;
  bool ok = true;
  for (KnownBook& k : gKnownBooks.books)
    if (k.unsaved && !(marked && k.logComplete) && !SaveUnsaved(k)) ok = false;
  return ok;
}

platform::CommitResult CommitKeepingRecordsCopy(const std::filesystem::path& journal) {
  // A posting's kept changes are part of what is committed: should they not
  // be written, nothing is.
  DropStaleUnsaved();
  for (KnownBook& k : gKnownBooks.books) {
    if (!k.unsaved) continue;
    const std::string path = k.postingFile.host.string();
    if (!SaveUnsaved(k)) {
      platform::AbortFileTransaction();
      return {platform::CommitOutcome::NotWritten, path, {}};
    }
  }
  std::array<bool, 2> current{};
  for (std::size_t i = 0; i < current.size(); ++i) {
    const KnownBook& k = gKnownBooks.books[i];
    current[i] = k.known && platform::StampOf(k.host) == k.stamp;
  }
  platform::CommitResult result = platform::CommitFileTransaction(journal);
  for (std::size_t i = 0; i < current.size(); ++i) {
    KnownBook& k = gKnownBooks.books[i];
    ClearBatch(k);
    if (current[i] && result.outcome == platform::CommitOutcome::Committed) {
      k.stamp = platform::StampOf(k.host);
    } else {
      k.known = false;
    }
  }
  return result;
}

void LoadAddressBook() {
  auto& r = R();
  records::AddressBookRecord& ab = r.AddressBook[1];
  const leaguefile::FilePath file = AddressBookFile();
  // A book that could not be read is shown empty, not as another league's.
  ab.Clear();
  // A league folder with no book gets none made here: an empty book is a
  // damaged one to the league's checks, and would shut the league at its next
  // opening. Its first save writes it whole.
  std::error_code ec, folderEc;
  const bool noBook = IsLeagueFolder(League().folders.LeagueFolder) && !std::filesystem::exists(file.host, ec) &&
                      !ec && std::filesystem::is_directory(file.host.parent_path(), folderEc);
  if (!noBook) {
    if (auto contents = ReadLeagueFile(League().folders.LeagueFolder, file, "address book"))
      leaguefile::GetRecord(*contents, book::kRecordLength, 1, ab.span());
  }

  const records::TeamRecord& team1 = League().teams.TeamTable[1];
  std::string name = platform::Trim(ab.Get(book::LeagueName));
  if ((!name.empty() && name.back() == '/') || ab.Get(book::FormatMark) != book::kNameRepaired || name.size() < 3) {
    ab.Set(book::FormatMark, book::kNameRepaired);
    ab.Set(book::LeagueName, std::to_string(team1.Get(records::team::Year)));
  }
  name = platform::Trim(ab.Get(book::LeagueName));
  if (name == "1999" && team1.Get(records::team::Active) == 0) ab.Set(book::LeagueName, "League Name");

  r.LeagueDisplayName = platform::Trim(ab.Get(book::LeagueName));
  if (r.LeagueDisplayName.size() < 3) r.LeagueDisplayName = platform::Right(League().folders.LeagueFolder, 4);
}

bool SaveAddressBook() {
  auto& r = R();
  return RewriteLeagueFile(League().folders.LeagueFolder, AddressBookFile(), "address book", [&](std::string& contents) {
    leaguefile::PutRecord(contents, book::kRecordLength, 1, r.AddressBook[1].span());
  });
}

void LoadNews() {
  auto& r = R();
  for (auto& item : r.NewsTable) item.Clear();
  r.NewsCount = 0;
  auto contents = ReadLeagueFile(League().folders.LeagueFolder,
                                 leaguefile::InFolder(League().folders.LeagueFolder, kNewsFileName), "news file");
  if (!contents) return;
  // A last item holding only its data counts.
  std::int64_t count = leaguefile::CountWithSlack(contents->size(), news::kRecordLength, 90);
  if (count > news::kMaxItems) count = news::kMaxItems;
  r.NewsCount = static_cast<std::int32_t>(count);
  for (int n = 1; n <= r.NewsCount; ++n) {
    leaguefile::GetRecord(*contents, news::kRecordLength, n, r.NewsTable[static_cast<std::size_t>(n)].span());
  }
}

}  // namespace halvar::league
