// The generators' frame: the table walk, the era lookup and the runs in order.
#include "league/ratings/frame.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/ratings/batting.h"
#include "league/ratings/bunting.h"
#include "league/ratings/fielding.h"
#include "league/ratings/pitching.h"
#include "league/ratings/running.h"
#include "league/files/rules.h"
#include "platform/basic.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {
// Built on the first call, so a static initialiser elsewhere can ask for the state before this
// file's own statics are ready.
std::unique_ptr<RatingsState>& Instance() {
  static auto state = std::make_unique<RatingsState>();
  return state;
}
}  // namespace

RatingsState& Ratings() { return *Instance(); }
void ResetRatingsState() { platform::ResetInPlace(*Instance()); }

void GenerateAllDefaultRatings() {
  GenerateDefaultRatingsButRange();
  GenerateDefaultFieldingRangeRatings();
}

void GenerateDefaultRatingsButRange() {
  // Hold goes first because it repairs records the later runs read: it cuts walks to left-handed
  // batters and clears damaged lines, which the clutch generator then works from.
  GenerateDefaultPitcherHoldRatings();
  GenerateDefaultBaseRunningRatings();
  GenerateDefaultOutfieldArmRatings();
  GenerateDefaultCatcherArmRatings();
  // Must follow the catcher arm run, which writes a first passed-ball rate for catchers; this run
  // replaces it for the whole table, so swapping the two would leave the first figure standing.
  GenerateDefaultPassedBallRates();
  GenerateDefaultBuntingRatings();
  GenerateDefaultPitcherRatings();
  GenerateDefaultBatterGBFlyRatings();
  GenerateDefaultClutchPitchingRatings();
  GenerateDefaultDPPivotRatings();
  GenerateDefaultBattingTypes();
  GenerateDefaultInjuryRatings();
  GenerateDefaultPowerRatings();
  GenerateDefaultHitAndRunRatings();
  GenerateDefaultSBJumpRatings();
}

void RegenerateCodedRatings() {
  GenerateDefaultBuntingRatings();
  GenerateDefaultSBJumpRatings();
  GenerateDefaultBatterGBFlyRatings();
  GenerateDefaultPitcherRatings();
  GenerateDefaultHitAndRunRatings();
}

// constinit sets the pointer before dynamic initialisation begins, so a call through the seam
// finds the function whatever order the source files start up in.
constinit platform::Seam<void()> rules_seam::RegenerateRatings{&RegenerateCodedRatings};

namespace ratings {

void ForEachTableEntry(const std::function<void(records::PlayerRecord&)>& rate) {
  RulesState& rules = League().rules;
  const std::int32_t count = rules.DatabasePlayerCount;
  // A table shorter than its count (never filled that far) is walked as far as it goes.
  const std::int32_t held = static_cast<std::int32_t>(rules.DatabasePlayers.size()) - 1;
  // Entry 0 is skipped. With a count of 500 and 301 entries held, the walk stops at 300; an empty
  // table gives held = -1 and no call at all.
  for (std::int32_t i = 1; i <= std::min(count, held); ++i) rate(rules.DatabasePlayers[static_cast<std::size_t>(i)]);
}

Season SeasonOf(const records::PlayerRecord& player, const SeasonRule& rule) {
  Season s{player.Get(records::player::Year), player.Get(records::player::League)};
  // One bad half replaces the whole season: 1995 in league 5 under kSeason2000 becomes 2000 in
  // league 1, not 1995 in league 1.
  if (s.year <= 0 || s.league <= 0 || s.year > rule.lastYear || s.league > rule.lastLeague) return rule.substitute;
  return s;
}

// For 1995 in league 2 the tries are 1995/2, 1995/1, then 2000/1 when that is the substitute. The
// result points into the league's era table rather than at a copy, so use it before the table
// changes.
const records::EraRecord* EraFor(Season season, Season substitute,
                                 const std::function<bool(const records::EraRecord&)>& usable) {
  const EraState& era = League().era;
  if (!IsEraSeason(season.year, season.league)) season = substitute;
  auto tryRow = [&](Season s) -> const records::EraRecord* {
    if (!IsEraSeason(s.year, s.league)) return nullptr;
    const records::EraRecord& row = era.At(s.year, s.league);
    return usable(row) ? &row : nullptr;
  };
  if (const auto* row = tryRow(season)) return row;
  if (season.league != 1) {
    if (const auto* row = tryRow({season.year, 1})) return row;
  }
  // When the season is the substitute itself, its row has already failed above and a second try is
  // pointless.
  if (season.year != substitute.year || season.league != substitute.league) return tryRow(substitute);
  return nullptr;
}

std::uint8_t Store(double value, int lo, int hi) {
  // Tested first because clamp lets a NaN through, and converting that to an integer is undefined.
  // The range must itself fit a byte, 0 to 255.
  if (std::isnan(value)) return static_cast<std::uint8_t>(lo);
  const double v = std::clamp(value, static_cast<double>(lo), static_cast<double>(hi));
  return static_cast<std::uint8_t>(platform::RoundHalfEven(v));
}

// Differs from the rounding in Store at even halves: 2.5 gives 3 here and 2 there, while 3.5 gives
// 4 in both.
double RoundUpAtHalf(double value) { return std::floor(value + 0.5); }

int RealGames(const records::PlayerRecord& player, int position) {
  return player.Fielding(position, records::stat_set::kReal).Get(records::fielding_line::Games);
}

int PrimaryPosition(const records::PlayerRecord& player) {
  int best = 0;
  int most = 0;
  for (int p = 1; p <= records::position::kFielding; ++p) {
    const int g = RealGames(player, p);
    if (g > most) {
      most = g;
      best = p;
    }
  }
  return best;
}

}  // namespace ratings

namespace {
const platform::StateResetRegistrar kStateReset{"ratings", &ResetRatingsState};
}  // namespace

}  // namespace halvar::league
