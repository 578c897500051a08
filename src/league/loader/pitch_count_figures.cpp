// The pitch-count figures of a loaded team: in-play rates and pitches per
// plate appearance against each hand, measured against the era of each
// player's season, with the pitcher's replay and complete-game checks and the
// workload cut of a pitcher who goes deep into games.
#include "league/loader/pitch_count_figures.h"

#include <array>

#include "formulas/lines.h"
#include "formulas/random.h"
#include "league/files/era.h"
#include "platform/state_reset.h"
#include "records/era_record.h"
#include "records/player_record.h"

namespace halvar::league {

namespace {

namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace er = records::era;

constexpr int kFirstPlayer = 1;
constexpr int kLastPlayer = 100;
constexpr int kModernYear = 2015;          // seasons from this one on see fewer pitches per batter
constexpr int kOutsideTableEraYear = 2009;  // the norms' season for a year the table does not hold
constexpr double kModernFactor = 0.95;
constexpr double kWalkWeight = 0.4;        // pull of the walk rate on the pitches seen
constexpr double kStrikeoutWeight = 0.3;   // pull of the strikeout rate
constexpr double kSpreadWeight = 0.3;      // the spread of a batter's figure beyond the norm
constexpr double kFewestPitches = 2.7;
constexpr double kDeepStarterInnings = 6;  // innings a game beyond which a pitcher's figures are cut
constexpr double kWorkloadCut = 0.05;
constexpr int kCompleteGameSample = 5;     // starts and complete games each check needs

PitchCountFiguresState gFigures;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// The counts of one batting line, or of two added up.
struct Counts : formulas::LineCounts {
  // The plate appearances plus one (once, for two lines as for one): never 0.
  double N() const { return AtBats + Walks + HitByPitch + SacrificeHits + SacrificeFlies + 1; }
  double InPlayRate() const { return (N() - Strikeouts - Walks - HitByPitch) / N(); }
};

// The era norms of a player's season: walks and strikeouts per 1000 at bats,
// the plate appearances they stand on, and the pitches per plate appearance.
struct EraNorm {
  double Walks = 0, Strikeouts = 0, X = 0, P0 = 0;
};

// The player's own season in the load's era league.
EraNorm NormOf(const records::PlayerRecord& p, int league) {
  const int year = p.Get(records::player::Year);
  // These norms read a year outside the table (an empty place's 0 too) as
  // 2009, not as the era look-up's general fallback season.
  const int eraYear = year < records::era::kFirstYear || year > records::era::kLastYear ? kOutsideTableEraYear : year;
  EraNorm norm;
  norm.Walks = EraRowWith(eraYear, league, er::Walks).Get(er::Walks);
  norm.Strikeouts = EraRowWith(eraYear, league, er::Strikeouts).Get(er::Strikeouts);
  norm.X = 1.1 * norm.Walks + 1018;
  const double inPlay = norm.X - norm.Strikeouts - 1.1 * norm.Walks;
  const double pitches = 3.3 * inPlay + 5.5 * norm.Walks + 4.8 * norm.Strikeouts;
  norm.P0 = pitches / norm.X + 0.1;
  // The stored year decides, also one the era look-up had to replace.
  if (year >= kModernYear) norm.P0 *= kModernFactor;
  return norm;
}

// Pitches per plate appearance of a line against the norm. A norm without
// walks or strikeouts (no row of the table holds them) leaves that rate's
// pull out, as for a player right at the norm.
double PitchesPerPA(const Counts& c, const EraNorm& norm) {
  double v = norm.P0;
  if (norm.Walks > 0) v += kWalkWeight * (c.Walks / c.N()) / (norm.Walks / norm.X) - kWalkWeight;
  if (norm.Strikeouts > 0) v += kStrikeoutWeight * (c.Strikeouts / c.N()) / (norm.Strikeouts / norm.X) - kStrikeoutWeight;
  return v + kSpreadWeight * (v - norm.P0);
}

Counts LineCounts(const records::PlayerRecord& p, bool batting, int split) {
  Counts c;
  if (split != 2) formulas::AddCounts(c, batting ? p.Batting(1) : p.PitchingAllowed(1));
  if (split != 1) formulas::AddCounts(c, batting ? p.Batting(4) : p.PitchingAllowed(4));
  return c;
}

// A pitcher whose replay outings run longer or shorter than his real ones.
double ReplayCheck(const records::PlayerRecord& p, double v) {
  const auto real = p.Pitching(1);
  const auto replay = p.Pitching(2);
  const int a = formulas::RandomNumber(5);
  const int b = formulas::RandomNumber(3);
  const int c = formulas::RandomNumber(5);
  const int d = formulas::RandomNumber(3);
  const double realGames = real.Get(pl::Games), replayGames = replay.Get(pl::Games);
  const double realFaced = real.Get(pl::BattersFaced), replayFaced = replay.Get(pl::BattersFaced);
  if (!(realGames > a && replayGames >= b && realFaced > c + 20 && replayFaced >= d + 20)) return v;
  const double ratio = (replayFaced / replayGames) / (realFaced / realGames);
  if (1 + 0.05 * formulas::RandomValue() < ratio) return v * 1.05;
  if (1 - 0.05 * formulas::RandomValue() > ratio) return v * 0.94;
  return v;
}

// A pitcher who finishes his starts more or less often than he really did.
double CompleteGameCheck(const records::PlayerRecord& p, double v) {
  const auto real = p.Pitching(1);
  const auto replay = p.Pitching(2);
  const double replayComplete = replay.Get(pl::CompleteGames), realComplete = real.Get(pl::CompleteGames);
  const double realStarts = real.Get(pl::GamesStarted), replayStarts = replay.Get(pl::GamesStarted);
  if (replayComplete < kCompleteGameSample || realComplete < kCompleteGameSample || realStarts < kCompleteGameSample ||
      replayStarts < kCompleteGameSample)
    return v;
  const double q = (replayComplete / replayStarts) / (realComplete / realStarts);
  if (q > 1.2) v *= 1.05;
  if (q > 1.1) v *= 1.05;
  if (q < 0.9) v *= 0.95;
  if (q < 0.8) v *= 0.95;
  return v;
}

// What the last place's figures left to finish a place whose record is the
// same: every figure but the one the replay check draws for is then the same.
struct LastFigures {
  const records::PlayerRecord* record = nullptr;
  int player = 0;
  std::array<double, 4> pitcherBeforeCut{};  // splits 1 and 2; split 3 before the replay check too
  double p0 = 0;
};

// Split 3 of the pitcher's pitches per batter from its figure before the
// replay check, then the workload cut of all three splits.
void FinishPitcherFigures(const records::PlayerRecord& p, int slot, int player, double v, double p0) {
  auto& f = gFigures;
  const auto cell = [&](PitchCountTable& table, int split) -> double& { return table[Z(split)][Z(slot)][Z(player)]; };
  v = ReplayCheck(p, v);
  if (0.8 * p0 > v) v = 0.8 * p0;
  if (1.2 * p0 < v) v = 1.2 * p0;
  v = CompleteGameCheck(p, v);
  if (v < kFewestPitches) v = kFewestPitches;
  cell(f.PitcherPitchesPerPA, 3) = v;
  // A pitcher who goes deep into his games throws fewer pitches a batter.
  const auto real = p.Pitching(1);
  const double inningsPerGame = real.Get(pl::OutsPitched) / 3.0 / (real.Get(pl::Games) + 0.1);
  if (inningsPerGame >= kDeepStarterInnings)
    for (int split = 1; split <= 3; ++split)
      cell(f.PitcherPitchesPerPA, split) -= (inningsPerGame - kDeepStarterInnings) * kWorkloadCut;
}

void SetPlayerFigures(int slot, int player, int league, LastFigures& last) {
  auto& f = gFigures;
  const records::PlayerRecord& p = TeamLoader().GamePlayers[Z(slot)][Z(player)];
  const auto cell = [&](PitchCountTable& table, int split) -> double& { return table[Z(split)][Z(slot)][Z(player)]; };
  // The empty places of a roster hold the same record one after another.
  if (last.record && last.record->bytes == p.bytes) {
    for (int split = 1; split <= 3; ++split) {
      for (PitchCountTable* table : {&f.BatterInPlayRate, &f.PitcherInPlayRate, &f.BatterPitchesPerPA})
        cell(*table, split) = (*table)[Z(split)][Z(slot)][Z(last.player)];
    }
    for (int split = 1; split <= 2; ++split) cell(f.PitcherPitchesPerPA, split) = last.pitcherBeforeCut[Z(split)];
    FinishPitcherFigures(p, slot, player, last.pitcherBeforeCut[3], last.p0);
    last.record = &p;
    last.player = player;
    return;
  }
  // Each split's counts summed once, for both of the figures made of them.
  std::array<Counts, 4> batting{}, pitching{};
  for (int split = 1; split <= 3; ++split) {
    batting[Z(split)] = LineCounts(p, true, split);
    pitching[Z(split)] = LineCounts(p, false, split);
  }
  for (int split = 1; split <= 3; ++split) {
    cell(f.BatterInPlayRate, split) = batting[Z(split)].InPlayRate();
    cell(f.PitcherInPlayRate, split) = pitching[Z(split)].InPlayRate();
  }
  const EraNorm norm = NormOf(p, league);
  for (int split = 1; split <= 3; ++split)
    cell(f.BatterPitchesPerPA, split) = PitchesPerPA(batting[Z(split)], norm);
  std::array<double, 4> beforeCut{};
  for (int split = 1; split <= 3; ++split) {
    double& rate = cell(f.PitcherInPlayRate, split);
    if (rate > 1) rate = 1;
    double v = PitchesPerPA(pitching[Z(split)], norm);
    if (split == 3) {
      beforeCut[3] = v;
      break;
    }
    v = CompleteGameCheck(p, v);
    if (v < kFewestPitches) v = kFewestPitches;
    cell(f.PitcherPitchesPerPA, split) = beforeCut[Z(split)] = v;
  }
  FinishPitcherFigures(p, slot, player, beforeCut[3], norm.P0);
  last = {&p, player, beforeCut, norm.P0};
}

}  // namespace

PitchCountFiguresState& PitchCountFigures() { return gFigures; }
void ResetPitchCountFigures() { platform::ResetInPlace(gFigures); }

void SetPitchCountData(int slot) {
  if (slot < 0 || slot >= kExtraSlots) return;
  int& league = gFigures.EraLookupLeague;
  if (league < 1 || league > 2) league = 1;
  LastFigures last;
  for (int player = kFirstPlayer; player <= kLastPlayer; ++player) SetPlayerFigures(slot, player, league, last);
}

namespace {
const platform::StateResetRegistrar kStateReset{"pitch-count figures", &ResetPitchCountFigures};
}  // namespace

}  // namespace halvar::league
