#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "platform/name_change_batch.h"
#include "support/kept_differences.h"
#include "support/temp_drive.h"

namespace halvar::platform {
namespace {

TEST(Paths, DriveLetterMapsToItsFolderAndBackslashesSplit) {
  testing::TempDrive drive;
  EXPECT_EQ(HostPath("C:\\vantrel-data\\baseball\\x.dat"), drive.Drive('C') / "vantrel-data" / "baseball" / "x.dat");
  EXPECT_EQ(HostPath("d:\\a"), drive.Drive('D') / "a");
  // No drive: drive C:.
  EXPECT_EQ(HostPath("\\a\\b"), drive.Drive('C') / "a" / "b");
}

TEST(Paths, ExistingNamesMatchWithoutCase) {
  testing::TempDrive drive;
  std::filesystem::create_directories(drive.Drive('C') / "vantrel-data" / "Baseball");
  std::ofstream(drive.Drive('C') / "vantrel-data" / "Baseball" / "PARKS-User") << "x";
  EXPECT_EQ(HostPath("C:\\VANTREL-DATA\\baseball\\Parks-User"),
            drive.Drive('C') / "vantrel-data" / "Baseball" / "PARKS-User");
  // A new name keeps its spelling.
  EXPECT_EQ(HostPath("C:\\vantrel-data\\baseball\\NewFile"), drive.Drive('C') / "vantrel-data" / "Baseball" / "NewFile");
}

// Folders made outside the program keep their accented names in UTF-8; the
// program's paths spell them in the code page (0xC9 for "É"), and find them.
TEST(Paths, AnAccentedNameKeptInUtf8IsFoundUnderItsCodePageSpelling) {
  testing::TempDrive drive;
  const auto seasons = drive.Drive('C') / "Seasons";
  std::filesystem::create_directories(seasons / "Am\xC3\xA9rique" / "\xC3\x89t\xC3\xA9");
  EXPECT_EQ(HostPath("C:\\Seasons\\Am\xE9rique\\\xC9t\xE9"), seasons / "Am\xC3\xA9rique" / "\xC3\x89t\xC3\xA9");
  EXPECT_EQ(HostPath("C:\\Seasons\\AM\xE9RIQUE\\Teamdata"), seasons / "Am\xC3\xA9rique" / "Teamdata");
  // A name the code page cannot spell is found only as it stands.
  std::filesystem::create_directories(seasons / "\xE9\x87\x8E");
  EXPECT_EQ(HostPath("C:\\Seasons\\?"), seasons / "?");
}

TEST(Paths, AFileMadeUnderAnotherCaseAfterALookupIsFound) {
  testing::TempDrive drive;
  const auto folder = drive.Drive('C') / "League";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Other.dat") << "x";
  // The folder is read for a name not there yet ...
  EXPECT_EQ(HostPath("C:\\league\\box.txt"), folder / "box.txt");
  EXPECT_EQ(HostPath("C:\\league\\OTHER.DAT"), folder / "Other.dat");
  // ... and read again once it changes, whoever changes it.
  std::ofstream(folder / "BOX.TXT") << "x";
  EXPECT_EQ(HostPath("C:\\league\\box.txt"), folder / "BOX.TXT");
  std::filesystem::remove(folder / "BOX.TXT");
  EXPECT_EQ(HostPath("C:\\league\\box.txt"), folder / "box.txt");
  // A file this program makes is known at once; one that could not be made is not.
  EXPECT_TRUE(ChangeNameKeepingListing(folder / "Film.flm", NameChange::Created, [&] { return bool(std::ofstream(folder / "Film.flm")); }));
  EXPECT_EQ(HostPath("C:\\league\\FILM.FLM"), folder / "Film.flm");
  EXPECT_FALSE(ChangeNameKeepingListing(folder / "Gone.flm", NameChange::Created, [] { return false; }));
  EXPECT_EQ(HostPath("C:\\league\\GONE.FLM"), folder / "GONE.FLM");
  EXPECT_TRUE(ChangeNameKeepingListing(folder / "Film.flm", NameChange::Removed,
                                       [&] { return std::filesystem::remove(folder / "Film.flm"); }));
  EXPECT_EQ(HostPath("C:\\league\\FILM.FLM"), folder / "FILM.FLM");
}

// Folders are looked up once; one renamed or removed since, by anyone, is
// looked up again when a name in it is not found.
TEST(Paths, AFolderRenamedOrRemovedAfterALookupIsLookedUpAgain) {
  testing::TempDrive drive;
  const auto c = drive.Drive('C');
  std::filesystem::create_directories(c / "Seasons" / "League");
  std::ofstream(c / "Seasons" / "League" / "a.dat") << "x";
  EXPECT_EQ(HostPath("C:\\seasons\\league\\a.dat"), c / "Seasons" / "League" / "a.dat");
  std::filesystem::rename(c / "Seasons" / "League", c / "Seasons" / "LEAGUE");
  EXPECT_EQ(HostPath("C:\\seasons\\league\\a.dat"), c / "Seasons" / "LEAGUE" / "a.dat");
  EXPECT_EQ(HostPath("C:\\seasons\\league\\new.dat"), c / "Seasons" / "LEAGUE" / "new.dat");
  std::filesystem::remove_all(c / "Seasons" / "LEAGUE");
  EXPECT_EQ(HostPath("C:\\seasons\\league\\new.dat"), c / "Seasons" / "league" / "new.dat");
  // The same folder text on another drive folder is another folder.
  MapDrive("C:", drive.Root() / "other");
  std::filesystem::create_directories(drive.Root() / "other" / "SEASONS");
  EXPECT_EQ(HostPath("C:\\seasons\\x.dat"), drive.Root() / "other" / "SEASONS" / "x.dat");
  ClearDriveMappings();
  EXPECT_EQ(HostPath("C:\\seasons\\x.dat"), c / "Seasons" / "x.dat");
}

// Within kept looks the disk is looked at once, but every change this program
// makes is seen at once; another program's shows once the looks end.
TEST(Paths, KeptLooksSeeThisProgramsChangesAtOnce) {
  testing::TempDrive drive;
  const auto folder = drive.Drive('C') / "League";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Other.dat") << "x";
  {
    const KeptLooks looks;
    EXPECT_EQ(HostPath("C:\\league\\box.txt"), folder / "box.txt");
    EXPECT_FALSE(FileExists(folder / "box.txt"));
    ASSERT_TRUE(WriteFileAtomically(folder / "BOX.TXT", "abcd"));
    EXPECT_EQ(HostPath("C:\\league\\box.txt"), folder / "BOX.TXT");
    EXPECT_TRUE(FileExists(folder / "BOX.TXT"));
    const FileStamp written = StampOf(folder / "BOX.TXT");
    {
      RecordFile file(folder / "BOX.TXT", 4);
      const std::uint8_t record[4] = {1, 2, 3, 4};
      ASSERT_TRUE(file.Write(2, record));
    }
    EXPECT_NE(StampOf(folder / "BOX.TXT"), written);
    EXPECT_EQ(FileLength(folder / "BOX.TXT"), 8u);
    EXPECT_TRUE(RemoveFile(folder / "BOX.TXT"));
    EXPECT_FALSE(FileExists(folder / "BOX.TXT"));
    EXPECT_EQ(HostPath("C:\\league\\box.txt"), folder / "box.txt");
    EXPECT_FALSE(DirectoryExists(folder / "Sub"));
    EXPECT_TRUE(MakeDirectory(folder / "Sub"));
    EXPECT_TRUE(DirectoryExists(folder / "Sub"));
    // A name made by a commit.
    BeginFileTransaction();
    ASSERT_TRUE(WriteFileAtomically(folder / "Film.flm", "f"));
    ASSERT_EQ(CommitFileTransaction(folder / "Posting.jnl").outcome, CommitOutcome::Committed);
    EXPECT_EQ(HostPath("C:\\league\\FILM.FLM"), folder / "Film.flm");
    EXPECT_TRUE(FileExists(folder / "Film.flm"));
    std::ofstream(folder / "Late.dat") << "x";
  }
  EXPECT_EQ(HostPath("C:\\league\\LATE.DAT"), folder / "Late.dat");
  EXPECT_TRUE(FileExists(folder / "Late.dat"));
  // A name resolved in one game is looked at again in the next once the folder changed.
  {
    const KeptLooks looks;
    EXPECT_EQ(HostPath("C:\\league\\late.txt"), folder / "late.txt");
  }
  std::ofstream(folder / "LATE.TXT") << "x";
  {
    const KeptLooks looks;
    EXPECT_EQ(HostPath("C:\\league\\late.txt"), folder / "LATE.TXT");
  }
}

// A name resolved in one game is kept for the next while its folder's
// listing holds; another program's new spelling of it, made while the folder
// is not looked at again, is named by the check mode.
TEST(Paths, AListedNameLeftStaleIsSeenByTheCheckMode) {
  testing::TempDrive drive;
  const auto folder = drive.Drive('C') / "League";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Other.dat") << "x";
  // A game: the folder is looked at, then the new name resolved from its names.
  auto game = [&](const std::function<void()>& between) {
    const KeptLooks looks;
    EXPECT_EQ(HostPath("C:\\league\\other.dat"), folder / "Other.dat");
    between();
    return HostPath("C:\\league\\late.txt");
  };
  EXPECT_EQ(game([] {}), folder / "late.txt");
  kept::CheckKeptValues check;
  EXPECT_EQ(game([] {}), folder / "late.txt");
  EXPECT_EQ(check.Differences(), std::vector<std::string>{});
  game([&] { std::ofstream(folder / "LATE.TXT") << "x"; });
  EXPECT_TRUE(testing::DiffersNamed(check.Differences(), kept::Kept::ListedNames));
}

// A folder part of a path is kept until a folder of it is found gone; one
// another program makes in the exact spelling meanwhile is named by the
// check mode.
TEST(Paths, AKeptFolderPartLeftStaleIsSeenByTheCheckMode) {
  testing::TempDrive drive;
  const auto c = drive.Drive('C');
  std::filesystem::create_directories(c / "Seasons");
  EXPECT_EQ(HostPath("C:\\seasons\\x.dat"), c / "Seasons" / "x.dat");
  kept::CheckKeptValues check;
  EXPECT_EQ(HostPath("C:\\seasons\\y.dat"), c / "Seasons" / "y.dat");
  EXPECT_EQ(check.Differences(), std::vector<std::string>{});
  std::filesystem::create_directories(c / "seasons");
  HostPath("C:\\seasons\\z.dat");
  EXPECT_TRUE(testing::DiffersNamed(check.Differences(), kept::Kept::ResolvedFolders));
}

// Names a run of changes makes, moves and removes are known once the run
// ends, with or without a change in it that failed, and a lookup that trusts
// the folder's names finds each file as it is.
TEST(Paths, ABatchOfNameChangesLeavesTheFoldersNamesRight) {
  testing::TempDrive drive;
  const auto folder = drive.Drive('C') / "League";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Other.dat") << "x";
  for (bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "with a failed change" : "all made");
    std::ofstream(folder / "Old.dat") << "x";
    std::filesystem::remove(folder / "Film.flm");
    // The folder's names are read for a name not there.
    EXPECT_EQ(HostPath("C:\\league\\x.txt"), folder / "x.txt");
    {
      NameChangeBatch names;
      EXPECT_TRUE(names.Change(folder / "Film.new", NameChange::Created,
                               [&] { return bool(std::ofstream(folder / "Film.new")); }));
      EXPECT_TRUE(names.Rename(folder / "Film.new", folder / "Film.flm", true, [&] {
        return ::rename((folder / "Film.new").c_str(), (folder / "Film.flm").c_str()) == 0;
      }));
      EXPECT_TRUE(names.Change(folder / "Old.dat", NameChange::Removed,
                               [&] { return std::filesystem::remove(folder / "Old.dat"); }));
      if (fail) {
        EXPECT_FALSE(names.Change(folder / "Gone.dat", NameChange::Created, [] { return false; }));
      }
    }
    const KeptLooks looks;
    EXPECT_EQ(HostPath("C:\\league\\FILM.FLM"), folder / "Film.flm");
    EXPECT_TRUE(FileExists(folder / "Film.flm"));
    EXPECT_EQ(HostPath("C:\\league\\FILM.NEW"), folder / "FILM.NEW");
    EXPECT_FALSE(FileExists(folder / "Film.new"));
    EXPECT_EQ(HostPath("C:\\league\\OLD.DAT"), folder / "OLD.DAT");
    EXPECT_FALSE(FileExists(folder / "Old.dat"));
    EXPECT_EQ(HostPath("C:\\league\\OTHER.DAT"), folder / "Other.dat");
  }
}

TEST(Paths, ThePathsDriveFolder) {
  testing::TempDrive drive;
  MapDrive("Q:", drive.Root() / "elsewhere");
  struct Case {
    const char* path;
    std::filesystem::path folder;
  } const cases[] = {
      {"C:\\Halvar", drive.Drive('C')}, {"d:\\a", drive.Drive('D')}, {"\\a\\b", drive.Drive('C')},
      {"Q:\\a", drive.Root() / "elsewhere"}, {"1:\\a", drive.Drive('C')}, {"/srv/halvar", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(DriveDirectoryOf(c.path), c.folder) << c.path;
  ClearDriveMappings();
}

TEST(Paths, TheDriveFolderKeyChangesWhenTheDriveFolderDoes) {
  testing::TempDrive drive;
  const std::string plain = DriveDirectoryKeyOf("C:\\Halvar");
  EXPECT_EQ(DriveDirectoryKeyOf("\\Halvar"), plain);  // no drive: C:
  EXPECT_NE(DriveDirectoryKeyOf("D:\\Halvar"), plain);
  EXPECT_EQ(DriveDirectoryKeyOf("/srv/halvar"), "");
  MapDrive("C:", drive.Root() / "elsewhere");
  const std::string mapped = DriveDirectoryKeyOf("C:\\Halvar");
  EXPECT_NE(mapped, plain);
  ClearDriveMappings();
  EXPECT_EQ(DriveDirectoryKeyOf("C:\\Halvar"), plain);
  const char* before = std::getenv("HALVAR_DRIVE_C");
  const std::string kept = before ? before : "";
  ::setenv("HALVAR_DRIVE_C", (drive.Root() / "from-env").c_str(), 1);
  const std::string fromEnv = DriveDirectoryKeyOf("C:\\Halvar");
  if (before) ::setenv("HALVAR_DRIVE_C", kept.c_str(), 1);
  else ::unsetenv("HALVAR_DRIVE_C");
  EXPECT_NE(fromEnv, plain);
  EXPECT_NE(fromEnv, mapped);
  SetDriveRoot(drive.Root() / "other-root");
  EXPECT_NE(DriveDirectoryKeyOf("C:\\Halvar"), plain);
}

TEST(Paths, DotDotNeverLeavesTheDrive) {
  testing::TempDrive drive;
  EXPECT_EQ(HostPath("C:\\..\\..\\etc"), drive.Drive('C') / "etc");
}

TEST(Paths, DriveUsable) {
  testing::TempDrive drive;
  EXPECT_TRUE(DriveUsable("C:"));
  EXPECT_FALSE(DriveUsable("Q:"));
  EXPECT_FALSE(DriveUsable("1:"));
  MapDrive("Q:", drive.Root() / "elsewhere");
  std::filesystem::create_directories(drive.Root() / "elsewhere");
  EXPECT_TRUE(DriveUsable("q:"));
}

// A path typed on a command line: the drive form the program prints goes
// through the drives; a host path stands; one that climbs out of its drive,
// names another machine or a drive with no folder is refused.
TEST(Paths, ATypedPathInTheDriveFormIsFoundThroughTheDrives) {
  testing::TempDrive drive;
  std::filesystem::create_directories(drive.Drive('C') / "vantrel-data" / "Seasons");
  const struct {
    const char* typed;
    std::filesystem::path host;  // empty: refused
    bool windowsForm;
  } cases[] = {
      {"C:\\vantrel-data\\seasons\\Sent.BBX", drive.Drive('C') / "vantrel-data" / "Seasons" / "Sent.BBX", true},
      {"\\vantrel-data\\Sent.BBX", drive.Drive('C') / "vantrel-data" / "Sent.BBX", true},
      {"C:\\a\\..\\vantrel-data", drive.Drive('C') / "vantrel-data", true},
      {"Sent.BBX", "Sent.BBX", false},
      {"/tmp/Sent.BBX", "/tmp/Sent.BBX", false},
      {"C:/tmp/x", "C:/tmp/x", false},  // a forward slash: a host path
      {"C:\\..\\etc", {}, true},
      {"C:\\a\\..\\..\\etc", {}, true},
      {"\\\\host\\share\\x", {}, true},
      {"Q:\\x", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const TypedPath typed = PathFromCommandLine(c.typed);
    EXPECT_EQ(typed.windowsForm, c.windowsForm);
    if (c.host.empty()) {
      EXPECT_FALSE(typed.problem.empty());
      EXPECT_NE(typed.problem.find(c.typed), std::string::npos) << typed.problem;
    } else {
      EXPECT_EQ(typed.problem, "");
      EXPECT_EQ(typed.host, c.host);
    }
  }
}

TEST(Paths, PlainFileNames) {
  struct Case {
    const char* name;
    bool plain;
  } cases[] = {{"BasePbp.BBp", true}, {"..", false}, {"a\\b", false}, {"a/b", false},
               {"C:x", false},        {"", false},   {"SKED.SKD", true}, {" ", false}};
  for (const auto& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
}

}  // namespace
}  // namespace halvar::platform
