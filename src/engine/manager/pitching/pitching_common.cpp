// The pitching decisions' guarded reads of players, marks and the bench count.
#include "engine/manager/pitching/pitching_common.h"

#include "engine/manager/bench.h"
#include "league/files/game_globals.h"
#include "engine/core/game_state.h"
#include "platform/basic.h"

namespace halvar::engine::pitching {

namespace {

bool InStatus(int side, int player) { return IsSide(side) && player >= 0 && player < league::kStatusPlaces; }

int DailyValue(const league::DailyLongTable& table, int side, int player) {
  return InStatus(side, player) ? table[Index(side)][Index(player)] : 0;
}

}  // namespace

int OverInningsTarget(int side, int player) {
  return DailyValue(league::DailyStatus().UsageTargetExceeded, side, player);
}
double GameFactor(int side, int player) {
  return InStatus(side, player) ? league::TeamLoader().HotColdPitching[Index(side)][Index(player)] : 1.0;
}

int HitsOf(int side) {
  if (!IsSide(side)) return 0;
  int hits = 0;
  for (int h : G().HitsByInning[Index(side)]) hits += h;
  return hits;
}

int RunsThisInning(int side) {
  if (!IsSide(side)) return 0;
  return G().RunsByInning[Index(side)][Index(std::clamp(G().Inning, 0, kMaxInnings))];
}

GameLine PitcherGameLine(int side, int player) {
  GameLine line;
  if (!step_detail::SidePlayer(side, player)) return line;
  if (engine::TheGame().Today.playoff) {
    const auto& now = league::TeamLoader().GamePlayoffStats[Index(side)][Index(player)];
    records::PlayoffStatsRecord start{};
    if (player <= kLineupPlayers) start = G().GameStatLines[Index(side)][Index(player)];
    line.ER = now.Pitching().Get(pl::EarnedRuns) - start.Pitching().Get(pl::EarnedRuns);
    line.BF = now.Pitching().Get(pl::BattersFaced) - start.Pitching().Get(pl::BattersFaced);
    line.OUTS = now.Pitching().Get(pl::OutsPitched) - start.Pitching().Get(pl::OutsPitched);
    for (std::size_t k = 1; k <= 2; ++k) {
      line.H += now.PitchingAllowed(k).Get(bl::Hits) - start.PitchingAllowed(k).Get(bl::Hits);
      line.BB += now.PitchingAllowed(k).Get(bl::Walks) - start.PitchingAllowed(k).Get(bl::Walks);
    }
    return line;
  }
  const auto& p = Rec(side, player);
  line.ER = p.Pitching(kGameSet).Get(pl::EarnedRuns);
  line.BF = p.Pitching(kGameSet).Get(pl::BattersFaced);
  line.OUTS = p.Pitching(kGameSet).Get(pl::OutsPitched);
  line.H = p.PitchingAllowedBothHands(kGameSet, bl::Hits);
  line.BB = p.PitchingAllowedBothHands(kGameSet, bl::Walks);
  return line;
}

int GameFaced(int side, int player) { return step_detail::GameBattersFaced(side, player); }

void CountBench(int side) { BuildAvailableBench(side); }
int BenchCount() { return G().BenchAtPosition[10]; }
int BenchAt(int position) { return position >= 1 && position <= 10 ? G().BenchAtPosition[Index(position)] : 0; }
int BenchEmpty() { return BenchCount() == 0 ? 1 : 0; }
int Relievers(int side) { return IsSide(side) ? G().RelieversAvailable[Index(side)] : 0; }
int RestingRelieverAvailable() { return ComputerManager().bench.ComputedEPCRelieverCounted; }
std::int32_t& BlowoutGame() { return ComputerManager().bench.BlowoutGame; }

std::string FullName(const records::PlayerRecord& p) {
  return platform::RTrim(p.Get(pr::FirstName)) + " " + platform::RTrim(p.Get(pr::LastName));
}

std::string City(int side) {
  const int team = SideTeam(side);
  const auto& table = league::League().teams.TeamTable;
  if (team < 0 || Index(team) >= table.size()) return {};
  return platform::Trim(table[Index(team)].Get(records::team::City));
}

}  // namespace halvar::engine::pitching
