// A seeded game is one game however it is played: with its play-by-play
// printed or not, and stopped part way then resumed by a new run of the
// program or played unbroken. Each play is a run of halvar-sim of its own;
// the finished game's box ("box last") is compared byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "mutation/sim_runs.h"
#include "records/box_play_log_record.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;

constexpr const char* kLeagueFolder = "C/vantrel-data/baseball/Seasons/BB1927AmericanLeague";

// A fresh 1927 American League, installed once and copied for each run.
struct SeededGame {
  const char* name;
  const char* command;  // play-game's words
  const char* said = "";     // a play-by-play line the game must hold
  const char* notSaid = "";  // and one it must not
};
void PrintTo(const SeededGame& game, std::ostream* out) { *out << game.name; }

class SeededGameProcess : public ::testing::TestWithParam<SeededGame> {
 protected:
  static void SetUpTestSuite() {
    std::random_device rd;
    base_ = new fs::path(fs::temp_directory_path() / ("halvar-seeded-game-" + std::to_string(rd()) + std::to_string(rd())));
    fs::create_directories(*base_ / "fresh" / "drives" / "C");
    installed_ = Sim(*base_ / "fresh" / "drives", {"install-season", "1927", "AL"}).exit;
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(*base_, ec);
    delete base_;
    base_ = nullptr;
  }
  void SetUp() override { ASSERT_EQ(installed_, 0); }

  // A copy of the fresh league for one way of playing.
  static fs::path FreshRoot(const std::string& name) {
    const fs::path root = *base_ / name / "drives";
    std::error_code ec;
    fs::remove_all(root.parent_path(), ec);
    fs::create_directories(root.parent_path());
    fs::copy(*base_ / "fresh" / "drives", root, fs::copy_options::recursive);
    return root;
  }
  // The finished game's box, but for the stamp of the moment its run wrote it.
  static std::string LastBox(const fs::path& root) {
    return WithoutBoxStamps(Slurp(root / kLeagueFolder / "Box-Game-Done.BOX"));
  }

  static fs::path* base_;
  static int installed_;
};
fs::path* SeededGameProcess::base_ = nullptr;
int SeededGameProcess::installed_ = -1;

// The lines of a run's output other than the line scores and the runs' last words.
std::vector<std::string> PlayLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  bool lineScore = false;
  for (std::string line; std::getline(in, line);) {
    // The line score's heading (a game stopped in the first inning has one
    // inning in it) and the two sides' lines.
    if (line.starts_with("     1 ") && line.find(" R ") != std::string::npos) lineScore = true;
    else if (lineScore && (line.starts_with("Final after") || line.starts_with("Stopped after"))) lineScore = false;
    else if (!lineScore) lines.push_back(line);
  }
  return lines;
}

// The name a stopped run saved its game under ("" when it says none).
std::string SavedName(const std::string& out) {
  const auto saved = out.rfind("saved as ");
  if (saved == std::string::npos) return {};
  std::string name = out.substr(saved + 9);
  name.erase(name.find_last_not_of("\r\n") + 1);
  return name;
}

