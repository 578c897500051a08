// The league's record book ("BBRECORDS", in the league folder or the all-time
// records folder), its address book ("BBADDRESSBOOK") and its news ("BBnews").
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_transaction.h"
#include "records/address_book_record.h"
#include "records/league_records_entry.h"
#include "records/news_item_record.h"

namespace halvar::league {

inline constexpr std::string_view kRecordsFileName = "BBRECORDS";
inline constexpr std::string_view kAddressBookFileName = "BBADDRESSBOOK";
inline constexpr std::string_view kNewsFileName = "BBnews";
inline constexpr int kRecordCategories = 1000;  // categories 0 to 1000 in memory; 1 to 600 are stored
// Where a category's list of a set (1 season, 2 game) stands in a book's entries.
inline constexpr std::size_t RecordEntryIndex(int category, int set) {
  return static_cast<std::size_t>((set - 1) * (kRecordCategories + 1) + category);
}

struct LeagueRecordsState {
  // Entries by category 0 to 1000 and set 1 (season) or 2 (single game), the
  // category varying fastest; reach them through `Entry`.
  std::vector<records::LeagueRecordsEntry> LeagueRecordsTable =
      std::vector<records::LeagueRecordsEntry>(2 * (kRecordCategories + 1));
  // The folder of the records file: the league folder, or the all-time records
  // folder. Empty means the league folder (and is set to it).
  std::string RecordsFolder;

  // Element 1 is the league's book; element 0 is not used.
  std::array<records::AddressBookRecord, 2> AddressBook{};
  std::string LeagueDisplayName;

  // Items 1 to `NewsCount`; item 0 is not used.
  std::vector<records::NewsItemRecord> NewsTable = std::vector<records::NewsItemRecord>(records::news_item::kMaxItems + 1);
  std::int32_t NewsCount = 0;

  // Host paths of files a load could not read: they are not saved over until a
  // later load of the same file succeeds.
  std::set<std::string> UnreadFiles;

  records::LeagueRecordsEntry& Entry(int category, int set) {
    return LeagueRecordsTable[RecordEntryIndex(category, set)];
  }
  const records::LeagueRecordsEntry& Entry(int category, int set) const {
    return LeagueRecordsTable[RecordEntryIndex(category, set)];
  }
};

// The all-time records folder: the data drive (the program folder's drive
// while none is known) and "\vantrel-data\baseball\".
std::string AllTimeRecordsFolder();
// A folder for comparison: backslashes, upper case, one final backslash.
std::string FolderKey(std::string_view folder);
// While one lives, the all-time book is the one in `folder` (Windows form): the
// synchroniser's postings enter a copy of it in the league's working copy,
// which the data drive's book takes only once the league has taken the copy's place.
class ScopedAllTimeRecordsFolder {
 public:
  explicit ScopedAllTimeRecordsFolder(std::string folder);
  ~ScopedAllTimeRecordsFolder();
  ScopedAllTimeRecordsFolder(const ScopedAllTimeRecordsFolder&) = delete;
  ScopedAllTimeRecordsFolder& operator=(const ScopedAllTimeRecordsFolder&) = delete;
};

// The league's name as its address book keeps it, and the book's first entry whole.
std::string AddressBookLeagueName();
const records::AddressBookRecord& LeagueAddressEntry();

// The records editor's book: the all-time book or the league's read afresh
// (the record category names read first when they are not yet).
void OpenRecordBook(bool allTime);
// Category `category`'s entry of set `set` in the book read.
records::LeagueRecordsEntry& RecordBookEntry(int category, int set);

// Settles `RecordsFolder`: empty becomes `LeagueFolder`; a folder that is neither
// the league folder nor the all-time records folder is reported and replaced by
// the league folder.
void CheckRecordsFolder();

// Clears the values of categories 1 to 600 (both sets) and reads the entries from
// the records file of `RecordsFolder` (created empty when missing). A file that
// cannot be read is reported and left alone.
void LoadLeagueRecords();
// Writes categories 1 to 600 of both sets to the records file of `RecordsFolder`;
// false after a message when it could not be written.
bool SaveLeagueRecords();

// The book of `RecordsFolder` for a game's posting, in the layout of
// `LeagueRecordsTable` (which it leaves alone): loaded as LoadLeagueRecords
// loads, or kept from the last posting's save while the file has not changed
// since. The posting enters its marks and saves them through
// SaveRecordBookForPosting; until then the entries count as changed.
std::vector<records::LeagueRecordsEntry>& RecordBookForPosting();
// Saves the book RecordBookForPosting gave, whose entries have changed since
// only in the file records `changed` (`league_records_entry::RecordNumber`).
// With `later`, inside a file transaction, the changes are kept with the book
// instead: the next posting of the same book in that transaction gets them
// and saves them with its own, and any other load, save or commit of the
// records writes them first. A transaction dropped drops them. `before`, when
// given, holds each changed record's entry as it was before the changes: a
// roll-back to the transaction's mark then takes only the changes made since
// the mark, and the others are kept (a batch of games keeps its changes to its
// commit); without it, a roll-back drops all that are kept.
bool SaveRecordBookForPosting(std::vector<records::LeagueRecordsEntry>& book, std::span<const std::int64_t> changed,
                              bool later = false, std::span<const records::LeagueRecordsEntry> before = {});
// The last (place 5) value of each list of a book RecordBookForPosting gave,
// in the layout of its entries, kept with the book from one posting to the
// next; nullptr for a book not kept. They hold while its entries change only
// in the records its saves are told of.
const std::vector<std::int16_t>* PostingBookLastValues(const std::vector<records::LeagueRecordsEntry>& book);
// Writes the changes kept by SaveRecordBookForPosting, but those a batch's
// game keeps for the commit (kept with their entries before, under a mark);
// false after a message when some could not be written.
bool SaveUnsavedRecordBooks();

// Commits the open file transaction (platform::CommitFileTransaction) and
// keeps the copy of the records file the loads and saves hold: when the copy
// was the file's staged contents, the commit puts exactly those on the disk.
platform::CommitResult CommitKeepingRecordsCopy(const std::filesystem::path& journal);

// Reads the address book into `AddressBook`(1), repairs the league name and sets
// `LeagueDisplayName`. The repair stays in memory until the next save.
void LoadAddressBook();
// Writes `AddressBook`(1); false after a message when it could not be written.
bool SaveAddressBook();

// Fills `NewsTable` and `NewsCount` from the news file (at most 10000 items).
void LoadNews();

}  // namespace halvar::league
