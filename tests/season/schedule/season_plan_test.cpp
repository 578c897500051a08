// Series placement, circle rounds, season plans and the calendar they are dated on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "formulas/random.h"
#include "league/files/league_state.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/box/report_text.h"
#include "season/schedule/schedule_approval.h"
#include "season/schedule/season_plan.h"
#include "season/schedule/simple_scheduler.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"

namespace halvar::season {
namespace {

namespace sg = records::schedule_game;

// Checks how a season is built, from pairing clubs by place up to dated games. Series go into the
// numbered rounds of a SeasonPlan through AddSeries, which picks the round itself, or
// AddSeriesInRound, which is told the round. TallyPlan counts such a plan against the season
// wanted, and BuildScheduleFromPlan turns it into entries of the league's schedule table. The
// build tests work on the shared league state and the random stream, so clubs, earlier games and
// the seed have to be set before a build.
TEST(CirclePositions, EveryPairMeetsOnceAndAnOddClubSitsOutItsRound) {
  for (int n : {5, 6}) {
    // An odd count rests one club a round and so needs n rounds instead of n - 1: five clubs play
    // 5 rounds of 2 pairings, 10 in all, and six play 5 rounds of 3, 15 in all.
    const int rounds = n % 2 ? n : n - 1, pairings = n / 2;
    std::set<std::pair<int, int>> met;
    for (int g = 1; g <= rounds; ++g) {
      std::set<int> busy;
      for (int i = 1; i <= pairings; ++i) {
        const auto [a, b] = CirclePositions(n, g, i);
        ASSERT_TRUE(a >= 1 && a <= n && b >= 1 && b <= n && a != b) << n << " " << g << " " << i;
        EXPECT_TRUE(busy.insert(a).second && busy.insert(b).second) << "a club twice in one round";
        // The lower place goes first in the key, so (1, 3) and (3, 1) count as the same meeting.
        EXPECT_TRUE(met.insert({std::min(a, b), std::max(a, b)}).second) << "a pair met twice";
      }
      if (n % 2 == 1) {
        EXPECT_FALSE(busy.count(g)) << "place " << g << " sits out round " << g;
      }
    }
    EXPECT_EQ(met.size(), static_cast<std::size_t>(n * (n - 1) / 2)) << n;
  }
  // Six clubs: (6, 1), (5, 2), (4, 3), then (6, 2), (1, 3), (5, 4).
  EXPECT_EQ(CirclePositions(6, 1, 1), (std::pair{6, 1}));
  EXPECT_EQ(CirclePositions(6, 1, 2), (std::pair{5, 2}));
  EXPECT_EQ(CirclePositions(6, 2, 2), (std::pair{1, 3}));
  EXPECT_EQ(CirclePositions(6, 2, 3), (std::pair{5, 4}));
}

// AddSeries takes the home club, the visiting club and the series length. A refused series must
// not be counted, which is why SeriesCount is still 0 after the first four calls.
TEST(AddSeriesRules, QuotasRoundsAndClubs) {
  SeasonPlan plan;
  plan.RoundCount = 9;
  for (int r = 1; r <= 9; ++r) plan.RoundSeriesLength[static_cast<std::size_t>(r)] = 3;
  plan.RoundSeriesLength[2] = 2;
  plan.AllStarRound = 2;
  EXPECT_FALSE(AddSeries(plan, 1, 2, 2));  // the all-star round is the only 2-game round
  EXPECT_FALSE(AddSeries(plan, 0, 2, 3));
  EXPECT_FALSE(AddSeries(plan, 3, 3, 3));
  plan.Quota[4] = 0;
  EXPECT_FALSE(AddSeries(plan, 1, 2, 4));
  EXPECT_EQ(plan.SeriesCount, 0);
  // The fullest open round wins; of equally full ones the lowest.
  plan.SeriesInRound[4] = 3;
  // Round 9 holds five series against three in round 4, so the 3-game series goes to round 9
  // although round 4 comes earlier.
  plan.SeriesInRound[9] = 5;
  ASSERT_TRUE(AddSeries(plan, 1, 2, 3));
  EXPECT_EQ(plan.SeriesRound[1], 9);
  // The series just added brought round 9 to six, so six in round 4 makes the tie that the lower
  // round number wins.
  plan.SeriesInRound[4] = 6;
  ASSERT_TRUE(AddSeries(plan, 3, 4, 3));
  EXPECT_EQ(plan.SeriesRound[2], 4);
  // A home quota reached still leaves the club's road series.
  plan.Quota[3] = 1;
  EXPECT_FALSE(AddSeries(plan, 1, 5, 3));
  EXPECT_TRUE(AddSeries(plan, 5, 1, 3));
}

// The third argument counts the start date as day 1: from December 30, day 2 is December 31 and
// day 3 is January 1.
TEST(SeasonDays, NoFebruary29AndJanuaryAfterDecember) {
  EXPECT_EQ(SeasonDay(12, 30, 2), (std::pair{12, 31}));
  EXPECT_EQ(SeasonDay(12, 30, 3), (std::pair{1, 1}));
  EXPECT_EQ(SeasonDay(2, 27, 2), (std::pair{2, 28}));
  EXPECT_EQ(SeasonDay(2, 27, 3), (std::pair{3, 1}));
}

class SeasonBuildTest : public testing::FreshStateTest {
 protected:
  // Puts clubs in use at the given table numbers. The number matters to the tests, since it
  // decides a club's league and division.
  void Clubs(const std::vector<int>& numbers) {
    for (int n : numbers) {
      auto& t = league::League().teams.TeamTable[static_cast<std::size_t>(n)];
      t.Set(records::team::City, "Club " + std::to_string(n));
      t.Set(records::team::Active, 1);
      t.Set(records::team::Year, 2001);
    }
  }
};

}  // namespace
}  // namespace halvar::season

