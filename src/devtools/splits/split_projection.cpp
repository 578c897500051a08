// The left/right split tools.
#include "devtools/splits/split_projection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_state.h"
#include "formulas/state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::devtools::splits {

namespace {

namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
using records::PlayerRecord;

constexpr int kVsLeft = 1;   // element 1: the real line against left-handers
constexpr int kVsRight = 4;  // element 4: against right-handers

// --- the season-year shares of the projection ---
constexpr int kShareBaseYear = 2003;
// The share rises by 0.0015 a season: 2019 gives 0.37 + 16 x 0.0015 = 0.394, and 1990 gives 0.37 -
// 13 x 0.0015 = 0.3505. The hand offsets below are added to this.
constexpr double kBattingBase = 0.37, kBattingYearStep = 0.0015;
constexpr double kLeftBatterOffset = -0.03, kLeftBatterFloor = 0.15, kLeftBatterHitOffset = -0.013;
constexpr double kRightBatterOffset = 0.04, kRightBatterFloor = 0.2, kRightBatterHitOffset = 0.013;
// Switch hitters get a second yearly step on top of the common one, together 0.0045 a season. In
// 1969 the share is 0.319; seasons up to 1942 fall under the floor and use 0.2.
constexpr int kSwitchBaseYear = 1969;
constexpr double kSwitchYearStep = 0.003, kSwitchFloor = 0.2, kSwitchHitOffset = 0.004;
// Runs against the batting step: the pitching share falls as the year rises. 2019 gives 0.33 - 16
// x 0.0005 = 0.322, hence 0.302 of the at-bats for a left-handed pitcher and 0.332 for a
// right-handed one.
constexpr double kPitchingBase = 0.33, kPitchingYearStep = 0.0005;
constexpr double kLeftPitcherOffset = -0.02, kLeftPitcherHitOffset = -0.025;
constexpr double kRightPitcherOffset = 0.01, kRightPitcherHitOffset = 0.01;
constexpr double kOutsToBattersFaced = 2.7;  // batters faced per inning beside the men on base
// --- the power ratings ---
constexpr int kFallbackEraYear = 2000, kLastEraKeyYear = 2050, kLastEraKeyLeague = 2;
// A batter who slugs exactly the norm rates 5. The cap of 10 is reached at about 1.41 times the
// norm, because the ratio is squared.
constexpr double kPowerScale = 5, kPowerMax = 10;

// --- the fixed shares of the league-wide re-split: the doubles one step below
// 0.28 and 0.45 and one step above 0.24, as the tool has always used them ---
const double kLeftPitcherShare = std::nextafter(0.28, 0.0);
constexpr double kLeftPitcherHit = -0.025, kLeftPitcherExtra = -0.02;
// SplitTotal floors the product, so the last bit can move a whole count: 60 at-bats give 26 with
// this value, where a plain 0.45 would give 27. Replacing it with the rounded decimal changes
// results.
const double kRightPitcherShare = std::nextafter(0.45, 0.0);
constexpr double kRightPitcherHit = 0.01, kRightPitcherExtra = 0.05;
const double kLeftBatterShare = std::nextafter(0.24, 1.0);
constexpr double kLeftBatterHit = -0.013, kLeftBatterExtra = -0.02;
constexpr double kRightBatterShare = 0.31, kRightBatterHit = 0.013, kRightBatterExtra = 0.05;
constexpr double kSwitchShare = 0.26, kSwitchHit = 0.004;

constexpr int kRosterPlaces = 100;

// The at-bats-per-game ladder: changes to the at-bat and hit shares, added
// for a right-handed batter and subtracted for a left-handed one (the top
// rung adds for both).
void ApplyLadder(double atBatsPerGame, bool leftHanded, double& atBats, double& hits) {
  const double sign = leftHanded ? -1 : 1;
  // The rungs are tested from the top down, so each test needs only its lower bound.
  if (atBatsPerGame >= 3.5) {
    atBats += 0.005;
    hits += 0.005;
  } else if (atBatsPerGame >= 3) {
  } else if (atBatsPerGame >= 2) {
    atBats += sign * 0.01;
    hits += sign * 0.015;
  } else {
    atBats += sign * 0.02;
    hits += sign * 0.025;
  }
}

double AtBatsPerGame(const PlayerRecord& r, int atBats) {
  // The added 1 keeps a player without games from dividing by zero. It also lowers the figure a
  // little: 560 at-bats in 159 games give exactly 3.5, the top rung.
  return static_cast<double>(atBats) / (r.BattingExtra(1).Get(bx::Games) + 1);
}

// Splits the eleven counted fields of `totals` into the two lines.
void SplitLine(records::ConstBattingLineView totals, records::BattingLineView left, records::BattingLineView right,
               const Shares& s, bool hitByPitchFollowsHits) {
  // Each field is floored on its own and the right line takes the rest, so left plus right equals
  // the total in every field, though ratios between fields may shift by a count.
  auto split = [&](auto field, double share) {
    const auto parts = SplitTotal(totals.Get(field), share);
    left.Set(field, parts.left);
    right.Set(field, parts.right);
  };
  split(bl::AtBats, s.atBats);
  split(bl::Hits, s.hits);
  // Doubles, triples and home runs share one rate, which may differ from that of the hits; runs
  // batted in and walks go with the hits, strikeouts and sacrifices with the at-bats.
  split(bl::Doubles, s.extraBases);
  split(bl::Triples, s.extraBases);
  split(bl::HomeRuns, s.extraBases);
  split(bl::RunsBattedIn, s.hits);
  split(bl::Walks, s.hits);
  split(bl::Strikeouts, s.atBats);
  split(bl::SacrificeHits, s.atBats);
  split(bl::SacrificeFlies, s.atBats);
  // Only the batting half of RebuildPlayerSplits passes true; the projection and both pitching
  // splits send hit batters with the at-bats.
  split(bl::HitByPitch, hitByPitchFollowsHits ? s.hits : s.atBats);
}

double SluggingAverage(records::ConstBattingLineView line) {
  const int atBats = line.Get(bl::AtBats);
  // A line without at-bats counts as slugging 0, which PowerRating turns into a rating of 0.
  if (atBats == 0) return 0;
  // Hits already count every hit once, so a double adds one more base, a triple two and a home run
  // three. With 150 hits, 30 doubles, 5 triples and 20 home runs in 500 at-bats that is 250 bases,
  // or 0.500.
  const double bases =
      line.Get(bl::Hits) + line.Get(bl::Doubles) + 2.0 * line.Get(bl::Triples) + 3.0 * line.Get(bl::HomeRuns);
  return std::round(bases / atBats * 1000) / 1000;
}

// The ten counted fields the re-split rebuilds from the two lines (runs batted
// in keep their stored total).
template <class F>
void ForRebuiltFields(F f) {
  f(bl::AtBats);
  f(bl::Hits);
  f(bl::Doubles);
  f(bl::Triples);
  f(bl::HomeRuns);
  f(bl::Walks);
  f(bl::Strikeouts);
  f(bl::HitByPitch);
  f(bl::SacrificeHits);
  f(bl::SacrificeFlies);
}

// Sets `totals` to left + right field by field; false (nothing changed) when
// a sum does not fit its field.
bool RebuildTotals(records::BattingLineView totals, records::ConstBattingLineView left,
                   records::ConstBattingLineView right) {
  // All the sums are checked before the first one is stored; with a single pass, an overflow in a
  // late field would leave the earlier totals already changed.
  bool fits = true;
  ForRebuiltFields([&](auto field) {
    using T = decltype(left.Get(field));
    // Added in a wider type than the field's own, so the sum itself cannot wrap before it is
    // compared with the field's limit.
    const long long sum = static_cast<long long>(left.Get(field)) + right.Get(field);
    if (sum > std::numeric_limits<T>::max()) fits = false;
  });
  if (!fits) return false;
  ForRebuiltFields([&](auto field) {
    totals.Set(field, static_cast<long long>(left.Get(field)) + right.Get(field));
  });
  return true;
}

}  // namespace

