// halvar-sim: the headless program. Loads, plays and reports on leagues without a screen.
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devtools/box_commands.h"
#include "draft/draft_command.h"
#include "devtools/finder_commands.h"
#include "devtools/game_commands.h"
#include "devtools/saved_game_commands.h"
#include "devtools/season_import_commands.h"
#include "devtools/statcheck/check_command.h"
#include "encyclopedia/commands.h"
#include "encyclopedia/team_history.h"
#include "formulas/random.h"
#include "game/films.h"
#include "game/sound/speech_text.h"
#include "league/files/command_words.h"
#include "league/files/file_lengths.h"
#include "league/files/folders.h"
#include "league/files/slot_player.h"
#include "league/files/league_argument.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "league/loader/finish_roster_services.h"
#include "exchange/exchange_file.h"
#include "exchange/game_import.h"
#include "exchange/manager_import.h"
#include "exchange/synchronize.h"
#include "mail/mail_command.h"
#include "maintenance/park_commands.h"
#include "maintenance/player_table_commands.h"
#include "maintenance/reset_commands.h"
#include "maintenance/rules_command.h"
#include "maintenance/special_league_commands.h"
#include "league/files/startup.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/kept_check.h"
#include "platform/paths.h"
#include "season/autoplay/autoplay_command.h"
#include "season/playoffs/playoffs_command.h"
#include "season/schedule/schedule_command.h"
#include "league/files/parks.h"
#include "league/files/program_folder.h"
#include "league/files/run_access.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "opening/league_upkeep.h"
#include "opening/news_command.h"
#include "records/league_rules_record.h"
#include "records/park_record.h"
#include "records/team_record.h"
#include "reports/report_command.h"
#include "reports/box_search.h"
#include "rosters/card/card_sheet.h"
#include "reports/leaders/leaders_command.h"
#include "reports/leaders/league_reports.h"
#include "reports/leaders/team_reports.h"
#include "reports/leaders/web_pages.h"
#include "devtools/club_argument.h"
#include "devtools/devtool_registry.h"
#include "rosters/roster_form_print.h"
#include "rosters/transactions/club_commit.h"
#include "rosters/transactions/player_moves.h"
#include "rosters/transactions/trade.h"
#include "rosters/card/card_header.h"
#include "rosters/card/card_pages.h"
#include "rosters/tools/projection_update.h"
#include "rosters/tools/spreadsheet_columns.h"
#include "rosters/tools/spreadsheet_import.h"
#include "rosters/tools/tool_commands.h"
#include "engine/pitch/game_setup.h"
#include "league/files/schedule.h"

