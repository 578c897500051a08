// The hub's list: standings order with the exchange sort's ties, real and
// replay captions, division columns, recent folders and the guards.
#include "rosters/hub/hub_list.h"

#include <gtest/gtest.h>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "records/team_record.h"
#include "league/files/posting_journal.h"
#include "platform/file_transaction.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "support/fixture_league.h"
#include "support/fresh_state.h"

namespace halvar::rosters::hub {
namespace {

namespace team = records::team;

// The replay record defaults to 0-0, so a club given with three numbers has played no replay game.
struct Club {
  int n, realWins, realLosses, wins = 0, losses = 0;
};

// A league of the given clubs in memory, each active with its city "C<n>".
struct HubLeague : testing::FreshProgramState {
  explicit HubLeague(std::initializer_list<Club> clubs) {
    auto& L = league::League();
    for (const Club& c : clubs) {
      records::TeamRecord& r = L.teams.TeamTable[static_cast<std::size_t>(c.n)];
      r.Set(team::Active, std::uint8_t{1});
      r.Set(team::City, "C" + std::to_string(c.n));
      r.Set(team::RealWins, static_cast<std::int16_t>(c.realWins));
      r.Set(team::RealLosses, static_cast<std::int16_t>(c.realLosses));
      r.Set(team::Wins, static_cast<std::int16_t>(c.wins));
      r.Set(team::Losses, static_cast<std::int16_t>(c.losses));
      // Ten club numbers make a division: 1 to 10 give 1, 21 gives (21 + 9) / 10 = 3 and 45 gives
      // 5. The count must agree with the active clubs set above.
      ++L.teams.DivisionTeamCount[static_cast<std::size_t>((c.n + 9) / 10)];
    }
  }
};

// Reads the club numbers behind boxes first to last, both included; boxes count from 1.
std::vector<int> BoxTeams(const HubList& h, int first, int last) {
  std::vector<int> teams;
  for (int b = first; b <= last; ++b) teams.push_back(h.labelTeams[static_cast<std::size_t>(b)]);
  return teams;
}

TEST(HubListTest, RealRecordsUntilAReplayGameThenReplayForEveryone) {
  {
    // The block ends this league's life before the second one is built, since both work on the
    // same global league.
    HubLeague l({{1, 93, 69}, {2, 70, 92}});
    const HubList h = ComputeTeamList();
    EXPECT_EQ(h.itemIndex, 1);
    EXPECT_EQ(h.boxes[1].caption, "C1 93-69");
  }
  HubLeague l({{1, 93, 69}, {2, 70, 92, 1, 0}});
  const HubList h = ComputeTeamList();
  // One replay game by one club switches the whole list: itemIndex goes from 1 to 2, and C2 at 1-0
  // passes C1 in spite of its worse real record.
  EXPECT_EQ(h.itemIndex, 2);
  EXPECT_EQ(h.boxes[1].caption, "C2 1-0");
  EXPECT_EQ(h.boxes[2].caption, "C1") << "no replay game: the city alone";
}

TEST(HubListTest, StandingsOrderFollowsTheExchangeSort) {
  struct Case {
    const char* name;
    std::initializer_list<Club> clubs;
    std::vector<int> firstBoxes;
  };
  // The first case starts in number order 3, 4, 5. Club 3 ties with 5 and keeps its place, then 5
  // changes places with 4, giving 3, 5, 4. In the second, 150 + 60 = 210 games is past the limit,
  // so club 1 falls behind a 60-100 club. In the third, club 3's win makes replay records count,
  // and 0-3 stands above 0-7.
  const Case cases[] = {
      {"ties keep the lower number first", {{3, 90, 72}, {5, 90, 72}, {4, 80, 82}}, {3, 5, 4}},
      {"200 real games or more sorts as no percentage", {{1, 150, 60}, {2, 60, 100}}, {2, 1}},
      {"a winless club with fewer losses stands higher",
       {{1, 0, 0, 0, 7}, {2, 0, 0, 0, 3}, {3, 0, 0, 1, 0}},
       {3, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so the clubs of one case do not stand in the next one's list.
    HubLeague l(c.clubs);
    const HubList h = ComputeTeamList();
    EXPECT_EQ(BoxTeams(h, 1, static_cast<int>(c.firstBoxes.size())), c.firstBoxes);
  }
}

TEST(HubListTest, EmptyDivisionsTakeNoColumnAndTheSecondLeagueStartsAtBox41) {
  // Clubs 1, 21 and 45 fall in divisions 1, 3 and 5. Division 2 is empty, so division 3 moves up
  // to column 2, while division 5 opens the second league and starts again at column 1.
  HubLeague l({{1, 90, 72}, {21, 80, 82}, {45, 70, 92}});
  HubList h = ComputeTeamList();
  EXPECT_EQ(h.divisions[1].column, 1);
  EXPECT_EQ(h.divisions[3].column, 2);
  EXPECT_FALSE(h.divisions[2].visible);
  EXPECT_EQ(h.divisions[5].column, 1);
  EXPECT_EQ(h.labelTeams[1], 1);
  // Division 1 takes boxes 1 to 10 even with one club, so division 3 starts at 11, and box 12
  // stands for the unused number 22.
  EXPECT_EQ(h.labelTeams[11], 21) << "each visited division fills ten boxes";
  EXPECT_EQ(h.labelTeams[41], 45);
  EXPECT_FALSE(h.boxes[12].visible) << "a number not in use takes a hidden box";

  // The setting is read when the list is computed, so the list must be built again to show the
  // columns exchanged.
  league::League().setup.GameSetup.Set(records::game_setup::ReverseDivisionOrder, std::uint8_t{1});
  h = ComputeTeamList();
  EXPECT_EQ(h.divisions[3].column, 1);
  EXPECT_EQ(h.divisions[1].column, 2);
}

TEST(HubListTest, RecentFoldersShowTheDriveAndTheLastFolder) {
  const struct {
    const char* entry;
    const char* text;
  } cases[] = {
      {"C:\\vantrel-data\\baseball\\Seasons\\1999\\", "C:\\...1999\\"},
      {"C:\\", ""},
      {"abcdef", "abc"},
      {"C:\\Seasons", "C:\\...Seasons"},
  };
  // The text is the first three characters, three dots and the last folder, with its closing
  // backslash if the entry has one. A bare drive gives nothing, and an entry without a backslash
  // gives its first three characters alone.
  for (const auto& c : cases) EXPECT_EQ(RecentFolderText(c.entry), c.text) << c.entry;
}

TEST(HubListTest, TeamCommandsAreGuardedByTheCount) {
  {
    HubLeague l({});
    // The argument tells whether the command needs a club to exist: true is refused at no clubs,
    // false at 80. An empty text means the command may go on.
    EXPECT_EQ(TeamCommandRefusal(true), "This league does not contain any teams!");
    EXPECT_EQ(TeamCommandRefusal(false), "");
  }
  HubLeague l({});
  // Fills all 80 places by the Active mark alone; DivisionTeamCount is not raised, so the refusal
  // has to come from the marks.
  for (int t = 1; t <= 80; ++t)
    league::League().teams.TeamTable[static_cast<std::size_t>(t)].Set(team::Active, std::uint8_t{1});
  EXPECT_EQ(TeamCommandRefusal(false), "This league is full!");
  EXPECT_EQ(TeamCommandRefusal(true), "");
}

// A club without a roster date opens on its next game's date, or on none at
// all: never on the date the last club was shown on.
TEST(HubTeamClickTest, AClubWithoutARosterDateDropsTheLastClubsDate) {
  testing::FixtureLeague league;
  league.Write();
  auto& L = league::League();
  L.teams.TeamTable[1] = league.Team(1);
  // Month 0 means the club has no roster date; June 12 below plays the date left by the club shown
  // before.
  L.teams.ManagerTable[1].Set(records::manager::RosterDateMonth, std::uint8_t{0});
  L.rules.RosterMonth = 6;
  L.rules.RosterDay = 12;
  // Taken before the club is opened, because opening it writes a roster date into the manager
  // record.
  const auto [month, day] = NextUnplayedGameDate(1);
  // Whatever a game left: the club is looked at outside it, with an empty card.
  auto& g = engine::TheGame();
  g.GameUnderway = true;
  league::Game().GameInProgress = true;
  // One value on each side's card, so a reset that clears a single side is noticed.
  g.BattingOrder[2][3] = 7;
  g.SlotPositions[1][1] = 4;
  ASSERT_EQ(OpenTeamFromHub(1), "");
  EXPECT_FALSE(g.GameUnderway);
  EXPECT_FALSE(league::Game().GameInProgress);
  EXPECT_EQ(g.BattingOrder[2][3], 0);
  EXPECT_EQ(g.SlotPositions[1][1], 0);
  EXPECT_EQ(L.rules.RosterMonth, month);
  EXPECT_EQ(L.rules.RosterDay, day);
  // The date found is also stored with the club, not just shown.
  EXPECT_EQ(L.teams.ManagerTable[1].Get(records::manager::RosterDateMonth), month);
}

// Release All from the hub: a chosen club only, one commit, cut off at any
// write the league before or after it.
TEST(HubReleaseAllTest, ACutOffReleaseLeavesTheLeagueBeforeOrAfter) {
  // The contents of the three files the release may change, joined into one string, so a
  // half-written set matches neither the state before nor the one after.
  auto files = [] {
    std::string all;
    for (std::string_view word : {team::kFileName, records::player::kFileName, records::manager::kFileName})
      all += testing::FixtureLeague::Contents(word) + "|";
    return all;
  };
  auto setUp = [](testing::FixtureLeague& league) {
    league.Write();
    for (int n : {1, 2, 41}) league::League().teams.TeamTable[static_cast<std::size_t>(n)] = league.Team(n);
  };
  std::string before, after;
  {
    testing::FixtureLeague league;
    setUp(league);
    EXPECT_FALSE(ReleaseAllFromHub(0)) << "no club chosen";
    before = files();
    ASSERT_TRUE(ReleaseAllFromHub(1));
    after = files();
    ASSERT_NE(before, after);
  }
  bool reachedTheEnd = false;
  // Fails write 1, then 2 and so on, each time on a league written afresh. If a release takes 12
  // writes, the run with n = 13 counts 12, fewer than n, and ends the loop; 300 is there to stop a
  // loop that would not end.
  for (std::uint64_t n = 1; !reachedTheEnd && n < 300; ++n) {
    SCOPED_TRACE("failed write " + std::to_string(n));
    testing::FixtureLeague league;
    setUp(league);
    // Counting starts after setUp, so n numbers the release's own writes and not those of the
    // fixture.
    platform::ResetDiskWriteCount();
    platform::FailDiskWrite(n, true);
    ReleaseAllFromHub(1);
    reachedTheEnd = platform::DiskWriteCount() < n;
    // The failure is switched off before the journal is closed and replayed, as on a new start;
    // otherwise the recovery could be cut off too. The write count was read earlier, so it covers
    // the release alone.
    platform::FailDiskWrite(0);
    platform::CloseFileJournal();
    league::ReplayPostingJournal();
    const std::string now = files();
    EXPECT_TRUE(now == before || now == after);
  }
  // Without this, a loop stopped by the bound of 300 would pass with later writes untried.
  EXPECT_TRUE(reachedTheEnd);
}

}  // namespace
}  // namespace halvar::rosters::hub
