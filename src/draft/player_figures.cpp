/*
 * Adds up and picks out counts from one player record without changing it. In the batting lines
 * and the lines allowed, a set's second hand lies three places after its first, and the sums here
 * rely on that spacing. Counts are read afresh at each call; nothing is kept between calls.
 */
#include "draft/player_figures.h"

#include "formulas/text.h"

namespace halvar::draft {

namespace bl = records::batting_line;

BothHands RealBatting(const records::PlayerRecord& p) { return formulas::BothHandsOf(p.Batting(1), p.Batting(4)); }

BothHands PitchingAllowedIn(const records::PlayerRecord& p, int set) {
  return formulas::BothHandsOf(p.PitchingAllowed(static_cast<std::size_t>(set)),
                               p.PitchingAllowed(static_cast<std::size_t>(set + 3)));
}
BothHands RealPitchingAllowed(const records::PlayerRecord& p) { return PitchingAllowedIn(p, 1); }

int FieldingGames(const records::PlayerRecord& p, int position) {
  return p.Fielding(position, 1).Get(records::fielding_line::Games);
}

int MostFieldingGamesPosition(const records::PlayerRecord& p) {
  int best = 0, games = 0;
  // Only a larger count replaces the best, so 40 games at both 4 and 6 give 4.
  for (int q = 1; q <= 9; ++q)
    if (FieldingGames(p, q) > games) {
      games = FieldingGames(p, q);
      best = q;
    }
  return best;
}

int RealPlateAppearances(const records::PlayerRecord& p) {
  const auto t = p.RealBattingTotals();
  return t.Get(bl::AtBats) + t.Get(bl::Walks) + t.Get(bl::HitByPitch) + t.Get(bl::SacrificeHits) +
         t.Get(bl::SacrificeFlies);
}

int RealOuts(const records::PlayerRecord& p) { return p.Pitching(1).Get(records::pitching_line::OutsPitched); }
// Dividing by 3.0 keeps the thirds: 200 outs are about 66.67 innings.
double RealInnings(const records::PlayerRecord& p) { return RealOuts(p) / 3.0; }
int RealPitchingGames(const records::PlayerRecord& p) { return p.Pitching(1).Get(records::pitching_line::Games); }
int RealGamesStarted(const records::PlayerRecord& p) {
  return p.Pitching(1).Get(records::pitching_line::GamesStarted);
}
int RealBattingGames(const records::PlayerRecord& p) { return p.BattingExtra(1).Get(records::batting_extras::Games); }

bool AtBatsNotNegative(const records::PlayerRecord& p) {
  for (std::size_t k : {1u, 4u})
    if (p.Batting(k).Get(bl::AtBats) < 0 || p.PitchingAllowed(k).Get(bl::AtBats) < 0) return false;
  return true;
}

double EarnedRunAverage(const records::PlayerRecord& p, int set) {
  const auto line = p.Pitching(set);
  const int outs = line.Get(records::pitching_line::OutsPitched);
  if (outs < 1) return 0;
  // 60 earned runs in 540 outs are 9.0 * 60 / 180, or 3.00.
  return formulas::RoundForDisplay(9.0 * line.Get(records::pitching_line::EarnedRuns) / (outs / 3.0), 2);
}

}  // namespace halvar::draft
