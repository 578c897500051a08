// The counters only the end of a game settles: games pitched and started,
// complete games and shutouts, the rare feats, quality starts, the hitting
// streak, the game's awards, and where a playoff game counts them.
#include <gtest/gtest.h>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "platform/state_reset.h"
#include "records/stat_lines.h"
#include "season/posting/player_counters.h"
#include "season/posting/posting_internal.h"
#include "season/posting/posting_state.h"
#include "support/fresh_state.h"

namespace halvar::season {
namespace {

using namespace posting_detail;
namespace pr = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
constexpr int kReplay = records::stat_set::kReplay;
constexpr int kGame = records::stat_set::kGame;
constexpr int kSide = 1;

// Each test writes a game's figures by hand into the game's own lines, runs the posting steps for
// one man of side 1, and reads what reached his season, playoff or extra record. No game is
// played, so a figure a test does not set stays as the reset left it.
class PlayerCountersTest : public halvar::testing::FreshStateTest {
 protected:
  PlayerCountersTest() { Reset(); }

  // The posting adds to running totals in shared state, so a test that loops over cases calls this
  // before each one; otherwise the second case would start from the first one's counts. The club
  // numbers go in again after the reset because it clears them too.
  static void Reset() {
    platform::ResetAllState();
    league::Game().SideTeamNumber[1] = 3;
    league::Game().SideTeamNumber[2] = 4;
    engine::TheGame().Today.playoff = false;
  }
  // Gives the man club 3, the number Reset puts on side 1, so he belongs to the club whose game is
  // posted.
  static records::PlayerRecord& Man(int place) {
    auto& p = Player(kSide, place);
    p.Set(pr::TeamNumber, 3);
    return p;
  }
  // The slot's pitchers in order; each faced `faced` batters.
  static void Pitchers(std::initializer_list<int> places, int faced = 4) {
    for (int place : places) {
      Man(place).Pitching(kGame).Set(pl::BattersFaced, faced);
      // The count is raised before it is used as the index, so the list starts at 1 and the
      // starter is entry 1. A second call appends: Pitchers({1}) and then Pitchers({2}) leaves man
      // 1 as starter and man 2 as the last pitcher, with a count of 2.
      G().PitchersUsed[kSide][At(++G().PitchersUsedCount[kSide])] = place;
    }
  }
  // Awards and run support are not part of this; the tests that need them call those steps
  // themselves.
  static void Count(int place) {
    PostAppearances(kSide, place);
    PostStartsAndFeats(kSide, place);
  }
  template <class F>
  static int Season(int place, F field) {
    return Player(kSide, place).Pitching(kReplay).Get(field);
  }
};

TEST_F(PlayerCountersTest, GamesStartsAndCompleteGames) {
  struct Case {
    const char* what;
    int starterFaced, relievers, opponentRuns;
    int games, starts, complete, shutouts;
  };
  const Case cases[] = {
      {"a one-pitcher shutout", 30, 0, 0, 1, 1, 1, 1},
      {"a one-pitcher game the other side scored in", 30, 0, 2, 1, 1, 1, 0},
      {"relieved", 20, 1, 0, 1, 1, 0, 0},
      {"a starter who faced no batter", 0, 1, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    // With 0 batters faced the starter is still first in the list of pitchers used, yet he is
    // expected to get neither a game nor a start.
    Pitchers({1}, c.starterFaced);
    if (c.relievers > 0) Pitchers({2});
    G().RunsBySide[2] = c.opponentRuns;
    Count(1);
    EXPECT_EQ(Season(1, pl::Games), c.games);
    EXPECT_EQ(Season(1, pl::GamesStarted), c.starts);
    EXPECT_EQ(Season(1, pl::CompleteGames), c.complete);
    EXPECT_EQ(Season(1, pl::Shutouts), c.shutouts);
    EXPECT_EQ(Player(kSide, 1).Pitching(kGame).Get(pl::GamesStarted), c.starts) << "the game line shows it too";
  }
}

TEST_F(PlayerCountersTest, AReliefAppearanceNeedsABatterFaced) {
  Pitchers({1, 2});
  Man(3).Pitching(kGame).Set(pl::BattersFaced, 0);  // announced, replaced before he faced anyone
  // Man 2 is second and last of the two listed pitchers, so he gets a game finished and no start.
  Count(2);
  Count(3);
  EXPECT_EQ(Season(2, pl::Games), 1);
  EXPECT_EQ(Season(2, pl::GamesFinished), 1);
  EXPECT_EQ(Season(2, pl::GamesStarted), 0);
  EXPECT_EQ(Season(3, pl::Games), 0);
  // Club 4 is the opponent, the number Reset gives side 2.
  EXPECT_EQ(ExtraAsIs(kSide, 2).Get(px::VsTeamPitchingGames(4)), 1);
}

TEST_F(PlayerCountersTest, NoHittersAndPerfectGames) {
  struct Case {
    const char* what;
    int walks, errors, pitchers;
    int noHitters, perfect;
  };
  const Case cases[] = {
      {"nobody reached", 0, 0, 1, 1, 1},
      {"a walk", 1, 0, 1, 1, 0},
      {"an error behind him", 0, 1, 1, 1, 0},
      {"two pitchers", 0, 0, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    Pitchers({1});
    if (c.pitchers == 2) Pitchers({2});
    Man(1).PitchingAllowedVsLeft(kGame).Set(bl::Walks, c.walks);
    // These are the errors of the pitcher's own side. One of them costs him the perfect game but
    // not the no-hitter.
    G().ErrorsBySide[kSide] = c.errors;
    Count(1);
    EXPECT_EQ(ExtraAsIs(kSide, 1).Get(px::NoHitters), c.noHitters);
    EXPECT_EQ(ExtraAsIs(kSide, 1).Get(px::PerfectGames), c.perfect);
  }
}

TEST_F(PlayerCountersTest, AQualityStartIsSixInningsOfThreeRunsWhoeverStarted) {
  struct Case {
    int outs, earned, counted;
  };
  // Eighteen outs are six innings, so 18 outs with 3 earned runs just counts. 17 outs fall one
  // short even with no run in, and 27 outs do not make up for a fourth earned run.
  for (const Case& c : {Case{18, 3, 1}, Case{17, 0, 0}, Case{27, 4, 0}}) {
    SCOPED_TRACE(c.outs);
    Reset();
    // The man under test is listed second, so he is credited without having started.
    Pitchers({1, 2});
    Man(2).Pitching(kGame).Set(pl::OutsPitched, c.outs);
    Man(2).Pitching(kGame).Set(pl::EarnedRuns, c.earned);
    Count(2);
    EXPECT_EQ(Player(kSide, 2).Get(pr::QualityStarts, 2), c.counted);
  }
}

TEST_F(PlayerCountersTest, TheHittingStreakCountsGamesWithAnAtBat) {
  struct Case {
    const char* what;
    int atBats, hits, walks;
    int streak, longest;
  };
  const Case cases[] = {
      {"a hit", 4, 1, 0, 8, 8},
      {"only walks", 0, 0, 3, 7, 7},
      {"hitless", 3, 0, 1, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    auto& p = Man(1);
    // Both figures start at 7, which tells the outcomes apart: a hit takes both to 8, a game of
    // walks leaves both at 7, and a hitless game drops the current streak to 0 while the longest
    // stays 7.
    p.BattingExtra(kReplay).Set(be::CurrentHitStreak, 7);
    p.BattingExtra(kReplay).Set(be::LongestHitStreak, 7);
    p.BattingVsRight(kGame).Set(bl::AtBats, c.atBats);
    p.BattingVsRight(kGame).Set(bl::Hits, c.hits);
    p.BattingVsRight(kGame).Set(bl::Walks, c.walks);
    G().LineupEntryByPlayer[kSide][1] = 1;
    Count(1);
    EXPECT_EQ(p.BattingExtra(kReplay).Get(be::CurrentHitStreak), c.streak);
    EXPECT_EQ(p.BattingExtra(kReplay).Get(be::LongestHitStreak), c.longest);
    // The game counts in all three cases, even the one without an at bat that leaves the streak
    // alone.
    EXPECT_EQ(p.BattingExtra(kReplay).Get(be::Games), 1);
  }
}

TEST_F(PlayerCountersTest, TheMvpAwardCountsOnlyOnTheWinningSide) {
  struct Case {
    const char* what;
    int winningSide;
    bool tie;
    int awards;
  };
  // The tied case still names side 1 as winner, so the tie flag alone has to hold the award back.
  for (const Case& c : {Case{"won", 1, false, 1}, Case{"lost", 2, false, 0}, Case{"tied", 1, true, 0}}) {
    SCOPED_TRACE(c.what);
    Reset();
    Man(5);
    G().MvpPlayer = 5;
    Posting().WinningSide = c.winningSide;
    Posting().TieGame = c.tie;
    PostGameAwards(kSide, 5);
    EXPECT_EQ(Player(kSide, 5).Get(pr::MvpAwards), c.awards);
  }
}

TEST_F(PlayerCountersTest, APlayoffGameCountsInThePlayoffRecordAlone) {
  engine::TheGame().Today.playoff = true;
  Pitchers({1});
  auto& p = Man(1);
  p.Pitching(kGame).Set(pl::Games, 1);
  // A playoff game writes its outs to the playoff line alone.
  PlayoffLine(kSide, 1).Pitching().Set(pl::OutsPitched, 27);
  PlayoffLine(kSide, 1).Pitching().Set(pl::EarnedRuns, 2);
  PlayoffLine(kSide, 1).Pitching().Set(pl::BattersFaced, 30);
  G().LineupEntryByPlayer[kSide][1] = 9;
  p.BattingVsRight(kGame).Set(bl::AtBats, 3);
  // Three at bats and no hit would end this streak in a regular game, so finding 7 afterwards
  // shows the step was passed over.
  p.BattingExtra(kReplay).Set(be::CurrentHitStreak, 7);
  Count(1);
  PostRunSupport(kSide, 1);
  const auto playoff = PlayoffLine(kSide, 1).Pitching();
  EXPECT_EQ(playoff.Get(pl::Games), 1);
  EXPECT_EQ(playoff.Get(pl::GamesStarted), 1);
  EXPECT_EQ(playoff.Get(pl::CompleteGames), 1);
  // The shutout goes by the other side's runs, which are still 0 here, and not by the 2 earned
  // runs on his line.
  EXPECT_EQ(playoff.Get(pl::Shutouts), 1);
  EXPECT_EQ(PlayoffLine(kSide, 1).BattingExtra().Get(be::Games), 1);
  EXPECT_EQ(Season(1, pl::Games), 0);
  EXPECT_EQ(Season(1, pl::GamesStarted), 0);
  EXPECT_EQ(Season(1, pl::CompleteGames), 0);
  EXPECT_EQ(Season(1, pl::Shutouts), 0);
  EXPECT_EQ(p.BattingExtra(kReplay).Get(be::Games), 0);
  EXPECT_EQ(p.BattingExtra(kReplay).Get(be::CurrentHitStreak), 7) << "the season's streak is left";
  // No hit was charged to him, which earns a lone pitcher a no-hitter in a regular game; a playoff
  // game leaves that counter at 0.
  EXPECT_EQ(ExtraAsIs(kSide, 1).Get(px::NoHitters), 0);
  // The pitching by month still counts the game.
  EXPECT_EQ(ExtraAsIs(kSide, 1).Get(px::PitchingByMonth(1, 1)), 1);
  // The 27 outs and 2 earned runs were set on the playoff line only, so the monthly figures must
  // have been read from there.
  EXPECT_EQ(ExtraAsIs(kSide, 1).Get(px::PitchingByMonthOuts, 1), 27);
  EXPECT_EQ(ExtraAsIs(kSide, 1).Get(px::PitchingByMonthExtra, 1), 2);
  EXPECT_EQ(ExtraAsIs(kSide, 1).Get(px::RunSupport), 27) << "run support counts the playoff game's outs";
}

}  // namespace
}  // namespace halvar::season
