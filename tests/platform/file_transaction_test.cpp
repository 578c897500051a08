// Staged writes committed through a journal that is synced to the disk: the
// files end as they were or as the whole transaction left them.
#include "platform/file_transaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/file_staging.h"
#include "platform/files.h"
#include "platform/state_reset.h"
#include "support/journal_damage_kinds.h"

namespace halvar::platform {
namespace {

namespace fs = std::filesystem;

class FileTransactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("halvar-journal-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
    SetDiskSync(true);  // the syncs themselves are under test
    ASSERT_TRUE(WriteFileAtomically(dir_ / "scores", "0123456789"));
  }
  void TearDown() override {
    FailDiskWrite(0);
    AbortFileTransaction();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path Journal() const { return dir_ / "Posting.jnl"; }
  std::string Contents(const std::string& name) const { return ReadWholeFile(dir_ / name).value_or("<none>"); }

  // A record patched in place, a line appended and a file made in a new folder.
  void StageChanges() {
    BeginFileTransaction();
    RecordFile scores(dir_ / "scores", 2);
    const std::array<std::uint8_t, 2> record{'a', 'b'};
    ASSERT_TRUE(scores.Write(2, record));
    scores.Close();
    ASSERT_TRUE(AppendToFile(dir_ / "scores", "XY"));
    ASSERT_TRUE(WriteFileAtomically(dir_ / "film" / "game", "film"));
    // Reads see the staged changes; the disk does not yet.
    EXPECT_EQ(Contents("scores"), "01ab456789XY");
    EXPECT_EQ(StagedFileCount(), 2u);
  }

  // The names in a folder of the test's (none when it is not there).
  std::vector<std::string> Names(const fs::path& folder) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void ExpectCommitted() const {
    EXPECT_EQ(Contents("scores"), "01ab456789XY");
    EXPECT_EQ(Contents("film/game"), "film");
    EXPECT_EQ(Names(dir_ / "film"), std::vector<std::string>{"game"});  // nothing left beside it
    EXPECT_FALSE(FileJournalPending(Journal()));
  }
  void ExpectUntouched() const {
    EXPECT_EQ(Contents("scores"), "0123456789");
    EXPECT_EQ(Names(dir_ / "film"), std::vector<std::string>{});
    EXPECT_FALSE(FileJournalPending(Journal()));
  }

  fs::path dir_;
};

// The journal file stays, spent, for the next commit; the close removes it.
TEST_F(FileTransactionTest, CommitLandsEveryChangeAndTheCloseRemovesTheJournal) {
  StageChanges();
  const CommitResult result = CommitFileTransaction(Journal());
  EXPECT_EQ(result.outcome, CommitOutcome::Committed);
  ExpectCommitted();
  EXPECT_FALSE(FileTransactionOpen());
  EXPECT_EQ(ReplayFileJournal(Journal()), ReplayOutcome::NoJournal);
  CloseFileJournal();
  EXPECT_FALSE(fs::exists(Journal()));
}

// A commit whose journal is written but not applied leaves it pending; the
// next commit must not write over it, or the first one's changes were lost.
TEST_F(FileTransactionTest, APendingJournalIsNotWrittenOverByTheNextCommit) {
  CommitResult first;
  for (std::uint64_t n = 1; first.outcome != CommitOutcome::Pending; ++n) {
    ASSERT_LT(n, 100u) << "no write leaves the journal pending";
    ASSERT_TRUE(WriteFileAtomically(dir_ / "scores", "0123456789"));
    fs::remove_all(dir_ / "film");
    StageChanges();
    FailDiskWrite(n, true);
    first = CommitFileTransaction(Journal());
    FailDiskWrite(0);
  }
  for (bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "journal closed" : "journal kept");
    if (closed) CloseFileJournal();  // as a later run of the program finds it
    EXPECT_TRUE(FileJournalPending(Journal()));
    BeginFileTransaction();
    ASSERT_TRUE(AppendToFile(dir_ / "other", "later"));
    EXPECT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::NotWritten);
    EXPECT_FALSE(fs::exists(dir_ / "other"));
  }
  EXPECT_EQ(ReplayFileJournal(Journal()), ReplayOutcome::Applied);
  ExpectCommitted();
}

TEST_F(FileTransactionTest, AbortLeavesTheFilesAsTheyWere) {
  StageChanges();
  AbortFileTransaction();
  ExpectUntouched();
}

// The changes after a savepoint go back alone, whatever they did to a file
// (changed before too, made, rewritten shorter, appended to); the commit then
// lands only what came before it. A stamp taken after the mark never matches
// one taken after the roll-back.
TEST_F(FileTransactionTest, ARollBackToTheSavepointKeepsOnlyTheChangesBeforeIt) {
  ASSERT_TRUE(WriteFileAtomically(dir_ / "books", "abcdefgh"));
  StageChanges();
  SetFileSavepoint();
  ASSERT_TRUE(FileSavepointSet());
  RecordFile scores(dir_ / "scores", 2);
  const std::array<std::uint8_t, 2> record{'z', 'z'};
  ASSERT_TRUE(scores.Write(1, record));
  ASSERT_TRUE(scores.Write(7, record));  // past the end
  scores.Close();
  ASSERT_TRUE(AppendToFile(dir_ / "film" / "game", "-more"));
  ASSERT_TRUE(WriteFileAtomically(dir_ / "books", "ab"));
  ASSERT_TRUE(WriteFileAtomically(dir_ / "news", "new"));
  EXPECT_EQ(Contents("scores"), "zzab456789XYzz");
  const FileStamp during = StampOf(dir_ / "scores");

  RollBackToSavepoint();
  EXPECT_TRUE(FileTransactionOpen());
  EXPECT_FALSE(FileSavepointSet());
  EXPECT_EQ(Contents("scores"), "01ab456789XY");
  EXPECT_EQ(FileLength(dir_ / "scores"), 12u);
  EXPECT_EQ(Contents("film/game"), "film");
  EXPECT_EQ(Contents("books"), "abcdefgh");
  EXPECT_FALSE(FileExists(dir_ / "news"));
  EXPECT_EQ(StagedFileCount(), 2u);
  // Written again to the same count of changes, the file is not the one stamped.
  RecordFile again(dir_ / "scores", 2);
  ASSERT_TRUE(again.Write(1, record));
  ASSERT_TRUE(again.Write(7, record));
  again.Close();
  EXPECT_FALSE(StampOf(dir_ / "scores") == during);
  RollBackToSavepoint();  // no mark: nothing goes
  EXPECT_EQ(Contents("scores"), "zzab456789XYzz");

  SetFileSavepoint();
  ASSERT_TRUE(WriteFileAtomically(dir_ / "news", "new"));
  RollBackToSavepoint();
  ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
  EXPECT_EQ(Contents("scores"), "zzab456789XYzz");
  EXPECT_EQ(Contents("film/game"), "film");
  EXPECT_EQ(Contents("books"), "abcdefgh");
  EXPECT_FALSE(fs::exists(dir_ / "news"));
  EXPECT_EQ(Names(dir_ / "film"), std::vector<std::string>{"game"});
}

