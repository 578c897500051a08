/*
 * Runs the schedule command: it moves the schedule to or from a CSV file, or has one of three
 * schedulers build a new one. ScheduleCommand reads the options of the verb, then either works on
 * the schedule directly or gets a plan and passes it to WritePlan. There a plan must pass the
 * begun-season refusals and the count of games before the schedule is changed, and the save
 * follows the build. A wrong command line returns 2, a refusal or failed write 1, and success 0.
 */
#include "season/schedule/schedule_command.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <tuple>
#include <cstdlib>
#include <map>
#include <vector>

#include "league/files/command_words.h"
#include "league/files/league_state.h"
#include "league/files/run_access.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/schedule_game_record.h"
#include "season/schedule/schedule_editing.h"
#include "season/schedule/schedule_games.h"
#include "season/schedule/schedule_text.h"
#include "season/schedule/computer_scheduler.h"
#include "season/schedule/developer_scheduler.h"
#include "season/schedule/schedule_approval.h"
#include "season/schedule/season_plan.h"
#include "season/schedule/simple_scheduler.h"

namespace halvar::season {

namespace sg = records::schedule_game;

namespace {

// Returns the exit code too, so a caller can print the reason and leave in one statement.
int UsageError(const std::string& why) {
  std::fprintf(stderr, "halvar-sim: schedule: %s\n", why.c_str());
  std::fprintf(stderr, "usage: halvar-sim schedule import FILE | export FILE |\n"
               "       build [--start M/D] [--games N] [--series L=T,D,I]... [--same-league] [--all-star] [--approve] |\n"
               "       develop [--start M/D] [--home N] [--round-robins R3,R4] [--interleague] [--approve] |\n"
               "       simple [--games N] [--divisional R] [--other-division R] [--fill div,intra,inter]\n");
  return 2;
}

// The program's text is held in code page 1252, while the console gets UTF-8.
std::string Out(const std::string& text) { return platform::Cp1252ToUtf8(text); }

// Writes month and day only once both parts have passed, the day also against the month's own
// length.
bool ParseDate(const std::string& text, int& month, int& day) {
  const auto slash = text.find('/');
  if (slash == std::string::npos) return false;
  const auto m = league::WholeNumberIn(text.substr(0, slash), 1, 12);
  const auto d = league::WholeNumberIn(text.substr(slash + 1), 1, 31);
  if (!m || !d || *d > EditorMonthLength(static_cast<int>(*m))) return false;
  month = static_cast<int>(*m);
  day = static_cast<int>(*d);
  return true;
}

// The numbers of a word such as "3=10,4,2" (split at '=' and ','), each from
// `low` to `high`, exactly `count` of them; nothing otherwise.
std::optional<std::vector<int>> NumberList(const std::string& text, std::size_t count, int low, int high) {
  std::vector<int> out;
  std::size_t at = 0;
  // The <= makes the loop read the empty piece after a trailing separator as well, instead of
  // dropping it unseen. After the last piece at becomes size + 1 and the loop ends; "3=10,4,2"
  // gives 3, 10, 4, 2.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find_first_of("=,", at), text.size());
    const auto n = league::WholeNumberIn(text.substr(at, end - at), low, high);
    if (!n) return std::nullopt;
    out.push_back(static_cast<int>(*n));
    at = end + 1;
  }
  if (out.size() != count) return std::nullopt;
  return out;
}

// A whole number of the command line within its option's range, or nothing.
std::optional<int> Bounded(const std::string& text, int low, int high) {
  const auto n = league::WholeNumberIn(text, low, high);
  return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
}

// The games of each active club in the schedule now.
std::map<int, int> GamesByClubNow() {
  const auto& s = league::League().schedule;
  std::map<int, int> games;
  // Active clubs start at 0, so one without games still counts when the fewest is taken.
  for (int t = 1; t <= 80; ++t)
    if (ClubActive(t)) games[t] = 0;
  for (int i = 1; i <= s.GamesInTable(); ++i) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    const char status = GameStatus(g);
    if (status == 'D' || status == 'X') continue;
    // The find leaves out numbers that are not active clubs.
    for (const int team : {g.Get(sg::VisitorTeam), g.Get(sg::HomeTeam)})
      if (auto it = games.find(team); it != games.end()) ++it->second;
  }
  return games;
}

