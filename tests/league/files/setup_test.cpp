// Loading and saving the program setup record: first start, repairs, markers and file safety.
#include "league/files/setup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "league/files/era.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/temp_drive.h"
#include "support/fresh_state.h"
#include "support/test_dialogs.h"

// Beside the field names, so that no league name can hide one.
namespace halvar::records::game_setup {
namespace {
namespace fs = std::filesystem;
using league::EraState;
using league::GameSetupIsSane;
using league::League;
using league::LoadGameSetup;
using league::OpeningFontSizeForWidth;
using league::ResetLeagueState;
using league::SaveGameSetup;
using league::SaveRecentLeagues;

// Runs the setup load and save against a real file on a temporary drive, then checks the record
// held in memory, the bytes on disk, or both. Most tests load once to get a complete file with its
// markers set, change a few fields, write the record back and load again, so that the second load
// reacts to those changes alone. Messages go to a test dialog object, and the dated copies beside
// the file are listed, which lets a test tell a silent update from a repair the user hears of. The
// league state is shared by the helpers and the code under test, so what one load leaves there is
// what the next one starts from.
class SetupTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    // A value inherited from the shell that runs the tests would otherwise be visible to the code
    // under test.
    unsetenv("HALVAR_PROGRAM_FOLDER");
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
  }

  static fs::path SetupFile() { return platform::HostPath("C:\\vantrel-data\\baseball\\BaseballSetup.dat"); }
  // A missing or unreadable file gives the same empty string as an empty one, so tests that care
  // about the difference check for the file itself.
  static std::string FileBytes() { return platform::ReadWholeFile(SetupFile()).value_or(""); }
  // The dated copies kept beside the setup file.
  static std::vector<fs::path> KeptCopies() {
    std::vector<fs::path> copies;
    // The iterator throws when the folder does not exist, so this is for use after a load or a
    // write has created it.
    for (const auto& entry : fs::directory_iterator(SetupFile().parent_path())) {
      // The dot at the end of the prefix keeps the setup file itself out of the list.
      if (entry.path().filename().string().starts_with("BaseballSetup.dat.")) copies.push_back(entry.path());
    }
    return copies;
  }
  static GameSetupRecord FileRecord() {
    GameSetupRecord r;
    std::string bytes = FileBytes();
    // The copy stops at the shorter of the two lengths: bytes past the record are dropped, and a
    // short file leaves the end of the record as it was constructed.
    std::copy_n(bytes.begin(), std::min(bytes.size(), r.bytes.size()), r.bytes.begin());
    return r;
  }
  static void WriteRecord(const GameSetupRecord& r) {
    // A failed ASSERT in a helper marks the test as failed but returns only from the helper, so
    // the calling test still runs on.
    ASSERT_TRUE(platform::WriteFileAtomically(
        SetupFile(), std::string(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size())));
  }
  // A setup file as a completed first start leaves it.
  GameSetupRecord CurrentRecord() {
    // The load comes first because it creates the file and sets the markers; a record built by
    // hand would lack them and set off the first-start defaults. It also leaves the league state
    // loaded.
    LoadGameSetup();
    return FileRecord();
  }
  // This is the live record and not a copy, so a reference taken from it shows whatever the next
  // load puts there.
  GameSetupRecord& Held() { return League().setup.GameSetup; }

