// What a printed report holds, line by line, and which lines stand out: the
// header and footer bold, the title bold and underlined, and the heading
// lines each kind of report marks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/game_setup_record.h"

namespace halvar::reports {

struct PrintedLine {
  std::string text;  // without trailing blanks
  bool bold = false;
  bool underline = false;
};

// The box score's sections that are printed.
struct BoxPrintOptions {
  bool mainBox = true;
  bool playByPlay = true;
  bool scoreSheet = true;
};

// The sections the game preferences' "Box Printouts" choose ("Main Box",
// "Score Sheet", "Play-By-Play"; each 1 when ticked).
BoxPrintOptions BoxPrintOptionsOf(const records::GameSetupRecord& setup);

// Bold and underline of report line `i` (from 1) of a report of `kind`.
PrintedLine Emphasis(std::string_view kind, const std::vector<std::string>& lines, int i);

// Whether report line `i` (from 1) is a heading band in the report window.
bool ScreenHeading(std::string_view kind, const std::vector<std::string>& lines, int i);

// Whether the window shows line `i`: lines beginning with "." are notes for
// the writers, shown only in the highlights.
bool ShownOnScreen(std::string_view kind, const std::string& line);

// The printout of `ReportLines` 1 to `ReportLineTotal` with the header and footer.
std::vector<PrintedLine> PrintedReport(const BoxPrintOptions& box = {});

}  // namespace halvar::reports