// Bytes staged before the mark and written over after it come back, from
// several writes over several patches, the latest undone first.
TEST_F(FileTransactionTest, ARollBackBringsBackTheStagedBytesWrittenOver) {
  BeginFileTransaction();
  RecordFile scores(dir_ / "scores", 2);
  const std::array<std::uint8_t, 2> ab{'a', 'b'}, cd{'c', 'd'};
  ASSERT_TRUE(scores.Write(2, ab));
  ASSERT_TRUE(scores.Write(4, cd));
  SetFileSavepoint();
  const std::array<std::uint8_t, 6> over{'u', 'v', 'w', 'x', 'y', 'z'};
  ASSERT_TRUE(scores.WriteRange(2, over));  // over both patches and the bytes between
  const std::array<std::uint8_t, 2> again{'Q', 'R'};
  ASSERT_TRUE(scores.Write(4, again));
  scores.Close();
  EXPECT_EQ(Contents("scores"), "01uvwxQR89");
  RollBackToSavepoint();
  EXPECT_EQ(Contents("scores"), "01ab45cd89");
  ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
  EXPECT_EQ(Contents("scores"), "01ab45cd89");
}

// Writes wholly over staged bytes keep for the undo only the bytes they
// change; the roll-back still brings every byte back, the latest write first,
// across two touching patches too.
TEST_F(FileTransactionTest, ARollBackOfWritesOverStagedBytesBringsThemBack) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::int64_t, std::string>> after;  // record, bytes (whole records)
    std::string during;
  } const cases[] = {
      {"the same bytes", {{2, "abcd"}}, "01abcdef89"},
      {"one byte changed", {{2, "aXcd"}}, "01aXcdef89"},
      {"across two touching patches", {{3, "WXYZ"}}, "01abWXYZ89"},
      {"over and over, latest undone first", {{2, "aXcd"}, {3, "QQ"}, {2, "zzzzzz"}}, "01zzzzzz89"},
      {"partly past the staged bytes", {{4, "efgh"}}, "01abcdefgh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BeginFileTransaction();
    RecordFile scores(dir_ / "scores", 2);
    ASSERT_TRUE(scores.Write(4, std::span(reinterpret_cast<const std::uint8_t*>("ef"), 2)));
    ASSERT_TRUE(scores.WriteRange(2, std::span(reinterpret_cast<const std::uint8_t*>("abcd"), 4)));
    SetFileSavepoint();
    for (const auto& [record, bytes] : c.after)
      ASSERT_TRUE(scores.WriteRange(record, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    EXPECT_EQ(Contents("scores"), c.during);
    RollBackToSavepoint();
    EXPECT_EQ(Contents("scores"), "01abcdef89");
    scores.Close();
    ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
    EXPECT_EQ(Contents("scores"), "01abcdef89");
    ASSERT_TRUE(WriteFileAtomically(dir_ / "scores", "0123456789"));
  }
}

// A mark let go keeps the changes after it.
TEST_F(FileTransactionTest, AReleasedSavepointKeepsTheChangesAfterIt) {
  BeginFileTransaction();
  SetFileSavepoint();
  ASSERT_TRUE(AppendToFile(dir_ / "scores", "XY"));
  ReleaseFileSavepoint();
  RollBackToSavepoint();
  ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
  EXPECT_EQ(Contents("scores"), "0123456789XY");
}

// Each counted write of the commit fails in turn, as an error and as a kill;
// after the replay the files are as before or as the commit leaves them.
TEST_F(FileTransactionTest, ACommitCutOffAnywhereEndsWholeAfterTheReplay) {
  StageChanges();
  ResetDiskWriteCount();
  ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
  const std::uint64_t writes = DiskWriteCount();
  ASSERT_GT(writes, 3u);

  for (bool kill : {false, true}) {
    for (std::uint64_t n = 1; n <= writes; ++n) {
      SCOPED_TRACE("write " + std::to_string(n) + (kill ? " killed" : " failed"));
      ASSERT_TRUE(WriteFileAtomically(dir_ / "scores", "0123456789"));
      fs::remove_all(dir_ / "film");
      StageChanges();
      FailDiskWrite(n, kill);
      const CommitResult result = CommitFileTransaction(Journal());
      FailDiskWrite(0);
      const ReplayOutcome replay = ReplayFileJournal(Journal());
      if (result.outcome == CommitOutcome::NotWritten) {
        EXPECT_NE(replay, ReplayOutcome::Applied);
        ExpectUntouched();
      } else {
        ExpectCommitted();
      }
    }
  }
}

// A whole-file rewrite inside a transaction ends as the new contents whatever
// it changes (only the changed bytes are staged for a file that keeps its
// length or grows), reads in between see it, and an unchanged file is left alone.
TEST_F(FileTransactionTest, WholeFileRewritesEndAsTheNewContents) {
  const std::string big(1000, 'r');
  auto with = [&](std::initializer_list<std::pair<std::size_t, char>> changes) {
    std::string s = big;
    for (auto [at, c] : changes) s[at] = c;
    return s;
  };
  struct Case {
    const char* what;
    std::string before, after;
    std::size_t staged;
  } const cases[] = {
      {"the same", big, big, 0},
      {"one byte", big, with({{500, 'x'}}), 1},
      {"both ends and changes close together", big, with({{0, 'a'}, {999, 'z'}, {300, 'b'}, {340, 'c'}}), 1},
      {"grown", big, big + "tail", 1},
      {"grown from nothing", "", "new", 1},
      {"shortened", big, big.substr(0, 10), 1},
      {"emptied", big, "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteFileAtomically(dir_ / "book", c.before));
    BeginFileTransaction();
    ASSERT_TRUE(WriteFileAtomically(dir_ / "book", c.after));
    EXPECT_EQ(Contents("book"), c.after);
    EXPECT_EQ(StagedFileCount(), c.staged);
    // A second rewrite over the first, as two checks of one book in a posting make.
    ASSERT_TRUE(WriteFileAtomically(dir_ / "book", c.after));
    ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
    EXPECT_EQ(Contents("book"), c.after);
  }
}

// Short images of records close together reach the disk in one write with the
// bytes between them read back, so those stay as they were (zero in a new file);
// a record pages away is written on its own. Cut off at any write, the replay
// still ends with exactly those bytes.
TEST_F(FileTransactionTest, RecordsWithGapsKeepTheBytesBetweenThem) {
  constexpr int kRecords[] = {1, 2, 3, 512, 1125};  // bytes 0, 8, 16, 4088 and 8992
  const std::string old(3 * 4096, 'o');
  auto patched = [&](std::string s) {
    s.resize(std::max<std::size_t>(s.size(), 8992 + 3), '\0');
    for (const int r : kRecords) s.replace(static_cast<std::size_t>(r - 1) * 8, 3, "new");
    return s;
  };
  auto stage = [&] {
    ASSERT_TRUE(WriteFileAtomically(dir_ / "book", old));
    fs::remove(dir_ / "fresh");
    BeginFileTransaction();
    for (const char* name : {"book", "fresh"}) {
      RecordFile f(dir_ / name, 8);
      const std::array<std::uint8_t, 3> image{'n', 'e', 'w'};
      for (const int r : kRecords) ASSERT_TRUE(f.Write(r, image));
    }
  };
  stage();
  ResetDiskWriteCount();
  ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
  const std::uint64_t writes = DiskWriteCount();
  EXPECT_EQ(Contents("book"), patched(old));
  EXPECT_EQ(Contents("fresh"), patched(""));
  for (bool kill : {false, true}) {
    for (std::uint64_t n = 1; n <= writes; ++n) {
      SCOPED_TRACE("write " + std::to_string(n) + (kill ? " killed" : " failed"));
      stage();
      FailDiskWrite(n, kill);
      const CommitResult result = CommitFileTransaction(Journal());
      FailDiskWrite(0);
      ReplayFileJournal(Journal());
      if (result.outcome == CommitOutcome::NotWritten) {
        EXPECT_EQ(Contents("book"), old);
      } else {
        EXPECT_EQ(Contents("book"), patched(old));
        EXPECT_EQ(Contents("fresh"), patched(""));
      }
    }
  }
}

// A staged length past the last byte written ends the file in zero bytes, for a
// file made anew, one patched in place and one written over shorter.
TEST_F(FileTransactionTest, ALengthPastTheLastWriteEndsInZeroBytes) {
  struct Case {
    const char* name;
    const char* before;  // nullptr: not there
    const char* replaceWith;  // nullptr: patched at 0 with "ab"
    std::uint64_t length;
    std::string after;
  };
  const Case cases[] = {
      {"fresh", nullptr, nullptr, 6, std::string("ab\0\0\0\0", 6)},
      {"patched", "0123", nullptr, 7, std::string("ab23\0\0\0", 7)},
      {"patched-within", "0123456789", nullptr, 8, "ab23456789"},
      {"shortened", "0123456789", "xy", 5, std::string("xy\0\0\0", 5)},
      {"emptied", "0123456789", "", 3, std::string(3, '\0')},
  };
  for (const Case& c : cases) {
    if (!c.before) continue;
    ASSERT_TRUE(WriteFileAtomically(dir_ / c.name, c.before));
  }
  BeginFileTransaction();
  for (const Case& c : cases) {
    staging::StagedFile* f = staging::Stage(dir_ / c.name);
    ASSERT_NE(f, nullptr);
    const std::array<std::uint8_t, 2> ab{'a', 'b'};
    if (c.replaceWith) {
      staging::Replace(*f, c.replaceWith);
    } else {
      staging::Write(*f, 0, ab);
    }
    staging::Write(*f, c.length, std::span<const std::uint8_t>());
  }
  ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
  for (const Case& c : cases) EXPECT_EQ(Contents(c.name), c.after) << c.name;
}

// Staged writes that land inside a patch, extend one, touch or overlap several
// or fall in a gap all read back, and commit, as the same writes made in place;
// in every other round the writes after a savepoint go back.
TEST_F(FileTransactionTest, StagedWritesReadAndCommitAsWritesInPlace) {
  std::mt19937 draw(1927), pick(1968);  // the writes; the reads between them
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    std::string model(100, 'o'), atSavepoint;
    ASSERT_TRUE(WriteFileAtomically(dir_ / "book", model));
    BeginFileTransaction();
    RecordFile f(dir_ / "book", 1);
    for (int w = 0; w < 40; ++w) {
      if (w == 20) {
        SetFileSavepoint();
        atSavepoint = model;
      }
      const std::size_t at = draw() % 140, size = 1 + draw() % 12;
      std::vector<std::uint8_t> bytes(size, static_cast<std::uint8_t>('a' + w % 26));
      ASSERT_TRUE(f.WriteRange(static_cast<std::int64_t>(at) + 1, bytes));
      if (model.size() < at + size) model.resize(at + size, '\0');
      model.replace(at, size, std::string(size, static_cast<char>('a' + w % 26)));
      ASSERT_EQ(Contents("book"), model) << "write " << w;
      // A range read into a buffer holding old bytes: what neither the disk
      // nor a write reaches (a gap, the end) must read as zero, not as before.
      const std::size_t from = pick() % 150, count = 1 + pick() % 40;
      std::vector<std::uint8_t> back(count, 0xAA);
      ASSERT_TRUE(f.ReadRange(static_cast<std::int64_t>(from) + 1, back));
      for (std::size_t k = 0; k < count; ++k) {
        const std::uint8_t want = from + k < model.size() ? static_cast<std::uint8_t>(model[from + k]) : 0;
        ASSERT_EQ(back[k], want) << "write " << w << ", byte " << from + k;
      }
    }
    if (round % 2 == 1) {
      RollBackToSavepoint();
      model = atSavepoint;
      ASSERT_EQ(Contents("book"), model);
    }
    f.Close();
    ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
    EXPECT_EQ(Contents("book"), model);
  }
}

// A path spelled with "." or doubled separators names the same staged file.
TEST_F(FileTransactionTest, EverySpellingOfAPathNamesOneStagedFile) {
  BeginFileTransaction();
  RecordFile scores(dir_ / "scores", 2);
  const std::array<std::uint8_t, 2> record{'a', 'b'};
  ASSERT_TRUE(scores.Write(2, record));
  scores.Close();
  const std::string plain = (dir_ / "scores").string();
  for (const std::string& spelling : {plain, (dir_ / "." / "scores").string(), dir_.string() + "//scores",
                                      (dir_ / "film" / ".." / "scores").string()}) {
    SCOPED_TRACE(spelling);
    EXPECT_EQ(staging::Find(spelling), staging::Find(plain));
    EXPECT_EQ(ReadWholeFile(spelling).value_or("<none>"), "01ab456789");
  }
  EXPECT_EQ(StagedFileCount(), 1u);
}

// A journal of the first or second kind, as an earlier version of the program
// leaves it (one file, no sequence, no check), is still applied.
// A journal of the first or second kind, as earlier builds wrote them: each
// file named by its full path, patched once.
struct EarlierPatch {
  fs::path file;
  std::uint64_t length, offset;
  std::string bytes;
};
std::string EarlierJournal(const char* magic, const std::vector<EarlierPatch>& patches) {
  std::string journal = magic;
  auto put = [&](auto value) { journal.append(reinterpret_cast<const char*>(&value), sizeof value); };
  put(static_cast<std::uint32_t>(patches.size()));
  for (const EarlierPatch& p : patches) {
    const std::string path = p.file.string();
    put(static_cast<std::uint32_t>(path.size()));
    journal += path;
    put(std::uint8_t{0});
    put(p.length);
    put(std::uint32_t{1});
    put(p.offset);
    put(static_cast<std::uint32_t>(p.bytes.size()));
    journal += p.bytes;
  }
  journal += "END!";
  put(static_cast<std::uint64_t>(journal.size() + 8));
  return journal;
}

TEST_F(FileTransactionTest, AJournalOfAnEarlierKindIsApplied) {
  for (const char* magic : {"HALJRNL1", "HALJRNL2"}) {
    SCOPED_TRACE(magic);
    ASSERT_TRUE(WriteFileAtomically(dir_ / "scores", "0123456789"));
    ASSERT_TRUE(WriteFileAtomically(Journal(), EarlierJournal(magic, {{dir_ / "scores", 12, 10, "XY"}})));
    EXPECT_TRUE(FileJournalPending(Journal()));
    EXPECT_EQ(ReplayFileJournal(Journal()), ReplayOutcome::Applied);
    EXPECT_EQ(Contents("scores"), "0123456789XY");
    EXPECT_FALSE(fs::exists(Journal()));
  }
}

// The journal files as a run killed now would leave them on the disk.
std::map<fs::path, std::string> JournalFiles(const fs::path& dir) {
  std::map<fs::path, std::string> files;
  for (const char* name : {"Posting.jnl", "Posting-2.jnl"})
    if (auto contents = ReadWholeFile(dir / name)) files[dir / name] = *contents;
  return files;
}

// A whole journal of the third kind, as an earlier build left it in the
// working folder: "book" ("----------") patched at 2 with "ab", and "film"
// (100 'F' then "end") written beside its place. Its checks are the ones that
// build wrote, so it is still replayed; damaged, it is still discarded.
TEST_F(FileTransactionTest, AJournalOfTheThirdKindLeftByAnEarlierBuildIsReplayed) {
  static constexpr char kLeft[] =
      "\x48\x41\x4c\x4a\x52\x4e\x4c\x33\x02\x00\x00\x00\x04\x00\x00\x00\x62\x6f\x6f\x6b\x00\x0a\x00\x00"
      "\x00\x00\x00\x00\x00\x01\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x61\x62\x04"
      "\x00\x00\x00\x66\x69\x6c\x6d\x02\x67\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x44\x96\xe8\xcb"
      "\xab\xcb\xe8\xee\x45\x4e\x44\x21\x01\x00\x00\x00\x00\x00\x00\x00\x68\x00\x00\x00\x00\x00\x00\x00"
      "\x48\xda\xef\xac\xfe\x3b\x9e\xfc";
  const std::string left(kLeft, sizeof kLeft - 1);
  const std::string film = std::string(100, 'F') + "end";
  struct Case {
    const char* name;
    std::size_t flip;       // the journal byte changed, or npos
    std::string beside;     // the film as the disk holds it beside its place
    ReplayOutcome outcome;
  };
  const Case cases[] = {
      {"whole", std::string::npos, film, ReplayOutcome::Applied},
      {"patch damaged", left.find("ab"), film, ReplayOutcome::Discarded},
      {"film torn", std::string::npos, std::string(100, 'F') + std::string(3, '\0'), ReplayOutcome::Discarded},
  };
  const fs::path before = fs::current_path();
  fs::current_path(dir_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteFileAtomically(dir_ / "book", "----------"));
    ASSERT_TRUE(WriteFileAtomically(dir_ / "film.posting-new", c.beside));
    std::string journal = left;
    if (c.flip != std::string::npos) journal[c.flip] ^= 1;
    ASSERT_TRUE(WriteFileAtomically(Journal(), journal));
    EXPECT_EQ(ReplayFileJournal("Posting.jnl"), c.outcome);
    const bool applied = c.outcome == ReplayOutcome::Applied;
    EXPECT_EQ(Contents("book"), applied ? "--ab------" : "----------");
    EXPECT_EQ(Contents("film"), applied ? film : "<none>");
    EXPECT_FALSE(fs::exists(dir_ / "film.posting-new"));
    EXPECT_TRUE(JournalFiles(dir_).empty());
    std::error_code ec;
    fs::remove(dir_ / "film", ec);
  }
  fs::current_path(before);
}

// A new file staged in pieces that do not fall on whole words, with a gap and
// a length past its last byte, is checked alike when written and when the
// replay reads it back: a commit killed after its journal ends whole.
TEST_F(FileTransactionTest, ANewFileWrittenInPiecesIsReplayedWhole) {
  auto stage = [&] {
    BeginFileTransaction();
    staging::StagedFile* f = staging::Stage(dir_ / "film" / "pieces");
    ASSERT_NE(f, nullptr);
    std::size_t at = 0;
    for (std::size_t n : {1, 70, 5, 200, 63}) {
      const std::string bytes(n, static_cast<char>('a' + n % 26));
      staging::Write(*f, at, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), n));
      at += n + (n == 5 ? 9 : 0);
    }
    staging::Write(*f, at + 30, std::span<const std::uint8_t>());
  };
  stage();
  const std::string staged = Contents("film/pieces");
  ASSERT_EQ(staged.size(), 378u);
  ResetDiskWriteCount();
  ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
  const std::uint64_t writes = DiskWriteCount();
  EXPECT_EQ(Contents("film/pieces"), staged);
  for (std::uint64_t n = 1; n <= writes; ++n) {
    SCOPED_TRACE("write " + std::to_string(n));
    CloseFileJournal();
    fs::remove_all(dir_ / "film");
    stage();
    FailDiskWrite(n, true);
    const CommitResult result = CommitFileTransaction(Journal());
    FailDiskWrite(0);
    const ReplayOutcome replay = ReplayFileJournal(Journal());
    if (result.outcome == CommitOutcome::NotWritten) {
      EXPECT_NE(replay, ReplayOutcome::Applied);
      EXPECT_EQ(Contents("film/pieces"), "<none>");
    } else {
      EXPECT_EQ(Contents("film/pieces"), staged);
    }
  }
}

