// The 162-game extrapolation: a player's counts by his club's factor, and
// the whole tool on the 1927 season made a 60-game one, refused and failed.
#include "devtools/extrapolate_season.h"

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "devtools/season_import_commands.h"
#include "devtools/season_merge.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/teams.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_command.h"
#include "support/game_fixture.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"

namespace halvar::devtools {
namespace {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace tr = records::team;
namespace lr = records::league_rules;

// Scales a short season to 162 games and checks that this happens completely or not at all.
// ExtrapolatePlayer is tried on single records first; then ExtrapolateSeasonTool runs on an
// installed 1927 league, in two tests after SetRealWonLost has rewritten its wins and losses.
// Answers stands in for the user: Ask returns a preset reply and Message stores the text, whose
// last entry tells how a run ended. Files captures the league's files so that runs can be
// compared. The last test goes from an imported 2020 season to autoplay.
struct Answers : DevtoolOutput {
  bool Ask(std::string_view) override { return answer; }
  void Message(std::string_view text) override { messages.emplace_back(text); }
  std::vector<std::string> messages;
  bool answer = true;
};

TEST(Extrapolation, APlayersCountsScaleByHisClubsFactor) {
  records::PlayerRecord p;
  p.Batting(4).Set(bl::HomeRuns, 21);
  p.Batting(4).Set(bl::Walks, 1);
  p.Set(pr::OriginalTeam, "NYA");
  p.Set(pr::DraftRound, 3);
  p.Set(pr::StatsIncludePreviousTeam, 1);
  std::string problem;
  // The factor is 162 / 60 = 2.7 and 0.5 is added before the fraction is dropped: 1 walk gives 3.2
  // and so 3, and 0 stays 0. The argument after the factor is the record number quoted in a
  // problem text.
  ASSERT_TRUE(ExtrapolatePlayer(p, 162.0 / 60, 1, &problem)) << problem;
  EXPECT_EQ(p.Batting(4).Get(bl::HomeRuns), 57);  // 56.7 + 0.5
  EXPECT_EQ(p.Batting(4).Get(bl::Walks), 3);
  EXPECT_EQ(p.Batting(4).Get(bl::AtBats), 0);
  EXPECT_EQ(p.RealBattingTotals().Get(bl::HomeRuns), 57);
  EXPECT_EQ(p.Get(pr::AvailableFromMonth), 1);
  EXPECT_EQ(p.Get(pr::AvailableToDay), 31);
  EXPECT_EQ(p.Get(pr::OriginalTeam), "   ");
  EXPECT_EQ(p.Get(pr::OriginalTeamMark), 99);
  EXPECT_EQ(p.Get(pr::DraftRound), 0);
  EXPECT_EQ(p.Get(pr::StatsIncludePreviousTeam), 0);
  EXPECT_EQ(p.bytes[1187], 0) << "the byte at its file offset";

  records::PlayerRecord big;
  big.Set(pr::LastName, "Slugger");
  big.Batting(1).Set(bl::HomeRuns, 200);
  const auto before = big;
  // 200 * 2.7 = 540 does not fit the field. The whole record is compared with its copy, because a
  // refusal must not leave some counts scaled.
  EXPECT_FALSE(ExtrapolatePlayer(big, 2.7, 9, &problem));
  EXPECT_EQ(big.bytes, before.bytes);
  EXPECT_NE(problem.find("home runs of  Slugger (record 9)"), std::string::npos) << problem;

  // The passed balls are a byte: 100 times 2.7 does not fit and is not wrapped.
  records::PlayerRecord catcher;
  catcher.Set(pr::LastName, "Mask");
  catcher.Set(pr::PassedBalls, 1, 100);
  const auto kept = catcher;
  EXPECT_FALSE(ExtrapolatePlayer(catcher, 2.7, 4, &problem));
  EXPECT_EQ(catcher.bytes, kept.bytes);
  EXPECT_NE(problem.find("passed balls of  Mask (record 4) would be 270"), std::string::npos) << problem;
}

class ExtrapolationToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  }
  // The name is appended without a separator, so LeagueFolder has to end in one. A file that
  // cannot be read comes back as empty text.
  std::string File(const char* name) {
    return platform::ReadWholeFile(platform::HostPath(league::League().folders.LeagueFolder + name)).value_or("");
  }
  // BBPLAYER has to stay first: a later check reads it as before[0].
  std::vector<std::string> Files() { return {File("BBPLAYER"), File("Teamdata"), File("BBRULES"), File("BBManager")}; }
  testing::SeasonGame season_{"1927", "AL"};
  Answers out;
};

TEST_F(ExtrapolationToolTest, ALeagueOf154GamesIsAlreadyDone) {
  const auto before = Files();
  EXPECT_EQ(ExtrapolateSeasonTool({}, out), 0);
  ASSERT_FALSE(out.messages.empty());
  EXPECT_NE(out.messages.back().find(" already updated! "), std::string::npos);
  EXPECT_EQ(Files(), before);
}

// Gives the clubs in use one common record and saves it; wins plus losses are the games played,
// from which the factor follows.
void SetRealWonLost(int wins, int losses) {
  auto& teams = league::League().teams.TeamTable;
  // Club 1 too, active or not: the guard reads its games.
  for (int club = 1; club <= 80; ++club) {
    if (club > 1 && teams[static_cast<std::size_t>(club)].Get(tr::Active) != 1) continue;
    teams[static_cast<std::size_t>(club)].Set(tr::RealWins, wins);
    teams[static_cast<std::size_t>(club)].Set(tr::RealLosses, losses);
  }
  ASSERT_TRUE(league::SaveLeagueTeams());
}

