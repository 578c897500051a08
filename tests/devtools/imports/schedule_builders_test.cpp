// The six-field and season-file schedule builders and the scheduler test.
#include "devtools/imports/schedule_builders.h"

#include <gtest/gtest.h>

#include "devtools/imports/club_codes.h"
#include "devtools/imports/imports_fixture.h"
#include "league/files/schedule.h"
#include "records/schedule_game_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"

namespace halvar::devtools::imports {
namespace {

namespace sg = records::schedule_game;

// Runs the two schedule builders and the scheduler test tool against an installed 1927 American
// League. A test writes a text to the folder on Q:, to the builder's own season file or to a local
// server, runs the tool, and compares its last message with the schedule in memory and the files
// on disk. For refused input the league's files are compared before and after, so a partly written
// schedule would show. With the shared texts at hand, a built season is also played for two days.
class ScheduleBuildersTest : public test::ImportsTest {
 protected:
  void SetUp() override {
    ImportsTest::SetUp();
    ASSERT_TRUE(Install("1927", "AL"));
  }
  // Games are numbered from 1, so n runs from 1 to ScheduleCount.
  static const records::ScheduleGameRecord& Game(int n) {
    return league::League().schedule.ScheduleTable[static_cast<std::size_t>(n)];
  }
  // The folder is created first because opening an output stream does not create folders, and the
  // write would fail without a word.
  static void WriteSeasonFile(const std::string& text) {
    const auto host = platform::HostPath(kSeasonScheduleFile);
    std::filesystem::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary) << text;
  }
  static std::string SixFieldText() {
    return "Game,Month,Day,Light,Road,Home\n"
           "0,Rainout,,,,\n"  // fields of value 0 are passed over one by one
           "1,4,12,d,NYA,PHA\n"
           "2, 4 , 13 ,N,Chicago,Boston\n"
           "3,4,13,,Washington,SLA\n";
  }
};

TEST_F(ScheduleBuildersTest, TheSixFieldBuilderMatchesClubsByCodeOrCity) {
  // The text is a stream of fields: after a leading 0 the next field above 0
  // starts a game, and a stray text after a game is passed over.
  WriteText("1927SKED.TXT", SixFieldText() + "0,5,5,1,N,NYA,BOS,x\n");
  // In the added row the 0 is passed over, the 5 starts game 4, and the next five fields are month
  // 5, day 1, light N, NYA and BOS. The final "x" belongs to no game.
  ASSERT_EQ(SixFieldScheduleTool({}, out), 0) << out.Last();
  EXPECT_EQ(out.Last(), " 4 Games!");
  ASSERT_EQ(league::League().schedule.ScheduleCount, 4);
  EXPECT_EQ(Game(4).Get(sg::Month), 5);
  EXPECT_EQ(Game(4).Get(sg::Day), 1);
  EXPECT_EQ(Game(4).Get(sg::VisitorTeam), ClubWithCode("NYA"));
  EXPECT_EQ(Game(4).Get(sg::HomeTeam), ClubWithCode("BOS"));
  EXPECT_EQ(Game(1).Get(sg::VisitorTeam), ClubWithCode("NYA"));
  EXPECT_EQ(Game(1).Get(sg::HomeTeam), ClubWithCode("PHA"));
  // "Chicago" can stand for one club here, because the league was installed with American League
  // clubs alone.
  EXPECT_EQ(Game(2).Get(sg::VisitorTeam), ClubWithCode("CHA"));
  EXPECT_EQ(Game(2).Get(sg::HomeTeam), ClubWithCode("BOS"));
  EXPECT_EQ(Game(2).Get(sg::Month), 4);
  EXPECT_EQ(Game(2).Get(sg::Day), 13);
  EXPECT_EQ(Game(3).Get(sg::VisitorTeam), ClubWithCode("WS1"));
  EXPECT_EQ(Game(3).Get(sg::Status), "U");
  // The text has no field for this, so the builder has to supply the 1 itself.
  EXPECT_EQ(Game(3).Get(sg::GameOfDay), 1);
}

TEST_F(ScheduleBuildersTest, AMalformedSixFieldTextOrAMissingClubWritesNothing) {
  struct Case { const char* what; std::string text; const char* named; };
  // The bad row comes last in each case, after three good games, so a builder that stored games as
  // it read them would be caught by the checks on the files and the count.
  const Case cases[] = {
      {"a game the file ends inside", SixFieldText() + "4,4,14,D,NYA\n", "Line 6"},
      {"text in the month", SixFieldText() + "4,April,14,D,NYA,BOS\n", "Line 6"},
      {"a day 32", SixFieldText() + "4,4,32,D,NYA,BOS\n", "Line 6"},
      {"an unknown road club in the last row", SixFieldText() + "4,4,14,D,Brooklyn,BOS\n", "Missing Team Road:Brooklyn"},
      {"an unknown home club in the last row", SixFieldText() + "4,4,14,D,NYA,BRO\n", "Missing Team Home:BRO"},
  };
  const auto before = Files(LeagueHost());
  const int games = league::League().schedule.ScheduleCount;
  for (const Case& c : cases) {
    WriteText("1927SKED.TXT", c.text);
    EXPECT_EQ(SixFieldScheduleTool({}, out), 1) << c.what;
    EXPECT_NE(out.Last().find(c.named), std::string::npos) << c.what << ": " << out.Last();
    EXPECT_EQ(Files(LeagueHost()), before) << c.what;
    // The count in memory is checked as well as the files: a refused text must not leave the
    // running program with another schedule.
    EXPECT_EQ(league::League().schedule.ScheduleCount, games) << c.what;
  }
  // More games than a schedule holds: refused, not cut.
  std::string many = "Game,Month,Day,Light,Road,Home\n";
  // One row more than the limit, and each row is valid by itself, so the number of games is the
  // one thing that can be refused.
  for (int i = 1; i <= league::kMaxScheduleGames + 1; ++i) many += "1,5,1,D,NYA,BOS\n";
  WriteText("1927SKED.TXT", many);
  EXPECT_EQ(SixFieldScheduleTool({}, out), 1);
  EXPECT_NE(out.Last().find("more than 10000"), std::string::npos) << out.Last();
  EXPECT_EQ(Files(LeagueHost()), before);
}

TEST_F(ScheduleBuildersTest, SkedBuilderBuildsTheSeasonWhichThenPlaysSeeded) {
  if (!RealTexts()) GTEST_SKIP() << "no shared data";
  ASSERT_EQ(SkedBuilderTool(From("", {"Q:\\1927SKED.TXT"}), out), 0) << out.Last();
  // The American League's games of the text; the National League's are not the league's.
  EXPECT_EQ(out.Last(), "616 Games!");
  ASSERT_EQ(league::League().schedule.ScheduleCount, 616);
  std::map<int, int> perClub;
  // Each game adds one to its visitor and one to its home club: 616 games make 1232 entries, which
  // is 154 for each of the 8 clubs.
  for (int i = 1; i <= 616; ++i) {
    ++perClub[Game(i).Get(sg::VisitorTeam)];
    ++perClub[Game(i).Get(sg::HomeTeam)];
  }
  ASSERT_EQ(perClub.size(), 8u);
  for (const auto& [club, n] : perClub) EXPECT_EQ(n, 154) << club;
  // The loader lights a season this old by day.
  EXPECT_EQ(Game(1).Get(sg::DayNight), "D");

  // A fixed seed makes the two simulated days come out the same from run to run.
  season::Autoplay().Seeded = true;
  season::Autoplay().Seed = 1927;
  const auto report = season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Days, .days = 2});
  ASSERT_FALSE(report.failed);
  EXPECT_GT(report.gamesPlayed, 0);
  int played = 0;
  for (int i = 1; i <= league::League().schedule.ScheduleCount; ++i) played += Game(i).Get(sg::Status) == "P";
  // The schedule itself must show as many games marked "P" as the run reports, so the report is
  // checked against the records.
  EXPECT_EQ(played, report.gamesPlayed);
}

