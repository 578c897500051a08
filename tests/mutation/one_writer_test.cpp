// One writer per league, and readers that write nothing: the built headless
// program run in several processes at once on an installed season. A run
// that may write holds the league's lock and a second one is refused at once;
// the reading commands change no file, even while a season is played; an
// install is all or nothing and never wipes a league that has played games.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

#include "mutation/league_figures.h"
#include "mutation/sim_runs.h"
#include "platform/basic.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;

constexpr const char* kLeague = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague";
constexpr const char* kLeagueDir = "C/vantrel-data/baseball/Seasons/BB1927AmericanLeague";
constexpr int kInUse = 5;

std::vector<std::string> Words(const std::string& command, bool inLeague = true) {
  return CommandWords(command, inLeague ? kLeague : "");
}

// The number of the process the league's lock file names, once a writer has
// taken it; waits at most a minute.
bool WaitForLockOf(const fs::path& root, pid_t pid) {
  const fs::path lock = root / kLeagueDir / "League.lock";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (std::chrono::steady_clock::now() < deadline) {
    if (std::atol(Slurp(lock).c_str()) == static_cast<long>(pid)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// A season installed once for the suite; each test plays on a copy of its own.
class OneWriter : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::random_device rd;
    base_ = fs::temp_directory_path() / ("halvar-one-writer-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(base_ / "installed" / "C");
    ASSERT_EQ(Sim(base_ / "installed", {"install-season", "1927", "AL"}).exit, 0);
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  void SetUp() override {
    root_ = base_ / ::testing::UnitTest::GetInstance()->current_test_info()->name() / "drives";
    std::error_code ec;
    fs::remove_all(root_.parent_path(), ec);
    fs::create_directories(root_.parent_path());
    fs::copy(base_ / "installed", root_, fs::copy_options::recursive);
  }
  fs::path League() const { return root_ / kLeagueDir; }

  static fs::path base_;
  fs::path root_;
};
fs::path OneWriter::base_;

// The reading commands leave every file as it was: the setup, the list of
// recent leagues and the report file too, on a league opened before or not.
TEST_F(OneWriter, ReadingCommandsWriteNothing) {
  // Each reads what it can; "box last" on a league with no game yet is refused as "box 1" is.
  const struct {
    const char* command;
    int mostExit;
  } commands[] = {{"summary", 1}, {"standings", 1}, {"games", 1}, {"box last", 2}, {"check", 1},
                  {"check --figures", 1}, {"versus-table", 1}, {"chances 5 Ruth 1 Ruffing", 1}};
  for (bool named : {true, false}) {
    const Tree before = Snapshot(root_);
    for (const auto& [command, mostExit] : commands) {
      SCOPED_TRACE(std::string(command) + (named ? " with --league" : ""));
      const Outcome run = Sim(root_, Words(command, named));
      EXPECT_LE(run.exit, mostExit) << run.err;
      EXPECT_TRUE(Snapshot(root_) == before) << "a file changed";
    }
  }
}

// Readers in a loop while a season is played in another process neither
// break the run nor lose a game: once it ends, the schedule's played games,
// the scores, the wins, the losses and the box files agree, and the league
// is as a run left alone leaves it.
TEST_F(OneWriter, ReadersDuringASeasonLoseNoGame) {
  StartedRun season = StartSim(root_, Words("autoplay --season"), "season");
  ASSERT_GT(season.pid, 0);
  const char* readers[] = {"standings", "check", "box last", "games"};
  Outcome outcome;
  int reads = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  while (!SimEnded(season, outcome) && std::chrono::steady_clock::now() < deadline) {
    const char* command = readers[reads++ % std::size(readers)];
    const Outcome read = Sim(root_, Words(command));
    EXPECT_LT(read.exit, 128) << command << " died";
    EXPECT_NE(read.exit, kInUse) << command << " was refused: " << read.err;
  }
  if (season.pid > 0) outcome = WaitForSim(season, std::chrono::seconds(1));
  ASSERT_EQ(outcome.exit, 0) << outcome.err;
  EXPECT_GT(reads, 0);
  const Posted posted = PostedIn(League());
  ExpectConsistent(posted, posted.scheduled);

  // The same season played with nothing beside it ends in the same files.
  const fs::path alone = root_.parent_path() / "alone";
  fs::copy(base_ / "installed", alone, fs::copy_options::recursive);
  ASSERT_EQ(Sim(alone, Words("autoplay --season")).exit, 0);
  for (const char* file : {"SKED.SKD", "Teamdata", "BBSCORES", "BBPLAYER", "BBPLAYER2", "BBManager"})
    EXPECT_TRUE(Slurp(League() / file) == Slurp(alone / kLeagueDir / file)) << file << " differs";
}

// Readers three at a time beside the writers that play a season a few days
// each: every reader sees the league as one commit left it, never part way
// through the next (nor a journal being written, replayed or removed), so
// none finds a file of the sound league damaged, is refused or fails.
TEST_F(OneWriter, ReadersBesideAWriterSeeOneCommit) {
  const char* readers[] = {"summary", "standings", "games", "check"};
  constexpr int kAtOnce = 3;
  constexpr int kMostWriters = 200;  // the season is over long before
  int writers = 0, reads = 0;
  Outcome written;
  StartedRun writer = StartSim(root_, Words("autoplay --days 3"), "writer");
  while (writers < kMostWriters && !::testing::Test::HasFailure()) {
    if (SimEnded(writer, written)) {
      if (written.exit != 0) break;  // nothing left to play, or a failure told below
      ++writers;
      writer = StartSim(root_, Words("autoplay --days 3"), "writer");
    }
    std::vector<std::pair<const char*, StartedRun>> started;
    for (int k = 0; k < kAtOnce; ++k) {
      const char* command = readers[(reads + k) % std::size(readers)];
      started.emplace_back(command, StartSim(root_, Words(command), "reader" + std::to_string(k)));
    }
    for (const auto& [command, run] : started) {
      const Outcome read = WaitForSim(run, std::chrono::seconds(300));
      EXPECT_EQ(read.exit, 0) << command << ": " << read.err;
      EXPECT_EQ(read.err.find("damaged"), std::string::npos) << command << ": " << read.err;
    }
    reads += kAtOnce;
  }
  if (writer.pid > 0) written = WaitForSim(writer);
  EXPECT_NE(written.err.find("the season is over"), std::string::npos) << written.exit << ": " << written.err;
  EXPECT_GT(writers, 10);
  const Posted posted = PostedIn(League());
  ExpectConsistent(posted, posted.scheduled);
}

// A second run that may write, started while one plays, is refused at once
// and changes nothing; the first goes on to the end undisturbed.
TEST_F(OneWriter, ASecondWriterIsRefusedAtOnce) {
  StartedRun season = StartSim(root_, Words("autoplay --season"), "season");
  ASSERT_GT(season.pid, 0);
  ASSERT_TRUE(WaitForLockOf(root_, season.pid));
  const std::string inUse = "in use by another run (pid " + std::to_string(season.pid) + ")";
  struct Case {
    const char* what;
    std::vector<std::string> words;
    const char* message;
  };
  const Case cases[] = {
      {"the same league", Words("autoplay --days 1"), "the league is in use by another run"},
      {"the current league", Words("autoplay --days 1", false), "the league is in use by another run"},
      {"a game of its clubs", Words("play-game 1 2"), "the league is in use by another run"},
      {"its season installed again", Words("install-season 1927 AL --replace", false), "is in use by another run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome second = WaitForSim(StartSim(root_, c.words, "second"), std::chrono::seconds(60));
    EXPECT_EQ(second.exit, kInUse) << second.err;
    EXPECT_NE(second.err.find(c.message), std::string::npos) << second.err;
    EXPECT_NE(second.err.find(inUse), std::string::npos) << second.err;
  }
  const Outcome outcome = WaitForSim(season);
  ASSERT_EQ(outcome.exit, 0) << outcome.err;
  const Posted posted = PostedIn(League());
  ExpectConsistent(posted, posted.scheduled);
  EXPECT_FALSE(fs::exists(League().string() + ".old-1"));
}

// What a run killed while it saved the setup left beside it is cleared by
// the next run that may write; a reading run leaves it.
TEST_F(OneWriter, AWriterClearsTheTemporaryFilesOfACutOffSave) {
  const fs::path left = root_ / "C/vantrel-data/baseball/BaseballSetup.dat.tmp4711";
  {
    std::ofstream out(left, std::ios::binary);
    out << "half a setup";
  }
  ASSERT_LT(Sim(root_, Words("standings")).exit, 2);
  EXPECT_TRUE(fs::exists(left));
  ASSERT_EQ(Sim(root_, Words("autoplay --days 1")).exit, 0);
  EXPECT_FALSE(fs::exists(left));
}

// A stop asked with SIGTERM (a service manager's, or `kill`'s) ends the run as
// Ctrl-C does: the game in hand posted, everything saved, the files agreeing.
TEST_F(OneWriter, SigtermStopsAsCleanlyAsCtrlC) {
  StartedRun season = StartSim(root_, Words("autoplay --season"), "season");
  ASSERT_GT(season.pid, 0);
  // The first commit is on the disk once a box file is: the run is playing.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  Outcome outcome;
  bool ended = false;
  while (!fs::exists(League() / "BOX1.BOX") && std::chrono::steady_clock::now() < deadline &&
         !(ended = SimEnded(season, outcome)))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_FALSE(ended) << "the season ended before it could be stopped";
  ASSERT_EQ(kill(season.pid, SIGTERM), 0);
  outcome = WaitForSim(season, std::chrono::seconds(120));
  constexpr int kStoppedAsCtrlC = 130;  // the code of a run ended by Ctrl-C, not of one killed (128 + 15)
  EXPECT_EQ(outcome.exit, kStoppedAsCtrlC) << outcome.err;
  const Posted posted = PostedIn(League());
  EXPECT_GT(posted.played, 0);
  EXPECT_LT(posted.played, posted.scheduled);
  ExpectConsistent(posted, posted.played);
}

// A league folder made outside the program under an accented name (kept in
// UTF-8) is found and printed as it is spelt; one with a letter the league
// files cannot hold is refused by name, not opened as a row of '?'.
TEST_F(OneWriter, ALeagueFolderWithAnAccentedNameIsFoundAndPrinted) {
  const fs::path seasons = League().parent_path();
  fs::copy(League(), seasons / "BB1927Am\xC3\xA9rique", fs::copy_options::recursive);
  const Outcome accented = Sim(root_, {"--league", "C:\\vantrel-data\\baseball\\Seasons\\BB1927Am\xC3\xA9rique", "summary"});
  EXPECT_EQ(accented.exit, 0) << accented.err;
  EXPECT_NE(accented.out.find("BB1927Am\xC3\xA9rique"), std::string::npos) << accented.out;
  // A name that is no league is refused spelt as given, the installed ones as they are spelt.
  const Outcome missing = Sim(root_, {"--league", "BB1927Am\xC3\xA9ricain", "summary"});
  EXPECT_EQ(missing.exit, 4);
  EXPECT_NE(missing.err.find("no league folder BB1927Am\xC3\xA9ricain (C:\\vantrel-data\\baseball\\Seasons\\BB1927Am\xC3\xA9ricain does not exist)"),
            std::string::npos)
      << missing.err;
  EXPECT_NE(missing.err.find("installed: BB1927AmericanLeague, BB1927Am\xC3\xA9rique)"), std::string::npos) << missing.err;
  fs::copy(League(), seasons / "BB1927\xE9\x87\x8E\xE7\x90\x83", fs::copy_options::recursive);
  const Outcome wide = Sim(root_, {"--league", "C:\\vantrel-data\\baseball\\Seasons\\BB1927\xE9\x87\x8E\xE7\x90\x83", "summary"});
  EXPECT_EQ(wide.exit, 4);
  EXPECT_NE(wide.err.find("BB1927\xE9\x87\x8E\xE7\x90\x83 has a letter the league files cannot hold"), std::string::npos)
      << wide.err;
}

// A drive root named that is not there is set up, and the run says so.
TEST_F(OneWriter, ADriveRootThatIsNotThereIsNamed) {
  const fs::path nowhere = root_.parent_path() / "nowhere";
  const Outcome run = Sim(nowhere, {"summary"});
  EXPECT_EQ(run.exit, 0) << run.err;
  EXPECT_NE(run.err.find("does not exist; a new data root is set up there"), std::string::npos) << run.err;
  // With no league installed yet the seasons folder is the one open; it holds
  // leagues and is none, so no empty league is written into it.
  const fs::path seasons = nowhere / "C/vantrel-data/baseball/Seasons";
  std::vector<std::string> inSeasons;
  for (const auto& e : fs::directory_iterator(seasons)) inSeasons.push_back(e.path().filename().string());
  EXPECT_TRUE(inSeasons.empty()) << inSeasons.front();
}

// A bundled season installed again over a league that has played games is
// refused, the league left as it is; with --replace it is installed afresh
// and the played league kept beside it, under a name the run gives.
TEST_F(OneWriter, ReinstallingASeasonKeepsAPlayedLeague) {
  ASSERT_EQ(Sim(root_, Words("autoplay --days 2")).exit, 0);
  const Tree played = WithoutLocks(Snapshot(League()));
  ASSERT_GT(PostedIn(League()).played, 0);

  const Outcome refused = Sim(root_, {"install-season", "1927", "AL"});
  EXPECT_EQ(refused.exit, 1);
  EXPECT_NE(refused.err.find("has played games"), std::string::npos) << refused.err;
  EXPECT_TRUE(WithoutLocks(Snapshot(League())) == played);

  const Outcome replaced = Sim(root_, {"install-season", "1927", "AL", "--replace"});
  ASSERT_EQ(replaced.exit, 0) << replaced.err;
  EXPECT_NE(replaced.err.find("BB1927AmericanLeague.old-1"), std::string::npos) << replaced.err;
  const fs::path kept = League().string() + ".old-1";
  EXPECT_TRUE(WithoutLocks(Snapshot(kept)) == played);
  EXPECT_EQ(PostedIn(League()).played, 0);
  EXPECT_EQ(fs::file_size(League() / "BBSCORES"), 0u);
  EXPECT_FALSE(fs::exists(League().string() + ".installing"));
}

// The clubs stand in one order: standings lists them as autoplay's standings
// place them, tied clubs too (the scheduled-games window's exchange sort).
TEST_F(OneWriter, StandingsListTheClubsInAutoplaysOrder) {
  const Outcome played = Sim(root_, Words("autoplay --days 1"));
  ASSERT_EQ(played.exit, 0) << played.err;
  const auto clubs = [](const std::string& text, const std::string& after) {
    std::vector<std::string> names;
    std::istringstream lines(text.substr(text.find(after)));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && names.size() < 8) {
      const std::string trimmed = platform::Trim(line);
      for (const char* city : {"Boston", "Chicago", "Cleveland", "Detroit", "New York", "Philadelphia", "St. Louis", "Washington"})
        if (trimmed.rfind(city, 0) == 0) names.push_back(city);
    }
    return names;
  };
  const std::vector<std::string> autoplayOrder = clubs(played.out, "American League");
  const Outcome standings = Sim(root_, Words("standings"));
  ASSERT_EQ(standings.exit, 0) << standings.err;
  ASSERT_EQ(autoplayOrder.size(), 8u) << played.out;
  EXPECT_EQ(clubs(standings.out, "\nAmerican League"), autoplayOrder) << standings.out;
}

// A commit of games refused for want of room (the journal cannot be written)
// changes no file of the league: the start-up's upkeep (the schedule's status
// as loaded) goes with it rather than being written beside the refusal.
TEST_F(OneWriter, ACommitRefusedForWantOfRoomChangesNoFile) {
  ASSERT_EQ(Sim(root_, Words("autoplay --days 10")).exit, 0);
  const Tree before = WithoutLocks(Snapshot(root_));
  constexpr std::uint64_t kRoomForAFile = 256 * 1024;  // the schedule fits, the games' journal does not
  const Outcome run = WaitForSim(StartSim(root_, Words("autoplay --days 20"), "full", kRoomForAFile));
  EXPECT_EQ(run.exit, 1) << run.err;
  EXPECT_NE(run.err.find("No file of the league has been changed by them"), std::string::npos) << run.err;
  const Tree after = WithoutLocks(Snapshot(root_));
  for (const auto& [path, bytes] : after) {
    if (path.find("Posting") != std::string::npos && bytes.empty()) continue;  // an empty journal is no change
    EXPECT_TRUE(before.count(path) && before.at(path) == bytes) << path << " was changed by a refused commit";
  }
  for (const auto& [path, bytes] : before) EXPECT_TRUE(after.count(path)) << path << " was removed";
}

// An install that cannot write a file (as on a full disk) names the file and
// the system's reason, and leaves the seasons folder as it was: no league
// half saved for later commands to use.
TEST_F(OneWriter, AnInstallThatCannotWriteLeavesNothing) {
  const fs::path fresh = root_.parent_path() / "fresh";
  fs::create_directories(fresh / "C");
  // The program data is set up first, on a disk with room.
  ASSERT_EQ(Sim(fresh, {"summary"}).exit, 0);
  const Tree before = WithoutLocks(Snapshot(fresh));
  constexpr std::uint64_t kRoomForAFile = 512 * 1024;  // the manager file is larger
  const Outcome run = WaitForSim(StartSim(fresh, {"install-season", "1927", "AL"}, "full", kRoomForAFile));
  EXPECT_EQ(run.exit, 1) << run.err;
  EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("BBManager"), std::string::npos) << run.err;
  for (const auto& [path, bytes] : WithoutLocks(Snapshot(fresh))) {
    if (path.find("/Seasons/") != std::string::npos) {
      EXPECT_TRUE(before.count(path)) << "left: " << path;
    }
  }
  EXPECT_FALSE(fs::exists(fresh / kLeagueDir));
  EXPECT_FALSE(fs::exists(fresh / (std::string(kLeagueDir) + ".installing")));
}

// A first start on a disk too full for the program's data sets up nothing:
// it names the file and the system's reason, and leaves no program file (an
// empty era table would be a damaged one at every later start). With room,
// the next start sets it all up. A program file damaged later names the
// command that puts the program's own copy back, and that command does,
// keeping the damaged one beside it.
TEST_F(OneWriter, AFirstStartOnAFullDiskSetsUpNothingAndADamagedProgramFileCanBePutBack) {
  const fs::path fresh = root_.parent_path() / "fresh";
  fs::create_directories(fresh / "C");
  constexpr std::uint64_t kRoomForAFile = 512 * 1024;  // the era table and the park table are larger
  const Outcome full = WaitForSim(StartSim(fresh, {"summary"}, "full", kRoomForAFile));
  EXPECT_EQ(full.exit, 1) << full.err;
  EXPECT_NE(full.err.find("The program folder C:\\Halvar could not be set up: "), std::string::npos) << full.err;
  EXPECT_NE(full.err.find("(File too large). None of the program's files has been put in place"), std::string::npos)
      << full.err;
  const Tree left = WithoutLocks(Snapshot(fresh));
  EXPECT_TRUE(left.empty()) << left.begin()->first;

  const Outcome started = Sim(fresh, {"summary"});
  EXPECT_EQ(started.exit, 0) << started.err;
  EXPECT_EQ(started.err.find("damaged"), std::string::npos) << started.err;

  const fs::path era = fresh / "C/Halvar/Baseball-Era.dat";
  const std::string whole = Slurp(era);
  {
    std::ofstream cut(era, std::ios::binary | std::ios::trunc);
    cut << "cut";
  }
  const Outcome damaged = Sim(fresh, {"summary"});
  EXPECT_EQ(damaged.exit, 3) << damaged.err;
  EXPECT_NE(damaged.err.find("'halvar-sim restore-program-file Baseball-Era.dat' puts the program's own copy back"),
            std::string::npos)
      << damaged.err;
  const Outcome restored = Sim(fresh, {"restore-program-file", "Baseball-Era.dat"});
  EXPECT_EQ(restored.exit, 0) << restored.err;
  EXPECT_NE(restored.out.find("C:\\Halvar\\Baseball-Era.dat is the program's own copy again; the file as it was is kept "
                              "as C:\\Halvar\\Baseball-Era.dat."),
            std::string::npos)
      << restored.out;
  EXPECT_EQ(Slurp(era), whole);
  const Outcome after = Sim(fresh, {"summary"});
  EXPECT_EQ(after.exit, 0) << after.err;
  EXPECT_EQ(after.err.find("Baseball-Era.dat"), std::string::npos) << after.err;
}

// A program file put back while a file of the league is still damaged: the
// run says what it put back and what is still damaged, and ends with exit code 3.
TEST_F(OneWriter, AProgramFilePutBackBesideADamagedLeagueFileTellsWhatIsStillDamaged) {
  const fs::path era = root_ / "C/Halvar/Baseball-Era.dat";
  const std::string whole = Slurp(era);
  std::ofstream(era, std::ios::binary | std::ios::trunc) << "cut";
  std::ofstream(League() / "Teamdata", std::ios::binary | std::ios::app) << "garbage";
  const Outcome restored = Sim(root_, {"restore-program-file", "Baseball-Era.dat"});
  EXPECT_EQ(restored.exit, 3) << restored.err;
  EXPECT_NE(restored.out.find("C:\\Halvar\\Baseball-Era.dat is the program's own copy again"), std::string::npos)
      << restored.out;
  EXPECT_NE(restored.err.find("Baseball-Era.dat is back, but C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague"
                              "\\Teamdata is still damaged: put back a copy of it"),
            std::string::npos)
      << restored.err;
  EXPECT_EQ(Slurp(era), whole);
}

}  // namespace
}  // namespace halvar::testing
