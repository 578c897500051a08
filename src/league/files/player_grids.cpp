#include "league/files/player_grids.h"

#include <algorithm>
#include <cstddef>

namespace halvar::league {

namespace {

namespace player = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace team = records::team;
using records::PlayerRecord;

// Compared with a strict greater-than, so 1876 is the first year accepted; kMostGames is exclusive
// too, so 249 games pass and 250 do not.
constexpr int kFirstSeason = 1875;
constexpr int kLastYear = 2050;
constexpr int kMostGames = 250;
constexpr int kFreeAgent = team::kFreeAgentTeam;
constexpr int kNoTeamFrom = 100;
constexpr double kPlateAppearancesPerGame = 3.1;
constexpr double kOutsPerGame = 3;
constexpr double kMostSlugging = 99;
constexpr int kLeaders = 20;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Returns a reference, so the fallback has to be a static object that outlives the call. The
// extras span may be shorter than the player table, hence the size test before indexing.
const records::PlayerExtraRecord& ExtraOf(const GridInput& in, int p) {
  static const records::PlayerExtraRecord kEmpty{};
  return At(p) < in.extras.size() ? in.extras[At(p)] : kEmpty;
}
const std::string& LabelOf(const GridInput& in, int p) {
  static const std::string kNone;
  return At(p) < in.combinedLabels.size() ? in.combinedLabels[At(p)] : kNone;
}
bool FlaggedOf(const GridInput& in, int p) {
  return At(p) < in.combinedFlags.size() && in.combinedFlags[At(p)] == 1;
}

// Numbers outside both ranges give 0, which matches neither league choice.
int TeamLeague(int teamNumber) {
  if (teamNumber >= 1 && teamNumber <= 40) return 1;
  if (teamNumber >= 41 && teamNumber <= team::kLeagueTeams) return 2;
  return 0;
}

// Both hands' sum of one field of a batting line pair.
template <class F>
long long Both(const PlayerRecord& p, int set, F field) {
  // The first operand is widened before the addition, so the sum is formed in long long.
  return static_cast<long long>(p.BattingVsLeft(set).Get(field)) + p.BattingVsRight(set).Get(field);
}
template <class F>
long long BothAllowed(const PlayerRecord& p, int set, F field) {
  return static_cast<long long>(p.PitchingAllowedVsLeft(set).Get(field)) + p.PitchingAllowedVsRight(set).Get(field);
}

// Gives the number of games the qualifying minimums are based on. A player whose team number is no
// league club borrows club 1's wins plus losses, whichever set is shown. In set 1 the length of
// the real season counts instead of the club's own record: a year of 2051 is looked up as 2014,
// and with no era function the answer is 162.
int TeamGamesOf(const GridInput& in, const PlayerRecord& p, int set) {
  const int t = p.Get(player::TeamNumber);
  auto games = [&](int club) {
    const auto& c = in.clubs[At(club)];
    return c.Get(team::Wins) + c.Get(team::Losses);
  };
  if (t < 1 || t > team::kLeagueTeams) return games(1);
  if (set == 1) {
    int year = p.Get(player::Year);
    if (year == 0 || year > kLastYear) year = kMissingYearReadAs;
    return in.eraSeasonGames ? in.eraSeasonGames(year, p.Get(player::League)) : 162;
  }
  return games(t);
}

GridRow RowBase(const GridInput& in, int p, int set, int games) {
  const PlayerRecord& r = in.players[At(p)];
  GridRow row;
  row.player = p;
  row.team = r.Get(player::TeamNumber);
  row.teamGames = games;
  row.battingGames = r.BattingExtra(set).Get(be::Games);
  row.pitchingGames = r.Pitching(set).Get(pl::Games);
  return row;
}

// Parameters after the player are the statistic set, the team's games and the season length
// factor. Counts are filled for everyone, but on-base, slugging and OPS stay 0 for a batter short
// of the plate appearance minimum, which puts him at the bottom of those rankings.
GridRow BatterRow(const GridInput& in, int p, int s, int g, double f) {
  const PlayerRecord& r = in.players[At(p)];
  GridRow row = RowBase(in, p, s, g);
  const long long ab = Both(r, s, bl::AtBats), h = Both(r, s, bl::Hits), d = Both(r, s, bl::Doubles),
                  tr = Both(r, s, bl::Triples), hr = Both(r, s, bl::HomeRuns), bb = Both(r, s, bl::Walks),
                  rbi = Both(r, s, bl::RunsBattedIn), sh = Both(r, s, bl::SacrificeHits),
                  sf = Both(r, s, bl::SacrificeFlies), hbp = Both(r, s, bl::HitByPitch);
  const auto extra = r.BattingExtra(s);
  const double pa = static_cast<double>(ab + bb + sh + sf + hbp);
  // Sacrifice hits count as plate appearances but not in the on-base denominator, whereas
  // sacrifice flies count in both.
  const double obn = static_cast<double>(h + bb + hbp), obd = static_cast<double>(ab + bb + hbp + sf);
  // Hits already hold one base for each extra-base hit, so only the additional bases are added:
  // 100 hits with 20 doubles, 5 triples and 10 home runs make 100 + 20 + 10 + 30 = 160.
  const double tb = static_cast<double>(h + d + 2 * tr + 3 * hr);
  // With 162 games and a factor of 1 this is 502.2, so 503 plate appearances qualify and 502 do
  // not.
  const double needed = kPlateAppearancesPerGame * g * f;
  auto& v = row.value;
  v[kBatAverage] = ab > 0 ? static_cast<double>(h) / static_cast<double>(ab) : 0;
  row.rated[kBatAverage] = true;
  v[kBatDoubles] = static_cast<double>(d);
  v[kBatTriples] = static_cast<double>(tr);
  v[kBatHomeRuns] = static_cast<double>(hr);
  v[kBatRunsBattedIn] = static_cast<double>(rbi);
  v[kBatRuns] = extra.Get(be::Runs);
  v[kBatStolenBases] = extra.Get(be::StolenBases);
  v[kBatWalks] = static_cast<double>(bb);
  // A row can exist on walks alone, so zero at-bats are raised to one to keep the slugging
  // division defined; the result is then 0.
  const double abRaised = ab < 1 ? 1.0 : static_cast<double>(ab);
  const double onBase = obd > 0 ? obn / obd : 0;
  if (pa >= needed) {
    v[kBatOnBase] = onBase;
    v[kBatSlugging] = std::min(tb / abRaised, kMostSlugging);
  }
  if (pa > needed) v[kBatOps] = tb / abRaised + onBase;
  row.rated[kBatOnBase] = row.rated[kBatSlugging] = row.rated[kBatOps] = true;
  v[kBatHitByPitch] = static_cast<double>(hbp);
  v[kBatSacrificeHits] = static_cast<double>(sh);
  v[kBatCaughtStealing] = extra.Get(be::CaughtStealing);
  v[kBatDoublePlays] = extra.Get(be::GroundedIntoDoublePlays);
  v[kBatGrandSlams] = extra.Get(be::GrandSlams);
  row.qualified = pa >= needed;
  v[kBatQualified] = row.qualified ? 1 : 0;
  return row;
}

GridRow PitcherRow(const GridInput& in, int p, int s, int g, double f) {
  const PlayerRecord& r = in.players[At(p)];
  GridRow row = RowBase(in, p, s, g);
  const auto line = r.Pitching(s);
  const double outs = line.Get(pl::OutsPitched);
  const long long ab = BothAllowed(r, s, bl::AtBats), h = BothAllowed(r, s, bl::Hits),
                  bb = BothAllowed(r, s, bl::Walks);
  auto& v = row.value;
  if (outs > 0) {
    // Earned runs per out, not per nine innings. It is the usual ERA divided by 27, so the order
    // is the same, but a display must multiply by 27.
    v[kPitEra] = line.Get(pl::EarnedRuns) / outs;
    row.rated[kPitEra] = true;
  }
  v[kPitWins] = line.Get(pl::Wins);
  v[kPitSaves] = line.Get(pl::Saves);
  v[kPitStrikeouts] = static_cast<double>(BothAllowed(r, s, bl::Strikeouts));
  // Three outs per team game: over 162 games that is 486 outs, or 162 innings. Below it the column
  // stays unrated and sorts after the rated pitchers.
  if (ab >= 1 && outs >= kOutsPerGame * g) {
    v[kPitOpponentAverage] = static_cast<double>(h) / static_cast<double>(ab);
    row.rated[kPitOpponentAverage] = true;
  }
  // When the team has played no games the minimum is 0, so the separate test on outs is what
  // prevents a division by zero. Outs divided by 3 are innings: 180 walks and hits over 486 outs
  // give 180 / 162, about 1.11.
  if (outs > 0 && outs >= kOutsPerGame * g) {
    v[kPitWhip] = static_cast<double>(bb + h) / (outs / 3);
    row.rated[kPitWhip] = true;
  }
  v[kPitLosses] = line.Get(pl::Losses);
  v[kPitWalks] = static_cast<double>(bb);
  v[kPitCompleteGames] = line.Get(pl::CompleteGames);
  v[kPitHomeRuns] = static_cast<double>(BothAllowed(r, s, bl::HomeRuns));
  v[kPitWildPitches] = line.Get(pl::WildPitches);
  v[kPitGamesStarted] = r.Pitching(1).Get(pl::GamesStarted);
  v[kPitWinStreak] = ExtraOf(in, p).Get(px::CurrentWinStreak);
  row.qualified = outs >= kOutsPerGame * g * f;
  v[kPitQualified] = row.qualified ? 1 : 0;
  return row;
}

// The result points into the caller's rows, so those must stay alive and unmoved while it is used.
std::vector<const GridRow*> Rank(std::span<const GridRow> rows, int column, bool lowBest) {
  std::vector<const GridRow*> out;
  out.reserve(rows.size());
  for (const GridRow& r : rows) out.push_back(&r);
  const auto c = At(column);
  std::stable_sort(out.begin(), out.end(), [&](const GridRow* a, const GridRow* b) {
    // Unrated columns hold 0, which would otherwise win every low-is-best ranking. High-is-best
    // columns need no such test, as 0 already falls behind any positive value.
    if (lowBest && a->rated[c] != b->rated[c]) return a->rated[c];
    if (a->value[c] != b->value[c]) return lowBest ? a->value[c] < b->value[c] : a->value[c] > b->value[c];
    return a->player > b->player;
  });
  return out;
}

}  // namespace

bool LowIsBest(int pitcherColumn) {
  return pitcherColumn == kPitEra || pitcherColumn == kPitOpponentAverage || pitcherColumn == kPitWhip;
}

std::vector<const GridRow*> RankBatters(std::span<const GridRow> rows, int column) { return Rank(rows, column, false); }
std::vector<const GridRow*> RankPitchers(std::span<const GridRow> rows, int column) {
  return Rank(rows, column, LowIsBest(column));
}

// The order of the tests matters: later ones override earlier ones. Index p must be a valid entry
// of the player table, as it is not checked here.
bool GridEligible(const GridInput& in, int p) {
  const PlayerRecord& r = in.players[At(p)];
  const int s = in.statisticSet;
  const int t = r.Get(player::TeamNumber);
  bool eligible = ((t >= 1 && t <= team::kLeagueTeams) || p > in.fileCount) && r.Get(player::Year) > kFirstSeason &&
                  r.BattingExtra(s).Get(be::Games) < kMostGames && r.Pitching(s).Get(pl::Games) < kMostGames;
  // Admits a free agent even if the year or games limits above refused him. The hide setting and
  // the combined flag come afterwards and can still exclude him.
  if (t == kFreeAgent) eligible = true;
  if (r.Get(player::HideFromLeaders) == 1) eligible = false;
  if (FlaggedOf(in, p)) eligible = false;
  if (t >= kNoTeamFrom) eligible = false;
  const std::string& label = LabelOf(in, p);
  const std::size_t len = label.size();
  // Drops a label whose two halves name the same thing around one middle character. Length 5 gives
  // n = 2, so "AB/AB" compares "AB" with "AB" and is refused, while "AB/CD" stays. The middle
  // character is not looked at.
  if (len == 3 || len == 5 || len == 7) {
    const std::size_t n = (len - 1) / 2;
    if (label.substr(0, n) == label.substr(len - n)) eligible = false;
  }
  if (!eligible) return false;
  return !(t <= team::kLeagueTeams && in.clubs[At(t)].Get(team::Active) != 1);
}

namespace {

// An entry with a label is kept under either league choice; only unlabelled ones are judged by
// their team number.
bool LeftOutByLeague(const GridInput& in, int p) {
  const int t = in.players[At(p)].Get(player::TeamNumber);
  return LabelOf(in, p).empty() && in.leagueChoice >= 1 && in.leagueChoice <= 2 && TeamLeague(t) != in.leagueChoice;
}

}  // namespace

// Repeats the filters of BuildGridRows and the year test of TeamGamesOf, so a change to either
// must be made here as well.
bool ReadsMissingYear(const GridInput& in, int p) {
  if (in.statisticSet != 1 || !GridEligible(in, p) || LeftOutByLeague(in, p)) return false;
  const PlayerRecord& r = in.players[At(p)];
  const int t = r.Get(player::TeamNumber);
  const int year = r.Get(player::Year);
  return t >= 1 && t <= team::kLeagueTeams && (year == 0 || year > kLastYear);
}

GridRows BuildGridRows(const GridInput& in, bool withPitchers) {
  GridRows out;
  // Entry 0 is unused, so the last valid index is one below the size; the empty table is handled
  // apart to keep n from becoming -1.
  const int n = in.players.empty() ? 0 : static_cast<int>(in.players.size()) - 1;
  const int s = in.statisticSet;
  // The season length factor shrinks or stretches the minimums for the real set only.
  const double f = s == 1 ? in.seasonLengthFactor : 1.0;
  // Room for every player at once: grown row by row, the rows were copied
  // over and over before each game's leader lists.
  out.batters.reserve(static_cast<std::size_t>(n));
  if (withPitchers) out.pitchers.reserve(static_cast<std::size_t>(n));
  for (int p = 1; p <= n; ++p) {
    if (!GridEligible(in, p)) continue;
    const PlayerRecord& r = in.players[At(p)];
    const int t = r.Get(player::TeamNumber);
    if (LeftOutByLeague(in, p)) continue;
    // GridEligible can accept free agents, but they get no row here.
    if (t == kFreeAgent) continue;
    const int g = TeamGamesOf(in, r, s);
    // A player can receive both a batter and a pitcher row, since the two tests are independent.
    // One whose only appearances were hit by pitch gets no batter row.
    if (Both(r, s, bl::AtBats) + Both(r, s, bl::Walks) >= 1) out.batters.push_back(BatterRow(in, p, s, g, f));
    if (withPitchers && r.Pitching(s).Get(pl::Games) >= 1) out.pitchers.push_back(PitcherRow(in, p, s, g, f));
  }
  return out;
}

namespace {

// The first `count` rows of the batting ranking of `column`, of those `take`
// keeps. The ranking orders by value, then by player, and each player has one
// row: with no value unordered (NaN) it is a total order, so the first rows of
// a partial sort are the full sort's, without ranking the whole league for
// twenty names before every game. With one, the full ranking decides.
template <class Take>
std::vector<int> TopBatters(std::span<const GridRow> rows, int column, std::size_t count, Take take) {
  std::vector<int> list;
  const auto c = At(column);
  std::vector<const GridRow*> kept;
  kept.reserve(rows.size());
  bool unordered = false;
  for (const GridRow& r : rows) {
    if (!take(r)) continue;
    // Only NaN differs from itself, so this detects an unordered value among the kept rows.
    unordered |= r.value[c] != r.value[c];
    kept.push_back(&r);
  }
  if (unordered) {
    for (const GridRow* r : RankBatters(rows, column)) {
      // Counts names taken rather than rows visited, so rows refused by the filter do not shorten
      // the list.
      if (list.size() == count) break;
      if (take(*r)) list.push_back(r->player);
    }
    return list;
  }
  // Must stay the same order as the descending case of Rank, or the two paths would give different
  // leaders.
  const auto first = [c](const GridRow* a, const GridRow* b) {
    if (a->value[c] != b->value[c]) return a->value[c] > b->value[c];
    return a->player > b->player;
  };
  const std::size_t n = std::min(count, kept.size());
  std::partial_sort(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(n), kept.end(), first);
  for (std::size_t k = 0; k < n; ++k) list.push_back(kept[k]->player);
  return list;
}

}  // namespace

GridLeaders GridLeaderLists(std::span<const GridRow> batters) {
  GridLeaders out;
  const auto any = [](const GridRow&) { return true; };
  out.homeRuns = TopBatters(batters, kBatHomeRuns, kLeaders, any);
  out.runsBattedIn = TopBatters(batters, kBatRunsBattedIn, kLeaders, any);
  out.doubles = TopBatters(batters, kBatDoubles, kLeaders, any);
  out.triples = TopBatters(batters, kBatTriples, kLeaders, any);
  // Averages are filled in without a minimum, so a batter who went 1 for 1 would lead at 1.000 if
  // unqualified rows were let in.
  out.battingAverage = TopBatters(batters, kBatAverage, kLeaders, [](const GridRow& r) { return r.qualified; });
  return out;
}

int ShownStatisticSet(std::span<const records::TeamRecord> clubs, bool hideRealStats) {
  if (hideRealStats) return 2;
  // Stops at the end of the span, so a short or empty club table gives 1 unless an active club
  // before that has a result.
  for (int t = 1; t <= team::kLeagueTeams && At(t) < clubs.size(); ++t) {
    const auto& c = clubs[At(t)];
    if (c.Get(team::Active) == 1 && (c.Get(team::Wins) > 0 || c.Get(team::Losses) > 0)) return 2;
  }
  return 1;
}

}  // namespace halvar::league
