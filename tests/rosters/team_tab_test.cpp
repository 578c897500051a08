// The team tab's leaders and team figures over the 2019 Houston club, and the
// earned-run key that ranks the pitchers.
#include <gtest/gtest.h>

#include <string>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "records/schedule_game_record.h"
#include "rosters/date_captions.h"
#include "rosters/team_pictures.h"
#include "rosters/team_tab.h"
#include "support/game_fixture.h"

namespace halvar::rosters {
namespace {

TEST(EarnedRunKeyTest, RanksEarnedRunsPerOutPlusOne) {
  // 10 earned runs in 29 outs and 20 in 59 share a key: the lower place leads the row.
  EXPECT_DOUBLE_EQ(EarnedRunKey(20, 59), EarnedRunKey(10, 29));
  EXPECT_DOUBLE_EQ(EarnedRunKey(0, 0), 99999);  // no outs, no runs
  EXPECT_DOUBLE_EQ(EarnedRunKey(3, 0), 99996);  // qualifies only where no outs are asked for
  EXPECT_GT(EarnedRunKey(0, 27), EarnedRunKey(1, 27));
}

class TeamTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season.Installed());
    ASSERT_TRUE(season.LoadClub(1, 21));
  }
  testing::SeasonGame season{"2019", "AL"};
};

TEST_F(TeamTabTest, RealLeadersBeforeTheFirstGameAndTheFiguresWriteNothing) {
  const records::TeamRecord before = league::League().teams.TeamTable[21];
  const TeamTab tab = BuildTeamTab(1, 21);
  EXPECT_EQ(tab.statSet, 1);
  EXPECT_EQ(tab.games, 162);
  ASSERT_EQ(tab.batting.RowCount(), 22);
  EXPECT_EQ(tab.batting.Cell(0, 2), "Real Batting Leaders");
  EXPECT_EQ(tab.pitching.Cell(0, 2), "Real Pitching Leaders");
  EXPECT_EQ(tab.batting.Cell(8, 0), "HR");
  EXPECT_EQ(tab.batting.Cell(8, 1), "41");  // the club's real home-run leader
  EXPECT_EQ(tab.batting.Cell(8, 2), " Alex Bregman");
  EXPECT_EQ(tab.batting.Cell(1, 1)[0], '.');  // a rate without its leading zero
  EXPECT_EQ(tab.pitching.Cell(1, 0), "ERA");
  EXPECT_FALSE(tab.pitching.Cell(1, 2).empty());
  EXPECT_TRUE(tab.pitching.Cell(16, 1).empty()) << "holds are counted in the replay set only";
  EXPECT_EQ(tab.team.Cell(0, 0), "Team Stats");
  EXPECT_EQ(tab.team.Cell(8, 0), "ERA");
  EXPECT_TRUE(league::League().teams.TeamTable[21] == before);
}

// The repairs reach the club's record, so its next save writes them.
TEST_F(TeamTabTest, ImplausibleTotalsAreRepairedInTheClubsRecord) {
  namespace tb = records::team_batting;
  namespace tp = records::team_pitching;
  auto& club = league::League().teams.TeamTable[21];
  club.Set(records::team::Wins, 10);
  club.Set(records::team::Losses, 5);
  club.TeamBattingTotals(2).Set(tb::StolenBases, 1000);
  club.TeamBattingTotals(2).Set(tb::CaughtStealing, 7);
  club.TeamPitching(2).Set(tp::EarnedRuns, 3001);
  club.TeamPitching(2).Set(tp::RunsAllowed, 3100);
  club.TeamPitching(2).Set(tp::OutsPitched, 4000);
  TeamTab tab = BuildTeamTab(1, 21);
  EXPECT_EQ(tab.statSet, 2);
  EXPECT_EQ(tab.games, 15);
  EXPECT_EQ(tab.team.Cell(6, 1), "0.0");
  EXPECT_EQ(tab.team.Cell(8, 1), "0.00");
  EXPECT_EQ(tab.team.Cell(12, 1), "0.0");
  EXPECT_EQ(club.TeamBattingTotals(2).Get(tb::StolenBases), 0);
  EXPECT_EQ(club.TeamBattingTotals(2).Get(tb::CaughtStealing), 0);
  for (auto f : {tp::EarnedRuns, tp::RunsAllowed, tp::OutsPitched}) EXPECT_EQ(club.TeamPitching(2).Get(f), 0);
  EXPECT_EQ(club.Get(records::team::Wins), 10) << "no opponents' total past a season yet";

  // Opponents' hits past any season clear the replay figures and the won-lost record.
  club.Set(records::team::PitchingSplits(records::team::kSplitHits, 2, 1), 10001);
  club.Set(records::team::PitchingSplits(records::team::kSplitAtBats, 2, 1), 500);
  tab = BuildTeamTab(1, 21);
  EXPECT_EQ(tab.team.Cell(11, 1), ".000");
  EXPECT_EQ(club.Get(records::team::Wins), 0);
  EXPECT_EQ(club.Get(records::team::PitchingSplits(records::team::kSplitHits, 2, 1)), 0);
  // The next showing counts a club without replay games: the real set, nothing cleared there.
  club.Set(records::team::PitchingSplits(records::team::kSplitHits, 1, 1), 10001);
  tab = BuildTeamTab(1, 21);
  EXPECT_EQ(tab.statSet, 1);
  EXPECT_EQ(club.Get(records::team::PitchingSplits(records::team::kSplitHits, 1, 1)), 10001);
}

