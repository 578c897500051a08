/*
 * Turns the words of a command line into one change to the league: a season reset, or a club or
 * league folder moved, copied, created or deleted. Each command checks its words first, prints a
 * preview when --yes is absent, and only with --yes calls StartWriting and then the operation, so
 * bad words and previews end before writing starts. The exit code is 0 for a change made, 2 for
 * words that cannot be used, and 1 for a preview or a failure; import-teams has one more for a
 * damaged source. Typed words are UTF-8 and league text is CP1252, so text is converted on its way
 * in and out.
 */
#include "maintenance/reset_commands.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "league/files/command_words.h"
#include "league/files/league_state.h"
#include "league/files/run_access.h"
#include "maintenance/league_folders.h"
#include "maintenance/season_reset.h"
#include "maintenance/team_moves.h"
#include "maintenance/team_tools.h"
#include "platform/basic.h"
#include "records/team_record.h"
#include "platform/encoding.h"

namespace halvar::maintenance {

namespace {

// League text, paths and outcome messages are CP1252 while the console gets UTF-8. Words printed
// just as they were typed are UTF-8 already and must not pass through here, or their accented
// letters would be converted twice.
std::string Out(const std::string& cp1252) { return platform::Cp1252ToUtf8(cp1252); }

// Takes digits only, so a sign, a space or an empty word gives nullopt and a result is never
// negative; callers rely on that and often test the upper bound alone. Five digits at most keep
// the value within 99999, which atoi can hold. "007" gives 7, "-3" and "123456" give nothing.
std::optional<int> WholeNumber(const std::string& text) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  return std::atoi(text.c_str());
}

// Shared ending of rollover and reset-league, which differ only in the options they fill in. The
// preview asks DescribeReset and ResetDeletions about the same options that ResetLeague is given
// later, so a new option has to be known to all three for the preview to stay true.
int Run(const char* command, const ResetOptions& options, bool yes) {
  const std::string& folder = league::League().folders.LeagueFolder;
  if (!yes) {
    std::printf("%s would, in the league %s:\n", command, Out(folder).c_str());
    for (const std::string& line : DescribeReset(options)) std::printf("  %s\n", Out(line).c_str());
    const auto deletions = ResetDeletions(options);
    if (!deletions.empty()) {
      std::printf("deleting these %zu files of the league folder:\n", deletions.size());
      for (const std::string& name : deletions) std::printf("  %s\n", Out(name).c_str());
    }
    std::printf("after a copy of the league into %s. Nothing was changed: add --yes to go ahead.\n",
                Out(BackupsFolderPath()).c_str());
    // A preview ends with 1 and not 0, so a script that forgot --yes does not take the reset as
    // done.
    return 1;
  }
  // Comes after the preview, so looking at what would happen never asks to write. When it returns
  // false the command ends before ResetLeague is reached.
  if (!league::StartWriting()) return 1;
  const ResetOutcome done = ResetLeague(options, std::time(nullptr));
  if (!done.done) {
    std::fprintf(stderr, "halvar-sim: %s: %s\n", command, Out(done.message).c_str());
    // A reset can fail after its backup was made, so the copy's path is given on failure too, but
    // only when the backup itself succeeded.
    if (done.backup.ok) std::fprintf(stderr, "halvar-sim: the league as it was: %s\n", Out(done.backup.windowsPath).c_str());
    return 1;
  }
  std::printf("%s done in %s", command, Out(folder).c_str());
  if (!done.deleted.empty()) std::printf("; %zu files deleted", done.deleted.size());
  std::printf("\nthe league as it was: %s\n", Out(done.backup.windowsPath).c_str());
  return 0;
}

int RolloverUsage() {
  std::fprintf(stderr,
               "usage: halvar-sim rollover [--year N] [--zero-records] [--preseason-injuries] [--opening-day-rosters] --yes\n");
  return 2;
}

int ResetUsage() {
  std::fprintf(stderr,
               "usage: halvar-sim reset-league [--original-active] [--zero-stats] [--delete-injuries] [--pitcher-rest N]\n"
               "         [--clear-previous-teams] [--zero-records] [--zero-all-time-records] [--all-active]\n"
               "         [--preseason-injuries] [--opening-day-rosters] [--year N] --yes\n");
  return 2;
}

}  // namespace

