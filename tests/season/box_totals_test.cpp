// A seeded stretch of the bundled 1927 American League played and posted as
// the autoplay does, every stored box read back: each must add up batter by
// batter and side by side, and name the game's most valuable player.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/basic.h"
#include "records/box_summary_record.h"
#include "season/box/box_file.h"
#include "season/box/box_state.h"
#include "season/box/stored_game.h"
#include "support/seeded_season_run.h"

namespace halvar::season {
namespace {

namespace bs = records::box_summary;
namespace bb = records::box_batting;
namespace bx = records::box_extras;
namespace bp = records::box_pitching;
namespace bf = records::box_fielding;
using records::box_file::kBoxPlayers;
using records::box_file::kRunInnings;

// About a month: each fault this caught shows in it more than once (an at bat
// skipped after one of the other side's batter of the same roster place, the
// runners left in a game's last half-inning, a sacrifice credited again on a
// pickoff throw).
constexpr int kDays = 30;

// One side's figures of a stored game, summed over its box players.
struct SideFigures {
  int plateAppearances = 0;  // at bats, walks, hit batters, sacrifices and catcher's interference
  int runs = 0;              // the batters' runs
  int putouts = 0;           // its fielders' putouts
  int pitchersOuts = 0;      // the outs its pitchers are credited with
};

SideFigures FiguresOf(const records::BoxSummaryRecord& s, int side, const std::string& game) {
  SideFigures f;
  for (int n = 1; n <= kBoxPlayers; ++n) {
    if (s.Get(bs::BoxPlayerRecordNumbers(n, side)) == 0) continue;
    int atBats = 0, hits = 0;
    for (int hand = 1; hand <= 2; ++hand) {
      const auto b = s.GameBatting(n, side, hand);
      atBats += b.Get(bb::AtBats);
      hits += b.Get(bb::Hits);
      f.plateAppearances += b.Get(bb::AtBats) + b.Get(bb::Walks) + b.Get(bb::HitByPitch) + b.Get(bb::SacrificeHits) +
                            b.Get(bb::SacrificeFlies);
    }
    f.plateAppearances += s.Get(bs::ReachedOnInterference(n, side));
    EXPECT_GE(atBats, hits) << game << ", side " << side << ", box player " << n;
    f.runs += s.GameBattingExtras(n, side).Get(bx::Runs);
    f.pitchersOuts += s.GamePitching(n, side).Get(bp::OutsPitched);
    for (int position = 1; position <= 9; ++position) f.putouts += s.GameFielding(n, side, position).Get(bf::Putouts);
  }
  return f;
}

using BoxTotalsTest = testing::SeededSeasonRun<kDays>;

// The box proof: every batter who came up is out, scored or was left on
// base; the line score holds the batters' runs; the pitchers' outs are the
// fielders' putouts. A batter never has more hits than at bats.
TEST_F(BoxTotalsTest, EveryStoredBoxAddsUp) {
  for (int game = 1; game <= report_.gamesPlayed; ++game) {
    const std::string name = "BOX" + std::to_string(game);
    BoxState box;
    ASSERT_EQ(ReadBoxFile(LeagueGameBox(game), box).fault, BoxFileFault::None) << name;
    const auto& s = box.BoxSummary;
    const SideFigures sides[3] = {{}, FiguresOf(s, 1, name), FiguresOf(s, 2, name)};
    for (int side = 1; side <= 2; ++side) {
      SCOPED_TRACE(name + ", side " + std::to_string(side));
      const SideFigures& bat = sides[side];
      const SideFigures& field = sides[3 - side];
      const int runs = s.Get(bs::Runs(side));
      EXPECT_EQ(bat.plateAppearances, runs + s.Get(bs::LeftOnBase(side)) + field.putouts);
      int lineScore = 0;
      for (int inning = 1; inning <= kRunInnings; ++inning) lineScore += s.Get(bs::RunsByInning(inning, side));
      EXPECT_EQ(lineScore, runs);
      EXPECT_EQ(bat.runs, runs);
      EXPECT_EQ(bat.pitchersOuts, bat.putouts);
    }
  }
}

// The choice of the game's most valuable player is what the box shows.
TEST_F(BoxTotalsTest, EveryBoxNamesTheGamesMostValuablePlayer) {
  for (int game = 1; game <= report_.gamesPlayed; ++game) {
    const auto shown = ShowStoredGame(game, StoredReport::BoxScore);
    ASSERT_TRUE(shown.ok) << shown.message;
    const auto line = std::find_if(shown.lines.begin(), shown.lines.end(),
                                   [](const std::string& l) { return l.rfind("Game MVP:", 0) == 0; });
    ASSERT_NE(line, shown.lines.end()) << "BOX" << game;
    EXPECT_NE(platform::RTrim(*line), "Game MVP:") << "BOX" << game;
  }
}

}  // namespace
}  // namespace halvar::season
