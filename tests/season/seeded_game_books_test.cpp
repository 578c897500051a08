// Three hundred seeded computer games of a season without the designated
// hitter and of one with it and replay reviews, followed play by play: the count and
// the outs stay in range, no runner stands on two bases, a runner who had to
// leave the game (hurt on the play) never stays on base past the play, and
// at the end the batters' runs and hits are the line score's.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "season/setup/off_schedule_game.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

namespace bl = records::batting_line;

struct Books {
  std::map<std::string, int> faults;
  std::string first;  // the first play of each kind of fault
  int game = 0, plays = 0, hurt = 0;
  void Fault(const std::string& what) {
    if (faults[what]++ == 0)
      first += what + " (game " + std::to_string(game) + ", " +
               std::string(engine::ResultCodeWord(engine::TheGame().ResultCode)) + ")\n";
  }
};
Books gBooks;

std::size_t Z(int n) { return static_cast<std::size_t>(n); }

void AfterEachPlay() {
  const auto& g = engine::TheGame();
  Books& b = gBooks;
  ++b.plays;
  if (!g.InjuryBanner.empty()) ++b.hurt;
  if (!g.GameOver && (g.Outs < 0 || g.Outs > 2)) b.Fault("outs out of range");
  // After the last play the count, like the outs, is the final pitch's (strike
  // three on a steal stands at 3).
  if (!g.GameOver && (g.Balls < 0 || g.Balls > 3 || g.Strikes < 0 || g.Strikes > 2)) b.Fault("count out of range");
  std::set<int> onBase;
  for (int base = 1; base <= 3; ++base) {
    const int runner = g.RunnerOnBase[Z(base)];
    // After a third-out force a base left occupied holds a mark, no player.
    if (runner <= 0 || runner > engine::kLineupPlayers) continue;
    if (!onBase.insert(runner).second) b.Fault("a runner on two bases");
    if (league::TeamLoader().OutOfGame[Z(g.BattingSide)][Z(runner)] == 1)
      b.Fault("a runner out of the game left on base");
  }
  for (int side = 1; side <= 2; ++side) {
    int runs = 0;
    for (int inning = 0; inning <= engine::kMaxInnings; ++inning) runs += g.RunsByInning[Z(side)][Z(inning)];
    if (runs != g.RunsBySide[Z(side)]) b.Fault("the innings' runs are not the side's");
  }
}

void AtTheEnd() {
  const auto& g = engine::TheGame();
  for (int side = 1; side <= 2; ++side) {
    int runs = 0, hits = 0, runsBattedIn = 0, lineHits = 0;
    for (int place = 1; place <= 100; ++place) {
      const auto& p = league::TeamLoader().GamePlayers[Z(side)][Z(place)];
      runs += p.BattingExtra(records::stat_set::kGame).Get(records::batting_extras::Runs);
      hits += p.BattingBothHands(records::stat_set::kGame, bl::Hits);
      runsBattedIn += p.BattingBothHands(records::stat_set::kGame, bl::RunsBattedIn);
    }
    for (int inning = 0; inning <= engine::kMaxInnings; ++inning) lineHits += g.HitsByInning[Z(side)][Z(inning)];
    if (runs != g.RunsBySide[Z(side)]) gBooks.Fault("the batters' runs are not the side's");
    if (hits != lineHits) gBooks.Fault("the batters' hits are not the line score's");
    if (runsBattedIn > g.RunsBySide[Z(side)]) gBooks.Fault("more runs batted in than runs");
  }
}

// A season without the designated hitter and one with it and replay reviews.
class SeededGameBooksTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SeededGameBooksTest, EveryPlayKeepsTheGamesBooks) {
  testing::SeasonGame season{GetParam(), "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  // The season's clubs by number (1927: 1 to 8; 2019: by divisions of five).
  const std::vector<int> clubs = std::string(GetParam()) == "2019"
                                     ? std::vector<int>{1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25}
                                     : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8};
  const int n = static_cast<int>(clubs.size());
  gBooks = {};
  for (int seed = 1; seed <= 300; ++seed) {
    const int visitor = clubs[Z(seed % n)];
    int home = clubs[Z((seed / n + seed + 1) % n)];
    if (home == visitor) home = clubs[Z((seed + 4) % n)];
    gBooks.game = seed;
    formulas::SeedRandom(static_cast<std::uint64_t>(seed));
    ASSERT_TRUE(SetUpOffScheduleGame({.visitor = visitor, .home = home}).Ok()) << seed;
    ASSERT_GT(engine::PlayHeadlessGame(5000, &AfterEachPlay), 0) << seed;
    AtTheEnd();
  }
  std::string faults;
  for (const auto& [what, times] : gBooks.faults) faults += what + ": " + std::to_string(times) + "\n";
  EXPECT_EQ(faults, "") << gBooks.first;
  EXPECT_GT(gBooks.hurt, 5) << "players were hurt on plays in " << gBooks.plays << " plays";
}

INSTANTIATE_TEST_SUITE_P(Seasons, SeededGameBooksTest, ::testing::Values("1927", "2019"));

}  // namespace
}  // namespace halvar::season