namespace halvar::season {
namespace {

TEST_F(SeasonBuildTest, TheAnalysisCountsThePlanAgainstTheSeason) {
  std::vector<int> clubs;
  for (int t = 1; t <= 13; ++t) clubs.push_back(t);
  Clubs(clubs);
  SeasonPlan plan;
  plan.RoundCount = 26;
  for (int r = 1; r <= 26; ++r) plan.RoundSeriesLength[static_cast<std::size_t>(r)] = 3;
  ASSERT_TRUE(AddSeriesInRound(plan, 1, 1, 2));
  ASSERT_TRUE(AddSeriesInRound(plan, 2, 2, 11));
  // Two rounds make a week, so 26 rounds are 13.0 weeks. Thirteen clubs at 81 games each need 13 *
  // 81 / 2 = 526.5 games, and the two 3-game series supply 6 of them, so the plan is short.
  const ApprovalTallies a = TallyPlan(plan, 81, false);
  EXPECT_EQ(a.weeks, "  13.0 Weeks  ");
  EXPECT_EQ(a.countLine, " 6 of 526.5 Scheduled ");
  EXPECT_TRUE(a.short_);
  ASSERT_EQ(a.rows.size(), 13u);
  const ApprovalRow& second = a.rows[1];
  EXPECT_EQ(second.total, 6);
  EXPECT_EQ(second.home, 3);
  EXPECT_EQ(second.road, 3);
  EXPECT_EQ(second.divisional, 3);  // club 11 is of another division
  // The versus cells follow the opponents in club order: three games with club 1, a dash for club
  // 2 against itself, and a blank for club 3, which it does not meet. The last argument of
  // TallyPlan splits a cell in two, as in 3-0.
  EXPECT_EQ(second.versus[0], "3");
  EXPECT_EQ(second.versus[1], "-");
  EXPECT_EQ(second.versus[2], "");
  EXPECT_EQ(TallyPlan(plan, 81, true).rows[1].versus[0], "3-0");
}

}  // namespace
}  // namespace halvar::season

