// The developer tools' table and the headless command over it.
#include "devtools/devtool_registry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "devtools/career_catalog.h"
#include "devtools/career_slices.h"
#include "devtools/catalog_corrections.h"
#include "devtools/classic_decade.h"
#include "devtools/combined_free_agents.h"
#include "devtools/csv_reader.h"
#include "devtools/era_import.h"
#include "devtools/extrapolate_season.h"
#include "devtools/feeds/feed_tools.h"
#include "devtools/franchise_duplicates.h"
#include "devtools/devtool_tools.h"
#include "devtools/history_folders.h"
#include "devtools/history_people.h"
#include "devtools/tool_window.h"
#include "devtools/imports/day_game_list.h"
#include "devtools/imports/early_lineups.h"
#include "devtools/imports/historical_league.h"
#include "devtools/imports/park_update.h"
#include "devtools/imports/split_import.h"
#include "devtools/imports/schedule_builders.h"
#include "devtools/imports/season_schedules.h"
#include "devtools/season_import.h"
#include "devtools/league_player_tools.h"
#include "devtools/league_checks.h"
#include "devtools/what_if_season.h"
#include "league/files/run_access.h"
#include "platform/dialogs.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "platform/paths.h"
#include "platform/encoding.h"

namespace halvar::devtools {

namespace fs = std::filesystem;

// The result depends on --yes and on league::StartWriting(): a tool goes on only when the question
// was answered Yes and writing could begin. The base class sends titled and stop-sign questions
// here too, so --yes also answers the ones about changes that cannot be undone.
bool ConsoleDevtoolOutput::Ask(std::string_view question) {
  // Tool texts are held in code page 1252 and the console gets UTF-8, so the text is converted
  // once for both branches.
  const std::string q = platform::Cp1252ToUtf8(std::string(question));
  if (yes_) {
    std::printf("%s Yes (--yes)\n", q.c_str());
    // The tool writes once its question is answered Yes, and not before.
    return league::StartWriting();
  }
  // A headless run never waits for an answer: without --yes the answer is No.
  std::fprintf(stderr, "halvar-sim: devtool: \"%s\" was answered No; give --yes to run the tool\n", q.c_str());
  // The refusal goes to the error output, which keeps a tool's own messages on standard output
  // apart from it.
  return false;
}

namespace {
// A box's line breaks (a lone carriage return, or one before a line feed) are line ends on a console.
std::string ConsoleLines(std::string_view text) {
  // Example: "A\r\nB\rC\r\n" becomes "A\nB\nC". The pair gives one line end, the lone carriage
  // return gives one as well, and the trailing line end is dropped.
  std::string shown;
  const std::string utf8 = platform::Cp1252ToUtf8(std::string(text));
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // A carriage return is never copied. Before a line feed it adds nothing, because the next pass
    // copies that line feed; adding one here too would show a blank line between the two.
    if (utf8[i] != '\r') shown += utf8[i];
    else if (i + 1 == utf8.size() || utf8[i + 1] != '\n') shown += '\n';
  }
  while (!shown.empty() && shown.back() == '\n') shown.pop_back();
  // Callers print the text with a line end of their own, so none may be left here, or a blank line
  // would follow the message.
  return shown;
}
}  // namespace

// Warnings land here as well, since this class does not override Warning and the base form passes
// its text to Message.
void ConsoleDevtoolOutput::Message(std::string_view text) { std::printf("%s\n", ConsoleLines(text).c_str()); }

// Lines the window does not show: on the error output, apart from the boxes'.
void ConsoleDevtoolOutput::Note(std::string_view text) { std::fprintf(stderr, "%s\n", ConsoleLines(text).c_str()); }

// The lines come from the league's report file, so a tool must have finished writing it before
// calling this. Each is converted on its own and gets its line end from the format.
void ConsoleDevtoolOutput::ShowReport() {
  for (const std::string& line : season::ReadReportFile()) std::printf("%s\n", platform::Cp1252ToUtf8(line).c_str());
}

