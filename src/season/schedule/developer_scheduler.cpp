/*
 * Plans a season as rounds of series, in two stages over shared tallies. A run reads the active
 * clubs into division and league counts, drops choices the league cannot use, checks the totals
 * and hands an empty plan to the builder. The builder first plays the round robins of the
 * divisions, home and away, then finds visitors by score for clubs still short of home series.
 * Both stages place series through Add, which updates the tallies the second stage scores by, so
 * they must run in that order.
 */
#include "season/schedule/developer_scheduler.h"

#include <algorithm>
#include <vector>

#include "league/files/league_state.h"
#include "records/team_record.h"
#include "season/schedule/schedule_games.h"

namespace halvar::season {

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

}  // namespace

DeveloperLeague ReadDeveloperLeague() {
  DeveloperLeague out;
  for (int t = 1; t <= 80; ++t) {
    if (!ClubActive(t)) continue;
    ++out.divisionTeamCount[Z(TeamDivisionOf(t))];
    ++out.leagueTeamCount[Z(TeamLeagueOf(t))];
  }
  int size = 0;
  out.fourGameAvailable = true;
  for (int d = 1; d <= 8; ++d) {
    const int n = out.divisionTeamCount[Z(d)];
    out.largestDivision = std::max(out.largestDivision, n);
    if (n < 1) continue;
    ++out.leagueDivisionCount[d <= 4 ? 1 : 2];
    // Comparing each division with the previous one that has clubs is enough to find a difference:
    // sizes 5, 5, 4 fail at the third.
    if (size != 0 && n != size) out.fourGameAvailable = false;
    size = n;
  }
  if (size == 0) out.fourGameAvailable = false;
  const auto& lc = out.leagueDivisionCount;
  out.interleagueAvailable = out.leagueTeamCount[1] == out.leagueTeamCount[2] && lc[1] == lc[2] && lc[1] != 1 &&
                             lc[1] != 3 && lc[2] != 1 && lc[2] != 3;
  return out;
}

DeveloperChoices DeveloperDefaults() {
  DeveloperChoices c;
  const int year = league::League().teams.TeamTable[1].Get(records::team::Year);
  c.homeSeries = year <= 1960 ? 21 : 27;
  return c;
}

DeveloperTotals DeveloperTotalsOf(const DeveloperChoices& c, const DeveloperLeague& league) {
  DeveloperTotals out;
  const int L = league.largestDivision;
  // Each home series is matched by a road series, so it stands for 6 games; a 4-game round robin
  // makes 2 * (L - 1) of them one game longer. 27 home series, L = 5 and one such round robin give
  // 162 + 8 = 170.
  out.seasonLength = 6 * c.homeSeries + 2 * c.roundRobins4 * (L - 1);
  out.divisionalGames = 6 * c.roundRobins3 * (L - 1) + 8 * c.roundRobins4 * (L - 1);
  out.note = "Note:";
  for (int d = 1; d <= 8; ++d) {
    const int n = league.divisionTeamCount[Z(d)];
    if (n >= 1 && n < L) {
      out.note = "Note: Divisions with fewer than " + std::to_string(L) +
                 " teams may be required to play additional divisional games.";
      break;
    }
  }
  if (c.roundRobins4 > c.roundRobins3) out.note += " This format requires doubleheaders (more 4 than 3 game series'). ";
  if (out.divisionalGames < out.seasonLength)
    out.note += " This format requires interleague play or additional divisional games. ";
  if (out.divisionalGames > out.seasonLength) {
    out.tooManyDivisional = true;
    out.note += " Divisional games may not exceed total games!";
  }
  return out;
}

namespace {

class DeveloperBuilder {
 public:
  DeveloperBuilder(SeasonPlan& plan, const DeveloperChoices& c, int forced) : plan_(plan), c_(c), forced_(forced) {
    for (int t = 1; t <= 80; ++t) {
      active_[Z(t)] = ClubActive(t);
      if (!active_[Z(t)]) continue;
      const int d = TeamDivisionOf(t);
      division_[Z(d)].push_back(t);
    }
    league_ = ReadDeveloperLeague();
  }

