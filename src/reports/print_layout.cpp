/*
 * Decides which report lines are printed and which stand out, by matching the text of each line
 * against patterns for its kind of report. PrintedReport takes the viewer's lines, leaves out box
 * score sections that are switched off and passes each remaining line through Emphasis.
 * ScreenHeading answers a similar question for the window with its own rules, so a change to one
 * set does not reach the other. Line numbers start at 1, and slot 0 of the line table is not used.
 */
#include "reports/print_layout.h"

#include <cctype>
#include <initializer_list>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "reports/report_state.h"

namespace halvar::reports {

namespace {

using platform::Left;
using platform::LTrim;
using platform::RTrim;
using platform::Right;
using platform::Trim;
using platform::UCase;

bool OneOf(const std::string& text, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (text == w) return true;
  return false;
}

// The value a line reads as a number: leading blanks skipped, reading stops at
// the first character that cannot continue one.
bool ReadsAsZero(const std::string& line) {
  // Blank lines and plain words count as zero as well, since no digit from 1 to 9 is met: "0.00"
  // and "Name" give true, "12 Name" gives false.
  const std::string t = LTrim(line);
  std::size_t at = 0;
  if (at < t.size() && (t[at] == '+' || t[at] == '-')) ++at;
  bool nonZero = false;
  for (; at < t.size() && (std::isdigit(static_cast<unsigned char>(t[at])) || t[at] == '.'); ++at)
    if (t[at] >= '1' && t[at] <= '9') nonZero = true;
  return !nonZero;
}

// True means bold and underlined. A line that fits only the last pattern returns false and sets
// `underlineOnly`, which the caller must have cleared.
bool BoxHeading(const std::string& line, int i, bool& underlineOnly) {
  const std::string trimmed = Trim(line), lead = LTrim(line), last3 = Right(RTrim(line), 3);
  if (OneOf(Right(trimmed, 7), {"R  H  E", " Result"})) return true;
  if (Left(lead, 6) == "Passed") return true;
  // The patterns are five characters with their blanks, so a change in the report's column spacing
  // stops a heading from matching.
  if (OneOf(Left(lead, 5), {"Sacri", "LOB  ", "AB  H", "123 4", "Hit B", "Balks", "Wild ", "Error", "Doubl", "Tripl",
                            "Home ", "Stole", "IP  H"}))
    return true;
  // These endings count only near the top, so the same letters further down do not turn a line
  // into a heading.
  if (OneOf(last3, {"Era", "Ave", "Avg", "A E", "W K", "  E", " BI", "ERA", "  K", " HR", " BF"}) && i < 20) return true;
  if (OneOf(last3, {"Stf", "GSc", "OUT"})) return true;
  const std::string up = UCase(last3);
  // Matches "AB1" to "AB9" in either case; the length test guards the indexing on short lines.
  if (up.size() == 3 && up[0] == 'A' && up[1] == 'B' && up[2] >= '1' && up[2] <= '9') return true;
  if (OneOf(Left(lead, 5), {"1 2 3"})) underlineOnly = true;
  return false;
}

}  // namespace

// The rules add up and none takes emphasis away, so their order does not matter. `i` must be a
// valid index into `lines`, as it is not checked.
PrintedLine Emphasis(std::string_view kindView, const std::vector<std::string>& lines, int i) {
  const std::string kind(kindView);
  const std::string& line = lines[static_cast<std::size_t>(i)];
  PrintedLine out{RTrim(line)};
  auto both = [&] { out.bold = out.underline = true; };
  if (i == 1) both();
  if (kind == "ROSTER" && i == 3) both();
  if (kind == "ALLSTAR") {
    const auto& names = league::League().names.PositionFullNames;
    // Empty position names are skipped, otherwise every blank line would match one.
    for (int p = 1; p <= 10; ++p)
      if (!names[static_cast<std::size_t>(p)].empty() && Trim(line) == names[static_cast<std::size_t>(p)]) both();
  }
  if (kind == "TEAM" || kind == "TEAM(S)") {
    if (OneOf(UCase(Right(RTrim(line), 3)), {"SLG", "G/L", "ERA", "LUE", "G/R", "C/R", "OPS"})) both();
    if (Left(line, 8) == "Fielding") both();
  }
  if (kind == "DATA" && Left(line, 5) == "Total") both();
  if (kind == "RECORDS") {
    // Only the first twenty columns are compared, so column captions further right do not spoil
    // the match.
    if (OneOf(UCase(Trim(Left(line, 20))), {"BATTING", "PITCHING", "FIELDING", "TEAM", "TEAM(S)"})) both();
    if (UCase(Right(line, 6)) == "SEASON") both();
  }
  if (kind == "LEADERS") {
    if (i < 5 && UCase(Left(LTrim(line), 7)) == "BATTING") both();
    if (UCase(Left(LTrim(line), 8)) == "PITCHING") both();
    // Lines that do not start with a number other than zero become bold, which sets captions apart
    // from rows such as "12 Name".
    if (ReadsAsZero(line)) out.bold = true;
  }
  if (kind == "STANDINGS") {
    if (Right(RTrim(line), 2) == "EI") both();
    if (Left(RTrim(line), 8) == "Wild Car") both();
  }
  // Every kind that begins with "BOX" gets these rules, while ScreenHeading takes only "BOX"
  // itself.
  if (kind.rfind("BOX", 0) == 0) {
    bool underlineOnly = false;
    if (BoxHeading(line, i, underlineOnly))
      both();
    else if (underlineOnly || OneOf(Left(LTrim(line), 5), {"AB  H", "IP  H"}))
      out.underline = true;
  }
  return out;
}

// The first line is a heading in every kind; after that each kind has its own test, and an unknown
// kind has no more headings.
bool ScreenHeading(std::string_view kindView, const std::vector<std::string>& lines, int i) {
  if (i == 1) return true;
  const std::string kind(kindView);
  const std::string& line = lines[static_cast<std::size_t>(i)];
  // Taken after leading blanks, a short line padded first.
  auto after = [&](std::size_t n) { return Left(LTrim(line) + std::string(n, ' '), n); };
  const std::string last3 = Right(RTrim(line), 3);
  if (kind == "TEAM-VERSUS-GAME-LOGS") return after(4) == "Date";
  if (kind == "ROSTER") return i == 3;
  if (kind == "DATA") return Left(line, 5) == "Total";
  if (kind == "ALLSTAR") {
    const auto& names = league::League().names.PositionFullNames;
    for (int p = 1; p <= 10; ++p)
      if (!names[static_cast<std::size_t>(p)].empty() && Trim(line) == names[static_cast<std::size_t>(p)]) return true;
    return false;
  }
  if (kind == "TEAM" || kind == "TEAM(S)")
    return OneOf(UCase(last3), {"SLG", "G/L", "ERA", "LUE", "G/R", "C/R", "AVE", "AVG", "OPS"}) || Left(line, 8) == "Fielding";
  if (kind == "RECORDS")
    return OneOf(UCase(Trim(Left(line, 20))), {"BATTING", "PITCHING", "FIELDING", "TEAM", "TEAM(S)"}) ||
           UCase(Right(line, 6)) == "SEASON";
  if (kind == "LEADERS")
    return (UCase(after(7)) == "BATTING" && i <= 4) || OneOf(UCase(after(8)), {"PITCHING", "FIELDING"});
  if (kind == "STANDINGS") return Right(RTrim(line), 2) == "EI" || Left(Trim(line), 8) == "Wild Car";
  if (kind == "BOX") {
    if (OneOf(Right(Trim(line), 7), {"R  H  E", " Result"}) || after(6) == "Passed") return true;
    if (OneOf(after(5), {"Sacri", "LOB  ", "AB  H", "123 4", "Hit B", "Balks", "Wild ", "Error", "Doubl", "Tripl", "Home ",
                         "Stole", "IP  H", "RA BF", "1 2 3"}))
      return true;
    if (i <= 32 && OneOf(last3, {"Era", "Ave", "Avg", "A E", "W K", "  E", " BI", "ERA", " HR", "B H", " BF"})) return true;
    if (OneOf(last3, {"Stf", "GSc", "OUT"})) return true;
    const std::string up = UCase(last3);
    return up.size() == 3 && up[0] == 'A' && up[1] == 'B' && up[2] >= '1' && up[2] <= '9';
  }
  return false;
}

// The empty test must come first, because the next one reads the first character.
bool ShownOnScreen(std::string_view kind, const std::string& line) { return line.empty() || line[0] != '.' || kind == "HIGHLIGHTS"; }

BoxPrintOptions BoxPrintOptionsOf(const records::GameSetupRecord& setup) {
  namespace gs = records::game_setup;
  // Only the value 1 switches a section on; any other number leaves it out.
  return {.mainBox = setup.Get(gs::PrintMainBox) == 1,
          .playByPlay = setup.Get(gs::PrintPlayByPlay) == 1,
          .scoreSheet = setup.Get(gs::PrintScoreSheet) == 1};
}

std::vector<PrintedLine> PrintedReport(const BoxPrintOptions& box) {
  const auto& v = Viewer();
  const auto& lines = v.ReportLines;
  // The stored total may not run past the table. An empty table gives -1, so no loop below runs.
  const int total = std::min<int>(v.ReportLineTotal, static_cast<int>(lines.size()) - 1);
  const bool isBox = v.ReportKind.rfind("BOX", 0) == 0;
  std::vector<PrintedLine> out;
  if (!v.ReportHeaderText.empty()) {
    out.push_back({v.ReportHeaderText, true, false});
    out.push_back({"", false, false});
  }
  int first = 1;
  if (isBox && !box.mainBox)
    for (int i = 1; i <= total; ++i)
      if (Trim(lines[static_cast<std::size_t>(i)]).rfind("Game MVP", 0) == 0) first = i + 1;
  for (int i = first; i <= total; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i)];
    // A line past the fifteenth that repeats the title's first ten characters marks the
    // play-by-play. Printing jumps from there to the next line starting with "INN" in any case; if
    // none follows, nothing is skipped.
    if (isBox && !box.playByPlay && i > 15 && line.size() > 5 && Left(line, 10) == Left(lines[1], 10)) {
      for (int j = i; j <= total; ++j)
        if (UCase(Trim(lines[static_cast<std::size_t>(j)])).rfind("INN", 0) == 0) {
          i = j;
          break;
        }
    }
    // Reads the line at `i` again, since the jump above may have moved it. If it landed on "Inn
    // Out" and the score sheet is off too, the body ends here, but the footer is still added.
    if (isBox && !box.scoreSheet && Trim(lines[static_cast<std::size_t>(i)]).rfind("Inn Out", 0) == 0) break;
    out.push_back(Emphasis(v.ReportKind, lines, i));
  }
  if (!v.ReportFooterText.empty()) {
    // The footer takes exactly two entries, and PrintedReportWithRecap relies on that when it
    // inserts the recap before it.
    out.push_back({v.ReportFooterText, true, false});
    out.push_back({"", false, false});
  }
  return out;
}

}  // namespace halvar::reports
