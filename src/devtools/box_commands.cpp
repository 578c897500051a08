// The box commands.
#include "devtools/box_commands.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "league/files/command_words.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "devtools/club_argument.h"
#include "devtools/finder_commands.h"
#include "engine/pitch/game_setup.h"
#include "season/box/game_logs.h"
#include "season/box/box_save.h"
#include "season/box/games_summary.h"
#include "season/box/report_text.h"
#include "season/box/versus.h"
#include "season/box/stored_game.h"

namespace halvar::devtools {

namespace {

// Like the other refusals of a command line here, this returns 2. Exit code 1 is kept for a
// request that was well formed but whose club, box or log could not be had.
int BoxUsage() {
  std::fprintf(stderr, "usage: halvar-sim box <game number>|last [--pbp] [--scorecard] [--recap]\n");
  return 2;
}

// Takes text in code page 1252 and writes it as UTF-8. Trailing blanks are cut first, so padded
// report lines don't reach the terminal with their padding. Pass only text not yet converted, or
// accented names are converted twice.
void Print(const std::string& cp1252) { std::printf("%s\n", platform::Cp1252ToUtf8(platform::RTrim(cp1252)).c_str()); }

// Writes the report file the viewer reads and prints the report.
int PrintReport(const std::vector<std::string>& lines) {
  // A failed write only warns: the lines are still printed and the command still returns 0.
  if (!season::WriteReportFile(lines)) std::fprintf(stderr, "halvar-sim: the report file could not be written\n");
  for (const auto& line : lines) Print(line);
  return 0;
}

// True for one to five digits and nothing else. The length limit keeps the value at 99999 or less,
// so the atoi that follows in BoxCommand can't overflow an int; a sign, a blank or an empty word
// is turned down.
bool Number(const std::string& text) {
  return !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

// Works in three stages: read the words, settle which box is meant, then fetch every report before
// printing the first. It prints through Print and not PrintReport, so the viewer's report file is
// left as it was.
int BoxCommand(const std::vector<std::string>& args) {
  // Each report asked for, in the order asked; the box score when none is.
  std::vector<season::StoredReport> kinds;
  // Empty means no game has been named yet; a second word that isn't an option then ends in the
  // usage line. Words start at index 1, and options may stand before or after the game.
  std::string which;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::optional<season::StoredReport> kind;
    if (args[i] == "--pbp") {
      kind = season::StoredReport::PlayByPlay;
    } else if (args[i] == "--scorecard") {
      kind = season::StoredReport::Scorecard;
    } else if (args[i] == "--recap") {
      kind = season::StoredReport::Recap;
    } else if (args[i].starts_with("--")) {
      // This test must come before the one for the game word, or a mistyped option such as --pdp
      // would be taken as a game number.
      std::fprintf(stderr, "halvar-sim: box: unknown option %s (it takes --pbp, --scorecard and --recap)\n",
                   args[i].c_str());
      return 2;
    } else if (which.empty()) {
      which = args[i];
    } else {
      return BoxUsage();
    }
    // An option given twice counts once, at its first place: --recap --pbp --recap leaves Recap,
    // PlayByPlay.
    if (kind && std::find(kinds.begin(), kinds.end(), *kind) == kinds.end()) kinds.push_back(*kind);
  }
  if (kinds.empty()) kinds.push_back(season::StoredReport::BoxScore);
  season::BoxFileName name;
  // A posted game's box is read only in the format its result mark gives.
  int resultMark = records::schedule_game::kResultStored;
  if (which.empty()) return BoxUsage();
  // The scores must be loaded before the count is read, since both 'last' and the range check
  // depend on it.
  league::LoadScores();
  const int posted = league::League().schedule.ScoresCount;
  if (which == "last") {
    // The game played last: play-game's own, or the last an autoplay posted.
    name = season::LastPlayedGameBox(kLastGameBox, posted);
    // With none posted and none played alone there is no last game, as there is no game 1.
    if (posted < 1 && !platform::FileExists(season::BoxFileHostPath(name))) {
      std::fprintf(stderr, "halvar-sim: box: no game last: the league has no posted game yet\n");
      return 2;
    }
  } else {
    // A word that isn't a plain number becomes 0, which the range check refuses with the same
    // message as a number too high. With 40 posted games, "abc", "0" and "41" are all refused,
    // while "007" means game 7.
    const int number = Number(which) ? std::atoi(which.c_str()) : 0;
    if (number < 1 || number > posted) {
      if (posted < 1)
        std::fprintf(stderr, "halvar-sim: box: no game %s: the league has no posted game yet\n",
                     platform::Cp1252ToUtf8(which).c_str());
      else
        std::fprintf(stderr,
                     "halvar-sim: box: no game %s: the league has %d posted game%s, numbered 1 to %d "
                     "('halvar-sim games' lists them), or give 'last'\n",
                     platform::Cp1252ToUtf8(which).c_str(), posted,
                     posted == 1 ? "" : "s", posted);
      return 2;
    }
    // Only a numbered game gets its own result mark; 'last' keeps the kResultStored set above.
    name = season::LeagueGameBox(number);
    resultMark = season::ScoreResultMark(number);
  }
  // Stays parallel to kinds: reports[k] answers kinds[k]. A failure leaves at once, so past this
  // loop both have the same length and no report has been printed in part.
  std::vector<season::StoredGameReport> reports;
  for (const season::StoredReport kind : kinds) {
    reports.push_back(season::UseStoredGame(name, kind, nullptr, resultMark));
    if (!reports.back().ok) {
      // Pushes out buffered standard output first, so the message on standard error can't overtake
      // it.
      std::fflush(stdout);
      std::fprintf(stderr, "halvar-sim: %s\n", platform::Cp1252ToUtf8(reports.back().message).c_str());
      return 1;
    }
  }
  // The play-by-play ends with the recap: asked for beside it, the recap is not printed again.
  const auto holdsRecap = [](const season::StoredGameReport& r) {
    // Looks for a line that is just the word Recap once trimmed, so the heading is found however
    // it is indented.
    return std::any_of(r.lines.begin(), r.lines.end(), [](const std::string& l) { return platform::Trim(l) == "Recap"; });
  };
  // Settled before anything is printed, so the order of the options doesn't matter: --recap --pbp
  // also drops the separate recap. If the play-by-play holds no such heading, the recap is still
  // printed.
  bool recapShown = false;
  for (std::size_t k = 0; k < kinds.size(); ++k)
    recapShown = recapShown || (kinds[k] == season::StoredReport::PlayByPlay && holdsRecap(reports[k]));
  bool first = true;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    if (kinds[k] == season::StoredReport::Recap && recapShown) continue;
    // Two blank lines part the reports. The flag, not the index, decides, because a skipped recap
    // in first place must not leave a gap at the top.
    if (!first) std::printf("\n\n");
    first = false;
    for (const auto& line : reports[k].lines) Print(line);
  }
  return 0;
}

int GamesCommand(const std::vector<std::string>& args) {
  const bool oldest = args.size() == 2 && args[1] == "--oldest";
  if (args.size() > 2 || (args.size() == 2 && !oldest)) {
    std::fprintf(stderr, "usage: halvar-sim games [--oldest]\n");
    return 2;
  }
  league::LoadScores();
  const auto& schedule = league::League().schedule;
  const auto summary = season::BuildGamesSummary(schedule.ScoresTable, schedule.ScoresCount, oldest);
  // Each game's number first: the number 'box' takes.
  std::vector<std::string> lines = season::GamesSummaryReport(summary);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const int game = k == 0 || k > summary.gameOfLine.size() ? 0 : summary.gameOfLine[k - 1];
    const std::string number = k == 0 ? "No." : game > 0 ? std::to_string(game) : "";
    const bool dashed = k > 0 && game == 0;
    // Every line gains a prefix six wide, to keep the columns in step: a number set in five places
    // and a space, or six dashes where a rule is carried on to the left.
    lines[k] = (dashed ? std::string(6, '-') : season::RightAligned(number, 5) + " ") + lines[k];
  }
  return PrintReport(lines);
}

