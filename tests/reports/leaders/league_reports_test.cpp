/*
 * Checks the standings report: the ranking and clinching rules on plain values first, then whole
 * reports as lines of text. The report tests fill the shared league state, and where files matter
 * also write a fixture league to disk, then call the report and look for rows by city name.
 * Because that state is global, tests that fill it by hand reset it before and after. Expected
 * text includes the blanks, since columns are found by position.
 */
#include "reports/leaders/league_reports.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/team_record.h"
#include "records/won_lost_record.h"
#include "support/fixture_league.h"

namespace halvar::reports::leaders {
namespace {

TEST(StandingsOrder, ByWinningPercentageAndGamesOverTheMark) {
  // 10-5 and 20-10 have one percentage; the longer record is further over .500.
  std::vector<StandingsClub> clubs = {{1, 10, 5, 0}, {2, 20, 10, 0}, {3, 0, 0, 0}, {4, 12, 12, 0}};
  // Clubs 2 and 1 both stand at .667, but 20-10 is ten games over and 10-5 is five. A club without
  // a game ranks as .000, below the 12-12 club.
  EXPECT_EQ(StandingsOrder(clubs), (std::vector<int>{2, 1, 4, 3}));
  // Dead level: the exchange keeps them in club order.
  std::vector<StandingsClub> level = {{7, 5, 5, 0}, {6, 5, 5, 0}};
  // Club 7 is passed in first, so the result cannot come from merely keeping the input order.
  EXPECT_EQ(StandingsOrder(level), (std::vector<int>{6, 7}));
}

// The last value of a club is its games left. A pursuer on 85 wins with 12 left can reach 97, past
// the leader's 90; one on 80 with 4 left stops at 84, short of 100. In the last case 84 + 12 = 96
// still beats 95. A lone club never counts as clinched, whether it has 100 games left or none.
TEST(MagicNumber, ClinchMarks) {
  struct Case {
    const char* why;
    StandingsClub leader;
    std::vector<StandingsClub> division;
    bool clinched;
  } cases[] = {
      {"the pursuer can still pass", {1, 90, 60, 12}, {{1, 90, 60, 12}, {2, 85, 65, 12}}, false},
      {"out of reach", {1, 100, 50, 4}, {{1, 100, 50, 4}, {2, 80, 70, 4}}, true},
      {"a division of one club", {3, 10, 20, 100}, {{3, 10, 20, 100}}, false},
      {"alone, with no game left", {3, 10, 20, 0}, {{3, 10, 20, 0}}, false},
      {"one win short", {1, 95, 55, 12}, {{1, 95, 55, 12}, {2, 84, 66, 12}}, false},
  };
  // The sign alone is compared: zero or less means clinched, so the exact number is left open.
  for (const auto& c : cases) EXPECT_EQ(MagicNumber(c.leader, c.division) <= 0, c.clinched) << c.why;
}


// The counters the standings read from the manager records are checked in the
// manager file first: a club with a counter out of range, or without a game,
// has all eight set to 0 and its records written back; the others are left.
TEST(StandingsReport, DamagedCountersAreMendedInTheManagerFileAndALoneClubDoesNotClinch) {
  namespace tm = records::team;
  namespace mr = records::manager;
  testing::FixtureLeague fixture;
  // Club 41 gets no wins and no losses, which makes its otherwise acceptable counter of 3
  // impossible.
  fixture.Team(41).Set(tm::Wins, std::int16_t{0});
  fixture.Team(41).Set(tm::Losses, std::int16_t{0});
  struct Case {
    int club;
    std::int16_t winsVsLeft;
    bool mended;
  };
  // 1: a counter past 150; 2: in range; 41: in range but the club has no game yet.
  const Case cases[] = {{1, 999, true}, {2, 7, false}, {41, 3, true}};
  for (const Case& c : cases) {
    fixture.Manager(c.club).Set(mr::WinsVsLeft, c.winsVsLeft);
    // 4 is a valid value for all three clubs. Its becoming 0 for clubs 1 and 41 shows that the
    // whole set is cleared and not just the counter that failed.
    fixture.Manager(c.club).Set(mr::LossesVsLeft, std::int16_t{4});
  }
  fixture.Write();
  auto& lg = league::League();
  {
    // The team file whole, as a league's holds all 80 clubs: the report reads it again.
    platform::RecordFile teams(platform::HostPath(lg.folders.LeagueFolder + std::string(tm::kFileName)),
                               records::TeamRecord::kRecordLength);
    ASSERT_TRUE(teams.Write(tm::kLeagueTeams, records::TeamRecord{}.span()));
  }
  // The in-memory table gets the same three clubs that the fixture wrote, so the report finds them
  // in both places.
  for (int club : {1, 2, 41}) lg.teams.TeamTable[static_cast<std::size_t>(club)] = fixture.Team(club);
  const auto all = LeagueStandingsReportLines();
  const auto second = LeagueStandingsReportLines(2);
  // Gives the first line holding the text, or an empty string when there is none, so an empty
  // result means the club is not listed.
  auto find = [](const std::vector<std::string>& lines, const std::string& what) {
    for (const auto& l : lines)
      if (l.find(what) != std::string::npos) return l;
    return std::string();
  };
  EXPECT_FALSE(find(all, "Harrowgate").empty());
  EXPECT_TRUE(find(second, "Harrowgate").empty()) << "the second league alone";
  // The manager file is opened again after the reports ran, so the values compared are those on
  // disk; the last check in the loop holds the in-memory table to the same value.
  platform::RecordFile file(platform::HostPath(lg.folders.LeagueFolder + std::string(mr::kFileName)),
                            records::ManagerRecord::kRecordLength);
  for (const Case& c : cases) {
    records::ManagerRecord stored;
    ASSERT_TRUE(file.Read(mr::ManagerRecordNumber(c.club), stored.span()));
    EXPECT_EQ(stored.Get(mr::WinsVsLeft), c.mended ? 0 : c.winsVsLeft) << c.club;
    EXPECT_EQ(stored.Get(mr::LossesVsLeft), c.mended ? 0 : 4) << c.club;
    EXPECT_EQ(lg.teams.ManagerTable[static_cast<std::size_t>(c.club)].Get(mr::WinsVsLeft), stored.Get(mr::WinsVsLeft));
  }
  const std::string harrowgate = find(all, "Harrowgate");
  // Harrowgate is club 1, whose counters were cleared, so its row has to print a 0-0 record.
  EXPECT_NE(harrowgate.find("  0-0"), std::string::npos) << harrowgate;
  // Clubs 1 and 2 share a division; a club alone in one has nobody to clinch against.
  EXPECT_EQ(find(all, "Oskana").rfind("  ", 0), 0u) << find(all, "Oskana");
}


// Clubs 1 and 2 share one division and 11 and 12 another. Each leader has "leader" in its city
// name, so a single search of the lines after the title catches either one.
TEST(StandingsReport, TheWildCardTableLeavesOutEveryDivisionLeader) {
  namespace tm = records::team;
  league::ResetLeagueState();
  auto& lg = league::League();
  lg.rules.LeagueRules.Set(records::league_rules::WildCard, std::uint8_t{1});
  auto club = [&](int t, const char* city, int w, int l) {
    auto& c = lg.teams.TeamTable[static_cast<std::size_t>(t)];
    c.Set(tm::City, std::string(city));
    c.Set(tm::Active, std::uint8_t{1});
    c.Set(tm::Wins, static_cast<std::int16_t>(w));
    c.Set(tm::Losses, static_cast<std::int16_t>(l));
  };
  club(1, "Eastleader", 10, 2);
  club(2, "Eastsecond", 8, 4);
  club(11, "Westleader", 9, 3);
  club(12, "Westsecond", 3, 9);
  const auto lines = LeagueStandingsReportLines();
  // The line count stands for "not found". The assertion on wild + 3 then stops the test before
  // any subscript runs past the end.
  std::size_t wild = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == "  Wild Card Standings") wild = i;
  ASSERT_LT(wild + 3, lines.size());
  // Two lines below the title come the clubs: the title, a heading, then 8-4 ahead of 3-9. The
  // first club shows a dash for games behind.
  EXPECT_EQ(lines[wild + 2].rfind("  Eastsecond", 0), 0u) << "the best club that leads no division heads it";
  EXPECT_NE(lines[wild + 2].find("    -"), std::string::npos);
  EXPECT_EQ(lines[wild + 3].rfind("  Westsecond", 0), 0u);
  for (std::size_t i = wild; i < lines.size(); ++i) EXPECT_EQ(lines[i].find("leader"), std::string::npos) << lines[i];
  league::ResetLeagueState();
}

// Before a game is won the first league's table keeps its division leaders,
// the second league's leaves them out; shown as one division a league per
// table, the second league's heading written even without a club.
TEST(StandingsReport, TheWildCardTablesAtTheSeasonsStartAndForLeaguesShownWhole) {
  namespace tm = records::team;
  namespace lr = records::league_rules;
  // No club here has a win. In the first case clubs 1, 2 and 11 all stay in the first league's
  // table, while 41 and 51, leading their divisions, drop out of the second and leave 42. With
  // clubs 1 to 3 alone, the title and the first table are gone and just the second heading
  // remains.
  struct Case {
    const char* why;
    bool oneDivision;
    std::vector<int> clubs;
    std::vector<std::string> wanted;  // the lines from the first wild-card line on
  };
  const Case cases[] = {
      {"no wins in eight divisions", false, {1, 2, 11, 41, 42, 51},
       {"", "  Wild Card Standings", "  First League      W   L   Pct    GB ", "  Club1             0   0  .000     -",
        "  Club2             0   0  .000     -", "  Club11            0   0  .000     -", "",
        "  Second League     W   L   Pct    GB ", "  Club42            0   0  .000     -"}},
      {"the leagues as one division each", true, {1, 2, 41, 42},
       {"", "  Wild Card Standings", "  First League      W   L   Pct    GB ", "  Club1             0   0  .000     -",
        "  Club2             0   0  .000     -", "", "  Second League     W   L   Pct    GB ",
        "  Club42            0   0  .000     -"}},
      {"one league shown whole", true, {1, 2, 3}, {"", "  Second League     W   L   Pct    GB "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    league::ResetLeagueState();
    auto& lg = league::League();
    lg.rules.LeagueRules.Set(lr::WildCard, std::uint8_t{1});
    lg.rules.LeagueRules.Set(lr::StandingsAsOneDivision, static_cast<std::uint8_t>(c.oneDivision ? 1 : 0));
    lg.rules.LeagueRules.Set(lr::LeagueNames, 1, std::string("First League"));
    lg.rules.LeagueRules.Set(lr::LeagueNames, 2, std::string("Second League"));
    for (int t : c.clubs) {
      auto& r = lg.teams.TeamTable[static_cast<std::size_t>(t)];
      r.Set(tm::City, "Club" + std::to_string(t));
      r.Set(tm::Active, std::uint8_t{1});
    }
    const auto lines = LeagueStandingsReportLines();
    std::size_t from = lines.size();
    for (std::size_t i = 1; i < lines.size(); ++i)
      if (lines[i].find("    W   L   Pct    GB") != std::string::npos && from == lines.size()) from = i - 1;
    // When the line above is the title, one more step back reaches the blank line before it. In
    // the case without a title, from is already on the blank. The range test comes first so that a
    // failed search does not index past the end.
    if (from > 0 && from < lines.size() && lines[from] == "  Wild Card Standings") --from;
    ASSERT_LT(from, lines.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end()), c.wanted);
  }
  league::ResetLeagueState();
}

// The game preferences put the elimination numbers in and turn the divisions round.
TEST(StandingsReport, EliminationNumbersAndReversedDivisions) {
  namespace tm = records::team;
  namespace gs = records::game_setup;
  league::ResetLeagueState();
  auto& lg = league::League();
  auto club = [&](int t, const char* city, int w, int l) {
    auto& c = lg.teams.TeamTable[static_cast<std::size_t>(t)];
    c.Set(tm::City, std::string(city));
    c.Set(tm::Active, std::uint8_t{1});
    c.Set(tm::Wins, static_cast<std::int16_t>(w));
    c.Set(tm::Losses, static_cast<std::int16_t>(l));
  };
  club(1, "Eastleader", 10, 2);
  club(2, "Eastsecond", 8, 4);
  club(3, "Eastlast", 2, 10);
  club(31, "Southleader", 7, 5);
  auto& setup = lg.setup.GameSetup;
  // Choice 4 brings in the E# column; the second report, with 0, must not have it.
  setup.Set(gs::StandingsMagicChoice, std::uint8_t{4});
  setup.Set(gs::ReverseDivisionOrder, std::uint8_t{1});
  const auto lines = LeagueStandingsReportLines();
  // Gives the index of the first line holding the text, or the line count if there is none, which
  // the assertions rule out before the index is used.
  auto row = [&](const std::string& what) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(what) != std::string::npos) return i;
    return lines.size();
  };
  ASSERT_LT(row("Eastleader"), lines.size());
  ASSERT_LT(row("Southleader"), lines.size());
  EXPECT_LT(row("Southleader"), row("Eastleader")) << "division 4 before division 1";
  // The leader is the first row of its division, so the heading is the line directly above.
  const std::string& heading = lines[row("Eastleader") - 1];
  EXPECT_NE(heading.find("  W    L    Pct    GB    E#   L10"), std::string::npos) << heading;
  // No game left: the leader shows a dash, the others are out of it.
  EXPECT_EQ(lines[row("Eastleader")].substr(40, 7), "     - ") << lines[row("Eastleader")];
  // At 8-4 with nothing left to play, the second club cannot reach the leader's 10 wins and is
  // marked E.
  EXPECT_EQ(lines[row("Eastsecond")].substr(40, 7), "     E ") << lines[row("Eastsecond")];
  setup.Set(gs::StandingsMagicChoice, std::uint8_t{0});
  setup.Set(gs::ReverseDivisionOrder, std::uint8_t{0});
  const auto plain = LeagueStandingsReportLines();
  for (const auto& l : plain) EXPECT_EQ(l.find("E#"), std::string::npos) << l;
  league::ResetLeagueState();
}

