/*
 * Works out the rows the playoff page ranks from the playoff records in memory. BuildPlayoffGrids
 * takes the clubs' games from the manager table, makes the batting and pitching rows from them,
 * and then has the kept club totals summed again. Only after that does the caller's hook reload
 * the manager table, so the player rows rest on the counts from before the reload and the club
 * rows on those after it. The club pass fills two results together: the row to rank and the totals
 * the page prints.
 */
#include "opening/playoff_grids.h"

#include <algorithm>

#include "platform/basic.h"
#include "season/box/playoff_totals.h"

namespace halvar::opening {

namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace team = records::team;
namespace mg = records::manager;
using records::PlayerRecord;
using records::PlayoffStatsRecord;

// The test is inclusive: a player whose Year is 1875 gets no row, and 1876 is the first that
// passes.
constexpr int kFirstSeason = 1875;
// A batting or pitching games count of 250 or more drops the player from both tables; 249 still
// passes.
constexpr int kMostGames = 250;
constexpr int kMostPlayoffGames = 100;
// Used only to look up a season's games: 2051 is looked up as 2014, while 2050 goes through as it
// is.
constexpr int kMissingYear = 2050, kMissingYearAs = 2014;
constexpr double kPlateAppearancesPerGame = 3.1;
// One inning for each game of the base or of the club.
constexpr double kOutsPerGame = 3;
constexpr double kMostSlugging = 99;

// A negative index turns into a huge one, so the size checks made through this refuse it along
// with those past the end.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The empty record is static so that the reference returned for a missing entry stays valid after
// the call.
const PlayoffStatsRecord& PlayoffOf(const PlayoffGridInput& in, int p) {
  static const PlayoffStatsRecord kEmpty{};
  return At(p) < in.playoff.size() ? in.playoff[At(p)] : kEmpty;
}

// Adds the two hands. The first is widened before the addition, so the sum is not made in int.
template <class F>
long long Both(const PlayoffStatsRecord& r, F field) {
  return static_cast<long long>(r.Batting(1).Get(field)) + r.Batting(2).Get(field);
}
template <class F>
long long BothAllowed(const PlayoffStatsRecord& r, F field) {
  return static_cast<long long>(r.PitchingAllowed(1).Get(field)) + r.PitchingAllowed(2).Get(field);
}

// Fills what both kinds of row share. The values, the rated marks and the qualified flag are left
// to the caller.
GridRow RowBase(const PlayoffStatsRecord& r, int p, int club, int games) {
  GridRow row;
  row.player = p;
  row.team = club;
  row.teamGames = games;
  row.battingGames = r.BattingExtra().Get(be::Games);
  row.pitchingGames = r.Pitching().Get(pl::Games);
  return row;
}

// `base` is the rate base: the games the rate columns need a batter to have played.
GridRow BatterRow(const PlayoffStatsRecord& r, int p, int club, int games, int base) {
  GridRow row = RowBase(r, p, club, games);
  const long long ab = Both(r, bl::AtBats), h = Both(r, bl::Hits), d = Both(r, bl::Doubles), tr = Both(r, bl::Triples),
                  hr = Both(r, bl::HomeRuns), bb = Both(r, bl::Walks), hbp = Both(r, bl::HitByPitch),
                  sh = Both(r, bl::SacrificeHits), sf = Both(r, bl::SacrificeFlies);
  const auto extra = r.BattingExtra();
  // The floor for the rate columns goes by the base, not by the club's playoff games. A base of
  // 162 games asks for 502.2 at-bats.
  const double needed = kPlateAppearancesPerGame * base;
  // A hit of any kind is already in h once, so a double adds one more base, a triple two and a
  // home run three: 10 hits with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17.
  const double tb = static_cast<double>(h + d + 2 * tr + 3 * hr);
  // Sacrifice hits stay out of the on-base divisor, though they count as plate appearances for
  // qualifying below.
  const double obd = static_cast<double>(ab + bb + hbp + sf);
  auto& v = row.value;
  v[kBatAverage] = ab > 0 ? static_cast<double>(h) / static_cast<double>(ab) : 0;
  v[kBatDoubles] = static_cast<double>(d);
  v[kBatTriples] = static_cast<double>(tr);
  v[kBatHomeRuns] = static_cast<double>(hr);
  v[kBatRunsBattedIn] = static_cast<double>(Both(r, bl::RunsBattedIn));
  v[kBatRuns] = extra.Get(be::Runs);
  v[kBatStolenBases] = extra.Get(be::StolenBases);
  v[kBatWalks] = static_cast<double>(bb);
  const double onBase = obd > 0 ? static_cast<double>(h + bb + hbp) / obd : 0;
  const double slugging = ab > 0 ? std::min(tb / static_cast<double>(ab), kMostSlugging) : 0;
  if (static_cast<double>(ab) >= needed) {
    v[kBatOnBase] = onBase;
    v[kBatSlugging] = slugging;
  }
  // OPS needs more at-bats than the floor, where the two columns above need only reach it: with a
  // base of 10 the floor is 31, and exactly 31 at-bats leave OPS unset.
  if (static_cast<double>(ab) > needed) v[kBatOps] = onBase + (ab > 0 ? tb / static_cast<double>(ab) : 0);
  v[kBatHitByPitch] = static_cast<double>(hbp);
  v[kBatSacrificeHits] = static_cast<double>(sh);
  v[kBatCaughtStealing] = extra.Get(be::CaughtStealing);
  v[kBatDoublePlays] = extra.Get(be::GroundedIntoDoublePlays);
  v[kBatGrandSlams] = extra.Get(be::GrandSlams);
  row.rated[kBatAverage] = row.rated[kBatOnBase] = row.rated[kBatSlugging] = row.rated[kBatOps] = true;
  // Qualifying goes by the club's playoff games: 5 games ask for 15.5, so 16 plate appearances are
  // enough. With 0 games everyone qualifies.
  row.qualified = static_cast<double>(ab + bb + sh + sf + hbp) >= kPlateAppearancesPerGame * games;
  v[kBatQualified] = row.qualified ? 1 : 0;
  return row;
}

// As for batters, `base` sets the floor of the rate columns and `games` decides who qualifies.
GridRow PitcherRow(const PlayoffStatsRecord& r, int p, int club, int games, int base) {
  GridRow row = RowBase(r, p, club, games);
  const auto line = r.Pitching();
  const double outs = line.Get(pl::OutsPitched);
  const long long ab = BothAllowed(r, bl::AtBats), h = BothAllowed(r, bl::Hits), bb = BothAllowed(r, bl::Walks);
  auto& v = row.value;
  if (outs > 0) {
    // Kept as earned runs per out, which orders pitchers as the ERA does. 4 earned runs in 18 outs
    // are stored as 0.222; the page works out the 6.00 it prints from the record.
    v[kPitEra] = line.Get(pl::EarnedRuns) / outs;
    row.rated[kPitEra] = true;
  }
  v[kPitWins] = line.Get(pl::Wins);
  v[kPitSaves] = line.Get(pl::Saves);
  v[kPitStrikeouts] = static_cast<double>(BothAllowed(r, bl::Strikeouts));
  if (ab >= 1 && outs >= kOutsPerGame * base) {
    v[kPitOpponentAverage] = static_cast<double>(h) / static_cast<double>(ab);
    row.rated[kPitOpponentAverage] = true;
  }
  // The base can be 0, which makes the floor 0 too, so the test for outs is what prevents a
  // division by zero.
  if (outs > 0 && outs >= kOutsPerGame * base) {
    // Outs become innings here: 5 walks and 7 hits in 30 outs give 12 / 10 = 1.2.
    v[kPitWhip] = static_cast<double>(bb + h) / (outs / 3);
    row.rated[kPitWhip] = true;
  }
  v[kPitLosses] = line.Get(pl::Losses);
  v[kPitWalks] = static_cast<double>(bb);
  v[kPitCompleteGames] = line.Get(pl::CompleteGames);
  v[kPitHomeRuns] = static_cast<double>(BothAllowed(r, bl::HomeRuns));
  v[kPitWildPitches] = line.Get(pl::WildPitches);
  v[kPitGamesStarted] = line.Get(pl::GamesStarted);
  row.qualified = outs >= kOutsPerGame * games;
  v[kPitQualified] = row.qualified ? 1 : 0;
  return row;
}

// A club's kept playoff row read in the page's terms, both hands added.
void ReadClub(PlayoffClubTotals& t, const records::TeamRecord& row) {
  namespace tb = records::team_batting;
  namespace tp = records::team_pitching;
  namespace tf = records::team_fielding;
  constexpr int kSet = team::kReplaySet;
  auto both = [&](team::SplitItem item, bool allowed) {
    long long sum = 0;
    for (int hand = 1; hand <= 2; ++hand)
      sum += row.Get(allowed ? team::PitchingSplits(item, kSet, hand) : team::BattingSplits(item, kSet, hand));
    return sum;
  };
  // The wins, losses and damaged flag are not touched here; BuildPlayoffGrids has set them
  // already.
  t.atBats = both(team::kSplitAtBats, false);
  t.hits = both(team::kSplitHits, false);
  t.runs = row.TeamBattingTotals(kSet).Get(tb::Runs);
  t.earnedRuns = row.TeamPitching(kSet).Get(tp::EarnedRuns);
  t.outs = row.TeamPitching(kSet).Get(tp::OutsPitched);
  t.putouts = row.TeamFielding(kSet).Get(tf::Putouts);
  t.assists = row.TeamFielding(kSet).Get(tf::Assists);
  t.errors = row.TeamFielding(kSet).Get(tf::Errors);
  t.atBatsAllowed = both(team::kSplitAtBats, true);
  t.hitsAllowed = both(team::kSplitHits, true);
}

// A club's row from its kept playoff totals: the figures and their repairs
// as the season's club table makes them, the won-lost from its manager.
TeamFacts ClubRow(const records::TeamRecord& club, int t, PlayoffClubTotals& c, records::TeamRecord kept) {
  TeamFacts row;
  row.club = t;
  row.city = platform::Trim(club.Get(team::City));
  // A club without a game is given one, so the divisions below never meet a zero from 0 and 0.
  const int g = c.wins + c.losses == 0 ? 1 : c.wins + c.losses;
  // The difference separates clubs with equal percentages: 3-1 gives 75002 and 6-2 gives 75004.
  row.pctKey = static_cast<double>(c.wins) / g * 100000 + c.wins - c.losses;
  // `kept` is this function's own copy. The figures are filled first, so whatever that changes in
  // the copy also reaches the totals read next, and the kept table stays as it was.
  FillClubFigures(row, kept, team::kReplaySet);
  ReadClub(c, kept);
  // Needs the runs that ReadClub has just stored.
  row.runsPerGame = static_cast<double>(c.runs) / g;
  return row;
}

}  // namespace

