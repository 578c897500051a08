// Usage penalties: a batter or pitcher used well beyond his real season loses
// (batter) or gives up (pitcher) hits and walks, by the league's penalty tables.
#include <cmath>

#include "engine/finder/situation_common.h"
#include "engine/finder/stages.h"
#include "league/files/game_globals.h"
#include "engine/core/game_state.h"

namespace halvar::engine {

using namespace situation;

namespace {

constexpr int kLevels = 40;  // "Over 5% Of Real" to "Over 200% Of Real"

// A penalty table entry, 0 "No Penalty" to 10 (a 50 per cent step). A damaged
// entry above 10 counts as 10, so a factor never reaches 0 or below.
int PenaltyAt(bool pitching, int row, int level) {
  const auto& rules = Rules();
  int value = 0;
  if (pitching) {
    value = rules.Get(row == 1 ? lr::PitchingPenaltiesSecond : lr::PitchingPenalties, level);
  } else {
    value = rules.Get(row == 1 ? lr::BatPenaltiesSecond : lr::BatPenalties, level);
  }
  return value > 10 ? 10 : value;
}

// The lowest level of the regular-season row that carries a penalty; -1 none.
int PenaltyStartLevel(bool pitching) {
  for (int level = 0; level < kLevels; ++level)
    if (PenaltyAt(pitching, 0, level) != 0) return level;
  return -1;
}

// The club's real-usage allowance multiplier (1 to 1.5); 1 for no league club.
double UsageIncreaseFactor(int side) {
  const int club = league::Game().SideTeamNumber[static_cast<std::size_t>(side)];
  const auto& factors = league::League().teams.TeamSeasonFactor;
  if (club < 1 || static_cast<std::size_t>(club) >= factors.size()) return 1.0;
  return factors[static_cast<std::size_t>(club)];
}

struct Usage {
  double real = 0;           // U1
  double current = 0;        // U2: replay, or the playoffs in a playoff game
  double regularReplay = 0;  // C2
};

double BattingUsageOf(records::ConstBattingLineView left, records::ConstBattingLineView right, bool byPlateAppearances) {
  double u = 0;
  for (const auto& line : {left, right}) {
    u += line.Get(bl::AtBats);
    if (byPlateAppearances)
      u += line.Get(bl::Walks) + line.Get(bl::HitByPitch) + line.Get(bl::SacrificeHits) + line.Get(bl::SacrificeFlies);
  }
  return u + 1;
}

double PitchingUsageOf(records::ConstPitchingLineView line, bool byBattersFaced) {
  return (byBattersFaced ? line.Get(pl::BattersFaced) : line.Get(pl::OutsPitched)) + 1.0;
}

const records::PlayoffStatsRecord& PlayoffRecord(int side, int player) {
  auto& slots = league::TeamLoader().GamePlayoffStats;
  return slots.at(static_cast<std::size_t>(side)).at(static_cast<std::size_t>(player));
}

// The penalty factor at the player's usage level; 1 below the first level.
double PenaltyFactor(const Usage& u, double f, bool pitching, bool playoffGame, double& allowance) {
  allowance = 0;
  if (!(u.real > 0 && u.current > 0 && f > 0)) return 1;
  double carry = 0;
  // Only a playoff game that carries usage over reads the start level: it
  // scans the whole table, and this runs for both players on every pitch.
  if (playoffGame && Rules().Get(lr::UsageCarryOver) == 1) {
    const int start = PenaltyStartLevel(pitching);
    if (start > -1) carry = std::floor(u.real * (start + 1) * 0.05 - u.regularReplay);
  }
  allowance = AtLeast(f * u.real, 1);
  int level = static_cast<int>(std::floor((u.current - carry) / allowance / 0.05)) - 1;
  if (level > kLevels - 1) level = kLevels - 1;
  if (level < 0) return 1;
  return 1 - 0.05 * PenaltyAt(pitching, Finder().PlayoffUsageRow, level);
}

}  // namespace

void ApplyUsagePenalties() {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  f.BatterUsagePenalized = 0;
  f.PitcherUsagePenalized = 0;
  if (g.CurrentBatter == 0 || AlternateRealityOn()) return;
  const bool playoffGame = engine::TheGame().Today.playoff;
  f.PlayoffUsageRow = playoffGame ? 1 : 0;
  const records::PlayerRecord& batter = BatterRecord();
  f.BatterYear = batter.Get(records::player::Year);
  f.BatterLeague = batter.Get(records::player::League);
  if (f.BatterYear == 0) return;

  const bool byPlateAppearances = Rules().Get(lr::AbPa) == 1;
  Usage bu;
  bu.real = BattingUsageOf(batter.Batting(1), batter.Batting(4), byPlateAppearances);
  bu.regularReplay = BattingUsageOf(batter.Batting(2), batter.Batting(5), byPlateAppearances);
  if (playoffGame) {
    const auto& playoff = PlayoffRecord(g.BattingSide, g.CurrentBatter);
    bu.current = BattingUsageOf(playoff.Batting(1), playoff.Batting(2), byPlateAppearances);
  } else {
    bu.current = bu.regularReplay;
  }
  double allowance = 0;
  double factor = PenaltyFactor(bu, UsageIncreaseFactor(g.BattingSide), false, playoffGame, allowance);
  const int batterExemption = Rules().Get(lr::UsageExceptionAb);
  if (batterExemption > 0 && bu.real >= batterExemption) factor = 1;
  if (factor < 1) {
    f.BatterUsagePenalized = 1;
    f.WalksPer1000 *= factor;
    f.HitsPer1000 *= factor;
    f.HomeRunsPer1000 *= factor;
    f.DoublesPer1000 *= factor;
    f.TriplesPer1000 *= factor;
  }

  const records::PlayerRecord& pitcher = PitcherRecord();
  f.PitcherYear = pitcher.Get(records::player::Year);
  f.PitcherLeague = pitcher.Get(records::player::League);
  if (f.BatterYear <= 1879) return;
  if (f.PitcherLeague == 0) f.PitcherLeague = 1;
  if (f.PitcherYear <= 1879) return;

  const bool byBattersFaced = Rules().Get(lr::IpBf) == 1;
  Usage pu;
  pu.real = PitchingUsageOf(pitcher.Pitching(1), byBattersFaced);
  pu.regularReplay = PitchingUsageOf(pitcher.Pitching(2), byBattersFaced);
  pu.current = playoffGame ? PitchingUsageOf(PlayoffRecord(g.FieldingSide, g.CurrentPitcher).Pitching(), byBattersFaced)
                           : pu.regularReplay;
  factor = PenaltyFactor(pu, UsageIncreaseFactor(g.FieldingSide), true, playoffGame, allowance);
  // The pitcher's exemption is measured on his allowance, in innings under the
  // innings rule.
  const int pitcherExemption = Rules().Get(lr::UsageExceptionIp);
  if (pitcherExemption > 0 && (byBattersFaced ? allowance : allowance / 3) >= pitcherExemption) factor = 1;
  if (factor < 1) {
    f.PitcherUsagePenalized = 1;
    f.WalksPer1000 /= factor;
    f.HitsPer1000 /= factor;
    f.HomeRunsPer1000 /= factor;
    f.DoublesPer1000 /= factor;
    f.TriplesPer1000 /= factor;
  }
}

}  // namespace halvar::engine
