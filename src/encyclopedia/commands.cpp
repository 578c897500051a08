/*
 * Runs the encyclopedia commands of the command line. EncyclopediaCommand picks a function by the
 * second word; that function reads its options into a panel or option struct, finds the current
 * encyclopedia where it needs one, calls the search, book or build code, and prints the outcome.
 * InstallEncyclopediaCommand stands apart as a command of its own. Results go to standard output,
 * problems and progress to standard error. The exit code is 0 for success, 1 when the work failed
 * and 2 when the arguments were wrong.
 */
#include "encyclopedia/commands.h"

#include <algorithm>
#include <cstdio>

#include "encyclopedia/add_seasons.h"
#include "encyclopedia/careers.h"
#include "encyclopedia/files.h"
#include "encyclopedia/history.h"
#include "encyclopedia/record_books.h"
#include "encyclopedia/search.h"
#include "league/files/league_argument.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::encyclopedia {

namespace {

// Converted only at the moment of printing. Cp1252 has one byte a character, so lengths measured
// before this call are true column widths; after it an accented letter takes more than one byte.
std::string Out(const std::string& cp1252) { return platform::Cp1252ToUtf8(cp1252); }

// Returns the exit code for wrong arguments, so a caller can end with `return Usage();`.
int Usage() {
  std::fprintf(stderr, "usage: halvar-sim %s", EncyclopediaUsage());
  return 2;
}

// A grid as text columns: names left, figures right.
// A category's heading row ("------ Average ----"): a first cell of dashes
// alone. It is printed as it reads and sets no column's width.
bool HeadingRow(const std::vector<std::string>& row) {
  // PrintGrid prints the second cell of a heading row without looking, and this test is what
  // guarantees there is one.
  if (row.size() < 2) return false;
  const std::string first = platform::Trim(row[0]);
  // Every character must be a dash: "------" is a heading, "-5" and an empty cell are not.
  return !first.empty() && first.find_first_not_of('-') == std::string::npos;
}

// Goes over the rows twice, first for the widest trimmed cell of each column, then to print. A row
// may not have more cells than the grid has columns or widths, since both are indexed by cell
// without a check.
void PrintGrid(const ResultGrid& grid) {
  std::vector<std::size_t> width(static_cast<std::size_t>(grid.Cols()), 0);
  for (const auto& row : grid.cells)
    if (!HeadingRow(row))
      for (std::size_t c = 0; c < row.size(); ++c) width[c] = std::max(width[c], platform::Trim(row[c]).size());
  for (const auto& row : grid.cells) {
    if (HeadingRow(row)) {
      std::printf("%s\n", Out(platform::RTrim(platform::Trim(row[0]) + " " + platform::Trim(row[1]))).c_str());
      continue;
    }
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      // A column the grid gives no width is left out, and so is one that is blank in every
      // ordinary row. Neither leaves a gap in the line.
      if (grid.widths[c] == 0 || width[c] == 0) continue;
      const std::string cell = platform::Trim(row[c]);
      const std::string pad(width[c] - cell.size(), ' ');
      // The first two columns are padded on the right, the others on the left. In a column five
      // wide, "12" becomes three blanks, "12" and the parting blank.
      line += c == 0 || c == 1 ? cell + pad + " " : pad + cell + " ";
    }
    std::printf("%s\n", Out(platform::RTrim(line)).c_str());
  }
}

// The current encyclopedia as a command needs it: slot number, name and file paths, found once so
// that all steps of the command work on the same one.
struct Current {
  int slot = 1;
  std::string name;
  Paths paths;
};

// Tells the user itself when the name gives no usable paths, so callers just return 1 on an empty
// result.
std::optional<Current> CurrentOrSay() {
  Current c;
  c.slot = CurrentEncyclopedia();
  c.name = SlotName(c.slot);
  std::string problem;
  const auto paths = PathsOf(c.name, &problem);
  if (!paths) {
    std::fprintf(stderr, "halvar-sim: encyclopedia %d: %s\n", c.slot, Out(problem).c_str());
    return std::nullopt;
  }
  c.paths = *paths;
  return c;
}

