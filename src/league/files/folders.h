// The data drive, the data folder tree under it, the recent-leagues list, the
// league folder path and the media package installs.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "league/files/program_folder.h"

namespace halvar::league {

inline constexpr int kEditionYear = 2021;
// The program's version, minor, revision and major: the major number is the
// edition's year, as a stored box's edition text is read back by it.
inline constexpr int kProgramMinorVersion = 1;
inline constexpr int kProgramRevision = 0;
inline constexpr int kProgramMajorVersion = kEditionYear;

// Folder literals under the data drive; every one begins with a backslash.
inline constexpr std::string_view kDataFolder = "\\vantrel-data\\";
inline constexpr std::string_view kDataRootFolder = "\\vantrel-data\\baseball";
inline constexpr std::string_view kPlayerPhotosFolder = "\\vantrel-data\\baseball\\PlayerPhotos\\";
inline constexpr std::string_view kTeamLogosFolder = "\\vantrel-data\\baseball\\TeamLogos\\";
inline constexpr std::string_view kBallparksFolder = "\\vantrel-data\\baseball\\Ballparks\\";
inline constexpr std::string_view kSoundsFolder = "\\vantrel-data\\baseball\\Sounds\\";
inline constexpr std::string_view kSeasonsFolder = "\\vantrel-data\\baseball\\Seasons\\";
inline constexpr std::string_view kUniformsFolder = "\\vantrel-data\\baseball\\Uniforms\\";
inline constexpr std::string_view kRecentLeaguesFile = "\\vantrel-data\\Baseball\\Baseball-Recent";
inline constexpr std::string_view kDataDriveFile = "\\Vantrel-Baseball-Drive";

inline constexpr std::string_view kStadiumPackage = "BaseballStadiumPackage.zip";
inline constexpr std::string_view kSoundPackage = "BaseballSoundPackage.zip";
inline constexpr std::string_view kLogoPackage = "BaseballLogos.zip";

struct FolderState {
  std::string ProgramFolder = DefaultProgramFolder();  // Windows form, no final backslash
  std::string DataDrive;                               // normally a letter and a colon
  std::string LeagueFolder;                            // always ends in one backslash
  std::array<std::string, 21> RecentLeagues{};         // 1 is the current league; 0 unused
  std::string PlayerPhotoFolder;
  std::string TeamLogosFolder;
  std::string BallparksFolder;
  std::string SoundsFolder;
  std::string UniformsFolder;
  std::string FolderToMake;   // input of MakeFolder
  std::string FolderToTest;   // input of FolderExists
  int FolderExistsFlag = 0;   // result of FolderExists: 1 or 0
  int EditionYear = kEditionYear;  // the setup loader sets it again; never 0 when markers are compared
  int NewsUpToDateFlag = 0;   // 0: the opening page repaints its news at the next activation
  int AvailablePhotosFlag = 0;
  // The league folders the opening page's season list found, its first 998
  // in its order; the new draft league's folder lists read them.
  std::vector<std::string> SeasonFolderNames;
};

// Windows-form paths built from the current globals.
std::string DataDriveFilePath();        // in the program folder
std::string RecentLeaguesFilePath();    // under the data root
std::string SeasonsFolderPath();        // DataDrive + "\vantrel-data\baseball\Seasons\"
// The seasons folder of the program's drive, where the season install, blank
// league and folder deletion windows work whichever drive holds the data.
std::string ProgramSeasonsFolderPath();

// Reads the data drive file into `DataDrive`, repairs a malformed entry (written
// back) and checks the drive.
void LoadDataDrive();
// Rewrites the data drive file with `DataDrive` trimmed; false after a message on failure.
bool SaveDataDrive();
// A drive that cannot be used falls back to the program folder's drive; the file is rewritten.
void CheckDataDrive();
// Creates the folder tree, sets the folder globals, refreshes the edition marker
// files and clears `NewsUpToDateFlag`.
void CreateDataFolders();
// Loads the drive, creates the folders, reads the recent-leagues file and makes
// its first entry the current league.
void LoadRecentLeagues();
// Writes entries 1 to 10 (normalised, without duplicates or short entries) and
// makes entry 1 the current league; false after a message when the file could not be written.
bool SaveRecentLeagues();
// While a working copy of a league is worked on as the current league (the
// synchroniser's), the files never name it: the recent-leagues list is
// written with the league in its place and read with the copy in the
// league's, so a run cut off meanwhile leaves the league the current one.
class ScopedWorkingCopy {
 public:
  ScopedWorkingCopy(const std::string& copy, const std::string& league);  // Windows forms
  ~ScopedWorkingCopy();
  ScopedWorkingCopy(const ScopedWorkingCopy&) = delete;
  ScopedWorkingCopy& operator=(const ScopedWorkingCopy&) = delete;
};
// The folder as the files name it: the league for its working copy, else itself.
std::string ListedLeagueFolder(const std::string& folder);
// Creates `FolderToMake`; every error is ignored.
void MakeFolder();
// Sets `FolderExistsFlag` to 1 when `FolderToTest` is an existing folder, else 0.
void FolderExists();
// Makes `LeagueFolder` end in exactly one backslash (one pass).
void NormalizeLeagueFolder();
// Sets `PlayerPhotoFolder` for the current league (its private folder when the
// league's rules ask for one).
void SetPlayerPhotoFolder();
void SetPlayerPhotoFolder(bool privateLeagueFolder);

// Unpack one media package each from the program folder into its data folder;
// false after a message naming the package when it could not be unpacked.
bool InstallStadiumPackage();
bool InstallSoundPackage();
bool InstallLogoPackage();

// Whether the program folder holds the media package of that name.
bool MediaPackagePresent(std::string_view package);
// The once-an-edition install of the main window's activation: when the
// setup's `MediaVersion` is not the edition's (`EditionYear` - 2015), each of
// the three packages the program folder holds is unpacked (one it does not
// hold stands for the program's own made media: nothing to unpack, nothing
// said), then the mark is set and the setup saved. True when it ran.
bool InstallMediaPackagesOnce();

// True for a league folder path the program accepts: a drive, a colon, a
// backslash, and no ".." component.
bool IsLeagueFolderPath(std::string_view path);

// A season folder whose path holds the word "Projection" (any case), which
// takes the previous season's parks and era; never for a path of 12
// characters or fewer. The main window's "Projection Season" caption shows
// it, and the player corrections read that caption.
bool ProjectionSeasonFolder(std::string_view folder);

// The folders the windows name and open, as the open league has them (Windows
// form, as the folder table keeps them; the league folder ends in a backslash).
const std::string& LeagueFolderPath();
const std::string& ProgramFolderPath();
const std::string& BallparksFolderPath();
const std::string& TeamLogosFolderPath();
const std::string& PlayerPhotoFolderPath();
// The opening page repaints its news at its next activation.
void MarkNewsStale();
// The edition the setup names (2021 until it is read).
int CurrentEditionYear();
// The data drive ("D:"), the recent league folders (entry 1 the current league).
const std::string& DataDrivePath();
const std::array<std::string, 21>& RecentLeagueFolders();
// Whether `folder` is named, on a drive the program can use, and there.
bool FolderAvailable(const std::string& folder);
// Another data drive: written, read back (a drive the program cannot use falls
// back) and its data folders made.
void ChangeDataDrive(const std::string& drive);

// The folder whose presence switches the desktop's developer commands on
// (the check, the tool window, the forced-result window, the scheduled games'
// hidden selection frame); a setting.
inline constexpr std::string_view kDeveloperFolder = "C:\\VaVerazav";
extern std::string DeveloperFolder;
bool DeveloperFolderExists();

}  // namespace halvar::league