// The standings on a date are the standings report itself, from the won-lost
// snapshots of that day: streak and last ten included, the league's table untouched.
TEST(StandingsReport, OnADateFromTheWonLostSnapshots) {
  namespace tm = records::team;
  namespace wl = records::won_lost;
  testing::FixtureLeague fixture;
  fixture.Write();
  auto& lg = league::League();
  for (int club : {1, 2, 41}) lg.teams.TeamTable[static_cast<std::size_t>(club)] = fixture.Team(club);
  // 70 wins differ from both snapshots, so a report that read the live table would be noticed, and
  // so would one that wrote snapshot figures into it.
  lg.teams.TeamTable[1].Set(tm::Wins, std::int16_t{70});
  std::string bytes;
  auto snapshot = [&](int month, int day, int team, int wins, int losses, int streak) {
    records::WonLostRecord w;
    w.Set(wl::Month, month);
    w.Set(wl::Day, day);
    w.Set(wl::TeamNumber, team);
    w.Set(wl::Wins, wins);
    w.Set(wl::Losses, losses);
    w.Set(wl::Streak, streak);
    // Three results of 2, one of 1 and six of 0 have to print as 3-1: 2 counts as a win, 1 as a
    // loss and 0 as no game.
    for (std::size_t k = 1; k <= 10; ++k) w.Set(wl::LastTenResults, k, k <= 3 ? 2 : k == 4 ? 1 : 0);
    bytes.append(w.bytes.begin(), w.bytes.end());
    // Each record is filled up with zero bytes to the file's record length; otherwise the second
    // snapshot would begin at the wrong offset.
    bytes.append(wl::kRecordLength - wl::kSize, '\0');
  };
  snapshot(4, 10, 1, 3, 1, 3);
  // This one is dated after the day asked for and must be passed over. April 11 has no snapshot of
  // its own, so the report falls back on April 10.
  snapshot(5, 2, 1, 9, 9, -1);
  ASSERT_TRUE(platform::WriteFileAtomically(platform::HostPath(lg.folders.LeagueFolder + std::string(wl::kFileName)), bytes));
  const auto lines = StandingsOnDateReportLines(4, 11);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find(" Standings on Apr 11"), std::string::npos) << lines[0];
  std::string harrowgate;
  for (const auto& l : lines)
    if (l.find("Harrowgate") != std::string::npos) harrowgate = l;
  ASSERT_FALSE(harrowgate.empty());
  EXPECT_NE(harrowgate.find("   3    1"), std::string::npos) << harrowgate;
  EXPECT_NE(harrowgate.find("  3-1  "), std::string::npos) << "the last ten: " << harrowgate;
  // The sign of the streak gives the letter: the stored 3 prints as W3.
  EXPECT_NE(harrowgate.find("W3"), std::string::npos) << "the streak: " << harrowgate;
  EXPECT_EQ(lg.teams.TeamTable[1].Get(tm::Wins), 70) << "the league's own table";
  // A month outside the calendar gives a one-line message in place of the table.
  EXPECT_EQ(StandingsOnDateReportLines(13, 1), std::vector<std::string>{"Please select a date to view!"});
}

}  // namespace
}  // namespace halvar::reports::leaders