// The window's minimum boxes by their option ("--min-ab"; "--max-era" the
// most earned runs a nine innings; "--min-fld-g" and "--min-fld-e" at --position).
std::string* MinimumBox(SearchPanel& p, const std::string& option) {
  // The pointers lead into the caller's panel and are good only as long as it lives. An unknown
  // option gives null, which Search uses to refuse it.
  const std::pair<const char*, std::string*> boxes[] = {
      {"--min-avg", &p.avg}, {"--max-era", &p.era}, {"--min-ab", &p.ab},     {"--min-h", &p.h},
      {"--min-2b", &p.d},    {"--min-3b", &p.t},    {"--min-hr", &p.hr},     {"--min-r", &p.r},
      {"--min-rbi", &p.rbi}, {"--min-bb", &p.bb},   {"--min-k", &p.k},       {"--min-sb", &p.sb},
      {"--min-g", &p.g},     {"--min-w", &p.win},   {"--min-l", &p.loss},    {"--min-sv", &p.save},
      {"--min-ip", &p.ip},   {"--min-cg", &p.cg},   {"--min-fld-g", &p.fldG}, {"--min-fld-e", &p.fldE}};
  for (const auto& [name, box] : boxes)
    if (option == name) return box;
  return nullptr;
}

int Search(const std::vector<std::string>& args) {
  SearchPanel panel;
  bool career = false, teams = false;
  // The first two arguments are the command and the verb, so options start at index 2.
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option that needs a value fails its test when it stands last, falls through the whole
    // chain and is refused at the end with the usage. A value is taken as it comes, even if it
    // begins with dashes.
    const bool hasValue = i + 1 < args.size();
    if (a == "--career") career = true;
    else if (a == "--teams") teams = true;
    else if (a == "--pitching") panel.report = ReportKind::Pitching;
    else if (a == "--fielding") panel.report = ReportKind::Fielding;
    else if (a == "--standings") panel.report = ReportKind::Team;
    else if (a == "--replay") panel.statSet = 2;
    else if (a == "--name" && hasValue) panel.last = args[++i];
    else if (a == "--first" && hasValue) panel.first = args[++i];
    else if (a == "--team" && hasValue) {
      // Up to four teams, as the window's four boxes take them.
      std::size_t k = 0;
      while (k < panel.abbreviations.size() && !panel.abbreviations[k].empty()) ++k;
      // The loop above stops at the first empty box, so the third --team fills index 2, and the
      // index equals the size only when all boxes are taken.
      if (k == panel.abbreviations.size()) {
        std::fprintf(stderr, "halvar-sim: encyclopedia search: at most four --team choices\n");
        return 2;
      }
      panel.abbreviations[k] = args[++i];
    } else if (a == "--from" && hasValue) panel.firstYear = args[++i];
    else if (a == "--to" && hasValue) panel.lastYear = args[++i];
    else if (a == "--position" && hasValue) {
      static const char* kPositions[] = {"ALL", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
      const std::string want = platform::UCase(args[++i]);
      // -1 marks "not found" until a name matches. The number stored is the place in the table:
      // "all" gives 0, "ss" gives 6, and a name outside the table stays at -1 and is refused.
      panel.position = -1;
      for (int k = 0; k < 10; ++k)
        if (want == kPositions[k]) panel.position = k;
      if (panel.position < 0) {
        std::fprintf(stderr, "halvar-sim: encyclopedia search: no position '%s' (All, P, C, 1B ... RF)\n", want.c_str());
        return 2;
      }
    } else if (std::string* box = MinimumBox(panel, a); box && hasValue) *box = args[++i];
    else {
      std::fprintf(stderr, "halvar-sim: encyclopedia search: '%s' is no choice of it\n", a.c_str());
      return Usage();
    }
  }
  // Tested after all arguments are read, so the order in which the options were typed makes no
  // difference. The same holds for --standings and --teams below.
  if (career && teams) {
    std::fprintf(stderr, "halvar-sim: encyclopedia search: --career and --teams exclude each other\n");
    return 2;
  }
  if (panel.report == ReportKind::Team && !teams) {
    std::fprintf(stderr, "halvar-sim: encyclopedia search: --standings lists team seasons (with --teams)\n");
    return 2;
  }
  const auto cur = CurrentOrSay();
  if (!cur) return 1;
  SearchResult result;
  if (career) {
    std::optional<std::string> bytes;
    // The career file is used only while the setup calls it current. Otherwise the careers are
    // summed in memory and not stored, because EncyclopediaCommandWrites counts a search as a
    // command that does not write.
    if (CareersCurrent(cur->slot)) {
      bytes = ReadFileBytes(cur->paths.careers);
    } else if (const auto players = ReadFileBytes(cur->paths.players)) {
      // Stale careers are summed afresh for this search; only a writing run keeps them.
      bytes = CareerFileBytes(BuildCareers(*players).lines);
      std::fprintf(stderr, "halvar-sim: the careers were summed afresh for this search ('encyclopedia careers' keeps them)\n");
    }
    // The last argument tells an unreadable file from an empty one, which would otherwise both
    // arrive as an empty string.
    result = CareerDisplay(bytes ? *bytes : std::string(), panel, bytes.has_value());
  } else if (teams) {
    const auto bytes = ReadFileBytes(cur->paths.teams);
    result = SeasonDisplayTeam(bytes ? *bytes : std::string(), panel, bytes.has_value());
  } else {
    const auto bytes = ReadFileBytes(cur->paths.players);
    result = SeasonDisplayPlayer(bytes ? *bytes : std::string(), panel, bytes.has_value());
  }
  std::printf("Encyclopedia: %s\n", Out(cur->name).c_str());
  PrintGrid(result.grid);
  std::printf("%s\n", platform::Trim(result.label).c_str());
  // The grid and label are printed even after a failed read; only the exit code differs, so a
  // script has to look at that.
  return result.readFailed ? 1 : 0;
}