namespace {

int GameLogUsage() {
  std::fprintf(stderr,
               "usage: halvar-sim gamelog TEAM [PLAYER [--pitching] [--oldest] [--playoffs] [--no-regular]\n"
               "       [--from M/D] [--to M/D] [--filter KEY=N]... [--sort COLUMN] [--card]]\n"
               "  no PLAYER: the club's players; KEY: AB H R RBI W K 2B 3B HR SB (batting minimums), IP W K (pitching\n"
               "  minimums, as PIP PW PK) and PH PR PER (pitching maximums); --card: the log as the player card's\n"
               "  page lays and sorts it (no date range, every figure a minimum)\n");
  return 2;
}

// A line naming what is wrong with a word of the command, and the usage exit.
int GameLogRefusal(const std::string& problem) {
  std::fprintf(stderr, "halvar-sim: gamelog: %s\n", problem.c_str());
  return 2;
}

// A game log figure as the window takes it: a count, or innings with their thirds.
bool FilterFigure(const std::string& text) {
  // Without a point, find gives npos and substr returns the whole text. "6.1" splits into 6 and 1
  // and passes; "6.3" fails, as three thirds would be another full inning.
  const auto dot = text.find('.');
  const std::string whole = text.substr(0, dot);
  if (!league::WholeNumberIn(whole, 0, 9999)) return false;
  return dot == std::string::npos || league::WholeNumberIn(text.substr(dot + 1), 0, 2).has_value();
}

}  // namespace