Shares ProjectionBattingShares(const PlayerRecord& r) {
  const int year = r.Get(records::player::Year);
  const std::string bats = r.Get(records::player::Bats);
  const double b = kBattingBase - (kShareBaseYear - year) * kBattingYearStep;
  const double perGame = AtBatsPerGame(r, r.RealBattingTotals().Get(bl::AtBats));
  Shares batting;
  if (bats == "L") {
    // The floor is applied before the ladder, so the final share can still lie below it: 0.15 less
    // 0.02 on the lowest rung gives 0.13.
    batting.atBats = std::max(b + kLeftBatterOffset, kLeftBatterFloor);
    batting.hits = batting.atBats + kLeftBatterHitOffset;
    ApplyLadder(perGame, true, batting.atBats, batting.hits);
  } else if (bats == "R") {
    batting.atBats = std::max(b + kRightBatterOffset, kRightBatterFloor);
    batting.hits = batting.atBats + kRightBatterHitOffset;
    ApplyLadder(perGame, false, batting.atBats, batting.hits);
  } else {
    // Reached by every batting hand other than "L" or "R". After 1969 the bracket is negative and
    // the share goes up. The ladder is not used here.
    batting.atBats = std::max(b - (kSwitchBaseYear - year) * kSwitchYearStep, kSwitchFloor);
    batting.hits = batting.atBats + kSwitchHitOffset;
  }
  // Taken after the ladder, so extra-base hits follow the adjusted share of the hits.
  batting.extraBases = batting.hits;
  return batting;
}

