// The league's fielding totals kept current by each posted game: the replay
// season's figures already hold the game, so only the game's own values are
// added, never the season's again (which would count earlier games twice).
#include "season/posting/league_fielding.h"

#include "league/files/league_state.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;
namespace px = records::player_extra;
namespace fl = records::fielding_line;

namespace {

constexpr int kReplay = records::stat_set::kReplay;
constexpr int kGame = records::stat_set::kGame;

struct PositionFigures {
  long long putouts = 0, assists = 0, errors = 0, doublePlays = 0, greatPlays = 0, poorPlays = 0, outs = 0;
  long long creditedPlays = 0;
  long long catcherStolenBases = 0, catcherCaughtStealing = 0, catcherPlays = 0;  // with the catcher's figures only
  long long homeRunsRobbed = 0, outfieldAdvances = 0;                              // with an outfielder's only
};

PositionFigures Figures(const records::PlayerRecord& p, const records::PlayerExtraRecord& x, int pos, int set) {
  const auto f = p.Fielding(pos, set);
  const auto at = static_cast<std::size_t>(pos);
  const auto in = static_cast<std::size_t>(set);
  PositionFigures v{f.Get(fl::Putouts),    f.Get(fl::Assists),           f.Get(fl::Errors),           f.Get(fl::DoublePlays),
                    f.Get(fl::GreatPlays), x.Get(px::PoorPlays(at, in)), x.Get(px::DefenseCounts(at, in))};
  v.creditedPlays = x.Get(px::OffSpotPlays(at, in));
  if (pos == records::position::kCatcher) {
    v.catcherStolenBases = p.Get(records::player::CatcherStolenBases, in);
    v.catcherCaughtStealing = p.Get(records::player::CatcherCaughtStealing, in);
    v.catcherPlays = x.Get(px::CatcherFieldingPlays(in));
  }
  if (pos >= 7 && pos <= 9) {
    v.homeRunsRobbed = x.Get(px::HomeRunsRobbed(at, in));
    v.outfieldAdvances = x.Get(px::OutfieldAdvances(at, in));
  }
  return v;
}

void Add(league::PositionFieldingTotals& t, std::size_t pos, const PositionFigures& v) {
  t.LeaguePositionPutouts[pos] += v.putouts;
  t.LeaguePositionAssists[pos] += v.assists;
  t.LeaguePositionErrors[pos] += v.errors;
  t.LeaguePositionDoublePlays[pos] += v.doublePlays;
  t.LeaguePositionGreatPlays[pos] += v.greatPlays;
  t.LeaguePositionPoorPlays[pos] += v.poorPlays;
  t.LeaguePositionOuts[pos] += v.outs;
  t.LeaguePositionCreditedPlays[pos] += v.creditedPlays;
  t.LeagueCatcherStolenBases += v.catcherStolenBases;
  t.LeagueCatcherCaughtStealing += v.catcherCaughtStealing;
  t.LeagueCatcherPlays += v.catcherPlays;
  t.LeagueOutfieldHomeRunsRobbed[pos] += v.homeRunsRobbed;
  t.LeagueOutfieldAdvances[pos] += v.outfieldAdvances;
}

}  // namespace

void PostLeagueFieldingTotals(int side) {
  const int slot = side;
  auto& totals = league::League().teams.LeagueFieldingTotals;
  for (int place = 1; place <= kRosterPlaces; ++place) {
    if (!SlotPlayer(slot, place)) continue;
    const auto& p = Player(slot, place);
    const auto& x = ExtraAsIs(slot, place);
    for (int pos = 1; pos <= records::position::kFielding; ++pos) {
      const PositionFigures season = Figures(p, x, pos, kReplay);
      if (season.outs < 1) continue;  // not in the sum yet
      const PositionFigures game = Figures(p, x, pos, kGame);
      // His first outs at the position bring in the whole season there.
      const bool counted = season.outs - game.outs >= 1;
      Add(totals, static_cast<std::size_t>(pos), counted ? game : season);
    }
  }
}

}  // namespace halvar::season
