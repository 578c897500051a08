/*
 * Holds one static table that ties each report's command name and menu path to a function that
 * shows it. The lookup and the joined name list both walk that table in its own order, so a new
 * entry is found and listed with no other change. A caller finds an entry and then calls its show
 * pointer.
 */
#include "reports/league_report_list.h"

#include "reports/league_lists.h"
#include "reports/record_book.h"
#include "reports/top_performances_report.h"

namespace halvar::reports {

const std::vector<LeagueReport>& LeagueReports() {
  using B = RecordBook;
  // Built on the first call and kept until the program ends, so pointers to its entries stay
  // valid. The lambdas capture nothing, which lets them convert to the plain show pointer, so
  // their arguments must be fixed here.
  static const std::vector<LeagueReport> list = {
      {"records-top1", "Records/League Records/All Records - Top 1", [] { ShowRecordReportTop1(B::League); }},
      {"records", "Records/League Records/All Records - Top 5", [] { ShowRecordReport(B::League, 1, 600); }},
      {"records-batting", "Records/League Records/Individual &Batting", [] { ShowRecordReport(B::League, 1, 99); }},
      {"records-pitching", "Records/League Records/Individual &Pitching", [] { ShowRecordReport(B::League, 100, 199); }},
      {"records-fielding", "Records/League Records/Individual &Fielding", [] { ShowRecordReport(B::League, 201, 300); }},
      {"records-team", "Records/League Records/Team Records", [] { ShowRecordReport(B::League, 301, 600); }},
      {"alltime-top1", "Records/All-Time Records/All Records - Top 1", [] { ShowRecordReportTop1(B::AllTime); }},
      {"alltime", "Records/All-Time Records/All Records - Top 5", [] { ShowRecordReport(B::AllTime, 1, 600); }},
      {"alltime-batting", "Records/All-Time Records/Individual Batting", [] { ShowRecordReport(B::AllTime, 1, 99); }},
      {"alltime-pitching", "Records/All-Time Records/Individual Pitching", [] { ShowRecordReport(B::AllTime, 100, 199); }},
      {"alltime-fielding", "Records/All-Time Records/Individual Fielding", [] { ShowRecordReport(B::AllTime, 201, 300); }},
      {"alltime-team", "Records/All-Time Records/Team Records", [] { ShowRecordReport(B::AllTime, 301, 600); }},
      {"injuries", "Injuries/Injury History", ShowInjuryHistory},
      {"top-players", "Top Performances/Player", ShowTopPlayerPerformances},
      {"top-teams", "Top Performances/Team", ShowTopTeamPerformances},
      {"hitting-streaks", "Hitting Streaks", ShowHittingStreaks},
      {"all-stars", "All-Stars/Both Leagues", [] { ShowAllStarVoting(1); }},
      {"all-stars-1", "All-Stars/League 1", [] { ShowAllStarVoting(2); }},
      {"all-stars-2", "All-Stars/League 2", [] { ShowAllStarVoting(3); }},
      {"manager-of-year", "Manager Of The Year", ShowManagerOfTheYear},
      {"team-salaries", "Team Salaries", ShowTeamSalaries},
      {"top-salaries", "Top Player Salaries", ShowTopPlayerSalaries},
  };
  return list;
}

// Compares whole names with case, so "records" does not stop at "records-top1" although that entry
// comes first. The pointer refers into the static list and must not be freed.
const LeagueReport* FindLeagueReport(std::string_view name) {
  for (const auto& report : LeagueReports())
    if (report.name == name) return &report;
  return nullptr;
}

std::string LeagueReportNames() {
  std::string names;
  // The separator goes in only once something has been written, so the text has no comma at either
  // end.
  for (const auto& report : LeagueReports()) names += (names.empty() ? "" : ", ") + std::string(report.name);
  return names;
}

}  // namespace halvar::reports
