// The writers' locks: an flock on a file of each folder, kept open for the run.
#include "platform/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>

#include "platform/state_reset.h"

namespace halvar::platform {
namespace fs = std::filesystem;

namespace {

// The lock files this run holds, by folder. The lock goes with the descriptor:
// a second open of the same file in this run would be refused by the first.
std::map<std::string, int> gHeld;

std::string KeyOf(const fs::path& folder) { return fs::absolute(folder).lexically_normal().string(); }

// The holder writes its id just after it takes the lock: a refused run that
// reads in between waits for it a little (at most about 100 ms).
long HolderNamedIn(int fd) {
  for (int tries = 0; tries < 20; ++tries) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    const long holder = n > 0 ? std::strtol(text, nullptr, 10) : 0;
    if (holder > 0) return holder;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return 0;
}

// A lock let go of is emptied first: a lock file names a holder only while one
// holds it (or one was killed holding it), and a run leaves it as it found it.
void Release(int fd) {
  if (::ftruncate(fd, 0) != 0) {
    // The lock goes with the descriptor all the same; only a stale id is left.
  }
  ::close(fd);
}

void UnlockAll() {
  for (const auto& [key, fd] : gHeld) Release(fd);
  gHeld.clear();
}

const StateResetRegistrar kStateReset{"folder locks", UnlockAll};

}  // namespace

LockResult LockFolder(const fs::path& folder, std::string_view fileName) {
  LockResult result;
  const std::string key = KeyOf(folder);
  if (gHeld.count(key)) return result;
  const fs::path path = folder / std::string(fileName);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    result.outcome = LockOutcome::Failed;
    result.error = std::strerror(errno);
    return result;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    result.outcome = why == EWOULDBLOCK ? LockOutcome::InUse : LockOutcome::Failed;
    if (result.outcome == LockOutcome::InUse) result.holder = HolderNamedIn(fd);
    else result.error = std::strerror(why);
    ::close(fd);
    return result;
  }
  // The holder's id, for the message of a run refused.
  const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
  // Written before the cut, so the file never reads empty while held.
  if (::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()) ||
      ::ftruncate(fd, static_cast<off_t>(pid.size())) != 0) {
    // The lock holds all the same; only the id is missing for a refused run.
  }
  // Let go of at the exit as well, however the run ends but killed.
  static const bool releasedAtExit = [] { return std::atexit(UnlockAll) == 0; }();
  (void)releasedAtExit;
  gHeld[key] = fd;
  return result;
}

void UnlockFolder(const fs::path& folder) {
  auto it = gHeld.find(KeyOf(folder));
  if (it == gHeld.end()) return;
  Release(it->second);
  gHeld.erase(it);
}

bool HoldsFolderLock(const fs::path& folder) { return gHeld.count(KeyOf(folder)) != 0; }

}  // namespace halvar::platform
