// The synchroniser over games that arrived out of calendar order, and the
// manager import of a club's manager file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/exchange_file.h"
#include "engine/core/game_state.h"
#include "exchange/game_import.h"
#include "exchange/manager_import.h"
#include "exchange/synchronize.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/league_swap.h"
#include "league/files/schedule.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/game_score_record.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "rosters/roster_form_plan.h"
#include "season/box/box_file.h"
#include "season/autoplay/autoplay_command.h"
#include "support/game_fixture.h"

namespace halvar::exchange {
namespace {

namespace fs = std::filesystem;

fs::path LeagueHost() { return platform::HostPath(league::League().folders.LeagueFolder); }

TEST(Synchronize, PutsGamesThatArrivedLateBackInCalendarOrder) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  // The games of two days, the second day's posted first.
  ASSERT_EQ(season::AutoplayCommand({"autoplay", "--days", "2"}, 3), 0);
  league::LoadScores();
  const int played = league::League().schedule.ScoresCount;
  std::vector<int> all;
  for (int n = 1; n <= played; ++n) all.push_back(n);
  const ExportOutcome out = ExportGames(all, "Both days");
  ASSERT_TRUE(out.written);
  const std::string bytes = *platform::ReadWholeFile(out.path);
  const std::size_t half = static_cast<std::size_t>(played / 2) * kGameLength;
  // A second installation of the season, untouched, takes the two halves late day first.
  testing::SeasonGame statistician{"1927", "AL"};
  const std::string folder = league::League().folders.LeagueFolder;
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueHost() / "Late.BBX", bytes.substr(half)));
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueHost() / "Early.BBX", bytes.substr(0, half)));
  ASSERT_TRUE(ImportExchangeFile(LeagueHost() / "Late.BBX").committed);
  ASSERT_TRUE(ImportExchangeFile(LeagueHost() / "Early.BBX").committed);
  auto dates = [] {
    std::vector<int> d;
    const auto& s = std::as_const(league::League().schedule);
    for (int n = 1; n <= s.ScoresCount; ++n) {
      const auto& e = s.ScoresTable[static_cast<std::size_t>(n)];
      d.push_back(e.Get(records::game_score::Month) * 100 + e.Get(records::game_score::Day));
    }
    return d;
  };
  std::vector<int> arrived = dates();
  ASSERT_FALSE(std::is_sorted(arrived.begin(), arrived.end()));

  // The all-time book holds the games already (and lies outside the league):
  // posted again, each would enter it a second time.
  ASSERT_EQ(league::League().rules.LeagueRules.Get(records::league_rules::AllTimeRecords), 1);
  const fs::path allTimeBook = platform::HostPath(league::AllTimeRecordsFolder()) / std::string(league::kRecordsFileName);
  const auto bookBefore = platform::ReadWholeFile(allTimeBook);
  ASSERT_TRUE(bookBefore.has_value());

  std::vector<std::string> stages;
  const Synchronization done = SynchronizeLeague([&](const std::string& s) { stages.push_back(s); });
  ASSERT_TRUE(done.done) << done.message;
  EXPECT_EQ(platform::ReadWholeFile(allTimeBook), bookBefore);
  EXPECT_EQ(stages, (std::vector<std::string>{"Exporting games...", "Reseting statistics...", "Importing games..."}));
  EXPECT_EQ(done.games, played);
  std::vector<int> now = dates();
  EXPECT_TRUE(std::is_sorted(now.begin(), now.end()));
  EXPECT_EQ(static_cast<int>(now.size()), played);
  EXPECT_EQ(league::League().folders.LeagueFolder, folder);
  EXPECT_TRUE(fs::exists(done.kept));
  EXPECT_FALSE(platform::FileExists(LeagueHost() / "Synchronize.bbx"));
  EXPECT_FALSE(fs::exists(LeagueHost().string() + ".synchronizing"));
  // Game 1's box is now the first day's.
  season::BoxState box;
  ASSERT_EQ(season::ReadBoxFile(season::LeagueGameBox(1), box).fault, season::BoxFileFault::None);
  EXPECT_EQ(box.BoxSummary.bytes[116] * 100 + box.BoxSummary.bytes[115], now.front());

  // A played game whose box is gone refuses the whole, and nothing changes.
  fs::remove(LeagueHost() / "BOX2.BOX");
  const Synchronization refused = SynchronizeLeague();
  EXPECT_FALSE(refused.done);
  EXPECT_NE(refused.message.find("no box file"), std::string::npos) << refused.message;
  EXPECT_EQ(dates(), now);
}

