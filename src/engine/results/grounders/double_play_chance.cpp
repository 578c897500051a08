// The per-cent chance that a grounder with a runner on first and fewer than
// two outs is played for two: how hard it was hit and who fields it, the
// batter's era and speed, the alignment, the bunt and the hit-and-run, the
// middle infielders' pivots, the players' replay double-play rates pulled
// towards their real ones, the game's factor and some jitter.
#include <algorithm>

#include "engine/phrasing/pickers_common.h"
#include "engine/scoring/scoring.h"
#include "engine/results/common/era_rates.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/grounders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/team_record.h"

namespace halvar::engine::grounders {

namespace {

namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;

// Builds the chance as one running whole number, passed through helpers that each take it and
// return it changed. ComputeDoublePlayChance sets the order, stores the result in the shared play
// record, and leaves -99 there when first is empty or two are out. Each step is rounded and some
// add while others multiply, so moving a step changes the result. The value may pass 100 on the
// way and is limited at the end. Random draws enter at many steps, so equal grounders can get
// different chances.
constexpr int kNotWorkedOut = -99;
constexpr double kPivotAverage = 6.5;
constexpr int kLiveBallYear = 1939;
constexpr int kMaxChance = 95;

const records::PlayerRecord* Batter() { return phrasing::GamePlayer(G().BattingSide, G().CurrentBatter); }

// The chance is a whole number: every step that changes it is rounded, halves to even.
int Round(double value) { return static_cast<int>(platform::RoundHalfEven(value)); }

int StartingChance() {
  const std::string& s = Strength();
  const int f = G().BallFielder;
  // On an "S" ball the fielder decides nearly everything: 90 for the catcher, 10 for the second
  // baseman, 5 for the pitcher, 1 for the rest.
  if (s == "S") return f == 1 ? 5 : f == 2 ? 90 : f == 4 ? 10 : 1;
  if (s == "L") return 71;
  if (s == "L+") return 76;
  return 52;
}

double PositionFactor(int f) {
  switch (f) {
    case 1: return 1.05;
    case 2: return 2.5;
    case 3: return 0.6;
    case 4: return 1.1;
    case 5: return 1.3;
    case 6: return 1.5;
    default: return 1;
  }
}

double AlignmentFactor() {
  const auto& g = G();
  const int f = g.BallFielder;
  if (f <= 2) return 1;
  const bool loaded = g.BasesOccupied == "123";
  const InfieldAlign a = g.InfieldAlignment;
  // With the infield in and the bases not loaded almost nothing is left: 106 becomes 1.
  if (a == InfieldAlign::In) return loaded ? 0.7 : 0.01;
  if (a == InfieldAlign::Halfway) return loaded ? 0.2 : 0.5;
  if (a == InfieldAlign::Corners && (f == 3 || f == 5)) return loaded ? 1.5 : 0.25;
  if (a == InfieldAlign::InThird && f == 5) return loaded ? 0.9 : 0.25;
  return 1;
}

int BuntChance(int c, const records::PlayerRecord* batter) {
  const auto& g = G();
  const int f = g.BallFielder;
  const bool bad = g.ResultCode == BadBunt;
  const InfieldAlign a = g.InfieldAlignment;
  if (bad) c *= 4;
  if (a != InfieldAlign::In && a != InfieldAlign::Corners && f > 2) {
    c = 0;
    if (R(5) == 1) c = 1;
    if (a == InfieldAlign::InThird && f == 5) c = 5;
  } else if ((a == InfieldAlign::In || a == InfieldAlign::Corners) && bad && f > 2) {
    c = 1;
    if (f == 3 || f == 5) c = 75;
  }
  // For the pitcher and catcher these values replace what was built up before; for the others the
  // running value is cut to a twentieth, or set to 10 on a bad bunt.
  if (f == 1) {
    c = bad ? 60 : 2;
  } else if (f == 2) {
    c = bad ? 90 : 70;
  } else {
    c = Round(c * 0.05);
    if (bad) c = 10;
  }
  const int running = batter ? batter->Get(records::player::BaseRunningRating) : 0;
  // The bar is 6 to 10, so a rating of 5 or less never lowers the chance, while 8 does three times
  // in five.
  if (running >= R(5) + 5) c = Round(c * 0.4);
  // Placed last so that a good bunt gives no chance whatever the steps above produced.
  if (g.ResultCode == GoodBunt) c = 0;
  return c;
}

int PivotTerm(int c, int position) {
  const int player = FielderAt(position);
  const auto* pivot = phrasing::GamePlayer(G().FieldingSide, player);
  // Ratings above 6.5 help and lower ones hurt; a missing record counts as 0. Halves go to even,
  // so from 50 a rating of 8 (51.5) and one of 9 (52.5) both give 52.
  c = Round(c + (pivot ? pivot->Get(records::player::DoublePlayPivot) : 0) - kPivotAverage);
  if (RangeOf(position, player) == 0) c = Round(c * 0.25);
  return c;
}

int HitAndRunFactor(int c, const records::PlayerRecord* batter) {
  if (!HitAndRunCalled()) return c;
  const int hitAndRun = batter ? batter->Get(records::player::HitAndRunRating) : 0;
  const int running = batter ? batter->Get(records::player::BaseRunningRating) : 0;
  // The better the hit-and-run rating, the less is left: rating 10 leaves 0.05, so 60 becomes 3.
  c = Round(c * (0.2 - 0.015 * hitAndRun));
  if (const int a = R(2), b = R(10); a == 1 && running <= b) c = Round(c * 0.2);
  // The bar here is 6 to 10, so a rating of 6 or less is cut again half the time; both cuts
  // together leave a twenty-fifth.
  if (const int a = R(2), b = R(5); a == 1 && running <= b + 5) c = Round(c * 0.2);
  return c;
}

// Step 10: a fielder turning more double plays in the replay than in real
// life turns fewer from now on, and the other way round.
int FielderRateFactor(int c) {
  const int position = G().BallFielder;
  const auto* fielder = phrasing::GamePlayer(G().FieldingSide, FielderAt(position));
  if (!fielder || position < 1 || position > 9) return c;
  const auto real = fielder->Fielding(position, records::stat_set::kReal);
  const auto replay = fielder->Fielding(position, records::stat_set::kReplay);
  // The 0.1 keeps the division defined for a fielder with no games.
  const double realRate = real.Get(fl::DoublePlays) / (real.Get(fl::Games) + 0.1);
  const double replayRate = replay.Get(fl::DoublePlays) / (replay.Get(fl::Games) + 0.1);
  // With no double plays on either side, or ten or fewer replay games, there is no ratio worth
  // correcting.
  if (realRate <= 0 || replayRate <= 0 || replay.Get(fl::Games) <= 10) return c;
  const double r = replayRate / realRate;
  // Bands run from the widest gap inward, each edge blurred by its own draw. Real 90 in 150 games
  // against replay 14 in 20 is a ratio of about 1.16, so 50 drops to 30.
  if (r >= 1.04 + 0.02 * Rnd()) return Round(c * 0.6);
  if (r >= 1 + 0.02 * Rnd()) return Round(c * 0.8);
  if (r <= 0.96 - 0.02 * Rnd()) return Round(c * 1.5);
  if (r <= 1 - 0.02 * Rnd()) return Round(c * 1.2);
  return c;
}

// Step 11: the batter's own habit of grounding into double plays.
int BatterHabit(int c, const records::PlayerRecord& batter) {
  const double realAtBats = batter.RealBattingTotals().Get(bl::AtBats);
  const double realGidp = batter.BattingExtra(records::stat_set::kReal).Get(be::GroundedIntoDoublePlays);
  const double replayGidp = batter.BattingExtra(records::stat_set::kReplay).Get(be::GroundedIntoDoublePlays);
  const double replayAtBats = batter.BattingBothHands(2, bl::AtBats);
  const double era =
      EraFigure(league::EraSeasonOf(batter.Get(records::player::Year), 1), records::era::GroundedIntoDoublePlays);
  if (era > 0) {
    // Compares his real rate per 1000 at-bats with the era's, within a fifth either way: 15 in 499
    // at-bats is 30, and against an era figure of 20 the 1.5 is held to 1.2.
    c = Round(c * std::clamp(realGidp / (realAtBats + 1) * 1000 / era, 0.8, 1.2));
    const double realRate = realGidp / (realAtBats + 1);
    const double replayRate = replayGidp / (replayAtBats + 1);
    const int a = R(3), b = R(3), d = R(50);
    // Small samples are kept out: with 500 real at-bats he needs more than 70 in the replay before
    // the two rates are compared.
    if (realRate > 0 && realGidp >= a && replayGidp >= b && realAtBats > d + 50 && replayAtBats > realAtBats * 0.1 + 20) {
      const double r = replayRate / realRate;
      if (r > 1 + 0.05 * Rnd()) c = Round(c * 0.7);
      else if (r < 1 - 0.05 * Rnd()) c = Round(c * 1.3);
    }
  }
  return std::min(c, kMaxChance);
}

int TeamYear(int side) {
  const int team = league::Game().SideTeamNumber[Z(side)];
  const auto& table = league::League().teams.TeamTable;
  // An unknown team gives year 0, which falls outside the range tested by the caller.
  return team >= 0 && Z(team) < table.size() ? table[Z(team)].Get(records::team::Year) : 0;
}

}  // namespace

}  // namespace halvar::engine::grounders