// With 60 games the factor is 2.7, so 95 fielding games are already too many for a byte: 256.5.
// The file comparison shows that no part of the league was saved before the run stopped.
TEST_F(ExtrapolationToolTest, ACountBeyondItsFieldStopsItNamingPlayerAndField) {
  // 1927's full-season counts taken as of 60 games: fielding games pass 255.
  SetRealWonLost(27, 33);
  const auto before = Files();
  EXPECT_EQ(ExtrapolateSeasonTool({}, out), 1);
  EXPECT_NE(out.messages.back().find("fielding games of"), std::string::npos) << out.messages.back();
  EXPECT_NE(out.messages.back().find("(record "), std::string::npos);
  EXPECT_EQ(Files(), before);
}

TEST_F(ExtrapolationToolTest, AShortSeasonBecomes162GamesWholeOrNotAtAll) {
  // 150 games still count as short, where 154 counted as done; the factor is 162 / 150 = 1.08.
  SetRealWonLost(80, 70);
  const auto before = Files();
  out.answer = false;
  EXPECT_EQ(ExtrapolateSeasonTool({}, out), 0);
  EXPECT_EQ(Files(), before);
  out.answer = true;
  // Makes a disk write fail during the next run; the call with 0 clears this before the run that
  // has to succeed.
  platform::FailDiskWrite(1, true);
  EXPECT_EQ(ExtrapolateSeasonTool({}, out), 1);
  platform::FailDiskWrite(0);
  EXPECT_EQ(Files(), before) << "a failed write leaves every file as it was";
  EXPECT_EQ(league::League().teams.TeamTable[1].Get(tr::RealWins), 80) << "and the team table with them";

  ASSERT_EQ(ExtrapolateSeasonTool({}, out), 0) << out.messages.back();
  EXPECT_EQ(out.messages.back(), "162 done!");
  // Reloaded, so the checks cover what was saved and not what the tool left in memory.
  league::LoadLeagueTeams();
  const auto& teams = league::League().teams.TeamTable;
  for (int club = 1; club <= 80; ++club) {
    if (teams[static_cast<std::size_t>(club)].Get(tr::Active) != 1) continue;
    EXPECT_EQ(teams[static_cast<std::size_t>(club)].Get(tr::RealWins), 86) << club;  // 86.4 + 0.5
    // 70 * 1.08 = 75.6 becomes 76, and 86 + 76 = 162.
    EXPECT_EQ(teams[static_cast<std::size_t>(club)].Get(tr::RealLosses), 76) << club;
  }
  league::LoadLeagueRules();
  const auto& rules = league::League().rules.LeagueRules;
  EXPECT_EQ(rules.Get(lr::SeasonGames), 162);
  EXPECT_EQ(rules.Get(lr::UseDailyLineups), 0);
  EXPECT_EQ(rules.Get(lr::UseTransactionDates), 0);
  EXPECT_NE(File("BBPLAYER"), before[0]);
  // The extrapolated league plays: a seeded run of its first days.
  EXPECT_EQ(season::AutoplayCommand({"autoplay", "--days", "3"}, 7), 0);
  // Once done, the guard refuses a second run.
  EXPECT_EQ(ExtrapolateSeasonTool({}, out), 0);
  EXPECT_NE(out.messages.back().find(" already updated! "), std::string::npos);
}

}  // namespace
}  // namespace halvar::devtools

namespace halvar::devtools {
namespace {

// The short 2020 season imported from the public data, both leagues in one
// league, made a 162-game season and played.
TEST(ExtrapolationImported, TheShortTwentyTwentySeasonBecomes162GamesAndPlays) {
  const std::filesystem::path shared = halvar::testing::SharedData();
  if (shared.empty() || !std::filesystem::is_directory(shared / "pubdb")) GTEST_SKIP() << "no shared public data";
  halvar::testing::FreshProgramState fresh;
  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  // Declared after `dialogs`, so it is destroyed first and the binding does not outlive the object
  // it refers to.
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), dialogs};
  league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
  ASSERT_EQ(ImportSeasonCommand({"import-season", "--pubdb", (shared / "pubdb").string(), "--schedules",
                                 (shared / "schedules").string(), "2020", "AL", "2020", "NL", "2020", "BOTH"}),
            0);
  ASSERT_TRUE(league::SwitchLeague(league::SeasonsFolderPath() + WholeSeasonFolderName(2020)));
  Answers out;
  ASSERT_EQ(ExtrapolateSeasonTool({}, out), 0) << out.messages.back();
  EXPECT_EQ(out.messages.back(), "162 done!");
  league::LoadLeagueTeams();
  int clubs = 0;
  for (int club = 1; club <= 80; ++club) {
    const auto& t = league::League().teams.TeamTable[static_cast<std::size_t>(club)];
    if (t.Get(tr::Active) != 1) continue;
    ++clubs;
    // The sum has to hold even where both products end in a half: 35 wins and 25 losses times 2.7
    // are 94.5 and 67.5, and rounding both up would give 95 + 68 = 163.
    EXPECT_EQ(t.Get(tr::RealWins) + t.Get(tr::RealLosses), 162) << club;
  }
  // Without this count the loop would also pass on a table with no active club.
  EXPECT_EQ(clubs, 30);
  league::LoadLeagueRules();
  EXPECT_EQ(league::League().rules.LeagueRules.Get(lr::SeasonGames), 162);
  EXPECT_EQ(season::AutoplayCommand({"autoplay", "--days", "2"}, 7), 0);
}

}  // namespace
}  // namespace halvar::devtools
