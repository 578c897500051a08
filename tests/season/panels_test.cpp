// The standings and leaders panels' texts and orders, the shown date and the
// selection lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "league/files/rules.h"
#include "league/files/league_state.h"
#include "league/files/teams.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/calendar.h"
#include "season/autoplay/leaders_panel.h"
#include "season/autoplay/queue.h"
#include "season/autoplay/selection_lists.h"
#include "season/autoplay/standings_panel.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

namespace sg = records::schedule_game;
namespace tm = records::team;
using testing::FreshStateTest;

// Checks the text helpers against tables of literal cases, then the panels and calendar against
// the global league and game state. Three fixtures write team or schedule records straight into
// that state, at the index of the club or game number, counted from 1. The standings test works on
// an installed season and saves its teams before it asks for the panel; the team leaders and
// calendar tests work on records set in memory. Steps within a test build on each other: dates,
// status marks and LeagueDisplay left by one call are the input of the next.
TEST(StandingsTexts, SortKeyAndGamesBehind) {
  struct Key {
    int wins, losses;
    double key;
  };
  // The figures fit 1000 x wins / games, plus wins less losses: 6-4 gives 600 + 2, 100-60 gives
  // 625 + 40. The second term puts 6-4 above 3-2 at the same percentage, and a club without a game
  // gets 0 instead of a division by zero.
  for (const Key& k : {Key{0, 0, 0}, Key{0, 3, -3}, Key{6, 4, 602}, Key{3, 2, 601}, Key{100, 60, 665}})
    EXPECT_DOUBLE_EQ(StandingsSortKey(k.wins, k.losses), k.key) << k.wins << "-" << k.losses;
  // One win in 33 games is 30.303, less 31 for the losing margin: a club with a win can still fall
  // below a winless record of 0-0.
  EXPECT_NEAR(StandingsSortKey(1, 32), -0.697, 0.001);
  EXPECT_NEAR(StandingsSortKey(7, 4), 639.36, 0.01);
  struct Behind {
    double games;
    const char* text;
  };
  // Zero is a dash padded to seven characters, a half game drops its leading 0, and a negative
  // figure is valid because the leader by key can trail on games.
  for (const Behind& b : {Behind{0, "      -"}, Behind{0.5, ".5"}, Behind{3, "3.0"}, Behind{12.5, "12.5"},
                          Behind{-0.5, "-.5"}, Behind{-2, "-2.0"}})
    EXPECT_EQ(GamesBehindText(b.games), b.text) << b.games;
  // Ten club numbers make a division: 1 to 10 are the first, 11 opens the second and 80 closes the
  // eighth.
  for (int t : {1, 10}) EXPECT_EQ(TeamDivisionOf(t), 1);
  EXPECT_EQ(TeamDivisionOf(11), 2);
  EXPECT_EQ(TeamDivisionOf(80), 8);
}

class StandingsPanelTest : public ::testing::Test {
 protected:
  // Changes the table in memory only, so a test that needs the team file to agree must save
  // afterwards.
  void Record(int team, int wins, int losses) {
    auto& t = league::League().teams.TeamTable[static_cast<std::size_t>(team)];
    t.Set(tm::Wins, wins);
    t.Set(tm::Losses, losses);
  }
  // Flattens a row to "team wins-losses behind" so one comparison covers order and text. The
  // padding of gamesBehind is kept, hence seven spaces before a leader's dash: one separator and
  // six of its own.
  std::vector<std::string> Order(const DivisionStandings& d) {
    std::vector<std::string> rows;
    for (const auto& r : d.rows) rows.push_back(std::to_string(r.team) + " " + r.wins + "-" + r.losses + " " + r.gamesBehind);
    return rows;
  }
  testing::SeasonGame season{"1927", "AL"};
};

