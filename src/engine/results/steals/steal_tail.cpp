// The steal's common tail: the catcher's wild throw and the bases it gives,
// the steal counts of the day and the season, and the closing lines.
#include <string>

#include "engine/core/finder_state.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/results/common/runners.h"
#include "engine/results/common/steal_common.h"
#include "engine/results/steals/steal_stages.h"
#include "engine/results/steals/steal_state.h"
#include "league/files/team_slots.h"

namespace halvar::engine::steals {

namespace {

// Closes a steal attempt once PlayStealOutcome has ruled on the runner, moved him and raised his
// counts. A wild throw moves the runners again and scores the one who gets home; a safe steal
// without one has its counts told instead. The counts are only read here, so running this before
// the outcome would tell old numbers.
constexpr int kThrowToThirdCue = 103;
constexpr int kThirdBaseman = 5;
constexpr int kHighlightToday = 4;    // steals in a game that make a highlight
constexpr int kTodayLine = 3;         // ... and that are told
constexpr int kHighlightSeason = 70;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

GameState& G() { return TheGame(); }
StealAttempt& A() { return Steals().Attempt; }

// Every runner takes one more base on the wild throw, lead runner first.
void AdvanceOnWildThrow() {
  auto& g = G();
  NoteInBatterCell("/e2");
  // With men on second and third, the one on third goes to slot 4 and frees his base for the
  // other. Counting up from first would move a man onto a held base and pick him up again on the
  // next pass.
  for (int base = 3; base >= 1; --base)
    if (g.RunnerOnBase[Z(base)] > 0) AdvanceRunner(base, 1);
  // NoRbiRun is up only while this run scores, and must return to 0 so that later runs are not
  // marked too.
  if (const int runner = g.RunnerOnBase[4]; runner > 0) {
    AddLine(LastName(g.BattingSide, runner) + " will score!");
    g.NoRbiRun = 1;
    ScoreRunnerFrom(4);
    g.NoRbiRun = 0;
    g.PlayDescription += ", scores on error";
  }
  // On a steal of second the outcome took the runner from first to second and the loop above took
  // him on to third, hence ",23".
  if (SharedPlay().PlayBase == 1 && g.RunnerOnBase[3] > 0) {
    const int line = AddLine(RunnerName(3) + " ends up at third!");
    NoteInBatterCell(",23");
    g.PlayDescription += ", to third on error";
    // A cue the line already has is kept.
    if (line > 0 && PlayLineCue(line) == 0) SetPlayLineCue(line, kThrowToThirdCue);
    if (const int slot = RunnerSlotOf(g.RunnerOnBase[3]); slot >= 0) TargetRunner(line, slot, 3);
    const auto [x, y] = BaseSpotOnPicture(3);
    TargetFielderAt(line, kThirdBaseman, x, y);  // he runs to his bag for the throw that follows
  }
  if (g.RunnerOnBase[2] > 0) {
    AddLine(RunnerName(2) + " is safe at second");
    NoteInBatterCell(",12");
  }
  const std::string& catcher = A().CatcherName;
  AddLine(catcher + " " + Phrase(318));
  if (R(2) == 1) ReplaceLine(Phrase(401) + " " + catcher);
}

// The season line chosen by d = 1..10.
std::string SeasonLine(int d, int n, const std::string& name) {
  const std::string count = std::to_string(n);
  switch (d) {
    case 1: case 2: return "steal number " + count + " for " + name;
    case 3: return "that's " + count + " for " + name + " on the year";
    case 4: return name + " gets number " + count;
    case 5: return count + " on the season for " + name;
    case 6: return count + " steals for " + name;
    case 7: return name + " gets #" + count;
    default: return "number " + count + " for " + name + " on the year";
  }
}

std::string FirstStealLine(int e, const std::string& name) {
  if (e <= 2) return "that's his first steal";
  if (e == 3) return "first stolen base for " + name;
  if (e == 4) return "number one for " + name;
  return "first steal for " + name;
}

// True for 50, 60, 70, 80, 90 and every count from 100 on: 55 fails, 101 passes.
bool RoundSeasonCount(int n) { return n == 50 || n == 60 || n == 70 || n == 80 || n == 90 || n >= 100; }

// How many bases the stealer has taken today and this season.
void TellStealCounts() {
  auto& g = G();
  const int runner = A().PlayOnRunner;
  // Drawn before the side test, so the number of draws does not depend on who is batting.
  const int r3 = R(3);
  const bool byFirstName = g.BattingSide == phrasing::BiasSide() && r3 == 1;
  const std::string name = byFirstName ? FirstName(g.BattingSide, runner) : LastName(g.BattingSide, runner);
  const int today = RunnerStealsToday(runner);
  if (today >= kTodayLine) AddLine(std::to_string(today) + " steals today for " + name + "!");
  if (today >= kHighlightToday) g.HighlightPlay = true;
  if (PlayoffGame()) return;
  const int season = RunnerStolenBaseCount(runner);
  AddLine(SeasonLine(R(10), season, name));
  if (season == 1) {
    // Takes the place of the season line just added, so a first steal is not told twice.
    ReplaceLine(FirstStealLine(R(10), name));
  } else if (RoundSeasonCount(season)) {
    AppendBangToPlayLine();
    if (season >= kHighlightSeason) g.HighlightPlay = true;
  }
}

}  // namespace

void PlayStealTail() {
  auto& g = G();
  const auto& play = SharedPlay();
  if (play.ThrowingError == ThrowRuling::Error) AdvanceOnWildThrow();
  // After a wild throw the steal stays credited; only the telling of the counts is left out.
  if (play.RunnerSafe == Ruling::Safe && play.ThrowingError != ThrowRuling::Error) TellStealCounts();
  if (Finder().OwnStealRisky == 1 || Finder().OwnStealSound == 1) AddLine(A().RunnerName + " took off on his own");
  if (A().IndifferenceMark == 1) AddLine("defensive indifference");
  g.PickoffThrowCount = 0;
}

}  // namespace halvar::engine::steals
