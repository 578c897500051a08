// Runs of the built headless program for the tests that need a process of
// their own: started with the program data and drives from the command line
// alone, and every wait for one bounded by a time-out; and the files of a
// drive root, to compare what a run left.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace halvar::testing {

struct Outcome {
  int exit = -1;  // 128 + the signal for a run that died, -1 for one not started
  std::string out, err;
  bool timedOut = false;  // killed at its time-out
};

// A run started and not yet waited for.
struct StartedRun {
  pid_t pid = -1;
  std::filesystem::path out, err;
};

// Starts halvar-sim --drive-root ROOT --seed 1 ARGS (without the seed when
// not `seeded`: the run seeds from the clock), its output kept in the files
// `name`.out and `name`.err beside the root; with `fileSizeLimit`, no file it
// writes may grow past that many bytes (a write past it fails).
StartedRun StartSim(const std::filesystem::path& root, const std::vector<std::string>& args,
                    const std::string& name = "run", std::uint64_t fileSizeLimit = 0, bool seeded = true,
                    const std::vector<std::string>& wrapper = {});
// Waits for a started run, killing it should it outlast `timeout`.
Outcome WaitForSim(const StartedRun& run, std::chrono::seconds timeout = std::chrono::seconds(600));
// Whether the run has ended (it is then waited for: `WaitForSim` gives its outcome).
bool SimEnded(StartedRun& run, Outcome& outcome);
Outcome Sim(const std::filesystem::path& root, const std::vector<std::string>& args);
// The same run started under another program: `wrapper` (its first word the
// program's path, the rest its words), which is given the program and its
// words after its own (a tracer that cuts the run off at a chosen call).
Outcome SimUnder(const std::vector<std::string>& wrapper, const std::filesystem::path& root,
                 const std::vector<std::string>& args);
Outcome UnseededSim(const std::filesystem::path& root, const std::vector<std::string>& args);
// The words of `command` (split at blanks), after --league `league` when one is given.
std::vector<std::string> CommandWords(const std::string& command, const std::string& league = {});

std::string Slurp(const std::filesystem::path& p);

// The files of a drive root: path under the root -> bytes, the box scores'
// date-time stamps blanked (they name the moment a run wrote them).
using Tree = std::map<std::string, std::string>;
Tree Snapshot(const std::filesystem::path& root);
// `bytes` with the box scores' date-time stamps blanked.
std::string WithoutBoxStamps(std::string bytes);
// A tree without the writers' lock files, which name the process that held them.
Tree WithoutLocks(Tree tree);

// A data root of its own under a fresh temporary folder (`base_`), the
// bundled 1927 American League installed on it (`root_`), removed after.
class InstalledLeagueTest : public ::testing::Test {
 protected:
  explicit InstalledLeagueTest(std::string name) : name_(std::move(name)) {}
  void SetUp() override;
  void TearDown() override;
  std::filesystem::path base_, root_;

 private:
  std::string name_;
};

}  // namespace halvar::testing