// The question is passed twice because it serves as both the box's text and its title.
bool DialogsDevtoolOutput::Ask(std::string_view question) { return platform::AskYesNo(question, question, false); }
// Without this override the base class would drop the title and fall back to the one-argument
// form, which puts the question in the title bar.
bool DialogsDevtoolOutput::Ask(std::string_view question, std::string_view title) {
  return platform::AskYesNo(question, title, false);
}
// The base form would ask through the plain yes/no box; this one goes to the irreversible variant,
// so the user can tell the two kinds of question apart.
bool DialogsDevtoolOutput::AskWithStop(std::string_view question, std::string_view title) {
  return platform::AskYesNoIrreversible(question, title, false);
}
void DialogsDevtoolOutput::Message(std::string_view text) { platform::ShowMessage(text); }
void DialogsDevtoolOutput::Warning(std::string_view text) { platform::ShowError(text); }
// The callback is optional and null by default, in which case the text is dropped. The context
// pointer is handed back untouched, and whoever built this object must keep it valid while a tool
// runs.
void DialogsDevtoolOutput::Progress(std::string_view text) {
  if (progress_) progress_(context_, text);
}
void DialogsDevtoolOutput::SetBusy(bool busy) { platform::CurrentDialogs().SetBusy(busy); }
void DialogsDevtoolOutput::ShowReport() {
  // The report call takes no arguments and the kind is set on the shared viewer state, so it must
  // be set before the call.
  reports::Viewer().ReportKind = "DATA";
  reports::StatReportXXX();
}

namespace {

// These captions fill the frame field of the table below. Tools that share a frame must use the
// same constant, so that their captions cannot drift apart.
constexpr const char* kOldSeasonFrame = "Old Season Update Tools";
constexpr const char* kClassicFrame = "Classic Decades";
constexpr const char* kNegroLeagueFrame = "Negro League Tools";
constexpr const char* kHistoryFrame = "History Collection";
// An empty caption marks the tools that belong to no captioned frame.
constexpr const char* kWindowFrame = "";
constexpr const char* kProjectionFrame = "Projection Tools";
constexpr const char* kToolColumn = "Tools";
constexpr const char* kLeagueChecksFrame = "League Checks";
// This caption and the next are taken from constants declared elsewhere, so the table follows when
// the wording there changes.
constexpr const char* kFeedsFrame = kFeedsFrameCaption;
constexpr const char* kHistoricalLeagueFrame = imports::kHistoricalLeagueWindowCaption;

}  // namespace

