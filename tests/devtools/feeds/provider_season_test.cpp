/*
 * Checks the tool that builds a new season's players and rosters from a provider's file of 204
 * columns. FeedLine and Header write that file, with a title line first and then one line for a
 * player. The first test covers the small conversions by themselves; the others write a league to
 * disk, run the tool and read back the player file, the clubs and the recorded messages. They
 * cover a full import of sixty players, malformed files, a declined run, a file without players
 * and a league of an old season.
 */
#include "devtools/feeds/provider_season.h"

#include <gtest/gtest.h>

#include "devtools/feeds/feeds_fixture.h"
#include "records/team_record.h"

namespace halvar::devtools::feeds {
namespace {

namespace pr = records::player;
namespace pl = records::pitching_line;
namespace tr = records::team;

// One player's 204 fields, every number 0 unless given (column, value).
std::string FeedLine(const std::string& first, const std::string& last, const std::string& club, int age,
                     std::vector<std::pair<int, std::string>> set = {}) {
  // Starts with every field at 0, so a line is valid before the few columns a test cares about are
  // set.
  std::vector<std::string> f(kSeasonFeedFields, "0");
  f[0] = "x";
  f[1] = first;
  f[2] = last;
  f[3] = club;
  f[5] = std::to_string(age);
  f[6] = "R";
  f[7] = "R";
  // Columns are counted from 1, as in the tool's messages, so column 10 is f[9]. These values go
  // in last and can replace the defaults above.
  for (const auto& [column, value] : set) f[static_cast<std::size_t>(column - 1)] = value;
  std::string line;
  for (const auto& v : f) line += v + ",";
  // The comma after the last field becomes the line end; left in place, it would add a 205th
  // field.
  line.back() = '\n';
  return line;
}

std::string Header() {
  std::string line;
  for (int c = 1; c <= kSeasonFeedFields; ++c) line += "title" + std::to_string(c) + (c < kSeasonFeedFields ? "," : "\n");
  return line;
}

TEST(ProviderSeasonFigures, InningsCodesAndRoles) {
  EXPECT_EQ(OutsFromInnings(0.1), 1);
  EXPECT_EQ(OutsFromInnings(0.2), 2);
  EXPECT_EQ(OutsFromInnings(7.0), 21);
  // The digit after the point counts outs, not tenths: 123.2 innings are 123 * 3 + 2 = 371 outs.
  EXPECT_EQ(OutsFromInnings(123.2), 371);
  EXPECT_EQ(ConvertFeedTeamCode("nyy"), "NYA");
  EXPECT_EQ(ConvertFeedTeamCode("Lad"), "LAN");
  EXPECT_EQ(ConvertFeedTeamCode("sea"), "sea");  // kept as written
  const struct {
    // Games, starts and saves go in, and the three ratings come out. Starting every game leaves
    // relief at 0, while 4 starts in 20 games give a starter rating of 1 beside a relief rating of
    // 2. A record with no games must give zeros and not divide by its games.
    int g, gs, sv, starter, relief, closer;
  } roles[] = {{30, 30, 0, 2, 0, 0}, {60, 0, 40, 0, 2, 2}, {20, 4, 0, 1, 2, 0}, {100, 75, 10, 2, 2, 2}, {0, 0, 0, 0, 0, 0}};
  for (const auto& r : roles) {
    SCOPED_TRACE(std::to_string(r.g) + "/" + std::to_string(r.gs) + "/" + std::to_string(r.sv));
    records::PlayerRecord p;
    p.Pitching(1).Set(pl::Games, r.g);
    p.Pitching(1).Set(pl::GamesStarted, r.gs);
    p.Pitching(1).Set(pl::Saves, r.sv);
    SetRoleRatings(p);
    EXPECT_EQ(p.Get(pr::StarterRating), r.starter);
    EXPECT_EQ(p.Get(pr::ReliefRating), r.relief);
    EXPECT_EQ(p.Get(pr::CloserRating), r.closer);
  }
}

class ProviderSeasonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two clubs carry OSK: the higher number wins.
    fixture.Team(2).Set(tr::Abbreviation, "osk");
    // The league goes to disk after the abbreviation is changed, since the tool works from the
    // files.
    test::WriteLeague(fixture);
    settings.feeds = "C:\\feeds\\";
  }
  halvar::testing::FixtureLeague fixture;
  DevtoolSettings settings;
  test::RecordingOutput out;
};

