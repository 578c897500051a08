// Windows-form paths ("C:\vantrel-data\...") mapped onto host directories.
//
// A drive letter maps to a host directory (a setting); backslashes become
// slashes; every existing component is matched without regard to letter case,
// since league files are named loosely ("PARKS-User" and "Parks-User" are one
// file). Components that do not exist yet keep the spelling they were given.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace halvar::platform {

// While a KeptLooks lives (one autoplay game: its set-up, play and posting),
// what the disk said of a path (its status, a folder's names, a name's
// resolution) is taken as still so until this program changes the disk
// itself: every change through the file layer forgets it all. A change another
// program makes meanwhile is seen at the next game. Without one, every look
// goes to the disk.
class KeptLooks {
 public:
  KeptLooks();
  ~KeptLooks();
  KeptLooks(const KeptLooks&) = delete;
  KeptLooks& operator=(const KeptLooks&) = delete;
};
// What was looked at is looked at afresh: called at every change to the disk.
void ForgetLooks();
// stat(2) of `path`, kept while looks are; false when it fails.
bool LookAt(const std::filesystem::path& path, struct stat& st);
// access(2) of `path` with `mode`, kept likewise.
bool Accessible(const std::filesystem::path& path, int mode);
// Why the folder's files cannot be listed and read by this user (the system's
// words, "Permission denied"), or "" when they can.
std::string FolderReadProblem(const std::filesystem::path& folder);
// Why `path` cannot be looked at by this user although it may be there (a
// folder on its way it may not pass: "Permission denied"), or "" when it is
// there or plainly is not.
std::string ReachProblem(const std::filesystem::path& path);
// Why the file `path` cannot be read by this user ("Permission denied"), or
// "" when it can or is not there.
std::string FileReadProblem(const std::filesystem::path& path);

// Where drives live: drive X maps to <root>/X unless a mapping of its own is set.
// The default root is $HALVAR_DRIVE_ROOT, else $XDG_DATA_HOME/halvar/drives,
// else ~/.local/share/halvar/drives.
std::filesystem::path DriveRoot();
void SetDriveRoot(const std::filesystem::path& root);

// Maps one drive ("D:" or "D") to a host directory explicitly.
void MapDrive(std::string_view drive, const std::filesystem::path& directory);
void ClearDriveMappings();

// The host directory of a drive; empty when the text is no drive letter.
std::filesystem::path DriveDirectory(std::string_view drive);

// True when the drive's directory exists (drive C: is created on demand).
bool DriveUsable(std::string_view drive);

// The host directory a Windows-form path is resolved from: its drive's (C:'s
// when it names none); empty for a host path.
std::filesystem::path DriveDirectoryOf(std::string_view windowsPath);
// A text that changes whenever DriveDirectoryOf(windowsPath) does, made without
// building a path: for caches that ask it for every player of a load.
std::string DriveDirectoryKeyOf(std::string_view windowsPath);

// Resolves a Windows-form path to a host path. A path with no drive uses C:.
// A host path (starting with '/') is taken as it stands, resolved for case.
std::filesystem::path HostPath(std::string_view windowsPath);

// The Windows form of a host path that lies on a drive ("/root/C/a/b" is
// "C:\a\b" when drive C maps to /root/C); empty for a path on no drive.
std::string WindowsFormOf(const std::filesystem::path& hostPath);
// A path as the program's messages show it: its Windows form where it lies on
// a drive, else the host path as it stands (both in the host's encoding).
std::string ShownPathOf(const std::filesystem::path& hostPath);

// A file or folder as a person types it on a command line (host encoding):
// the Windows form the program's messages show ("C:\vantrel-data\...\Sent.BBX",
// a drive letter or a backslash first and no '/') resolved through the drives
// as the league's own paths are; any other text a host path as it stands.
struct TypedPath {
  std::filesystem::path host;
  bool windowsForm = false;
  // Why a Windows-form path was refused (host encoding): one that climbs
  // above its drive, names another machine or a drive with no folder.
  std::string problem;
};
TypedPath PathFromCommandLine(std::string_view typed);

// Resolves each component of a host path case-insensitively against what exists.
std::filesystem::path ResolveCase(const std::filesystem::path& hostPath);

// Runs `make`, which creates the file `path` (new in its folder) or removes it,
// and keeps the folder's names that lookups without case have read up to date
// with it, so the next lookup need not read the whole folder again. A change
// another program makes to the folder between the check before `make` and the
// one after it is not seen until the folder changes again.
enum class NameChange { Created, Removed };
bool ChangeNameKeepingListing(const std::filesystem::path& path, NameChange change, const std::function<bool()>& make);

// Joins a folder (which may or may not end in a backslash) and a file word.
std::string JoinWindows(std::string_view folder, std::string_view name);

// True when `name` is a plain file name: no separators, no drive, no "..".
// Names read from files that become paths must pass this.
bool IsPlainFileName(std::string_view name);

}  // namespace halvar::platform
