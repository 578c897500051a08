// The computer manager's turn between plays: the cheap pre-tests that decide
// whether each of his procedures is consulted at all, and their order. The
// defence may make a late replacement, fill an empty position, set its
// alignment and change pitchers; the offence may send a pinch hitter.
#include <cstdlib>

#include "engine/manager/manager_common.h"
#include "engine/core/this_game_line.h"
#include "engine/manager/manager_seams.h"
#include "engine/manager/next_play.h"
#include "engine/manager/next_play_state.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/core/step_internal.h"
#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "league/ratings/default_manager.h"
#include "league/files/team_slots.h"
#include "records/extra_player_record.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::engine {

using namespace step_detail;
using enum ResultCode;

namespace {

namespace gs = records::game_setup;
namespace pl = records::pitching_line;
namespace pr = records::player;

constexpr int kMaxLateSubsSetting = 7;  // 1..7: replacements from inning 10 - value on
constexpr int kTiredPitchCount = 90;
constexpr int kDesignatedHitterPosition = 10;

GameState& G() { return TheGame(); }
bool Zooming() { return G().QuickZoomTarget.has_value(); }
bool Screenless() { return G().ScreenlessPlay == 1; }
int& Found() { return NextPlay().FoundFlag; }


bool HalfInningUntouched() {
  const auto& g = G();
  return !AnyRunnerOn() && g.Outs == 0 && g.RunsByInning[Index(g.BattingSide)][Index(std::clamp(g.Inning, 0, kMaxInnings))] == 0;
}

void ConsiderLateReplacement() {
  auto& g = G();
  const int fs = g.FieldingSide, bs = g.BattingSide;
  const bool tested = g.ManagerKind[Index(bs)] == league::ManagerKind::Human &&
                      (Zooming() || Screenless() || (g.ManagerKind[Index(fs)] != league::ManagerKind::Human && g.NoComputerSubs != 1));
  if (!tested) return;
  Found() = 0;
  for (int p = 2; p <= 9; ++p) {
    const auto* fielder = SidePlayer(fs, FielderAt(fs, p));
    const int r5 = formulas::RandomNumber(5);
    if (!fielder) continue;
    if (fielder->Get(pr::PullForLateInningDefence) == 1) Found() = 1;
    if (fielder->Get(pr::DontPullForLateInningDefence) == 0 && fielder->Get(pr::RangeRating[Index(p)]) <= r5) Found() = 1;
  }
  // The fielding club's own setting: a person-managed game fills nothing else.
  const int lateSubs = tactics::ManagerSetting(tactics::SlotTeam(fs), league::strategy::kLateDefensiveSubs);
  if (lateSubs == 0 || (lateSubs >= 1 && lateSubs <= kMaxLateSubsSetting && g.Inning < 10 - lateSubs)) Found() = 0;
  const int lead = g.RunsBySide[Index(fs)] - g.RunsBySide[Index(bs)];
  if (lead < 1 || lead > 4) Found() = 0;
  if (!HalfInningUntouched()) Found() = 0;
  if (Found() != 1) return;
  manager_seam::DecideDefensiveReplacement();
}

void FillEmptyPositions() {
  auto& g = G();
  const int fs = g.FieldingSide;
  Found() = 0;
  for (int p = 2; p <= 9; ++p)
    if (FielderAt(fs, p) == 0) Found() = 1;
  if (Found() != 1 || !(g.NoComputerSubs == 0 || Zooming())) return;
  manager_seam::AssignComputerDefense(fs);
  manager_seam::SetComputerBattingOrder(fs);
  ApplyDefensiveChanges();
  auto& fielders = g.FieldersByPosition[Index(fs)];
  // One pass: position k's game is marked for whoever holds it when slot k
  // has been placed, before the later slots are.
  for (int k = 1; k <= 9; ++k) {
    const int position = g.SlotPositions[Index(fs)][Index(k)];
    if (position >= 0 && position <= 10) fielders[Index(position)] = g.BattingOrder[Index(fs)][Index(k)];
    if (auto* fielder = SidePlayer(fs, fielders[Index(k)]))
      fielder->Fielding(k, records::stat_set::kGame).Set(records::fielding_line::Games, std::uint8_t{1});
  }
  // A designated hitter put in marks his game as one at that place.
  const int dh = fielders[Index(kDesignatedHitterPosition)];
  if (dh > 0 && dh <= kLineupPlayers)
    league::TeamLoader().GamePlayers2[Index(fs)][Index(dh)].Set(records::player_extra::DesignatedHitterGameMark, 1);
}

int PitcherGameEarnedRuns(int side, int player) { return this_game::Pitching(side, player, pl::EarnedRuns); }

// Results after which the plate appearance goes on: no change of pitchers then.
bool AppearanceGoesOn() {
  return codes::IsOneOf(G().ResultCode, {Foul, WildPitch, PassedBall, Pitchout, Pickoff, Hidden, CatcherPickoff, Ball,
                                         Strike, CatcherDinged});
}

void ConsiderPitchingChange() {
  auto& g = G();
  const int fs = g.FieldingSide;
  Found() = FielderAt(fs, 1) == 0 ? 1 : 0;
  const int p = FielderAt(fs, 1);
  if (const auto* pitcher = SidePlayer(fs, p)) {
    const int clamped = std::clamp(p, 0, league::kStatusPlaces - 1);
    const int epc = league::DailyStatus().GameEPC[Index(fs)][Index(clamped)];
    const int thrown = g.PitchesThrown[Index(fs)][Index(std::clamp(p, 0, kLineupPlayers))];
    const int r5 = formulas::RandomNumber(5);
    if (g.PitchersUsedCount[Index(fs)] < 7 && epc < r5 + 10) Found() = 1;
    if (epc < thrown + 10) Found() = 1;
    if (thrown > kTiredPitchCount) Found() = 1;
    if (g.LineupSize[Index(fs)] < 10 && g.Inning > 4) Found() = 1;
    if (PitcherGameEarnedRuns(fs, p) > 3) Found() = 1;
    if (pitcher->Get(pr::DontPitchPast) != 0) Found() = 1;
    if (g.Inning > 4) Found() = 1;
    if (pitcher->Get(pr::OneBatterMax) == 1) Found() = 1;
  }
  const bool computer = g.ManagerKind[Index(fs)] == league::ManagerKind::Computer;
  if (g.NoComputerSubs == 1 && computer && !Screenless()) Found() = 0;
  if (Screenless()) Found() = 1;
  if (computer && g.NoComputerSubs == 0 && SetupValue(gs::ComputerManagesBothDefenses) == 1) Found() = 1;
  if (AppearanceGoesOn() || g.Balls > 0 || g.Strikes > 0) Found() = 0;
  if (NextPlay().PitcherChangeDue == 1) Found() = 1;
  if (Found() != 1) return;
  // The change that was due is the manager's to make now.
  NextPlay().PitcherChangeDue = 0;
  manager_seam::DecidePitchingChange();
  g.PlayCall = "1 Pitch";
}

bool FirstBatterOfTheGame() {
  const auto& g = G();
  return !AnyRunnerOn() && g.Inning == 1 && g.Outs == 0;
}

}  // namespace

