// The computer manager's choice of fielders: the attempt loop over the empty
// positions, the in-game repairs, the designated hitter, the fallback fill and
// the exchanges that put fielders where they know best.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/after_play_view.h"
#include "engine/core/club_summary.h"
#include "engine/finder/setup.h"
#include "engine/manager/bench.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/real_batting_line.h"
#include "engine/manager/substitution.h"
#include "engine/manager/tactics.h"
#include "league/loader/daily_status.h"

namespace halvar::engine {
namespace {

using namespace tactics;

// What the attempt loop reads of a player on the club: none of it moves while
// the fielders are chosen, and each player is scored at every open position
// of every attempt. Depths are against the starter's hand of the call. The
// games and depths at 2..9 are read for the whole club, the rest for candidates.
struct Facts {
  bool onClub;
  bool candidate;  // may be placed at all; only the lineup itself moves
  bool throwsLeft;
  bool catcherRest;
  bool specialist;
  bool neverVsHand;
  bool anyOutfield;
  int year;
  int realGames, replayGames;
  int seasonGames;
  int main10;
  int injured;
  int durability;
  int caughtInRow;
  int daysInRow;
  int target;
  int epc;
  double pace;  // his season pace for the rest days
  double playingTime;  // the playing-time factor of the choice
  std::array<int, 10> games, range;  // positions 2..9
  std::array<int, 11> depth;         // positions 2..10
  unsigned firstChoice;              // bit q: first on the chart at position q (2..9)
};

// What one call of the assignment works with.
struct Call {
  int side = 0;  // the team slot; 1 and 2 in a game
  int team = 0;
  int positions = 9;  // 10 with the designated hitter
  int attempt = 0;
  bool inGame = false;
  bool underway = false;
  bool atStart = false;
  bool computerMade = false;
  int hand = 2;
  // Left unset till read in: in play, a call with every place held reads none.
  std::array<double, kRosterPlaces + 1> usage, expected, replay;
  std::array<double, 10> lowestUsage{};
  // Read once for the attempt loop, after the hand is settled.
  int played = 0;  // the club's games
  int gameOfDay = 0;
  bool secondOfDay = false;  // the second game of a scheduled league day
  bool requireRest = false;
  bool playoff = false;
  bool leagueGame = false;
  std::array<Facts, kRosterPlaces + 1> facts;  // read in full for on-club places only
  std::array<int, kRosterPlaces> candidates;  // places that may be placed, in place order
  int candidateCount = 0;
};


int& Fielder(int side, int pos) { return G().FieldersByPosition[Z(side)][Z(pos)]; }
int& SlotPlayer(int side, int slot) { return G().BattingOrder[Z(side)][Z(slot)]; }
int& SlotPosition(int side, int slot) { return G().SlotPositions[Z(side)][Z(slot)]; }
int Bench(int pos) { return pos >= 0 && pos <= 10 ? G().BenchAtPosition[Z(pos)] : 0; }

int DepthAt(const records::PlayerRecord& p, int pos, int hand) { return Depth(p, pos, hand); }
int Main10(const records::PlayerRecord& p) {
  const int main = MainPosition(p);
  return main == 0 ? 10 : main;
}
// Days played in a row, as posting counts them.
int DaysInRow(const records::PlayerRecord& p) { return p.Get(pr::ConsecutiveDaysPlayed); }
int SeasonGamesOf(const records::PlayerRecord& p) {
  return EraSeasonGames(p.Get(pr::Year), p.Get(pr::League));
}
bool Inactive(int slot, int p) {
  if (ComputerManager().settings.LeagueResetToolsShowing) return false;
  return PlayerAt(slot, p).Get(pr::Inactive) == 1 || UnavailableToday(slot, p) == 1;
}
int GameOfDay() {
  const int index = league::DailyStatus().ScheduleGameIndex;
  auto& table = league::League().schedule.ScheduleTable;
  if (index <= 0 || index >= static_cast<int>(table.size())) return 0;
  return table[Z(index)].Get(records::schedule_game::GameOfDay);
}
int SlotOf(int side, int player) {
  for (int k = 1; k <= 10; ++k)
    if (SlotPlayer(side, k) == player) return k;
  return 0;
}
bool ComputerMade(int side) {
  const GameState& g = G();
  if (!IsSide(side)) return true;
  if (g.ManagerKind[Z(side)] == league::ManagerKind::Computer) return true;
  return g.ManagerKind[Z(side)] == league::ManagerKind::Human && SetupValue(records::game_setup::ComputerManagesBothDefenses) == 1 &&
         g.LocalSide == 0;
}

// The rest-day bands: true when his days in a row rest him at this pace; each
// band's draw is made only when the band is reached.
bool RestedByPace(double pace, int daysInRow) {
  if (pace < 20 + RN(20)) return daysInRow > 3;
  if (pace < 50 + RN(20)) return daysInRow > 7;
  if (pace < 70 + RN(20)) return daysInRow >= 10;
  if (pace < 100 + RN(20)) return daysInRow >= 12;
  if (pace < 120 + RN(20)) return daysInRow >= 16;
  if (pace < 150 + RN(10)) return daysInRow >= 40;
  return false;
}
double SeasonPace(const Call& c, int p, const records::PlayerRecord& rec) {
  const double sg = std::max(SeasonGamesOf(rec), 40);
  return BattingGames(rec) * sg / std::max(PlayerSeasonGames(c.side, p), 1);
}

// The tests of a place that nothing in the attempt loop changes.
bool MayBePlaced(const Call& c, int p) {
  const records::PlayerRecord& rec = PlayerAt(c.side, p);
  if (!OnClub(c.side, p) || LineupEntry(c.side, p) >= 1 || rec.Get(pr::RecordNumber) == 0) return false;
  if (OutOfGame(c.side, p) == 1 || BattingGames(rec, kGameSet) >= 1 || Inactive(c.side, p)) return false;
  return PitchingGames(rec, kGameSet) == 0;
}

void ReadFacts(const Call& c, int p, Facts& f) {
  f.onClub = OnClub(c.side, p);
  f.candidate = false;
  if (!f.onClub) return;
  const records::PlayerRecord& rec = PlayerAt(c.side, p);
  // Every player on the club sets the lowest usage; only candidates are scored.
  for (int pos = 2; pos <= 9; ++pos) {
    f.games[Z(pos)] = GamesAt(rec, pos);
    f.depth[Z(pos)] = DepthAt(rec, pos, c.hand);
  }
  f.candidate = MayBePlaced(c, p);
  if (!f.candidate) return;
  f.throwsLeft = ThrowsLeft(rec);
  f.catcherRest = CatcherNeedsRest(c.side, p) == 1;
  f.specialist = IsSpecialistRunner(rec);
  f.neverVsHand = (rec.Get(pr::NeverHitVsLefty) == 1 && c.hand == 1) || (rec.Get(pr::NeverHitVsRighty) == 1 && c.hand == 2);
  f.year = rec.Get(pr::Year);
  f.realGames = BattingGames(rec);
  f.replayGames = BattingGames(rec, kReplaySet);
  f.seasonGames = SeasonGamesOf(rec);
  f.main10 = Main10(rec);
  f.injured = rec.Get(pr::InjuredUntilMonth);
  f.durability = rec.Get(pr::Durability);
  f.caughtInRow = rec.Get(pr::ConsecutiveGamesCaught);
  f.daysInRow = DaysInRow(rec);
  f.target = rec.Get(pr::AtBatsTarget);
  f.epc = PermanentEPC(c.side, p);
  for (int pos = 2; pos <= 9; ++pos) f.range[Z(pos)] = Range(rec, pos);
  f.depth[10] = DepthAt(rec, 10, c.hand);
  f.firstChoice = 0;
  for (int pos = 2; pos <= 9; ++pos)
    if (f.depth[Z(pos)] == 7) f.firstChoice |= 1u << pos;
  f.anyOutfield = f.games[7] + f.games[8] + f.games[9] > 0;
  const double sg = std::max(f.seasonGames, 40);
  f.pace = f.realGames * sg / std::max(PlayerSeasonGames(c.side, p), 1);
  f.playingTime = PlayingTimeFactor(c.side, p);
}

// Score step 8 and the fallback's neighbour table: (position, term) pairs, 0 ends a row.
struct Term {
  int pos;
  int k;
};
void AddNeighbourTerms(double& score, const records::PlayerRecord& rec, std::initializer_list<Term> terms) {
  for (const Term& t : terms) {
    const bool played = t.pos == 0 ? (GamesAt(rec, 7) + GamesAt(rec, 8) + GamesAt(rec, 9) > 0) : GamesAt(rec, t.pos) > 0;
    if (played) score += t.k + RN(3);
  }
}
constexpr int kAnyOutfield = 0;

void AddNeighbourTerms(double& score, const Facts& f, std::initializer_list<Term> terms) {
  for (const Term& t : terms) {
    const bool played = t.pos == 0 ? f.anyOutfield : f.games[Z(t.pos)] > 0;
    if (played) score += t.k + RN(3);
  }
}

bool OverUsed(const Call& c, int p, const Facts& f, int pos, bool fits) {
  const double target = f.target;
  const int played = c.played;
  const double pace = (played + 1.0) / std::max(f.seasonGames, 1);
  // One joined test: its d(5) is drawn whatever the target or the fit.
  const bool enoughGames = played > RN(5) + 5;
  if (!(target > 1 && !fits && enoughGames && pace < 1.1)) return false;
  const double r = c.replay[Z(p)], e = c.expected[Z(p)], u = c.usage[Z(p)];
  const bool busy = r > 20;
  const bool over = r - e >= RN(5) + 10;
  if (!(busy && over && r > 0.03 * target)) return false;
  const int bench = Bench(pos);
  bool used = false;
  if (u > 1.01 && bench > 2) used = true;
  if (u > 1.05 && bench > 1) used = true;
  double x = Rnd();
  if (r > (x + 0.1) * target && u > 1.01 && bench > 1) used = true;
  x = Rnd();
  if (u <= (1 + 0.1 * x) * c.lowestUsage[Z(pos)]) used = false;
  if (u < 1.05) {
    const bool big = target >= RN(200) + 500;
    const bool fair = target >= RN(200) + 200;
    if (big || (fair && bench < 2)) used = false;
  }
  if (f.daysInRow <= 3) {
    const bool big = target >= RN(200) + 300;
    const bool fair = target >= RN(150) + 200;
    if (big || (fair && bench < 2)) used = false;
  }
  int others = 0;
  for (int q = 1; q <= 9; ++q)
    if (Fielder(c.side, q) > 0 && Fielder(c.side, q) != p) ++others;
  if (bench - others == 0) used = false;
  return used;
}

// The positions other than `pos` that the bench could not cover, when the
// bench at `pos` could: bit q for position q. During play only: they keep a
// substitute as the lone cover of another place. Before the first pitch they
// kept a club's regular on the bench as that cover and gave his place to
// whoever had played it at all (1915 Brooklyn's third baseman of one real
// game played 68 games there, the regular of 130 only 101).
unsigned ShortPositions(const Call& c, int pos) {
  unsigned mask = 0;
  if (c.underway && Bench(pos) > 1)
    for (int q = 2; q <= 9; ++q)
      if (q != pos && Bench(q) < 2) mask |= 1u << q;
  return mask;
}

double FieldScore(const Call& c, int p, int pos, unsigned shortPositions) {
  const auto& st = ComputerManager().settings;
  const Facts& f = c.facts[Z(p)];
  const int gp = f.games[Z(pos)], gc = f.games[2];
  const int depth = f.depth[Z(pos)], dhDepth = f.depth[10];
  const int realGames = f.realGames;
  const int sg = f.seasonGames;
  const int main = f.main10;
  const int injured = f.injured;
  const bool catcherRest = f.catcherRest;

  bool needed = false;
  const bool fits = shortPositions != 0 && gp != 0;
  for (int q = 2; q <= 9; ++q)
    if ((shortPositions >> q & 1u) && f.games[Z(q)] != 0) needed = true;

  double score = 100 + gp / 10.0;
  int s = depth;
  const int r10 = RN(10);
  if (s >= 7 && gp >= r10 && gp >= RN(162)) s += 100;
  s = 2 * s + RN(s);
  score += 1000.0 * s + gp;
  if (!st.FavouredFielderLastName.empty() && pos == (c.side == 1 ? 7 : c.side == 2 ? 9 : 0)) {
    const records::PlayerRecord& rec = PlayerAt(c.side, p);
    if (FirstName(rec) == st.FavouredFielderFirstName && LastName(rec) == st.FavouredFielderLastName) score *= 3;
  }
  if (depth >= 7) {
    if (gp > 0.98 * sg) score = 99999;
    const double r = Rnd();
    if (gp > (0.75 + 0.1 * r) * realGames) score = 99999;
  }
  if (!c.underway && (f.firstChoice & ~(1u << pos)) != 0)
    for (int q = 2; q <= 9; ++q)
      if (q != pos && (f.firstChoice >> q & 1u)) {
        const double r = Rnd();
        if (f.games[Z(q)] > (0.75 + 0.15 * r) * realGames) score = 0;
      }
  if (pos == 2 && !c.underway && gc >= 1 && gc <= 155 && c.secondOfDay && f.caughtInRow > 0 &&
      gc < 140 + 2 * f.caughtInRow)
    score *= 0.0001;
  switch (pos) {
    case 2: AddNeighbourTerms(score, f, {{5, 13}, {3, 11}, {4, 10}}); break;
    case 3: AddNeighbourTerms(score, f, {{5, 13}, {4, 11}, {6, 10}, {kAnyOutfield, 10}}); break;
    case 4: AddNeighbourTerms(score, f, {{6, 13}, {5, 11}, {3, 10}}); break;
    case 5: AddNeighbourTerms(score, f, {{4, 13}, {6, 11}}); break;
    case 6: AddNeighbourTerms(score, f, {{4, 13}}); break;
    default: AddNeighbourTerms(score, f, {{kAnyOutfield, 10}}); break;
  }
  if (pos != 2 && gp == 0 && gc == 0) score += 1000;
  if ((pos == 2 || pos == 4 || pos == 5 || pos == 6) && f.throwsLeft && f.year > 1920) score = 0;
  if (needed && Bench(pos) > 0) score = 0;
  if (c.inGame && Bench(pos) < 2 && gp != 0) score = 32000;
  if (pos == 2) {
    if (gc <= 2 && f.replayGames > 50) score *= 0.5;
    if (catcherRest && score >= 1) score = 1 + RN(3);
    if (gc > 4) score += 1000;
  }
  if (pos == 2 && c.gameOfDay >= 2) {
    const int durability = f.durability;
    double limit = durability == 10 ? 10 : durability / 3.0;
    const double ratio = gc / (sg + 1.0);
    if (ratio < 0.5) limit = 2;
    if (ratio > 0.95) limit = 20;
    if (f.caughtInRow >= limit) score *= 0.1;
  }
  if (c.atStart && Bench(pos) > 1 && c.requireRest && c.attempt < 5 && score >= 1 && !c.playoff &&
      ComputerManager().bench.BenchReserve[Z(c.side)][Z(p)] != 1 && RestedByPace(f.pace, f.daysInRow))
    score *= 0.01;
  if (injured == 0) score += 1;
  if (pos == 2 && c.atStart && c.computerMade && catcherRest && Bench(2) >= 2) score *= 0.001;
  if (score != 32000 && Bench(pos) > 0 && c.atStart && c.leagueGame && !c.playoff && c.attempt < 5 &&
      c.computerMade && OverUsed(c, p, f, pos, fits))
    score = 0;
  if (injured > 98) score = 0;
  if (gp != 0) {
    score += 10000;
    if (injured > 98) score -= 9999;
    if (pos == 2 && catcherRest) {
      score -= 5000;
      if (c.attempt < 30) score = 0;
    }
  }
  if (c.positions == 10) {
    const bool benchDeep = Bench(pos) > 1;
    const bool strongDh = dhDepth >= RN(2) + 5;
    const bool oneInTen = RN(10) == 1;
    const bool fairDh = dhDepth >= RN(7);
    const bool weakDepth = depth <= RN(2) + 3;
    const bool weakRange = f.range[Z(pos)] <= RN(3) + 3;
    if (benchDeep && (strongDh || (oneInTen && fairDh)) && weakDepth && weakRange) {
      if (dhDepth >= RN(2) + 5) score *= 0.2;
      if (depth <= RN(5)) score *= 0.2;
      if (depth <= RN(3)) score *= 0.2;
    }
  }
  if (gp != 0) score += 1000;
  if (gp > 2) score += 1000;
  if (!c.underway && f.neverVsHand) score = 0;
  if (c.inGame && Bench(pos) < 2 && gp != 0) score += 32000;
  if (f.epc > 0 && f.year > 1950 && Bench(pos) > 0 && main == 1 && f.range[Z(pos)] != 0) score = 0;
  score *= f.playingTime;
  if (score < 1) score = 1;
  if (gp != 0) score += 1000 + RN(3);
  if (fits) score += 99999;
  if (injured > 98) score = score > 0 ? RN(3) : 0;
  if (main > 1) score += 10;
  if (depth == 0 && gp == 0) {
    score *= 0.01;
    if (main == 1) score = 0;
  }
  if (f.specialist) score = 0;
  else score += 10;
  return score;
}

void FillPosition(const Call& c, int pos) {
  // Who already stands in the lineup, marked once rather than asked per player.
  std::array<bool, kLineupPlayers + 1> placed{};
  const GameState& g = G();
  for (int k = 1; k <= c.positions; ++k)
    for (const int q : {g.BattingOrder[Z(c.side)][Z(k)], g.FieldersByPosition[Z(c.side)][Z(k)]})
      if (q > 0 && q <= kLineupPlayers) placed[Z(q)] = true;
  const unsigned shortPositions = ShortPositions(c, pos);
  int chosen = 0;
  double best = 0;
  for (int k = 0; k < c.candidateCount; ++k) {
    const int p = c.candidates[Z(k)];
    if (placed[Z(p)]) continue;
    const double score = FieldScore(c, p, pos, shortPositions);
    if (score >= best) {
      best = score;
      chosen = p;
    }
  }
  if (chosen) Fielder(c.side, pos) = chosen;
}

bool Validates(const Call& c) {
  auto& hand = ComputerManager().lineups.LineupHand;
  if (hand < 1 || hand > 2) hand = 1;
  for (int pos = 2; pos <= 9; ++pos) {
    const int f = Fielder(c.side, pos);
    if (f == 0) return false;
    const records::PlayerRecord& rec = PlayerAt(c.side, f);
    const int gp = GamesAt(rec, pos), depth = DepthAt(rec, pos, c.hand);
    bool fails = depth == 0 && gp == 0;
    const int a = RN(2);
    if (gp < 2 && depth <= a + 2) fails = true;
    if (pos <= 6) {
      const int b = RN(2), d = RN(2);
      if (gp < 2 && Range(rec, pos) <= b && depth <= d + 5) fails = true;
    }
    if (fails) return false;
  }
  return true;
}

// The players' usage against their targets: the same on every attempt.
void ComputeUsage(Call& c) {
  const int played = ClubGamesPlayed(c.team);
  c.usage[0] = c.expected[0] = c.replay[0] = 0;
  for (int p = 1; p <= kRosterPlaces; ++p) {
    c.usage[Z(p)] = c.expected[Z(p)] = c.replay[Z(p)] = 0;
    if (!OnClub(c.side, p)) continue;
    const records::PlayerRecord& rec = PlayerAt(c.side, p);
    c.replay[Z(p)] = SplitAtBats(rec, kReplaySet);
    const int target = rec.Get(pr::AtBatsTarget);
    if (target == 0) continue;
    c.expected[Z(p)] = static_cast<double>(target) * (played + 1) / std::max(PlayerSeasonGames(c.side, p), 1);
    if (c.expected[Z(p)] > 0) c.usage[Z(p)] = c.replay[Z(p)] / c.expected[Z(p)];
  }
}

// The places on the side's club: in play the game's summary holds them.
int ClubPlaceCount(int side) {
  static_assert(kSummaryPlaces == kRosterPlaces);
  if (SlotTeam(side) <= 0) return 0;
  if (const SideSummary* summary = ClubSummary(side)) return summary->clubCount;
  int count = 0;
  for (int p = 1; p <= kRosterPlaces; ++p) count += OnClub(side, p) ? 1 : 0;
  return count;
}

// The lowest usage among the regulars of each position, drawn anew on every attempt.
void ComputeLowestUsage(Call& c) {
  c.lowestUsage.fill(999);
  // Only the usage limit reads these, and only at the start of a game; in play
  // the draws are still made, two a position for every player on the club, so
  // the game's later chances fall as they should.
  if (!c.inGame) return;
  if (c.underway) {
    formulas::SkipRandomValues(ClubPlaceCount(c.side) * 2 * 8);
    return;
  }
  for (int p = 1; p <= kRosterPlaces; ++p) {
    const Facts& f = c.facts[Z(p)];
    if (!f.onClub) continue;
    for (int pos = 2; pos <= 9; ++pos) {
      const bool regular = f.games[Z(pos)] >= RN(20) + 20;
      const bool charted = f.depth[Z(pos)] >= RN(3) + 4;
      if ((regular || charted) && c.usage[Z(p)] < c.lowestUsage[Z(pos)]) c.lowestUsage[Z(pos)] = c.usage[Z(p)];
    }
  }
}

void ReadCallFacts(Call& c) {
  const GameState& g = G();
  c.played = ClubGamesPlayed(c.team);
  c.gameOfDay = GameOfDay();
  c.playoff = PlayoffGame();
  c.secondOfDay = league::DailyStatus().ScheduleGameIndex > 0 && g.GameType != league::GameKind::Exhibition && !c.playoff && c.gameOfDay == 2;
  c.requireRest = RuleValue(records::league_rules::RequireRest) == 1;
  c.leagueGame = g.GameType == league::GameKind::League;
  c.candidateCount = 0;
  for (int p = 1; p <= kRosterPlaces; ++p) {
    Facts& f = c.facts[Z(p)];
    ReadFacts(c, p, f);
    if (f.candidate) c.candidates[Z(c.candidateCount++)] = p;
  }
}

std::array<int, 10> FillOrder(const Call& c) {
  std::array<int, 10> order{};
  std::array<bool, 10> taken{};
  for (int k = 2; k <= 9; ++k) {
    int proposal = RN(8) + 1;
    if (k == 2) proposal = 6;
    if (k == 3) proposal = 8;
    if (c.attempt > RN(20) + 10) proposal = RN(8) + 1;
    while (taken[Z(proposal)]) proposal = RN(8) + 1;
    taken[Z(proposal)] = true;
    order[Z(k)] = proposal;
  }
  return order;
}

// --- the in-game repairs ---

void ShiftToUncoveredPositions(const Call& c) {
  for (int pos = 2; pos <= 9; ++pos) {
    if (Fielder(c.side, pos) != 0 || Bench(pos) != 0) continue;
    int best = 0, bestSlot = 0;
    for (int k = 1; k <= 9; ++k) {
      const int from = SlotPosition(c.side, k);
      const int p = SlotPlayer(c.side, k);
      if (from < 2 || from > 9 || p <= 0) continue;
      const records::PlayerRecord& rec = PlayerAt(c.side, p);
      const bool knows = GamesAt(rec, pos) > 0 || Depth(rec, pos, 1) > 0 || Depth(rec, pos, 2) > 0;
      if (knows && Bench(from) > 0 && GamesAt(rec, pos) > best) {
        best = GamesAt(rec, pos);
        bestSlot = k;
      }
    }
    if (!bestSlot) continue;
    const int p = SlotPlayer(c.side, bestSlot);
    Fielder(c.side, SlotPosition(c.side, bestSlot)) = 0;
    SlotPosition(c.side, bestSlot) = pos;
    Fielder(c.side, pos) = p;
  }
}

bool HoldsPosition(int side, int p) {
  for (int pos = 1; pos <= 10; ++pos)
    if (Fielder(side, pos) == p) return true;
  return false;
}

void PlacePinchPlayers(const Call& c) {
  for (int k = 1; k <= 9; ++k) {
    const int at = SlotPosition(c.side, k);
    const int p = SlotPlayer(c.side, k);
    if (!(at == 11 || at == 12 || at == 0) || p <= 0 || HoldsPosition(c.side, p)) continue;
    const records::PlayerRecord& rec = PlayerAt(c.side, p);
    for (int pos = 2; pos <= 9; ++pos) {
      if (Fielder(c.side, pos) != 0 || GamesAt(rec, pos) <= 0) continue;
      SlotPosition(c.side, k) = pos;
      Fielder(c.side, pos) = p;
      for (int other = 1; other <= 9; ++other)
        if (other != k && SlotPosition(c.side, other) == pos) SlotPosition(c.side, other) = 0;
      // A pinch hitter for the pitcher who stays in the field leaves the side
      // without a pitcher and without the pitcher's slot: the new pitcher takes
      // the slot the repairs leave open, not the one this player now fields from.
      if (k == G().LineupSize[Z(c.side)]) {
        Fielder(c.side, 1) = 0;
        G().LineupSize[Z(c.side)] = 0;
      }
      break;
    }
  }
}

void LateShift(const Call& c) {
  for (int pos = 2; pos <= 9; ++pos) {
    if (Fielder(c.side, pos) != 0 || Bench(pos) != 0) continue;
    double best = 0;
    int bestSlot = 0;
    for (int k = 1; k <= 9; ++k) {
      const int at = SlotPosition(c.side, k);
      const int p = SlotPlayer(c.side, k);
      if (p <= 0 || at == 10 || at <= 1 || at > 9) continue;
      const records::PlayerRecord& rec = PlayerAt(c.side, p);
      const int gp = GamesAt(rec, pos);
      const int count = Bench(at);
      double value = 0;
      if (count == 0) {
        if (gp <= 0) continue;
        value = RN(3);
      } else if (count == 1) {
        value = 10 + RN(3) + gp / 5.0;
      } else {
        value = gp + 20;
      }
      if (value > best) {
        best = value;
        bestSlot = k;
      }
    }
    if (!bestSlot) continue;
    Fielder(c.side, SlotPosition(c.side, bestSlot)) = 0;
    SlotPosition(c.side, bestSlot) = pos;
    Fielder(c.side, pos) = SlotPlayer(c.side, bestSlot);
  }
}

void SwapFielders(int side, int a, int b) {
  const int pa = Fielder(side, a), pb = Fielder(side, b);
  Fielder(side, a) = pb;
  Fielder(side, b) = pa;
  for (int k = 1; k <= 10; ++k) {
    if (SlotPlayer(side, k) == pa && SlotPosition(side, k) == a) SlotPosition(side, k) = b;
    else if (SlotPlayer(side, k) == pb && SlotPosition(side, k) == b) SlotPosition(side, k) = a;
  }
}

void ExchangeSubstitutes(const Call& c) {
  // Only two fielders who did not start at their places are exchanged, and
  // most calls find one at most.
  int fresh = 0;
  for (int pos = 2; pos <= 9; ++pos) {
    const int p = Fielder(c.side, pos);
    if (p > 0 && PlayerAt(c.side, p).Fielding(pos, kGameSet).Get(fl::GamesStarted) == 0) ++fresh;
  }
  if (fresh < 2) return;
  for (int a = 2; a <= 8; ++a)
    for (int b = a + 1; b <= 9; ++b) {
      const int pa = Fielder(c.side, a), pb = Fielder(c.side, b);
      if (pa <= 0 || pb <= 0) continue;
      const records::PlayerRecord& A = PlayerAt(c.side, pa);
      const records::PlayerRecord& B = PlayerAt(c.side, pb);
      if (A.Fielding(a, kGameSet).Get(fl::GamesStarted) != 0 || B.Fielding(b, kGameSet).Get(fl::GamesStarted) != 0)
        continue;
      if (Range(A, a) < Range(B, a) && Range(B, b) < Range(A, b)) SwapFielders(c.side, a, b);
    }
}

// --- the touch-ups after the attempt loop ---

void ImproveExchanges(const Call& c) {
  for (int pos = 2; pos <= 9; ++pos)
    if (Fielder(c.side, pos) <= 0) return;
  // The first pass swaps only unmarked positions, and every position is marked.
  for (int a = 2; a <= 9; ++a) {
    const records::PlayerRecord& P = PlayerAt(c.side, Fielder(c.side, a));
    if (DepthAt(P, a, c.hand) > RN(2) + 5) continue;
    for (int b = 2; b <= 9; ++b) {
      if (b == a) continue;
      const records::PlayerRecord& Q = PlayerAt(c.side, Fielder(c.side, b));
      const bool both = GamesAt(Q, a) > 0 && GamesAt(Q, b) > 0 && GamesAt(P, a) > 0 && GamesAt(P, b) > 0;
      const int r3 = RN(3);
      if (!(both && Range(P, b) - Range(Q, a) > Range(P, a) - Range(Q, b) + r3 - 1)) continue;
      if (DepthAt(Q, a, c.hand) > DepthAt(P, a, c.hand) && DepthAt(P, b, c.hand) > DepthAt(Q, b, c.hand))
        SwapFielders(c.side, a, b);
      break;
    }
  }
}

void ChooseDesignatedHitter(const Call& c) {
  const GameState& g = G();
  if (c.inGame) ComputerManager().lineups.LineupHand = OpposingStarterHand(c.side);
  const int hand = c.inGame ? ComputerManager().lineups.LineupHand : c.hand;
  int chosen = 0;
  double best = -1;
  for (int p = 1; p <= kRosterPlaces; ++p) {
    const records::PlayerRecord& rec = PlayerAt(c.side, p);
    if (!OnClub(c.side, p) || LineupEntry(c.side, p) >= 1 || rec.Get(pr::RecordNumber) == 0) continue;
    if (OutOfGame(c.side, p) == 1 || Inactive(c.side, p) || MainPosition(rec) == 1) continue;
    if (InLineup(c.side, p, 0, c.positions)) continue;
    double score = 10 + 1000.0 * DepthAt(rec, 10, hand);
    if (!HasFieldingGames(rec)) score *= 1 + Rnd();
    if (RuleValue(records::league_rules::RequireRest) == 1 && score >= 1 && c.inGame && !PlayoffGame() &&
        ComputerManager().bench.BenchReserve[Z(c.side)][Z(p)] != 1 && (c.atStart || g.Inning <= 2) &&
        RestedByPace(SeasonPace(c, p, rec), DaysInRow(rec)))
      score = score * 0.01 + 1;
    if (!c.underway && ((rec.Get(pr::NeverHitVsLefty) == 1 && hand == 1) || (rec.Get(pr::NeverHitVsRighty) == 1 && hand == 2)))
      score = 0;
    // Run for its statistic texts alone, as every candidate's line is.
    FormatRealBattingHands(c.side, p);
    int outOfField = BattingGames(rec);
    for (int pos = 2; pos <= 9; ++pos) outOfField -= GamesAt(rec, pos);
    if (RealAtBats(rec) < RN(10) || outOfField < 0) outOfField = 0;
    score += outOfField;
    if (score < 1) score = RN(3);
    if (g.GameType == league::GameKind::League && !PlayoffGame() && c.computerMade) {
      const double r = c.replay[Z(p)], e = c.expected[Z(p)], u = c.usage[Z(p)];
      const double target = rec.Get(pr::AtBatsTarget);
      const int extra = RN(5);
      if (r > 20 && r - e >= extra + 10 && r > 0.03 * target) {
        const int hitters = ComputerManager().bench.AvailablePinchHitters;
        double x = Rnd();
        bool over = u > 1 + 0.1 * x;
        x = Rnd();
        if (r > (x + 0.1) * target && u > 1.01 && hitters > 1) over = true;
        if (u < 1.05) {
          const bool big = target >= RN(300) + 500;
          const bool fair = target >= RN(200) + 200;
          if (big || (fair && hitters < 2)) over = false;
        }
        if (over) score *= 0.3 * Rnd();
      }
    }
    if (IsSpecialistRunner(rec)) score = 0;
    else score += 10;
    if (score >= best) {
      best = score;
      chosen = p;
    }
  }
  Fielder(c.side, 10) = chosen;
}

double FallbackScore(const records::PlayerRecord& rec, int pos) {
  const int main = MainPosition(rec);
  double score;
  if (pos == 10) {
    score = PitchingGames(rec) > 0 ? 0 : RealAtBats(rec);
  } else {
    score = 100 + RN(3) + 10.0 * GamesAt(rec, pos);
  }
  if ((pos == 2 || pos == 4 || pos == 5 || pos == 6) && rec.Get(pr::Throws) == "R" && main != 1) score += 1000;
  if ((pos == 4 || pos == 5 || pos == 6) && GamesAt(rec, 2) > 2) score *= 0.001;
  switch (pos) {
    case 2: AddNeighbourTerms(score, rec, {{5, 3}, {3, 1}, {4, 0}}); break;
    case 3: AddNeighbourTerms(score, rec, {{5, 3}, {4, 1}, {6, 0}, {kAnyOutfield, 0}}); break;
    case 4: AddNeighbourTerms(score, rec, {{6, 1003}, {5, 501}, {3, 0}}); break;
    case 5: AddNeighbourTerms(score, rec, {{4, 3}, {6, 1}, {3, 0}, {kAnyOutfield, 0}}); break;
    case 6: AddNeighbourTerms(score, rec, {{4, 1003}, {5, 501}, {3, 0}}); break;
    case 7: case 8: case 9: AddNeighbourTerms(score, rec, {{kAnyOutfield, 1010}}); break;
    default: break;
  }
  if (pos != 2 && (GamesAt(rec, 6) > 0 || GamesAt(rec, 4) > 0)) score += 1000;
  if (main != 1) score += 1000;
  if (IsSpecialistRunner(rec)) score = 0;
  else score += 10;
  return score;
}

void FallbackFill(const Call& c) {
  for (int pos = 2; pos <= c.positions; ++pos) {
    if (Fielder(c.side, pos) != 0) continue;
    int chosen = 0;
    double best = 0;
    for (int p = 1; p <= kRosterPlaces; ++p) {
      const records::PlayerRecord& rec = PlayerAt(c.side, p);
      // The club being set, wider than the main choice: the inactive too.
      if (!OnClub(c.side, p) || OutOfGame(c.side, p) == 1 || LineupEntry(c.side, p) >= 1) continue;
      if (PitchesThrown(c.side, p) > 0 || BattingGames(rec, kGameSet) > 0 || rec.Get(pr::RecordNumber) < 1) continue;
      if (InLineup(c.side, p)) continue;
      const double score = FallbackScore(rec, pos);
      if (score >= best) {
        best = score;
        chosen = p;
      }
    }
    if (chosen) Fielder(c.side, pos) = chosen;
  }
}

void ExchangeDesignatedHitter(const Call& c) {
  const int d = Fielder(c.side, 10);
  if (d <= 0) return;
  const records::PlayerRecord& D = PlayerAt(c.side, d);
  int bestPos = 0, bestDiff = 0;
  bool found = false;
  for (int pos = 2; pos <= 9; ++pos) {
    const int f = Fielder(c.side, pos);
    if (f <= 0) continue;
    const records::PlayerRecord& F = PlayerAt(c.side, f);
    const int dd = DepthAt(D, pos, c.hand), fd = DepthAt(F, pos, c.hand);
    const bool charted = dd >= RN(2) + 3;
    const bool played = GamesAt(D, pos) >= RN(10) + 5;
    if ((charted || played) && fd < dd && 0.9 * GamesAt(D, pos) > GamesAt(F, pos) && Range(D, pos) >= Range(F, pos)) {
      if (!found || dd - fd > bestDiff) {
        found = true;
        bestDiff = dd - fd;
        bestPos = pos;
      }
    }
  }
  if (!found || bestDiff <= 0) return;
  const int f = Fielder(c.side, bestPos);
  const int dSlot = SlotOf(c.side, d), fSlot = SlotOf(c.side, f);
  Fielder(c.side, 10) = f;
  Fielder(c.side, bestPos) = d;
  if (dSlot) SlotPosition(c.side, dSlot) = bestPos;
  if (fSlot) SlotPosition(c.side, fSlot) = 10;
}

// A place the attempt loop or the designated hitter's choice fills: in play
// those are the only steps that read the call's facts and the usage.
bool HasOpenPlace(const Call& c) {
  for (int pos = 2; pos <= 9; ++pos)
    if (Fielder(c.side, pos) == 0) return true;
  return c.positions == 10 && Fielder(c.side, 10) == 0;
}

bool OpeningSkipped(const Call& c) {
  const GameState& g = G();
  if (!IsSide(c.side)) return false;
  const bool decides = g.ManagerKind[Z(c.side)] == league::ManagerKind::Computer || g.DefenseDecider == league::ManagerKind::Computer;
  return decides && InPlay() && !QuickPlay() && g.ManagerKind[Z(Other(c.side))] == league::ManagerKind::Human && HumanSubsOnly() &&
         !Zooming();
}

}  // namespace

void AssignComputerDefense(int side) {
  GameState& g = G();
  Call c;
  c.side = side;
  if (!IsSlot(c.side)) return;
  c.team = SlotTeam(c.side);
  c.inGame = GameInProgress() && IsSide(c.side);
  c.underway = c.inGame && GameUnderway();
  c.atStart = c.inGame && !c.underway;
  c.computerMade = ComputerMade(c.side);
  auto& hand = ComputerManager().lineups.LineupHand;

  std::array<int, 10> copy{};
  const bool skipped = OpeningSkipped(c);
  if (!skipped) {
    BuildAvailableBench(c.side);
    for (int pos = 2; pos <= 9; ++pos) copy[Z(pos)] = Fielder(c.side, pos);
    if (c.inGame || hand == 0) hand = OpposingStarterHand(c.side);
  }
  if (!c.inGame) g.UseDH = ClubLeagueUsesDH(c.team);
  c.positions = g.UseDH ? 10 : 9;
  c.hand = hand == 1 ? 1 : 2;

  if (c.underway && !skipped) {
    ShiftToUncoveredPositions(c);
    PlacePinchPlayers(c);
    if (g.Inning >= Innings() - 4 && g.ManagerKind[Z(c.side)] == league::ManagerKind::Computer) LateShift(c);
  }

  // In play the facts and the usage serve only the choice of an open place:
  // with every place held they are not read.
  if (!c.underway || HasOpenPlace(c)) {
    ReadCallFacts(c);
    ComputeUsage(c);
  }
  for (;;) {
    ++c.attempt;
    if (!c.underway)
      for (int pos = 2; pos <= 9; ++pos) Fielder(c.side, pos) = copy[Z(pos)];
    const std::array<int, 10> order = FillOrder(c);
    ComputeLowestUsage(c);
    for (int k = 2; k <= 9; ++k)
      if (Fielder(c.side, order[Z(k)]) == 0) FillPosition(c, order[Z(k)]);
    if (c.underway || c.attempt > 30) break;
    if (Validates(c)) break;
    for (int pos = 2; pos <= 9; ++pos) Fielder(c.side, pos) = 0;
  }

  if (!c.underway) ImproveExchanges(c);
  else if (g.Inning >= 2) ExchangeSubstitutes(c);
  if (c.positions == 10 && Fielder(c.side, 10) == 0) ChooseDesignatedHitter(c);
  FallbackFill(c);
  if (c.atStart && g.ManagerKind[Z(c.side)] == league::ManagerKind::Computer && g.UseDH) ExchangeDesignatedHitter(c);
  if (c.underway && !QuickPlay()) RepaintGameScreen();
}

void RepairComputerDefence(int side) {
  AssignSubstitutePositions(side);
  AssignComputerDefense(side);
  SetComputerBattingOrder(side);
}

void RepairFieldingSideDefence() {
  RepairComputerDefence(G().FieldingSide);
}

void AssignSubstitutePositions(int side) {
  if (!IsSide(side)) return;
  for (int k = 1; k <= 9; ++k) {
    const int at = SlotPosition(side, k);
    const int p = SlotPlayer(side, k);
    if (!(at == 0 || at == 11 || at == 12) || p < 1) continue;
    const records::PlayerRecord& rec = PlayerAt(side, p);
    for (int pos = 2; pos <= 9; ++pos)
      if (Fielder(side, pos) == 0 && Range(rec, pos) != 0) {
        SlotPosition(side, k) = pos;
        Fielder(side, pos) = p;
        break;
      }
  }
  for (int k = 1; k <= 9; ++k) {
    const int at = SlotPosition(side, k);
    if (!(at == 0 || at == 11 || at == 12)) continue;
    const int p = SlotPlayer(side, k);
    if (p > 0 && HoldsPosition(side, p)) {
      for (int pos = 1; pos <= 10; ++pos)
        if (Fielder(side, pos) == p) SlotPosition(side, k) = pos;
      continue;
    }
    // A pinch player without a place in the field has left the game for good.
    if (p > 0) TakePlayerOutOfGame(side, p);
    SlotPlayer(side, k) = 0;
  }
}

}  // namespace halvar::engine