// Row 13: the opponents' stolen-base share; a count past 2000 is read as none.
TEST_F(TeamTabTest, TheOpponentsStolenBaseShareIsRowThirteen) {
  namespace tm = records::team;
  auto& club = league::League().teams.TeamTable[21];
  const struct {
    int stolen, caught;
    const char* shown;
  } cases[] = {{30, 10, "75.0"}, {0, 0, "0.0"}, {2001, 10, "0.0"}, {12, 2001, "100.0"}};
  for (const auto& c : cases) {
    club.Set(tm::FieldingExtras(1, tm::kFieldingExtraB), c.stolen);
    club.Set(tm::FieldingExtras(1, tm::kFieldingExtraC), c.caught);
    const TeamTab tab = BuildTeamTab(1, 21);
    EXPECT_EQ(tab.team.Cell(13, 0), "Opp SB%");
    EXPECT_EQ(tab.team.Cell(13, 1), c.shown) << c.stolen << "-" << c.caught;
  }
}

// The header's title: the year before the city, the nickname unless the city
// holds it, the record and the division place; the club's streak or a
// player's hitting streak; the window's caption with the manager.
TEST_F(TeamTabTest, TheTitleNamesTheClubItsRecordItsPlaceAndItsStreak) {
  namespace tm = records::team;
  auto& teams = league::League().teams.TeamTable;
  auto& club = teams[21];
  TeamTitle t = TeamTitleOf(1, 21);
  EXPECT_EQ(t.title, "2019 Houston Astros         ") << "no games: no record, no place";
  EXPECT_EQ(t.tooltip, " 2019 Houston Astros          on the web. ");
  club.Set(tm::Wins, 10);
  club.Set(tm::Losses, 5);
  club.Set(tm::Streak, 3);
  for (int other = 22; other <= 25; ++other) {
    teams[static_cast<std::size_t>(other)].Set(tm::Wins, other == 22 ? 12 : 4);
    teams[static_cast<std::size_t>(other)].Set(tm::Losses, 5);
  }
  t = TeamTitleOf(1, 21);
  EXPECT_EQ(t.title, "2019 Houston Astros             10-5     2nd Place");
  EXPECT_EQ(t.streak, " 3 Game Winning Streak ");
  {
    // The place is taken in the standings' division: a league standing as one
    // division counts a club outside the ten of the team's own block.
    auto& divisions = league::League().teams.TeamDivision;
    const int kept = divisions[45];
    teams[45].Set(tm::Active, 1);
    teams[45].Set(tm::Wins, 20);
    teams[45].Set(tm::Losses, 5);
    EXPECT_NE(TeamTitleOf(1, 21).title.find("2nd Place"), std::string::npos) << "another division";
    divisions[45] = divisions[21];
    EXPECT_NE(TeamTitleOf(1, 21).title.find("3rd Place"), std::string::npos) << TeamTitleOf(1, 21).title;
    divisions[45] = kept;
    teams[45].Set(tm::Wins, 0);
    teams[45].Set(tm::Losses, 0);
  }
  club.Set(tm::Streak, -2);
  EXPECT_EQ(TeamTitleOf(1, 21).streak, "");
  club.Set(tm::Streak, -4);
  EXPECT_EQ(TeamTitleOf(1, 21).streak, " 4 Game Losing Streak ");
  // A city that begins with the year's last digits takes the century; one that is the nickname is not named twice.
  club.Set(tm::City, "19 Houston");
  EXPECT_EQ(TeamTitleOf(1, 21).title.rfind("2019 Houston Astros", 0), 0u) << TeamTitleOf(1, 21).title;
  club.Set(tm::City, "Astros");
  EXPECT_EQ(TeamTitleOf(1, 21).title.rfind("2019 Astros    10-5", 0), 0u) << TeamTitleOf(1, 21).title;
  EXPECT_NE(t.caption.find("Houston Roster       Manager: "), std::string::npos) << t.caption;
}

