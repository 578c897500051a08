// A whole bundled season: both leagues in one folder, the second league's
// clubs from 41, every game of the schedule with the interleague games; and
// the first game of a doubleheader found by its box whatever the name's case.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>

#include "devtools/season_import_commands.h"
#include "engine/core/game_state.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "league/loader/team_loader.h"
#include "league/files/team_slots.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/queue.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"

namespace halvar::season {
namespace {

namespace sg = records::schedule_game;
namespace tm = records::team;

class WholeSeasonTest : public testing::FreshStateTest {
 protected:
  bool Install(const std::string& year) {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    std::fflush(stdout);
    if (devtools::InstallSeasonCommand({"install-season", year}, HALVAR_SOURCE_DATA "/seasons") != 0) return false;
    return league::SwitchLeague(league::SeasonsFolderPath() + "BB" + year + "MajorLeagues");
  }
  testing::TempDrive drive_;
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(WholeSeasonTest, BothLeaguesShareOneFolderAndOneSchedule) {
  ASSERT_TRUE(Install("2019"));
  auto& lg = league::League();
  std::set<int> clubs;
  for (int t = 1; t <= 80; ++t)
    if (lg.teams.TeamTable[static_cast<std::size_t>(t)].Get(tm::Active) == 1) clubs.insert(t);
  ASSERT_EQ(clubs.size(), 30u);
  // Each division in its band of ten: the second league's from 41.
  EXPECT_EQ(*clubs.begin(), 1);
  EXPECT_EQ(*clubs.rbegin(), 65);
  EXPECT_EQ(clubs.count(41), 1u);
  EXPECT_EQ(clubs.count(16), 0u);
  EXPECT_EQ(clubs.count(21), 1u);
  EXPECT_EQ(lg.teams.TeamTable[1].Get(tm::League), 1);
  EXPECT_EQ(lg.teams.TeamTable[41].Get(tm::League), 2);
  EXPECT_EQ(platform::Trim(lg.rules.LeagueRules.Get(records::league_rules::LeagueNames, 2)), "American League");

  // The real schedule, every game of it (the one never made up too).
  EXPECT_EQ(lg.schedule.ScheduleCount, 2430);
  int interleague = 0;
  std::vector<int> games(81, 0);
  for (int i = 1; i <= lg.schedule.ScheduleCount; ++i) {
    const auto& g = ScheduledGame(i);
    const int v = g.Get(sg::VisitorTeam), h = g.Get(sg::HomeTeam);
    ASSERT_EQ(clubs.count(v) + clubs.count(h), 2u) << "game " << i;
    if ((v <= 40) != (h <= 40)) ++interleague;
    ++games[static_cast<std::size_t>(v)];
    ++games[static_cast<std::size_t>(h)];
  }
  EXPECT_EQ(interleague, 300);
  for (int t : clubs) EXPECT_GE(games[static_cast<std::size_t>(t)], 161) << "club " << t;

  // A club of the second league loads with its own players, renumbered.
  auto& loader = league::TeamLoader();
  ASSERT_TRUE(league::LoadTeam(51, 1, engine::TheGame().Today));
  const auto& player = loader.GamePlayers[1][1];
  EXPECT_EQ(player.Get(records::player::TeamNumber), 51);
  EXPECT_EQ(player.Get(records::player::RecordNumber), lg.teams.TeamTable[51].Get(tm::RosterRecordNumbers, 1));
  EXPECT_GT(player.Get(records::player::RecordNumber), 700);
}

// Whatever the case of its name on the disk, and while the day's batch still
// holds it staged.
TEST_F(WholeSeasonTest, TheFirstGameOfADoubleheaderIsReadFromItsBoxWhateverTheCase) {
  for (const bool staged : {false, true}) {
    SCOPED_TRACE(staged);
    auto& lg = league::League();
    lg.folders.LeagueFolder = staged ? "C:\\Staged\\" : "C:\\League\\";
    platform::MakeDirectory(platform::HostPath(lg.folders.LeagueFolder));
    std::string summary(30000, '\0');
    summary[0] = 7;
    if (staged) platform::BeginFileTransaction();
    ASSERT_TRUE(platform::WriteFileAtomically(platform::HostPath(lg.folders.LeagueFolder + "BOX12.BOX"), summary + summary));
    auto& s = lg.schedule;
    s.ScheduleCount = 2;
    for (int i : {1, 2}) {
      auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
      g.Set(sg::Month, 6);
      g.Set(sg::Day, 5);
      g.Set(sg::VisitorTeam, 3);
      g.Set(sg::HomeTeam, 4);
      g.Set(sg::GameOfDay, i);
      g.Set(sg::ManagerKinds, 1, "H");
      g.Set(sg::ManagerKinds, 2, "C");
    }
    s.ScheduleTable[1].Set(sg::Status, "P");
    s.ScheduleTable[1].Set(sg::BoxFileName, "BOX12");
    s.ScheduleTable[2].Set(sg::Status, "N");
    EXPECT_EQ(PlayCommandChosen(), StepResult::HandedToScreen);
    EXPECT_EQ(Autoplay().DoubleheaderFirstGamePlayed, 1);
    ASSERT_EQ(Autoplay().DoubleheaderFirstGameSummary.size(), 30000u);
    EXPECT_EQ(Autoplay().DoubleheaderFirstGameSummary[0], 7);
    EXPECT_EQ(Autoplay().CurrentGameOfDay, 2);
    platform::AbortFileTransaction();
    league::Game().GameInProgress = false;
  }
}

}  // namespace
}  // namespace halvar::season
