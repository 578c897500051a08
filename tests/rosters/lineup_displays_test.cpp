// The scheduled starters and the lineup card over the 2019 Houston club.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "rosters/lineup_displays.h"
#include "support/game_fixture.h"

namespace halvar::rosters {
namespace {

namespace mr = records::manager;
namespace pl = records::player;
// The club's number in TeamTable and ManagerTable, and the value its players hold in TeamNumber.
constexpr int kHouston = 21;

// Needs the installed 2019 season, and changes its daily lineups in memory to get known starters.
class LineupDisplaysTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(season.Installed()); }
  // Puts a player in spot 1 of the club's lineup for that date and game of the day, and gives that
  // spot position 1, the pitcher. place is his place within his own club, not a number in the
  // player file.
  static void NameStarter(int team, const TeamGame& g, int place) {
    auto& m = league::League().teams.ManagerTable[static_cast<std::size_t>(team)];
    m.Set(mr::DailyLineupPlayers(g.month, g.day, 1, g.gameOfDay), place);
    m.Set(mr::DailyLineupPositions(g.month, g.day, 1, g.gameOfDay), 1);
  }
  testing::SeasonGame season{"2019", "AL"};
};

TEST_F(LineupDisplaysTest, StartersComeFromTheDailyLineupsWithTheirRunningCount) {
  // Houston must be in slot 1 first, since its own starters are looked up among the loaded
  // players.
  ASSERT_TRUE(season.LoadClub(1, kHouston));
  ScheduledStarters first = BuildScheduledStarters(1, kHouston);
  ASSERT_GT(first.games.size(), 100u);
  // One row for each game below the heading row, so games[n] stands in row n + 1.
  EXPECT_EQ(first.grid.RowCount(), static_cast<int>(first.games.size()) + 1);
  EXPECT_EQ(first.grid.Cell(0, 3), "Opp Starter");

  // Clear the first three games' lineups, then name one pitcher for all three.
  int pitcher = 0;
  // Takes the first place whose player belongs to Houston and is listed with the pitchers; pitcher
  // stays 0 if none is found and the assertion ends the test.
  for (int place = 1; place <= 100 && !pitcher; ++place) {
    const auto& p = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)];
    if (p.Get(pl::TeamNumber) == kHouston && p.Get(pl::DisplayWithPitchers) != 0) pitcher = place;
  }
  ASSERT_GT(pitcher, 0);
  auto& m = league::League().teams.ManagerTable[kHouston];
  // All ten spots are cleared, because a spot still holding position 1 could name another starter
  // than the one set next.
  for (std::size_t n = 0; n < 3; ++n)
    for (int k = 1; k <= 10; ++k) m.Set(mr::DailyLineupPositions(first.games[n].month, first.games[n].day, k, first.games[n].gameOfDay), 0);
  for (std::size_t n = 0; n < 3; ++n) NameStarter(kHouston, first.games[n], pitcher);
  // The opponent of the first game names his own place 1; it comes from the player file.
  const TeamGame& g = first.games[0];
  // The same for the opponent, so that spot 1 is his one pitcher for this game.
  for (int k = 1; k <= 10; ++k)
    league::League().teams.ManagerTable[static_cast<std::size_t>(g.opponent)].Set(mr::DailyLineupPositions(g.month, g.day, k, g.gameOfDay), 0);
  NameStarter(g.opponent, g, 1);
  // Copies, not references: they keep slot 3 and the opponent's club as they were, to compare
  // after the grid is built.
  const auto slot3Before = league::TeamLoader().GamePlayers[3];
  const records::TeamRecord opponentBefore = league::League().teams.TeamTable[static_cast<std::size_t>(g.opponent)];

  const ScheduledStarters shown = BuildScheduledStarters(1, kHouston);
  const auto& p = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(pitcher)];
  // A starter is shown as his throwing hand, a blank and his short name.
  const std::string name = p.Get(pl::Throws) + " " + platform::Trim(p.Get(pl::ShortName));
  // The number in brackets counts his starts so far in the list: the same man named for three
  // games shows (1) in row 1 and (3) in row 3.
  EXPECT_EQ(shown.grid.Cell(1, 1), name + " (1)");
  EXPECT_EQ(shown.grid.Cell(3, 1), name + " (3)");
  EXPECT_FALSE(shown.grid.Cell(1, 3).empty()) << "the opponent's starter read from the player file";
  // Houston is away when the opponent is the home team of the schedule row, and then the
  // opponent's cell begins with "@".
  const bool away = league::League().schedule.ScheduleTable[static_cast<std::size_t>(g.scheduleIndex)].Get(
                        records::schedule_game::HomeTeam) == g.opponent;
  EXPECT_EQ(shown.grid.Cell(1, 2).substr(0, 1) == "@", away);
  EXPECT_TRUE(league::TeamLoader().GamePlayers[3] == slot3Before) << "no club is loaded for the opponents";
  EXPECT_TRUE(league::League().teams.TeamTable[static_cast<std::size_t>(g.opponent)] == opponentBefore);

  // A starter who has left the club is not shown.
  league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(pitcher)].Set(pl::TeamNumber, 0);
  // The lineup still names his place, but with TeamNumber 0 he is no longer Houston's, so the cell
  // is left empty.
  EXPECT_TRUE(BuildScheduledStarters(1, kHouston).grid.Cell(1, 1).empty());
}

TEST_F(LineupDisplaysTest, TheCardShowsTheGamesLineupAndItsValue) {
  // The card is read from a game under way, so one is started first, with Houston as side 1.
  ASSERT_TRUE(season.Start(kHouston, 22));
  const LineupCard card = BuildLineupCard(1, kHouston);
  // There are ten lines with or without a designated hitter; the positions follow the rule in use,
  // ten with one and nine without.
  ASSERT_EQ(card.lines.size(), 10u);
  EXPECT_EQ(card.lines[0].substr(0, 2), "1 ");
  EXPECT_GE(card.lines[9].size(), 2u);
  EXPECT_EQ(card.lines[9].substr(card.lines[9].size() - 2), "HP");
  EXPECT_EQ(card.positions.size(), engine::TheGame().SideUsesDH[1] ? 10u : 9u);
  // The value text opens with the club's abbreviation in fixed columns, 13 characters up to the
  // first figure.
  EXPECT_EQ(card.value.substr(0, 13), " HOU:  Vs L  ");
  EXPECT_NE(card.value.find("           Range "), std::string::npos);
}

// The opposing pitcher's line is in his club's colours as stored, the
// Mariners' teal on navy as the Angels' white on red.
TEST_F(LineupDisplaysTest, TheOpposingPitchersLineTakesHisClubsColours) {
  constexpr int kAngels = 22, kSeattle = 24;
  // Each opponent gets a new game, so colours kept from the first club would fail on the second.
  for (const int opponent : {kSeattle, kAngels}) {
    SCOPED_TRACE(opponent);
    ASSERT_TRUE(season.Start(kHouston, opponent));
    const auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(opponent)];
    const LineupCard card = BuildLineupCard(1, kHouston);
    // The record holds the colours as signed numbers; the cast compares them bit for bit with the
    // card's unsigned ones.
    EXPECT_EQ(card.opponentBack, static_cast<std::uint32_t>(club.Get(records::team::BackgroundColor)));
    EXPECT_EQ(card.opponentFore, static_cast<std::uint32_t>(club.Get(records::team::ForegroundColor)));
  }
}

}  // namespace
}  // namespace halvar::rosters