int GameLogCommand(const std::vector<std::string>& args) {
  if (args.size() < 2) return GameLogUsage();
  const int team = ClubFromArgument(args[1]);
  if (team == 0) {
    std::fprintf(stderr, "halvar-sim: gamelog: %s\n", NoClubMessage(args[1]).c_str());
    return 2;
  }
  // With a club alone the command lists its players and ends; the scores aren't needed for that
  // and aren't loaded.
  if (args.size() == 2) {
    // No player named: the club's players to choose from.
    if (!engine::LoadGameClub(1, team)) {
      std::fprintf(stderr, "halvar-sim: the club %d could not be loaded\n", team);
      return 1;
    }
    for (const auto& player : season::GameLogPlayers(team))
      Print(season::RightAligned(std::to_string(player.index), 3) + "  " + player.label);
    return 0;
  }
  season::GameLogFilter filter;
  bool pitching = false;
  bool dated = false;
  int sortColumn = 0;
  season::GameLogLayout layout = season::GameLogLayout::Window;
  // Each key points at the filter's own field, so storing a figure through the map sets the filter
  // directly. Batting and pitching share one filter, hence the P before the pitching keys: W is
  // walks drawn, PW walks allowed.
  std::map<std::string, std::string*> keys = {
      {"AB", &filter.atBats},       {"H", &filter.hits},          {"R", &filter.runs},
      {"RBI", &filter.rbi},         {"W", &filter.walks},         {"K", &filter.strikeouts},
      {"2B", &filter.doubles},      {"3B", &filter.triples},      {"HR", &filter.homeRuns},
      {"SB", &filter.steals},       {"PIP", &filter.innings},     {"PH", &filter.hitsAllowed},
      {"PR", &filter.runsAllowed},  {"PER", &filter.earnedRuns},  {"PW", &filter.walksAllowed},
      {"PK", &filter.strikeoutsPitched}};
  // Starts at 3 because words 1 and 2 are the club and the player, so options must follow the
  // player.
  for (std::size_t i = 3; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Hands out the word after the option and moves i onto it, so the loop doesn't read it again
    // as an option. Returns null when the option is the last word, which callers must check.
    auto next = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (a == "--pitching") {
      pitching = true;
    } else if (a == "--card") {
      layout = season::GameLogLayout::Card;
    } else if (a == "--oldest") {
      filter.sortOrder = 1;
    } else if (a == "--playoffs") {
      filter.playoffs = true;
    } else if (a == "--no-regular") {
      filter.regularSeason = false;
    } else if (a == "--from" || a == "--to") {
      const std::string* value = next();
      if (!value) return GameLogUsage();
      league::SeasonDay date;
      // An empty problem text means the day was accepted, and only then is date used.
      if (const std::string problem = league::SeasonDayProblem(a, *value, date); !problem.empty())
        return GameLogRefusal(problem);
      dated = true;
      (a == "--from" ? filter.firstMonth : filter.lastMonth) = date.month;
      (a == "--from" ? filter.firstDay : filter.lastDay) = date.day;
    } else if (a == "--filter") {
      const std::string* value = next();
      // A missing value and a value without '=' both give npos, so one test covers them. "hr=2"
      // splits into hr and 2, and the name is looked up in capitals. A key given again replaces
      // its earlier figure.
      const auto eq = value ? value->find('=') : std::string::npos;
      if (eq == std::string::npos) return GameLogUsage();
      const std::string name = value->substr(0, eq), figure = value->substr(eq + 1);
      const auto key = keys.find(platform::UCase(name));
      if (key == keys.end())
        return GameLogRefusal("--filter: no figure '" + name +
                              "' (AB, H, R, RBI, W, K, 2B, 3B, HR, SB; pitching PIP, PH, PR, PER, PW, PK)");
      if (!FilterFigure(figure))
        return GameLogRefusal("--filter " + name + " takes a number (innings as 6.1), not '" + figure + "'");
      *key->second = figure;
    } else if (a == "--sort") {
      const std::string* value = next();
      if (!value) return GameLogUsage();
      const auto column = league::WholeNumberIn(*value, 0, 99);
      if (!column) return GameLogRefusal(league::WholeNumberProblem("--sort", *value, 0, 99));
      sortColumn = static_cast<int>(*column);
    } else {
      return GameLogUsage();
    }
  }
  // Checked after the loop, since --card may come before or after the dates.
  if (dated && layout == season::GameLogLayout::Card)
    return GameLogRefusal("--card: the player card's page has no date range (--from, --to)");
  if (!engine::LoadGameClub(1, team)) {
    std::fprintf(stderr, "halvar-sim: the club %d could not be loaded\n", team);
    return 1;
  }
  // Looks the player up under the same 1 the club was loaded with, so the load has to come first.
  const int player = FindPlayer(1, args[2]);
  if (player == 0) {
    std::fprintf(stderr, "halvar-sim: gamelog: %s\n", NoPlayerMessage(1, team, args[2]).c_str());
    return 2;
  }
  league::LoadScores();
  auto logs = season::BuildLeaguePlayerGameLogs(team, player, filter, layout);
  // Reported ahead of the ok test, so the count of games left out is shown even when the log
  // itself fails.
  if (logs.unreadBoxes > 0)
    std::fprintf(stderr, "halvar-sim: %d game(s) of the club left out: their box could not be read\n", logs.unreadBoxes);
  if (!logs.ok) {
    std::fprintf(stderr, "halvar-sim: %s\n", platform::Cp1252ToUtf8(logs.message).c_str());
    return 1;
  }
  // A reference, so the sort below works on the chosen log in place and the report shows it in
  // that order.
  auto& log = pitching ? logs.pitching : logs.batting;
  season::SortGameLog(log, sortColumn, layout);
  return PrintReport(season::GameLogReport(log));
}