// Shares its option style with Search, but --team here is a bare switch for the team book and
// takes no abbreviation.
int Records(const std::vector<std::string>& args) {
  SearchPanel panel;
  BookOptions o;
  bool team = false, career = false;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--team") team = true;
    else if (a == "--career") career = true;
    else if (a == "--replay") panel.statSet = 2;
    else if (a == "--leaders" && hasValue) o.leaders = o.fieldingLeaders = std::clamp(static_cast<int>(BoxValue(args[++i])), 1, 20);
    else if (a == "--name" && hasValue) panel.last = args[++i];
    else if (a == "--first" && hasValue) panel.first = args[++i];
    else if (a == "--from" && hasValue) panel.firstYear = args[++i];
    else if (a == "--to" && hasValue) panel.lastYear = args[++i];
    else {
      std::fprintf(stderr, "halvar-sim: encyclopedia records: '%s' is no choice of it\n", a.c_str());
      return Usage();
    }
  }
  // As in Search, the clash is looked for once all options are known and before any file is read.
  if (team && career) {
    std::fprintf(stderr, "halvar-sim: encyclopedia records: --team and --career exclude each other\n");
    return 2;
  }
  const auto cur = CurrentOrSay();
  if (!cur) return 1;
  RecordBook book;
  if (career) {
    std::optional<std::string> bytes;
    // Follows the same rule as the career search: the stored file while it is current, otherwise a
    // fresh sum that is not kept, here without a notice.
    if (CareersCurrent(cur->slot)) bytes = ReadFileBytes(cur->paths.careers);
    else if (const auto players = ReadFileBytes(cur->paths.players)) bytes = CareerFileBytes(BuildCareers(*players).lines);
    if (!bytes) {
      std::fprintf(stderr, "halvar-sim: the careers of %s could not be read\n", Out(cur->name).c_str());
      return 1;
    }
    book = CareerLeaders(*bytes, panel, o);
  } else {
    const auto teams = ReadFileBytes(cur->paths.teams);
    // The team book does not use player seasons, so an empty string stands in for them. That lets
    // the check below pass without reading the player file.
    const auto players = team ? std::optional<std::string>(std::string()) : ReadFileBytes(cur->paths.players);
    if (!teams || !players) {
      std::fprintf(stderr, "halvar-sim: the seasons of %s could not be read\n", Out(cur->name).c_str());
      return 1;
    }
    // The player book takes the team seasons as well as the players, which is why the team file is
    // read for both books.
    book = team ? TeamRecords(*teams, panel, o) : PlayerRecords(*players, *teams, panel, o);
  }
  std::printf("Encyclopedia: %s\n", Out(cur->name).c_str());
  for (const auto& grid : book.books) {
    PrintGrid(grid);
    std::printf("\n");
  }
  return 0;
}

// Works from the two season files alone. The career file is not opened; the heading just repeats
// whether the setup calls it current.
int ListYears() {
  const auto cur = CurrentOrSay();
  if (!cur) return 1;
  const auto players = ReadFileBytes(cur->paths.players);
  const auto teams = ReadFileBytes(cur->paths.teams);
  if (!players || !teams) {
    std::fprintf(stderr, "halvar-sim: the files of the encyclopedia %s could not be read\n", Out(cur->name).c_str());
    return 1;
  }
  std::printf("Encyclopedia %d: %s (careers %s)\n", cur->slot, Out(cur->name).c_str(),
              CareersCurrent(cur->slot) ? "current" : "to be built again");
  for (const auto& line : SeasonsIncludedList(CountSeasons(*players, *teams))) std::printf("%s\n", line.c_str());
  return 0;
}

