// After the plate-appearance and half-inning ends: the pitchers-used lists,
// the count for the next pitch, the ticker, the next-play set-up, the
// computer's moves after the play, and the step's closing labels and saves.
#include <algorithm>

#include "engine/core/after_play_view.h"
#include "engine/finder/setup.h"
#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/pitch/pitch_step.h"
#include "engine/core/step_internal.h"
#include "formulas/random.h"
#include "engine/pitch/after_play_internal.h"
#include "engine/pitch/step_stages.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/manager_seams.h"
#include "engine/manager/pinch_runner.h"
#include "engine/manager/pitching/empty_mound.h"
#include "engine/manager/tactics.h"
#include "engine/manager/tactics_decisions.h"
#include "engine/core/game_services_more.h"
#include "engine/pitch/step_view.h"
#include "engine/scoring/scoring.h"
#include "league/loader/daily_status.h"
#include "league/files/league_state.h"
#include "league/ratings/default_manager.h"
#include "platform/basic.h"

namespace halvar::engine {

using enum ResultCode;

using namespace step_detail;

namespace {

namespace lr = records::league_rules;

bool Quick() { return TheGame().ScreenlessPlay == 1; }
bool Zooming() { return TheGame().QuickZoomTarget.has_value(); }
bool Computer(int side) { return IsSide(side) && TheGame().ManagerKind[Index(side)] == league::ManagerKind::Computer; }
// The computer may make substitutions for a side.
bool ComputerSubs(int side) { return (Computer(side) && TheGame().NoComputerSubs == 0) || Quick() || Zooming(); }

int TotalRuns() { return TheGame().RunsBySide[1] + TheGame().RunsBySide[2]; }

bool HalfInningJustBegun() {
  const auto& g = TheGame();
  return !AnyRunnerOn() && g.Outs == 0 &&
         g.RunsByInning[Index(g.BattingSide)][Index(std::clamp(g.Inning, 0, kMaxInnings))] == 0;
}

void RunTicker() {
  auto& g = TheGame();
  if (g.PlayCallTurn != engine::PlayCallTurn::Defense) return;
  const bool league = g.GameType != league::GameKind::Exhibition && RuleValue(lr::Ticker) == 1;
  const int r4 = formulas::RandomNumber(4);
  if (league && g.Balls == 0 && g.Strikes == 0 && Finder().ChancesOnly != FinderCall::ChancesOnly &&
      (r4 == 1 || HalfInningJustBegun() || TotalRuns() != g.TickerRunsSeen))
    WriteTickerRecord();
  g.TickerRunsSeen = TotalRuns();
  if (!Quick() && league) ShowTickerScore();
}

void QuickPitchingChange() {
  auto& g = TheGame();
  if (!Quick()) return;
  const bool noPitcher = FielderAt(g.FieldingSide, 1) == 0 || Finder().PitcherChangePending == 1;
  const bool newAppearance = !codes::IsOneOf(g.ResultCode, {Foul, WildPitch, PassedBall, Pitchout, Pickoff, Hidden,
                                                            HiddenFailed, CatcherPickoff, Ball, Strike}) &&
                             g.Balls == 0 && g.Strikes == 0;
  if (noPitcher || newAppearance) after_play_seam::DecidePitchingChange();
}

void ReplaceInjuredRunners() {
  auto& g = TheGame();
  const int side = g.BattingSide;
  auto& loader = league::TeamLoader();
  for (int base = 1; base <= 3; ++base) {
    const int runner = g.RunnerOnBase[Index(base)];
    if (runner <= 0 || runner > kLineupPlayers || loader.OutOfGame[Index(side)][Index(runner)] != 1) continue;
    if (!ComputerSubs(side)) continue;
    g.OpenPosition = HighestOpenPosition(side);
    g.CurrentBase = base;
    g.RunnerToReplace = runner;
    g.InjuredRunnerReplacement = 1;
    step_seam::DecidePinchRunner(side);
    TheStepView().DisplayBatterPanel();
  }
}

void RepairDefenceOf(int side);  // the computer's repair of a side's defence, below

bool DefenseNeedsRepair(int side) {
  auto& g = TheGame();
  bool repair = false;
  for (int k = 1; k <= 9; ++k) {
    auto& position = g.SlotPositions[Index(side)][Index(k)];
    if (g.BattingOrder[Index(side)][Index(k)] == 0 || position == 0 || FielderAt(side, k) == 0) repair = true;
    if (position > 10) {
      position = 0;
      repair = true;
    }
  }
  if (g.SideUsesDH[Index(side)] && FielderAt(side, 10) == 0) repair = true;
  return repair;
}

// The test runs for either manager: a pinch hitter or runner left in the
// field loses his place at once, and a human then fills the hole himself.
void RepairDefense() {
  auto& g = TheGame();
  const int side = g.FieldingSide;
  if (!IsSide(side)) return;
  const bool needsRepair = DefenseNeedsRepair(side);
  if (!needsRepair || !Computer(side) || !(g.NoComputerSubs == 0 || Quick())) return;
  RepairDefenceOf(side);
}

void BringInPitcher() {
  auto& g = TheGame();
  if (FielderAt(g.FieldingSide, 1) == 0 && ComputerSubs(g.FieldingSide)) FillEmptyMound();
}

// Whether the inning of a manager's pinch-hit setting ("9th or later" is 1,
// "2nd or later" 8) has come; 0 and anything above 8 never come. The innings
// are named ones, so a shortened game does not move them.
bool ManagerInningCome(int side, int setting) {
  const auto& g = TheGame();
  const auto& managers = league::League().teams.ManagerTable;
  const int team = league::Game().SideTeamNumber[Index(side)];
  if (team < 1 || static_cast<std::size_t>(team) >= managers.size()) return false;
  const int k = managers[Index(team)].Get(records::manager::OffenseSettings, Index(setting));
  if (k < 1 || k > 8) return false;
  return g.Inning >= 10 - k;
}

// The batter's real on-base rate against a pitcher's hand.
double RealOnBaseVersus(const records::PlayerRecord& batter, int hand) {
  const auto& line = batter.Batting(hand == 1 ? 1 : 4);
  const double ab = line.Get(records::batting_line::AtBats), bb = line.Get(records::batting_line::Walks);
  return (line.Get(records::batting_line::Hits) + bb) / (ab + bb + 1);
}

// True when the quick step's pinch-hitter stage hands the next play on.
bool QuickPinchHitter() {
  auto& g = TheGame();
  if (!Quick()) return false;
  const int side = g.BattingSide;
  const int due = BatterDue(side);
  g.CurrentBatter = due;
  bool consider = due == 0;
  if (!consider) {
    const bool pitcherDue = g.SlotPositions[Index(side)][Index(std::clamp(g.BattingSlot[Index(side)], 0, 10))] == 1;
    const auto* batter = SidePlayer(side, due);
    if (pitcherDue && ManagerInningCome(side, league::strategy::kPinchHitForPitchers)) consider = true;
    // A weak hitter late in the game, by the hand the last play was pitched with.
    if (!pitcherDue && batter && g.Inning > 5 && RealOnBaseVersus(*batter, g.PitcherHand) < 0.321 &&
        ManagerInningCome(side, league::strategy::kPinchHitForBatters))
      consider = true;
    const auto* pitcher = SidePlayer(g.FieldingSide, FielderAt(g.FieldingSide, 1));
    g.PitcherHand = pitcher && pitcher->Get(records::player::Throws) == "L" ? 1 : 2;
    const std::string bats = batter ? batter->Get(records::player::Bats) : std::string();
    g.BatterHand = bats == "L" ? 1 : bats == "R" ? 2 : (g.PitcherHand == 1 ? 2 : 1);
    if (g.PinchHitterBatting == 1) consider = false;
    if (g.BatterHand == g.PitcherHand && g.Inning > 4) consider = true;
    if (batter && ((g.PitcherHand == 1 && batter->Get(records::player::NeverHitVsLefty) == 1) ||
                   (g.PitcherHand == 2 && batter->Get(records::player::NeverHitVsRighty) == 1)))
      consider = true;
    if (pitcherDue) {
      const int left = league::DailyStatus().PermanentEPC[Index(side)][Index(std::clamp(due, 0, kLineupPlayers))] -
                       g.PitchesThrown[Index(side)][Index(std::clamp(due, 0, kLineupPlayers))];
      if (left < 30 || g.Inning > 4 || g.PitchersUsedCount[Index(side)] > 1) consider = true;
    }
    if (Computer(side) && g.NoComputerSubs == 0 && Finder().ComputerManagesOffenses == 1) consider = true;
    if (g.PinchHitterBatting == 1) consider = false;
  }
  if (consider) after_play_seam::DecidePinchHitter();
  if (g.PinchHitResponse[1] != 1) return false;
  g.PlayCallTurn = engine::PlayCallTurn::Defense;
  // Handed to the defence once: the step between plays that takes the call
  // clears the mark too, but a chain without it would end every later play here.
  g.PinchHitResponse[1] = 0;
  g.DefenceAnswersPinchHitter = 1;
  TheAfterPlayView().SetUpNextPlay();
  return true;
}

void ConsiderPinchRunner() {
  auto& g = TheGame();
  if ((g.RunnerOnBase[1] > 0 || g.RunnerOnBase[2] > 0) && ComputerSubs(g.BattingSide)) {
    ConsiderVoluntaryPinchRunner(g.BattingSide);
  }
}

bool ResultInterruptsAppearance() {
  return !codes::IsOneOf(TheGame().ResultCode, {Pitchout, Ball, Pickoff, Foul, Strike, Hidden, HiddenFailed,
                                                CatcherPickoff, Steal, WildPitch, PassedBall, Balk, CatcherDinged});
}

void SetAlignmentLabels() {
  auto& g = TheGame();
  const std::string infieldWord(InfieldAlignWord(g.InfieldAlignment));
  const std::string outfieldWord(OutfieldAlignWord(g.OutfieldAlignment));
  std::string infield, outfield;
  if (g.DiamondStyle == 1) {
    infield = g.InfieldAlignment != InfieldAlign::Normal ? infieldWord : "IF: " + infieldWord;
    outfield = g.OutfieldAlignment == OutfieldAlign::NoDoubles ? "OF: ND" : "OF: " + outfieldWord;
  } else {
    infield = "Infield: " + infieldWord;
    outfield = "Outfield: " + outfieldWord;
  }
  TheAfterPlayView().SetAlignmentLabels(infield, outfield, g.Inning >= g.RegulationInnings - 1);
}

// The manager's late-defence setting, on the pinch-run scale: 1..7 from
// inning N + 1 - v on, 0 never, anything else at any time.
bool LateDefenceInningCome(int side) {
  using namespace tactics;
  const int v = ManagerSetting(SlotTeam(side), league::strategy::kLateDefensiveSubs);
  if (v == 0) return false;
  if (v >= 1 && v <= 7) return TheGame().Inning >= Innings() + 1 - v;
  return true;
}

// A fielder marked to be pulled, or one not kept whose range at his position
// is at most a draw of 1 to 5. Every position 2..9 draws, whatever the marks
// and whatever drops the replacement afterwards.
bool FielderToReplace(int side) {
  using namespace tactics;
  bool found = false;
  for (int pos = 2; pos <= 9; ++pos) {
    const int draw = formulas::RandomNumber(5);
    const int place = tactics::FielderAt(side, pos);
    if (place <= 0) continue;
    const records::PlayerRecord& fielder = PlayerAt(side, place);
    if (fielder.Get(pr::PullForLateInningDefence) == 1 ||
        (fielder.Get(pr::DontPullForLateInningDefence) == 0 && Range(fielder, pos) <= draw))
      found = true;
  }
  return found;
}

}  // namespace

void ConsiderLateDefence() {
  auto& g = TheGame();
  const int side = g.FieldingSide;
  if (!Quick() && !Zooming() && (!Computer(side) || g.NoComputerSubs == 1)) return;
  // The fielders are looked at first; the inning, the score and the
  // half-inning may then drop the replacement.
  const bool found = FielderToReplace(side);
  const int lead = g.RunsBySide[Index(side)] - g.RunsBySide[Index(3 - side)];
  // Without the inning setting a leading club replaced its regulars from the
  // first innings on, and a backup with the better range played every day.
  if (!found || !LateDefenceInningCome(side) || lead <= 0 || lead > 4 || !HalfInningJustBegun()) return;
  manager_seam::DecideDefensiveReplacement();
}

void KeepPitchersUsedList() {
  for (int side = 1; side <= kSides; ++side) ListPitcherOnMound(side);
}

bool RunAfterPlayStage() {
  auto& g = TheGame();
  QuickPitchingChange();                                                        // A
  KeepPitchersUsedList();                                                       // B
  UpdateCountForNextPitch();
  if (g.ManagerKind[1] == league::ManagerKind::Computer && g.ManagerKind[2] == league::ManagerKind::Computer && g.GameUnderway) ReviewComputerLineups();  // C
  SetRunnerStealChances();
  RunTicker();                                                                  // D
  if (!Quick() && !(g.ManagerKind[1] == league::ManagerKind::Computer && g.ManagerKind[2] == league::ManagerKind::Computer && g.ShowComputerPlays == 1))
    TheAfterPlayView().SetUpNextPlay();
  if (g.InternetConnected) TheHeadToHeadLink().SendGameUpdate();
  if (g.GameOver) return false;                                          // E
  ReplaceInjuredRunners();                                                      // F
  RepairDefense();                                                              // G
  BringInPitcher();                                                             // H
  KeepPitchersUsedList();                                                       // I
  if (QuickPinchHitter()) return true;                                          // J
  ConsiderPinchRunner();                                                        // K
  if (!Quick() && ResultInterruptsAppearance()) {                               // L
    RunBullpenPass(false);
    CancelWarmUpsThatCannotApply();
  }
  KeepPitchersUsedList();
  return false;
}

void RunStepEpilogue() {
  auto& g = TheGame();
  if (!Quick()) RepaintGameScreen();
  UpdateSaveCandidate();
  if (!Quick()) SetAlignmentLabels();
  g.PitchingMode = PitchingMode::Normal;
  g.PickoffThrow = CallState::Off;
  if (!g.GameOver) {
    const int side = g.FieldingSide;
    if (Computer(side) || (Finder().ComputerManagesDefenses == 1 && g.LocalSide == 0))
      after_play_seam::SetDefensiveAlignment();
    ConsiderLateDefence();
  }
  if (g.InternetConnected) TheHeadToHeadLink().SendGameUpdate();
  if (!Quick()) {
    const int slot = std::clamp(g.BattingSlot[Index(g.BattingSide)], 0, 10);
    TheAfterPlayView().ShowPitcherBatting(g.SlotPositions[Index(g.BattingSide)][Index(slot)] == 1);
  }
  auto& f = Finder();
  if (g.BatterEjected == 1 || g.PitcherEjected == 1 || g.CatcherEjected == 1 || g.FightPlayerEjected == 1)
    f.PlayHadEjection = 1;
  UpdateLiveList();
  // Saved last, once the step has set everything it sets: a game resumed
  // from this save goes on as the unbroken game does.
  if ((g.ManagerKind[1] == league::ManagerKind::Human || g.ManagerKind[2] == league::ManagerKind::Human) && !Quick()) AutoSaveGame();
}


bool RepairFieldingSideDefenceAsTheComputer() {
  const int side = TheGame().FieldingSide;
  if (!IsSide(side) || !DefenseNeedsRepair(side)) return false;
  RepairDefenceOf(side);
  return true;
}

namespace {

void RepairDefenceOf(int side) {
  auto& g = TheGame();
  RepairFieldingSideDefence();
  ApplyDefensiveChanges();
  for (int k = 1; k <= 9; ++k) {
    const int p = g.SlotPositions[Index(side)][Index(k)];
    if (p >= 1 && p <= 10) g.FieldersByPosition[Index(side)][Index(p)] = g.BattingOrder[Index(side)][Index(k)];
  }
  for (int k = 1; k <= 9; ++k)
    if (auto* fielder = SidePlayer(side, FielderAt(side, k)))
      fielder->Fielding(k, records::stat_set::kGame).Set(records::fielding_line::Games, std::uint8_t{1});
  // A designated hitter put in by the repair has played the game as one.
  MarkDesignatedHitterGame(side);
  ApplyDefensiveChanges();
  if (!Quick()) TheGameServicesView().DisplayDefense();
}

}  // namespace

}  // namespace halvar::engine
