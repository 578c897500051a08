/*
 * Rates a player against his league with the park taken into account, where 100 is the league's
 * norm. BattingPlusGrid and PitchingPlusGrid each make a real and a replay row: they pick the park
 * and league norms for the set, then hand plain numbers to BattingPlusCells or EraPlusCell. Real
 * norms come from the era table by year and league; replay norms are the opening page's sums.
 * Missing data mostly leaves the cells blank while the row keeps its label.
 */
#include "rosters/card/plus_ratings.h"

#include "rosters/card/league_sums.h"

#include <algorithm>
#include <cmath>

#include "formulas/lines.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "platform/basic.h"
#include "records/era_record.h"
#include "records/park_record.h"
#include "records/team_record.h"

namespace halvar::rosters::card {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace pt = records::pitching_line;
namespace er = records::era;
namespace pk = records::park;

namespace {

constexpr double kMostPlus = 999;
// This park stands in for a club number outside the league, and its run norm is what the other
// parks are measured against in PitchingPlusGrid.
constexpr int kNeutralPark = 1;
// The weights of the on-base and slugging parts of the weighted OPS, above and below the norm.
constexpr double kOnBaseAbove = 0.74, kOnBaseBelow = 1.45, kSluggingAbove = 0.54, kSluggingBelow = 1.65;
constexpr double kParkPower = 1.2;

// Half a park's effect, weighted by the share of at bats against left-handers.
double HalfFactor(double left, double right, double shareVsLeft) {
  // Factors are stored with 100 as neutral. Averaging with 100 halves the effect, as only about
  // half the games are at home. With 120 against left-handers, 100 against right-handers and a
  // share of 0.25, the result is (0.75 * 200 + 0.25 * 220) / 200 = 1.025.
  return ((1 - shareVsLeft) * (right + 100) + shareVsLeft * (left + 100)) / 200;
}

// The tests are written as "not above 0" so that a value that is not a number also gives an empty
// cell.
std::string Plus(double value, double norm, const char* mask) {
  if (!(value > 0) || !(norm > 0)) return "";
  return platform::Format(std::min(value, kMostPlus), mask);
}

const records::EraRecord* EraOf(int year, int league) {
  if (year < er::kFirstYear || year > er::kLastYear || league < 1 || league > er::kLeagues) return nullptr;
  return &league::League().era.At(year, league);
}

// The year is tested as well as the park, because FactorsOf picks its fields by year and must not
// be called with one outside the table.
const records::ParkRecord* ParkOf(int park, int year) {
  const auto& parks = league::League().parks.ParkTable;
  if (park < 1 || park >= static_cast<int>(parks.size()) || year < pk::kFirstFactorYear || year > pk::kLastFactorYear)
    return nullptr;
  return &parks[static_cast<std::size_t>(park)];
}

formulas::ParkHitFactors FactorsOf(const records::ParkRecord& park, int year, int hand) {
  formulas::ParkHitFactors f;
  f.Hits = park.Get(pk::HitsFactor(hand, year));
  f.Doubles = park.Get(pk::DoublesFactor(hand, year));
  f.Triples = park.Get(pk::TriplesFactor(hand, year));
  f.HomeRuns = park.Get(pk::HomeRunsFactor(hand, year));
  return f;
}

formulas::LeagueRates RatesOf(const records::EraRecord& era) {
  formulas::LeagueRates r;
  r.Hits = era.Get(er::Hits);
  r.Doubles = era.Get(er::Doubles);
  r.Triples = era.Get(er::Triples);
  r.HomeRuns = era.Get(er::HomeRuns);
  r.Walks = era.Get(er::Walks);
  r.HitByPitch = era.Get(er::HitByPitch);
  r.SacrificeHits = era.Get(er::SacrificeHits);
  r.SacrificeFlies = era.Get(er::SacrificeFlies);
  r.StolenBases = era.Get(er::StolenBases);
  r.DoublePlays = era.Get(er::GroundedIntoDoublePlays);
  return r;
}

// A club's own park number is passed on as stored; ParkOf makes the range check.
int ClubPark(int teamNumber) {
  if (teamNumber < 1 || teamNumber > records::team::kLeagueTeams) return kNeutralPark;
  return league::League().teams.TeamTable[static_cast<std::size_t>(teamNumber)].Get(records::team::ParkNumber);
}

}  // namespace

std::array<std::string, 4> BattingPlusCells(const BattingPlusLine& l, const BattingNorms& n,
                                            const formulas::ParkHitFactors& left, const formulas::ParkHitFactors& right) {
  std::array<std::string, 4> cells{};
  // Returning here keeps every division below from a zero norm or zero at bats.
  if (l.atBats <= 0 || !(n.average > 0) || !(n.onBase > 0) || !(n.slugging > 0)) return cells;
  const double ab = static_cast<double>(l.atBats);
  const double s = static_cast<double>(l.atBatsVsLeft) / ab;
  const double fH = HalfFactor(left.Hits, right.Hits, s), f2 = HalfFactor(left.Doubles, right.Doubles, s);
  const double f3 = HalfFactor(left.Triples, right.Triples, s), fHR = HalfFactor(left.HomeRuns, right.HomeRuns, s);
  // Hits are divided by the park's factor: 150 hits at 1.05 count as 142.9, which in 500 at bats
  // is .286, and against a norm of .260 gives 110. Walks and hit batsmen are not adjusted.
  const double hits = static_cast<double>(l.hits) / fH;
  const double a = hits / ab;
  const double obDivisor = static_cast<double>(l.atBats + l.walks + l.hitByPitch + l.sacrificeFlies);
  const double o = obDivisor > 0 ? (hits + static_cast<double>(l.walks + l.hitByPitch)) / obDivisor : 0;
  const double sl = (static_cast<double>(l.doubles) / f2 + hits + 2 * static_cast<double>(l.triples) / f3 +
                     3 * static_cast<double>(l.homeRuns) / fHR) / ab;
  const double rO = o / n.onBase, rS = sl / n.slugging;
  // Each part is weighted by a power of its own ratio to the norm, with larger exponents below the
  // norm than above. A part exactly at the norm has weight 1, so an average batter gets 100.
  // On-base .400 against .320 is a ratio of 1.25, weight 1.18 and .472; with slugging at a norm of
  // .400 that makes .872 over .720, or 121.
  const double p = std::pow(rO, rO >= 1 ? kOnBaseAbove : kOnBaseBelow) * o + std::pow(rS, rS >= 1 ? kSluggingAbove : kSluggingBelow) * sl;
  const double ops = n.onBase + n.slugging;
  cells[0] = Plus(a / n.average * 100, n.average, "##0");
  cells[1] = Plus(o / n.onBase * 100, n.onBase, "##0");
  cells[2] = Plus(sl / n.slugging * 100, n.slugging, "##0");
  cells[3] = Plus(p / ops * 100, ops, "##0");
  return cells;
}

std::string EraPlusCell(std::int64_t earnedRuns, std::int64_t outs, double leagueEra, double parkNorm, double neutralNorm) {
  // A park outside the table has no run norm: its factor is then one half.
  // A league norm not yet worked out rates the pitcher 0.
  if (outs < 1 || leagueEra < 0 || parkNorm < 0 || !(neutralNorm > 0)) return "";
  // With 27 outs and 3 earned runs this is 3.00. A park with 1.1 times the neutral runs has factor
  // (1.1 ^ 1.2 + 1) / 2 = 1.06, which lowers it to 2.83, and a league figure of 4.00 then gives
  // 141. No earned runs give 999, as the division has no result there.
  const double era = static_cast<double>(earnedRuns) * 9 / (static_cast<double>(outs) / 3);
  const double factor = (std::pow(parkNorm / neutralNorm, kParkPower) + 1) / 2;
  const double adjusted = era / factor;
  return platform::Format(adjusted == 0 ? kMostPlus : leagueEra / adjusted * 100, "###0");
}

std::optional<double> ParkRunNormOf(int park, int year, int league) {
  const records::EraRecord* era = EraOf(year, league);
  const records::ParkRecord* p = ParkOf(park, year);
  if (!era || !p) return std::nullopt;
  const auto rates = RatesOf(*era);
  const double left = formulas::HandRunNorm(rates, FactorsOf(*p, year, 1));
  const double right = formulas::HandRunNorm(rates, FactorsOf(*p, year, 2));
  // The right-hand norm counts twice: 4.8 and 4.2 make (9.6 + 4.2) / 3 = 4.6. The result is empty
  // when the year, league or park is outside its table.
  return (2 * right + left) / 3;
}

int ReplayLeagueOf(int teamNumber) {
  // Clubs 41 to 80 and 141 to 180 are in league 2; every other number, a free agent's included,
  // falls to league 1. The result is used as an index into the replay norms.
  return (teamNumber >= 41 && teamNumber <= 80) || (teamNumber >= 141 && teamNumber <= 180) ? 2 : 1;
}

DisplayGrid BattingPlusGrid(const CardSource& s) {
  const auto& p = *s.record;
  DisplayGrid g;
  g.columns = {{"Batting+", 900}, {"  Avg+", 650}, {"    OB+", 650}, {" Slug+", 650}, {"  OPS+", 650}};
  const int year = p.Get(pl::Year);
  for (int set = 1; set <= 2; ++set) {
    auto& row = g.AddRow();
    row[0] = set == 1 ? "Real" : "Replay";
    // The row is added before this test, so a hidden or empty line still shows its label with
    // blank cells.
    if (set == 1 && s.hideRealStats) continue;
    const auto k = static_cast<std::size_t>(set);
    const formulas::LineCounts c = formulas::BothHandsOf(p.Batting(k), p.Batting(k + 3));
    // The line numbered by the set alone is the one against left-handers, and its at bats give the
    // share that weighs the park factors.
    const BattingPlusLine l{.atBats = c.AtBats, .atBatsVsLeft = p.Batting(k).Get(bl::AtBats), .hits = c.Hits,
                            .doubles = c.Doubles, .triples = c.Triples, .homeRuns = c.HomeRuns, .walks = c.Walks,
                            .hitByPitch = c.HitByPitch, .sacrificeFlies = c.SacrificeFlies};
    if (l.atBats + l.walks + l.hitByPitch <= 0) continue;
    const int team = p.Get(pl::TeamNumber);
    const int park = set == 1 ? p.Get(pl::HomePark) : ClubPark(team);
    const records::ParkRecord* parkRecord = ParkOf(park, year);
    BattingNorms norms;
    if (set == 1) {
      const records::EraRecord* era = EraOf(year, p.Get(pl::League));
      if (era) norms = {era->Get(er::BattingAverage), era->Get(er::OnBasePercentage), era->Get(er::SluggingPercentage)};
    }
    if (set == 2) {
      const auto& replay = ReplayNormsForCard();
      const auto league = static_cast<std::size_t>(ReplayLeagueOf(team));
      norms = {replay.average[league], replay.onBase[league], replay.slugging[league]};
    }
    // Replay norms are 0 until the opening page has summed them, so the replay batting cells stay
    // blank until then.
    if (!parkRecord || !(norms.average > 0) || !(norms.onBase > 0) || !(norms.slugging > 0)) continue;
    const auto cells = BattingPlusCells(l, norms, FactorsOf(*parkRecord, year, 1), FactorsOf(*parkRecord, year, 2));
    for (std::size_t c = 0; c < cells.size(); ++c) row[c + 1] = cells[c];
  }
  return g;
}

DisplayGrid PitchingPlusGrid(const CardSource& s) {
  const auto& p = *s.record;
  DisplayGrid g;
  g.columns = {{"Pitching+", 900}, {"   ERA+", 700}};
  const int year = p.Get(pl::Year);
  for (int set = 1; set <= 2; ++set) {
    auto& row = g.AddRow();
    row[0] = set == 1 ? "Real" : "Replay";
    if (set == 1 && s.hideRealStats) continue;
    const auto line = p.Pitching(set);
    if (line.Get(pt::OutsPitched) < 1) continue;
    const int team = p.Get(pl::TeamNumber);
    const int league = set == 1 ? p.Get(pl::League) : ReplayLeagueOf(team);
    const int park = set == 1 ? p.Get(pl::HomePark) : ClubPark(team);
    const auto neutral = ParkRunNormOf(kNeutralPark, year, league);
    // A missing park norm becomes 0 and still gives a rating, whereas a missing neutral norm
    // leaves the cell blank below.
    const auto parkNorm = ParkRunNormOf(park, year, league).value_or(0.0);
    double leagueEra = 0;
    if (set == 1) {
      if (const records::EraRecord* era = EraOf(year, league)) leagueEra = era->Get(er::EarnedRunAverage);
    } else {
      // Before the opening page's sums this is 0 and is passed on, unlike the batting norms, which
      // blank their row.
      leagueEra = ReplayNormsForCard().earnedRunAverage[static_cast<std::size_t>(league)];
    }
    if (!neutral) continue;
    row[1] = EraPlusCell(line.Get(pt::EarnedRuns), line.Get(pt::OutsPitched), leagueEra, parkNorm, *neutral);
  }
  return g;
}

}  // namespace halvar::rosters::card