  int Forced() const { return forced_; }

  void BuildDivisionalGames() {
    const int count = c_.roundRobins3 + c_.roundRobins4;
    if (count == 0) return;
    // The round carried in from an earlier run lasts only when there are no round robins;
    // otherwise this stage sets its own.
    forced_ = 0;
    for (int d = 1; d <= 8; ++d) {
      const int n = static_cast<int>(division_[Z(d)].size());
      if (n < 2) continue;
      const auto club = [&](int p) { return division_[Z(d)][Z(p - 1)]; };
      for (int k = 1; k <= count; ++k) {
        const int L = k <= c_.roundRobins3 ? 3 : 4;
        // A division of 6 needs 5 rounds of 3 pairings; one of 5 needs 5 rounds of 2, with one
        // club sitting out each time.
        const int rounds = n % 2 == 0 ? n - 1 : n;
        const int pairings = n % 2 == 0 ? n / 2 : (n - 1) / 2;
        for (int g = 1; g <= rounds; ++g) {
          if (n % 2 == 0) forced_ = 0;
          for (int i = 1; i <= pairings; ++i) {
            ForcedRule(L, k, g);
            const auto [a, b] = CirclePositions(n, g, i);
            Add(club(b), club(a), L);
            // An odd division keeps the forced round for the return series.
            if (n % 2 == 0) forced_ = 0;
            Add(club(a), club(b), L);
          }
        }
      }
    }
  }

  void BuildExtraGames() {
    const int P = c_.homeSeries;
    int missing = 0;
    for (int t = 1; t <= 80; ++t)
      if (active_[Z(t)]) missing += P - homeSeries_[Z(t)];
    // An extra series inside the league also adds its return, so the gap can close in fewer passes
    // than counted; the passes left then find no home club and do nothing.
    for (int rep = 0; rep < missing; ++rep) {
      int home = 0;
      long long bestHome = 0;
      for (int t = 1; t <= 80; ++t) {
        if (!active_[Z(t)] || homeSeries_[Z(t)] >= P) continue;
        const int d = TeamDivisionOf(t);
        // The division furthest behind its share comes first and, within it, the club with the
        // fewest home series: below P, at most 30, the second term cannot outweigh one division
        // series. With P = 27, five clubs and 80 series placed, the first term is 55 * 100000.
        const long long score = 100000LL * (P * league_.divisionTeamCount[Z(d)] - divisionHomeSeries_[Z(d)]) -
                                1000LL * homeSeries_[Z(t)];
        if (score > bestHome && score > 0) {
          bestHome = score;
          home = t;
        }
      }
      if (home == 0) continue;
      const int visitor = ChooseVisitor(home, P);
      if (visitor == 0) continue;
      Add(home, visitor, 3);
      if (TeamLeagueOf(home) == TeamLeagueOf(visitor)) Add(visitor, home, 3);
    }
  }

 private:
  // Sets the round that Add prefers to its own search. With 54 rounds, a 3-game round robin in
  // first place aims its pairing rounds 1 and 2 at rounds 54 and 41, a 4-game one at 51 and 49.
  // Where no case applies forced_ keeps its value, which is why an even division clears it itself.
  void ForcedRule(int L, int k, int g) {
    const int R = plan_.RoundCount;
    if (L == 3 && k == 1) {
      static constexpr int kRounds[6] = {0, 0, 41, 27, 15, 7};
      if (g == 1) forced_ = R;
      else if (g <= 5 && R >= kRounds[g]) forced_ = kRounds[g];
    } else if (L == 4 && k == 1) {
      forced_ = std::max(0, R - 2 * g - 1);
    } else if (L == 4 && k == 2) {
      forced_ = std::max(0, R - 2 * g - 7);
    }
  }

