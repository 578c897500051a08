// The phrase file: layout, fill, load with fallbacks and upgrades, save, backup.
#include "league/files/phrases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formulas/random.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/phrase_record.h"
#include "support/temp_drive.h"
#include "support/fresh_state.h"
#include "support/test_dialogs.h"

namespace halvar::league {
namespace {

namespace fs = std::filesystem;
using records::PhraseRecord;
namespace phrase_record = records::phrase_record;

// The program folder C:\Halvar lies inside a temporary drive, so loads and saves work on real
// files there. Messages to the user are collected in dialogs, where tests count and search them.
class PhraseFileTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    League().folders.ProgramFolder = "C:\\Halvar";
    SetPhraseFileName("BasePbp.BBp");
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    fs::create_directories(ProgramDir());
  }

  fs::path ProgramDir() const { return drive.Drive('C') / "Halvar"; }
  fs::path PhrasePath(const std::string& name = "BasePbp.BBp") const { return ProgramDir() / name; }
  static void SetPhraseFileName(std::string_view name) {
    League().setup.GameSetup.Set(records::game_setup::PhraseFileName, name);
  }
  static const std::string& Cell(int group, int variant) {
    // Groups and variants are numbered from 1, as in the file, so slot 0 of the table is not a
    // phrase.
    return League().phrases.PlayByPlayPhrases[static_cast<std::size_t>(group)][static_cast<std::size_t>(variant)];
  }

  // A file holding each group's built-in phrase in every variant, `records` records long.
  static std::string BuiltInImage(std::size_t records) {
    std::string image;
    for (std::size_t n = 1; n <= records; ++n) {
      // Ten records make a group: records 1 to 10 give group 1 and record 11 gives group 2. From
      // record 4021 on, the group is above 402, its built-in text is empty and the record is all
      // blanks.
      int group = static_cast<int>((n - 1) / 10) + 1;
      image += platform::FixedText(BuiltInPhraseText(group), 40);
    }
    return image;
  }
  static void PutRecord(std::string& image, int group, int variant, std::string_view text) {
    // Group 2 variant 1 is record 11, so it starts at byte 400. Exactly 40 bytes replace 40, which
    // keeps the later records in place. The record must lie within the image, or replace throws.
    image.replace(static_cast<std::size_t>(phrase_record::RecordNumber(group, variant) - 1) * 40, 40,
                  platform::FixedText(text, 40));
  }
  static std::string RecordText(const std::string& image, int group, int variant) {
    return image.substr(static_cast<std::size_t>(phrase_record::RecordNumber(group, variant) - 1) * 40, 40);
  }

  // The dated copies kept beside the phrase file.
  std::vector<fs::path> KeptCopies() const {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(ProgramDir())) {
      // The dot at the end of the prefix leaves out the phrase file itself.
      if (entry.path().filename().string().starts_with("BasePbp.BBp.")) copies.push_back(entry.path());
    }
    return copies;
  }

  testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  // Members are destroyed in reverse order, so the binding ends before the dialogs object it
  // refers to. Keep it declared after dialogs.
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST(PhraseRecordLayout, FortyBytesOfTextNumberedByGroupAndVariant) {
  PhraseRecord rec;
  EXPECT_EQ(rec.bytes.size(), 40u);
  rec.Set(phrase_record::Text, "to first");
  EXPECT_EQ(rec.bytes[0], 't');
  EXPECT_EQ(rec.bytes[8], ' ');
  EXPECT_EQ(rec.bytes[39], ' ');
  EXPECT_EQ(rec.Get(phrase_record::Text), platform::FixedText("to first", 40));
  PhraseRecord copy;
  copy.bytes = rec.bytes;
  EXPECT_EQ(copy, rec);
  // The number is (group - 1) * 10 + variant, counted from 1, so group 402 variant 10 is record
  // 4020, the last one a phrase file needs.
  EXPECT_EQ(phrase_record::RecordNumber(1, 1), 1);
  EXPECT_EQ(phrase_record::RecordNumber(2, 1), 11);
  EXPECT_EQ(phrase_record::RecordNumber(402, 10), 4020);
}

