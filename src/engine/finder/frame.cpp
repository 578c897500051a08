// The result finder's frame: its stages in order, its modes and its tail.
#include "engine/finder/finder.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <set>
#include <string>

#include "engine/finder/setup.h"
#include "engine/finder/stages.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "platform/state_reset.h"

namespace halvar::engine {

namespace {
bool IsChancesOnly() { return Finder().ChancesOnly == FinderCall::ChancesOnly; }

int BattingClub(const GameState& g) {
  const int side = g.BattingSide;
  return side >= 1 && side <= kSides ? league::Game().SideTeamNumber[static_cast<std::size_t>(side)] : 0;
}

// Step 3: the before-play copies both modes refresh.
void TakeBeforePlayCopies() {
  GameState& g = TheGame();
  FinderState& f = Finder();
  const auto bs = static_cast<std::size_t>(g.BattingSide);
  const auto fs = static_cast<std::size_t>(g.FieldingSide);
  const auto slot = static_cast<std::size_t>(g.BattingSlot[bs]);
  g.CurrentBatter = slot < g.BattingOrder[bs].size() ? g.BattingOrder[bs][slot] : 0;
  g.CurrentPitcher = g.FieldersByPosition[fs][1];
  g.InitialResultCode = ResultCode::None;
  g.BasesBeforePlay = g.BasesOccupied;
  g.OutsBeforePlay = g.Outs;
  for (std::size_t p = 1; p <= 9; ++p) g.FieldersBeforePlay[p] = g.FieldersByPosition[fs][p];
  DeriveGameEraSeason();
  f.DirtBallMark = 0;
  // The season offence level the opening page drew for the league, as its
  // rules hold it: the situation factors and the club-season balancing read it.
  const auto& rules = league::League().rules.LeagueRules;
  f.OffenceLevelOn = rules.Get(records::league_rules::UserCreatedLeague);
  f.OffenceLevel = rules.Get(records::league_rules::UserLeagueOffenseLevel);
}

// Step 10: the usage penalties are not worth their cost in a lopsided late
// game played without the screen.
bool SkipUsagePenalties(const GameState& g) {
  if (g.ScreenlessPlay != 1) return false;
  const int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  return (g.Inning > 7 && margin > 4) || (g.Inning > 8 && margin > 3);
}

// The routing at the end of the situational adjustments, before the stage
// that owns it has its say.
FinderRoute DefaultRoute(const GameState& g) {
  if (g.SacrificeBuntOn == CallState::On) return FinderRoute::Bunt;
  if (g.RunAndHitOn == CallState::On || g.PitchByPitchMode == 1 || g.TakePitchOn == 1) return FinderRoute::PitchModel;
  return FinderRoute::Roll;
}

// Step 15.
void RunTail() {
  GameState& g = TheGame();
  ApplyWalkOffDowngrade();
  CheckRainDelay();
  CheckMiscDelay();
  if (!codes::GetsNoBattedBallFlight(g.ResultCode)) SetBattedBallFlight();
  if (codes::MayBecomeError(g.ResultCode)) DecideFieldingError();
  if (g.ScreenlessPlay == 0 && Finder().FakeResultsVisible) ApplyForcedResult();
  const auto bs = static_cast<std::size_t>(g.BattingSide);
  const auto slot = static_cast<std::size_t>(g.BattingSlot[bs]);
  if (slot < g.SlotPositions[bs].size() && g.SlotPositions[bs][slot] == 11) g.PinchHitterBatting = 1;
  TallyPitches();
  UpdateSaveCandidate();
  AdvanceScoredRunners();
  if (!codes::OpensNoPlayLogEntry(g.ResultCode)) StartPlayLogEntry();
}

// Step 14 and the tail: the roll and what may replace the rolled code.
void RollAndResolve(bool lateAdjustments) {
  if (lateAdjustments) ApplyRealPlayLateAdjustments();
  RollOutcome();
  SetBallInPlayType();
  ResolvePlaysAroundPitch();
  RunTail();
}

// Steps 4 to 15 of one call.
void RunStages() {
  GameState& g = TheGame();
  FinderState& f = Finder();
  const bool chancesOnly = IsChancesOnly();
  // 3.
  TakeBeforePlayCopies();
  if (!chancesOnly) {
    f.PlaySetUpGoesOn = true;
    RunPlaySetUp();
    if (!f.PlaySetUpGoesOn) return;
  }
  if (g.CurrentBatter == 0 || g.CurrentPitcher == 0) return;

  SetMatchupInputs();
  ApplyWalkValues();
  ApplyHitAndStrikeoutValues();
  ApplyExtraBaseValues();
  ApplyParkFactors();

  // 8. The left-handed pitcher boost of small leagues.
  const std::string throws = CurrentPitcherRecord().Get(records::player::Throws);
  if (!throws.empty() && throws[0] == 'L' &&
      league::League().rules.LeagueRules.Get(records::league_rules::LHPitcherBoost) == 1)
    ApplyLeftyPitcherBoost();
  // 9.
  ApplyPitcherRoleFactor();
  // 10. The situational adjustments.
  ApplyHitAndRunAndModeFactors();
  ApplyDefenceAdjustments();
  if (!SkipUsagePenalties(g)) ApplyUsagePenalties();
  ApplySituationAdjustments();
  ApplyCapsAndClutch(BattingClub(g));
  ApplySplitLineBounds();
  ApplySmallSamplesAndRunning();
  ApplyMomentumAndHomeAdvantage();
  f.Route = DefaultRoute(g);
  ApplyAlignmentAndRoute();

  bool decidingPitch = false;
  if (f.Route == FinderRoute::Bunt && !chancesOnly) {
    // A called bunt is not rolled: it is placed, and the plays around the
    // pitch take it from their bunt step on.
    ResolvePlaysAroundPitch();
    RunTail();
    return;
  }
  if (f.Route == FinderRoute::PitchModel) {
    // 11. The pitch model.
    SetDecidingPitchChance();
    SetCountFactorsAndStrikeChance();
    decidingPitch = DecidePitch();
    if (!chancesOnly && !decidingPitch) {
      RunTail();
      return;
    }
  }
  if (!chancesOnly && decidingPitch) {
    // A deciding pitch goes straight to the roll, without the late adjustments.
    RollAndResolve(false);
    return;
  }
  // 12.
  ApplySharedLateAdjustments();
  if (chancesOnly) {
    // 13. The chances-only exit (a called bunt ends here too: a chances-only
    // call must not place the bunt or run the tail's bookkeeping).
    if (g.PitchByPitchMode == 1) {
      const double c = f.DecidingPitchChance;
      f.HitsPer1000 *= c;
      f.DoublesPer1000 *= c;
      f.TriplesPer1000 *= c;
      f.HomeRunsPer1000 *= c;
    }
    if (g.InternetConnected) TheFinderPeer().SendChanceGrid();
    return;
  }
  RollAndResolve(true);
}

}  // namespace

void FindResult() {
  FinderState& f = Finder();
  // 1. Nothing may change while a replay challenge is being decided.
  if (f.ReplayChallengeWindowVisible) return;
  // 2. A chances-only call of a head-to-head game must never stop the game:
  // any run-time error ends it quietly with what it had set.
  if (IsChancesOnly() && TheGame().LocalSide >= 1) {
    try {
      RunStages();
    } catch (const std::exception& e) {
      f.QuietError = e.what();
    } catch (...) {
      f.QuietError = "unknown error";
    }
    return;
  }
  RunStages();
}

}  // namespace halvar::engine
