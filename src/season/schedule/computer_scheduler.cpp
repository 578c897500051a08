/*
 * Builds a season plan, a set of rounds of 2-, 3- and 4-game series, from how many series of each
 * length and kind a club should play. RunComputerScheduler checks the choices, lays out the length
 * of each round and then lets Builder fill the rounds with pairings. Builder works from shuffled
 * club lists, which it rotates between passes so that the same places bring new opponents
 * together. Its steps share the plan's tallies: the later ones read what is already there and add
 * only up to the quotas, so their order matters. The arrays count from 1, and club 0 means no
 * club.
 */
#include "season/schedule/computer_scheduler.h"

#include <algorithm>

#include "formulas/random.h"
#include "season/schedule/schedule_games.h"

namespace halvar::season {

namespace {

using formulas::RandomNumber;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Int of a quotient, as the floor.
int FloorDiv(int a, int b) {
  if (b == 0) return 0;
  // C++ division cuts toward zero, so a quotient of mixed signs with a remainder is lowered by
  // one: -3 / 2 gives -1 here and becomes -2.
  int q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

SchedulerLeague ReadSchedulerLeague() {
  SchedulerLeague out;
  for (int t = 1; t <= 80; ++t) {
    if (!ClubActive(t)) continue;
    ++out.divisionTeamCount[Z(TeamDivisionOf(t))];
    ++out.leagueTeamCount[Z(TeamLeagueOf(t))];
  }
  out.oddLeague = out.leagueTeamCount[1] % 2 == 1 || out.leagueTeamCount[2] % 2 == 1;
  for (int d = 1; d <= 4; ++d) out.league1DivisionCount += out.divisionTeamCount[Z(d)] >= 1 ? 1 : 0;
  const int first = out.leagueTeamCount[1];
  // League 2 counts only when league 1 has clubs; interleague play needs two leagues of the same
  // size, neither of them empty.
  const int second = first > 0 ? out.leagueTeamCount[2] : 0;
  out.interleagueAvailable = first == second && first > 0;
  out.interleagueEnabled = out.interleagueAvailable;
  return out;
}

// The league returned does not depend on the two draws; their results are thrown away.
SchedulerLeague ActivateSchedulerLeague() {
  SchedulerLeague out = ReadSchedulerLeague();
  // Each league's list runs up or down its positions, drawn league by league.
  for (int lg = 1; lg <= 2; ++lg) (void)RandomNumber(2);
  return out;
}

void ApplyInterleagueAvailability(SchedulerChoices& choices, const SchedulerLeague& league) {
  if (!league.interleagueEnabled) choices.interleague = {};
}

void ApplySchedulerDefaults(SchedulerChoices& choices, const SchedulerLeague& league) {
  // Set even where interleague series cannot be had, as the window always has.
  choices.total[3] = 27;
  choices.interleague[3] = 3;
  // The size of division 1 alone sets the divisional default. With 5 clubs in a league of two
  // divisions it is 3 * 4 = 12, plus 4 more, so 16; with 7 clubs it is 2 * 6 = 12. With no clubs
  // there the earlier choice stays, up to the cap below.
  const int n = league.divisionTeamCount[1];
  if (n != 0) {
    choices.divisional[3] = n <= 5 ? 3 * (n - 1) : 2 * (n - 1);
    if (n <= 6 && league.league1DivisionCount <= 2) choices.divisional[3] += n - 1;
  }
  // Three divisions with 15 clubs in all and five in the first get 8 divisional and 4 interleague
  // series in place of the figures above.
  if (league.league1DivisionCount == 3 && n == 5 && league.leagueTeamCount[1] == 15) {
    choices.divisional[3] = 2 * (n - 1);
    choices.interleague[3] = 4;
  }
  choices.divisional[3] = std::min(choices.divisional[3], 30);
}

// A total counts a club's home series of that length, and it plays as many on the road, so each
// counts twice its length: 27 three-game series make 6 * 27 = 162 games.
int ScheduledGamesPerClub(const SchedulerChoices& c) { return 4 * c.total[2] + 6 * c.total[3] + 8 * c.total[4]; }

std::string SchedulerWarning(const SchedulerChoices& c, const SchedulerLeague& league) {
  std::string text;
  if (ScheduledGamesPerClub(c) > kMaxGamesPerClub) text += "A maximum 200 games may be scheduled.";
  // Four-game series may use only every other round, which is half of the playing rounds; more of
  // them than of the other two lengths together would not find room. The per-length check is made
  // only when this one passes.
  if (c.total[2] + c.total[3] < c.total[4]) {
    text += " Four game series may not exceed the total of two and three game series.";
  } else {
    for (int L = 2; L <= 4; ++L) {
      if (c.total[Z(L)] < c.divisional[Z(L)] + c.interleague[Z(L)]) {
        text += " The total of division and interleague series may not exceed the total number of series.";
        break;
      }
    }
  }
  bool allDivisional = false;
  // True when some length in use has nothing but divisional series. In a division of odd size one
  // club is then left without a rival in each round, which calls for the warning below.
  for (int L = 2; L <= 4; ++L) allDivisional |= c.total[Z(L)] > 0 && c.divisional[Z(L)] == c.total[Z(L)];
  bool oddDivision = false;
  for (int d = 1; d <= 8; ++d) oddDivision |= league.divisionTeamCount[Z(d)] % 2 == 1;
  if (allDivisional && oddDivision && !c.sameLeagueDivisional)
    text += "You will need extra series to accommodate divisons with an odd number of teams.";
  // Each later message begins with a blank to part it from the one before; trimming removes it
  // when that message comes first.
  text = TrimBlanks(text);
  return text.size() > 2 ? text : std::string();
}

std::string ChoicesForGames(SchedulerChoices& c, int games) {
  // A refusal leaves the choices untouched. The lower bound also matters to the arithmetic: 2
  // games would take the three-game count to -1 below.
  if (games < 4 || games % 2 == 1)
    return "A season of " + std::to_string(games) + " games a club cannot be made of 2- and 3-game series.";
  if (games > kMaxGamesPerClub) return "A maximum 200 games may be scheduled.";
  c.total = {};
  // Each three-game series stands for 6 games and each two-game series for 4. 162 gives 27 threes;
  // 160 leaves 4 over, so 26 threes and 1 two; 164 leaves 2 over, so one three is given up for 2
  // twos: 156 + 8.
  c.total[3] = games / 6;
  if (games % 6 == 4) c.total[2] = 1;
  if (games % 6 == 2) {
    c.total[3] -= 1;
    c.total[2] = 2;
  }
  // Interleague series are cut to the new totals first and divisional ones get what room is left,
  // so the two never exceed the total. Four-game series have a total of 0 here, so both of their
  // counts drop to 0 as well.
  for (int L = 2; L <= 4; ++L) {
    c.interleague[Z(L)] = std::min(c.interleague[Z(L)], c.total[Z(L)]);
    c.divisional[Z(L)] = std::min(c.divisional[Z(L)], c.total[Z(L)] - c.interleague[Z(L)]);
  }
  return {};
}

namespace {

// One run of the builders over the plan, with the window's working lists.
class Builder {
 public:
  Builder(SeasonPlan& plan, const SchedulerChoices& c) : plan_(plan), c_(c) {
    for (int t = 1; t <= 80; ++t) active_[Z(t)] = ClubActive(t);
    for (int t = 1; t <= 80; ++t)
      if (active_[Z(t)]) ++divisionCount_[Z(TeamDivisionOf(t))];
    for (int d = 1; d <= 8; ++d) {
      if (divisionCount_[Z(d)] < 1) continue;
      ++leagueDivisionCount_[d <= 4 ? 1 : 2];
      if (d <= 4) ++league1DivisionCount_;
    }
  }

  // Steps 3 to 7 of the run: the shuffled club lists.
  void ShuffleLists() {
    for (int d = 1; d <= 8; ++d) {
      int p = 0;
      for (int t = 1; t <= 80; ++t)
        if (active_[Z(t)] && TeamDivisionOf(t) == d) division_[Z(d)][Z(++p)] = t;
    }
    // A hundred tries, each swapping a random place with the first. A draw that hits a division of
    // fewer than two clubs is spent without a swap.
    for (int i = 0; i < 100; ++i) {
      const int d = RandomNumber(8);
      if (divisionCount_[Z(d)] >= 2) {
        const int k = RandomNumber(divisionCount_[Z(d)]);
        std::swap(division_[Z(d)][Z(k)], division_[Z(d)][1]);
      }
    }
    for (int lg = 1; lg <= 2; ++lg) {
      league_[Z(lg)] = {};
      leagueCount_[Z(lg)] = 0;
      // The league list takes one position from each division in turn, from 1 up or from 10 down,
      // so division rivals start apart. Club numbers run ten to a division: position 2 of division
      // 3 is club 22.
      const bool down = RandomNumber(2) == 1;
      for (int k = 1; k <= 10; ++k) {
        const int p = down ? 11 - k : k;
        for (int d = 4 * (lg - 1) + 1; d <= 4 * lg; ++d) {
          if (divisionCount_[Z(d)] < 1) continue;
          const int t = (d - 1) * 10 + p;
          if (active_[Z(t)]) league_[Z(lg)][Z(++leagueCount_[Z(lg)])] = t;
        }
      }
    }
    for (int i = 0; i < 100; ++i) {
      const int lg = RandomNumber(2);
      const int n = leagueCount_[Z(lg)];
      if (n >= 2) {
        const int p = RandomNumber(n), q = RandomNumber(n);
        std::swap(league_[Z(lg)][Z(p)], league_[Z(lg)][Z(q)]);
      }
    }
  }

  void Run() {
    // What is left for league opponents outside the division: 27 in all, less 3 interleague and 16
    // divisional, leaves 8. It cannot go below zero, since both the warning and the divisional
    // minimum keep the two kinds within the total.
    for (int L = 2; L <= 4; ++L)
      intra_[Z(L)] = c_.total[Z(L)] - c_.interleague[Z(L)] - c_.divisional[Z(L)];
    // The order counts: the divisional routine goes before the step that measures what it left
    // short, and the missing games come last because they fill up to the whole total, whatever
    // kind of series made it.
    BuildInterleague();
    MainDivisionalRoutine();
    BuildExtraDivisionalGames();
    BuildIntra();
    BuildMissingGames();
  }

 private:
  // The club at a place of a list; places past its count (or its storage) are empty.
  int DivisionClub(int d, int p) const {
    return p >= 1 && p <= divisionCount_[Z(d)] ? division_[Z(d)][Z(p)] : 0;
  }
  int LeagueClub(int lg, int p) const { return p >= 1 && p <= leagueCount_[Z(lg)] ? league_[Z(lg)][Z(p)] : 0; }

  // The last club of the list moves to the front.
  static void Rotate(std::array<int, 42>& row, int n) {
    // Place n + 1 serves as the spare slot for the club that wraps round and is cleared
    // afterwards, so the row must be longer than the list: 5, 7, 9 becomes 9, 5, 7.
    if (n < 1) return;
    for (int p = n; p >= 1; --p) row[Z(p + 1)] = row[Z(p)];
    row[1] = row[Z(n + 1)];
    row[Z(n + 1)] = 0;
  }
  void ShiftDivision(int d) { Rotate(division_[Z(d)], divisionCount_[Z(d)]); }
  void ShiftLeague(int lg) { Rotate(league_[Z(lg)], leagueCount_[Z(lg)]); }

  void Add(int home, int visitor, int length) { AddSeries(plan_, home, visitor, length); }

  // Circle rounds 1 to `rounds`, pairings 1 to `pairings`, each home and home.
  template <typename ClubAt>
  void RoundRobin(int n, int rounds, int pairings, int length, ClubAt club) {
    for (int g = 1; g <= rounds; ++g) {
      for (int i = 1; i <= pairings; ++i) {
        // Each pairing is added both ways, so a club that plays in a circle round gets one home
        // and one road series from it. Four clubs need 3 rounds of 2 pairings, 12 series in all.
        const auto [a, b] = CirclePositions(n, g, i);
        Add(club(b), club(a), length);
        Add(club(a), club(b), length);
      }
    }
  }
  void DivisionRoundRobin(int d, int length, int rounds = 0) {
    const int n = divisionCount_[Z(d)];
    if (n < 2) return;
    // With an odd count one club sits out each round, so a full circle takes one round more: 6
    // clubs play 5 rounds of 3 pairings, 5 clubs play 5 rounds of 2. Passing 0 rounds asks for the
    // full circle.
    const int pairings = n % 2 == 0 ? n / 2 : (n - 1) / 2;
    if (rounds == 0) rounds = n % 2 == 0 ? n - 1 : n;
    RoundRobin(n, rounds, pairings, length, [&](int p) { return DivisionClub(d, p); });
  }
  void LeagueRoundRobin(int lg, int length) {
    const int n = leagueCount_[Z(lg)];
    if (n < 2) return;
    RoundRobin(n, n % 2 == 0 ? n - 1 : n, n % 2 == 0 ? n / 2 : (n - 1) / 2, length,
               [&](int p) { return LeagueClub(lg, p); });
  }
  void PartialLeagueRoundRobin(int lg, int length, int k) {
    const int n = leagueCount_[Z(lg)];
    if (n < 2) return;
    // An odd league plays every circle round, each with its first k pairings.
    if (n % 2 == 0) RoundRobin(n, k, n / 2, length, [&](int p) { return LeagueClub(lg, p); });
    else RoundRobin(n, n, k, length, [&](int p) { return LeagueClub(lg, p); });
  }

  void MainDivisionalRoutine() {
    // The same-league branch below still subtracts these counts, so they must be zero when it is
    // reached.
    leagueRoundRobins_ = {};
    if (!c_.sameLeagueDivisional) {
      for (int L = 2; L <= 4; ++L) {
        for (int lg = 1; lg <= 2; ++lg) {
          const int N = leagueCount_[Z(lg)];
          if (c_.divisional[Z(L)] + intra_[Z(L)] <= 0 || N <= 0) continue;
          ShiftLeague(lg);
          int M = 0;
          for (int d = 4 * (lg - 1) + 1; d <= 4 * lg; ++d) M = std::max(M, divisionCount_[Z(d)]);
          // R is how many whole round robins of the league to play, each of which also covers the
          // division rivals. With 10 clubs in two divisions of 5 and 10 series outside the
          // division, 10 / 5 gives 2. Fewer such series than a club has league opponents means
          // none.
          int R = M == N ? 1 : N < M ? 0 : FloorDiv(intra_[Z(L)], N - M);
          if (R < 0) R = 0;
          if (intra_[Z(L)] < N - 1) R = 0;
          // With three divisions the count comes from all series but the interleague ones: 27 - 4
          // = 23 over 14 opponents gives 1. A league of one club divides by 0, which FloorDiv
          // turns into 0.
          if (league1DivisionCount_ == 3) R = std::max(0, FloorDiv(c_.total[Z(L)] - c_.interleague[Z(L)], N - 1));
          leagueRoundRobins_[Z(lg)][Z(L)] = R;
          for (int k = 0; k < R; ++k) LeagueRoundRobin(lg, L);
        }
      }
      for (int L = 2; L <= 4; ++L) {
        for (int d = 1; d <= 8; ++d) {
          const int n = divisionCount_[Z(d)];
          if (n < 2) continue;
          const int lg = d <= 4 ? 1 : 2;
          ShiftDivision(d);
          // The league round robins already had division rivals meet, so they come off: 16 series
          // against 4 rivals is 4 round robins, less 1 if the league played one. A negative result
          // runs none.
          const int times = FloorDiv(c_.divisional[Z(L)], n - 1) - leagueRoundRobins_[Z(lg)][Z(L)];
          for (int k = 0; k < times; ++k) DivisionRoundRobin(d, L);
        }
      }
      return;
    }
    for (int L = 2; L <= 4; ++L) {
      for (int lg = 1; lg <= 2; ++lg) {
        const int N = leagueCount_[Z(lg)];
        if (N < 2) continue;
        ShiftLeague(lg);
        // Here the whole league is treated as one division, so the divisional count is spread over
        // all N - 1 league opponents.
        const int times = FloorDiv(c_.divisional[Z(L)], N - 1) - leagueRoundRobins_[Z(lg)][Z(L)];
        for (int k = 0; k < times; ++k) LeagueRoundRobin(lg, L);
      }
    }
  }

  void BuildExtraDivisionalGames() {
    for (int L = 2; L <= 4; ++L) {
      const int want = c_.divisional[Z(L)];
      if (want == 0) continue;
      if (c_.sameLeagueDivisional) {
        for (int lg = 1; lg <= 2; ++lg) {
          if (leagueCount_[Z(lg)] < 2) continue;
          ShiftLeague(lg);
          // Starts above any count expected here; the club with the smallest shortfall then sets
          // how far the partial circle goes, so the others may still be short afterwards.
          int partial = 99;
          for (int t = 1; t <= 80; ++t)
            if (active_[Z(t)] && TeamLeagueOf(t) == lg)
              partial = std::min(partial, want - plan_.IntraHomeSeries[Z(t)][Z(L)]);
          if (partial > 0) PartialLeagueRoundRobin(lg, L, partial);
        }
        continue;
      }
      for (int d = 1; d <= 8; ++d) {
        const int n = divisionCount_[Z(d)];
        if (n < 2) continue;
        ShiftDivision(d);
        int partial = 99;
        for (int t = (d - 1) * 10 + 1; t <= (d - 1) * 10 + n; ++t)
          if (active_[Z(t)]) partial = std::min(partial, want - plan_.HomeVsDivision(t, d, L));
        // The test must stay: DivisionRoundRobin takes 0 rounds as a full circle, so a division
        // with nothing missing would otherwise get a whole extra round robin.
        if (partial > 0) DivisionRoundRobin(d, L, partial);
      }
    }
  }

  // The positional builders' test before a pairing goes to `AddSeries`.
  bool InterPairOk(int h, int v, int L) const {
    // The home club is held to its home quota and the visitor to its road quota, and a round of
    // this length must still be open for them. An empty place, club 0, is refused before it is
    // used as an index.
    return h != 0 && v != 0 && OpenRoundCount(plan_, h, v, L) > 0 &&
           plan_.InterHomeSeries[Z(h)][Z(L)] < c_.interleague[Z(L)] &&
           plan_.InterRoadSeries[Z(v)][Z(L)] < c_.interleague[Z(L)];
  }
  bool IntraPairOk(int h, int v, int L) const {
    return h != 0 && v != 0 && OpenRoundCount(plan_, h, v, L) > 0 &&
           plan_.IntraHomeSeries[Z(h)][Z(L)] < intra_[Z(L)] && plan_.IntraRoadSeries[Z(v)][Z(L)] < intra_[Z(L)];
  }

  void BuildInterleague() {
    for (int L = 2; L <= 4; ++L) {
      for (int k = 1; k <= c_.interleague[Z(L)]; ++k) {
        // Turning one list by a place moves every pairing on: a, b, c against x, y, z becomes c,
        // a, b against x, y, z. The first pass uses the lists as they stand.
        if (k > 1) ShiftLeague(1);
        for (int p = 1; p <= leagueCount_[1]; ++p) {
          const int h = LeagueClub(1, p), v = LeagueClub(2, p);
          if (InterPairOk(h, v, L)) Add(h, v, L);
        }
      }
    }
    for (int L = 2; L <= 4; ++L) {
      for (int k = 1; k <= c_.interleague[Z(L)]; ++k) {
        // League 2 is the host now. This half turns the list on its first pass too, so it does not
        // begin with the pairings the first half ended on.
        ShiftLeague(1);
        for (int p = 1; p <= leagueCount_[2]; ++p) {
          const int h = LeagueClub(2, p), v = LeagueClub(1, p);
          if (InterPairOk(h, v, L)) Add(h, v, L);
        }
      }
    }
  }

  void BuildIntra() {
    for (int lg = 1; lg <= 2; ++lg) {
      if (leagueCount_[Z(lg)] < 2 || leagueDivisionCount_[Z(lg)] < 2) continue;
      const int first = 4 * (lg - 1) + 1;
      switch (leagueDivisionCount_[Z(lg)]) {
        case 2: BuildIntra2(first, first + 1); break;
        case 3: BuildIntra3(lg, first); break;
        case 4: BuildIntra4(first); break;
        default: break;
      }
    }
  }

  void BuildIntra2(int d1, int d2) {
    for (int L = 2; L <= 4; ++L) {
      for (int k = 1; k <= intra_[Z(L)]; ++k) {
        if (k > 1) ShiftDivision(d1);
        // When this division is the longer one, its last places meet an empty place and are
        // refused in this pass; the rotation brings other clubs there next time.
        for (int p = 1; p <= divisionCount_[Z(d1)]; ++p) {
          const int h = DivisionClub(d1, p), v = DivisionClub(d2, p);
          if (IntraPairOk(h, v, L)) Add(h, v, L);
        }
      }
    }
    for (int L = 2; L <= 4; ++L) {
      for (int k = 1; k <= intra_[Z(L)]; ++k) {
        ShiftDivision(d1);
        for (int p = 1; p <= divisionCount_[Z(d2)]; ++p) {
          const int h = DivisionClub(d2, p), v = DivisionClub(d1, p);
          if (IntraPairOk(h, v, L)) Add(h, v, L);
        }
      }
    }
  }

  void IntraLeagueBuildLoop(int x, int y, int L) {
    for (int p = 1; p <= divisionCount_[Z(x)]; ++p) {
      const int h = DivisionClub(x, p);
      int v = DivisionClub(y, p);
      if (v == 0) v = DivisionClub(y, 1);
      if (IntraPairOk(h, v, L)) Add(h, v, L);
    }
    for (int p = 1; p <= divisionCount_[Z(y)]; ++p) {
      const int h = DivisionClub(y, p);
      // The return series are set one place on, so hosts do not simply get back the club they just
      // visited. With 1, 2, 3 against 11, 12, 13, club 1 hosts 11, but then 11 hosts 2, 12 hosts
      // 3, and 13 wraps round to 1.
      int v = DivisionClub(x, p + 1);
      if (v == 0) v = DivisionClub(x, 1);
      if (IntraPairOk(h, v, L)) Add(h, v, L);
    }
    ShiftDivision(x);
  }

  void BuildIntra4(int d1) {
    const int d2 = d1 + 1, d3 = d1 + 2, d4 = d1 + 3;
    // The repeats retry pairings that were refused before; IntraPairOk holds each club to its
    // quota, so they cannot overfill it.
    for (int rep = 0; rep < 10; ++rep) {
      for (int L = 2; L <= 4; ++L) {
        const int N = intra_[Z(L)];
        for (int k = 1; k <= N; ++k) {
          // Splits the passes in thirds, one for each way of pairing four divisions. For N = 6 the
          // limits are 2.04 and 4.02, so passes 1 and 2, 3 and 4, and 5 and 6 each take one.
          if (k <= 0.34 * N) {
            IntraLeagueBuildLoop(d1, d2, L);
            IntraLeagueBuildLoop(d3, d4, L);
          } else if (k <= 0.67 * N) {
            IntraLeagueBuildLoop(d1, d3, L);
            IntraLeagueBuildLoop(d2, d4, L);
          } else {
            IntraLeagueBuildLoop(d1, d4, L);
            IntraLeagueBuildLoop(d2, d3, L);
          }
        }
      }
    }
  }

  void BuildIntra3(int lg, int d1) {
    const int d2 = d1 + 1, d3 = d1 + 2;
    const std::array<std::pair<int, int>, 6> pairs = {
        {{d1, d2}, {d2, d3}, {d3, d1}, {d1, d3}, {d2, d1}, {d3, d2}}};
    for (int L = 2; L <= 4; ++L) {
      if (intra_[Z(L)] < 1) continue;
      // There is no early end: once the quotas are met, no home club is found and the remaining
      // sweeps only rotate the lists.
      for (int rep = 0; rep < 1000; ++rep) {
        for (auto [hd, vd] : pairs) {
          int h = 0, v = 0, best = 999999;
          for (int p = 1; p <= divisionCount_[Z(hd)]; ++p) {
            const int t = DivisionClub(hd, p);
            if (t == 0 || !active_[Z(t)] || TeamDivisionOf(t) != hd || TeamLeagueOf(t) != lg) continue;
            if (plan_.IntraHomeSeries[Z(t)][Z(L)] >= intra_[Z(L)]) continue;
            const int score = 1000 * plan_.HomeVsDivision(t, vd, L);
            // A tie goes to the later place in the list, which is why the rotations below change
            // who is picked among equals.
            if (score <= best) {
              best = score;
              h = t;
            }
          }
          if (h == 0) continue;
          best = 999999;
          for (int p = 1; p <= divisionCount_[Z(vd)]; ++p) {
            const int t = DivisionClub(vd, p);
            if (t == 0 || !active_[Z(t)] || TeamDivisionOf(t) != vd || TeamLeagueOf(t) != lg) continue;
            if (plan_.IntraRoadSeries[Z(t)][Z(L)] >= intra_[Z(L)]) continue;
            const int open = OpenRoundCount(plan_, h, t, L);
            const int score = 1000 * plan_.RoadVsDivision(t, hd, L) + 100 * plan_.RoadVsTeam(t, h, L) +
                              10 * plan_.HomeVsTeam(t, h, L) + open;
            if (score <= best && open >= 1 && plan_.HomeVsTeam(t, h, L) <= plan_.RoadVsTeam(t, h, L)) {
              best = score;
              v = t;
            }
          }
          if (v != 0) Add(h, v, L);
        }
        // The second division turns one place and the third two, while the first stays, so the
        // three lists keep shifting against one another.
        ShiftDivision(d2);
        ShiftDivision(d3);
        ShiftDivision(d3);
      }
    }
  }

  void BuildMissingGames() {
    for (int pass = 1; pass <= 10; ++pass) {
      for (int L = 2; L <= 4; ++L) {
        // A length with no series left for league opponents outside the division is not topped up
        // at all.
        if (intra_[Z(L)] == 0) continue;
        const int quota = c_.total[Z(L)];
        // Only the last two passes may lengthen the season, by one round per length each while a
        // club is short, so up to 6 rounds beyond the plan and never past kMaxRounds.
        if (pass >= 9 && plan_.RoundCount < kMaxRounds) {
          bool short_ = false;
          for (int t = 1; t <= 80; ++t) short_ |= active_[Z(t)] && plan_.HomeSeries[Z(t)][Z(L)] < quota;
          if (short_) plan_.RoundSeriesLength[Z(++plan_.RoundCount)] = L;
        }
        for (int rep = 0; rep < 1000; ++rep) {
          int h = 0, best = 999999;
          for (int t = 1; t <= 80; ++t) {
            if (!active_[Z(t)] || plan_.HomeSeries[Z(t)][Z(L)] >= quota) continue;
            // The club with the fewest home series wins; the draw is too small against the 1000 to
            // do more than break ties. It also lets a later repeat try another club when this one
            // finds no visitor.
            const int score = 1000 * plan_.HomeSeries[Z(t)][Z(L)] + RandomNumber(10);
            if (score <= best) {
              best = score;
              h = t;
            }
          }
          if (h == 0) continue;
          int v = 0;
          best = 99999999;
          for (int t = 1; t <= 80; ++t) {
            if (t == h || !active_[Z(t)] || plan_.RoadSeries[Z(t)][Z(L)] >= quota) continue;
            const bool sameLeague = TeamLeagueOf(t) == TeamLeagueOf(h);
            // A visitor from the other league is allowed only with interleague series of this
            // length or with three divisions in league 1.
            if (!(league1DivisionCount_ == 3 || c_.interleague[Z(L)] > 0 || sameLeague)) continue;
            const int open = OpenRoundCount(plan_, h, t, L);
            if (open < 1) continue;
            // The division term: the candidate's road series against the home
            // club's division, as the three-division builder scores visitors.
            const int score = 10000 * plan_.RoadSeries[Z(t)][Z(L)] +
                              1000 * plan_.RoadVsDivision(t, TeamDivisionOf(h), L) + (sameLeague ? 100000 : 0) +
                              (TeamDivisionOf(t) == TeamDivisionOf(h) ? 100000 : 0) + open;
            // The lowest score wins. Being in the host's league costs 100000 and in its division
            // as much again, while each road series already held costs 10000, so a rival from the
            // division is taken only when others are ruled out or far more loaded.
            if (score <= best) {
              best = score;
              v = t;
            }
          }
          if (v != 0) Add(h, v, L);
        }
      }
    }
  }

  SeasonPlan& plan_;
  // A reference and not a copy: RunComputerScheduler raises the divisional counts after the
  // Builder is made, and Run has to see them.
  const SchedulerChoices& c_;
  std::array<bool, 81> active_{};
  std::array<int, 5> intra_{};
  std::array<int, 9> divisionCount_{};
  std::array<int, 3> leagueCount_{};
  std::array<int, 3> leagueDivisionCount_{};
  int league1DivisionCount_ = 0;
  std::array<std::array<int, 42>, 9> division_{};  // places 1 to 11 used
  std::array<std::array<int, 42>, 3> league_{};
  std::array<std::array<int, 5>, 3> leagueRoundRobins_{};
};

}  // namespace

SchedulerRun RunComputerScheduler(const SchedulerChoices& choices) {
  SchedulerRun out;
  // The work is done on a copy that is handed back, so the caller can see the choices as they were
  // raised; its own stay unchanged. A run that stops early says why in the message.
  out.used = choices;
  SchedulerChoices& c = out.used;
  const SchedulerLeague league = ReadSchedulerLeague();
  if (const std::string warning = SchedulerWarning(c, league); !warning.empty()) {
    out.message = warning;
    return out;
  }
  if (league.leagueTeamCount[1] + league.leagueTeamCount[2] < 2) {
    out.message = "The league has fewer than two active clubs to schedule.";
    return out;
  }
  SeasonPlan& plan = out.plan;
  Builder builder(plan, c);
  builder.ShuffleLists();
  int M = 0;
  for (int d = 1; d <= 8; ++d) M = std::max(M, league.divisionTeamCount[Z(d)]);
  // Where there is room, the divisional count is raised so each club can host every rival once:
  // with divisions of 5, a choice of 2 becomes 4 if the total is at least the interleague count
  // plus 4.
  for (int L = 2; L <= 4; ++L)
    if (c.divisional[Z(L)] < M - 1 && c.total[Z(L)] >= c.interleague[Z(L)] + M - 1) c.divisional[Z(L)] = M - 1;
  for (int L = 2; L <= 4; ++L) plan.Quota[Z(L)] = c.total[Z(L)];
  // Each series in a total needs two rounds, one at home and one on the road: 27 series and the
  // all-star break make 55.
  plan.RoundCount = 2 * (c.total[2] + c.total[3] + c.total[4]) + (c.allStar ? 1 : 0);
  if (plan.RoundCount > kMaxRounds) {
    out.message = "The plan needs " + std::to_string(plan.RoundCount) + " rounds; at most 99 fit a season.";
    out.plan = {};
    return out;
  }
  // The division comes first and drops its remainder, so the break falls on an odd round just past
  // the middle: 55 / 4 * 2 + 3 = 29.
  if (c.allStar) plan.AllStarRound = plan.RoundCount / 4 * 2 + 3;
  const auto assign = [&](int times, int length, int step) {
    for (int k = 0; k < times; ++k) {
      // Each length goes to the first round still free. The all-star round is passed over and
      // keeps a length of 0, so no series belongs there.
      for (int r = 1; r <= plan.RoundCount; r += step) {
        if (r == plan.AllStarRound || plan.RoundSeriesLength[Z(r)] != 0) continue;
        plan.RoundSeriesLength[Z(r)] = length;
        break;
      }
    }
  };
  // The four-game rounds must be placed first. They take odd rounds only, so no two stand side by
  // side; the shorter series would otherwise use those rounds up.
  assign(2 * c.total[4], 4, 2);
  assign(2 * c.total[3], 3, 1);
  assign(2 * c.total[2], 2, 1);
  // The builders read the choices as the divisional minimum left them.
  builder.Run();
  return out;
}

}  // namespace halvar::season