namespace {

using namespace halvar;

// What one run was asked for, filled by the loop in main and handed to StartUp and then to the
// command. args[0] is the command's name and the rest are its own words, so code that calls
// args.front() relies on main having refused an empty list with exit code 2. For "--seed 7 box
// last --pbp" args holds "box", "last", "--pbp" and seed holds 7.
struct Options {
  std::vector<std::string> args;  // what is left after the common options
  std::string league;             // --league: a league folder to switch to first
  std::optional<std::uint64_t> seed;  // --seed, when given
  bool leagueGiven = false;        // --league as given, not yet resolved to its drive form
};

// Names, folders and messages from the league files are in code page 1252, while this program
// prints UTF-8. Text from those files goes through here on its way to the terminal; text that is
// UTF-8 already must not, because its accented letters would be recoded a second time.
std::string Out(const std::string& cp1252) { return platform::Cp1252ToUtf8(cp1252); }

// Exit codes past the usage error: a league that could not be opened, and a run
// that found files damaged and left them as they were.
constexpr int kLeagueRefused = 4;
// Taken from the league code so that both agree on the number; main sets it last, over whatever
// the command itself returned.
constexpr int kFilesLeftDamaged = halvar::league::kExitFileLeftDamaged;
// A command that may write, refused because another run writes the league.
constexpr int kLeagueInUse = 5;

// The commands that may write the league or the setup, one per line; every
// other command only reads and writes nothing at all.
constexpr const char* kWritingCommands[] = {
    "autoplay",
    "play-game",
    "install-season",
    "import-season",
    "resume-game",
    "park-import",
    "trade",
    "release",
    "activate",
    "inactivate",
    "copy-player",
    "delete-player",
    "blank-sheet",
    "rollover",
    "reset-league",
    "move-team",
    "delete-league",
    "import-players",
    "website",
    "import-teams",
    "cards",  // the PDF file it is given
    "create-teams",
    "delete-teams",
    "export-games",
    "all-star",
    "model-league",
    "projection-update",
    "import-games",
    "synchronize",
    "import-manager",
    "send-test-mail",  // the mail settings file with --save
    "restore-program-file",
};

// Looks the name up letter for letter in the list above. A command that may write and is found
// neither here nor by the overload below runs as a reader: it takes no writing lock, and
// ChooseAccess holds its changes in memory instead of letting them reach the disk. A new writing
// command therefore has to be added in one of the two places.
bool MayWrite(const std::string& command) {
  for (const char* writing : kWritingCommands)
    if (command == writing) return true;
  return false;
}
// "rules" only prints; "rules set" writes the rules.
bool MayWrite(const Options& options) {
  // main refuses a command line with no command before this is asked, so front() has a word to
  // return.
  const std::string& command = options.args.front();
  // The listed names are settled first; the rest depend on the words that follow. "rules" alone
  // has one word and reads, while "rules set X=1" has three and counts as writing, as does
  // anything else after "rules". The encyclopedia and player table checks are not guarded by a
  // command name here, so they are asked about unrelated commands too and have to look at the
  // first word themselves.
  return MayWrite(command) || (command == "rules" && options.args.size() > 1) ||
         // The league folder's report file or the web site; not the file it is given.
         (command == "report" && halvar::reports::ReportCommandWrites(options.args)) ||
         (command == "league-report" && halvar::reports::leaders::LeagueReportCommandWrites(options.args)) ||
         (command == "schedule" && halvar::season::ScheduleCommandWrites(options.args)) ||
         (command == "playoffs" && halvar::season::PlayoffsCommandWrites(options.args)) ||
         halvar::encyclopedia::EncyclopediaCommandWrites(options.args) ||
         halvar::maintenance::PlayerTableCommandWrites(options.args) ||
         (command == "draft" && halvar::draft::DraftCommandWrites(options.args)) ||
         (command == "devtool" && halvar::devtools::DevtoolCommandWrites(options.args));
}

// Whether the data root has been set up (its program folder holds the data
// drive file): the first start of any command sets it up, and so writes.
bool DataRootSetUp() {
  // Used twice by ChooseAccess: to let a reading command run as a reader, and to decide whether a
  // writer's start-up changes are held. The path is in drive form and has to be turned into a host
  // path before the file system can be asked.
  return platform::FileExists(platform::HostPath(league::DataDriveFilePath()));
}

// A reader shares the league with its writer while it runs: its output to a
// pipe or a file is kept until it has let go, so a pipe read slowly (a pager)
// never keeps the writer waiting. A terminal gets its lines as they come.
void KeepOutputUntilTheEnd() {
  // A terminal keeps its usual buffering, so a long command shows its progress.
  if (::isatty(STDOUT_FILENO)) return;
  // 64 shifted left by 20 is 67,108,864 bytes. Output that fits stays in memory until stdout is
  // flushed; once a report is larger than that, the C library writes the full buffer out and goes
  // on.
  constexpr std::size_t kKept = std::size_t{64} << 20;
  // Never freed: written out at the exit, after the share is let go. Pages
  // not written are never taken from the system.
  static char* const kept = new char[kKept];
  // setvbuf must come before the first output to the stream, which is why this is called from
  // ChooseAccess and not later, when the start-up or the command may have printed. The buffer has
  // to outlive the flush at exit, so a local array would not do here.
  std::setvbuf(stdout, kept, _IOFBF, kKept);
}

// Takes the locks a writing command holds for its run, or holds a reading
// command's changes in memory. False after a message when another run writes.
bool ChooseAccess(const Options& options) {
  // Both halves are needed. "standings" on a data root that exists is a reader. The same command
  // on a fresh root falls through to the writer's branch, because the start-up then has to create
  // the setup on the disk and changes held in memory would lose it.
  if (!MayWrite(options) && DataRootSetUp()) {
    // The access is set before LoadProgramAtStartUp runs, so the start-up already works under it.
    // A reader takes neither of the locks below and so cannot be refused by them here.
    league::SetRunAccess(league::RunAccess::Reader);
    platform::HoldChangesInMemory();
    KeepOutputUntilTheEnd();
    return true;
  }
  // Set before the locks are asked for. EndStartUpHold reads it back later to tell a writer's run
  // from a reader's, since both may have changes held in memory at that point.
  league::SetRunAccess(league::RunAccess::Writer);
  // The league asked for first, so that a second writer of it is told so.
  const bool locked = (options.league.empty() || league::LockLeagueForRun(options.league)) &&
                      league::LockProgramFolderForRun(options.league);
  // Either lock can fail, and RunRefusal carries the text for the one that did. Nothing has been
  // loaded yet, so main can leave with kLeagueInUse and no file has been touched by this run.
  if (!locked) {
    std::fprintf(stderr, "halvar-sim: %s\n", Out(league::RunRefusal()).c_str());
    return false;
  }
  // The start-up's upkeep is held until it is known to have found no file
  // damaged; a posting cut off before is finished on the disk at once. The
  // first start, which sets the data root up, writes as it goes.
  if (DataRootSetUp()) platform::HoldChangesInMemory(true);
  return true;
}

// The commands that play the league's own games: one that found a file of
// it damaged at the start-up does not go on, and writes nothing.
bool PlaysTheLeague(const std::string& command) {
  // Asked by EndStartUpHold when the start-up found damage. A game played from a damaged file
  // would be posted into the league's results, so these stop, while a command such as "trade" is
  // let through to its own checks.
  return command == "autoplay" || command == "play-game" || command == "resume-game";
}

// The commands that write what they read from the league's files (a player
// record, a page of the web site, the season rebuilt from its games): from a
// damaged file they would write over whole records, or report figures that
// are not there.
bool BuildsFromTheLeague(const std::string& command) {
  // Kept apart from PlaysTheLeague because the message differs: these "write nothing" where the
  // others "play nothing". Both lead to the same refusal in EndStartUpHold.
  return command == "import-players" || command == "website" || command == "synchronize";
}

// The commands that write only a league they make (and the setup naming it
// the current one): the open league's upkeep waits for a run that uses it.
bool MakesAnotherLeague(const Options& options) {
  // The answer decides whether the start-up's held changes are dropped. Dropping is right only for
  // a command that leaves the open league alone; for any other writer the upkeep would be lost for
  // this run.
  const std::string& command = options.args.front();
  // "draft" counts only in its "new-league" form: "draft new-league" is true, while "draft" alone
  // or with another second word works on the open league and is false. The size test stands before
  // args[1] because "draft" may come with no second word.
  return command == "install-season" || command == "import-season" || command == "encyclopedia" ||
         command == "install-encyclopedia" || command == "all-star" || command == "model-league" ||
         (command == "draft" && options.args.size() > 1 && options.args[1] == "new-league");
}

// After the start-up of a command that may write: its upkeep kept back for
// the command to write once it has taken its arguments, or dropped (for a
// command that makes another league, or one that plays a league found
// damaged). False when the command must not go on.
bool EndStartUpHold(const Options& options) {
  // The order of the tests below matters. First come runs with nothing to settle, then commands
  // for another league, then an undamaged league, and what is left is a writer on a damaged
  // league. Example: "autoplay" with one damaged file passes the first three, has its upkeep
  // dropped, and returns false.
  const std::string& command = options.args.front();
  // A reader goes on with its changes still in memory, where they stay. A writer on its first
  // start has no hold, because ChooseAccess sets one only for a data root that was set up before
  // the run, and its start-up has already written to the disk.
  if (league::CurrentRunAccess() != league::RunAccess::Writer || !platform::ChangesHeldInMemory()) return true;
  // So a refused one leaves the open league as it was.
  if (MakesAnotherLeague(options)) {
    // This comes before the look at DamagedFiles, so damage in the open league does not stop a
    // command that makes another one. main still reports the damaged files after the command and
    // ends with their exit code.
    league::DropStartUpHold();
    return true;
  }
  // Every other writer takes its arguments first (league::StartWriting): one
  // refused for them writes nothing.
  if (league::League().files.DamagedFiles.empty()) {
    // The held changes are neither written nor lost here. They wait for the command's own
    // StartWriting call, made once its arguments have passed, and main settles what is left with
    // SettleStartUpWrites after the command returns.
    league::DeferStartUpWrites();
    return true;
  }
  // A league found damaged: its upkeep is dropped, and nothing of it is played.
  league::DropStartUpHold();
  // Returning false makes main use 1 as the command's result; since DamagedFiles is not empty, the
  // run then ends with kFilesLeftDamaged instead.
  if (PlaysTheLeague(command)) {
    std::fprintf(stderr, "halvar-sim: %s plays nothing while a file of the league is damaged\n", command.c_str());
    return false;
  }
  if (BuildsFromTheLeague(command)) {
    std::fprintf(stderr, "halvar-sim: %s writes nothing while a file of the league is damaged\n", command.c_str());
    return false;
  }
  // The remaining writers go on over a damaged league, but without the start-up's upkeep, which
  // was dropped above.
  return true;
}

// A file cut on a record boundary is whole to its loader: the others tell.
// An install or import makes another league and leaves the open one alone.
void CheckLengthsUnlessInstalling(const Options& options) {
  // Called from StartUp after the league has been switched and before its upkeep runs, so that a
  // file of the wrong length is known before the upkeep builds on it.
  const std::string& command = options.args.front();
  // A file cut in the middle of a record shows itself when it is loaded; one cut exactly between
  // two records does not, and only a comparison with the other files gives it away.
  if (command != "install-season" && command != "import-season") league::CheckLeagueFileLengths();
}

// The league named by --league, in the drive form the league files use, or
// false after a line naming what was wrong and what is taken. A bare folder
// name waits for the setup (`loaded`): the seasons folder is on its data drive.
bool ResolveLeague(Options& options, bool loaded) {
  // Called up to three times in a run: by main before the locks, then twice by StartUp, before and
  // after the program is loaded. leagueGiven is the shared state that says whether work is left. A
  // drive form or host path is settled by the first call and the later ones return here; a bare
  // NAME passes the first two untouched and is settled by the third.
  if (!options.leagueGiven) return true;
  // An empty name is refused at once; a bare folder name waits for the seasons folder.
  if (!loaded && !platform::Trim(options.league).empty() &&
      league::FormOfLeagueArgument(options.league) == league::LeagueArgumentForm::FolderName)
    return true;
  // Reached by an empty name, by a path or drive form at any time, and by a bare name once the
  // setup is loaded. An empty folder in the answer means refused, with the reason in problem.
  const league::LeagueArgument named = league::ResolveLeagueArgument(options.league);
  if (named.folder.empty()) {
    std::fprintf(stderr, "halvar-sim: --league: %s\n", Out(named.problem).c_str());
    return false;
  }
  // From here on the option holds the drive form, which is what SwitchLeague is given. Clearing
  // the flag keeps the next call from resolving that result again.
  options.league = named.folder;
  options.leagueGiven = false;
  return true;
}

// A program folder that could not be set up from the program's own data:
// nothing is loaded and the run ends.
constexpr int kProgramNotSetUp = 1;

// False when the league named by --league was refused, or the program folder
// could not be set up (`programSetUp` false): the command must not go on with
// whatever league was open before.
bool StartUp(Options& options, bool& programSetUp) {
  // The order here is fixed: settle what can be settled without the setup, load the program,
  // settle a bare folder name, switch the league, check file lengths, run the upkeep. A bare name
  // needs the data drive, which is known only after the load, and the checks must look at the
  // league asked for and not at the one open before.
  if (!ResolveLeague(options, false)) return false;
  const char* shipped = std::getenv("HALVAR_PROGRAM_DATA");
  // An HALVAR_PROGRAM_DATA that is set but empty counts as not set, and the folder fixed at build
  // time is used. The adjacent literals are joined by the compiler, so the macro has to be a
  // string literal with no slash at its end.
  programSetUp = league::LoadProgramAtStartUp(shipped && *shipped ? shipped : HALVAR_SOURCE_DATA "/program");
  // programSetUp is what lets main tell this failure, exit code 1, from a refused league, which
  // leaves it true and ends with 4 or 5.
  if (!programSetUp) return false;
  if (!ResolveLeague(options, true)) return false;
  // With no --league the test ends at empty() and the league that the load opened stays current.
  // SwitchLeague is called only for a named one, and its failure goes to the message at the end.
  if (options.league.empty() || league::SwitchLeague(options.league)) {
    CheckLengthsUnlessInstalling(options);
    // The league's stored upkeep, as the desktop program runs it when it opens one;
    // an install or import leaves the open league alone.
    const std::string& command = options.args.front();
    // Runs after the length check, and for a writer on an existing data root its writes are still
    // held in memory at this point. That is what allows EndStartUpHold to drop them when damage
    // turns up.
    if (command != "install-season" && command != "import-season") opening::RunLeagueUpkeep();
    return true;
  }
  // This says which league failed. If another run's lock was the cause, main adds the RunRefusal
  // text and returns kLeagueInUse instead of kLeagueRefused.
  std::fprintf(stderr, "halvar-sim: the league %s was not opened\n", Out(options.league).c_str());
  return false;
}

// Returns the usage exit code so that a caller can write "return RosterUsage();" and be done. The
// other usage functions here work the same way.
int RosterUsage() {
  std::fprintf(stderr, "usage: halvar-sim roster CLUB [--tab TAB] [--date M/D] [--report]   (TAB: an upper tab of the roster window, e.g. Batters, Pitchers, Status, Usage, Box, Manager, Team; --report: the tab's grid as the window's \"View/Print Roster\" report)\n");
  return 2;
}

// Goes to stderr, so a script that reads the card from stdout does not take the usage line for
// data.
int CardUsage() {
  std::fprintf(stderr,
               "usage: halvar-sim card TEAM PLAYER [--page batting|pitching|fielding|vs|logs|usage|history]\n");
  return 2;
}

// One page of a player's card, printed; reads the league and writes nothing.
int Card(const Options& o) {
  // The words that are not options, in order: the club, then the player. Options may stand before,
  // between or after them.
  std::vector<std::string> words;
  std::optional<halvar::rosters::card::CardTab> tab;
  // Starts at 1 because args[0] is the word "card" itself.
  for (std::size_t i = 1; i < o.args.size(); ++i) {
    const std::string& a = o.args[i];
    if (a == "--page") {
      if (i + 1 >= o.args.size()) return CardUsage();
      // The index moves onto the page name here, so the loop's own step then passes it and the
      // name is not taken for a club or player. An unknown name gives an empty tab and is refused
      // before any club is loaded.
      tab = halvar::rosters::card::TabFromName(o.args[++i]);
      if (!tab) {
        std::fprintf(stderr, "halvar-sim: card: no page '%s'\n", Out(o.args[i]).c_str());
        return 2;
      }
    } else if (a.starts_with("--")) {
      return CardUsage();
    } else {
      words.push_back(a);
    }
  }
  // A player's name of two words has to be quoted in the shell: "card NYA Joe Smith" gives three
  // words and ends here.
  if (words.size() != 2) return CardUsage();
  const int team = halvar::devtools::ClubFromArgument(words[0]);
  if (team == 0) {
    std::fprintf(stderr, "halvar-sim: card: %s\n", Out(halvar::devtools::NoClubMessage(words[0])).c_str());
    return 2;
  }
  // Puts the club into slot 1. The look-up, the two figure steps and the card source below read
  // the player from that slot, so this has to succeed first.
  if (!halvar::engine::LoadGameClub(1, team)) {
    std::fprintf(stderr, "halvar-sim: card: the club %d could not be loaded\n", team);
    return 1;
  }
  // Gives the player's index within slot 1, where 0 means not found. It takes a roster index as
  // well as a name, and the answer holds only while the same club stays loaded in the slot.
  const int player = halvar::devtools::FindPlayer(1, words[1]);
  if (player == 0) {
    std::fprintf(stderr, "halvar-sim: card: %s\n", halvar::devtools::NoPlayerMessage(1, team, words[1]).c_str());
    return 2;
  }
  halvar::league::LoadScores();
  // These two calls work on the player's entry in slot 1 and come before SourceOf, so that the
  // card is made from the figures as they stand afterwards.
  halvar::rosters::card::RecomputeOldPitcherTotals(halvar::league::SlotPlayer(1, player));
  halvar::rosters::card::EstimateSuspectSplits(halvar::league::SlotPlayer(1, player));
  const auto source = halvar::rosters::card::SourceOf(1, player, team);
  // value_or evaluates its argument in every case, so OpeningTab runs and source.record is
  // dereferenced even when --page was given. The record therefore has to be there for every card,
  // not only for one without a page.
  const auto page = tab.value_or(halvar::rosters::card::OpeningTab(*source.record));
  for (const auto& line : halvar::rosters::card::CardText(source, page)) std::printf("%s\n", Out(line).c_str());
  return 0;
}

// Covers a missing or unknown size, a missing file, a missing club and a stray word, so none of
// those needs a message of its own in Cards.
int CardsUsage() {
  std::fprintf(stderr, "usage: halvar-sim cards TEAM --size small|large --pdf FILE [--replay]\n");
  return 2;
}

// The club's player cards as the card printer lays them out, to a PDF file.
int Cards(const Options& o) {
  // All three start empty, and empty stands for "not given" in the check after the loop.
  std::string club, size, pdf;
  bool replay = false;
  for (std::size_t i = 1; i < o.args.size(); ++i) {
    const std::string& a = o.args[i];
    // The look ahead is part of the condition on purpose. With "--pdf" as the last word this
    // branch is not taken, the word falls through to the test for "--" below, and the usage is
    // printed without reading past the end of args.
    if ((a == "--size" || a == "--pdf") && i + 1 < o.args.size()) {
      (a == "--size" ? size : pdf) = o.args[++i];
    } else if (a == "--replay") {
      replay = true;
    } else if (a.starts_with("--") || !club.empty()) {
      // Taken for an unknown option and for a second club: in "cards NYA BOS" the word "BOS"
      // arrives when club is already filled.
      return CardsUsage();
    } else {
      club = a;
    }
  }
  // Size has no default, so a command without --size is refused like one with a wrong value. This
  // is settled before the path is looked at or the club is loaded.
  if (club.empty() || pdf.empty() || (size != "small" && size != "large")) return CardsUsage();
  // A file named in the Windows form the program prints is found through the drives.
  const halvar::platform::TypedPath typed = halvar::platform::PathFromCommandLine(pdf);
  // The file name is judged before the club, so a path that cannot be used ends the run before any
  // loading. The typed name may be in host or drive form; typed.host is what is opened, and shown
  // is what the messages print.
  if (!typed.problem.empty()) {
    std::fprintf(stderr, "halvar-sim: cards: --pdf %s; nothing was written\n", typed.problem.c_str());
    return 2;
  }
  const std::string shown = halvar::platform::ShownPathOf(typed.host);
  const int team = halvar::devtools::ClubFromArgument(club);
  if (team == 0) {
    std::fprintf(stderr, "halvar-sim: cards: %s\n", Out(halvar::devtools::NoClubMessage(club)).c_str());
    return 2;
  }
  // The cards below are gathered from slot 1, so this load has to come before CardPlayers.
  if (!halvar::engine::LoadGameClub(1, team)) {
    std::fprintf(stderr, "halvar-sim: cards: the club %d could not be loaded\n", team);
    return 1;
  }
  namespace card = halvar::rosters::card;
  std::vector<card::CardValues> cards;
  // The values are collected before drawing starts, since the painter takes the whole list at
  // once. The third argument chooses the set of figures: 2 with --replay, 1 without.
  for (int p : card::CardPlayers(1, team)) cards.push_back(card::CardValuesOf(1, p, replay ? 2 : 1, team));
  // Refused here so that a club with no players does not leave a PDF with no cards behind.
  if (cards.empty()) {
    std::fprintf(stderr, "halvar-sim: cards: the club %d has no players\n", team);
    return 1;
  }
  card::PdfCardPainter painter;
  const auto cardSize = size == "small" ? card::CardSize::Small : card::CardSize::Large;
  // Save is reached only if the drawing worked, because || stops at the first true side. Either
  // failure gives the same message and exit code 1.
  if (!card::DrawCards(painter, cardSize, cards) || !painter.Save(typed.host.string())) {
    std::fprintf(stderr, "halvar-sim: cards: %s could not be written\n", shown.c_str());
    return 1;
  }
  // The sheet count comes from the painter after drawing. It differs from the number of cards when
  // several share a sheet.
  std::printf("%zu cards on %d sheets: %s\n", cards.size(), painter.Sheets(), shown.c_str());
  return 0;
}

// The history tab's seasons as text: the shown columns, or why none is listed.
std::string TeamHistoryText(int team) {
  // Returns text in code page 1252, as the club history holds it; Roster converts the whole of it
  // when printing. It is built apart from the roster form because it is added beneath that form.
  const auto h = halvar::encyclopedia::TeamHistoryOfClub(team, halvar::encyclopedia::HistoryPage::General, false);
  std::string out = "\nTeam history\n";
  // A note means there are no seasons to list, so the headings and the all-time line are left out
  // as well.
  if (!h.note.empty()) return out + h.note + "\n";
  // Writes the titles and the rows alike, so both skip the same columns and stay in step. A width
  // of 0 marks a hidden column: widths 10, 0, 5 print the first and third cells. widths is indexed
  // by the cell's place, so it needs an entry for each cell in a line.
  auto line = [&](const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c)
      if (h.widths[c] > 0) out += halvar::platform::RTrim(cells[c]) + "  ";
    out += "\n";
  };
  line(h.titles);
  for (const auto& row : h.rows) line(row);
  return out + h.allTimeRecord + "\n";
}

