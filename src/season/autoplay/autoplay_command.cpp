// The autoplay command: flags, the interrupt, the progress line and the
// closing standings and leaders.
#include "season/autoplay/autoplay_command.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/core/game_state.h"
#include "league/files/command_words.h"
#include "league/files/league_state.h"
#include "league/files/run_access.h"
#include "league/files/schedule_dates.h"
#include "platform/encoding.h"
#include "records/league_rules_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "season/autoplay/leaders_panel.h"
#include "season/autoplay/standings_panel.h"

namespace halvar::season {

namespace {

constexpr int kInterruptedExit = 130;  // the shell's code for a run ended by Ctrl-C
constexpr int kLeaderRanksPrinted = 5;
constexpr int kNothingToPlay = 1;  // the command failed: there was nothing to do

// Only sets a flag, which is about all a signal handler may do. The run reads it between games, so
// the game in hand is still posted.
extern "C" void OnInterrupt(int) { Autoplay().InterruptRequested = 1; }

// Returns -1 for anything but plain digits, which is unambiguous because a sign is refused too.
// The limit of 18 digits keeps the value within a long long, whose largest value has 19.
long long Number(const std::string& text) {
  if (text.empty() || text.size() > 18) return -1;
  for (char c : text)
    if (c < '0' || c > '9') return -1;
  return std::atoll(text.c_str());
}

// One line, as the other commands' refusals are.
constexpr long long kMostDays = 1000;

// Prints the reason with the accepted flags and returns 2, so a caller can return the result
// directly; 1 is left for runs that failed or had nothing to play.
int UsageError(const std::string& why) {
  std::fprintf(stderr,
               "halvar-sim: autoplay: %s (it takes one of --days N, --through M/D, --month and --season, and"
               " --seed N)\n",
               why.c_str());
  return 2;
}

// "M/D" with a month 1 to 12 and a day 1 to 31.
bool ParseDate(const std::string& text, int& month, int& day) {
  // Splits at the first slash, so "4/1/2" fails on its second part "1/2", and "4/" on an empty
  // one. The outputs are written only when both parts pass; whether the month has that day is the
  // caller's check.
  const auto slash = text.find('/');
  if (slash == std::string::npos) return false;
  const long long m = Number(text.substr(0, slash)), d = Number(text.substr(slash + 1));
  if (m < 1 || m > 12 || d < 1 || d > 31) return false;
  month = static_cast<int>(m);
  day = static_cast<int>(d);
  return true;
}

std::string Out(const std::string& cp1252) { return platform::Cp1252ToUtf8(cp1252); }

class ProgressLine {
 public:
  // Progress goes to stderr and only when that is a terminal, so redirected output gets no
  // carriage returns. The clock for the rate starts here, so construct this just before the run.
  ProgressLine() : shown_(isatty(fileno(stderr)) != 0), start_(std::chrono::steady_clock::now()) {}
  void Update(const RunReport& r) {
    if (!shown_) return;
    const league::GameDay& today = engine::TheGame().Today;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    // The carriage return rewrites the same line, and the blanks at the end cover leftovers of a
    // longer one. The rate is the average since the start: 30 games after 2 seconds show 15.
    std::fprintf(stderr, "\r%2d/%-2d  %d of %d games  %.0f games a second   ", today.month, today.day,
                 r.gamesPlayed, r.gamesToPlay, seconds > 0 ? r.gamesPlayed / seconds : 0.0);
    std::fflush(stderr);
  }
  void End() {
    if (shown_) std::fprintf(stderr, "\n");
  }

