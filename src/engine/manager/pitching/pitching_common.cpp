// The pitching decisions' guarded reads of players, marks and the bench count.
#include "engine/manager/pitching/pitching_common.h"
#include "engine/core/this_game_line.h"

#include "engine/manager/bench.h"
#include "league/files/game_globals.h"
#include "engine/core/game_state.h"
#include "platform/basic.h"

namespace halvar::engine::pitching {

namespace {

// Place 0 passes, so an empty position reads the table's element 0; only negative places and those
// from kStatusPlaces up are refused.
bool InStatus(int side, int player) { return IsSide(side) && player >= 0 && player < league::kStatusPlaces; }

int DailyValue(const league::DailyLongTable& table, int side, int player) {
  return InStatus(side, player) ? table[Index(side)][Index(player)] : 0;
}

}  // namespace

int OverInningsTarget(int side, int player) {
  return DailyValue(league::DailyStatus().UsageTargetExceeded, side, player);
}
// Off the table the answer is 1.0, not 0, because callers multiply by it: the reliever choice
// scales the batters a pitcher must face with this factor.
double GameFactor(int side, int player) {
  return InStatus(side, player) ? league::TeamLoader().HotColdPitching[Index(side)][Index(player)] : 1.0;
}

int HitsOf(int side) {
  if (!IsSide(side)) return 0;
  int hits = 0;
  for (int h : G().HitsByInning[Index(side)]) hits += h;
  return hits;
}

// The inning is clamped to the table, so one beyond kMaxInnings reads the last column instead of
// running past the row.
int RunsThisInning(int side) {
  if (!IsSide(side)) return 0;
  return G().RunsByInning[Index(side)][Index(std::clamp(G().Inning, 0, kMaxInnings))];
}

// An invalid side or player gives a line of zeros, which looks the same as a pitcher who has done
// nothing yet. Hits and walks are read through the batting-line fields of what he allowed, the
// other three through his pitching line.
GameLine PitcherGameLine(int side, int player) {
  GameLine line;
  if (!step_detail::SidePlayer(side, player)) return line;
  line.ER = this_game::Pitching(side, player, pl::EarnedRuns);
  line.BF = this_game::Pitching(side, player, pl::BattersFaced);
  line.OUTS = this_game::Pitching(side, player, pl::OutsPitched);
  line.H = this_game::Allowed(side, player, bl::Hits);
  line.BB = this_game::Allowed(side, player, bl::Walks);
  return line;
}

int GameFaced(int side, int player) { return step_detail::GameBattersFaced(side, player); }

void CountBench(int side) { BuildAvailableBench(side); }
// The position counts are not kept by side: they describe the side last counted, so call
// CountBench for the wanted side first.
int BenchCount() { return G().BenchAtPosition[10]; }
int BenchAt(int position) { return position >= 1 && position <= 10 ? G().BenchAtPosition[Index(position)] : 0; }
int BenchEmpty() { return BenchCount() == 0 ? 1 : 0; }
int Relievers(int side) { return IsSide(side) ? G().RelieversAvailable[Index(side)] : 0; }
int RestingRelieverAvailable() { return ComputerManager().bench.ComputedEPCRelieverCounted; }
// Handed out as a reference, so a caller can set the mark as well as read it.
std::int32_t& BlowoutGame() { return ComputerManager().bench.BlowoutGame; }

std::string FullName(const records::PlayerRecord& p) {
  return platform::RTrim(p.Text(pr::FirstName)) + " " + platform::RTrim(p.Text(pr::LastName));
}

// A team number outside the table yields an empty string, which callers can join into a message
// without a check.
std::string City(int side) {
  const int team = SideTeam(side);
  const auto& table = league::League().teams.TeamTable;
  if (team < 0 || Index(team) >= table.size()) return {};
  return platform::Trim(table[Index(team)].Get(records::team::City));
}

}  // namespace halvar::engine::pitching