// Fills one request from the words, lets PrintRoster make the whole text, and prints it in one go.
// Defaults for the tab and the date are those the request is born with, since they are set here
// only when given.
int Roster(const Options& o) {
  halvar::rosters::RosterPrintRequest request;
  std::string club;
  for (std::size_t i = 1; i < o.args.size(); ++i) {
    const std::string& a = o.args[i];
    // Checks both options that take a value before either is handled, so the branches below can
    // step to the next word without testing again.
    if ((a == "--tab" || a == "--date") && i + 1 >= o.args.size()) return RosterUsage();
    if (a == "--report") {
      request.report = true;
    } else if (a == "--tab") {
      request.tab = o.args[++i];
    } else if (a == "--date") {
      league::SeasonDay date;
      // An empty answer means that the day was understood and that date is filled; otherwise the
      // text says what was wrong. The option's name is passed along so the message can speak of
      // "--date".
      if (const std::string problem = league::SeasonDayProblem(a, o.args[++i], date); !problem.empty()) {
        std::fprintf(stderr, "halvar-sim: roster: %s\n", Out(problem).c_str());
        return 2;
      }
      request.month = date.month;
      request.day = date.day;
    } else if (a.starts_with("--") || !club.empty()) {
      // As in Cards, a second bare word is refused instead of replacing the first.
      return RosterUsage();
    } else {
      club = a;
    }
  }
  if (club.empty()) return RosterUsage();
  // Accepts a team number or a club code; 0 means no such club, which is a usage error and ends
  // with 2.
  request.team = halvar::devtools::ClubFromArgument(club);
  if (request.team == 0) {
    std::fprintf(stderr, "halvar-sim: roster: %s\n", Out(halvar::devtools::NoClubMessage(club)).c_str());
    return 2;
  }
  std::string error;
  const auto text = halvar::rosters::PrintRoster(request, error);
  // An empty result comes with its reason in error. It ends with 2, the code for a wrong value,
  // and nothing has been written to stdout by then.
  if (!text) {
    std::fprintf(stderr, "halvar-sim: roster: %s\n", Out(error).c_str());
    return 2;
  }
  std::printf("%s", halvar::platform::Cp1252ToUtf8(*text).c_str());
  // The tab's name is compared in capitals, so "--tab history" and "--tab History" both get the
  // seasons added. With --report the output is the tab's grid as a report and is left as it is.
  if (!request.report && halvar::platform::UCase(request.tab) == "HISTORY")
    std::printf("%s", halvar::platform::Cp1252ToUtf8(TeamHistoryText(request.team)).c_str());
  return 0;
}

// Prints what the start-up has already loaded and loads nothing itself. The unnamed parameter is
// there because the command table needs one signature for its functions.
int Summary(const Options&) {
  auto& lg = league::League();
  std::printf("Program folder: %s\n", Out(lg.folders.ProgramFolder).c_str());
  std::printf("Data drive:     %s (%s)\n", Out(lg.folders.DataDrive).c_str(),
              platform::DriveDirectory(lg.folders.DataDrive).c_str());
  std::printf("League folder:  %s\n", Out(lg.folders.LeagueFolder).c_str());

  int teams = 0;
  // TeamTable is counted from 1, so the club's number is its index and the loop runs to 80
  // inclusive. Free places may lie between clubs, so the loop skips them and does not stop at the
  // first.
  for (int n = 1; n <= 80; ++n) {
    const auto& team = lg.teams.TeamTable[n];
    std::string city = platform::Trim(team.Get(records::team::City));
    // A free place may have a city of blanks, which trims to nothing, or one that begins with a
    // zero byte, which a trim for blanks would leave. The empty test comes first, and the second
    // one then has a character to look at.
    if (city.empty() || city[0] == '\0') continue;
    // Counted while printing, so the total further down is the number of clubs listed and not the
    // highest place in use.
    ++teams;
    std::printf("  %2d  %-15s %-15s %4d  %3d-%-3d\n", n, Out(city).c_str(),
                Out(platform::Trim(team.Get(records::team::Nickname))).c_str(), team.Get(records::team::Year),
                team.Get(records::team::Wins), team.Get(records::team::Losses));
  }
  std::printf("Teams:          %d\n", teams);
  std::printf("Schedule:       %d games (%s)\n", lg.schedule.ScheduleCount, Out(lg.schedule.ScheduleFileName).c_str());
  std::printf("Season:         %d\n", lg.rules.LeagueRules.Get(records::league_rules::SeasonYear));
  int parks = 0;
  for (int p = 1; p <= league::kParkCount; ++p) {
    // Unused places of the table carry the placeholder name.
    const std::string name = platform::Trim(lg.parks.ParkTable[p].Get(records::park::ParkName));
    // The name is trimmed before it is compared, since the placeholder stands in a padded field
    // like any other name.
    if (!name.empty() && name != "No Name") ++parks;
  }
  std::printf("Parks:          %d\n", parks);
  return 0;
}