// A reset with two options switched on beforehand, zeroed statistics and deleted injuries; the
// flags can add to them but not turn them off. Unknown words end in the usage text before anything
// is described or written.
int RolloverCommand(const std::vector<std::string>& args) {
  ResetOptions o;
  o.zeroStatistics = true;
  o.deleteInjuries = true;
  bool yes = false;
  // Starts at 1 because args[0] is the command's own name.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--yes") yes = true;
    else if (a == "--zero-records") o.zeroLeagueRecords = true;
    else if (a == "--preseason-injuries") o.preseasonInjuries = true;
    else if (a == "--opening-day-rosters") o.openingDayRosters = true;
    else if (a == "--year" && i + 1 < args.size()) {
      // The increment consumes the value, so the loop does not read it as a flag, and args[i]
      // names the value in the message below. A --year standing last has no value, fails the size
      // test in the condition above and ends in the usage text.
      const auto year = WholeNumber(args[++i]);
      if (!year || *year < 1880 || *year > 2050) {
        std::fprintf(stderr, "halvar-sim: rollover: --year takes a season year from 1880 to 2050, not '%s'\n",
                     args[i].c_str());
        return 2;
      }
      o.year = *year;
    } else {
      return RolloverUsage();
    }
  }
  return Run("rollover", o, yes);
}

// Unlike rollover it starts with none of the flag options set, so the reset does what the flags
// name. A value option given twice keeps its last value.
int ResetLeagueCommand(const std::vector<std::string>& args) {
  ResetOptions o;
  bool yes = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--yes") yes = true;
    else if (a == "--original-active") o.originalActive = true;
    else if (a == "--zero-stats") o.zeroStatistics = true;
    else if (a == "--delete-injuries") o.deleteInjuries = true;
    else if (a == "--clear-previous-teams") o.clearPreviousTeams = true;
    else if (a == "--zero-records") o.zeroLeagueRecords = true;
    else if (a == "--zero-all-time-records") o.zeroAllTimeRecords = true;
    else if (a == "--all-active") o.allActive = true;
    else if (a == "--preseason-injuries") o.preseasonInjuries = true;
    else if (a == "--opening-day-rosters") o.openingDayRosters = true;
    else if ((a == "--year" || a == "--pitcher-rest") && i + 1 < args.size()) {
      // The reference a still names the flag after the increment, while args[i] is now its value;
      // the test and the message below depend on both.
      const auto n = WholeNumber(args[++i]);
      const bool year = a == "--year";
      // The lower bound of the rest days needs no test, since WholeNumber returns nothing below 0.
      // "--pitcher-rest 0" is therefore a real choice, stored as 0, while "--pitcher-rest 6" is
      // refused.
      if (!n || (year ? (*n < 1880 || *n > 2050) : *n > 5)) {
        std::fprintf(stderr, "halvar-sim: reset-league: %s takes %s, not '%s'\n", a.c_str(),
                     year ? "a season year from 1880 to 2050" : "a number of days from 0 to 5", args[i].c_str());
        return 2;
      }
      (year ? o.year : o.pitcherRest) = *n;
    } else {
      return ResetUsage();
    }
  }
  return Run("reset-league", o, yes);
}

