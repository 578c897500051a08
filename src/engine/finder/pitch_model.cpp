// The pitch model's set-up: the deciding-pitch chance of the match-up, the
// count factors and the base strike chance; with the model's shared reads.
#include <cmath>

#include "engine/finder/finder.h"
#include "engine/finder/pitch_model_inputs.h"
#include "engine/finder/setup.h"
#include "engine/finder/stages.h"
#include "engine/core/game_state.h"
#include "formulas/lines.h"
#include "formulas/random.h"
#include "engine/scoring/scoring.h"
#include "league/loader/daily_status.h"
#include "league/loader/pitch_count_figures.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace pitch_model {

namespace bl = records::batting_line;
namespace er = records::era;

EraRates EraRatesOf(int year, int league) {
  const records::EraRecord& row = MatchupEraRow(year, league);
  return EraRates{row.Get(er::Walks), row.Get(er::Strikeouts)};
}
EraRates BatterEra() { return EraRatesOf(Finder().BatterYear, Finder().BatterLeague); }
EraRates PitcherEra() { return EraRatesOf(Finder().PitcherYear, Finder().PitcherLeague); }
EraRates GameEra() { return EraRatesOf(Finder().GameEraYear, Finder().GameEraLeague); }
int GameEraRule() { return Finder().ActiveGameEra; }

const records::PlayerRecord& Batter() { return CurrentBatterRecord(); }
const records::PlayerRecord& Pitcher() { return CurrentPitcherRecord(); }
const records::PlayerRecord& SidePlayer(int slot, int player) { return MatchupPlayer(slot, player); }

// Hand 1 is left, and any other value reads as right. The callers here take set 1 as the real
// season and set 2 as the replayed one.
records::ConstBattingLineView BattingVsHand(const records::PlayerRecord& p, int set, int hand) {
  return hand == 1 ? p.BattingVsLeft(set) : p.BattingVsRight(set);
}
records::ConstBattingLineView AllowedVsHand(const records::PlayerRecord& p, int set, int hand) {
  return hand == 1 ? p.PitchingAllowedVsLeft(set) : p.PitchingAllowedVsRight(set);
}

SeasonFigures SeasonFiguresOf(double walks, double strikeouts) {
  // Weighs 3.3 pitches for a ball in play, 5.5 for a walk and 4.8 for a strikeout. The walk term
  // cancels out of inPlay, leaving 1018 minus the strikeouts. With 100 walks and 150 strikeouts, d
  // is 1128 and inPlay 868: about 3.67 pitches and a share of 0.77.
  const double d = 1.1 * walks + 1018;
  const double inPlay = d - strikeouts - 1.1 * walks;
  return SeasonFigures{(3.3 * inPlay + 5.5 * walks + 4.8 * strikeouts) / d, inPlay / d};
}

namespace {

// The same weights on a player's own counts. Hit batsmen get the 3.3 weight but are not in play,
// and the share divides by pa + 1. From 90 at-bats, 10 walks and 20 strikeouts come 3.82 pitches
// and 70 / 101, about 0.69.
SeasonFigures FiguresOfCounts(const formulas::LineCounts& c) {
  const double pa = c.AtBats + c.Walks + c.HitByPitch + c.SacrificeHits + c.SacrificeFlies;
  if (pa <= 0) return SeasonFigures{};
  const double inPlay = pa - c.Strikeouts - c.Walks - c.HitByPitch;
  return SeasonFigures{(3.3 * (pa - c.Strikeouts - c.Walks) + 5.5 * c.Walks + 4.8 * c.Strikeouts) / pa,
                       (inPlay > 0 ? inPlay : 0) / (pa + 1)};
}



// Checks the indexes before FigureOr casts them to unsigned, where a negative number would turn
// into a huge one. Split 0 is refused because hands start at 1.
bool InRange(int slot, int hand, int player) {
  return slot >= 0 && slot < league::kExtraSlots && hand >= 1 && hand < league::kPitchCountSplits && player >= 0 &&
         player < league::kStatusPlaces;
}

// Sums the lines against both hands (hand 3) or takes the one of a hand.
SeasonFigures FiguresByHand(const records::PlayerRecord& p, bool batting, int hand) {
  formulas::LineCounts c;
  for (int h : {1, 2}) {
    if (hand == 3 || hand == h)
      formulas::AddCounts(c, batting ? pitch_model::BattingVsHand(p, 1, h) : pitch_model::AllowedVsHand(p, 1, h));
  }
  return FiguresOfCounts(c);
}

// The team load's figure (by split = hand, slot, player), else the player's
// real line, else the season's.
double FigureOr(const league::PitchCountTable& table, bool batting, bool share, int slot, int hand, int player,
                double seasonFigure) {
  if (!InRange(slot, hand, player)) return seasonFigure;
  const double kept =
      table[static_cast<std::size_t>(hand)][static_cast<std::size_t>(slot)][static_cast<std::size_t>(player)];
  // A stored 0 counts as not filled, so the figure is worked out from the player's real line
  // instead.
  if (kept > 0) return kept;
  const SeasonFigures own = FiguresByHand(pitch_model::SidePlayer(slot, player), batting, hand);
  const double figure = share ? own.InPlayShare : own.PitchesPerPA;
  return figure > 0 ? figure : seasonFigure;
}

}  // namespace

}  // namespace pitch_model