TEST_F(ProviderSeasonTest, SixtyPlayersBecomeTheNewSeasonsClubs) {
  std::string text = Header();
  // Player i gets clubs[i % 3]: 3, 6, 9 go to har, 1, 4, 7 to OSK and 2, 5, 8 to XXX. No club
  // carries XXX, so those twenty players end as free agents.
  const char* clubs[] = {"har", "OSK", "XXX"};
  // Odd players pitch. Of these, the ones with i % 4 == 1 have as many starts (column 62) as games
  // (column 61), so player 1 is purely a starter.
  for (int i = 1; i <= 60; ++i)
    text += FeedLine("First" + std::to_string(i), "Last" + std::to_string(i), clubs[i % 3], 20 + i % 15,
                     {{10, std::to_string(10 * i)}, {61, i % 2 ? "20" : "0"}, {62, i % 4 == 1 ? "20" : "0"},
                      {65, i % 2 ? "100.1" : "0"}, {66, i % 2 ? "400" : "0"}, {134, "3"}});
  // Every club is of 2020: a namesake in BB2019's file lends his ratings; one
  // four years older does not.
  records::PlayerRecord kept;
  kept.Set(pr::FirstName, "First3");
  kept.Set(pr::LastName, "Last3");
  kept.Set(pr::Bats, "R");
  kept.Set(pr::Throws, "R");
  // Player 3 is 20 + 3 = 23 in the feed. A namesake of 21 a season earlier still counts as the
  // same man.
  kept.Set(pr::Age, 23 - 2);
  kept.Set(pr::HoldRating, 4);
  records::PlayerRecord older = kept;
  older.Set(pr::FirstName, "First6");
  older.Set(pr::LastName, "Last6");
  // Player 6 is 26 in the feed, and 22 a season earlier is too far off for a match, so the hold
  // rating of 8 must not reach him.
  older.Set(pr::Age, 26 - 4);
  older.Set(pr::HoldRating, 8);
  // The season file is simply the two records end to end, without a heading or separator.
  test::WriteAt("C:\\vantrel-data\\baseball\\seasons\\BB2019\\BBPlayer", std::string(kept.span().begin(), kept.span().end()) +
                                                                             std::string(older.span().begin(), older.span().end()));
  test::WriteAt("C:\\feeds\\marnpelk_mlb.csv", text);
  ASSERT_EQ(ProviderSeasonTool(settings, out), 0) << out.Last();
  EXPECT_EQ(out.messages.front(), "Last Header:title204");
  EXPECT_EQ(out.messages[1], "First1 Last1");
  EXPECT_EQ(out.messages.size(), 6u);
  EXPECT_EQ(out.Last(), "Done-Free Agents: 20");
  league::LoadLeagueTeams();
  const auto& teams = league::League().teams.TeamTable;
  for (int t : {1, 2, 41}) EXPECT_EQ(teams[static_cast<std::size_t>(t)].Get(tr::Year), 2020);
  // "har" to club 1 (players 3, 6, 9, ...); "OSK" to club 41 over club 2 (1, 4, 7, ...).
  EXPECT_EQ(teams[1].Get(tr::RosterRecordNumbers, 1), 3);
  EXPECT_EQ(teams[1].Get(tr::RosterRecordNumbers, 3), 9);
  // Twenty players fill places 1 to 20 in file order, so place 21 stays empty.
  EXPECT_EQ(teams[1].Get(tr::RosterRecordNumbers, 21), 0);
  EXPECT_EQ(teams[41].Get(tr::RosterRecordNumbers, 1), 1);
  EXPECT_EQ(teams[2].Get(tr::RosterRecordNumbers, 1), 0);
  // The player file is rebuilt, not extended: sixty records of 1200 bytes and none from the league
  // that was there before.
  EXPECT_EQ(platform::FileLength(halvar::testing::FixtureLeague::File("BBPLAYER")), 60u * 1200u);
  const auto p1 = halvar::testing::FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 1);
  EXPECT_EQ(p1.Get(pr::TeamNumber), 41);
  EXPECT_EQ(p1.Get(pr::League), 2);
  EXPECT_EQ(p1.Get(pr::RecordNumber), 1);
  EXPECT_EQ(platform::Trim(p1.Get(pr::PhotoFile)), "Last1_First1.jpg");
  // The feed's 100.1 innings are 100 * 3 + 1 = 301 outs, and the innings target keeps the whole
  // 100.
  EXPECT_EQ(p1.Pitching(1).Get(pl::OutsPitched), 301);
  EXPECT_EQ(p1.Get(pr::InningsTarget), 100);
  EXPECT_EQ(p1.Get(pr::StarterRating), 2);
  EXPECT_EQ(p1.Get(pr::PassedBalls, 1), 3);
  EXPECT_EQ(p1.Get(pr::DisplayWithPitchers), 1);
  const auto p2 = halvar::testing::FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 2);
  // 99 is the club number stored for a free agent.
  EXPECT_EQ(p2.Get(pr::TeamNumber), 99);
  EXPECT_EQ(p2.Get(pr::Year), 2020);
  EXPECT_EQ(p2.Get(pr::DisplayWithBatters), 1);
  const auto p3 = halvar::testing::FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 3);
  EXPECT_EQ(p3.Get(pr::HoldRating), 4);
  const auto p6 = halvar::testing::FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 6);
  EXPECT_NE(p6.Get(pr::HoldRating), 8);
}

