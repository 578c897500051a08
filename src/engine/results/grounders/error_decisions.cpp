// The errors on the throw to first: the fielder throwing it away (its chance
// in ten-thousandths, charged once, taken back whole) and the receiver
// dropping a good throw.
#include <algorithm>
#include <cstdlib>

#include "engine/finder/ball_in_play.h"
#include "engine/finder/setup.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/era_rates.h"
#include "engine/results/common/result_tallies.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/procedures.h"
#include "engine/core/running_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine::grounders {

namespace {

namespace fl = records::fielding_line;

constexpr double kChanceScale = 10000;  // error chances are rated per 10000 plays
constexpr int kStandardEra = 0;
constexpr int kFirstSeasonEra = 2;   // game eras from 2 name one league-season
constexpr int kEraYearsApart = 30;   // batter and pitcher this far apart lose the position factor
constexpr double kLeftHandedInfielder = 3;
constexpr int kReplayGamesToCompare = 6;
constexpr double kThrowShare = 0.3;  // the share of a fielder's misplays made on the throw
constexpr double kMaxThrowingChance = 1000;
constexpr double kDropShare = 0.15;
constexpr double kPitcherCoveringDrop = 5.5;
constexpr double kMaxDropChance = 30;

double PositionFactor(int position) {
  switch (position) {
    case 1: return 2;
    case 2: return 25;
    case 3: return 3;
    case 4: return 2.7;
    case 5: return 4.1;
    case 6: return 3.5;
    default: return 1;
  }
}

const records::PlayerRecord* BattingRecord(int player) { return phrasing::GamePlayer(G().BattingSide, player); }
const records::PlayerRecord* FieldingRecord(int player) { return phrasing::GamePlayer(G().FieldingSide, player); }

int YearOf(const records::PlayerRecord* p) { return p ? p->Get(records::player::Year) : 0; }
// The batter's season (2009 before the table's first year, league 1 below 1)
// and the thrower's (the seasons with error figures, 2007 past them).
constexpr SeasonReading kBatterSeason{.FirstYear = 1876, .OutsideYear = 2009};
constexpr SeasonReading kThrowerSeason{.FirstYear = 1876, .LastYear = 2011, .OutsideYear = 2007, .LastLeague = 2};
league::EraSeason SeasonOf(const records::PlayerRecord* p, const SeasonReading& reading) {
  return p ? RecordSeason(*p, reading) : league::EraSeason{reading.OutsideYear, 1};
}

// The game era's own season, when the game-era choice names one.
bool ChosenEraSeason(league::EraSeason& season) {
  const int era = G().GameEraCode;
  if (era < kFirstSeasonEra) return false;
  GameEraSeasonOf(era, season.Year, season.League);
  return true;
}

// A fielder's replay fielding average against his rated value, one way or the other.
double ReplayAgainstRating(const records::PlayerRecord& fielder, int player, int position, double c) {
  const auto line = fielder.Fielding(position, records::stat_set::kReplay);
  const double errors = line.Get(fl::Errors);
  double chances = line.Get(fl::Putouts) + line.Get(fl::Assists) + errors;
  if (chances == 0) chances = 1;
  const double r = (chances - errors) / chances;
  const double v = FieldingValueAt(position, player);
  if (line.Get(fl::Games) < kReplayGamesToCompare || r <= 0 || v <= 0) return c;
  const double d = r - v;
  if (d >= 0.001 * R(10)) return c * 1.4;
  if (d <= -0.001 * R(10)) return c * 0.6;
  return c;
}

// The real error rate against the replay one: a fielder erring more in the
// replay than in real life errs less from now on, and the other way round.
double RealAgainstReplay(const records::PlayerRecord& fielder, int position, double p) {
  const auto rate = [&](int set, double& errors) {
    const auto line = fielder.Fielding(position, set);
    errors = line.Get(fl::Errors);
    return errors / (line.Get(fl::Putouts) + line.Get(fl::Assists) + errors + 1);
  };
  double realErrors = 0, replayErrors = 0;
  const double e1 = rate(records::stat_set::kReal, realErrors);
  const double e2 = rate(records::stat_set::kReplay, replayErrors);
  if (realErrors <= 0 || replayErrors <= 0 || e1 <= 0 || e2 <= 0) return p;
  const double q = e2 / e1;
  if (q >= 1 + 0.1 * Rnd()) return p * 0.5;
  if (q <= 1 - 0.1 * Rnd()) return p * 1.5;
  return p;
}

// The fielder's errors of statistic set `set` at `position` (or his playoff line's), one less.
void DropFieldingError(int player, int position) {
  const int side = G().FieldingSide;
  if (!scoring::IsSide(side) || !scoring::IsPlayer(player)) return;
  if (Playoff()) {
    scoring::Drop(scoring::Playoff(side, player).Fielding(position), fl::Errors);
    return;
  }
  for (int set = records::stat_set::kReplay; set <= records::stat_set::kGame; ++set)
    scoring::Drop(scoring::Player(side, player).Fielding(position, set), fl::Errors);
}

std::string ThrowingErrorMark() { return "/e" + std::to_string(P().ThrowerPosition); }

}  // namespace

