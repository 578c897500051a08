// A roster move leaves a league every later run opens: on a league a day into
// its season, each move is made by runs of the program of its own, then a new
// run opens the league, checks it and shows the standings, and another plays
// a day; the league's files then tell one count of games played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "mutation/league_figures.h"
#include "mutation/sim_runs.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;

constexpr const char* kLeagueDir = "C/vantrel-data/baseball/Seasons/BB1927AmericanLeague";

struct Move {
  const char* name;
  std::vector<const char*> steps;  // each a run of halvar-sim
  const char* said;                // what the last step prints
  const char* sheet = nullptr;     // a player spreadsheet "in.csv" in the league folder first
};
void PrintTo(const Move& move, std::ostream* out) { *out << move.name; }

class RosterMoveProcess : public ::testing::TestWithParam<Move> {
 protected:
  // The 1927 American League after its first day, made once for the suite.
  static void SetUpTestSuite() {
    std::random_device rd;
    base_ = new fs::path(fs::temp_directory_path() / ("halvar-roster-move-" + std::to_string(rd()) + std::to_string(rd())));
    const fs::path root = *base_ / "first-day" / "drives";
    fs::create_directories(root / "C");
    ready_ = Sim(root, {"install-season", "1927", "AL"}).exit == 0 && Sim(root, {"autoplay", "--days", "1"}).exit == 0;
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(*base_, ec);
    delete base_;
    base_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(ready_);
    root_ = *base_ / GetParam().name / "drives";
    fs::create_directories(root_.parent_path());
    fs::copy(*base_ / "first-day" / "drives", root_, fs::copy_options::recursive);
  }
  fs::path League() const { return root_ / kLeagueDir; }

  static fs::path* base_;
  static bool ready_;
  fs::path root_;
};
fs::path* RosterMoveProcess::base_ = nullptr;
bool RosterMoveProcess::ready_ = false;

TEST_P(RosterMoveProcess, ANewRunOpensTheLeagueAndPlaysADay) {
  const Move& move = GetParam();
  const int playedBefore = PostedIn(League()).played;
  ASSERT_GT(playedBefore, 0);
  if (move.sheet) {
    ASSERT_TRUE(std::ofstream(League() / "in.csv", std::ios::binary) << move.sheet);
  }
  Outcome made;
  for (const char* step : move.steps) {
    made = Sim(root_, CommandWords(step));
    ASSERT_EQ(made.exit, 0) << step << "\n" << made.out << made.err;
  }
  EXPECT_NE(made.out.find(move.said), std::string::npos) << made.out;

  const Outcome check = Sim(root_, {"standings"});
  EXPECT_EQ(check.exit, 0) << check.err;
  EXPECT_EQ(check.err.find("damaged"), std::string::npos) << check.err;
  const Outcome played = Sim(root_, {"autoplay", "--days", "1"});
  EXPECT_EQ(played.exit, 0) << played.err;
  EXPECT_EQ(played.err.find("damaged"), std::string::npos) << played.err;
  const Posted posted = PostedIn(League());
  EXPECT_GT(posted.played, playedBefore);
  ExpectConsistent(posted, posted.played);
}

// The club on the clock of a one-round draft is Boston's; the released
// players are the free agents it picks from.
INSTANTIATE_TEST_SUITE_P(
    Moves, RosterMoveProcess,
    ::testing::Values(
        Move{"Trade", {"trade 1 1 2"}, "traded from Boston to Chicago"},
        Move{"TradeZeroStats", {"trade 5 Ruth 1 --zero-stats"}, "replay statistics set to zero"},
        Move{"Release", {"release 1 1"}, "released to the free agents"},
        Move{"ReleasePlayed", {"release 5 Ruth"}, "his record with the club stays in his place"},
        Move{"Inactivate", {"inactivate 5 Ruth"}, "Babe Ruth made inactive"},
        Move{"Activate", {"inactivate 5 Ruth", "activate 5 Ruth"}, "Babe Ruth made active"},
        Move{"Copy", {"copy-player 5 Ruth"}, "as Babe Ruth(2)"},
        // A copy has played for nobody, so it may be deleted again.
        Move{"DeleteACopy", {"copy-player 5 Ruth", "delete-player 5 Ruth(2)"}, "Babe Ruth(2) deleted"},
        Move{"ImportPlayers",
             {"import-players in.csv"},
             "Total Players Imported: 4",
             "Name-First,Name-Last,Team,Bat-AB\nBabe,Ruth,NYA,540\nArvel,Quintrand,NYA,120\nNed,Zorn,,50\nLou,Gehrig,BOS,584\n"},
        Move{"ReleaseFound", {"release-found --team PHA --yes"}, "released to the free agent pool"},
        Move{"DeleteFound", {"delete-found --team PHA --yes"}, "deleted"},
        Move{"DraftPick",
             {"release 3 30", "draft order --rounds 1", "draft managers --computer none", "draft pick Sewell"},
             "Boston takes Luke Sewell"},
        Move{"DraftRun",
             {"release 2 30", "release 3 30", "draft order --rounds 1", "draft managers --computer all", "draft run"},
             "round 1 pick 2: Chicago takes"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace halvar::testing