  halvar::testing::TempDrive drive;
  // Declared before dialogsBound_ so that the binding, destroyed first, does not outlive the
  // object it refers to.
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(SetupTest, MissingFileGetsTheFirstStartDefaults) {
  LoadGameSetup();
  ASSERT_TRUE(platform::FileExists(SetupFile()));
  EXPECT_EQ(platform::FileLength(SetupFile()), GameSetupRecord::kSize);
  GameSetupRecord r = FileRecord();
  EXPECT_EQ(r.Get(SetupMarker), 77);
  EXPECT_EQ(League().folders.LeagueFolder, "C:\\vantrel-data\\baseball\\Seasons\\");
  // Entry 1 stands for the current league: the league folder follows it, as
  // LeagueFolderCopyFollowsTheCurrentLeague shows.
  EXPECT_EQ(League().folders.RecentLeagues[1], "C:\\vantrel-data\\baseball\\Seasons\\");
  EXPECT_EQ(platform::Trim(r.Get(PhraseFileName)), "BasePbp.BBp");
  EXPECT_EQ(r.Get(ReportStyle), 1);
  EXPECT_EQ(r.Get(BoxReportStyle), 0);
  EXPECT_EQ(r.Get(MainWindowColor), 128);  // the colour marker's value wins over the first-start 192
  EXPECT_EQ(r.Get(GridColors, 3), 16384);
  EXPECT_EQ(r.Get(OpeningFontSize), 12);
  // The names have a fixed width of 15 characters, so number 1 carries a trailing blank where
  // number 10 has its second digit.
  EXPECT_EQ(r.Get(EncyclopediaNames, 1), "Encyclopedia 1 ");
  EXPECT_EQ(r.Get(EncyclopediaNames, 10), "Encyclopedia 10");
  EXPECT_EQ(r.Get(UseNarrator), 1);
  EXPECT_EQ(r.Get(LoadedFlag), 1);
  EXPECT_EQ(platform::Trim(r.Get(BatterStatColumns, 11)), "OPS");
  EXPECT_EQ(platform::Trim(r.Get(PitcherStatColumns, 1)), "ERA");
  EXPECT_EQ(League().folders.EditionYear, 2021);
  EXPECT_NE(League().setup.EditionCreditText.find("2021"), std::string::npos);
  // The standard report layouts are restored before the save.
  EXPECT_EQ(r.Get(LeaderBoardLayoutNames, 0).substr(0, 7), "General");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SetupTest, SecondLoadChangesNothing) {
  LoadGameSetup();
  std::string first = FileBytes();
  LoadGameSetup();
  // Comparing all bytes catches a default or repair that fires again on a file the load itself has
  // just written.
  EXPECT_EQ(FileBytes(), first);
}

TEST_F(SetupTest, FailedSanityTestBringsBackTheFirstStartDefaults) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*spoil)(GameSetupRecord&);
  };
  const Case cases[] = {
      {"leader board set 4", [](GameSetupRecord& r) { r.Set(LeaderBoardSet, 4); }},
      {"photo size 10", [](GameSetupRecord& r) { r.Set(PlayerPhotoSize, 10); }},
      {"font size 33", [](GameSetupRecord& r) { r.Set(OpeningFontSize, 33); }},
      {"border style 10", [](GameSetupRecord& r) { r.Set(PhotoBorderStyle, 10); }},
  };
  GameSetupRecord base = CurrentRecord();
  // 7 is a valid speed that differs from the default of 2, so finding 2 after the load proves that
  // the record was reset, not just the one spoiled field.
  base.Set(PlaySpeed, 7);
  // Choices whose defaults come with a mark of their own keep what the user
  // chose; the first-start list gives its own value, which a mark may change.
  base.Set(ShowPitchType, 0);
  base.Set(OpeningScreen, 5);
  base.Set(PhraseFileName, "Mine.BBp");
  base.Set(MainWindowColor, 255);
  base.Set(BoxExtraBaseHits, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case spoils a fresh copy, so only one field is out of range at a time.
    GameSetupRecord spoiled = base;
    c.spoil(spoiled);
    // With the marker still in place, the reset can only come from the failed sanity test and not
    // from the file being taken for a first start.
    ASSERT_EQ(spoiled.Get(SetupMarker), 77);
    WriteRecord(spoiled);
    const std::string before = FileBytes();
    // Copies left by earlier cases must go, or the count of one below would fail. KeptCopies has
    // finished its list before the first removal, so the directory walk is not disturbed.
    for (const auto& old : KeptCopies()) fs::remove(old);
    dialogs.messages.clear();
    LoadGameSetup();
    EXPECT_EQ(Held().Get(PlaySpeed), 2);
    EXPECT_TRUE(GameSetupIsSane(Held()));
    EXPECT_EQ(Held().Get(ShowPitchType), 0);
    EXPECT_EQ(Held().Get(OpeningScreen), 5);
    EXPECT_EQ(Held().Get(BoxExtraBaseHits), 0);
    // These marks are in the first-start list itself, so their defaults come back.
    EXPECT_EQ(platform::Trim(Held().Get(PhraseFileName)), "BasePbp.BBp");
    EXPECT_EQ(Held().Get(MainWindowColor), 128);
    // The user's settings are not lost without a word: they are kept beside the file.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].find("reset to the first-start defaults"), std::string::npos);
    auto copies = KeptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(platform::ReadWholeFile(copies[0]), before);
  }
}

