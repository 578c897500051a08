/*
 * Builds the one list of spreadsheet columns and answers questions about it. Each header gets a
 * valid-data text, and that text does double duty: it is shown to the user and
 * SpreadsheetValueAccepted parses it to check a cell, so rewording it changes the check. The list
 * is built once, on first use, and a column's index in it serves as its row number for lookups and
 * for the choices kept in the game setup. BlankSheetLine picks headers from the same list, and
 * BlankSheetCommand writes that line to a file.
 */
#include "rosters/tools/spreadsheet_columns.h"

#include <cstdio>
#include <filesystem>

#include "league/files/league_state.h"
#include "league/files/run_access.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"

namespace halvar::rosters::tools {

namespace {

// In the order of position numbers 1 to 9. The import recognises a position by the last characters
// of the header, so these endings must stay in step with its own table.
constexpr const char* kPositions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
constexpr const char* kFieldKinds[] = {"Field-G-",  "Field-GS-", "Field-Inn-", "Field-PO-",   "Field-Ast-",
                                       "Field-E-",  "Field-DP-", "Field-TP-",  "Field-Range-"};

// The valid-data text of a header, by the window's rules in their order.
std::string ValidDataOf(const std::string& header) {
  // Later rules overwrite earlier ones, and a header that meets none keeps "Data 0-255", as
  // Field-DP and Passed Balls do. Headers are compared in upper case.
  const std::string h = platform::UCase(header);
  // Eight characters are enough to tell "FIELD-G-" from "FIELD-GS", whatever the position after
  // them.
  const std::string head8 = h.substr(0, 8);
  std::string v = "Data 0-255";
  if (h == "NAME-FIRST") v = "Max 15 characters. Required 1ST column!";
  else if (h == "NAME-LAST") v = "Max 15 characters. Required 2ND column!";
  else if (h == "NOTES") v = "Max 100 characters";
  else if (h == "TEAM") v = "Team city or abbreviation";
  else if (h == "YEAR") v = "Data 1880-2100";
  else if (h == "BATS") v = "L/R/S";
  else if (h == "THROWS") v = "L/R";
  else if (h == "HEIGHT-FT") v = "Data 0-9";
  else if (h == "HEIGHT-IN") v = "Data 0-11";
  else if (h == "WEIGHT" || h == "PITCH-IP" || h == "PITCH-R" || h == "PITCH-ER" || h == "BAT-AB" || h == "BAT-H" ||
           h == "BAT-K" || h == "BAT-RBI")
    v = "Data 0-999";
  else if (h == "SALARY") v = "Data 0-999,999,999";
  else if (h == "PITCH-K" || h == "PITCH-H") v = "Data 0-1999";
  else if (h == "PITCH-BF" || h == "PITCH-AB") v = "Data 0-2999";
  if (head8 == "FIELD-G-" || head8 == "FIELD-GS" || head8 == "FIELD-E-" || head8 == "FIELD-TP") v = "Data 0-255";
  else if (head8 == "FIELD-PO") v = "Data 0-1999";
  else if (head8 == "FIELD-AS") v = "Data 0-999";
  else if (head8 == "FIELD-IN") v = "Data 0-32000";
  else if (head8 == "FIELD-RA") v = "Data 0-10";
  if (h.starts_with("RATE")) v = h == "RATE-FASTBALL" ? "Data 0-120" : "Data 0-10";
  return v;
}

std::vector<SheetColumn> BuildColumns() {
  // The order matters beyond display: a row number is an index into this list, so inserting a
  // header shifts the saved choices of every column after it.
  std::vector<std::string> headers = {
      "Name-First", "Name-Last", "Team", "Year", "Bats", "Throws", "Height-Ft", "Height-In", "Weight", "Salary",
      "Pitch-G", "Pitch-GS", "Pitch-GF", "Pitch-CG", "Pitch-IP", "Pitch-BF", "Pitch-AB", "Pitch-H", "Pitch-R",
      "Pitch-ER", "Pitch-2B", "Pitch-3B", "Pitch-HR", "Pitch-HBP", "Pitch-BB", "Pitch-IBB", "Pitch-HBB", "Pitch-K",
      "Pitch-SH", "Pitch-SF", "Pitch-WP", "Pitch-BK", "Pitch-Win", "Pitch-Loss", "Pitch-Save", "Pitch-Shutout",
      "Bat-G", "Bat-AB", "Bat-H", "Bat-2B", "Bat-3B", "Bat-HR", "Bat-R", "Bat-RBI", "Bat-BB", "Bat-IBB", "Bat-K",
      "Bat-HBP", "Bat-SH", "Bat-SF", "Bat-SB", "Bat-CS", "Bat-GIDP"};
  // All nine kinds of one position come before the next position: 53 headers stand before them, so
  // Field-G-P is index 53 and Field-G-C index 62. The 81 here and the 11 below bring the list to
  // 145.
  for (const char* pos : kPositions)
    for (const char* kind : kFieldKinds) headers.push_back(std::string(kind) + pos);
  for (const char* h : {"Passed Balls", "Rate-Fastball", "Rate-Base Run", "Rate-Bunt-Sac", "Rate-Bunt-Hit",
                        "Rate-Hit-Run", "Rate-OF-Arm", "Rate-C-Arm", "Rate-PB", "Rate-DP-Pivot", "Notes"})
    headers.push_back(h);
  std::vector<SheetColumn> out;
  for (const std::string& h : headers) out.push_back({h, ValidDataOf(h)});
  return out;
}

// "Data A-B": the range, the thousands commas dropped.
bool DataRange(const std::string& validData, double& lower, double& upper) {
  // "Data 0-999,999,999" gives 0 and 999999999. Texts without the "Data " start, such as those for
  // the team and the notes, return false and so carry no range.
  if (!validData.starts_with("Data ")) return false;
  std::string range;
  for (char c : validData.substr(5))
    if (c != ',') range += c;
  const auto dash = range.find('-');
  if (dash == std::string::npos) return false;
  lower = platform::Val(range.substr(0, dash));
  upper = platform::Val(range.substr(dash + 1));
  return true;
}

}  // namespace

bool ImportColumnChosen(int row) {
  return league::League().setup.GameSetup.Get(records::game_setup::SpreadsheetImportColumns, static_cast<std::size_t>(row)) == 1;
}

void ChooseImportColumn(int row, bool on) {
  league::League().setup.GameSetup.Set(records::game_setup::SpreadsheetImportColumns, static_cast<std::size_t>(row), on ? 1 : 0);
}

const std::vector<SheetColumn>& SpreadsheetColumns() {
  // Built on the first call and kept for the whole run, so references to the list and its entries
  // stay valid.
  static const std::vector<SheetColumn> columns = BuildColumns();
  return columns;
}

int SpreadsheetColumnIndex(const std::string& header) {
  const auto& columns = SpreadsheetColumns();
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (platform::EqualsIgnoreCase(columns[i].header, header)) return static_cast<int>(i);
  return -1;
}

bool SpreadsheetValueAccepted(const std::string& validData, std::string& value) {
  // A longer name is stored cut to its 15 characters.
  if (validData.starts_with("Max 15")) return platform::Trim(value).size() >= 2;
  if (validData == "L/R/S") {
    // The only place where the caller's value is changed; a lower-case "l" or "r" passes but is
    // left as typed.
    if (platform::UCase(value) == "B") value = "S";
    const std::string u = platform::UCase(value);
    return u == "L" || u == "R" || u == "S";
  }
  if (validData == "L/R") {
    const std::string u = platform::UCase(value);
    return u == "L" || u == "R";
  }
  double lower = 0, upper = 0;
  // The fastball's and the innings' ranges are not checked as listed: a
  // value is refused only past its field (a byte, 16 bits).
  bool ranged = true;
  if (validData == "Data 0-120") {
    // The lower bound stays 0, so 130 passes although the listed range ends at 120, and 256 is
    // refused.
    upper = 255;
  } else if (validData == "Data 0-32000") {
    lower = -32768;
    upper = 32767;
  } else {
    ranged = DataRange(validData, lower, upper);
  }
  if (ranged) {
    // A cell that is no number would be stored as 0 over the player's figure.
    if (!platform::IsNumberText(platform::Trim(value))) return false;
    const double x = platform::Val(value);
    // Both ends are included: a year of 1880 or 2100 passes.
    return x >= lower && x <= upper;
  }
  return true;  // team, notes
}

std::string BlankSheetLine(const std::vector<std::string>& chosen, std::string& unknown) {
  const auto& columns = SpreadsheetColumns();
  std::vector<bool> on(columns.size(), false);
  // The two name columns are in the sheet whether chosen or not, because the import requires them
  // first.
  on[0] = on[1] = true;
  for (const std::string& c : chosen) {
    const int i = SpreadsheetColumnIndex(c);
    if (i < 0) {
      unknown = c;
      return {};
    }
    // A flag for each column makes the order and any repeats in `chosen` irrelevant.
    on[static_cast<std::size_t>(i)] = true;
  }
  std::string line;
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (on[i]) line += (line.empty() ? "" : ",") + columns[i].header;
  return line;
}

int BlankSheetCommand(const std::vector<std::string>& args) {
  // args[0] is the command's own name, so the file is args[1] and the columns start at args[2].
  if (args.size() < 2 || args[1].starts_with("--")) {
    std::fprintf(stderr, "usage: halvar-sim blank-sheet FILE [COLUMN...] (COLUMN: a header such as Bat-AB)\n");
    return 2;
  }
  std::string unknown;
  const std::string line = BlankSheetLine({args.begin() + 2, args.end()}, unknown);
  // An empty line can only mean an unknown header, since the names are in every good line.
  if (line.empty()) {
    std::fprintf(stderr, "halvar-sim: blank-sheet: '%s' is no spreadsheet column\n", unknown.c_str());
    return 2;
  }
  const platform::TypedPath typed = platform::PathFromCommandLine(args[1]);
  if (!typed.problem.empty()) {
    std::fprintf(stderr, "halvar-sim: blank-sheet: %s\n", typed.problem.c_str());
    return 2;
  }
  std::filesystem::path file = typed.host;
  // "players" becomes "players.csv", while a name that has an extension keeps it.
  if (!file.has_extension()) file += ".csv";
  // A bare name goes into the league folder, as the window writes it.
  if (!file.has_parent_path()) file = platform::HostPath(league::League().folders.LeagueFolder) / file;
  if (!league::StartWriting()) return 1;
  if (!platform::WriteFileAtomically(file, line + "\r\n")) {
    std::fprintf(stderr, "halvar-sim: blank-sheet: %s could not be written\n", platform::ShownPathOf(file).c_str());
    return 1;
  }
  // The league's own files by their Windows form, a file given elsewhere as it was given.
  std::printf("%s\n", platform::ShownPathOf(file).c_str());
  return 0;
}

}  // namespace halvar::rosters::tools