// The drag cue's line: main position, name and hand, then the batter's
// average, home runs and runs batted in or the pitcher's record and ERA;
// and the cue's picture.
TEST_F(TeamTabTest, TheDragCueNamesThePositionTheHandAndTheLine) {
  int altuve = 0, verlander = 0;
  for (int p = 1; p <= 100; ++p) {
    const std::string last = platform::Trim(league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)].Get(records::player::LastName));
    if (last == "Altuve") altuve = p;
    if (last == "Verlander") verlander = p;
  }
  ASSERT_GT(altuve, 0);
  ASSERT_GT(verlander, 0);
  // The average's own leading blank, and the wins' sign blank, stay.
  EXPECT_EQ(DragCueLine(1, altuve), "2B Jose Altuve (R)   .298  31 HR  74 RBI ");
  EXPECT_EQ(DragCueLine(1, verlander).rfind("P Justin Verlander (R)  21-6  2.58", 0), 0u) << DragCueLine(1, verlander);
  EXPECT_EQ(DragCueLine(1, 0), "");

  // Its picture: the photo by its own tests (the name's ending, no folder in
  // it, 11 bytes or more), else a batter or a pitcher by real batters faced
  // against real at bats, facing by the hand he bats or throws with.
  const struct {
    const char* name;
    std::size_t bytes;
    bool taken;
  } photos[] = {
      {"Altuve.jpg", 11, true},  {"Altuve.JPEG", 400, true},  {"Altuve.wmf", 400, true},
      {"Altuve.bmp", 10, false}, {"Altuve.gif", 400, false}, {"x/Altuve.jpg", 400, false},
      {"x\\Altuve.jpg", 400, false},
  };
  for (const auto& photo : photos) EXPECT_EQ(DragCuePhotoAccepted(photo.name, photo.bytes), photo.taken) << photo.name;
  const CuePicture batter = DragCuePictureOf(1, altuve);
  EXPECT_FALSE(batter.pitcher);
  EXPECT_FALSE(batter.leftHanded);
  const CuePicture pitcher = DragCuePictureOf(1, verlander);
  EXPECT_TRUE(pitcher.pitcher);
  EXPECT_FALSE(pitcher.leftHanded);
  auto& rec = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(altuve)];
  rec.Set(records::player::Bats, "L");
  EXPECT_TRUE(DragCuePictureOf(1, altuve).leftHanded) << "a batter faces by the hand he bats with";
}

// The date label's game, text and colours: the last game of the date taken,
// during a game only the game being played; the opponent's own colours unless
// his text could not be seen on his background.
TEST_F(TeamTabTest, TheDateLabelTakesTheGameBeingPlayedAndItsOpponentsColours) {
  namespace sg = records::schedule_game;
  namespace tm = records::team;
  auto& L = league::League();
  auto& schedule = L.schedule.ScheduleTable;
  ASSERT_GE(L.schedule.GamesInTable(), 2);
  const auto keptFirst = schedule[1], keptSecond = schedule[2];
  auto& teams = L.teams.TeamTable;
  const auto keptAway = teams[1], keptHome = teams[2];
  const auto game = [&](int n, int visitor, int home, int ofDay) {
    auto& g = schedule[static_cast<std::size_t>(n)];
    g.Set(sg::VisitorTeam, static_cast<std::uint8_t>(visitor));
    g.Set(sg::HomeTeam, static_cast<std::uint8_t>(home));
    g.Set(sg::Month, 12);
    g.Set(sg::Day, 25);
    g.Set(sg::GameOfDay, static_cast<std::uint8_t>(ofDay));
  };
  teams[1].Set(tm::BackgroundColor, 0x000080);  // red on navy
  teams[1].Set(tm::ForegroundColor, 0x0000FF);
  teams[2].Set(tm::BackgroundColor, 0x404040);  // grey on the same grey
  teams[2].Set(tm::ForegroundColor, 0x404040);
  const std::string away = platform::Trim(teams[1].Get(tm::City)), home = platform::Trim(teams[2].Get(tm::City));
  game(1, 21, 1, 1);
  game(2, 2, 21, 2);
  const struct {
    int playing;
    std::string text;
    std::uint32_t fore, back;
  } cases[] = {
      {0, "December 25 vs " + home + " (2)", 0xFFFFFF, 0x404040},
      {2, "December 25 vs " + home + " (2)", 0xFFFFFF, 0x404040},
      {1, "December 25 @ " + away + " (1)", 0x0000FF, 0x000080},
  };
  for (const auto& c : cases) {
    const DayCaption day = TodaysDateCaption(21, 12, 25, c.playing);
    EXPECT_EQ(day.text, c.text) << c.playing;
    EXPECT_EQ(day.foreColor, c.fore) << c.playing;
    EXPECT_EQ(day.backColor, c.back) << c.playing;
  }
  // A date whose only game is not the one being played: the date alone, white on black.
  schedule[1].Set(sg::Month, 12);
  schedule[1].Set(sg::Day, 24);
  game(2, 21, 1, 2);
  const DayCaption none = TodaysDateCaption(21, 12, 25, 1);
  EXPECT_EQ(none.text, "December 25");
  EXPECT_EQ(none.foreColor, 0xFFFFFFu);
  EXPECT_EQ(none.backColor, 0u);
  schedule[1] = keptFirst;
  schedule[2] = keptSecond;
  teams[1] = keptAway;
  teams[2] = keptHome;
}

}  // namespace
}  // namespace halvar::rosters