void DecideThrowingError() {
  auto& g = G();
  auto& p = P();
  if (p.FieldedByPosition >= 7 || p.RaceToBagTold == 1 || p.ThrowerIndex == 0 || p.ThrowerPosition == 0 ||
      HitAndRunCalled())
    return;
  ball_in_play::Ball().ChanceScale = static_cast<std::int32_t>(kChanceScale);
  const records::PlayerRecord* fielder = FieldingRecord(p.ThrowerIndex);
  if (!fielder) return;
  const int position = p.ThrowerPosition;

  double c = (1 - FieldingValueAt(position, p.ThrowerIndex)) * kChanceScale + 1;
  if (position >= 4 && position <= 6 && platform::Trim(fielder->Text(records::player::Throws)) == "L" &&
      fielder->Fielding(position, records::stat_set::kReal).Get(fl::Assists) == 0)
    c = (c + 1) * kLeftHandedInfielder;
  c *= PositionFactor(position);

  const records::PlayerRecord* batter = BattingRecord(g.CurrentBatter);
  const int fielderYear = YearOf(fielder), batterYear = YearOf(batter);
  const int pitcherYear = YearOf(FieldingRecord(g.CurrentPitcher));
  league::EraSeason chosen;
  const bool seasonEra = ChosenEraSeason(chosen);
  const bool otherEra = g.GameEraCode != kStandardEra && !(seasonEra && fielderYear == chosen.Year);
  if (!(otherEra && std::abs(batterYear - pitcherYear) >= kEraYearsApart)) c *= ball_in_play::ErrorFactor(position);

  const league::EraSeason fielderSeason = SeasonOf(fielder, kThrowerSeason);
  c *= EraErrorFactor(SeasonOf(batter, kBatterSeason), fielderSeason);

  // His lines where the ball was fielded (on a relay the first fielder's place).
  const int fielded = g.BallFielder >= 1 && g.BallFielder <= 9 ? g.BallFielder : position;
  if (g.GameEraCode == kStandardEra || (seasonEra && fielderYear == chosen.Year))
    c = ReplayAgainstRating(*fielder, p.ThrowerIndex, fielded, c);

  double chance = (c / kChanceScale * kChanceScale + 1) * kThrowShare;
  if (Sacrifice()) {
    chance = chance * 3 + 1;
    if (fielded == 2) chance *= 1.5;
    if (fielded == 1) chance *= 2;
    const int realErrors = fielder->Fielding(fielded, records::stat_set::kReal).Get(fl::Errors);
    if (realErrors >= R(3)) chance += 3;
  }
  if (seasonEra) {
    // The fielder's own league divides, as in his era factor above; his year
    // here is his record's, 2013 before the table's first.
    const league::EraSeason ownSeason{fielderYear < 1875 ? 2013 : fielderYear, fielderSeason.League};
    const double own = EraFigure(ownSeason, records::era::Errors);
    if (own > 0) chance *= EraFigure(chosen, records::era::Errors) / own;
  }
  if (g.GameEraCode == kStandardEra && fielderYear == batterYear) chance = RealAgainstReplay(*fielder, fielded, chance);
  chance = std::clamp(chance, 1.0, kMaxThrowingChance);
  // The developer's forced-results frame, shown, forces the error off, or on with its box ticked.
  if (!Unwatched() && F().FakeResultsVisible) chance = F().FakeThrowingError ? kChanceScale : 0;
  chance *= RunnerOn(3) || g.Outs == 2 ? 1.15 : 0.95;

  if (R(static_cast<int>(kChanceScale)) < chance) p.ThrowingError = ThrowRuling::Error;
  if (p.ThrowingError != ThrowRuling::Error) return;
  if (Sacrifice() && !BasesEmpty()) F().SacrificePlay = 1;
  if (g.RunnersBeforePlay[3] != 0) p.ThirdRunnerGoes = 1;
}

