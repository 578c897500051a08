/*
 * Writes lineup text files at the path the tool reads, runs the import and checks the entries it
 * stored for both clubs. Tests change the fixture first, then call Ready to write the league, then
 * Run or the tool itself. Entries are read back after a reload from disk, and refused files are
 * checked by comparing the whole league folder before and after. The last two tests call the name
 * and team lookups directly and need no league.
 */
#include "devtools/feeds/lineup_text.h"

#include <gtest/gtest.h>

#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/feeds/feeds_fixture.h"
#include "engine/core/game_state.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "records/schedule_game_record.h"
#include "records/league_rules_record.h"

namespace halvar::devtools::feeds {
namespace {

using test::RecordingOutput;

// The settings carry no path, so this is where the tool looks by itself; its missing-file message
// names the same path.
constexpr const char* kFile = "C:\\Daily Baseball Lineups\\LUF-1990.txt";

// A game line: the visitor's and home's nine pairs given as "name,code" texts.
std::string Game(const std::string& date, const std::string& game, const std::string& visitor,
                 const std::string& home, const std::string& visitorPitcher, const std::string& homePitcher,
                 std::vector<std::string> visitors, std::vector<std::string> homes) {
  // A record has 44 fields: four for the game, four for the pitchers with an empty one after each,
  // and 18 pairs of two. The first pair is therefore fields 9 and 10. Pitchers are quoted because
  // "Last, First" holds a comma.
  std::string line = date + "," + game + "," + visitor + "," + home + ",\"" + visitorPitcher + "\",,\"" +
                     homePitcher + "\",,";
  // Pads each side to nine with a name that matches nobody, so a test lists only the batters it
  // cares about and the rest stay empty.
  visitors.resize(9, "Nobody Here,CF");
  homes.resize(9, "Nobody Here,CF");
  for (const auto* side : {&visitors, &homes})
    for (const auto& pair : *side) line += pair + ",";
  // Drops the comma after the last pair, which would otherwise open a 45th field.
  line.pop_back();
  return line + "\r\n";
}

// The game with a line end in place of the comma after field `field`: the
// fields run on across lines.
std::string SplitAfterField(std::string game, int field) {
  // Counts down only at commas outside quotes, since the decrement is reached only there; a quoted
  // "Last, First" is one field. With too few commas the loop stops at the end and the line break
  // is appended.
  std::size_t at = 0;
  for (bool quoted = false; at < game.size(); ++at) {
    if (game[at] == '"') quoted = !quoted;
    if (game[at] == ',' && !quoted && --field == 0) break;
  }
  return game.replace(at, 1, "\r\n");
}

class LineupTextTest : public ::testing::Test {
 protected:
  // Gives clubs 1 and 41 the cities that the HOU and OAK of the game lines resolve to. Nothing is
  // written yet, so a test can still alter the fixture.
  void SetUp() override {
    fixture.Team(1).Set(records::team::City, "Houston");
    fixture.Team(41).Set(records::team::City, "Oakland");
  }
  // Two scheduled games of club 1 at club 41.
  void Ready() {
    // Fixture changes made after this call would not reach the files.
    test::WriteLeague(fixture);
    auto& s = league::League().schedule;
    // The closing message repeats this number as its schedule count.
    s.ScheduleCount = 2;
    for (int n = 1; n <= 2; ++n) {
      auto& g = s.ScheduleTable[static_cast<std::size_t>(n)];
      g.Set(records::schedule_game::VisitorTeam, 1);
      g.Set(records::schedule_game::HomeTeam, 41);
      g.Set(records::schedule_game::Month, 4);
      g.Set(records::schedule_game::Day, 15);
      g.Set(records::schedule_game::Status, std::string("U"));
    }
    ASSERT_TRUE(league::SaveSchedule());
  }
  int Run(const std::string& text) {
    test::WriteAt(kFile, text);
    return LineupTextTool(settings, out);
  }
  // Reloads the teams first, so a result that was set in memory but never saved would show as
  // missing.
  records::DailyLineupEntry At(int team, int month, int day, int game, int slot) {
    league::LoadLeagueTeams();
    return DailyLineupAt(team, month, day, game, slot);
  }

