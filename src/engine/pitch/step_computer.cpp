// The computer's decisions before the pitch: injured runners, bunt and steal
// decisions, the hit-and-run and bunt-for-a-hit calls, conflicting calls, the
// fielders by position and the pickoff decision.
#include <cstdlib>

#include "engine/core/game_services.h"
#include "engine/running/base_coach.h"
#include "engine/manager/pinch_runner.h"
#include "engine/manager/tactics_decisions.h"
#include "engine/pitch/pitch_step.h"
#include "engine/core/step_internal.h"
#include "formulas/random.h"
#include "engine/pitch/step_view.h"
#include "engine/scoring/scoring.h"
#include "records/manager_record.h"

namespace halvar::engine {

using namespace step_detail;

// The decisions are called through these seams, which start out at the engine's own routines;
// constinit has them filled before any dynamic initialisation runs.
constinit platform::Seam<void(int)> step_seam::DecidePinchRunner{&engine::DecidePinchRunner};
constinit platform::Seam<void()> step_seam::DecideBunt{&engine::DecideBunt};
constinit platform::Seam<void()> step_seam::DecideSteal{&engine::DecideSteal};
constinit platform::Seam<void()> step_seam::DecidePickoff{&engine::DecidePickoff};

namespace {

namespace gs = records::game_setup;
namespace pr = records::player;

// A manager setting of the batting side's club (OffenseSettings element `k`).
int OffenseSetting(int k) {
  // A side without a club in the manager table gets 0, which the callers below treat as a play
  // that is switched off.
  const int team = SideTeam(TheGame().BattingSide);
  const auto& managers = league::League().teams.ManagerTable;
  if (team < 1 || Index(team) >= managers.size()) return 0;
  return managers[Index(team)].Get(records::manager::OffenseSettings, Index(k));
}

// The bounds are tested before the lookup, so an empty base (0) counts as nobody hurt.
bool RunnerOutOfGame(int side, int runner) {
  if (runner <= 0 || runner >= league::kStatusPlaces) return false;
  return league::TeamLoader().OutOfGame[Index(side)][Index(runner)] == 1;
}

// Each base is handled in turn, so two injured runners are both replaced in one pass.
void ReplaceInjuredRunners() {
  auto& g = TheGame();
  const int side = g.BattingSide;
  const bool noSubs = SetupValue(gs::NoComputerSubs) != 0;
  for (int b = 1; b <= 3; ++b) {
    const int runner = g.RunnerOnBase[Index(b)];
    if (!RunnerOutOfGame(side, runner)) continue;
    // The setting against computer substitutions blocks only the first two cases. A quick zoom or
    // screenless play replaces the runner regardless.
    const bool computer = (g.OffenseDecider == league::ManagerKind::Computer && !noSubs) ||
                          (g.ManagerKind[Index(side)] == league::ManagerKind::Computer && !noSubs &&
                           SetupValue(gs::ComputerManagesBothOffenses) == 1) ||
                          g.QuickZoomTarget.has_value() || g.ScreenlessPlay == 1;
    if (computer) {
      // DecidePinchRunner is passed only the side; the open position, base and runner are left in
      // the game state for it and must be set first.
      g.OpenPosition = HighestOpenPosition(side);
      g.InjuredRunnerReplacement = 1;
      g.CurrentBase = b;
      g.RunnerToReplace = runner;
      step_seam::DecidePinchRunner(side);
      TheStepView().DisplayBatterPanel();
    }
  }
}

void AskManagerCalls() {
  auto& g = TheGame();
  // The bunt is decided before the steal because a bunt that is On rules the steal out. With three
  // strikes for a strikeout, the bunt is considered only at 0 or 1 strikes.
  if (g.OffenseDecider == league::ManagerKind::Computer && g.Outs <= 1 && g.Strikes < g.StrikesForStrikeout - 1) step_seam::DecideBunt();
  if ((g.OffenseDecider == league::ManagerKind::Computer || ComputerBaseStealingOn()) && g.SacrificeBuntOn != CallState::On &&
      AnyRunnerOn())
    step_seam::DecideSteal();
}

// Runs after the steal decision, so runners already going keep their straight steal. The two flags
// are cleared only past this guard; an early return leaves them as they were.
void ConsiderHitAndRun() {
  auto& g = TheGame();
  const bool nobodyGoing = g.RunnersGoing[1] == 0 && g.RunnersGoing[2] == 0 && g.RunnersGoing[3] == 0;
  if (g.OffenseDecider != league::ManagerKind::Computer || g.SacrificeBuntOn == CallState::On || g.Strikes >= g.StrikesForStrikeout - 1 || g.Outs > 1 ||
      !nobodyGoing)
    return;
  g.HitAndRunOn = CallState::Off;
  g.RunAndHitOn = CallState::Off;
  if (g.PitchByPitchMode == 1 && formulas::RandomNumber(100) > HitAndRunCountChance(g.Balls, g.Strikes)) return;
  const int t = OffenseSetting(5);
  const auto* batter = SidePlayer(g.BattingSide, BatterDue(g.BattingSide));
  const int rating = batter ? batter->Get(pr::HitAndRunRating) : 0;
  const int r5 = formulas::RandomNumber(5);
  // The rating must reach a roll of 4 to 8: a batter rated 8 passes whenever the bases fit, one
  // rated 3 fails.
  if ((g.BasesOccupied != "1" && g.BasesOccupied != "13") || rating < r5 + 3) return;
  // A higher club setting lowers the steal chance needed: 46 to 57 at setting 3, about 31 to 38 at
  // setting 5.
  const double needed = (formulas::RandomNumber(12) + 45) * 4.0 / (t + 1);
  if (!(g.StealSuccessChance[1] > needed)) return;
  const int r20 = formulas::RandomNumber(20);
  const int r2 = formulas::RandomNumber(2);
  const int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  // A margin over two runs cancels the play, as does over one from the ninth inning on; from the
  // eighth on, half the remaining calls are dropped too.
  const bool cancelled = g.StealSuccessChance[1] < r20 + 20 || t == 0 || margin > 2 ||
                         (margin > 1 && g.Inning > 8) || (g.Inning > 7 && r2 == 1);
  if (cancelled) return;
  // StealOn goes with the hit-and-run so that PlaySteal has a steal to play when the pitch is not
  // hit. Only the runner from first is sent, even with "13".
  g.StealOn = CallState::On;
  g.RunnersGoing[1] = 1;
  g.HitAndRunOn = CallState::On;
}

void ConsiderBuntForHit() {
  auto& g = TheGame();
  if (g.OffenseDecider != league::ManagerKind::Computer || g.SacrificeBuntOn == CallState::On || AnyRunnerOn()) return;
  const auto* batter = SidePlayer(g.BattingSide, BatterDue(g.BattingSide));
  // A missing batter gets -100, which fails both tests for a bunter below.
  const int h = batter ? batter->Get(pr::BuntHitRating) - 100 : -100;
  const int year = batter ? batter->Get(pr::Year) : 0;
  const int t = OffenseSetting(6);
  g.SacrificeBuntOn = CallState::Off;
  const int r3 = formulas::RandomNumber(3);
  const int r8 = formulas::RandomNumber(8);
  const int r6 = formulas::RandomNumber(6);
  // A rating of 110 passes outright and 109 two times in three. Before 1900 a rating as low as 101
  // can pass, through the 1-in-8 roll.
  const bool bunter = h >= r3 + 7 || (r8 == 1 && h >= r6 && year < 1900);
  if (bunter) {
    if (formulas::RandomNumber(100) <= 25) g.SacrificeBuntOn = CallState::On;
    const int r10 = formulas::RandomNumber(10);
    const int r100 = formulas::RandomNumber(100);
    // A second chance for early seasons: for 1895 it lifts the 25% to 25 + 7.5 = 32.5%. From here
    // on the tests can only take the bunt away.
    if (year < 1900 + r10 && r100 <= 10) g.SacrificeBuntOn = CallState::On;
    const int rIn = formulas::RandomNumber(100);
    if (rIn <= 95 && (g.InfieldAlignment == InfieldAlign::In || g.InfieldAlignment == InfieldAlign::Corners))
      g.SacrificeBuntOn = CallState::Off;
    const double r = formulas::RandomValue();
    // A batter with no real at bats counts as no slugger.
    double atBats = 0, homeRuns = 0;
    if (batter) {
      atBats = batter->RealBattingTotals().Get(records::batting_line::AtBats);
      homeRuns = batter->RealBattingTotals().Get(records::batting_line::HomeRuns);
    }
    // The limit lies between 0.015 and 0.055 home runs per at bat: 30 in 500 (0.06) rules the bunt
    // out, 5 in 500 (0.01) does not.
    if (atBats > 0 && r * 0.04 + 0.015 < homeRuns / atBats) g.SacrificeBuntOn = CallState::Off;
    if (g.Inning > 8) g.SacrificeBuntOn = CallState::Off;
    const int r2 = formulas::RandomNumber(2);
    // A lead of four runs ends the idea for certain, a lead of three half the time.
    if (g.RunsBySide[Index(g.BattingSide)] >= g.RunsBySide[Index(g.FieldingSide)] + 2 + r2) g.SacrificeBuntOn = CallState::Off;
    if (g.SacrificeBuntOn == CallState::On) g.BuntCall = "HIT";
  }
  if (t == 0) g.SacrificeBuntOn = CallState::Off;
}

// The run test is needed because a leadoff home run leaves the bases, count and outs just as they
// were at the start.
bool IsFirstPitchOfGame() {
  const auto& g = TheGame();
  return !AnyRunnerOn() && g.Inning == 1 && g.Balls == 0 && g.Strikes == 0 && g.Outs == 0 && g.BattingSide == 1 &&
         g.RunsBySide[1] == 0;
}

// Entries are overwritten, not cleared first, so a pitcher who holds no batting slot keeps his
// place at position 1. The game mark is set to 1 rather than added to, so repeating this before
// each pitch counts no extra games.
void RebuildFielders() {
  auto& g = TheGame();
  for (int side = 1; side <= kSides; ++side) {
    for (int slot = 1; slot <= 9; ++slot) {
      const int p = g.SlotPositions[Index(side)][Index(slot)];
      if (p >= 1 && p <= 10) g.FieldersByPosition[Index(side)][Index(p)] = g.BattingOrder[Index(side)][Index(slot)];
    }
    for (int p = 1; p <= records::position::kFielding; ++p) {
      if (auto* fielder = SidePlayer(side, FielderAt(side, p)))
        fielder->Fielding(p, records::stat_set::kGame).Set(records::fielding_line::Games, std::uint8_t{1});
    }
    MarkDesignatedHitterGame(side);
  }
}

}  // namespace

// Percent by balls, then strikes: 50 at 2-1, 40 at 3-2. ConsiderHitAndRun reaches the two-strike
// column only when a strikeout takes more than three strikes. A count outside the table gives 25.
int HitAndRunCountChance(int balls, int strikes) {
  static constexpr int kChance[4][3] = {{10, 30, 5}, {15, 15, 5}, {30, 50, 5}, {15, 15, 40}};
  if (balls < 0 || balls > 3 || strikes < 0 || strikes > 2) return 25;
  return kChance[balls][strikes];
}

// The order matters: replacements come first so the tactics see the new runners, and the last two
// steps respect a bunt or steal already decided.
void RunComputerOffenseDecisions() {
  ReplaceInjuredRunners();
  AskManagerCalls();
  ConsiderHitAndRun();
  ConsiderBuntForHit();
}

void RunCallsAndFielders() {
  auto& g = TheGame();
  if (g.IntentionalWalkOn == CallState::On) g.SacrificeBuntOn = g.StealOn = CallState::Off;
  // A bunt holds the runners, except on a squeeze, where the runner from third has to keep going.
  if (g.SacrificeBuntOn == CallState::On && g.SuicideSqueezeOn != CallState::On) {
    g.StealOn = CallState::Off;
    g.RunnersGoing = {};
  }
  if (!IsFirstPitchOfGame()) g.GameUnderway = true;
  RebuildFielders();
  // Comes after RebuildFielders, so the pickoff decision sees the current fielders by position.
  if (AnyRunnerOn()) step_seam::DecidePickoff();
}

}  // namespace halvar::engine
