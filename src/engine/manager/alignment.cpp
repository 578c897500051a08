// The fielding side's alignment for the coming pitch: outfield depth, the
// pitchout, the infield and whether the first baseman holds the runner.
#include <algorithm>
#include <cstdlib>

#include "engine/manager/manager_common.h"
#include "engine/manager/tactics_decisions.h"
#include "engine/core/after_play_view.h"
#include "engine/finder/setup.h"

namespace halvar::engine {
namespace {

using namespace tactics;

bool On(int base) { return G().RunnerOnBase[Z(base)] > 0; }


// Builds a percent chance from how often the runner on first tries to steal, trims it for slow or
// unsuccessful runners, then draws once against it. `d` is the fielding side's lead, negative when
// behind. A failed draw leaves PitchingMode as it was.
void ConsiderPitchout(int d) {
  GameState& g = G();
  // Second base must be empty, and at three balls a pitchout would walk the batter.
  if (!(On(1) && g.Balls <= 2 && std::abs(d) <= 3 && (g.BasesOccupied == "1" || g.BasesOccupied == "13"))) return;
  const records::PlayerRecord& runner = PlayerAt(g.BattingSide, g.RunnerOnBase[1]);
  const auto real = runner.RealBattingTotals();
  // Attempts per 600 at bats and walks: 20 steals and 9 times caught in 540 at bats and 59 walks
  // give 30 * 600 / 600 = 30, so p starts at 45. The added ones prevent a division by zero.
  const double r = (StolenBases(runner) + CaughtStealing(runner) + 1) * 600.0 /
                   (real.Get(bl::AtBats) + real.Get(bl::Walks) + 1);
  const int br = runner.Get(pr::BaseRunningRating);
  double p = 1.5 * r;
  // Settled: a runner as fast as a second look says runs more; the chance rises by a tenth.
  if (br >= 5 + RN(5) && br >= 5 + RN(5)) p *= 1.1;
  if (g.StealSuccessChance[1] <= 20 + RN(35)) p *= 0.7;
  if (br <= RN(5)) p *= 0.8;
  {
    // Both draws are taken before the test, so this block uses the same number of them for every
    // runner.
    const double u = Rnd();
    const int slow = RN(5);
    if (5 * u > r && br <= slow) p *= 0.05;
  }
  {
    const double u = Rnd();
    const int slow = RN(3);
    if (3 * u > r && br <= slow) p *= 0.05;
  }
  p = std::min(p, 70.0);
  if (RN(100) <= p) g.PitchingMode = PitchingMode::Pitchout;
}

// Applies the rules in order, and a later one may overwrite an earlier result, so moving a block
// changes the outcome. It also sets CurrentBatter to the man in the current slot.
InfieldAlign Infield(int d) {
  GameState& g = G();
  const int n = Innings();
  const int batting = g.BattingSide, fielding = g.FieldingSide;
  const int slot = std::clamp(g.BattingSlot[Z(batting)], 0, 10);
  const int batter = BatterInSlot(batting, slot);
  g.CurrentBatter = batter;
  const bool pitcherBats = g.SlotPositions[Z(batting)][Z(slot)] == 1;
  const records::PlayerRecord& b = PlayerAt(batting, batter);
  const auto real = b.RealBattingTotals();
  const double avg = real.Get(bl::Hits) / (real.Get(bl::AtBats) + 1.0);
  const int bs = BuntSacRating(b), bh = BuntHitRating(b);
  const int team = SlotTeam(fielding);
  const int guardSetting = ManagerSetting(team, 13), inSetting = ManagerSetting(team, 12);
  const bool homeBats = batting == 2;
  const int margin = std::abs(d);
  InfieldAlign result = InfieldAlign::Normal;

  // The chance of guarding is a percentage: slot 4 with the fielding side two behind gives 95 *
  // 0.2 * 0.5 = 9.5.
  if (InningSettingReached(guardSetting, g.Inning, n) && On(1) && g.Outs <= 1 && !pitcherBats) {
    double chance = 90;
    if (slot >= 3 && slot <= 5) chance = 95;
    if (slot >= 6) chance = 60;
    if (margin >= 3) chance = 0;
    if (d <= -2) chance *= 0.2;
    if (margin >= 2) chance *= 0.5;
    // With the home side batting in the last inning or later, a tie with a runner on second or
    // third rules out guarding, since his run would win the game.
    if (g.Inning >= n && homeBats) {
      if (d == 0 && (On(2) || On(3))) chance = 0;
      if ((g.BasesOccupied == "123" || g.BasesOccupied == "23") && d < 3) chance = 0;
    }
    if (RN(100) <= chance) result = InfieldAlign::Guard;
  }
  if ((On(3) && g.Strikes <= 1) || On(2) || On(1)) {
    {
      const int sac = RN(3);
      if (margin <= 3 && pitcherBats && g.Outs == 0 && bs >= sac) result = InfieldAlign::Corners;
    }
    {
      const int late = RN(3), sac = RN(4);
      // In a nine-inning game a `late` draw of 2 opens this rule from the sixth inning.
      if (margin <= 2 && g.Outs == 0 && g.Inning >= n - 5 + late && bs >= 6 + sac) result = InfieldAlign::Corners;
    }
    const int late = RN(3);
    if (margin <= 2 && (On(2) || On(1)) && pitcherBats && g.Outs == 1) {
      if (g.Inning >= n - 5 + late) {
        const double u = Rnd();
        const int sac = RN(4);
        // A draw of 0.5 puts the limit at 0.176. Below 0.131 the bunt rating no longer matters,
        // unless the bases are full.
        if (0.151 + 0.05 * u > avg && bs >= 3 + sac) result = InfieldAlign::Corners;
        if (g.BasesOccupied != "123" && avg < 0.131) result = InfieldAlign::Corners;
      }
    }
    // The draw sits in the initialiser, so it is taken even when the result is not Corners.
    if (const int half = RN(2); result == InfieldAlign::Corners && half == 1) result = InfieldAlign::InThird;
  }
  if (On(3) && g.Outs <= 1) {
    if (d >= -2 && d <= 1) {
      const int chance = RN(100), late = RN(3);
      if (chance <= 75 && g.Inning > n - 5 + late) result = InfieldAlign::In;
    }
    // With first and third occupied and one out, a double play would end the inning before the run
    // counts.
    if (On(1) && g.Outs == 1) result = InfieldAlign::Normal;
    // Settled: before the setting's inning the infield stays back.
    if (!InningSettingReached(inSetting, g.Inning, n)) result = InfieldAlign::Normal;
    if (g.Inning >= n - 1 && (d == 0 || d == 1)) {
      result = InfieldAlign::In;
      const int slowBatter = RN(4), half = RN(2);
      if (b.Get(pr::BaseRunningRating) <= slowBatter && On(1) && half == 1) result = InfieldAlign::Normal;
    }
    // A setting of 0 cancels what was chosen so far, but the late-inning rules below can still
    // bring the infield in.
    if (inSetting == 0) result = InfieldAlign::Normal;
    if (g.Inning >= n - 1 && d == 1) {
      if (g.Outs == 0) result = InfieldAlign::In;
      const int half = RN(2);
      if (On(1) && g.Outs == 1 && half == 1) result = InfieldAlign::In;
    }
    if (g.Inning >= n - 1 && homeBats && d == 0) result = InfieldAlign::In;
    {
      const int late = RN(2), close = RN(2);
      if (result == InfieldAlign::Normal && g.BasesOccupied == "123" && g.Inning >= n - 2 + late && margin <= close)
        result = InfieldAlign::Halfway;
    }
  }
  const bool empty = !On(1) && !On(2) && !On(3);
  {
    const int hit = RN(3);
    if (g.Inning <= n - 1 && margin <= 2 && empty && result != InfieldAlign::In && g.Strikes <= 1 && bh >= 7 + hit)
      result = InfieldAlign::Corners;
  }
  // In a nine-inning game this covers innings three to six, with the fielding side at least four
  // runs behind.
  if (g.Inning >= 3 && g.Inning <= n - 3 && g.Outs <= 1 && On(3) && bs >= 3 && d <= -4 && g.Strikes <= 1)
    result = InfieldAlign::Corners;
  {
    const double u = Rnd();
    if (result != InfieldAlign::In && pitcherBats && g.Outs <= 1 && !empty && g.Strikes <= 1 && u + 0.211 > avg)
      result = InfieldAlign::Corners;
  }
  {
    const double u = Rnd();
    const int sac = RN(3), once = RN(3);
    if (result != InfieldAlign::In && !empty && real.Get(bl::Doubles) < 20 && real.Get(bl::HomeRuns) < 10 &&
        g.Strikes <= 1 && g.Outs == 0 && 0.211 + 0.04 * u > avg && margin <= 1 && bs >= 7 + sac && once == 1)
      result = InfieldAlign::Corners;
  }
  // This comes last because two outs override every choice above.
  if (g.Outs == 2) result = InfieldAlign::Normal;
  return result;
}

}  // namespace

// Sets the alignment only for a side that is not managed by a human. The outfield, pitchout,
// infield and hold mode are settled first, and the labels and repaint then show the result.
void SetDefensiveAlignment() {
  GameState& g = G();
  const int fielding = g.FieldingSide;
  if (!IsSide(fielding) || g.ManagerKind[Z(fielding)] == league::ManagerKind::Human) return;
  // The labels are only shown, and a change only redrawn, with the screen on.
  const bool shown = !QuickPlay();
  const InfieldAlign infieldBefore = g.InfieldAlignment;
  const OutfieldAlign outfieldBefore = g.OutfieldAlignment;
  const int d = g.RunsBySide[Z(fielding)] - g.RunsBySide[Z(g.BattingSide)];
  const int n = Innings();

  g.OutfieldAlignment = OutfieldAlign::Normal;
  // With the winning run on third and fewer than two out, a deep fly would end the game even if
  // caught.
  if (g.Inning >= n && g.BattingSide == 2 && g.Outs <= 1 && On(3) && d == 0)
    g.OutfieldAlignment = OutfieldAlign::In;
  else if (g.Inning >= n && On(1) && !On(2) && !On(3) && (d == 0 || d == 1) && g.Outs <= 1)
    g.OutfieldAlignment = OutfieldAlign::NoDoubles;
  ConsiderPitchout(d);
  g.InfieldAlignment = Infield(d);
  // Other infield choices leave RunnerHoldMode as it stands; nothing here sets it back to Holding.
  if (g.InfieldAlignment == InfieldAlign::Corners || g.InfieldAlignment == InfieldAlign::In)
    g.RunnerHoldMode = engine::RunnerHold::Behind;
  if (g.Outs == 2 && g.Balls == 3 && g.Strikes == 2) g.RunnerHoldMode = engine::RunnerHold::Behind;

  if (shown) {
    AfterPlayView& view = TheAfterPlayView();
    view.SetHoldLabel(std::string(RunnerHoldLetter(g.RunnerHoldMode)), g.RunnerHoldMode == engine::RunnerHold::Holding ? "Holding the runner" : "Playing behind the runner");
    const std::string word(InfieldAlignWord(g.InfieldAlignment));
    view.SetComputerAlignmentLabels((g.DiamondStyle == 1 ? "IF: " : "Infield: ") + word, "Infield: " + word,
                                    g.InfieldAlignment != InfieldAlign::Normal);
    // The old alignments were saved before the choices, so the fielders are moved and the screen
    // repainted only on a real change.
    if (!Zooming() && (g.InfieldAlignment != infieldBefore || g.OutfieldAlignment != outfieldBefore)) {
      view.PlaceFieldersOnPark();
      RepaintGameScreen();
    }
  }
}

}  // namespace halvar::engine