// Goes to stdout, so "--help" can be piped into a pager; main also prints it before it returns 2
// for a missing or unknown command.
void Usage() {
  // This is one printf format, so a percent sign meant as text has to be doubled. The three %s
  // near the end take the encyclopedia, draft and devtool help in the order of the arguments. The
  // strings behind the two c_str() calls live until printf has returned, which is long enough.
  std::printf(
      "usage: halvar-sim [--seed N] [--drive-root DIR] [--league FOLDER] <command>\n"
      "  FOLDER: a league folder in its drive form (C:\\vantrel-data\\baseball\\Seasons\\NAME),\n"
      "  as a path to it, or by the NAME of its folder in the seasons folder\n"
      "  FILE: a path, or a file in the drive form the commands print it in\n"
      "  TEAM, VISITOR, HOME: a club's team number or its code (NYA, in any case)\n"
      "commands:\n"
      "  summary   start up (creating the data root and setup on first start) and\n"
      "            print the program folder, the data drive and the current league:\n"
      "            its folder, clubs, schedule size, season and parks\n"
      "  standings print the current league's clubs by their replay won-lost, with\n"
      "            the games behind and the real won-lost\n"
      "  chances BATTING-TEAM BATTER PITCHING-TEAM PITCHER [--park N] [--inning I\n"
      "            --outs O --bases 13 --balls B --strikes S]: the chance grid of a\n"
      "            batter (name or roster index) against a pitcher of the league\n"
      "  matchup   the same words and [--draws N]: N plate appearances of the\n"
      "            match-up (seed with --seed) and the share of each result code\n"
      "  play-game VISITOR HOME [--seed N] [--pbp|--targets] [--watched | --manage home|visitor [--stop-after PLAYS]]\n"
      "            [--visitor-league FOLDER] [--home-league FOLDER]: an exhibition side's\n"
      "            club from another league folder, by its team number there;\n"
      "            [--park N] [--date M/D] [--day|--night]: where, when and at what time\n"
      "            play a game of two clubs with both sides managed\n"
      "            by the computer and print its line score (--pbp: and each play's\n"
      "            play-by-play lines; --targets: each line with its cue and the\n"
      "            animation targets it carries); its box is kept for 'box last'. With --watched\n"
      "            it is played as the game screen plays a watched computer game (the\n"
      "            same seed leaves the same box). With --manage\n"
      "            that side is the person's (the computer calls its plays), saved after\n"
      "            every play; --stop-after leaves it saved after that many plays\n"
      "  card TEAM PLAYER [--page batting|pitching|fielding|vs|logs|usage|history]\n"
      "            one page of a player's card (name or roster index): the header\n"
      "            and the page's grids; the player's main position picks batting\n"
      "            or pitching when no page is given\n"
      "  roster CLUB [--tab TAB] [--date M/D]\n"
      "            print a club's roster form as the window shows it: its count line,\n"
      "            one upper tab (Batters, Pitchers, Status, Usage, Box, Manager, Team, ...),\n"
      "            the lineup card and the charts, for the roster date\n"
      "  trade FROM PLACE TO [--zero-stats]\n"
      "            move a player (roster place or name) of club FROM to club TO in one\n"
      "            commit; --zero-stats starts him at no replay statistics there\n"
      "  release TEAM PLACE --yes\n"
      "            release a player (roster place or name) to the free agents\n"
      "  activate TEAM PLACE --yes | inactivate TEAM PLACE --yes\n"
      "            make a player (roster place or name) active or inactive\n"
      "  copy-player TEAM PLACE --yes | delete-player TEAM PLACE --yes\n"
      "            copy a player, as he was last saved, into the club's lowest free place\n"
      "            (his names marked (2)); delete one who has not played for the club\n"
      "  rollover [--year N] [--zero-records] [--preseason-injuries] [--opening-day-rosters] --yes\n"
      "            ready the league for a new season: replay statistics, results and injuries\n"
      "            cleared, after a copy into the Backups folder; without --yes, says what it would do\n"
      "  reset-league [--original-active] [--zero-stats] [--delete-injuries] [--pitcher-rest N]\n"
      "               [--clear-previous-teams] [--zero-records] [--zero-all-time-records] [--all-active]\n"
      "               [--preseason-injuries] [--opening-day-rosters] [--year N] --yes\n"
      "            the league reset, a flag for each of its options: the season-start active\n"
      "            status, replay statistics zeroed (saved games and films deleted), injuries\n"
      "            healed, the pitchers rested N days (0 to 5), previous clubs cleared, the\n"
      "            league's and the all-time record books emptied, every player active,\n"
      "            pre-season injuries drawn, opening-day rosters, the season year; every reset\n"
      "            empties the top performances, ticker, injury history and leaders; a backup\n"
      "            first; without --yes, says what it would do\n"
      "  move-team FROM TO --yes\n"
      "            move a club (place, city or abbreviation) to the free place TO, with its\n"
      "            schedule, scores, players, brackets, draft order, won-lost history and\n"
      "            box files, in one commit\n"
      "  delete-league FOLDER --yes\n"
      "            delete a league folder of the seasons folder (not the open one), file by\n"
      "            file, after a copy into the Backups folder\n"
      "  import-teams FOLDER CLUB... --yes\n"
      "            copy clubs (place, city, abbreviation or all) of another league folder into\n"
      "            the lowest free places, their players appended; a backup first\n"
      "  saved-games\n"
      "            the league's saved games\n"
      "  resume-game NAME [--stop-after PLAYS] [--pbp]\n"
      "            resume a saved game and play it on, saving after every play\n"
      "  box N|last [--pbp] [--scorecard] [--recap]\n"
      "            the box score of the league's posted game N (or of the last\n"
      "            game played), or its play-by-play, scorecard and recap, each\n"
      "            asked for in turn\n"
      "  games [--oldest]\n"
      "            the league's posted games, one line each with its number (the\n"
      "            N of box), newest first\n"
      "  gamelog TEAM [PLAYER [--pitching] [--oldest] [--playoffs] [--no-regular]\n"
      "            [--from M/D] [--to M/D] [--filter KEY=N]... [--sort COLUMN]]\n"
      "            a player's batting (or pitching) game log with running totals;\n"
      "            with no player, the club's players\n"
      "  versus TEAM TEAM [TEAM...] [--include TEAM]\n"
      "            the games between the clubs, the season series and each pair's sums\n"
      "  versus-table\n"
      "            the head-to-head won-lost table of all active clubs\n"
      "  autoplay [--days N | --through M/D | --month | --season] [--seed N] [--playoffs]\n"
      "            play that stretch of the current league's schedule with nothing\n"
      "            shown (from the earliest unplayed date; --days 1 when none is\n"
      "            given) and print the standings and leaders; Ctrl-C posts the game\n"
      "            in hand, saves and stops, and the next run goes on from there;\n"
      "            --playoffs: then every paired playoff series, after the season too\n"
      "  install-season YEAR [LEAGUE] [--replace]\n"
      "            install a bundled season (1927, 1968, 2019) into the data root's\n"
      "            seasons folder and print its league folder: with no league the\n"
      "            whole season, both leagues in one folder; NL or AL alone. A\n"
      "            league there is kept beside it (.old-N); one that has played\n"
      "            games is left as it is unless --replace is given\n"
      "  install-season --package FILE --yes\n"
      "            install a season package chosen (a zip of a league folder's files)\n"
      "            as the league folder of its name, then the current league; a league\n"
      "            there is backed up first\n"
      "  check [--figures [NL|AL]]\n"
      "            the league statistics check of the current league: real and\n"
      "            replay figures side by side, printed (nothing is written);\n"
      "            --figures prints only the league rates,\n"
      "            pitcher usage and club records, one \"name real replay\" a line\n"
      "            (NL or AL: of that league's players and clubs alone)\n"
      "  report NAME [--html] [--to FILE] | report --list\n"
      "            write a league report of Reports > League to the league folder's\n"
      "            report file (--html: its HTML form; --to: to FILE instead) and\n"
      "            print where; 'report website' builds the league web site; an\n"
      "            unknown NAME or --list lists the names\n"
      "  news [--view recent|headlines|upcoming] [--standings 1|2] [--page NAME] [--labels]\n"
      "            the opening page as text: the standings (page 2 of a league of\n"
      "            more than 40 clubs with --standings 2) and the games grid in the\n"
      "            view chosen (without --view, the one the setup chose last);\n"
      "            --page: a snapshot page in place of the games (Snapshot, Leaders,\n"
      "            ..., Playoffs, or a club's entry); --labels: each placed label,\n"
      "            its place, colours and link\n"
      "  rules [set NAME=VALUE...]\n"
      "            the league's rules by the rules window's settings (NAME=VALUE,\n"
      "            what it means); 'set' changes the named ones and saves them\n"
      "            (a list takes its choice's number from 0, a check box 0 or 1,\n"
      "            a check list the rows to tick, QuickSetupCommand=1..5 a preset)\n"
      "  film [NAME]\n"
      "            the export of the league's game film NAME (as View/Print/Export\n"
      "            writes it); with no NAME the league's films are listed\n"
      "  park N [--year Y]\n"
      "            park N (1 to 1000) as the ballpark editor shows it, its factors\n"
      "            of season Y (its last season without --year)\n"
      "  park-import FOLDER [--layouts] [--photos] [--info] [--factors Y1-Y2]\n"
      "            take park layouts, photo assignments, general information or\n"
      "            the factors of seasons Y1 to Y2 over from a previous edition's\n"
      "            program folder; checked whole before anything is replaced\n"
      "  import-season [--pubdb DIR] [--schedules DIR] [--gamelogs DIR] [--no-schedule] [--replace] [YEAR LEAGUE]...\n"
      "            build season folders from the public baseball database and the\n"
      "            historical schedules (no season named: the import tool's fourteen);\n"
      "            YEAR BOTH joins that year's NL and AL folders into the whole season;\n"
      "            a season with no schedule file is built only with --no-schedule;\n"
      "            the season's game log (GLyyyy.TXT in --gamelogs) dates the stints\n"
      "            of a player who changed clubs, who is otherwise with each all season;\n"
      "            a league with played games is left as it is unless --replace is\n"
      "            given, which keeps it beside the new one (<folder>.old-N)\n"
      "  speech-text TEXT...\n"
      "            the words the narrator says for TEXT, with the pronunciation\n"
      "            table of the sounds folder\n"
      "  player-search NAME [--first FIRST] [--min-games N] [--min-pitched N] [--position P]\n"
      "            the league's players whose last name begins with NAME (LAST,FIRST:\n"
      "            both names), with at least N real games (pitched), who played P\n"
      "  roster-analysis\n"
      "            each active club's roster by its players' real figures: starters,\n"
      "            relievers, players and games at each position, age and payroll\n"
      "  blank-sheet FILE [COLUMN...]\n"
      "            write a player spreadsheet holding only its header line: Name-First,\n"
      "            Name-Last and the COLUMNs named (Bat-AB, Field-G-SS, ...); FILE in the\n"
      "            league folder unless a path, .csv added when it has no extension\n"
      "  import-players FILE [--replay]\n"
      "            import a player spreadsheet (FILE in the league folder unless a path)\n"
      "            into the real figures (--replay: the replay figures): the whole file\n"
      "            is checked first, then written in one commit\n"
      "  projection-update FILE [--rebuild-charts]\n"
      "            merge an update file of player records (FILE in the league folder\n"
      "            unless a path): ratings and real figures refreshed, moved and new\n"
      "            players placed; --rebuild-charts builds every club's depth charts\n"
      "            again; the file is checked whole first, then written in one commit\n"
      "  playoffs show [BLOCK] | seed BLOCK --top T... [--bottom T...] |\n"
      "           pair BLOCK [--rounds G,G,G,G] | play [BLOCK] | clear --yes\n"
      "            the playoff blocks (1 to 4, 5 the finals): shown; seeded with clubs\n"
      "            by number, code or city; series of G games a round and paired;\n"
      "            every paired series played to a champion as \"Auto\" plays it (each\n"
      "            game on its planned date or the day after both clubs' last game);\n"
      "            cleared: every block's series, results and dates (the seeds stay),\n"
      "            the playoff games after the last league game taken out of the scores\n"
      "            (autoplay --playoffs plays them after the stretch)\n"
      "  schedule import FILE | export FILE | build [--start M/D] [--games N]\n"
      "            replace the unplayed games with a CSV or text file's (month, day,\n"
      "            D/N, visiting city, home city; a bad game refuses the whole file),\n"
      "            write the schedule as CSV, or build a season of series from the\n"
      "            date (the schedule's first without --start) with N games a club\n"
      "            (the schedule's without --games); posted games are kept, and the\n"
      "            new games start after the last of them (without --start, the day\n"
      "            after it);\n"
      "            build [--series L=T,D,I]... [--same-league] [--all-star] sets the\n"
      "            computer scheduler's choices: T home series of L games a club, D of\n"
      "            them divisional and I interleague\n"
      "  schedule develop [--start M/D] [--home N] [--round-robins R3,R4] [--interleague]\n"
      "            the developer scheduler: N three-game home series a club, R3 and R4\n"
      "            division round robins of 3 and 4 games, the rest against other\n"
      "            divisions; a build or develop plan short of the season's games is\n"
      "            saved only with --approve\n"
      "  schedule simple [--games N] [--divisional R] [--other-division R] [--fill div,intra,inter]\n"
      "            the simple scheduler: three-game series, R home series a\n"
      "            divisional (other-division) opponent, the rest filled by kind;\n"
      "            its breakdown by club is printed and written as the report file QVT.txt\n"
      "  players [--layout NAME] [--set real|replay] [--team CODE] [--csv FILE]\n"
      "            the league player table in a report layout (number or name), as\n"
      "            View/Print writes it; --csv also writes the grid as a CSV file\n"
      "  release-found | delete-found [--layout NAME] [--set S] [--team CODE] --yes\n"
      "            the players the table lists released to the free agents (deleted):\n"
      "            their team values, and their places on their clubs' rosters and daily\n"
      "            lineups emptied, after a copy into the Backups folder\n"
      "  zip-league [--games N|all] [--name FILE] [--yes]\n"
      "            zip the league's files and every played game's box and film files\n"
      "            (--games N: the N newest games') into the league folder (--yes\n"
      "            replaces a zip of that name)\n"
      "  all-star [--to FOLDER] [--yes]\n"
      "            the all-star voting of each league of a folder holding both made into\n"
      "            a new league of two clubs (the league's \"All Star Teams\" folder\n"
      "            without --to), then the current league; --yes writes into a folder\n"
      "            holding files\n"
      "  model-league --new FOLDER --from FOLDER [--old FOLDER] [--yes]\n"
      "            the league (--old: another) one season later in a new folder, each\n"
      "            player taken from the newer data of the league folder --from, then\n"
      "            the current league; --yes writes into a folder holding files\n"
      "  copy-league FOLDER [--playoff] --yes\n"
      "            copy the league into a new folder and open it there (--playoff: no box\n"
      "            files, the season's statistics and scores wiped, its game films kept,\n"
      "            only the clubs of playoff bracket 1's series)\n"
      "  export-players FOLDER [--layout NAME] [--set S] [--team CODE] --yes\n"
      "            the players the table lists added to another season's player file as\n"
      "            free agents, each player once (not into the current league's own)\n"
      "  boxsearch ITEM=MIN... [--all-minimums] [--view batting|pitching|fielding] [...]\n"
      "            search every posted game's box for lines (or games, with a\n"
      "            Team- or Both- item) that meet one or more of the items, or all\n"
      "            of them; prints the result rows ('boxsearch' alone lists the items)\n"
      "  cards TEAM --size small|large --pdf FILE\n"
      "            print the club's player cards to a PDF file\n"
      "  leaders [--set real|replay] [--team N] [--custom N] [--dates M/D-M/D]\n"
      "            the leader boards (batting, pitching, fielding by position) with the\n"
      "            counts the leader board window keeps; N of --team the club filter's\n"
      "            entry (0 all teams, 1 and 2 the leagues, 3 to 10 the divisions);\n"
      "            --custom: custom leader report N (0 to 50); --dates: the leaders of\n"
      "            the games of that range, summed from their box files; writes nothing\n"
      "  team-report TEAM|all [--set real|replay|playoffs] [--pitchers] [--kinds K,...] [--csv KIND]\n"
      "            the club's batting, pitching and fielding reports (TEAM its number,\n"
      "            code or city, or every club; --pitchers lists the pitchers' batting;\n"
      "            --kinds roster,batting,pitching,batting-lr,pitching-lr,value,fielding,\n"
      "            batting-rvr,pitching-rvr as View/Print writes them; --csv one batting\n"
      "            kind as CSV); writes nothing\n"
      "  league-report standings|batting|pitching|fielding|allstar|injuries|quick [--set real|replay]\n"
      "            [--playoffs] [--team N] [--leagues 1,2,3] [--sections S,...] [--date M/D]\n"
      "            the standings report (--date: as it stood at the end of that day),\n"
      "            a line per club of its batting, pitching or fielding totals\n"
      "            (--playoffs: of the playoff lines; --team as for leaders), the all-star voting, the injured players or the quick\n"
      "            league report (--leagues 1 the first, 2 the second, 3 both combined;\n"
      "            --sections standings,scores,rankings,leaders,boxes); standings and quick\n"
      "            first set to 0 the manager file's standings counters of a club without a game\n"
      "            or with one out of range, so another run writing the league refuses them;\n"
      "            the others write nothing\n"
      "  website   the league web site in the folder WEBSITE (as report website):\n"
      "            home page, record book, box scores, a page per club, team charts,\n"
      "            batting and pitching leaders\n"
      "  create-teams DIVISION=COUNT... --yes\n"
      "            new clubs in the lowest free places of divisions 1 to 8; a backup first\n"
      "  delete-teams CLUB... --yes\n"
      "            clubs (place, city or abbreviation) that have played no game leave the\n"
      "            league with their players and scheduled games; a backup first\n"
      "  export-games FILE [--games N,N...]\n"
      "            the played games (or those numbered) into the game exchange file\n"
      "            FILE (.BBX added) in the league folder, in calendar order\n"
      "  import-games FILE...\n"
      "            the games of game exchange files (.BBX, or a zip of them) posted into\n"
      "            the league, each file checked whole and posted in one commit; a file\n"
      "            whose games are all in is deleted\n"
      "  synchronize\n"
      "            the season's statistics rebuilt in calendar order: every played game\n"
      "            exported, the statistics reset and the games imported again, on a copy\n"
      "            of the league folder that takes its place at the end\n"
      "  import-manager FILE [--yes]\n"
      "            a club's manager file (.MAN) into its club's manager settings (without\n"
      "            --yes the club is named and nothing changes); the file is deleted\n"
      "            once they are saved\n"
      "  send-test-mail ADDRESS [--server HOST] [--port N] [--security tls|starttls]\n"
      "                 [--user NAME] [--from ADDRESS] [--authorities FILE] [--save]\n"
      "            one mail through the league mail settings (or those given), always\n"
      "            under TLS with the server's certificate checked; the password is read\n"
      "            from the input and never stored; --save keeps settings that worked\n"
      "  restore-program-file NAME\n"
      "            put the program's own copy of one of the program folder's files back\n"
      "            (Baseball-Era.dat, PARKS, BasePbp.BBp, ...), the file as it was kept\n"
      "            beside it, dated\n"
      "%s"
      "  %s"
      "%s"
      "exit codes: 0 done, 1 the command failed, 2 usage, 3 a damaged file was\n"
      "            left as it is, 4 the league named by --league was not opened,\n"
      "            5 another run is writing the league (a command that may write\n"
      "            is refused at once; the reading commands write nothing at all),\n"
      "            70 a kept value differed from its fresh one (HALVAR_CHECK_KEPT=1\n"
      "            checks every value kept for speed against a fresh one),\n"
      "            130 interrupted (autoplay posts the game in hand first)\n",
      halvar::encyclopedia::EncyclopediaUsage(), halvar::draft::DraftUsage().c_str(),
      halvar::devtools::DevtoolUsage().c_str());
}

