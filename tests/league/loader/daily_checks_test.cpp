// The day's draws of a club's pitchers: form, game pitch count, manual counts,
// speed and the emergency counts of resting pitchers.
#include "league/loader/daily_checks.h"

#include <gtest/gtest.h>

#include <vector>

#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/pitch_count_figures.h"
#include "league/files/team_slots.h"
#include "support/fresh_state.h"

namespace halvar::league {
namespace {

namespace pl = records::pitching_line;
namespace pr = records::player;

constexpr int kSlot = 1;
constexpr int kTeam = 12;

// Draws giving formulas::RandomNumber(n) = k: any u in [(k - 1) / n, k / n).
double Draw(int k, int n) { return (k - 0.5) / n; }

class DailyChecksTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    League().teams.GameType = league::GameKind::League;
    formulas::SeedRandom(5);
    Game().SideTeamNumber[kSlot] = kTeam;
  }

  records::PlayerRecord& Player(int p) { return TeamLoader().GamePlayers[kSlot][static_cast<std::size_t>(p)]; }
  std::int32_t& Permanent(int p) { return DailyStatus().PermanentEPC[kSlot][static_cast<std::size_t>(p)]; }
  std::int32_t& GameCount(int p) { return DailyStatus().GameEPC[kSlot][static_cast<std::size_t>(p)]; }
  std::int32_t& Form(int p) { return DailyStatus().DailyForm[kSlot][static_cast<std::size_t>(p)]; }

  // A club pitcher with a real line (games, starts, batters faced) and 3.8 pitches a batter.
  void MakePitcher(int p, int games, int starts, int battersFaced) {
    records::PlayerRecord& r = Player(p);
    r.Set(pr::TeamNumber, kTeam);
    r.Pitching(1).Set(pl::Games, games);
    r.Pitching(1).Set(pl::GamesStarted, starts);
    r.Pitching(1).Set(pl::BattersFaced, battersFaced);
    PitchCountFigure(p, kSlot, 3) = 3.8;
  }
};

TEST_F(DailyChecksTest, PlayersWhoAreNotTheClubsPitchersKeepTheirDaysCount) {
  Player(1).Set(pr::TeamNumber, kTeam);  // position player: no real games pitched
  MakePitcher(2, 30, 30, 900);
  Player(2).Set(pr::TeamNumber, kTeam + 1);  // another club's pitcher in the slot
  for (int p : {1, 2}) {
    Permanent(p) = 40;
    Form(p) = 2;
  }
  ApplyDailyPlayerChecks(kSlot);
  for (int p : {1, 2}) {
    EXPECT_EQ(Form(p), 0);
    EXPECT_EQ(GameCount(p), 40);
    EXPECT_EQ(Permanent(p), 40);
  }
}

TEST_F(DailyChecksTest, GameCountStaysAroundTheDaysCount) {
  MakePitcher(1, 30, 30, 900);
  MakePitcher(2, 60, 0, 300);
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    formulas::SeedRandom(seed);
    Permanent(1) = 100;
    Permanent(2) = 10;
    ApplyDailyPlayerChecks(kSlot);
    EXPECT_GE(GameCount(1), 75);
    EXPECT_LE(GameCount(1), 125);
    EXPECT_GE(GameCount(2), 6);
    EXPECT_LE(GameCount(2), 14);
    EXPECT_GE(Form(1), -2);
    EXPECT_LE(Form(1), 2);
    const int speed = DailyStatus().DailySpeedAdjustment[kSlot][1];
    EXPECT_GE(speed, -2);
    EXPECT_LE(speed, 1);
  }
}