// Folders and options may be mixed in any order. Every folder is resolved before AddSeasons is
// called, so one bad name ends the command with nothing added.
int Add(const std::vector<std::string>& args) {
  AddOptions options;
  bool again = false;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--empty-first") options.emptyFirst = true;
    else if (a == "--players-only") options.teams = false;
    else if (a == "--teams-only") options.players = false;
    else if (a == "--again") again = true;
    else if (a.starts_with("--")) {
      std::fprintf(stderr, "halvar-sim: encyclopedia add: '%s' is no choice of it\n", a.c_str());
      return Usage();
    } else {
      // A season folder in any form a FOLDER takes: the drive form, a path, or its name in the seasons folder.
      const league::LeagueArgument named = league::ResolveLeagueArgument(a);
      if (named.folder.empty()) {
        std::fprintf(stderr, "halvar-sim: encyclopedia add: %s\n", Out(named.problem).c_str());
        return 2;
      }
      options.folders.push_back(platform::HostPath(named.folder));
    }
  }
  // --players-only and --teams-only each switch the other kind off. Given together they leave
  // nothing to add, which ends in the usage like a missing folder.
  if (options.folders.empty() || (!options.players && !options.teams)) return Usage();
  // A command cannot stop to ask, so the answer is fixed beforehand: yes to every year and both
  // kinds with --again, otherwise no.
  options.confirmDuplicate = [again](SeasonKind, int) { return again; };
  const auto cur = CurrentOrSay();
  if (!cur) return 1;
  const AddResult r = AddSeasons(cur->slot, cur->paths, options);
  // The notes are printed before the outcome is tested, so the user learns of a kind stopped at a
  // duplicate whether the rest succeeded or not.
  for (const auto& note : r.notes) std::fprintf(stderr, "halvar-sim: %s (--again adds it all the same)\n", Out(note).c_str());
  if (!r.ok) {
    std::fprintf(stderr, "halvar-sim: %s\n", Out(r.message).c_str());
    return 1;
  }
  std::printf("%s %d player seasons and %d team seasons added to %s.\n", r.message.c_str(), r.players, r.teams,
              Out(cur->name).c_str());
  return 0;
}

// Makes an archive from the public database and leaves the current encyclopedia out of it, so no
// slot is looked up.
int BuildArchive(const std::vector<std::string>& args) {
  std::string pubdb, zip;
  int from = kHistoryFirstYear, to = kHistoryLastYear;
  bool quiet = false;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--pubdb" && hasValue) pubdb = args[++i];
    else if (a == "--from" && hasValue) from = static_cast<int>(BoxValue(args[++i]));
    else if (a == "--to" && hasValue) to = static_cast<int>(BoxValue(args[++i]));
    else if (a == "--quiet") quiet = true;
    else if (!a.starts_with("--") && zip.empty()) zip = a;
    else return Usage();
  }
  // One bare argument is accepted as the archive; a second one has already ended in the usage
  // above. Years that run backwards or start before the first history year are refused here,
  // before any building starts.
  if (pubdb.empty() || zip.empty() || from < kHistoryFirstYear || to < from) return Usage();
  // The archive named in the Windows form the program prints is written through the drives.
  const platform::TypedPath typed = platform::PathFromCommandLine(zip);
  if (!typed.problem.empty()) {
    std::fprintf(stderr, "halvar-sim: encyclopedia build: %s\n", typed.problem.c_str());
    return 2;
  }
  // Progress goes to standard error, so standard output carries just the closing summary even
  // without --quiet.
  const HistoryBuildResult r = BuildHistory(pubdb, typed.host, from, to, [quiet](const std::string& season) {
    if (!quiet) std::fprintf(stderr, "added %s\n", season.c_str());
  });
  if (!r.ok) {
    std::fprintf(stderr, "halvar-sim: encyclopedia build: %s\n", Out(r.error).c_str());
    return 1;
  }
  std::printf("%s: %d league-seasons, %d player seasons, %d team seasons\n", platform::ShownPathOf(typed.host).c_str(),
              r.leagueSeasons,
              r.playerSeasons, r.teamSeasons);
  return 0;
}

// Builds without asking whether the careers are already current, so it can also be used to force a
// new file. The count comes from `built`, which BuildCareerEnc fills only on success.
int RebuildCareers() {
  const auto cur = CurrentOrSay();
  if (!cur) return 1;
  std::string message;
  CareerBuild built;
  if (!BuildCareerEnc(cur->slot, cur->paths, &message, &built)) {
    std::fprintf(stderr, "halvar-sim: %s\n", Out(message).c_str());
    return 1;
  }
  std::printf("%s %zu careers.\n", message.c_str(), built.lines.size());
  return 0;
}

}  // namespace