// The shipped history archive: beside the program data the run uses.
std::string BundledHistory() {
  // Reads the same variable, with the same fallback, as StartUp does, so the archive belongs to
  // the program data that was loaded.
  const char* shipped = std::getenv("HALVAR_PROGRAM_DATA");
  const std::filesystem::path program = shipped && *shipped ? shipped : HALVAR_SOURCE_DATA "/program";
  // Steps from the program folder to its neighbour: for "/opt/data/program" the result is
  // "/opt/data/encyclopedia/History.zip". parent_path of a path that ends in a slash is that
  // folder itself, so the variable has to be given without one.
  return (program.parent_path() / "encyclopedia" / "History.zip").string();
}

// A seed as the command line gives it: digits alone, within 64 bits.
std::optional<std::uint64_t> SeedNumber(const std::string& text) {
  // The largest 64-bit number, 18446744073709551615, has 20 digits, so anything longer is refused
  // unread, leading zeros included. The digits test matters because strtoull by itself would skip
  // blanks, accept "-1" and wrap it to the largest number, and stop quietly at the "x" of "12x".
  if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  // strtoull sets errno on overflow but does not clear it on success, so an older ERANGE would
  // look like a failure of this call.
  errno = 0;
  const unsigned long long n = std::strtoull(text.c_str(), nullptr, 10);
  // Catches the numbers of 20 digits that are still too large: 18446744073709551616 gets past the
  // length test and stops here.
  if (errno == ERANGE) return std::nullopt;
  return static_cast<std::uint64_t>(n);
}

// autoplay, and with --playoffs every paired playoff block played after it:
// after the season's last game too, when the stretch has nothing left to play.
int AutoplayThenPlayoffs(const Options& o) {
  // The words for AutoplayCommand, which are the given ones without "--playoffs". The flag is
  // taken out here because this function acts on it.
  std::vector<std::string> args;
  bool playoffs = false;
  std::optional<std::uint64_t> seed = o.seed;
  for (std::size_t i = 0; i < o.args.size(); ++i) {
    if (o.args[i] == "--playoffs") {
      playoffs = true;
      continue;
    }
    if (o.args[i] == "--seed" && i + 1 < o.args.size()) seed = SeedNumber(o.args[i + 1]);
    args.push_back(o.args[i]);
  }
  // Set by AutoplayCommand when the stretch had no game to play. It separates that outcome from a
  // real failure, as both may come with a result other than 0.
  bool nothing = false;
  const int result = halvar::season::AutoplayCommand(args, o.seed, &nothing);
  // Without --playoffs the stretch's own result is final. With it, a failed stretch stops here and
  // no series is played, but one that merely had nothing to play goes on, so a finished season can
  // still get its playoffs.
  if (!playoffs || (result != 0 && !nothing)) return result;
  int played = 0;
  // Worked cases: games played and then the series gives the playoffs' result. Nothing in the
  // stretch but three playoff games gives the playoffs' result too. Nothing in either, with the
  // playoffs returning 0, gives autoplay's result, so the caller hears that there was nothing to
  // do.
  const int playoffsResult = halvar::season::PlayoffsCommand({"playoffs", "play"}, seed, &played);
  // Nothing in the stretch and no playoff game either: there was nothing to do.
  return nothing && playoffsResult == 0 && played == 0 ? result : playoffsResult;
}

