// The report viewer's globals: the kind of the report last written, the lines
// the report window holds, the user's header and footer, and the opening
// page's repaint holds that showing a report sets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace halvar::reports {

struct ReportViewerState {
  // "BOX", "DATA", "LEAGUE", ...: the kind of the report last written. The
  // dispatcher leaves "DATA" behind.
  std::string ReportKind = "DATA";
  // The report's lines, from index 1 (index 0 is an empty entry). Every line
  // of the report file is kept, however long the report.
  std::vector<std::string> ReportLines = std::vector<std::string>(1);
  int ReportLineTotal = 0;
  int HtmlReportLineCount = 0;
  int ReportTopLine = 0;
  // The user's header and footer for the run; empty for none.
  std::string ReportHeaderText;
  std::string ReportFooterText;
  // While 1 the opening page is neither rebuilt nor repainted; the next
  // rebuild after `SkipNewsRefresh` is 1 only resets it.
  int NewsRefreshHeld = 0;
  int SkipNewsRefresh = 0;
  int ReportWindowActive = 0;
  int ReportScrolled = 0;
  // The headline of the box score last shown: the caption of a box report.
  std::string BoxHeadline;
  // A caller's own caption for the box report it shows ("Playoff: " and the
  // game's line), in place of the box's headline; cleared once it is shown.
  std::string ReportHeadline;
  // The club of a one-club team report, for the report's header (its logo and
  // colours); 0 for none. The dispatcher clears it once the report is shown.
  int ReportHeaderTeam = 0;
  // A team report's headline as the team reports window's club label shows
  // it: its caption, the label club's season and the label's colours (stored
  // colour values, red in the low byte). The dispatcher clears the caption.
  std::string ReportHeaderCaption;
  int ReportHeaderYear = 0;
  std::uint32_t ReportHeaderForeColour = 0, ReportHeaderBackColour = 0xFFFFFF;
  // 1 while the report window shows a report of the game on the game screen
  // or just ended (the recap then leaves out what is not decided yet).
  int CurrentGameReport = 0;
  // The league the league reports last covered: 1 the first (clubs 1 to 40),
  // 2 the second (41 to 80), another value both; the web site's leaders
  // pages cover it too.
  int ReportLeagueChoice = 0;
};

ReportViewerState& Viewer();
void ResetReportViewerState();

}  // namespace halvar::reports
