// The power ratings the team load gives every player it reads. The split
// estimate and the home park lookup stand with the corrections
// (split_estimates.cpp, correction_home_parks.cpp).
#include "league/loader/team_load_stages.h"
#include "league/ratings/batting.h"
#include "records/player_record.h"

namespace halvar::league {

// The power ratings follow the real slugging at every load, by the default
// ratings' one formula.
void ValidatePlayerRatings(records::PlayerRecord& p) { RatePlayerPower(p); }

}  // namespace halvar::league