// Two commits in a row leave both journals whole; a run killed then, with the
// second commit's changes not yet on the disk, ends as the second left the
// files: the replay goes by the journals' sequence, not by their names.
TEST_F(FileTransactionTest, TwoWholeJournalsAreReplayedOldestFirst) {
  for (bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "names swapped" : "as written");
    ASSERT_TRUE(WriteFileAtomically(dir_ / "book", "----"));
    for (const char* image : {"ab--", "aXYZ"}) {
      BeginFileTransaction();
      RecordFile f(dir_ / "book", 4);
      ASSERT_TRUE(f.Write(1, std::span(reinterpret_cast<const std::uint8_t*>(image), 4)));
      f.Close();
      ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
    }
    auto left = JournalFiles(dir_);
    ASSERT_EQ(left.size(), 2u);
    CloseFileJournal();
    // The second commit's change lost, and the book as it was before the first.
    ASSERT_TRUE(WriteFileAtomically(dir_ / "book", "----"));
    if (swapped) std::swap(left.begin()->second, std::next(left.begin())->second);
    for (const auto& [path, contents] : left) ASSERT_TRUE(WriteFileAtomically(path, contents));
    EXPECT_TRUE(FileJournalPending(Journal()));
    EXPECT_EQ(ReplayFileJournal(Journal()), ReplayOutcome::Applied);
    EXPECT_EQ(Contents("book"), "aXYZ");
    EXPECT_TRUE(JournalFiles(dir_).empty());
  }
}

