// Park factors: half the home parks' effect taken out of the players' values,
// the game park's full effect put in.
#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"

namespace halvar::engine {

namespace pk = records::park;
namespace lr = records::league_rules;
namespace tm = records::team;

namespace {

// The stored factor (100 neutral) of a park, season and batter's hand. A park,
// season or hand the tables do not hold, and a byte never filled in (0, which
// would wipe the value out), count as neutral.
double ParkFactor(const pk::HandYearTable& table, int park, int year, int hand) {
  if (park < 1 || park > league::kParkCount) return 100;
  if (year < pk::kFirstFactorYear || year > pk::kLastFactorYear) return 100;
  if (hand != 1 && hand != 2) return 100;
  const int stored = league::League().parks.ParkTable[static_cast<std::size_t>(park)].Get(table(hand, year));
  return stored == 0 ? 100 : stored;
}

}  // namespace

void ApplyParkFactors() {
  if (league::League().rules.LeagueRules.Get(lr::ParkEffect) != 1) return;
  FinderState& f = Finder();
  const int hand = TheGame().BatterHand;
  const int home = league::Game().SideTeamNumber[2];
  int gameYear = home >= 0 && home < tm::kTableTeams
                     ? league::League().teams.TeamTable[static_cast<std::size_t>(home)].Get(tm::Year)
                     : 0;
  // A projection league's players are a season behind their clubs.
  if (gameYear == f.PitcherYear + 1) gameYear = f.PitcherYear;
  if (f.BatterHomePark < 1) f.BatterHomePark = 1;
  if (f.PitcherHomePark < 1) f.PitcherHomePark = 1;
  const int gamePark = league::Game().ParkIndex;

  struct Item {
    double& value;
    const pk::HandYearTable& table;
    bool bounded;
  };
  const Item items[] = {{f.HitsPer1000, pk::HitsFactor, false},
                        {f.HomeRunsPer1000, pk::HomeRunsFactor, true},
                        {f.TriplesPer1000, pk::TriplesFactor, true},
                        {f.DoublesPer1000, pk::DoublesFactor, true}};
  for (const Item& item : items) {
    const double before = item.value;
    double v = item.value;
    v = v / ((ParkFactor(item.table, f.BatterHomePark, f.BatterYear, hand) + 100) / 200);
    v = v / ((ParkFactor(item.table, f.PitcherHomePark, f.PitcherYear, hand) + 100) / 200);
    v = ParkFactor(item.table, gamePark, gameYear, hand) / 100 * v;
    if (item.bounded) {
      if (v < 0.5 * before) v = 0.5 * before;
      if (v > 1.5 * before) v = 1.5 * before;
    }
    item.value = v;
  }
}

}  // namespace halvar::engine
