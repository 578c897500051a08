// Defence adjustments on the hits value: the club's usual defence, the fielders
// now on the field, the league mix of recent seasons and unrated fielders.
#include <algorithm>
#include <array>
#include <string>

#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/finder/values_inputs.h"
#include "engine/pitch/club_summary.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine {

namespace pr = records::player;
namespace tm = records::team;
namespace fl = records::fielding_line;
namespace be = records::batting_extras;

namespace {

// The weighted sum of a defence rated 5.5775 throughout: the neutral point.
constexpr double kReferenceSum = 557.75;
// Hits per 1000 added for a fielder with no rating at his position.
constexpr std::array<int, 10> kUnratedPenalty = {0, 3, 3, 4, 8, 6, 15, 3, 7, 3};

using HurtMarks = std::array<std::string, kLineupPlayers + 1>;  // one side's marks

bool PlayingHurt(const HurtMarks& marks, int player) {
  if (player < 0 || player > kLineupPlayers) return false;
  const std::string& mark = marks[static_cast<std::size_t>(player)];
  // Nearly every mark is empty, which reads as 0: no number to parse.
  return !mark.empty() && platform::Val(mark) == 1;
}

bool PlayingHurt(int side, int player) {
  return PlayingHurt(TheGame().PlayingHurt[static_cast<std::size_t>(side)], player);
}

// The club's usual defence: its players' ratings weighted by the games they
// really played at each position. In play the game's kept sums by place are
// used; only the playing-hurt marks are read each pitch.
double UsualDefence(int side) {
  if (const SideSummary* summary = ClubSummary(side)) {
    long long b = 0;
    const HurtMarks& marks = TheGame().PlayingHurt[static_cast<std::size_t>(side)];
    for (int k = 0; k < summary->defencePlaceCount; ++k) {
      const DefencePlace& d = summary->defencePlaces[static_cast<std::size_t>(k)];
      b += PlayingHurt(marks, d.place) ? d.ratedHurt : d.rated;
    }
    return static_cast<double>(b) / (summary->usualDefenceGames + 1) * 9;
  }
  const int club = league::Game().SideTeamNumber[static_cast<std::size_t>(side)];
  double a = 0;
  long long b = 0;
  // The side's slot looked up once: this runs on every pitch over the whole roster.
  const auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)];
  for (int i = 1; i <= 100; ++i) {
    const records::PlayerRecord& player = players[static_cast<std::size_t>(i)];
    if (player.Get(pr::TeamNumber) != club) continue;
    double games = 0;
    for (int p = 2; p <= 9; ++p) games += player.Fielding(p, 1).Get(fl::Games);
    if (games < 1) games = 1;
    const double seasonGames = player.BattingExtra(1).Get(be::Games);
    // His mark is read as a number once, not once for every position he played.
    const bool hurt = PlayingHurt(side, i);
    for (int p = 2; p <= 9; ++p) {
      const int atPosition = player.Fielding(p, 1).Get(fl::Games);
      if (atPosition < 1) continue;
      const double w = atPosition / games * seasonGames;
      a += w;
      double n = platform::RoundHalfEven(w);
      if (hurt) n = platform::RoundHalfEven(n * 0.75);
      b += static_cast<long long>(league::RangeRatingOf(p, side, i)) * kDefenceWeight[static_cast<std::size_t>(p)] *
           static_cast<long long>(n);
    }
  }
  return static_cast<double>(b) / (a + 1) * 9;
}

int LeagueMixAdded(int activeTeams) {
  if (activeTeams >= 1 && activeTeams <= 8) return 13;
  if (activeTeams >= 9 && activeTeams <= 12) return 11;
  if (activeTeams >= 13 && activeTeams <= 16) return 9;
  if (activeTeams >= 17 && activeTeams <= 20) return 7;
  if (activeTeams >= 21 && activeTeams <= 24) return 5;
  if (activeTeams >= 25 && activeTeams <= 28) return 3;
  return 0;
}

}  // namespace

void ApplyDefenceAdjustments() {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  const int side = g.FieldingSide;
  if (side < 1 || side > kSides) return;
  const auto& fielders = g.FieldersByPosition[static_cast<std::size_t>(side)];

  if (f.FieldingTeamKind == "PRO") f.HitsPer1000 -= 0.1 * (kReferenceSum - UsualDefence(side));

  double onField = 0;
  for (int p = 1; p <= 9; ++p)
    onField += league::RangeRatingOf(p, side, fielders[static_cast<std::size_t>(p)]) *
               kDefenceWeight[static_cast<std::size_t>(p)];
  f.HitsPer1000 += 0.1 * (kReferenceSum - onField);

  // Leagues of recent seasons: a lineup and defence drawn from one league
  // plays differently from a mix. Only a draft club of such a season asks,
  // so the nine pairs of records are read only then.
  if (league::League().teams.TeamTable[1].Get(tm::Year) >= 1990 && f.FieldingTeamKind == "DRAFT") {
    const int pitcherLeague = values::Pitcher().Get(pr::League);
    bool same = true;
    const auto& order = g.BattingOrder[static_cast<std::size_t>(g.BattingSide)];
    for (int k = 1; k <= 9; ++k) {
      if (values::SidePlayer(g.BattingSide, order[static_cast<std::size_t>(k)]).Get(pr::League) != pitcherLeague)
        same = false;
      if (values::SidePlayer(side, fielders[static_cast<std::size_t>(k)]).Get(pr::League) != pitcherLeague)
        same = false;
    }
    // The game counts at least 8 active clubs.
    const int active = std::max(8, league::League().teams.ActiveTeamCount);
    if (active <= 12 && same) f.HitsPer1000 -= 12;
    if (!same) f.HitsPer1000 += 3 + LeagueMixAdded(active);
  }

  for (int p = 1; p <= 9; ++p)
    if (league::RangeRatingOf(p, side, fielders[static_cast<std::size_t>(p)]) == 0)
      f.HitsPer1000 += kUnratedPenalty[static_cast<std::size_t>(p)];
}

}  // namespace halvar::engine