TEST_F(StandingsPanelTest, OrdersByTheKeyAndShowsGamesBehindAsStoredInTheTeamFile) {
  ASSERT_TRUE(season.Installed());
  // 1927 AL: clubs 1 to 8, one division.
  Record(1, 6, 4);   // 602
  Record(2, 3, 2);   // 601
  Record(3, 0, 3);   // -3, below the club without a game
  Record(4, 4, 5);   // 443.4
  Record(5, 1, 0);   // 1 win: key 1001, leads
  // Three clubs tie on key 0; the expected rows list them by club number.
  for (int t : {6, 7, 8}) Record(t, 0, 0);
  ASSERT_TRUE(league::SaveLeagueTeams());
  const StandingsPanel panel = DisplayStandings();
  ASSERT_EQ(panel.divisions.size(), 1u);
  // Games behind are counted from the first row, 1-0. Club 1 at 6-4 has five more wins and four
  // more losses, (-5 + 4) / 2 = -.5; club 2 at 3-2 comes to 0 and shows the leader's dash although
  // it stands third.
  EXPECT_EQ(Order(panel.divisions[0]),
            (std::vector<std::string>{"5 1-0       -", "1 6-4 -.5", "2 3-2       -", "4 4-5 1.0", "6 0-0 .5",
                                      "7 0-0 .5", "8 0-0 .5", "3 0-3 2.0"}));
  EXPECT_FALSE(panel.seasonComplete);
  ASSERT_TRUE(panel.upcomingShown);
  ASSERT_FALSE(panel.upcoming.empty());
  EXPECT_EQ(panel.upcoming[0].date, "Apr 12");
  EXPECT_LE(panel.upcoming.size(), 101u);

  // With the ticker on, the same records must give away neither figures nor ranking: club 1 comes
  // first again although club 5 leads by key.
  league::SetTenMinuteTicker(true);
  const StandingsPanel masked = DisplayStandings();
  EXPECT_EQ(masked.divisions[0].rows[0].team, 1);  // team-number order
  EXPECT_EQ(masked.divisions[0].rows[0].wins, std::string(19, '*'));
}

TEST(LeadersTexts, StoredValuesAsThePanelShowsThem) {
  struct Case {
    int category, value;
    const char* text;
  };
  // The earned run average is stored as 10000 less its hundredths, so a larger stored value is a
  // better one: 10000 - 9675 = 325, shown as 3.25. Innings are stored as outs, and 752 / 3 shows
  // as 250 with the spare outs dropped.
  for (const Case& c : {Case{kBattingAverage, 325, ".325"}, Case{kOps, 1012, "1.012"}, Case{kEra, 9675, "3.25"},
                        Case{kEra, 10000, "0.00"}, Case{kInningsPitched, 752, "250"}, Case{kHomeRuns, 60, "60"}})
    EXPECT_EQ(LeaderValueText(c.category, c.value), c.text) << c.category;
  EXPECT_EQ(LeaderCategoryName(kShutouts), "Shutouts");
}

TEST(LeadersTexts, TheRecordDecodesByCategoryThenRankAndEmptyRanksStayEmpty) {
  // The zero bytes stand for empty entries, so whatever the test does not write must decode as an
  // empty rank.
  std::string bytes(30000, '\0');
  bytes[0] = 22;
  // Entry (category 8, rank 1) is entry 1 x 31 + 8 of each table.
  const std::size_t e = 31 + 8;
  const std::string name = "Lefty Grove";
  // After the mark byte come 341 names of 25 bytes, 341 clubs of 3 and 341 values of 2. Entry 39
  // therefore has its name at 976, its club at 8643 and its value at 9627.
  bytes.replace(1 + e * 25, name.size(), name);
  bytes.replace(1 + 341 * 25 + e * 3, 3, "PHA");
  // The value is stored low byte first: 9675 is 0xCB, then 0x25.
  bytes[1 + 341 * 28 + e * 2] = static_cast<char>(9675 & 0xFF);
  bytes[1 + 341 * 28 + e * 2 + 1] = static_cast<char>(9675 >> 8);
  const LeadersTable t = DecodeLeadersRecord(bytes);
  EXPECT_EQ(t.formatMark, 22);
  // Rank 1 lands in rows[0]; the nine rows asked for come back even though one rank is filled.
  const auto rows = LeaderRows(t, kEra, 9, false);
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0].name.substr(0, name.size()), name);
  EXPECT_EQ(rows[0].team, "PHA");
  EXPECT_EQ(rows[0].value, "3.25");
  EXPECT_TRUE(rows[1].name.empty());
  // The mask covers filled ranks only; an empty rank keeps an empty value instead of stars.
  EXPECT_EQ(LeaderRows(t, kEra, 9, true)[0].value, std::string(19, '*'));
  EXPECT_TRUE(LeaderRows(t, kEra, 9, true)[1].value.empty());
  // A record too short to hold the tables yields a zero mark.
  EXPECT_EQ(DecodeLeadersRecord("short").formatMark, 0);
}

