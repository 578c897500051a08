/*
 * Builds the available bench of one side in small prepared games and checks who is counted as a
 * position reserve, a reliever or a pinch hitter, and when the game is a blowout. The tests set
 * the situation with InGame, give one player a record that qualifies him, apply the change under
 * test and then call BuildAvailableBench. That order matters, since a later step overwrites what
 * an earlier one set. The results are read back from the shared game state and the manager's bench
 * data. Where random draws decide, a script fixes them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/manager/bench.h"
#include "engine/core/game_state.h"
#include "league/loader/daily_status.h"
#include "records/lineup_record.h"
#include "tactics_fixture.h"

namespace halvar {
namespace {

namespace pr = records::player;
using testing::R;

class BenchTest : public testing::TacticsTest {
 protected:
  // Index 10 is no fielding position: it holds the count of pinch hitters.
  static int At(int pos) { return G().BenchAtPosition[Z(pos)]; }
  static void Epc(int side, int p, int n) { league::DailyStatus().PermanentEPC[Z(side)][Z(p)] = n; }
  static void GameEpc(int side, int p, int n) { league::DailyStatus().GameEPC[Z(side)][Z(p)] = n; }
  // A pitcher who must rest today and carries the day's emergency count.
  static void Resting(int side, int p, int n) {
    // The flag is what makes him a resting pitcher. A count for the game without it, as in the 64
    // of the reliever cases, leaves him available in the fifth.
    Epc(side, p, n);
    GameEpc(side, p, n);
    league::DailyStatus().EmergencyOnly[Z(side)][Z(p)] = 1;
  }
};

TEST_F(BenchTest, OnlyPlayersStillOutsideTheGameAreCounted) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int counted;
  };
  // The first case counts the player with nothing changed, so each 0 below comes from that case's
  // own change. The last two differ only in the league rule, which shows that the rest day alone
  // does not keep him out.
  const Case cases[] = {
      {"fresh bench player", [] {}, 1},
      {"out of the game", [] { league::TeamLoader().OutOfGame[1][10] = 1; }, 0},
      {"already entered", [] { G().LineupEntryByPlayer[1][10] = 41; }, 0},
      {"played a game today", [] { P(1, 10).BattingExtra(3).Set(records::batting_extras::Games, std::int16_t{1}); }, 0},
      {"threw a pitch", [] { G().PitchesThrown[1][10] = 3; }, 0},
      {"on base", [] { G().RunnerOnBase[2] = 10; }, 0},
      {"in the batting order", [] { G().BattingOrder[1][9] = 10; }, 0},
      {"rest day with the rule on", [] { Flag(1, 10, pr::InjuredUntilMonth, 99); Rule(records::league_rules::RequireRest, 1); }, 0},
      {"rest day with the rule off", [] { Flag(1, 10, pr::InjuredUntilMonth, 99); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InGame({});
    // Player 10 gets games at position 4, the one position the check reads.
    RealGamesAt(1, 10, 4, 5);
    Depth(1, 10, 4, 5, 0);
    c.arrange();
    engine::BuildAvailableBench(1);
    EXPECT_EQ(At(4), c.counted);
  }
}

TEST_F(BenchTest, PositionVerdictDrawsFourThenThreeAndReservesDrawTen) {
  struct Case {
    int r4, r3;
    int counted;
  };
  // The first case passes both draws. The second changes only the draw of four, from 2 to 3, and
  // the third only the draw of three, from 1 to 3; either one is enough to refuse him.
  for (const Case c : {Case{2, 1, 1}, Case{3, 1, 0}, Case{2, 3, 0}}) {
    SCOPED_TRACE(std::to_string(c.r4) + "," + std::to_string(c.r3));
    InGame({.battingSide = 1});
    RealGamesAt(1, 10, 7, 3);
    Script({R(4, c.r4), R(3, c.r3), R(10, 10)});
    engine::BuildAvailableBench(1);
    EXPECT_EQ(At(7), c.counted);
    // One of at most one at his position stays in reserve.
    EXPECT_EQ(M().bench.BenchReserve[1][10], 1);
    // All three scripted draws must be used up even when the first has already refused him.
    // Skipping a draw would shift the random numbers of everything that follows.
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(BenchTest, TheFieldingSideCountsEveryoneWithGamesThereUnlessTheThreeDrawRefuses) {
  InGame({.battingSide = 2});
  RealGamesAt(1, 10, 7, 3);
  // The draw of four gives 4, higher than the 3 that refused the same player for the batting side,
  // yet he counts here. The 2 in the draw of three lets him through.
  Script({R(4, 4), R(3, 2), R(10, 10)});
  engine::BuildAvailableBench(1);
  EXPECT_EQ(At(7), 1);
}

TEST_F(BenchTest, BlowoutFollowsTheMarginAndTheScheduledInnings) {
  struct Case {
    int visitors, home, inning;
    bool inGame;
    int blowout;
  };
  // The lead needed shrinks as the game goes on: 7 runs count in the first inning, 6 in the
  // seventh but not the sixth, 5 in the eighth but not the seventh, and 4 not even in the ninth.
  const Case cases[] = {
      {7, 0, 1, true, 1}, {6, 0, 7, true, 1}, {0, 6, 6, true, 0}, {5, 0, 8, true, 1},
      {5, 0, 7, true, 0}, {4, 0, 9, true, 0}, {9, 0, 9, false, 0},
  };
  for (const Case& c : cases) {
    InGame({.inning = c.inning, .visitorRuns = c.visitors, .homeRuns = c.home});
    // This comes after InGame, which prepares a running game; a nine-run lead in the ninth then
    // gives no blowout.
    if (!c.inGame) league::Game().GameInProgress = false;
    // No candidate at all: the flag is still worked out.
    engine::BuildAvailableBench(1);
    EXPECT_EQ(M().bench.BlowoutGame, c.blowout) << c.visitors << "-" << c.home << " in " << c.inning;
  }
}

TEST_F(BenchTest, RelieverVerdicts) {
  struct Case {
    const char* name;
    int inning;
    std::function<void()> arrange;
    int relievers;
  };
  // The limited arms come in pairs of innings: the one-batter pitcher is held back in the eighth
  // and the resting one in the fifth, and both are available in the ninth.
  const Case cases[] = {
      {"rested pitcher", 5, [] {}, 1},
      {"no pitch count today", 5, [] { Epc(2, 10, 0); }, 0},
      {"never in relief", 5, [] { Flag(2, 10, pr::DontPitchInRelief); }, 0},
      {"one batter at most, eighth", 8, [] { Flag(2, 10, pr::OneBatterMax); }, 0},
      {"one batter at most, ninth", 9, [] { Flag(2, 10, pr::OneBatterMax); }, 1},
      // Every rested arm has a worked-out count for the game; he still relieves in the fifth.
      {"day count drawn for the game", 5, [] { GameEpc(2, 10, 64); }, 1},
      {"resting, emergency count, fifth", 5, [] { Resting(2, 10, 30); }, 0},
      {"resting, emergency count, ninth", 9, [] { Resting(2, 10, 30); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InGame({.inning = c.inning, .battingSide = 1});
    RealPitching(2, 10, 5, 30);
    // The permanent count is set before the case's change, so that the second case can put it back
    // to 0.
    Epc(2, 10, 60);
    c.arrange();
    engine::BuildAvailableBench(2);
    EXPECT_EQ(G().RelieversAvailable[2], c.relievers);
    // The flag must be the exact opposite of having a reliever, so it is checked in both
    // directions.
    EXPECT_EQ(G().NoRelieverAvailable, c.relievers ? 0 : 1);
  }
}

TEST_F(BenchTest, APitcherSlatedToStartInTheNextDaysIsNoReliever) {
  struct Case {
    int month, day;
    int planMonth, planDay;
    int relievers;
  };
  // The plan names him for the first game of a date; the look-ahead is four
  // days, and February runs to the 30th as the plan's calendar has it.
  for (const Case c : {Case{12, 30, 1, 1, 0}, Case{12, 28, 1, 1, 0}, Case{12, 27, 1, 1, 1}, Case{2, 27, 2, 30, 0},
                       Case{2, 27, 3, 3, 1}, Case{2, 28, 3, 2, 0}}) {
    // Counting from 28 December, the fourth day is 1 January, so the look-ahead has to cross the
    // year's end. From 28 February the days are the 29th, the 30th, 1 March and 2 March, so a plan
    // for 2 March still rules him out; from the 27th, 3 March is too far.
    InGame({.inning = 5, .battingSide = 1});
    RealPitching(2, 10, 5, 30);
    Epc(2, 10, 60);
    Rule(records::league_rules::UseDailyLineups, 1);
    auto& teams = league::League().teams;
    // Clears every date that a case plans for before writing this case's entry, so that a plan
    // left by the case before cannot rule him out.
    for (const auto& [m, d] : {std::pair{1, 1}, std::pair{2, 30}, std::pair{3, 2}, std::pair{3, 3}})
      records::SetDailyLineupEntry(teams.ManagerTable[2], teams.LineupTable[2], m, d, 10, 1, {0, 0});
    records::SetDailyLineupEntry(teams.ManagerTable[2], teams.LineupTable[2], c.planMonth, c.planDay, 10, 1, {10, 1});
    engine::TheGame().Today.month = c.month;
    engine::TheGame().Today.day = c.day;
    engine::BuildAvailableBench(2);
    // From 27 December the four days end on the 31st.
    EXPECT_EQ(G().RelieversAvailable[2], c.relievers) << c.month << "/" << c.day;
  }
}

TEST_F(BenchTest, PinchHitterVerdicts) {
  struct Case {
    const char* name;
    int inning;
    std::function<void()> arrange;
    int hitters;
  };
  // The two hand flags show that the opposing pitcher is taken as a left-hander: the first bars
  // the hitter and the second does not. A catcher is counted only in the last case, in the tenth
  // inning and with more games at another position, 9 against 4.
  const Case cases[] = {
      {"hitter", 5, [] {}, 1},
      {"too few hits", 5, [] { RealBatting(1, 11, 20, 2); }, 0},
      {"never against a left-hander", 5, [] { Flag(1, 11, pr::NeverHitVsLefty); }, 0},
      {"never against a right-hander", 5, [] { Flag(1, 11, pr::NeverHitVsRighty); }, 1},
      {"catcher before the ninth", 8, [] { RealGamesAt(1, 11, 2, 4); }, 0},
      {"catcher by trade in the ninth", 9, [] { RealGamesAt(1, 11, 2, 4); }, 0},
      {"spare catcher in extra innings", 10, [] { RealGamesAt(1, 11, 2, 4); RealGamesAt(1, 11, 3, 9); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InGame({.inning = c.inning, .battingSide = 1});
    // The qualifying line is 5 hits in 20 at bats; the second case replaces it with 2 in 20, so
    // the change has to follow it.
    RealBatting(1, 11, 20, 5);
    c.arrange();
    engine::BuildAvailableBench(1);
    EXPECT_EQ(M().bench.AvailablePinchHitters, c.hitters);
    // The same count is kept in two places, and they must agree.
    EXPECT_EQ(At(10), c.hitters);
    EXPECT_EQ(G().NoBenchAvailable, c.hitters ? 0 : 1);
  }
}

}  // namespace
}  // namespace halvar
