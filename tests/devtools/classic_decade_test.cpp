// Classic decades: the code tables, the season values, the roster selection
// on a small fixture, and the tool on the bundled 1927 season made a 1920s
// league from the catalog of its own packages.
#include "devtools/classic_decade.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>

#include "devtools/career_catalog.h"
#include "devtools/history_folders.h"
#include "devtools/season_import_commands.h"
#include "devtools/tool_window.h"
#include "league/files/folders.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/rules.h"
#include "league/files/startup.h"
#include "league/files/teams.h"
#include "platform/file_transaction.h"
#include "records/address_book_record.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"

namespace halvar::devtools {
namespace {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace tr = records::team;
namespace fs = std::filesystem;
using records::PlayerRecord;

TEST(ClassicDecade, FranchiseCodesByYear) {
  const struct {
    const char* code;
    int year;
    const char* franchise;
  } cases[] = {
      {"WSS", 1995, ""},   {"WSS", 1975, "TEX"}, {"WSS", 1965, "WAS"}, {"KC", 1969, "KC"},   {"KC", 1966, "OAK"},
      {"KC", 1955, "KCA"}, {"NYG", 1995, ""},    {"NYG", 1955, "SF"},  {"NYG", 1927, "NYG"}, {"mil", 1965, "ATL"},
      {"LAA", 1995, "ANA"}, {"FLA", 2012, "MIA"}, {"FLA", 2005, "FLA"},
  };
  for (const auto& c : cases) EXPECT_EQ(ClassicFranchiseCode(c.code, c.year), c.franchise) << c.code << c.year;
  EXPECT_EQ(ClassicTeamCode("chc"), "CHN");
  EXPECT_EQ(ClassicTeamCode("CWS"), "CHA");
  EXPECT_EQ(ClassicTeamCode("Bos"), "BOS");
}

// A league of the 1950s as the program imports it (the public database's codes)
// finds the club of every season the catalog coded by its city.
TEST(ClassicDecade, CatalogSeasonsFindTheClubsOfALeagueInItsOwnCodes) {
  const std::vector<ClassicTeam> teams = {{1, "SFN", "San Francisco"}, {2, "ML1", "Milwaukee"}, {3, "LAN", "Los Angeles"},
                                          {41, "KC1", "Kansas City"},  {42, "BAL", "Baltimore"},  {43, "WS1", "Washington"}};
  const struct {
    const char* code;
    int year;
    int club;
  } cases[] = {{"NYG", 1955, 1}, {"SFN", 1959, 1}, {"BSN", 1952, 2}, {"Mbr", 1957, 2}, {"Bro", 1955, 3},
               {"LAN", 1959, 3}, {"PHA", 1953, 41}, {"KC1", 1957, 41}, {"SLB", 1952, 42}, {"WSS", 1955, 43}};
  for (const auto& c : cases) {
    bool dropped = true;
    const ClassicTeam* club = ClassicTeamOfSeason(teams, c.code, c.year, &dropped);
    EXPECT_FALSE(dropped) << c.code << c.year;
    EXPECT_EQ(club ? club->number : 0, c.club) << c.code << c.year;
  }
}

PlayerRecord Season(const char* first, const char* last, int year, int age, const char* team) {
  PlayerRecord p;
  p.Set(pr::FirstName, first);
  p.Set(pr::LastName, last);
  p.Set(pr::Year, year);
  p.Set(pr::Age, age);
  p.Set(pr::OriginalTeam, team);
  return p;
}

PlayerRecord Batter(const char* first, const char* last, int year, int age, const char* team, int games, int position) {
  auto p = Season(first, last, year, age, team);
  p.RealBattingTotals().Set(bl::AtBats, games * 4);
  p.RealBattingTotals().Set(bl::Hits, games);
  p.BattingExtra(1).Set(bx::Games, games);
  p.Fielding(position, 1).Set(fl::Games, games);
  return p;
}

TEST(ClassicDecade, SeasonValues) {
  auto p = Season("A", "B", 1925, 25, "NYA");
  EXPECT_EQ(ClassicSeasonValue(p), 0);  // no at bats and no outs: a pitching season worth nothing
  p.Pitching(1).Set(pl::OutsPitched, 150);
  p.RealBattingTotals().Set(bl::AtBats, 40);
  p.RealBattingTotals().Set(bl::HomeRuns, 12);
  EXPECT_EQ(ClassicSeasonValue(p), 0);
  p.RealBattingTotals().Set(bl::HomeRuns, 9);
  EXPECT_NEAR(ClassicSeasonValue(p), 150 * (11 - 0.0) * 10 / 3 / 30, 1e-9);
  auto b = Season("A", "B", 1925, 25, "NYA");
  b.RealBattingTotals().Set(bl::AtBats, 1);
  EXPECT_EQ(ClassicSeasonValue(b), 0.01);
}

TEST(ClassicDecade, EachPlayerGoesToHisMostPlayedFranchiseOnce) {
  const std::vector<ClassicTeam> teams = {{1, "NYA", "New York"}, {2, "BOS", "Boston"}};
  std::vector<PlayerRecord> seasons = {
      Batter("Al", "Alpha", 1925, 25, "NYA", 121, 6),
      Batter("Al", "Alpha", 1926, 26, "BOS", 120, 6),
      Batter("Al", "Alpha", 1929, 25, "BOS", 150, 6),  // born four years later: another man
      Batter("Bo", "Beta", 1925, 30, "BOS", 140, 2),
      Batter("Bo", "Beta", 1927, 29, "BOS", 100, 2),   // the same man, born within three years
  };
  // A pitcher whose best season has 90 outs and 14 games is never a candidate.
  auto thin = Season("Cy", "Gamma", 1925, 30, "NYA");
  thin.Pitching(1).Set(pl::OutsPitched, 90);
  thin.Pitching(1).Set(pl::Games, 14);
  seasons.push_back(thin);
  const auto rosters = SelectClassicRosters(seasons, teams);
  ASSERT_EQ(rosters.places.size(), 2u);
  EXPECT_EQ(rosters.places[0], (std::vector<std::size_t>{0}));
  // Boston: the younger Alpha and Beta's better season, each once.
  EXPECT_EQ(std::set<std::size_t>(rosters.places[1].begin(), rosters.places[1].end()), (std::set<std::size_t>{2, 3}));
  EXPECT_EQ(rosters.report, "New York  1  Boston  2  ");
}

// The whole 1927 season installed, its catalog built from its package, and
// a companion copy of it beside the league.
class ClassicDecadeToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_EQ(InstallSeasonCommand({"install-season", "1927"}, HALVAR_SOURCE_DATA "/seasons"), 0);
    const std::string seasons = league::SeasonsFolderPath();
    platform::MapDrive("K:", HALVAR_SOURCE_DATA "/seasons");
    SeasonPackagesFolder = "K:\\";
    HistorySeasonsFolder = seasons;
    for (const char* f : {"TEMP-BBPLAYER", "BBPlayer-Catalog", "BBPlayer-Career"})
      platform::MakeDirectory(platform::HostPath(seasons + f));
    CatalogBuild built;
    std::string error;
    ASSERT_TRUE(BuildCareerCatalog(1927, 1927, &built, &error)) << error;
    ASSERT_TRUE(platform::WriteFileAtomically(platform::HostPath(CareerCatalogFile()), built.catalog));
    const std::string folder = seasons + "BB1927MajorLeagues";
    fs::copy(platform::HostPath(folder), platform::HostPath(folder + "-Z"), fs::copy_options::recursive);
    ASSERT_TRUE(league::SwitchLeague(folder));
    // The decade's last year is the league's.
    league::League().teams.TeamTable[1].Set(tr::Year, 1929);
    ASSERT_TRUE(league::SaveLeagueTeams());
  }
  std::string File(const char* name) {
    return platform::ReadWholeFile(platform::HostPath(league::League().folders.LeagueFolder + name)).value_or("");
  }
  std::size_t Files() {
    std::string all;
    for (const char* f : {"BBPLAYER", "Teamdata", "BBRULES", "BBManager", "BBADDRESSBOOK"}) all += File(f);
    return std::hash<std::string>{}(all);
  }
  halvar::testing::FreshProgramState fresh;
  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

struct Answers : DevtoolOutput {
  bool Ask(std::string_view q) override {
    asked = q;
    return true;
  }
  void Message(std::string_view text) override { messages.emplace_back(text); }
  std::vector<std::string> messages;
  std::string asked;
};

TEST_F(ClassicDecadeToolTest, ATwentiesLeagueOfThirtyTwoPlacesIsBuiltWholeAndRepeats) {
  Answers out;
  DevtoolSettings settings;
  settings.args = {"1928"};
  EXPECT_EQ(ClassicDecadeTool(settings, out), 1);
  EXPECT_EQ(out.messages.back(), "Year Must Be1928!");

  // A season whose franchise is no club of the league (Washington's, made
  // inactive) stops it before anything changes.
  settings.args = {"1929"};
  auto& washington = league::League().teams.TeamTable[48];
  washington.Set(tr::Active, 0);
  ASSERT_TRUE(league::SaveLeagueTeams());
  const auto before = Files();
  EXPECT_EQ(ClassicDecadeTool(settings, out), 1);
  EXPECT_EQ(out.asked, "Create BB Classics1920s?");
  EXPECT_TRUE(out.messages.back().starts_with("Missing Player Abbrev - Team NOT Found In League: WAS-")) << out.messages.back();
  EXPECT_EQ(Files(), before);
  washington.Set(tr::Active, 1);
  ASSERT_TRUE(league::SaveLeagueTeams());

  // The catalog's city codes find the league's clubs: the league as the program
  // imported it is built as it stands.
  const auto coded = Files();
  // A write that fails before the commit's journal is whole leaves every file
  // as it was; one after it leaves the journal, which the next start replays.
  for (std::uint64_t n = 1;; ++n) {
    platform::FailDiskWrite(n, true);
    const int status = ClassicDecadeTool(settings, out);
    platform::FailDiskWrite(0);
    if (status == 0) break;
    ASSERT_EQ(Files(), coded) << "a failed write at " << n << " leaves every file as it was";
  }
  if (platform::FileJournalPending(league::PostingJournalPath())) {
    ASSERT_TRUE(league::ReplayPostingJournal());
  }

  ASSERT_EQ(ClassicDecadeTool(settings, out), 0) << out.messages.back();
  league::LoadLeagueTeams();
  const auto& table = league::League().teams.TeamTable;
  int clubs = 0, placed = 0;
  for (int t = 1; t <= tr::kLeagueTeams; ++t) {
    const auto& team = table[static_cast<std::size_t>(t)];
    if (team.Get(tr::Active) != 1) continue;
    ++clubs;
    int onRoster = 0;
    for (std::size_t q = 1; q <= 100; ++q)
      if (team.Get(tr::RosterRecordNumbers, q) > 0) ++onRoster;
    EXPECT_LE(onRoster, kClassicRosterPlaces) << t;
    EXPECT_GE(onRoster, 15) << t;
    placed += onRoster;
    // The companion's manager and real won-lost, by city.
    EXPECT_GT(team.Get(tr::RealWins) + team.Get(tr::RealLosses), 100) << t;
  }
  EXPECT_EQ(clubs, 16);
  EXPECT_EQ(File("BBPLAYER").size(), static_cast<std::size_t>(placed) * pr::kRecordLength);
  league::LoadAddressBook();
  EXPECT_EQ(platform::Trim(league::League().records.AddressBook[1].Get(records::address_book::LeagueName)),
            "Classic 1920s Baseball");
  EXPECT_EQ(out.messages.back(), ToolWindow().ClassicLabelText);

  // The tie-break is seeded: a second build is the same league.
  const auto players = File("BBPLAYER"), teams = File("Teamdata"), managers = File("BBManager");
  ASSERT_EQ(ClassicDecadeTool(settings, out), 0) << out.messages.back();
  // (The rules differ: the first build's mark makes the next load set the option defaults again.)
  EXPECT_TRUE(File("BBPLAYER") == players);
  EXPECT_TRUE(File("Teamdata") == teams);
  EXPECT_TRUE(File("BBManager") == managers);
}

// The catalog codes its clubs by city ("NYG", "Stl", "WSS" in 1927): each
// season finds the league's club of that code's city and league.
TEST_F(ClassicDecadeToolTest, TheCatalogsCityCodesFindTheLeaguesClubs) {
  Answers out;
  DevtoolSettings settings;
  settings.args = {"1929"};
  ASSERT_EQ(ClassicDecadeTool(settings, out), 0) << out.messages.back();
  league::LoadLeagueTeams();
  for (int t : {5, 8, 48})  // the Giants, the Cardinals and the Senators: "NYG", "Stl" and "WSS" before
    EXPECT_GE(league::League().teams.TeamTable[static_cast<std::size_t>(t)].Get(tr::RosterRecordNumbers, 15), 1) << t;
}

}  // namespace
}  // namespace halvar::devtools