TEST(BuiltInPhrases, HoldTheirExactWording) {
  EXPECT_EQ(BuiltInPhraseText(1), "back to the mound");
  EXPECT_EQ(BuiltInPhraseText(126), "towards third");
  EXPECT_EQ(BuiltInPhraseText(327), "strikeouts on the day ");  // the trailing blank is part of it
  EXPECT_EQ(BuiltInPhraseText(402), "who puts it away for the out");
  // Numbers on either side of the 402 groups give an empty text instead of reading outside the
  // list.
  EXPECT_EQ(BuiltInPhraseText(0), "");
  EXPECT_EQ(BuiltInPhraseText(403), "");
  EXPECT_EQ(ReviewPhraseText(6), "the office is reviewing this one");
  for (int g = 1; g <= kPhraseGroupsInFile; ++g) {
    EXPECT_FALSE(BuiltInPhraseText(g).empty()) << g;
    // A longer built-in phrase would be cut when saved, and the file would no longer match the
    // table.
    EXPECT_LE(BuiltInPhraseText(g).size(), 40u) << g;
  }
}

TEST_F(PhraseFileTest, MissingFileIsCreatedFilledAndSaved) {
  LoadPlayByPlayPhrases();
  ASSERT_TRUE(platform::FileExists(PhrasePath()));
  // 500 groups of ten records of 40 bytes make 200000, although only the first 402 groups have
  // phrases.
  EXPECT_EQ(platform::FileLength(PhrasePath()), 200000u);  // the fill covers groups 1 to 500
  EXPECT_TRUE(dialogs.messages.empty());

  auto& state = League().phrases;
  EXPECT_EQ(state.ReviewPhrases[1], "this one is under review");
  EXPECT_EQ(state.ReviewPhrases[0], "");
  EXPECT_EQ(state.BuiltInPhrases[0], "");
  EXPECT_EQ(state.BuiltInPhrases[403], "");

  // Untouched groups hold their built-in phrase in all ten variants.
  for (int v = 1; v <= 10; ++v) {
    EXPECT_EQ(Cell(1, v), "back to the mound");
    // Stored texts are trimmed; only variant 1, the built-in, keeps its trailing blank.
    EXPECT_EQ(Cell(327, v), v == 1 ? "strikeouts on the day " : "strikeouts on the day");
    // The load rewords this group in every variant, so even variant 1 differs from the built-in
    // "who puts it away for the out".
    EXPECT_EQ(Cell(402, v), "and he puts it away for the out");
    EXPECT_EQ(Cell(401, v), v == 5 ? "that's an error for" : "that's an error on");
    // This wording is drawn at random on each load, so either result is right.
    EXPECT_TRUE(Cell(343, v) == "he has him scouted perfectly" || Cell(343, v) == "he has him played perfectly");
  }
  for (int v = 1; v <= 10; ++v) {
    bool towards = v == 2 || v == 9 || v == 10;
    EXPECT_EQ(Cell(4, v), towards ? "towards second" : "to second") << v;
  }
  EXPECT_EQ(Cell(257, 9), "hits a soft liner");
  EXPECT_EQ(Cell(257, 10), "hits a little bloop");
  EXPECT_EQ(Cell(257, 6), "hits a blooper");

  // Variant 1 is the built-in phrase except where an upgrade reaches it.
  for (int g = 1; g <= kPhraseGroupsInFile; ++g) {
    // These are the two groups whose variant 1 is changed by an upgrade after the built-in text is
    // put in.
    if (g == 343 || g == 402) continue;
    EXPECT_EQ(Cell(g, 1), BuiltInPhraseText(g)) << g;
  }
  for (int g = 403; g <= kPhraseGroups; ++g)
    for (int v = 1; v <= 10; ++v) EXPECT_EQ(Cell(g, v), "") << g;

  // The file now holds exactly the table for groups 1 to 402.
  auto bytes = platform::ReadWholeFile(PhrasePath());
  ASSERT_TRUE(bytes);
  // The comparison is of padded texts: with and without its trailing blank, "strikeouts on the
  // day" fills the same 40 bytes.
  for (int g = 1; g <= kPhraseGroupsInFile; ++g)
    for (int v = 1; v <= 10; ++v) ASSERT_EQ(RecordText(*bytes, g, v), platform::FixedText(Cell(g, v), 40)) << g << "/" << v;
}

