// A season imported from the public data and its game logs, rated with the
// program's own data: the historical fielding table's corrections need a main
// position in the field, so a pure pitcher it names for holding runners shows
// the hold rating derived from his figures on his card. Skipped without
// ../shared/data.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "mutation/sim_runs.h"
#include "support/temp_drive.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;

// The rating a card's line "Hold   N" gives; -1 without one.
int HoldOnCard(const std::string& card) {
  std::istringstream in(card);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("Hold ")) continue;
    return std::stoi(line.substr(5));
  }
  return -1;
}

TEST(ImportedSeasonRatings, APurePitcherTheFieldingTableNamesKeepsHisDerivedHold) {
  const fs::path shared = SharedData();
  if (shared.empty()) GTEST_SKIP() << "no ../shared/data folder: the season cannot be imported";
  std::random_device rd;
  const fs::path base = fs::temp_directory_path() / ("halvar-imported-ratings-" + std::to_string(rd()));
  const fs::path root = base / "drives";
  fs::create_directories(root / "C");
  const Outcome imported = Sim(root, {"import-season", "--pubdb", (shared / "pubdb").string(), "--schedules",
                                      (shared / "schedules").string(), "--gamelogs", (shared / "gamelogs").string(),
                                      "1927", "AL"});
  ASSERT_EQ(imported.exit, 0) << imported.err;
  const Outcome card = Sim(root, {"card", "WS1", "Johnson", "--page", "fielding"});
  ASSERT_EQ(card.exit, 0) << card.err;
  // Walter Johnson pitched and played nowhere else in 1927.
  const int hold = HoldOnCard(card.out);
  EXPECT_GE(hold, 0) << card.out;
  EXPECT_LT(hold, 10) << card.out;
  std::error_code ec;
  fs::remove_all(base, ec);
}

}  // namespace
}  // namespace halvar::testing
