// Data drive file, folder tree, edition markers, recent leagues, photo folder and media installs.
#include "league/files/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "league/files/league_state.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/zip.h"
#include "records/game_setup_record.h"
#include "support/temp_drive.h"
#include "support/fresh_state.h"
#include "support/test_dialogs.h"
#include "support/zip_files.h"

namespace halvar::league {
namespace {
namespace fs = std::filesystem;

// Gives each test a temporary drive to hold its Windows paths and a dialogs object that collects
// the messages shown. The functions under test take most of their input from the shared league
// state and leave their results there, so a test sets fields through F(), makes the call, then
// reads the fields and the files on disk.
class FoldersTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    // DefaultProgramFolder reads this variable, so a value set in the shell that runs the tests
    // would move the program folder away from the C:\Halvar they expect.
    unsetenv("HALVAR_PROGRAM_FOLDER");
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
  }

  static fs::path Host(const std::string& windowsPath) { return platform::HostPath(windowsPath); }
  // A failed ASSERT_TRUE leaves only this helper, not the test that called it: the test is marked
  // as failed but runs on.
  static void Write(const std::string& windowsPath, const std::string& contents) {
    ASSERT_TRUE(platform::WriteFileAtomically(Host(windowsPath), contents));
  }
  static std::string Read(const std::string& windowsPath) {
    return platform::ReadWholeFile(Host(windowsPath)).value_or("<missing>");
  }
  FolderState& F() { return League().folders; }

  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  // Declared after dialogs so that it is destroyed first: the binding ends while the object it
  // refers to is still alive. It is optional because the binding is made in SetUp and not on
  // construction.
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(FoldersTest, MissingDriveFileIsCreatedWithTheProgramDrive) {
  EXPECT_EQ(F().ProgramFolder, "C:\\Halvar");
  LoadDataDrive();
  EXPECT_EQ(F().DataDrive, "C:");
  // The file's whole format: the drive in double quotes, then a carriage return and line feed.
  EXPECT_EQ(Read("C:\\Halvar\\Vantrel-Baseball-Drive"), "\"C:\"\r\n");
}

TEST_F(FoldersTest, MalformedOrUnusableDrivesFallBackAndAreRewritten) {
  // Makes E: a drive that exists. Q: is never made, so its well-formed entry is still refused.
  std::filesystem::create_directories(drive.Drive('E'));
  struct Case {
    std::string stored, drive, file;
  };
  // Each case gives the file's contents before the load, the drive expected in the state, and the
  // file's contents afterwards.
  const Case cases[] = {
      {"\"D:\\\"\r\n", "C:", "\"C:\"\r\n"},  // three characters
      {"\"D\"\r\n", "C:", "\"C:\"\r\n"},     // no colon
      {"", "C:", "\"C:\"\r\n"},              // empty
      {"\"Q:\"\r\n", "C:", "\"C:\"\r\n"},    // no such drive
      {"\"E:\"\r\n", "E:", "\"E:\"\r\n"},    // a drive that exists is kept
      {"\"e:\"\r\n", "e:", "\"e:\"\r\n"},    // letter case is the user's
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The cases share one fixture, so messages and kept copies of the case before must go, or the
    // counts below would add up.
    dialogs.messages.clear();
    // The directory iterator throws on a folder that does not exist, and on the first pass nothing
    // has made this one yet.
    fs::create_directories(Host("C:\\Halvar"));
    for (const auto& copy : fs::directory_iterator(Host("C:\\Halvar"))) {
      if (copy.path().filename().string().starts_with("Vantrel-Baseball-Drive.")) fs::remove(copy.path());
    }
    Write("C:\\Halvar\\Vantrel-Baseball-Drive", c.stored);
    LoadDataDrive();
    EXPECT_EQ(F().DataDrive, c.drive);
    EXPECT_EQ(Read("C:\\Halvar\\Vantrel-Baseball-Drive"), c.file);
    // A drive that was named and replaced is told, and the old entry kept beside the file.
    const bool replaced = !c.stored.empty() && c.stored != c.file;
    // For example, a stored "D:\" differs from the "C:" written in its place, so one message is
    // due. The empty file names no drive to report, and "E:" comes back unchanged, so both stay
    // silent.
    EXPECT_EQ(dialogs.messages.size(), replaced ? 1u : 0u);
    std::vector<std::string> kept;
    for (const auto& copy : fs::directory_iterator(Host("C:\\Halvar"))) {
      if (copy.path().filename().string().starts_with("Vantrel-Baseball-Drive.")) kept.push_back(*platform::ReadWholeFile(copy.path()));
    }
    // The copy must hold the old bytes exactly, quotes and line end included, and there must be
    // just one.
    EXPECT_EQ(kept, replaced ? std::vector<std::string>{c.stored} : std::vector<std::string>{});
  }
}

TEST_F(FoldersTest, UnreadableDriveFileIsReportedAndLeftAlone) {
  // A folder under the file's name makes the read fail although the name exists, which is a
  // different case from a missing file.
  fs::create_directories(Host("C:\\Halvar\\Vantrel-Baseball-Drive"));
  LoadDataDrive();
  EXPECT_EQ(F().DataDrive, "C:");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("Vantrel-Baseball-Drive"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(Host("C:\\Halvar\\Vantrel-Baseball-Drive")));
}

TEST_F(FoldersTest, SaveDataDriveTrimsBlanks) {
  F().DataDrive = " D: ";
  EXPECT_TRUE(SaveDataDrive());
  EXPECT_EQ(Read("C:\\Halvar\\Vantrel-Baseball-Drive"), "\"D:\"\r\n");
}

TEST_F(FoldersTest, CreateDataFoldersBuildsTheTreeAndGlobals) {
  F().DataDrive = "  ";
  // Starts at 1 so that the 0 checked at the end can only come from CreateDataFolders.
  F().NewsUpToDateFlag = 1;
  CreateDataFolders();
  EXPECT_EQ(F().DataDrive, "C:");
  for (const char* folder : {"PlayerPhotos", "TeamLogos", "Ballparks", "Sounds", "Seasons", "Uniforms"}) {
    EXPECT_TRUE(fs::is_directory(drive.Drive('C') / "vantrel-data" / "baseball" / folder)) << folder;
  }
  EXPECT_EQ(F().SoundsFolder, "C:\\vantrel-data\\baseball\\Sounds\\");
  EXPECT_EQ(F().PlayerPhotoFolder, "C:\\vantrel-data\\baseball\\PlayerPhotos\\");
  EXPECT_EQ(F().UniformsFolder, "C:\\vantrel-data\\baseball\\Uniforms\\");
  EXPECT_EQ(F().NewsUpToDateFlag, 0);
}

TEST_F(FoldersTest, EditionMarkersAreRefreshedOnlyWhenStale) {
  const std::string sounds = "C:\\vantrel-data\\baseball\\Sounds\\";
  // An older year is stale, and so is the empty marker below. The current one carries a second
  // field that a rewrite would lose, which shows it was not touched.
  Write(sounds + "Baseball-Sound-Edition", "2019\r\n");
  Write(sounds + "Baseball-Park-Edition", "2021,\"kept\"\r\n");  // current: left exactly as it is
  Write(sounds + "Baseball-Logos-Edition", "");
  F().DataDrive = "C:";
  CreateDataFolders();
  EXPECT_EQ(Read(sounds + "Baseball-Sound-Edition"), "2021\r\n");
  EXPECT_EQ(Read(sounds + "Baseball-Park-Edition"), "2021,\"kept\"\r\n");
  EXPECT_EQ(Read(sounds + "Baseball-Logos-Edition"), "2021\r\n");
}

TEST_F(FoldersTest, RecentLeaguesReadsElevenAndSavesTen) {
  std::string lines;
  for (int i = 1; i <= 15; ++i) lines += "\"C:\\vantrel-data\\baseball\\Seasons\\League " + std::to_string(i) + "\\\"\r\n";
  Write("C:\\vantrel-data\\Baseball\\Baseball-Recent", lines);
  // The latest league's folder must exist before the load, or LeagueFolder would fall back to the
  // Seasons folder.
  fs::create_directories(Host("C:\\vantrel-data\\baseball\\Seasons\\League 1"));
  LoadRecentLeagues();
  // The list counts from 1. Of the fifteen lines the first eleven are taken, so place 12 stays
  // empty.
  EXPECT_EQ(F().RecentLeagues[11], "C:\\vantrel-data\\baseball\\Seasons\\League 11\\");
  EXPECT_EQ(F().RecentLeagues[12], "");
  EXPECT_EQ(F().LeagueFolder, "C:\\vantrel-data\\baseball\\Seasons\\League 1\\");
  EXPECT_TRUE(fs::is_directory(Host(F().LeagueFolder)));

  ASSERT_TRUE(SaveRecentLeagues());
  std::string saved = Read("C:\\vantrel-data\\Baseball\\Baseball-Recent");
  // The closing backslash and quote pin the whole entry. League 11 was loaded, yet the save stops
  // after ten.
  EXPECT_NE(saved.find("League 10\\\""), std::string::npos);
  EXPECT_EQ(saved.find("League 11"), std::string::npos);
  EXPECT_EQ(F().AvailablePhotosFlag, 1);
}

TEST_F(FoldersTest, MissingLatestLeagueIsToldAndNeverMadeAgain) {
  // One changed byte in the list: the entry names a folder that is not there.
  const std::string list = "\"C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeaguf\\\"\r\n";
  Write("C:\\vantrel-data\\Baseball\\Baseball-Recent", list);
  LoadRecentLeagues();
  EXPECT_EQ(F().LeagueFolder, "C:\\vantrel-data\\baseball\\Seasons\\");
  EXPECT_FALSE(fs::exists(Host("C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeaguf")));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("BB1927AmericanLeaguf"), std::string::npos);
  // The list stays byte for byte as it was, so the entry is not lost when its folder can't be
  // found.
  EXPECT_EQ(Read("C:\\vantrel-data\\Baseball\\Baseball-Recent"), list);
}