TEST_F(PhraseFileTest, ShortFileIsRebuiltAndLongEnoughOneIsKept) {
  struct Case {
    std::size_t length;
    bool kept;
  };
  // 151000 bytes is the shortest file kept. It holds 3775 records, up to group 378 variant 5. One
  // byte less and the file is rebuilt, losing the user's wording. 160800 bytes is all 4020
  // records.
  for (Case c : {Case{151000, true}, Case{150999, false}, Case{160800, true}}) {
    std::string image = BuiltInImage(5000);
    PutRecord(image, 50, 3, "my own words");
    image.resize(c.length);
    ASSERT_TRUE(platform::WriteFileAtomically(PhrasePath(), image));
    // Copies and messages of the case before are cleared, so the counts below belong to this load.
    for (const auto& copy : KeptCopies()) fs::remove(copy);
    dialogs.messages.clear();
    LoadPlayByPlayPhrases();
    EXPECT_EQ(Cell(50, 3), c.kept ? "my own words" : "coming in") << c.length;
    // A rebuilt file, or one that lacked its last phrases, is kept beside it as
    // it was, and the user is told.
    auto copies = KeptCopies();
    const bool whole = c.length >= std::size_t{4020} * 40;
    EXPECT_EQ(copies.size(), whole ? 0u : 1u) << c.length;
    if (!whole && !copies.empty()) {
      // The copy holds the file as it was before the load, cut length included, so the user's
      // wordings can still be found in it.
      EXPECT_EQ(platform::ReadWholeFile(copies[0]), image);
      ASSERT_EQ(dialogs.messages.size(), 1u);
      EXPECT_NE(dialogs.messages[0].find(c.kept ? "lacked its last phrases" : "rebuilt"), std::string::npos);
    }
  }
}

TEST_F(PhraseFileTest, StoredTextsAreTrimmedAndEmptyOnesFallBack) {
  std::string image = BuiltInImage(4020);
  PutRecord(image, 10, 2, "   up the line   ");
  PutRecord(image, 10, 3, "");
  // A record of zero bytes counts as empty, just as one of blanks does.
  image.replace(static_cast<std::size_t>(phrase_record::RecordNumber(10, 4) - 1) * 40, 40, std::string(40, '\0'));
  PutRecord(image, 10, 1, "not the built-in");
  image.resize(151000);  // records past the end read as empty
  ASSERT_TRUE(platform::WriteFileAtomically(PhrasePath(), image));

  LoadPlayByPlayPhrases();
  EXPECT_EQ(Cell(10, 2), "up the line");
  EXPECT_EQ(Cell(10, 3), "down the 3rd base line");
  EXPECT_EQ(Cell(10, 4), "down the 3rd base line");
  EXPECT_EQ(Cell(10, 1), "down the 3rd base line");  // variant 1 is always the built-in
  // Group 400 variant 10 is record 4000, which would start at byte 159960.
  EXPECT_EQ(Cell(400, 10), "scores");                 // beyond the 151000 bytes
}

// A variant left blank in the editor and saved takes its built-in phrase at
// the next load: the file's upkeep, written back without a word or a copy, as
// is a wording saved with a leading blank that the load trims. A stored
// wording replaced (variant 1's) is a repair, kept beside and told.
TEST_F(PhraseFileTest, BlankVariantsRefillQuietlyAndReplacedWordingIsKeptBeside) {
  struct Case {
    int variant;
    std::string_view stored;
    std::string_view loaded;
    bool told;
  };
  for (const Case c : {Case{3, "", "down the 3rd base line", false},
                       Case{4, "  along the line", "along the line", false},
                       Case{1, "not the built-in", "down the 3rd base line", true}}) {
    // The first load creates the file and later ones read what the last case left, so every case
    // starts from a whole file and changes a single variant.
    LoadPlayByPlayPhrases();
    // The change goes into the table and through the save, as an edit by the user would, instead
    // of being written to the file directly.
    League().phrases.PlayByPlayPhrases.Set(10, static_cast<std::size_t>(c.variant), std::string(c.stored));
    ASSERT_TRUE(SavePlayByPlayPhrases());
    for (const auto& copy : KeptCopies()) fs::remove(copy);
    dialogs.messages.clear();
    LoadPlayByPlayPhrases();
    EXPECT_EQ(Cell(10, c.variant), c.loaded) << c.variant;
    // The load must also write its result back. Otherwise the file would keep the old text, and a
    // replaced wording would be reported again at the next load.
    EXPECT_EQ(RecordText(platform::ReadWholeFile(PhrasePath()).value(), 10, c.variant),
              platform::FixedText(c.loaded, 40));
    EXPECT_EQ(KeptCopies().size(), c.told ? 1u : 0u) << c.variant;
    EXPECT_EQ(dialogs.messages.size(), c.told ? 1u : 0u) << c.variant;
  }
}

