/*
 * Checks one club's list of games and its list of daily starters against small schedules built by
 * hand. The helpers write clubs, schedule entries, scores and lineup slots straight into the
 * shared league state, while the players go into the fixture's own table, which each report call
 * receives. Roster places join the two: a lineup slot holds a place, the place holds a record
 * number, and that number indexes the player table.
 */
#include "reports/leaders/team_games.h"

#include <gtest/gtest.h>

#include <string>

#include "league/files/league_state.h"
#include "records/game_score_record.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "support/fresh_state.h"

namespace halvar::reports::leaders {
namespace {

namespace pl = records::player;
namespace tm = records::team;
namespace sg = records::schedule_game;
namespace gsc = records::game_score;
namespace mr = records::manager;

// Club 1 (Halvartown) against club 2 (Northport), with two pitchers each.
class TeamGamesTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  void SetUp() override {
    auto& lg = league::League();
    const char* months[] = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Month 0 gets an empty name, so a month number indexes the names without an offset.
    for (int m = 0; m <= 12; ++m) lg.names.MonthNames[static_cast<std::size_t>(m)] = months[m];
    Club(1, "Halvartown", "HAL");
    Club(2, "Northport", "NOR");
    // Record 0 is a filler, so the first pitcher becomes record 1. Players and extras grow
    // together to keep their indexes equal.
    table.players.assign(1, records::PlayerRecord{});
    table.extras.assign(1, records::PlayerExtraRecord{});
    Pitcher(1, 1, "Ace");
    Pitcher(2, 1, "Lefty", "L");
    table.fileCount = 2;
  }
  void Club(int t, const char* city, const char* code) {
    auto& c = league::League().teams.TeamTable[static_cast<std::size_t>(t)];
    c.Set(tm::City, std::string(city));
    c.Set(tm::Abbreviation, std::string(code));
  }
  // The roster stores the index of the player just pushed, so the push has to come first. SetUp's
  // two calls make Ace record 1 and Lefty record 2.
  void Pitcher(int team, int place, const char* name, const char* throws = "R") {
    records::PlayerRecord p;
    p.Set(pl::ShortName, std::string(name));
    p.Set(pl::Throws, std::string(throws));
    p.Set(pl::TeamNumber, static_cast<std::uint8_t>(team));
    table.players.push_back(p);
    table.extras.emplace_back();
    league::League().teams.TeamTable[static_cast<std::size_t>(team)].Set(
        tm::RosterRecordNumbers, static_cast<std::size_t>(place), static_cast<std::int16_t>(table.players.size() - 1));
  }
  // The count is raised before it is used, so entries start at 1 and keep the order of the calls,
  // whatever their dates.
  int Schedule(int month, int day, int gameOfDay, int visitor, int home, const char* status = "U") {
    auto& s = league::League().schedule;
    auto& g = s.ScheduleTable[static_cast<std::size_t>(++s.ScheduleCount)];
    g.Set(sg::Month, static_cast<std::uint8_t>(month));
    g.Set(sg::Day, static_cast<std::uint8_t>(day));
    g.Set(sg::GameOfDay, static_cast<std::uint8_t>(gameOfDay));
    g.Set(sg::VisitorTeam, static_cast<std::uint8_t>(visitor));
    g.Set(sg::HomeTeam, static_cast<std::uint8_t>(home));
    g.Set(sg::Status, std::string(status));
    return s.ScheduleCount;
  }
  void Score(int month, int day, int gameOfDay, int visitor, int home, int vRuns, int hRuns, int innings = 9,
             const char* kind = "L") {
    auto& s = league::League().schedule;
    auto& r = s.ScoresTable[static_cast<std::size_t>(++s.ScoresCount)];
    r.Set(gsc::Month, static_cast<std::uint8_t>(month));
    r.Set(gsc::Day, static_cast<std::uint8_t>(day));
    r.Set(gsc::GameOfDay, static_cast<std::uint8_t>(gameOfDay));
    r.Set(gsc::VisitorTeam, static_cast<std::uint8_t>(visitor));
    r.Set(gsc::HomeTeam, static_cast<std::uint8_t>(home));
    r.Set(gsc::TeamTotals, sg::kVisitorRuns, static_cast<std::uint8_t>(vRuns));
    r.Set(gsc::TeamTotals, sg::kHomeRuns, static_cast<std::uint8_t>(hRuns));
    r.Set(gsc::Innings, static_cast<std::uint8_t>(innings));
    r.Set(gsc::GameKind, std::string(kind));
    r.Set(gsc::TeamTexts, 1, std::string("3-2"));
    r.Set(gsc::TeamTexts, 2, std::string("2-3"));
  }
  // The place is a roster place, not a record number, and the game of the day picks the slot, so
  // two games on one date can have different starters.
  void Starter(int team, int month, int day, int gameOfDay, int place) {
    auto& m = league::League().teams.ManagerTable[static_cast<std::size_t>(team)];
    m.Set(mr::DailyLineupPlayers(month, day, 1, gameOfDay), static_cast<std::uint8_t>(place));
    m.Set(mr::DailyLineupPositions(month, day, 1, gameOfDay), std::uint8_t{1});
  }
  LeaderTable table;
};

TEST_F(TeamGamesTest, PlayedGamesByDateWithTheirScores) {
  Score(5, 3, 1, 1, 2, 4, 4, 10);   // a tie after ten
  Score(5, 3, 2, 2, 1, 12, 3, 7);   // the second game of the day, at home, lost in seven
  // The third entry has the earliest date, so entry order and date order differ. Its kind gives
  // the row the "P-" prefix, and the opponent's 105 runs print as 10.
  Score(5, 1, 0, 2, 1, 105, 2, 9, "P");
  const auto newest = TeamGameScores(table, 1, true);
  ASSERT_EQ(newest.rows.size(), 3u);
  EXPECT_EQ(newest.heading, kPlayedGamesHeading);
  // Newest first also puts the second game of May 3 (entry 2) ahead of the first (entry 1).
  EXPECT_EQ(newest.scoreEntries, (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(newest.rows[0].substr(0, 42), "  May  3  Northport       L  3-12  (7) 2-3");
  EXPECT_EQ(newest.rows[1].substr(0, 42), "  May  3 @Northport       T  4-4  (10) 3-2");
  // Three digits: our side keeps its last two, theirs its first two.
  EXPECT_EQ(newest.rows[2].substr(0, 42), "P-May  1  Northport       L  2-10      2-3");
  EXPECT_EQ(TeamGameScores(table, 1, false).scoreEntries, (std::vector<int>{3, 1, 2}));
}

TEST_F(TeamGamesTest, UnplayedGamesFollowASeparatorWithTheirStarters) {
  EXPECT_EQ(TeamGameScores(table, 1, true).heading, kGameListHeading);
  EXPECT_TRUE(TeamGameScores(table, 1, true).rows.empty());  // no game: no separator
  // June 2 is scheduled before June 1 on purpose: the rows come out by date, but the starts are
  // counted in schedule order.
  Schedule(6, 2, 1, 1, 2);
  Schedule(6, 1, 1, 2, 1);
  Starter(1, 6, 2, 1, 1);
  Starter(2, 6, 2, 1, 1);
  Starter(1, 6, 1, 1, 1);
  auto list = TeamGameScores(table, 1, true);
  ASSERT_EQ(list.rows.size(), 3u);
  EXPECT_EQ(list.rows[0], std::string(199, '-'));
  EXPECT_EQ(list.rows[1], "  Jun  1  Northport       ");  // daily lineups off: the row ends after the city
  league::League().rules.LeagueRules.Set(records::league_rules::UseDailyLineups, std::uint8_t{1});
  list = TeamGameScores(table, 1, true);
  // June 1 is Ace's second start because its entry was added second. Club 2 has no starter set for
  // that day, so its side stays blank.
  EXPECT_EQ(list.rows[1], "  Jun  1  Northport        HAL: Ace (2)             NOR: ");
  EXPECT_EQ(list.rows[2], "  Jun  2 @Northport        HAL: Ace (1)             NOR: L Lefty");
  // The separator and the unplayed games have no score behind them, yet each takes a 0 so that
  // entries and rows stay parallel.
  EXPECT_EQ(list.scoreEntries, (std::vector<int>{0, 0, 0}));
}

TEST_F(TeamGamesTest, StartersCountInScheduleOrderAndDoubleheadersTakeTheirOwnSlot) {
  Schedule(4, 10, 1, 1, 2, "P");
  Schedule(4, 10, 2, 1, 2);
  Schedule(4, 12, 1, 2, 1);
  Schedule(1, 5, 1, 2, 1);  // a January game reads the lineup record, which names nobody here
  Starter(1, 4, 10, 1, 1);
  Starter(1, 4, 10, 2, 1);
  Starter(1, 4, 12, 1, 1);
  // Club 2 names a starter for the second game alone, which is why the first row's opponent is
  // blank.
  Starter(2, 4, 10, 2, 1);
  const auto s = TeamDailyStarters(table, 1);
  ASSERT_EQ(s.rows.size(), 4u);
  EXPECT_EQ(s.rows[0].date, "Apr 10");
  EXPECT_EQ(s.rows[0].starter, "Ace (1)");
  EXPECT_EQ(s.rows[1].starter, "Ace (2)");
  EXPECT_EQ(s.rows[2].starter, "Ace (3)");
  EXPECT_EQ(s.rows[0].opponentStarter, "");
  EXPECT_EQ(s.rows[1].opponentStarter, "L Lefty");
  EXPECT_EQ(s.rows[2].opponentCode, " NOR");
  EXPECT_EQ(s.rows[3].starter, "");
}

}  // namespace
}  // namespace halvar::reports::leaders