// The table is built on the first call and is const from then on, so pointers to its entries, such
// as those FindDevtool hands out, stay valid for the rest of the run. Each name must be unique,
// because the search stops at the first match, and none may be "list", which the command takes for
// itself before it looks up a tool.
const std::vector<Devtool>& Devtools() {
  // New tools add a line here, in the frame their button sits in.
  static const std::vector<Devtool> tools = {
      {"seamheads-splits", "SeamHeads Splits L/R", kOldSeasonFrame, imports::SeamheadsSplitsTool},
      {"reregister-player-ids", "Re-Register Player Id To Match The Team", kOldSeasonFrame, feeds::ReRegisterPlayerIdsTool},
      {"import-real-wins-losses", "Import Real Wins\\Losses", kOldSeasonFrame, tools::ImportRealWinsLosses},
      {"create-classic-decade", "Create Classic Decade", kClassicFrame, ClassicDecadeTool},
      {"player-spreadsheet", "Import Player Spreadsheet TEST", kNegroLeagueFrame, feeds::PlayerSpreadsheetTool},
      {"negro-league-tools", "Negro League Tools", kNegroLeagueFrame, imports::HistoricalLeagueToolsTool},
      {"lineup-text", "Daily Baseball Lineups\\LUF-year.txt", kFeedsFrame, feeds::LineupTextTool},
      {"clear-daily-lineups", "Clear All Daily Lineups", kFeedsFrame, feeds::ClearAllDailyLineupsTool},
      {"check-daily-lineups", "Check DAILY Lineups", kFeedsFrame, feeds::CheckDailyLineupsTool},
      {"create-saved-lineups", "Create Saved Lineups", kFeedsFrame, feeds::CreateSavedLineupsTool},
      {"correct-free-agent-base-team", "Correct Free Agent Base Team", kFeedsFrame, feeds::CorrectFreeAgentBaseTeamTool},
      {"correct-new-parks-issue", "Correction New Created Parks Issue", kFeedsFrame, feeds::CorrectNewlyCreatedParksTool},
      {"alt-z-misc-check", "Alt &Z Misc Check TOOL", kFeedsFrame, feeds::AltZMiscCheckTool},
      {"projection-setup", "Projection Setup - 3 Year Weighted - SEE BELOW FOR NEW ONE", kFeedsFrame,
       feeds::ProjectionSetupTool},
      {"new-year", "New Year Command (Age + 1)", kFeedsFrame, feeds::NewYearTool},
      {"projection-first-step", "PROJECTION 1st Step", kFeedsFrame, feeds::ProjectionFirstStepTool},
      {"correct-player-year",
       "Correct player YEAR and LEAGUE (Player year should be one higher than team)", kFeedsFrame, feeds::CorrectPlayerYearTool},
      {"ratings-import", "Import Ratings From Previous Season", kFeedsFrame, feeds::RatingsImportTool},
      {"transactions-text", "Transactions.txt", kFeedsFrame, feeds::TransactionsTextTool},
      {"old-season-transactions", "Old Season Transaction Import", kFeedsFrame, feeds::OldSeasonTransactionsTool},
      {"provider-transactions", "Stats Inc Transactions", kFeedsFrame, feeds::ProviderTransactionsTool},
      {"transactions-check", "Transactions Check Command", kFeedsFrame, feeds::TransactionsCheckTool},
      {"provider-schedule", "Build Sked From Stats Daily Lineups - Use This Before Daily Lineups!", kFeedsFrame,
       feeds::ProviderScheduleTool},
      {"provider-daily-lineups", "LOAD DAILYS - \"lineups_mlb.csv\"", kFeedsFrame, feeds::ProviderDailyLineupsTool},
      {"provider-season", "StatsIncConvertCommand - \"marnpelk_mlb.csv\"", kFeedsFrame, feeds::ProviderSeasonTool},
      {"check-dates", "Check For Guys With Fishy Dates", kFeedsFrame, feeds::CheckDatesTool},
      {"salary-height-weight", "Import STATS Salary, Height, Weight (XML)", kFeedsFrame, feeds::SalaryHeightWeightTool},
      {"mkdir-debut-folders", "1 - Mkdir Debut Sub-Folders", kHistoryFrame, tools::MakeHistoryFolders},
      {"history-people", "2 - DORVANE Build Data Base With Name, Birth, Bats, etc", kHistoryFrame, HistoryPeopleTool},
      {"history-catalog", "3 - Create BBPlayer-CATALOG in vantrel-data\\baseball with ZRQ seasons", kHistoryFrame,
       CareerCatalogTool},
      {"career-slices", "5 - Create BBPlayer-SLICE in vantrel-data\\baseball", kHistoryFrame, CareerSlicesTool},
      {"catalog-corrections", "4 - Catalog CORRECTIONS. Run this after creating catalog(above).", kHistoryFrame,
       CatalogCorrectionsTool},
      {"delete-duplicate-franchise-players",
       "Delete Lesser Valued Players From Franchise Set - PERFORMS ON CURRENT LEAGUE FOLDER!", kHistoryFrame,
       DeleteDuplicateFranchisePlayersTool},
      {"build-awards-notes", "Build Awards and HOF Text File for PlayerNotesCode", kWindowFrame,
       tools::BuildAwardNotes},
      {"import-era-data", "Import Baseball Era Data", kWindowFrame, tools::ImportEraTable},
      {"create-what-if", "Create What If Season or PROJECTION", kProjectionFrame, WhatIfSeasonTool},
      {"extrapolate-162", "162 Game Extrapolate", kProjectionFrame, ExtrapolateSeasonTool},
      {"spring-training", "Spring Training Adjustments, new teams, create guys, generate report", kProjectionFrame,
       feeds::SpringTrainingTool},
      {"build-hof", "Build HOF", kWindowFrame, tools::BuildHof},
      {"lr-breakdown", "Create L/R Breakdown For Entire League", kToolColumn, tools::LeftRightBreakdown},
      {"combined-free-agents", "Re-Calculate Combined Free Agents", kToolColumn, CombinedFreeAgentsTool},
      {"sacrifice-estimates", "Create SH and SF Stats - especially for projection", kToolColumn, SacrificeEstimatesTool},
      {"old-range-ratings", "Correct Old Season Range Ratings (change ACTIVE SEASON first", kToolColumn,
       OldRangeRatingsTool},
      {"import-season-tool", "Dorvane Season Import Tool", kToolColumn, tools::SeasonImportTool},
      {"original-schedule", "ORIGINAL Schedule ", kToolColumn, imports::OriginalScheduleTool},
      {"seamheads-dailys", "Seamheads Daily's + As-Played", kToolColumn, imports::SeamheadsDailysTool},
      {"projection-schedule", "Import Projection Schedule From Retrosheet", kToolColumn,
       imports::SixFieldScheduleTool},
      {"sked-builder", "SKED BUILDER", kToolColumn, imports::SkedBuilderTool},
      {"schedule-test", "Schedule Test", kToolColumn, imports::ScheduleTestTool},
      {"day-game-list", "Retrosheet Create Day Game List", kToolColumn, imports::CreateDayGameListTool},
      {"seamheads-parks", "Seamheads Park Tool", kToolColumn, imports::SeamheadsParkTool},
      {"export-franchise-all-stars", "Export Franchise All-Stars Teams", kLeagueChecksFrame,
       ExportFranchiseAllStarsTool},
      {"free-agent-park-cases", "List Free Agent Park Cases", kLeagueChecksFrame, FreeAgentParkCasesTool},
      {"repair-pitcher-splits", "Repair Pitcher Split Lines", kLeagueChecksFrame, RepairPitcherSplitsTool},
      {"roster-depth-report", "Check Roster Depth Report", kLeagueChecksFrame, RosterDepthReportTool},
      {"player-years-from-teams", "Set Player Years From Teams", kLeagueChecksFrame, PlayerYearsFromTeamsTool},
      {"negro-league-import", "Load All Data", kHistoricalLeagueFrame, imports::HistoricalLeagueImportTool},
      {"negro-league-pitching", "Correct Pitching", kHistoricalLeagueFrame, imports::HistoricalPitchingCorrectionTool},
      {"negro-league-switch-hitters", "Create Switch Hitter List", kHistoricalLeagueFrame,
       imports::HistoricalSwitchHitterListTool},
  };
  return tools;
}

