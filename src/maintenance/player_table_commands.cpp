/*
 * Turns the words of a command line into a listing of the league's players, or into a removal,
 * zip, league copy or player export. The listing, removal and export commands share one path:
 * GridFromArguments reads the filter options, loads the player table and hands back a sorted grid,
 * and whatever words it does not know go back to the command to accept or refuse. Removal and
 * export then act on the entries listed in that grid, so the filters decide who is touched.
 * Commands that change the league or write through it call StartWriting only after their refusals
 * and the --yes check have passed. The exit code is 0 for success, 2 for wrong usage or most wrong
 * values, and 1 for a refusal over what was found, a missing --yes or a failed action.
 */
#include "maintenance/player_table_commands.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "league/files/command_words.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/run_access.h"
#include "maintenance/league_copy.h"
#include "maintenance/league_zip.h"
#include "maintenance/player_export.h"
#include "maintenance/player_table_actions.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/address_book_record.h"
#include "records/team_record.h"
#include "reports/csv_export.h"
#include "reports/league_lists.h"

namespace halvar::maintenance {

namespace {

namespace pt = player_table;
namespace tm = records::team;

// Text held in Windows-1252 becomes UTF-8 here, at the point of output.
std::string Out(const std::string& cp1252) { return platform::Cp1252ToUtf8(cp1252); }

void Print(const std::string& line) { std::printf("%s\n", Out(line).c_str()); }

// The playoff statistics are loaded only once the player table has been read; a failed read stops
// before them.
bool ReadTable() {
  if (!reports::LoadLeaguePlayerTable()) return false;
  pt::LoadTablePlayoffStats();
  return true;
}

// The words and "--yes" apart; a word starting "--" other than those named is unknown.
struct Split {
  std::vector<std::string> words;
  bool yes = false;
};

// Returns the exit code for wrong usage, so a command can print its usage and leave in one
// statement.
int Usage(const char* text) {
  std::fprintf(stderr, "usage: halvar-sim %s\n", text);
  return 2;
}

constexpr const char* kFilterUsage = "[--layout NAME] [--set real|replay] [--team CODE]";

}  // namespace

// Accepts a layout's number or its name and gives the layout's index, or -1 where nothing fits.
// Names are compared in upper case and in Windows-1252, so the typed UTF-8 word is converted
// first.
int LayoutFromArgument(const std::string& word) {
  const std::string w = platform::Trim(word);
  // A word of digits alone is taken as a number and never tried as a name. It must lie between 0
  // and kLayouts - 1 and belong to a layout that has a name; an unnamed slot gives -1 just as a
  // number out of range does.
  if (!w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    const auto n = league::WholeNumberIn(w, 0, pt::kLayouts - 1);
    return n && !pt::LayoutName(static_cast<int>(*n)).empty() ? static_cast<int>(*n) : -1;
  }
  const std::string wanted = platform::UCase(platform::Utf8ToCp1252(w));
  // Unnamed slots are passed over, so an empty word, as left by --layout with no value after it,
  // matches none of them and ends at -1.
  for (int k = 0; k < pt::kLayouts; ++k)
    if (!pt::LayoutName(k).empty() && platform::UCase(pt::LayoutName(k)) == wanted) return k;
  return -1;
}

// Gives a position in the team list, not a team number: 0 is all teams, the clubs start at 3, and
// the free agents come last. -1 means no match.
int TeamItemFromArgument(const std::string& word) {
  const std::string w = platform::UCase(platform::Trim(platform::Utf8ToCp1252(word)));
  const auto teams = pt::TeamListTeams();
  // Four positions are not clubs: 0 to 2 before them and the free agents after them. With 2 clubs
  // there are 6 items: the clubs are 3 and 4, and the free agents 5.
  const int items = static_cast<int>(teams.size()) + 4;
  // The fixed words are tested before the clubs, so a club abbreviated FA or ALL can be reached
  // only by its number or city.
  if (w == "FA" || w == "FREE AGENTS") return items - 1;
  if (w == "ALL") return 0;
  const auto& table = league::League().teams.TeamTable;
  // The number a user may type is the club's index in TeamTable, while the result is its place in
  // the list plus 3. Where two clubs share a city, the first in list order is taken; the
  // abbreviation or number tells them apart.
  for (std::size_t i = 0; i < teams.size(); ++i) {
    const auto& t = table[static_cast<std::size_t>(teams[i])];
    if (w == std::to_string(teams[i]) || w == platform::UCase(platform::Trim(t.Get(tm::Abbreviation))) ||
        w == platform::UCase(platform::Trim(t.Get(tm::City))))
      return static_cast<int>(i) + 3;
  }
  return -1;
}

// Builds the sorted grid the filter options ask for. On false, `problem` says why and `grid` has
// not been assigned. `printMax` may be null for callers that print no table.
bool GridFromArguments(const std::vector<std::string>& args, pt::Grid& grid, std::vector<std::string>& rest,
                       std::string& problem, std::string* printMax) {
  // Layout 0 and team 0 are real choices and serve as the defaults; set 0 only means that --set
  // was not given and is settled below.
  int layout = 0, set = 0, team = 0;
  // Slot 0 holds the command's own word and is skipped, so callers must keep something there.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps `i` past the value it takes, so the loop does not read it again as an option. A value
    // starting with "--" is taken too; at the end of the words the value is empty.
    auto value = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : std::string(); };
    if (a == "--layout") {
      const std::string v = value();
      layout = LayoutFromArgument(v);
      if (layout < 0) {
        problem = "no report layout is named '" + v + "'";
        return false;
      }
    } else if (a == "--set") {
      const std::string v = value();
      if (v == "real") set = 1;
      else if (v == "replay") set = 2;
      else {
        problem = "--set takes real or replay, not '" + v + "'";
        return false;
      }
    } else if (a == "--team") {
      const std::string v = value();
      team = TeamItemFromArgument(v);
      if (team < 0) {
        problem = "no club of the league is named '" + v + "' (a number, abbreviation, city or FA)";
        return false;
      }
    } else {
      // Unknown options land here as well as plain words; each caller must check `rest`, or a
      // mistyped option would pass unnoticed.
      rest.push_back(a);
    }
  }
  // A built-in layout starts on its own choices and the real set.
  const pt::LayoutChoices choices = pt::ChooseLayout(layout);
  // An explicit --set wins. Otherwise a built-in layout takes the real set, 1, and a layout
  // numbered kBuiltInLayouts or above takes the stored one.
  if (set == 0) set = layout < pt::kBuiltInLayouts ? 1 : pt::StoredStatSet();
  pt::Filters filters = pt::FiltersFor(layout, set, team);
  if (!ReadTable()) {
    problem = "the league's player file could not be read";
    return false;
  }
  grid = pt::DisplayData(filters);
  // A layout with sort order 0 is sorted with order 1.
  pt::SortGrid(grid, choices.sortColumn, choices.sortOrder == 0 ? 1 : choices.sortOrder);
  // The filter's value is an index into the list of print limits; clamping it to 0 through 8 keeps
  // an odd stored value inside that list.
  if (printMax) *printMax = pt::PrintMaxItems()[static_cast<std::size_t>(std::clamp(filters.printMax, 0, 8))];
  return true;
}

