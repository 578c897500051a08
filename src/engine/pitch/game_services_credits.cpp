// Credits taken from the situation before and after a play: the runners a
// batter leaves on base, and each fielder's outs at his position.
#include <string>

#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/scoring/scoring_internal.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/stat_lines.h"

namespace halvar::engine {

using enum ResultCode;
namespace {

namespace extra = records::player_extra;
using scoring::Bump;
using scoring::Extra;
using scoring::IsPlayer;
using scoring::IsSide;
using scoring::Player;

namespace playoff = records::playoff_stats;
constexpr std::uint8_t kPlayoffLeftOnBaseHeld = 200;

void AddPlayoffOutsToFielders(const GameState& g, int side, int k) {
  for (int position = 1; position <= 9; ++position) {
    const int fielder = g.FieldersBeforePlay[static_cast<std::size_t>(position)];
    if (!IsPlayer(fielder)) continue;
    auto& record = scoring::Playoff(side, fielder);
    const long long sum = static_cast<long long>(record.Get(playoff::DefensiveOuts, static_cast<std::size_t>(position))) + k;
    if (sum <= 32767) record.Set(playoff::DefensiveOuts, static_cast<std::size_t>(position), static_cast<std::int16_t>(sum));
  }
}

// The playoff record's outs by position: one count a position, the pitcher's
// against his playoff outs pitched for the same double-count check.
void CreditPlayoffFieldersWithOuts(const GameState& g, int side, int k) {
  const int pitcher = g.FieldersBeforePlay[1];
  if (IsPlayer(pitcher)) {
    const auto& rec = scoring::Playoff(side, pitcher);
    if (rec.Pitching().Get(records::pitching_line::OutsPitched) == rec.Get(playoff::DefensiveOuts, 1)) return;
  }
  AddPlayoffOutsToFielders(g, side, k);
}

// Adds `k` outs to each fielder on the field at the pitch, at the position he held then.
void AddOutsToFielders(const GameState& g, int side, int k) {
  for (int position = 1; position <= 9; ++position) {
    const int fielder = g.FieldersBeforePlay[static_cast<std::size_t>(position)];
    if (!IsPlayer(fielder)) continue;
    auto& record = Extra(side, fielder);
    for (int set = 2; set <= 3; ++set) {
      const auto field = extra::DefenseCounts(static_cast<std::size_t>(position), static_cast<std::size_t>(set));
      const long long sum = static_cast<long long>(record.Get(field)) + k;
      if (sum <= 32767) record.Set(field, static_cast<std::int16_t>(sum));
    }
  }
}

bool CreditsNoLeftOnBase(ResultCode code) {
  return code == WildPitch || code == Ball || code == Strike || code == BalkSpelledOut || code == PassedBall;
}

}  // namespace

void CreditLeftOnBase() {
  GameState& g = TheGame();
  if (g.Outs <= g.OutsBeforePlay || g.StealOn == CallState::On || CreditsNoLeftOnBase(g.ResultCode) ||
      g.BasesBeforePlay.empty())
    return;
  const int onBase = static_cast<int>(g.BasesBeforePlay.size());
  const int n = onBase - g.RunnersScoredOnPlay;
  if (n < 0) return;
  if ((g.ResultCode == FlyOut && n < onBase) || g.GroundBallNoLeftOnBase == 1) return;
  const int side = Finder().PlateAppearanceSide;
  const int batter = Finder().PlateAppearanceBatter;
  if (!IsSide(side) || !IsPlayer(batter)) return;
  if (scoring::PlayoffGame()) {
    // The playoff record keeps one byte, held at 200 before the addition.
    auto& record = scoring::Playoff(side, batter);
    if (record.Get(playoff::LeftOnBase) > kPlayoffLeftOnBaseHeld) record.Set(playoff::LeftOnBase, kPlayoffLeftOnBaseHeld);
    Bump(record, playoff::LeftOnBase, n);
    return;
  }
  auto& record = Extra(side, batter);
  Bump(record, extra::LeftOnBase, n);
  Bump(record, extra::LeftOnBaseGame, n);
}

void CreditFieldersWithOuts() {
  GameState& g = TheGame();
  if (g.Outs <= g.OutsBeforePlay) return;
  const int k = g.Outs - g.OutsBeforePlay;
  const int side = g.FieldingSide;
  if (!IsSide(side)) return;
  if (scoring::PlayoffGame()) {
    CreditPlayoffFieldersWithOuts(g, side, k);
    return;
  }
  const int pitcher = g.FieldersBeforePlay[1];
  if (IsPlayer(pitcher)) {
    const int pitched = Player(side, pitcher).Pitching(3).Get(records::pitching_line::OutsPitched);
    // Another caller credited this play already.
    if (pitched == Extra(side, pitcher).Get(extra::DefenseCounts(1, 3))) return;
  }
  AddOutsToFielders(g, side, k);
}

void CreditFieldersWithLaterOuts(int outsCredited) {
  GameState& g = TheGame();
  if (g.Outs <= outsCredited) return;
  const int side = g.FieldingSide;
  if (!IsSide(side)) return;
  const int k = g.Outs - outsCredited;
  if (scoring::PlayoffGame()) AddPlayoffOutsToFielders(g, side, k);
  else AddOutsToFielders(g, side, k);
}

}  // namespace halvar::engine