// A power loss in the middle of a commit's wait can leave its journal whole
// on the disk and the file it wrote beside not: that journal is discarded (no
// file had been changed yet), and the one before it is still applied.
TEST_F(FileTransactionTest, AJournalWhoseFileBesideIsNotWholeIsDiscarded) {
  ASSERT_TRUE(WriteFileAtomically(dir_ / "book", "----"));
  for (const char* image : {"ab--", "aXYZ"}) {
    BeginFileTransaction();
    RecordFile f(dir_ / "book", 4);
    ASSERT_TRUE(f.Write(1, std::span(reinterpret_cast<const std::uint8_t*>(image), 4)));
    f.Close();
    ASSERT_TRUE(WriteFileAtomically(dir_ / "film" / image, std::string(5000, image[1])));
    ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
  }
  const auto left = JournalFiles(dir_);
  CloseFileJournal();
  // As the disk holds it after the loss: the first commit whole, the second's
  // film torn beside its place and nothing of it applied.
  ASSERT_TRUE(WriteFileAtomically(dir_ / "book", "ab--"));
  fs::remove(dir_ / "film" / "aXYZ");
  // Its length reached the disk, its last bytes did not.
  ASSERT_TRUE(WriteFileAtomically(dir_ / "film" / "aXYZ.posting-new", std::string(4096, 'X') + std::string(904, '\0')));
  for (const auto& [path, contents] : left) ASSERT_TRUE(WriteFileAtomically(path, contents));
  EXPECT_EQ(ReplayFileJournal(Journal()), ReplayOutcome::Applied);
  EXPECT_EQ(Contents("book"), "ab--");
  EXPECT_EQ(Names(dir_ / "film"), std::vector<std::string>{"ab--"});
  EXPECT_TRUE(JournalFiles(dir_).empty());
}