namespace pitch_model {

// The batter is looked up by the pitcher's hand and the pitcher by the batter's hand, so both
// figures belong to this match-up.
double BatterPitchesPerPAFigure(double seasonFigure) {
  const GameState& g = TheGame();
  return FigureOr(league::PitchCountFigures().BatterPitchesPerPA, true, false, g.BattingSide, g.PitcherHand, g.CurrentBatter,
                  seasonFigure);
}
double PitcherPitchesPerPAFigure(double seasonFigure) {
  const GameState& g = TheGame();
  return FigureOr(league::PitchCountFigures().PitcherPitchesPerPA, false, false, g.FieldingSide, g.BatterHand, g.CurrentPitcher,
                  seasonFigure);
}
double BatterInPlayShareFigure(double seasonFigure) {
  const GameState& g = TheGame();
  return FigureOr(league::PitchCountFigures().BatterInPlayRate, true, true, g.BattingSide, g.PitcherHand, g.CurrentBatter,
                  seasonFigure);
}
double PitcherInPlayShareFigure(double seasonFigure) {
  const GameState& g = TheGame();
  return FigureOr(league::PitchCountFigures().PitcherInPlayRate, false, true, g.FieldingSide, g.BatterHand, g.CurrentPitcher,
                  seasonFigure);
}
// Passing 0 as the season's figure turns off the last fallback, so a positive answer means the
// figure came from the table or from the player's own line.
bool BothInPlaySharesKnown() { return BatterInPlayShareFigure(0) > 0 && PitcherInPlayShareFigure(0) > 0; }


namespace {
int DailyValue(const league::DailyLongTable& table, int side, int player) {
  if (side < 0 || side >= league::kExtraSlots || player < 0 || player >= league::kStatusPlaces) return 0;
  return table[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)];
}
}  // namespace

int PitcherDailyForm() {
  return DailyValue(league::DailyStatus().DailyForm, TheGame().FieldingSide, TheGame().CurrentPitcher);
}
int PitcherGameEPC() {
  return DailyValue(league::DailyStatus().GameEPC, TheGame().FieldingSide, TheGame().CurrentPitcher);
}
int PitcherPitchesThrown() {
  const GameState& g = TheGame();
  if (g.FieldingSide < 1 || g.FieldingSide > kSides || g.CurrentPitcher < 0 || g.CurrentPitcher > kLineupPlayers)
    return 0;
  return g.PitchesThrown[static_cast<std::size_t>(g.FieldingSide)][static_cast<std::size_t>(g.CurrentPitcher)];
}
int PitcherColdness() {
  const int side = TheGame().FieldingSide;
  if (side < 1 || side > kSides) return 0;
  return Finder().NewPitcherColdness[static_cast<std::size_t>(side)];
}
bool PitcherEpcEstimated() {
  return DailyValue(league::DailyStatus().EpcEstimated, TheGame().FieldingSide, TheGame().CurrentPitcher) == 1;
}
bool PlayerPlayingHurt(int side, int player) {
  if (side < 1 || side > kSides || player < 0 || player > kLineupPlayers) return false;
  const std::string& mark =
      TheGame().PlayingHurt[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)];
  return mark == "1" || mark == "Y";
}

int ClubYear(int side) {
  const auto& numbers = league::Game().SideTeamNumber;
  if (side < 0 || static_cast<std::size_t>(side) >= numbers.size()) return 0;
  const int club = numbers[static_cast<std::size_t>(side)];
  const auto& table = league::League().teams.TeamTable;
  if (club < 0 || static_cast<std::size_t>(club) >= table.size()) return 0;
  return table[static_cast<std::size_t>(club)].Get(records::team::Year);
}

std::string GameWindText() { return WindWords(); }

}  // namespace pitch_model

namespace pm = pitch_model;
namespace bl = records::batting_line;

