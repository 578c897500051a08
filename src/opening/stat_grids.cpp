/*
 * Adds up player and club records into the figures that the opening pages rank and print. On the
 * player side, league totals are summed over the eligible players and ComputeLeagueNorms turns
 * them into averages. On the club side, BuildTeamFacts has FillClubFigures work out each active
 * club's row, and RankTeams then orders those rows by one column. FillClubFigures also clears
 * damaged totals in the club records it is given, so the caller's records can change. RankTeams
 * returns pointers into the rows, which must outlive the ranking and not be moved.
 */
#include "opening/stat_grids.h"

#include <algorithm>
#include <utility>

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

constexpr int kNoHittersOnLine = 3;
// Stored team totals past these are taken as damaged.
constexpr int kMostTeamEarnedRuns = 2500;
constexpr int kMostTeamErrors = 2500;
constexpr int kMostTeamOpponentHits = 3000;
constexpr int kMostTeamOpponentAtBats = 20000;
constexpr int kMostStarterEarnedRuns = 2000;
// A block carrying any other marker is cleared before its totals are used.
constexpr std::uint8_t kFurtherTotalsValid = 99;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

const records::PlayerExtraRecord& ExtraOf(const GridInput& in, int p) {
  static const records::PlayerExtraRecord kEmpty{};
  return At(p) < in.extras.size() ? in.extras[At(p)] : kEmpty;
}

// 0 means no league club; AddTotals keeps such players out of the league sums.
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

void AddTotals(LeagueTotals& t, const PlayerRecord& p, const records::PlayerExtraRecord& x) {
  constexpr int kReplay = 2;
  constexpr int kImportMark = 99;
  if (x.Get(px::ImportedStatsMark) == kImportMark && x.Get(px::ImportedStatsFlag) == 1) ++t.importedPlayers;
  // Fielding and the import count come before the league test, so players without a league club
  // are included in both.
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

}  // namespace

// Entry 0 is unused, and GridEligible decides which players count. A player without an extras
// entry is added with an empty one.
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
  GridRows rows = BuildGridRows(in);
  out.batters = std::move(rows.batters);
  out.pitchers = std::move(rows.pitchers);
  return out;
}

LeagueNorms ComputeLeagueNorms(const LeagueTotals& totals) {
  LeagueNorms n;
  for (int lg = 1; lg <= 2; ++lg) {
    const auto& s = totals.league[At(lg)];
    // A league without wins or at-bats keeps its default norms, which also guards the divisions by
    // both below.
    if (s.wins <= 0 || s.atBats <= 0) continue;
    const auto i = At(lg);
    const double ab = static_cast<double>(s.atBats);
    // Wins stand for games, as a decided game gives one win, so this is both sides' runs together:
    // 900 runs over 100 wins is 9.0.
    n.runsPerGame[i] = static_cast<double>(s.runsAllowed) / static_cast<double>(s.wins);
    // Three outs make an inning: 400 earned runs in 2700 outs, or 900 innings, is 4.00.
    if (s.outsPitched > 0) n.era[i] = 9.0 * static_cast<double>(s.earnedRuns) / (static_cast<double>(s.outsPitched) / 3);
    n.battingAverage[i] = static_cast<double>(s.hits) / ab;
    n.onBasePct[i] = static_cast<double>(s.hits + s.walks + s.hitByPitch) /
                     static_cast<double>(s.atBats + s.walks + s.hitByPitch + s.sacrificeFlies);
    // Hits already count one base for each, so a double adds one more, a triple two and a home run
    // three: 10 hits with 2 doubles, a triple and a homer make 17 bases.
    n.sluggingPct[i] = static_cast<double>(s.hits + s.doubles + 2 * s.triples + 3 * s.homeRuns) / ab;
  }
  return n;
}

