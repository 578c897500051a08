// Bringing the chosen reliever in: the human opponent's approval, the double
// switch of a game without the designated hitter, his entry through the one
// helper and the defence's repair.
#include "engine/manager/manager_seams.h"
#include "engine/manager/pitching/pitching_common.h"
#include "engine/manager/pitching/reliever.h"
#include "engine/manager/substitution.h"
#include "engine/core/game_services.h"
#include "engine/finder/setup.h"
#include "platform/dialogs.h"
#include "records/game_setup_record.h"

namespace halvar::engine {

using namespace pitching;

namespace {

namespace gs = records::game_setup;
constexpr int kDesignatedHitterSlot = 10;
// Starting bound of the search for the lowest value. kPitcherValue lies above it, so a slot at
// position 1 can never be chosen.
constexpr double kNoSwitchValue = 9999;
constexpr double kPitcherValue = 99999;

// Acts only on a size of 0. The loop has no break, so the highest slot that matches wins; with no
// match the size stays 0 and the reliever goes to slot 10.
void RepairLineupSize(int side) {
  auto& size = G().LineupSize[Index(side)];
  if (size != 0) return;
  for (int k = 1; k <= 9; ++k) {
    const int pos = SlotPosition(side, k);
    if (pos == 0 || pos >= 11 || BatterInSlot(side, k) == 0) size = k;
  }
}

// False when a human batting side says no.
bool Approved(int side, int reliever) {
  auto& g = G();
  auto& m = M();
  const bool ask = g.ManagerKind[Index(Other(side))] == league::ManagerKind::Human && !g.QuickZoomTarget.has_value() &&
                   step_detail::SetupValue(gs::WarnPitchingChange) == 1 && !Quick() && Fielder(side, 1) != 0;
  if (!ask) return true;
  // Once the question has been put, further changes are refused without a dialog for as long as
  // the flag stays 1.
  if (m.PitchingChangeQuestionAsked == 1) return false;
  m.PitchingChangeQuestionAsked = 1;
  return platform::AskYesNo("Allow " + FullName(Rec(side, reliever)) + " to pitch?",
                            "Allow Computer Manager Lineup Change?", true);
}

// Looks at the current slot and the three after it, wrapping past nine: from slot 8 it covers 8,
// 9, 1 and 2.
bool DueSoon(int side, int slot) {
  const int at = CurrentSlot(side);
  for (int k = 0; k < 4; ++k)
    if ((at - 1 + k) % 9 + 1 == slot) return true;
  return false;
}

// Sum of average, on-base and slugging, where a low sum marks the batter to take out. Only the
// average is weighted by fielding range: a range of 3 at position 4 halves it. The added 1 in each
// divisor keeps a player without at-bats at 0 instead of dividing by zero.
double SwitchValue(int side, int slot, int player) {
  const auto& r = Rec(side, player);
  const double ab = r.BattingBothHands(1, bl::AtBats);
  const double h = r.BattingBothHands(1, bl::Hits), d = r.BattingBothHands(1, bl::Doubles);
  const double t = r.BattingBothHands(1, bl::Triples), hr = r.BattingBothHands(1, bl::HomeRuns);
  const double bb = r.BattingBothHands(1, bl::Walks);
  double avg = h / (ab + 1);
  // Hits already count one base each, so 10 hits with 2 doubles, 1 triple and 1 homer give 10 + 2
  // + 2 + 3 = 17 bases.
  const double obp = (h + bb) / (ab + bb + 1), slg = (h + d + 2 * t + 3 * hr) / (ab + 1);
  const int pos = SlotPosition(side, slot);
  const bool leads = Runs(side) > Runs(Other(side));
  if (pos == 1) avg = kPitcherValue;
  else if (pos == 2 || pos == 6 || pos == 8) avg = leads ? Range(r, pos) * avg / 4 : avg;
  else if (pos >= 3 && pos <= 9) avg = Range(r, pos) * avg / 6;
  return avg + obp + slg;
}

// The slot whose batter leaves for the reliever, or 0.
int DoubleSwitchSlot(int side) {
  auto& g = G();
  int open = 0;
  bool wanted = false;
  for (int k = 1; k <= 9; ++k) {
    const int pos = SlotPosition(side, k);
    if (pos == 0 || pos >= 10) ++open;
    if (pos == 0 || pos == 11 || pos == 12) wanted = true;
  }
  if (open >= 2 || g.Inning < 5) return 0;
  if (DueSoon(side, g.LineupSize[Index(side)])) wanted = true;
  const int margin = std::abs(Runs(1) - Runs(2));
  // A lopsided score overrides both reasons for a switch: five runs at any stage, three from the
  // eighth inning on.
  if (margin >= 5 || (margin >= 3 && g.Inning >= 8)) wanted = false;
  if (!wanted) return 0;
  const int at = CurrentSlot(side);
  // At most three slots, without wrapping to the end of the order: current slot 6 gives 3 to 5,
  // slot 2 gives 1 to 2.
  const int first = std::max(1, at - 3), last = std::min(first + 2, at);
  int chosen = 0;
  double lowest = kNoSwitchValue;
  for (int k = first; k <= last; ++k) {
    const int pos = SlotPosition(side, k), x = BatterInSlot(side, k);
    if (pos >= 1 && pos <= 9) {
      if (BenchAt(pos) == 0) continue;
      const int n = RN(3);
      // A lone substitute for the position is held back until the game is past inning 11 plus the
      // draw.
      if (BenchAt(pos) <= 1 && g.Inning <= 11 + n) continue;
      if (pos == 2 && BenchAt(2) < 2 && g.Inning < 9) continue;
    }
    if (x == 0) continue;
    const auto& r = Rec(side, x);
    const int n10 = RN(10), n150 = RN(150);
    if (r.RealBattingTotals().Get(bl::HomeRuns) >= 10 + n10 || RealAtBats(r) >= 350 + n150) continue;
    const double value = SwitchValue(side, k, x);
    // The bar moves with each candidate: a value of 0.900 passes only when the draw is above about
    // 0.66.
    const double threshold = Rnd() * 0.151 + 0.8;
    if (value < threshold && value < lowest) {
      lowest = value;
      chosen = k;
    }
  }
  if (chosen == 0) return 0;
  const int pos = SlotPosition(side, chosen);
  // Positions outside 1 to 9 skipped the bench test in the loop. If the winner fails here there is
  // no switch at all; the next lowest is not tried.
  if ((pos >= 1 && pos <= 9 && BenchAt(pos) == 0) || pos < 1 || pos > 10) return 0;
  return chosen;
}

void RepairDefence(int side) {
  auto& g = G();
  if (g.NoComputerSubs == 1 && !Quick()) return;
  const bool computer = g.ManagerKind[Index(side)] == league::ManagerKind::Computer ||
                        (g.ManagerKind[Index(side)] == league::ManagerKind::Human &&
                         step_detail::SetupValue(gs::ComputerManagesBothDefenses) == 1 && g.LocalSide == 0);
  if (!computer) return;
  int empty = 0;  // the last empty position names the message
  // Starts at 2 because the caller has just filled position 1.
  for (int p = 2; p <= 9; ++p)
    if (Fielder(side, p) == 0) empty = p;
  if (empty == 0) return;
  league::League().MessageText = PositionName(empty);
  manager_seam::AssignComputerDefense(side);
}

}  // namespace

void ConfirmComputerReliever(int reliever) {
  auto& g = G();
  auto& m = M();
  if (reliever == 0) return;
  const int side = g.FieldingSide;
  RepairLineupSize(side);
  m.ChangeApproved = 1;
  if (!Approved(side, reliever)) {
    m.ChangeApproved = 0;
    return;
  }
  // Must precede DoubleSwitchSlot, which weighs each position by BenchAt.
  CountBench(side);

  auto& size = g.LineupSize[Index(side)];
  // The pitcher's slot is his again before the double switch is weighed: a
  // pinch hitter who batted there is neither an open slot nor a candidate.
  if (!g.UseDH && size >= 1 && size <= kDesignatedHitterSlot) g.SlotPositions[Index(side)][Index(size)] = 1;
  if (!g.UseDH && size >= 1 && size <= 9) {
    if (const int k = DoubleSwitchSlot(side); k != 0) {
      // With the pitcher in slot 9 and slot 6 chosen, slot 9 is emptied, the fielder of slot 6
      // leaves his position, and the reliever bats sixth. The position has to be read here, before
      // slot 6 is marked as the pitcher's below.
      g.BattingOrder[Index(side)][Index(size)] = 0;
      g.SlotPositions[Index(side)][Index(size)] = 0;
      g.FieldersByPosition[Index(side)][Index(SlotPosition(side, k))] = 0;
      size = k;
    }
  }
  const int slot = size >= 1 && size <= 9 ? size : kDesignatedHitterSlot;
  PutPlayerInGame({.side = side, .player = reliever, .position = 1, .slot = slot, .kind = EntryKind::Reliever});
  // Slot 10 names the current pitcher even when he also bats in slots 1 to 9.
  g.BattingOrder[Index(side)][kDesignatedHitterSlot] = reliever;
  g.SlotPositions[Index(side)][kDesignatedHitterSlot] = 1;
  g.FieldersByPosition[Index(side)][1] = reliever;
  if (slot != kDesignatedHitterSlot) g.SlotPositions[Index(side)][Index(slot)] = 1;

  auto& rec = league::TeamLoader().GamePlayers[Index(side)][Index(reliever)];
  rec.Pitching(kGameSet).Set(pl::Games, std::uint8_t{1});
  auto& count = g.PitchersUsedCount[Index(side)];
  // The count stops at the last index, so once the list is full a further reliever replaces the
  // last entry.
  if (count < static_cast<int>(g.PitchersUsed[Index(side)].size()) - 1) ++count;
  g.PitchersUsed[Index(side)][Index(count)] = reliever;
  if (reliever <= kLineupPlayers) g.PitcherBalls[Index(side)][Index(reliever)] = 0;

  if (!Quick()) RepaintGameScreen();
  g.RecentPitchSpeeds[Index(side)] = {};
  // Comes last, when the reliever is on the mound and a position vacated by the double switch can
  // be seen as empty.
  RepairDefence(side);
}

}  // namespace halvar::engine
