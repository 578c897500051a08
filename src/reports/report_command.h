// `halvar-sim report NAME`: any league report written to a file, or the league
// web site built, with nothing shown; it prints where the file went.
#pragma once

#include <string>
#include <vector>

namespace halvar::reports {

// The name of the web site among the reports: `report website` builds it whole.
inline constexpr std::string_view kWebSiteReportName = "website";

// `args` from the command word on: "report", then `--list` (the names,
// one a line) or NAME and `--html` (the HTML
// form in place of the text) and `--to FILE` (written there alone, the
// league left as it was). 0 when written, 1 when the report or a file could
// not be written, 2 for an unknown name (the names are listed), a wrong
// option or a FILE whose folder is not there.
int ReportCommand(const std::vector<std::string>& args);

// Whether the command writes the league's folder (its report file, the web
// site): not with `--to`, whose file is its one output, nor `--list`.
bool ReportCommandWrites(const std::vector<std::string>& args);

}  // namespace halvar::reports
