/*
 * Scores free agents for the club on the clock in three stages that share one `Needs` record. The
 * roster survey adds each player to its tallies, `TeamNeeds` turns the finished tallies into
 * weights for starters, relievers and each fielding position, and the candidate loop multiplies
 * those weights by the values stored with the pool in `Draft()`. The highest score ends up in
 * `SuggestedPlayer`. Thresholds are blurred by random draws taken in sequence, so adding, dropping
 * or reordering a draw changes what a seeded draft picks afterwards.
 */
#include "draft/suggestion.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "draft/draft_state.h"
#include "draft/eligibility.h"
#include "draft/player_figures.h"
#include "draft/placing.h"
#include "draft/pool.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::draft {

namespace pl = records::player;
namespace pi = records::pitching_line;
namespace tm = records::team;
using formulas::RandomNumber;
using formulas::RandomValue;

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

enum class Category { Starter, Relief, Position };

// What the roster survey and the team needs work out (step 2 to 8).
struct Needs {
  // `N` counts the roster and `NP` its pitchers. `WS` is weighted starts, `FS` full-time starters,
  // `GR` and `GS` good relievers and starters. `RV`, `SV` and `RCT` sum the value already held in
  // relievers, starters and batters.
  double N = 0, NP = 0, WS = 0, FS = 0, GR = 0, GS = 0, RV = 0, SV = 0, RCT = 0;
  // Indexed by fielding position, with 2 to 9 in use: value held, number of players, and the
  // demand factor derived from both.
  double RC[10] = {}, C[10] = {}, D[10] = {};
  // Weights for a starter, a reliever and a position player; they begin as targets and end as what
  // is still wanted.
  double S = 0, R = 0, Q = 0;
  Category cat = Category::Starter;
};

// A right fielder of the public record whose odd later outing on the mound
// must not make the computer count or value him as a pitcher.
constexpr std::string_view kOutfielderWhoPitched = "Babe Ruth";
constexpr int kNamedRightField = 9;

bool NamedOutfielder(const records::PlayerRecord& p) {
  return p.Get(pl::Year) > 1920 &&
         platform::Trim(p.Get(pl::FirstName)) + " " + platform::Trim(p.Get(pl::LastName)) == kOutfielderWhoPitched;
}

// Step 2.3: a roster batter's runs-created value at his primary position.
void SurveyBatter(const records::PlayerRecord& p, Needs& n) {
  const BothHands b = RealBatting(p);
  const auto extra = p.BattingExtra(1);
  const double a = b.Hits + b.Walks + b.HitByPitch - extra.Get(records::batting_extras::CaughtStealing) -
                   extra.Get(records::batting_extras::GroundedIntoDoublePlays);
  const double t = b.TotalBases(), w = b.Walks + b.HitByPitch;
  const double e = extra.Get(records::batting_extras::StolenBases) + b.SacrificeHits + b.SacrificeFlies;
  // The floor of 1 keeps a player without plate appearances from dividing by zero.
  const double o = std::max(1, b.AtBats + b.Walks + b.HitByPitch + b.SacrificeHits + b.SacrificeFlies);
  double value = (0.26 * w + t + 0.52 * e) * a / o;
  const int age = p.Get(pl::Age);
  // Age 28 is neutral, since 78 / (28 + 50) is 1; a man of 38 keeps 78 / 88, about 0.89. An age of
  // 0 or less leaves the value alone.
  if (age > 0) value = value * 78 / (age + 50);
  int primary = 0, games = 0;
  // The strict comparison gives a tie to the lower position number, and a position with no games
  // can't win.
  for (int q = 2; q <= 9; ++q)
    if (FieldingGames(p, q) > games) {
      games = FieldingGames(p, q);
      primary = q;
    }
  // A batter who never fielded is put at a drawn outfield spot, so that he still counts somewhere
  // in the tallies.
  if (primary == 0) primary = RandomNumber(3) + 6;
  if (NamedOutfielder(p)) primary = kNamedRightField;
  n.C[primary] += 1;
  const double rangeWeight = primary == 2 || primary == 4 || primary == 5 ? 10 : primary == 6 ? 8 : 12;
  // A range of 6 is neutral. The smaller the weight, the more range matters: at shortstop a 9
  // gives 17 / 14, about 1.21, while in the outfield it gives 21 / 18, about 1.17.
  value = value * (rangeWeight + p.Get(pl::RangeRating, Z(primary))) / (rangeWeight + 6);
  const int batGames = RealBattingGames(p);
  if (batGames > 150) value *= 1.3;
  else if (batGames > 130) value *= 1.2;
  else if (batGames > 100) value *= 1.1;
  n.RC[primary] += value;
  n.RCT += value;
}