// A new file's check and the journal's tail are written over its body once
// the file is written beside: a power loss that keeps the body as first written
// (no check) under its mark leaves a journal that is discarded, the files as before.
TEST_F(FileTransactionTest, AJournalTornBeforeItsChecksWereWrittenIsDiscarded) {
  StageChanges();
  ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
  auto left = JournalFiles(dir_);
  CloseFileJournal();
  ASSERT_TRUE(WriteFileAtomically(dir_ / "scores", "0123456789"));
  fs::rename(dir_ / "film" / "game", dir_ / "film" / "game.posting-new");
  const std::string name = "film/game";  // as the journal names it, from its folder
  bool torn = false;
  for (auto& [path, contents] : left) {
    const std::size_t at = contents.find(name);
    if (at != std::string::npos) {
      // After the name: its kind, length and patch count, then the check.
      contents.replace(at + name.size() + 1 + 8 + 4, 8, std::string(8, '\0'));
      torn = true;
    }
    ASSERT_TRUE(WriteFileAtomically(path, contents));
  }
  ASSERT_TRUE(torn);
  EXPECT_EQ(ReplayFileJournal(Journal()), ReplayOutcome::Discarded);
  ExpectUntouched();
}

// A longer file left beside the place of a new one (by a run cut off with no
// journal to tell of it) is written over, and the new file ends as staged.
TEST_F(FileTransactionTest, AStaleFileBesideANewOneIsWrittenOver) {
  ASSERT_TRUE(WriteFileAtomically(dir_ / "film" / "game.posting-new", std::string(100, 'Z')));
  BeginFileTransaction();
  ASSERT_TRUE(WriteFileAtomically(dir_ / "film" / "game", "film"));
  ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
  EXPECT_EQ(Contents("film/game"), "film");
  EXPECT_EQ(Names(dir_ / "film"), std::vector<std::string>{"game"});
}

// A change made straight to a file after a commit marks the journals spent
// first: a run killed after it does not bring the commit back over the change.
TEST_F(FileTransactionTest, AChangeOutsideATransactionSpendsTheJournals) {
  StageChanges();
  ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
  ASSERT_TRUE(WriteFileAtomically(dir_ / "scores", "direct"));
  const auto left = JournalFiles(dir_);
  EXPECT_FALSE(left.empty());
  CloseFileJournal();
  for (const auto& [path, contents] : left) ASSERT_TRUE(WriteFileAtomically(path, contents));
  EXPECT_FALSE(FileJournalPending(Journal()));
  EXPECT_NE(ReplayFileJournal(Journal()), ReplayOutcome::Applied);
  EXPECT_EQ(Contents("scores"), "direct");
}

// Records written again with the bytes they hold change nothing: no journal,
// no write; a record with one byte changed carries only that byte.
TEST_F(FileTransactionTest, OnlyChangedBytesAreCommitted) {
  const std::string old(4000, 'o');
  for (bool oneChanged : {false, true}) {
    SCOPED_TRACE(oneChanged ? "one byte changed" : "the same bytes");
    ASSERT_TRUE(WriteFileAtomically(dir_ / "book", old));
    CloseFileJournal();
    BeginFileTransaction();
    RecordFile f(dir_ / "book", 1000);
    std::string image(1000, 'o');
    if (oneChanged) image[700] = 'x';
    for (int r = 1; r <= 4; ++r)
      ASSERT_TRUE(f.Write(r, std::span(reinterpret_cast<const std::uint8_t*>(image.data()), image.size())));
    f.Close();
    ResetDiskWriteCount();
    ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
    std::string expected = old;
    if (oneChanged)
      for (int r = 0; r < 4; ++r) expected[static_cast<std::size_t>(r) * 1000 + 700] = 'x';
    EXPECT_EQ(Contents("book"), expected);
    EXPECT_EQ(fs::exists(Journal()), oneChanged);
    if (oneChanged) {
      EXPECT_LT(fs::file_size(Journal()), 500u);
    } else {
      EXPECT_EQ(DiskWriteCount(), 0u);
    }
  }
}

