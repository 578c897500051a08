// A trade, then a seeded autoplay day of the bundled 1927 American League:
// the day's games and their posting keep the player on his new club only.
#include <gtest/gtest.h>

#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "rosters/transactions/trade.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "support/game_fixture.h"

namespace halvar::rosters {
namespace {

namespace player = records::player;

// The position player of the club with the most real at bats.
int BestHitter(int club) {
  int best = 0, most = -1;
  for (int p = 1; p <= 100; ++p) {
    const auto& r = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)];
    if (r.Get(player::TeamNumber) != club || r.Pitching(1).Get(records::pitching_line::Games) > 0) continue;
    const int atBats = r.RealBattingTotals().Get(records::batting_line::AtBats);
    if (atBats > most) {
      most = atBats;
      best = p;
    }
  }
  return best;
}

TEST(TradeThenAutoplayTest, TheDayPlaysTheTradedPlayerForHisNewClub) {
  testing::SeasonGame season;
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  const auto& first = league::League().schedule.ScheduleTable[1];
  const int from = first.Get(records::schedule_game::VisitorTeam);
  const int to = first.Get(records::schedule_game::HomeTeam);
  ASSERT_TRUE(LoadClubInto(from, 1));
  const int place = BestHitter(from);
  ASSERT_GT(place, 0);
  const std::string last = platform::Trim(league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)].Get(player::LastName));
  const auto out = TradePlayers({.fromTeam = from, .places = {place}, .toTeam = to, .zeroStatistics = true});
  ASSERT_TRUE(out.done) << out.message;
  const int record = out.newRecords.front();
  ASSERT_TRUE(LoadClubInto(from, 1));
  const int oldGames = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)].BattingExtra(2).Get(records::batting_extras::Games);

  season::Autoplay().Seeded = true;
  season::Autoplay().Seed = 1927;
  const auto report = season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Days, .days = 1});
  ASSERT_FALSE(report.failed);
  ASSERT_GT(report.gamesPlayed, 0);

  // His new club lists him under the new record; the old one keeps only his
  // former record, which played no game.
  ASSERT_TRUE(LoadClubInto(to, 1));
  bool onNewClub = false;
  for (int p = 1; p <= 100; ++p) {
    const auto& r = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)];
    if (r.Get(player::RecordNumber) == record) {
      onNewClub = r.Get(player::TeamNumber) == to && platform::Trim(r.Get(player::LastName)) == last;
    }
  }
  EXPECT_TRUE(onNewClub);
  ASSERT_TRUE(LoadClubInto(from, 1));
  const auto& old = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)];
  EXPECT_EQ(old.Get(player::TeamNumber), from + 100);
  EXPECT_EQ(old.BattingExtra(2).Get(records::batting_extras::Games), oldGames) << "no game for the old club";
  for (int p = 1; p <= 100; ++p) {
    const auto& r = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)];
    EXPECT_FALSE(r.Get(player::TeamNumber) == from && platform::Trim(r.Get(player::LastName)) == last);
  }
}

}  // namespace
}  // namespace halvar::rosters
