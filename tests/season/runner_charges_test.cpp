// Seeded games followed play by play: a runner stays charged to the pitcher
// who put him on base for as long as he stays on base, whoever pitches when
// he moves up or scores, so the box charges each run to the right pitcher.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "season/setup/off_schedule_game.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

struct Follow {
  int inning = 0, side = 0;
  std::map<int, int> charged;  // runner: his pitcher when first seen on base
  // With the bases loaded: each runner's neighbour's charge a base ahead, and
  // the outs and runs then; a force at home passes the charges back.
  std::map<int, int> ahead;
  int loadedOuts = -1, loadedRuns = -1;
  int checked = 0, moved = 0, pitchingChanges = 0, lastPitcher = 0;
  std::string faults;
};
Follow gFollow;

void FollowRunners() {
  const auto& g = engine::TheGame();
  Follow& f = gFollow;
  if (g.Inning != f.inning || g.BattingSide != f.side) {
    f.inning = g.Inning;
    f.side = g.BattingSide;
    f.charged.clear();
    f.ahead.clear();
    f.loadedOuts = f.loadedRuns = -1;
  }
  const int pitcher = g.FieldersByPosition[static_cast<std::size_t>(g.FieldingSide)][1];
  if (f.lastPitcher != 0 && pitcher != f.lastPitcher) ++f.pitchingChanges;
  f.lastPitcher = pitcher;
  std::map<int, int> now;
  for (int base = 1; base <= 3; ++base) {
    const int runner = g.RunnerOnBase[static_cast<std::size_t>(base)];
    if (runner <= 0) continue;
    const int charged = g.ChargedPitcher[static_cast<std::size_t>(base)];
    now[runner] = charged;
    const auto was = f.charged.find(runner);
    if (was == f.charged.end()) continue;
    ++f.checked;
    // A force out passes the charge of the runner put out to the one who took
    // his base, as the scoring rules have it.
    const auto front = f.ahead.find(runner);
    const bool forcedAtHome = g.Outs > f.loadedOuts && g.RunsBySide[static_cast<std::size_t>(g.BattingSide)] == f.loadedRuns;
    const bool forcedAlong = forcedAtHome && front != f.ahead.end() && front->second == charged;
    if (was->second != charged && !forcedAlong)
      f.faults += "inning " + std::to_string(g.Inning) + ": runner " + std::to_string(runner) + " went from pitcher " +
                  std::to_string(was->second) + " to " + std::to_string(charged) + " on " +
                  std::string(engine::ResultCodeWord(g.ResultCode)) + "\n";
  }
  // Runners still on base keep the charge they had when first seen, or the
  // one a force out passed to them.
  for (auto& [runner, charged] : now) {
    const auto was = f.charged.find(runner);
    const auto front = f.ahead.find(runner);
    const bool forcedAtHome = g.Outs > f.loadedOuts && g.RunsBySide[static_cast<std::size_t>(g.BattingSide)] == f.loadedRuns;
    if (was != f.charged.end() && !(forcedAtHome && front != f.ahead.end() && front->second == charged))
      charged = was->second;
  }
  f.charged = std::move(now);
  f.ahead.clear();
  f.loadedOuts = f.loadedRuns = -1;
  if (g.RunnerOnBase[1] > 0 && g.RunnerOnBase[2] > 0 && g.RunnerOnBase[3] > 0) {
    for (int base = 1; base <= 2; ++base)
      f.ahead[g.RunnerOnBase[static_cast<std::size_t>(base)]] = g.ChargedPitcher[static_cast<std::size_t>(base + 1)];
    f.loadedOuts = g.Outs;
    f.loadedRuns = g.RunsBySide[static_cast<std::size_t>(g.BattingSide)];
  }
}

TEST(RunnerChargesTest, ARunnerStaysHisPitchersWhoeverPitchesWhenHeScores) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  gFollow = {};
  int games = 0;
  for (int visitor = 1; visitor <= 8; ++visitor)
    for (int home = 1; home <= 8; ++home) {
      if (visitor == home) continue;
      formulas::SeedRandom(static_cast<std::uint64_t>(100 * visitor + home));
      ASSERT_TRUE(SetUpOffScheduleGame({.visitor = visitor, .home = home}).Ok());
      gFollow.inning = 0;
      gFollow.lastPitcher = 0;
      ASSERT_GT(engine::PlayHeadlessGame(5000, &FollowRunners), 0);
      ++games;
      // Every run is some pitcher's, and none of them earned more than he allowed.
      const auto& g = engine::TheGame();
      for (int side = 1; side <= 2; ++side) {
        int runs = 0;
        for (int place = 1; place <= 100; ++place) {
          const auto line = league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(place)]
                                .Pitching(records::stat_set::kGame);
          runs += line.Get(records::pitching_line::RunsAllowed);
          EXPECT_LE(line.Get(records::pitching_line::EarnedRuns), line.Get(records::pitching_line::RunsAllowed))
              << "visitor " << visitor << " home " << home << " side " << side << " place " << place;
        }
        EXPECT_EQ(runs, g.RunsBySide[static_cast<std::size_t>(3 - side)])
            << "visitor " << visitor << " home " << home << ": the runs charged to side " << side << "'s pitchers";
      }
    }
  EXPECT_EQ(gFollow.faults, "");
  EXPECT_GT(gFollow.checked, 20 * games) << "runners followed from play to play";
  EXPECT_GT(gFollow.pitchingChanges, games) << "relievers came in with runners to follow";
}

}  // namespace
}  // namespace halvar::season