class TeamLeadersTest : public FreshStateTest {
 protected:
  // Marks the club active as well as naming it, since the lists leave out inactive clubs.
  records::TeamRecord& Club(int t) {
    auto& r = league::League().teams.TeamTable[static_cast<std::size_t>(t)];
    r.Set(tm::Active, 1);
    r.Set(tm::City, "Club " + std::to_string(t));
    return r;
  }
  void Batting(int t, int atBats, int hits) {
    auto& r = Club(t);
    r.Set(tm::BattingSplits(tm::kSplitAtBats, 2, 2), atBats);
    r.Set(tm::BattingSplits(tm::kSplitHits, 2, 2), hits);
  }
  void Era(int t, int earned, int outs) {
    auto& r = Club(t);
    r.TeamPitching(2).Set(records::team_pitching::EarnedRuns, earned);
    r.TeamPitching(2).Set(records::team_pitching::OutsPitched, outs);
  }
};

TEST_F(TeamLeadersTest, TiesGoToTheLowerClubForBattingAndTheHigherForTheEra) {
  Batting(3, 100, 30);
  Batting(5, 100, 30);
  Batting(7, 100, 25);
  Batting(9, 0, 0);  // no at bats: not listed
  const auto batting = TeamLeaderRows(TeamStatistic::Batting, false);
  ASSERT_EQ(batting.size(), 3u);
  EXPECT_EQ(batting[0].name.substr(0, 6), "Club 3");
  EXPECT_EQ(batting[1].name.substr(0, 6), "Club 5");
  EXPECT_EQ(batting[0].value, ".300");
  Era(2, 10, 270);
  Era(4, 10, 270);
  const auto era = TeamLeaderRows(TeamStatistic::Era, false);
  // Clubs 3, 5, 7 and 9 are active too, but without an out pitched they are not listed.
  ASSERT_EQ(era.size(), 2u);
  EXPECT_EQ(era[0].name.substr(0, 6), "Club 4");
  // 10 earned runs x 27 / 270 outs = 1.00 for both clubs.
  EXPECT_EQ(era[0].value, "1.00");
  league::League().teams.TeamTable[4].Set(tm::Active, 0);
  EXPECT_EQ(TeamLeaderRows(TeamStatistic::Era, false).size(), 1u);
}

class CalendarTest : public FreshStateTest {
 protected:
  void Games(const std::vector<std::tuple<int, int, char, int, int>>& games) {
    auto& s = league::League().schedule;
    // Rows past the new count keep their old contents, so a shorter second list relies on
    // ScheduleCount to hide them.
    s.ScheduleCount = static_cast<int>(games.size());
    for (std::size_t i = 0; i < games.size(); ++i) {
      auto& r = s.ScheduleTable[i + 1];
      const auto& [month, day, status, visitor, home] = games[i];
      r.Set(sg::Month, month);
      r.Set(sg::Day, day);
      r.Set(sg::Status, std::string(1, status));
      r.Set(sg::VisitorTeam, visitor);
      r.Set(sg::HomeTeam, home);
    }
  }
  std::pair<int, int> Shown() { return {engine::TheGame().Today.month, engine::TheGame().Today.day}; }
};

