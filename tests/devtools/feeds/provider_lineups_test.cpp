/*
 * Checks the two tools that read lineups_mlb.csv, one filling the league's schedule and the other
 * the clubs' daily lineups. Block builds the unit both tools parse: a header of nine fields and
 * ten lineup lines, eleven lines in all. The good files go through the schedule tool first and the
 * lineup tool second, and the results are then read from the shared league state. The malformed
 * ones must make both tools return 1 and leave the league files as they were. A separate test
 * covers the provider's club names.
 */
#include "devtools/feeds/provider_lineups.h"

#include <gtest/gtest.h>

#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/feeds/feeds_fixture.h"
#include "league/files/schedule.h"
#include "records/schedule_game_record.h"

namespace halvar::devtools::feeds {
namespace {

namespace sg = records::schedule_game;

// month is text, unlike the other numbers, so that a case can put a word in its place.
std::string Block(const std::string& club, const std::string& side, const std::string& opponent, int day, int hour,
                  int game, std::vector<std::string> lines = {}, const std::string& month = "5") {
  std::string text = club + "," + side + "," + opponent + "," + month + "," + std::to_string(day) + ",1990," +
                     std::to_string(hour) + ",0," + std::to_string(game) + "\n";
  // Pads to ten lines and cuts anything beyond. The loop after it fills the blanks a caller left
  // in the middle, so a test can name the first and tenth lines alone.
  lines.resize(10, "No,Body,CF");
  for (auto& l : lines)
    if (l.empty()) l = "No,Body,CF";
  for (const auto& l : lines) text += l + "\n";
  return text;
}

class ProviderLineupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteLeague(fixture);
    settings.feeds = "C:\\feeds\\";
  }
  // The path has to agree with settings.feeds, where the tools look for the file. A second call
  // replaces the text of the first.
  void Write(const std::string& text) { test::WriteAt("C:\\feeds\\lineups_mlb.csv", text); }
  halvar::testing::FixtureLeague fixture;
  DevtoolSettings settings;
  test::RecordingOutput out;
};

TEST_F(ProviderLineupsTest, AwayBlocksOpenGamesAndTheLinesFillTheDailyLineups) {
  Write(Block("Oskana", "Home", "Harrowgate", 1, 13, 0) +  // a home block first adds no game
        Block("Harrowgate", "Away", "Oskana", 1, 16, 0,
              {"Orrin,Pellow, ss ", "Delmont,Varsh,DH", "Joss,Ickerby,XX", "", "", "", "", "", "", "Arvel,Quintrand,P"}) +
        Block("Oskana", "Home", "Harrowgate", 1, 16, 0) + Block("Pell River", "Away", "Oskana", 1, 17, 1) +
        Block("Oskana", "Home", "Pell River", 1, 17, 1));
  ASSERT_EQ(ProviderScheduleTool(settings, out), 0) << out.Last();
  EXPECT_EQ(out.Last(), "DONE WITH STATS SCHEDULE");
  const auto& s = league::League().schedule;
  // Five blocks give two games, because an Away block opens a game and its Home block does not
  // open another.
  ASSERT_EQ(s.ScheduleCount, 2);
  const auto& g1 = s.ScheduleTable[1];
  EXPECT_EQ(g1.Get(sg::VisitorTeam), 1);
  EXPECT_EQ(g1.Get(sg::HomeTeam), 41);
  // Hour 16 is still a day game, while the second game at 17 is a night game.
  EXPECT_EQ(g1.Get(sg::DayNight), "D");
  // The file counts this day's games from 0 and the schedule from 1, so 0 and 1 become 1 and 2.
  EXPECT_EQ(g1.Get(sg::GameOfDay), 1);
  EXPECT_EQ(g1.Get(sg::Status), "U");
  EXPECT_EQ(s.ScheduleTable[2].Get(sg::DayNight), "N");
  EXPECT_EQ(s.ScheduleTable[2].Get(sg::GameOfDay), 2);
  ASSERT_EQ(ProviderDailyLineupsTool(settings, out), 0) << out.Last();
  EXPECT_EQ(out.Last(), "Done With Daily Lineups!");
  league::LoadLeagueTeams();
  // The arguments are club, month, day, game and lineup line; the entry holds the player's record
  // number and his position code. The feed's " ss " is read despite its blanks and small letters,
  // and gives shortstop, 6.
  EXPECT_EQ(DailyLineupAt(1, 5, 1, 1, 1), (records::DailyLineupEntry{3, 6}));
  EXPECT_EQ(DailyLineupAt(1, 5, 1, 1, 2), (records::DailyLineupEntry{4, 10}));
  EXPECT_EQ(DailyLineupAt(1, 5, 1, 1, 3), (records::DailyLineupEntry{5, 8}));  // XX keeps the code before (CF)
  EXPECT_EQ(DailyLineupAt(1, 5, 1, 1, 10), (records::DailyLineupEntry{1, 1}));
}

