// Seeded games as the announcer tells them: his recall of a batter's earlier
// ground out names the fielder who took it ("grounded out to third in the
// 4th"), as the fly, pop and line outs name theirs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "season/setup/off_schedule_game.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

struct Recalls {
  int named = 0;
  std::string unnamed;
};
Recalls gRecalls;

// A recall line of a ground out: "grounded out" or "grounded" and then the
// fielder, or straight on to when it was ("in the 4th", "last time up" ...).
void CountGroundOutRecalls() {
  const auto& g = engine::TheGame();
  for (int n = 1; n <= g.PlayLineCount; ++n) {
    const std::string_view text = g.PlayLines[static_cast<std::size_t>(n)].Text;
    for (std::string_view verb : {"grounded out ", "grounded "}) {
      const std::size_t at = text.find(verb);
      if (at == std::string_view::npos) continue;
      const std::string_view rest = text.substr(at + verb.size());
      // "grounded in the hole" tells the ball's way on the play itself.
      if (rest.starts_with("in the hole")) break;
      if (rest.starts_with("to ")) ++gRecalls.named;
      else if (rest.starts_with("in the ") || rest.starts_with("earlier ") || rest.starts_with("last ") ||
               rest.starts_with("his last"))
        gRecalls.unnamed += std::string(text) + "\n";
      break;
    }
  }
}

TEST(EarlierAtBatsRunTest, AGroundOutIsRecalledWithItsFielder) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  gRecalls = {};
  for (int seed = 25; seed <= 36; ++seed) {
    formulas::SeedRandom(static_cast<std::uint64_t>(seed));
    ASSERT_TRUE(SetUpOffScheduleGame({.visitor = 1 + seed % 8, .home = 1 + (seed + 3) % 8}).Ok());
    ASSERT_GT(engine::PlayHeadlessGame(5000, &CountGroundOutRecalls), 0) << "seed " << seed;
  }
  EXPECT_EQ(gRecalls.unnamed, "");
  EXPECT_GT(gRecalls.named, 0) << "the seeds' games recall ground outs";
}

}  // namespace
}  // namespace halvar::season
