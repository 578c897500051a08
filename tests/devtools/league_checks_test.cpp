// The five league checks on the fixture league: the reports' lines, the
// repair's tests, the two writers and the export into a folder of its own.
#include "devtools/league_checks.h"

#include <gtest/gtest.h>

#include "devtools/feeds/feeds_fixture.h"
#include "league/files/league_state.h"
#include "records/team_record.h"
#include "season/box/report_text.h"

namespace halvar::devtools {
namespace {

namespace pr = records::player;
namespace tr = records::team;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
using halvar::testing::FixtureLeague;
using feeds::test::RecordingOutput;

class LeagueChecksTest : public ::testing::Test {
 protected:
  static records::PlayerRecord Stored(int n) { return FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", n); }
  FixtureLeague fixture;
  DevtoolSettings settings;
  RecordingOutput out;
};

TEST_F(LeagueChecksTest, TheDepthReportNamesWhatEachShortClubLacks) {
  feeds::test::WriteLeague(fixture);
  const auto lines = RosterDepthLines();
  // Club 1: a starter and a reliever, and one regular at third, short and left.
  const std::vector<std::string> first = {std::string("Harrowgate") + std::string(5, ' '),
                                          "Pitchers: 2",
                                          "Games Started: 30",
                                          "C: 0",
                                          "1B: 0",
                                          "2B: 0",
                                          "3B: 120",
                                          "SS: 120",
                                          "LF: 120",
                                          "CF: 0",
                                          "RF: 0",
                                          "",
                                          "",
                                          ""};
  ASSERT_GE(lines.size(), first.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(first.size())), first);
  ASSERT_EQ(RosterDepthReportTool(settings, out), 0) << out.Last();
  EXPECT_EQ(season::ReadReportFile(), lines);
}

TEST_F(LeagueChecksTest, TheParkCasesListReleasedPlayersByGamesPitchedAndAtBats) {
  fixture.Player(1).Set(pr::TeamNumber, pr::kReleasedTeam);
  fixture.Player(3).Set(pr::TeamNumber, pr::kReleasedTeam);
  fixture.Player(3).Set(pr::FirstName, "Bartholomew-Ale");
  fixture.Player(3).Set(pr::LastName, "Pellow-Smithers");
  feeds::test::WriteLeague(fixture);
  ASSERT_EQ(FreeAgentParkCasesTool(settings, out), 0) << out.Last();
  const std::vector<std::string> expected = {
      "Case \"Arvel Quintrand\"" + std::string(7, ' ') + ": If AbGcT = 330 Then CorrectPark = ",
      "",
      // A name past column 30 puts the case on a line of its own.
      "Case \"Bartholomew-Ale Pellow-Smithers\"",
      std::string(29, ' ') + ": If AbGcT = 1200 Then CorrectPark = ",
      "",
  };
  EXPECT_EQ(season::ReadReportFile(), expected);
}

// Nothing to list: the report is written all the same, empty, in place of
// the one before, and shown with nothing else said.
TEST_F(LeagueChecksTest, WithNoReleasedPlayerTheParkCasesReportIsEmpty) {
  feeds::test::WriteLeague(fixture);
  ASSERT_TRUE(season::WriteReportFile({"an earlier report"}));
  ASSERT_EQ(FreeAgentParkCasesTool(settings, out), 0) << out.Last();
  EXPECT_TRUE(season::ReadReportFile().empty());
  EXPECT_TRUE(out.messages.empty()) << out.Last();
}

TEST(PitcherSplits, RepairedWhenTheRealLinesDisagree) {
  struct Case {
    const char* name;
    int splitHits, totalHits, totalAtBats, totalWalks, runs, earned, faced;
    bool repaired;
  };
  const Case cases[] = {
      {"lines that agree", 50, 50, 200, 20, 30, 25, 260, false},
      {"no split hits beside total hits", 0, 50, 200, 20, 30, 25, 260, true},
      {"runs but none earned", 50, 50, 200, 20, 6, 0, 260, true},
      {"five runs and none earned is allowed", 50, 50, 200, 20, 5, 0, 260, false},
      {"fewer at bats than hits", 50, 50, 40, 20, 30, 25, 260, true},
      {"fewer batters faced than hits and walks", 50, 50, 200, 20, 30, 25, 69, true},
  };
  for (const Case& c : cases) {
    records::PlayerRecord p;
    p.PitchingAllowed(1).Set(bl::Hits, c.splitHits / 2);
    p.PitchingAllowed(4).Set(bl::Hits, c.splitHits - c.splitHits / 2);
    p.RealPitchingTotals().Set(bl::Hits, c.totalHits);
    p.RealPitchingTotals().Set(bl::AtBats, c.totalAtBats);
    p.RealPitchingTotals().Set(bl::Walks, c.totalWalks);
    p.Pitching(1).Set(pl::RunsAllowed, c.runs);
    p.Pitching(1).Set(pl::EarnedRuns, c.earned);
    p.Pitching(1).Set(pl::BattersFaced, c.faced);
    EXPECT_EQ(PitcherSplitsNeedRepair(p), c.repaired) << c.name;
  }
}

// A developer procedure asks nothing first: the repair runs whatever a question would be answered.
TEST_F(LeagueChecksTest, TheSplitRepairEstimatesOnlyThePitchersItFinds) {
  for (int n : {1, 2}) {
    fixture.Player(n).PitchingAllowed(1).Set(bl::Hits, 0);
    fixture.Player(n).PitchingAllowed(4).Set(bl::Hits, 0);
  }
  fixture.Player(2).Pitching(1).Set(pl::Games, 0);  // no real games pitched: passed over
  feeds::test::WriteLeague(fixture);
  RecordingOutput no(false);
  ASSERT_EQ(RepairPitcherSplitsTool(settings, no), 0) << no.Last();
  EXPECT_TRUE(no.questions.empty());
  EXPECT_GT(Stored(1).PitchingAllowedBothHands(1, bl::Hits), 0);
  EXPECT_EQ(Stored(2).PitchingAllowedBothHands(1, bl::Hits), 0);
  // The starter, and the two relievers who faced fewer batters than their hits and walks.
  EXPECT_NE(no.Last().find("Complete! 3 pitchers'"), std::string::npos) << no.Last();
}

TEST_F(LeagueChecksTest, PlayerYearsComeFromTheirClubsAndThenFromTheFirstClub) {
  fixture.Team(41).Set(tr::Year, 1995);
  feeds::test::WriteLeague(fixture);
  ASSERT_EQ(PlayerYearsFromTeamsTool(settings, out), 0) << out.Last();
  EXPECT_EQ(out.Last(), "Complete!");
  // The last step sets every record by club 1's year, club 41's players too.
  for (int n : {1, 7, 14}) EXPECT_EQ(Stored(n).Get(pr::Year), 1989) << n;
}

TEST_F(LeagueChecksTest, TheExportRenumbersEachClubsPlayersInAFolderOfItsOwn) {
  // A place that holds another club's player is not exported over a club's own.
  fixture.Player(5).Set(pr::TeamNumber, 2);
  feeds::test::WriteLeague(fixture);
  RosterDepthLines();  // what the clubs' loads mend in the league's files, first
  const auto before = feeds::test::LeagueFiles();
  for (int run = 1; run <= 2; ++run) {
    ASSERT_EQ(ExportFranchiseAllStarsTool(settings, out), 0) << out.Last();
    EXPECT_EQ(out.Last(), "DONE");
  }
  EXPECT_EQ(feeds::test::Differing(feeds::test::LeagueFiles(), before), std::vector<std::string>{});
  const auto folder = platform::HostPath(FranchiseExportFolder());
  EXPECT_NE(FranchiseExportFolder().find("\\Franchise All-Stars CORRECT\\"), std::string::npos);
  // Emptied at each run: 13 players, not 26.
  EXPECT_EQ(platform::FileLength(folder / "BBPLAYER"), 13u * pr::kRecordLength);
  platform::RecordFile teams(folder / "Teamdata", tr::kRecordLength);
  records::TeamRecord club41;
  ASSERT_TRUE(teams.Read(41, club41.span()));
  EXPECT_EQ(club41.Get(tr::RosterRecordNumbers, 1), 10);
  platform::RecordFile players(folder / "BBPLAYER", pr::kRecordLength);
  records::PlayerRecord p;
  ASSERT_TRUE(players.Read(10, p.span()));
  EXPECT_EQ(p.Get(pr::RecordNumber), 10);
  EXPECT_EQ(platform::Trim(p.Get(pr::LastName)), "Dunnage");
}

}  // namespace
}  // namespace halvar::devtools
