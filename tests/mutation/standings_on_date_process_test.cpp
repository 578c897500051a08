// `league-report standings --date M/D` in a process of its own: every column
// of a past date is that date's, its splits against left- and right-handed
// starters, in one-run and in extra-inning games worked out from the boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "mutation/sim_runs.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;

constexpr const char* kLeagueDir = "C/vantrel-data/baseball/Seasons/BB1927AmericanLeague";

// The won-lost pairs of a club's row ("5-3"), in their order: the last ten,
// home, road, division, then vsL, vsR, one-run and extra innings when shown.
struct Row {
  std::vector<std::pair<int, int>> pairs;
  int wins = 0, losses = 0;
};

std::map<std::string, Row> Rows(const std::string& report) {
  std::map<std::string, Row> rows;
  std::istringstream in(report);
  const std::regex row(R"(^(?:x-|  )([A-Z][A-Za-z. ]+?)\s+(\d+)\s+(\d+)\s+\d?\.\d{3})");
  const std::regex pair(R"((?:^|\s)(\d+)-(\d+))");
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    Row r;
    r.wins = std::stoi(m[2]);
    r.losses = std::stoi(m[3]);
    for (auto it = std::sregex_iterator(line.begin(), line.end(), pair); it != std::sregex_iterator(); ++it)
      r.pairs.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
    rows[m[1]] = r;
  }
  return rows;
}

class StandingsOnDate : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    base_ = fs::temp_directory_path() / ("halvar-standings-date-" + std::to_string(rd()) + std::to_string(rd()));
    root_ = base_ / "drives";
    fs::create_directories(root_ / "C");
    ASSERT_EQ(Sim(root_, {"install-season", "1927", "AL"}).exit, 0);
    ASSERT_EQ(Sim(root_, {"autoplay", "--days", "8"}).exit, 0);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  std::map<std::string, Row> Report(const std::vector<std::string>& date) {
    std::vector<std::string> words = {"league-report", "standings"};
    words.insert(words.end(), date.begin(), date.end());
    const Outcome run = Sim(root_, words);
    EXPECT_EQ(run.exit, 0) << run.err;
    return Rows(run.out);
  }
  fs::path base_, root_;
};

TEST_F(StandingsOnDate, APastDatesSplitsAreThatDatesFromTheBoxes) {
  const auto today = Report({});
  const auto end = Report({"--date", "12/31"});
  const auto early = Report({"--date", "4/14"});
  ASSERT_EQ(today.size(), 8u);
  ASSERT_EQ(end.size(), 8u);
  ASSERT_EQ(early.size(), 8u);
  bool anyDiffers = false;
  for (const auto& [club, now] : today) {
    SCOPED_TRACE(club);
    ASSERT_EQ(now.pairs.size(), 8u);
    // Once every game is in, the boxes give the running totals the posting kept.
    ASSERT_EQ(end.at(club).pairs.size(), 8u);
    for (std::size_t k = 4; k < 8; ++k) EXPECT_EQ(end.at(club).pairs[k], now.pairs[k]) << "column " << k;
    // Every 1927 starter throws with one arm: vsL and vsR make up the date's won-lost.
    const Row& then = early.at(club);
    ASSERT_EQ(then.pairs.size(), 8u);
    EXPECT_EQ(then.pairs[4].first + then.pairs[5].first, then.wins);
    EXPECT_EQ(then.pairs[4].second + then.pairs[5].second, then.losses);
    EXPECT_LT(then.wins + then.losses, now.wins + now.losses);
    for (std::size_t k = 4; k < 8; ++k) anyDiffers = anyDiffers || then.pairs[k] != now.pairs[k];
  }
  EXPECT_TRUE(anyDiffers) << "the early date shows today's splits";
}

// A club with a game whose box is gone shows its splits empty, never today's;
// the other clubs keep theirs.
TEST_F(StandingsOnDate, AGameWithoutItsBoxLeavesItsClubsSplitsEmpty) {
  const auto before = Report({"--date", "4/14"});
  const fs::path box = root_ / kLeagueDir / "BOX1.BOX";
  ASSERT_TRUE(fs::exists(box));
  fs::remove(box);
  const auto after = Report({"--date", "4/14"});
  ASSERT_EQ(after.size(), 8u);
  int empty = 0;
  for (const auto& [club, row] : after) {
    SCOPED_TRACE(club);
    EXPECT_EQ(row.wins, before.at(club).wins);
    if (row.pairs.size() == 4) {
      ++empty;
    } else {
      EXPECT_EQ(row.pairs, before.at(club).pairs);
    }
  }
  EXPECT_EQ(empty, 2) << "the first game's two clubs";
}

}  // namespace
}  // namespace halvar::testing