  halvar::testing::FixtureLeague fixture;
  DevtoolSettings settings;
  RecordingOutput out;
};

TEST_F(LineupTextTest, EachGameFillsBothClubsByTheMatchingPasses) {
  // A second namesake of Pellow at a higher place wins.
  fixture.Player(15) = fixture.Player(3);
  // The copy brought record number 3 along and needs its own. He takes roster place 6, and the
  // entries expected below hold that place, not the record number 15.
  fixture.Player(15).Set(records::player::RecordNumber, 15);
  fixture.Roster(1, 6, 15);
  Ready();
  // The first game's number 0 is stored as game 1. The second game breaks its line after field 8,
  // so its pairs start on the next line and must still join the same record.
  const std::string text =
      Game("4/15/1990", "0", "HOU", "OAK", "Quintrand, Arvel", "Dunnage, Pim",
           {"Orrin Pellow,3B", "Delmont Varsh,PH", "Joss Ickerby Jr.,LF", "\"Ickerby, Jos\",LF", "Varsh,SS", "Varsh,CF"},
           {"Teo Gallibrand,LF", "Holloway,CF"}) +
      SplitAfterField(Game("4/15/1990", "2", "HOU", "OAK", "Moskby, Tavin", "Nobody, Here", {"Delmont Varsh,DH"}, {}),
                      8);
  ASSERT_EQ(Run(text), 0) << out.Last();
  EXPECT_EQ(out.Last(), "Imported 2 games. Schedule count is: 2");
  EXPECT_EQ(engine::TheGame().Today.month * 100 + engine::TheGame().Today.day, 415) << "the last game's date stays";
  const records::DailyLineupEntry e[] = {
      At(1, 4, 15, 1, 10), At(1, 4, 15, 1, 1), At(1, 4, 15, 1, 2), At(1, 4, 15, 1, 3), At(1, 4, 15, 1, 4),
      At(1, 4, 15, 1, 5),  At(1, 4, 15, 1, 6), At(1, 4, 15, 1, 7),
  };
  EXPECT_EQ(e[0], (records::DailyLineupEntry{1, 1}));  // the pitcher by "Last, First"
  EXPECT_EQ(e[1], (records::DailyLineupEntry{6, 5}));  // the higher of two namesakes
  EXPECT_EQ(e[2], (records::DailyLineupEntry{4, 5}));  // "PH" takes the code before it
  EXPECT_EQ(e[3], (records::DailyLineupEntry{5, 7}));  // the name only has to begin with the key
  EXPECT_EQ(e[4], (records::DailyLineupEntry{5, 7}));  // pass 2: "Last, Fir" with games there
  EXPECT_EQ(e[5], (records::DailyLineupEntry{4, 6}));  // pass 3: the last name, games at SS
  EXPECT_EQ(e[6], (records::DailyLineupEntry{}));      // no games in centre field
  EXPECT_EQ(e[7], (records::DailyLineupEntry{}));      // nobody of that name
  EXPECT_EQ(At(41, 4, 15, 1, 10), (records::DailyLineupEntry{1, 1}));
  EXPECT_EQ(At(41, 4, 15, 1, 1), (records::DailyLineupEntry{3, 7}));
  EXPECT_EQ(At(41, 4, 15, 1, 2), (records::DailyLineupEntry{4, 8}));
  EXPECT_EQ(At(1, 4, 15, 2, 10), (records::DailyLineupEntry{2, 1}));
  EXPECT_EQ(At(1, 4, 15, 2, 1), (records::DailyLineupEntry{4, 10}));
  // "Nobody, Here" matches no one on the roster, so the slot stays empty while the visitor's side
  // of the same game is filled.
  EXPECT_EQ(At(41, 4, 15, 2, 10), (records::DailyLineupEntry{}));
  // The import also changes the saved rules: daily lineups and transaction dates go on, injuries
  // go off.
  league::LoadLeagueRules();
  const auto& rules = league::League().rules.LeagueRules;
  EXPECT_EQ(rules.Get(records::league_rules::UseDailyLineups), 1);
  EXPECT_EQ(rules.Get(records::league_rules::UseTransactionDates), 1);
  EXPECT_EQ(rules.Get(records::league_rules::Injuries), "N");
}

TEST_F(LineupTextTest, BeforeTheFirstLeagueUsedPitchersThePitcherSlotStaysEmpty) {
  // Only the home club's year is moved back, yet the pitcher slots of both clubs are expected
  // empty.
  fixture.Team(41).Set(records::team::Year, 1972);
  Ready();
  // The schedule holds games on 4/15 alone; a game dated 5/1 is imported all the same.
  ASSERT_EQ(Run(Game("5/1/1990", "1", "HOU", "OAK", "Quintrand, Arvel", "Dunnage, Pim", {}, {})), 0) << out.Last();
  EXPECT_EQ(At(1, 5, 1, 1, 10), (records::DailyLineupEntry{}));
  EXPECT_EQ(At(41, 5, 1, 1, 10), (records::DailyLineupEntry{}));
}

TEST_F(LineupTextTest, AMalformedFileIsRefusedWholeAndTheLeagueStaysAsItWas) {
  const std::string good = Game("4/15/1990", "1", "HOU", "OAK", "Quintrand, Arvel", "Dunnage, Pim", {}, {});
  // Cutting at the last comma leaves 43 fields.
  std::string shortLine = good.substr(0, good.rfind(',')) + "\r\n";
  // Strips the line end and adds a 45th field. Records are counted by fields and not by lines, so
  // the extra one starts a second record that ends after 1 field.
  std::string extra = good.substr(0, good.size() - 2) + ",x\r\n";
  const struct {
    const char* name;
    std::string text;
    const char* said;
  } cases[] = {
      {"short last game", good + shortLine, "line 2: the file ends 43 fields into a record of 44 fields."},
      {"extra field", extra, "line 1: the file ends 1 field into a record of 44 fields."},
      {"text in a number", Game("4/15/1990", "x", "HOU", "OAK", "", "", {}, {}), "field 2 (game of the day)"},
      {"256 in a byte", Game("4/15/1990", "256", "HOU", "OAK", "", "", {}, {}), "game 256 of a day"},
      {"no such date", Game("13/2/1990", "1", "HOU", "OAK", "", "", {}, {}), "line 1, field 1"},
      {"unknown club in the last row", good + Game("4/16/1990", "1", "HOU", "Atlantis", "", "", {}, {}),
       "Atlantis not represented!  Game/LineupCT: 2"},
      {"no position before", Game("4/15/1990", "1", "HOU", "OAK", "", "", {"Orrin Pellow,PH"}, {}),
       "line 1, field 10"},
  };
  Ready();
  // One reading serves all the cases, because each must leave the folder unchanged for the next.
  // It is taken after Ready, which writes files itself. The case with a good first game shows that
  // nothing is saved before the whole text is accepted.
  const auto before = test::LeagueFiles();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.text), 1);
    EXPECT_NE(out.Last().find(c.said), std::string::npos) << out.Last();
    EXPECT_EQ(test::Differing(test::LeagueFiles(), before), std::vector<std::string>{});
  }
}