// Options other than --zero-stats and a wrong number of words both end here, before any club is
// looked up.
int TradeUsage() {
  std::fprintf(stderr, "usage: halvar-sim trade FROM PLACE TO [--zero-stats]   (FROM, TO: team number or code; PLACE: roster place or player name)\n");
  return 2;
}

// The club and the place of one of its players named on the command line,
// with the club loaded into slot 1; false after a line naming what was wrong.
bool ClubAndPlace(const char* command, const std::string& clubWord, const std::string& placeWord, int& club,
                  int& place) {
  // Used twice by both Trade and MovePlayer: once before anything is written, to check the words,
  // and once inside the commit, to load the club again. club and place are set on the way, so they
  // mean something only when the answer is true. A 0 club stops the look-up before the load.
  club = halvar::devtools::ClubFromArgument(clubWord);
  if (club == 0) {
    std::fprintf(stderr, "halvar-sim: %s: %s\n", command, Out(halvar::devtools::NoClubMessage(clubWord)).c_str());
    return false;
  }
  // Replaces whatever slot 1 held. PlayerName(1, ...) and the refusal functions read that slot
  // afterwards, so they depend on this call having succeeded.
  if (!halvar::rosters::LoadClubInto(club, 1)) {
    std::fprintf(stderr, "halvar-sim: %s: the club %d could not be loaded\n", command, club);
    return false;
  }
  // Command-line words arrive in UTF-8 while the player records are in code page 1252, so the word
  // is converted before it is compared. Without this, a name with an accent would not match.
  place = halvar::devtools::FindPlayer(1, halvar::platform::Utf8ToCp1252(placeWord));
  const auto& rec = halvar::league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)];
  // Two ways to miss: the search found no one and gave 0, or it found a place whose record carries
  // another club's number. The second can happen with a roster place given as a number, when that
  // place is not one of the club's own players. Both get the same message.
  if (place == 0 || rec.Get(halvar::records::player::TeamNumber) != club) {
    std::fprintf(stderr, "halvar-sim: %s: %s\n", command,
                 halvar::devtools::NoPlayerMessage(1, club, halvar::platform::Utf8ToCp1252(placeWord)).c_str());
    return false;
  }
  return true;
}

// Reads the player from whatever club is loaded in the slot, so it must be called after the load
// and, for the old name, before the move. The result is converted to UTF-8 here and can be printed
// as it stands.
std::string PlayerName(int slot, int place) {
  const auto& rec = halvar::league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
  return Out(halvar::platform::Trim(rec.Get(halvar::records::player::FirstName)) + " " +
             halvar::platform::Trim(rec.Get(halvar::records::player::LastName)));
}

// Moves one player to another club, one commit; as the trade window does.
int Trade(const Options& o) {
  // Collects FROM, PLACE and TO by position; "--zero-stats" may stand anywhere among them.
  std::vector<std::string> words;
  bool zero = false;
  for (std::size_t i = 1; i < o.args.size(); ++i) {
    if (o.args[i] == "--zero-stats") zero = true;
    else if (o.args[i].starts_with("--")) return TradeUsage();
    else words.push_back(o.args[i]);
  }
  if (words.size() != 3) return TradeUsage();
  // The receiving club needs no load to be checked, so a wrong TO is found before slot 1 is filled
  // with the giving club.
  const int to = halvar::devtools::ClubFromArgument(words[2]);
  if (to == 0) {
    std::fprintf(stderr, "halvar-sim: trade: %s\n", Out(halvar::devtools::NoClubMessage(words[2])).c_str());
    return 2;
  }
  // Every check is made before the first write, so a refused trade writes nothing.
  int from = 0, place = 0;
  // The first of two look-ups. This one only proves the words good and lets the name be read; it
  // stands outside the commit because nothing is to be written yet.
  if (!ClubAndPlace("trade", words[0], words[1], from, place)) return 2;
  // Taken now, while the player still stands in slot 1 at his old place, since the trade moves him
  // away.
  const std::string name = PlayerName(1, place);
  const halvar::rosters::TradeRequest request{.fromTeam = from, .places = {place}, .toTeam = to, .zeroStatistics = zero};
  // An empty message means that the trade is allowed. A refused one ends with 1 and not 2, because
  // the words were right and the league's state was not.
  if (const auto check = halvar::rosters::CheckTrade(request); !check.message.empty()) {
    std::fprintf(stderr, "halvar-sim: trade: %s\n", Out(check.message).c_str());
    return 1;
  }
  // Stands after the last check and before the first change. The start-up's kept-back upkeep waits
  // for this call, so moving it up would let a refused trade write.
  if (!league::StartWriting()) return 1;
  halvar::rosters::TradeOutcome done;
  // The look-up's load joins the trade's commit, as the trade's own loads do.
  halvar::rosters::InOneCommit([&] {
    // Loads the giving club once more, inside the commit, and sets from and place again from the
    // same words. The request built earlier is the one carried out.
    if (!ClubAndPlace("trade", words[0], words[1], from, place)) return false;
    done = halvar::rosters::TradePlayers(request);
    // Tells InOneCommit whether the work inside went through. The outcome itself is kept in done,
    // outside the lambda, because the messages below need it.
    return done.done;
  }, "trade");
  if (!done.done) {
    std::fprintf(stderr, "halvar-sim: trade: %s\n", Out(done.message.empty() ? "the trade was not saved" : done.message).c_str());
    return 1;
  }
  const auto& teams = league::League().teams.TeamTable;
  // front() is enough because the request named one player, so his new place and new record stand
  // first in their lists.
  std::printf("%s traded from %s to %s: place %d, record %d%s\n", name.c_str(),
              Out(halvar::platform::Trim(teams[static_cast<std::size_t>(from)].Get(halvar::records::team::City))).c_str(),
              Out(halvar::platform::Trim(teams[static_cast<std::size_t>(to)].Get(halvar::records::team::City))).c_str(),
              done.newPlaces.front(), done.newRecords.front(), zero ? ", replay statistics set to zero" : "");
  return 0;
}

// The moves of one player of a club that the roster window's menus, the
// transactions list and the multiple-move window make, one commit each with
// the club's load. `refusal` tells, before anything is written, why the move
// would be refused (nothing when it would not); `move` makes it and gives
// what to print, or nothing when not made.
// `plan` says, without --yes, what the move would do.
struct PlayerMove {
  // Reads the club that ClubAndPlace has just put into slot 1 and must change nothing, as it runs
  // without --yes too. A text means refused and is printed as the reason.
  std::optional<std::string> (*refusal)(int club, int place);
  // Called inside the commit, after the club has been loaded again. The text it gives is printed
  // without conversion, so it has to be UTF-8; name is so already, coming from PlayerName.
  std::optional<std::string> (*move)(int club, int place, const std::string& name);
  // Gives the middle of the sentence "release would ... . Nothing was changed", so it starts with
  // a verb and has no full stop: "release Joe Smith (place 4 of Boston) to the free agents".
  std::string (*plan)(int club, const std::string& who);
};

// The shared path of the five one-player commands, which differ only in the three functions passed
// in. The steps are: read the words, find the player, ask for a refusal, stop with a plan if --yes
// is not there, and otherwise open for writing and make the move in one commit.
int MovePlayer(const Options& o, PlayerMove move) {
  const std::string& command = o.args[0];
  std::vector<std::string> words;
  bool yes = false;
  for (std::size_t i = 1; i < o.args.size(); ++i) {
    if (o.args[i] == "--yes") yes = true;
    else words.push_back(o.args[i]);
  }
  // Options other than --yes are collected as words and caught here. "release NYA 12 --now" has
  // three words, and "release NYA --now" has two but the second begins with dashes; both get the
  // usage line.
  if (words.size() != 2 || words[0].starts_with("--") || words[1].starts_with("--")) {
    std::fprintf(stderr,
                 "usage: halvar-sim %s TEAM PLACE --yes   (TEAM: team number or code; PLACE: roster place or player name)\n",
                 command.c_str());
    return 2;
  }
  // The club and the player are checked before the first write: a refused move writes nothing.
  int club = 0, place = 0;
  if (!ClubAndPlace(command.c_str(), words[0], words[1], club, place)) return 2;
  const std::string name = PlayerName(1, place);
  // Asked before --yes is looked at, so a trial run reports a move that would be refused instead
  // of offering a plan for it.
  if (const auto refused = move.refusal(club, place)) {
    std::fprintf(stderr, "halvar-sim: %s: %s\n", command.c_str(), Out(*refused).c_str());
    return 1;
  }
  // Ends with 1 although nothing failed, so a script cannot take the plan for a finished move.
  if (!yes) {
    const std::string city =
        Out(halvar::platform::Trim(league::League().teams.TeamTable[static_cast<std::size_t>(club)].Get(halvar::records::team::City)));
    const std::string who = name + " (place " + std::to_string(place) + " of " + city + ")";
    std::printf("%s would %s. Nothing was changed: add --yes to go ahead.\n", command.c_str(), move.plan(club, who).c_str());
    return 1;
  }
  // Only a confirmed and allowed move gets this far, so trial runs and refusals leave the
  // kept-back upkeep unwritten by this call.
  if (!league::StartWriting()) return 1;
  std::optional<std::string> done;
  // The lambda's answer is true only if the player was found again and the move gave a text. done
  // stays empty otherwise and leads to the "was not changed" message.
  halvar::rosters::InOneCommit([&] {
    if (!ClubAndPlace(command.c_str(), words[0], words[1], club, place)) return false;
    done = move.move(club, place, name);
    return done.has_value();
  }, command);
  if (!done) {
    std::fprintf(stderr, "halvar-sim: %s: %s was not changed\n", command.c_str(), name.c_str());
    return 1;
  }
  std::printf("%s\n", done->c_str());
  return 0;
}

// For activate and inactivate, which need no check beyond the player being on the club.
std::optional<std::string> NoRefusal(int, int) { return std::nullopt; }

