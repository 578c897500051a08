// The hit batter's fight, apart from the pitch that starts it.
#pragma once

namespace halvar::engine::count {

// What the fight reads of the pitcher who hit the batter.
struct HitBatterPitcher {
  int hitBatters = 0;  // H: his hit batters in this game, this one included (0 in a playoff game)
  int outs = 0;        // Outs3: his outs in this game
  int earnedRuns = 0;  // ER3: his earned runs in this game
  bool purpose = false;  // the pitch was thrown at the batter
};

// After the pitch: whether a fight starts, the fight itself and its ejections.
void HitBatterFight(const HitBatterPitcher& pitcher);

}  // namespace halvar::engine::count
