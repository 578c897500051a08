// A season played by the built headless program and killed (SIGKILL) part way
// leaves its two posting journals on the disk; one of them is then damaged
// (emptied, halved, zeroed or overwritten with random bytes) and the next runs
// play on. The older journal is never replayed over the newer commit: the
// league plays on with every file agreeing, or, when the damaged journal held
// a commit not yet finished in every file, the league is named damaged and
// nothing is changed. A run killed in the wait of a commit (its first, or a
// later one) leaves a journal no one has named: damaged, it is let go by name,
// with the files its commit wrote beside their places.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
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
      EXPECT_NE(run.err.find("To go on, put back a copy of the league folder"), std::string::npos) << run.err;
      EXPECT_TRUE(WithoutLocks(Snapshot(root_)) == before) << "a file changed";
    }
    // The next step told: the journals moved out, the league opens as its
    // files stand and its games are posted again from their boxes.
    for (const char* journal : {"Posting.jnl", "Posting-2.jnl", "Posting-sequence.jnl"})
      if (fs::exists(league / journal)) fs::rename(league / journal, root_.parent_path() / journal);
    const Outcome synced = Sim(root_, Words("synchronize"));
    EXPECT_EQ(synced.exit, 0) << synced.err;
    const Outcome standings = Sim(root_, Words("standings"));
    EXPECT_EQ(standings.exit, 0) << standings.err;
    EXPECT_EQ(standings.err.find("damaged"), std::string::npos) << standings.err;
  }
}

// The sequence record beside the journals damaged in any way: the next
// writer names it, the journals telling by themselves what to finish, and
// plays on with every file agreeing.
TEST_F(KilledSeason, ADamagedSequenceRecordIsNamedAndTheLeaguePlaysOn) {
  const Posted killed = PostedIn(killed_ / kLeagueDir);
  for (const JournalDamageKind& kind : kJournalDamage) {
    SCOPED_TRACE(kind.name);
    const fs::path league = Damaged("Posting-sequence.jnl", kind);
    const Outcome day = Sim(root_, Words("autoplay --days 1"));
    EXPECT_EQ(day.exit, 0) << day.err;
    EXPECT_NE(day.err.find("Posting-sequence.jnl was damaged (it could not be read)"), std::string::npos) << day.err;
    const Posted after = PostedIn(league);
    EXPECT_GT(after.played, killed.played);
    ExpectConsistent(after, after.played);
  }
}

// The highest game number a run of `games` shows, or 0.
int GamesShown(const fs::path& root) {
  const Outcome shown = Sim(root, Words("games"));
  std::istringstream lines(shown.out);
  int highest = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    int number = 0;
    if (words >> number) highest = std::max(highest, number);
  }
  return highest;
}

// A whole journal's sequence from its first and last bytes alone (a season's
// journals are large, and these are read between the writer's steps), or 0.
std::uint64_t WholeJournalSequence(const fs::path& path) {
  constexpr std::size_t kTail = 4 + 3 * 8;
  std::ifstream in(path, std::ios::binary);
  char head[7] = {};
  if (!in.read(head, sizeof head) || std::string(head, sizeof head) != "HALJRNL") return 0;
  in.seekg(-static_cast<std::streamoff>(kTail), std::ios::end);
  char tail[kTail] = {};
  if (!in.read(tail, kTail) || std::memcmp(tail, "END!", 4) != 0) return 0;
  std::uint64_t sequence = 0;
  std::memcpy(&sequence, tail + 4, 8);
  return sequence;
}

// Whether a journal of the pair is whole and later than the one the record
// beside them names written: its writer waits for the disk before naming it.
bool AJournalIsUnnamed(const fs::path& league) {
  const auto record = platform::ReadSequenceRecord(league / "Posting.jnl");
  if (record.state != platform::SequenceRecordState::Whole) return false;
  for (const char* name : {"Posting.jnl", "Posting-2.jnl"})
    if (WholeJournalSequence(league / name) > record.sequence.written) return true;
  return false;
}

// The files a commit writes beside their places before it is named.
int BesideFiles(const fs::path& league) {
  std::error_code ec;
  int beside = 0;
  for (const auto& e : fs::directory_iterator(league, ec)) beside += e.path().string().ends_with(".posting-new");
  return beside;
}

// Where the kill lands: a commit of a season with some commits behind it, or
// the first commit of a run (its one, of a week's games) on a league some
// days played.
struct LaterCommit {
  static constexpr const char* kPlayedBefore = nullptr;
  static constexpr const char* kRun = "autoplay --season";
  static constexpr int kAfterBoxes = kKillAfterBoxes;
};
struct FirstCommitOfARun {
  static constexpr const char* kPlayedBefore = "autoplay --days 3";
  static constexpr const char* kRun = "autoplay --days 7";
  static constexpr int kAfterBoxes = 0;
};