NoHitterTexts BuildNoHitterTexts(std::span<const PlayerRecord> players,
                                 std::span<const records::PlayerExtraRecord> extras,
                                 std::span<const records::TeamRecord> clubs, int fileCount) {
  NoHitterTexts out;
  int count = 0;
  // The shortest of the file count and the two spans sets the end; entry 0 is unused, hence the -
  // 1.
  const int n = std::min<int>(fileCount, static_cast<int>(std::min(players.size(), extras.size())) - 1);
  for (int p = 1; p <= n; ++p) {
    const int noHitters = extras[At(p)].Get(px::NoHitters);
    if (noHitters < 1) continue;
    const PlayerRecord& r = players[At(p)];
    // The club number indexes the clubs directly, so the span has to reach the highest league club
    // that a listed player carries.
    const int t = r.Get(player::TeamNumber);
    const std::string teamPart =
        t >= 1 && t <= team::kLeagueTeams ? "-" + platform::Trim(clubs[At(t)].Get(team::Abbreviation)) : "";
    // Shown from two upwards, so a single no-hitter gives "Last-ABC" and two give "Last-ABC(2)".
    const std::string countPart = noHitters >= 2 ? "(" + std::to_string(noHitters) + ")" : "";
    const std::string name = platform::Trim(r.Get(player::LastName)) + teamPart + countPart;
    // Counting goes on past the third name, which is how the click hint below knows that the list
    // holds more than the line.
    if (++count <= kNoHittersOnLine) out.line += name + ", ";
    out.list += name + "\r";
  }
  if (out.line.size() >= 2 && out.line.ends_with(", ")) out.line.resize(out.line.size() - 2);
  if (count > kNoHittersOnLine) out.line += " ...<click>";
  return out;
}

namespace {

// Adds the two hands' halves of one batting split, widened first so the sum is made in long long.
long long Split(const records::TeamRecord& c, int item, int set) {
  return static_cast<long long>(c.Get(team::BattingSplits(At(item), At(set), 1))) +
         c.Get(team::BattingSplits(At(item), At(set), 2));
}
int Opp(const records::TeamRecord& c, int item, int set, int hand) {
  return c.Get(team::PitchingSplits(At(item), At(set), At(hand)));
}
// Hits and at-bats go together, for both hands, so no average is made from half-cleared figures.
void ClearOpp(records::TeamRecord& c, int set) {
  for (int hand = 1; hand <= 2; ++hand)
    for (int item : {static_cast<int>(team::kSplitAtBats), static_cast<int>(team::kSplitHits)})
      c.Set(team::PitchingSplits(At(item), At(set), At(hand)), 0);
}

}  // namespace

