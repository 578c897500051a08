// The writers' locks: an flock on a file of each folder, kept open for the run,
// and a record lock on a byte of it that others ask about: a question needs
// no lock of its own, which a writer taking the flock just then would meet.
// The readers' shares: an flock on the folder itself, and a byte of the
// writer's lock file (an open file description's lock, which an flock of the
// same file does not meet) as the gate a writer closes while it waits.
#include "platform/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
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

// Past any lock file's contents: the readers' gate, and the byte its holder
// keeps locked for others to ask about.
constexpr off_t kGateByte = 0x40000000;
constexpr off_t kHeldByte = kGateByte + 1;

bool LockByte(int fd, off_t byte, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// A lock let go of is emptied first: a lock file names a holder only while one
// holds it (or one was killed holding it), and a run leaves it as it found it.
void Release(int fd) {
  LockByte(fd, kHeldByte, F_UNLCK);  // before the id goes: one asked about always has it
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

// A commit takes a fraction of a second and a reader a second or so: these
// are for a run stopped or stuck, and the reader's outlasts the writer's.
constexpr std::chrono::seconds kWriterWait{120};
constexpr std::chrono::seconds kReaderWait{180};
constexpr std::chrono::seconds kWaitTold{2};
constexpr std::chrono::milliseconds kPoll{2};
bool Gate(int fd, short type) { return LockByte(fd, kGateByte, type); }

struct Share {
  std::string key;
  int fd = -1;  // the folder's, holding the shared lock
};
Share gShare;

struct Keeping {
  int folder = -1;  // holding the exclusive lock; -1 for a folder not there
  int gate = -1;    // the writer's lock file, this run's own descriptor
  int depth = 0;
};
std::map<std::string, Keeping> gKeeping;

const StateResetRegistrar kShareReset{"folder shares", StopSharingFolder};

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
  // After the id, so that a run asking finds it.
  LockByte(fd, kHeldByte, F_WRLCK);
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

LockResult FolderLockHolder(const fs::path& folder, std::string_view fileName) {
  LockResult result;
  if (gHeld.count(KeyOf(folder))) return result;
  const int fd = ::open((folder / std::string(fileName)).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return result;  // no lock file: nobody has held it
  // Only asked, never taken: even a shared flock for a moment would refuse a
  // writer taking the lock in that moment.
  struct flock held {};
  held.l_type = F_RDLCK;
  held.l_whence = SEEK_SET;
  held.l_start = kHeldByte;
  held.l_len = 1;
  if (::fcntl(fd, F_OFD_GETLK, &held) == 0 && held.l_type != F_UNLCK) {
    result.outcome = LockOutcome::InUse;
    result.holder = HolderNamedIn(fd);
  }
  ::close(fd);
  return result;
}


LockResult ShareFolderForReading(const fs::path& folder, std::string_view fileName) {
  LockResult result;
  const std::string key = KeyOf(folder);
  if (gShare.fd >= 0 && gShare.key == key) return result;
  StopSharingFolder();
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) {
    result.outcome = LockOutcome::Failed;
    result.error = std::strerror(errno);
    return result;
  }
  const fs::path gatePath = folder / std::string(fileName);
  const auto deadline = std::chrono::steady_clock::now() + kReaderWait;
  for (;;) {
    // No lock file: no writer has run here yet, and one that starts now waits for this share.
    const int gate = ::open(gatePath.c_str(), O_RDONLY | O_CLOEXEC);
    const bool through = gate < 0 || Gate(gate, F_RDLCK);
    const bool shared = through && ::flock(dir, LOCK_SH | LOCK_NB) == 0;
    if (!shared && gate >= 0 && std::chrono::steady_clock::now() >= deadline) result.holder = HolderNamedIn(gate);
    if (gate >= 0) ::close(gate);
    if (shared) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      ::close(dir);
      result.outcome = LockOutcome::InUse;
      return result;
    }
    std::this_thread::sleep_for(kPoll);
  }
  gShare = {key, dir};
  // Let go of before the output kept back is written at the exit.
  static const bool stoppedAtExit = [] { return std::atexit(StopSharingFolder) == 0; }();
  (void)stoppedAtExit;
  return result;
}

void StopSharingFolder() {
  if (gShare.fd >= 0) ::close(gShare.fd);
  gShare = {};
}

ReadersKeptOut::ReadersKeptOut(const fs::path& folder) : key_(KeyOf(folder)) {
  if (auto it = gKeeping.find(key_); it != gKeeping.end()) {
    ++it->second.depth;
    held_ = true;
    return;
  }
  Keeping k;
  k.depth = 1;
  k.folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (k.folder < 0) {
    // Not there yet (the commit makes it), or not to be read: nobody reads it.
    gKeeping[key_] = k;
    held_ = true;
    return;
  }
  if (auto lock = gHeld.find(key_); lock != gHeld.end()) k.gate = lock->second;
  const auto start = std::chrono::steady_clock::now();
  bool told = false;
  bool gateShut = k.gate < 0;
  for (;;) {
    if (!gateShut) gateShut = Gate(k.gate, F_WRLCK);
    if (gateShut && ::flock(k.folder, LOCK_EX | LOCK_NB) == 0) break;
    const auto waited = std::chrono::steady_clock::now() - start;
    if (waited >= kWriterWait) {
      if (k.gate >= 0 && gateShut) Gate(k.gate, F_UNLCK);
      ::close(k.folder);
      why_ = "another run reading its folder has not let go of it in " + std::to_string(kWriterWait.count()) +
             " seconds";
      return;
    }
    if (!told && waited >= kWaitTold) {
      told = true;
      std::fprintf(stderr, "%s: waiting for a run reading %s to finish\n", program_invocation_short_name,
                   folder.string().c_str());
    }
    std::this_thread::sleep_for(kPoll);
  }
  gKeeping[key_] = k;
  held_ = true;
}

ReadersKeptOut::~ReadersKeptOut() {
  if (!held_) return;
  auto it = gKeeping.find(key_);
  if (it == gKeeping.end() || --it->second.depth > 0) return;
  if (it->second.folder >= 0) ::close(it->second.folder);
  if (it->second.gate >= 0 && gHeld.count(key_)) Gate(it->second.gate, F_UNLCK);
  gKeeping.erase(it);
}

}  // namespace halvar::platform
