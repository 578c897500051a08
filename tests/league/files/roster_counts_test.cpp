// The roster analysis counts of one club's loaded players.
#include "league/files/team_slots.h"
#include "league/files/roster_counts.h"

#include <gtest/gtest.h>

#include "league/files/league_state.h"
#include "records/league_rules_record.h"
#include "support/fresh_state.h"

namespace halvar::league {
namespace {
namespace player = records::player;

// Places players straight into the loader's table for one side, runs the roster count for a club
// and checks the totals left in the shared league state. The totals are indexed by club number and
// a run adds to what is already there, so a test that wants a new count clears them first. Players
// and salary values must be in place before the count, and the side written to has to agree with
// kSlot.
class RosterCountsTest : public halvar::testing::FreshStateTest {
 protected:
  static constexpr int kClub = 7, kSlot = 1;
  static void Count(int club = kClub) { CountRosterByCategory(club, kSlot); }

  static records::PlayerRecord& Place(int place) { return TeamLoader().GamePlayers[1][place]; }
  // A second call for the same place returns the same record with its statistics intact, which
  // lets place 4 collect two fielding lines.
  static records::PlayerRecord& Player(int place, int team = 7, int age = 25) {
    records::PlayerRecord& p = Place(place);
    p.Set(player::TeamNumber, team);
    p.Set(player::Age, age);
    return p;
  }
  static void Pitched(records::PlayerRecord& p, int games, int starts) {
    p.Pitching(1).Set(records::pitching_line::Games, games);
    p.Pitching(1).Set(records::pitching_line::GamesStarted, starts);
  }
  static void SetSalaryRule(int rule) { League().rules.LeagueRules.Set(records::league_rules::SalaryValue, rule); }
};

TEST_F(RosterCountsTest, CountsTheClubsPlayersByRole) {
  Pitched(Player(1, 7, 30), 30, 30);        // starter only
  Pitched(Player(2, 7, 28), 40, 10);        // starter and reliever
  Pitched(Player(3, 7, 24), 55, 0);         // reliever only
  Player(4, 7, 33).Fielding(2, 1).Set(records::fielding_line::Games, 120);
  Player(4, 7, 33).Fielding(3, 1).Set(records::fielding_line::Games, 5);
  Player(5, 7, 22).Fielding(2, 2).Set(records::fielding_line::Games, 80);  // replay games do not count
  Pitched(Player(6, 99), 20, 20);           // released
  Pitched(Player(7, 12), 20, 20);           // another club
  Place(8).Set(player::Age, 40);            // empty place (team 0)
  Pitched(Player(100, 7, 20), 1, 0);        // the last roster place counts
  Pitched(Player(101, 7, 20), 9, 9);        // past the roster: not counted

  Count();

  const TeamTableState& t = League().teams;
  // The six are places 1 to 5 and 100. Places 6 and 7 belong elsewhere, 8 is empty and 101 lies
  // past the last roster place.
  EXPECT_EQ(t.RosterPlayerCounts[7], 6);
  EXPECT_EQ(t.RosterAgeTotals[7], 30 + 28 + 24 + 33 + 22 + 20);
  EXPECT_EQ(t.RosterPositionCounts[1][7], 4);
  // Starts make a starter, and games beyond the starts make a reliever. Place 2 with 40 games and
  // 10 starts is both, adding 10 starts and 30 relief games.
  EXPECT_EQ(t.RosterStarterCounts[7], 2);
  EXPECT_EQ(t.RosterStartTotals[7], 40);
  EXPECT_EQ(t.RosterRelieverCounts[7], 3);
  EXPECT_EQ(t.RosterReliefGameTotals[7], 30 + 55 + 1);
  EXPECT_EQ(t.RosterPositionCounts[2][7], 1);
  EXPECT_EQ(t.RosterPositionGames[2][7], 120);
  EXPECT_EQ(t.RosterPositionCounts[3][7], 1);
  EXPECT_EQ(t.RosterPositionGames[3][7], 5);
  EXPECT_EQ(t.RosterPositionGames[1][7], 0);
  EXPECT_EQ(t.RosterPlayerCounts[12], 0);
  EXPECT_EQ(t.RosterPlayerCounts[0], 0);
}

TEST_F(RosterCountsTest, SalaryFollowsTheLeagueRule) {
  struct Case {
    int rule;
    std::int64_t total;
  };
  // Rule 0 takes the salary value times 10000, so 35 gives 350000. Rule 1 takes the Salary field
  // of the extra record, and rule 2 adds nothing.
  const Case cases[] = {{0, 350000 + 50000000}, {1, 350000 + 900000}, {2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    ClearRosterCategoryCounts();
    SetSalaryRule(c.rule);
    auto& t = League().teams;
    Player(1);
    t.RosterSalaryValues[1][1] = 35;
    TeamLoader().GamePlayers2[1][1].Set(records::player_extra::Salary, 350000);
    Player(2);
    t.RosterSalaryValues[1][2] = 5000;
    TeamLoader().GamePlayers2[1][2].Set(records::player_extra::Salary, 900000);
    Count();
    EXPECT_EQ(t.RosterSalaryTotals[7], c.total);
  }
}

TEST_F(RosterCountsTest, FullRosterOfTopSalaryValuesDoesNotWrap) {
  SetSalaryRule(0);
  auto& t = League().teams;
  for (int place = 1; place <= 100; ++place) {
    Player(place);
    t.RosterSalaryValues[1][place] = 5000;
  }
  Count();
  // The total is 5,000,000,000, past the 2,147,483,647 a 32-bit int can hold, so the expected
  // product is begun in 64 bits too.
  EXPECT_EQ(t.RosterSalaryTotals[7], std::int64_t{5000} * 10000 * 100);
}

TEST_F(RosterCountsTest, CountingTwiceDoublesAndClearingStartsAgain) {
  Pitched(Player(1, 7, 30), 40, 10);
  auto& t = League().teams;
  // 300 runs carry the player count past 255, where a one-byte total would wrap.
  for (int i = 0; i < 300; ++i) Count();  // no total wraps, whatever the count
  EXPECT_EQ(t.RosterPlayerCounts[7], 300);
  EXPECT_EQ(t.RosterStarterCounts[7], 300);
  EXPECT_EQ(t.RosterAgeTotals[7], 9000);
  ClearRosterCategoryCounts();
  Count();
  Count();
  EXPECT_EQ(t.RosterPlayerCounts[7], 2);
  EXPECT_EQ(t.RosterReliefGameTotals[7], 60);
}

TEST_F(RosterCountsTest, NoClubCountsNothing) {
  Place(3).Set(player::Age, 30);  // an empty place belongs to "club 0"
  auto& t = League().teams;
  // Empty places also carry team 0, so a count that took club 0 as a real club would gather them
  // in.
  Count(0);
  EXPECT_EQ(t.RosterPlayerCounts[0], 0);
}

}  // namespace
}  // namespace halvar::league
