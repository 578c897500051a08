// The screen road's roster check on the bundled 1927 season: a club with
// fewer than twelve roster players on hand cannot take a game on the screen.
#include <gtest/gtest.h>

#include <string>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/queue.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

namespace sg = records::schedule_game;
namespace pl = records::player;

// The club's players in the player file, all but `keep` moved off its roster.
void ThinClub(int club, int keep) {
  const auto path = platform::ResolveCase(
      platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, pl::kFileName)));
  std::string bytes = platform::ReadWholeFile(path).value_or("");
  int kept = 0;
  for (std::size_t at = 0; at + pl::kRecordLength <= bytes.size(); at += pl::kRecordLength) {
    auto& team = bytes[at + pl::TeamNumber.offset];
    if (static_cast<unsigned char>(team) != club) continue;
    if (++kept > keep) team = static_cast<char>(pl::kReleasedTeam);
  }
  ASSERT_TRUE(platform::WriteFileAtomically(path, bytes));
}

TEST(RosterCheck, AClubShortOfTwelvePlayersStopsTheRunWithItsGameStillMarked) {
  testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  auto& s = league::League().schedule;
  // The club's first game, a person managing the visitors.
  int game = 0;
  for (int i = 1; i <= s.ScheduleCount && game == 0; ++i)
    if (s.ScheduleTable[static_cast<std::size_t>(i)].Get(sg::HomeTeam) == 1) game = i;
  ASSERT_GT(game, 0);
  auto& record = s.ScheduleTable[static_cast<std::size_t>(game)];
  record.Set(sg::ManagerKinds, 1, "H");
  SetGameStatus(game, kMarked);
  int handed = 0;
  AutoplayWindow().GameHandedToScreen = [&](int g) { handed = g; };

  // Twelve are enough.
  ThinClub(1, 12);
  EXPECT_EQ(PlayCommandChosen(), StepResult::HandedToScreen);
  EXPECT_EQ(handed, game);
  handed = 0;
  league::Game().GameInProgress = false;
  SetGameStatus(game, kMarked);

  ThinClub(1, 11);
  EXPECT_EQ(PlayCommandChosen(), StepResult::InvalidRoster);
  EXPECT_EQ(handed, 0);
  EXPECT_TRUE(season.Dialogs().Mentions("Boston Does Not Have Enough Players!"));
  EXPECT_EQ(GameStatus(game), kMarked);
  EXPECT_FALSE(Autoplay().AutoplayOn);
  EXPECT_TRUE(league::Game().GameInProgress) << "kept until Cancel, Pause or Exit";
}

}  // namespace
}  // namespace halvar::season
