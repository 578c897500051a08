// A playoff game credits its plays to the playoff lines and writes no
// current-game set while it is played: the readers of "this game's" figures
// (the pitcher's day, the batter's line today, the catcher's games in a row,
// the top performances, the post-game injury's candidates) must find the game's own figures there. A
// seeded playoff game of the bundled 1927 American League, played headless,
// is checked against the game's own tallies (hits and walks by inning, runs).
#include <gtest/gtest.h>

#include "engine/commentary/commentary_common.h"
#include "engine/core/game_state.h"
#include "engine/core/this_game_line.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "season/posting/player_condition.h"
#include "season/posting/posting_internal.h"
#include "season/posting/top_performances.h"
#include "season/setup/off_schedule_game.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;
namespace pl = records::pitching_line;
namespace tg = engine::this_game;
constexpr int kPlaces = 100;

class PlayoffGameFiguresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Installed()) << "the bundled 1927 American League is missing";
    // Set up as the playoffs set up a game: a playoff game before the set-up
    // (its reset takes the playoff lines' copy) and after it.
    engine::TheGame().Today.playoff = true;
    formulas::SeedRandom(13);
    ASSERT_TRUE(SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok());
    engine::TheGame().Today.playoff = true;
    league::League().teams.GameType = engine::TheGame().GameType = league::GameKind::League;
    ASSERT_GT(engine::PlayHeadlessGame(), 0);
    ASSERT_TRUE(engine::TheGame().GameOver);
  }

  template <class Read>
  static int SumOver(int side, Read read) {
    int n = 0;
    for (int p = 1; p <= kPlaces; ++p) n += read(side, p);
    return n;
  }

  testing::SeasonGame season_;
};

TEST_F(PlayoffGameFiguresTest, TheGamesFiguresAreItsOwnAndTheReadersFindThem) {
  const auto& g = engine::TheGame();
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE("side " + std::to_string(side));
    const int other = 3 - side;
    int hits = 0, walks = 0;
    for (int inning = 0; inning < static_cast<int>(g.HitsByInning[side].size()); ++inning) hits += g.HitsByInning[side][inning];
    for (int inning = 0; inning < static_cast<int>(g.WalksByInning[side].size()); ++inning)
      walks += g.WalksByInning[side][inning];
    ASSERT_GT(hits, 0) << "a seed whose game has hits on both sides";

    // The current-game set holds none of the game: why the readers go elsewhere.
    EXPECT_EQ(SumOver(side, [](int s, int p) {
                return league::TeamLoader().GamePlayers[s][p].BattingBothHands(records::stat_set::kGame, bl::Hits);
              }),
              0);
    EXPECT_EQ(SumOver(side, [](int s, int p) { return tg::Batting(s, p, bl::Hits); }), hits);
    EXPECT_EQ(SumOver(side, [](int s, int p) { return tg::Extra(s, p, be::Runs); }), g.RunsBySide[side]);
    EXPECT_EQ(SumOver(other, [](int s, int p) { return tg::Allowed(s, p, bl::Hits); }), hits);
    EXPECT_EQ(SumOver(other, [](int s, int p) { return tg::Allowed(s, p, bl::Walks); }), walks);
    EXPECT_EQ(SumOver(side, [](int s, int p) { return posting_detail::GameBatting(s, p).walks; }), walks);

    // The announcer's "today" and the top performances read the same figures.
    EXPECT_EQ(SumOver(side, [](int s, int p) { return engine::commentary::TodayBatting(s, p).walks; }), walks);
    EXPECT_EQ(SumOver(side, [](int s, int p) { return GameBattingFigures(s, p)[3]; }), hits);
    const int starter = g.PitchersUsed[other][1];
    ASSERT_GT(starter, 0);
    EXPECT_GT(tg::Pitching(other, starter, pl::OutsPitched), 0);
    EXPECT_EQ(posting_detail::PitcherGame(other, starter).outs, tg::Pitching(other, starter, pl::OutsPitched));
    EXPECT_EQ(posting_detail::GamePitching(other, starter).Get(pl::BattersFaced),
              tg::Pitching(other, starter, pl::BattersFaced));

    // The catcher who started behind the plate today (a late substitute may
    // stand there at the end): his games in a row go up, not back to 0.
    int catcher = 0;
    for (int p = 1; p <= 100 && catcher == 0; ++p)
      if (tg::Fielding(side, p, 2, fl::GamesStarted) > 0) catcher = p;
    ASSERT_GT(catcher, 0);
    auto& record = league::TeamLoader().GamePlayers[side][catcher];
    record.Set(records::player::ConsecutiveGamesCaught, 4);
    PostGamesCaught(side, catcher);
    EXPECT_EQ(record.Get(records::player::ConsecutiveGamesCaught), 5);
  }
}

}  // namespace
}  // namespace halvar::season
