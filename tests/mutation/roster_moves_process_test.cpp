// A roster move leaves a league every later run opens: each move is made by
// one run of the program, then a new run opens the league, checks it and
// plays a day.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "mutation/sim_runs.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;

struct Move {
  const char* name;
  std::vector<std::string> words;
};

class RosterMoveProcess : public ::testing::TestWithParam<Move> {
 protected:
  void SetUp() override {
    std::random_device rd;
    base_ = fs::temp_directory_path() / ("halvar-roster-move-" + std::to_string(rd()) + std::to_string(rd()));
    root_ = base_ / "drives";
    fs::create_directories(root_ / "C");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  fs::path base_, root_;
};

TEST_P(RosterMoveProcess, ANewRunOpensTheLeagueAndPlaysADay) {
  ASSERT_EQ(Sim(root_, {"install-season", "1927", "AL"}).exit, 0);
  const Outcome moved = Sim(root_, GetParam().words);
  ASSERT_EQ(moved.exit, 0) << moved.out << moved.err;

  const Outcome check = Sim(root_, {"standings"});
  EXPECT_EQ(check.exit, 0) << check.err;
  EXPECT_EQ(check.err.find("damaged"), std::string::npos) << check.err;
  const Outcome played = Sim(root_, {"autoplay", "--days", "1"});
  EXPECT_EQ(played.exit, 0) << played.err;
  EXPECT_EQ(played.err.find("damaged"), std::string::npos) << played.err;
}

INSTANTIATE_TEST_SUITE_P(Moves, RosterMoveProcess,
                         ::testing::Values(Move{"Trade", {"trade", "1", "1", "2"}},
                                           Move{"TradeZeroStats", {"trade", "1", "1", "2", "--zero-stats"}},
                                           Move{"Release", {"release", "1", "1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace halvar::testing