namespace halvar::season {
namespace {

TEST_F(SeasonBuildTest, TheSimpleSchedulerGivesEachClubItsHomeGamesInItsOwnLeague) {
  std::vector<int> clubs = {1, 2, 3, 4, 5, 6, 7, 8, 41, 42, 43, 44, 45, 46, 47, 48};
  Clubs(clubs);
  const testing::TempDrive drive;
  // The build writes its breakdown to the report file, so the file is moved to the temporary drive
  // before the first build.
  const ReportFileElsewhere report(drive.Drive('C') / "QVT.txt");
  formulas::SeedRandom(11);
  // A season of 200 games is refused, and the schedule must still be empty afterwards.
  EXPECT_FALSE(BuildSimpleSchedule({200, 0, 0, false, false, false}).built);
  EXPECT_EQ(league::League().schedule.ScheduleCount, 0);
  int heard = 0;
  bool inOrder = true;
  const SimpleSchedule built = BuildSimpleSchedule({162, 1, 0, false, false, false}, [&](int games) {
    // With heard starting at 0, the first call has to report 1 and each later one the previous
    // count plus one; a skipped or repeated count clears the flag for good.
    inOrder = inOrder && games == heard + 1;
    heard = games;
  });
  ASSERT_TRUE(built.built) << built.message;
  EXPECT_TRUE(inOrder) << "the running count rises by one a game";
  EXPECT_EQ(heard, built.games);
  const auto& s = league::League().schedule;
  std::map<int, int> home;
  std::set<std::pair<int, int>> busy;  // club, date
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    const int v = g.Get(sg::VisitorTeam), h = g.Get(sg::HomeTeam);
    ++home[h];
    // Clubs up to 40 are one league and those above it the other, so both comparisons agree
    // exactly when the two clubs share a league.
    EXPECT_EQ(v <= 40, h <= 40) << "no interleague game without its box";
    const int date = g.Get(sg::Month) * 100 + g.Get(sg::Day);
    EXPECT_TRUE(g.Get(sg::Month) >= 4 && g.Get(sg::Month) <= 10 && g.Get(sg::Day) <= 30) << date;
    // The date is month * 100 + day, so April 15 is 415. A second game of a club on that date
    // fails the insert, which rules out doubleheaders too.
    EXPECT_TRUE(busy.insert({v, date}).second && busy.insert({h, date}).second) << "a club twice on " << date;
  }
  // Half of 162 games is 81 at home, but a dropped game would leave some club below that, so the
  // totals hold just for a build that dropped none.
  if (built.dropped == 0) {
    for (int t : clubs) EXPECT_EQ(home[t], 81) << "club " << t;
  }
  EXPECT_EQ(built.breakdown.front(), "Schedule Breakdown By Team");
  EXPECT_EQ(built.breakdown[2], std::string(19, ' ') + "Total Home Div Intra Inter");
  EXPECT_EQ(ReadReportFile(), built.breakdown) << "the breakdown is the report file";
}

}  // namespace
}  // namespace halvar::season

namespace halvar::season {
namespace {

// Rounds of 2 and 3 games by turns, one series each between new clubs, so no
// pairing meets twice running: only the copy that lets 2-game rounds move does.
TEST_F(SeasonBuildTest, OnlyTheMainBuilderMovesRoundsOfTwoGameSeries) {
  // Round r pairs clubs 2r - 1 and 2r, up to 23 and 24 in round 12. Both calls start from a new
  // plan and the same seed, leaving the flag as their one difference.
  const auto build = [](bool twoGameRoundsMove) {
    SeasonPlan plan;
    plan.RoundCount = 12;
    for (int r = 1; r <= 12; ++r) plan.RoundSeriesLength[static_cast<std::size_t>(r)] = r % 2 == 1 ? 2 : 3;
    for (int r = 1; r <= 12; ++r) EXPECT_TRUE(AddSeriesInRound(plan, r, 2 * r - 1, 2 * r));
    formulas::SeedRandom(5);
    BuildScheduleFromPlan(plan, 4, 1, twoGameRoundsMove);
    int moved = 0;
    // Series i was added in round i, so a different round number after the build means that the
    // series moved.
    for (int i = 1; i <= plan.SeriesCount; ++i)
      if (plan.SeriesLength[static_cast<std::size_t>(i)] == 2 && plan.SeriesRound[static_cast<std::size_t>(i)] != i) ++moved;
    return moved;
  };
  EXPECT_GT(build(true), 0);
  EXPECT_EQ(build(false), 0);
}

// A plan of one or two rounds is never reordered, yet makes the round
// exchange's 2000 draws before the clubs' 2000: what follows a seeded build
// is the same whatever the plan's round count.
TEST_F(SeasonBuildTest, APlanOfOneOrTwoRoundsMakesEveryDraw) {
  Clubs({1, 2, 3, 4});
  formulas::SeedRandom(8);
  // Uses up the 2000 + 2000 draws by hand, so that the next value is what a build from the same
  // seed must leave as its following draw.
  for (int i = 0; i < 4000; ++i) formulas::RandomValue();
  const double after = formulas::RandomValue();
  for (int rounds : {1, 2}) {
    SeasonPlan plan;
    plan.RoundCount = rounds;
    for (int r = 1; r <= rounds; ++r) {
      plan.RoundSeriesLength[static_cast<std::size_t>(r)] = 3;
      EXPECT_TRUE(AddSeriesInRound(plan, r, 2 * r - 1, 2 * r));
    }
    formulas::SeedRandom(8);
    BuildScheduleFromPlan(plan, 4, 1, true);
    EXPECT_EQ(formulas::RandomValue(), after) << rounds << " rounds";
    for (int r = 1; r <= rounds; ++r) EXPECT_EQ(plan.SeriesRound[static_cast<std::size_t>(r)], r);
  }
}

}  // namespace
}  // namespace halvar::season