TEST_F(FoldersTest, SaveRecentLeaguesNormalisesAndDropsDuplicatesAndShortEntries) {
  F().DataDrive = "C:";
  F().RecentLeagues[1] = "C:\\Seasons\\Alpha League";     // gets a final backslash
  F().RecentLeagues[2] = "C:\\x";                         // 10 characters or fewer: never written
  F().RecentLeagues[3] = "C:\\Seasons\\Alpha League\\";   // equal to entry 1 as normalised
  F().RecentLeagues[4] = "C:\\Seasons\\Beta League\\\\";  // loses one backslash
  F().RecentLeagues[5] = "C:\\Seasons\\Beta League\\";    // equal to 4 as stored back
  F().RecentLeagues[6] = "/etc/halvar/league/";           // not a drive path
  ASSERT_TRUE(SaveRecentLeagues());
  // Six entries give two lines. Entry 3 repeats entry 1 only once that has its final backslash,
  // and entry 5 repeats entry 4 only once that has lost its extra one, so normalising has to come
  // before the comparison.
  EXPECT_EQ(Read("C:\\vantrel-data\\Baseball\\Baseball-Recent"),
            "\"C:\\Seasons\\Alpha League\\\"\r\n\"C:\\Seasons\\Beta League\\\"\r\n");
  EXPECT_EQ(F().RecentLeagues[1], "C:\\Seasons\\Alpha League\\");
  EXPECT_EQ(F().RecentLeagues[4], "C:\\Seasons\\Beta League\\");
  EXPECT_EQ(F().LeagueFolder, "C:\\Seasons\\Alpha League\\");
  // Saving makes the folder of the first entry, whereas loading leaves a missing one unmade.
  EXPECT_TRUE(fs::is_directory(drive.Drive('C') / "Seasons" / "Alpha League"));
}