// A write over the bytes a record reads as stages only what differs from them,
// and must still end the file as a whole write of the record would.
TEST_F(FileTransactionTest, AWriteOverTheRecordsBytesEndsAsAWholeWrite) {
  struct Case {
    const char* name;
    std::int64_t record;
    std::string image;
    std::string stagedBefore;  // written to record 2 first, in the same transaction
    std::string expected;
    std::size_t staged;  // files with a change to commit
  };
  const Case cases[] = {
      {"the same bytes", 2, "abcdefghij", "", "0123456789abcdefghij", 0},
      {"two bytes far apart", 2, "Abcdefghi!", "", "0123456789Abcdefghi!", 1},
      {"over bytes staged before", 2, "abcdefghij", "ABCDEFGHIJ", "0123456789abcdefghij", 1},
      {"zero bytes past the end", 3, std::string(10, '\0'), "", "0123456789abcdefghij" + std::string(10, '\0'), 1},
  };
  auto bytes = [](const std::string& text) {
    return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteFileAtomically(dir_ / "book", "0123456789abcdefghij"));
    CloseFileJournal();
    BeginFileTransaction();
    RecordFile f(dir_ / "book", 10);
    if (!c.stagedBefore.empty()) {
      ASSERT_TRUE(f.Write(2, bytes(c.stagedBefore)));
    }
    std::vector<std::uint8_t> now(10, 0xAA);
    ASSERT_TRUE(f.Read(c.record, now));
    ASSERT_TRUE(f.WriteOver(c.record, bytes(c.image), now));
    EXPECT_EQ(Contents("book"), c.expected);
    EXPECT_EQ(StagedFileCount(), c.staged);
    f.Close();
    ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
    EXPECT_EQ(Contents("book"), c.expected);
  }
}

// Bytes given up stand as a copy of them would: kept whole where they cover
// nothing staged, laid over the staged bytes where they do, the last record
// possibly short, and undone by a roll-back either way.
TEST_F(FileTransactionTest, RecordsGivenUpEndAsCopiedRecordsWould) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    bool onDisk;         // "0123456789" is there first
    int stagedRecord;    // a record ("ab") staged before, 0 for none
    int first;           // the given bytes' first record, of two bytes
    std::string given;
    bool rolledBack;     // given after a savepoint that is rolled back
    std::string expected;
  } const cases[] = {
      {"a new file ending in a short record", false, 0, 1, "abcde", false, "abcde"},
      {"a new file from a later record", false, 0, 3, "xyz", false, "\0\0\0\0xyz"s},
      {"past the end of a file", true, 0, 6, "XY", false, "0123456789XY"},
      {"over the file's own bytes", true, 0, 2, "wxyz", false, "01wxyz6789"},
      {"over a staged record", true, 2, 2, "wxyz", false, "01wxyz6789"},
      {"just after a staged record", true, 2, 3, "WX", false, "01abWX6789"},
      {"just before a staged record", true, 3, 2, "WX", false, "01WXab6789"},
      {"rolled back in a file", true, 2, 5, "QR", true, "01ab456789"},
      {"rolled back in a new file", false, 0, 1, "QR", true, ""},  // the open made it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    fs::remove(dir_ / "film", ec);
    if (c.onDisk) {
      ASSERT_TRUE(WriteFileAtomically(dir_ / "film", "0123456789"));
    }
    BeginFileTransaction();
    RecordFile f(dir_ / "film", 2);
    const std::array<std::uint8_t, 2> ab{'a', 'b'};
    if (c.stagedRecord > 0) {
      ASSERT_TRUE(f.Write(c.stagedRecord, ab));
    }
    if (c.rolledBack) SetFileSavepoint();
    ASSERT_TRUE(f.WriteRecords(c.first, std::string(c.given)));
    if (c.rolledBack) RollBackToSavepoint();
    EXPECT_EQ(Contents("film"), c.expected);
    f.Close();
    ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
    EXPECT_EQ(Contents("film"), c.expected);
  }
}