namespace {

// A place number, or the place of the club in use whose city or abbreviation it is.
int PlaceOf(const std::string& word) {
  // A number is returned as it stands, without a check that it lies in the table or that a club is
  // there, so callers must check it before using it as an index. Numbers are tried first, so a
  // word of digits is not looked up as a city.
  if (const auto n = WholeNumber(word)) return *n;
  const std::string wanted = platform::UCase(platform::Utf8ToCp1252(word));
  const auto& teams = league::League().teams.TeamTable;
  for (int t = 1; t <= records::team::kLeagueTeams; ++t) {
    const auto& club = teams[static_cast<std::size_t>(t)];
    // Places not in use are passed over, so a name still standing in one cannot match. If two
    // clubs share a city, the lowest place wins; no match gives 0, which is not a place in this
    // loop.
    if (club.Get(records::team::Active) != 1) continue;
    if (platform::UCase(platform::Trim(club.Get(records::team::City))) == wanted ||
        platform::UCase(platform::Trim(club.Get(records::team::Abbreviation))) == wanted)
      return t;
  }
  return 0;
}

// A command's words after its name, with "--yes" taken out; any other option makes it unknown.
struct YesWords {
  std::vector<std::string> words;
  bool yes = false, unknown = false;
};
// Keeps the remaining words in order, so --yes may stand anywhere on the line. An unknown option
// is only marked here, and the caller answers with its own usage text.
YesWords SplitYes(const std::vector<std::string>& args) {
  YesWords w;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--yes") w.yes = true;
    else if (args[i].starts_with("--")) w.unknown = true;
    else w.words.push_back(args[i]);
  }
  return w;
}

}  // namespace

// The club to move may be named in words, but the target must be a number. MoveRefusal judges the
// pair before the preview, so a move that would be refused is never described as possible.
int MoveTeamCommand(const std::vector<std::string>& args) {
  const auto [words, yes, unknown] = SplitYes(args);
  if (unknown || words.size() != 2) {
    std::fprintf(stderr, "usage: halvar-sim move-team FROM TO --yes   (FROM: a place, city or abbreviation; TO: a free place 1 to 80)\n");
    return 2;
  }
  const int from = PlaceOf(words[0]);
  // A target that is no number becomes 0 and is handed to MoveRefusal with the rest, so it needs
  // no message of its own here.
  const int to = WholeNumber(words[1]).value_or(0);
  const std::string refusal = MoveRefusal(from, to);
  if (!refusal.empty()) {
    std::fprintf(stderr, "halvar-sim: move-team: %s (%s to %s)\n", Out(refusal).c_str(), words[0].c_str(), words[1].c_str());
    return 2;
  }
  if (!yes) {
    std::printf("move-team would, in the league %s:\n", Out(league::League().folders.LeagueFolder).c_str());
    for (const std::string& line : DescribeMove(from, to)) std::printf("  %s\n", Out(line).c_str());
    std::printf("in one commit. Nothing was changed: add --yes to go ahead.\n");
    return 1;
  }
  if (!league::StartWriting()) return 1;
  const ResetOutcome done = MoveTeam(from, to);
  if (!done.done) {
    std::fprintf(stderr, "halvar-sim: move-team: %s\n", Out(done.message).c_str());
    return 1;
  }
  // Looked up by the target place, because the club stands there once the move is done.
  std::printf("%s\n", Out(MoveListEntry(to)).c_str());
  return 0;
}