 private:
  bool shown_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace

int AutoplayCommand(const std::vector<std::string>& args, std::optional<std::uint64_t> seed, bool* nothingToPlay) {
  if (nothingToPlay) *nothingToPlay = false;
  RunRequest request;
  int stretches = 0;
  // Starts at 1 because the first word is the command itself. Every usage error returns before the
  // autoplay state is touched or a game is played.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next word and moves the index past it, or gives null when the flag is last. A flag
    // in that spot is taken as the value, so "--days --month" is refused as a bad number.
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (a == "--days") {
      const std::string* v = value();
      if (!v) return UsageError("--days needs a number of days");
      // One bound, told: more days than any season has is refused, not cut to it.
      const auto days = league::WholeNumberIn(*v, 1, kMostDays);
      if (!days) return UsageError(league::WholeNumberProblem("--days", *v, 1, kMostDays));
      request.kind = RunRequest::Kind::Days;
      request.days = static_cast<int>(*days);
      ++stretches;
    } else if (a == "--through") {
      const std::string* v = value();
      if (!v || !ParseDate(*v, request.month, request.day)) return UsageError("--through needs a date as M/D");
      // The day is checked against the league's own season year, so 2/29 passes only in a leap
      // year.
      const int year = league::League().rules.LeagueRules.Get(records::league_rules::SeasonYear);
      if (!league::IsCalendarDay(request.month, request.day, year))
        return UsageError("--through " + *v + " is no day of " + std::to_string(year));
      request.kind = RunRequest::Kind::Through;
      ++stretches;
    } else if (a == "--month") {
      request.kind = RunRequest::Kind::Month;
      ++stretches;
    } else if (a == "--season") {
      request.kind = RunRequest::Kind::Season;
      ++stretches;
    } else if (a == "--seed") {
      const std::string* v = value();
      if (!v || Number(*v) < 0) return UsageError("--seed needs a whole number");
      // Replaces the program's seed passed in; with several --seed flags the last one counts.
      seed = static_cast<std::uint64_t>(Number(*v));
    } else {
      return UsageError("unknown word '" + a + "'");
    }
  }
  // Counts flags, not kinds, so --days given twice is refused as well. With none, the request
  // keeps its default kind.
  if (stretches > 1) return UsageError("give one of --days, --through, --month and --season");

  auto& a = Autoplay();
  a.Seeded = seed.has_value();
  a.Seed = seed.value_or(0);
  // Cleared before the handlers go in: a stop left from an earlier run must not end this one, and
  // one arriving from here on must not be lost.
  a.InterruptRequested = 0;
  // A stop asked by a service manager or `kill` ends as cleanly as Ctrl-C.
  const auto previous = std::signal(SIGINT, OnInterrupt);
  const auto previousTerm = std::signal(SIGTERM, OnInterrupt);
  ProgressLine line;
  // The league is written from the first game on: a run with nothing to play writes nothing.
  const RunReport report = RunHeadlessAutoplay(request, [&](const RunReport& r) { line.Update(r); },
                                               [] { return league::StartWritingInNextCommit(); });
  // The earlier handlers come back once the run is over. SIG_ERR is no handler and cannot be
  // reinstalled, so the default takes its place.
  std::signal(SIGINT, previous == SIG_ERR ? SIG_DFL : previous);
  std::signal(SIGTERM, previousTerm == SIG_ERR ? SIG_DFL : previousTerm);
  // Leaves the progress line before anything else is printed, or the next message would continue
  // on it.
  line.End();
  // A failed run can also have no games to play; it is kept out of this branch so that it ends as
  // a failure and does not set `nothingToPlay`.
  if (report.gamesToPlay == 0 && !report.failed) {
    std::fprintf(stderr, "halvar-sim: autoplay: nothing to play: %s\n", NothingToPlayReason(request).c_str());
    if (nothingToPlay) *nothingToPlay = true;
    return kNothingToPlay;
  }

  // Printed for interrupted and failed runs too.
  for (const auto& l : StandingsLines(DisplayStandings())) std::printf("%s\n", Out(l).c_str());
  const auto leaders = LeaderLines(ReadLeadersFile(), kLeaderRanksPrinted);
  if (!leaders.empty()) {
    std::printf("\nLeaders\n");
    for (const auto& l : leaders) std::printf("%s\n", Out(l).c_str());
  }
  std::printf("%d of %d games played\n", report.gamesPlayed, report.gamesToPlay);
  if (report.interrupted) {
    // Stdout may be buffered, so it is flushed first to keep the results ahead of this message
    // when both go to the same place.
    std::fflush(stdout);
    std::fprintf(stderr, "halvar-sim: interrupted after the game in hand was posted; the rest is left for the next run\n");
    return kInterruptedExit;
  }
  if (report.handedToScreen) {
    std::fflush(stdout);
    std::fprintf(stderr, "halvar-sim: the next game has a human manager or is set to be watched; play it on the game screen\n");
  }
  // A game handed to the screen is no failure: the code stays 0 unless the run itself failed.
  return report.failed ? 1 : 0;
}

}  // namespace halvar::season
