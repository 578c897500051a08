// The new draft league: the generated clubs' numbers and names, a league
// made from the 1968 season (clubs with empty rosters, players all free
// agents but traded players' partial records), the refusals that make
// nothing, and the partial-player rule that spares rostered men and namesakes.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "draft/new_league.h"
#include "draft/pool.h"
#include "engine/core/game_state.h"
#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/loader/team_loader.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/game_fixture.h"
#include "draft/draft_fixture.h"

namespace halvar::draft {
namespace {

using namespace testing;
namespace pl = records::player;
namespace tm = records::team;

// Both ends are included, so Range(41, 48) gives eight numbers; a start past the end gives an
// empty list.
std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}
// The parts are put end to end in the order given, with no sorting and no removal of doubles. The
// order matters, since the tests compare whole vectors place by place.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

TEST(NewDraftLeague, TheFolderListsAreTheSeasonListsNamesLongerThanTwo) {
  // A reference to the shared folder list, not a copy: the test overwrites the live list. The copy
  // in `before` puts it back at the end, and the check between is an EXPECT so that a failure
  // still reaches that line.
  auto& kept = league::League().folders.SeasonFolderNames;
  const auto before = kept;
  // Two names must go: "BB" has only two characters, and "New.building" goes although it is
  // longer. The two that stay keep the order they came in, "zeta League" before "Alpha League", so
  // the result must not be sorted.
  kept = {"zeta League", "BB", "Alpha League", "New.building"};
  EXPECT_EQ(SeasonFolderNames(), (std::vector<std::string>{"zeta League", "Alpha League"}));
  kept = before;
}

TEST(NewDraftLeague, GeneratedClubsAreNumberedByLeagueAndDivisionBlocks) {
  struct Case {
    const char* what;
    int leagues, divisions, teams;
    std::vector<int> numbers;
  };
  // A division's block is ten numbers wide and a league's forty: number = 40 * (league - 1) + 10 *
  // (division - 1) + team. The first club of the second league's second division is 40 + 10 + 1 =
  // 51. With ten teams to a division the blocks meet, which is why the second row is simply 1 to
  // 40.
  const Case cases[] = {
      {"the defaults", 2, 2, 8, Join({Range(1, 8), Range(11, 18), Range(41, 48), Range(51, 58)})},
      {"one league of four divisions of ten", 1, 4, 10, Range(1, 40)},
      {"two leagues of one division of three", 2, 1, 3, {1, 2, 3, 41, 42, 43}},
      {"one club", 1, 1, 1, {1}},
  };
  for (const Case& c : cases) EXPECT_EQ(GeneratedTeamNumbers(c.leagues, c.divisions, c.teams), c.numbers) << c.what;
}

TEST(NewDraftLeague, GeneratedClubsAreNamedInOrderAndEveryPlayerIsAFreeAgent) {
  DraftLeague league{true, 2, 1, 3};
  ASSERT_TRUE(league.Ready()) << league.Result().message;
  EXPECT_EQ(league.Result().message, "New Folder Created!");
  const int numbers[] = {1, 2, 3, 41, 42, 43};
  // Names count the clubs in order of creation and do not follow the club numbers: with three
  // teams in each league, club 41 is the fourth made and so is "Team4", "T4".
  for (int k = 0; k < 6; ++k) {
    const auto& club = Club(numbers[k]);
    EXPECT_EQ(club.Get(tm::Active), 1);
    EXPECT_EQ(platform::Trim(club.Get(tm::City)), "Team" + std::to_string(k + 1));
    EXPECT_EQ(platform::Trim(club.Get(tm::Abbreviation)), "T" + std::to_string(k + 1));
    EXPECT_EQ(club.Get(tm::Year), 1968);
  }
  // Three teams were asked for, so 4 is the first number of the opening block that must stay
  // without an active club.
  EXPECT_NE(Club(4).Get(tm::Active), 1);
  EXPECT_TRUE(league::League().folders.LeagueFolder.find("Draft68") != std::string::npos);
  EXPECT_TRUE(league::League().folders.RecentLeagues[1].find("Draft68") != std::string::npos);
  EXPECT_EQ(league::League().folders.RecentLeagues[2], league::League().folders.RecentLeagues[1])
      << "first and second in the recent list";
  ASSERT_TRUE(LoadAgents());
  // Each record is sorted into free agents (99) and records with no club (0). If the two add up to
  // the whole table, nobody is on a club. The records at 0 must be as many as the creation
  // reported as partial, so dropped men keep their place in the table.
  int free = 0, none = 0;
  for (int n = 1; n <= PlayerCount(); ++n) {
    const int team = Player(n).Get(pl::TeamNumber);
    free += team == 99;
    none += team == 0;
  }
  EXPECT_EQ(free + none, PlayerCount());
  EXPECT_EQ(none, league.Result().partialRecords);
  // Without a floor, an empty player table would meet the two sums above with 0 = 0.
  EXPECT_GT(free, 300);
}

// A pool built in the league left behind is not the new league's: the draft's
// next look at it reads the new player file.
TEST(NewDraftLeague, APoolLoadedBeforeIsBuiltAgainFromTheNewLeague) {
  halvar::testing::SeasonGame season("1968", "AL");
  if (!season.Installed()) GTEST_SKIP() << "the 1968 season could not be installed";
  ASSERT_TRUE(LoadAgents());
  // Player 1 must be on a club before the new league is made. Otherwise a pool left over from the
  // season could not be told from a new one in the loop at the end.
  ASSERT_NE(Player(1).Get(pl::TeamNumber), 99) << "the installed season's players are on their clubs";
  NewLeagueOptions o;
  o.name = "Draft68";
  o.year = 1968;
  o.generateTeams = true;
  o.playersFrom = "BB1968AmericanLeague";
  ASSERT_TRUE(CreateNewDraftLeague(o).done);
  // The pool is asked for only through EnsureAgentsLoaded, with no direct LoadAgents call after
  // the new league is made. If the earlier pool still counted as loaded, the loop below would meet
  // the season's club numbers.
  EnsureAgentsLoaded();
  for (int n = 1; n <= PlayerCount(); ++n) {
    const int team = Player(n).Get(pl::TeamNumber);
    ASSERT_TRUE(team == 99 || team == 0) << n << " is on club " << team;
  }
}

TEST(NewDraftLeague, ImportedClubsKeepTheirNamesWithEmptyRosters) {
  DraftLeague league;
  ASSERT_TRUE(league.Ready()) << league.Result().message;
  // Inactive places are skipped, so the loop alone would pass with no clubs at all; the count of
  // ten afterwards rules that out.
  int active = 0;
  for (int t = 1; t <= tm::kLeagueTeams; ++t) {
    if (Club(t).Get(tm::Active) != 1) continue;
    ++active;
    EXPECT_FALSE(platform::Trim(Club(t).Get(tm::City)).empty());
    for (int k = 1; k <= tm::kRosterPlaces; ++k) EXPECT_EQ(Club(t).Get(tm::RosterRecordNumbers, Z(k)), 0);
  }
  EXPECT_EQ(active, 10);
  // A club's first load keeps the code and colours it came with.
  const auto sourceTeams = platform::ReadWholeFile(
      platform::HostPath(league::SeasonsFolderPath() + "BB1968AmericanLeague") / std::string(tm::kFileName));
  ASSERT_TRUE(sourceTeams);
  for (int t = 1; t <= tm::kLeagueTeams; ++t) {
    if (Club(t).Get(tm::Active) != 1) continue;
    records::TeamRecord theirs;
    league::leaguefile::GetRecord(*sourceTeams, tm::kRecordLength, t, theirs.span());
    // The load has to come before the comparisons, because they ask what a club still holds after
    // it. The values compared with come straight from the source folder's file, which this load
    // does not go through.
    ASSERT_TRUE(league::LoadTeam(t, 1, engine::TheGame().Today)) << t;
    EXPECT_EQ(Club(t).Get(tm::Abbreviation), theirs.Get(tm::Abbreviation)) << t;
    for (auto f : {tm::BackgroundColor, tm::ForegroundColor, tm::RoadBackgroundColor, tm::RoadForegroundColor})
      EXPECT_EQ(Club(t).Get(f), theirs.Get(f)) << t;
    // Its real won-lost stays as the source has it.
    EXPECT_EQ(Club(t).Get(tm::RealWins), theirs.Get(tm::RealWins)) << t;
    EXPECT_EQ(Club(t).Get(tm::RealLosses), theirs.Get(tm::RealLosses)) << t;
  }
  // Of the source's files only the teams and the players come along: its
  // schedule and its extra records (nickname stamps, notes) stay behind.
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  const auto source = platform::HostPath(league::SeasonsFolderPath() + "BB1968AmericanLeague");
  std::error_code ec;
  // The schedule file must be there and hold nothing. For a missing file file_size sets the error
  // code and returns the largest value of its type, so absence fails this check as well.
  EXPECT_EQ(std::filesystem::file_size(folder / "SKED.SKD", ec), 0u);
  const auto theirs = platform::ReadWholeFile(source / "BBPLAYER2");
  const auto ours = platform::ReadWholeFile(folder / "BBPLAYER2");
  ASSERT_TRUE(theirs && ours);
  namespace px = records::player_extra;
  namespace lf = league::leaguefile;
  int keyed = 0;
  // Records are numbered from 1, and the loop ends with the last whole record both files hold.
  // With sizes of 10 and 7 records it stops after 7, and a partial record at the end is not read.
  for (std::size_t n = 1; n * px::kRecordLength <= std::min(theirs->size(), ours->size()); ++n) {
    records::PlayerExtraRecord a, b;
    lf::GetRecord(*theirs, px::kRecordLength, static_cast<int>(n), a.span());
    lf::GetRecord(*ours, px::kRecordLength, static_cast<int>(n), b.span());
    // Only records marked in the source can show that something was left behind. The count of them
    // must end above zero, or the loop would have proved nothing.
    if (a.Get(px::NicknameMark) == 0) continue;
    ++keyed;
    EXPECT_EQ(b.Get(px::NicknameMark), 0) << n;
    EXPECT_TRUE(platform::Trim(b.Get(px::Notes)).empty()) << n;
  }
  EXPECT_GT(keyed, 0);
}

TEST(NewDraftLeague, BadNamesAndMissingSourcesMakeNothing) {
  // The installed season serves twice: its folder is the name that is already taken in the table
  // below, and it is the open league that each refusal must leave open.
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  const std::string before = league::League().folders.LeagueFolder;
  struct Case {
    const char* what;
    NewLeagueOptions o;
  };
  // Fills in only what a row gives. Empty folder names stand for no source chosen, and
  // generateTeams keeps its default.
  const auto with = [](std::string name, int year, std::string teams = "", std::string players = "") {
    NewLeagueOptions o;
    o.name = std::move(name);
    o.year = year;
    o.teamsFrom = std::move(teams);
    o.playersFrom = std::move(players);
    return o;
  };
  const Case cases[] = {
      {"empty name", with("", 1927)},
      {"a separator", with("a\\b", 1927)},
      {"a slash", with("../x", 1927)},
      {"two dots", with("..", 1927)},
      {"already there", with("BB1927AmericanLeague", 1927)},
      {"no such team folder", with("New", 1927, "Nowhere")},
      {"a team folder with a separator", with("New", 1927, "..\\x")},
      {"no such player folder", with("New", 1927, "", "Nowhere")},
      {"a year out of range", with("New", 1700)},
  };
  for (const Case& c : cases) {
    const NewLeagueResult r = CreateNewDraftLeague(c.o);
    EXPECT_FALSE(r.done) << c.what;
    EXPECT_FALSE(r.message.empty()) << c.what;
    // The expected title hangs on the row's label: the row called "already there" is the one with
    // its own title. Changing that label means changing the text compared here too.
    EXPECT_EQ(r.title, std::string(c.what) == "already there" ? "Folder already exists!" : "Invalid Selection!") << c.what;
    EXPECT_EQ(league::League().folders.LeagueFolder, before) << c.what;
  }
  std::error_code ec;
  // Several rows ask for a league called "New" and fail on something else, so a folder made before
  // the refusal would still be here. The form with an error code does not throw if the lookup
  // fails.
  EXPECT_FALSE(std::filesystem::exists(platform::HostPath(league::SeasonsFolderPath() + "New"), ec));
}

// Builds a record with just the fields these cases turn on; the rest stay as a new record has
// them. The at bats go into the first batting line, the one read back in the last test.
records::PlayerRecord Man(const char* first, const char* last, int year, int age, int atBats, int team) {
  records::PlayerRecord p;
  p.Set(pl::FirstName, first);
  p.Set(pl::LastName, last);
  p.Set(pl::Year, year);
  p.Set(pl::Age, age);
  p.Set(pl::TeamNumber, team);
  p.Batting(1).Set(records::batting_line::AtBats, atBats);
  return p;
}

// A new league keys a man by his name alone, as the draft window's deletion
// does: a namesake with fewer at bats goes too.
TEST(NewDraftLeague, PartialRecordsOfOneFreeAgentGoAndNobodyElse) {
  struct Case {
    const char* what;
    std::vector<records::PlayerRecord> records;  // entry 0 unused
    std::vector<int> dropped;                    // a new league's
    std::vector<int> droppedByName;              // the draft window's
  };
  // Numbers in the lists are record numbers, starting at 1. In the first row both men are free
  // agents of one name, and 120 is less than 300, so record 2 goes. In the row with seasons 1931
  // and 1968 the smaller count, 90, comes first and record 1 goes, so place in the table does not
  // decide. Equal counts have no smaller one, and both stay.
  const Case cases[] = {
      {"a traded player's smaller stint", {{}, Man("Al", "Ace", 1968, 25, 300, 99), Man("Al", "Ace", 1968, 25, 120, 99)}, {2}, {2}},
      {"equal totals both stay", {{}, Man("Al", "Ace", 1968, 25, 200, 99), Man("Al", "Ace", 1968, 25, 200, 99)}, {}, {}},
      {"a rostered stint is never touched", {{}, Man("Al", "Ace", 1968, 25, 300, 99), Man("Al", "Ace", 1968, 25, 120, 4)}, {}, {}},
      {"a namesake born years apart", {{}, Man("Al", "Ace", 1968, 25, 300, 99), Man("Al", "Ace", 1968, 35, 120, 99)}, {2}, {2}},
      {"a namesake of another season", {{}, Man("Al", "Ace", 1931, 0, 90, 99), Man("Al", "Ace", 1968, 0, 400, 99)}, {1}, {1}},
      {"a name differing in case is another key", {{}, Man("Al", "Ace", 1968, 25, 300, 99), Man("Al", "ACE", 1968, 25, 120, 99)}, {}, {}},
      {"a birth year within one is the same man", {{}, Man("Al", "Ace", 1968, 25, 300, 99), Man("Al", "Ace", 1968, 26, 120, 99)}, {2}, {2}},
      {"a player without a namesake", {{}, Man("Al", "Ace", 1968, 25, 30, 99), Man("Bo", "Bee", 1968, 25, 300, 99)}, {}, {}},
  };
  for (const Case& c : cases) {
    // Entry 0 is a filler, so the number of players is the size less one. This call only lists the
    // records; the deletion below changes them, and so works on a copy.
    EXPECT_EQ(PartialFreeAgents(c.records, static_cast<int>(c.records.size()) - 1, true), c.droppedByName) << c.what;
    auto table = c.records;
    EXPECT_EQ(DeletePartialPlayers(table), c.dropped) << c.what;
    // A dropped record is not taken out of the table but set to club 0, so the records after it
    // keep their numbers.
    for (int n : c.dropped) EXPECT_EQ(table[Z(n)].Get(pl::TeamNumber), 0) << c.what;
  }
}

TEST(NewDraftLeague, AnAtBatCountPastFifteenHundredIsStoredAsZero) {
  // One man with no namesake, so nothing is dropped here: his 1600 becomes 0 although he has no
  // other record to be compared with.
  std::vector<records::PlayerRecord> table = {{}, Man("Al", "Ace", 1968, 25, 1600, 99)};
  DeletePartialPlayers(table);
  EXPECT_EQ(table[1].Batting(1).Get(records::batting_line::AtBats), 0);
}

}  // namespace
}  // namespace halvar::draft
