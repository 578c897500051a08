// The synchronisation killed at each rename and at each sync of a folder it
// makes (a tracer sends the kill at that call), each time on a fresh copy of
// a league with three days played: a reader then finds the league whole, as
// it was or as synchronised, under its own name; the next run that may write
// puts the rest right and leaves nothing of the swap behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "mutation/sim_runs.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;

constexpr const char* kTracer = "/usr/bin/strace";
constexpr const char* kSeasons = "C/vantrel-data/baseball/Seasons";
constexpr const char* kLeague = "BB1927AmericanLeague";

// The league folder's files as a reader takes them: without the runs' locks
// and journals, which hold no league data of their own.
Tree LeagueFiles(const fs::path& root, const std::string& folder = kLeague) {
  Tree all = Snapshot(root / kSeasons / folder);
  std::erase_if(all, [](const auto& e) {
    return e.first.ends_with(".lock") || e.first.ends_with(".jnl") || e.first.starts_with("Swap.mark");
  });
  return all;
}

std::vector<std::string> Beside(const fs::path& root) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(root / kSeasons)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SynchronizeKilled : public InstalledLeagueTest {
 protected:
  SynchronizeKilled() : InstalledLeagueTest("synchronize-killed") {}
};

TEST_F(SynchronizeKilled, EveryCutLeavesTheLeagueWholeAndTheNextStartPutsItRight) {
  if (!fs::exists(kTracer)) GTEST_SKIP() << kTracer << " is not installed: no run can be cut off at a chosen call";
  ASSERT_EQ(Sim(root_, CommandWords("autoplay --days 3 --seed 5")).exit, 0);
  const fs::path prepared = base_ / "prepared";
  fs::copy(root_, prepared, fs::copy_options::recursive);
  const Tree asItWas = LeagueFiles(root_);

  // One whole run, traced: the league as synchronised, and the calls to cut at.
  const fs::path trace = base_ / "calls.txt";
  const Outcome whole = SimUnder({kTracer, "-f", "-y", "-o", trace.string(), "-e", "trace=rename,renameat2,fsync"}, root_,
                                 CommandWords("synchronize"));
  if (whole.exit != 0 && whole.err.find("ptrace") != std::string::npos)
    GTEST_SKIP() << "the tracer may not trace here: " << whole.err;
  ASSERT_EQ(whole.exit, 0) << whole.err;
  const Tree synchronised = LeagueFiles(root_);
  ASSERT_NE(synchronised, asItWas);
  struct Cut {
    std::string call;
    int when;
  };
  std::vector<Cut> cuts;
  {
    std::ifstream calls(trace);
    int renames = 0, exchanges = 0, syncs = 0;
    // A folder's sync: the seasons folder, the league or its copy.
    const std::regex folderSync(R"(fsync\(\d+</[^>]*/(Seasons|BB1927AmericanLeague[^/>]*)>\))");
    for (std::string line; std::getline(calls, line);) {
      if (line.find(" rename(") != std::string::npos) {
        cuts.push_back({"rename", ++renames});
      } else if (line.find(" renameat2(") != std::string::npos) {
        cuts.push_back({"renameat2", ++exchanges});
      } else if (line.find(" fsync(") != std::string::npos) {
        ++syncs;
        if (std::regex_search(line, folderSync)) cuts.push_back({"fsync", syncs});
      }
    }
    ASSERT_EQ(exchanges, 2) << "the swap and the kept name";
  }
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.call + " " + std::to_string(cut.when));
    fs::remove_all(root_);
    fs::copy(prepared, root_, fs::copy_options::recursive);
    const Outcome killed =
        SimUnder({kTracer, "-f", "-o", "/dev/null", "-e", "trace=" + cut.call, "-e",
                  "inject=" + cut.call + ":signal=SIGKILL:when=" + std::to_string(cut.when)},
                 root_, CommandWords("synchronize"));
    EXPECT_NE(killed.exit, 0);

    // A reader: the league is whole under its own name, and stays as it is.
    const Outcome read = Sim(root_, CommandWords("summary"));
    EXPECT_EQ(read.exit, 0) << read.err;
    EXPECT_NE(read.out.find(std::string("League folder:  C:\\vantrel-data\\baseball\\Seasons\\") + kLeague + "\\\n"),
              std::string::npos)
        << read.out;
    const Tree seen = LeagueFiles(root_);
    const bool synced = seen == synchronised;
    EXPECT_TRUE(synced || seen == asItWas) << "the league is neither as it was nor as synchronised";

    // The next run that may write puts the rest right.
    const Outcome next = Sim(root_, CommandWords("import-games nowhere.BBX"));
    EXPECT_EQ(LeagueFiles(root_), seen);
    std::vector<std::string> expected = {kLeague};
    if (synced) expected.push_back(std::string(kLeague) + ".before-synchronize");
    EXPECT_EQ(Beside(root_), expected) << next.err;
    if (synced) {
      EXPECT_EQ(LeagueFiles(root_, std::string(kLeague) + ".before-synchronize"), asItWas);
    }
    for (const auto& e : fs::recursive_directory_iterator(root_ / kSeasons))
      EXPECT_FALSE(e.path().filename().string().starts_with("Swap.mark")) << e.path();
    EXPECT_EQ(Slurp(root_ / "C/vantrel-data/baseball/Baseball-Recent").find("synchroniz"), std::string::npos);
  }
}

}  // namespace
}  // namespace halvar::testing
