#include "game/kept_lines.h"

#include <cstdint>

#include "engine/core/game_state.h"
#include "formulas/state.h"
#include "league/files/team_slots.h"
#include "league/loader/current_stat_lines.h"

namespace halvar::game {

struct KeptLines::Impl {
  std::int32_t teamSlot, playerIndex, itemIndex, currentTeam;
  formulas::FormulaState texts;
};

KeptLines::KeptLines() {
  const auto& t = league::TeamLoader();
  impl_ = std::make_unique<Impl>(Impl{t.TeamSlot, t.PlayerIndex, t.ItemIndex, t.CurrentTeamNumber, formulas::Formulas()});
}

KeptLines::~KeptLines() {
  auto& t = league::TeamLoader();
  t.TeamSlot = impl_->teamSlot;
  t.PlayerIndex = impl_->playerIndex;
  t.ItemIndex = impl_->itemIndex;
  t.CurrentTeamNumber = impl_->currentTeam;
  formulas::Formulas() = impl_->texts;
}

void FormatBatter(int side, int player, int set) {
  league::FormatBattingLine(side, player, set, engine::TheGame().Today.playoff);
}

void FormatPitcher(int side, int player, int set) {
  league::FormatPitchingLine(side, player, set, engine::TheGame().Today.playoff);
}

}  // namespace halvar::game