Shares ProjectionPitchingShares(const PlayerRecord& r, const Shares& batting) {
  const int year = r.Get(records::player::Year);
  const std::string throws = r.Get(records::player::Throws);
  const double p = kPitchingBase + (kShareBaseYear - year) * kPitchingYearStep;
  // These values stand when the throwing hand is neither "L" nor "R"; the extra-base share is then
  // set from the hit share below, as for the known hands.
  Shares pitching{p, batting.hits, 0};
  if (throws == "L") {
    pitching.atBats = p + kLeftPitcherOffset;
    pitching.hits = pitching.atBats + kLeftPitcherHitOffset;
  } else if (throws == "R") {
    pitching.atBats = p + kRightPitcherOffset;
    pitching.hits = pitching.atBats + kRightPitcherHitOffset;
  }
  pitching.extraBases = pitching.hits;
  return pitching;
}

int PowerRating(double slugging, double norm) {
  if (norm <= 0) return 0;  // no norms for the season: no rating to derive
  // Slugging 0.480 against a norm of 0.400 gives 1.2 squared x 5 = 7.2, so 7. The cap is applied
  // before rounding, and a tie goes to the even number: 4.5 becomes 4.
  const double x = std::min(std::pow(slugging / norm, 2) * kPowerScale, kPowerMax);
  return static_cast<int>(platform::RoundHalfEven(x));
}

Shares ResplitPitchingShares(const PlayerRecord& r, const Shares& carried) {
  const std::string throws = r.Get(records::player::Throws);
  // Starts as a full copy, so an unknown hand returns all three carried shares. The known hands
  // replace all three: about 0.28, 0.255 and 0.235 for "L", and 0.45, 0.46 and 0.51 for "R".
  Shares pitching = carried;
  if (throws == "L") {
    pitching.atBats = kLeftPitcherShare;
    pitching.hits = pitching.atBats + kLeftPitcherHit;
    pitching.extraBases = pitching.hits + kLeftPitcherExtra;
  } else if (throws == "R") {
    pitching.atBats = kRightPitcherShare;
    pitching.hits = pitching.atBats + kRightPitcherHit;
    pitching.extraBases = pitching.hits + kRightPitcherExtra;
  }
  return pitching;
}

Shares ResplitBattingShares(const PlayerRecord& r, int atBats) {
  const std::string bats = r.Get(records::player::Bats);
  const double perGame = AtBatsPerGame(r, atBats);
  // Unlike the projection, these shares do not depend on the season year; the hand and the ladder
  // alone decide them.
  Shares batting;
  if (bats == "L") {
    batting.atBats = kLeftBatterShare;
    batting.hits = batting.atBats + kLeftBatterHit;
    ApplyLadder(perGame, true, batting.atBats, batting.hits);
    batting.extraBases = batting.hits + kLeftBatterExtra;
  } else if (bats == "R") {
    batting.atBats = kRightBatterShare;
    batting.hits = batting.atBats + kRightBatterHit;
    ApplyLadder(perGame, false, batting.atBats, batting.hits);
    // Built on the hit share after the ladder, so its change reaches the extra-base hits too. At
    // 2.5 at-bats a game: at-bats 0.32, hits 0.323 + 0.015 = 0.338, extra bases 0.388.
    batting.extraBases = batting.hits + kRightBatterExtra;
  } else {
    batting.atBats = kSwitchShare;
    batting.hits = batting.atBats + kSwitchHit;
    batting.extraBases = batting.hits;
  }
  return batting;
}

