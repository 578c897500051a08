// The batted ball's flight: the fielder it goes to, the spot, how hard it is
// hit on the ground and how deep it flies.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/finder/ball_in_play.h"
#include "engine/finder/stages.h"
#include "formulas/random.h"
#include "engine/core/result_codes.h"
#include "league/files/team_slots.h"

namespace halvar::engine {

using namespace ball_in_play;

namespace {

namespace pr = records::player;
namespace bl = records::batting_line;

std::size_t Index(int value) { return static_cast<std::size_t>(value); }

// Subscripts are the position numbers themselves, 1..9; entry 0 takes no part in the draw.
std::array<std::int32_t, 10>& Weights() { return Ball().FielderWeights; }
std::int32_t& Weight(int position) { return Weights()[Index(position)]; }
// Each call rounds to a whole weight, so successive factors do not equal their product: 3 scaled
// by 0.5 and then 1.3 gives 2 and then 3, while 3 * 0.65 would give 2.
void Scale(int position, double factor) { Weight(position) = Scaled(Weight(position), factor); }

// The fielder's replay count per game over his real count per game at a
// position; only formed once the caller has checked both game counts.
double ReplayRatio(double replayCount, double replayGames, double realCount, double realGames) {
  // Twenty putouts in 10 replay games against 150 in 100 real ones is 2 over 1.5, or 1.33: he is
  // ahead of his real pace. Both game counts and the real count must be above zero.
  return (replayCount / replayGames) / (realCount / realGames);
}

// Form -1 counts as bad on half the calls and -2 on all of them, as does being past the estimated
// pitch count. Each call draws afresh, so two calls on one ball may disagree.
bool PitcherHavingBadDay(int form) {
  const int r = formulas::RandomNumber(2);
  return form <= -r || PitcherGameEpc() < PitcherPitchesThrown();
}

// The share of liners, per 1000, that go to the outfield: fewer when the
// outfielders already catch more than in real life, more when the infielders do.
double LinerOutfieldShare() {
  // From 450, one outfielder with a ratio of 1.1 brings the share to 315, and one infielder at 1.1
  // brings it to 585. The product has no upper limit; past 1000, the caller's draw always sends
  // the liner to the outfield.
  double w = 450;
  // Outfielders first, then the infielders: the product's rounding follows that order.
  for (const int position : {7, 8, 9, 1, 2, 3, 4, 5, 6}) {
    const records::PlayerRecord& fielder = Fielder(position);
    const FieldingCounts real = FieldingOf(fielder, position, 1);
    const FieldingCounts replay = FieldingOf(fielder, position, 2);
    if (!(real.games >= 4 && real.putouts > 3 && replay.games >= 4 && replay.putouts > 3)) continue;
    const double q = ReplayRatio(replay.putouts, replay.games, real.putouts, real.games);
    const bool outfield = position >= 7;
    double factor = 1;
    if (q > 1.02) factor = outfield ? 0.7 : 1.3;
    else if (q > 1) factor = outfield ? 0.9 : 1.1;
    else if (q == 1) factor = 1;
    else if (q >= 0.98) factor = outfield ? 1.1 : 0.9;
    else factor = outfield ? 1.3 : 0.7;
    w *= factor;
  }
  return w;
}

// Redirects the fielder PickInfielder has just chosen, so it has to run after it. The steps write
// the same value in turn, and a later one can override an earlier one.
void GroundBallAdjustments() {
  GameState& g = TheGame();
  const ResultCode& code = g.ResultCode;
  std::int32_t& fielder = BallFielder();
  {
    const int r = formulas::RandomNumber(2);
    // With a man on second alone, half of the bad bunts at the third baseman go to the pitcher or
    // catcher instead.
    if (r == 1 && fielder == 5 && Bases() == "2" && code == ResultCode::BadBunt) fielder = formulas::RandomNumber(2);
  }
  {
    const int r = formulas::RandomNumber(3);
    if (r == 1 && code == ResultCode::GroundBall && fielder == 1 && RunnerOn(3))
      fielder = 2 + formulas::RandomNumber(4);
  }
  {
    const int r100 = formulas::RandomNumber(100);
    const int r2 = formulas::RandomNumber(2);
    // In a rundown, balls at third or short nearly always move to first or second, and half of the
    // pitcher's do. A ball at the catcher stays with him.
    if (code == ResultCode::RundownGroundBall && r100 <= 99 && (fielder > 4 || (fielder == 1 && r2 == 1)))
      fielder = 2 + formulas::RandomNumber(2);
  }
  BallInPlayState& b = Ball();
  if (b.BuntKind == BuntKind::ForHit && g.SacrificeBuntOn == CallState::On && g.BatterHand == 1) {
    // Cleared before the draw, so a bunt that fails it does not keep the mark of an earlier one.
    b.DragBunt = 0;
    const int chance = code == ResultCode::GoodBunt ? 30 : 10;
    if (formulas::RandomNumber(100) <= chance) {
      b.DragBunt = 1;
      // PickInfielder gives the second baseman no weight on a bunt, so a drag bunt has to be sent
      // to him here.
      fielder = 4;
    }
  }
}

void SetGrounderForce() {
  const GameState& g = TheGame();
  const FinderCore& core = Core();
  std::string& force = GrounderForce();
  const int r = formulas::RandomNumber(100);
  // Starts at 10 per cent "S", 10 per cent "L" and 80 per cent "M"; the steps below then shift it
  // by pitcher, batter and result. SetBallSpot treats "L" on a grounder as hard hit.
  force = r <= 10 ? "S" : r <= 20 ? "L" : "M";
  const int form = PitcherDailyForm();
  if (PitcherHavingBadDay(form)) {
    if (formulas::RandomNumber(3) == 1) force = "L";
    const int r2 = formulas::RandomNumber(2);
    const int rForm = formulas::RandomNumber(2);
    if (force == "S" && r2 == 1 && form <= -rForm) force = "L";
  }
  {
    const int r4 = formulas::RandomNumber(4);
    if (force == "L" && core.HomeRunsPer1000 == 0 && r4 == 1) force = "M";
  }
  {
    const int r250 = formulas::RandomNumber(250);
    const int r4 = formulas::RandomNumber(4);
    if (force == "L" && core.HitsPer1000 < r250 && r4 == 1) force = "M";
  }
  {
    const int r50 = formulas::RandomNumber(50);
    const int r4 = formulas::RandomNumber(4);
    // The hurdle runs from 21 to 70 home runs per 1000, so a batter above 70 always clears it and
    // is left with the one-in-four draw.
    if (force == "S" && core.HomeRunsPer1000 > r50 + 20 && r4 == 1) force = "L";
  }
  {
    const int r10 = formulas::RandomNumber(10);
    if (force == "S" && g.ResultCode == ResultCode::GroundBallError && r10 <= 8) force = "L";
  }
  {
    const int r4 = formulas::RandomNumber(4);
    if (Batter().Get(pr::Year) <= 1920 && r4 == 1) force = "L";
  }
  // Must stay last: a bunt is "S" whatever the steps above made of it.
  if (g.SacrificeBuntOn == CallState::On) force = "S";
}

// The zone a ball off the fielder goes to.
void MoveOffFielder(int fielder, ResultCode code) {
  // Neighbours share zones: 43 comes from either 3 or 4, and 78 from either 7 or 8. The zone alone
  // does not tell who fields the ball, and BallFielder is left as it was.
  std::int32_t& spot = BallLocation();
  switch (fielder) {
    case 3: spot = formulas::RandomNumber(2) == 1 ? 43 : 30; break;
    case 4: {
      spot = formulas::RandomNumber(2) == 1 ? 64 : 43;
      const int r = formulas::RandomNumber(4);
      if (code == ResultCode::PopOut && r == 1) spot = 30;
      break;
    }
    case 5:
      // Two draws of their own: the ball may stay at the third baseman after all.
      if (formulas::RandomNumber(2) == 1) spot = 50;
      // The second draw overrides the first, so 56 comes up half the time, 50 a quarter, and in
      // the last quarter the spot stays 5.
      if (formulas::RandomNumber(2) == 2) spot = 56;
      break;
    case 6: {
      spot = formulas::RandomNumber(2) == 1 ? 56 : 64;
      const int r = formulas::RandomNumber(5);
      if (code == ResultCode::PopOut && r == 1) spot = 50;
      break;
    }
    case 7: spot = formulas::RandomNumber(2) == 1 ? 70 : 78; break;
    case 8: spot = formulas::RandomNumber(2) == 1 ? 78 : 89; break;
    case 9: spot = formulas::RandomNumber(2) == 1 ? 89 : 90; break;
    default: break;  // pitcher and catcher: the ball is where they are
  }
}

void SetBallSpot() {
  const GameState& g = TheGame();
  const ResultCode& code = g.ResultCode;
  const int fielder = BallFielder();
  BallLocation() = fielder;
  const int player = FielderIndex(fielder);
  const int range = PositionRange(fielder, g.FieldingSide, player);

  bool off = false;
  if (formulas::RandomNumber(10) == 1) off = true;
  // The greater the fielder's range, the oftener he gets this extra chance of a ball away from his
  // position. For a grounder and a range of 5, the draws here leave the ball on him about 35 times
  // in 100: 0.9 * 0.85 * 0.7 * 0.65.
  if (range >= formulas::RandomNumber(10)) {
    if (formulas::RandomNumber(100) <= 30) off = true;
  }
  if (formulas::RandomNumber(100) <= 30) off = true;
  if (code == ResultCode::GroundBall) {
    if (formulas::RandomNumber(100) <= 35) off = true;
    const int r = formulas::RandomNumber(10);
    // Takes back what the draws above decided, so half of the first baseman's grounders stay at
    // his position.
    if (fielder == 3 && r <= 5) off = false;
  }
  {
    const int r = formulas::RandomNumber(2);
    if (code == ResultCode::PopOut && r == 1) off = true;
  }
  {
    const int r = formulas::RandomNumber(5);
    if (fielder > 6 && r == 1) off = true;
  }
  if (off) MoveOffFielder(fielder, code);

  {
    const int r3 = formulas::RandomNumber(3);
    const int r5 = formulas::RandomNumber(5);
    // These last three steps bring the ball back to a fielder of little range. At range 2 this one
    // does so 1 time in 5 (1/3 * 3/5); from range 5 up it never does, and the final step stops at
    // range 3.
    if (r3 == 1 && range < r5) BallLocation() = fielder;
  }
  {
    const int r3 = formulas::RandomNumber(3);
    const int r5 = formulas::RandomNumber(5);
    // Reads the grounder's force, which is why SetGrounderForce has to run before this method.
    const bool hardHit = code == ResultCode::LineOut || (code == ResultCode::GroundBall && GrounderForce() == "L");
    if (hardHit && r3 == 1 && range < r5) BallLocation() = fielder;
  }
  {
    const int r3 = formulas::RandomNumber(3);
    const int rRange = formulas::RandomNumber(3);
    if (r3 == 1 && range < rRange) BallLocation() = fielder;
  }
}

void SetBaseDepth() {
  std::string& depth = FlyDepth();
  const int r = formulas::RandomNumber(100);
  // A quarter short, a quarter long and half medium before the pitcher's day and the batter's
  // power are counted.
  depth = r <= 25 ? "S" : r <= 50 ? "L" : "M";
  const int form = PitcherDailyForm();
  if (PitcherHavingBadDay(form)) {
    if (formulas::RandomNumber(4) == 1) depth = "L";
    const int r4 = formulas::RandomNumber(4);
    const int rForm = formulas::RandomNumber(2);
    if (depth == "S" && r4 == 1 && form <= -rForm) depth = "L";
  }
}

// The batter's sacrifice flies per at bat, steered by his replay rate.
double SacrificeFlyRate() {
  const records::PlayerRecord& batter = Batter();
  const auto totals = batter.RealBattingTotals();
  const int year = batter.Get(pr::Year);
  double r = static_cast<double>(totals.Get(bl::SacrificeFlies)) / (totals.Get(bl::AtBats) + 1.0);
  // The cut-off falls between 1961 and 1990: a 1960 season always gets the 1.5, a 1975 one half
  // the time, and 1990 or later never.
  if (year < 1960 + formulas::RandomNumber(30)) r *= 1.5;

  const double replayAb = batter.BattingBothHands(2, bl::AtBats);
  const double realAb = batter.BattingBothHands(1, bl::AtBats);
  if (replayAb > 0.2 * realAb && replayAb > 20) {
    const double realRate = static_cast<double>(batter.BattingBothHands(1, bl::SacrificeFlies)) / (realAb + 1);
    const double replayRate = static_cast<double>(batter.BattingBothHands(2, bl::SacrificeFlies)) / (replayAb + 1);
    if (realRate > 0) {
      const double q = replayRate / realRate;
      // Six sacrifice flies in 500 real at bats against 4 in 200 replay ones gives a ratio of
      // about 1.66, so the rate is halved. A real rate of 0 skips the steering, as the ratio would
      // divide by it.
      if (q > 1 + formulas::RandomValue() * 0.05) {
        r *= 0.5;
      } else if (q < 1 - formulas::RandomValue() * 0.05) {
        r *= 1.5;
      }
    }
  }
  r *= SacFlyFactor();
  if (year <= 1953) {
    // Replaces the rate built above, league factor included, with an estimate from the batter's
    // power and hits. With 30 doubles, 20 home runs and 150 hits in 500 at bats it is 40 / 501 +
    // 0.01, about 0.09.
    r = (0.5 * totals.Get(bl::Doubles) + 0.5 * totals.Get(bl::HomeRuns) + 0.1 * totals.Get(bl::Hits)) /
            (totals.Get(bl::AtBats) + 1.0) +
        0.01;
  }
  return r;
}

// The steps work on one depth value in order: the first ones mostly lengthen the ball, the last
// ones pull back batters with few home runs or sacrifice flies. The rate is compared as r * 600,
// so 0.01 counts as 6.
void RefineDepth(double r) {
  const records::PlayerRecord& batter = Batter();
  const int year = batter.Get(pr::Year);
  const double hr = Core().HomeRunsPer1000;
  const double realAb = batter.RealBattingTotals().Get(bl::AtBats);
  std::string& depth = FlyDepth();

  {
    const int r3 = formulas::RandomNumber(3);
    const int r100 = formulas::RandomNumber(100);
    if (r3 == 1 && realAb >= 100 + r100) {
      // A rate of 0.01 makes the ball long 3 times in 4, since 6 is compared with a draw up to 8.
      // The next test gives a second chance from home runs: 20 per 1000 pass it 20 times in 35.
      if (formulas::RandomValue() * 8 < r * 600) depth = "L";
      if (formulas::RandomValue() * 35 < hr) depth = "L";
      const double u = formulas::RandomValue();
      // Only a rate below 0.0025 can lose the length again, as the draw reaches at most 1.5.
      if (depth == "L" && u * 1.5 > r * 600) depth = "S";
    }
  }
  if (year < 1930 + formulas::RandomNumber(24)) {
    const int r10 = formulas::RandomNumber(10);
    const double u = formulas::RandomValue();
    const int r5 = formulas::RandomNumber(5);
    if ((r10 == 1 || u * 50 < hr) && r5 == 1) depth = "L";
    const double u2 = formulas::RandomValue();
    const int r4 = formulas::RandomNumber(4);
    if (depth == "L" && u2 * 10 < hr && r4 == 1) depth = "L+";
  }
  {
    const int r2 = formulas::RandomNumber(2);
    if (depth == "L" && year > 1953 && r2 == 1) {
      {
        const double u = formulas::RandomValue();
        const int r10 = formulas::RandomNumber(10);
        const int r3 = formulas::RandomNumber(3);
        if (u * 2 > r && hr < r10 && r3 == 1) depth = "M";
      }
      {
        const int r4 = formulas::RandomNumber(4);
        const int r50 = formulas::RandomNumber(50);
        // Does not look at the depth again, but a ball just cut to "M" cannot jump to "L+": the
        // cut needs fewer than 10 home runs per 1000, this needs more than 11.
        if (r4 == 1 && hr > r50 + 10) depth = "L+";
      }
      {
        const int r4 = formulas::RandomNumber(4);
        const int rForm = formulas::RandomNumber(2);
        const int r50 = formulas::RandomNumber(50);
        const bool tiredOrOff = PitcherPitchesThrown() >= PitcherGameEpc() || PitcherDailyForm() <= -rForm;
        if (r4 == 1 && tiredOrOff && hr > r50 + 10) depth = "L+";
      }
      {
        const int r10 = formulas::RandomNumber(10);
        if (hr == 0 && r == 0 && r10 <= 8) depth = "M";
      }
    }
  }
  {
    const double u = formulas::RandomValue();
    // Takes "L+" back from weak hitters. At a rate of 0.002 the comparison is with 1.2 and 4 in 10
    // fall back to "L"; above about 0.0034 a batter with any home runs keeps it.
    if (depth == "L+" && (hr == 0 || u * 2 >= r * 600)) depth = "L";
  }
  {
    const double u1 = formulas::RandomValue();
    const double u2 = formulas::RandomValue();
    if (depth == "L" && (hr == 0 || u1 * 2 > r * 600) && u2 * 2 > r) {
      const int r10 = formulas::RandomNumber(10);
      const int r2 = formulas::RandomNumber(2);
      const int r3 = formulas::RandomNumber(3);
      const int realSacFlies = batter.RealBattingTotals().Get(bl::SacrificeFlies);
      if ((r10 <= 9 && realSacFlies <= r2) || r3 == 1) {
        depth = "M";
        if (formulas::RandomNumber(3) == 1) depth = "S";
      }
    }
  }
  {
    const double u1 = formulas::RandomValue();
    const double u2 = formulas::RandomValue();
    if ((hr == 0 || u1 * 2 > r * 600) && u2 > r) {
      const int r10 = formulas::RandomNumber(10);
      if (hr == 0 && r == 0 && r10 <= 9) {
        // The else keeps this to one step down; with two separate tests a long ball would drop
        // straight to "S".
        if (depth == "L") depth = "M";
        else if (depth == "M") depth = "S";
      }
      const int r2a = formulas::RandomNumber(2);
      if (depth == "L" && r2a == 1) depth = "M";
      // Drawn after the step above, so a ball just cut from "L" to "M" may drop again to "S" in
      // the same pass.
      const int r2b = formulas::RandomNumber(2);
      if (depth == "M" && r2b == 1) depth = "S";
    }
  }
}

}  // namespace

// Picks the fielder first, as the spot depends on him, then sets force, spot and depth. A result
// outside the branches below leaves BallFielder as it was, and the later steps still run on it.
void SetBattedBallFlight() {
  GameState& g = TheGame();
  const ResultCode code = g.ResultCode;
  if (codes::IsOneOf(code, {ResultCode::PopOut, ResultCode::PopOutError})) {
    PickInfielder();
  } else if (codes::IsOneOf(code, {ResultCode::FlyOut, ResultCode::FlyOutError})) {
    PickOutfielder();
  } else if (code == ResultCode::LineOut) {
    const double share = LinerOutfieldShare();
    if (formulas::RandomNumber(1000) <= share) PickOutfielder();
    else PickInfielder();
  } else if (codes::IsOneOf(code, {ResultCode::GroundBall, ResultCode::GoodBunt, ResultCode::BadBunt,
                                   ResultCode::BangBang, ResultCode::HitRunner, ResultCode::RundownGroundBall})) {
    PickInfielder();
    GroundBallAdjustments();
  }

  SetGrounderForce();
  SetBallSpot();
  SetBaseDepth();
  RefineDepth(SacrificeFlyRate());

  // Overrides the drawn force and zone: a grounder fielded by the catcher without a bunt is soft
  // and stays at the plate.
  if (g.ResultCode == ResultCode::GroundBall && BallFielder() == 2 && g.SacrificeBuntOn != CallState::On) {
    GrounderForce() = "S";
    BallLocation() = 2;
  }
  // Kept apart because ResultCode can be rewritten, for instance to an error code by
  // DecideFieldingError.
  g.InitialResultCode = g.ResultCode;
  // Testing the first letter catches both "L" and "L+", and the empty test has to come before it.
  if (g.ResultCode != ResultCode::GroundBall && !FlyDepth().empty() && FlyDepth()[0] == 'L' &&
      g.OutfieldAlignment == OutfieldAlign::In)
    FlyDepth() = "M";
}

// --- the pickers ---------------------------------------------------------------

namespace {

// Base weights by batter hand (1 left, 2 right) and direction (0 spray, 1 pull,
// 2 dead pull): left, centre, right field; first, second, third, short.
constexpr std::array<std::array<std::array<int, 3>, 3>, 2> kOutfieldWeights = {{
    {{{16, 42, 30}, {3, 30, 60}, {1, 15, 75}}},
    {{{25, 42, 25}, {50, 35, 5}, {60, 25, 2}}},
}};
constexpr std::array<std::array<std::array<int, 4>, 3>, 2> kInfieldWeights = {{
    {{{8, 28, 10, 18}, {25, 35, 2, 8}, {45, 27, 1, 3}}},
    {{{10, 20, 19, 30}, {3, 10, 45, 30}, {1, 5, 55, 30}}},
}};

// The weight tables are read at hand - 1 and direction, so both must be in range. When they are
// not, the swing adds no weights and the picker goes on without them.
bool KnownSwing(int hand, int direction) { return hand >= 1 && hand <= 2 && direction >= 0 && direction <= 2; }

// Clears the weights of the ball before. PickOutfielder relies on it: positions 1..6 stay at 0 and
// cannot win its draw.
void StartPick() {
  BallFielder() = 0;
  Weights().fill(0);
}

// A fielder whose replay count per game runs ahead of his real one gets fewer
// balls, one behind gets more.
void BalanceInfielder(int position, double q) {
  // A ratio of 1.03 is halved on about 6 draws in 10 and cut to 0.8 on the rest; above 1.05 it is
  // always halved. Exactly 1 reaches the empty branch and keeps its weight.
  if (q > 1 + formulas::RandomValue() * 0.05) {
    Scale(position, 0.5);
  } else if (q > 1) {
    Scale(position, 0.8);
  } else if (q < 1 - formulas::RandomValue() * 0.05) {
    Scale(position, 1.5);
  } else if (q == 1) {
    // unchanged
  } else {
    Scale(position, 1.2);
  }
}

}  // namespace

void PickOutfielder() {
  StartPick();
  const int hand = TheGame().BatterHand;
  const int direction = Batter().Get(pr::BattedBallType);
  if (KnownSwing(hand, direction)) {
    const auto& row = kOutfieldWeights[Index(hand - 1)][Index(direction)];
    for (int i = 0; i < 3; ++i) Weight(7 + i) = row[Index(i)];
  }
  for (int position = 7; position <= 9; ++position) {
    const records::PlayerRecord& fielder = Fielder(position);
    const FieldingCounts real = FieldingOf(fielder, position, 1);
    const FieldingCounts replay = FieldingOf(fielder, position, 2);
    if (!(real.games > 5 && real.putouts > 10 && replay.games > 5 && replay.putouts > 10)) continue;
    const double q = ReplayRatio(replay.putouts, replay.games, real.putouts, real.games);
    // Unlike the infield version, a ratio inside the random band changes nothing here.
    if (q > 1 + formulas::RandomValue() * 0.05) {
      Scale(position, 0.7);
    } else if (q < 1 - formulas::RandomValue() * 0.05) {
      Scale(position, 1.3);
    }
  }
  PickFielderByWeight();
  // Also the fallback when no outfielder had any weight.
  if (BallFielder() <= 6) BallFielder() = 6 + formulas::RandomNumber(3);
}

// Builds the weights in layers: base values, the batter's swing, the kind of ball, each fielder's
// workload, then the situation. Several layers assign rather than scale, so changing their order
// changes who gets the ball.
void PickInfielder() {
  StartPick();
  const GameState& g = TheGame();
  const ResultCode& code = g.ResultCode;
  const bool bunt = g.SacrificeBuntOn == CallState::On;
  const records::PlayerRecord& batter = Batter();
  Weight(1) = 8;
  Weight(2) = 3;
  if (code == ResultCode::PopOut) Weight(2) = 10;
  if (bunt) {
    Weight(1) = 25;
    Weight(2) = 45;
  }
  const int hand = g.BatterHand;
  const int direction = batter.Get(pr::BattedBallType);
  if (KnownSwing(hand, direction)) {
    const auto& row = kInfieldWeights[Index(hand - 1)][Index(direction)];
    for (int i = 0; i < 4; ++i) Weight(3 + i) = row[Index(i)];
  }

  if (code == ResultCode::GroundBall) {
    Scale(1, 1.15);
    // Scaling 1 just rounds the product. From a weight of 3 it is at most 1.5, so the catcher
    // drops out on about a third of grounders.
    Weight(2) = Scaled(1, formulas::RandomValue() * Weight(2) * 0.5);
    Scale(3, 1.3);
    Scale(4, 1.1);
    Scale(6, 1.15);
  } else if (code == ResultCode::LineOut) {
    Scale(1, 0.3);
    Weight(2) = 0;
    Scale(3, 0.7);
    Scale(4, 1.1);
    Scale(6, 0.9);
  } else if (code == ResultCode::PopOut) {
    // Rounds the pitcher's weight to 0, so the draw never gives him a pop-up.
    Scale(1, 0.001);
    Scale(2, 1.2);
  } else if (codes::IsOneOf(code, {ResultCode::GoodBunt, ResultCode::BadBunt})) {
    Weight(1) = 20;
    Weight(2) = 130;
    const int r = formulas::RandomNumber(20);
    if (batter.Get(pr::Year) < 1890 + r) Scale(2, 1.3);
    // Replaces the swing weights, since a bunt does not follow the batter's usual direction. The
    // lines below overwrite each other in turn, so a man on second gives the third baseman 25
    // whatever the alignment.
    Weight(3) = 10, Weight(4) = 1, Weight(5) = 12, Weight(6) = 1;
    if (g.InfieldAlignment == InfieldAlign::In) Weight(3) = 20, Weight(4) = 5, Weight(5) = 15, Weight(6) = 5;
    if (g.InfieldAlignment == InfieldAlign::Corners) Weight(3) = 15, Weight(5) = 15;
    if (g.InfieldAlignment == InfieldAlign::InThird) Weight(3) = 5, Weight(5) = 25;
    if (RunnerOn(2)) Weight(5) = 25;
    if (Bases() == "1") Weight(3) = 25;
    if (code == ResultCode::BadBunt) Weight(2) = 100;
  }

  const bool groundBall = code == ResultCode::GroundBall;
  if (groundBall || codes::IsOneOf(code, {ResultCode::PopOut, ResultCode::LineOut})) {
    for (int position = 1; position <= 6; ++position) {
      const records::PlayerRecord& fielder = Fielder(position);
      const FieldingCounts real = FieldingOf(fielder, position, 1);
      const FieldingCounts replay = FieldingOf(fielder, position, 2);
      // Grounders are balanced on assists, the other kinds on putouts. Both numbers are drawn for
      // each position, whether or not his record is long enough to use them.
      if (groundBall) {
        const int r10 = formulas::RandomNumber(10);
        const int r25 = formulas::RandomNumber(25);
        if (replay.games > r10 + 3 && real.games > r25 + 5 && replay.assists > 3 && real.assists > 3)
          BalanceInfielder(position, ReplayRatio(replay.assists, replay.games, real.assists, real.games));
      } else if (real.games > 3 && replay.games > 3 && replay.putouts > 3 && real.putouts > 3) {
        BalanceInfielder(position, ReplayRatio(replay.putouts, replay.games, real.putouts, real.games));
      }
    }
  }

  // Comes after the balancing so that third and short start level, whatever their workloads.
  if (Core().BangBangPlay) {
    Weights().fill(0);
    Weight(5) = 100;
    Weight(6) = 100;
  }
  const std::string bases = Bases();
  if ((bases == "123" || bases == "12") && bunt) {
    // With 25 for the third baseman this gives 3.75, rounded to 4, while the pitcher and catcher
    // gain weight.
    Scale(5, 0.15);
    Weight(1) += 10;
    Weight(2) += 20;
  }
  if (bunt) Weight(4) = 0, Weight(6) = 0;
  if (groundBall) {
    Scale(2, 1.3);
    const bool doublePlayDepth = RunnerOn(1) && g.Outs < 2;
    if (doublePlayDepth) Scale(3, 0.95);
    Scale(4, 1.15);
    Scale(5, 0.85);
    // With a man on first and fewer than two out, a shortstop weight of 34 becomes 48; otherwise
    // it becomes 32.
    Scale(6, doublePlayDepth ? 1.4 : 0.95);
  }
  PickFielderByWeight();
  // No infielder had any weight (only a damaged swing or balancing table can
  // do this): the catcher on a bunt, else any of the four infielders.
  if (BallFielder() == 0) BallFielder() = bunt ? 2 : 2 + formulas::RandomNumber(4);
}

void PickFielderByWeight() {
  for (int position = 7; position <= 9; ++position) Scale(position, OutfieldWeightFactor(position));
  std::int32_t most = 0;
  for (int position = 1; position <= 9; ++position) most = std::max(most, Weight(position));
  BallFielder() = 0;
  if (most <= 0) return;  // nothing to draw from: the picker falls back

  // Each try chooses a position with chance weight / (9 x most), so at least
  // one in nine tries succeeds; the cap only guards against a broken source.
  constexpr int kMaxTries = 100000;
  for (int attempt = 0; attempt < kMaxTries && BallFielder() == 0; ++attempt) {
    // The roll starts at 1, so a weight of 0 can never win. With weights of 30 and 60 and a
    // highest of 60, the first is accepted half the times it comes up and the second every time,
    // which gives the 1 to 2 share.
    const int roll = formulas::RandomNumber(most);
    const int position = formulas::RandomNumber(9);
    if (Weight(position) >= roll) BallFielder() = position;
  }
  if (BallFielder() == 0) {
    // Searching starts past entry 0, but the distance is counted from it, so the result is the
    // position number itself. On equal weights the lowest position wins.
    BallFielder() = static_cast<std::int32_t>(std::max_element(Weights().begin() + 1, Weights().end()) - Weights().begin());
  }

  // These steps override the draw in turn, the pitcher's after the catcher's. A bunt drawn to the
  // third baseman stays with him 18 times in 100: 0.8 * 0.75 * 0.3.
  if (TheGame().SacrificeBuntOn == CallState::On) {
    if (BallFielder() == 4 || BallFielder() == 6) BallFielder() = 2;
    if (formulas::RandomNumber(5) == 1) BallFielder() = 2;
    if (formulas::RandomNumber(4) == 1) BallFielder() = 1;
    const int r = formulas::RandomNumber(10);
    if (BallFielder() == 5 && r <= 7) {
      BallFielder() = 2;
      if (formulas::RandomNumber(3) == 1) BallFielder() = 1;
    }
  }
}

}  // namespace halvar::engine