void RunComputerDefenseTurn() {
  auto& g = G();
  g.PitchingMode = PitchingMode::Normal;
  ConsiderLateReplacement();
  FillEmptyPositions();
  NextPlay().AlignmentFlag = 0;
  manager_seam::SetDefensiveAlignment();
  g.PitchingMode = PitchingMode::Normal;
  // A change due from a delay or the roster window is still the step's to make.
  if (!EngineDecidesThisStep() || NextPlay().PitcherChangeDue == 1) ConsiderPitchingChange();
  g.PlayCallTurn = engine::PlayCallTurn::Offense;
  if (g.DefenseDecider == league::ManagerKind::Computer) g.PlayCall = "1 Pitch";
}

bool RunComputerPinchHitDecision() {
  auto& g = G();
  auto& next = NextPlay();
  const int bs = g.BattingSide, fs = g.FieldingSide;
  Found() = 0;
  g.CurrentBatter = BatterDue(bs);
  const int pos = g.SlotPositions[Index(bs)][Index(std::clamp(g.BattingSlot[Index(bs)], 0, 10))];
  if (pos <= 1 || g.Inning > 5) Found() = 1;
  const auto* pitcher = SidePlayer(fs, FielderAt(fs, 1));
  g.PitcherHand = pitcher && pitcher->Get(pr::Throws) == "L" ? 1 : 2;
  const auto* batter = SidePlayer(bs, g.CurrentBatter);
  const std::string bats = batter ? batter->Get(pr::Bats) : std::string();
  g.BatterHand = bats == "L" ? 1 : bats == "R" ? 2 : (g.PitcherHand == 1 ? 2 : 1);
  if (batter) {
    if (g.PitcherHand == 1 && batter->Get(pr::NeverHitVsLefty) != 0) Found() = 1;
    if (g.PitcherHand == 2 && batter->Get(pr::NeverHitVsRighty) == 1) Found() = 1;
  }
  if (Screenless()) Found() = 1;
  if (pos == 1 && g.PitchersUsedCount[Index(bs)] > 1) Found() = 1;
  // A fresh reliever may be answered with another pinch hitter.
  if (!FirstBatterOfTheGame() && g.BatterHand != g.PitcherHand && GameBattersFaced(fs, FielderAt(fs, 1)) == 0 &&
      g.Inning > 6) {
    next.PinchHitterSent = 0;
    Found() = 1;
  }
  if (g.ManagerKind[Index(bs)] == league::ManagerKind::Computer && g.NoComputerSubs == 0 && SetupValue(gs::ComputerManagesBothOffenses) == 1)
    Found() = 1;
  if (!Zooming() && g.NoComputerSubs == 1) Found() = 0;
  if (next.PinchHitterSent == 1) Found() = 0;
  if (Found() != 1) return false;
  manager_seam::DecidePinchHitter();
  next.PinchHitSearchActive = 0;
  if (g.ManagerKind[Index(fs)] == league::ManagerKind::Human && next.PinchHitterSent == 1) {
    g.PlayCallTurn = engine::PlayCallTurn::Defense;
    return true;
  }
  return false;
}

}  // namespace halvar::engine