SplitCounts SplitTotal(int total, double share) {
  const double product = std::floor(static_cast<double>(total) * share);
  // A total of 7 at 0.31 gives 2.17, so 2 left and 5 right. The two bounds also cover a negative
  // total: -5 at 0.3 floors to -2, leaving -3, and both parts stay between the total and 0.
  const int left = static_cast<int>(std::clamp(product, std::min(0.0, double(total)), std::max(0.0, double(total))));
  return {left, total - left};
}

void ProjectPlayerRates(PlayerRecord& r, const league::EraState& era) {
  const int year = r.Get(records::player::Year);
  const Shares batting = ProjectionBattingShares(r);
  // The batting lines come first because the power ratings at the end are worked out from them.
  SplitLine(r.RealBattingTotals(), r.Batting(kVsLeft), r.Batting(kVsRight), batting, false);

  // Batters faced and at-bats allowed.
  auto allowed = r.RealPitchingTotals();
  auto real = r.Pitching(1);
  int faced = real.Get(pl::BattersFaced);
  const int outs = real.Get(pl::OutsPitched);
  const int hits = allowed.Get(bl::Hits), walks = allowed.Get(bl::Walks), hitBatters = allowed.Get(bl::HitByPitch);
  const int sacrificeHits = allowed.Get(bl::SacrificeHits), sacrificeFlies = allowed.Get(bl::SacrificeFlies);
  // An estimate is made only when the count is zero although the pitcher has outs, hits or walks;
  // a stored count is kept. With 90 outs, 30 hits, 10 walks and one each of hit batters, sacrifice
  // hits and sacrifice flies: 81 + 43 = 124.
  if (faced == 0 && (outs > 0 || hits > 0 || walks > 0)) {
    faced = static_cast<int>(platform::RoundHalfEven(outs / 3.0 * kOutsToBattersFaced + hits + walks + hitBatters +
                                                     sacrificeHits + sacrificeFlies));
    real.Set(pl::BattersFaced, faced);
  }
  // Never below 0: a faced count short of the men on base leaves no at-bats.
  allowed.Set(bl::AtBats, faced > 0 ? std::max(0, faced - sacrificeHits - sacrificeFlies - hitBatters - walks) : 0);

  // The batter's shares are passed along because a pitcher of unknown hand takes his hit share
  // from them. The at-bats allowed must be set by now, as the split below divides them.
  const Shares pitching = ProjectionPitchingShares(r, batting);
  SplitLine(allowed, r.PitchingAllowed(kVsLeft), r.PitchingAllowed(kVsRight), pitching, false);

  // Power ratings against the league's slugging norm.
  int keyYear = year, keyLeague = r.Get(records::player::League);
  // If either the year or the league is out of range, both are replaced, so a valid league is not
  // paired with the fallback year.
  if (keyYear <= 0 || keyYear > kLastEraKeyYear || keyLeague <= 0 || keyLeague > kLastEraKeyLeague) {
    keyYear = kFallbackEraYear;
    keyLeague = 1;
  }
  // Stays 0 when there is no era row for the season, and PowerRating then returns 0 for both
  // sides.
  double norm = 0;
  if (league::IsEraSeason(keyYear, keyLeague)) {
    const auto& row = era.At(keyYear, keyLeague);
    // Weighs the hits as SluggingAverage does, and the division by 1000 brings the sum to the same
    // scale, so that the two can be compared as a ratio.
    norm = (row.Get(records::era::Hits) + row.Get(records::era::Doubles) + 2 * row.Get(records::era::Triples) +
            3 * row.Get(records::era::HomeRuns)) /
           1000;
  }
  // Reads the lines just written by the batting split, so a rating also reflects how the counts
  // were rounded down.
  r.Set(records::player::PowerVsLeft, PowerRating(SluggingAverage(r.Batting(kVsLeft)), norm));
  r.Set(records::player::PowerVsRight, PowerRating(SluggingAverage(r.Batting(kVsRight)), norm));
}

