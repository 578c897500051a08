// The league reports of Reports > League, by the name the command line gives
// them and the menu path the main window shows them under: one list, so the
// menu and `halvar-sim report` offer the same reports.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvar::reports {

struct LeagueReport {
  std::string_view name;      // "manager-of-year"
  std::string_view menuPath;  // below Reports > League, captions joined by "/"
  void (*show)();             // writes the report file and shows it
};

const std::vector<LeagueReport>& LeagueReports();
// nullptr when no report has the name.
const LeagueReport* FindLeagueReport(std::string_view name);
// The names, comma-separated, for a message.
std::string LeagueReportNames();

}  // namespace halvar::reports