// A run killed while the writer waits for its newest journal to reach the
// disk: the journal is whole, the record does not name it yet, and no file
// has taken its changes. The run is stopped the moment this is seen, looked
// at again while it cannot move, and killed; a look that came too late lets it
// go on (to the next commit, or to its end, and it is run again).
template <class Cut>
class UnnamedCommit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::random_device rd;
    base_ = fs::temp_directory_path() / ("halvar-unnamed-commit-" + std::to_string(rd()) + std::to_string(rd()));
    const fs::path installed = base_ / "installed";
    fs::create_directories(installed / "C");
    ASSERT_EQ(Sim(installed, {"install-season", "1927", "AL"}).exit, 0);
    if (Cut::kPlayedBefore) {
      ASSERT_EQ(Sim(installed, Words(Cut::kPlayedBefore)).exit, 0);
    }
    for (int attempt = 0; attempt < 10 && killed_.empty(); ++attempt) {
      const fs::path root = base_ / ("killed-" + std::to_string(attempt));
      fs::copy(installed, root, fs::copy_options::recursive);
      const fs::path league = root / kLeagueDir;
      StartedRun run = StartSim(root, Words(Cut::kRun), "run");
      ASSERT_GT(run.pid, 0);
      Outcome outcome;
      bool ended = false, caught = false;
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
      while (!caught && std::chrono::steady_clock::now() < deadline && !(ended = SimEnded(run, outcome))) {
        if (BoxFiles(league) < Cut::kAfterBoxes || !AJournalIsUnnamed(league)) continue;
        kill(run.pid, SIGSTOP);
        caught = AJournalIsUnnamed(league);
        kill(run.pid, caught ? SIGKILL : SIGCONT);
      }
      if (!ended) {
        if (!caught) kill(run.pid, SIGKILL);
        WaitForSim(run, std::chrono::seconds(60));
      }
      if (caught) killed_ = root;
    }
    ASSERT_FALSE(killed_.empty()) << "no kill landed while a journal waited to be named";
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  void SetUp() override {
    ASSERT_FALSE(killed_.empty());
    root_ = base_ / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::error_code ec;
    fs::remove_all(root_, ec);
    fs::copy(killed_, root_, fs::copy_options::recursive);
  }
  // The journal the record does not name yet.
  std::string Unnamed() const {
    const fs::path league = root_ / kLeagueDir;
    const auto record = platform::ReadSequenceRecord(league / "Posting.jnl");
    return WholeJournalSequence(league / "Posting.jnl") > record.sequence.written ? "Posting.jnl" : "Posting-2.jnl";
  }

  inline static fs::path base_, killed_;
  fs::path root_;
};
using Cuts = ::testing::Types<LaterCommit, FirstCommitOfARun>;
TYPED_TEST_SUITE(UnnamedCommit, Cuts);

// A reader shows the league as the last named commit left it, the files as
// they are; the next writer finishes the unnamed commit as any whole journal.
TYPED_TEST(UnnamedCommit, AReaderShowsTheNamedCommitAndAWriterFinishesTheUnnamedOne) {
  const fs::path league = this->root_ / kLeagueDir;
  const Posted files = PostedIn(league);
  ExpectConsistent(files, files.played);
  EXPECT_EQ(GamesShown(this->root_), files.scores);
  const Outcome day = Sim(this->root_, Words("autoplay --days 1"));
  EXPECT_EQ(day.exit, 0) << day.err;
  const Posted after = PostedIn(league);
  EXPECT_GT(after.played, files.played);
  ExpectConsistent(after, after.played);
  EXPECT_EQ(BesideFiles(league), 0);
}

// The unnamed journal damaged in any way: nothing a reader showed is lost,
// the writer says the journal held no whole commit and let it go, with every
// file the commit wrote beside its place, and the league plays on from what
// every reader showed.
TYPED_TEST(UnnamedCommit, ItsJournalDamagedIsToldAndNoCommitAReaderShowedIsLost) {
  const fs::path league = this->root_ / kLeagueDir;
  const Posted files = PostedIn(league);
  const int shown = GamesShown(this->root_);
  const std::string name = this->Unnamed();
  ASSERT_GT(BesideFiles(league), 0) << "the commit wrote no file beside its place";
  for (const JournalDamageKind& kind : kJournalDamage) {
    SCOPED_TRACE(kind.name);
    std::error_code ec;
    fs::remove_all(this->root_, ec);
    fs::copy(this->killed_, this->root_, fs::copy_options::recursive);
    const fs::path journal = league / name;
    Spill(journal, kind.damage(Slurp(journal)));
    EXPECT_EQ(GamesShown(this->root_), shown);
    const Outcome day = Sim(this->root_, Words("autoplay --days 1"));
    EXPECT_EQ(day.exit, 0) << day.err;
    EXPECT_NE(day.err.find(name + " held no whole commit"), std::string::npos) << day.err;
    EXPECT_EQ(BesideFiles(league), 0);
    const Posted after = PostedIn(league);
    EXPECT_GT(after.played, files.played);
    EXPECT_GE(after.scores, shown);
    ExpectConsistent(after, after.played);
  }
}

}  // namespace
}  // namespace halvar::testing