TEST_F(ScheduleBuildersTest, SkedBuilderRefusesAClubOfTheLeaguesOwnLeagueItCannotFind) {
  const auto before = Files(LeagueHost());
  // The light "X" is neither "D" nor "N"; it is there for the second half of the test, where this
  // row is the whole file.
  const std::string row = "\"19270412\",\"0\",\"Tue\",\"NYA\",\"AL\",1,\"BOS\",\"AL\",1,\"X\",\"\",\"\"\n";
  // Without a file named, the builder reads its own season file.
  WriteSeasonFile(row + "\"19270412\",\"0\",\"Tue\",\"BRO\",\"NL\",1,\"NY1\",\"NL\",1,\"D\",\"\",\"\"\n" +
                                "\"19270413\",\"0\",\"Tue\",\"NYA\",\"AL\",1,\"KCA\",\"AL\",1,\"D\",\"\",\"\"\n");
  // The Brooklyn row is passed over, as both its clubs are of the other league. The next one names
  // KCA as an American League club, which the installed league does not have, and that refuses the
  // file.
  EXPECT_EQ(SkedBuilderTool({}, out), 1);
  EXPECT_EQ(out.Last(), "Unaasigned Import for: KC");
  EXPECT_EQ(Files(LeagueHost()), before);

  WriteSeasonFile(row);
  // The last callback reads the schedule from its file again, so the helper can bring memory back
  // in line with the disk.
  FailEachWrite(LeagueHost(), [&] { return SkedBuilderTool({}, out); }, [] { league::LoadSchedule(); });
  league::LoadSchedule();
  ASSERT_EQ(league::League().schedule.ScheduleCount, 1);
  EXPECT_EQ(Game(1).Get(sg::DayNight), "D");  // "X" was stored as "N", and the loader lights 1927 by day
}