// A missing file is named and nothing written; a file there is imported at
// once, with no question, and its one closing box.
TEST_F(LineupTextTest, AMissingFileIsNamedAndAFileThereIsImportedWithoutAQuestion) {
  Ready();
  const auto before = test::LeagueFiles();
  EXPECT_EQ(LineupTextTool(settings, out), 1);
  EXPECT_NE(out.Last().find(kFile), std::string::npos) << out.Last();
  EXPECT_EQ(test::Differing(test::LeagueFiles(), before), std::vector<std::string>{});
  // Would answer no to a question, so an import that began to ask one could not pass unnoticed.
  RecordingOutput no(false);
  test::WriteAt(kFile, Game("4/15/1990", "1", "HOU", "OAK", "", "", {}, {}));
  EXPECT_EQ(LineupTextTool(settings, no), 0) << no.Last();
  EXPECT_TRUE(no.questions.empty());
  ASSERT_EQ(no.messages.size(), 1u);
  EXPECT_EQ(no.Last().rfind("Imported 1 games. Schedule count is: ", 0), 0u) << no.Last();
}

// Codes are trimmed before the lookup. Leagues and positions match by exact case, and 0 means not
// found.
TEST(LineupTeamTexts, CodesAndNamesFindTheirLeague) {
  EXPECT_EQ(LineupTeamText(" NYA "), "New York Yankees");
  EXPECT_EQ(LineupTeamLeague("New York Yankees"), 2);
  EXPECT_EQ(LineupTeamLeague("Chicago(N)"), 1);
  EXPECT_EQ(LineupTeamLeague("chicago(N)"), 0);
  EXPECT_EQ(LineupPositionCode("SS"), 6);
  EXPECT_EQ(LineupPositionCode("ss"), 0);
}

// A name is trimmed and then compared whole, so "Doe, Jonas" is untouched by the row for "Doe,
// Jon". The second table is keyed by first and last name together and replaces the first name
// alone.
TEST(LineupNameForms, ARowOfEitherTableActsAndOnlyOnItsOwnName) {
  const LineupNameForm batters[] = {{"Doe, Jon", "Doe Jr., Jon"}};
  EXPECT_EQ(LineupBatterName(" Doe, Jon", batters), "Doe Jr., Jon");
  EXPECT_EQ(LineupBatterName("Doe, Jonas", batters), "Doe, Jonas");
  const LineupNameForm firsts[] = {{"JON DOE", "JONATHAN"}};
  EXPECT_EQ(LineupFirstPassKey("JON", "DOE", 1970, firsts), "JONATHAN DOE");
  EXPECT_EQ(LineupFirstPassKey("JON", "DOE", 1994, firsts), "JON DOE") << "those seasons' records carry the long form";
  EXPECT_EQ(LineupFirstPassKey("JAN", "DOE", 1970, firsts), "JAN DOE");
}

}  // namespace
}  // namespace halvar::devtools::feeds