// Usage prints this after "usage: halvar-sim ". The options are written out by hand here and
// parsed separately in each command function, so a new option has to be added in both places.
const char* EncyclopediaUsage() {
  return "  encyclopedia search [--career|--teams] [--pitching|--fielding|--standings] [--replay]\n"
         "               [--name TEXT] [--first TEXT] [--team ABBR]... (up to four) [--from Y] [--to Y]\n"
         "               [--position All|P|C|1B|2B|3B|SS|LF|CF|RF] [--max-era N]\n"
         "               [--min-avg|-ab|-h|-2b|-3b|-hr|-r|-rbi|-bb|-k|-sb|-g|-w|-l|-sv|-ip|-cg|-fld-g|-fld-e N]\n"
         "            the current encyclopedia's player seasons (team seasons with\n"
         "            --teams, careers with --career) as its window lists them\n"
         "  encyclopedia records [--team|--career] [--replay] [--leaders N] [--name TEXT] [--first TEXT]\n"
         "               [--from Y] [--to Y]\n"
         "            the single-season player record book (team seasons with --team,\n"
         "            career leaders with --career), N entries a category (5)\n"
         "  encyclopedia list\n"
         "            the years the current encyclopedia holds\n"
         "  encyclopedia add [--empty-first] [--players-only|--teams-only] [--again] FOLDER...\n"
         "            add league season folders (a year already there only with --again)\n"
         "  encyclopedia careers\n"
         "            build the current encyclopedia's career file again\n"
         "  encyclopedia build --pubdb DIR [--from Y] [--to Y] [--quiet] FILE.zip\n"
         "            the history: every league-season of the public database (1871 to\n"
         "            2024) imported apart from the seasons folder and packed\n"
         "  install-encyclopedia [--from FILE.zip] [NAME]\n"
         "            install the history (the bundled one) as encyclopedia NAME (History)\n"
         "            in a free slot, with its careers\n";
}

// Judges by the words alone, before anything is parsed, so a writing command with wrong options
// still counts as writing. A new verb that changes files must be listed here; "encyclopedia"
// without a verb counts as not writing.
bool EncyclopediaCommandWrites(const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "install-encyclopedia") return true;
  if (args.size() < 2 || args[0] != "encyclopedia") return false;
  return args[1] == "add" || args[1] == "careers" || args[1] == "build";
}

int EncyclopediaCommand(const std::vector<std::string>& args) {
  // A missing verb gets the full usage, an unknown one just the list of verbs further down. Both
  // return 2.
  if (args.size() < 2) return Usage();
  const std::string& verb = args[1];
  if (verb == "search") return Search(args);
  if (verb == "list") return ListYears();
  if (verb == "records") return Records(args);
  if (verb == "add") return Add(args);
  if (verb == "careers") return RebuildCareers();
  if (verb == "build") return BuildArchive(args);
  std::fprintf(stderr, "halvar-sim: encyclopedia: '%s' is none of search, records, list, add, careers, build\n", verb.c_str());
  return 2;
}

// The options start at index 1, because this command has no verb. `bundledHistory` is the archive
// used unless --from names another, and either one goes through the same path check.
int InstallEncyclopediaCommand(const std::vector<std::string>& args, const std::string& bundledHistory) {
  std::string name, archive = bundledHistory;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--from" && i + 1 < args.size()) archive = args[++i];
    else if (args[i].starts_with("--") || !name.empty()) return Usage();
    else name = args[i];
  }
  // An archive named in the Windows form the program prints is found through the drives.
  const platform::TypedPath typed = platform::PathFromCommandLine(archive);
  if (!typed.problem.empty()) {
    std::fprintf(stderr, "halvar-sim: install-encyclopedia: %s\n", typed.problem.c_str());
    return 2;
  }
  // A missing archive is reported before InstallHistory is called. It returns 1, not 2, since the
  // arguments themselves were well formed.
  if (!platform::FileExists(typed.host)) {
    std::fprintf(stderr, "halvar-sim: install-encyclopedia: no history archive %s\n",
                 platform::ShownPathOf(typed.host).c_str());
    return 1;
  }
  // The name may still be empty here when none was typed; it is passed on as it is, and choosing
  // one is left to InstallHistory.
  const InstallResult r = InstallHistory(typed.host, name);
  if (!r.ok) {
    std::fprintf(stderr, "halvar-sim: install-encyclopedia: %s\n", Out(r.message).c_str());
    return 1;
  }
  std::printf("%s %d careers.\n", Out(r.message).c_str(), r.careers);
  return 0;
}

}  // namespace halvar::encyclopedia
