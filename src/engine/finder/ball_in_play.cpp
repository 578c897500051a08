// The ball-in-play type, the walk-off downgrade and the miscellaneous delay of
// the finder's tail, and the reads the ball-in-play stages share.
#include "engine/finder/ball_in_play.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/finder/stages.h"
#include "formulas/random.h"
#include "engine/core/result_codes.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/load_pitch_counts.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"
#include "records/park_record.h"

namespace halvar::engine {

namespace ball_in_play {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;
namespace lr = records::league_rules;

namespace {

// A negative int becomes a very large size_t here, so a range check has to look at the signed
// value first, as SidePlayer does with `side < 0`.
std::size_t Index(int value) { return static_cast<std::size_t>(value); }

// Rows of the per-player tables of the club loads: slots 0..3, players 0..101.
void CheckStatusPlace(int side, int player) {
  if (side < 0 || side >= league::kExtraSlots || player < 0 || player >= league::kStatusPlaces)
    throw std::out_of_range("fielding table index out of range");
}

}  // namespace

// Hands out a reference into the loaded club tables, so a write through it changes the loaded
// player himself. The side is tested first because the player bound is the size of that side's own
// row.
records::PlayerRecord& SidePlayer(int side, int player) {
  auto& slots = league::TeamLoader().GamePlayers;
  if (side < 0 || Index(side) >= slots.size() || player < 0 || Index(player) >= slots[Index(side)].size())
    throw std::out_of_range("player index out of range");
  return slots[Index(side)][Index(player)];
}

records::PlayerRecord& Batter() { return SidePlayer(TheGame().BattingSide, TheGame().CurrentBatter); }
records::PlayerRecord& Pitcher() { return SidePlayer(TheGame().FieldingSide, TheGame().CurrentPitcher); }

// A position outside 0..10 or a fielding side outside 1..kSides gives 0. Fielder passes that 0 on
// as a player index, so a position with no one in it reads record 0 of the fielding side instead
// of throwing.
int FielderIndex(int position) {
  const GameState& g = TheGame();
  if (position < 0 || position > 10 || g.FieldingSide < 1 || g.FieldingSide > kSides) return 0;
  return g.FieldersByPosition[Index(g.FieldingSide)][Index(position)];
}

records::PlayerRecord& Fielder(int position) { return SidePlayer(TheGame().FieldingSide, FielderIndex(position)); }

int PitcherDailyForm() {
  const GameState& g = TheGame();
  CheckStatusPlace(g.FieldingSide, g.CurrentPitcher);
  return league::DailyStatus().DailyForm[Index(g.FieldingSide)][Index(g.CurrentPitcher)];
}

int PitcherGameEpc() {
  const GameState& g = TheGame();
  CheckStatusPlace(g.FieldingSide, g.CurrentPitcher);
  return league::DailyStatus().GameEPC[Index(g.FieldingSide)][Index(g.CurrentPitcher)];
}

int PitcherPitchesThrown() {
  const GameState& g = TheGame();
  CheckStatusPlace(g.FieldingSide, g.CurrentPitcher);
  return g.PitchesThrown[Index(g.FieldingSide)][Index(g.CurrentPitcher)];
}

int PositionRange(int position, int side, int player) {
  CheckStatusPlace(side, player);
  if (position < 0 || position > league::kPositions) return 0;
  return league::PositionRatings().PositionRangeRatings[Index(position)][Index(side)][Index(player)];
}

// A bad side or player throws, but a position outside 0..kPositions gives 1. The error stages work
// from (1 - value) * 10000, so 1 adds no rated error chance.
double PositionFieldingValue(int position, int side, int player) {
  CheckStatusPlace(side, player);
  if (position < 0 || position > league::kPositions) return 1;
  return league::PositionRatings().PositionFieldingValues[Index(position)][Index(side)][Index(player)];
}

bool CatcherNeedsRest(int side, int player) {
  CheckStatusPlace(side, player);
  return league::PitchCountLoad().CatcherNeedsRest[Index(side)][Index(player)] == 1;
}

const records::LeagueRulesRecord& Rules() { return league::League().rules.LeagueRules; }
bool DiveAndRiskyPlayOn() { return Rules().Get(lr::DiveAndRiskyPlayManager) == 1; }
bool CatcherFatigueOn() { return Rules().Get(lr::CatcherFatigue) == 1; }
bool LimitVideoExtrasOn() { return league::League().setup.GameSetup.Get(records::game_setup::LimitVideoExtras) == 1; }

// Parks count from 1: an index of 0 means no park, even though the table has an entry there to
// read.
int ParkFoulTerritory() {
  const int park = league::Game().ParkIndex;
  const auto& parks = league::League().parks.ParkTable;
  if (park < 1 || Index(park) >= parks.size()) return 0;
  return parks[Index(park)].Get(records::park::FoulTerritory);
}

// The balancing tables as the game reset keeps them: errors by position, the
// outfield chances by position, and the single factors (fly balls third,
// sacrifice flies sixth).
double& ErrorFactor(int position) { return TheGame().PositionBalanceFactors[Index(std::clamp(position, 0, 9))]; }
double OutfieldWeightFactor(int position) { return TheGame().OutfieldBalanceFactors[Index(std::clamp(position, 0, 9))]; }
double SacFlyFactor() { return TheGame().SingleBalanceFactors[5]; }
// GroundBallShare divides by this factor, so a value above 1 means fewer grounders and more balls
// in the air.
double GroundBallBalanceFactor() { return TheGame().SingleBalanceFactors[2]; }

// The base is used as a subscript without a check; callers pass 1, 2 or 3.
bool RunnerOn(int base) { return TheGame().RunnerOnBase[Index(base)] > 0; }
int RunnersOnBase() { return (RunnerOn(1) ? 1 : 0) + (RunnerOn(2) ? 1 : 0) + (RunnerOn(3) ? 1 : 0); }
// Trimmed so that callers can compare with exact strings such as "2" or "12", whatever blanks the
// stored text carries.
std::string Bases() { return platform::Trim(TheGame().BasesOccupied); }
bool BasesEmpty() { return Bases().empty(); }

FieldingCounts FieldingOf(const records::PlayerRecord& p, int position, int set) {
  const auto line = p.Fielding(position, set);
  return FieldingCounts{static_cast<double>(line.Get(fl::Games)), static_cast<double>(line.Get(fl::Putouts)),
                        static_cast<double>(line.Get(fl::Assists))};
}

// Small weights feel the rounding: 3 * 0.5 = 1.5 gives 2, while 1 * 0.5 gives 0, which takes that
// fielder out of the weighted draw altogether.
std::int32_t Scaled(std::int32_t weight, double factor) {
  return static_cast<std::int32_t>(platform::RoundHalfEven(static_cast<double>(weight) * factor));
}

}  // namespace ball_in_play

using namespace ball_in_play;

namespace {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;

// The ground-ball share in per cent, before the kind is drawn.
double GroundBallShare() {
  const GameState& g = TheGame();
  const records::PlayerRecord& batter = Batter();
  const records::PlayerRecord& pitcher = Pitcher();
  const int year = batter.Get(pr::Year);

  double share = 43;
  const double flyOutShare = Ball().LeagueFlyOutShare;
  // At a league fly-out share of 0.38 the power is 1 and the share stays 43. With fewer fly outs
  // it rises: 0.30 gives 43 * 1.33, about 57. A share of 0 means no league figure, and 43 stands.
  if (flyOutShare > 0) share = 43 * std::pow(0.38 / flyOutShare, 1.2);
  share = std::clamp(share, 30.0, 65.0);
  if (g.HitAndRunOn == CallState::On) share += batter.Get(pr::HitAndRunRating) * 3.33;
  // The random cut-off blends the eras: seasons to 1931 always lose the 5 points, 1951 loses them
  // about half the time, and seasons after 1970 never do.
  if (year <= 1930 + formulas::RandomNumber(40)) share -= 5;

  switch (batter.Get(pr::BatterType)) {
    case 101: share += 14; break;
    case 102: share += 7; break;
    case 103: share -= 7; break;
    case 104: share -= 14; break;
    default: break;
  }
  // Batter and pitcher types add up. Two types of 101 add 14 + 28, taking 43 to 85, so the final
  // clamp matters. A type not listed changes nothing.
  switch (pitcher.Get(pr::PitcherType)) {
    case 101: share += 28; break;
    case 102: share += 21; break;
    case 103: share += 14; break;
    case 104: share += 7; break;
    case 105: share -= 7; break;
    case 106: share -= 14; break;
    case 107: share -= 21; break;
    case 108: share -= 28; break;
    default: break;
  }
  // A factor of 0 would mean no reading at all: leave the share alone.
  const double balance = GroundBallBalanceFactor();
  if (balance > 0) share /= balance;

  if (year >= 1940) {
    const double realDp = batter.BattingExtra(1).Get(be::GroundedIntoDoublePlays);
    const double replayDp = batter.BattingExtra(2).Get(be::GroundedIntoDoublePlays);
    const double realAb = batter.RealBattingTotals().Get(bl::AtBats);
    const double replayAb = batter.BattingBothHands(2, bl::AtBats);
    // The 1 added below the line keeps a batter without at bats from dividing by zero.
    const double realRate = realDp / (realAb + 1);
    const double replayRate = replayDp / (replayAb + 1);
    const int r1 = formulas::RandomNumber(3);
    const int r2 = formulas::RandomNumber(3);
    const int r3 = formulas::RandomNumber(50);
    // Steering needs enough at bats on both sides. A batter with 500 real at bats must have more
    // than 70 in replay, since 0.1 * 500 + 20 = 70. A real rate of 0 is refused because the ratio
    // divides by it.
    if (realRate > 0 && realDp >= r1 && replayDp >= r2 && realAb > r3 + 50 && replayAb > 0.1 * realAb + 20) {
      const double ratio = replayRate / realRate;
      // With 10 double plays in 500 real at bats and 6 in 200 replay ones, the ratio is about 1.5,
      // so the ground-ball share is cut by 30 per cent. Inside a random band of up to 5 per cent
      // around 1 nothing changes.
      if (ratio > 1 + 0.05 * formulas::RandomValue()) {
        share *= 0.7;
      } else if (ratio < 1 - 0.05 * formulas::RandomValue()) {
        share *= 1.3;
      }
    }
  }

  const int pitches = PitcherPitchesThrown();
  const int epc = PitcherGameEpc();
  if (pitches > epc) share -= 10;
  share += 5 * PitcherDailyForm();
  if (DiveAndRiskyPlayOn()) share *= 1.07;
  // Whatever the adjustments add up to, both a grounder and an air ball stay possible.
  return std::clamp(share, 15.0, 85.0);
}

// An air ball whose likely fielder already has too many replay putouts goes
// elsewhere now and then.
void BalanceAirBallWorkload(ResultCode& code) {
  const bool fly = code == ResultCode::FlyOut;
  // This position is a sample, not the man who will field the ball; SetBattedBallFlight picks him
  // separately. Flies sample an outfielder (7..9), pop-ups an infielder (3..6).
  const int position = fly ? 6 + formulas::RandomNumber(3) : 2 + formulas::RandomNumber(4);
  const records::PlayerRecord& fielder = Fielder(position);
  const FieldingCounts real = FieldingOf(fielder, position, 1);
  const FieldingCounts replay = FieldingOf(fielder, position, 2);
  const int r = formulas::RandomNumber(5);
  if (!(real.games > 20 && replay.games > 2 && replay.putouts > r + 5 && real.putouts > 3)) return;
  // Replay putouts of 30 in 9 games count as 3 a game because of the added 1. Against 200 in 100
  // real games the ratio is 1.5, and the ball is then changed 15 times in 100.
  const double ratio = (replay.putouts / (replay.games + 1)) / (real.putouts / real.games);
  const double step = fly ? 0.1 : 0.05;
  const double u = formulas::RandomValue();
  const int r100 = formulas::RandomNumber(100);
  if (!(ratio > 1 + step * u && r100 <= 15)) return;
  if (!fly) {
    code = ResultCode::FlyOut;
    return;
  }
  code = ResultCode::LineOut;
  if (formulas::RandomNumber(41) <= 12) code = ResultCode::PopOut;
}

}  // namespace

void SetBallInPlayType() {
  GameState& g = TheGame();
  // Only the roll's ball in play has a kind still to choose.
  if (g.ResultCode != ResultCode::GroundBall) return;

  const double share = GroundBallShare();
  // The comparison is strict, so a share of exactly 43 keeps the grounder on draws 1..42.
  if (formulas::RandomNumber(100) < share) return;  // a ground ball

  ResultCode code = ResultCode::None;
  const int kind = formulas::RandomNumber(100);
  // Of the air balls, 8 in 100 start as pop-ups, 14 as liners and 78 as flies. Liners skip the
  // workload check.
  code = kind <= 8 ? ResultCode::PopOut : kind <= 22 ? ResultCode::LineOut : ResultCode::FlyOut;
  if (code == ResultCode::FlyOut || code == ResultCode::PopOut) BalanceAirBallWorkload(code);

  const int form = PitcherDailyForm();
  const bool tired = PitcherPitchesThrown() > PitcherGameEpc();
  {
    const int r = formulas::RandomNumber(10);
    // This can turn a liner or pop-up into a fly. It runs before the form steps, so a good-form
    // pitcher may still get that fly changed to a pop-up.
    if (tired && r == 1) code = ResultCode::FlyOut;
  }
  {
    const int r2 = formulas::RandomNumber(2);
    const int r10 = formulas::RandomNumber(10);
    // Form 1 qualifies on half the draws and form 2 on all of them, then one in ten. The next step
    // is the mirror image for negative form, so one pitcher cannot have a ball changed both ways.
    if (code == ResultCode::FlyOut && form >= r2 && r10 == 1) code = ResultCode::PopOut;
  }
  {
    const int r2 = formulas::RandomNumber(2);
    const int r10 = formulas::RandomNumber(10);
    if (code == ResultCode::PopOut && form <= -r2 && r10 == 1) code = ResultCode::FlyOut;
  }
  g.ResultCode = code;
}

void ResetBallInPlayGameValues() {
  BallInPlayState& b = Ball();
  b.HiddenBallBase = 0;
  b.CatcherBlocked = 0;
  for (auto& side : b.ConsecutiveStrikeouts) side.fill(0);
  b.BuntKind = BuntKind::None;
  b.DragBunt = 0;
  b.FielderWeights.fill(0);
  b.ChanceScale = 0;
}

void ResetBallInPlayPlayValues() { Ball().CatcherBlocked = 0; }

void ApplyWalkOffDowngrade() {
  GameState& g = TheGame();
  if (g.BattingSide != 2) return;
  if (g.Inning < 9) return;
  const int batting = g.RunsBySide[2];
  const int fielding = g.RunsBySide[1];
  // True when the runners already on base are enough to win. Trailing 3 to 4 with two men on, 4 <
  // 5 holds; with one man on, the run only ties and the hit keeps its size.
  if (fielding < batting + RunnersOnBase()) {
    if (g.ResultCode == ResultCode::Triple) g.ResultCode = ResultCode::Double;
    // Runs after the triple has been cut, so with a man on third a triple falls through both steps
    // to a single.
    if (g.ResultCode == ResultCode::Double && RunnerOn(3)) g.ResultCode = ResultCode::Single;
  }
  if (batting == fielding && RunnerOn(3) && codes::IsOneOf(g.ResultCode, {ResultCode::Double, ResultCode::Triple}))
    g.ResultCode = ResultCode::Single;
}

void CheckMiscDelay() {
  GameState& g = TheGame();
  // Both numbers are drawn on every play that reaches here.
  const int r1 = formulas::RandomNumber(2000);
  const int r2 = formulas::RandomNumber(3);
  // Both draws must come up 1, a chance of 1 in 6000, and the delay then replaces whatever result
  // the play had.
  if (r1 == 1 && r2 == 1 && g.SacrificeBuntOn != CallState::On && g.Balls == 0 && g.Strikes == 0 && g.Inning > 1 &&
      !g.InternetConnected)
    g.ResultCode = ResultCode::MiscDelay;
}

}  // namespace halvar::engine