TEST_F(ProviderSeasonTest, AMalformedSeasonFileIsRefusedWholeAndNothingChanges) {
  const std::string good = FeedLine("Ann", "Bell", "HAR", 30);
  // Cutting at the last comma leaves 203 fields; the next text keeps all 204 and adds one after
  // them.
  std::string shortLine = good.substr(0, good.rfind(',')) + "\n";
  std::string extra = good.substr(0, good.size() - 1) + ",9\n";
  const struct {
    const char* name;
    std::string text;
    const char* said;
  } cases[] = {
      {"short line", Header() + good + shortLine, "line 3: 203 fields where 204 belong"},
      {"extra field", Header() + extra, "line 2: 205 fields where 204 belong"},
      {"text in a number", Header() + FeedLine("Ann", "Bell", "HAR", 30, {{10, "ten"}}), "field 10: \"ten\" is not a number"},
      {"256 in a byte", Header() + good + FeedLine("Cy", "Dale", "HAR", 256), "line 3: field 6: 256 is beyond a byte"},
      {"an innings field too large", Header() + FeedLine("Ann", "Bell", "HAR", 30, {{66, "40000"}}), "field 66"},
  };
  const auto before = test::LeagueFiles();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteAt("C:\\feeds\\marnpelk_mlb.csv", c.text);
    EXPECT_EQ(ProviderSeasonTool(settings, out), 1);
    EXPECT_NE(out.Last().find(c.said), std::string::npos) << out.Last();
    EXPECT_EQ(test::Differing(test::LeagueFiles(), before), std::vector<std::string>{});
  }
}

TEST_F(ProviderSeasonTest, NoChangesNothingAndAHeaderAloneGivesNoPlayers) {
  test::WriteAt("C:\\feeds\\marnpelk_mlb.csv", Header());
  const auto before = test::LeagueFiles();
  // This output answers no to the tool's question. Declining is not a failure: the result is 0.
  // The declined run has to come before the accepted one, which does change the league.
  test::RecordingOutput no(false);
  EXPECT_EQ(ProviderSeasonTool(settings, no), 0);
  EXPECT_EQ(no.messages, std::vector<std::string>{}) << "the header is shown once the run goes on";
  EXPECT_EQ(test::Differing(test::LeagueFiles(), before), std::vector<std::string>{});
  ASSERT_EQ(ProviderSeasonTool(settings, out), 0) << out.Last();
  EXPECT_EQ(out.Last(), "Done-Free Agents: 0");
  ASSERT_EQ(out.notes.size(), 1u) << "no BB2019 folder: named on a headless run alone";
  EXPECT_NE(out.notes[0].find("BB2019"), std::string::npos) << out.notes[0];
}

// Loading an emptied club of an old season queues id repairs that write blank
// players at the old roster numbers; the new player file holds none of them.
TEST_F(ProviderSeasonTest, AnOldSeasonsEmptiedClubsLeaveNoBlankPlayers) {
  for (int t : {1, 2, 41}) fixture.Team(t).Set(tr::Year, 1950);
  // SetUp has already written the league once; it is written again so that the files carry the old
  // year.
  test::WriteLeague(fixture);
  test::WriteAt("C:\\feeds\\marnpelk_mlb.csv", Header() + FeedLine("Ann", "Bell", "HAR", 30));
  ASSERT_EQ(ProviderSeasonTool(settings, out), 0) << out.Last();
  // 1200 bytes are exactly one record, the single player of the feed.
  EXPECT_EQ(platform::FileLength(halvar::testing::FixtureLeague::File("BBPLAYER")), 1200u);
}

}  // namespace
}  // namespace halvar::devtools::feeds