namespace halvar::season {
namespace {

// The built games carry nothing of the schedule they replace; beside a begun
// season's posted games, kept, they read as added since the load.
TEST_F(SeasonBuildTest, BuiltGamesKeepNoLoadedStatusUnlessPostedGamesStay) {
  Clubs({1, 2});
  auto& s = league::League().schedule;
  for (const char* status : {"U", "P"}) {
    // The pass before left its built games in the table, so the entry is cleared before it is
    // filled again.
    s.ScheduleTable[1] = {};
    s.ScheduleTable[1].Set(sg::VisitorTeam, 1);
    s.ScheduleTable[1].Set(sg::HomeTeam, 2);
    s.ScheduleTable[1].Set(sg::Status, status);
    s.ScheduleTable[1].Set(sg::StatusAtLoad, status);
    s.ScheduleCount = 1;
    SeasonPlan plan;
    plan.RoundCount = 1;
    plan.RoundSeriesLength[1] = 3;
    ASSERT_TRUE(AddSeriesInRound(plan, 1, 2, 1));
    formulas::SeedRandom(3);
    // The return value counts the 3 built games alone. A kept posted game stays as entry 1 and
    // moves them to entries 2 to 4, for a schedule count of 4.
    EXPECT_EQ(BuildScheduleFromPlan(plan, 4, 1, true), 3);
    const bool kept = std::string(status) == "P";
    ASSERT_EQ(s.ScheduleCount, kept ? 4 : 3) << status;
    for (int i = kept ? 2 : 1; i <= s.ScheduleCount; ++i) {
      EXPECT_EQ(s.ScheduleTable[static_cast<std::size_t>(i)].Get(sg::Status), "U");
      EXPECT_EQ(s.ScheduleTable[static_cast<std::size_t>(i)].Get(sg::StatusAtLoad) == "X", kept) << status << i;
    }
  }
}

TEST_F(SeasonBuildTest, NewGamesOfABegunSeasonStartAfterItsLastPlayedDay) {
  Clubs({1, 2});
  auto& s = league::League().schedule;
  const auto game = [&](int i, int month, int day, const char* status) {
    auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    g = {};
    g.Set(sg::VisitorTeam, 1);
    g.Set(sg::HomeTeam, 2);
    g.Set(sg::Month, month);
    g.Set(sg::Day, day);
    g.Set(sg::Status, status);
  };
  game(1, 4, 20, "U");
  s.ScheduleCount = 1;
  // An unplayed game does not begin the season, and (0, 0) stands for no posted game at all.
  EXPECT_EQ(LastPostedDate(), std::make_pair(0, 0));
  EXPECT_EQ(BegunSeasonStartRefusal(4, 1), "");
  // The later date sits in the earlier entry, so the result has to come from comparing dates and
  // not from the last posted entry.
  game(2, 5, 2, "P");
  game(3, 4, 30, "P");
  s.ScheduleCount = 3;
  EXPECT_EQ(LastPostedDate(), std::make_pair(5, 2));
  // The last posted day itself is refused as a start; May 3, the day after, is the first one
  // accepted.
  EXPECT_EQ(BegunSeasonStartRefusal(5, 2),
            "the season has begun: games are posted through 5/2, and new games from 5/2 would fall among them; "
            "start them after 5/2, or reset the season first");
  // The false argument drops the advice to start later and leaves the reset as the one way out.
  EXPECT_NE(BegunSeasonStartRefusal(4, 25, false).find("would fall among them; reset the season first"), std::string::npos);
  EXPECT_EQ(BegunSeasonStartRefusal(5, 3), "");
}

}  // namespace
}  // namespace halvar::season