// A whole file given up ends as its contents, in a transaction or not, and
// the caller sees them once, before they are taken.
TEST_F(FileTransactionTest, AWholeFileGivenUpEndsAsItsContents) {
  struct Case {
    const char* what;
    const char* before;  // nullptr: no file
    bool inTransaction;
    std::string after;
  } const cases[] = {
      {"a new file", nullptr, true, "new box"},
      {"a file grown", "0123456789", true, "0123x56789tail"},
      {"a file shortened", "0123456789", true, "01"},
      {"outside a transaction", "0123456789", false, "direct"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    fs::remove(dir_ / "box", ec);
    if (c.before) {
      ASSERT_TRUE(WriteFileAtomically(dir_ / "box", c.before));
    }
    if (c.inTransaction) BeginFileTransaction();
    std::vector<std::string> seen;
    ASSERT_TRUE(WriteFileAtomicallyTaking(dir_ / "box", std::string(c.after),
                                          [&](std::string_view bytes) { seen.emplace_back(bytes); }));
    EXPECT_EQ(seen, std::vector<std::string>{c.after});
    EXPECT_EQ(Contents("box"), c.after);
    if (c.inTransaction) {
      ASSERT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
    }
    EXPECT_EQ(Contents("box"), c.after);
  }
}

TEST_F(FileTransactionTest, AJournalCutOffWhileWrittenIsDiscarded) {
  ASSERT_TRUE(WriteFileAtomically(Journal(), "HALJRNL1 and no end"));
  EXPECT_EQ(ReplayFileJournal(Journal()), ReplayOutcome::Discarded);
  ExpectUntouched();
  EXPECT_EQ(ReplayFileJournal(Journal()), ReplayOutcome::NoJournal);
}

// Commits of one 4-byte record of "book", each its own journal: after three,
// the first slot holds the latest (the third) and the second the one before.
// A journal holds only the bytes its commit changed.
void CommitBookRecords(const fs::path& dir, const fs::path& journal, std::initializer_list<const char*> images) {
  for (const char* image : images) {
    BeginFileTransaction();
    RecordFile f(dir / "book", 4);
    ASSERT_TRUE(f.Write(1, std::span(reinterpret_cast<const std::uint8_t*>(image), 4)));
    f.Close();
    ASSERT_EQ(CommitFileTransaction(journal).outcome, CommitOutcome::Committed);
  }
}

// A run stopped while it marks its journals spent (before a change made
// straight to a file) leaves one spent and one whole, in either order; the
// next start applies a whole journal only when it is later than the spent
// one, so the older commit never comes back over the newer.
TEST_F(FileTransactionTest, AStopWhileTheJournalsAreMarkedSpentBringsNoOlderCommitBack) {
  struct Case {
    const char* what;
    std::uint64_t stopAt;  // the counted write the run stops at; 0 for none
  };
  const Case cases[] = {
      {"stopped at the first slot's mark (the later journal)", 1},
      {"stopped at the second slot's mark (the earlier journal)", 2},
      {"both marked", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteFileAtomically(dir_ / "book", "----"));
    // The last two change the same byte: the earlier applied again would show.
    CommitBookRecords(dir_, Journal(), {"a---", "ab--", "aX--"});
    if (c.stopAt > 0) FailDiskWrite(c.stopAt, true);
    const bool direct = WriteFileAtomically(dir_ / "other", "direct");
    CloseFileJournal();
    FailDiskWrite(0);
    EXPECT_EQ(direct, c.stopAt == 0);
    EXPECT_EQ(Contents("book"), "aX--");
    EXPECT_NE(ReplayFileJournal(Journal()), ReplayOutcome::Failed);
    EXPECT_EQ(Contents("book"), "aX--");
    EXPECT_TRUE(JournalFiles(dir_).empty());
    // The next commits go on from there, and a stop after them replays them.
    CommitBookRecords(dir_, Journal(), {"abcd"});
    EXPECT_EQ(Contents("book"), "abcd");
    CloseFileJournal();
  }
}

using testing::JournalDamageKind;
using testing::kJournalDamage;

// The journals and the sequence record as a kill leaves them, with the one
// holding `marker` damaged.
void PutBackDamaged(const std::map<fs::path, std::string>& left, const std::string& marker,
                    const JournalDamageKind& kind, fs::path* damagedPath = nullptr) {
  for (const auto& [path, contents] : left) {
    const bool newer = contents.find(marker) != std::string::npos;
    if (newer && damagedPath) *damagedPath = path;
    ASSERT_TRUE(WriteFileAtomically(path, newer ? kind.damage(contents) : contents));
  }
}

// Two commits whole on the disk, the run killed after them (the journals
// kept, and the record beside them saying the second is applied): the newer
// journal damaged in any way, the older one is not applied over its commit.
// The same with the second commit cut off part way (written, not applied in
// every file): its journal damaged, the pair is damaged, and nothing is
// applied or removed. A pair left without a record (by an earlier build) is
// applied whole as before.
TEST_F(FileTransactionTest, ADamagedNewerJournalPutsNoOlderCommitBack) {
  auto left = [&] {
    std::map<fs::path, std::string> files = JournalFiles(dir_);
    if (auto record = ReadWholeFile(dir_ / "Posting-sequence.jnl")) files[dir_ / "Posting-sequence.jnl"] = *record;
    return files;
  };
  for (const JournalDamageKind& kind : kJournalDamage) {
    SCOPED_TRACE(kind.name);
    ASSERT_TRUE(WriteFileAtomically(dir_ / "book", "----"));
    CommitBookRecords(dir_, Journal(), {"ab--", "aXYZ"});
    const auto killed = left();
    ASSERT_EQ(killed.size(), 3u);
    CloseFileJournal();
    PutBackDamaged(killed, "XYZ", kind);
    EXPECT_FALSE(FileJournalPending(Journal()));
    EXPECT_NE(ReplayFileJournal(Journal()), ReplayOutcome::Damaged);
    EXPECT_EQ(Contents("book"), "aXYZ");
    EXPECT_TRUE(JournalFiles(dir_).empty());
    EXPECT_FALSE(fs::exists(dir_ / "Posting-sequence.jnl"));
  }

  // The second commit changes the book and then the pages; the apply stops between.
  for (const JournalDamageKind& kind : kJournalDamage) {
    SCOPED_TRACE(std::string(kind.name) + ", cut off part way");
    CommitResult cut;
    for (std::uint64_t n = 1; cut.outcome != CommitOutcome::Pending || Contents("book") != "aXYZ"; ++n) {
      ASSERT_LT(n, 100u) << "no write leaves the second commit part way";
      CloseFileJournal();
      for (const char* name : {"Posting.jnl", "Posting-2.jnl", "Posting-sequence.jnl"}) fs::remove(dir_ / name);
      ASSERT_TRUE(WriteFileAtomically(dir_ / "book", "----"));
      ASSERT_TRUE(WriteFileAtomically(dir_ / "pages", "----"));
      CommitBookRecords(dir_, Journal(), {"ab--"});
      BeginFileTransaction();
      RecordFile book(dir_ / "book", 4), pages(dir_ / "pages", 4);
      ASSERT_TRUE(book.Write(1, std::span(reinterpret_cast<const std::uint8_t*>("aXYZ"), 4)));
      ASSERT_TRUE(pages.Write(1, std::span(reinterpret_cast<const std::uint8_t*>("pQRS"), 4)));
      book.Close();
      pages.Close();
      FailDiskWrite(n, true);
      cut = CommitFileTransaction(Journal());
      FailDiskWrite(0);
    }
    EXPECT_EQ(Contents("pages"), "----");
    const auto killed = left();
    CloseFileJournal();
    fs::path damaged;
    PutBackDamaged(killed, "XYZ", kind, &damaged);
    EXPECT_TRUE(FileJournalPending(Journal()));
    JournalDamage found;
    EXPECT_EQ(ReplayFileJournal(Journal(), &found), ReplayOutcome::Damaged);
    EXPECT_EQ(found.kind, JournalDamage::Kind::Journal);
    EXPECT_EQ(found.file, damaged);
    EXPECT_EQ(found.sequence, 2u);
    EXPECT_EQ(Contents("book"), "aXYZ");
    EXPECT_EQ(Contents("pages"), "----");
    EXPECT_EQ(left().size(), killed.size());
    // No later commit writes over the pair either.
    BeginFileTransaction();
    ASSERT_TRUE(AppendToFile(dir_ / "other", "later"));
    EXPECT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::NotWritten);
    // A reader that lays the journals over the files sees the damage too.
    HoldChangesInMemory();
    EXPECT_EQ(ReplayFileJournal(Journal()), ReplayOutcome::Damaged);
    EXPECT_EQ(Contents("book"), "aXYZ");
    ResetAllState();
    SetDiskSync(true);
    for (const auto& [path, contents] : killed) fs::remove(path);
  }

  // The record damaged beside one whole journal and one that is not: which is
  // the later cannot be told. Without a record (an earlier build's), the
  // whole journals are applied as before.
  ASSERT_TRUE(WriteFileAtomically(dir_ / "book", "----"));
  CommitBookRecords(dir_, Journal(), {"ab--", "aXYZ"});
  auto killed = left();
  CloseFileJournal();
  PutBackDamaged(killed, "XYZ", kJournalDamage[3]);
  ASSERT_TRUE(WriteFileAtomically(dir_ / "Posting-sequence.jnl", "not a record"));
  JournalDamage found;
  EXPECT_EQ(ReplayFileJournal(Journal(), &found), ReplayOutcome::Damaged);
  EXPECT_EQ(found.kind, JournalDamage::Kind::Record);
  EXPECT_EQ(found.file, dir_ / "Posting-sequence.jnl");
  fs::remove(dir_ / "Posting-sequence.jnl");
  ASSERT_TRUE(WriteFileAtomically(dir_ / "book", "----"));
  for (const auto& [path, contents] : killed) {
    if (path.filename() == "Posting-sequence.jnl") continue;
    ASSERT_TRUE(WriteFileAtomically(path, contents));
  }
  EXPECT_EQ(ReplayFileJournal(Journal()), ReplayOutcome::Applied);
  EXPECT_EQ(Contents("book"), "aXYZ");
}

