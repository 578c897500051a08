/*
 * Runs the spring training import on lists of batters and pitchers and checks the players, rosters
 * and report it writes. Entry builds a row, Batter and Pitcher fill in the figures that matter,
 * and Run puts a header above the rows, writes both lists and starts the tool. Results are read
 * back from the player file, from the teams after they are loaded again, and from the report text.
 * Bad input must stop the tool with exit code 1 before a league file changes.
 */
#include "devtools/feeds/spring_training.h"

#include <gtest/gtest.h>

#include "devtools/feeds/feeds_fixture.h"

namespace halvar::devtools::feeds {
namespace {

namespace pr = records::player;
namespace tr = records::team;
using halvar::testing::FixtureLeague;

std::string Entry(int fields, const std::string& name, int age, const std::string& club,
                  std::vector<std::pair<int, std::string>> set = {}) {
  // Fields start as "0", so a figure that a test does not set reads as zero. Name, age and club
  // are fields 2, 3 and 4. The list in set is applied after them and counts from 1, which lets {3,
  // "30y"} replace the age.
  std::vector<std::string> f(static_cast<std::size_t>(fields), "0");
  f[1] = name;
  f[2] = std::to_string(age);
  f[3] = club;
  for (const auto& [c, v] : set) f[static_cast<std::size_t>(c - 1)] = v;
  std::string line;
  for (const auto& v : f) line += v + ",";
  line.back() = '\n';
  return line;
}
std::string Batter(const std::string& name, int age, const std::string& club, int figure8) {
  return Entry(kSpringBatterFields, name, age, club, {{8, std::to_string(figure8)}});
}
std::string Pitcher(const std::string& name, int age, const std::string& club, int f11, int f17) {
  return Entry(kSpringPitcherFields, name, age, club, {{11, std::to_string(f11)}, {17, std::to_string(f17)}});
}

// A header as the files carry it: titles in the number columns too.
std::string Header(int fields) {
  std::string line = "Rk,Name,Age,Tm";
  // Starts at 5 because four titles are already there, so the header has as many fields as the
  // rows.
  for (int c = 5; c <= fields; ++c) line += ",T" + std::to_string(c);
  return line + "\n";
}

class SpringTrainingTest : public ::testing::Test {
 protected:
  void SetUp() override { test::WriteLeague(fixture); }
  // Both lists are written on each run. An empty string leaves a list with its header alone, which
  // the tool accepts.
  int Run(const std::string& batters, const std::string& pitchers) {
    test::WriteAt("C:\\Halvar\\BB1990SpringBatters.txt", Header(kSpringBatterFields) + batters);
    test::WriteAt("C:\\Halvar\\BB1990SpringPitchers.txt", Header(kSpringPitcherFields) + pitchers);
    return SpringTrainingTool(settings, out);
  }
  FixtureLeague fixture;
  DevtoolSettings settings;
  test::RecordingOutput out;
};

TEST_F(SpringTrainingTest, ListedPlayersMoveNewOnesAreAddedAndTheReportNamesTheRest) {
  // Pellow is in the league and changes club. The others are new: a batter with 15 in field 8 is
  // added and one with 14 is not, while a pitcher with 3 and 5 in fields 11 and 17 is added and
  // one with 2 and 9 is not.
  ASSERT_EQ(Run(Batter("Pellow Orrin\\pello01", 30, "OSK", 20) + Batter("Newby Sam#", 25, "HAR", 15) +
                    Batter("Shortby Al", 25, "HAR", 14),
                Pitcher("Strong Arm*", 28, "PEL", 3, 5) + Pitcher("Weakly Ed", 28, "PEL", 2, 9)),
            0)
      << out.Last();
  // rfind with position 0 can match only at the start of the text, so this tests how the message
  // begins.
  EXPECT_EQ(out.Last().rfind("Done! Check Baseball-Projection-Report.txt", 0), 0u) << out.Last();
  EXPECT_EQ(FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 3).Get(pr::TeamNumber), 41);
  // The file starts with 14 players. New pitchers are added ahead of new batters, so Strong is 15
  // and Newby 16. The marks after the names are not kept: "*" becomes left-handed and "#" a switch
  // hitter.
  const auto a = FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 15);
  EXPECT_EQ(platform::Trim(a.Get(pr::LastName)), "Strong");
  EXPECT_EQ(a.Get(pr::Throws), "L");
  EXPECT_EQ(a.Get(pr::TeamNumber), 2);
  const auto b = FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 16);
  EXPECT_EQ(platform::Trim(b.Get(pr::FirstName)), "Sam");
  EXPECT_EQ(b.Get(pr::Bats), "S");
  EXPECT_EQ(platform::FileLength(FixtureLeague::File("BBPLAYER")), 16u * 1200u);  // Shortby and Weakly not added
  // Loads the teams from disk again, so that the roster check sees what the tool saved.
  league::LoadLeagueTeams();
  const auto& teams = league::League().teams.TeamTable;
  bool onOskana = false;
  for (std::size_t r = 1; r <= 100; ++r) onOskana = onOskana || teams[41].Get(tr::RosterRecordNumbers, r) == 3;
  EXPECT_TRUE(onOskana);
  const auto report = platform::ReadWholeFile(platform::HostPath("C:\\Halvar\\Baseball-Projection-Report.txt"));
  ASSERT_TRUE(report);
  EXPECT_EQ(report->rfind("Guys that may have been traded, released or other?\r\n\r\n\r\n", 0), 0u);
  EXPECT_NE(report->find("Harrowgate      Varsh,Delmont        No Spring Pitching"), std::string::npos) << *report;
  EXPECT_EQ(report->find("Pellow,Orrin         No Spring Pitching"), std::string::npos);
  EXPECT_NE(report->find("Newby,Sam            No Spring Batting"), std::string::npos) << *report;
  std::size_t closings = 0;
  // The search resumes one character on, not after the whole match, because neighbouring closings
  // share a line end: in "\n \r\n \r\n" the second match begins at the last character of the
  // first.
  for (std::size_t at = report->find("\n \r\n"); at != std::string::npos; at = report->find("\n \r\n", at + 1)) ++closings;
  EXPECT_EQ(closings, 80u) << "each team number closes with its blank line, in use or not";
}