// The most games any active club has in the schedule now, or 162.
int GamesPerClubNow() {
  int most = 0;
  for (const auto& [team, n] : GamesByClubNow()) most = std::max(most, n);
  return most > 0 ? most : 162;
}

// The first date of the schedule now, or April 1; on a begun season the day
// after its last posted game, so the new games follow the ones played.
void FirstDateNow(int& month, int& day) {
  if (const auto last = LastPostedDate(); last.first != 0) {
    std::tie(month, day) = SeasonDay(last.first, last.second, 2);
    return;
  }
  const std::vector<int> order = GamesByDate();
  // Stands when the schedule is empty; otherwise the first game by date replaces it below.
  month = 4;
  day = 1;
  if (order.empty()) return;
  const auto& g = league::League().schedule.ScheduleTable[static_cast<std::size_t>(order.front())];
  month = g.Get(sg::Month);
  day = g.Get(sg::Day);
}

// Writes an approved plan dated from the start, keeping a begun season's
// posted games. A plan short of the games the season needs is the approval
// window's red count line: it is saved only when approved as it is.
int WritePlan(SeasonPlan& plan, int games, int month, int day, bool twoGameRoundsMove, bool approveShort) {
  // Both refusals are asked for before anything is printed or changed; an empty text means no
  // objection.
  for (const std::string& refused : {BegunSeasonRefusal(games), BegunSeasonStartRefusal(month, day)}) {
    if (refused.empty()) continue;
    std::fprintf(stderr, "halvar-sim: schedule: %s; the schedule is unchanged\n", Out(refused).c_str());
    return 1;
  }
  const ApprovalTallies tallies = TallyPlan(plan, games, false);
  std::printf("Schedule Analysis: %s, %s\n", TrimBlanks(tallies.weeks).c_str(), TrimBlanks(tallies.countLine).c_str());
  // Approval lifts only this shortage, not the refusals above.
  if (tallies.short_ && !approveShort) {
    // Counted again, since the tallies hold these numbers only as text.
    int inPlan = 0, clubs = 0;
    for (int i = 1; i <= plan.SeriesCount; ++i) inPlan += plan.SeriesLength[static_cast<std::size_t>(i)];
    for (int t = 1; t <= 80; ++t) clubs += ClubActive(t) ? 1 : 0;
    // Pushes the analysis line out before the error, so the two keep their order when both streams
    // go to one place.
    std::fflush(stdout);
    std::fprintf(stderr,
                 "halvar-sim: schedule: the plan holds %d games where a season of %d a club needs %s; the schedule is "
                 "unchanged (--approve saves the plan as it is)\n",
                 inPlan, games, PlainNumber(clubs * games * 0.5).c_str());
    return 1;
  }
  // Comes before the build, so a run that cannot write leaves the schedule as it was.
  if (!league::StartWriting()) return 1;
  // Counted before the build changes the table; status P marks a posted game.
  const int kept = ScheduleSeasonBegun() ? [] {
    int n = 0;
    const auto& s = league::League().schedule;
    for (int i = 1; i <= s.GamesInTable(); ++i)
      if (GameStatus(s.ScheduleTable[static_cast<std::size_t>(i)]) == 'P') ++n;
    return n;
  }() : 0;
  const int series = plan.SeriesCount;
  const int written = BuildScheduleFromPlan(plan, month, day, twoGameRoundsMove);
  if (!SaveSortedSchedule()) return 1;
  // The games each club has now, as saved: the season's length when every club has it.
  int fewest = 0, most = 0;
  // The first club seeds both ends; a fewest that started at 0 would stay there.
  bool first = true;
  for (const auto& [team, n] : GamesByClubNow()) {
    fewest = first ? n : std::min(fewest, n);
    most = first ? n : std::max(most, n);
    first = false;
  }
  std::printf("%d games built in %d series from %d/%d, ", written, series, month, day);
  if (fewest == most) std::printf("%d a club", most);
  else std::printf("%d to %d a club", fewest, most);
  // Names the intended length when some club misses it, for example "160 to 162 a club where the
  // season has 162".
  if (fewest != games || most != games) std::printf(" where the season has %d", games);
  if (kept > 0) std::printf("; %d posted games kept with their results", kept);
  std::printf("\n");
  return 0;
}

}  // namespace

