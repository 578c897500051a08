// The call applied: the runner caught stealing with the runners behind him
// and the strike-'em-out-throw-'em-out double play, or the stolen bases and
// defensive indifference with the runs that come home.
#include <string>

#include "engine/core/finder_state.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/credits.h"
#include "engine/core/play_values.h"
#include "engine/results/common/runners.h"
#include "engine/results/common/steal_common.h"
#include "engine/results/steals/steal_stages.h"
#include "engine/results/steals/steal_state.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"

namespace halvar::engine::steals {

namespace {

namespace pr = records::player;
namespace ps = records::playoff_stats;
namespace px = records::player_extra;

constexpr int kHeldStealsAllowed = 250;  // the pitcher's steals allowed are set back to this before a raise
constexpr int kLastGameNote = 100;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

GameState& G() { return TheGame(); }
StealAttempt& A() { return Steals().Attempt; }
int PlayBase() { return SharedPlay().PlayBase; }
bool Going(int base) { return G().RunnersGoing[Z(base)] == 1 && G().RunnerOnBase[Z(base)] > 0; }
bool BallFour() { return G().Balls >= G().BallsForWalk; }
bool Indifference() { return A().IndifferenceMark == 1; }

std::string Name(int runner) { return LastName(G().BattingSide, runner); }

void MoveUp(int base) {
  if (G().RunnerOnBase[Z(base)] > 0) AdvanceRunner(base, 1);
}

// A run home on the steal gives the batter no run batted in.
void ScoreWithoutRbi(int base) {
  auto& g = G();
  g.NoRbiRun = 1;
  ScoreRunnerFrom(base);
  g.NoRbiRun = 0;
}

// "CS2(26) ", "SB3 ", "DIh " ...: the batter's cell with one more event.
void Note(const std::string& token) { NotePlateAppearanceEvent(token); }

std::string BaseLetter(int base) { return base == 1 ? "2" : base == 2 ? "3" : "h"; }

// The pitcher's and the catcher's steals allowed. For the runner played on
// in a league game the pitcher's count is first held at 250.
void CreditStealsAllowed(bool holdPitcher) {
  const auto& g = G();
  const int fs = g.FieldingSide, pitcher = g.CurrentPitcher, catcher = Catcher();
  if (PlayoffGame()) {
    if (IsPlayer(pitcher)) scoring::Bump(scoring::Playoff(fs, pitcher), ps::PitcherStolenBases);
    if (IsPlayer(catcher)) scoring::Bump(scoring::Playoff(fs, catcher), ps::CatcherStolenBases);
    return;
  }
  for (int set = 2; set <= 3; ++set) {
    if (IsPlayer(pitcher)) {
      auto& record = scoring::Player(fs, pitcher);
      const auto field = pr::PitcherStolenBases[Z(set)];
      if (holdPitcher && record.Get(field) > kHeldStealsAllowed) record.Set(field, std::uint8_t{kHeldStealsAllowed});
      scoring::Bump(record, field);
    }
    if (IsPlayer(catcher)) scoring::Bump(scoring::Player(fs, catcher), pr::CatcherStolenBases[Z(set)]);
  }
}

struct StealCredit {
  bool PlayedOn = false;  // the runner played on: the pitcher's count is held
};

// Runner R steals the base after `base` (1 second, 2 third, 3 home).
void CreditSteal(int runner, int base, StealCredit how = {}) {
  auto& g = G();
  if (!IsPlayer(runner)) return;
  CreditRunnerStolenBase(runner);
  CreditStealsAllowed(how.PlayedOn);
  if (!PlayoffGame()) {
    if (const int opponent = scoring::Opponent(g.FieldingSide); opponent != 0)
      scoring::Bump(scoring::Extra(g.BattingSide, runner), px::VsTeamStolenBases(opponent));
    SharedPlay().LastStealGameCount = RunnerStealsToday(runner);
    SharedPlay().LastStealRunner = runner;
  }
  CreditStealByBase(runner, base);
  CountGameSteal(runner, base);
  const std::string name = Name(runner);
  AppendClause(name, " stole " + std::string(BaseTaken(base)));
  A().RunnerName = name;
  AddStolenBaseLine(name + "(" + std::to_string(RunnerStolenBaseCount(runner)) + ")" + " off " + Finder().PitcherName +
                    "(" + std::to_string(PitcherStolenBasesAllowed()) + ") + " + A().CatcherName + "(" +
                    std::to_string(CatcherStolenBasesAllowed()) + ")" + ", " + g.InningOrdinal);
}

void AddGameNote(int runner, const std::string& text) {
  auto& g = G();
  if (g.GameNoteCount >= kLastGameNote) return;  // the notes stop at their hundredth
  ++g.GameNoteCount;
  const auto n = Z(g.GameNoteCount);
  g.GameNoteInning[n] = g.Inning;
  g.GameNotePlayer[n] = runner;
  g.GameNoteSide[n] = g.BattingSide;
  g.GameNoteText[n] = text;
}

// A trailing runner who goes on the pitch: indifference, or his own steal.
void TrailingRunnerGoes(int base, std::string_view indifferenceClause) {
  const int runner = G().RunnerOnBase[Z(base)];
  if (Indifference()) {
    Note("DI" + BaseLetter(base));
    if (!indifferenceClause.empty()) AppendClause(Name(runner), indifferenceClause);
  } else {
    Note("SB" + BaseLetter(base));
    CreditSteal(runner, base);
  }
}

void PlayOnSecond() {
  auto& g = G();
  if (Going(3)) {
    const int runner = g.RunnerOnBase[3];
    if (Indifference()) {
      Note("DIh");
    } else {
      Note("SBh");
      CreditSteal(runner, 3);
      AddGameNote(runner, "stole home");
    }
    AddLine(Name(runner) + " scores!");
    ScoreWithoutRbi(3);
  }
  if (Going(2)) {
    TrailingRunnerGoes(2, "");
    MoveUp(2);
  }
  if (g.RunnerOnBase[1] != g.CurrentBatter) MoveUp(1);
}

void PlayOnThird() {
  MoveUp(2);
  if (Going(1)) {
    TrailingRunnerGoes(1, " to second on indifference");
    if (!BallFour()) MoveUp(1);
  }
}

void PlayAtHome() {
  ScoreWithoutRbi(3);
  if (Going(2)) {
    TrailingRunnerGoes(2, " to third on indifference");
    MoveUp(2);
  }
  if (Going(1) && !BallFour()) {
    TrailingRunnerGoes(1, " to second on indifference");
    MoveUp(1);
  }
}

void PlayStolenBase() {
  const int base = PlayBase();
  Note((Indifference() ? "DI" : "SB") + BaseLetter(base));
  if (base == 1) PlayOnSecond();
  else if (base == 2) PlayOnThird();
  else PlayAtHome();
  if (!Indifference()) CreditSteal(A().PlayOnRunner, base, {.PlayedOn = true});
}

// The runners behind the one caught, with the new out counted.
void MoveTrailingRunners(int base) {
  auto& g = G();
  if (base == 2 && Going(1) && !BallFour() && g.Outs <= 2) {
    AppendClause(Name(g.RunnerOnBase[1]), " to 2nd");
    MoveUp(1);
  }
  if (base != 3) return;
  if (Going(2) && g.Outs < 3) {
    AppendClause(Name(g.RunnerOnBase[2]), " to 3rd");
    MoveUp(2);
  }
  if (g.RunnerOnBase[2] == 0 && Going(1) && g.Outs <= 2) {
    const int runner = g.RunnerOnBase[1];
    AppendClause(Name(runner), " to 2nd");
    // The game's count of steals of second only: with the lead runner out,
    // no stolen base goes to him in the season lines or the steals allowed.
    CountGameSteal(runner, 1);
    MoveUp(1);
  }
}

void PlayCaughtStealing() {
  auto& g = G();
  const int base = PlayBase();
  const int runner = A().PlayOnRunner;
  const int receiver = g.ReceivingFielder;
  // A runner who reached on an error had his out counted then.
  RecordOut({.Putout = receiver, .Assists = {base != 3 ? 2 : 0}, .EarnedRunOut = RunnerHasResponsiblePitcher(base)});
  CreditRunnerCaughtStealing(runner);
  CreditBatteryCaughtStealing();
  CreditCaughtStealingByBase(runner, base);
  CountGameCaughtStealing(runner, base);
  const std::string name = Name(runner);
  AppendClause(name, " caught stealing " + std::string(BaseTaken(base)));
  g.BaseNumber = base;
  ClearBase();
  MoveTrailingRunners(base);
  if (base == 3) Note("CSh(2u)");
  else Note("CS" + BaseLetter(base) + "(2" + std::to_string(receiver) + ")");
  if (A().BatterStruckOut) {
    AddLine(R(10) == 1 ? "strike em' out throw em' out DP!" : "double play!");
    CreditFielding(receiver, FieldingStat::DoublePlay);
    if (receiver != 2) CreditFielding(2, FieldingStat::DoublePlay);
    ++g.DoublePlaysTurned[Z(g.FieldingSide)];
  }
  A().RunnerName = name;
  AddCaughtStealingLine(name + "(" + std::to_string(RunnerCaughtStealingCount(runner)) + ")" + " by " +
                        Finder().PitcherName + "(" + std::to_string(PitcherCaughtStealingCount()) + ")" + " and " +
                        A().CatcherName + "(" + std::to_string(CatcherCaughtStealingCount()) + ")" + ", " +
                        g.InningOrdinal);
}

}  // namespace

void PlayStealOutcome() {
  auto& play = SharedPlay();
  if (G().NoThrowOn == 1) play.ThrowingError = ThrowRuling::Clean;
  if (play.ThrowingError == ThrowRuling::Error) play.RunnerSafe = Ruling::Safe;  // a wild throw never leaves him out
  if (A().CatcherName.empty()) A().CatcherName = FielderName(2);
  if (play.RunnerSafe == Ruling::Safe) PlayStolenBase();
  else if (play.RunnerSafe == Ruling::Out) PlayCaughtStealing();
}

}  // namespace halvar::engine::steals
