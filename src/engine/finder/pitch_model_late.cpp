// The last touches on the seven outcome values before the roll: the part a
// chances-only call shares with a real play, and the real play's own part.
#include <algorithm>

#include "engine/finder/finder.h"
#include "engine/finder/pitch_model_inputs.h"
#include "engine/finder/stages.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "league/files/team_slots.h"

namespace halvar::engine {

namespace pm = pitch_model;
namespace bl = records::batting_line;

// Works in place on the per-1000 values in FinderState; hit by pitch is left alone. The order
// matters: the floors come after the pickoff factor, so they are not scaled by it, while the
// day-off factor comes last and can take a value below its floor.
void ApplySharedLateAdjustments() {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  const records::PlayerRecord& batter = pitch_model::Batter();

  // Throws over to first unsettle the pitcher.
  if (g.PickoffThrowCount >= 2) {
    // Two throws give 1.02, eight give 1.14, and from nine on the cap of 1.15 holds. Strikeouts
    // are divided by the same factor.
    const double factor = std::min(1 + 0.02 * (g.PickoffThrowCount - 1), 1.15);
    f.HitsPer1000 *= factor;
    f.HomeRunsPer1000 *= factor;
    f.DoublesPer1000 *= factor;
    f.TriplesPer1000 *= factor;
    f.WalksPer1000 *= factor;
    f.StrikeoutsPer1000 /= factor;
  }

  // A batter with almost no real record still gets a few hits.
  if (batter.RealBattingTotals().Get(bl::AtBats) < 10) {
    struct Floor {
      int batterHand, pitcherHand;
      double hits, walks, doubles;
    };
    static constexpr Floor kFloors[] = {
        {1, 1, 90, 3, 3}, {1, 2, 130, 6, 8}, {2, 1, 120, 4, 7}, {2, 2, 110, 4, 4}};
    // Hand 1 is left and 2 is right, so at most one row matches. The floors only raise: a
    // left-handed batter against a right-hander goes from 90 hits to 130, but keeps 160.
    for (const Floor& floor : kFloors) {
      if (g.BatterHand == floor.batterHand && g.PitcherHand == floor.pitcherHand) {
        f.HitsPer1000 = std::max(f.HitsPer1000, floor.hits);
        f.WalksPer1000 = std::max(f.WalksPer1000, floor.walks);
        f.DoublesPer1000 = std::max(f.DoublesPer1000, floor.doubles);
      }
    }
  }

  for (double* value : {&f.HitsPer1000, &f.DoublesPer1000, &f.TriplesPer1000, &f.HomeRunsPer1000,
                        &f.WalksPer1000, &f.StrikeoutsPer1000}) {
    if (*value < 0) *value = 0;
  }

  // A batter who needs a day off is a little worse.
  if (batter.Get(records::player::InjuredUntilMonth) >= 103) {
    f.HitsPer1000 *= 0.97;
    f.DoublesPer1000 *= 0.99;
    f.TriplesPer1000 *= 0.99;
    f.WalksPer1000 *= 0.97;
    f.StrikeoutsPer1000 *= 1.03;
  }
}

namespace {

// Calls compound: three of them multiply hits by 1.331 and strikeouts by 0.729.
void TireThePitcher(FinderState& f) {
  f.HitsPer1000 *= 1.1;
  f.WalksPer1000 *= 1.1;
  f.HomeRunsPer1000 *= 1.1;
  f.DoublesPer1000 *= 1.1;
  f.TriplesPer1000 *= 1.1;
  f.StrikeoutsPer1000 *= 0.9;
}

}  // namespace

void ApplyRealPlayLateAdjustments() {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  const records::PlayerRecord& batter = pitch_model::Batter();
  const records::PlayerRecord& pitcher = pitch_model::Pitcher();
  // The clamp keeps a stray side number inside the table.
  const league::ManagerKind batting = g.ManagerKind[static_cast<std::size_t>(std::clamp(g.BattingSide, 0, kSides))];
  const league::ManagerKind fielding = g.ManagerKind[static_cast<std::size_t>(std::clamp(g.FieldingSide, 0, kSides))];

  // Two hits per 1000 move towards the computer's side; two managers of the same kind change
  // nothing.
  if (batting == league::ManagerKind::Human && fielding == league::ManagerKind::Computer) f.HitsPer1000 -= 2;
  if (batting == league::ManagerKind::Computer && fielding == league::ManagerKind::Human) f.HitsPer1000 += 2;

  // A pitcher whose pitch count is only estimated tires by the figures.
  const int epc = pm::PitcherGameEPC();
  // The minimum of 10 also keeps the division below away from zero.
  if (pm::PitcherEpcEstimated() && epc >= 10) {
    TireThePitcher(f);
    // The cast avoids whole-number division. With a count of 80, 60 pitches give 0.75 and tire him
    // a second time.
    if (static_cast<double>(pm::PitcherPitchesThrown()) / epc > 0.7) TireThePitcher(f);
    int recentDates = 0;
    for (std::size_t k = 1; k <= 4; ++k) {
      if (pitcher.Get(records::player::RecentPitches, k) != 0) ++recentDates;
    }
    if (recentDates >= 3) TireThePitcher(f);
  }

  // Runs from -2, his worst day, to 2, his best. Home runs are not touched, and 0 changes nothing.
  switch (pm::PitcherDailyForm()) {
    case -2:
      f.HitsPer1000 *= 1.2;
      f.DoublesPer1000 *= 1.2;
      f.TriplesPer1000 *= 1.2;
      // The 10 is added before scaling, so 80 walks become 108 and even a value of 0 becomes 12.
      f.WalksPer1000 = (f.WalksPer1000 + 10) * 1.2;
      f.StrikeoutsPer1000 *= 0.8;
      break;
    case -1:
      f.HitsPer1000 *= 1.1;
      f.DoublesPer1000 *= 1.1;
      f.TriplesPer1000 *= 1.1;
      f.WalksPer1000 *= 1.1;
      f.StrikeoutsPer1000 *= 0.9;
      break;
    case 1:
      f.HitsPer1000 *= 0.95;
      f.DoublesPer1000 *= 0.95;
      f.TriplesPer1000 *= 0.95;
      f.WalksPer1000 *= 0.95;
      f.StrikeoutsPer1000 *= 1.05;
      break;
    case 2:
      f.HitsPer1000 *= 0.9;
      f.DoublesPer1000 *= 0.9;
      f.TriplesPer1000 *= 0.9;
      f.WalksPer1000 *= 0.9;
      f.StrikeoutsPer1000 *= 1.1;
      break;
    default:
      break;
  }

  // Hit types a batter never had are still possible now and then.
  const std::string wind = pm::GameWindText().substr(0, 8);
  {
    // With 100 hits only draws of 1 to 49 pass; above 150 hits every draw does.
    const int hitsDraw = formulas::RandomNumber(100);
    if (f.HomeRunsPer1000 == 0 && f.HitsPer1000 > hitsDraw + 50 && f.DoublesPer1000 >= 1) {
      const int left = formulas::RandomNumber(15);
      // The wind text was cut to eight characters, so "Out to LF" matches here. A wind of 5 passes
      // one draw in three, 15 or more every one.
      if (f.HomeRunsPer1000 == 0 && wind == "Out to L" && g.BatterHand == 2 && g.WindSpeed >= left)
        f.HomeRunsPer1000 = 1;
      const int right = formulas::RandomNumber(15);
      if (f.HomeRunsPer1000 == 0 && wind == "Out to R" && g.BatterHand == 1 && g.WindSpeed >= right)
        f.HomeRunsPer1000 = 1;
      // Doubles of 30 pass one time in ten.
      const int doublesDraw = formulas::RandomNumber(300);
      if (f.DoublesPer1000 >= doublesDraw) f.HomeRunsPer1000 = 1;
    }
  }
  {
    const int hitsDraw = formulas::RandomNumber(100);
    // Standing after the home run block, a double granted here cannot open a home run in the same
    // call, but it does satisfy the doubles test for triples below.
    if (f.DoublesPer1000 == 0 && f.HitsPer1000 > hitsDraw + 50) f.DoublesPer1000 = 1;
  }
  {
    const int hitsDraw = formulas::RandomNumber(100);
    const int oneInFive = formulas::RandomNumber(5);
    const int speedDraw = formulas::RandomNumber(8);
    // The rating must reach 3 to 10, depending on the draw; a doubles value of 1 or more passes
    // without it.
    if (f.TriplesPer1000 == 0 && f.HitsPer1000 > hitsDraw + 50 && oneInFive == 1 &&
        (batter.Get(records::player::BaseRunningRating) >= speedDraw + 2 || f.DoublesPer1000 >= 1))
      f.TriplesPer1000 = 1;
  }

  if (g.PitchingMode == PitchingMode::Aggressive) f.StrikeoutsPer1000 *= 0.85;
  if (f.BatterYear == 1901 || f.BatterYear == 1902) {
    f.HitsPer1000 *= 0.95;
    f.WalksPer1000 *= 0.86;
  }

  // A home run already hit today makes another a little less likely.
  const double r = formulas::RandomValue();
  // The higher the home run value, the more often this applies: about 30 calls in 100 at a value
  // of 30.
  if (static_cast<float>(100 * r) < static_cast<float>(f.HomeRunsPer1000)) {
    const bool noneYet =
        batter.Batting(3).Get(bl::HomeRuns) == 0 && batter.Batting(6).Get(bl::HomeRuns) == 0;
    // With no home run in either line the value rises by 1 per cent instead.
    f.HomeRunsPer1000 *= noneYet ? 1.01 : 0.9;
  }
}

}  // namespace halvar::engine