// The match is on the whole name and is case-sensitive: "new-year" finds its tool, "New-Year" and
// "new" do not. The comparison is by content, not by pointer, as one side is a string_view.
const Devtool* FindDevtool(std::string_view name) {
  for (const Devtool& t : Devtools())
    if (name == t.name) return &t;
  // Null means no such tool; the caller has to test for it before running anything.
  return nullptr;
}

int RunDevtool(const Devtool& tool, const DevtoolSettings& settings, DevtoolOutput& output) {
  // The fixed folders are settings for one run: put back whatever the tool did.
  const std::string pubdb = PublicDatabaseFolder, history = HistorySeasonsFolder, packages = SeasonPackagesFolder,
                    era = EraDataFolder, schedules = ScheduleFolder, parkFiles = imports::ParkFilesFolder,
                    splits = imports::SplitsFolder, lineups = imports::LineupsFolder,
                    historical = imports::HistoricalLeagueFolder;
  // An empty setting means the option was not given, and the folder then keeps its present value
  // for this run.
  if (!settings.pubdb.empty()) PublicDatabaseFolder = settings.pubdb;
  if (!settings.history.empty()) HistorySeasonsFolder = settings.history;
  if (!settings.packages.empty()) SeasonPackagesFolder = settings.packages;
  if (!settings.era.empty()) EraDataFolder = settings.era;
  // The year is saved before the override below, or the value put back after the run would be the
  // override itself.
  const int retirement = RetirementYear;
  // Zero stands for "not given". DevtoolCommand accepts only 1880 to 2100, so a year from the
  // command line cannot be mistaken for it.
  if (settings.retirementYear) RetirementYear = settings.retirementYear;
  if (!settings.schedules.empty()) ScheduleFolder = settings.schedules;
  // One option sets four folders at once. They are still saved and put back one by one, since they
  // may differ from each other before the run.
  if (!settings.seamheads.empty())
    imports::ParkFilesFolder = imports::SplitsFolder = imports::LineupsFolder = imports::HistoricalLeagueFolder =
        settings.seamheads;
  // The feeds folder, the URL, the yes flag and the tool's words are not copied to any global
  // here; a tool reads them from the settings it is passed.
  const int status = tool.run(settings, output);
  // Everything overridden above is put back whether the tool reported success or a stop. A new
  // folder setting needs three steps in this function: save, override and put back.
  RetirementYear = retirement;
  PublicDatabaseFolder = pubdb;
  HistorySeasonsFolder = history;
  SeasonPackagesFolder = packages;
  EraDataFolder = era;
  ScheduleFolder = schedules;
  imports::ParkFilesFolder = parkFiles;
  imports::SplitsFolder = splits;
  imports::LineupsFolder = lineups;
  imports::HistoricalLeagueFolder = historical;
  return status;
}