// A figure is its field's leading number, 0 when it has none.
TEST_F(SpringTrainingTest, ANumberFieldReadsItsLeadingNumber) {
  // Pellow's field 8 reads as 0 and he still moves, so that figure decides only whether a new
  // player is added.
  ASSERT_EQ(Run(Entry(kSpringBatterFields, "Pellow Orrin", 30, "OSK", {{3, "30y"}, {8, "many"}}) +
                    Entry(kSpringBatterFields, "Newby Sam", 25, "HAR", {{3, "25y"}, {8, "15x"}}) +
                    Entry(kSpringBatterFields, "Shortby Al", 25, "HAR", {{8, "--"}}),
                ""),
            0)
      << out.Last();
  // "30y" is within three years of his age: he moves.
  EXPECT_EQ(FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 3).Get(pr::TeamNumber), 41);
  // "15x" qualifies Newby; "--" reads 0 and leaves Shortby out.
  EXPECT_EQ(platform::FileLength(FixtureLeague::File("BBPLAYER")), 15u * 1200u);
  EXPECT_EQ(platform::Trim(FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 15).Get(pr::LastName)), "Newby");
}

// A club past its roster's 100 places lists the first 100 in player-file
// order; the others stay in the file with its team number.
TEST_F(SpringTrainingTest, AClubOfMoreThanAHundredListsTheFirstHundred) {
  std::string batters;
  for (int i = 1; i <= 100; ++i) batters += Batter("Newby Player" + std::to_string(i), 25, "HAR", 15);
  // Player i becomes record 14 + i, so the hundred new ones are 15 to 114. Harrowgate has 5 of its
  // own and room for 95 more, which ends at 109; records 110 to 114 keep team number 1 without a
  // roster place.
  ASSERT_EQ(Run(batters, ""), 0) << out.Last();
  league::LoadLeagueTeams();
  const auto& harrowgate = league::League().teams.TeamTable[1];
  for (std::size_t r = 1; r <= 100; ++r) EXPECT_NE(harrowgate.Get(tr::RosterRecordNumbers, r), 0) << r;
  EXPECT_EQ(harrowgate.Get(tr::RosterRecordNumbers, 100), 109);  // 5 of its own, then new players 15 to 109
  const auto left = FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 114);
  EXPECT_EQ(platform::Trim(left.Get(pr::FirstName)), "Player100");
  EXPECT_EQ(left.Get(pr::TeamNumber), 1);
}

TEST_F(SpringTrainingTest, AClubNoneIsOrABadRowStopsTheToolWithNothingChanged) {
  const struct {
    const char* name;
    std::string batters, pitchers;
    const char* said;
  } cases[] = {
      {"unknown club in the last row", Batter("Pellow Orrin", 30, "OSK", 20) + Batter("Newby Sam", 25, "ZZZ", 15), "",
       "Missing Team: ZZZ"},
      {"short line", Batter("Pellow Orrin", 30, "OSK", 20).substr(0, 20) + "\n", "", "fields where 31 belong"},
      {"a name of one word", Batter("Pellow", 30, "OSK", 20), "", "field 2"},
  };
  const auto before = test::LeagueFiles();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.batters, c.pitchers), 1);
    EXPECT_NE(out.Last().find(c.said), std::string::npos) << out.Last();
    EXPECT_EQ(test::Differing(test::LeagueFiles(), before), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace halvar::devtools::feeds