void SetDecidingPitchChance() {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  const pm::SeasonFigures b = pm::SeasonFiguresOf(pitch_model::BatterEra());
  const pm::SeasonFigures p = pm::SeasonFiguresOf(pitch_model::PitcherEra());
  pm::SeasonFigures game;
  // A rule of 0 or less averages the batter's and the pitcher's seasons, 1 takes fixed figures,
  // and a higher one reads the row of the game's own era.
  const int era = pitch_model::GameEraRule();
  if (era <= 0) {
    game = {(b.PitchesPerPA + p.PitchesPerPA) / 2, (b.InPlayShare + p.InPlayShare) / 2};
  } else if (era == 1) {
    game = {3.72, 0.73};
  } else {
    game = pm::SeasonFiguresOf(pitch_model::GameEra());
  }
  // Kept for DecidePitch, which measures the players against these season shares and falls back on
  // the era's pitches when the match-up's figure is unusable.
  f.BatterSeasonInPlayShare = b.InPlayShare;
  f.PitcherSeasonInPlayShare = p.InPlayShare;
  f.EraPitchesPerPA = game.PitchesPerPA;
  f.GameInPlayShare = game.InPlayShare;

  // Each player counts by how far he stands from his own season, carried over to the game's era: a
  // batter at 4.0 in a season of 3.8, facing a typical pitcher in an era of 3.72, gives 4.0 / 3.8
  // * 3.72, about 3.92.
  f.ExpectedPitchesPerPA = pm::RatioOr1(pm::BatterPitchesPerPAFigure(b.PitchesPerPA), b.PitchesPerPA) *
                           game.PitchesPerPA *
                           pm::RatioOr1(pm::PitcherPitchesPerPAFigure(p.PitchesPerPA), p.PitchesPerPA);

  double chance = pm::RatioOr1(pm::BatterInPlayShareFigure(b.InPlayShare), b.InPlayShare) * game.InPlayShare *
                  pm::RatioOr1(pm::PitcherInPlayShareFigure(p.InPlayShare), p.InPlayShare);
  // The era's share enters a second time, measured against 0.734, which widens the gap between
  // eras. For two typical players at 0.73 the chance becomes 0.726 and, after the 1.03, about
  // 0.748.
  chance = game.InPlayShare / 0.734 * chance;
  chance *= 1.03;

  const records::PlayerRecord& batter = pitch_model::Batter();
  const records::PlayerRecord& pitcher = pitch_model::Pitcher();

  // Hitters who are often walked on purpose see fewer pitches to hit.
  if (f.ChancesOnly != FinderCall::ChancesOnly) {
    const auto real = pitch_model::BattingVsHand(batter, 1, g.PitcherHand);
    const double walks = real.Get(bl::Walks);
    const double intentional = real.Get(bl::IntentionalWalks);
    if (intentional >= 1 && walks >= 10) {
      const double q = intentional / walks;
      // The first threshold runs from 0.1 to 0.2, the second from 0.01 to 0.04. With 10 of 40
      // walks intentional, q is 0.25 and the chance rises by 0.04; with 2 of 40, q is 0.05, above
      // the whole second range, and nothing changes.
      const double t = static_cast<float>(formulas::RandomValue()) * 0.1 + 0.1;
      if (t < q) {
        chance += 0.04;
      } else {
        const double t2 = static_cast<float>(formulas::RandomValue()) * 0.03 + 0.01;
        if (t2 > q) chance -= 0.02;
      }
    }
  }

  // A replayed season drifting from the real in-play share is steered back.
  const auto batterReplay = pitch_model::BattingVsHand(batter, 2, g.PitcherHand);
  const auto pitcherReplay = pitch_model::AllowedVsHand(pitcher, 2, g.BatterHand);
  // Small replay samples are left alone. The known-shares test must come first, because the calls
  // further down pass 0 as the fallback and a drift would otherwise be measured against 0.
  if (f.RealPlayStarted == 1 && batterReplay.Get(bl::AtBats) > 25 && pitcherReplay.Get(bl::AtBats) > 25 &&
      pm::BothInPlaySharesKnown()) {
    auto drift = [](records::ConstBattingLineView line, double share) {
      // The extra 1 keeps n above zero. A replayed share of 0.72 against a real 0.70 is 0.02 too
      // high and takes 0.03 off; a gap within 0.001 changes nothing.
      const double n = line.Get(bl::AtBats) + line.Get(bl::Walks) + line.Get(bl::HitByPitch) +
                       line.Get(bl::SacrificeHits) + line.Get(bl::SacrificeFlies) + 1;
      const double s = (n - line.Get(bl::Strikeouts) - line.Get(bl::Walks) - line.Get(bl::HitByPitch)) / n;
      const double d = s - share;
      if (d > 0.01) return -0.03;
      if (d > 0.001) return -0.01;
      if (d < -0.01) return 0.03;
      if (d < -0.001) return 0.01;
      return 0.0;
    };
    chance += drift(batterReplay, pm::BatterInPlayShareFigure(0));
    chance += drift(pitcherReplay, pm::PitcherInPlayShareFigure(0));
  }
  // This is still a chance for the whole plate appearance. SetCountFactorsAndStrikeChance scales
  // it for the count, and DecidePitch turns it into the chance of one pitch.
  f.DecidingPitchChance = chance;
}

