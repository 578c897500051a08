#include "platform/run_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/temp_drive.h"

namespace halvar::platform {
namespace {
namespace fs = std::filesystem;

constexpr const char* kLockFile = "Program.lock";

// A child of the test, killed however the test leaves it.
struct Child {
  pid_t pid = -1;
  ~Child() { Stop(); }
  void Stop() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
  }
};

// A run asking who holds a lock (a reader before it looks at a cut-off swap)
// only looks: the holder is named (to a second writer too), nobody is told
// as nobody, and a writer taking the lock meanwhile is never refused for the
// question.
TEST(FolderLock, AskingWhoHoldsItNeverKeepsAWriterOut) {
  testing::TempDrive drive;
  const fs::path folder = drive.Drive('C') / "Halvar";
  fs::create_directories(folder);

  // Held by another process, then that one killed holding it (its id left in the file).
  int taken[2];
  ASSERT_EQ(::pipe(taken), 0);
  Child holder;
  holder.pid = ::fork();
  if (holder.pid == 0) {
    ::close(taken[0]);
    const bool locked = LockFolder(folder, kLockFile).outcome == LockOutcome::Taken;
    if (::write(taken[1], locked ? "y" : "n", 1) != 1 || !locked) ::_exit(1);
    for (;;) ::pause();
  }
  ASSERT_GT(holder.pid, 0);
  // Our end closed first: a child dying before it answers ends the read.
  ::close(taken[1]);
  char said = 0;
  const ssize_t got = ::read(taken[0], &said, 1);
  ::close(taken[0]);
  ASSERT_EQ(got, 1);
  ASSERT_EQ(said, 'y');
  const LockResult held = FolderLockHolder(folder, kLockFile);
  EXPECT_EQ(held.outcome, LockOutcome::InUse);
  EXPECT_EQ(held.holder, static_cast<long>(holder.pid));
  // A second writer is refused at once, told the same holder.
  const LockResult second = LockFolder(folder, kLockFile);
  EXPECT_EQ(second.outcome, LockOutcome::InUse);
  EXPECT_EQ(second.holder, static_cast<long>(holder.pid));
  holder.Stop();
  EXPECT_EQ(FolderLockHolder(folder, kLockFile).outcome, LockOutcome::Taken);

  // A process asking over and over, as readers started together do.
  Child asker;
  asker.pid = ::fork();
  if (asker.pid == 0) {
    for (;;) FolderLockHolder(folder, kLockFile);
  }
  ASSERT_GT(asker.pid, 0);
  // Let it ask a while first: the lock file it opens is there already.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  int refused = 0;
  for (int i = 0; i < 50000 && refused == 0; ++i) {
    if (LockFolder(folder, kLockFile).outcome != LockOutcome::Taken) ++refused;
    UnlockFolder(folder);
  }
  asker.Stop();
  EXPECT_EQ(refused, 0) << "a writer was refused while another run only asked who held the lock";
}

}  // namespace
}  // namespace halvar::platform