TEST_F(FoldersTest, RecentListWithoutUsableEntriesFallsBackToTheSeasonsFolder) {
  // The first entry is not a drive path and the second climbs with "..", so neither reaches the
  // list.
  Write("C:\\vantrel-data\\Baseball\\Baseball-Recent", "\"/tmp/elsewhere/\"\r\n\"C:\\a\\..\\..\\b\\\"\r\n");
  LoadRecentLeagues();
  EXPECT_EQ(F().RecentLeagues[1], "");
  EXPECT_EQ(F().LeagueFolder, "C:\\vantrel-data\\baseball\\Seasons\\");
}

TEST_F(FoldersTest, NormalizeLeagueFolderMakesOnePass) {
  // A missing final backslash is added, and a doubled one loses a single backslash. Three
  // therefore become two, since the pass is not repeated.
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\L", "C:\\L\\"}, {"C:\\L\\", "C:\\L\\"}, {"C:\\L\\\\", "C:\\L\\"}, {"C:\\L\\\\\\", "C:\\L\\\\"}};
  for (const auto& [in, out] : cases) {
    F().LeagueFolder = in;
    NormalizeLeagueFolder();
    EXPECT_EQ(F().LeagueFolder, out) << in;
  }
}

TEST_F(FoldersTest, PrivatePhotoFolderIsNamedAfterTheLeagueFolder) {
  F().DataDrive = "C:";
  F().LeagueFolder = "C:\\vantrel-data\\baseball\\Seasons\\1927 Season\\";
  // With true, the last part of LeagueFolder, here "1927 Season", becomes a folder under
  // PlayerPhotos and is created. With false the shared folder is set again.
  SetPlayerPhotoFolder(true);
  EXPECT_EQ(F().PlayerPhotoFolder, "C:\\vantrel-data\\baseball\\PlayerPhotos\\1927 Season\\");
  EXPECT_TRUE(fs::is_directory(Host(F().PlayerPhotoFolder)));
  SetPlayerPhotoFolder(false);
  EXPECT_EQ(F().PlayerPhotoFolder, "C:\\vantrel-data\\baseball\\PlayerPhotos\\");
  // A folder name that is no plain name keeps the shared folder.
  F().LeagueFolder = "C:\\";
  SetPlayerPhotoFolder(true);
  EXPECT_EQ(F().PlayerPhotoFolder, "C:\\vantrel-data\\baseball\\PlayerPhotos\\");
  // A league folder kept ending in two backslashes: as it stands, its own
  // name is the last backslash alone, and the doubled end is cut back to one;
  // normalised first, it names its folder. Neither ends in two.
  F().LeagueFolder = "C:\\vantrel-data\\baseball\\Seasons\\x\\\\";
  SetPlayerPhotoFolder(true);
  EXPECT_EQ(F().PlayerPhotoFolder, "C:\\vantrel-data\\baseball\\PlayerPhotos\\");
  NormalizeLeagueFolder();
  SetPlayerPhotoFolder(true);
  EXPECT_EQ(F().PlayerPhotoFolder, "C:\\vantrel-data\\baseball\\PlayerPhotos\\x\\");
}