// A box the export could not read again refuses the whole before anything
// is written; a game the import refuses is told as it is refused, and the
// league as it was, kept beside, is the one copy of it.
TEST(Synchronize, RefusesADamagedBoxAndTellsEachRefusedGameAsItComes) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  ASSERT_EQ(season::AutoplayCommand({"autoplay", "--days", "2"}, 3), 0);
  league::LoadScores();
  const int played = league::League().schedule.ScoresCount;
  const fs::path seasons = LeagueHost().parent_path();
  auto beside = [&] {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(seasons)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const auto before = beside();
  const std::string box3 = *platform::ReadWholeFile(LeagueHost() / "BOX3.BOX");
  for (const std::string& cut : {box3.substr(0, 1000), std::string(), std::string(box3.size(), '\x41')}) {
    ASSERT_TRUE(platform::WriteFileAtomically(LeagueHost() / "BOX3.BOX", cut));
    const Synchronization refused = SynchronizeLeague();
    EXPECT_FALSE(refused.done);
    EXPECT_TRUE(refused.damaged) << cut.size();
    EXPECT_NE(refused.message.find("BOX3.BOX of the played game 3 is damaged"), std::string::npos) << refused.message;
    EXPECT_EQ(beside(), before) << "no copy made";
  }
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueHost() / "BOX3.BOX", box3));

  // The first game's scheduled visitor changed: its box no longer matches the schedule.
  season::BoxState box;
  ASSERT_EQ(season::ReadBoxFile(season::LeagueGameBox(1), box).fault, season::BoxFileFault::None);
  const int k = box.BoxSummary.bytes[156] | (box.BoxSummary.bytes[157] << 8);
  auto& game = league::League().schedule.ScheduleTable[static_cast<std::size_t>(k)];
  const int visitor = game.Get(records::schedule_game::VisitorTeam);
  game.Set(records::schedule_game::VisitorTeam, visitor == 8 ? 7 : 8);
  ASSERT_TRUE(league::SaveSchedule());
  std::vector<std::string> heard;
  const Synchronization done = SynchronizeLeague(
      [&](const std::string& stage) { heard.push_back(stage); },
      [&](const std::string& line, const std::string& message) {
        EXPECT_NE(line.find("Will Not Be Imported!"), std::string::npos);
        heard.push_back("refused: " + message);
      });
  ASSERT_TRUE(done.done) << done.message;
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[2], "Importing games...");
  EXPECT_NE(heard[3].find("do not match the schedule"), std::string::npos) << heard[3];
  EXPECT_EQ(done.games, played - 1);
  EXPECT_EQ(done.refused.size(), 1u);
  // The game left out is in the league as it was, whole.
  EXPECT_EQ(*platform::ReadWholeFile(fs::path(done.kept) / "BOX3.BOX"), box3);
  EXPECT_TRUE(platform::FileExists(fs::path(done.kept) / ("BOX" + std::to_string(played) + ".BOX")));
  EXPECT_FALSE(platform::FileExists(LeagueHost() / ("BOX" + std::to_string(played) + ".BOX")));
  EXPECT_FALSE(platform::FileExists(LeagueHost() / league::kSwapMarkFileName));
}

TEST(ManagerImport, TakesTheClubsSettingsFromItsFileAndDeletesIt) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  auto& loader = league::TeamLoader();
  ASSERT_TRUE(league::LoadTeam(2, 1, engine::TheGame().Today));
  const int opener = loader.GamePlayers2[1][3].Get(records::player_extra::PullStarterOpener);
  const auto written = rosters::ExportManager({1, 2}, {5, 1, 1927});
  ASSERT_TRUE(written);
  const fs::path file = platform::HostPath(*written);
  std::string bytes = *platform::ReadWholeFile(file);
  // Place 3: runs before the starter is pulled 7, an opener code past the list.
  bytes[records::manager::ExportPullStarterAfterRuns.offset + 2] = 7;
  bytes[records::manager::ExportPitcherUsageCode.offset + 2] = 20;
  // Its set-up value against left-handers 9 and its rotation value 15, which
  // no chart shows, and its closer value 4, which one does: all go in as the
  // file carries them (the charts clear theirs when they are shown).
  bytes[records::manager::ExportPitchingDepth.OffsetOf(3, 4)] = 9;
  bytes[records::manager::ExportPitchingDepth.OffsetOf(3, 1)] = 15;
  bytes[records::manager::ExportPitchingDepth.OffsetOf(3, 6)] = 4;
  ASSERT_TRUE(platform::WriteFileAtomically(file, bytes));

  const struct {
    int team;
    const char* problem;
  } refused[] = {{0, "no club 1 to 80"}, {81, "no club 1 to 80"}, {20, "does not field"}};
  for (const auto& c : refused) {
    std::string other = bytes;
    other[records::manager::ExportTeamNumber.offset] = static_cast<char>(c.team);
    const fs::path path = LeagueHost() / "Other.MAN";
    ASSERT_TRUE(platform::WriteFileAtomically(path, other));
    const ManagerImport done = ImportManagerFile(path);
    EXPECT_FALSE(done.done) << c.team;
    EXPECT_NE(done.message.find(c.problem), std::string::npos) << c.team << ": " << done.message;
    EXPECT_TRUE(platform::FileExists(path)) << c.team;
    fs::remove(path);
  }

  const ManagerImport done = ImportManagerFile(file);
  ASSERT_TRUE(done.done) << done.message;
  EXPECT_NE(done.message.find("manager is updated."), std::string::npos);
  EXPECT_TRUE(done.deleted);
  EXPECT_FALSE(platform::FileExists(file));
  // The club saved from team slot 1 as the import left it: no range test of its own.
  EXPECT_EQ(loader.GamePlayers[1][3].Get(records::player::SetupRole, 1), 9);
  EXPECT_EQ(loader.GamePlayers[1][3].Get(records::player::RotationSlot), 15);
  ASSERT_TRUE(league::LoadTeam(2, 1, engine::TheGame().Today));
  EXPECT_EQ(loader.GamePlayers[1][3].Get(records::player::PullStarterAfterRuns), 7);
  // The club's next load sets a rotation value past 14 and a bullpen value past 7 back to 0.
  EXPECT_EQ(loader.GamePlayers[1][3].Get(records::player::SetupRole, 1), 0);
  EXPECT_EQ(loader.GamePlayers[1][3].Get(records::player::RotationSlot), 0);
  EXPECT_EQ(loader.GamePlayers[1][3].Get(records::player::CloserRole, 1), 4);
  EXPECT_EQ(loader.GamePlayers2[1][3].Get(records::player_extra::PullStarterOpener), opener);
  EXPECT_EQ(league::League().teams.ManagerTable[2].Get(records::manager::ExportPitcherUsageCode, 3), 0);
}

}  // namespace
}  // namespace halvar::exchange