// Step 2.4: a roster pitcher.
void SurveyPitcher(const records::PlayerRecord& p, int set, int clubYear, Needs& n) {
  n.NP += 1;
  const double era = EarnedRunAverage(p, set);
  const double innings = RealInnings(p);
  // 200 innings at an ERA of 3.60 are worth 100. The floor of 1.01 stops a tiny or zero ERA from
  // blowing the value up.
  const double value = std::max(0.0, innings * 1.8 / std::max(era, 1.01));
  const int gs = RealGamesStarted(p), g = RealPitchingGames(p);
  const double weight = clubYear < 1910 + RandomNumber(30) ? 0.5 : 1;
  n.WS += gs * weight;
  const int year = p.Get(pl::Year);
  // Older seasons need more starts to count as full-time: a 1940 pitcher needs 10 more than one
  // from 1980 or later.
  const double x = year < 1980 ? (1980 - year) * 0.25 : 0;
  if (gs >= 25 + RandomNumber(5) + x) n.FS += 1;
  // More relief games than starts makes a reliever; an even split is surveyed as a starter.
  if (g - gs > gs) {
    const bool good = RandomValue() + 2.5 > era;
    if (good && innings >= 50) n.GR += 1;
    n.RV += value;
  } else {
    const bool good = RandomValue() + 3.5 > era;
    const bool long_ = innings >= 150 + RandomNumber(75);
    if (good && long_) n.GS += 1;
    n.SV += value;
  }
}

// Step 4.3's factors as successive multiplications.
double CrowdedFactor(int position, double count, bool late) {
  // The tests stack on purpose. Late in the draft a lone catcher gets 3 * 10 = 30, a second
  // catcher 10 * 0.5 = 5, and a position with three men 0.5 * 0.25 = 0.125.
  double f = 1;
  const bool catcher = position == 2;
  if (late) {
    if (count <= 1) f *= 3;
    if (catcher && count <= 2) f *= 10;
    if (count >= 2) f *= 0.5;
    if (count >= 3) f *= 0.25;
    if (count >= 4) f *= 0.5;
  } else {
    if (count <= 1) f *= 1.5;
    if (catcher && count <= 1) f *= 10;
    if (count >= 2) f *= 0.5;
    if (count >= 3) f *= 0.5;
  }
  return f;
}