// The folder may be given by its bare name or by its full path in the seasons folder. The refusal
// is settled before the preview, and the same name is then used for the listing and the deletion.
int DeleteLeagueCommand(const std::vector<std::string>& args) {
  const auto [words, yes, unknown] = SplitYes(args);
  if (unknown || words.size() != 1) {
    std::fprintf(stderr, "usage: halvar-sim delete-league FOLDER --yes   (FOLDER: a league folder's name in the seasons folder)\n");
    return 2;
  }
  std::string name = platform::Utf8ToCp1252(words[0]);
  // The folder as the program prints it (C:\...\Seasons\NAME) is its name there.
  const std::string seasons = league::ProgramSeasonsFolderPath();
  // Cuts the seasons path off the front, whatever its case, then any closing backslashes. With a
  // seasons path of "C:\Seasons\", 11 characters, "c:\seasons\NYL\" becomes "NYL". The name must
  // be longer than the path, so the seasons folder alone is not cut down to an empty name.
  if (name.size() > seasons.size() && platform::EqualsIgnoreCase(name.substr(0, seasons.size()), seasons)) {
    name.erase(0, seasons.size());
    while (!name.empty() && name.back() == '\\') name.pop_back();
  }
  const std::string refusal = DeleteLeagueRefusal(name);
  if (!refusal.empty()) {
    std::fprintf(stderr, "halvar-sim: delete-league: %s\n", Out(refusal).c_str());
    // A name that is no league folder is a wrong value; the open league, or one holding
    // what is no plain file, is refused for what it is.
    return IsNoLeagueFolderRefusal(refusal) ? 2 : 1;
  }
  if (!yes) {
    // Lists the files by name, so the user sees what would go before adding --yes.
    const auto files = LeagueFolderFiles(name);
    std::printf("delete-league would delete the folder %s%s and its %zu files:\n",
                Out(league::ProgramSeasonsFolderPath()).c_str(), Out(name).c_str(), files.size());
    for (const std::string& f : files) std::printf("  %s\n", Out(f).c_str());
    std::printf("after a copy of it into %s. Nothing was changed: add --yes to go ahead.\n", Out(BackupsFolderPath()).c_str());
    return 1;
  }
  if (!league::StartWriting()) return 1;
  const FolderDeletion done = DeleteLeagueFolder(name, std::time(nullptr));
  if (!done.done) {
    std::fprintf(stderr, "halvar-sim: delete-league: %s\n", Out(done.message).c_str());
    return 1;
  }
  std::printf("deleted %s%s (%d files)\nthe folder as it was: %s\n", Out(league::ProgramSeasonsFolderPath()).c_str(),
              Out(name).c_str(), done.files, Out(done.backup.windowsPath).c_str());
  return 0;
}

// Checks run from the folder to its files to the clubs named, so clubs are looked up only in a
// folder that was accepted and found undamaged. The source folder is passed by name, while the
// clubs go into the league now open.
int ImportTeamsCommand(const std::vector<std::string>& args) {
  const auto [words, yes, unknown] = SplitYes(args);
  if (unknown || words.size() < 2) {
    std::fprintf(stderr, "usage: halvar-sim import-teams FOLDER CLUB... --yes   (FOLDER: a league folder's name in the seasons "
                         "folder; CLUB: a place, city or abbreviation there, or all)\n");
    return 2;
  }
  const std::string folder = platform::Utf8ToCp1252(words[0]);
  if (const std::string why = ImportFolderRefusal(folder); !why.empty()) {
    std::fprintf(stderr, "halvar-sim: import-teams: %s\n", Out(why).c_str());
    return 2;
  }
  // A damaged file of the league copied from is named, and nothing is copied.
  if (const std::string damaged = OtherLeagueDamage(folder); !damaged.empty()) {
    std::fprintf(stderr, "halvar-sim: import-teams: %s\n", Out(damaged).c_str());
    return league::kExitFileLeftDamaged;
  }
  const std::vector<ImportableClub> clubs = ImportableTeams(folder);
  std::vector<int> places;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string wanted = platform::UCase(platform::Utf8ToCp1252(words[i]));
    std::vector<int> found;
    // One word may match several clubs, and all of them are taken. Besides the full city text, the
    // ending after a space counts: "york" matches "New York" but not "Newyork". A word that is no
    // number is compared as -1, so that it equals no place.
    for (const ImportableClub& c : clubs) {
      const std::string city = platform::UCase(platform::Trim(c.text));
      if (wanted == "ALL" || WholeNumber(words[i]).value_or(-1) == c.place || city == wanted ||
          (city.size() > wanted.size() && city.ends_with(" " + wanted)) || platform::UCase(c.abbreviation) == wanted)
        found.push_back(c.place);
    }
    if (found.empty()) {
      std::fprintf(stderr, "halvar-sim: import-teams: %s names no club in use of %s\n", words[i].c_str(), words[0].c_str());
      return 2;
    }
    // Words can overlap, as in "3 all", so a place already chosen is not added again and its club
    // is copied once. The order of the first mention is kept.
    for (int p : found)
      if (std::find(places.begin(), places.end(), p) == places.end()) places.push_back(p);
  }
  // Counts the clubs after duplicates are dropped, so naming one twice does not use up the limit.
  if (const std::string why = ImportRefusal(static_cast<int>(places.size())); !why.empty()) {
    std::fprintf(stderr, "halvar-sim: import-teams: %s\n", Out(why).c_str());
    return 2;
  }
  if (!yes) {
    // The folder word is printed as typed, since it is still UTF-8, while the two paths need
    // converting.
    std::printf("import-teams would copy into the league %s, from %s%s (only read):\n",
                Out(league::League().folders.LeagueFolder).c_str(), Out(league::SeasonsFolderPath()).c_str(), words[0].c_str());
    for (int p : places)
      for (const ImportableClub& c : clubs)
        if (c.place == p) std::printf("  %s (place %d there)\n", Out(platform::Trim(c.text)).c_str(), p);
    std::printf("each into the lowest free place, its players appended, after a copy of the league into %s. Nothing was "
                "changed: add --yes to go ahead.\n",
                Out(BackupsFolderPath()).c_str());
    return 1;
  }
  if (!league::StartWriting()) return 1;
  std::vector<ImportedClub> imported;
  const ResetOutcome done = ImportTeams(folder, places, std::time(nullptr), &imported);
  if (!done.done) {
    std::fprintf(stderr, "halvar-sim: import-teams: %s\n", Out(done.message).c_str());
    return 1;
  }
  // A club has two places here: c.from in the league it was read from and c.to in this one.
  // MoveListEntry is given c.to because it describes the open league.
  for (const ImportedClub& c : imported) {
    std::printf("%s (place %d there): %d players\n", Out(MoveListEntry(c.to)).c_str(), c.from, c.players);
    for (const std::string& note : c.notes) std::printf("  note: %s\n", Out(note).c_str());
  }
  std::printf("the league as it was: %s\n", Out(done.backup.windowsPath).c_str());
  return 0;
}

