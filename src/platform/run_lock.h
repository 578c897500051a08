// One writer at a time: a run that may write a folder's files holds a lock on
// a file in it for as long as it runs, and a second one is refused at once.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace halvar::platform {

enum class LockOutcome {
  Taken,   // this run holds the lock (now, or from before)
  InUse,   // another run holds it
  Failed,  // the lock file could not be made or locked
};
struct LockResult {
  LockOutcome outcome = LockOutcome::Taken;
  long holder = 0;     // the process id the lock file names, when another run holds it
  std::string error;   // why it failed: the system's words
};

// Takes the lock of `folder` (the file `fileName` in it, made when missing,
// which then names this run's process id), held until released or the run
// ends. Never waits: a lock another run holds is refused at once.
LockResult LockFolder(const std::filesystem::path& folder, std::string_view fileName);
// Lets go of the lock of `folder`, when this run holds it.
void UnlockFolder(const std::filesystem::path& folder);
// Whether this run holds the lock of `folder`.
bool HoldsFolderLock(const std::filesystem::path& folder);
// Whether another run holds the lock of `folder` (InUse, with its holder), or
// nobody does (Taken): asked without taking it, and no lock file made.
LockResult FolderLockHolder(const std::filesystem::path& folder, std::string_view fileName);

// Readers beside the writer. A run that only reads a folder shares it for as
// long as it reads (a shared lock on the folder itself, which it never
// writes); the writer changes the folder's files in place only while it keeps
// the readers out, so a reader sees them as of one commit. A writer waiting
// for them holds its lock file's gate (`fileName` of LockFolder), where new
// readers wait, so a stream of readers cannot keep it out. Both waits are
// bounded; a reader's share goes with another folder's, at the run's end, or
// with StopSharingFolder.
LockResult ShareFolderForReading(const std::filesystem::path& folder, std::string_view fileName);
void StopSharingFolder();

// For the writer, around a change of the files of `folder` in place: waits
// until no reader shares it, and keeps new ones out until it ends. Nested
// ones of the same folder wait once. Not held (`why` tells) when a reader
// has not let go within the time-out.
class ReadersKeptOut {
 public:
  explicit ReadersKeptOut(const std::filesystem::path& folder);
  ~ReadersKeptOut();
  ReadersKeptOut(const ReadersKeptOut&) = delete;
  ReadersKeptOut& operator=(const ReadersKeptOut&) = delete;
  bool Held() const { return held_; }
  const std::string& Why() const { return why_; }

 private:
  std::string key_;
  bool held_ = false;
  std::string why_;
};

}  // namespace halvar::platform
