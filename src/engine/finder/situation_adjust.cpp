// Outcome adjustments for one circumstance each: a left-hander in a small
// league, a tiring pitcher, the first baseman's hold on a runner, and a pitch
// thrown at the batter.
#include <cstdlib>

#include "engine/finder/situation_common.h"
#include "engine/finder/stages.h"
#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "engine/core/game_state.h"

namespace halvar::engine {

using namespace situation;

// Adjusts the per-1000 outcome rates in FinderState for one circumstance per function, each
// multiplying or adding to whatever earlier stages left there. The functions read the current
// batter, pitcher and game state and return nothing, so the order in which they run affects the
// result. Pitcher fatigue looks up its figures by CurrentPitcher, which the per-play reset must
// already have set. The retaliation stage also leaves a mark that the next reset clears.
void ApplyLeftyPitcherBoost() {
  FinderState& f = Finder();
  const int teams = league::League().teams.ActiveTeamCount;
  double factor = 1;
  if (teams >= 0 && teams <= 8) {
    factor = 0.95;
  } else if (teams >= 9 && teams <= 12) {
    factor = 0.96;
  } else if (teams >= 13 && teams <= 16) {
    factor = 0.97;
  } else if (teams >= 17 && teams <= 20) {
    factor = 0.98;
  } else if (teams >= 21 && teams <= 24) {
    factor = 0.99;
  }
  // A batter listed as "L" cancels the league-size factor. For the others a factor of 0.95 lowers
  // the hitting rates, while dividing by it raises strikeouts, from 100 to about 105.
  if (BatterRecord().Get(records::player::Bats) == "L") factor = 1;
  f.HitsPer1000 *= factor;
  f.WalksPer1000 *= factor;
  f.HomeRunsPer1000 *= factor;
  f.DoublesPer1000 *= factor;
  f.TriplesPer1000 *= factor;
  f.StrikeoutsPer1000 /= factor;
}

namespace {

// The current pitcher's pitches thrown and pitch count for the game.
struct PitcherLoad {
  double thrown = 0;
  double count = 0;  // GameEPC
};

PitcherLoad CurrentPitcherLoad() {
  const GameState& g = TheGame();
  const auto side = static_cast<std::size_t>(g.FieldingSide);
  const auto pitcher = static_cast<std::size_t>(g.CurrentPitcher);
  return {static_cast<double>(g.PitchesThrown.at(side).at(pitcher)),
          static_cast<double>(league::DailyStatus().GameEPC.at(side).at(pitcher))};
}

}  // namespace

void ApplyPitcherFatigue() {
  FinderState& f = Finder();
  const PitcherLoad load = CurrentPitcherLoad();
  // The limit keeps a zero or very small count out of the division.
  if (load.count > 9) {
    const double ratio = load.thrown / load.count;
    // At 95 pitches of 100 the rates rise by 1.4 percent; below 90 they drop a touch in the
    // pitcher's favour.
    const double factor = ratio >= 0.95 ? 1.014 : (ratio >= 0.90 ? 1.004 : 0.999);
    f.HitsPer1000 *= factor;
    f.WalksPer1000 *= factor;
    f.HomeRunsPer1000 *= factor;
  }

  // A pitcher with almost no real games is hit hard.
  const int draw = formulas::RandomNumber(3);
  if (PitcherRecord().Pitching(1).Get(pl::Games) <= draw) {
    f.HitsPer1000 = AtLeast(f.HitsPer1000, 300);
    f.WalksPer1000 = AtLeast(f.WalksPer1000, 150);
  }

  // Pitches beyond the count. At 105 thrown against 90 the excess is 15, so a hit rate of 250
  // becomes 250 * 1.1 + 20 = 295. This follows the floor for inexperienced pitchers, so a raised
  // rate is scaled again.
  const double over = load.thrown - load.count;
  const auto pastCount = [over](double& value) {
    if (over >= 30) {
      value = value * 1.3 + 40;
    } else if (over >= 20) {
      value = value * 1.2 + 30;
    } else if (over >= 10) {
      value = value * 1.1 + 20;
    } else if (over >= 1) {
      value += 15;
    }
  };
  pastCount(f.HitsPer1000);
  pastCount(f.WalksPer1000);
  // Home runs and doubles get a factor only, without the flat addition used for hits and walks.
  const double power = over >= 30 ? 1.4 : over >= 20 ? 1.3 : over >= 10 ? 1.2 : over >= 1 ? 1.1 : 1;
  f.HomeRunsPer1000 *= power;
  f.DoublesPer1000 *= power;
}

void ApplyHoldModeToSingles() {
  FinderState& f = Finder();
  const int hand = TheGame().BatterHand;
  const int type = BatterRecord().Get(records::player::BattedBallType);
  // Hand and type index the table below, so values outside it leave the hit rate as it is.
  if ((hand != 1 && hand != 2) || type < 0 || type > 2) return;
  // [behind][hand - 1][batted-ball type]
  static constexpr double kFactors[2][2][3] = {
      {{1.005, 1, 0.995}, {1.005, 1.01, 1.015}},
      {{0.915, 0.92, 0.925}, {0.915, 0.91, 0.905}},
  };
  // Playing behind the runner cuts singles by 7.5 to 9.5 percent, while other hold modes stay
  // within 1.5 percent of neutral. Hand 2 with type 2 and the fielder behind gives 0.905, taking
  // 300 to 271.5.
  const int behind = TheGame().RunnerHoldMode == engine::RunnerHold::Behind ? 1 : 0;
  f.HitsPer1000 *= kFactors[behind][hand - 1][type];
}

void ApplyRetaliationPitch() {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  const int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  const int slot = g.BattingSlot[static_cast<std::size_t>(g.BattingSide)];
  const records::PlayerRecord& batter = BatterRecord();
  const int gameHomeRuns = batter.BattingBothHands(3, bl::HomeRuns);

  bool throwAt = false;
  // Only slots 3 to 5 qualify. A margin of 3 or 4 counts in innings 2 to 8, and one of 5 or more
  // in any inning. The margin is absolute, so it does not matter which side leads.
  if (margin >= 3 && slot >= 3 && slot <= 5 && (margin >= 5 || (g.Inning >= 2 && g.Inning <= 8))) {
    const int draw = formulas::RandomNumber(3);
    if (f.PreviousResultCode == ResultCode::HomeRun && draw == 1) throwAt = true;
    if (gameHomeRuns > 1) throwAt = true;
    if (f.HitBatsmenThisHalf >= 1) throwAt = true;
  }
  // Tested after the draw, so a playoff game uses up the same random numbers as any other.
  if (engine::TheGame().Today.playoff) throwAt = false;
  if (!throwAt || ChancesOnlyCall()) return;

  f.ThrowingAtBatter = 1;
  // Each form builds on the one before: a pitcher who already hit a batter
  // this half doubles the raised chance again.
  f.HitByPitchPer1000 = f.HitByPitchPer1000 * 2 + 100;
  // From a base of 10 the line above gives 120; one batter already hit makes it 200 + 240 = 440,
  // and a lopsided score against a two-homer batter adds 100 for 540.
  if (f.HitBatsmenThisHalf >= 1) f.HitByPitchPer1000 = 200.0 * f.HitBatsmenThisHalf + 2 * f.HitByPitchPer1000;
  if (margin >= 5 && gameHomeRuns > 1) f.HitByPitchPer1000 += 100;
}

}  // namespace halvar::engine