// Goes by the command word alone: a run without --yes that ends up changing nothing still counts
// as a writing one.
bool PlayerTableCommandWrites(const std::vector<std::string>& args) {
  if (args.empty()) return false;
  // "players --csv FILE" writes the file it is given alone, as a reader.
  return args[0] == "release-found" || args[0] == "delete-found" || args[0] == "zip-league" ||
         args[0] == "copy-league" || args[0] == "export-players";
}

// Takes --csv and its value out before the filters are read, since GridFromArguments would leave
// them in `rest` and the command would be refused. If --csv is given twice, the last file counts.
// `args` must hold at least the command word.
int PlayersCommand(const std::vector<std::string>& args) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < args.size(); ++i) words.push_back(args[i]);
  std::string csv;
  std::vector<std::string> filtered{words.front()};
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (words[i] == "--csv") {
      if (i + 1 >= words.size()) return Usage("players [--layout NAME] [--set real|replay] [--team CODE] [--csv FILE]");
      csv = words[++i];
    } else {
      filtered.push_back(words[i]);
    }
  }
  pt::Grid grid;
  std::vector<std::string> rest;
  std::string problem, printMax;
  if (!GridFromArguments(filtered, grid, rest, problem, &printMax)) {
    std::fprintf(stderr, "halvar-sim: players: %s\n", Out(problem).c_str());
    return 2;
  }
  if (!rest.empty()) return Usage("players [--layout NAME] [--set real|replay] [--team CODE] [--csv FILE]");
  // A file named in the Windows form the program prints is found through the drives.
  const platform::TypedPath typed = platform::PathFromCommandLine(csv);
  if (!typed.problem.empty()) {
    std::fprintf(stderr, "halvar-sim: players: --csv %s; nothing was written\n", typed.problem.c_str());
    return 2;
  }
  const std::string shown = platform::ShownPathOf(typed.host);
  if (!csv.empty()) {
    reports::ExportGrid e;
    e.Resize(grid.Rows(), grid.Cols());
    // The widths must be carried over, because the export tells a hidden column by its width of 0.
    for (int c = 0; c < grid.Cols(); ++c) e.ColWidth[static_cast<std::size_t>(c)] = grid.widths[static_cast<std::size_t>(c)];
    for (int r = 0; r < grid.Rows(); ++r)
      for (int c = 0; c < grid.Cols(); ++c) e.TextMatrix(r, c) = grid.Cell(r, c);
    // The hidden entry column (width 0) stays out of the file, as it does out
    // of the window's: the row number already tells the rows apart.
    const std::string text = reports::GridAsCsv(e, false);
    // The file given is the command's one write: what the start-up changed in
    // memory (the league's upkeep, the program folder's files) stays there.
    if (platform::ChangesHeldInMemory()) platform::EndHold(false);
    // The file is written before the table is printed, so a failed write ends the command with no
    // listing on standard output.
    if (!platform::WriteFileAtomically(typed.host, platform::Cp1252ToUtf8(text))) {
      std::fprintf(stderr, "halvar-sim: players: the file %s could not be written\n", shown.c_str());
      return 1;
    }
  }
  for (const std::string& line : pt::PrintLines(grid, printMax)) Print(line);
  if (grid.notAllDisplayed) Print(pt::kNotAllDisplayed);
  if (!csv.empty()) std::printf("CSV written to %s\n", shown.c_str());
  return 0;
}

