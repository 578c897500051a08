// Services of other modules that the team load calls, each with the least
// behaviour the load relies on until its owner builds it in full: the historic
// team code and the power ratings. The split estimate and
// the home park lookup stand with the corrections (split_estimates.cpp,
// correction_home_parks.cpp).
#include <cmath>

#include "league/files/league_state.h"
#include "league/corrections/load_correction_data.h"
#include "league/loader/team_load_stages.h"
#include "league/files/team_slots.h"
#include "league/files/team_tables.h"
#include "platform/basic.h"
#include "records/stat_lines.h"

namespace halvar::league {

namespace {
namespace player = records::player;
using records::PlayerRecord;
}  // namespace

void ValidatePlayerRatings(PlayerRecord& p) {
  int year = p.Get(player::Year);
  int league = p.Get(player::League);
  if (year <= 0 || year > 2050 || league <= 0 || league > 2) {
    year = 2000;
    league = 1;
  }
  // A season the era table does not hold (before 1876) leaves the ratings alone.
  SetPowerRatings(p, EraSlugging(year, league));
}

}  // namespace halvar::league
