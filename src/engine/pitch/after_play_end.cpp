// The game-over test and the game-end wrap, the plate-appearance end and the
// count for the next pitch.
#include <algorithm>

#include "engine/core/after_play_view.h"
#include "engine/core/this_game_line.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/finder/stages.h"
#include "engine/core/game_state.h"
#include "engine/core/step_internal.h"
#include "engine/pitch/after_play_internal.h"
#include "engine/pitch/game_mvp.h"
#include "engine/pitch/step_stages.h"
#include "platform/basic.h"

namespace halvar::engine {

using enum ResultCode;

using namespace step_detail;

namespace {

// Codes of pitches that are no plate-appearance event.
constexpr codes::CodeSet kPitchOnlyCodes = {None,   GameNotStarted, Foul,           FoulError, WildPitch,    PassedBall,
                                            Balk,   Pickoff,        Time,           Pitchout,  RainDelay,    MiscDelay,
                                            Hidden, HiddenFailed,   CatcherPickoff, RainedOut, CatcherDinged};
bool PitchOnly(ResultCode code) { return kPitchOnlyCodes.Contains(code); }

// Outs a pitcher recorded in this game: his game line, or in a playoff game
// his playoff line less what it held at the start.
int PitcherOutsInGame(int side, int player) {
  return this_game::Pitching(side, player, records::pitching_line::OutsPitched);
}

int NextSlot(int slot) { return slot >= 9 ? 1 : slot + 1; }

int& BattersInInning(int side) {
  auto& g = TheGame();
  return g.BattersByInning[Index(side)][Index(std::clamp(g.Inning, 0, kMaxInnings))];
}

bool BatterDueIsOnFirst() {
  const auto& g = TheGame();
  const int due = BatterDue(g.BattingSide);
  return due > 0 && g.RunnerOnBase[1] == due;
}

// True when the play ends the batter's plate appearance: not a pitch alone
// (a pickoff, a wild pitch, the rain), nor a ball, strike or steal the count goes on after.
bool PlateAppearanceOver() {
  const auto& g = TheGame();
  const ResultCode code = g.PickoffThrow == CallState::On ? Pickoff : g.ResultCode;
  if (PitchOnly(code)) return false;
  return !codes::IsOneOf(code, {Steal, Ball, Strike}) || g.Balls >= g.BallsForWalk ||
         g.Strikes >= g.StrikesForStrikeout || BatterDueIsOnFirst();
}

// The side's runners left on base so far. The count of batters come up takes
// in the one at the plate, so he is taken out while his appearance goes on.
int LeftOnBaseSoFar(int side, bool appearanceOver) { return SideLeftOnBase(side) - (appearanceOver ? 0 : 1); }

// The batting side's count is taken whatever ends the game: a third out, the
// home side's winning run with fewer, or the rain before the batter is done.
void WrapGameEnd() {
  auto& g = TheGame();
  // The game's time is taken as the last innings are played: a game the rain
  // calls early has none yet.
  if (Finder().TimeOfGameHours == 0 && Finder().TimeOfGameMinutes == 0) ComputeTimeOfGame();
  if (g.Outs == 3) CreditLeftOnBase();
  if (IsSide(g.BattingSide)) g.LeftOnBase[Index(g.BattingSide)] = LeftOnBaseSoFar(g.BattingSide, PlateAppearanceOver());
  UpdateLiveList();
}

}  // namespace

int SideLeftOnBase(int side) {
  const auto& g = TheGame();
  if (!IsSide(side)) return 0;
  const int fielding = 3 - side;
  int outs = 0;
  const int count = std::clamp(g.PitchersUsedCount[Index(fielding)], 0, static_cast<int>(g.PitchersUsed[1].size()) - 1);
  for (int k = 1; k <= count; ++k) outs += PitcherOutsInGame(fielding, g.PitchersUsed[Index(fielding)][Index(k)]);
  return (g.ScorecardColumn[Index(side)] - 1) * 9 + g.BattingSlot[Index(side)] - outs - g.RunsBySide[Index(side)];
}

void UpdateLiveList() {
  auto& g = TheGame();
  auto& view = TheAfterPlayView();
  if (g.ScreenlessPlay != 1 || !view.LiveListWatched()) return;
  std::vector<std::string> lines;
  for (int k = 1; k <= std::min(g.PlayLineCount, kMaxPlayLines); ++k) lines.push_back(g.PlayLines[Index(k)].Text);
  lines.push_back(std::string(99, '-'));
  view.AddLiveLines(lines);
  view.PaintNowPlayingPanel();
}

void TestForGameOver() {
  auto& g = TheGame();
  if (g.Inning >= g.RegulationInnings) {
    if (g.RunsBySide[1] < g.RunsBySide[2] && g.BattingSide == 1 && g.Outs == 3) g.GameOver = true;
    if (g.RunsBySide[Index(g.BattingSide)] > g.RunsBySide[Index(g.FieldingSide)] && g.BattingSide == 2) {
      g.GameOver = true;
      g.GameEndNote = std::to_string(g.Outs) + " out when winning run scored";
    }
    if (g.RunsBySide[2] < g.RunsBySide[1] && g.BattingSide == 2 && g.Outs == 3) g.GameOver = true;
  }
  if (!g.GameOver) return;
  ChooseGameMVP();
  g.QuickZoomTarget.reset();
}

bool RunGameOverTest() {
  auto& g = TheGame();
  TestForGameOver();
  if (Finder().InjuredThisPlay) Finder().InjuryShown = 1;
  g.LastBatterSide = g.BattingSide;
  g.LastBatterNumber = g.CurrentBatter;
  const int side = g.BattingSide;
  if (IsSide(side)) {
    g.LastBatterColumn = g.ScorecardColumn[Index(side)];
    g.LastBatterCell.clear();
    if (const std::string* cell = CurrentSlotCell(g, side)) g.LastBatterCell = *cell;
  }
  // The other computer takes the players' figures and the situation after every play.
  if (g.InternetConnected) SendPlayUpdates();
  if (!g.GameOver) return false;
  WrapGameEnd();
  return true;
}

void EndPlateAppearance() {
  auto& g = TheGame();
  auto& f = Finder();
  g.LeadoffBatterUp = 0;
  const int side = g.BattingSide;
  if (!IsSide(side)) return;
  if (g.PickoffThrow == CallState::On) g.ResultCode = Pickoff;
  if (g.ResultCode != Steal && g.PitchByPitchMode == 1) g.PickoffThrowCount = 0;
  const ResultCode& code = g.ResultCode;
  const bool over = PlateAppearanceOver();
  g.PlateAppearanceEnded = over;
  // A third out on a pickoff or a steal leaves the batter to lead off the next inning.
  if (g.Outs == 3) g.LeftOnBase[Index(side)] = LeftOnBaseSoFar(side, over);
  if (over) {
    g.PitchModeDecided = 0;  // the next batter's mode is decided afresh
    g.CarriedAtBatText.clear();
    g.Balls = 0;
    g.Strikes = 0;
    f.PlateAppearancePitchCount = 0;
    f.PlateAppearancePitches = 0;
    g.PinchHitTwoStrikes = 0;
    g.FoulErrorPlay = 0;
    // The next plate appearance counts its own at-bat, whoever bats.
    g.LastCountedBatter = 0;
    CreditLeftOnBase();
    auto& slot = g.BattingSlot[Index(side)];
    if (slot >= 9) {
      slot = 1;
      // The scorecard keeps its last column once a very long game fills it.
      if (g.ScorecardColumn[Index(side)] < kScorecardColumns) ++g.ScorecardColumn[Index(side)];
    } else {
      slot = std::max(slot, 0) + 1;
    }
    ++BattersInInning(side);
    g.NewBatterUp = 0;
    g.BatterRunnerFlag = 0;
    g.PickoffThrowCount = 0;
    g.BatterFollowsInInning = g.Outs < 3 ? 1 : 0;
    g.InfieldAlignment = InfieldAlign::Normal;
    g.OutfieldAlignment = OutfieldAlign::Normal;
    g.RunnerHoldMode = g.RunnerOnBase[2] > 0 ? engine::RunnerHold::Behind : engine::RunnerHold::Holding;
    if (g.ManagerKind[1] == league::ManagerKind::Human || g.ManagerKind[2] == league::ManagerKind::Human || g.ScreenlessPlay != 1) RefreshRunnersAndPitchMode();
  }
  const bool move = code == None || (!PitchOnly(code) && !codes::IsOneOf(code, {Steal, Ball, Strike}));
  if (move) {
    const int due = BatterDue(side);
    if (due > 0 && (g.RunnerOnBase[1] == due || due == g.CurrentBatter)) {
      g.BattingSlot[Index(side)] = NextSlot(g.BattingSlot[Index(side)]);
      ++BattersInInning(side);
      g.NewBatterUp = 1;
      g.LastCountedBatter = 0;
    }
  }
}

void UpdateCountForNextPitch() {
  auto& g = TheGame();
  const ResultCode& code = g.ResultCode;
  if (!codes::IsOneOf(code, {Ball, Strike, Foul, WildPitch, PassedBall, Balk})) g.PinchHitterBatting = 0;
  g.TwoOutScoringChance = {};
  Finder().ComebackerPlay = false;
  // The pitch counts toward a plate appearance that goes on: one the play ended,
  // or cut off with the third out (a pitchout or the catcher's throw behind the
  // runner, a runner out at the plate on a wild pitch), leaves the next batter
  // at no balls and no strikes.
  const bool afresh = g.PlateAppearanceEnded || g.HalfInningOver;
  g.PlateAppearanceEnded = false;
  if (afresh) return;
  if (codes::IsOneOf(code, {Balk, Pickoff, Hidden, HiddenFailed})) return;
  if (codes::IsOneOf(code, {Ball, WildPitch, PassedBall, Pitchout, CatcherPickoff})) {
    ++g.Balls;
  } else if (code == Strike) {
    ++g.Strikes;
  } else if (code == Foul || code == FoulError) {
    // A foul never makes the last strike.
    if (++g.Strikes >= g.StrikesForStrikeout) g.Strikes = g.StrikesForStrikeout - 1;
  } else if (code == CatcherDinged) {
    if (g.Strikes < g.StrikesForStrikeout - 1) ++g.Strikes;
  } else if (code != Steal) {
    g.Balls = 0;
    g.Strikes = 0;
  }
}

void RunPlateAppearanceEnd() {
  auto& g = TheGame();
  EndPlateAppearance();
  if (g.ScreenlessPlay != 1) {
    if (g.RunnerHoldMode == engine::RunnerHold::Behind) TheAfterPlayView().SetHoldLabel("B", "Playing behind the runner");
    if (g.RunnerHoldMode == engine::RunnerHold::Holding) TheAfterPlayView().SetHoldLabel("H", "Holding the runner");
  }
  EndHalfInning();
}

}  // namespace halvar::engine