  bool Free(int r, int h, int v) const {
    return plan_.TeamRoundBusy[Z(h)][Z(r)] == 0 && plan_.TeamRoundBusy[Z(v)][Z(r)] == 0;
  }
  bool Suits(int r, int h, int v, int L) const {
    const int length = plan_.RoundSeriesLength[Z(r)];
    return Free(r, h, v) && (length == L || length == 0);
  }
  int FreeRounds(int h, int v) const {
    int n = 0;
    for (int r = 1; r <= plan_.RoundCount; ++r) n += Free(r, h, v) ? 1 : 0;
    return n;
  }

  void Add(int h, int v, int L) {
    if (h < 1 || v < 1 || h > 80 || v > 80 || h == v || plan_.SeriesCount >= kMaxSeries) return;
    const int R = plan_.RoundCount;
    int chosen = 0;
    if (L == 3 || L == 4) {
      const int first = L == 3 ? 1 : 2;
      // Even steps keep 3-game series in odd rounds and 4-game series in even ones. The shrinking
      // step spreads series over the season first: 54 rounds start with step 26 and try 1, 27, 53,
      // then 1, 25, 49. Below 4 rounds the step is 0 and the loop is skipped.
      for (int step = 2 * (R / 4); step >= 2 && chosen == 0; step -= 2)
        for (int r = first; r <= R; r += step)
          if (Suits(r, h, v, L)) {
            chosen = r;
            break;
          }
    }
    for (int r = 1; r <= R && chosen == 0; ++r)
      if (Suits(r, h, v, L)) chosen = r;
    // A forced round wins over the search when both clubs are free in it, whatever its length.
    if (forced_ > 0 && forced_ <= kMaxRounds && Free(forced_, h, v)) chosen = forced_;
    if (chosen == 0) return;
    // The round takes the length of the series placed in it.
    plan_.RoundSeriesLength[Z(chosen)] = L;
    if (!AddSeriesInRound(plan_, chosen, h, v)) return;
    const int dh = TeamDivisionOf(h), dv = TeamDivisionOf(v);
    ++homeSeries_[Z(h)];
    ++roadSeries_[Z(v)];
    ++homeVsTeam_[Z(h)][Z(v)];
    ++roadVsTeam_[Z(v)][Z(h)];
    ++homeVsDivision_[Z(h)][Z(dv)];
    ++seriesVsDivision_[Z(h)][Z(dv)];
    ++seriesVsDivision_[Z(v)][Z(dh)];
    ++divisionHomeSeries_[Z(dh)];
  }