// One body serves both commands; `release` selects the usage text, the kind of removal and the
// closing words.
int RemoveFoundCommand(const std::vector<std::string>& args, bool release) {
  const char* usage = release ? "release-found [--layout NAME] [--set real|replay] [--team CODE] --yes"
                              : "delete-found [--layout NAME] [--set real|replay] [--team CODE] --yes";
  pt::Grid grid;
  std::vector<std::string> rest;
  std::string problem;
  if (!GridFromArguments(args, grid, rest, problem)) {
    std::fprintf(stderr, "halvar-sim: %s: %s\n", args[0].c_str(), Out(problem).c_str());
    return 2;
  }
  // Apart from the filters, exactly one --yes is accepted: a second --yes or any other word gives
  // the usage, so a mistyped filter can't widen a removal to more players.
  const bool yes = rest.size() == 1 && rest[0] == "--yes";
  if (!rest.empty() && !yes) return Usage(usage);
  const auto kind = release ? pt::Removal::Release : pt::Removal::Delete;
  if (grid.Players() == 0) {
    std::fprintf(stderr, "halvar-sim: %s: No players found!\n", args[0].c_str());
    return 1;
  }
  if (!yes) {
    Print(pt::RemovalQuestion(kind, grid.Players()));
    // Starts at row 1, leaving out the heading row.
    for (int r = 1; r < grid.Rows(); ++r) Print("  " + grid.Cell(r, 1) + "  " + grid.Cell(r, 2));
    std::printf("Nothing was changed: add --yes to go ahead.\n");
    return 1;
  }
  if (!league::StartWriting()) return 1;
  const auto done = pt::RemoveFoundPlayers(kind, pt::ListedEntries(grid), std::time(nullptr));
  if (!done.done) {
    std::fprintf(stderr, "halvar-sim: %s: %s\n", args[0].c_str(), Out(done.message).c_str());
    return 1;
  }
  // Players left alone do not make the command fail: they are named on standard error, and the
  // exit code is still 0.
  for (const std::string& row : done.skipped)
    std::fprintf(stderr, "halvar-sim: %s: left as it was: %s\n", args[0].c_str(), Out(row).c_str());
  std::printf("%d players %s\nthe league as it was: %s\n", done.removed,
              release ? "released to the free agent pool" : "deleted", Out(done.backup.windowsPath).c_str());
  return 0;
}