// The line score of a run's output: from its heading to the run's last line.
std::string LineScore(const std::string& out) {
  const auto at = out.rfind("     1  2");
  if (at == std::string::npos) return {};
  const auto end = out.find("\nFinal after", at);
  return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

using PrintedOrNot = SeededGameProcess;
using StoppedAndResumed = SeededGameProcess;

TEST_P(PrintedOrNot, PrintingThePlayByPlayLeavesTheSameGame) {
  const SeededGame& game = GetParam();
  const fs::path quiet = FreshRoot("quiet"), printed = FreshRoot("printed");
  const Outcome a = Sim(quiet, CommandWords(game.command));
  const Outcome b = Sim(printed, CommandWords(std::string(game.command) + " --pbp"));
  ASSERT_EQ(a.exit, 0) << a.err;
  ASSERT_EQ(b.exit, 0) << b.err;
  EXPECT_EQ(LineScore(a.out), LineScore(b.out));
  EXPECT_GT(PlayLines(b.out).size(), 50u);  // the plays were printed
  const std::string box = LastBox(quiet);
  EXPECT_FALSE(box.empty());
  EXPECT_TRUE(box == LastBox(printed)) << "the boxes differ";
}

// A resume draws the day's checks of both clubs afresh, so the rest of the
// game is its own; stopped at the same play and resumed by a new run, it is
// the same game each time, and it plays to its end.
TEST_P(StoppedAndResumed, AGameResumedByANewRunPlaysOnTheSameForTheSameStop) {
  const SeededGame& game = GetParam();
  const fs::path whole = FreshRoot("whole");
  const Outcome unbroken = Sim(whole, CommandWords(game.command));
  ASSERT_EQ(unbroken.exit, 0) << unbroken.err;
  const std::vector<std::string> plays = PlayLines(unbroken.out);
  const auto ending = unbroken.out.rfind("Final after ");
  ASSERT_NE(ending, std::string::npos) << unbroken.out;
  const int played = std::stoi(unbroken.out.substr(ending + std::string("Final after ").size()));
  for (int stop = 10; stop < played; stop += 20) {
    SCOPED_TRACE(std::string(game.name) + " stopped after " + std::to_string(stop) + " plays");
    std::vector<std::string> outs, boxes;
    for (const char* run : {"broken", "again"}) {
      const fs::path root = FreshRoot(run);
      const Outcome first = Sim(root, CommandWords(std::string(game.command) + " --stop-after " + std::to_string(stop)));
      ASSERT_EQ(first.exit, 0) << first.err;
      const std::string name = SavedName(first.out);
      ASSERT_FALSE(name.empty()) << first.out;
      // Up to the stop, the unbroken game's plays.
      const std::vector<std::string> before = PlayLines(first.out);
      ASSERT_LE(before.size(), plays.size());
      EXPECT_TRUE(std::equal(before.begin(), before.end(), plays.begin()));
      // A seeded resume (Sim seeds every run) takes the stream up where the save left it.
      const Outcome rest = Sim(root, {"resume-game", name, "--pbp"});
      ASSERT_EQ(rest.exit, 0) << rest.err;
      EXPECT_NE(rest.out.find("Final after "), std::string::npos) << rest.out;
      outs.push_back(rest.out);
      boxes.push_back(LastBox(root));
      EXPECT_FALSE(boxes.back().empty());
    }
    EXPECT_EQ(outs[0], outs[1]);
    EXPECT_TRUE(boxes[0] == boxes[1]) << "the boxes differ";
  }
}

// Resumed without a seed, a saved game draws on from the run's own clock
// seed: two copies of it resumed alike play on differently, not the saved
// run's stream wound back.
using ResumedUnseeded = SeededGameProcess;

TEST_P(ResumedUnseeded, TwoCopiesResumedPlayOnEachItsOwnWay) {
  const SeededGame& game = GetParam();
  const fs::path first = FreshRoot("unseeded-a");
  const Outcome stopped = Sim(first, CommandWords(game.command));
  ASSERT_EQ(stopped.exit, 0) << stopped.err;
  const std::string name = SavedName(stopped.out);
  ASSERT_FALSE(name.empty()) << stopped.out;
  const fs::path second = *base_ / "unseeded-b" / "drives";
  fs::remove_all(second.parent_path());
  fs::create_directories(second.parent_path());
  fs::copy(first, second, fs::copy_options::recursive);
  const Outcome a = UnseededSim(first, {"resume-game", name, "--pbp"});
  const Outcome b = UnseededSim(second, {"resume-game", name, "--pbp"});
  ASSERT_EQ(a.exit, 0) << a.err;
  ASSERT_EQ(b.exit, 0) << b.err;
  EXPECT_NE(PlayLines(a.out), PlayLines(b.out));
}

// A resumed game's end is one commit: the emptied save, the report and the
// finished game's box go together or not at all. A run whose end cannot be
// written (no file may grow past the box's length) fails and leaves the game
// to resume; one that can ends it whole.
using ResumedEnd = SeededGameProcess;

TEST_P(ResumedEnd, TheEndIsWrittenWholeOrTheGameStaysToResume) {
  const fs::path unbroken = FreshRoot("resumed-end-unbroken");
  const Outcome whole = Sim(unbroken, CommandWords(GetParam().command));
  ASSERT_EQ(whole.exit, 0) << whole.err;
  const auto ending = whole.out.rfind("Final after ");
  ASSERT_NE(ending, std::string::npos) << whole.out;
  const int played = std::stoi(whole.out.substr(ending + std::string("Final after ").size()));
  // Saved before its last play, which then ends it.
  const fs::path root = FreshRoot("resumed-end");
  const Outcome stopped = Sim(root, CommandWords(std::string(GetParam().command) + " --stop-after " + std::to_string(played - 1)));
  ASSERT_EQ(stopped.exit, 0) << stopped.err;
  const std::string name = SavedName(stopped.out);
  ASSERT_FALSE(name.empty()) << stopped.out;
  const fs::path league = root / kLeagueFolder;
  const Tree before = WithoutLocks(Snapshot(root));
  constexpr std::uint64_t kShortOfABox = 180000 - 1;
  const Outcome cut = WaitForSim(StartSim(root, {"resume-game", name}, "resumed-end", kShortOfABox));
  EXPECT_NE(cut.exit, 0) << cut.out;
  EXPECT_EQ(cut.out.find("Final after "), std::string::npos) << cut.out;
  // Nothing of the end is there; the game is listed and resumed to its end.
  EXPECT_FALSE(fs::exists(league / "Box-Game-Done.BOX"));
  EXPECT_TRUE(WithoutLocks(Snapshot(root)) == before);
  const Outcome listed = Sim(root, {"saved-games"});
  EXPECT_NE(listed.out.find(name), std::string::npos) << listed.out;
  const Outcome ended = Sim(root, {"resume-game", name});
  EXPECT_EQ(ended.exit, 0) << ended.err;
  // (The day's form is drawn afresh at a resume, so the plays to the end are its own.)
  EXPECT_NE(ended.out.find("Final after "), std::string::npos) << ended.out;
  EXPECT_FALSE(LastBox(root).empty());
  EXPECT_NE(Sim(root, {"saved-games"}).out.find("No saved games."), std::string::npos);
}

// A saved game whose file or state file is cut or missing is named and left
// as it is: nothing is resumed or written, and the run ends with the code of a
// damaged file. A save of an older build, which kept no state file, resumes
// from its box alone.
using DamagedSave = SeededGameProcess;

TEST_P(DamagedSave, ACutSaveOrStateFileIsNamedAndNothingIsWritten) {
  const fs::path root = FreshRoot("damaged-save");
  const Outcome stopped = Sim(root, CommandWords(GetParam().command));
  ASSERT_EQ(stopped.exit, 0) << stopped.err;
  const std::string name = SavedName(stopped.out);
  ASSERT_FALSE(name.empty()) << stopped.out;
  const std::string state = name.substr(0, name.size() - 4) + ".hst";
  const fs::path league = root / kLeagueFolder;
  const Tree whole = WithoutLocks(Snapshot(root));
  struct Case {
    std::string file;
    std::uintmax_t keep;
    std::string message;
  };
  const Case cases[] = {
      {state, 1000000, "The state file " + state + " of the saved game " + name + " is damaged and has been left as it is"},
      {state, 0, "The state file " + state + " of the saved game " + name + " is damaged and has been left as it is"},
      {name, 100000, "The saved game " + name + " is damaged and cannot be resumed"},
      {name, 500, "The saved game " + name + " is damaged and cannot be resumed: it holds 500 bytes."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " cut to " + std::to_string(c.keep));
    fs::resize_file(league / c.file, c.keep);
    const Tree before = WithoutLocks(Snapshot(root));
    const Outcome run = Sim(root, {"resume-game", name});
    EXPECT_EQ(run.exit, 3) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(WithoutLocks(Snapshot(root)) == before);
    const std::string bytes = whole.at(std::string(kLeagueFolder) + "/" + c.file);
    std::ofstream(league / c.file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  fs::remove(league / state);
  const Tree withoutState = WithoutLocks(Snapshot(root));
  const Outcome missing = Sim(root, {"resume-game", name});
  EXPECT_EQ(missing.exit, 3) << missing.err;
  EXPECT_NE(missing.err.find("The state file " + state + " of the saved game " + name + " is missing"), std::string::npos)
      << missing.err;
  EXPECT_EQ(missing.out.find("Final after "), std::string::npos) << missing.out;
  EXPECT_TRUE(WithoutLocks(Snapshot(root)) == withoutState);
  // An older save: no state file, and no mark that one was written with it.
  {
    std::fstream saved(league / name, std::ios::binary | std::ios::in | std::ios::out);
    saved.seekp(static_cast<std::streamoff>(5 * records::box_file::kRecordLength + records::saved_game_spare::StateKept.offset));
    saved.put('\0');
  }
  const Outcome fromTheBox = Sim(root, {"resume-game", name});
  EXPECT_EQ(fromTheBox.exit, 0) << fromTheBox.err;
  EXPECT_NE(fromTheBox.out.find("Final after "), std::string::npos) << fromTheBox.out;
}

// The seeded game's play-by-play holds the line `said` and not `notSaid`
// (trailing blanks aside).
void ExpectSaidAndNotSaid(const SeededGame& game, const fs::path& root) {
  const Outcome run = Sim(root, CommandWords(game.command));
  ASSERT_EQ(run.exit, 0) << run.err;
  const std::vector<std::string> lines = PlayLines(run.out);
  const auto holds = [&lines](const std::string& text) {
    return std::ranges::any_of(lines, [&](const std::string& l) { return l.substr(0, l.find_last_not_of(' ') + 1) == text; });
  };
  EXPECT_TRUE(holds(game.said)) << run.out;
  EXPECT_FALSE(holds(game.notSaid)) << run.out;
}

// The lines before a pinch hitter's first pitch (a pitcher's spot batted for
// in quick play, the new man bunting) name him, not the man who batted before
// him, whose match-up the chances would still hold.
using PinchHitterNamed = SeededGameProcess;

TEST_P(PinchHitterNamed, TheLinesOfHisFirstPitchNameThePinchHitter) { ExpectSaidAndNotSaid(GetParam(), FreshRoot("pinch")); }

// A throw to a base before the next man's first pitch, with the bunt on, names
// him squaring, not the man just put on base before him.
using NextBatterNamed = SeededGameProcess;

TEST_P(NextBatterNamed, TheBuntLineBeforeHisFirstPitchNamesTheManAtThePlate) {
  ExpectSaidAndNotSaid(GetParam(), FreshRoot("next-batter"));
}

// A line of more than the 60 characters a play line keeps is printed whole,
// not cut after its 60th.
using LongLinePrinted = SeededGameProcess;

TEST_P(LongLinePrinted, ALineLongerThanSixtyCharactersIsPrintedWhole) {
  EXPECT_GT(std::string(GetParam().said).size(), 60u);
  ExpectSaidAndNotSaid(GetParam(), FreshRoot("long-line"));
}

const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Games, PrintedOrNot,
                         ::testing::Values(SeededGame{"RainedOut", "play-game 1 4 --seed 8"},  // after five innings either way
                                           SeededGame{"ComputerBoth", "play-game 2 3 --seed 3"},
                                           SeededGame{"ComputerBothAgain", "play-game 6 5 --seed 21"},
                                           SeededGame{"PersonHome", "play-game 1 2 --seed 5 --manage home"},
                                           SeededGame{"PersonVisitor", "play-game 7 8 --seed 2 --manage visitor"}),
                         kCaseName);

INSTANTIATE_TEST_SUITE_P(Games, PinchHitterNamed,
                         ::testing::Values(SeededGame{"McManusAfterWarner", "play-game 8 4 --seed 247 --pbp",
                                                      "McManus squares to bunt", "Warner squares to bunt"},
                                           SeededGame{"RubleAfterWarner", "play-game 8 4 --seed 214 --pbp",
                                                      "Ruble squares to bunt", "Warner squares to bunt"}),
                         kCaseName);

INSTANTIATE_TEST_SUITE_P(Games, NextBatterNamed,
                         ::testing::Values(SeededGame{"AfterASingle", "play-game 1 2 --seed 39 --pbp",
                                                      "Barrett squares to bunt", "Metzler squares to bunt"}),
                         kCaseName);

INSTANTIATE_TEST_SUITE_P(Games, ResumedUnseeded,
                         ::testing::Values(SeededGame{"NewYorkAtBoston", "play-game NYA BOS --manage home --stop-after 40"}),
                         kCaseName);

INSTANTIATE_TEST_SUITE_P(Games, ResumedEnd,
                         ::testing::Values(SeededGame{"NewYorkAtBoston", "play-game NYA BOS --manage home"}),
                         kCaseName);

INSTANTIATE_TEST_SUITE_P(Games, DamagedSave,
                         ::testing::Values(SeededGame{"NewYorkAtBoston", "play-game NYA BOS --manage home --stop-after 40"}),
                         kCaseName);

INSTANTIATE_TEST_SUITE_P(Games, LongLinePrinted,
                         ::testing::Values(SeededGame{"AGrounderBetweenTheBasemen", "play-game 6 5 --seed 329 --pbp",
                                                      "Combs hits a ground ball between the first and second basemen",
                                                      "Combs hits a ground ball between the first and second baseme"}),
                         kCaseName);

INSTANTIATE_TEST_SUITE_P(Games, StoppedAndResumed,
                         ::testing::Values(SeededGame{"BostonAtChicago", "play-game 1 2 --seed 5 --manage home --pbp"},
                                           SeededGame{"DetroitAtCleveland", "play-game 4 3 --seed 7 --manage visitor --pbp"}),
                         kCaseName);

}  // namespace
}  // namespace halvar::testing
