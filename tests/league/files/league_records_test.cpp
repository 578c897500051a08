// The record book, the address book and the news file.
#include "league/files/league_records.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "league/files/league_file_fixture.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "support/kept_differences.h"

namespace halvar::testing {
namespace {
namespace entry = records::league_records_entry;
namespace book = records::address_book;
namespace news = records::news_item;

// Runs the loads and saves of the three files against the global league state, then compares the
// tables, the bytes on the disk and the messages shown. The record book tests start from a file of
// one repeated byte: a two-byte value reads 0x1111 where nothing was written and 0x2222 where a
// foreign file took its place. Many of them work inside a file transaction and check what a
// commit, an abort or a return to a savepoint leaves behind. The address book tests plant a
// damaged or missing book, and the news tests vary the length of the file.
league::LeagueRecordsState& Records() { return league::League().records; }

class LeagueRecordsTest : public LeagueFileTest {};

TEST_F(LeagueRecordsTest, MissingRecordsFileIsCreatedEmptyAndEveryValueReadsZero) {
  // Planted before the load, so that a load which left old entries in the table would show.
  Records().Entry(5, 1).Set(entry::Values, 3, 77);
  Records().Entry(5, 1).Set(entry::Holders, 3, "Old");
  league::LoadLeagueRecords();
  EXPECT_EQ(Records().RecordsFolder, kLeagueFolder);
  EXPECT_TRUE(platform::FileExists(LeagueFile("BBRECORDS")));
  EXPECT_EQ(Records().Entry(5, 1).Get(entry::Values, 3), 0);
  // An empty holder reads as twenty spaces, not as an empty string or zero bytes.
  EXPECT_EQ(Records().Entry(5, 1).Get(entry::Holders, 3), std::string(20, ' '));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LeagueRecordsTest, EntriesGoToTheirRecordsAndUnusedBytesAreKept) {
  // Each category has two records, one for each set, so entry (7, 2) is record 6 * 2 + 2 = 14 and
  // (600, 1) is record 1199 of the 1200.
  WriteFile(LeagueFile("BBRECORDS"), std::string(1200 * entry::kRecordLength, '\x11'));
  league::LoadLeagueRecords();
  Records().Entry(7, 2).Set(entry::Values, 1, 321);
  Records().Entry(7, 2).Set(entry::Holders, 1, "Holder");
  Records().Entry(600, 1).Set(entry::Dates, 5, "1999");
  ASSERT_TRUE(league::SaveLeagueRecords());

  std::string file = Contents(LeagueFile("BBRECORDS"));
  ASSERT_EQ(file.size(), 1200 * entry::kRecordLength);
  // Records count from 1, so record 14 starts after 13 whole records.
  std::size_t rec14 = 13 * entry::kRecordLength, rec1199 = 1198 * entry::kRecordLength;
  // 321 is 0x141 and is stored low byte first, so the record begins with 0x41.
  EXPECT_EQ(static_cast<unsigned char>(file[rec14]), 321 & 0xFF);
  EXPECT_EQ(file.substr(rec14 + 10, 6), "Holder");
  EXPECT_EQ(file.substr(rec1199 + 188, 4), "1999");
  // The bytes between an entry's end and the end of its record belong to no field; a save has to
  // carry them over from the file.
  EXPECT_EQ(file.substr(rec14 + entry::kSize, 100), std::string(100, '\x11'));

  // Drops the tables, so that the values below can come from the file alone. The league folder has
  // to be set again before the load.
  league::ResetLeagueState();
  league::League().folders.LeagueFolder = kLeagueFolder;
  league::LoadLeagueRecords();
  EXPECT_EQ(Records().Entry(7, 2).Get(entry::Values, 1), 321);
  EXPECT_EQ(Records().Entry(7, 1).Get(entry::Values, 1), 0x1111);
}

TEST_F(LeagueRecordsTest, ABookSavedTwiceInATransactionIsCommittedAsAWholeRewriteWouldLeaveIt) {
  WriteFile(LeagueFile("BBRECORDS"), std::string(1200 * entry::kRecordLength, '\x11'));
  platform::BeginFileTransaction();
  league::LoadLeagueRecords();
  Records().Entry(7, 2).Set(entry::Values, 1, 321);
  Records().Entry(7, 2).Set(entry::Holders, 1, "Holder");
  ASSERT_TRUE(league::SaveLeagueRecords());
  // This 5 is not saved. The load after it must bring back 321 from the first save, although the
  // transaction is still open and nothing is committed.
  Records().Entry(7, 2).Set(entry::Values, 1, 5);
  league::LoadLeagueRecords();
  EXPECT_EQ(Records().Entry(7, 2).Get(entry::Values, 1), 321);
  Records().Entry(600, 1).Set(entry::Dates, 5, "1999");
  ASSERT_TRUE(league::SaveLeagueRecords());
  ASSERT_EQ(league::CommitKeepingRecordsCopy(LeagueFile("Posting.jnl")).outcome, platform::CommitOutcome::Committed);
  league::LoadLeagueRecords();
  EXPECT_EQ(Records().Entry(7, 2).Get(entry::Values, 1), 321);
  EXPECT_EQ(Records().Entry(7, 1).Get(entry::Values, 1), 0x1111);

  const std::string file = Contents(LeagueFile("BBRECORDS"));
  ASSERT_EQ(file.size(), 1200 * entry::kRecordLength);
  const std::size_t rec14 = 13 * entry::kRecordLength, rec1199 = 1198 * entry::kRecordLength;
  EXPECT_EQ(static_cast<unsigned char>(file[rec14]), 321 & 0xFF);
  EXPECT_EQ(file.substr(rec14 + 10, 6), "Holder");
  EXPECT_EQ(file.substr(rec1199 + 188, 4), "1999");
  // Record 1 was not changed by either save, so it must come through the commit byte for byte.
  EXPECT_EQ(file.substr(0, entry::kRecordLength), std::string(entry::kRecordLength, '\x11'));
  EXPECT_EQ(file.substr(rec14 + entry::kSize, 100), std::string(100, '\x11'));
}

// Changed neighbours are written together; a file that ends at the last
// record's image must not grow past it.
TEST_F(LeagueRecordsTest, NeighbouringChangesInATransactionLeaveTheFileAsAWholeRewrite) {
  // The last record stops at the end of its entry, without the unused bytes that fill out the 1199
  // before it.
  const std::size_t full = 1199 * entry::kRecordLength + entry::kSize;
  // Makes the same edits to the same starting file with or without a transaction. The reset keeps
  // the second run from starting with the tables of the first.
  auto save = [&](bool inTransaction) {
    WriteFile(LeagueFile("BBRECORDS"), std::string(full, '\x11'));
    league::ResetLeagueState();
    league::League().folders.LeagueFolder = kLeagueFolder;
    if (inTransaction) platform::BeginFileTransaction();
    league::LoadLeagueRecords();
    // These are records 13, 14 and 15, then 1198 to 1200, which run up to the end of the file, and
    // last record 600 on its own and out of order.
    for (const auto& [category, set] : {std::pair{7, 1}, {7, 2}, {8, 1}, {599, 2}, {600, 1}, {600, 2}, {300, 2}})
      Records().Entry(category, set).Set(entry::Holders, 2, "Holder " + std::to_string(category * 10 + set));
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(league::SaveLeagueRecords());
    if (inTransaction) {
      EXPECT_EQ(league::CommitKeepingRecordsCopy(LeagueFile("Posting.jnl")).outcome, platform::CommitOutcome::Committed);
    }
    return Contents(LeagueFile("BBRECORDS"));
  };
  const std::string whole = save(false);
  // Checked before the two runs are compared, since two files grown by the same amount would still
  // be equal.
  ASSERT_EQ(whole.size(), full);
  EXPECT_EQ(save(true), whole);
}

// The book's bytes kept from one load to the next must never hide a change.
TEST_F(LeagueRecordsTest, AChangedRecordsFileIsReadAgain) {
  const std::string changed(1200 * entry::kRecordLength, '\x22');
  // One way for the file to change between two loads; `inTransaction` says whether the loop opens
  // a transaction before the first load.
  struct Case {
    const char* how;
    bool inTransaction;
    std::function<void(const std::filesystem::path&)> change;
  };
  const Case cases[] = {
      {"a whole rewrite here", false, [&](const auto& path) { ASSERT_TRUE(platform::WriteFileAtomically(path, changed)); }},
      {"a record write here", false,
       [&](const auto& path) {
         platform::RecordFile out(path, entry::kRecordLength);
         // Record 13 is category 7's season set. Two bytes of 0x22 replace its first value, so the
         // file keeps its length and only its content tells of the change.
         ASSERT_TRUE(out.Write(13, std::span(reinterpret_cast<const std::uint8_t*>(changed.data()), 2)));
       }},
      {"a staged record write", true,
       [&](const auto& path) {
         // The loop's transaction is still open here, so the second load has to see a write that
         // is only staged.
         platform::RecordFile out(path, entry::kRecordLength);
         ASSERT_TRUE(out.Write(13, std::span(reinterpret_cast<const std::uint8_t*>(changed.data()), 2)));
       }},
      {"a committed record write", false,
       [&](const auto& path) {
         // Opened after the first load and committed before the second, so the change passes
         // through a whole transaction between them.
         platform::BeginFileTransaction();
         ASSERT_TRUE(platform::RecordFile(path, entry::kRecordLength)
                         .Write(13, std::span(reinterpret_cast<const std::uint8_t*>(changed.data()), 2)));
         ASSERT_EQ(platform::CommitFileTransaction(LeagueFile("Posting.jnl")).outcome,
                   platform::CommitOutcome::Committed);
       }},
      {"another program", false,
       [&](const auto& path) {
         // Written under another name with the standard library and renamed over the book, so no
         // platform write function takes part in the change.
         const auto temp = path.string() + ".other";
         std::ofstream(temp, std::ios::binary) << changed;
         std::filesystem::rename(temp, path);
       }},
  };
  for (const Case& c : cases) {
    WriteFile(LeagueFile("BBRECORDS"), std::string(1200 * entry::kRecordLength, '\x11'));
    if (c.inTransaction) platform::BeginFileTransaction();
    league::LoadLeagueRecords();
    // Proves that the first load read the old bytes; without it the second check could pass on a
    // book read only once.
    ASSERT_EQ(Records().Entry(7, 1).Get(entry::Values, 1), 0x1111) << c.how;
    c.change(LeagueFile("BBRECORDS"));
    league::LoadLeagueRecords();
    EXPECT_EQ(Records().Entry(7, 1).Get(entry::Values, 1), 0x2222) << c.how;
    // Ends the transaction of the staged case, so that the next case starts without one. It also
    // runs when none is open.
    platform::AbortFileTransaction();
  }
}

// A posting's book is kept from its save to the next game only while nothing
// has changed the file or the entries since.
TEST_F(LeagueRecordsTest, APostingBookIsKeptOnlyWhileItIsTheFilesBook) {
  const std::string other(1200 * entry::kRecordLength, '\x22');
  // Changes the book that a posting is handed. With `save` false the edit stays in that book and
  // no save is told of it.
  auto post = [](int value, bool save) {
    auto& book = league::RecordBookForPosting();
    book[7].Set(entry::Values, 1, value);  // category 7, season set
    // The save is told which records changed by number, here 13.
    const std::int64_t changed[] = {entry::RecordNumber(7, 1)};
    if (save) {
      ASSERT_TRUE(league::SaveRecordBookForPosting(book, changed));
    }
  };
  auto commit = [&] {
    ASSERT_EQ(league::CommitKeepingRecordsCopy(LeagueFile("Posting.jnl")).outcome, platform::CommitOutcome::Committed);
  };
  struct Case {
    const char* how;
    int expected;  // the first season value of category 7 at the next posting
    std::function<void()> before;  // in a transaction
  };
  // Each expected value names the source the next posting must read: 321 its own save, 0x1111 the
  // file after an abort, 5 the last saved value and not the later unsaved 321, 55 the league's
  // table, and 0x2222 the foreign file.
  const Case cases[] = {
      {"saved and committed", 321, [&] { post(321, true); commit(); }},
      {"saved, then the transaction dropped", 0x1111, [&] { post(321, true); platform::AbortFileTransaction(); }},
      {"changed after a save but not saved", 5, [&] { post(5, true); post(321, false); }},
      {"the league's table saved over it", 55,
       [&] {
         post(321, true);
         // The table is loaded after the posting's save, so its own save differs from the
         // posting's book only by the 55 set below.
         league::LoadLeagueRecords();
         Records().Entry(7, 1).Set(entry::Values, 1, 55);
         ASSERT_TRUE(league::SaveLeagueRecords());
       }},
      {"another program", 0x2222,
       [&] {
         post(321, true);
         // Committed first, so that the foreign file replaces a book already on the disk and not
         // one still staged.
         commit();
         const auto temp = LeagueFile("BBRECORDS").string() + ".other";
         std::ofstream(temp, std::ios::binary) << other;
         std::filesystem::rename(temp, LeagueFile("BBRECORDS"));
       }},
  };
  for (const Case& c : cases) {
    WriteFile(LeagueFile("BBRECORDS"), std::string(1200 * entry::kRecordLength, '\x11'));
    platform::BeginFileTransaction();
    c.before();
    // The hand-out comes before the load below, so it cannot profit from a fresh read of the file.
    EXPECT_EQ(league::RecordBookForPosting()[7].Get(entry::Values, 1), c.expected) << c.how;
    // The league's table is the loads' own: a posting leaves it alone.
    league::LoadLeagueRecords();
    EXPECT_EQ(Records().Entry(7, 1).Get(entry::Values, 1), c.expected) << c.how;
    platform::AbortFileTransaction();
  }
}

// The visitors' pass keeps its changes for the home club's pass: they must
// reach the file with the next save, commit or load of the book, and go only
// with a transaction dropped or rolled back.
TEST_F(LeagueRecordsTest, ChangesKeptForTheHomePassAreWrittenOrDroppedWithTheirTransaction) {
  // The `true` passed to the save marks the change as kept for a later pass, in contrast to the
  // plain save made by the home pass below.
  auto keep = [](int value) {
    auto& book = league::RecordBookForPosting();
    book[7].Set(entry::Values, 1, value);  // category 7, season set
    const std::int64_t changed[] = {entry::RecordNumber(7, 1)};
    ASSERT_TRUE(league::SaveRecordBookForPosting(book, changed, true));
  };
  auto commit = [&] {
    ASSERT_EQ(league::CommitKeepingRecordsCopy(LeagueFile("Posting.jnl")).outcome, platform::CommitOutcome::Committed);
  };
  auto onDisk = [&] {
    const std::string file = Contents(LeagueFile("BBRECORDS"));
    const std::size_t at = static_cast<std::size_t>(entry::RecordNumber(7, 1) - 1) * entry::kRecordLength;
    // Puts the value together from its low and high bytes: 0x41 | 0x01 << 8 is 321. The shift
    // binds tighter than the or.
    return static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8;
  };
  struct Case {
    const char* how;
    std::function<void()> after;  // what follows the kept change, in its transaction
    int expected;                 // category 7's first season value on the disk then
  };
  const Case cases[] = {
      {"the home pass saves both clubs'",
       [&] {
         auto& book = league::RecordBookForPosting();
         // The second pass must be handed the visitors' change, although the file does not hold it
         // yet.
         EXPECT_EQ(book[7].Get(entry::Values, 1), 321);
         book[8].Set(entry::Values, 1, 5);
         // Only record 15 is told here. Record 13, kept by the first pass, must still reach the
         // disk with this save and its commit.
         const std::int64_t changed[] = {entry::RecordNumber(8, 1)};
         ASSERT_TRUE(league::SaveRecordBookForPosting(book, changed));
         commit();
       },
       321},
      {"the home pass never reaches the books", [&] { commit(); }, 321},
      {"written before a plain load",
       [&] {
         // The load has to take in the kept change first; reading the file as it stands would give
         // 0x1111 and lose the 321.
         league::LoadLeagueRecords();
         EXPECT_EQ(Records().Entry(7, 1).Get(entry::Values, 1), 321);
         commit();
       },
       321},
      {"the transaction dropped", [&] { platform::AbortFileTransaction(); }, 0x1111},
      {"the game rolled back",
       [&] {
         // The savepoint was set before the change was kept, so going back to it drops the change.
         // The commit that follows must not bring it back.
         platform::RollBackToSavepoint();
         EXPECT_EQ(league::RecordBookForPosting()[7].Get(entry::Values, 1), 0x1111);
         commit();
       },
       0x1111},
  };
  for (const Case& c : cases) {
    WriteFile(LeagueFile("BBRECORDS"), std::string(1200 * entry::kRecordLength, '\x11'));
    platform::BeginFileTransaction();
    // Has to come before keep(321), or the rollback case would have no state without the change to
    // return to.
    platform::SetFileSavepoint();
    keep(321);
    // Nothing of it is written yet.
    EXPECT_EQ(onDisk(), 0x1111) << c.how;
    c.after();
    EXPECT_EQ(onDisk(), c.expected) << c.how;
    platform::AbortFileTransaction();
  }
}

// A batch of games keeps its postings' changes to its commit: a game rolled
// back to its mark takes its own changes alone, whatever was written between.
TEST_F(LeagueRecordsTest, ABatchKeepsItsGamesChangesAndARollBackTakesOnlyTheLastGames) {
  // A game's posting of category 7's and 8's first season values.
  auto post = [](int seven, int eight) {
    auto& book = league::RecordBookForPosting();
    // Copies, taken before the edits and listed in the order of the record numbers below. They
    // hold the two entries as they stood before this game and go to the save with the change.
    const std::vector<records::LeagueRecordsEntry> before = {book[7], book[8]};
    book[7].Set(entry::Values, 1, seven);
    book[8].Set(entry::Values, 1, eight);
    const std::int64_t changed[] = {entry::RecordNumber(7, 1), entry::RecordNumber(8, 1)};
    ASSERT_TRUE(league::SaveRecordBookForPosting(book, changed, true, before));
  };
  auto onDisk = [&](int category) {
    const std::string file = Contents(LeagueFile("BBRECORDS"));
    const std::size_t at = static_cast<std::size_t>(entry::RecordNumber(category, 1) - 1) * entry::kRecordLength;
    return static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8;
  };
  struct Case {
    const char* how;
    std::function<void()> second;  // the second game's posting, from its mark on
    int seven, eight;              // on the disk after the commit
  };
  // The first game always leaves 321 and 5, the second 555 and 6. A rollback must therefore end
  // with 321 and 5, not with the 0x1111 that the file still holds.
  const Case cases[] = {
      {"both games posted", [&] { post(555, 6); }, 555, 6},
      {"the second game rolled back",
       [&] {
         post(555, 6);
         platform::RollBackToSavepoint();
         // The first game's values are not on the disk at this point, so they must come from what
         // the batch has kept.
         EXPECT_EQ(league::RecordBookForPosting()[7].Get(entry::Values, 1), 321);
       },
       321, 5},
      {"the second game rolled back before it reached the book", [&] { platform::RollBackToSavepoint(); }, 321, 5},
      {"the book loaded in the second game, which is then rolled back",
       [&] {
         post(555, 6);
         // The load comes upon both games' changes. What it does with them must still let the
         // rollback take away the second game's alone.
         league::LoadLeagueRecords();
         EXPECT_EQ(Records().Entry(7, 1).Get(entry::Values, 1), 555);
         platform::RollBackToSavepoint();
       },
       321, 5},
      {"the league's table saved over the book in the second game, which is then rolled back",
       [&] {
         post(555, 6);
         league::LoadLeagueRecords();
         // A value from neither game, put in through the league's table: the rollback must undo
         // this save along with the posting before it.
         Records().Entry(7, 1).Set(entry::Values, 1, 777);
         ASSERT_TRUE(league::SaveLeagueRecords());
         platform::RollBackToSavepoint();
       },
       321, 5},
  };
  for (const Case& c : cases) {
    WriteFile(LeagueFile("BBRECORDS"), std::string(1200 * entry::kRecordLength, '\x11'));
    platform::BeginFileTransaction();
    platform::SetFileSavepoint();
    post(321, 5);
    ASSERT_TRUE(league::SaveUnsavedRecordBooks());
    // The first game's savepoint is given up before the next one is set, so a rollback in the
    // second game stops between the two games.
    platform::ReleaseFileSavepoint();
    // Nothing of the first game is written before the commit.
    EXPECT_EQ(onDisk(7), 0x1111) << c.how;
    platform::SetFileSavepoint();
    c.second();
    ASSERT_EQ(league::CommitKeepingRecordsCopy(LeagueFile("Posting.jnl")).outcome, platform::CommitOutcome::Committed)
        << c.how;
    EXPECT_EQ(onDisk(7), c.seven) << c.how;
    EXPECT_EQ(onDisk(8), c.eight) << c.how;
    // The book in memory must agree with the disk after the commit, so that the next posting
    // starts from the right values.
    EXPECT_EQ(league::RecordBookForPosting()[7].Get(entry::Values, 1), c.seven) << c.how;
    platform::AbortFileTransaction();
  }
}

// The last values kept with a posting's book bound the next posting's checks:
// whatever came between, they must be the lists' own.
TEST_F(LeagueRecordsTest, APostingBooksLastValuesAreItsListsOwnAtEachHandOut) {
  auto change = [](int value, bool save, bool later) {
    auto& book = league::RecordBookForPosting();
    // Asked for before the edit, so last values already exist for this book and would be out of
    // date if they did not follow the change.
    ASSERT_NE(league::PostingBookLastValues(book), nullptr);
    // kPlaces is the last place of the list, so this edit alters the very value that the last
    // values hold.
    book[7].Set(entry::Values, entry::kPlaces, value);  // category 7, season set
    const std::int64_t changed[] = {entry::RecordNumber(7, 1)};
    if (save) {
      ASSERT_TRUE(league::SaveRecordBookForPosting(book, changed, later));
    }
  };
  struct Case {
    const char* how;
    std::function<void()> before;  // in a transaction
  };
  // After an unsaved hand-out the 60 must be gone from the book and the last values alike. The
  // check below compares the two with each other, not with a fixed number.
  const Case cases[] = {
      {"a change saved", [&] { change(50, true, false); }},
      {"a change kept for the home pass", [&] { change(50, true, true); }},
      {"a hand-out left unsaved", [&] { change(50, true, false); change(60, false, false); }},
      {"a hand-out left unsaved after a kept change", [&] { change(50, true, true); change(60, false, false); }},
      {"saved, then the league's table saved over it",
       [&] {
         change(50, true, false);
         league::LoadLeagueRecords();
         // The change reaches the file without passing through the posting's book, so last values
         // kept from the 50 would no longer fit the list.
         Records().Entry(7, 1).Set(entry::Values, entry::kPlaces, 70);
         ASSERT_TRUE(league::SaveLeagueRecords());
       }},
      {"saved, then the transaction dropped", [&] { change(50, true, false); platform::AbortFileTransaction(); }},
  };
  for (const Case& c : cases) {
    WriteFile(LeagueFile("BBRECORDS"), std::string(1200 * entry::kRecordLength, '\x11'));
    platform::BeginFileTransaction();
    c.before();
    auto& book = league::RecordBookForPosting();
    const std::vector<std::int16_t>* lasts = league::PostingBookLastValues(book);
    ASSERT_NE(lasts, nullptr) << c.how;
    // The sizes must match before the loop uses one index for both lists.
    ASSERT_EQ(lasts->size(), book.size()) << c.how;
    // Counted and checked once, so a fault across the whole book gives one failure instead of one
    // for each entry.
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < book.size(); ++i)
      if ((*lasts)[i] != book[i].Get(entry::Values, entry::kPlaces)) ++wrong;
    EXPECT_EQ(wrong, 0u) << c.how;
    platform::AbortFileTransaction();
  }
}

// A posting's kept book and last values follow the records its saves are
// told of: an entry changed and told of leaves nothing for the check mode to
// find, one changed and not told of is named.
TEST_F(LeagueRecordsTest, APostingBookChangedPastWhatItsSavesAreToldIsSeenByTheCheckMode) {
  // Stands outside the cases because `told` is a span, which does not own its numbers; the array
  // has to outlive them.
  const std::int64_t seven[] = {entry::RecordNumber(7, 1)};
  struct Case {
    const char* how;
    std::function<void(std::vector<records::LeagueRecordsEntry>&)> change;  // in the second hand-out
    std::span<const std::int64_t> told;                                     // by the first save
    bool stale;
    // Which kept value the check is asked about. It is set for the clean case too, where that
    // value must not be named.
    platform::kept::Kept named;
  };
  const Case cases[] = {
      {"an entry saved and told", [](auto&) {}, seven, false, platform::kept::Kept::PostingBook},
      {"an entry saved untold", [](auto&) {}, {}, true, platform::kept::Kept::PostingBook},
      {"a last value changed between hand-outs untold",
       [](auto& book) { book[8].Set(entry::Values, entry::kPlaces, 40); }, seven, true,
       platform::kept::Kept::PostingBookLastValues},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    WriteFile(LeagueFile("BBRECORDS"), std::string(1200 * entry::kRecordLength, '\x11'));
    platform::BeginFileTransaction();
    auto& book = league::RecordBookForPosting();
    // Makes sure that last values are kept for this book before it is changed, or there would be
    // none to find out of date.
    ASSERT_NE(league::PostingBookLastValues(book), nullptr);
    book[7].Set(entry::Values, 1, 321);  // category 7, season set
    // The entry is changed in every case; only the list of records told differs. An empty list
    // leaves the change to category 7 unannounced.
    ASSERT_TRUE(league::SaveRecordBookForPosting(book, c.told));
    // Created after the first save, so the second hand-out and the request for its last values
    // take place while the check exists.
    platform::kept::CheckKeptValues check;
    auto& again = league::RecordBookForPosting();
    // The same object must come back: the test is about a book that was kept, and one read anew
    // would have nothing stale in it.
    ASSERT_EQ(&again, &book);
    c.change(again);
    ASSERT_NE(league::PostingBookLastValues(again), nullptr);
    EXPECT_EQ(testing::DiffersNamed(check.Differences(), c.named), c.stale);
    // The clean case must report nothing at all, not merely leave out the value asked about.
    if (!c.stale) {
      EXPECT_EQ(check.Differences(), std::vector<std::string>{});
    }
    platform::AbortFileTransaction();
  }
}

TEST_F(LeagueRecordsTest, TheAllTimeFolderLiesOnTheProgramDrive) {
  auto& folders = league::League().folders;
  // Copied as strings, because both fields are overwritten below and put back at the end.
  const std::string drive = folders.DataDrive, program = folders.ProgramFolder;
  folders.ProgramFolder = "E:\\Halvar";
  // The two drives differ on purpose. The expected E: can come only from the program folder, and
  // clearing the data drive must change nothing.
  folders.DataDrive = "D:";
  EXPECT_EQ(league::AllTimeRecordsFolder(), "E:\\vantrel-data\\baseball\\");
  folders.DataDrive.clear();
  EXPECT_EQ(league::AllTimeRecordsFolder(), "E:\\vantrel-data\\baseball\\");
  folders.DataDrive = drive;
  folders.ProgramFolder = program;
}

TEST_F(LeagueRecordsTest, RecordsFolderIsTheLeagueOrTheAllTimeFolder) {
  EXPECT_EQ(league::AllTimeRecordsFolder(), "C:\\vantrel-data\\baseball\\");
  // `used` is the folder in force after the check. An accepted folder keeps its own spelling, with
  // forward slashes, other letter case or no closing separator; a refused one gives way to the
  // league folder with a message. The last case leads up two levels to C:\vantrel-data\baseball\,
  // the all-time folder itself, and is refused all the same.
  struct Case { const char* folder; const char* used; bool reported; };
  for (Case c : {Case{"C:/vantrel-data/baseball/", "C:/vantrel-data/baseball/", false},
                 Case{"c:\\Vantrel-Data\\Baseball", "c:\\Vantrel-Data\\Baseball", false},
                 Case{kLeagueFolder, kLeagueFolder, false},
                 Case{"C:\\Windows\\", kLeagueFolder, true},
                 Case{"C:\\vantrel-data\\baseball\\Seasons\\Test League\\..\\..\\", kLeagueFolder, true}}) {
    // Messages add up over the cases, so an earlier report would otherwise count for this one.
    dialogs.messages.clear();
    Records().RecordsFolder = c.folder;
    league::CheckRecordsFolder();
    EXPECT_EQ(Records().RecordsFolder, c.used) << c.folder;
    EXPECT_EQ(!dialogs.messages.empty(), c.reported) << c.folder;
  }
}

TEST_F(LeagueRecordsTest, AllTimeRecordsLiveUnderTheDataRoot) {
  // Set before the load: the load and the save follow this folder and not the league's, which must
  // end up without a records file.
  Records().RecordsFolder = league::AllTimeRecordsFolder();
  league::LoadLeagueRecords();
  Records().Entry(1, 1).Set(entry::Values, 1, 9);
  ASSERT_TRUE(league::SaveLeagueRecords());
  EXPECT_TRUE(platform::FileExists(platform::HostPath("C:\\vantrel-data\\baseball\\BBRECORDS")));
  EXPECT_FALSE(platform::FileExists(LeagueFile("BBRECORDS")));
}

TEST_F(LeagueRecordsTest, UnreadableRecordsFileIsReportedAndNeverWrittenOver) {
  // A directory under the file's name cannot be read as a file, whatever rights the test runs
  // with.
  std::filesystem::create_directories(LeagueFile("BBRECORDS"));
  league::LoadLeagueRecords();
  EXPECT_TRUE(MessageMentions("BBRECORDS"));
  dialogs.messages.clear();
  // The save is refused because of the load that failed before it; the directory must still be
  // there afterwards.
  EXPECT_FALSE(league::SaveLeagueRecords());
  EXPECT_TRUE(MessageMentions("has not been written over"));
  EXPECT_TRUE(std::filesystem::is_directory(LeagueFile("BBRECORDS")));
}

TEST_F(LeagueRecordsTest, NoLeagueChosenIsReportedAndCreatesNothing) {
  league::League().folders.LeagueFolder = "";
  league::LoadLeagueRecords();
  league::LoadAddressBook();
  league::LoadNews();
  // One message for each of the three loads. The saves below must fail as well.
  EXPECT_EQ(dialogs.messages.size(), 3u);
  EXPECT_FALSE(league::SaveLeagueRecords());
  EXPECT_FALSE(league::SaveAddressBook());
  // Only the top level of the drive is looked at, where SetUp made nothing but directories; a file
  // there would come from a load or save without a folder.
  for (const auto& entry : std::filesystem::directory_iterator(drive.Drive('C'))) {
    EXPECT_TRUE(entry.is_directory()) << entry.path();
  }
}

class AddressBookTest : public LeagueFileTest {
 protected:
  // Writes a book with the given name and mark. The third e-mail address lets a test see that a
  // repair leaves other fields alone, and the 0x22 bytes after the record show whether a save
  // keeps them.
  void WriteBook(std::string_view name, int mark) {
    records::AddressBookRecord ab;
    ab.Set(book::LeagueName, name);
    ab.Set(book::FormatMark, mark);
    ab.Set(book::Emails, 3, "three@example.org");
    std::string file(reinterpret_cast<const char*>(ab.bytes.data()), ab.bytes.size());
    file.resize(book::kRecordLength, '\x22');
    WriteFile(LeagueFile("BBADDRESSBOOK"), file);
  }
};

TEST_F(AddressBookTest, LeagueNameRepairs) {
  struct Case { const char* name; int mark; int year; bool active; const char* shown; };
  // A name with a slash, a name of two letters or a mark other than 99 gives way to team 1's year.
  // If that team is inactive, "League Name" is shown. With year 0 the last four characters of the
  // folder are used, and "...Test League\" gives "gue\".
  for (Case c : {Case{"Old Timers", 99, 1927, true, "Old Timers"},
                 Case{"Old Timers/", 99, 1927, true, "1927"},
                 Case{"Old Timers", 0, 1927, true, "1927"},
                 Case{"AB", 99, 1927, true, "1927"},
                 Case{"x", 0, 1999, false, "League Name"},
                 Case{"1999", 99, 1999, true, "1999"},
                 Case{"", 0, 0, true, "gue\\"}}) {
    SetTeam(1, c.year, c.active);
    WriteBook(c.name, c.mark);
    league::LoadAddressBook();
    const auto& ab = Records().AddressBook[1];
    EXPECT_EQ(Records().LeagueDisplayName, c.shown) << c.name;
    // The mark in memory is 99 after each load, including those whose file held 0.
    EXPECT_EQ(ab.Get(book::FormatMark), 99) << c.name;
    EXPECT_EQ(platform::Trim(ab.Get(book::Emails, 3)), "three@example.org");
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AddressBookTest, RepairReachesTheFileWithTheNextSaveOnly) {
  SetTeam(1, 1950);
  WriteBook("Bad/", 99);
  std::string before = Contents(LeagueFile("BBADDRESSBOOK"));
  league::LoadAddressBook();
  // The repaired name is in memory only at this point; loading must not touch the file.
  EXPECT_EQ(Contents(LeagueFile("BBADDRESSBOOK")), before);
  ASSERT_TRUE(league::SaveAddressBook());
  std::string after = Contents(LeagueFile("BBADDRESSBOOK"));
  ASSERT_EQ(after.size(), book::kRecordLength);
  EXPECT_EQ(platform::Trim(after.substr(book::LeagueName.offset, 40)), "1950");
  // The bytes after the record come from the old file and must survive the save that writes the
  // new name.
  EXPECT_EQ(after.substr(book::kSize), std::string(book::kRecordLength - book::kSize, '\x22'));
}

TEST_F(AddressBookTest, UnreadableBookIsShownEmptyAndNotWrittenOver) {
  SetTeam(1, 1950);
  // A name left from an earlier league. If the failed load kept it, it would be shown in place of
  // 1950.
  Records().AddressBook[1].Set(book::LeagueName, "Previous League");
  std::filesystem::create_directories(LeagueFile("BBADDRESSBOOK"));
  league::LoadAddressBook();
  EXPECT_TRUE(MessageMentions("BBADDRESSBOOK"));
  EXPECT_EQ(Records().LeagueDisplayName, "1950");
  EXPECT_FALSE(league::SaveAddressBook());
  EXPECT_TRUE(std::filesystem::is_directory(LeagueFile("BBADDRESSBOOK")));
}

// A league folder with no book: loading it makes no file (an empty one would
// be refused as damaged at the next opening); the first save writes it whole.
TEST_F(AddressBookTest, ALeagueWithoutABookHasNoneMadeUntilItIsSaved) {
  SetTeam(1, 1950);
  std::filesystem::remove(LeagueFile("BBADDRESSBOOK"));
  league::LoadAddressBook();
  EXPECT_FALSE(std::filesystem::exists(LeagueFile("BBADDRESSBOOK")));
  EXPECT_FALSE(MessageMentions("BBADDRESSBOOK"));
  EXPECT_EQ(Records().LeagueDisplayName, "1950");
  ASSERT_TRUE(league::SaveAddressBook());
  // With no earlier file there are no trailing bytes to keep, so the new book is kSize long and
  // not kRecordLength.
  EXPECT_EQ(Contents(LeagueFile("BBADDRESSBOOK")).size(), book::kSize);
}

class NewsTest : public LeagueFileTest {};

TEST_F(NewsTest, CountsALastItemOfDataOnly) {
  records::NewsItemRecord item;
  item.Set(news::Text, "Headline");
  std::string one(reinterpret_cast<const char*>(item.bytes.data()), item.bytes.size());
  // A whole item takes 29 bytes more than its data; the last one in a file may lack them.
  std::string full = one + std::string(29, '\0');
  struct Case { std::string file; int items; };
  // The data alone counts as an item, so full + one is two. Nine bytes left over after two whole
  // items are too few and add nothing.
  for (const Case& c : {Case{"", 0}, Case{one, 1}, Case{full + one, 2}, Case{full + full + "123456789", 2}}) {
    WriteFile(LeagueFile("BBnews"), c.file);
    league::LoadNews();
    EXPECT_EQ(league::League().records.NewsCount, c.items) << c.file.size() << " bytes";
  }
  WriteFile(LeagueFile("BBnews"), full + one);
  league::LoadNews();
  // Items count from 1, and the second starts after the first one's 29 extra bytes; a wrong step
  // would shift its text.
  EXPECT_EQ(platform::Trim(league::League().records.NewsTable[2].Get(news::Text)), "Headline");
  // The slot after the last item reads as zero bytes, although the last file of the loop had nine
  // digits where a third item would begin.
  EXPECT_EQ(league::League().records.NewsTable[3].Get(news::Text), std::string(50, '\0'));
}

}  // namespace
}  // namespace halvar::testing
