// The available bench.
#include "engine/manager/bench.h"

#include <array>
#include <cstdlib>
#include <optional>

#include "engine/manager/manager_common.h"
#include "engine/manager/manager_state.h"
#include "engine/core/club_summary.h"
#include "records/lineup_record.h"

namespace halvar::engine {
namespace {

using namespace tactics;

// The plan's calendar: the long months end on the 31st, every other one
// (February too) on the 30th, so a plan's 29th and 30th of February are read.
int PlanMonthLength(int month) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    default: return 30;
  }
}

// True when the daily lineups name him as the first game's pitcher on one of
// the next `days` dates.
bool SlatedToStartSoon(int team, int player, int days) {
  records::ManagerRecord* m = ManagerOf(team);
  records::LineupRecord* l = LineupsOf(team);
  if (!m || !l) return false;
  int month = engine::TheGame().Today.month;
  int day = engine::TheGame().Today.day;
  if (month < 1 || month > 12) return false;
  for (int step = 0; step < days; ++step) {
    if (++day > PlanMonthLength(month)) {
      day = 1;
      month = month == 12 ? 1 : month + 1;
    }
    for (int place = 1; place <= 10; ++place) {
      if (!records::IsDailyLineupEntry(month, day, place, 1)) continue;
      const auto entry = records::GetDailyLineupEntry(*m, *l, month, day, place, 1);
      if (entry.position == 1 && entry.player == player) return true;
    }
  }
  return false;
}


// What the reliever verdict asks of the side rather than of the player: the
// same for every place of one call, so worked out once.
struct ReliefContext {
  bool inGame = false;
  bool late = false;
  bool trailing = false;
  bool homeTrailingLastButOne = false;  // the one early inning a resting arm may come in
  bool fieldingSlot = false;
  bool emergency = false;
  bool checkPlannedStarts = false;
};

ReliefContext MakeReliefContext(int slot, bool inGame) {
  GameState& g = G();
  ReliefContext c;
  const int side = slot;
  const int other = Other(side);
  c.inGame = inGame;
  c.late = g.Inning >= Innings();
  c.trailing = IsSide(side) && g.RunsBySide[Z(side)] < g.RunsBySide[Z(other)];
  c.homeTrailingLastButOne = g.Inning == Innings() - 1 && slot == 2 && c.trailing;
  c.fieldingSlot = slot == g.FieldingSide;
  if (IsSide(side)) {
    const int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
    if (c.late && margin <= 4) c.emergency = true;
    if (c.late && g.BattingSide == slot && g.RunsBySide[Z(g.BattingSide)] < g.RunsBySide[Z(g.FieldingSide)])
      c.emergency = true;
    const int pitcher = FielderAt(side, 1);
    if (inGame && pitcher > 0 && PitchesThrown(side, pitcher) >= PermanentEPC(slot, pitcher) + 20) c.emergency = true;
  }
  c.checkPlannedStarts = !PlayoffGame() && RuleValue(records::league_rules::UseDailyLineups) == 1 && inGame;
  return c;
}

// The verdict in its own order: a refusal ends it whatever came before, an
// emergency says yes to the rest; otherwise a resting arm waits for the late
// innings and a planned starter stays out. Nothing here draws, so the tests
// may be taken cheapest first.
bool IsRelieverCandidate(int slot, int p, const PlaceSummary& s, const ReliefContext& c, const SlotMarks& marks) {
  if (s.dontPitchInRelief) return false;
  if (s.dontPitchWhenBehind && c.inGame && c.fieldingSlot && c.trailing) return false;
  if (!c.emergency) {
    if (marks.Epc(p) <= 9) return false;
    if (c.inGame) {
      if (marks.Rest(p) == 1 && !(c.late || c.homeTrailingLastButOne)) return false;
      if (c.checkPlannedStarts) {
        const int starts = s.starts;
        const int days = starts > 45 ? 2 : starts > 38 ? 3 : 4;
        if (SlatedToStartSoon(SlotTeam(slot), p, days)) return false;
      }
    }
  }
  if (!(c.late || !s.oneBatterMax)) return false;
  const int games = s.pitchingGames;
  return s.outsPitched >= 10 || games >= 2 || (games == 1 && s.atBats < 7) || (c.late && games >= 1 && c.trailing);
}

// What the pinch-hitter verdict asks of the inning: the same for every place.
struct PinchInningContext {
  int hand = 0;
  bool inGame = false;
  bool beforeLastInning = false;  // a catcher of 3 games is kept back till the last
  bool notPastLastInning = false; // a catcher by trade is kept back through it
};