// Sets targets from roster size, scales them by pitching share and preferences, then subtracts the
// value already held and picks the category to favour. The order matters: the subtraction has to
// follow the main scaling, so that the factors act on targets and not on remainders.
void TeamNeeds(Needs& n, const int prio[7], bool oldLeague) {
  // Step 3.
  if (n.N < 1) n.N = 1;
  // An empty roster is treated as one man from here on, which keeps the divisions by `N` valid.
  const double N = n.N;
  // Below 6.5 weighted starts per man, starters outweigh relievers: with 10 men and 60 starts, `S`
  // is 825 and `R` 357.5. At 65 starts it turns to 550 and 715.
  if (n.WS < 6.5 * N) {
    n.S = 75 * (N + 1);
    n.R = 32.5 * (N + 1);
  } else {
    n.S = 50 * (N + 1);
    n.R = 65 * (N + 1);
  }
  if (N < RandomNumber(5)) {
    n.S = n.S * RandomValue();
    n.S = n.S * RandomValue();
    n.R = n.R * RandomValue();
  }
  double margin = 0;
  if (N >= 23 + RandomNumber(5)) margin = 20;
  if (N >= 26 + RandomNumber(5)) margin = 40;
  if (n.WS > 162 + RandomNumber(10) + margin) n.S *= 0.5;
  {
    const bool small = N < 10 + RandomNumber(5);
    if (n.WS > 130 && small) n.S *= 0.5;
  }
  n.Q = 29 * N;
  // Step 4.
  for (int p = 2; p <= 9; ++p) {
    // Demand falls as value accumulates: an unfilled position gets 100, one holding 24 gets 4. The
    // 1 added avoids dividing by zero.
    n.D[p] = 100 / (n.RC[p] + 1);
    // Drawn afresh for each position, so two positions of the same club can fall under different
    // roster-size limits.
    if (N < 10 + RandomNumber(5)) {
      if (n.RC[p] > 25) n.D[p] = 0;
    } else if (N < 15 + RandomNumber(5)) {
      if (n.RC[p] > 50 + RandomNumber(25)) n.D[p] = 0;
    }
    if (N >= 25 + RandomNumber(5)) n.D[p] *= CrowdedFactor(p, n.C[p], true);
    else if (N >= 20 + RandomNumber(7)) n.D[p] *= CrowdedFactor(p, n.C[p], false);
  }
  // Step 5.
  double m = 1;
  if (N >= 3 + RandomNumber(2)) {
    const double ratio = n.NP / N;
    // Tested first, because a roster without pitchers would otherwise match the 0.2 step and
    // triple both weights. Shares between 0.4 and 0.45 match no step and keep the factor at 1.
    if (ratio == 0) m = 1;
    else if (ratio <= 0.2) m = 3;
    else if (ratio <= 0.3) m = 2;
    else if (ratio <= 0.4) m = 1.5;
    else if (ratio >= 0.85) m = 0.03;
    else if (ratio >= 0.75) m = 0.05;
    else if (ratio >= 0.65) m = 0.1;
    else if (ratio >= 0.55) m = 0.2;
    else if (ratio >= 0.45) m = 0.3;
  }
  {
    const bool big = N >= 23 + RandomNumber(5);
    if (big && n.NP / N <= 0.45) n.R *= 1.5;
  }
  n.R *= m;
  n.S *= m;
  // Cuts accumulate. With no good pitcher of either kind, 0 <= 0 passes the comparisons, so a
  // nearly empty roster multiplies `R` by 0.1 * 0.1 * 0.2 = 0.002.
  const auto cut = [&](bool test, double by) {
    if (test) n.R *= by;
  };
  {
    // The draw goes into a named flag first, so it is taken even when the other half of the test
    // fails.
    const bool a = N < 5 + RandomNumber(5);
    cut(n.GS <= n.GR && a, 0.1);
    const bool b = N < 10 + RandomNumber(10);
    cut(n.GS <= n.GR && b, 0.1);
    const bool c = N >= 19 + RandomNumber(5);
    cut(n.GS <= 4 && c, 0.1);
    cut(n.GS <= 0.8 * n.GR, 0.2);
    const bool d = N <= 7 + RandomNumber(5);
    cut(d && n.GR >= 1, 0.2);
    const bool e = N <= 10 + RandomNumber(5);
    cut(e && n.GR >= 2, 0.2);
    const bool f = N <= 13 + RandomNumber(5);
    cut(f && n.GR >= 3, 0.2);
    const bool g = N <= 20 + RandomNumber(5);
    cut(g && n.GR / (N + 0.1) >= 0.3, 0.2);
    const bool h = N <= 15 + RandomNumber(5);
    cut(h && n.GR / (N + 0.1) >= 0.2, 0.2);
  }
  if (N >= 20 && n.NP >= 0.45 * N) {
    n.R *= 0.1;
    n.S *= 0.1;
  }
  // Step 6: the preferences for pitching against hitting.
  {
    const bool early = N < 5 + RandomNumber(5);
    if (early && prio[1] + prio[2] + prio[3] + prio[4] > 0) {
      // The 4 added to each side softens the preferences. With priorities 6, 2, 0, 0, `A` is 12
      // and `B` 4: hitting drops to a third and pitching triples, then starters gain 10 / 6 and
      // relievers 6 / 10.
      const double A = prio[1] + prio[2] + 4, B = prio[3] + prio[4] + 4;
      n.Q = n.Q * B / A;
      n.S = n.S * A / B;
      n.R = n.R * A / B;
      n.S = n.S * (prio[1] + 4) / (prio[2] + 4);
      n.R = n.R * (prio[2] + 4) / (prio[1] + 4);
    }
  }
  // Step 7.
  n.S -= n.SV;
  n.R -= n.RV;
  n.Q -= n.RCT;
  {
    const bool a = N >= 7 + RandomNumber(5);
    const double u = RandomValue();
    if (a && n.WS >= 5 * N + 1.5 * u) n.S *= 0.03;
  }
  if (N <= 27 && n.FS >= 5) n.S *= 0.01;
  if (oldLeague && N >= 29 && n.FS < 6) n.S *= 3;
  // A need already overfilled becomes zero, not a negative weight that would turn good players
  // into bad scores.
  n.S = std::max(0.0, n.S);
  n.R = std::max(0.0, n.R);
  n.Q = std::max(0.0, n.Q);
  // Step 8.
  n.cat = Category::Starter;
  double best = n.S;
  if (n.R > best) {
    n.cat = Category::Relief;
    best = n.R;
  }
  // `best` is left as it was, so hitting is still compared with the larger pitching weight and can
  // replace this choice.
  if (N >= 7 + RandomNumber(5)) {
    const bool a = n.WS >= 5 * N;
    const bool b = N <= 25 + RandomNumber(3) && n.FS >= 5;
    const bool c = N <= 15 + RandomNumber(3) && n.FS >= 4;
    const bool d = N <= 6 + RandomNumber(3) && n.FS >= 3;
    if (a || b || c || d) n.cat = Category::Relief;
  }
  if (n.Q > best) n.cat = Category::Position;
  // These run last and override every earlier choice, so a large roster short of full-time
  // starters looks for one even when hitting scored higher.
  if (N >= 15 + RandomNumber(4) && n.FS <= 3) n.cat = Category::Starter;
  if (N >= 20 + RandomNumber(4) && n.FS <= 4) n.cat = Category::Starter;
  if (oldLeague && N >= 29 && n.FS < 6) n.cat = Category::Starter;
}