// Looks at the record number of the place in slot 1, and takes 0 and below as none. The club is
// not needed, as the slot already holds it, but the signature has to fit PlayerMove.
std::optional<std::string> ReleaseRefusal(int, int place) {
  // A place with no record number has nothing to release.
  if (halvar::league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)].Get(halvar::records::player::RecordNumber) <= 0)
    return PlayerName(1, place) + " has no record to release";
  return std::nullopt;
}

std::optional<std::string> ReleaseMove(int club, int place, const std::string& name) {
  // Asked before the release, because the release changes the place this reads. The answer only
  // shapes the message: a player who has played leaves his record behind in the place.
  const bool played = halvar::rosters::PlayedForClub(1, place);
  if (!halvar::rosters::ReleasePlayerAt(1, club, place)) return std::nullopt;
  return name + " released to the free agents" + (played ? "; his record with the club stays in his place" : "");
}

// Takes the club's number and not a slot, and the player does not matter: one free place is enough
// for whoever is copied. 0 is the answer for a full club, since places count from 1.
std::optional<std::string> CopyRefusal(int club, int) {
  if (halvar::rosters::LowestEmptyPlace(club) == 0) return std::string("This team is full!");
  return std::nullopt;
}

// Having played for the club is the one ground for refusal. It is asked of slot 1, which
// ClubAndPlace filled just before.
std::optional<std::string> DeleteRefusal(int, int place) {
  if (!halvar::rosters::PlayedForClub(1, place)) return std::nullopt;
  return halvar::platform::Trim(halvar::league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)].Get(
             halvar::records::player::ShortName)) +
         " has already played games and may not be deleted!";
}

std::optional<std::string> ActivateMove(int club, int place, const std::string& name) {
  using halvar::rosters::BulkMove;
  // The bulk move takes a list of places, here a list of one. The roster window's multiple-move
  // and this command so share one path.
  if (!halvar::rosters::ApplyBulkMove(1, club, {place}, BulkMove::Activate)) return std::nullopt;
  return name + " made active";
}

std::optional<std::string> InactivateMove(int club, int place, const std::string& name) {
  using halvar::rosters::BulkMove;
  // The counterpart of ActivateMove: the same call with the other direction, so a change to how
  // one is called most likely belongs in both.
  if (!halvar::rosters::ApplyBulkMove(1, club, {place}, BulkMove::Deactivate)) return std::nullopt;
  return name + " made inactive";
}

std::optional<std::string> CopyMove(int club, int place, const std::string& name) {
  // Gives the new place, or 0 when no copy was made. The name in the message is then read from
  // slot 1 at that new place, so it shows the copy's marked name: "Joe Smith copied into place 31
  // as ...".
  const int copy = halvar::rosters::CopyPlayerAt(1, club, place);
  if (copy == 0) return std::nullopt;
  return name + " copied into place " + std::to_string(copy) + " as " + PlayerName(1, copy);
}

std::optional<std::string> DeleteMove(int club, int place, const std::string& name) {
  // DeleteRefusal has run before this, so a player who has games with the club does not get here
  // through MovePlayer.
  if (!halvar::rosters::DeletePlayerAt(1, club, place)) return std::nullopt;
  return name + " deleted";
}

std::string ReleasePlan(int, const std::string& who) { return "release " + who + " to the free agents"; }
std::string ActivatePlan(int, const std::string& who) { return "make " + who + " active"; }
std::string InactivatePlan(int, const std::string& who) { return "make " + who + " inactive"; }
// The place shown is worked out with the same call that CopyRefusal uses, and that refusal comes
// first, so the plan does not speak of place 0. With places 1 to 30 taken it says "into place 31".
std::string CopyPlan(int club, const std::string& who) {
  return "copy " + who + ", as he was last saved, into place " + std::to_string(halvar::rosters::LowestEmptyPlace(club)) +
         ", his names marked (2)";
}
std::string DeletePlan(int, const std::string& who) { return "delete " + who; }

// Puts the program's own copy of one of its files back, the damaged one kept beside it.
int RestoreProgramFile(const Options& o) {
  // Exactly one name is taken. The check for dashes keeps a mistyped option from being looked up
  // as a file.
  if (o.args.size() != 2 || o.args[1].starts_with("--")) {
    std::fprintf(stderr, "usage: halvar-sim restore-program-file NAME   (NAME: a file of the program folder that comes with the program, e.g. Baseball-Era.dat)\n");
    return 2;
  }
  bool unknownName = false;
  // Asks for a reason not to do it before StartWriting, so a refused name writes nothing.
  // unknownName tells a name that is no program file, exit code 2, from a known file that cannot
  // be put back now, exit code 1.
  if (const auto refused = league::RestoreProgramFileRefusal(halvar::platform::Utf8ToCp1252(o.args[1]), &unknownName)) {
    std::fprintf(stderr, "halvar-sim: restore-program-file: %s\n", Out(*refused).c_str());
    // A name that is none of them is a wrong value, as any name that is not there.
    return unknownName ? 2 : 1;
  }
  if (!league::StartWriting()) return 1;
  std::string problem;
  // The name is converted again, as in the check above, so both calls see the same code page 1252
  // text. An empty result comes with its reason in problem.
  const auto done = league::RestoreProgramFile(halvar::platform::Utf8ToCp1252(o.args[1]), problem);
  if (!done) {
    std::fprintf(stderr, "halvar-sim: restore-program-file: %s\n", Out(problem).c_str());
    return 1;
  }
  std::printf("%s\n", Out(*done).c_str());
  // What the league still has damaged is named with what to do about it: the run ends with exit code 3.
  const auto& damaged = league::League().files.DamagedFiles;
  if (!damaged.empty()) {
    std::string files;
    // Joins the names as a sentence would: one gives "A", two give "A and B", three give "A, B and
    // C". The empty separator belongs to the first name, and " and " to the last of several.
    for (std::size_t i = 0; i < damaged.size(); ++i)
      files += (i == 0 ? "" : i + 1 == damaged.size() ? " and " : ", ") + damaged[i];
    // stdout may be buffered while stderr is not, so without the flush the warning could appear
    // above the line that says the file is back.
    std::fflush(stdout);
    std::fprintf(stderr,
                 "halvar-sim: restore-program-file: %s is back, but %s %s still damaged: put back a copy of %s "
                 "from before the damage (a program file by restore-program-file), or open another league\n",
                 o.args[1].c_str(), Out(files).c_str(), damaged.size() == 1 ? "is" : "are",
                 damaged.size() == 1 ? "it" : "each");
  }
  // Returns 0 because the restoring itself worked, even with other files still damaged. main looks
  // at the same list afterwards and turns the exit code into kFilesLeftDamaged.
  return 0;
}

}  // namespace