TEST_F(ScheduleBuildersTest, TheSchedulerTestSaysSoWhereThereIsNoWindow) {
  EXPECT_EQ(ScheduleTestTool({}, out), 1) << "nothing was opened: not a success";
  EXPECT_NE(out.Last().find("desktop program"), std::string::npos);
  // Where the output has a screen, the window opens instead.
  struct ScreenOutput : test::KeptImportOutput {
    // Records the windows asked for, so the test can tell one request for the right window from
    // none or several.
    std::vector<DevtoolWindow> opened;
    // Returning true tells the tool that the window opened, which turns its result from 1 to 0.
    bool OpenWindow(DevtoolWindow window) override {
      opened.push_back(window);
      return true;
    }
  } screen;
  EXPECT_EQ(ScheduleTestTool({}, screen), 0);
  EXPECT_EQ(screen.opened, std::vector<DevtoolWindow>{DevtoolWindow::ComputerScheduler});
  EXPECT_TRUE(screen.messages.empty());
}

TEST_F(ScheduleBuildersTest, TheSixFieldTextComesWholeFromAUrlOrNothingChanges) {
  using halvar::testing::LoopbackServer;
  const auto texts = TextFolder();
  const int games = league::League().schedule.ScheduleCount;
  // The text folder is watched along with the league's, since a body cut short must not be kept
  // there either.
  FailedFetchesChangeNothing(SixFieldText(), {LeagueHost(), texts}, "/1927SKED.txt",
                             [&](const std::string& url) { return SixFieldScheduleTool(From(url), out); });
  // A body that arrives whole but is malformed is refused and not kept.
  LoopbackServer bad(LoopbackServer::Ok(SixFieldText() + "4,4,14,D,NYA\n"));
  EXPECT_EQ(SixFieldScheduleTool(From(bad.Url()), out), 1);
  // The message names the address instead of a file, because the refused body was not stored under
  // a file name.
  EXPECT_NE(out.Last().find("Line 6 of " + bad.Url()), std::string::npos) << out.Last();
  EXPECT_TRUE(Files(texts).empty());
  EXPECT_EQ(league::League().schedule.ScheduleCount, games);

  LoopbackServer server(LoopbackServer::Ok(SixFieldText()));
  ASSERT_EQ(SixFieldScheduleTool(From(server.Url("/1927SKED.txt")), out), 0) << out.Last();
  EXPECT_EQ(out.Last(), " 3 Games!");
  // The text has four rows under its header, but the "Rainout" row is made up of fields that count
  // as 0 and yields no game.
  EXPECT_EQ(league::League().schedule.ScheduleCount, 3);
  EXPECT_EQ(platform::ReadWholeFile(texts / "1927SKED.txt").value_or(""), SixFieldText());
}

TEST_F(ScheduleBuildersTest, SkedBuildersFileComesWholeFromAUrlOrNothingChanges) {
  using halvar::testing::LoopbackServer;
  const std::string first = "\"19270412\",\"0\",\"Tue\",\"NYA\",\"AL\",1,\"BOS\",\"AL\",1,\"D\",\"\",\"\"\n";
  const std::string body = first + "\"19270413\",\"0\",\"Wed\",\"BOS\",\"AL\",1,\"NYA\",\"AL\",1,\"N\",\"\",\"\"\n";
  // A shorter file of the same name is there beforehand, so a failed fetch must leave the old
  // content, and a good one must replace it.
  WriteText("season.txt", first);
  const auto texts = TextFolder();
  FailedFetchesChangeNothing(body, {LeagueHost(), texts}, "/season.txt", [&](const std::string& url) {
    return SkedBuilderTool(From(url, {"Q:\\season.txt"}), out);
  });
  LoopbackServer server(LoopbackServer::Ok(body));
  // Both an address and a file are given: the body comes from the address, and the file name says
  // where it is kept.
  ASSERT_EQ(SkedBuilderTool(From(server.Url("/season.txt"), {"Q:\\season.txt"}), out), 0) << out.Last();
  EXPECT_EQ(out.Last(), "2 Games!");
  ASSERT_EQ(league::League().schedule.ScheduleCount, 2);
  EXPECT_EQ(Game(2).Get(sg::HomeTeam), ClubWithCode("NYA"));
  EXPECT_EQ(platform::ReadWholeFile(texts / "season.txt").value_or(""), body);
  EXPECT_EQ(Files(texts).size(), 2u);  // the file replaced, kept beside it
}

}  // namespace
}  // namespace halvar::devtools::imports