// Step 9.4: a candidate who played little at his position may be tried at another.
int MovedPosition(const records::PlayerRecord& p, int old) {
  const auto g = [&](int x) { return FieldingGames(p, x); };
  // Each pass has a small chance of giving up and returning the old position, which ends the loop
  // for a player with no games elsewhere.
  for (;;) {
    const int c = RandomNumber(8) + 1;
    const int need = RandomNumber(20);
    if (c != old && g(c) >= need && g(c) >= RandomNumber(g(old) + 1)) return c;
    const bool rare = RandomNumber(100) == 1;
    const bool played = g(c) >= RandomNumber(10);
    if (rare && played) return c;
    if (RandomNumber(100) == 1) return old;
  }
}

}  // namespace

bool NineteenthCenturyLeague() {
  return platform::Trim(league::League().teams.TeamTable[1].Get(tm::City)) == "1800 Century";
}

// Surveys the roster, derives the needs, then scans the pool once. A team number out of range
// returns before `SuggestedPlayer` is reset, so the previous suggestion stays.
void ComputerSuggestPlayer() {
  auto& d = Draft();
  const int team = d.DraftTeamNumber;
  if (team < 1 || team > tm::kLeagueTeams) return;
  // The club on the clock is left in team slot 1, as the windows that read it expect.
  LoadDraftingTeam(team);
  auto& lg = league::League();
  const auto& players = lg.rules.DatabasePlayers;
  const int count = lg.rules.DatabasePlayerCount;
  d.SuggestedPlayer = 0;
  const int set = lg.rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1 ? 2 : 1;
  const auto& club = lg.teams.TeamTable[Z(team)];
  const int clubYear = club.Get(tm::Year);
  const bool oldLeague = NineteenthCenturyLeague();

  // Step 2: the roster, as the player table holds its records.
  Needs n;
  for (const records::PlayerRecord* roster : LoadedClubPlayers(team, 1)) {
    const auto& p = *roster;
    n.N += 1;
    const bool pitcher = !NamedOutfielder(p) && (RealOuts(p) > 30 || RealPitchingGames(p) > 2);
    if (pitcher) SurveyPitcher(p, set, clubYear, n);
    else SurveyBatter(p, n);
  }
  int prio[7] = {};
  for (int k = 1; k <= 6; ++k) prio[k] = d.Log.Get(log_fields::GeneralManagerPriority(team, k));
  TeamNeeds(n, prio, oldLeague);

  // Step 9: the candidates.
  const EligibilityRanges ranges = CurrentEligibility();
  // A city beginning "1920" gives "192", which matches the first three digits of 1925. Used only
  // in the nineteenth-century league.
  const std::string cityDecade = club.Get(tm::City).substr(0, 3);
  // A candidate must beat this strictly, so a score of 0 is never suggested and the earlier record
  // wins a tie.
  double best = 0;
  std::vector<std::pair<int, int>> moved;
  for (int i = 1; i <= count && i <= kLastDraftableRecord; ++i) {
    const auto& p = players[Z(i)];
    if (p.Get(pl::TeamNumber) != kFreeAgent) continue;
    const int year = p.Get(pl::Year), leagueNo = p.Get(pl::League);
    if (!IsEligible(p, ranges) || leagueNo < 0 || leagueNo > 20 || year < 1850 || year > 2050 ||
        !AtBatsNotNegative(p))
      continue;
    const bool named = NamedOutfielder(p);
    const bool pitcher = !named && (RealOuts(p) > 20 || RealPitchingGames(p) > 3);
    // A reference into the pool's own table: assigning to it changes the position other readers
    // see.
    int& app = d.AgentPrimaryPosition[Z(i)];
    if (named) app = kNamedRightField;
    {
      const bool inField = app >= 2 && app <= 9;
      const bool tryMove = RandomNumber(2) == 1;
      // Only a man with under half his batting games at his position may move: 140 batting games
      // and 60 in the field qualify, as 70 > 60.
      if (inField && tryMove && RealBattingGames(p) / 2.0 > FieldingGames(p, app)) {
        moved.emplace_back(i, app);
        app = MovedPosition(p, app);
      }
    }
    double v = 0;
    if (!pitcher) {
      const int pp = app;
      if (pp >= 2 && pp <= 9) v = d.AgentPositionValue[Z(i)][Z(pp)] * n.D[pp];
      v += prio[5] / 20.0 * (pp >= 1 && pp <= 9 ? p.Get(pl::RangeRating, Z(pp)) : 0);
      v += prio[6] / 20.0 * p.Get(pl::BaseRunningRating);
      const BothHands b = RealBatting(p);
      const double ab1 = b.AtBats + 1;
      if (ab1 > 200) {
        v += b.HomeRuns / ab1 * prio[3];
        v += b.Hits / ab1 * prio[4];
      }
      // The wrong category is reduced, not excluded, so an outstanding player can still win.
      if (n.cat != Category::Position) v *= 0.25;
    } else {
      const int gs = RealGamesStarted(p), g = RealPitchingGames(p);
      if (gs > g - gs) {
        v = n.S * d.AgentStarterValue[Z(i)];
        if (n.cat != Category::Starter) v *= 0.05;
      } else {
        v = n.R * d.AgentRelieverValue[Z(i)];
        if (n.cat != Category::Relief) v *= 0.05;
      }
    }
    // Gives a worthless candidate a small random score, so someone can be suggested when nobody
    // fits. It must precede the era rules below, whose zeros would otherwise be replaced.
    if (v <= 0) v = 0.1 * RandomValue();
    if (oldLeague) {
      if (team == 1) {
        if (year >= 1900) v = 0;
      } else if (std::to_string(year).substr(0, 3) != cityDecade) {
        v = 0;
      }
      if (!pitcher) {
        const auto t = p.RealBattingTotals();
        const int abw = t.Get(records::batting_line::AtBats) + t.Get(records::batting_line::Walks);
        // The cuts multiply: 450 keeps 0.2 of the score, 280 only 0.008.
        if (abw < 500) v *= 0.2;
        if (abw < 400) v *= 0.2;
        if (abw < 300) v *= 0.2;
      } else {
        const int g = RealPitchingGames(p), outs = RealOuts(p);
        if (g < 30) v *= 0.1;
        if (outs < 150) v *= 0.1;
        if (outs < 100) v *= 0.1;
        if (g < 40 && outs < 180) v *= 0.1;
      }
    }
    if (v > best) {
      best = v;
      d.SuggestedPlayer = i;
    }
  }
  // A seeded draft resumed from its files reloads the pool: its moves last
  // for one suggestion so that it ends as one never stopped.
  if (d.Seed)
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) d.AgentPrimaryPosition[Z(it->first)] = it->second;
}

}  // namespace halvar::draft