// Takes the record by non-const reference because it repairs as it reads. Each check has to stay
// ahead of the figures made from the totals it tests.
void FillClubFigures(TeamFacts& row, records::TeamRecord& c, int k) {
  const long long ab = Split(c, team::kSplitAtBats, k), h = Split(c, team::kSplitHits, k);
  row.battingAverage = ab > 0 ? static_cast<double>(h) / static_cast<double>(ab) : 0;
  row.atBats = ab > 0;
  auto pitching = c.TeamPitching(k);
  auto fielding = c.TeamFielding(k);
  const int er = pitching.Get(tp::EarnedRuns), errors = fielding.Get(tf::Errors);
  // One figure out of range condemns the group: earned runs, fielding totals and opponents' splits
  // are all zeroed. Outs pitched stay, so the ERA below becomes 0.
  if (er > kMostTeamEarnedRuns || errors > kMostTeamErrors || er < 0 || errors < 0 ||
      Opp(c, team::kSplitHits, k, 1) > kMostTeamOpponentHits) {
    pitching.Set(tp::EarnedRuns, 0);
    fielding.Set(tf::Errors, 0);
    fielding.Set(tf::Putouts, 0);
    fielding.Set(tf::Assists, 0);
    ClearOpp(c, k);
  }
  const double outs = pitching.Get(tp::OutsPitched);
  // Without outs the divisor is 1, not 0. Otherwise 600 earned runs in 4050 outs, or 1350 innings,
  // is 4.00.
  const double ip = outs / 3 == 0 ? 1 : outs / 3;
  row.era = pitching.Get(tp::EarnedRuns) * 9 / ip;
  // The extra chance keeps the divisor above zero and gives a club with no fielding figures 1000.
  // With 4200 putouts, 1700 assists and 99 errors, chances are 6000 and the result is 983.5, on a
  // scale of 1000.
  const double chances = fielding.Get(tf::Putouts) + fielding.Get(tf::Assists) + fielding.Get(tf::Errors) + 1.0;
  row.fieldingPct = 1000 * (chances - fielding.Get(tf::Errors)) / chances;
  // A bad count for one hand clears both, and this must come before the two are summed.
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
    // Setting the marker lets the next call keep whatever has been added since, instead of
    // clearing the block again.
    further.Set(tp::FurtherTotalsMarker, kFurtherTotalsValid);
    // Clears by index range, so the starter and reliever fields read below must stay between these
    // two ends.
    for (std::size_t i = tp::kStarterOuts; i <= tp::kRelieverEarnedRuns; ++i) further.Set(tp::FurtherTotals, i, 0);
  }
  const int so = further.Get(tp::FurtherTotals, tp::kStarterOuts), ser = further.Get(tp::FurtherTotals, tp::kStarterEarnedRuns);
  const int ro = further.Get(tp::FurtherTotals, tp::kRelieverOuts), rer = further.Get(tp::FurtherTotals, tp::kRelieverEarnedRuns);
  // Same guard for no outs as the club ERA: 5 earned runs in 45 outs is 3.00, and 5 in none is
  // 45.00.
  auto eraText = [](int earned, int outsPitched) {
    const double innings = outsPitched / 3.0 == 0 ? 1 : outsPitched / 3.0;
    return platform::Format(earned * 9 / innings, "######0.00");
  };
  row.starterEra = eraText(ser, so);
  row.bullpenEra = eraText(rer, ro);
  const long long bb = Split(c, team::kSplitWalks, k), hbp = Split(c, team::kSplitHitByPitch, k),
                  sf = Split(c, team::kSplitSacrificeFlies, k), d = Split(c, team::kSplitDoubles, k),
                  tr = Split(c, team::kSplitTriples, k), hr = Split(c, team::kSplitHomeRuns, k);
  // The on-base divisor: at-bats, walks, hit batsmen and sacrifice flies.
  const long long pa = bb + ab + sf + hbp;
  const double tb = static_cast<double>(h + d + 2 * tr + 3 * hr);
  const double ob = pa > 0 ? static_cast<double>(hbp + h + bb) / static_cast<double>(pa) : 0;
  const double sl = ab > 0 ? tb / static_cast<double>(ab) : 0;
  row.onBase = platform::Format(ob, ".##0");
  row.slugging = platform::Format(sl, "#.##0");
  // Summed before rounding, so it can differ in the last digit from the two printed parts: .3334
  // and .4334 print as .333 and .433 but add up to .767.
  row.ops = platform::Format(ob + sl, "#.##0");
}

std::vector<TeamFacts> BuildTeamFacts(std::span<records::TeamRecord> clubs, int k) {
  std::vector<TeamFacts> out;
  bool played = false;
  // A full pass of its own, because one club's game decides which record is used for all of them.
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
    // A club without games divides by 1, so its runs per game is its plain run total.
    const int g = w + l == 0 ? 1 : w + l;
    // The same formula as PercentKey, so this page and the standings rank alike.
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
  // The club number is added as a tie-break, scaled to stay below any difference that shows: .001
  // of batting average is worth 1000 and the number at most 80. A club without at-bats gets 0 and
  // goes last. Columns not named here rank by fielding.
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
    // Reached by equal keys, such as equal percentages or clubs without at-bats. The direction
    // matches the number inside the keys: higher club first in descending columns, lower first for
    // ERA.
    return low ? a->club < b->club : a->club > b->club;
  });
  return out;
}

}  // namespace halvar::opening
