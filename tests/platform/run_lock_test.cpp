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

// A run asking who holds a lock (a reader before it looks at a cut-off swap)
// only looks: the holder is named, nobody is told as nobody, and a writer
// taking the lock meanwhile is never refused for the question.
TEST(FolderLock, AskingWhoHoldsItNeverKeepsAWriterOut) {
  testing::TempDrive drive;
  const fs::path folder = drive.Drive('C') / "Halvar";
  fs::create_directories(folder);

  // Held by another process, then that one killed holding it (its id left in the file).
  int taken[2];
  ASSERT_EQ(::pipe(taken), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    const bool locked = LockFolder(folder, kLockFile).outcome == LockOutcome::Taken;
    if (::write(taken[1], locked ? "y" : "n", 1) != 1 || !locked) ::_exit(1);
    for (;;) ::pause();
  }
  ASSERT_GT(holder, 0);
  char said = 0;
  ASSERT_EQ(::read(taken[0], &said, 1), 1);
  ::close(taken[0]);
  ::close(taken[1]);
  ASSERT_EQ(said, 'y');
  const LockResult held = FolderLockHolder(folder, kLockFile);
  EXPECT_EQ(held.outcome, LockOutcome::InUse);
  EXPECT_EQ(held.holder, static_cast<long>(holder));
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(FolderLockHolder(folder, kLockFile).outcome, LockOutcome::Taken);

  // A process asking over and over, as readers started together do.
  const pid_t asker = ::fork();
  if (asker == 0) {
    for (;;) FolderLockHolder(folder, kLockFile);
  }
  ASSERT_GT(asker, 0);
  // Let it ask a while first: the lock file it opens is there already.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  int refused = 0;
  for (int i = 0; i < 50000 && refused == 0; ++i) {
    if (LockFolder(folder, kLockFile).outcome != LockOutcome::Taken) ++refused;
    UnlockFolder(folder);
  }
  ::kill(asker, SIGKILL);
  ::waitpid(asker, nullptr, 0);
  EXPECT_EQ(refused, 0) << "a writer was refused while another run only asked who held the lock";
}

}  // namespace
}  // namespace halvar::platform
