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
  EXPECT_EQ(StandingsOrder(clubs), (std::vector<int>{2, 1, 4, 3}));
  // Dead level: the exchange keeps them in club order.
  std::vector<StandingsClub> level = {{7, 5, 5, 0}, {6, 5, 5, 0}};
  EXPECT_EQ(StandingsOrder(level), (std::vector<int>{6, 7}));
}

TEST(MagicNumber, ClinchMarks) {
  struct Case {
    const char* why;
    StandingsClub leader;
    std::vector<StandingsClub> division;
    bool clinched;
  } cases[] = {
      {"the pursuer can still pass", {1, 90, 60, 12}, {{1, 90, 60, 12}, {2, 85, 65, 12}}, false},
      {"out of reach", {1, 100, 50, 4}, {{1, 100, 50, 4}, {2, 80, 70, 4}}, true},
      {"a division of one club", {3, 10, 20, 100}, {{3, 10, 20, 100}}, true},
      {"one win short", {1, 95, 55, 12}, {{1, 95, 55, 12}, {2, 84, 66, 12}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(MagicNumber(c.leader, c.division) <= 0, c.clinched) << c.why;
}


TEST(StandingsReport, OneLeagueADamagedCounterAndALoneClubThatClinches) {
  namespace tm = records::team;
  namespace mr = records::manager;
  league::ResetLeagueState();
  auto& lg = league::League();
  auto club = [&](int t, const char* city, int w, int l) {
    auto& c = lg.teams.TeamTable[static_cast<std::size_t>(t)];
    c.Set(tm::City, std::string(city));
    c.Set(tm::Active, std::uint8_t{1});
    c.Set(tm::Wins, static_cast<std::int16_t>(w));
    c.Set(tm::Losses, static_cast<std::int16_t>(l));
  };
  club(1, "Firstton", 10, 5);
  club(41, "Loneville", 3, 9);
  club(42, "Pairburg", 6, 6);
  lg.teams.ManagerTable[41].Set(mr::WinsVsLeft, std::int16_t{999});  // damaged
  lg.teams.ManagerTable[41].Set(mr::LossesVsLeft, std::int16_t{4});
  const auto before = lg.teams.ManagerTable[41];
  const auto all = LeagueStandingsReportLines();
  const auto second = LeagueStandingsReportLines(2);
  auto find = [](const std::vector<std::string>& lines, const std::string& what) {
    for (const auto& l : lines)
      if (l.find(what) != std::string::npos) return l;
    return std::string();
  };
  EXPECT_FALSE(find(all, "Firstton").empty());
  EXPECT_TRUE(find(second, "Firstton").empty()) << "the second league alone";
  const std::string lone = find(second, "Loneville");
  ASSERT_FALSE(lone.empty());
  EXPECT_NE(lone.find("  0-4"), std::string::npos) << lone;
  EXPECT_EQ(std::memcmp(before.span().data(), lg.teams.ManagerTable[41].span().data(), before.span().size()), 0);
  // Clubs 41 and 42 share a division; a club alone in one has clinched it.
  EXPECT_EQ(find(all, "Firstton").rfind("x-", 0), 0u) << find(all, "Firstton");
  league::ResetLeagueState();
}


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
  std::size_t wild = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == "  Wild Card Standings") wild = i;
  ASSERT_LT(wild + 3, lines.size());
  EXPECT_EQ(lines[wild + 2].rfind("  Eastsecond", 0), 0u) << "the best club that leads no division heads it";
  EXPECT_NE(lines[wild + 2].find("    -"), std::string::npos);
  EXPECT_EQ(lines[wild + 3].rfind("  Westsecond", 0), 0u);
  for (std::size_t i = wild; i < lines.size(); ++i) EXPECT_EQ(lines[i].find("leader"), std::string::npos) << lines[i];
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
  setup.Set(gs::StandingsMagicChoice, std::uint8_t{4});
  setup.Set(gs::ReverseDivisionOrder, std::uint8_t{1});
  const auto lines = LeagueStandingsReportLines();
  auto row = [&](const std::string& what) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(what) != std::string::npos) return i;
    return lines.size();
  };
  ASSERT_LT(row("Eastleader"), lines.size());
  ASSERT_LT(row("Southleader"), lines.size());
  EXPECT_LT(row("Southleader"), row("Eastleader")) << "division 4 before division 1";
  const std::string& heading = lines[row("Eastleader") - 1];
  EXPECT_NE(heading.find("  W    L    Pct    GB    E#   L10"), std::string::npos) << heading;
  // No game left: the leader shows a dash, the others are out of it.
  EXPECT_EQ(lines[row("Eastleader")].substr(40, 7), "     - ") << lines[row("Eastleader")];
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
    for (std::size_t k = 1; k <= 10; ++k) w.Set(wl::LastTenResults, k, k <= 3 ? 2 : k == 4 ? 1 : 0);
    bytes.append(w.bytes.begin(), w.bytes.end());
    bytes.append(wl::kRecordLength - wl::kSize, '\0');
  };
  snapshot(4, 10, 1, 3, 1, 3);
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
  EXPECT_NE(harrowgate.find("W3"), std::string::npos) << "the streak: " << harrowgate;
  EXPECT_EQ(lg.teams.TeamTable[1].Get(tm::Wins), 70) << "the league's own table";
  EXPECT_EQ(StandingsOnDateReportLines(13, 1), std::vector<std::string>{"Please select a date to view!"});
}

}  // namespace
}  // namespace halvar::reports::leaders