TEST_F(CalendarTest, TheShownDateIsTheEarliestOpenDateOfTheShownLeagues) {
  Games({{5, 3, 'P', 1, 2}, {5, 9, 'U', 1, 2}, {5, 7, 'U', 41, 42}, {5, 8, 'N', 1, 2}, {4, 1, 'D', 1, 2}});
  SetMonthDate();
  // U and N both count as open, P and D do not: April 1 is passed over and May 7, a game of clubs
  // 41 and 42, comes first.
  EXPECT_EQ(Shown(), std::make_pair(5, 7));
  Autoplay().LeagueDisplay = 1;
  SetMonthDate();
  // Display 1 leaves out clubs 41 and 42, so the N game of May 8 is next, ahead of the U game of
  // May 9.
  EXPECT_EQ(Shown(), std::make_pair(5, 8));
  // Only the other league's games left: the target stays.
  Games({{5, 7, 'U', 41, 42}});
  SetMonthDate();
  EXPECT_EQ(Shown(), std::make_pair(5, 8));
}

TEST_F(CalendarTest, WithEverythingPlayedTheLastDateIsShownAndStayOnDayHoldsOnce) {
  Games({{5, 3, 'P', 1, 2}, {9, 28, 'P', 1, 2}, {9, 30, 'P', 1, 2}, {9, 12, 'P', 1, 2}, {10, 2, 'P', 0, 2}});
  DisplayNextDayOnSchedule();
  // The October 2 row has visitor 0 and does not count as a game, so September 30 is the last
  // date.
  EXPECT_EQ(Shown(), std::make_pair(9, 30));
  engine::TheGame().Today.month = 6;
  Autoplay().StayOnDay = 1;
  DisplayNextDayOnSchedule();
  // The flag keeps the month set by hand and is cleared by the same call, so the next call moves
  // the date again.
  EXPECT_EQ(Shown().first, 6);
  EXPECT_EQ(Autoplay().StayOnDay, 0);
  Games({});
  DisplayNextDayOnSchedule();
  // An empty schedule falls back to January 1.
  EXPECT_EQ(Shown(), std::make_pair(1, 1));
}

TEST_F(CalendarTest, SelectionListsActOnTheRangeAroundTheShownDate) {
  auto& names = league::League().names;
  names.MonthNames[6] = "Jun";
  names.MonthFullNames[6] = "June";
  engine::TheGame().Today.month = 6;
  engine::TheGame().Today.day = 1;
  EXPECT_EQ(SelectListEntries(), (std::vector<std::string>{"June 1 only", "All of June", "Through Jun 1", "All Games"}));
  EXPECT_EQ(DeselectListEntries(), (std::vector<std::string>{"Jun 1", "June", "All Games"}));

  // "Through" on the first of a month: that day and every earlier month's open games.
  Games({{5, 20, 'U', 1, 2}, {6, 1, 'U', 1, 2}, {6, 2, 'U', 1, 2}, {5, 3, 'P', 1, 2}, {4, 9, 'U', 41, 42}});
  // Clicks count from 0, so 2 is "Through Jun 1". June 2 stays U, and the played game keeps its P.
  SelectListClick(2);
  std::string marks;
  for (int i = 1; i <= 5; ++i) marks += GameStatus(i);
  EXPECT_EQ(marks, "NNUPN");
  Autoplay().LeagueDisplay = 1;
  DeselectListClick(2);  // the other league's mark stays
  marks.clear();
  for (int i = 1; i <= 5; ++i) marks += GameStatus(i);
  EXPECT_EQ(marks, "UUUPN");
  // The club lists ignore the display and leave played games alone.
  UnselectTeamListClick(41);
  UnselectTeamListClick(1);
  marks.clear();
  for (int i = 1; i <= 5; ++i) marks += GameStatus(i);
  EXPECT_EQ(marks, "UUUPU");
}

}  // namespace
}  // namespace halvar::season
