#include "draft/player_figures.h"

namespace halvar::draft {

namespace bl = records::batting_line;

namespace {

void Add(BothHands& s, records::ConstBattingLineView l) {
  s.AtBats += l.Get(bl::AtBats);
  s.Hits += l.Get(bl::Hits);
  s.Doubles += l.Get(bl::Doubles);
  s.Triples += l.Get(bl::Triples);
  s.HomeRuns += l.Get(bl::HomeRuns);
  s.Walks += l.Get(bl::Walks);
  s.Strikeouts += l.Get(bl::Strikeouts);
  s.RunsBattedIn += l.Get(bl::RunsBattedIn);
  s.HitByPitch += l.Get(bl::HitByPitch);
  s.SacrificeHits += l.Get(bl::SacrificeHits);
  s.SacrificeFlies += l.Get(bl::SacrificeFlies);
}

}  // namespace

BothHands RealBatting(const records::PlayerRecord& p) {
  BothHands s;
  Add(s, p.Batting(1));
  Add(s, p.Batting(4));
  return s;
}

BothHands PitchingAllowedIn(const records::PlayerRecord& p, int set) {
  BothHands s;
  Add(s, p.PitchingAllowed(static_cast<std::size_t>(set)));
  Add(s, p.PitchingAllowed(static_cast<std::size_t>(set + 3)));
  return s;
}
BothHands RealPitchingAllowed(const records::PlayerRecord& p) { return PitchingAllowedIn(p, 1); }

int FieldingGames(const records::PlayerRecord& p, int position) {
  return p.Fielding(position, 1).Get(records::fielding_line::Games);
}

int MostFieldingGamesPosition(const records::PlayerRecord& p) {
  int best = 0, games = 0;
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

}  // namespace halvar::draft