// Adds up the requests per division, then compares each sum with the free places before a preview
// or a change. One division without enough room refuses the whole command.
int CreateTeamsCommand(const std::vector<std::string>& args) {
  const auto [words, yes, unknown] = SplitYes(args);
  // Nine entries let the division number 1 to 8 be the index itself; entry 0 stays unused.
  std::array<int, 9> counts{};
  bool bad = unknown || words.empty();
  for (const std::string& w : words) {
    const std::size_t eq = w.find('=');
    // A word without '=' gives neither number and fails the test below. "3=2" gives division 3 and
    // count 2; "3=" fails because an empty text is no number.
    const auto division = eq == std::string::npos ? std::nullopt : WholeNumber(w.substr(0, eq));
    const auto count = eq == std::string::npos ? std::nullopt : WholeNumber(w.substr(eq + 1));
    if (!division || !count || *division < 1 || *division > 8 || *count < 1 || *count > 10) {
      if (!unknown && !words.empty()) std::fprintf(stderr, "halvar-sim: create-teams: '%s' is not DIVISION=COUNT\n", w.c_str());
      bad = true;
      // Goes on with the next word, so one run names each bad word before the usage text.
      continue;
    }
    // Repeated divisions add up: "3=2 3=4" asks for 6 clubs in division 3. The limit of 10 holds
    // for one word, so the sum is tested against the free places below.
    counts[static_cast<std::size_t>(*division)] += *count;
  }
  if (bad) {
    std::fprintf(stderr, "usage: halvar-sim create-teams DIVISION=COUNT... --yes   (DIVISION: 1 to 8; COUNT: 1 to 10 new "
                         "clubs there)\n");
    return 2;
  }
  for (int d = 1; d <= 8; ++d) {
    const DivisionRow row = CreateTeamsRow(d);
    if (counts[static_cast<std::size_t>(d)] > row.free) {
      std::fprintf(stderr, "halvar-sim: create-teams: division %d (%s) has %d free places, not %d\n", d,
                   Out(row.label).c_str(), row.free, counts[static_cast<std::size_t>(d)]);
      return 2;
    }
  }
  if (!yes) {
    std::printf("create-teams would add, in the league %s:\n", Out(league::League().folders.LeagueFolder).c_str());
    for (int d = 1; d <= 8; ++d)
      if (const int n = counts[static_cast<std::size_t>(d)]; n > 0) {
        const DivisionRow row = CreateTeamsRow(d);
        std::printf("  %d new club%s in division %d (%s; now %s)\n", n, n == 1 ? "" : "s", d, Out(row.label).c_str(),
                    Out(row.current).c_str());
      }
    std::printf("each in the lowest free place of its division, after a copy of the league into %s. Nothing was "
                "changed: add --yes to go ahead.\n",
                Out(BackupsFolderPath()).c_str());
    return 1;
  }
  if (!league::StartWriting()) return 1;
  std::vector<int> created;
  const ResetOutcome done = CreateTeams(counts, std::time(nullptr), &created);
  if (!done.done) {
    std::fprintf(stderr, "halvar-sim: create-teams: %s\n", Out(done.message).c_str());
    return 1;
  }
  for (int place : created) std::printf("%s\n", Out(MoveListEntry(place)).c_str());
  std::printf("%s\nthe league as it was: %s\n", Out(done.message).c_str(), Out(done.backup.windowsPath).c_str());
  return 0;
}

