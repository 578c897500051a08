// The credits of the first-and-third steal's verdicts: the runner from first
// stealing second or caught there, the runner from third stealing home with
// his run or caught at the plate. Counters, notes, notation and the runner's
// move, each booked once.
#include <string>

#include "engine/core/finder_state.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/credits.h"
#include "engine/core/play_values.h"
#include "engine/results/common/runners.h"
#include "engine/results/common/steal_common.h"
#include "engine/running/base_coach.h"
#include "engine/running/chance_decisions.h"
#include "engine/running/chance_state.h"
#include "league/files/team_slots.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"

namespace halvar::engine {

namespace {

namespace pr = records::player;
namespace ps = records::playoff_stats;
namespace px = records::player_extra;

// Books the outcome of a steal whose ruling already stands in the shared play. Each of the two
// entry points reads the runner from his base, then takes a caught branch, which records the out,
// the counters and a note and empties the base, or a safe branch, which books the steal. Counters
// are raised before the notes are written, because the notes print the new totals. Names are
// fetched first, while the runner is still on his base.
constexpr int kCatcher = 2;
constexpr int kHeldStealsAllowed = 250;  // the pitcher's steals allowed are set back to this before a raise
constexpr int kSecond = 1;               // the by-base counts: 1 second, 3 home
constexpr int kHome = 3;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
GameState& G() { return TheGame(); }
// Returns a reference, so assigning to it changes the ruling for everyone who reads the shared
// play.
Ruling& Safe() { return SharedPlay().RunnerSafe; }

std::string Name(int runner) { return steals::LastName(G().BattingSide, runner); }
std::string CatcherName() { return steals::FielderName(kCatcher); }
std::string Count(int n) { return "(" + std::to_string(n) + ")"; }

// The middle infielder covering second, who also cuts the throw home.
int SecondBaseCoverer() {
  // A coverer already chosen is kept only if he is 4 or 6. Otherwise the batter's hand decides:
  // hand 2 gives the second baseman, any other value the shortstop.
  const int kept = ChanceDecisions().SecondBaseCoverer;
  if (kept == 4 || kept == 6) return kept;
  return G().BatterHand == 2 ? 4 : 6;
}

// The pitcher's and the catcher's steals allowed; a count at its byte's top
// stays there. `holdPitcher`: in a league game the pitcher's count is first
// set back to 250.
void CreditStealsAllowed(bool holdPitcher) {
  const auto& g = G();
  const int fs = g.FieldingSide, pitcher = g.CurrentPitcher, catcher = steals::Catcher();
  // A playoff game raises one counter for each man and returns, leaving the league sets 2 and 3
  // untouched.
  if (steals::PlayoffGame()) {
    if (steals::IsPlayer(pitcher)) scoring::Bump(scoring::Playoff(fs, pitcher), ps::PitcherStolenBases);
    if (steals::IsPlayer(catcher)) scoring::Bump(scoring::Playoff(fs, catcher), ps::CatcherStolenBases);
    return;
  }
  for (int set = 2; set <= 3; ++set) {
    if (steals::IsPlayer(pitcher)) {
      auto& record = scoring::Player(fs, pitcher);
      const auto field = pr::PitcherStolenBases[Z(set)];
      // A count of 255 drops to 250 and is then raised to 251; the next held steal brings 251 back
      // to 250 and up again, so the count stays there.
      if (holdPitcher && record.Get(field) > kHeldStealsAllowed) record.Set(field, std::uint8_t{kHeldStealsAllowed});
      scoring::Bump(record, field);
    }
    if (steals::IsPlayer(catcher)) scoring::Bump(scoring::Player(fs, catcher), pr::CatcherStolenBases[Z(set)]);
  }
}

void CreditTheSteal(int runner, int base, bool holdPitcher) {
  const auto& g = G();
  steals::CreditRunnerStolenBase(runner);
  CreditStealsAllowed(holdPitcher);
  if (!steals::PlayoffGame()) {
    // The count against this opponent is kept only in league games, and only when the fielding
    // side yields a nonzero opponent number.
    if (const int opponent = scoring::Opponent(g.FieldingSide); opponent != 0 && steals::IsPlayer(runner))
      scoring::Bump(scoring::Extra(g.BattingSide, runner), px::VsTeamStolenBases(opponent));
    SharedPlay().LastStealGameCount = steals::RunnerStealsToday(runner);
    SharedPlay().LastStealRunner = runner;
  }
  steals::CreditStealByBase(runner, base);
  steals::CountGameSteal(runner, base);
}

void CreditTheCaughtStealing(int runner, int base) {
  // Charges the runner and credits the pitcher and catcher before the by-base and game counts; the
  // note reads these totals later.
  steals::CreditRunnerCaughtStealing(runner);
  steals::CreditBatteryCaughtStealing();
  steals::CreditCaughtStealingByBase(runner, base);
  steals::CountGameCaughtStealing(runner, base);
}

void AddStolenBaseNote(const std::string& name, int runner) {
  // Call it after CreditTheSteal, as the three counts in brackets are read now. A twelfth steal
  // reads as name(12), then the pitcher and catcher with their steals allowed, then the inning.
  steals::AddStolenBaseLine(name + Count(steals::RunnerStolenBaseCount(runner)) + " off " + Finder().PitcherName +
                            Count(steals::PitcherStolenBasesAllowed()) + " + " + CatcherName() +
                            Count(steals::CatcherStolenBasesAllowed()) + ", " + G().InningOrdinal);
}

void AddCaughtStealingNote(const std::string& name, int runner) {
  // The counterpart for a caught runner, to be called after CreditTheCaughtStealing for the same
  // reason.
  steals::AddCaughtStealingLine(name + Count(steals::RunnerCaughtStealingCount(runner)) + " by " +
                                Finder().PitcherName + Count(steals::PitcherCaughtStealingCount()) + " and " +
                                CatcherName() + Count(steals::CatcherCaughtStealingCount()) + ", " +
                                G().InningOrdinal);
}

}  // namespace

void CreditStealOfSecond() {
  auto& g = G();
  auto& play = SharedPlay();
  // Must come before the error test: if no throw was made, an error ruling is withdrawn and cannot
  // turn the runner safe.
  if (g.NoThrowOn == 1) play.ThrowingError = ThrowRuling::Clean;
  if (play.ThrowingError == ThrowRuling::Error) Safe() = Ruling::Safe;
  const int runner = g.RunnerOnBase[1];
  const std::string name = Name(runner);
  if (Safe() != Ruling::Safe) {
    // The fielder taking the throw must already be in ReceivingFielder; unlike the steal of home,
    // this branch does not choose him.
    const int receiver = g.ReceivingFielder;
    RecordOut({.Putout = receiver, .Assists = {kCatcher}, .EarnedRunOut = RunnerHasResponsiblePitcher(1)});
    CreditTheCaughtStealing(runner, kSecond);
    steals::AppendClause(name, " caught stealing 2nd");
    // BaseNumber names the base ClearBase empties. It comes after RecordOut, which still asks
    // about the responsible pitcher of the runner on first.
    g.BaseNumber = 1;
    ClearBase();
    // With the shortstop receiving, this reads "CS2(26)".
    NotePlateAppearanceEvent("CS2(2" + std::to_string(receiver) + ")");
    // When the batter struck out on the same pitch, both fielders and the team get a double play.
    // Only the runner's out is recorded in this function.
    if (play.StrikeThreeOnSteal) {
      WriteDecisionLine(steals::R(10) == 1 ? "strike em' out throw em' out DP!" : "double play!");
      CreditFielding(receiver, FieldingStat::DoublePlay);
      CreditFielding(kCatcher, FieldingStat::DoublePlay);
      ++g.DoublePlaysTurned[Z(g.FieldingSide)];
    }
    AddCaughtStealingNote(name, runner);
    return;
  }
  NotePlateAppearanceEvent("SB2");
  steals::AppendClause(name, " stole 2nd");
  // The steal of second asks for the pitcher's count to be held at 250 first; the steal of home
  // passes false and simply raises it.
  CreditTheSteal(runner, kSecond, true);
  AddStolenBaseNote(name, runner);
}

void CreditStealOfHome() {
  auto& g = G();
  const int runner = g.RunnerOnBase[3];
  const std::string name = Name(runner);
  if (Safe() != Ruling::Safe) {
    // The coverer is settled before RecordOut because he earns an assist: the catcher throws to
    // him, he returns the ball, and the catcher makes the putout. The catcher is therefore listed
    // for both an assist and the putout.
    g.ReceivingFielder = SecondBaseCoverer();
    RecordOut({.Putout = kCatcher, .Assists = {kCatcher, g.ReceivingFielder}, .EarnedRunOut = RunnerHasResponsiblePitcher(3)});
    CreditTheCaughtStealing(runner, kHome);
    steals::AppendClause(name, " caught stealing home");
    NotePlateAppearanceEvent("CSh(2u)");
    AddCaughtStealingNote(name, runner);
    // Third is emptied last, once the out and the note are booked.
    g.BaseNumber = 3;
    ClearBase();
    return;
  }
  NotePlateAppearanceEvent("SBh");
  CreditTheSteal(runner, kHome, false);
  steals::AppendClause(name, " stole home");
  AddStolenBaseNote(name, runner);
  // A stolen run is batted in by nobody.
  g.NoRbiRun = 1;
  ScoreRunnerFrom(3);
  g.NoRbiRun = 0;
}

}  // namespace halvar::engine
