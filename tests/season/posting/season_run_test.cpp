// A seeded run of the bundled 1927 American League played by the autoplay and
// posted by the real posting: what every posted game must leave in the
// clubs, the players and the score records, read back from the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "league/files/league_state.h"
#include "engine/core/game_state.h"
#include "league/files/schedule.h"
#include "league/loader/team_loader.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_score_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "season/autoplay/queue.h"
#include "season/posting/posting_driver.h"
#include "support/seeded_season_run.h"

namespace halvar::season {
namespace {

namespace gs = records::game_score;
namespace sg = records::schedule_game;
namespace pl = records::pitching_line;
namespace tm = records::team;

constexpr int kDays = 4;

struct PitchingTotals {
  int wins = 0, losses = 0, saves = 0;
};

class SeasonRunTest : public testing::SeededSeasonRun<kDays> {
 protected:
  void SetUp() override {
    SeededSeasonRun::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    league::LoadLeagueTeams();
    league::LoadSchedule();
  }

  std::filesystem::path LeagueDir() const { return platform::HostPath(league::League().folders.LeagueFolder); }

  std::vector<records::GameScoreRecord> ScoreRecords() const {
    std::vector<records::GameScoreRecord> out;
    const auto path = LeagueDir() / std::string(league::kScoresFileName);
    platform::RecordFile file(path, gs::kRecordLength);
    const auto count = (platform::FileLength(path) + gs::kRecordLength - 1) / gs::kRecordLength;
    for (std::uint64_t n = 1; n <= count; ++n) {
      records::GameScoreRecord r;
      EXPECT_TRUE(file.Read(static_cast<std::int64_t>(n), r.span()));
      out.push_back(r);
    }
    return out;
  }

  // Each club's players as its files hold them, through the club load.
  template <class Visit>
  void ForEachPlayer(Visit visit) {
    auto& loader = league::TeamLoader();
    for (int team = 1; team <= tm::kLeagueTeams; ++team) {
      if (league::League().teams.TeamTable[static_cast<std::size_t>(team)].Get(tm::Active) != 1) continue;
      ASSERT_TRUE(league::LoadTeam(team, 1, engine::TheGame().Today)) << "club " << team;
      for (int p = 1; p <= 100; ++p) {
        const auto& player = loader.GamePlayers[1][static_cast<std::size_t>(p)];
        if (player.Get(records::player::TeamNumber) == team) visit(team, player);
      }
    }
  }
};

TEST_F(SeasonRunTest, EveryGameIsPostedOnceWithItsNumberAndOnePitcherOfEachDecision) {
  const auto scores = ScoreRecords();
  ASSERT_EQ(static_cast<int>(scores.size()), report_.gamesPlayed);

  int wins = 0, losses = 0;
  for (int team = 1; team <= tm::kLeagueTeams; ++team) {
    const auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(team)];
    wins += club.Get(tm::Wins);
    losses += club.Get(tm::Losses);
  }
  EXPECT_EQ(wins, report_.gamesPlayed);
  EXPECT_EQ(losses, report_.gamesPlayed);

  for (std::size_t i = 0; i < scores.size(); ++i) {
    const auto& r = scores[i];
    const int n = static_cast<int>(i) + 1;
    SCOPED_TRACE("score record " + std::to_string(n));
    EXPECT_EQ(r.Get(gs::GameKind), "L");
    EXPECT_EQ(platform::RTrim(r.Get(gs::BoxFileName)), "BOX" + std::to_string(n));
    // The schedule's entry names the same game.
    const int index = r.Get(gs::ScheduleGameIndex);
    ASSERT_GT(index, 0);
    const auto& entry = ScheduledGame(index);
    EXPECT_EQ(platform::RTrim(entry.Get(sg::BoxFileName)), "BOX" + std::to_string(n));
    EXPECT_EQ(entry.Get(sg::VisitorTeam), r.Get(gs::VisitorTeam));
    EXPECT_NE(r.Get(gs::TeamTotals, 1), r.Get(gs::TeamTotals, 2));
    // A winning and a losing pitcher; a save, when there is one, to another pitcher.
    const std::string winner = platform::RTrim(r.Get(gs::PitcherLines, 1));
    const std::string loser = platform::RTrim(r.Get(gs::PitcherLines, 2));
    const std::string saver = platform::RTrim(r.Get(gs::PitcherLines, 3));
    EXPECT_FALSE(winner.empty());
    EXPECT_FALSE(loser.empty());
    if (!saver.empty()) {
      EXPECT_NE(saver.substr(0, saver.rfind(' ')), winner.substr(0, winner.rfind(' ')));
    }
  }

  // Over the players: one win and one loss a game, every save with its opportunity.
  PitchingTotals totals;
  ForEachPlayer([&](int team, const records::PlayerRecord& player) {
    const auto replay = player.Pitching(records::stat_set::kReplay);
    totals.wins += replay.Get(pl::Wins);
    totals.losses += replay.Get(pl::Losses);
    totals.saves += replay.Get(pl::Saves);
    EXPECT_GE(replay.Get(pl::SaveOpportunities), replay.Get(pl::Saves))
        << platform::RTrim(player.Get(records::player::LastName)) << " of club " << team;
  });
  EXPECT_EQ(totals.wins, report_.gamesPlayed);
  EXPECT_EQ(totals.losses, report_.gamesPlayed);
  EXPECT_LE(totals.saves, report_.gamesPlayed);
}

// The clubs' replay pitching totals hold each game once.
TEST_F(SeasonRunTest, TheClubsPitchingTotalsAgreeWithTheirPlayers) {
  std::map<int, PitchingTotals> byClub;
  ForEachPlayer([&](int team, const records::PlayerRecord& player) {
    const auto replay = player.Pitching(records::stat_set::kReplay);
    byClub[team].wins += replay.Get(pl::Wins);
    byClub[team].losses += replay.Get(pl::Losses);
  });
  for (const auto& [team, sum] : byClub) {
    const auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(team)];
    EXPECT_EQ(sum.wins, club.Get(tm::Wins)) << "club " << team;
    EXPECT_EQ(sum.losses, club.Get(tm::Losses)) << "club " << team;
    const auto pitching = club.TeamPitching(tm::kReplaySet);
    EXPECT_EQ(pitching.Get(records::team_pitching::Wins), club.Get(tm::Wins)) << "club " << team;
    EXPECT_EQ(pitching.Get(records::team_pitching::Losses), club.Get(tm::Losses)) << "club " << team;
  }
}

// Each club's starts go round its rotation: a stand-in that named one man
// every day left him tired and pulled after a few innings.
TEST_F(SeasonRunTest, EachClubStartsItsRestedMenInTurn) {
  std::map<int, int> starts, most;
  ForEachPlayer([&](int team, const records::PlayerRecord& player) {
    const int gs = player.Pitching(records::stat_set::kReplay).Get(pl::GamesStarted);
    starts[team] += gs;
    most[team] = std::max(most[team], gs);
  });
  for (const auto& [team, total] : starts) {
    const auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(team)];
    const int games = club.Get(tm::Wins) + club.Get(tm::Losses);
    EXPECT_EQ(total, games) << "club " << team;
    if (games >= 3) { EXPECT_LT(most[team], games) << "club " << team << " started one pitcher every game"; }
  }
}

}  // namespace
}  // namespace halvar::season