namespace {

struct CountFactors {
  int balls;
  int strikes;
  double deciding;
  double hits;
};

// One row for each count from 0-0 to 3-2. At 3-0 few pitches decide the plate appearance (0.15),
// but those that do carry the highest hit factor (1.25). A count outside the table leaves
// everything unscaled.
constexpr CountFactors kCountFactors[] = {
    {0, 0, 0.4, 1.02},  {0, 1, 0.7, 0.98}, {0, 2, 0.75, 0.94}, {1, 0, 0.68, 1.03},
    {1, 1, 0.9, 1.0},   {1, 2, 1.07, 0.9}, {2, 0, 0.6, 1.11},  {2, 1, 1.0, 1.04},
    {2, 2, 1.12, 0.97}, {3, 0, 0.15, 1.25}, {3, 1, 1.21, 1.15}, {3, 2, 1.37, 1.03},
};

}  // namespace

// Must follow SetDecidingPitchChance and run once per call: it multiplies the stored chance and
// the hit rates in place, so a second run would apply the count twice.
void SetCountFactorsAndStrikeChance() {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  // The count is matched as two numbers: no text is built on every pitch.
  for (const CountFactors& c : kCountFactors) {
    if (g.Balls == c.balls && g.Strikes == c.strikes) {
      f.DecidingPitchChance *= c.deciding;
      f.HitsPer1000 *= c.hits;
      f.HomeRunsPer1000 *= c.hits;
      f.DoublesPer1000 *= c.hits;
      f.TriplesPer1000 *= c.hits;
      break;
    }
  }

  const auto batterReal = pitch_model::BattingVsHand(pitch_model::Batter(), 1, g.PitcherHand);
  const auto pitcherReal = pitch_model::AllowedVsHand(pitch_model::Pitcher(), 1, g.BatterHand);
  const pitch_model::EraRates be = pitch_model::BatterEra();
  const pitch_model::EraRates pe = pitch_model::PitcherEra();
  // The 1 added to the walks keeps the ratio finite for a player without any: 100 strikeouts and
  // 49 walks give 2.0. DecidePitch and TwoStrikeFoulPercent read all four ratios from the finder
  // state.
  f.BatterStrikeoutWalkRatio = batterReal.Get(bl::Strikeouts) / (batterReal.Get(bl::Walks) + 1.0);
  f.PitcherStrikeoutWalkRatio = pitcherReal.Get(bl::Strikeouts) / (pitcherReal.Get(bl::Walks) + 1.0);
  f.BatterEraStrikeoutWalkRatio = be.Strikeouts / (be.Walks + 1);
  f.PitcherEraStrikeoutWalkRatio = pe.Strikeouts / (pe.Walks + 1);

  // The strikeout level follows the same era rule as the in-play share and picks a base between
  // 0.49 and 0.53; the fixed 185 lands on 0.52.
  double level = 0;
  const int era = pitch_model::GameEraRule();
  if (era <= 0) {
    level = (be.Strikeouts + pe.Strikeouts) / 2;
  } else if (era == 1) {
    level = 185;
  } else {
    level = pitch_model::GameEra().Strikeouts;
  }
  double base = 0.53;
  if (level < 100) {
    base = 0.49;
  } else if (level <= 140) {
    base = 0.50;
  } else if (level <= 170) {
    base = 0.51;
  } else if (level <= 200) {
    base = 0.52;
  }
  double chance = base;
  // A ratio equal to the season's adds 0.07 and loses it again, so only the deviation counts: 1.5
  // times the season's ratio adds 0.035. Nothing is clamped here; StrikeChanceOfPitcher does that
  // after its own factors.
  chance = pm::RatioOr1(f.BatterStrikeoutWalkRatio, f.BatterEraStrikeoutWalkRatio) * 0.07 + chance - 0.07;
  chance = pm::RatioOr1(f.PitcherStrikeoutWalkRatio, f.PitcherEraStrikeoutWalkRatio) * 0.07 + chance - 0.07;
  f.PitchStrikeChance = chance;
}

}  // namespace halvar::engine
