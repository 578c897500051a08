#include "opening/stat_grids.h"

#include <algorithm>

#include "platform/basic.h"
#include "rosters/card/fielding_grids.h"

namespace halvar::opening {

namespace {

namespace player = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace team = records::team;
namespace tp = records::team_pitching;
namespace tf = records::team_fielding;
using records::PlayerRecord;

constexpr int kFirstSeason = 1875;
constexpr int kLastYear = 2050;
constexpr int kMostGames = 250;
constexpr int kFreeAgent = team::kFreeAgentTeam;
constexpr int kNoTeamFrom = 100;
constexpr double kPlateAppearancesPerGame = 3.1;
constexpr double kOutsPerGame = 3;
constexpr double kMostSlugging = 99;
constexpr int kLeaders = 20;
constexpr int kNoHittersOnLine = 3;
// Stored team totals past these are taken as damaged.
constexpr int kMostTeamEarnedRuns = 2500;
constexpr int kMostTeamErrors = 2500;
constexpr int kMostTeamOpponentHits = 3000;
constexpr int kMostTeamOpponentAtBats = 20000;
constexpr int kMostStarterEarnedRuns = 2000;
constexpr std::uint8_t kFurtherTotalsValid = 99;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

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

int TeamLeague(int teamNumber) {
  if (teamNumber >= 1 && teamNumber <= 40) return 1;
  if (teamNumber >= 41 && teamNumber <= team::kLeagueTeams) return 2;
  return 0;
}

// Both hands' sum of one field of a batting line pair.
template <class F>
long long Both(const PlayerRecord& p, int set, F field) {
  return static_cast<long long>(p.BattingVsLeft(set).Get(field)) + p.BattingVsRight(set).Get(field);
}
template <class F>
long long BothAllowed(const PlayerRecord& p, int set, F field) {
  return static_cast<long long>(p.PitchingAllowedVsLeft(set).Get(field)) + p.PitchingAllowedVsRight(set).Get(field);
}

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

void AddTotals(LeagueTotals& t, const PlayerRecord& p, const records::PlayerExtraRecord& x) {
  constexpr int kReplay = 2;
  constexpr int kImportMark = 99;
  if (x.Get(px::ImportedStatsMark) == kImportMark && x.Get(px::ImportedStatsFlag) == 1) ++t.importedPlayers;
  rosters::card::AddPlayerToLeagueFielding(t.fielding, p, x);
  const int group = TeamLeague(p.Get(player::TeamNumber));
  if (group == 0) return;
  auto& s = t.league[At(group)];
  s.atBats += Both(p, kReplay, bl::AtBats);
  s.hits += Both(p, kReplay, bl::Hits);
  s.doubles += Both(p, kReplay, bl::Doubles);
  s.triples += Both(p, kReplay, bl::Triples);
  s.homeRuns += Both(p, kReplay, bl::HomeRuns);
  s.walks += Both(p, kReplay, bl::Walks);
  s.hitByPitch += Both(p, kReplay, bl::HitByPitch);
  s.sacrificeFlies += Both(p, kReplay, bl::SacrificeFlies);
  const auto pitching = p.Pitching(kReplay);
  s.wins += pitching.Get(pl::Wins);
  s.runsAllowed += pitching.Get(pl::RunsAllowed);
  s.outsPitched += pitching.Get(pl::OutsPitched);
  s.earnedRuns += pitching.Get(pl::EarnedRuns);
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

GridRow BatterRow(const GridInput& in, int p, int s, int g, double f) {
  const PlayerRecord& r = in.players[At(p)];
  GridRow row = RowBase(in, p, s, g);
  const long long ab = Both(r, s, bl::AtBats), h = Both(r, s, bl::Hits), d = Both(r, s, bl::Doubles),
                  tr = Both(r, s, bl::Triples), hr = Both(r, s, bl::HomeRuns), bb = Both(r, s, bl::Walks),
                  rbi = Both(r, s, bl::RunsBattedIn), sh = Both(r, s, bl::SacrificeHits),
                  sf = Both(r, s, bl::SacrificeFlies), hbp = Both(r, s, bl::HitByPitch);
  const auto extra = r.BattingExtra(s);
  const double pa = static_cast<double>(ab + bb + sh + sf + hbp);
  const double obn = static_cast<double>(h + bb + hbp), obd = static_cast<double>(ab + bb + hbp + sf);
  const double tb = static_cast<double>(h + d + 2 * tr + 3 * hr);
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
    v[kPitEra] = line.Get(pl::EarnedRuns) / outs;
    row.rated[kPitEra] = true;
  }
  v[kPitWins] = line.Get(pl::Wins);
  v[kPitSaves] = line.Get(pl::Saves);
  v[kPitStrikeouts] = static_cast<double>(BothAllowed(r, s, bl::Strikeouts));
  if (ab >= 1 && outs >= kOutsPerGame * g) {
    v[kPitOpponentAverage] = static_cast<double>(h) / static_cast<double>(ab);
    row.rated[kPitOpponentAverage] = true;
  }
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

std::vector<const GridRow*> Rank(std::span<const GridRow> rows, int column, bool lowBest) {
  std::vector<const GridRow*> out;
  out.reserve(rows.size());
  for (const GridRow& r : rows) out.push_back(&r);
  const auto c = At(column);
  std::stable_sort(out.begin(), out.end(), [&](const GridRow* a, const GridRow* b) {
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

bool GridEligible(const GridInput& in, int p) {
  const PlayerRecord& r = in.players[At(p)];
  const int s = in.statisticSet;
  const int t = r.Get(player::TeamNumber);
  bool eligible = ((t >= 1 && t <= team::kLeagueTeams) || p > in.fileCount) && r.Get(player::Year) > kFirstSeason &&
                  r.BattingExtra(s).Get(be::Games) < kMostGames && r.Pitching(s).Get(pl::Games) < kMostGames;
  if (t == kFreeAgent) eligible = true;
  if (r.Get(player::HideFromLeaders) == 1) eligible = false;
  if (FlaggedOf(in, p)) eligible = false;
  if (t >= kNoTeamFrom) eligible = false;
  const std::string& label = LabelOf(in, p);
  const std::size_t len = label.size();
  if (len == 3 || len == 5 || len == 7) {
    const std::size_t n = (len - 1) / 2;
    if (label.substr(0, n) == label.substr(len - n)) eligible = false;
  }
  if (!eligible) return false;
  return !(t <= team::kLeagueTeams && in.clubs[At(t)].Get(team::Active) != 1);
}

namespace {

bool LeftOutByLeague(const GridInput& in, int p) {
  const int t = in.players[At(p)].Get(player::TeamNumber);
  return LabelOf(in, p).empty() && in.leagueChoice >= 1 && in.leagueChoice <= 2 && TeamLeague(t) != in.leagueChoice;
}

}  // namespace

bool ReadsMissingYear(const GridInput& in, int p) {
  if (in.statisticSet != 1 || !GridEligible(in, p) || LeftOutByLeague(in, p)) return false;
  const PlayerRecord& r = in.players[At(p)];
  const int t = r.Get(player::TeamNumber);
  const int year = r.Get(player::Year);
  return t >= 1 && t <= team::kLeagueTeams && (year == 0 || year > kLastYear);
}

LeagueTotals SumLeagueTotals(const GridInput& in) {
  LeagueTotals totals;
  const int n = in.players.empty() ? 0 : static_cast<int>(in.players.size()) - 1;
  for (int p = 1; p <= n; ++p)
    if (GridEligible(in, p)) AddTotals(totals, in.players[At(p)], ExtraOf(in, p));
  return totals;
}

PlayerGrids BuildPlayerGrids(const GridInput& in) {
  PlayerGrids out;
  out.totals = SumLeagueTotals(in);
  const int n = in.players.empty() ? 0 : static_cast<int>(in.players.size()) - 1;
  const int s = in.statisticSet;
  const double f = s == 1 ? in.seasonLengthFactor : 1.0;
  for (int p = 1; p <= n; ++p) {
    if (!GridEligible(in, p)) continue;
    const PlayerRecord& r = in.players[At(p)];
    const int t = r.Get(player::TeamNumber);
    if (LeftOutByLeague(in, p)) continue;
    if (t == kFreeAgent) continue;
    const int g = TeamGamesOf(in, r, s);
    if (Both(r, s, bl::AtBats) + Both(r, s, bl::Walks) >= 1) out.batters.push_back(BatterRow(in, p, s, g, f));
    if (r.Pitching(s).Get(pl::Games) >= 1) out.pitchers.push_back(PitcherRow(in, p, s, g, f));
  }
  return out;
}

LeagueNorms ComputeLeagueNorms(const LeagueTotals& totals) {
  LeagueNorms n;
  for (int lg = 1; lg <= 2; ++lg) {
    const auto& s = totals.league[At(lg)];
    if (s.wins <= 0 || s.atBats <= 0) continue;
    const auto i = At(lg);
    const double ab = static_cast<double>(s.atBats);
    n.runsPerGame[i] = static_cast<double>(s.runsAllowed) / static_cast<double>(s.wins);
    if (s.outsPitched > 0) n.era[i] = 9.0 * static_cast<double>(s.earnedRuns) / (static_cast<double>(s.outsPitched) / 3);
    n.battingAverage[i] = static_cast<double>(s.hits) / ab;
    n.onBasePct[i] = static_cast<double>(s.hits + s.walks + s.hitByPitch) /
                     static_cast<double>(s.atBats + s.walks + s.hitByPitch + s.sacrificeFlies);
    n.sluggingPct[i] = static_cast<double>(s.hits + s.doubles + 2 * s.triples + 3 * s.homeRuns) / ab;
  }
  return n;
}

LeaderLists BuildLeaderLists(std::span<const GridRow> batters) {
  LeaderLists out;
  auto fill = [&](std::vector<int>& list, int column) {
    for (const GridRow* r : RankBatters(batters, column)) {
      if (static_cast<int>(list.size()) == kLeaders) break;
      list.push_back(r->player);
    }
  };
  fill(out.homeRuns, kBatHomeRuns);
  fill(out.runsBattedIn, kBatRunsBattedIn);
  fill(out.doubles, kBatDoubles);
  fill(out.triples, kBatTriples);
  for (const GridRow* r : RankBatters(batters, kBatAverage)) {
    if (static_cast<int>(out.battingAverage.size()) == kLeaders) break;
    if (r->qualified) out.battingAverage.push_back(r->player);
  }
  return out;
}

NoHitterTexts BuildNoHitterTexts(std::span<const PlayerRecord> players,
                                 std::span<const records::PlayerExtraRecord> extras,
                                 std::span<const records::TeamRecord> clubs, int fileCount) {
  NoHitterTexts out;
  int count = 0;
  const int n = std::min<int>(fileCount, static_cast<int>(std::min(players.size(), extras.size())) - 1);
  for (int p = 1; p <= n; ++p) {
    const int noHitters = extras[At(p)].Get(px::NoHitters);
    if (noHitters < 1) continue;
    const PlayerRecord& r = players[At(p)];
    const int t = r.Get(player::TeamNumber);
    const std::string teamPart =
        t >= 1 && t <= team::kLeagueTeams ? "-" + platform::Trim(clubs[At(t)].Get(team::Abbreviation)) : "";
    const std::string countPart = noHitters >= 2 ? "(" + std::to_string(noHitters) + ")" : "";
    const std::string name = platform::Trim(r.Get(player::LastName)) + teamPart + countPart;
    if (++count <= kNoHittersOnLine) out.line += name + ", ";
    out.list += name + "\r";
  }
  if (out.line.size() >= 2 && out.line.ends_with(", ")) out.line.resize(out.line.size() - 2);
  if (count > kNoHittersOnLine) out.line += " ...<click>";
  return out;
}

int ShownStatisticSet(std::span<const records::TeamRecord> clubs, bool hideRealStats) {
  if (hideRealStats) return 2;
  for (int t = 1; t <= team::kLeagueTeams && At(t) < clubs.size(); ++t) {
    const auto& c = clubs[At(t)];
    if (c.Get(team::Active) == 1 && (c.Get(team::Wins) > 0 || c.Get(team::Losses) > 0)) return 2;
  }
  return 1;
}

namespace {

long long Split(const records::TeamRecord& c, int item, int set) {
  return static_cast<long long>(c.Get(team::BattingSplits(At(item), At(set), 1))) +
         c.Get(team::BattingSplits(At(item), At(set), 2));
}
int Opp(const records::TeamRecord& c, int item, int set, int hand) {
  return c.Get(team::PitchingSplits(At(item), At(set), At(hand)));
}
void ClearOpp(records::TeamRecord& c, int set) {
  for (int hand = 1; hand <= 2; ++hand)
    for (int item : {static_cast<int>(team::kSplitAtBats), static_cast<int>(team::kSplitHits)})
      c.Set(team::PitchingSplits(At(item), At(set), At(hand)), 0);
}

}  // namespace

void FillClubFigures(TeamFacts& row, records::TeamRecord& c, int k) {
  const long long ab = Split(c, team::kSplitAtBats, k), h = Split(c, team::kSplitHits, k);
  row.battingAverage = ab > 0 ? static_cast<double>(h) / static_cast<double>(ab) : 0;
  row.atBats = ab > 0;
  auto pitching = c.TeamPitching(k);
  auto fielding = c.TeamFielding(k);
  const int er = pitching.Get(tp::EarnedRuns), errors = fielding.Get(tf::Errors);
  if (er > kMostTeamEarnedRuns || errors > kMostTeamErrors || er < 0 || errors < 0 ||
      Opp(c, team::kSplitHits, k, 1) > kMostTeamOpponentHits) {
    pitching.Set(tp::EarnedRuns, 0);
    fielding.Set(tf::Errors, 0);
    fielding.Set(tf::Putouts, 0);
    fielding.Set(tf::Assists, 0);
    ClearOpp(c, k);
  }
  const double outs = pitching.Get(tp::OutsPitched);
  const double ip = outs / 3 == 0 ? 1 : outs / 3;
  row.era = pitching.Get(tp::EarnedRuns) * 9 / ip;
  const double chances = fielding.Get(tf::Putouts) + fielding.Get(tf::Assists) + fielding.Get(tf::Errors) + 1.0;
  row.fieldingPct = 1000 * (chances - fielding.Get(tf::Errors)) / chances;
  for (int hand = 1; hand <= 2; ++hand) {
    const int oab = Opp(c, team::kSplitAtBats, k, hand);
    if (oab > kMostTeamOpponentAtBats || oab < 0) ClearOpp(c, k);
  }
  const long long oab = static_cast<long long>(Opp(c, team::kSplitAtBats, k, 1)) + Opp(c, team::kSplitAtBats, k, 2);
  const long long oh = static_cast<long long>(Opp(c, team::kSplitHits, k, 1)) + Opp(c, team::kSplitHits, k, 2);
  row.opponentAverage = platform::Format(oab > 0 ? static_cast<double>(oh) / static_cast<double>(oab) : 0, "#.000");
  // The starter and bullpen totals of the set in use: a block not marked as
  // holding them, or with damaged starters' runs, is cleared and marked.
  auto further = c.TeamPitching(k);
  const int starterRuns = further.Get(tp::FurtherTotals, tp::kStarterEarnedRuns);
  if (further.Get(tp::FurtherTotalsMarker) != kFurtherTotalsValid || starterRuns > kMostStarterEarnedRuns ||
      starterRuns < 0) {
    further.Set(tp::FurtherTotalsMarker, kFurtherTotalsValid);
    for (std::size_t i = tp::kStarterOuts; i <= tp::kRelieverEarnedRuns; ++i) further.Set(tp::FurtherTotals, i, 0);
  }
  const int so = further.Get(tp::FurtherTotals, tp::kStarterOuts), ser = further.Get(tp::FurtherTotals, tp::kStarterEarnedRuns);
  const int ro = further.Get(tp::FurtherTotals, tp::kRelieverOuts), rer = further.Get(tp::FurtherTotals, tp::kRelieverEarnedRuns);
  auto eraText = [](int earned, int outsPitched) {
    const double innings = outsPitched / 3.0 == 0 ? 1 : outsPitched / 3.0;
    return platform::Format(earned * 9 / innings, "######0.00");
  };
  row.starterEra = eraText(ser, so);
  row.bullpenEra = eraText(rer, ro);
  const long long bb = Split(c, team::kSplitWalks, k), hbp = Split(c, team::kSplitHitByPitch, k),
                  sf = Split(c, team::kSplitSacrificeFlies, k), d = Split(c, team::kSplitDoubles, k),
                  tr = Split(c, team::kSplitTriples, k), hr = Split(c, team::kSplitHomeRuns, k);
  const long long pa = bb + ab + sf + hbp;
  const double tb = static_cast<double>(h + d + 2 * tr + 3 * hr);
  const double ob = pa > 0 ? static_cast<double>(hbp + h + bb) / static_cast<double>(pa) : 0;
  const double sl = ab > 0 ? tb / static_cast<double>(ab) : 0;
  row.onBase = platform::Format(ob, ".##0");
  row.slugging = platform::Format(sl, "#.##0");
  row.ops = platform::Format(ob + sl, "#.##0");
}

std::vector<TeamFacts> BuildTeamFacts(std::span<records::TeamRecord> clubs, int k) {
  std::vector<TeamFacts> out;
  bool played = false;
  for (int t = 1; t <= team::kLeagueTeams && At(t) < clubs.size(); ++t) {
    const auto& c = clubs[At(t)];
    if (c.Get(team::Active) == 1 && (c.Get(team::Wins) > 0 || c.Get(team::Losses) > 0)) played = true;
  }
  for (int t = 1; t <= team::kLeagueTeams && At(t) < clubs.size(); ++t) {
    if (clubs[At(t)].Get(team::Active) != 1) continue;
    records::TeamRecord& c = clubs[At(t)];
    TeamFacts row;
    row.club = t;
    row.city = platform::Trim(c.Get(team::City));
    const int w = played ? c.Get(team::Wins) : c.Get(team::RealWins);
    const int l = played ? c.Get(team::Losses) : c.Get(team::RealLosses);
    const int g = w + l == 0 ? 1 : w + l;
    row.pctKey = static_cast<double>(w) / g * 100000 + w - l;
    row.runsPerGame = static_cast<double>(c.TeamBattingTotals(k).Get(records::team_batting::Runs)) / g;
    FillClubFigures(row, c, k);
    out.push_back(row);
  }
  // Standings order: the key holds W − L too; equal keys keep club order.
  std::stable_sort(out.begin(), out.end(), [](const TeamFacts& a, const TeamFacts& b) { return a.pctKey > b.pctKey; });
  return out;
}

std::vector<const TeamFacts*> RankTeams(std::span<const TeamFacts> facts, int column) {
  std::vector<const TeamFacts*> out;
  for (const TeamFacts& f : facts) out.push_back(&f);
  auto key = [column](const TeamFacts& f) {
    switch (column) {
      case kTeamPct: return f.pctKey;
      case kTeamRunsPerGame: return f.runsPerGame * 10000000 + f.club;
      case kTeamBatting: return f.atBats ? f.battingAverage * 1000000 + f.club : 0.0;
      case kTeamEra: return f.era * 1000000 + f.club;
      default: return f.fieldingPct * 10000000 + f.club;
    }
  };
  const bool low = column == kTeamEra;
  std::stable_sort(out.begin(), out.end(), [&](const TeamFacts* a, const TeamFacts* b) {
    const double ka = key(*a), kb = key(*b);
    if (ka != kb) return low ? ka < kb : ka > kb;
    return low ? a->club < b->club : a->club > b->club;
  });
  return out;
}

}  // namespace halvar::opening