// A run that begins where the last one left spent journals numbers its own
// above theirs: a spent journal of the last run never hides a pending one of this.
TEST_F(FileTransactionTest, ACommitAfterSpentJournalsOfAnEarlierRunIsStillReplayed) {
  ASSERT_TRUE(WriteFileAtomically(dir_ / "book", "----"));
  CommitBookRecords(dir_, Journal(), {"a---", "ab--", "abc-"});
  ASSERT_TRUE(WriteFileAtomically(dir_ / "other", "direct"));  // both spent
  const auto spent = JournalFiles(dir_);
  CloseFileJournal();
  for (const auto& [path, contents] : spent) ASSERT_TRUE(WriteFileAtomically(path, contents));
  CommitBookRecords(dir_, Journal(), {"wxyz"});
  const auto left = JournalFiles(dir_);
  CloseFileJournal();
  ASSERT_TRUE(WriteFileAtomically(dir_ / "book", "abc-"));  // its change lost
  for (const auto& [path, contents] : left) ASSERT_TRUE(WriteFileAtomically(path, contents));
  EXPECT_TRUE(FileJournalPending(Journal()));
  EXPECT_EQ(ReplayFileJournal(Journal()), ReplayOutcome::Applied);
  EXPECT_EQ(Contents("book"), "wxyz");
}

// A journal names its files relative to its folder: a data root moved with a
// journal pending is mended where it now lies, files outside the league's
// folder too, and the old place is left alone. A journal of an earlier kind
// names full paths: one that names no file in its own folder was written
// before the move, and is refused and kept.
TEST_F(FileTransactionTest, AJournalPendingWhenItsDataRootMovesIsAppliedWhereTheRootNowLies) {
  const fs::path root = dir_ / "root", moved = dir_ / "moved";
  const fs::path league = root / "league", journal = league / "Posting.jnl";
  ASSERT_TRUE(WriteFileAtomically(league / "book", "----"));
  ASSERT_TRUE(WriteFileAtomically(root / "program" / "layouts", "0000"));
  CommitResult result;
  for (std::uint64_t n = 1; result.outcome != CommitOutcome::Pending; ++n) {
    ASSERT_LT(n, 100u) << "no write leaves the journal pending";
    CloseFileJournal();
    ASSERT_TRUE(WriteFileAtomically(league / "book", "----"));
    ASSERT_TRUE(WriteFileAtomically(root / "program" / "layouts", "0000"));
    BeginFileTransaction();
    ASSERT_TRUE(WriteFileAtomically(league / "book", "abcd"));
    ASSERT_TRUE(WriteFileAtomically(root / "program" / "layouts", "1111"));
    ASSERT_TRUE(WriteFileAtomically(league / "film", "new"));
    FailDiskWrite(n, true);
    result = CommitFileTransaction(journal);
    FailDiskWrite(0);
  }
  CloseFileJournal();
  std::error_code ec;
  fs::copy(root, moved, fs::copy_options::recursive, ec);
  ASSERT_FALSE(ec) << ec.message();
  const std::string oldBook = Contents("root/league/book"), oldLayouts = Contents("root/program/layouts");
  EXPECT_EQ(ReplayFileJournal(moved / "league" / "Posting.jnl"), ReplayOutcome::Applied);
  EXPECT_EQ(Contents("moved/league/book"), "abcd");
  EXPECT_EQ(Contents("moved/program/layouts"), "1111");
  EXPECT_EQ(Contents("moved/league/film"), "new");
  EXPECT_EQ(Contents("root/league/book"), oldBook);
  EXPECT_EQ(Contents("root/program/layouts"), oldLayouts);

  // The same change in a journal of the second kind, by full paths.
  struct Case {
    const char* what;
    std::vector<fs::path> files;
    ReplayOutcome outcome;
  };
  const Case cases[] = {
      {"a file in its folder and one outside", {moved / "league" / "book", moved / "program" / "layouts"},
       ReplayOutcome::Applied},
      {"the files of the old place alone", {root / "league" / "book", root / "program" / "layouts"},
       ReplayOutcome::Refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteFileAtomically(root / "league" / "book", "----"));
    ASSERT_TRUE(WriteFileAtomically(moved / "league" / "book", "----"));
    std::vector<EarlierPatch> patches;
    for (const fs::path& file : c.files) patches.push_back({file, 4, 0, "WXYZ"});
    const fs::path there = moved / "league" / "Posting.jnl";
    ASSERT_TRUE(WriteFileAtomically(there, EarlierJournal("HALJRNL2", patches)));
    EXPECT_EQ(ReplayFileJournal(there), c.outcome);
    const bool applied = c.outcome == ReplayOutcome::Applied;
    EXPECT_EQ(Contents("moved/league/book"), applied ? "WXYZ" : "----");
    EXPECT_EQ(Contents("root/league/book"), "----");
    EXPECT_EQ(fs::exists(there), !applied);
    fs::remove(there, ec);
  }
}

// Held in memory, a run's changes are seen by its own reads and reach no
// file: records, whole files, appends, removals, commits, and a pending
// journal, which is laid over the files it names and left where it is.
TEST_F(FileTransactionTest, ChangesHeldInMemoryReachNoFile) {
  ASSERT_TRUE(WriteFileAtomically(dir_ / "book", "----"));
  CommitResult pending;
  for (std::uint64_t n = 1; pending.outcome != CommitOutcome::Pending; ++n) {
    ASSERT_LT(n, 100u) << "no write leaves the journal pending";
    CloseFileJournal();
    ASSERT_TRUE(WriteFileAtomically(dir_ / "book", "----"));
    fs::remove(dir_ / "film");
    BeginFileTransaction();
    ASSERT_TRUE(WriteFileAtomically(dir_ / "book", "abcd"));
    ASSERT_TRUE(WriteFileAtomically(dir_ / "film", "new"));
    FailDiskWrite(n, true);
    pending = CommitFileTransaction(Journal());
    FailDiskWrite(0);
  }
  CloseFileJournal();
  const std::string book = Contents("book"), film = Contents("film");
  const auto journals = JournalFiles(dir_);

  HoldChangesInMemory();
  EXPECT_TRUE(ChangesHeldInMemory());
  EXPECT_EQ(ReplayFileJournal(Journal()), ReplayOutcome::Applied);
  EXPECT_EQ(Contents("book"), "abcd");
  EXPECT_EQ(Contents("film"), "new");
  BeginFileTransaction();  // leaves what is held as it is
  ASSERT_TRUE(AppendToFile(dir_ / "scores", "XY"));
  ASSERT_TRUE(WriteFileAtomically(dir_ / "deep" / "new", "made"));
  EXPECT_TRUE(RemoveFile(dir_ / "film"));
  EXPECT_EQ(CommitFileTransaction(Journal()).outcome, CommitOutcome::Committed);
  EXPECT_EQ(Contents("scores"), "0123456789XY");
  EXPECT_EQ(Contents("deep/new"), "made");
  EXPECT_FALSE(FileExists(dir_ / "film"));
  CloseFileJournal();
  ResetAllState();
  EXPECT_FALSE(ChangesHeldInMemory());
  EXPECT_EQ(Contents("book"), book);
  EXPECT_EQ(Contents("film"), film);
  EXPECT_EQ(Contents("scores"), "0123456789");
  EXPECT_FALSE(fs::exists(dir_ / "deep"));
  EXPECT_EQ(JournalFiles(dir_), journals);
}

}  // namespace
}  // namespace halvar::platform