TEST_F(SetupTest, ShortFileTakesDefaultsForWhatItLacksAndIsKept) {
  GameSetupRecord base = CurrentRecord();
  base.Set(PlaySpeed, 7);
  // Choices whose defaults come with a mark of their own keep what the user
  // chose; the first-start list gives its own value, which a mark may change.
  base.Set(ShowPitchType, 0);
  base.Set(OpeningScreen, 5);
  base.Set(PhraseFileName, "Mine.BBp");
  base.Set(MainWindowColor, 255);
  base.Set(BoxExtraBaseHits, 1);
  const std::string whole(reinterpret_cast<const char*>(base.bytes.data()), base.bytes.size());
  // The cut must fall after the play speed and before the end of the record: the speed of 7 is
  // expected to survive, and the missing tail is expected to be filled in.
  const std::string cut = whole.substr(0, 20000);
  ASSERT_TRUE(platform::WriteFileAtomically(SetupFile(), cut));
  LoadGameSetup();
  EXPECT_EQ(Held().Get(PlaySpeed), 7);  // the settings it holds stay
  EXPECT_EQ(FileBytes().size(), GameSetupRecord::kSize);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("ends at byte 20000"), std::string::npos);
  auto copies = KeptCopies();
  ASSERT_EQ(copies.size(), 1u);
  // The kept copy is the 20000-byte file as it was found, not the completed one that replaced it.
  EXPECT_EQ(platform::ReadWholeFile(copies[0]), cut);
}

TEST_F(SetupTest, OutOfRangeValuesAreRepaired) {
  GameSetupRecord r = CurrentRecord();
  r.Set(LeaderLeagueChoice, 3);
  r.Set(FielderFontBold, 2);
  r.Set(RecapSetting, 2);
  r.Set(MainWindowChoice14952, 3);
  r.Set(BinarySetting17409, 2);
  r.Set(BoxBatterLob, 2);
  r.Set(PinchHitterAnnouncements, 5);
  r.Set(StandingsMagicChoice, 5);
  r.Set(NonNegativeLongs, 0, -1);
  // This number does not fit in 16 bits, so it also exercises the full width of the field.
  r.Set(NonNegativeLongs, 1, -70000);
  r.Set(LeaderBoardTab, 6);
  r.Set(RosterWindowTab, 13);
  WriteRecord(r);
  LoadGameSetup();
  const GameSetupRecord& s = Held();
  EXPECT_EQ(s.Get(LeaderLeagueChoice), 0);
  // Not every repair falls back to 0: the bold switch goes from 2 to 1, and the magic choice below
  // is brought down from 5 to its upper limit of 4.
  EXPECT_EQ(s.Get(FielderFontBold), 1);
  EXPECT_EQ(s.Get(RecapSetting), 0);
  EXPECT_EQ(s.Get(MainWindowChoice14952), 0);
  EXPECT_EQ(s.Get(BinarySetting17409), 0);
  EXPECT_EQ(s.Get(BoxBatterLob), 0);
  EXPECT_EQ(s.Get(PinchHitterAnnouncements), 0);
  EXPECT_EQ(s.Get(StandingsMagicChoice), 4);
  EXPECT_EQ(s.Get(NonNegativeLongs, 0), 0);
  EXPECT_EQ(s.Get(NonNegativeLongs, 1), 0);
  EXPECT_EQ(s.Get(LeaderBoardTab), 0);
  EXPECT_EQ(s.Get(RosterWindowTab), 0);
}

TEST_F(SetupTest, MarkedDefaultsApplyOnceAndKeepTheUsersLaterChoice) {
  GameSetupRecord r = CurrentRecord();
  // Both values differ from the defaults that came with their marks (1 and BasePbp.BBp). The marks
  // are already set in this record, so the load must not apply those defaults again.
  r.Set(UseNarrator, 0);                // the user turned the narrator off
  r.Set(PhraseFileName, "Mine.BBp");    // and picked a phrase file
  WriteRecord(r);
  LoadGameSetup();
  EXPECT_EQ(Held().Get(UseNarrator), 0);
  EXPECT_EQ(platform::Trim(Held().Get(PhraseFileName)), "Mine.BBp");
}