// All clubs are checked before any is deleted, so one that cannot go stops the whole command.
int DeleteTeamsCommand(const std::vector<std::string>& args) {
  const auto [words, yes, unknown] = SplitYes(args);
  if (unknown || words.empty()) {
    std::fprintf(stderr, "usage: halvar-sim delete-teams CLUB... --yes   (CLUB: a place, city or abbreviation of a club "
                         "that has played no game)\n");
    return 2;
  }
  std::vector<int> places;
  for (const std::string& w : words) {
    const int place = PlaceOf(w);
    // Covers both results of PlaceOf that are no place: 0 for an unknown name and a typed number
    // outside the table. The index into TeamTable further down depends on this test.
    if (place < 1 || place > records::team::kLeagueTeams) {
      std::fprintf(stderr, "halvar-sim: delete-teams: %s names no club in use\n", w.c_str());
      return 2;
    }
    if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
  }
  const std::vector<int> deletable = DeletableTeams();
  for (int p : places) {
    // PlaceOf accepts a typed number without looking at the place, so an empty place inside the
    // table is caught only here.
    if (!TeamPlaceInUse(p)) {
      std::fprintf(stderr, "halvar-sim: delete-teams: place %d holds no club in use\n", p);
      return 2;
    }
    // A club that has played is refused for what the league holds, as a player who has played is.
    if (std::find(deletable.begin(), deletable.end(), p) == deletable.end()) {
      const auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(p)];
      std::fprintf(stderr, "halvar-sim: delete-teams: %s (place %d) has already played games and may not be deleted\n",
                   Out(platform::Trim(club.Get(records::team::City))).c_str(), p);
      return 1;
    }
  }
  if (!yes) {
    std::printf("delete-teams would, in the league %s, free the places of:\n",
                Out(league::League().folders.LeagueFolder).c_str());
    // The entries are read while the clubs are still in the league; after the deletion the command
    // prints the outcome's message instead.
    for (int p : places) std::printf("  %s\n", Out(MoveListEntry(p)).c_str());
    std::printf("their players leaving the league and their games the schedule, after a copy of the league into %s. "
                "Nothing was changed: add --yes to go ahead.\n",
                Out(BackupsFolderPath()).c_str());
    return 1;
  }
  if (!league::StartWriting()) return 1;
  const ResetOutcome done = DeleteTeams(places, std::time(nullptr));
  if (!done.done) {
    std::fprintf(stderr, "halvar-sim: delete-teams: %s\n", Out(done.message).c_str());
    return 1;
  }
  std::printf("%s\nthe league as it was: %s\n", Out(done.message).c_str(), Out(done.backup.windowsPath).c_str());
  return 0;
}

}  // namespace halvar::maintenance