// A doubleheader's two games stay apart in both the schedule and the daily
// lineups, whether the file counts a day's games from 0 or numbers them 1 and 2
// beside 0 for a single game.
TEST_F(ProviderLineupsTest, ADoubleheadersGamesStayApart) {
  const struct {
    const char* name;
    // The same number means different games: 1 is the second game of the day beside a 0, but the
    // first beside a 2. Both numberings must lead to the same schedule and lineups.
    int single, first, second;
  } numberings[] = {{"counted from 0", 0, 0, 1}, {"0 for a single game, then 1 and 2", 0, 1, 2}};
  for (const auto& n : numberings) {
    SCOPED_TRACE(n.name);
    // A different player leads each game's lineup, so games that were mixed up would show as a
    // wrong record number: 3, 4 and 5 are expected in file order.
    Write(Block("Harrowgate", "Away", "Oskana", 1, 13, n.first, {"Orrin,Pellow,SS"}) +
          Block("Oskana", "Home", "Harrowgate", 1, 13, n.first) +
          Block("Harrowgate", "Away", "Oskana", 1, 18, n.second, {"Delmont,Varsh,SS"}) +
          Block("Oskana", "Home", "Harrowgate", 1, 18, n.second) +
          Block("Harrowgate", "Away", "Oskana", 2, 18, n.single, {"Joss,Ickerby,SS"}) +
          Block("Oskana", "Home", "Harrowgate", 2, 18, n.single));
    ASSERT_EQ(ProviderScheduleTool(settings, out), 0) << out.Last();
    const auto& s = league::League().schedule;
    // The second numbering runs on the league the first one left behind. A count of 3 again shows
    // that the tool replaces the schedule instead of adding to it.
    ASSERT_EQ(s.ScheduleCount, 3);
    EXPECT_EQ(s.ScheduleTable[1].Get(sg::GameOfDay), 1);
    EXPECT_EQ(s.ScheduleTable[2].Get(sg::GameOfDay), 2);
    EXPECT_EQ(s.ScheduleTable[3].Get(sg::GameOfDay), 1);
    ASSERT_EQ(ProviderDailyLineupsTool(settings, out), 0) << out.Last();
    league::LoadLeagueTeams();
    EXPECT_EQ(DailyLineupAt(1, 5, 1, 1, 1), (records::DailyLineupEntry{3, 6}));
    EXPECT_EQ(DailyLineupAt(1, 5, 1, 2, 1), (records::DailyLineupEntry{4, 6}));
    EXPECT_EQ(DailyLineupAt(1, 5, 2, 1, 1), (records::DailyLineupEntry{5, 6}));
  }
}

TEST_F(ProviderLineupsTest, AMalformedFileIsRefusedWholeAndNothingChanges) {
  const std::string good = Block("Harrowgate", "Away", "Oskana", 1, 16, 0) + Block("Oskana", "Home", "Harrowgate", 1, 16, 0);
  // Cuts the file at its last lineup line, which leaves the second block with nine.
  std::string shortBlock = good.substr(0, good.rfind("No,Body,CF\n"));
  const struct {
    const char* name;
    std::string text;
    const char* said;
  } cases[] = {
      {"short header", "Harrowgate,Away,Oskana,5,1,1990,16,0\n", "line 1, field 1: a block's header of 9 fields"},
      {"short lineup line", Block("Harrowgate", "Away", "Oskana", 1, 16, 0, {"Orrin,Pellow"}), "line 2: 2 fields where 3 to 9 belong"},
      {"text in a number", Block("Harrowgate", "Away", "Oskana", 1, 16, 0, {}, "May"), "line 1: field 4 (month)"},
      {"256 in a byte", Block("Harrowgate", "Away", "Oskana", 256, 16, 0), "field 5 (day): 256 is beyond a byte"},
      {"a month outside the season", Block("Harrowgate", "Away", "Oskana", 1, 16, 0, {}, "11"),
       "11/1 is not a day of the season"},
      {"a game number past 2", Block("Harrowgate", "Away", "Oskana", 1, 16, 3), "game number 3"},
      {"unknown club in the last block", good + Block("Atlantis", "Home", "Oskana", 2, 16, 0), "line 23, field 1: no active club is Atlantis"},
      {"a block cut short", shortBlock, "the block ends before its 10 lineup lines"},
  };
  const auto before = test::LeagueFiles();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.text);
    EXPECT_EQ(ProviderScheduleTool(settings, out), 1);
    EXPECT_NE(out.Last().find(c.said), std::string::npos) << out.Last();
    // The lineup tool has to refuse the same text by itself; its message is not compared, only its
    // result and the files.
    EXPECT_EQ(ProviderDailyLineupsTool(settings, out), 1);
    EXPECT_EQ(test::Differing(test::LeagueFiles(), before), std::vector<std::string>{});
  }
  // A home club no active club is stops the tool, nothing written.
  Write(Block("Harrowgate", "Away", "Nowhere", 1, 16, 0));
  // Here the block's own club is known and its opponent is not, which is reported with different
  // words from an unknown club at the head of a block.
  EXPECT_EQ(ProviderScheduleTool(settings, out), 1);
  EXPECT_NE(out.Last().find("Home team missingHarrowgate Nowhere"), std::string::npos) << out.Last();
  EXPECT_EQ(test::Differing(test::LeagueFiles(), before), std::vector<std::string>{});
}

TEST(FeedTeamNames, TheProvidersSpellings) {
  EXPECT_EQ(ConvertFeedTeamName("NY Mets"), "New York (N)");
  // The spelling must match in case too; a name that is not recognised comes back as it was given.
  EXPECT_EQ(ConvertFeedTeamName("NY METS"), "NY METS");
  EXPECT_EQ(ConvertFeedTeamName("Chi White Sox"), "Chicago (A)");
}

}  // namespace
}  // namespace halvar::devtools::feeds
