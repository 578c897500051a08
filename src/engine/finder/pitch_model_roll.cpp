// The outcome roll: the seven outcome values become cumulative thresholds and
// one draw from 1 to 1000 picks the result of the plate appearance.
#include <algorithm>
#include <cmath>

#include "engine/finder/finder.h"
#include "engine/finder/pitch_model_inputs.h"
#include "engine/finder/stages.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "formulas/kept_power.h"
#include "formulas/random.h"
#include "engine/core/result_codes.h"
#include "league/files/league_state.h"
#include "league/loader/load_pitch_counts.h"
#include "records/league_rules_record.h"

namespace halvar::engine {

namespace pm = pitch_model;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace lr = records::league_rules;

namespace {

// Redraws in pitch-by-pitch play are bounded so a degenerate set of values
// (every draw landing in a redraw band) cannot hold the game.
constexpr int kMaxRedraws = 10000;

std::size_t Index(int value, int last) { return static_cast<std::size_t>(std::clamp(value, 0, last)); }

int RunsOf(int side) { return TheGame().RunsBySide[Index(side, kSides)]; }

bool CatcherNeedsRest(int side, int player) {
  const auto& table = league::PitchCountLoad().CatcherNeedsRest;
  if (side < 0 || side >= league::kExtraSlots || player < 0 || player >= league::kStatusPlaces) return false;
  return table[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)] != 0;
}

// Everything but the count is taken in from the situation once per call.
void PrepareValues(FinderState& f, const records::PlayerRecord& batter, const records::PlayerRecord& pitcher,
                   bool diveRule) {
  const GameState& g = TheGame();
  const bool pitchByPitch = g.PitchByPitchMode == 1;

  if (!pitchByPitch) {
    if (g.Balls > 0) f.WalksPer1000 *= 1 + 0.1 * g.Balls;
    if (g.Strikes > 0) f.StrikeoutsPer1000 *= 1 + 0.133 * g.Strikes;
  }

  // A runaway score calms down.
  const int blowoutDraw = formulas::RandomNumber(7);
  if (RunsOf(g.BattingSide) >= 20 + blowoutDraw) {
    f.HitsPer1000 *= 0.7;
    f.WalksPer1000 *= 0.7;
    f.HomeRunsPer1000 *= 0.7;
    f.TriplesPer1000 *= 0.7;
    f.DoublesPer1000 *= 0.7;
    f.HitsPer1000 = std::min(f.HitsPer1000, 300.0);
    f.WalksPer1000 = std::min(f.WalksPer1000, 100.0);
    f.HomeRunsPer1000 = std::min(f.HomeRunsPer1000, 100.0);
    f.DoublesPer1000 = std::min(f.DoublesPer1000, 100.0);
  }

  const int battingSlot = g.BattingSlot[Index(g.BattingSide, kSides)];
  const int position = g.SlotPositions[Index(g.BattingSide, kSides)][Index(battingSlot, 10)];
  if (league::League().rules.LeagueRules.Get(lr::CatcherFatigue) == 1 &&
      CatcherNeedsRest(g.BattingSide, g.CurrentBatter) && position == 2) {
    f.HitsPer1000 *= 0.9;
    f.HomeRunsPer1000 *= 0.9;
    f.DoublesPer1000 *= 0.9;
    f.TriplesPer1000 *= 0.9;
    f.StrikeoutsPer1000 *= 1.3;
  }

  if (pm::PlayerPlayingHurt(g.BattingSide, g.CurrentBatter)) {
    f.HitsPer1000 /= 1.1;
    f.HomeRunsPer1000 /= 1.1;
    f.DoublesPer1000 /= 1.1;
    f.TriplesPer1000 /= 1.1;
    f.StrikeoutsPer1000 *= 1.1;
  }
  if (pm::PlayerPlayingHurt(g.FieldingSide, g.CurrentPitcher)) {
    f.HitsPer1000 *= 1.1;
    f.HomeRunsPer1000 *= 1.1;
    f.DoublesPer1000 *= 1.1;
    f.TriplesPer1000 *= 1.1;
    f.StrikeoutsPer1000 /= 1.1;
  }

  for (int year : {1990, 1980, 1970}) {
    if (f.BatterYear <= year) {
      f.DoublesPer1000 *= 1.03;
      f.TriplesPer1000 *= 1.04;
    }
  }

  const bool alternateReality = league::League().rules.LeagueRules.Get(lr::AlternateRealityRatings) == 1;
  const int inningsDraw = formulas::RandomNumber(50);
  if (pitcher.Pitching(1).Get(pl::OutsPitched) / 3.0 < inningsDraw && !alternateReality) {
    f.WalksPer1000 *= 0.9;
    f.HitsPer1000 *= 0.9;
  }

  // Pitch by pitch, the count gives the walks and strikeouts.
  if (pitchByPitch) {
    const double rest = 1000 - f.StrikeoutsPer1000 - f.WalksPer1000;
    const double factor = rest > 0 ? 1000 / rest : 1;
    f.TriplesPer1000 *= factor;
    f.DoublesPer1000 *= factor;
    f.HomeRunsPer1000 *= factor;
    f.HitsPer1000 *= factor;
    f.HitByPitchPer1000 *= factor;
    f.WalksPer1000 = 0;
    f.StrikeoutsPer1000 = 0;
  }

  f.HitByPitchPer1000 *= 0.93;
  ApplyRetaliationPitch();

  const int running = batter.Get(records::player::BaseRunningRating);
  const double handFactor = g.BatterHand == 1 ? 1.2 : 0.7;
  double bangBang = std::floor(formulas::KeptPow(running + 1.0, 1.3) * handFactor + 0.5);
  if (bangBang < 3) bangBang = 3;
  const std::string& bases = g.BasesOccupied;
  const bool noRunnerOnThird = bases.empty() || bases == "1" || bases == "2" || bases == "12";
  if (!noRunnerOnThird && g.Outs < 2) bangBang = 0;
  f.BangBangShare = bangBang;
  f.HitsPer1000 -= bangBang;

  if (diveRule) {
    f.HitsPer1000 -= 4.2;
    f.DoublesPer1000 -= 0.8;
    if (batter.RealBattingTotals().Get(bl::Triples) > 0) f.TriplesPer1000 -= running / 50.0;
    if (f.DoublesPer1000 < 0) f.DoublesPer1000 = 0;
    f.HitsPer1000 -= 0.28 * running;
  }
}

// The roll's result before the early-era and walk-off turns; "" asks for a redraw.
ResultCode CodeOfDraw(int roll, const FinderState& f, double infieldBand, bool diveRule) {
  const GameState& g = TheGame();
  const bool pitchByPitch = g.PitchByPitchMode == 1;
  if (roll <= f.HomeRunsPer1000) return ResultCode::HomeRun;
  if (roll <= f.TriplesPer1000) return ResultCode::Triple;
  if (roll <= f.DoublesPer1000) return ResultCode::Double;
  if (roll <= f.HitsPer1000) return ResultCode::Single;
  if (roll <= f.WalksPer1000) return pitchByPitch ? ResultCode::None : ResultCode::Walk;
  if (roll <= f.HitByPitchPer1000) {
    if (pitchByPitch) {
      const int again = formulas::RandomNumber(100);
      if (again <= 18) return ResultCode::None;
    }
    return ResultCode::HitByPitch;
  }
  if (roll <= f.StrikeoutsPer1000) return pitchByPitch ? ResultCode::None : ResultCode::Strikeout;
  if (roll <= f.StrikeoutsPer1000 + infieldBand) {
    const bool thirdOnly = g.RunnerOnBase[3] > 0 && g.RunnerOnBase[2] == 0;
    return thirdOnly && g.Inning >= 9 ? ResultCode::Strikeout : ResultCode::InfieldChance;
  }
  if (diveRule && roll >= 901 && roll <= 906) return ResultCode::OutfieldChance;
  if (roll >= 1000 - 2 * f.BangBangShare && roll <= 1000) return ResultCode::BangBang;
  return ResultCode::GroundBall;
}

// Early-era parks: a fast man's home run was often an inside-the-park triple.
bool HomeRunPlayedAsTriple(const records::PlayerRecord& batter) {
  const int year = batter.Get(records::player::Year);
  const int running = batter.Get(records::player::BaseRunningRating);
  const int homeRuns = batter.RealBattingTotals().Get(bl::HomeRuns);
  const int d1 = formulas::RandomNumber(10);
  const int d2 = formulas::RandomNumber(5);
  const int d3 = formulas::RandomNumber(5);
  const int d4 = formulas::RandomNumber(6);
  const int d5 = formulas::RandomNumber(10);
  const int d6 = formulas::RandomNumber(4);
  const int d7 = formulas::RandomNumber(3);
  return year <= 1910 + d1 && running >= 3 + d2 && (homeRuns <= 5 + d3 || running >= 4 + d4) &&
         (d5 <= 6 || (running >= 5 + d6 && homeRuns <= 5 + d7));
}

}  // namespace