  int ChooseVisitor(int home, int P) const {
    int visitor = 0;
    double best = 0;
    const int h = home % 10;
    const int homeDivision = TeamDivisionOf(home), homeLeague = TeamLeagueOf(home);
    for (int c = 1; c <= 80; ++c) {
      if (c == home || !active_[Z(c)] || roadSeries_[Z(c)] >= P || homeSeries_[Z(c)] >= P) continue;
      const int dc = TeamDivisionOf(c);
      const bool sameLeague = TeamLeagueOf(c) == homeLeague;
      if (!((sameLeague && dc != homeDivision) || (!sameLeague && c_.interleague))) continue;
      const int freeRounds = FreeRounds(home, c);
      // Two shared free rounds leave space for the return series as well.
      if (freeRounds < 2) continue;
      double score = 10000.0 * (P - roadSeries_[Z(c)]) - 100.0 * seriesVsDivision_[Z(home)][Z(dc)] -
                     100.0 * seriesVsDivision_[Z(c)][Z(homeDivision)];
      if (!sameLeague) {
        // The home club's own league comes first while a division of it is owed series.
        for (int d = 4 * (homeLeague - 1) + 1; d <= 4 * homeLeague; ++d) {
          const int n = league_.divisionTeamCount[Z(d)];
          // Each division still owed cuts the score to a tenth, so two of them turn 50000 into
          // 500.
          if (d != homeDivision && n >= 1 && seriesVsDivision_[Z(home)][Z(d)] < 2 * n) score *= 0.1;
        }
      }
      score -= 100.0 * homeVsTeam_[Z(home)][Z(c)];
      if (sameLeague) score -= 100.0 * roadVsTeam_[Z(home)][Z(c)];
      // Fewer shared free rounds score higher, so pairs that are hard to place go earlier.
      score -= freeRounds;
      const int base = 10 * (dc - 1) + 1;
      for (int u = base; u <= base + league_.divisionTeamCount[Z(dc)] - 1; ++u)
        if (u != visitor && homeVsTeam_[Z(home)][Z(c)] > homeVsTeam_[Z(home)][Z(u)]) score -= 1;
      if (score > 0 && (league_.leagueDivisionCount[Z(homeLeague)] == 2 ||
                        league_.leagueDivisionCount[Z(homeLeague)] == 4) &&
          league_.divisionTeamCount[Z(homeDivision)] % 2 == 0) {
        const int m = league_.divisionTeamCount[Z(dc)];
        // Rotates the home club through the places of the other division, starting at its own:
        // place 3 against 4 clubs favours 3, 4, 1, 2 as k runs from 0 to 3.
        const int k = m > 0 ? homeVsDivision_[Z(home)][Z(dc)] % m : 0;
        int target = 0;
        if (k != 0) target = h + k > m ? h + k - m : h + k;
        else target = c % 10 == h ? h : 0;
        if (c % 10 == target) score += 1000;
      }
      // On equal scores the higher club number wins.
      if (score > 0 && score >= best) {
        best = score;
        visitor = c;
      }
    }
    return visitor;
  }

  SeasonPlan& plan_;
  const DeveloperChoices& c_;
  int forced_;
  DeveloperLeague league_;
  std::array<bool, 81> active_{};
  std::array<std::vector<int>, 9> division_{};
  // These tallies and the ones below are indexed from 1, with place 0 unused; only Add changes
  // them, once the series is in the plan.
  std::array<int, 81> homeSeries_{}, roadSeries_{};
  std::array<std::array<int, 81>, 81> homeVsTeam_{}, roadVsTeam_{};
  std::array<std::array<int, 9>, 81> homeVsDivision_{}, seriesVsDivision_{};
  std::array<int, 9> divisionHomeSeries_{};
};

}  // namespace

DeveloperRun RunDeveloperScheduler(const DeveloperChoices& c, int forcedRound) {
  DeveloperRun out;
  out.forcedRound = forcedRound;
  const DeveloperLeague league = ReadDeveloperLeague();
  DeveloperChoices choices = c;
  // Dropped before the totals are worked out, so unusable choices do not count toward the limits.
  if (!league.fourGameAvailable) choices.roundRobins4 = 0;
  if (!league.interleagueAvailable) choices.interleague = false;
  const DeveloperTotals totals = DeveloperTotalsOf(choices, league);
  // The developer's scheduler takes a season of 200 games, and refuses only one longer.
  constexpr int kMostDeveloperGames = 200;
  if (totals.seasonLength > kMostDeveloperGames) {
    out.message = "Schedules May Not Exceed 200 Games!";
    return out;
  }
  if (totals.tooManyDivisional) {
    out.message = "Divisional Games May Not Exceed Total Games!";
    return out;
  }
  if (choices.homeSeries < 1 || choices.homeSeries > 30 || choices.roundRobins3 < 0 || choices.roundRobins3 > 10 ||
      choices.roundRobins4 < 0 || choices.roundRobins4 > 10) {
    out.message = "Home series run 1 to 30 and round robins 0 to 10.";
    return out;
  }
  // One round for each home and each road series of a club. It must be set before the builder
  // places anything, as Add and ForcedRule work from it.
  out.plan.RoundCount = 2 * choices.homeSeries;
  DeveloperBuilder builder(out.plan, choices, forcedRound);
  builder.BuildDivisionalGames();
  builder.BuildExtraGames();
  out.forcedRound = builder.Forced();
  return out;
}

}  // namespace halvar::season