// Yes on a pinch-hit choice or enough at bats, then every refusal. Nothing
// here draws.
bool IsPinchHitterCandidate(const PlaceSummary& s, const PinchInningContext& c) {
  if (s.atBats < 10 || s.hits < 3) return false;
  const int pg = s.pitchingGames;
  const bool yes = s.pinchHitChoice || pg == 0 || pg <= 2;
  if (!yes) return false;
  if (s.gamesAt[2] >= 3 && c.beforeLastInning) return false;
  if (s.mainPosition == 2 && c.notPastLastInning) return false;
  if (c.inGame && ((s.neverVsLefty && c.hand == 1) || (s.neverVsRighty && c.hand == 2))) return false;
  return true;
}

}  // namespace

bool ScoreIsBlowout() {
  if (!GameInProgress()) return false;
  const GameState& g = G();
  const int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  return margin >= 7 || (margin >= 6 && g.Inning >= Innings() - 2) || (margin >= 5 && g.Inning >= Innings() - 1);
}

void BuildAvailableBench(int slot) {
  auto& loader = league::TeamLoader();
  GameState& g = G();
  BenchTallies& t = ComputerManager().bench;
  if (!IsSlot(slot)) return;
  const bool inGame = GameInProgress();
  // The hand the side's batters face; before a game it stays as it was.
  int hand = g.PitcherHand;
  if (inGame && IsSide(slot)) {
    g.PitcherHand = PlayerAt(Other(slot), FielderAt(Other(slot), 1)).Get(pr::Throws) == "R" ? 2 : 1;
    hand = g.PitcherHand;
  }
  t.AvailablePinchHitters = 0;
  t.ComputedEPCRelieverCounted = 0;
  g.NoRelieverAvailable = 1;
  g.NoBenchAvailable = 1;
  g.BenchAtPosition = {};
  if (Z(slot) < t.AvailableRelievers.size()) t.AvailableRelievers[Z(slot)] = 0;
  if (IsSide(slot)) g.RelieversAvailable[Z(slot)] = 0;
  std::array<int, 10> gameSums{};
  // Settled once a call, with or without candidates: a stale margin is a wrong answer.
  t.BlowoutGame = ScoreIsBlowout() ? 1 : 0;
  auto& reserve = t.BenchReserve[Z(slot)];
  const bool restRule = RuleValue(records::league_rules::RequireRest) == 1;
  // Nothing below changes these; the loops ask them per player and position.
  const bool fieldingNow = inGame && GameUnderway() && slot == g.FieldingSide;
  const bool beforeLastInning = inGame && g.Inning <= Innings() - 1;
  const bool countRelievers = IsSide(slot) || !inGame;
  const ReliefContext relief = MakeReliefContext(slot, inGame);
  // The club and the side's lineup, looked up once rather than per place:
  // both loops ask them for every place of the roster.
  const int team = SlotTeam(slot);
  std::array<bool, kRosterPlaces + 1> inLineup{};
  if (IsSide(slot)) {
    for (int k = 1; k <= 10; ++k) {
      for (const int p : {g.BattingOrder[Z(slot)][Z(k)], g.FieldersByPosition[Z(slot)][Z(k)]})
        if (IsPlace(p)) inLineup[Z(p)] = true;
    }
  }
  if (team <= 0) {
    g.BenchAtPosition[10] = 0;
    g.NoBenchAvailable = 1;
    return;
  }
  const auto& players = loader.GamePlayers[Z(slot)];
  const SlotMarks marks(slot);
  // In play the club's places and their fixed figures are the game's summary;
  // before a game each record is read as the loop meets it.
  const SideSummary* summary = IsSide(slot) ? ClubSummary(slot) : nullptr;
  // Who has not been used in this game: the only places the second pass looks
  // at, and a condition of the first. The first pass changes none of it.
  // The marks first: they are at hand, the record's game line is not.
  auto unused = [&](int p, const records::PlayerRecord& rec) {
    return !(marks.Entry(p) > 0 || marks.Out(p) == 1 || marks.Pitches(p) > 0 || BattingGames(rec, kGameSet) > 0);
  };
  // Places of the second pass with their positions of 3 real games or more.
  struct Unused {
    int place;
    std::array<std::int8_t, 9> positions;
    int count;
  };
  std::array<Unused, kRosterPlaces> second;
  int secondCount = 0;

  // Counted here and written once at the end: nothing the loops call reads them.
  std::array<std::int32_t, 11> atPosition{};
  const PinchInningContext pinch{hand, inGame, g.Inning <= Innings() - 1, g.Inning <= Innings()};
  const std::array<int, 3> runners = {g.RunnerOnBase[1], g.RunnerOnBase[2], g.RunnerOnBase[3]};
  auto onBase = [&](int p) { return runners[0] == p || runners[1] == p || runners[2] == p; };
  // Made only outside play, where no summary holds the fixed figures.
  std::optional<PlaceSummary> read;
  // The places the loop visits, every one with his reserve mark cleared: the
  // club's, and in play only those his game marks leave unused, gathered
  // without a branch (the places pass and fail in no order a branch learns).
  std::array<std::int32_t, kRosterPlaces> visit;
  int visitCount = 0;
  if (summary) {
    for (int k = 0; k < summary->clubCount; ++k) {
      const int p = summary->clubPlaces[Z(k)];
      reserve[Z(p)] = 0;
      visit[Z(visitCount)] = p;
      visitCount += int{marks.Entry(p) <= 0} & int{marks.Out(p) != 1} & int{marks.Pitches(p) <= 0};
    }
    // The game line is the one part of a big record the loop reads for every
    // place it visits: asked for all at once, the reads overlap rather than
    // wait one by one between the draws.
    for (int k = 0; k < visitCount; ++k) __builtin_prefetch(players[Z(visit[Z(k)])].BattingExtra(kGameSet).Data());
  } else {
    for (int p = 1; p <= kRosterPlaces; ++p) {
      if (players[Z(p)].Get(pr::TeamNumber) != team) continue;
      reserve[Z(p)] = 0;
      visit[Z(visitCount++)] = p;
    }
  }
  for (int k = 0; k < visitCount; ++k) {
    const int p = visit[Z(k)];
    const records::PlayerRecord& rec = players[Z(p)];
    // In play the gathering has tested the marks already; only the game line is left.
    if (summary ? BattingGames(rec, kGameSet) > 0 : !unused(p, rec)) continue;
    if (!summary) read.emplace(SummarisePlace(rec));
    const PlaceSummary& s = summary ? summary->places[Z(p)] : *read;
    second[Z(secondCount++)] = Unused{p, s.reservePositions, s.reservePositionCount};
    if (inLineup[Z(p)]) continue;
    if (restRule && rec.Get(pr::InjuredUntilMonth) >= 99) continue;
    if (inGame && onBase(p)) continue;
    const bool sitsAgainstHand = beforeLastInning && ((s.neverVsLefty && hand == 1) || (s.neverVsRighty && hand == 2));

    if (s.pitchedTwice) ++atPosition[1];
    for (int j = 0; j < s.benchPositionCount; ++j) {
      const PlaceSummary::BenchPosition& b = s.benchPositions[Z(j)];
      // The draws decide these tests half the time either way, so they are
      // worked out without a branch a predictor would miss.
      const int r4 = RN(4);
      const int r3 = RN(3);
      const bool offered = b.charted | ((b.games >= r4 + 1) & b.share) | fieldingNow;
      const bool yes = offered & !((b.games <= r3) & b.lowOnCharts) & !sitsAgainstHand;
      atPosition[Z(b.position)] += yes ? 1 : 0;
      gameSums[Z(b.position)] += yes ? b.games : 0;
    }
    if (countRelievers && IsRelieverCandidate(slot, p, s, relief, marks)) {
      g.NoRelieverAvailable = 0;
      if (Z(slot) < t.AvailableRelievers.size()) ++t.AvailableRelievers[Z(slot)];
      if (IsSide(slot)) ++g.RelieversAvailable[Z(slot)];
      if (marks.Rest(p) == 1) t.ComputedEPCRelieverCounted = 1;
    }
    if (IsPinchHitterCandidate(s, pinch)) ++t.AvailablePinchHitters;
  }

  for (int k = 0; k < secondCount; ++k) {
    const Unused& u = second[Z(k)];
    int kept = 0;
    for (int j = 0; j < u.count; ++j) {
      const int pos = u.positions[Z(j)];
      const int r10 = RN(10);
      kept |= int{atPosition[Z(pos)] <= 1} | (int{atPosition[Z(pos)] <= 2} & int{gameSums[Z(pos)] <= r10 + 5});
    }
    if (kept) reserve[Z(u.place)] = 1;
  }
  for (int pos = 1; pos <= 9; ++pos) g.BenchAtPosition[Z(pos)] = atPosition[Z(pos)];
  g.BenchAtPosition[10] = t.AvailablePinchHitters;
  g.NoBenchAvailable = t.AvailablePinchHitters == 0 ? 1 : 0;
}

}  // namespace halvar::engine