TEST_F(PhraseFileTest, GroupsAboveTheFileStayEmptyWhateverTheFileHolds) {
  std::string image = BuiltInImage(5000);
  // These are record 4021, the first past the phrases, and record 5000, the last of this image.
  PutRecord(image, 403, 1, "stray text");
  PutRecord(image, 500, 10, "stray text");
  ASSERT_TRUE(platform::WriteFileAtomically(PhrasePath(), image));
  LoadPlayByPlayPhrases();
  EXPECT_EQ(Cell(403, 1), "");
  EXPECT_EQ(Cell(500, 10), "");
  // Records past 4020 are no business of the save: they stay as they were.
  auto bytes = platform::ReadWholeFile(PhrasePath());
  ASSERT_TRUE(bytes);
  EXPECT_EQ(RecordText(*bytes, 403, 1), platform::FixedText("stray text", 40));
}

TEST_F(PhraseFileTest, UpgradeRulesRewordOldTexts) {
  struct Case {
    int group;
    int variant;
    std::string stored;
    std::string loaded;
  };
  // Each entry gives group, variant, stored text and the text expected after the load. Some rules
  // change only part of a text, as in "is in with a standing double", and some replace whatever is
  // stored, as the entries with "anything" show.
  const std::vector<Case> cases = {
      {126, 3, "to 1rd", "to 3rd"},
      {242, 2, "a knuckle ball", "knuckleball"},
      {166, 8, "he underhand's it", "he underhands to"},
      {166, 7, "he underhand's it", "he underhand's it"},  // only variant 8
      {93, 4, "with a slow one", "hits a slower roller"},
      {98, 4, "with a deep one", "hits a deep fly"},
      {21, 8, "its' a bouncer", "it's a bouncer"},
      {231, 5, "with a standing double", "with a stand-up double"},
      {231, 6, "is in with a standing double", "is in with a stand-up double"},
      {343, 4, "he didn't have to move", "he doesn't have to move"},
      {343, 5, "he was in position", "he has him played perfectly"},
      {219, 7, "takes a look at third", "and holds there"},
      {186, 3, "checks with first", "appeals to first"},
      {268, 3, "diving liner", "dropping"},
      {68, 3, "but it falls in", "it falls in"},
      {68, 4, "but x", "but x"},  // five characters: left alone
      {310, 2, "but rolls on", "rolls on"},
      {149, 2, "he shook that one off", "he shakes that one off"},
      {19, 2, "he popped it up", "it's popped up"},
      {184, 2, "just got a piece of it", "tips it"},
      {106, 2, "his only play is at 1st", "his only play is to first"},
      {223, 6, "holds second", "holds up at second"},
      {20, 2, "haard one", "hard grounder"},
      {35, 2, "got under it", "gets under it"},
      {96, 2, "hits a short fly", "hits a shallow fly ball"},
      {25, 2, "flied short", "shallow fly"},
      {125, 2, "at 1st", "towards first"},
      {126, 2, "toward to third", "towards third"},
      {126, 4, "toward 3rd", "towards 3rd"},
      {127, 2, "toward the mound", "towards the mound"},
      {305, 9, "three out", "that's three"},
      {221, 6, "anything", "and holds"},
      {120, 5, "anything", "misplayed it"},
      {401, 7, "anything", "that's an error on"},
  };
  std::string image = BuiltInImage(4020);
  // All the texts go into one image and are checked after one load, so no two entries may share a
  // group and variant: the later one would overwrite the earlier.
  for (const auto& c : cases) PutRecord(image, c.group, c.variant, c.stored);
  ASSERT_TRUE(platform::WriteFileAtomically(PhrasePath(), image));
  LoadPlayByPlayPhrases();
  for (const auto& c : cases) EXPECT_EQ(Cell(c.group, c.variant), c.loaded) << c.group << "/" << c.variant;
}

TEST_F(PhraseFileTest, BlooperWordingsFollowVariantNineOnly) {
  std::string image = BuiltInImage(4020);
  // When the file is newly filled, variants 9 and 10 get wordings of their own. With a different
  // text in variant 9, that text is kept and variant 7 still reads "hits a blooper".
  PutRecord(image, 257, 9, "hits a soft one");
  ASSERT_TRUE(platform::WriteFileAtomically(PhrasePath(), image));
  LoadPlayByPlayPhrases();
  EXPECT_EQ(Cell(257, 7), "hits a blooper");
  EXPECT_EQ(Cell(257, 9), "hits a soft one");
}