// This text is written by hand and not derived from the parser, so an option added to
// DevtoolCommand has to be added here too.
std::string DevtoolUsage() {
  return "  devtool list\n"
         "  devtool NAME [--pubdb DIR] [--history DIR] [--packages DIR] [--era DIR] [--feeds DIR]\n"
         "               [--from URL] [--schedules DIR] [--seamheads DIR] [--retirement-year YEAR]\n"
         "               [--yes] [WORD]...\n"
         "            run one button of the developer tool window; --pubdb: the public\n"
         "            database's folder, --history: the history collection's seasons\n"
         "            folder, --packages: the season packages (BB<year>.zip, or\n"
         "            BB<year>MajorLeagues.zip as the season import zips it),\n"
         "            --era: the era input files (NL Batting.csv, ...), --feeds: the feed\n"
         "            tools' input folder, --from: a URL (http or https) a feed tool fetches\n"
         "            its input from instead (the schedule, park update, split and lineup\n"
         "            imports too; the split import two URLs, or a folder URL ending in /),\n"
         "            --schedules: the season schedule texts\n"
         "            (<year>SKED.TXT), --seamheads: the outside park, split, lineup and\n"
         "            league files, --retirement-year: the history collection's last\n"
         "            season (2019);\n"
         "            --yes answers the tool's question (without it, No)\n";
}

// This judges by the words alone and does not look the name up, so an unknown tool name also
// counts as writing. The bare command word does not, as it only prints the usage.
bool DevtoolCommandWrites(const std::vector<std::string>& args) {
  return args.size() > 1 && args[1] != "list";
}