TEST_F(DailyChecksTest, SmallDaysCountIsBoundedAtTwoThirdsAndAThirdMore) {
  MakePitcher(1, 60, 0, 300);
  // Form 0 (51), then RN(8) - RN(8), then the two draws of the extra test, then
  // the four speed draws.
  struct Case {
    int up, down, expected;
  } cases[] = {{1, 8, 6}, {8, 1, 14}, {4, 4, 10}};
  for (const Case& c : cases) {
    Permanent(1) = 10;
    formulas::QueueRandomValues({Draw(51, 100), Draw(c.up, 8), Draw(c.down, 8), 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    ApplyDailyPlayerChecks(kSlot);
    EXPECT_EQ(GameCount(1), c.expected) << c.up << " " << c.down;
  }
}

TEST_F(DailyChecksTest, ManualPitchCountStandsWhateverTheDraws) {
  MakePitcher(1, 30, 30, 900);
  MakePitcher(2, 30, 30, 900);
  Player(1).Set(pr::PermanentPitchCount, 85);
  Player(2).Set(pr::PermanentPitchCount, 85);
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    formulas::SeedRandom(seed);
    Permanent(1) = 110;
    Permanent(2) = 0;  // must rest: the manual count still stands, so no emergency count
    ApplyDailyPlayerChecks(kSlot);
    SetEmergencyPitchCounts(kSlot);
    for (int p : {1, 2}) {
      EXPECT_EQ(Permanent(p), 85);
      EXPECT_EQ(GameCount(p), 85);
      EXPECT_EQ(DailyStatus().EmergencyOnly[kSlot][static_cast<std::size_t>(p)], 0);
    }
  }
}

TEST_F(DailyChecksTest, EmergencyCountsOfRestingPitchers) {
  struct Case {
    const char* what;
    int games, starts, battersFaced, replayGames;
    int p1, p2, p3;
    int expected;
  } cases[] = {
      // Int(30 x 3.8 x 1.15 x 0.75 / 5 + 0.99) x 5 = 100, at most 90.
      {"rested starter", 30, 30, 900, 10, 0, 0, 0, 90},
      {"pitched yesterday", 30, 30, 900, 10, 40, 0, 0, 20},  // at most 15, then at least 20
      {"pitched two days ago, slow pace", 30, 30, 900, 10, 0, 30, 0, 50},  // halved, 100 -> 50
      {"pitched two days ago, busy", 30, 30, 900, 40, 0, 30, 0, 60},
      {"pitched three days ago", 30, 30, 900, 40, 0, 0, 30, 60},
      // (400 - 7 x 58) / 2 is below 1, so batters per game, 6.67: 21.9 -> 25.
      {"reliever", 60, 2, 400, 40, 0, 0, 0, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakePitcher(1, c.games, c.starts, c.battersFaced);
    records::PlayerRecord& r = Player(1);
    r.Pitching(2).Set(pl::Games, c.replayGames);
    r.Set(pr::RecentPitches, 1, c.p1);
    r.Set(pr::RecentPitches, 2, c.p2);
    r.Set(pr::RecentPitches, 3, c.p3);
    DailyStatus().UsageSeasonGames[kSlot][1] = 162;
    Permanent(1) = 0;
    SetEmergencyPitchCounts(kSlot);
    EXPECT_EQ(Permanent(1), c.expected);
    EXPECT_EQ(GameCount(1), c.expected);
    EXPECT_EQ(DailyStatus().EmergencyOnly[kSlot][1], 1);
    EXPECT_EQ(DailyStatus().EpcEstimated[kSlot][1], 1);  // the finder tires him by the estimate
    EXPECT_DOUBLE_EQ(DailyStatus().PitchesPerBatter[kSlot][1], 3.8);
  }
}

TEST_F(DailyChecksTest, EmergencyFormAndSeasonGames) {
  MakePitcher(1, 30, 30, 900);
  MakePitcher(2, 30, 30, 900);
  Permanent(2) = 60;  // available: not touched
  DailyStatus().EmergencyOnly[kSlot][2] = 1;
  DailyStatus().EpcEstimated[kSlot][2] = 1;
  struct Case {
    int draw, form;
  } cases[] = {{1, 0}, {2, -2}, {3, -2}, {4, -1}, {10, -1}};
  for (const Case& c : cases) {
    Permanent(1) = 0;
    DailyStatus().UsageSeasonGames[kSlot][1] = 0;
    formulas::QueueRandomValues({Draw(c.draw, 10)});
    SetEmergencyPitchCounts(kSlot);
    EXPECT_EQ(Form(1), c.form) << c.draw;
    EXPECT_EQ(DailyStatus().UsageSeasonGames[kSlot][1], 30);
    EXPECT_EQ(DailyStatus().EmergencyOnly[kSlot][2], 0);
    EXPECT_EQ(DailyStatus().EpcEstimated[kSlot][2], 0);
    EXPECT_EQ(Permanent(2), 60);
  }
}

TEST_F(DailyChecksTest, NoEmergencyCountsDuringAnExhibitionInProgress) {
  MakePitcher(1, 30, 30, 900);
  League().teams.GameType = league::GameKind::Exhibition;
  Game().GameInProgress = true;
  SetEmergencyPitchCounts(kSlot);
  EXPECT_EQ(Permanent(1), 0);
  EXPECT_EQ(DailyStatus().EmergencyOnly[kSlot][1], 0);
  Game().GameInProgress = false;  // an exhibition not being played is no exception
  SetEmergencyPitchCounts(kSlot);
  EXPECT_EQ(Permanent(1), 90);
}

TEST_F(DailyChecksTest, EveryDrawOfAJoinedTestIsTaken) {
  // A count of 10 never meets the extra-variation test, but its two draws are
  // still taken: form, RN(8) twice, RN(20), RN(3), then the four speed draws.
  MakePitcher(1, 60, 0, 300);
  Permanent(1) = 10;
  formulas::ResetRandomDrawCount();
  ApplyDailyPlayerChecks(kSlot);
  const std::uint64_t draws = formulas::RandomDrawCount();
  EXPECT_TRUE(draws == 9 || draws == 10) << draws;  // one more when the form needs its second draw
}

}  // namespace
}  // namespace halvar::league