// Reads the common options, finds the command, and then runs a fixed sequence: settle the league's
// name, take the locks or the reader's hold, start up, settle the start-up's changes, run the
// command, report damage. The command is looked up before the locks, so a mistyped one neither
// waits for nor disturbs another run.
int main(int argc, char** argv) {
  // An install keeps a league's opening upkeep before the clubs' first loads.
  halvar::devtools::SetOpeningUpkeep([] { halvar::opening::RunLeagueUpkeep(); });
  Options options;
  bool seeded = false;
  // Looks at the whole command line, so the common options may stand after the command too:
  // "play-game 1 2 --seed 5" leaves "play-game", "1", "2" in args. A command therefore gets its
  // seed from Options.seed and does not find it among its words.
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves the outer loop's i onto the value, which is why it captures by reference, and must be
    // called once per option. A missing value ends the process directly, since the lambda has no
    // way to return from main.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "halvar-sim: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--seed") {
      const std::string given = value();
      // Parsed by the strict reader above, so "-1", "1e6" and an empty value are refused and not
      // turned into some other seed.
      const auto seed = SeedNumber(given);
      if (!seed) {
        std::fprintf(stderr, "halvar-sim: --seed takes a whole number from 0 to %llu, not '%s'\n",
                     static_cast<unsigned long long>(UINT64_MAX), given.c_str());
        return 2;
      }
      options.seed = *seed;
      // Seeds the generator as soon as the option is read, and seeded keeps the clock from
      // replacing it below. With --seed given twice, the last one counts in both places.
      halvar::formulas::SeedRandom(*options.seed);
      seeded = true;
    } else if (a == "--drive-root") {
      // Takes effect while the options are still being read, ahead of the first use of a drive
      // path in ResolveLeague and DataRootSetUp.
      const std::string root = value();
      // An empty name would set a data root up wherever the run stands.
      if (halvar::platform::Trim(root).empty()) {
        std::fprintf(stderr, "halvar-sim: --drive-root names no folder (it was given empty)\n");
        return 2;
      }
      // The overload with an error code does not throw. A folder that cannot be examined counts as
      // not existing here and gets the same notice.
      std::error_code ec;
      // Made all the same (a script may name a fresh one), but never without a word.
      if (!std::filesystem::exists(root, ec))
        std::fprintf(stderr, "halvar-sim: the drive root %s does not exist; a new data root is set up there\n",
                     root.c_str());
      halvar::platform::SetDriveRoot(root);
    } else if (a == "--league") {
      const std::string folder = value();
      // Stored in code page 1252 because the league files keep their paths so. The text as typed
      // is kept in folder, and turning the stored form back into UTF-8 must give it again; a
      // letter outside the code page becomes "?" and fails that test.
      options.league = halvar::platform::Utf8ToCp1252(folder);
      options.leagueGiven = true;
      // The league files keep their paths in the code page: a name it cannot
      // spell would be opened as another (every such letter a '?').
      if (halvar::platform::Cp1252ToUtf8(options.league) != folder) {
        // Prints the name as typed, without Out, since folder is still in UTF-8. This ends the run
        // before any lock is taken or any file is opened.
        std::fprintf(stderr,
                     "halvar-sim: the league folder %s has a letter the league files cannot hold (they keep"
                     " Western European letters only); it was not opened\n",
                     folder.c_str());
        return kLeagueRefused;
      }
    } else if (a == "--help" || a == "-h") {
      // Taken wherever it stands, so "trade --help" prints the general help. Options before it
      // have been acted on by then, so an invalid --seed in front of it is reported instead.
      Usage();
      return 0;
    } else {
      // Words that are not common options go on unchanged, flags such as "--yes" included. Each
      // command judges its own, so a misspelt common option such as "--leage" reaches the command
      // as one of its words.
      options.args.push_back(a);
    }
  }
  // Without --seed two runs of the same command draw different numbers, so a result that has to be
  // repeated needs the option.
  if (!seeded) halvar::formulas::SeedRandomFromClock();
  if (options.args.empty()) {
    Usage();
    return 2;
  }
  // Every command starts the program up first.
  static const std::map<std::string, std::function<int(const Options&)>> commands = {
      {"summary", Summary},
      {"roster", Roster},
      {"card", Card},
      {"import-season", [](const Options& o) { return halvar::devtools::ImportSeasonCommand(o.args); }},
      {"encyclopedia", [](const Options& o) { return halvar::encyclopedia::EncyclopediaCommand(o.args); }},
      {"install-encyclopedia", [](const Options& o) { return halvar::encyclopedia::InstallEncyclopediaCommand(o.args, BundledHistory()); }},
      {"install-season",
       [](const Options& o) {
         // Set but empty counts as not set, as with HALVAR_PROGRAM_DATA, and the seasons folder
         // fixed at build time is used.
         const char* seasons = std::getenv("HALVAR_SEASON_PACKAGES");
         return halvar::devtools::InstallSeasonCommand(o.args, seasons && *seasons ? seasons
                                                                                    : HALVAR_SOURCE_DATA "/seasons");
       }},
      {"standings", [](const Options& o) { return halvar::devtools::StandingsCommand(o.args); }},
      {"chances", [](const Options& o) { return halvar::devtools::ChancesCommand(o.args); }},
      {"matchup", [](const Options& o) { return halvar::devtools::MatchupCommand(o.args); }},
      {"play-game", [](const Options& o) { return halvar::devtools::PlayGameCommand(o.args); }},
      {"autoplay", AutoplayThenPlayoffs},
      {"box", [](const Options& o) { return halvar::devtools::BoxCommand(o.args); }},
      {"film", [](const Options& o) { return halvar::game::FilmCommand(o.args); }},
      {"saved-games", [](const Options& o) { return halvar::devtools::SavedGamesCommand(o.args); }},
      {"resume-game", [](const Options& o) { return halvar::devtools::ResumeGameCommand(o.args); }},
      {"games", [](const Options& o) { return halvar::devtools::GamesCommand(o.args); }},
      {"check", [](const Options& o) { return halvar::devtools::CheckCommand(o.args); }},
      {"gamelog", [](const Options& o) { return halvar::devtools::GameLogCommand(o.args); }},
      {"versus", [](const Options& o) { return halvar::devtools::VersusCommand(o.args); }},
      {"versus-table", [](const Options& o) { return halvar::devtools::VersusTableCommand(o.args); }},
      {"report",
       [](const Options& o) {
         // The whole site, with the pages built over the leader boards and team reports.
         if (o.args.size() == 2 && o.args[1] == halvar::reports::kWebSiteReportName)
           return halvar::reports::leaders::WebSiteCommand({"website"});
         // "report website" with exactly those two words has gone to the web site command above;
         // with any further word, such as "--html", it comes here.
         return halvar::reports::ReportCommand(o.args);
       }},
      {"news", [](const Options& o) { return halvar::opening::NewsCommand(o.args); }},
      {"rules", [](const Options& o) { return halvar::maintenance::RulesCommand(o.args); }},
      {"park", [](const Options& o) { return halvar::maintenance::ParkCommand(o.args); }},
      {"park-import", [](const Options& o) { return halvar::maintenance::ParkImportCommand(o.args); }},
      {"trade", Trade},
      {"release", [](const Options& o) { return MovePlayer(o, {ReleaseRefusal, ReleaseMove, ReleasePlan}); }},
      {"activate", [](const Options& o) { return MovePlayer(o, {NoRefusal, ActivateMove, ActivatePlan}); }},
      {"inactivate", [](const Options& o) { return MovePlayer(o, {NoRefusal, InactivateMove, InactivatePlan}); }},
      {"copy-player", [](const Options& o) { return MovePlayer(o, {CopyRefusal, CopyMove, CopyPlan}); }},
      {"delete-player", [](const Options& o) { return MovePlayer(o, {DeleteRefusal, DeleteMove, DeletePlan}); }},
      {"speech-text", [](const Options& o) { return halvar::game::sound::SpeechTextCommand(o.args); }},
      {"player-search", [](const Options& o) { return halvar::rosters::tools::PlayerSearchCommand(o.args); }},
      {"roster-analysis", [](const Options& o) { return halvar::rosters::tools::RosterAnalysisCommand(o.args); }},
      {"blank-sheet", [](const Options& o) { return halvar::rosters::tools::BlankSheetCommand(o.args); }},
      {"rollover", [](const Options& o) { return halvar::maintenance::RolloverCommand(o.args); }},
      {"reset-league", [](const Options& o) { return halvar::maintenance::ResetLeagueCommand(o.args); }},
      {"move-team", [](const Options& o) { return halvar::maintenance::MoveTeamCommand(o.args); }},
      {"delete-league", [](const Options& o) { return halvar::maintenance::DeleteLeagueCommand(o.args); }},
      {"import-players", [](const Options& o) { return halvar::rosters::tools::ImportPlayersCommand(o.args); }},
      {"projection-update", [](const Options& o) { return halvar::rosters::tools::ProjectionUpdateCommand(o.args); }},
      {"import-teams", [](const Options& o) { return halvar::maintenance::ImportTeamsCommand(o.args); }},
      {"schedule", [](const Options& o) { return halvar::season::ScheduleCommand(o.args); }},
      {"playoffs", [](const Options& o) { return halvar::season::PlayoffsCommand(o.args, o.seed); }},
      {"players", [](const Options& o) { return halvar::maintenance::PlayersCommand(o.args); }},
      {"release-found", [](const Options& o) { return halvar::maintenance::RemoveFoundCommand(o.args, true); }},
      {"delete-found", [](const Options& o) { return halvar::maintenance::RemoveFoundCommand(o.args, false); }},
      {"zip-league", [](const Options& o) { return halvar::maintenance::ZipLeagueCommand(o.args); }},
      {"copy-league", [](const Options& o) { return halvar::maintenance::CopyLeagueCommand(o.args); }},
      {"export-players", [](const Options& o) { return halvar::maintenance::ExportPlayersCommand(o.args); }},
      {"draft", [](const Options& o) { return halvar::draft::DraftCommand(o.args, o.seed); }},
      {"boxsearch", [](const Options& o) { return halvar::reports::BoxSearchCommand(o.args); }},
      {"cards", Cards},
      {"leaders", [](const Options& o) { return halvar::reports::leaders::LeadersCommand(o.args); }},
      {"team-report", [](const Options& o) { return halvar::reports::leaders::TeamReportCommand(o.args); }},
      {"league-report", [](const Options& o) { return halvar::reports::leaders::LeagueReportCommand(o.args); }},
      {"website", [](const Options& o) { return halvar::reports::leaders::WebSiteCommand(o.args); }},
      {"devtool", [](const Options& o) { return halvar::devtools::DevtoolCommand(o.args); }},
      {"create-teams", [](const Options& o) { return halvar::maintenance::CreateTeamsCommand(o.args); }},
      {"delete-teams", [](const Options& o) { return halvar::maintenance::DeleteTeamsCommand(o.args); }},
      {"export-games", [](const Options& o) { return halvar::exchange::ExportGamesCommand(o.args); }},
      {"all-star", [](const Options& o) { return halvar::maintenance::AllStarCommand(o.args); }},
      {"model-league", [](const Options& o) { return halvar::maintenance::ModelLeagueCommand(o.args); }},
      {"import-games", [](const Options& o) { return halvar::exchange::ImportGamesCommand(o.args); }},
      {"import-manager", [](const Options& o) { return halvar::exchange::ImportManagerCommand(o.args); }},
      {"synchronize", [](const Options& o) { return halvar::exchange::SynchronizeCommand(o.args); }},
      {"send-test-mail", [](const Options& o) { return halvar::mail::SendTestMailCommand(o.args); }},
      {"restore-program-file", RestoreProgramFile},
  };
  // The lookup is exact, so "Summary" with a capital is unknown. Nothing has been loaded or locked
  // at this point.
  auto it = commands.find(options.args[0]);
  if (it == commands.end()) {
    std::fprintf(stderr, "halvar-sim: unknown command '%s'\n", options.args[0].c_str());
    Usage();
    return 2;
  }
  // A host path or drive form is settled before the locks, so the league's own is taken.
  if (!ResolveLeague(options, false)) return kLeagueRefused;
  // False means that a lock was refused and the message is already printed, so only the exit code
  // is left to give.
  if (!ChooseAccess(options)) return kLeagueInUse;
  // Starts as true so that StartUp can fail over the league's name before it has tried to load the
  // program, without that being taken for a failed program folder.
  bool programSetUp = true;
  // Three failures are told apart in order: the program folder could not be set up, which gives 1;
  // another run holds the league, which gives 5; and otherwise the league named could not be
  // opened, which gives 4. The refusal text is looked at before 4 is chosen because a lock can be
  // the reason the league did not open.
  if (!StartUp(options, programSetUp)) {
    if (!programSetUp) return kProgramNotSetUp;
    if (!halvar::league::RunRefusal().empty()) {
      std::fprintf(stderr, "halvar-sim: %s\n", Out(halvar::league::RunRefusal()).c_str());
      return kLeagueInUse;
    }
    return kLeagueRefused;
  }
  // Asked again after a start-up that succeeded, since a refusal may have been recorded without
  // making StartUp fail. Going on would let a command write a league it holds no lock for.
  if (!halvar::league::RunRefusal().empty()) {
    std::fprintf(stderr, "halvar-sim: %s\n", Out(halvar::league::RunRefusal()).c_str());
    return kLeagueInUse;
  }
  // Has to stand between the start-up, which fills DamagedFiles, and the command, which may write.
  // Stopping here does not leave main at once: the damage report below still has to name the
  // files.
  const bool goOn = EndStartUpHold(options);
  int result = goOn ? it->second(options) : 1;
  // Settles what the command left of the start-up's deferred upkeep, told whether the command
  // succeeded. It comes before the damage check changes result, so what it is told is the
  // command's own outcome and not the exit code of the run.
  halvar::league::SettleStartUpWrites(result == 0);
  const auto& damaged = halvar::league::League().files.DamagedFiles;
  if (!damaged.empty()) {
    // Puts the command's own output ahead of the damage lines when both streams go to the same
    // place.
    std::fflush(stdout);
    for (const auto& file : damaged) {
      std::fprintf(stderr, "halvar-sim: %s\n", Out(halvar::league::DamagedFileLine(file)).c_str());
      if (const auto name = halvar::league::RestorableProgramFile(file))
        std::fprintf(stderr, "halvar-sim: 'halvar-sim restore-program-file %s' puts the program's own copy back\n",
                     Out(*name).c_str());
    }
    // Replaces even a 0, so a script learns of the damage although the command worked. "autoplay"
    // refused in EndStartUpHold had 1 and also ends with this code.
    result = kFilesLeftDamaged;
  }
  if (halvar::platform::kept::Checking()) {
    std::fflush(stdout);
    // Goes to stderr, so the report on stdout is the same with the checks on as with them off and
    // the two can be compared.
    std::fprintf(stderr, "kept values checked against fresh ones, none differed:\n%s",
                 halvar::platform::kept::Summary().c_str());
  }
  return result;
}