std::pair<int, int> PlayoffWonLost(const records::ManagerRecord& m) {
  const int w = m.Get(mg::PlayoffWins), l = m.Get(mg::PlayoffLosses);
  if (w < 0 || l < 0 || w > kMostPlayoffGames || l > kMostPlayoffGames) return {0, 0};
  return {w, l};
}

PlayoffGrids BuildPlayoffGrids(const PlayoffGridInput& in) {
  PlayoffGrids out;
  auto active = [&](int t) { return At(t) < in.clubs.size() && in.clubs[At(t)].Get(team::Active) == 1; };
  // Reads through the span at each call, so it gives the old counts before the reload and the new
  // ones after it.
  auto wonLost = [&](int t) {
    if (At(t) >= in.managers.size()) return std::pair{0, 0};
    const records::ManagerRecord& m = in.managers[At(t)];
    return std::pair<int, int>{m.Get(mg::PlayoffWins), m.Get(mg::PlayoffLosses)};
  };
  // The players' rows go by the club games the manager table holds now,
  // whether or not any club has a playoff game yet.
  std::array<int, team::kLeagueTeams + 1> clubGames{};
  for (int t = 1; t <= team::kLeagueTeams; ++t) clubGames[At(t)] = wonLost(t).first + wonLost(t).second;
  // Entry 0 is unused, so a table of 751 entries holds players 1 to 750.
  const int n = in.players.empty() ? 0 : static_cast<int>(in.players.size()) - 1;
  for (int p = 1; p <= n; ++p) {
    const PlayerRecord& r = in.players[At(p)];
    const PlayoffStatsRecord& s = PlayoffOf(in, p);
    const int t = r.Get(player::TeamNumber);
    const bool onClub = t >= 1 && t <= team::kLeagueTeams;
    // A player without a league club is passed over unless the entry is a combined one, above the
    // file's count; such a row has 0 games and a base of 0.
    if (!(onClub || p > in.fileCount) || r.Get(player::Year) <= kFirstSeason ||
        s.BattingExtra().Get(be::Games) >= kMostGames || s.Pitching().Get(pl::Games) >= kMostGames)
      continue;
    const int league = r.Get(player::League);
    // A player whose league is neither 1 nor 2 passes under either choice.
    if ((in.leagueChoice == 1 && league == 2) || (in.leagueChoice == 2 && league == 1)) continue;
    const int games = onClub ? clubGames[At(t)] : 0;
    int base = 0;
    if (onClub && in.statisticSet == 1) {
      const int year = r.Get(player::Year) > kMissingYear ? kMissingYearAs : r.Get(player::Year);
      base = in.eraSeasonGames ? in.eraSeasonGames(year, league) : 0;
    } else if (onClub) {
      base = games;
    }
    // A hit by pitch or a sacrifice alone makes no batting row. The two tests are separate, so a
    // player can have a row in both tables.
    if (Both(s, bl::AtBats) + Both(s, bl::Walks) >= 1) out.batters.push_back(BatterRow(s, p, t, games, base));
    if (s.Pitching().Get(pl::Games) >= 1) out.pitchers.push_back(PitcherRow(s, p, t, games, base));
  }
  // Must come before the reload, since it is handed the manager table too.
  const season::PlayoffTeamTable& kept =
      season::RebuildPlayoffTeamTotals(in.players, in.playoff, in.fileCount, in.clubs, in.managers);
  // The club rows and the page take the won-lost from the manager file as it is now.
  if (in.reloadManagers) in.reloadManagers();
  for (int t = 1; t <= team::kLeagueTeams; ++t) {
    if (At(t) >= in.managers.size()) break;
    // The grids take the counts as stored; only the page's batting table repairs them.
    const auto [w, l] = wonLost(t);
    out.totals[At(t)].wins = w;
    out.totals[At(t)].losses = l;
    // A pair within range comes back unchanged, and a count out of range cannot be 0, so the two
    // differ exactly when the stored pair is damaged.
    out.totals[At(t)].damaged = PlayoffWonLost(in.managers[At(t)]) != std::pair{w, l};
    // Either counter above 0 counts, a damaged other one aside.
    if (active(t) && (w > 0 || l > 0)) out.played = true;
  }
  for (int t = 1; t <= team::kLeagueTeams; ++t) {
    if (!active(t)) continue;
    // Fills the club's entry in `totals` as well as adding its row; an inactive club keeps only
    // its won-lost there.
    out.teams.push_back(ClubRow(in.clubs[At(t)], t, out.totals[At(t)], kept[At(t)]));
  }
  return out;
}

}  // namespace halvar::opening
