// The step between plays, in the order of its stages, and the chain of steps
// and pitches written as a loop.
#include "engine/manager/next_play.h"

#include <algorithm>
#include <cstdlib>

#include "engine/manager/manager_seams.h"
#include "engine/manager/next_play_state.h"
#include "engine/core/after_play_view.h"
#include "engine/core/game_services.h"
#include "engine/core/injury_stage_view.h"
#include "engine/pitch/game_setup.h"
#include "engine/pitch/game_state_reset.h"
#include "engine/core/game_state.h"
#include "engine/pitch/pitch_step.h"
#include "engine/core/step_internal.h"
#include "engine/results/common/credits.h"
#include "engine/running/base_coach.h"
#include "league/files/game_globals.h"
#include "league/loader/daily_status.h"
#include "platform/basic.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"

namespace halvar::engine {

using namespace step_detail;

namespace {

namespace gs = records::game_setup;

// A step that hands the call back and forth this often is stuck: a person's
// call is awaited then.
constexpr int kMaxTurnPasses = 16;
constexpr int kBatterTarget = 100;  // zoom targets above this name a side and a batting slot

GameState& G() { return TheGame(); }

bool Screenless() { return G().ScreenlessPlay == 1; }
bool Zooming() { return G().QuickZoomTarget.has_value(); }
bool InternetClient() { return engine::TheGame().Today.headToHead; }
bool BothComputer() { return G().ManagerKind[1] == league::ManagerKind::Computer && G().ManagerKind[2] == league::ManagerKind::Computer; }
bool AnyHuman() { return G().ManagerKind[1] == league::ManagerKind::Human || G().ManagerKind[2] == league::ManagerKind::Human; }

void SetDecidingSide() {
  const auto& g = G();
  NextPlay().DecidingSide = g.PlayCallTurn == engine::PlayCallTurn::Offense ? g.BattingSide : g.FieldingSide;
}

void FixGameType() {
  auto& g = G();
  if (league::DailyStatus().ScheduleGameIndex > 0) g.GameType = league::GameKind::League;
  if (g.GameType != league::GameKind::Exhibition) g.GameType = league::GameKind::League;
}

// The pinch-hit exchange belongs to one plate appearance.
void KeepPinchHitExchangeToItsBatter() {
  const auto& g = G();
  auto& next = NextPlay();
  const int key = g.BattingSide * 100 + g.BattingSlot[Index(std::clamp(g.BattingSide, 0, 2))];
  if (next.PinchHitSlotKey == key) return;
  next.PinchHitterSent = 0;
  next.PinchHitSlotKey = key;
}

void PrepareTheStep() {
  auto& g = G();
  auto& next = NextPlay();
  SetDeciders();
  g.DayNightCode = g.DayNight == league::DayNight::Night ? 2 : 1;
  next.PitcherBatsWarned = 0;
  if (g.ShowComputerPlays == 1 && !TheNextPlayView().SpectatorPauseVisible()) g.SpectatorPaused = false;
}

// Stage 12: the "Delete Last Play" item, on the screen only and under the
// league's rule: not again after an undo, not before a person's game has
// shown a play, not for a stored game's own name or a head-to-head client,
// and not when the last log entry tells nothing.
void SetDeleteLastPlayItem() {
  const auto& g = G();
  bool enabled = g.PlayLogCount >= 1 && !Screenless();
  if (enabled) {
    const bool blankLast = g.PlayLogCount <= kMaxPlayLog && platform::Trim(g.PlayLog[Index(g.PlayLogCount)].Description).empty();
    if (g.LastPlayDeleted || (AnyHuman() && !PlayShownSinceReset()) || g.PlainBoxFileName || InternetClient() ||
        blankLast || league::League().rules.LeagueRules.Get(records::league_rules::DeleteLastPlay) != 1)
      enabled = false;
  }
  TheInjuryStageView().SetDeleteLastPlayEnabled(enabled);
}

// Stages 13 to 22: the peer, the bases, the runner holding, the batter due and the weather.
void RefreshBetweenPlays() {
  auto& g = G();
  if (g.InternetConnected) TheBetweenPlaysNote().StepBegun();
  g.BasesOccupied = OccupiedBasesText();
  if (!InternetClient() && !Screenless() && g.PlayCallTurn == engine::PlayCallTurn::Defense) RefreshRunnersAndPitchMode();
  g.TakePitchOn = 0;
  // A game begun without a park plays in the home club's.
  if (league::Game().ParkIndex == 0) {
    const auto& teams = league::League().teams.TeamTable;
    const int home = league::Game().SideTeamNumber[2];
    if (home > 0 && Index(home) < teams.size()) league::Game().ParkIndex = teams[Index(home)].Get(records::team::ParkNumber);
  }
  if (g.BasesOccupied.empty()) g.RunnerHoldMode = engine::RunnerHold::Holding;
  // The defence's answer to a pinch hitter is this step's: left set, every
  // later pitch handed the play on before the step's end and kept its calls.
  NextPlay().PinchHitterDefenseTurn = 0;
  g.PinchHitResponse[1] = 0;
  g.CurrentBatter = BatterDue(g.BattingSide);
  // A link keeps both sides a person's, but the host's own side whose call
  // was left to the computer keeps the computer through this step, so its
  // defence turn changes pitchers as it does on one screen.
  if (g.LocalSide > 0)
    for (int side = 1; side <= kSides; ++side)
      if (side != g.LocalSide || InternetClient() || g.ComputerForOnePlay[Index(side)] != 1)
        g.ManagerKind[Index(side)] = league::ManagerKind::Human;
  // The weather of a game not yet under way (a negative temperature: never generated).
  if (!g.GameUnderway && g.Temperature < 0) GenerateGameWeather();
}

// A person's call: the options are offered, or the headless default hands
// this one call to the computer.
bool OfferTheCall(int side) {
  auto& g = G();
  if (TheNextPlayView().OfferPlayCallOptions(side)) return true;
  g.ComputerForOnePlay[Index(side)] = 1;
  g.ManagerKind[Index(side)] = league::ManagerKind::Computer;
  SetDeciders();
  return false;
}

// Every call, the computer's as well, is told to a linked peer with its turn set.
void CallIsDue() {
  if (G().InternetConnected) TheBetweenPlaysNote().CallDue();
}

void CloseTheStep() {
  SetDecidingSide();
  CallIsDue();
  TheNextPlayView().PlayBetweenPlaySounds();
}

// The note that the pitcher bats, before his first pitch of the appearance
// and in the three-quarter screen only, on the computer whose own side bats.
void ShowPitcherBattingNote() {
  const auto& g = G();
  if (Screenless() || !IsSide(g.FieldingSide) || !IsSide(g.BattingSide)) return;
  if (g.LocalSide > 0 && g.LocalSide != g.BattingSide) return;
  const int slot = std::clamp(g.BattingSlot[Index(g.BattingSide)], 0, 10);
  const bool pitcherBats = g.SlotPositions[Index(g.BattingSide)][Index(slot)] == 1 && g.Balls == 0 && g.Strikes == 0 &&
                           SetupValue(gs::DiamondDisplay) == 0;
  TheAfterPlayView().ShowPitcherBatting(pitcherBats);
}

enum class PassEnd { NextPass, Return };

// One pass of the turn loop; `outcome` is set when it returns.
PassEnd RunTurnPass(NextPlayOutcome& outcome) {
  auto& g = G();
  RepairFieldingBattingOrder();
  if (Zooming() && QuickZoomStopIsDue(true)) g.QuickZoomTarget.reset();
  TheNextPlayView().CrowdAtBat();
  ShowPitcherBattingNote();
  if (!InternetClient() && g.GameOver) {
    RunGameEndStep();
    // A finished game is never stepped on, whether or not it was closed before.
    outcome = NextPlayOutcome::GameFinished;
    return PassEnd::Return;
  }
  if (g.PlayCallTurn == engine::PlayCallTurn::Defense) {
    if (g.DefenseDecider == league::ManagerKind::Computer) {
      CallIsDue();
      RunComputerDefenseTurn();
      // This turn was the defence's answer to a pinch hitter, if one was due:
      // a person's side the computer calls for (both sides a person's) would
      // otherwise be handed the answer again on every pass, and never pitch.
      NextPlay().PinchHitterDefenseTurn = 0;
      g.PlayCallTurn = engine::PlayCallTurn::Offense;
      g.PlayCall = "1 Pitch";
      return PassEnd::NextPass;
    }
    if (!OfferTheCall(g.FieldingSide)) return PassEnd::NextPass;
    CloseTheStep();
    outcome = NextPlayOutcome::PlayCallAwaited;
    return PassEnd::Return;
  }
  if (g.PlayCallTurn == engine::PlayCallTurn::Offense) {
    // The joining computer plays no half-inning's change: its own side at bat
    // may visit the mound again when it next fields.
    if (InternetClient() && g.LocalSide == g.BattingSide) g.MoundVisitMade = 0;
    if (g.OffenseDecider == league::ManagerKind::Computer) CallIsDue();
    if (g.OffenseDecider == league::ManagerKind::Computer && (g.ManagerKind[Index(g.BattingSide)] == league::ManagerKind::Computer || g.NoComputerSubs == 0) &&
        !EngineDecidesThisStep()) {
      if (RunComputerPinchHitDecision()) return PassEnd::NextPass;
    }
    if (g.OffenseDecider != league::ManagerKind::Computer) {
      if (!OfferTheCall(g.BattingSide)) return PassEnd::NextPass;
      CloseTheStep();
      outcome = NextPlayOutcome::PlayCallAwaited;
      return PassEnd::Return;
    }
    g.PlayCallTurn = engine::PlayCallTurn::Defense;
    if (!AnyHuman() || NextPlay().PinchHitterDefenseTurn != 1) {
      outcome = NextPlayOutcome::PitchDue;
      return PassEnd::Return;
    }
    return PassEnd::NextPass;
  }
  // Any other turn starts with the defence.
  g.PlayCallTurn = engine::PlayCallTurn::Defense;
  return PassEnd::NextPass;
}

NextPlayOutcome RunTheStep() {
  auto& g = G();
  if (!league::Game().GameInProgress) return NextPlayOutcome::NotInProgress;  // 1
  if (g.GameOver) g.QuickZoomTarget.reset();                                        // 2
  FixGameType();                                                                     // 4
  SetDecidingSide();                                                                 // 5
  if (Zooming() && QuickZoomStopIsDue()) {                                           // 6
    g.QuickZoomTarget.reset();
    return NextPlayOutcome::ZoomStopped;
  }
  PrepareTheStep();                                                                  // 7 to 10
  if (BothComputer() && g.SpectatorPaused) return NextPlayOutcome::SpectatorPaused;  // 11
  SetDeleteLastPlayItem();                                                           // 12
  RefreshBetweenPlays();                                                             // 13 to 22
  KeepPinchHitExchangeToItsBatter();
  if (!InternetClient() && !g.GameOver && BaseCoach().BaseCoachShowing == 1)  // 23
    return NextPlayOutcome::BaseCoachWaiting;
  NextPlayOutcome outcome = NextPlayOutcome::PlayCallAwaited;                       // 24: the turn loop
  for (int pass = 0; pass < kMaxTurnPasses; ++pass)
    if (RunTurnPass(outcome) == PassEnd::Return) return outcome;
  return NextPlayOutcome::PlayCallAwaited;
}

}  // namespace

bool QuickZoomStopIsDue(bool afterGame) {
  const auto& g = G();
  if (!g.QuickZoomTarget) return false;
  const auto& pauses = NextPlay().PauseSettings;
  const int v = *g.QuickZoomTarget;
  const bool batterTarget = v > kBatterTarget;
  if (v < g.Inning) return true;
  if (batterTarget && g.Inning > 8) return true;
  if (batterTarget && v / 100 == g.BattingSide && v % 10 == g.BattingSlot[Index(std::clamp(g.BattingSide, 0, 2))])
    return true;
  if (pauses[1] == 1 && !g.BasesOccupied.empty()) return true;
  const int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  for (int k = 1; k <= 3; ++k)
    if (margin <= k && pauses[Index(k + 1)] == 1) return true;
  const bool noHitter = HitsOfSide(1) == 0 || HitsOfSide(2) == 0;
  if (pauses[5] == 1 && g.Inning >= 9 && noHitter) return true;
  return afterGame && v >= kBatterTarget && g.GameOver;
}

void SetDeciders() {
  auto& g = G();
  const int bs = g.BattingSide, fs = g.FieldingSide;
  if (!IsSide(bs) || !IsSide(fs)) return;
  g.OffenseDecider = g.ManagerKind[Index(bs)];
  if (SetupValue(gs::ComputerManagesBothOffenses) == 1 && g.LocalSide == 0 && g.ManagerKind[Index(fs)] != league::ManagerKind::Computer)
    g.OffenseDecider = league::ManagerKind::Computer;
  g.DefenseDecider = g.ManagerKind[Index(fs)];
  if (SetupValue(gs::ComputerManagesBothDefenses) == 1 && g.LocalSide == 0 && g.ManagerKind[Index(bs)] != league::ManagerKind::Computer)
    g.DefenseDecider = league::ManagerKind::Computer;
}

void RepairFieldingBattingOrder() {
  auto& g = G();
  const int fs = g.FieldingSide, bs = g.BattingSide;
  if (!IsSide(fs) || !IsSide(bs)) return;
  if (!(g.ManagerKind[Index(bs)] == league::ManagerKind::Human || SetupValue(gs::ComputerManagesBothDefenses) == 1 ||
        g.ManagerKind[Index(fs)] == league::ManagerKind::Computer))
    return;
  for (int p = 2; p <= 9; ++p)
    if (FielderAt(fs, p) == 0) return;
  auto& order = g.BattingOrder[Index(fs)];
  auto& positions = g.SlotPositions[Index(fs)];
  const auto inOrder = [&](int player) {
    for (int slot = 1; slot <= 10; ++slot)
      if (order[Index(slot)] == player) return true;
    return false;
  };
  for (int slot = 1; slot <= 9; ++slot) {
    if (positions[Index(slot)] != 0 || order[Index(slot)] <= 0) continue;
    for (int p = 2; p <= 9; ++p) {
      const int fielder = FielderAt(fs, p);
      if (inOrder(fielder)) continue;
      order[Index(slot)] = fielder;
      positions[Index(slot)] = p;
      return;
    }
    return;
  }
}

bool EngineDecidesThisStep() {
  const auto& g = G();
  return NextPlay().ChainStep == 1 && (Screenless() || g.QuickPlayOn == 1) && g.DefenceAnswersPinchHitter == 0;
}

NextPlayOutcome SetUpNextPlay() {
  auto& next = NextPlay();
  ++next.SetUpsRun;
  const NextPlayOutcome outcome = RunTheStep();
  next.PitchDue = outcome == NextPlayOutcome::PitchDue ? 1 : 0;
  return outcome;
}

// Whole when the pitch handed the defence its answer to a pinch hitter.
NextPlayOutcome ChainStep() {
  NextPlay().ChainStep = 1;
  const NextPlayOutcome outcome = SetUpNextPlay();
  NextPlay().ChainStep = 0;
  G().DefenceAnswersPinchHitter = 0;
  return outcome;
}

int PlayOnUntilTheChainStops(int maxPitches, void (*afterPitch)()) {
  auto& next = NextPlay();
  int pitches = 0;
  if (!G().GameUnderway && BothComputer()) PrepareComputerLineups();
  bool pitchDue = ChainStep() == NextPlayOutcome::PitchDue;
  while (pitchDue && pitches < maxPitches) {
    const int stepsBefore = next.SetUpsRun;
    PlayNextPitch();
    ++pitches;
    if (afterPitch) afterPitch();
    // The pitch may have run the step between plays itself (a watched game).
    if (next.SetUpsRun != stepsBefore) pitchDue = next.PitchDue == 1;
    else pitchDue = ChainStep() == NextPlayOutcome::PitchDue;
  }
  return pitches;
}

}  // namespace halvar::engine