void ChargeThrowingError() {
  auto& g = G();
  auto& p = P();
  const bool relay = p.DoublePlayRelay;
  if (p.ErrorCharged == 1 || (relay && p.ExtraAdvanceOnRelay == 0 && S().ErrorExtraBases != 2)) return;
  p.ErrorCharged = 1;
  const std::string mark = ThrowingErrorMark();
  if (CellEndsWith(mark)) return;
  // A bad relay that cost a single base cost no out: the lead runner was out anyway.
  const bool preventedOut = !(relay && S().ErrorExtraBases == 1);
  ChargeError({.Position = p.ThrowerPosition, .PreventedOut = preventedOut});
  p.ThrowerIndex = FielderAt(p.ThrowerPosition);
  p.ErrorPreventedOut = preventedOut ? 1 : 0;
  if (std::string* cell = BatterCell()) *cell = platform::RTrim(*cell) + mark;
  ++p.PlayErrorCount;
  if (p.ThrowerPosition >= 0 && p.ThrowerPosition <= 9) ++SharedGame().ErrorsByPosition[Z(p.ThrowerPosition)];
  g.ThrowingErrorOnPlay = true;
}

void TakeBackThrowingError() {
  auto& g = G();
  auto& p = P();
  const int position = p.ThrowerPosition;
  if (p.ErrorCharged != 1 || p.PlayErrorCount == 0 || position < 1 || position > 9) return;
  const int fs = g.FieldingSide;
  if (scoring::IsSide(fs)) {
    if (g.ErrorsBySide[Z(fs)] > 0) --g.ErrorsBySide[Z(fs)];
    if (g.Inning >= 0 && g.Inning <= kMaxInnings && g.ErrorsByInning[Z(fs)][Z(g.Inning)] > 0)
      --g.ErrorsByInning[Z(fs)][Z(g.Inning)];
  }
  DropFieldingError(FielderAt(position), position);
  auto& tallies = TheResultTallies();
  if (tallies.ErrorTally > 0) --tallies.ErrorTally;
  if (tallies.ErrorTallyByPosition[Z(position)] > 0) --tallies.ErrorTallyByPosition[Z(position)];
  std::string& positions = g.ErrorFielderPositions;
  if (const auto at = positions.rfind(static_cast<char>('0' + position)); at != std::string::npos) positions.erase(at, 1);
  if (positions.empty()) g.ErrorOnPlay = false;
  g.ScoringDecision.clear();
  if (p.ErrorPreventedOut == 1 && g.OutsWithoutErrors > 0) --g.OutsWithoutErrors;
  p.ErrorPreventedOut = 0;
  if (std::string* cell = BatterCell()) {
    const std::string mark = ThrowingErrorMark();
    if (phrasing::EndsWith(*cell, mark)) cell->erase(cell->size() - mark.size());
  }
  --p.PlayErrorCount;
  if (SharedGame().ErrorsByPosition[Z(position)] > 0) --SharedGame().ErrorsByPosition[Z(position)];
  g.ThrowingErrorOnPlay = false;
}

void DecideDroppedThrow() {
  auto& p = P();
  if (p.ThrowingError == ThrowRuling::Error) return;
  p.DroppedThrow = false;
  const int receiver = FielderAt(p.ReceiverPosition);
  ball_in_play::Ball().ChanceScale = static_cast<std::int32_t>(kChanceScale);
  // His value at first base, whichever position he covers from.
  double chance = ((1 - FieldingValueAt(3, receiver)) * kChanceScale + 1) * kDropShare;
  if (p.ReceiverPosition == 1) chance *= kPitcherCoveringDrop;
  chance = std::min(chance, kMaxDropChance);
  if (R(static_cast<int>(kChanceScale)) < chance) {
    p.DroppedThrow = true;
    ++SharedGame().DroppedThrowCount;
  }
  if (!BasesEmpty() && Sacrifice()) F().SacrificePlay = 1;
}

void ChargeDroppedThrowError() {
  auto& g = G();
  auto& p = P();
  if (p.ThrowingError == ThrowRuling::Error) return;
  p.ReceiverErrorCharged = 1;
  ChargeError({.Position = p.ReceiverPosition});
  Mark("/e" + std::to_string(p.ReceiverPosition));
  g.CatchingErrorOnPlay = true;
}

}  // namespace halvar::engine::grounders