// Covers the verbs that ScheduleCommand handles, and answers false for no verb or an unknown one.
// A new verb that saves must be added here too.
bool ScheduleCommandWrites(const std::vector<std::string>& args) {
  // The export writes a file of its own choosing, which a reading run only holds.
  return args.size() > 1 &&
         (args[1] == "import" || args[1] == "build" || args[1] == "export" || args[1] == "simple" ||
                              args[1] == "develop");
}

// args[1] is the verb and the options start at args[2]. Options are read in full before a
// scheduler runs, so a bad word late in the line still leaves the schedule untouched.
int ScheduleCommand(const std::vector<std::string>& args) {
  if (args.size() < 2) return UsageError("give import, export, build, develop or simple");
  const std::string& verb = args[1];
  if (verb == "import" || verb == "export") {
    if (args.size() != 3) return UsageError(verb + " needs one FILE");
    const platform::TypedPath typed = platform::PathFromCommandLine(args[2]);
    if (!typed.problem.empty()) {
      std::fprintf(stderr, "halvar-sim: schedule: %s\n", typed.problem.c_str());
      return 2;
    }
    const std::filesystem::path& file = typed.host;
    // Named as the program names its files: their Windows form on a drive.
    const std::string shown = platform::ShownPathOf(file);
    if (verb == "export") {
      if (!league::StartWriting()) return 1;
      // Converted to UTF-8 on the way out; the import converts back to code page 1252.
      if (!platform::WriteFileAtomically(file, platform::Cp1252ToUtf8(ScheduleCsvText()))) {
        std::fprintf(stderr, "halvar-sim: schedule: %s could not be written\n", shown.c_str());
        return 1;
      }
      std::printf("%zu games written to %s\n", ScheduleCsvRows().size(), shown.c_str());
      return 0;
    }
    const auto text = platform::ReadWholeFile(file);
    if (!text) {
      std::fprintf(stderr, "halvar-sim: schedule: %s could not be read; the schedule is unchanged\n",
                   shown.c_str());
      return 1;
    }
    // Read into the schedule in memory: a file refused writes nothing.
    const ScheduleImport result = ImportScheduleCsv(platform::Utf8ToCp1252(*text));
    if (!result.done) {
      std::fprintf(stderr, "halvar-sim: schedule: %s: %s; the schedule is unchanged\n", shown.c_str(),
                   Out(result.message).c_str());
      return 1;
    }
    if (!league::StartWriting() || !SaveSortedSchedule()) return 1;
    std::printf("%s\n", Out(result.message).c_str());
    return 0;
  }
  if (verb == "simple") {
    SimpleSchedulerChoices c;
    for (std::size_t i = 2; i < args.size(); ++i) {
      // Takes the word after the option and steps i past it, so the loop does not read the value
      // as an option. The target keeps its default when the number is missing or out of range.
      const auto number = [&](int& into, int low, int high) {
        if (i + 1 >= args.size()) return false;
        const auto n = Bounded(args[++i], low, high);
        if (n) into = *n;
        return n.has_value();
      };
      if (args[i] == "--games") {
        int games = 0;
        if (!number(games, 0, 1000)) return UsageError("--games needs a number of games a club");
        c.gamesPerTeam = games;
      } else if (args[i] == "--divisional") {
        if (!number(c.divisionalRepetitions, 0, 4)) return UsageError("--divisional takes 0 to 4");
      } else if (args[i] == "--other-division") {
        if (!number(c.otherDivisionRepetitions, 0, 4)) return UsageError("--other-division takes 0 to 4");
      } else if (args[i] == "--fill" && i + 1 < args.size()) {
        // Each --fill sets all three flags, so a later one replaces an earlier one: "div,inter"
        // turns the intra-league fill off.
        const std::string list = args[++i];
        c.fillDivisional = list.find("div") != std::string::npos;
        c.fillIntraLeague = list.find("intra") != std::string::npos;
        c.fillInterLeague = list.find("inter") != std::string::npos;
      } else {
        return UsageError("unknown word '" + args[i] + "'");
      }
    }
    // Its games are dated from April 1 on, whatever the season has played.
    for (const std::string& refused :
         {BegunSeasonRefusal(static_cast<int>(c.gamesPerTeam)), BegunSeasonStartRefusal(4, 1, false)}) {
      if (refused.empty()) continue;
      std::fprintf(stderr, "halvar-sim: schedule: %s; the schedule is unchanged\n", Out(refused).c_str());
      return 1;
    }
    // A refused build returns before StartWriting, so nothing is saved.
    const SimpleSchedule built = BuildSimpleSchedule(c);
    if (!built.built) {
      std::fprintf(stderr, "halvar-sim: schedule: %s\n", Out(built.message).c_str());
      return 1;
    }
    if (!league::StartWriting() || !SaveSortedSchedule()) return 1;
    for (const auto& line : built.breakdown) std::printf("%s\n", Out(line).c_str());
    std::printf("%s\n", Out(built.message).c_str());
    return 0;
  }
  if (verb == "develop") {
    // 0 means that no --start was given, as ParseDate accepts months from 1.
    int month = 0, day = 0;
    bool approve = false;
    DeveloperChoices c = DeveloperDefaults();
    for (std::size_t i = 2; i < args.size(); ++i) {
      // An option left without its value at the end of the line falls through to the unknown word
      // answer.
      if (args[i] == "--start" && i + 1 < args.size()) {
        if (!ParseDate(args[++i], month, day)) return UsageError("--start needs a date as M/D");
      } else if (args[i] == "--home" && i + 1 < args.size()) {
        const auto n = Bounded(args[++i], 1, 30);
        if (!n) return UsageError("--home takes 1 to 30 home series a club, not '" + args[i] + "'");
        c.homeSeries = *n;
      } else if (args[i] == "--round-robins" && i + 1 < args.size()) {
        const auto counts = NumberList(args[++i], 2, 0, 10);
        // NumberList also splits at '=', so 2=1 would pass as two counts without this test.
        if (!counts || args[i].find('=') != std::string::npos)
          return UsageError("--round-robins needs R3,R4, each 0 to 10, not '" + args[i] + "'");
        c.roundRobins3 = (*counts)[0];
        c.roundRobins4 = (*counts)[1];
      } else if (args[i] == "--interleague") {
        c.interleague = true;
      } else if (args[i] == "--approve") {
        approve = true;
      } else {
        return UsageError("unknown word '" + args[i] + "'");
      }
    }
    const DeveloperLeague league = ReadDeveloperLeague();
    // Checked after the loop, so the order of the options does not matter. RunDeveloperScheduler
    // would drop these two choices without a message; here the command is refused instead.
    if (c.roundRobins4 > 0 && !league.fourGameAvailable)
      return UsageError("4-game round robins need divisions of one size");
    if (c.interleague && !league.interleagueAvailable)
      return UsageError("Interleague Play Not Available For This League Format.");
    if (month == 0) FirstDateNow(month, day);
    // No forced round is passed, so the run starts from 0 and not from a round left by an earlier
    // run.
    DeveloperRun planned = RunDeveloperScheduler(c);
    if (!planned.message.empty()) {
      std::fprintf(stderr, "halvar-sim: schedule: %s\n", Out(planned.message).c_str());
      return 1;
    }
    // The checks above leave c equal to the choices the run planned with, so this length fits the
    // plan; 27 home series without 4-game round robins give 162.
    return WritePlan(planned.plan, DeveloperTotalsOf(c, league).seasonLength, month, day, false, approve);
  }
  if (verb != "build") return UsageError("unknown word '" + verb + "'");
  // Zeros mean not given: the options accept months from 1 and games from 2.
  int month = 0, day = 0, games = 0;
  // As the window opens: the league read and its activation's draws taken.
  const SchedulerLeague league = ActivateSchedulerLeague();
  SchedulerChoices choices;
  ApplyInterleagueAvailability(choices, league);
  ApplySchedulerDefaults(choices, league);
  bool seriesGiven = false, approve = false;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--start" && i + 1 < args.size()) {
      if (!ParseDate(args[++i], month, day)) return UsageError("--start needs a date as M/D");
    } else if (args[i] == "--games" && i + 1 < args.size()) {
      const auto n = Bounded(args[++i], 2, 1000);
      if (!n) return UsageError("--games needs a number of games a club from 2 to 1000, not '" + args[i] + "'");
      games = *n;
    } else if (args[i] == "--series" && i + 1 < args.size()) {
      // L=T,D,I: home series of L games a club, of them divisional and interleague.
      const std::string& text = args[++i];
      const auto counts = NumberList(text, 4, 0, 30);
      const auto eq = text.find('=');
      // The first separator must be the only '=', as NumberList would read 3,10,4,2 or 3=10=4=2 as
      // the same four numbers. L is tested here because the range shared by all four, 0 to 30, is
      // wider than 2 to 4.
      if (!counts || eq == std::string::npos || text.find_first_of("=,") != eq || text.find('=', eq + 1) != std::string::npos || (*counts)[0] < 2 ||
          (*counts)[0] > 4)
        return UsageError("--series needs L=T,D,I with L 2 to 4 and each count 0 to 30, not '" + text + "'");
      const int length = (*counts)[0], t = (*counts)[1], d = (*counts)[2], in = (*counts)[3];
      // The first --series clears the default counts of all lengths and later ones add to it, so
      // 3=25,12,0 and 2=3,1,0 can stand together. The same length given twice keeps the last.
      if (!seriesGiven) choices.total = choices.divisional = choices.interleague = {};
      seriesGiven = true;
      choices.total[static_cast<std::size_t>(length)] = t;
      choices.divisional[static_cast<std::size_t>(length)] = d;
      choices.interleague[static_cast<std::size_t>(length)] = in;
    } else if (args[i] == "--same-league") {
      choices.sameLeagueDivisional = true;
    } else if (args[i] == "--all-star") {
      choices.allStar = true;
    } else if (args[i] == "--approve") {
      approve = true;
    } else {
      return UsageError("unknown word '" + args[i] + "'");
    }
  }
  if (seriesGiven && games != 0) return UsageError("give --games or --series, not both");
  if (!seriesGiven) {
    // Without a length given, the new season keeps the one the current schedule has.
    if (games == 0) games = GamesPerClubNow();
    if (const std::string why = ChoicesForGames(choices, games); !why.empty()) {
      std::fprintf(stderr, "halvar-sim: schedule: %s\n", Out(why).c_str());
      return 1;
    }
  }
  if (month == 0) FirstDateNow(month, day);
  SchedulerRun planned = RunComputerScheduler(choices);
  if (!planned.message.empty()) {
    std::fprintf(stderr, "halvar-sim: schedule: %s\n", Out(planned.message).c_str());
    return 1;
  }
  // The length comes from planned.used, the choices the run really planned with, since it may
  // differ from what was typed; WritePlan would otherwise measure the plan against the wrong
  // number of games.
  return WritePlan(planned.plan, ScheduledGamesPerClub(planned.used), month, day, true, approve);
}

}  // namespace halvar::season
