// The computer batting order: preferred spots first, then the lead-off,
// second, third and general scores from the real-life figures; in a game only
// the slots a substitution emptied are filled.
#include <array>
#include <string>

#include "engine/manager/manager_common.h"
#include "engine/manager/real_batting_line.h"
#include "engine/manager/tactics.h"
#include "league/loader/current_stat_lines.h"

namespace halvar::engine {
namespace {

using namespace tactics;

struct Figures {
  double avgBoth = 0, obpBoth = 0, rcBoth = 0;
  double avgHand = 0, obpHand = 0, rcHand = 0;
};

// `another`: a later fielder's line follows, and writes the stat-line texts over.
Figures RealFigures(int side, int p, int hand, bool another) {
  // The remembered line: the same players' real lines come back every game.
  const RealHandFigures r = another ? FormatRealBattingHandsBeforeAnother(side, p) : FormatRealBattingHands(side, p);
  // Hand 1 or 2 becomes index 0 or 1; index 2 holds the figures against both hands.
  const std::size_t h = Z(hand - 1);
  return {r.average[2], r.onBase[2], r.runsCreated[2], r.average[h], r.onBase[h], r.runsCreated[h]};
}

// Weights a batter for the third slot by average: 0.285 gives 0.9 and 0.305 gives 1.3. A value of
// exactly 0.259 falls in the next band, 0.8, while exactly 0.299 stays at 1.
double ThirdSpotFactor(double avg) {
  if (avg < 0.219) return 0.1;
  if (avg < 0.239) return 0.3;
  if (avg < 0.259) return 0.5;
  if (avg < 0.279) return 0.8;
  if (avg < 0.289) return 0.9;
  if (avg <= 0.299) return 1;
  if (avg <= 0.309) return 1.3;
  if (avg <= 0.319) return 1.4;
  if (avg <= 0.329) return 1.5;
  return 1.6;
}

}  // namespace

// Fills empty slots and never replaces a batter already in one. A `side` of 3 or more means the
// fielding side.
void SetComputerBattingOrder(int side) {
  GameState& g = G();
  if (side >= 3) side = g.FieldingSide;
  if (!IsSide(side)) return;
  const int positions = g.UseDH ? 10 : 9;
  const int hand = OpposingStarterHand(side);
  const bool underway = GameUnderway();
  auto& order = g.BattingOrder[Z(side)];
  auto& slotPos = g.SlotPositions[Z(side)];
  const auto& fielders = g.FieldersByPosition[Z(side)];
  auto inOrder = [&](int p, int last) {
    for (int k = 1; k <= last; ++k)
      if (order[Z(k)] == p) return true;
    return false;
  };

  if (!(GameInProgress() && underway)) {
    for (int d = 2; d <= positions; ++d) {
      const int p = fielders[Z(d)];
      if (p <= 0 || inOrder(p, 10)) continue;
      const int spot = PlayerAt(side, p).Get(pr::PreferredBattingSpot, Z(hand));
      // When two fielders prefer the same spot, the lower position number takes it and the other
      // is left to the scores.
      if (spot >= 1 && spot <= 10 && order[Z(spot)] == 0) {
        order[Z(spot)] = p;
        slotPos[Z(spot)] = d;
      }
    }
  }

  // In play only an empty slot is filled: with none, the scores go unread,
  // and of each fielder only his line (the stat-line texts it leaves) and
  // his draw are taken.
  bool open = false;
  for (int s = 1; s <= 9; ++s)
    if (order[Z(s)] == 0) open = true;
  int last = 0;
  for (int d = 2; d <= positions; ++d)
    if (fielders[Z(d)] > 0) last = d;
  if (!open) {
    for (int d = 2; d <= positions; ++d) {
      const int p = fielders[Z(d)];
      if (p <= 0) continue;
      RealFigures(side, p, hand, d != last);
      // One skipped value per fielder matches the single Rnd() in the scoring loop, keeping the
      // random sequence in step on both paths.
      formulas::SkipRandomValues(1);
    }
    return;
  }

  std::array<double, 11> lead{}, second{}, third{}, general{};
  int leader = 0, most = 0;
  for (int d = 1; d <= 9; ++d) {
    const int p = fielders[Z(d)];
    if (p <= 0) continue;
    const int hr = PlayerAt(side, p).RealBattingTotals().Get(bl::HomeRuns);
    // A tie keeps the lower position. With no home runs at all, `leader` stays 0 and matches
    // nobody.
    if (hr > most) {
      most = hr;
      leader = p;
    }
  }
  for (int d = 2; d <= positions; ++d) {
    const int p = fielders[Z(d)];
    if (p > 0) {
      const records::PlayerRecord& rec = PlayerAt(side, p);
      const Figures f = RealFigures(side, p, hand, d != last);
      const auto real = rec.RealBattingTotals();
      const double ab = real.Get(bl::AtBats), bb = real.Get(bl::Walks), hr = real.Get(bl::HomeRuns);
      const double xb = real.Get(bl::Doubles) + real.Get(bl::Triples);
      const double games = BattingGames(rec), sb = StolenBases(rec);
      const double paPerGame = (ab + bb) / (games + 1);
      const double r = Rnd();
      double& gs = general[Z(d)];
      // Runs created dominate: 5 overall and 6 against this hand, averages of 0.280 and 0.300, an
      // on-base figure of 0.350 and a draw of 0.5 total 28.43. The lead-off and second scores
      // below build on this sum.
      gs = 3 * f.rcBoth + f.avgBoth + r;
      gs = f.avgHand + gs + f.obpHand + 2 * f.rcHand;
      const double speed = rec.Get(pr::BaseRunningRating) / 10.0;

      double& ls = lead[Z(d)];
      ls = 2 * f.obpBoth + gs + 2 * f.avgBoth + f.obpHand + f.avgHand;
      ls += 15 * sb / (ab + bb + 1);
      // A rating of 8 keeps 0.8 of the score; a rating of 0 rules him out of both top slots.
      ls *= speed;
      if (f.avgHand < 0.209) ls *= 0.4;
      else if (f.avgHand < 0.239) ls *= 0.6;
      else if (f.avgHand < 0.269) ls *= 0.8;
      if (d == 2) ls *= 0.5;
      // Many plate appearances a game point to a man who batted high in the order: 660 in 149
      // games give 4.4, so 1.2.
      if (paPerGame > 4.41) ls *= 1.4;
      else if (paPerGame > 4.21) ls *= 1.2;
      else if (paPerGame < 3.71) ls *= 0.8;
      if (sb / (ab + 1) < 0.005) ls *= 0.25;
      else if (sb / (ab + 1) < 0.01) ls *= 0.5;

      double& ss = second[Z(d)];
      ss = 4 * f.avgBoth + gs + 2 * f.obpBoth + 2 * f.avgHand + f.obpHand;
      ss += 2.5 * sb / (ab + bb + 1);
      ss *= speed;
      if (f.avgHand < 0.219) ss *= 0.1;
      else if (f.avgHand < 0.239) ss *= 0.3;
      else if (f.avgHand < 0.259) ss *= 0.5;
      else if (f.avgHand < 0.269) ss *= 0.8;
      if (d == 2) ss *= 0.5;
      if (paPerGame > 4.41) ss *= 1.4;
      else if (paPerGame > 4.21) ss *= 1.2;
      if (sb / (ab + 1) < 0.015) {
        if (hr / (ab + 1) > 0.05) ss *= 0.25;
        else if (hr / (ab + 1) > 0.035) ss *= 0.5;
      }

      if (rec.Get(pr::Year) <= 1930 && hr * 600 / (ab + 1) >= 10 && xb * 600 / (ab + 1) >= 40) {
        ls *= 0.5;
        ss *= 0.5;
      }
      if (rec.Get(pr::Durability) >= 9 && ab <= 99) {
        ls *= 0.5;
        ss *= 0.5;
        gs *= 0.5;
      }
      if (p == leader) {
        ls *= 0.1;
        ss *= 0.1;
      }
      // A leader with 20 or more home runs meets this test as well as the one above, leaving a
      // hundredth of his scores.
      if (hr > 0.7 * most && hr >= 20) {
        ls *= 0.1;
        ss *= 0.1;
      }
      const double splitHr = rec.BattingBothHands(1, bl::HomeRuns);
      const double splitAb = rec.BattingBothHands(1, bl::AtBats);
      const double rate = splitHr / (splitAb + 1);
      // 30 home runs in 499 at bats make 0.06, which cuts both scores to a quarter.
      const double cut = rate > 0.07 ? 0.1 : rate > 0.05 ? 0.25 : (rate > 0.03 && paPerGame < 4.21) ? 0.5 : 1;
      ls *= cut;
      ss *= cut;
      third[Z(d)] = (f.avgBoth + f.rcBoth + 1) * ThirdSpotFactor(f.avgBoth);
      // The search below takes only scores above 0, so this floor keeps a weak fielder eligible
      // for a slot.
      if (gs < 1) gs = 1;
    }
    // A zero score keeps a man already in the order from being chosen twice.
    if (p <= 0 || inOrder(p, positions)) lead[Z(d)] = second[Z(d)] = third[Z(d)] = general[Z(d)] = 0;
  }

  for (int k = 1; k <= 9; ++k) {
    int s = k;
    if (underway) {
      // In play, filling starts with the slot after the current one: from slot 7 it goes 8, 9,
      // then 1, so the next empty slot due up gets the best man left.
      s = k + g.BattingSlot[Z(side)];
      if (s > 9) s -= 9;
    }
    if (s < 1 || s > 9 || order[Z(s)] != 0) continue;
    const auto& scores = !underway && s == 1 ? lead : !underway && s == 2 ? second : !underway && s == 3 ? third : general;
    int chosen = 0;
    double best = 0;
    // Covers positions 1 to 9, or 2 to 10 with the designated hitter, which leaves the pitcher
    // out.
    for (int j = positions - 8; j <= positions; ++j)
      if (scores[Z(j)] > best) {
        best = scores[Z(j)];
        chosen = j;
      }
    order[Z(s)] = chosen ? fielders[Z(chosen)] : 0;
    slotPos[Z(s)] = chosen;
    if (chosen) lead[Z(chosen)] = second[Z(chosen)] = third[Z(chosen)] = general[Z(chosen)] = 0;
    if (underway && chosen && order[Z(s)] > 0 && g.LineupEntryByPlayer[Z(side)][Z(order[Z(s)])] == 0) {
      const int n = ++g.SlotEntryCount[Z(side)][Z(s)];
      // The code joins slot and entry number: the second entry counted in slot 3 gets 62. A player
      // who already has a code keeps it.
      g.LineupEntryByPlayer[Z(side)][Z(order[Z(s)])] = 20 * s + n;
    }
  }
}

}  // namespace halvar::engine