TEST_F(FoldersTest, FolderToolsStayOffUnusableDrives) {
  F().FolderToMake = "Q:\\anything\\";
  // MakeFolder takes its path from FolderToMake. With no drive Q: it must not create the drive's
  // own folder on the way.
  MakeFolder();
  EXPECT_FALSE(fs::exists(drive.Drive('Q')));
  F().FolderToTest = "Q:\\anything\\";
  FolderExists();
  EXPECT_EQ(F().FolderExistsFlag, 0);
  F().FolderToMake = "C:\\made\\here\\";
  MakeFolder();
  // Asked in other letter case and without the final backslash, the folder must still be found.
  F().FolderToTest = "C:\\MADE\\here";
  FolderExists();
  EXPECT_EQ(F().FolderExistsFlag, 1);
}

TEST_F(FoldersTest, LogoPackageGoesToTheProgramDrive) {
  fs::create_directories(drive.Drive('D'));
  fs::path member = drive.Root() / "logo1.jpg";
  ASSERT_TRUE(platform::WriteFileAtomically(member, "logo"));
  fs::create_directories(Host("C:\\Halvar"));
  ASSERT_TRUE(halvar::testing::ZipFiles(Host("C:\\Halvar\\BaseballLogos.zip"), {member}));
  // The data drive differs from the program drive, so the two checks below can tell which of them
  // received the logos.
  F().DataDrive = "D:";
  CreateDataFolders();
  EXPECT_TRUE(InstallLogoPackage());
  EXPECT_EQ(Read("C:\\vantrel-data\\baseball\\TeamLogos\\logo1.jpg"), "logo");
  EXPECT_FALSE(fs::exists(drive.Drive('D') / "vantrel-data" / "baseball" / "TeamLogos" / "logo1.jpg"));
}

