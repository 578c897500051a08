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

}  // namespace halvar::platform