// The scroll runs 0 to 20: a slow speed survives the next load, and only a
// speed outside the range is taken for damage.
TEST_F(SetupTest, NarratorSpeedOutsideZeroToTwentyResetsTheNarratorDefaults) {
  const struct {
    std::int16_t speed;
    // Both ends of the range are tried with their outer neighbours: 20 stays 20, while 21 and -1
    // both turn into the default of 10.
    bool reset;
  } cases[] = {{0, false}, {11, false}, {20, false}, {21, true}, {-1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    // From the second case on, this starts from the file the previous case left, so the three
    // narrator fields are all set anew below.
    GameSetupRecord r = CurrentRecord();
    // Off here and 1 for the pregame setting are the opposites of the defaults, so a reset shows
    // in both fields and not only in the speed.
    r.Set(UseNarrator, 0);
    r.Set(NarratorSpeed, c.speed);
    r.Set(NarratorPregame, 1);
    WriteRecord(r);
    LoadGameSetup();
    EXPECT_EQ(Held().Get(UseNarrator), c.reset ? 1 : 0);
    EXPECT_EQ(Held().Get(NarratorSpeed), c.reset ? 10 : c.speed);
    EXPECT_EQ(Held().Get(NarratorPregame), c.reset ? 0 : 1);
    EXPECT_EQ(Held().Get(NarratorMarker), 123);
  }
}

TEST_F(SetupTest, TeamReportChoiceOf21ResetsAllTeamReportChoices) {
  GameSetupRecord r = CurrentRecord();
  // One bad entry in the first list is enough: entry 5 of the second list, holding 7, goes back to
  // 0 and the cleared flag returns to 1.
  r.Set(TeamReportChoicesA, 0, 21);
  r.Set(TeamReportChoicesB, 5, 7);
  r.Set(TeamReportFlags, 1, 0);
  WriteRecord(r);
  LoadGameSetup();
  EXPECT_EQ(Held().Get(TeamReportChoicesA, 0), 0);
  EXPECT_EQ(Held().Get(TeamReportChoicesB, 5), 0);
  EXPECT_EQ(Held().Get(TeamReportFlags, 1), 1);
  EXPECT_EQ(Held().Get(TeamReportMarker), 22);
}

TEST_F(SetupTest, RosterColumnResetRunsAtEveryLoadWhileFlagged) {
  GameSetupRecord r = CurrentRecord();
  r.Set(RosterColumnReset, 1);
  // The record in r keeps its flag, so each pass writes it again together with spoiled columns,
  // and the second load has to reset them just as the first did.
  for (int pass = 0; pass < 2; ++pass) {
    r.Set(RosterColumnsA, 0, 9);
    r.Set(RosterColumnsB, 10, 9);
    WriteRecord(r);
    LoadGameSetup();
    EXPECT_EQ(Held().Get(RosterColumnsA, 0), 5);
    EXPECT_EQ(Held().Get(RosterColumnsA, 2), 2);
    EXPECT_EQ(Held().Get(RosterColumnsB, 10), 1);
  }
}

TEST_F(SetupTest, EraExtensionRunsOnlyWhileTheStaleValueIsThereAndOnlyOnce) {
  // Called only for its load, so that the first-start work is over before the era values are
  // planted.
  CurrentRecord();
  EraState& era = League().era;
  era.At(2016, 1).Set(records::era::Strikeouts, 201.5);
  era.At(2016, 1).Set(records::era::Errors, 17.0);
  // 162 is one off the value that calls for the extension, so the first load must copy nothing and
  // leave the marker unset, which keeps a later load free to do it.
  era.At(2017, 1).Set(records::era::Strikeouts, 162.0);
  LoadGameSetup();
  EXPECT_EQ(era.At(2030, 3).Get(records::era::Strikeouts), 0.0);
  EXPECT_NE(Held().Get(EraExtensionMarker), 99);

  era.At(2017, 1).Set(records::era::Strikeouts, 163.0);
  LoadGameSetup();
  // Only the 2016 row with second index 1 was filled, so this shows its values spreading to later
  // years and to other indexes too.
  EXPECT_EQ(era.At(2030, 3).Get(records::era::Strikeouts), 201.5);
  EXPECT_EQ(era.At(2050, 5).Get(records::era::Errors), 17.0);
  EXPECT_EQ(Held().Get(EraExtensionMarker), 99);
  EXPECT_TRUE(platform::FileExists(platform::HostPath("C:\\Halvar\\Baseball-Era.dat")));

  // The trigger value is put back and the source changed to 1.0; a second run would carry 1.0 to
  // 2030, so the old 201.5 proves that the marker stopped it.
  era.At(2017, 1).Set(records::era::Strikeouts, 163.0);
  era.At(2016, 1).Set(records::era::Strikeouts, 1.0);
  LoadGameSetup();
  EXPECT_EQ(era.At(2030, 3).Get(records::era::Strikeouts), 201.5);
}

TEST_F(SetupTest, LeagueFolderCopyFollowsTheCurrentLeague) {
  CurrentRecord();
  League().folders.RecentLeagues[1] = "C:\\vantrel-data\\baseball\\Seasons\\1927 Season\\";
  // Saving makes the file and the memory agree on the new folder before the load.
  ASSERT_TRUE(SaveRecentLeagues());
  LoadGameSetup();
  EXPECT_EQ(platform::Trim(Held().Get(LeagueFolderCopy)), "C:\\vantrel-data\\baseball\\Seasons\\1927 Season\\");
  EXPECT_EQ(League().folders.LeagueFolder, "C:\\vantrel-data\\baseball\\Seasons\\1927 Season\\");
  // Following the league is upkeep, not a repair: nothing is told or kept.
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(KeptCopies().empty());
}

TEST_F(SetupTest, BytesPastTheImageAreKept) {
  GameSetupRecord r = CurrentRecord();
  std::string bytes(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size());
  // The tail is filled with a non-zero byte so that a save padding it with zeros would be noticed.
  bytes += std::string(GameSetupRecord::kRecordLength - GameSetupRecord::kSize, '\xCD');
  ASSERT_TRUE(platform::WriteFileAtomically(SetupFile(), bytes));
  LoadGameSetup();
  std::string after = FileBytes();
  ASSERT_EQ(after.size(), GameSetupRecord::kRecordLength);
  EXPECT_EQ(after.substr(GameSetupRecord::kSize), bytes.substr(GameSetupRecord::kSize));
}

TEST_F(SetupTest, UnreadableFileIsReportedAndNeverOverwritten) {
  fs::create_directories(SetupFile());  // a folder where the file should be
  LoadGameSetup();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("BaseballSetup.dat"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(SetupFile()));
  // The run goes on with defaults in memory, and later saves hold off.
  EXPECT_EQ(Held().Get(SetupMarker), 77);
  // The refusal is silent: the save returns false, and the message count below stays at the one
  // from the load.
  EXPECT_FALSE(SaveGameSetup());
  EXPECT_TRUE(fs::is_directory(SetupFile()));
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(SetupTest, OpeningFontSizeFollowsTheScreenWidth) {
  // Each step is tested on both sides, for example 1099 gives 8 and 1100 gives 9; widths from 1600
  // up all give 12.
  const std::pair<int, int> cases[] = {{800, 8},   {1099, 8},  {1100, 9},  {1249, 9},  {1250, 10},
                                       {1449, 10}, {1450, 11}, {1599, 11}, {1600, 12}, {3840, 12}};
  for (const auto& [width, size] : cases) EXPECT_EQ(OpeningFontSizeForWidth(width), size) << width;
  // The width must be set before the load, which derives the first-start font size from it; 1280
  // lies between 1250 and 1449 and gives 10.
  League().setup.ScreenWidthPixels = 1280;
  LoadGameSetup();
  EXPECT_EQ(Held().Get(OpeningFontSize), 10);
}

// A window's "open at start-up" switch: clearing it leaves another window's
// choice alone, and only a change is written to the file.
TEST_F(SetupTest, OpeningScreenSwitchKeepsAnotherWindowsChoice) {
  constexpr int kHub = 2, kDraft = 5;
  struct Case {
    const char* name;
    int stored, window;
    bool on;
    // The choice expected afterwards, where 0 means that no window opens at start-up.
    int kept;
  };
  const Case cases[] = {
      {"on takes the choice", 0, kHub, true, kHub},
      {"on replaces another window's", kDraft, kHub, true, kHub},
      {"off clears its own", kHub, kHub, false, 0},
      {"off leaves another window's", kDraft, kHub, false, kDraft},
      {"off with none stays none", 0, kHub, false, 0},
  };
  LoadGameSetup();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Held().Set(OpeningScreen, static_cast<std::uint8_t>(c.stored));
    // The starting choice is saved first, so the file check at the end of the case shows what
    // KeepOpeningScreen left there and not a value from the case before.
    ASSERT_TRUE(SaveGameSetup());
    // The result is true even when there is nothing to change, as in the last case.
    EXPECT_TRUE(league::KeepOpeningScreen(c.window, c.on));
    EXPECT_EQ(league::ProgramSetup().Get(OpeningScreen), c.kept);
    EXPECT_EQ(FileRecord().Get(OpeningScreen), c.kept);
  }
}

}  // namespace
}  // namespace halvar::records::game_setup
