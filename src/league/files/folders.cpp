// Data drive, data folders, recent leagues, league folder paths and media installs.
#include "league/files/folders.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/league_swap.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "platform/zip.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"

namespace halvar::league {
namespace fs = std::filesystem;

// The media mark is the edition year less this (6 for the 2021 edition).
constexpr int kMediaEditionBase = 2015;

namespace {

FolderState& Folders() { return League().folders; }

// The working copy worked on as the league, and the league (both with their final backslash).
struct WorkingCopy {
  std::string copy, league;
};
WorkingCopy gWorkingCopy;
const platform::StateResetRegistrar kWorkingCopyReset{"working copy of the league", [] { gWorkingCopy = {}; }};

std::string WithBackslash(std::string folder) {
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder;
}

// The copy for the league in a list read from the files.
std::string AsWorkedOn(const std::string& folder) {
  if (!gWorkingCopy.copy.empty() && platform::EqualsIgnoreCase(WithBackslash(folder), gWorkingCopy.league))
    return gWorkingCopy.copy;
  return folder;
}

bool HasDrive(std::string_view path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// A Windows-form path whose drive (if it names one) can be used; host paths are not accepted here.
bool OnUsableDrive(std::string_view path) {
  if (path.empty() || path[0] == '/') return false;
  return platform::DriveUsable(HasDrive(path) ? path.substr(0, 2) : std::string_view("C:"));
}

// There, but not something we can read: such a file is reported and never rewritten.
bool ExistsButUnreadable(const fs::path& host) {
  std::error_code ec;
  if (!fs::exists(host, ec)) return false;
  if (fs::is_directory(host, ec)) return true;
  std::ifstream in(host, std::ios::binary);
  return !in.is_open();
}

void ReportUnreadable(const std::string& windowsPath) {
  platform::ShowMessage("The file " + windowsPath + " could not be read. It has been left as it is.", "Warning!");
}

// The contents of a small text file, created empty when missing; nullopt (after a
// message) when it is there but cannot be read.
std::optional<std::string> ReadSmallFile(const std::string& windowsPath) {
  fs::path host = platform::HostPath(windowsPath);
  if (ExistsButUnreadable(host)) {
    ReportUnreadable(windowsPath);
    return std::nullopt;
  }
  platform::TouchFile(host);
  auto contents = platform::ReadWholeFile(host);
  if (!contents) {
    if (!platform::FileExists(host)) return std::string();  // could not even be created: treat as empty
    ReportUnreadable(windowsPath);
  }
  return contents;
}

bool WriteSmallFile(const std::string& windowsPath, const platform::ValueWriter& writer) {
  if (!leaguefile::WriteCopyOwed({windowsPath, platform::HostPath(windowsPath)}, "file")) return false;
  if (writer.SaveTo(platform::HostPath(windowsPath))) return true;
  platform::ShowMessage("The file " + windowsPath + " could not be written.", "Warning!");
  return false;
}

// Rewrites the data drive file unless the one there could not be read; an entry
// that was there is kept beside it first.
bool WriteDataDriveFile(const std::string& drive, const std::string& repairs = {}) {
  std::string file = DataDriveFilePath();
  const fs::path host = platform::HostPath(file);
  if (ExistsButUnreadable(host)) return false;
  const std::string before = platform::ReadWholeFile(host).value_or(std::string());
  return leaguefile::WriteLoadedFile({file, host}, "data drive file", before,
                                     platform::ValueWriter().Text(drive).EndLine().Contents(),
                                     before.empty() ? leaguefile::LoadChange::Routine : leaguefile::LoadChange::Repair,
                                     !repairs.empty() ? repairs
                                                      : "it named no usable data drive; the program folder's drive " +
                                                            drive + " is used");
}

// The list without what is no league folder, as its next save writes it: a
// repair, the list as it was kept beside it.
void DropFromRecentLeagues(const std::string& contents, int dropped) {
  platform::ValueWriter writer;
  for (std::size_t i = 1; i < Folders().RecentLeagues.size(); ++i)
    if (!Folders().RecentLeagues[i].empty()) writer.Text(Folders().RecentLeagues[i]).EndLine();
  leaguefile::WriteLoadedFile({RecentLeaguesFilePath(), platform::HostPath(RecentLeaguesFilePath())},
                              "list of recent leagues", contents, writer.Contents(), leaguefile::LoadChange::Repair,
                              std::to_string(dropped) +
                                  (dropped == 1 ? " entry that is no league folder was" : " entries that are no league folders were") +
                                  " dropped");
}

void MakeFolderNamed(const std::string& folder) {
  Folders().FolderToMake = folder;
  MakeFolder();
}

// The league folder to use when the list names none: the seasons folder itself.
std::string LeagueFolderOrSeasons(const std::string& entry) {
  return IsLeagueFolderPath(entry) ? entry : SeasonsFolderPath();
}

bool InstallPackage(std::string_view package, const std::string& targetFolder) {
  FolderState& f = Folders();
  std::string archive = platform::JoinWindows(f.ProgramFolder, package);
  fs::path host = platform::HostPath(archive);
  std::string problem;
  if (!platform::FileExists(host)) {
    problem = "The media package " + archive + " is missing.";
  } else {
    platform::UnzipResult result = platform::UnzipAll(host, platform::HostPath(targetFolder));
    if (!result.ok) {
      problem = "The media package " + archive + " could not be unpacked: " + result.error;
    } else if (!result.refused.empty()) {
      problem = "The media package " + archive + " holds " + std::to_string(result.refused.size()) +
                " file(s) outside its folder; they were not unpacked.";
    }
  }
  if (problem.empty()) return true;
  platform::ShowMessage(problem, "Warning!");
  return false;
}

}  // namespace

std::string DataDriveFilePath() { return Folders().ProgramFolder + std::string(kDataDriveFile); }
std::string RecentLeaguesFilePath() { return Folders().DataDrive + std::string(kRecentLeaguesFile); }
std::string SeasonsFolderPath() { return Folders().DataDrive + std::string(kSeasonsFolder); }
std::string ProgramSeasonsFolderPath() { return ProgramDrive() + std::string(kSeasonsFolder); }

bool ProjectionSeasonFolder(std::string_view folder) {
  constexpr std::string_view kWord = "PROJECTION";
  if (folder.size() <= 12) return false;
  // Searched in place, without an upper-cased copy: asked for many players of every load.
  return std::search(folder.begin(), folder.end(), kWord.begin(), kWord.end(), [](char c, char w) {
           return std::toupper(static_cast<unsigned char>(c)) == w;
         }) != folder.end();
}

bool IsLeagueFolderPath(std::string_view path) {
  if (path.size() < 3 || !HasDrive(path) || path[2] != '\\') return false;
  std::string part;
  for (std::size_t i = 2; i <= path.size(); ++i) {
    char c = i < path.size() ? path[i] : '\\';
    if (static_cast<unsigned char>(c) < 0x20 || c == '"') return false;
    if (c == '\\' || c == '/') {
      if (platform::Trim(part) == "..") return false;
      part.clear();
    } else {
      part += c;
    }
  }
  return true;
}

void LoadDataDrive() {
  FolderState& f = Folders();
  f.DataDrive.clear();
  std::optional<std::string> contents = ReadSmallFile(DataDriveFilePath());
  bool more = false;  // anything after the drive: the file holds one line
  if (contents) {
    platform::ValueReader reader(*contents);
    if (!reader.AtEnd()) f.DataDrive = reader.Next();
    more = !reader.AtEnd();
  }
  if (f.DataDrive.empty() || f.DataDrive.back() != ':' || f.DataDrive.size() > 2) {
    f.DataDrive = ProgramDrive();
    if (contents) WriteDataDriveFile(f.DataDrive);
  } else if (more) {
    WriteDataDriveFile(f.DataDrive, "what followed the data drive " + f.DataDrive + " it names was dropped");
  }
  CheckDataDrive();
}

bool SaveDataDrive() {
  return WriteSmallFile(DataDriveFilePath(), platform::ValueWriter().Text(platform::Trim(Folders().DataDrive)).EndLine());
}

void CheckDataDrive() {
  FolderState& f = Folders();
  if (platform::DriveUsable(platform::UCase(f.DataDrive))) return;
  // The program folder is where every file access starts, so its drive is the fallback.
  f.DataDrive = ProgramDrive();
  WriteDataDriveFile(f.DataDrive);
}

void CreateDataFolders() {
  FolderState& f = Folders();
  if (platform::Trim(f.DataDrive).empty()) f.DataDrive = ProgramDrive();
  for (std::string_view folder : {kDataFolder, kDataRootFolder, kPlayerPhotosFolder, kTeamLogosFolder, kBallparksFolder,
                                  kSoundsFolder, kSeasonsFolder, kUniformsFolder}) {
    MakeFolderNamed(f.DataDrive + std::string(folder));
  }
  f.PlayerPhotoFolder = f.DataDrive + std::string(kPlayerPhotosFolder);
  f.TeamLogosFolder = f.DataDrive + std::string(kTeamLogosFolder);
  f.BallparksFolder = f.DataDrive + std::string(kBallparksFolder);
  f.SoundsFolder = f.DataDrive + std::string(kSoundsFolder);
  f.UniformsFolder = f.DataDrive + std::string(kUniformsFolder);

  for (std::string_view marker : {"Baseball-Sound-Edition", "Baseball-Park-Edition", "Baseball-Logos-Edition"}) {
    std::string file = platform::JoinWindows(f.SoundsFolder, marker);
    League().MessageText.clear();
    std::optional<std::string> contents = ReadSmallFile(file);
    if (!contents) continue;
    platform::ValueReader reader(*contents);
    if (!reader.AtEnd()) League().MessageText = reader.Next();
    if (platform::Val(League().MessageText) != f.EditionYear) {
      WriteSmallFile(file, platform::ValueWriter().Number(static_cast<long long>(f.EditionYear)).EndLine());
    }
  }
  f.NewsUpToDateFlag = 0;
}

void LoadRecentLeagues() {
  LoadDataDrive();
  CreateDataFolders();
  FolderState& f = Folders();
  for (auto& entry : f.RecentLeagues) entry.clear();
  if (std::optional<std::string> contents = ReadSmallFile(RecentLeaguesFilePath())) {
    platform::ValueReader reader(*contents);
    int count = 0, dropped = 0;
    while (count < 11 && !reader.AtEnd()) {
      std::string entry = reader.Next();
      // Only drive paths become league folders; anything else is dropped at the next save.
      if (!IsLeagueFolderPath(entry)) {
        ++dropped;
        continue;
      }
      f.RecentLeagues[static_cast<std::size_t>(++count)] = AsWorkedOn(entry);
    }
    if (dropped > 0) DropFromRecentLeagues(*contents, dropped);
  }
  f.LeagueFolder = LeagueFolderOrSeasons(f.RecentLeagues[1]);
  NormalizeLeagueFolder();
  // A synchronisation cut off before is put right before the league is looked at.
  if (f.LeagueFolder != SeasonsFolderPath()) PutRightCutOffSwapOf(f.LeagueFolder);
  // A league folder that is gone (or a damaged entry) is not made again: that
  // would start a stray empty league. No league is open then.
  // One this user may not reach is named by the reason; either is told once a run.
  if (f.LeagueFolder != SeasonsFolderPath() && !platform::DirectoryExists(platform::HostPath(f.LeagueFolder))) {
    const std::string why = platform::ReachProblem(platform::HostPath(f.LeagueFolder));
    std::string text = "The league folder " + f.LeagueFolder + ", the latest league in " + RecentLeaguesFilePath();
    text += why.empty() ? std::string(", does not exist.")
                        : ", cannot be reached (" + why + "): this user needs the right to pass through the folders it lies in.";
    text += " No league has been opened.";
    if (League().files.DamageTold.insert(text).second) platform::ShowMessage(text, "Warning!");
    f.LeagueFolder = SeasonsFolderPath();
  }
  MakeFolderNamed(f.LeagueFolder);
}

bool SaveRecentLeagues() {
  FolderState& f = Folders();
  platform::ValueWriter writer;
  std::vector<std::string> written;
  for (std::size_t i = 1; i <= 10; ++i) {
    std::string& entry = f.RecentLeagues[i];
    bool duplicate = false;
    for (std::size_t j = 1; j < i && !duplicate; ++j) duplicate = f.RecentLeagues[j] == entry;
    if (entry.size() <= 10 || duplicate || !IsLeagueFolderPath(entry)) continue;
    if (entry.back() != '\\') entry += '\\';
    if (entry.ends_with("\\\\")) entry.pop_back();
    // A working copy is written as its league, once.
    const std::string listed = ListedLeagueFolder(entry);
    if (std::find(written.begin(), written.end(), listed) != written.end()) continue;
    written.push_back(listed);
    writer.Text(listed).EndLine();
  }
  bool ok = WriteSmallFile(RecentLeaguesFilePath(), writer);
  f.AvailablePhotosFlag = 1;
  f.LeagueFolder = LeagueFolderOrSeasons(f.RecentLeagues[1]);
  NormalizeLeagueFolder();
  MakeFolderNamed(f.LeagueFolder);
  return ok;
}

ScopedWorkingCopy::ScopedWorkingCopy(const std::string& copy, const std::string& league) {
  gWorkingCopy = {WithBackslash(copy), WithBackslash(league)};
}

ScopedWorkingCopy::~ScopedWorkingCopy() {
  // The list in memory names the league again where it named the copy.
  for (std::string& entry : Folders().RecentLeagues) entry = ListedLeagueFolder(entry);
  gWorkingCopy = {};
}

std::string ListedLeagueFolder(const std::string& folder) {
  if (!gWorkingCopy.copy.empty() && platform::EqualsIgnoreCase(WithBackslash(folder), gWorkingCopy.copy))
    return gWorkingCopy.league;
  return folder;
}

void MakeFolder() {
  const std::string& folder = Folders().FolderToMake;
  if (platform::Trim(folder).empty() || !OnUsableDrive(folder)) return;
  platform::MakeDirectory(platform::HostPath(folder));
}

void FolderExists() {
  FolderState& f = Folders();
  bool exists = !platform::Trim(f.FolderToTest).empty() && OnUsableDrive(f.FolderToTest) &&
                platform::DirectoryExists(platform::HostPath(f.FolderToTest));
  f.FolderExistsFlag = exists ? 1 : 0;
}

void NormalizeLeagueFolder() {
  std::string& folder = Folders().LeagueFolder;
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  if (folder.ends_with("\\\\")) folder.pop_back();
}

void SetPlayerPhotoFolder() {
  SetPlayerPhotoFolder(League().rules.LeagueRules.Get(records::league_rules::PrivateLeaguePhotoFolder) == 1);
}

void SetPlayerPhotoFolder(bool privateLeagueFolder) {
  FolderState& f = Folders();
  f.PlayerPhotoFolder = f.DataDrive + std::string(kPlayerPhotosFolder);
  if (privateLeagueFolder) {
    // The league folder's own name: what follows its last backslash short of the final character.
    const std::string& league = f.LeagueFolder;
    std::size_t searchEnd = league.size() >= 2 ? league.size() - 2 : 0;
    std::size_t cut = league.size() >= 2 ? league.rfind('\\', searchEnd) : std::string::npos;
    std::string name = cut == std::string::npos ? league : league.substr(cut + 1);
    League().MessageText = name;
    if (name.empty() || name.back() != '\\') name += '\\';
    // Only a plain folder name may extend the shared photo folder.
    if (platform::IsPlainFileName(name.substr(0, name.size() - 1))) {
      f.PlayerPhotoFolder += name;
      MakeFolderNamed(f.PlayerPhotoFolder);
    }
  }
  if (f.PlayerPhotoFolder.back() != '\\') f.PlayerPhotoFolder += '\\';
  if (f.PlayerPhotoFolder.ends_with("\\\\")) f.PlayerPhotoFolder.pop_back();
}

bool MediaPackagePresent(std::string_view package) {
  return platform::FileExists(platform::HostPath(platform::JoinWindows(Folders().ProgramFolder, package)));
}

bool InstallMediaPackagesOnce() {
  auto& setup = League().setup.GameSetup;
  const int edition = Folders().EditionYear - kMediaEditionBase;
  if (setup.Get(records::game_setup::MediaVersion) == edition) return false;
  if (MediaPackagePresent(kStadiumPackage)) InstallStadiumPackage();
  if (MediaPackagePresent(kSoundPackage)) InstallSoundPackage();
  if (MediaPackagePresent(kLogoPackage)) InstallLogoPackage();
  platform::CurrentDialogs().SetBusy(false);
  setup.Set(records::game_setup::MediaVersion, static_cast<std::uint8_t>(edition));
  SaveGameSetup();
  return true;
}

bool InstallStadiumPackage() {
  platform::CurrentDialogs().SetBusy(true);
  League().MessageText = std::string(kStadiumPackage);
  return InstallPackage(kStadiumPackage, Folders().BallparksFolder);
}

bool InstallSoundPackage() {
  League().MessageText = std::string(kSoundPackage);
  return InstallPackage(kSoundPackage, Folders().SoundsFolder);
}

bool InstallLogoPackage() {
  // Logos go to the program folder's drive, not the data drive.
  return InstallPackage(kLogoPackage, ProgramDrive() + std::string(kTeamLogosFolder));
}

const std::string& LeagueFolderPath() { return Folders().LeagueFolder; }
const std::string& ProgramFolderPath() { return Folders().ProgramFolder; }
const std::string& BallparksFolderPath() { return Folders().BallparksFolder; }
const std::string& TeamLogosFolderPath() { return Folders().TeamLogosFolder; }
const std::string& PlayerPhotoFolderPath() { return Folders().PlayerPhotoFolder; }
void MarkNewsStale() { Folders().NewsUpToDateFlag = 0; }
int CurrentEditionYear() { return Folders().EditionYear; }
const std::string& DataDrivePath() { return Folders().DataDrive; }
const std::array<std::string, 21>& RecentLeagueFolders() { return Folders().RecentLeagues; }

bool FolderAvailable(const std::string& folder) {
  Folders().FolderToTest = folder;
  FolderExists();
  return Folders().FolderExistsFlag == 1;
}

void ChangeDataDrive(const std::string& drive) {
  FolderState& folders = Folders();
  if (drive.size() < 2) return;
  folders.DataDrive = drive.substr(0, 2);
  SaveDataDrive();
  LoadDataDrive();
  CreateDataFolders();
}

std::string DeveloperFolder{kDeveloperFolder};
namespace {
const platform::StateResetRegistrar kDeveloperFolderReset{"developer folder",
                                                          [] { DeveloperFolder = std::string(kDeveloperFolder); }};
}  // namespace

bool DeveloperFolderExists() { return platform::DirectoryExists(platform::HostPath(DeveloperFolder)); }

}  // namespace halvar::league
