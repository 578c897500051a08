// The hit batter's fight: whether the batter takes exception, the charge of
// the mound, fielders and the next batter joining in, the benches clearing,
// and the ejections that follow.
#include <array>
#include <cmath>

#include "engine/core/finder_state.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/count/count_common.h"
#include "engine/results/count/ejections.h"
#include "engine/results/count/hit_batter.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/team_record.h"

namespace halvar::engine::count {

namespace {

namespace bl = records::batting_line;

// Decides whether a hit batter starts a fight, plays it line by line and removes the players it
// costs. HitBatterFight first lets FightStarts rule it out, then the charge, the joining players
// and the benches raise flags in the shared game and play state. EjectTheFighters turns those
// flags into ejections at the end, so the earlier steps can still read a full lineup. Who threw,
// how often he has hit batters and whether he meant it raise the odds at nearly every step.
constexpr int kActorBatter = 100;
constexpr int kActorPitcher = 1;
constexpr int kActorCatcher = 2;
// The starting percentage for the batter staying calm, not for a fight: FightStarts gives up when
// R(100) is at or below what remains of it.
constexpr double kFightChanceBase = 90;
constexpr int kBenchNeeded = 2;             // more relievers than this on each side before a fight
constexpr std::size_t kEjectionNotesLimit = 40;  // longer notes: no more fights this game
constexpr int kDesignatedHitterPosition = 10;

std::string FullName(int side, int player) { return FirstName(side, player) + " " + LastName(side, player); }

std::string City(int side) {
  const int team = IsSide(side) ? league::Game().SideTeamNumber[Z(side)] : 0;
  const auto& table = league::League().teams.TeamTable;
  if (team < 0 || Z(team) >= table.size()) return {};
  return platform::Trim(table[Z(team)].Get(records::team::City));
}

// Returns 0 for an invalid side or slot as well as for a slot without a position, so callers can
// pass slot + 1 unchecked.
int SlotPosition(int side, int slot) {
  return IsSide(side) && slot >= 1 && slot <= 10 ? G().SlotPositions[Z(side)][Z(slot)] : 0;
}

// Empties every batting slot 1..last of the side that holds the player; with
// `positions` the field position each such slot held as well.
void ClearFromBattingOrder(int side, int player, int last, bool positions) {
  // The side indexes the arrays unchecked, so it must be valid. The search goes on after a match,
  // so a player listed twice is cleared from both slots.
  auto& g = G();
  for (int slot = 1; slot <= last; ++slot) {
    if (g.BattingOrder[Z(side)][Z(slot)] != player) continue;
    g.BattingOrder[Z(side)][Z(slot)] = 0;
    const int position = g.SlotPositions[Z(side)][Z(slot)];
    if (positions && position >= 1 && position <= 10) g.FieldersByPosition[Z(side)][Z(position)] = 0;
    g.SlotPositions[Z(side)][Z(slot)] = 0;
  }
}

// Whether the batter takes exception at all.
bool FightStarts(const HitBatterPitcher& p, EjectionBench& bench) {
  const auto& g = G();
  const double h = p.hitBatters;
  // One hit batter leaves 85, two 70, three 45, and a playoff game, where the count stays 0,
  // leaves 90. With 85 and no cuts below, draws of 86 to 100 go on to the remaining tests.
  double v = kFightChanceBase - 5 * h * h;
  // A repeat offender with little work behind him halves the value up to twice. With two hit
  // batters and 2 outs, 2 / 3.0 is below every draw, so 70 becomes 35; a second draw of 2 or 3
  // makes it 17.5.
  if (p.hitBatters >= 2) {
    if (p.outs / 3.0 <= R(3)) v *= 0.5;
    if (p.outs <= R(3)) v *= 0.5;
  }
  // The count covers both sides' hit batters and already includes this one; the third or fourth of
  // the game reaches the limit, depending on the draw.
  if (SharedGame().HitByPitchCount >= R(2) + 2) v *= 0.5;
  if (p.purpose) v *= 0.6;
  if (R(100) <= v) return false;
  if (!EjectionsAllowed()) return false;
  // Both sides must pass, since either may lose players in the fight.
  for (int side = 1; side <= 2; ++side)
    if (bench.Relievers(side) <= kBenchNeeded || bench.NoBenchPlayer(side)) return false;
  if (g.EjectionNotes.size() > kEjectionNotesLimit) return false;
  // The batter needs a field position below 10, which leaves out the designated hitter, and the
  // inning must be 3 to 8.
  const int position = SlotPosition(g.BattingSide, g.BattingSlot[Z(g.BattingSide)]);
  if (position == 0 || position >= kDesignatedHitterPosition) return false;
  return g.Inning > 2 && g.Inning < 9;
}

// The charge, and whether the umpire sends the pitcher off too.
void ChargeAndUmpire(const HitBatterPitcher& p) {
  auto& g = G();
  const std::string batter = BatterName(), pitcher = PitcherName();
  const int h = p.hitBatters;
  // The count h works against drawn thresholds. With h = 1 the third test needs d = 1 and c = 1,
  // one chance in twenty; with h = 2 it needs only c = 1, and the fourth opens when f = 1 and e =
  // 1.
  const int a = R(30), b = R(10), c = R(10), d = R(2), e = R(4), f = R(2);
  if (a == 1 || (b == 1 && p.purpose) || (h >= d && c == 1) || (h >= f + 1 && e == 1)) {
    const int r = R(10);
    if (r <= 3) Append(batter + " is charging " + pitcher + "!");
    else if (r <= 5) Append(batter + " is after " + pitcher + "!");
    else if (r <= 7) Append(batter + " is heading to the mound!");
    else Append(batter + " is charging the mound!");
    // The flag only announces the ejection; EjectTheFighters carries it out, and until then it
    // lets others join in.
    g.BatterEjected = 1;
    SharedPlay().BatterInFight = 1;
    SharedPlay().PitcherInFight = 1;
    const int r4 = R(4), r10 = R(10), r2a = R(2), r2b = R(2);
    if (r4 == 1 || (r10 <= 9 && p.purpose) || (h >= 2 && r2a == 1) || (h >= 3 && r2b == 1)) g.PitcherEjected = 1;
  }
  const int look = R(10);
  // From here on the pitcher can go even if the batter never charged. The remaining tests can only
  // set the flag, never take it back.
  if (!(g.PitcherEjected == 0 || (look <= 9 && p.purpose))) return;
  if (R(3) == 1 && p.outs == 0) g.PitcherEjected = 1;
  const int r3 = R(3);
  if (p.outs < p.earnedRuns && p.earnedRuns >= 3 && r3 == 1) g.PitcherEjected = 1;
  const int first = R(2), second = R(2);
  // Two hit batters pass half the time, three or more three times in four.
  if (!((h >= 2 && first == 1) || (h >= 3 && second == 1))) return;
  const auto* batterRecord = Player(g.BattingSide, g.CurrentBatter);
  const auto* pitcherRecord = Player(g.FieldingSide, g.CurrentPitcher);
  const int homeRuns = batterRecord ? batterRecord->RealBattingTotals().Get(bl::HomeRuns) : 0;
  const int walksAndStrikeouts =
      pitcherRecord ? pitcherRecord->PitchingAllowedBothHands(1, bl::Walks) +
                          pitcherRecord->PitchingAllowedBothHands(1, bl::Strikeouts)
                    : 0;
  const int t1 = R(10), t2 = R(150), t3 = R(2), t4 = R(2);
  // The home run limit is drawn from 20 to 29 and the walks plus strikeouts must exceed 301 to
  // 450, so 29 homers or 451 walks and strikeouts qualify on any draw. The last test needs at most
  // 6 outs.
  if (homeRuns >= t1 + 19 || walksAndStrikeouts > t2 + 300 || (h >= 3 && t3 == 1) ||
      (p.outs / 3.0 <= 2 && h >= 2 && t4 == 1))
    g.PitcherEjected = 1;
}

// With the batter charging, fielders and the next batter join in.
void OthersJoin(const HitBatterPitcher& p) {
  auto& g = G();
  const int bs = g.BattingSide, fs = g.FieldingSide;
  const int slot = g.BattingSlot[Z(bs)];
  g.PinchRunSlot = slot;
  const int r2 = R(2);
  if (p.hitBatters >= 2 && r2 == 1) Append(City(bs) + " has seen enough of " + PitcherName());
  for (int position = 3; position <= 9; ++position) {
    // Each position draws anew: one chance in 100 up to position 6, one in 500 for all, and one in
    // 50 more after a purpose pitch. The marks set here are read by BenchesMayClear and
    // EjectTheFighters.
    const int a = R(100), b = R(500), c = R(50);
    if (!((a == 1 && position <= 6) || b == 1 || (c == 1 && p.purpose))) continue;
    SharedGame().FightByPosition[Z(position)] = 1;
    SharedPlay().FightOnPlay = 1;
    SharedPlay().FielderInFight[Z(position)] = 1;
    const int fielder = FielderAt(fs, position);
    std::string joined = "has joined the fight!";
    if (R(4) == 1) joined = "joined the pile!";
    if (R(6) == 1) joined = "has joined the brawl!";
    Append(FullName(fs, fielder) + " " + joined);
  }
  const int next = SlotPosition(bs, slot + 1);
  const int r30 = R(30);
  // The next batter joins only from slots 2 to 9, with no wrap from slot 9 to the top, and not if
  // he is the pitcher or designated hitter.
  if (slot <= 8 && next != kDesignatedHitterPosition && next != 1 && r30 == 1) {
    g.FightPlayerEjected = 1;
    const int player = g.BattingOrder[Z(bs)][Z(slot + 1)];
    Append(FullName(bs, player) + " has joined the fight!");
  }
}

// The benches clear.
void BenchesMayClear(const HitBatterPitcher& p) {
  auto& g = G();
  const auto& fight = SharedGame().FightByPosition;
  const int a = R(3), b = R(3), c = R(30);
  const bool cornerJoined = fight[3] == 1 || fight[4] == 1 || fight[5] == 1;
  // A joining player at position 6 is enough by himself; positions 3 to 5 also need batter and
  // pitcher both ejected and a one-in-three draw. Clearing the benches ejects nobody.
  if ((a == 1 && p.purpose) || (g.BatterEjected == 1 && g.PitcherEjected == 1 && b == 1 && cornerJoined) ||
      fight[6] == 1 || c == 1) {
    SharedPlay().BenchesCleared = 1;
    Append("the benches have cleared!");
  }
}

// One ejection of the fight: the line, the marks, the description and notes.
int Eject(int side, int player, const std::string& described, const std::string& noted, bool logFirst) {
  auto& g = G();
  const std::string full = FullName(side, player);
  const int line = Append(full + " has been ejected!");
  MarkEjected(side, player);
  DescribeEjection(described, logFirst ? EjectionLog::BeforeTheEjection : EjectionLog::AfterIt);
  g.EjectionNotes += " " + noted + ", ";
  return line;
}

// The flagged players leave; the step after the play replaces them.
void EjectTheFighters(const HitBatterPitcher& p) {
  auto& g = G();
  const int bs = g.BattingSide, fs = g.FieldingSide;
  const int slot = g.BattingSlot[Z(bs)];
  if (g.BatterEjected == 1) {
    // The batter already stands on first, so he is taken from there; his field position is read
    // before his slot is emptied.
    const int batter = g.RunnerOnBase[1];
    const int position = SlotPosition(bs, slot);
    const int line = Eject(bs, batter, BatterName(), BatterName(), true);
    SetActor(line, kActorBatter);
    AddGameNote(bs, batter, "is ejected");
    if (R(3) == 1) Replace(FullName(bs, batter) + " has been tossed!");
    if (slot >= 1 && slot <= 10) {
      g.BattingOrder[Z(bs)][Z(slot)] = 0;
      g.PinchRunSlot = slot;
      if (position >= 1 && position <= 10) {
        g.FieldersByPosition[Z(bs)][Z(position)] = 0;
        g.SlotPositions[Z(bs)][Z(slot)] = 0;
      }
    }
    SharedPlay().BatterSlotVacated = true;
  }
  // A last chance to eject the pitcher, drawn even without a charge: one in two with two hit
  // batters, three in four with three or more. It must come before the test of the flag below.
  const int r2a = R(2);
  if (p.hitBatters >= 2 && r2a == 1) g.PitcherEjected = 1;
  const int r2b = R(2);
  if (p.hitBatters >= 3 && r2b == 1) g.PitcherEjected = 1;
  if (g.PitcherEjected == 1) {
    const int pitcher = g.CurrentPitcher;
    const int line = Eject(fs, pitcher, PitcherName(), PitcherName(), true);
    AddGameNote(fs, pitcher, "is ejected");
    SetActor(line, kActorPitcher);
    if (R(3) == 1) Replace(FullName(fs, pitcher) + " has been tossed!");
    g.FieldersByPosition[Z(fs)][1] = 0;
    ClearFromBattingOrder(fs, pitcher, 10, false);
    g.ReliefWithoutWarmUp = true;
  }
  if (g.CatcherEjected == 1) {
    // Looked up before position 2 is emptied, because the ejection and the batting order both
    // still need him.
    const int catcher = Catcher();
    const int line = Eject(fs, catcher, FullName(fs, catcher), F().FielderName, false);
    AddGameNote(fs, catcher, "is ejected");
    SetActor(line, kActorCatcher);
    g.FieldersByPosition[Z(fs)][2] = 0;
    ClearFromBattingOrder(fs, catcher, 9, false);
  }
  if (g.FightPlayerEjected == 1) {
    // The index is capped at 10. He is read before the clearing, which here also empties his field
    // position, since only his batting slot is known.
    const int player = g.BattingOrder[Z(bs)][Z(std::min(slot + 1, 10))];
    Eject(bs, player, FullName(bs, player), LastName(bs, player), false);
    AddGameNote(bs, player, "is ejected");
    ClearFromBattingOrder(bs, player, 9, true);
  }
  for (int position = 3; position <= 9; ++position) {
    if (SharedGame().FightByPosition[Z(position)] != 1) continue;
    const int fielder = FielderAt(fs, position);
    // A position nobody holds is skipped, so player 0 is never ejected and empty slots aren't
    // matched as his.
    if (fielder == 0) continue;
    const int line = Eject(fs, fielder, FullName(fs, fielder), LastName(fs, fielder), false);
    SetActor(line, position);
    g.FieldersByPosition[Z(fs)][Z(position)] = 0;
    ClearFromBattingOrder(fs, fielder, 9, false);
  }
}

}  // namespace

void HitBatterFight(const HitBatterPitcher& pitcher) {
  auto& g = G();
  EjectionBench bench;
  if (!FightStarts(pitcher, bench)) return;
  // These marks belong to the game, not the play; left from an earlier fight, they would eject
  // whoever now plays those positions.
  SharedGame().FightByPosition = {};
  const std::string batter = BatterName();
  Append(R(10) <= 3 ? batter + " isn't pleased with that one" : batter + " looks upset");
  SharedPlay().BatterInFight = 1;
  if (R(4) == 1) {
    Append(CatcherName() + " is holding him back");
    SharedPlay().CatcherInFight = 1;
    // One chance in twelve overall, as the catcher has to step in first. He stays in the lineup
    // until EjectTheFighters.
    if (R(3) == 1) g.CatcherEjected = 1;
  }
  const int r3 = R(3), r2 = R(2);
  if (r3 == 1 || (r2 == 1 && pitcher.purpose)) {
    Append(R(10) <= 3 ? PitcherName() + " is yelling back at him" : PitcherName() + " is yelling back at " + batter);
    SharedPlay().PitcherInFight = 1;
  }
  // The order is fixed: the charge decides whether others join, their marks weigh on the benches,
  // and the ejections use all of it.
  ChargeAndUmpire(pitcher);
  if (g.BatterEjected == 1) OthersJoin(pitcher);
  BenchesMayClear(pitcher);
  EjectTheFighters(pitcher);
  // Fielders need no test of their own, because they join only when BatterEjected is 1.
  if (g.BatterEjected != 1 && g.PitcherEjected != 1 && g.FightPlayerEjected != 1 && g.CatcherEjected != 1)
    Append("cooler heads prevail");
}

}  // namespace halvar::engine::count
