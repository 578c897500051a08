// What the posting keeps and the reports print, each step a run of its own on
// the bundled 1927 American League after ten seeded days of play.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "mutation/sim_runs.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;

class PostedFigures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::random_device rd;
    base_ = new fs::path(fs::temp_directory_path() / ("halvar-posted-figures-" + std::to_string(rd()) + std::to_string(rd())));
    const fs::path root = *base_ / "played";
    fs::create_directories(root / "C");
    for (const char* step : {"install-season 1927 AL", "autoplay --days 10 --seed 5"}) {
      const Outcome o = Sim(root, CommandWords(step));
      ASSERT_EQ(o.exit, 0) << step << "\n" << o.err;
    }
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(*base_, ec);
    delete base_;
  }
  // Each test plays on its own copy of the played league.
  void SetUp() override {
    root_ = *base_ / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::copy(*base_ / "played", root_, fs::copy_options::recursive);
  }
  Outcome Run(const std::string& command) { return Sim(root_, CommandWords(command)); }
  fs::path League() const { return root_ / "C/vantrel-data/baseball/Seasons/BB1927AmericanLeague"; }

  static fs::path* base_;
  fs::path root_;
};
fs::path* PostedFigures::base_ = nullptr;

TEST_F(PostedFigures, ASynchronizedLeaguesCardsShowWhatTheyShowedBefore) {
  const std::vector<std::string> cards = {"card NYA Lazzeri --page batting", "card NYA Gehrig --page batting",
                                          "card PHA Cochrane --page fielding", "card NYA Lazzeri --page fielding"};
  std::vector<std::string> before;
  for (const std::string& c : cards) before.push_back(Run(c).out);
  ASSERT_NE(before[0].find("Long Home Run     338"), std::string::npos) << before[0];
  const Outcome sync = Run("synchronize");
  ASSERT_EQ(sync.exit, 0) << sync.err;
  for (std::size_t k = 0; k < cards.size(); ++k) EXPECT_EQ(Run(cards[k]).out, before[k]) << cards[k];
}

}  // namespace
}  // namespace halvar::testing
