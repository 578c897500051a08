// The bookkeeping on a bundled real season: ticker snapshots read back by the
// next game's start, and pitch mishaps at the real clubs' rates.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/pitch/game_state_reset.h"
#include "engine/pitch/pitch_step.h"
#include "formulas/random.h"
#include "league/files/daily_status_state.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "records/ticker_record.h"
#include "support/game_fixture.h"
#include "support/fresh_state.h"

namespace halvar::engine {
namespace {

namespace tk = records::ticker;

// The 1927 American League: the Yankees (5) at Boston (1).
class BookkeepingSeasonTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    league::League().rules.LeagueRules.Set(records::league_rules::Ticker, 1);
    engine::TheGame().Today.month = 6;
    engine::TheGame().Today.day = 14;
    ASSERT_TRUE(season_.Start(5, 1));
    TheGame().GameType = league::GameKind::League;
  }
  static std::filesystem::path TickerFile(const char* name) {
    return platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, name));
  }
  halvar::testing::SeasonGame season_;
};

TEST_F(BookkeepingSeasonTest, TodaysSnapshotsAreReadBackWhenTheNextGameStarts) {
  GameState& g = TheGame();
  const int clock = g.GameClock;
  // Each side's starter with his record before the game, "Name(w-l)".
  std::string starters[3];
  for (std::size_t side = 1; side <= 2; ++side) {
    const auto& starter =
        league::TeamLoader().GamePlayers[side][static_cast<std::size_t>(g.FieldersByPosition[side][1])];
    starters[side] = platform::Trim(starter.Get(records::player::LastName)) + "(" +
                     std::to_string(starter.Pitching(2).Get(records::pitching_line::Wins)) + "-" +
                     std::to_string(starter.Pitching(2).Get(records::pitching_line::Losses)) + ")";
    ASSERT_GT(starters[side].size(), 5u);
  }
  WriteTickerRecord();
  g.Inning = 3;
  g.RunsBySide[1] = 2;
  WriteTickerRecord();
  ASSERT_EQ(g.TickerCount, 2);
  const auto written = g.TickerRecords;

  ResetGameState();  // the next game of the same day
  ASSERT_EQ(g.TickerCount, 2);
  ASSERT_EQ(g.TickerRecords.size(), 2u);
  for (std::size_t n = 0; n < 2; ++n) EXPECT_EQ(g.TickerRecords[n].substr(0, tk::kSize), written[n].substr(0, tk::kSize));
  records::TickerRecord second;
  std::copy_n(g.TickerRecords[1].begin(), tk::kSize, second.bytes.begin());
  EXPECT_EQ(second.Get(tk::ClockTime), clock + 5);
  EXPECT_EQ(second.Get(tk::Inning), 3);
  EXPECT_EQ(second.Get(tk::TeamNumbers, 1), 5);
  EXPECT_EQ(second.Get(tk::TeamNumbers, 2), 1);
  EXPECT_EQ(second.Get(tk::Runs, 1), 2);
  for (std::size_t side = 1; side <= 2; ++side)
    EXPECT_EQ(platform::Trim(second.Get(tk::PitcherTexts, side)), starters[side]) << side;
  engine::TheGame().Today.day = 15;  // a new day moves them aside
  ResetGameState();
  EXPECT_EQ(g.TickerCount, 0);
  EXPECT_EQ(platform::FileLength(TickerFile("BBTICKER2")), tk::kRecordLength + tk::kSize);
  EXPECT_EQ(platform::FileLength(TickerFile("BBTICKER")), 0u);
}

// Every league game's first snapshot is its top of the first before the first
// pitch, at the starting time; an exhibition writes none.
TEST_F(BookkeepingSeasonTest, TheFirstPitchWritesTheGamesOpeningSnapshot) {
  GameState& g = TheGame();
  const int start = g.GameClock;
  ASSERT_EQ(g.TickerCount, 0);
  PlayNextPitch();
  ASSERT_GE(g.TickerCount, 1);
  records::TickerRecord first;
  std::copy_n(g.TickerRecords[0].begin(), tk::kSize, first.bytes.begin());
  EXPECT_EQ(first.Get(tk::Inning), 1);
  EXPECT_EQ(first.Get(tk::HalfInning), 1);
  EXPECT_EQ(first.Get(tk::ClockTime), start);
  EXPECT_EQ(first.Get(tk::Runs, 1) + first.Get(tk::Runs, 2), 0);
  // Once a game: the next pitches add none of their own at the start.
  const int after = g.TickerCount;
  PlayNextPitch();
  EXPECT_LE(g.TickerCount, after + 1);

  ASSERT_TRUE(season_.Start(5, 1));
  TheGame().GameType = league::GameKind::Exhibition;
  const int before = TheGame().TickerCount;
  PlayNextPitch();
  EXPECT_EQ(TheGame().TickerCount, before);
}

TEST_F(BookkeepingSeasonTest, MishapsWithARunnerOnStayRare) {
  GameState& g = TheGame();
  g.BasesOccupied = "1";
  g.RunnerOnBase[1] = g.BattingOrder[1][9];
  formulas::SeedRandom(1927);
  int mishaps = 0;
  const int checks = 5000;
  for (int k = 0; k < checks; ++k) {
    g.ResultCode = ResultCode::GroundBall;
    CheckPitchMishap();
    mishaps += g.ResultCode != ResultCode::GroundBall ? 1 : 0;
  }
  // A real staff throws a wild pitch, passed ball or balk on a few per cent of
  // such pitches, never on most of them.
  EXPECT_GT(mishaps, checks / 1000);
  EXPECT_LT(mishaps, checks / 10);
}

// The game's reset counts the club's recent dates back
// from the league date (CountRecentTeamGames, here SetRecentPitchDates),
// across the month's end, for the pitchers' rest the day's status reads.
TEST_F(BookkeepingSeasonTest, TheResetCountsTheRecentDatesBackAcrossTheMonth) {
  league::Game().GameInProgress = true;
  engine::TheGame().Today.month = 5;
  engine::TheGame().Today.day = 2;
  league::DailyStatus().RecentPitchMonth = {};
  league::DailyStatus().RecentPitchDay = {};
  ResetGameState();
  const auto& d = league::DailyStatus();
  EXPECT_EQ(d.RecentPitchMonth, (std::array<std::int32_t, 5>{0, 5, 4, 4, 4}));
  EXPECT_EQ(d.RecentPitchDay, (std::array<std::int32_t, 5>{0, 1, 30, 29, 28}));
}

}  // namespace
}  // namespace halvar::engine
