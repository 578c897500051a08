// A seeded computer draft of a new league made from the bundled 1968 season:
// run twice it makes the same picks; killed (SIGKILL) at random picks and run
// again it ends as the run never stopped, each drafted player on one roster
// and once in the log.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "mutation/sim_runs.h"
#include "records/draft_log_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;
namespace dl = records::draft_log;
namespace tm = records::team;

// Relative to a run's root, so the files can be read straight from the disk; its last part must
// match the name given to new-league in Ready.
constexpr const char* kDraftDir = "C/vantrel-data/baseball/Seasons/Draft68";

class DraftResume : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    base_ = fs::temp_directory_path() / ("halvar-draft-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(base_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  // Makes a separate drive under base_ and takes it up to the point where a draft can run. The
  // commands go in order, as the league is made from the season installed first. A failed step is
  // reported but does not end the test, since ASSERT cannot be used in a function that returns a
  // value.
  fs::path Ready(const std::string& name) {
    const fs::path root = base_ / name;
    fs::create_directories(root);
    for (const char* command :
         {"install-season 1968 AL",
          "draft new-league Draft68 --teams-from BB1968AmericanLeague --players-from BB1968AmericanLeague --year 1968",
          "draft order --rounds 6 --style loop", "draft managers --computer all"}) {
      const Outcome o = Sim(root, CommandWords(command));
      EXPECT_EQ(o.exit, 0) << command << "\n" << o.err;
    }
    return root;
  }
  fs::path base_;
};

// Counts only lines closed by a newline, because the output is also read while the run is still
// writing it: "round 1\nround 2" gives 1.
int Lines(const std::string& text, const std::string& starting) {
  int n = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) break;
    n += text.compare(at, starting.size(), starting) == 0;
    at = end + 1;
  }
  return n;
}

// Each drafted player is on exactly one roster, his own club's, and once in the log.
void ExpectOnePlaceEach(const fs::path& root) {
  const std::string log = Slurp(root / kDraftDir / "DRAFTLOG");
  const std::string teams = Slurp(root / kDraftDir / "Teamdata");
  // The log is read below with no further bounds check, so a short file has to stop here.
  ASSERT_GE(log.size(), records::DraftLogRecord::kSize);
  std::map<int, int> inLog, onRoster;
  for (int r = 1; r <= dl::kRounds; ++r)
    for (int p = 1; p <= dl::kPicks; ++p) {
      std::int16_t n = 0;
      std::memcpy(&n, log.data() + dl::DraftedPlayer.OffsetOf(r, p), 2);
      if (n > 0) ++inLog[n];
    }
  for (int t = 1; t <= tm::kLeagueTeams; ++t)
    for (int k = 1; k <= tm::kRosterPlaces; ++k) {
      std::int16_t n = 0;
      // Records lie one after another, club 1 at offset 0 and club 3 two record lengths in. A
      // place past the end of the file leaves n at 0 and counts as empty.
      const std::size_t at = static_cast<std::size_t>(t - 1) * tm::kRecordLength + tm::RosterRecordNumbers[k].offset;
      if (at + 2 <= teams.size()) std::memcpy(&n, teams.data() + at, 2);
      if (n > 0) ++onRoster[n];
    }
  EXPECT_EQ(inLog.size(), 60u);
  EXPECT_EQ(inLog, onRoster);
  // Equal maps alone would let through a player found twice in both.
  for (const auto& [n, times] : inLog) EXPECT_EQ(times, 1) << "record " << n;
}

TEST_F(DraftResume, ASeededDraftRepeatsAndAKilledOneEndsAsOneNeverStopped) {
  const fs::path first = Ready("first"), again = Ready("again"), killed = Ready("killed");
  const Outcome one = Sim(first, CommandWords("draft run"));
  ASSERT_EQ(one.exit, 0) << one.err;
  EXPECT_EQ(Lines(one.out, "round "), 60);
  EXPECT_NE(one.out.find("Round-By-Round Draft Is Complete (6 Rounds)!"), std::string::npos);
  const Outcome two = Sim(again, CommandWords("draft run"));
  EXPECT_EQ(two.out, one.out) << "the same seed, the same picks";

  std::mt19937 draw(std::random_device{}());
  int made = 0;
  for (int cut = 0; cut < 3; ++cut) {
    StartedRun run = StartSim(killed, CommandWords("draft run"), "cut" + std::to_string(cut));
    // Aims 1 to 12 picks past those already made: with 10 made and a draw of 4 the target is 15,
    // and the wait ends at 5 lines from this run.
    const int target = made + 1 + static_cast<int>(draw() % 12);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    Outcome ended;
    bool over = false;
    while (std::chrono::steady_clock::now() < deadline) {
      if (Lines(Slurp(run.out), "round ") >= target - made) break;
      if (SimEnded(run, ended)) {
        over = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A run that ended by itself is not signalled; one that reached the target or the deadline is.
    if (!over) {
      kill(run.pid, SIGKILL);
      WaitForSim(run, std::chrono::seconds(60));
    }
    // Asked of the league again, since more picks may have been made between the last look and the
    // kill.
    made = Lines(Sim(killed, CommandWords("draft picks")).out, "round ");
  }
  const Outcome rest = Sim(killed, CommandWords("draft run"));
  ASSERT_EQ(rest.exit, 0) << rest.err;
  // The pick lists are compared, as the killed draft's own output is spread over several runs.
  EXPECT_EQ(Sim(killed, CommandWords("draft picks")).out, Sim(first, CommandWords("draft picks")).out);
  ExpectOnePlaceEach(first);
  ExpectOnePlaceEach(killed);
}

}  // namespace
}  // namespace halvar::testing