void RollOutcome() {
  FinderState& f = Finder();
  GameState& g = TheGame();
  const records::PlayerRecord& batter = pitch_model::Batter();
  const records::PlayerRecord& pitcher = pitch_model::Pitcher();
  const bool diveRule = league::League().rules.LeagueRules.Get(lr::DiveAndRiskyPlayManager) != 0;

  PrepareValues(f, batter, pitcher, diveRule);

  const double singles = f.HitsPer1000 - f.DoublesPer1000 - f.TriplesPer1000 - f.HomeRunsPer1000;
  f.SingleMinusDoubleValue = singles - f.DoublesPer1000;
  // Cumulative thresholds in place; hits stay their own total.
  const double hitByPitch = f.HitByPitchPer1000;
  const double strikeouts = f.StrikeoutsPer1000;
  f.TriplesPer1000 += f.HomeRunsPer1000;
  f.DoublesPer1000 += f.TriplesPer1000;
  f.WalksPer1000 = f.HitsPer1000 + f.WalksPer1000;
  f.HitByPitchPer1000 += f.WalksPer1000;
  f.StrikeoutsPer1000 += f.HitByPitchPer1000;

  // A side that has scored plenty is stopped now and then.
  const int runs = RunsOf(g.BattingSide);
  const int inningRuns =
      g.RunsByInning[Index(g.BattingSide, kSides)][Index(g.Inning, kMaxInnings)];
  const int manyDraw = formulas::RandomNumber(15);
  const int someDraw = formulas::RandomNumber(5);
  if (runs > 20 + manyDraw || (runs > 10 + someDraw && inningRuns > 5)) {
    const int stopDraw = formulas::RandomNumber(3);
    const int computerDraw = formulas::RandomNumber(2);
    const bool computerFielding = g.ManagerKind[Index(g.FieldingSide, kSides)] == league::ManagerKind::Computer;
    if (stopDraw == 1 || (computerFielding && inningRuns > 10 && computerDraw == 1)) {
      f.HomeRunsPer1000 = 0;
      f.TriplesPer1000 = 0;
      f.DoublesPer1000 = 0;
      f.HitsPer1000 = 0;
      f.WalksPer1000 = 0;
      f.HitByPitchPer1000 = hitByPitch;
      f.StrikeoutsPer1000 = hitByPitch + strikeouts;
    }
  }
  f.SinglesBand = f.HitsPer1000 - f.DoublesPer1000;

  const double infieldBand =
      diveRule ? 0.28 * batter.Get(records::player::BaseRunningRating) : 0.0;
  ResultCode code = ResultCode::None;
  for (int attempt = 0;; ++attempt) {
    g.ResultCode = ResultCode::GroundBall;
    f.TripleFromHomeRunRoll = 0;
    // The outcome draw is the roll's own: the play's 1 to 10 roll of the
    // set-up (PlayRoll) stays for the result procedures and the picture.
    const int roll = formulas::RandomNumber(1000);
    code = CodeOfDraw(roll, f, infieldBand, diveRule);
    if (code != ResultCode::None) break;
    if (attempt >= kMaxRedraws) {
      code = ResultCode::GroundBall;
      break;
    }
  }
  // Set as one character: GCC 12 reports a false overlap in the copy of "Y" here.
  if (code == ResultCode::BangBang) f.BangBangPlay = true;

  if (code == ResultCode::HomeRun) {
    f.BatterYear = batter.Get(records::player::Year);
    if (HomeRunPlayedAsTriple(batter)) {
      code = ResultCode::Triple;
      f.TripleFromHomeRunRoll = 1;
      // The home run the park kept in play: the triple and the batter's try
      // for home are told and run from it, and mostly end inside the park.
      SharedPlay().HomeRunTurnedTriple = 1;
      SharedPlay().InsideParkTry = 1;
    }
  } else if (code == ResultCode::Triple || code == ResultCode::Double) {
    // The winning run on second or third needs only a single.
    const bool tiedHomeLate = RunsOf(1) == RunsOf(2) && g.BattingSide == 2 && g.Inning >= 9;
    if (code == ResultCode::Triple && tiedHomeLate && g.RunnerOnBase[2] > 0) code = ResultCode::Double;
    if (tiedHomeLate && g.RunnerOnBase[3] > 0) code = ResultCode::Single;
  }
  g.ResultCode = code;
}

}  // namespace halvar::engine
