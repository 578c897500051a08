/*
 * Checks the report of days on which a club has more than 25 players available. The test gives one
 * club 26 players, the last of whom joins during the season, writes a schedule of three games and
 * reads the lines that CheckTransactions returns. It then marks the games as played and expects no
 * problem team.
 */
#include "devtools/feeds/transactions_check.h"

#include <gtest/gtest.h>

#include "devtools/feeds/feeds_fixture.h"
#include "league/files/schedule.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"

namespace halvar::devtools::feeds {
namespace {

namespace pr = records::player;
namespace sg = records::schedule_game;

bool HasLineStarting(const std::vector<std::string>& lines, const std::string& head) {
  for (const auto& l : lines)
    if (l.rfind(head, 0) == 0) return true;
  return false;
}

TEST(TransactionsCheck, DaysWithMoreThan25AvailableNameThePlayersToLookAt) {
  halvar::testing::FixtureLeague fixture;
  // Club 1 with 26 players; the 26th joins on May 12.
  for (int n = 15; n <= 35; ++n) {
    // The 21 copies take roster places 6 to 26 behind the club's own five. Each needs its own
    // record number and last name, or it would still pass for player 5.
    fixture.Player(n) = fixture.Player(5);
    fixture.Player(n).Set(pr::RecordNumber, n);
    fixture.Player(n).Set(pr::LastName, "Extra" + std::to_string(n));
    fixture.Roster(1, n - 9, n);
  }
  fixture.Player(35).Set(pr::LastName, "Newman");
  fixture.Player(35).Set(pr::AvailableFromMonth, 5);
  fixture.Player(35).Set(pr::AvailableFromDay, 12);
  test::WriteLeague(fixture);
  league::League().rules.LeagueRules.Set(records::league_rules::UseTransactionDates, 1);
  auto& s = league::League().schedule;
  const struct {
    int day;
    const char* status;
  } games[] = {{20, "U"}, {20, "U"}, {25, "U"}};
  s.ScheduleCount = 3;
  for (int n = 1; n <= 3; ++n) {
    // The schedule counts from 1 and the games array from 0. Two games on May 20 make the
    // doubleheader, and May 25 is the last day with an unplayed game.
    auto& g = s.ScheduleTable[static_cast<std::size_t>(n)];
    g.Set(sg::VisitorTeam, 1);
    g.Set(sg::HomeTeam, 41);
    g.Set(sg::Month, 5);
    g.Set(sg::Day, games[n - 1].day);
    g.Set(sg::Status, std::string(games[n - 1].status));
  }
  ASSERT_TRUE(league::SaveSchedule());
  const auto check = CheckTransactions();
  EXPECT_EQ(check.problemTeams, 1);
  ASSERT_FALSE(check.lines.empty());
  // The club's name is padded to 15 characters, so "Harrowgate" is followed by five spaces.
  EXPECT_EQ(check.lines.front(), "Harrowgate     ");
  EXPECT_EQ(check.lines.back(), std::string(61, '-'));
  // On May 11 Newman has not joined and the club has 25, which is allowed; on May 12 it has 26.
  EXPECT_FALSE(HasLineStarting(check.lines, "May11 "));
  ASSERT_TRUE(HasLineStarting(check.lines, "May12 26"));
  EXPECT_FALSE(HasLineStarting(check.lines, "May20 ")) << "a doubleheader day allows 26";
  EXPECT_TRUE(HasLineStarting(check.lines, "May21 26"));
  EXPECT_TRUE(HasLineStarting(check.lines, "May15 26"));
  EXPECT_FALSE(HasLineStarting(check.lines, "Jul10"));
  for (const auto& l : check.lines) {
    // Stars mark a player who joined within the last three days. Newman has them on May 12 and 14,
    // and from May 15 he is listed without them.
    if (l.rfind("May12 ", 0) == 0 || l.rfind("May14 ", 0) == 0) {
      EXPECT_NE(l.find("*Newman* "), std::string::npos) << l;
    }
    if (l.rfind("May15 ", 0) == 0) {
      EXPECT_EQ(l.find("*Newman*"), std::string::npos) << l;
      EXPECT_NE(l.find("  Newman   ---- "), std::string::npos) << l;
    }
  }
  // No unplayed game: no day is examined.
  for (int n = 1; n <= 3; ++n) s.ScheduleTable[static_cast<std::size_t>(n)].Set(sg::Status, std::string("P"));
  ASSERT_TRUE(league::SaveSchedule());
  EXPECT_EQ(CheckTransactions().problemTeams, 0);
}

}  // namespace
}  // namespace halvar::devtools::feeds
