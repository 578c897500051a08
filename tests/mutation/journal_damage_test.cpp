// A season played by the built headless program and killed (SIGKILL) part way
// leaves its two posting journals on the disk; one of them is then damaged
// (emptied, halved, zeroed or overwritten with random bytes) and the next runs
// play on. The older journal is never replayed over the newer commit: the
// league plays on with every file agreeing, or, when the damaged journal held
// a commit not yet finished in every file, the league is named damaged and
// nothing is changed.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "mutation/league_figures.h"
#include "mutation/sim_runs.h"
#include "platform/journal_sequence.h"
#include "support/journal_damage_kinds.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;

constexpr const char* kLeague = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague";
constexpr const char* kLeagueDir = "C/vantrel-data/baseball/Seasons/BB1927AmericanLeague";
constexpr int kLeftDamaged = 3;
// Games played before the kill: some commits behind it, most of the season ahead.
constexpr int kKillAfterBoxes = 200;

std::vector<std::string> Words(const std::string& command) { return CommandWords(command, kLeague); }

void Spill(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int BoxFiles(const fs::path& league) {
  std::error_code ec;
  int boxes = 0;
  for (const auto& e : fs::directory_iterator(league, ec)) {
    std::string ext = e.path().extension().string();
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    boxes += ext == ".BOX";
  }
  return boxes;
}

// The sequence a whole journal ends in (its tail: END!, the sequence, the
// length, the check); 0 for one that is not whole.
std::uint64_t SequenceOf(const std::string& journal) {
  constexpr std::size_t kTail = 4 + 3 * 8;
  if (journal.size() < 8 + kTail || journal.compare(0, 7, "HALJRNL") != 0) return 0;
  std::uint64_t sequence = 0;
  std::memcpy(&sequence, journal.data() + journal.size() - kTail + 4, 8);
  return sequence;
}

// A season killed once it has posted some games, between two commits: both
// journals whole, the later of them applied. Each test works on a copy.
class KilledSeason : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::random_device rd;
    base_ = fs::temp_directory_path() / ("halvar-journal-damage-" + std::to_string(rd()) + std::to_string(rd()));
    const fs::path installed = base_ / "installed";
    fs::create_directories(installed / "C");
    ASSERT_EQ(Sim(installed, {"install-season", "1927", "AL"}).exit, 0);
    // A kill that lands inside a commit is tried again: the cases below start
    // from a league whose last commit is done.
    for (int attempt = 0; attempt < 5 && killed_.empty(); ++attempt) {
      const fs::path root = base_ / ("killed-" + std::to_string(attempt));
      fs::copy(installed, root, fs::copy_options::recursive);
      StartedRun run = StartSim(root, Words("autoplay --season"), "season");
      ASSERT_GT(run.pid, 0);
      Outcome outcome;
      bool ended = false;
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
      while (BoxFiles(root / kLeagueDir) < kKillAfterBoxes && std::chrono::steady_clock::now() < deadline &&
             !(ended = SimEnded(run, outcome)))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      ASSERT_FALSE(ended) << "the season ended before it was killed";
      kill(run.pid, SIGKILL);
      WaitForSim(run, std::chrono::seconds(60));
      const fs::path league = root / kLeagueDir;
      const auto record = platform::ReadSequenceRecord(league / "Posting.jnl");
      const std::uint64_t first = SequenceOf(Slurp(league / "Posting.jnl"));
      const std::uint64_t second = SequenceOf(Slurp(league / "Posting-2.jnl"));
      if (record.state != platform::SequenceRecordState::Whole || first == 0 || second == 0 ||
          record.sequence.applied != record.sequence.written || record.sequence.written != std::max(first, second))
        continue;
      killed_ = root;
      newer_ = first > second ? "Posting.jnl" : "Posting-2.jnl";
      older_ = first > second ? "Posting-2.jnl" : "Posting.jnl";
    }
    ASSERT_FALSE(killed_.empty()) << "no kill landed between two commits";
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  void SetUp() override {
    ASSERT_FALSE(killed_.empty());
    root_ = base_ / ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  // A fresh copy of the killed league with the journal `name` damaged.
  fs::path Damaged(const std::string& name, const JournalDamageKind& kind) {
    std::error_code ec;
    fs::remove_all(root_, ec);
    fs::copy(killed_, root_, fs::copy_options::recursive);
    const fs::path journal = root_ / kLeagueDir / name;
    Spill(journal, kind.damage(Slurp(journal)));
    return root_ / kLeagueDir;
  }

  static fs::path base_, killed_;
  static std::string newer_, older_;
  fs::path root_;
};
fs::path KilledSeason::base_, KilledSeason::killed_;
std::string KilledSeason::newer_, KilledSeason::older_;

// The killed league is whole as the kill left it, and either journal damaged
// in any way, the next day is played on top of it with every file agreeing;
// one such league plays the season to its end.
TEST_F(KilledSeason, ADamagedJournalOfAFinishedCommitIsLetGo) {
  const Posted killed = PostedIn(killed_ / kLeagueDir);
  ExpectConsistent(killed, killed.played);
  ASSERT_GE(killed.played, kKillAfterBoxes);
  for (const std::string* name : {&newer_, &older_}) {
    for (const JournalDamageKind& kind : kJournalDamage) {
      SCOPED_TRACE(*name + " " + kind.name);
      const fs::path league = Damaged(*name, kind);
      const Outcome day = Sim(root_, Words("autoplay --days 1"));
      EXPECT_EQ(day.exit, 0) << day.err;
      EXPECT_EQ(day.err.find("damaged"), std::string::npos) << day.err;
      const Posted after = PostedIn(league);
      EXPECT_GT(after.played, killed.played);
      ExpectConsistent(after, after.played);
      for (const char* left : {"Posting.jnl", "Posting-2.jnl", "Posting-sequence.jnl"})
        EXPECT_FALSE(fs::exists(league / left)) << left;
    }
  }
  const Outcome season = Sim(root_, Words("autoplay --season"));
  EXPECT_EQ(season.exit, 0) << season.err;
  const Posted ended = PostedIn(root_ / kLeagueDir);
  EXPECT_EQ(ended.played, ended.scheduled);
  ExpectConsistent(ended, ended.scheduled);
}

// The newer commit cut off part way (its journal written, not yet applied in
// every file, as the record beside the journals tells), then its journal
// damaged: the league is named damaged by the journal, and neither a reading
// run nor a playing one changes any file.
TEST_F(KilledSeason, ADamagedJournalOfACommitCutOffPartWayIsNamed) {
  const auto record = platform::ReadSequenceRecord(killed_ / kLeagueDir / "Posting.jnl");
  ASSERT_EQ(record.state, platform::SequenceRecordState::Whole);
  const std::uint64_t last = record.sequence.written;
  for (const JournalDamageKind& kind : kJournalDamage) {
    SCOPED_TRACE(kind.name);
    const fs::path league = Damaged(newer_, kind);
    {
      platform::KeptSequenceRecord cut;
      ASSERT_TRUE(cut.Open(league / "Posting.jnl", {last, last - 1}));
      cut.Close(false);
    }
    const Tree before = WithoutLocks(Snapshot(root_));
    for (const char* command : {"standings", "autoplay --days 1"}) {
      SCOPED_TRACE(command);
      const Outcome run = Sim(root_, Words(command));
      EXPECT_EQ(run.exit, kLeftDamaged) << run.err;
      EXPECT_NE(run.err.find(newer_ + " is damaged: it held the last commit (number " + std::to_string(last) + ")"),
                std::string::npos)
          << run.err;
      EXPECT_NE(run.err.find(newer_ + " is damaged and has been left as it is"), std::string::npos) << run.err;
      EXPECT_TRUE(WithoutLocks(Snapshot(root_)) == before) << "a file changed";
    }
  }
}

}  // namespace
}  // namespace halvar::testing