namespace halvar::engine {

using namespace grounders;

void ComputeDoublePlayChance() {
  auto& g = G();
  int& chance = P().DoublePlayChance;
  chance = kNotWorkedOut;
  if (g.RunnerOnBase[1] == 0 || g.Outs == 2) return;
  const records::PlayerRecord* batter = Batter();
  const int year = batter ? batter->Get(records::player::Year) : 0;
  const int f = g.BallFielder;

  // Without random shifts, a ball starting at 52 to a 1985 shortstop gives 78; two pivots rated 8
  // make it 82, a runner rated 5 makes 85, and the final 0.87 and 0.92 bring 68.
  int c = StartingChance();
  // The bar is 1941 to 1970: earlier seasons are always cut, 1970 and later never, 1955 half the
  // time. A missing batter has year 0 and is cut.
  if (year < R(30) + 1940) c = Round(c * 0.8);
  if (f == 1) c = g.BasesOccupied == "123" ? c + 20 : Round(c * 0.8);
  c = Round(c * PositionFactor(f));
  c = Round(c * AlignmentFactor());
  if (Sacrifice()) {
    c = BuntChance(c, batter);
  } else {
    c = PivotTerm(c, 4);
    c = PivotTerm(c, 6);
    if (g.InfieldAlignment != InfieldAlign::Normal) c = Round(c * 0.2);
    // Each point of running away from 5.5 is worth 6: a rating of 9 takes off 21, a rating of 2
    // adds 21.
    if (year > kLiveBallYear && batter) c = Round(c - (batter->Get(records::player::BaseRunningRating) - 5.5) * 6);
  }
  c = HitAndRunFactor(c, batter);
  if (S().GreatPlayMade == 1) c = Round(c * 0.95);
  if (g.BobbledFlag == 1) c = Round(c * 0.3);
  c = FielderRateFactor(c);
  {
    const double realAtBats = batter ? batter->RealBattingTotals().Get(bl::AtBats) : 0;
    const int d = R(100);
    // Only middling chances take the batter's habit into account, and he needs 51 to 150 real
    // at-bats, depending on the draw.
    if (c > 25 && c <= 75 && !Sacrifice() && year > kLiveBallYear && batter && realAtBats >= d + 50)
      c = BatterHabit(c, *batter);
  }
  // A zero set here lasts, because the shifts below need at least 5 and the rest only multiplies.
  if (g.RightSideGrounder == 1) c = 0;
  if (f == 2) c *= 2;
  if (Sacrifice()) {
    if (g.BuntCall == "HIT") c = Round(c * 0.3);
    c = Round(c * 0.3);
  }
  // One draw a statement: the order of two in one expression is the compiler's.
  if (c >= 5) {
    const int up = R(4);
    // Shifts by -3 to 3, small shifts being likelier; the wider one below does the same with -9 to
    // 9.
    c += up - R(4);
  }
  if (c > 20 && c < 80) {
    const int up = R(10);
    c += up - R(10);
  }
  if (g.InitialResultCode == InfieldChance) c = Round(c * 0.7);
  c = Round(c * 0.87);
  if (c > 10 && c < 90) {
    const int side = R(2) == 1 ? g.BattingSide : g.FieldingSide;
    const int teamYear = TeamYear(side);
    if (teamYear > 1970 && teamYear < 2000) c = Round(c * 0.92);
    // The bar is 1916 to 1930, so only early batters are cut.
    if (year <= R(15) + 1915) c = Round(c * 0.75);
  }
  c = Round(c * DoublePlayBalance());
  if (c < 0) c = 0;
  // Anything above 95 becomes 96 to 99, so the chance never reaches 100.
  if (c > kMaxChance) c = kMaxChance + R(4);
  // Comes after the limits so that nothing can raise a drag bunt's zero again.
  if (F().DragBunt == 1) c = 0;
  chance = c;
}

}  // namespace halvar::engine