TEST_F(FoldersTest, MissingPackageIsReportedAndLeavesItsNameForTheCaller) {
  F().DataDrive = "C:";
  CreateDataFolders();
  EXPECT_FALSE(InstallStadiumPackage());
  // A failed install returns with the busy state still on, while InstallMediaPackagesOnce below
  // ends with it off.
  EXPECT_TRUE(dialogs.busy);
  EXPECT_EQ(League().MessageText, "BaseballStadiumPackage.zip");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("BaseballStadiumPackage.zip"), std::string::npos);
  // A second failure replaces the name in MessageText, so a caller has to read it before the next
  // install.
  EXPECT_FALSE(InstallSoundPackage());
  EXPECT_EQ(League().MessageText, "BaseballSoundPackage.zip");
}

// The main window's activation unpacks the packages the program folder holds
// once an edition: a package it does not hold is skipped without a word (the
// program's own media stand for it), and the mark keeps the next start quiet.
TEST_F(FoldersTest, TheMediaPackagesAreUnpackedOnceAnEdition) {
  F().DataDrive = "C:";
  CreateDataFolders();
  fs::path member = drive.Root() / "Camden.JPG";
  ASSERT_TRUE(platform::WriteFileAtomically(member, "park"));
  fs::create_directories(Host("C:\\Halvar"));
  ASSERT_TRUE(halvar::testing::ZipFiles(Host("C:\\Halvar\\BaseballStadiumPackage.zip"), {member}));
  EXPECT_TRUE(MediaPackagePresent(kStadiumPackage));
  EXPECT_FALSE(MediaPackagePresent(kSoundPackage));
  auto& setup = League().setup.GameSetup;
  // A mark of 0 stands for no edition unpacked yet, so the first call has work to do.
  setup.Set(records::game_setup::MediaVersion, 0);

  EXPECT_TRUE(InstallMediaPackagesOnce());
  EXPECT_EQ(Read(F().BallparksFolder + "Camden.JPG"), "park");
  // The streamed text is evaluated only when the check fails, so messages[0] is not read while the
  // list is empty.
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages[0];
  EXPECT_FALSE(dialogs.busy);
  // The mark is kept as years since 2015: an edition year of 2021 would be stored as 6.
  EXPECT_EQ(setup.Get(records::game_setup::MediaVersion), kEditionYear - 2015);

  // The next start finds the mark: nothing is unpacked again.
  Write(F().BallparksFolder + "Camden.JPG", "the user's own");
  EXPECT_FALSE(InstallMediaPackagesOnce());
  // The package still holds "park", so a second unpacking would show here as the user's file
  // overwritten.
  EXPECT_EQ(Read(F().BallparksFolder + "Camden.JPG"), "the user's own");
}

TEST_F(FoldersTest, ProgramDataIsCopiedOnlyWhereMissing) {
  fs::path shipped = drive.Root() / "shipped";
  ASSERT_TRUE(platform::WriteFileAtomically(shipped / "PARKS", "new parks"));
  ASSERT_TRUE(platform::WriteFileAtomically(shipped / "BasePbp.BBp", "phrases"));
  ASSERT_TRUE(platform::WriteFileAtomically(shipped / "extra" / "note.txt", "note"));
  Write("C:\\Halvar\\parks", "user parks");  // same file, other letter case
  // Files are matched without regard to letter case: the shipped PARKS finds the user's parks and
  // is passed over. The rest is copied, subfolders included.
  EXPECT_TRUE(InstallProgramData(shipped));
  EXPECT_EQ(Read("C:\\Halvar\\parks"), "user parks");
  EXPECT_EQ(Read("C:\\Halvar\\BasePbp.BBp"), "phrases");
  EXPECT_EQ(Read("C:\\Halvar\\extra\\note.txt"), "note");
  // A source folder that does not exist gives false.
  EXPECT_FALSE(InstallProgramData(drive.Root() / "absent"));
}

TEST_F(FoldersTest, ProgramFolderComesFromTheEnvironment) {
  setenv("HALVAR_PROGRAM_FOLDER", "D:\\Games\\Halvar\\", 1);
  // The final backslash is cut, so paths can be joined to the folder with one of their own.
  EXPECT_EQ(DefaultProgramFolder(), "D:\\Games\\Halvar");
  // The environment belongs to the whole process, so a value left set would reach the tests that
  // run later.
  unsetenv("HALVAR_PROGRAM_FOLDER");
  EXPECT_EQ(DefaultProgramFolder(), "C:\\Halvar");
}

}  // namespace
}  // namespace halvar::league
