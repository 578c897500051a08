/*
 * Starts the simulator as a child process, captures its output and exit, and reads back the files
 * it leaves. `StartSim` forks and returns a handle holding the pid and two output paths;
 * `SimEnded` polls that handle, and `WaitForSim` loops on it until the child ends or is killed at
 * the deadline. Both turn the wait status into an `Outcome` through `Ended`, which reads the
 * output files. `Snapshot` gives a folder as a map that can be compared with `==`.
 */
#include "mutation/sim_runs.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>
#include <thread>

extern char** environ;

namespace halvar::testing {
namespace fs = std::filesystem;

namespace {

// Takes the status of a child already reaped. A plain exit keeps its code; a child ended by
// SIGKILL (9) gives 128 + 9 = 137.
Outcome Ended(const StartedRun& run, int status) {
  Outcome outcome;
  outcome.exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  outcome.out = Slurp(run.out);
  outcome.err = Slurp(run.err);
  return outcome;
}

}  // namespace

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

namespace {

// A box score's stamp, "(MM-DD-YYYY HH:MM:SS)", names the moment its run
// wrote it: its figures are blanked so that two runs of one seed compare alike.
void BlankBoxStamps(std::string& bytes) {
  // Each 0 in the shape accepts any digit, other characters must match exactly: "(04-14-1927
  // 13:05:09)" is blanked, "(4-14-1927 ..." fails at its third character. The replacement has the
  // same 21 characters, so file sizes and later offsets stay put.
  static constexpr std::string_view kShape = "(00-00-0000 00:00:00)";
  for (std::size_t at = bytes.find('('); at != std::string::npos && at + kShape.size() <= bytes.size();
       at = bytes.find('(', at + 1)) {
    bool stamp = true;
    for (std::size_t k = 0; k < kShape.size() && stamp; ++k) {
      const unsigned char c = static_cast<unsigned char>(bytes[at + k]);
      stamp = kShape[k] == '0' ? std::isdigit(c) != 0 : c == static_cast<unsigned char>(kShape[k]);
    }
    if (stamp) bytes.replace(at, kShape.size(), kShape);
  }
}

}  // namespace

std::string WithoutBoxStamps(std::string bytes) {
  BlankBoxStamps(bytes);
  return bytes;
}

Tree Snapshot(const fs::path& root) {
  Tree t;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) {
      std::string bytes = Slurp(e.path());
      BlankBoxStamps(bytes);
      // Keys are relative with forward slashes, so trees taken under different roots compare
      // equal. A folder with no files leaves no trace in the tree.
      t[fs::relative(e.path(), root).generic_string()] = std::move(bytes);
    }
  return t;
}

Tree WithoutLocks(Tree t) {
  std::erase_if(t, [](const auto& entry) { return entry.first.ends_with(".lock"); });
  return t;
}

// The program the runs start: the one built beside the tests, or a copy of it
// named by HALVAR_SIM_COPY, for a long sweep while the build goes on changing.
std::string SimProgram() {
  const char* copy = std::getenv("HALVAR_SIM_COPY");
  return copy && *copy ? copy : HALVAR_SIM;
}

// Output files lie beside the root, so a snapshot of the root leaves them out. They are truncated
// at each start: runs alive together under one parent folder need different names.
StartedRun StartSim(const fs::path& root, const std::vector<std::string>& args, const std::string& name,
                    std::uint64_t fileSizeLimit, bool seeded, const std::vector<std::string>& wrapper) {
  StartedRun run;
  run.out = root.parent_path() / (name + ".out");
  run.err = root.parent_path() / (name + ".err");
  const std::string program = wrapper.empty() ? SimProgram() : wrapper.front();
  // The wrapper's words (its program first), then the program's own.
  std::vector<std::string> words = wrapper;
  words.insert(words.end(), {SimProgram(), "--drive-root", root.string()});
  if (seeded) words.insert(words.end(), {"--seed", "1"});
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers reach into `words`, which must not change from here until the exec.
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  // The program data and the drives come from the command line alone.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string v = *e;
    // Drops `HALVAR_SIM_COPY` too: it picks the program here, and the child does not see it.
    if (v.rfind("HALVAR_", 0) != 0) env.push_back(v);
  }
  std::vector<char*> envp;
  for (auto& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  // The argument and environment arrays are built before the fork, because a child forked from a
  // threaded process could hang on a heap lock another thread held. A failed fork leaves pid -1,
  // which `SimEnded` reports as ended with the outcome untouched.
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = ::open(run.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(run.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    if (fileSizeLimit > 0) {
      // A write past the limit fails as on a full disk, rather than ending the run.
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{fileSizeLimit, fileSizeLimit};
      // The limit and the ignored signal both outlast the exec, and the limit covers the captured
      // output files as well.
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  run.pid = pid;
  return run;
}

bool SimEnded(StartedRun& run, Outcome& outcome) {
  if (run.pid < 0) return true;
  int status = 0;
  if (waitpid(run.pid, &status, WNOHANG) != run.pid) return false;
  outcome = Ended(run, status);
  // A reaped pid may be reused by the system, so the handle forgets it; the outcome is handed over
  // just this once.
  run.pid = -1;
  return true;
}

// Works on a copy, so the caller's handle keeps its pid and must not be waited for again.
Outcome WaitForSim(const StartedRun& started, std::chrono::seconds timeout) {
  StartedRun run = started;
  Outcome outcome;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!SimEnded(run, outcome)) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(run.pid, SIGKILL);
      int status = 0;
      waitpid(run.pid, &status, 0);  // the kill has been sent: it ends now
      outcome = Ended(run, status);
      outcome.timedOut = true;
      return outcome;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return outcome;
}

Outcome Sim(const fs::path& root, const std::vector<std::string>& args) { return WaitForSim(StartSim(root, args)); }
Outcome SimUnder(const std::vector<std::string>& wrapper, const fs::path& root, const std::vector<std::string>& args) {
  return WaitForSim(StartSim(root, args, "run", 0, true, wrapper));
}
Outcome UnseededSim(const fs::path& root, const std::vector<std::string>& args) {
  return WaitForSim(StartSim(root, args, "run", 0, false));
}

// Quotes have no meaning here, so no word can contain a blank. "autoplay --days 3" with league "X"
// gives --league, X, autoplay, --days, 3.
std::vector<std::string> CommandWords(const std::string& command, const std::string& league) {
  std::vector<std::string> words;
  if (!league.empty()) words = {"--league", league};
  std::istringstream in(command);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

void InstalledLeagueTest::SetUp() {
  std::random_device rd;
  base_ = fs::temp_directory_path() / ("halvar-" + name_ + "-" + std::to_string(rd()) + std::to_string(rd()));
  root_ = base_ / "drives";
  fs::create_directories(root_ / "C");
  ASSERT_EQ(Sim(root_, {"install-season", "1927", "AL"}).exit, 0);
}

void InstalledLeagueTest::TearDown() {
  std::error_code ec;
  // The error code overload keeps a failed removal from throwing out of the teardown.
  fs::remove_all(base_, ec);
}

}  // namespace halvar::testing
