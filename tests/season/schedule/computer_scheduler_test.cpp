// The computer schedulers: preferences, warnings and defaults, the season's
// rounds, the builders' seasons for real league shapes, and the developer
// scheduler's round robins and totals.
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <tuple>
#include <set>
#include <string>
#include <vector>

#include "formulas/random.h"
#include "league/files/league_state.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/schedule/computer_scheduler.h"
#include "season/schedule/developer_scheduler.h"
#include "season/schedule/season_plan.h"
#include "platform/state_reset.h"
#include "support/fresh_state.h"

namespace halvar::season {
namespace {

namespace sg = records::schedule_game;

// Runs both schedulers against a league held in global state: Clubs fills the team table, the Read
// and Run functions take the league's shape from there, and the tests check the plan that comes
// back. Clubs must therefore run before any of them. CheckBuilt carries a plan one step further,
// into the global schedule table, and counts the games again there. A test that needs a second
// league calls platform::ResetAllState first, because Clubs adds to the table and clears nothing.
class SchedulerTest : public testing::FreshStateTest {
 protected:
  void Clubs(const std::vector<int>& numbers, int year = 2001) {
    for (int n : numbers) {
      auto& t = league::League().teams.TeamTable[static_cast<std::size_t>(n)];
      t.Set(records::team::City, "Club " + std::to_string(n));
      t.Set(records::team::Active, 1);
      t.Set(records::team::Year, year);
    }
  }
  // Divisions of `size` clubs, `count` of them in each league given.
  static std::vector<int> Divisions(int size, std::vector<int> divisions) {
    std::vector<int> clubs;
    // Each division owns a block of ten club numbers starting at (d - 1) * 10 + 1, so size 5 with
    // divisions 1 and 2 gives 1 to 5 and 11 to 15. A size above 10 would run into the next
    // division's numbers.
    for (int d : divisions)
      for (int k = 1; k <= size; ++k) clubs.push_back((d - 1) * 10 + k);
    return clubs;
  }
  // Games a club as planned, home and road balanced, never two a day but as
  // game 2 of a doubleheader, no February 29.
  static void CheckBuilt(SeasonPlan& plan, const std::vector<int>& clubs, int games) {
    // The plan's own totals are checked before the build and counted again from the written table
    // below, so a failure tells whether the planning or the writing lost the balance.
    for (int t : clubs) {
      const PlannedGames p = PlannedGamesOf(plan, t);
      EXPECT_EQ(p.games, games) << "club " << t;
      EXPECT_EQ(p.home, p.road) << "club " << t;
    }
    const int written = BuildScheduleFromPlan(plan, 4, 1);
    const auto& s = league::League().schedule;
    // A game counts for two clubs, hence the half: 8 clubs of 154 games write 616 games, 30 clubs
    // of 162 write 2430.
    EXPECT_EQ(written, games * static_cast<int>(clubs.size()) / 2);
    std::map<int, int> count, home;
    std::map<std::pair<int, int>, int> perDay;
    std::map<std::tuple<int, int, int>, int> pairingDay;
    for (int i = 1; i <= s.ScheduleCount; ++i) {
      const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
      const int v = g.Get(sg::VisitorTeam), h = g.Get(sg::HomeTeam);
      ++count[v];
      ++count[h];
      ++home[h];
      EXPECT_FALSE(g.Get(sg::Month) == 2 && g.Get(sg::Day) == 29);
      // Month * 100 + day gives one number per date, April 30 being 430.
      const int day = g.Get(sg::Month) * 100 + g.Get(sg::Day);
      // The second game of one pairing on one day is a doubleheader's.
      if (++pairingDay[{v, h, day}] == 1) {
        // A repeated pairing skips these counts, so a doubleheader passes while a second opponent
        // on the same day brings a club to 2 and fails. The pairing key keeps visitor and home in
        // order, so two clubs that swap home and road within one day fail as well.
        EXPECT_EQ(++perDay[std::pair(v, day)], 1) << "club " << v << " twice on " << day;
        EXPECT_EQ(++perDay[std::pair(h, day)], 1) << "club " << h << " twice on " << day;
      }
    }
    for (int t : clubs) {
      EXPECT_EQ(count[t], games) << "club " << t;
      EXPECT_EQ(2 * home[t], games) << "club " << t;
    }
  }
};

TEST_F(SchedulerTest, WarningsNameWhatCannotBeScheduled) {
  Clubs(Divisions(5, {1, 2}));
  const SchedulerLeague league = ReadSchedulerLeague();
  // The array index is the length of a series and the value is how many home series of that length
  // a club plays. Road series double it: {0, 0, 5, 30, 0} is 2 * (5 * 2 + 30 * 3) = 200 games,
  // which is already refused, and 34 series of three make 204. In the later rows 5 four-game
  // series exceed 2 + 2 shorter ones, and 8 divisional plus 3 interleague series exceed 10.
  struct Case {
    std::array<int, 5> total, divisional, interleague;
    const char* warning;
  } cases[] = {
      {{0, 0, 0, 27, 0}, {0, 0, 0, 8, 0}, {}, ""},
      {{0, 0, 0, 34, 0}, {}, {}, "A maximum 200 games may be scheduled."},
      {{0, 0, 5, 30, 0}, {}, {}, "A maximum 200 games may be scheduled."},  // exactly 200
      {{0, 0, 2, 2, 5}, {}, {}, "Four game series may not exceed the total of two and three game series."},
      {{0, 0, 0, 10, 0}, {0, 0, 0, 8, 0}, {0, 0, 0, 3, 0},
       "The total of division and interleague series may not exceed the total number of series."},
      {{0, 0, 0, 10, 0}, {0, 0, 0, 10, 0}, {},
       "You will need extra series to accommodate divisons with an odd number of teams."},
  };
  for (const Case& c : cases) {
    SchedulerChoices choices;
    choices.total = c.total;
    choices.divisional = c.divisional;
    choices.interleague = c.interleague;
    EXPECT_EQ(SchedulerWarning(choices, league), c.warning) << ScheduledGamesPerClub(choices);
  }
  // These are the counts of the last refused case, 10 divisional series out of 10 in divisions of
  // five. The sameLeagueDivisional choice alone makes them acceptable.
  SchedulerChoices same;
  same.total[3] = same.divisional[3] = 10;
  same.sameLeagueDivisional = true;
  EXPECT_EQ(SchedulerWarning(same, league), "");
}

TEST_F(SchedulerTest, DefaultsFollowTheLeaguesShape) {
  // The nonzero divisional counts are whole multiples of a club's rivals in its division: 8 is 2 *
  // 4, 15 is 3 * 5 and 14 is 2 * 7. The interleague count is filled in even where interleague play
  // is not available.
  struct Case {
    std::vector<int> clubs;
    int divisional, interleague;
    bool available;
  } cases[] = {
      {Divisions(5, {1, 2, 3, 5, 6, 7}), 8, 4, true},  // 30 clubs in six divisions of five
      {Divisions(6, {1}), 15, 3, false},               // one division of six
      {Divisions(4, {2, 3}), 0, 3, false},             // division 1 empty keeps its item
      {Divisions(8, {1}), 14, 3, false},               // eight clubs
  };
  for (const Case& c : cases) {
    // Without the reset the clubs of the previous case would stay active and change the shape
    // being read.
    platform::ResetAllState();
    Clubs(c.clubs);
    const SchedulerLeague league = ReadSchedulerLeague();
    SchedulerChoices choices;
    ApplyInterleagueAvailability(choices, league);
    ApplySchedulerDefaults(choices, league);
    EXPECT_EQ(choices.total[3], 27);
    EXPECT_EQ(choices.divisional[3], c.divisional) << c.clubs.size();
    EXPECT_EQ(choices.interleague[3], c.interleague) << c.clubs.size();
    EXPECT_EQ(league.interleagueAvailable, c.available) << c.clubs.size();
    // The 27 home series of three games and as many on the road give 2 * 27 * 3 = 162.
    EXPECT_EQ(ScheduledGamesPerClub(choices), 162);
  }
}

TEST_F(SchedulerTest, RoundsPutFourGameSeriesOnOddRoundsAndKeepTheAllStarRoundFree) {
  Clubs(Divisions(6, {1, 2, 5, 6}));
  SchedulerChoices c;
  c.total[3] = 27;
  c.divisional[3] = 3;  // the largest division of 6 raises it to 5
  c.allStar = true;
  // A fixed seed makes the random draws of the run repeatable, so a failure can be reproduced.
  formulas::SeedRandom(3);
  SchedulerRun run = RunComputerScheduler(c);
  ASSERT_EQ(run.message, "");
  // The raised count is read from run.used, which holds the choices the run worked with. A club
  // has 5 rivals in a division of 6, which is where the 5 comes from.
  EXPECT_EQ(run.used.divisional[3], 5);
  EXPECT_EQ(run.plan.AllStarRound, 29);
  // 27 home and 27 road series need 54 rounds, and the free round makes at least 55. The free
  // round has series length 0, and no series may carry its number.
  EXPECT_GE(run.plan.RoundCount, 55);
  EXPECT_EQ(run.plan.RoundSeriesLength[29], 0);
  for (int i = 1; i <= run.plan.SeriesCount; ++i) EXPECT_NE(run.plan.SeriesRound[static_cast<std::size_t>(i)], 29);

  SchedulerChoices four;
  four.total[3] = 10;
  four.total[4] = 3;
  run = RunComputerScheduler(four);
  ASSERT_EQ(run.message, "");
  // Three home and three road series of four games fill six rounds, the odd ones from 1 to 11,
  // with three-game rounds between them. From round 13 on, no four-game series is left, so that
  // odd round has length 3.
  for (int r = 1; r <= 12; ++r) EXPECT_EQ(run.plan.RoundSeriesLength[static_cast<std::size_t>(r)], r % 2 ? 4 : 3) << r;
  EXPECT_EQ(run.plan.RoundSeriesLength[13], 3);

  SchedulerChoices bad;
  bad.total[3] = 34;
  // A refused run returns its warning together with an empty plan, so the message has to be looked
  // at before the plan is used.
  run = RunComputerScheduler(bad);
  EXPECT_EQ(run.message, "A maximum 200 games may be scheduled.");
  EXPECT_EQ(run.plan.SeriesCount, 0);
}

TEST_F(SchedulerTest, TheBuildersPlanEightClubsOf154Games) {
  const std::vector<int> clubs = Divisions(8, {1});
  Clubs(clubs);
  SchedulerChoices c;
  ApplySchedulerDefaults(c, ReadSchedulerLeague());
  // ChoicesForGames adjusts choices that are already filled in, so the defaults come first; an
  // empty string means that the length could be met.
  ASSERT_EQ(ChoicesForGames(c, 154), "");
  formulas::SeedRandom(1927);
  SchedulerRun run = RunComputerScheduler(c);
  ASSERT_EQ(run.message, "");
  // One division of eight: the round robins give every pair its 12 games;
  // the series left go to the opponent with the fewest road series of the
  // length, not by the series the pair already has.
  std::map<std::pair<int, int>, int> met;
  for (int i = 1; i <= run.plan.SeriesCount; ++i) {
    const int h = run.plan.SeriesHomeTeam[static_cast<std::size_t>(i)], v = run.plan.SeriesVisitorTeam[static_cast<std::size_t>(i)];
    // minmax puts the lower club number first, so home and road series of a pair add up under one
    // key. Eight clubs make 8 * 7 / 2 = 28 pairs. Twelve games against each of 7 rivals cover 84
    // of a club's 154, and the other 70 may fall unevenly, which is why 12 is a lower bound.
    met[std::minmax(h, v)] += run.plan.SeriesLength[static_cast<std::size_t>(i)];
  }
  EXPECT_EQ(met.size(), 28u);
  for (const auto& [pair, games] : met) EXPECT_GE(games, 12) << pair.first << "-" << pair.second;
  CheckBuilt(run.plan, clubs, 154);
}

TEST_F(SchedulerTest, TheBuildersPlanThirtyClubsOf162Games) {
  const std::vector<int> clubs = Divisions(5, {1, 2, 3, 5, 6, 7});
  Clubs(clubs);
  SchedulerChoices c;
  ApplySchedulerDefaults(c, ReadSchedulerLeague());
  formulas::SeedRandom(2019);
  SchedulerRun run = RunComputerScheduler(c);
  ASSERT_EQ(run.message, "");
  CheckBuilt(run.plan, clubs, 162);
}

TEST_F(SchedulerTest, DeveloperTotalsAndNotes) {
  Clubs(Divisions(5, {1, 2, 5, 6}));
  const DeveloperLeague league = ReadDeveloperLeague();
  EXPECT_TRUE(league.fourGameAvailable);
  EXPECT_TRUE(league.interleagueAvailable);
  DeveloperChoices c;  // 27 home series, two 3-game round robins
  DeveloperTotals t = DeveloperTotalsOf(c, league);
  EXPECT_EQ(t.seasonLength, 162);
  // Each of the 4 rivals is met in two round robins, at home and on the road, for three games: 4 *
  // 2 * 2 * 3 = 48.
  EXPECT_EQ(t.divisionalGames, 48);
  EXPECT_EQ(t.note, "Note: This format requires interleague play or additional divisional games. ");
  c.roundRobins4 = 3;
  t = DeveloperTotalsOf(c, league);
  // A four-game round robin adds one game to each of its series: 3 round robins * 4 rivals * 2
  // series = 24 games above the 162.
  EXPECT_EQ(t.seasonLength, 6 * 27 + 24);
  EXPECT_NE(t.note.find(" This format requires doubleheaders (more 4 than 3 game series'). "), std::string::npos);
  c = {};
  // Five home series make a season of 30 games, fewer than the 48 divisional games of the two
  // default round robins.
  c.homeSeries = 5;
  t = DeveloperTotalsOf(c, league);
  EXPECT_TRUE(t.tooManyDivisional);
  EXPECT_EQ(RunDeveloperScheduler(c).message, "Divisional Games May Not Exceed Total Games!");
  c = {};
  c.homeSeries = 30;
  c.roundRobins3 = 0;
  c.roundRobins4 = 2;  // 180 + 16 = 196 games
  EXPECT_EQ(RunDeveloperScheduler(c).message, "");
  c.roundRobins4 = 3;  // 204
  EXPECT_EQ(RunDeveloperScheduler(c).message, "Schedules May Not Exceed 200 Games!");
  // Unlike the computer scheduler, this one accepts a season of exactly 200 games.
  c.homeSeries = 28;
  c.roundRobins4 = 4;  // 168 + 32: exactly 200 is a season
  EXPECT_EQ(DeveloperTotalsOf(c, league).seasonLength, 200);
  EXPECT_EQ(RunDeveloperScheduler(c).message, "");

  platform::ResetAllState();
  Clubs(Divisions(5, {1, 2, 3, 5, 6}), 1927);
  const DeveloperLeague odd = ReadDeveloperLeague();
  EXPECT_FALSE(odd.interleagueAvailable);
  EXPECT_EQ(DeveloperDefaults().homeSeries, 21);
  // Club 26 joins the league set up above as the sixth club of division 3, since the table was not
  // reset; the other divisions keep five.
  Clubs({26});
  EXPECT_FALSE(ReadDeveloperLeague().fourGameAvailable);
}

TEST_F(SchedulerTest, DeveloperRoundRobinsPairTheDivisionHomeAndHome) {
  Clubs(Divisions(4, {1}));
  DeveloperChoices c;
  // Three home series are just what one round robin against 3 rivals needs, so no extra series are
  // added: 6 pairs, home and home, make 12 series, and each club gets 3 * 3 = 9 games at home and
  // 9 on the road.
  c.homeSeries = 3;
  c.roundRobins3 = 1;
  DeveloperRun run = RunDeveloperScheduler(c);
  ASSERT_EQ(run.message, "");
  ASSERT_EQ(run.plan.SeriesCount, 12);
  // Circle round 1: place 1 at home to 4, its return, then 2 at home to 3.
  EXPECT_EQ(run.plan.SeriesHomeTeam[1], 1);
  EXPECT_EQ(run.plan.SeriesVisitorTeam[1], 4);
  EXPECT_EQ(run.plan.SeriesHomeTeam[2], 4);
  EXPECT_EQ(run.plan.SeriesHomeTeam[3], 2);
  EXPECT_EQ(run.plan.SeriesVisitorTeam[3], 3);
  // Four clubs need 3 circle rounds, and each takes two rounds of the plan for the series and its
  // return, which makes round 6 the last.
  EXPECT_EQ(run.plan.SeriesRound[1], 6);  // circle round 1 goes to the last round
  for (int t = 1; t <= 4; ++t) {
    const PlannedGames p = PlannedGamesOf(run.plan, t);
    EXPECT_EQ(p.home, 9) << t;
    EXPECT_EQ(p.road, 9) << t;
  }

  platform::ResetAllState();
  const std::vector<int> clubs = Divisions(5, {1, 2, 5, 6});
  Clubs(clubs);
  c = {};
  c.interleague = true;
  formulas::SeedRandom(5);
  run = RunDeveloperScheduler(c);
  ASSERT_EQ(run.message, "");
  std::map<int, int> series;
  for (int i = 1; i <= run.plan.SeriesCount; ++i) {
    const auto n = static_cast<std::size_t>(i);
    EXPECT_NE(run.plan.SeriesHomeTeam[n], run.plan.SeriesVisitorTeam[n]);
    EXPECT_GE(run.plan.SeriesRound[n], 1);
    EXPECT_LE(run.plan.SeriesRound[n], 54);
    ++series[run.plan.SeriesHomeTeam[n]];
  }
  // The 27 home series are a ceiling here, so a club that ends up with fewer still passes.
  for (int t : clubs) EXPECT_LE(series[t], 27) << t;

  // With no round robin the forced round the last run left stays in force
  // for the extra series, placed there wherever both clubs are free, even
  // past a shorter plan's last round.
  c = {};
  c.homeSeries = 2;
  c.roundRobins3 = 0;
  // Two home and two road series give a plan of 4 rounds, so the round 7 passed in lies beyond its
  // end. RoundCount stays 4 even though round 7 receives series and a length, so a loop up to
  // RoundCount would miss them.
  run = RunDeveloperScheduler(c, 7);
  ASSERT_EQ(run.message, "");
  EXPECT_EQ(run.plan.RoundCount, 4);
  EXPECT_EQ(run.forcedRound, 7);
  int inForced = 0;
  for (int i = 1; i <= run.plan.SeriesCount; ++i) inForced += run.plan.SeriesRound[static_cast<std::size_t>(i)] == 7 ? 1 : 0;
  EXPECT_GT(inForced, 0);
  EXPECT_EQ(run.plan.RoundSeriesLength[7], 3);
}

}  // namespace
}  // namespace halvar::season