// Unlike removal, copying and export, this needs no --yes for an ordinary run; it is asked for
// only when a zip of that name exists.
int ZipLeagueCommand(const std::vector<std::string>& args) {
  const char* usage = "zip-league [--games N|all] [--name FILE] [--yes]   (--yes replaces a zip of that name)";
  std::string name, games = "all";
  bool yes = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--yes") yes = true;
    else if (args[i] == "--name" && i + 1 < args.size()) name = platform::Utf8ToCp1252(args[++i]);
    else if (args[i] == "--games" && i + 1 < args.size()) games = args[++i];
    else return Usage(usage);
  }
  // The proposed name is built from the league name in the address book, so the book has to be
  // loaded first.
  league::LoadAddressBook();
  if (name.empty())
    name = ProposedZipName(league::League().records.AddressBook[1].Get(records::address_book::LeagueName), std::time(nullptr));
  if (const std::string refusal = ZipNameRefusal(name); !refusal.empty()) {
    std::fprintf(stderr, "halvar-sim: zip-league: %s\n", Out(refusal).c_str());
    return 2;
  }
  const auto played = ZipGames();
  int marked = static_cast<int>(played.size());
  if (games != "all") {
    char* end = nullptr;
    const long n = std::strtol(games.c_str(), &end, 10);
    // The whole word must be a number: for "3x" the parse stops at the x, and the usage is shown.
    // Negative counts are refused, while 0 is accepted and marks no game.
    if (games.empty() || *end != '\0' || n < 0) return Usage(usage);
    // A count above the games played means all of them: with 10 played, 12 marks 10 and 3 marks
    // the first 3 in the order ZipGames lists them.
    marked = static_cast<int>(std::min<long>(n, marked));
  }
  ZipChoices choices;
  for (int i = 0; i < marked; ++i) choices.markedGames.push_back(played[static_cast<std::size_t>(i)].number);
  const std::string file = ZipFileName(name);
  if (ZipExists(file) && !yes) {
    std::fprintf(stderr, "halvar-sim: zip-league: %s is already in the league folder; add --yes to replace it\n",
                 Out(file).c_str());
    return 1;
  }
  if (!league::StartWriting()) return 1;
  // `yes` is passed on as well, so the permission to replace reaches the writing step and not only
  // the check above.
  const ZipOutcome done = ZipLeague(choices, file, yes, std::time(nullptr));
  if (!done.written) {
    std::fprintf(stderr, "halvar-sim: zip-league: %s\n", Out(done.message).c_str());
    return 1;
  }
  Print(done.message);
  return 0;
}