// The old "he was ..." wordings of the fielder in position take the new one,
// and one draw in three the scouted one; both begin "he has", so every load
// draws again for each of the ten variants.
TEST_F(PhraseFileTest, PerfectlyScoutedWordingIsDrawnAtEveryLoad) {
  std::string image = BuiltInImage(4020);
  for (int v = 1; v <= 10; ++v) PutRecord(image, 343, v, v % 2 ? "he was right there" : "he had it lined up");
  PutRecord(image, 343, 4, "he has him scouted perfectly");
  // This text has a fixed replacement and takes no random number, so nine of the ten variants
  // draw.
  PutRecord(image, 343, 7, "he didn't move");
  ASSERT_TRUE(platform::WriteFileAtomically(PhrasePath(), image));
  for (std::uint64_t seed : {11u, 12u}) {
    formulas::SeedRandom(seed);
    std::vector<int> draws;
    // The draws are worked out ahead from the same seed, one for each variant in rising order
    // without variant 7. Seeding again below lets the load repeat them.
    for (int v = 1; v <= 10; ++v)
      if (v != 7) draws.push_back(formulas::RandomNumber(3));
    formulas::SeedRandom(seed);
    formulas::ResetRandomDrawCount();
    LoadPlayByPlayPhrases();
    // A further draw anywhere in the load would shift the sequence and spoil the comparison that
    // follows.
    EXPECT_EQ(formulas::RandomDrawCount(), 9u);
    for (int v = 1, d = 0; v <= 10; ++v) {
      if (v == 7) {
        EXPECT_EQ(Cell(343, v), "he doesn't have to move");
        continue;
      }
      // A draw of 1 out of 3 gives the scouted wording. The second seed starts from texts the
      // first load saved, which shows that wordings already replaced are drawn again.
      EXPECT_EQ(Cell(343, v), draws[static_cast<std::size_t>(d++)] == 1 ? "he has him scouted perfectly"
                                                                        : "he has him played perfectly")
          << seed << " " << v;
    }
  }
}

TEST_F(PhraseFileTest, SaveCutsLongTextsToForty) {
  LoadPlayByPlayPhrases();
  League().phrases.PlayByPlayPhrases.Set(12, 3, std::string(45, 'x'));
  SavePlayByPlayPhrases();
  auto bytes = platform::ReadWholeFile(PhrasePath());
  ASSERT_TRUE(bytes);
  EXPECT_EQ(RecordText(*bytes, 12, 3), std::string(40, 'x'));
  // The next record is checked too: five characters too many would otherwise run into variant 4.
  EXPECT_EQ(RecordText(*bytes, 12, 4), platform::FixedText("up the middle", 40));
}

TEST_F(PhraseFileTest, FileNameMustBePlainElseTheDefaultIsUsed) {
  struct Case {
    std::string stored;
    std::string used;
  };
  // A name is trimmed, must have no folder part, and needs something before an extension that
  // begins with .BBp in either letter case. A name of another kind falls back to the default, and
  // so do the backup's name and those of the dated copies.
  for (const Case& c : {Case{"  Mine.BBp  ", "Mine.BBp"}, Case{"", "BasePbp.BBp"},
                        Case{"..\\Outside.BBp", "BasePbp.BBp"}, Case{"C:\\Other\\x.BBp", "BasePbp.BBp"},
                        Case{"sub/x.BBp", "BasePbp.BBp"}, Case{"..", "BasePbp.BBp"},
                        // Other files of the program folder would be written over with phrases.
                        Case{"PARKS", "BasePbp.BBp"}, Case{"BB-Award-Notes.txt", "BasePbp.BBp"},
                        Case{"Baseball-Era.dat", "BasePbp.BBp"}, Case{"basepbp", "BasePbp.BBp"},
                        Case{"BasePbp.BBp.2021-05-01", "BasePbp.BBp"}, Case{".BBp", "BasePbp.BBp"},
                        Case{"Mine.bbp", "Mine.bbp"}, Case{"Mine.BBp2", "Mine.BBp2"}}) {
    SetPhraseFileName(c.stored);
    EXPECT_EQ(PhraseFileName(), c.used) << c.stored;
  }
  // A cleared record holds zero bytes instead of blanks, and these must count as no name too.
  League().setup.GameSetup.Clear();  // a zeroed record names nothing
  EXPECT_EQ(PhraseFileName(), "BasePbp.BBp");

  SetPhraseFileName("Mine.BBp");
  LoadPlayByPlayPhrases();
  EXPECT_TRUE(platform::FileExists(PhrasePath("Mine.BBp")));
  EXPECT_FALSE(platform::FileExists(PhrasePath()));

  // A setup naming the park table loads the default and leaves the parks alone.
  const std::string parks(2500 * 3, 'P');
  ASSERT_TRUE(platform::WriteFileAtomically(PhrasePath("PARKS"), parks));
  SetPhraseFileName("PARKS");
  dialogs.messages.clear();
  LoadPlayByPlayPhrases();
  EXPECT_EQ(platform::ReadWholeFile(PhrasePath("PARKS")), parks);
  EXPECT_TRUE(platform::FileExists(PhrasePath()));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // The message quotes the refused name, so the user can see why the chosen file is not in use.
  EXPECT_NE(dialogs.messages[0].find("\"PARKS\""), std::string::npos);
}