bool RebuildPlayerSplits(PlayerRecord& r, Shares& carried) {
  auto allowedTotals = r.RealPitchingTotals();
  auto battingTotals = r.RealBattingTotals();
  // A full copy, because the pitching totals may already be rebuilt when the batting totals turn
  // out not to fit. The first failure needs no restore, since RebuildTotals changes nothing when
  // it returns false.
  const auto before = r;
  if (!RebuildTotals(allowedTotals, r.PitchingAllowed(kVsLeft), r.PitchingAllowed(kVsRight))) return false;
  if (!RebuildTotals(battingTotals, r.Batting(kVsLeft), r.Batting(kVsRight))) {
    r = before;
    return false;
  }

  // Uses `carried` before it is replaced further down, so an unknown throwing hand gets the
  // previous player's shares and not this player's own.
  const Shares pitching = ResplitPitchingShares(r, carried);
  SplitLine(allowedTotals, r.PitchingAllowed(kVsLeft), r.PitchingAllowed(kVsRight), pitching, false);

  // The view reads the total rebuilt above, so the ladder is chosen by the sum of the two lines
  // and not by the total stored before.
  const Shares batting = ResplitBattingShares(r, battingTotals.Get(bl::AtBats));
  // Runs batted in were not rebuilt, so their stored total is divided anew by the hit share and
  // replaces what the two lines held.
  SplitLine(battingTotals, r.Batting(kVsLeft), r.Batting(kVsRight), batting, true);
  // The batting shares are kept, not the pitching ones. A pitcher of unknown hand who comes next
  // is therefore split by this player's batting shares.
  carried = batting;
  return true;
}

bool ProjectAllPlayerRates(std::string* problem) {
  // A reference to the loader's slot 1, which LoadTeam fills and SaveTeam writes back; changes to
  // a player here reach the files only through that save.
  auto& players = league::TeamLoader().GamePlayers[1];
  auto& teams = league::League().teams.TeamTable;
  // Lives across teams as well as players. It starts at zero, so a pitcher of unknown hand met
  // before anyone else would have all his counts put on the right line.
  Shares carried;
  auto& side = league::Game().SideTeamNumber[1];
  // The loop changes this shared team number for each club, so every way out of the function has
  // to put the old value back.
  const int sideBefore = side;
  // The hand loop's shared index is left on the line against left-handers.
  formulas::Formulas().SideIndex = 1;
  for (int team = 1; team <= records::team::kLeagueTeams; ++team) {
    if (teams[static_cast<std::size_t>(team)].Get(records::team::Active) != 1) continue;
    // The saver writes a slot back only under the team the slot was loaded for.
    side = team;
    // A load that did not go through leaves another team in the slot: saving
    // it under this number would overwrite this team's players.
    if (!league::LoadTeam(team, 1, engine::TheGame().Today)) continue;
    // Goes through every place without asking whether it is filled, and the order matters because
    // `carried` passes from one place to the next.
    for (int place = 1; place <= kRosterPlaces; ++place) {
      auto& player = players[static_cast<std::size_t>(place)];
      // The players of this team done so far are changed only in the loaded slot. Returning
      // without SaveTeam leaves the team's files as they were.
      if (!RebuildPlayerSplits(player, carried)) {
        if (problem)
          *problem = "The totals of " + platform::Trim(player.Get(records::player::LastName)) + " of team " +
                     std::to_string(team) + " do not fit their fields; that team and the ones after it are left as they were.";
        side = sideBefore;
        return false;
      }
    }
    if (!league::SaveTeam(team, 1)) {
      // The reason is taken from the shared league message, so it must be read before another call
      // can replace it.
      if (problem) *problem = league::League().MessageText;
      side = sideBefore;
      return false;
    }
  }
  side = sideBefore;
  return true;
}

}  // namespace halvar::devtools::splits