int CopyLeagueCommand(const std::vector<std::string>& args) {
  std::vector<std::string> words;
  bool yes = false, playoff = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--yes") yes = true;
    else if (args[i] == "--playoff") playoff = true;
    else if (args[i].starts_with("--")) words.push_back("");
    else words.push_back(args[i]);
  }
  // An unknown option was stored as an empty word, so it fails here either way: alone it is the
  // one empty word, and beside a folder it makes two.
  if (words.size() != 1 || words[0].empty()) return Usage("copy-league FOLDER [--playoff] --yes   (FOLDER: a new folder's name in the seasons folder, or its path)");
  const std::string target = CopyTargetFolder(platform::Utf8ToCp1252(words[0]));
  if (const std::string refusal = CopyRefusal(target); !refusal.empty()) {
    std::fprintf(stderr, "halvar-sim: copy-league: %s\n", Out(refusal).c_str());
    return 2;
  }
  // Refused for what the league holds: a bracket with no club would make a league of none.
  if (const std::string refusal = playoff ? PlayoffCopyRefusal() : ""; !refusal.empty()) {
    std::fprintf(stderr, "halvar-sim: copy-league: %s\n", Out(refusal).c_str());
    return 1;
  }
  // The refusals above run first, so the preview appears only for a copy that passed them.
  if (!yes) {
    const auto files = CopiedFiles(playoff);
    std::printf("copy-league would copy the %zu files of %s into %s%s and make it the current league.\n", files.size(),
                Out(league::League().folders.LeagueFolder).c_str(), Out(target).c_str(),
                playoff ? ", without its box files, with its season statistics wiped and only the clubs of the playoff bracket" : "");
    std::printf("Nothing was changed: add --yes to go ahead.\n");
    return 1;
  }
  if (!league::StartWriting()) return 1;
  const CopyOutcome done = CopyLeague(target, playoff);
  if (!done.done) {
    std::fprintf(stderr, "halvar-sim: copy-league: %s\n", Out(done.message).c_str());
    return 1;
  }
  std::printf("%d files copied; the current league is now %s\n", done.files, Out(done.folder).c_str());
  return 0;
}

int ExportPlayersCommand(const std::vector<std::string>& args) {
  const std::string usage = std::string("export-players FOLDER ") + kFilterUsage + " --yes";
  // The folder must come directly after the command word; an option in its place gives the usage.
  if (args.size() < 2 || args[1].starts_with("--")) return Usage(usage.c_str());
  const std::string folder = ExportTargetFolder(platform::Utf8ToCp1252(args[1]));
  // Drops the folder but keeps the command word in slot 0, which GridFromArguments skips.
  // "export-players X --team FA --yes" becomes "export-players --team FA --yes", and --yes comes
  // back in `rest`.
  std::vector<std::string> filterArgs{args[0]};
  filterArgs.insert(filterArgs.end(), args.begin() + 2, args.end());
  pt::Grid grid;
  std::vector<std::string> rest;
  std::string problem;
  if (!GridFromArguments(filterArgs, grid, rest, problem)) {
    std::fprintf(stderr, "halvar-sim: export-players: %s\n", Out(problem).c_str());
    return 2;
  }
  const bool yes = rest.size() == 1 && rest[0] == "--yes";
  if (!rest.empty() && !yes) return Usage(usage.c_str());
  if (grid.Players() == 0) {
    std::fprintf(stderr, "halvar-sim: export-players: No players found!\n");
    return 1;
  }
  if (const std::string refusal = ExportRefusal(folder); !refusal.empty()) {
    std::fprintf(stderr, "halvar-sim: export-players: %s\n", Out(refusal).c_str());
    // The open league is refused for what it is, as its deletion is; a folder not there is a wrong value.
    return IsCurrentLeagueFolder(folder) ? 1 : 2;
  }
  if (!yes) {
    Print(ExportQuestion(grid.Players(), folder));
    std::printf("Nothing was changed: add --yes to go ahead.\n");
    return 1;
  }
  if (!league::StartWriting()) return 1;
  const ExportOutcome done = ExportPlayers(pt::ListedEntries(grid), folder);
  if (!done.done) {
    std::fprintf(stderr, "halvar-sim: export-players: %s\n", Out(done.message).c_str());
    return 1;
  }
  Print(done.message);
  return 0;
}

}  // namespace halvar::maintenance