int VersusCommand(const std::vector<std::string>& args) {
  std::vector<int> teams;
  int include = 0;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const bool isInclude = args[i] == "--include";
    // With --include as the last word the value is empty, which finds its way to the usage line
    // below. The reference keeps the temporary string alive for the rest of the pass.
    const std::string& value = isInclude ? (i + 1 < args.size() ? args[++i] : std::string()) : args[i];
    const int team = ClubFromArgument(value);
    if (team == 0) {
      if (value.empty() || value.starts_with("--"))
        std::fprintf(stderr, "usage: halvar-sim versus TEAM TEAM [TEAM...] [--include TEAM]\n");
      else
        std::fprintf(stderr, "halvar-sim: versus: %s\n", NoClubMessage(value).c_str());
      return 2;
    }
    (isInclude ? include : teams.emplace_back()) = team;
  }
  // Only clubs named outright count towards the two; the one after --include is held apart, and a
  // later --include replaces it. It stays 0 when not given.
  if (teams.size() < 2) {
    std::fprintf(stderr, "usage: halvar-sim versus TEAM TEAM [TEAM...] [--include TEAM]: two clubs or more\n");
    return 2;
  }
  league::LoadScores();
  const auto& schedule = league::League().schedule;
  const auto logs =
      season::BuildVersusGameLogs(schedule.ScoresTable, schedule.ScoresCount, season::TeamsByCity(), teams, include);
  if (!logs.ok) {
    std::fprintf(stderr, "halvar-sim: %s\n", logs.message.c_str());
    return 1;
  }
  return PrintReport(season::VersusGameLogsReport(logs, true));
}

int VersusTableCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: halvar-sim versus-table\n");
    return 2;
  }
  return PrintReport(season::VersusTableReport());
}

}  // namespace halvar::devtools
