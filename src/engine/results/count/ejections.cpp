// Who can be ejected, and what an ejection marks.
#include "engine/results/count/ejections.h"

#include <string>

#include "engine/core/finder_state.h"
#include "engine/core/injuries_internal.h"
#include "engine/results/count/count_common.h"
#include "engine/core/game_state.h"
#include "league/files/team_slots.h"

namespace halvar::engine::count {

namespace {
// Answers whether a side has enough relievers and bench to lose a player, and records an ejection
// or suspension in the shared state and the player's records. EjectionBench runs the bench builder
// at most once per side and keeps its own copy of the answers. MarkEjected sets the flags and
// DescribeEjection extends the text; neither calls the other, so an ejection needs both.
constexpr int kLastEjectionPlayer = 100;  // EjectedInGame holds players 0..100
}  // namespace

// NoBenchAvailable is one value for both sides, so it is copied right after this side's build,
// before a build for the other side can replace it. The copies last as long as the object and
// don't follow later bench changes.
void EjectionBench::Build(int side) {
  const auto s = Z(side);
  if (built_[s]) return;
  built_[s] = true;
  injury_detail::BuildBench(side);
  const auto& g = G();
  relievers_[s] = g.RelieversAvailable[s];
  noBench_[s] = g.NoBenchAvailable;
}

int EjectionBench::Relievers(int side) {
  if (!IsSide(side)) return 0;
  Build(side);
  return relievers_[Z(side)];
}

// An invalid side answers true here and 0 in Relievers, so both answers speak against an ejection.
bool EjectionBench::NoBenchPlayer(int side) {
  if (!IsSide(side)) return true;
  Build(side);
  return noBench_[Z(side)] == 1;
}

// An invalid side or player leaves every mark untouched, EjectionOnPlay included. EjectedInGame is
// shorter than the range IsPlayer is checked for, hence its own bound.
void MarkEjected(int side, int player) {
  auto& loader = league::TeamLoader();
  if (!IsSide(side) || !IsPlayer(player)) return;
  loader.OutOfGame[Z(side)][Z(player)] = 1;
  if (player <= kLastEjectionPlayer) SharedGame().EjectedInGame[Z(side)][Z(player)] = 1;
  SharedPlay().EjectionOnPlay = 1;
  // An ejection play runs no multi-game injury checks.
  Finder().EjectionThisPlay = true;
}

void Suspend(int side, int player, int day) {
  auto* p = Player(side, player);
  auto* x = Extra(side, player);
  if (!p || !x) return;
  p->Set(records::player::InjuredUntilMonth, static_cast<std::uint8_t>(engine::TheGame().Today.month));
  p->Set(records::player::InjuredUntilDay, static_cast<std::uint8_t>(day));
  x->Set(records::player_extra::InjuryFlag, std::uint8_t{1});  // the extra record's suspension mark
}

// With the description "A hit by pitch" and the name B, BeforeTheEjection logs "A hit by pitch"
// and AfterIt logs "A hit by pitch, B ejected"; the description itself ends the same either way. A
// log index out of range skips only the log copy.
void DescribeEjection(std::string_view name, EjectionLog log) {
  auto& g = G();
  const auto toLog = [&g] {
    if (g.PlayLogCount >= 0 && g.PlayLogCount <= kMaxPlayLog) g.PlayLog[Z(g.PlayLogCount)].Description = g.PlayDescription;
  };
  if (log == EjectionLog::BeforeTheEjection) toLog();
  g.PlayDescription += ", " + std::string(name) + " ejected";
  if (log == EjectionLog::AfterIt) toLog();
}

}  // namespace halvar::engine::count