TEST_F(PhraseFileTest, FileThatCannotBeWrittenIsReportedAndLeftAlone) {
  // A folder where the phrase file should be: nothing can replace it.
  fs::create_directories(PhrasePath() / "inside");
  LoadPlayByPlayPhrases();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // The message gives the path as the program knows it, not the temporary folder behind it.
  EXPECT_NE(dialogs.messages[0].find("C:\\Halvar\\BasePbp.BBp"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(PhrasePath() / "inside"));
  EXPECT_EQ(Cell(1, 5), "back to the mound");  // the built-ins stand in
}

TEST_F(PhraseFileTest, BackupReplacesOnlyAnAlmostEmptyWorkingFile) {
  struct Case {
    std::size_t working;  // 0: missing
    std::size_t backup;
    bool restored;
    bool backupThere = true;
  };
  // The backup is used only if the working file is under 1000 bytes and the backup is over 50000.
  // So 999 is replaced and 1000 is not; a backup of 50001 serves and one of 50000 does not.
  for (Case c : {Case{0, 160800, true}, Case{999, 160800, true}, Case{1000, 160800, false},
                 Case{10, 50000, false}, Case{10, 50001, true}, Case{10, 0, false, false},
                 Case{1000, 0, false, false}}) {
    // Both files are removed first, since a file left by the case before would change what the
    // restore finds.
    fs::remove(PhrasePath());
    fs::remove(PhrasePath("basepbp"));
    if (c.working) {
      ASSERT_TRUE(platform::WriteFileAtomically(PhrasePath(), std::string(c.working, 'w')));
    }
    if (c.backupThere) {
      ASSERT_TRUE(platform::WriteFileAtomically(PhrasePath("basepbp"), std::string(c.backup, 'b')));
    }
    RestorePhraseFileFromBackup();
    // The two lengths differ within each case, so the length alone tells which file is in place.
    EXPECT_EQ(platform::FileLength(PhrasePath()), c.restored ? c.backup : c.working) << c.working << "/" << c.backup;
    // A backup not there is looked for only past a short working file, and then made empty.
    EXPECT_EQ(platform::FileExists(PhrasePath("basepbp")), c.backupThere || c.working < 1000) << c.working;
  }
}

TEST_F(PhraseFileTest, ShippedFilesLoadUnchanged) {
  fs::path shipped = fs::path(HALVAR_SOURCE_DATA) / "program";
  auto working = platform::ReadWholeFile(shipped / "BasePbp.BBp");
  auto backup = platform::ReadWholeFile(shipped / "basepbp");
  ASSERT_TRUE(working && backup);
  EXPECT_EQ(working->size(), 160800u);
  // The backup has to hold the same phrases as the working file, or restoring from it would change
  // the wording.
  EXPECT_EQ(*working, *backup);

  ASSERT_TRUE(platform::WriteFileAtomically(PhrasePath(), *working));
  LoadPlayByPlayPhrases();
  // If a load rule reworded a shipped phrase, the change would be written back and the bytes would
  // differ. The file must therefore already hold the final wordings.
  EXPECT_EQ(platform::ReadWholeFile(PhrasePath()), working);
}

}  // namespace
}  // namespace halvar::league