// Returns 2 for a command line it cannot use, 0 for the list, and otherwise the tool's own status.
// The whole line is parsed before the tool starts, so a bad option late in the line still stops
// the run before the tool does anything.
int DevtoolCommand(const std::vector<std::string>& args) {
  if (args.size() < 2) {
    std::fprintf(stderr, "usage:\n%s", DevtoolUsage().c_str());
    return 2;
  }
  // Tested before the lookup, so the list needs no table entry; further words after it are
  // ignored.
  if (args[1] == "list") {
    for (const Devtool& t : Devtools())
      std::printf("%-36s %s\n", t.name, platform::Cp1252ToUtf8(t.label).c_str());
    return 0;
  }
  const Devtool* tool = FindDevtool(args[1]);
  if (!tool) {
    std::fprintf(stderr, "halvar-sim: devtool: no tool '%s' (devtool list names them)\n", args[1].c_str());
    return 2;
  }
  DevtoolSettings settings;
  // Parsing starts at 2 because args[0] is the command word and args[1] the tool's name. Options
  // and plain words may be mixed in any order.
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--yes") {
      settings.yes = true;
    } else if (a == "--retirement-year") {
      // A missing value and a word that is not a number both give 0, which the range test below
      // refuses, so one message covers both. For example "2015" passes, while "abc" becomes 0 and
      // stops.
      const int year = i + 1 < args.size() ? std::atoi(args[i + 1].c_str()) : 0;
      if (year < 1880 || year > 2100) {
        std::fprintf(stderr, "halvar-sim: devtool: --retirement-year needs a year from 1880 to 2100 after it\n");
        return 2;
      }
      settings.retirementYear = year;
      // Steps over the year, which would otherwise be taken on the next pass as one of the tool's
      // own words.
      ++i;
    } else if (a == "--from") {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "halvar-sim: devtool: --from needs a URL after it\n");
        return 2;
      }
      // The URL is taken as it stands; only its presence is checked here.
      settings.from = args[++i];
    } else if (a == "--pubdb" || a == "--history" || a == "--packages" || a == "--era" || a == "--feeds" ||
               a == "--schedules" || a == "--seamheads") {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "halvar-sim: devtool: %s needs a folder after it\n", a.c_str());
        return 2;
      }
      const std::string dir = args[++i];
      std::error_code ec;
      // The error_code form does not throw, so a path that cannot be examined is reported the same
      // way as one that is not a folder.
      if (!fs::is_directory(dir, ec)) {
        std::fprintf(stderr, "halvar-sim: devtool: %s: no folder %s\n", a.c_str(), dir.c_str());
        return 2;
      }
      // A host folder is reached through a drive letter of its own, as the tools name Windows paths.
      const struct {
        const char* option;
        const char* drive;
        // Points into the local settings, so the matching row can fill its field without a branch
        // for each option.
        std::string* setting;
      } folders[] = {{"--pubdb", "P:", &settings.pubdb},
                     {"--history", "H:", &settings.history},
                     {"--packages", "K:", &settings.packages},
                     {"--era", "J:", &settings.era},
                     {"--feeds", "F:", &settings.feeds},
                     {"--schedules", "Q:", &settings.schedules},
                     {"--seamheads", "S:", &settings.seamheads}};
      // The enclosing test admits just the seven names in this table, so one row matches. An
      // option added to that test needs a row here, or its folder would be silently dropped.
      for (const auto& f : folders) {
        if (a != f.option) continue;
        // The path is made absolute so that the mapping does not depend on the working directory
        // later. For example "--era data" maps J: to the full path of data, and the setting
        // becomes "J:\".
        platform::MapDrive(f.drive, fs::absolute(dir));
        *f.setting = std::string(f.drive) + "\\";
      }
    } else {
      // Whatever is not a known option goes to the tool in its original order, including an
      // unknown word that starts with dashes.
      settings.args.push_back(a);
    }
  }
  // The yes flag goes two ways: to this output, which answers Ask, and in the settings, where a
  // tool can read it directly.
  ConsoleDevtoolOutput output(settings.yes);
  return RunDevtool(*tool, settings, output);
}

}  // namespace halvar::devtools
