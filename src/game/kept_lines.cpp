/*
 * Copies the whole formula state when a KeptLines is built and writes it back when it is
 * destroyed, so lines formatted while it is in scope leave no trace in the shared texts.
 */
#include "game/kept_lines.h"

#include "engine/core/game_state.h"
#include "formulas/state.h"
#include "league/loader/current_stat_lines.h"

namespace halvar::game {

struct KeptLines::Impl {
  formulas::FormulaState texts;
};

KeptLines::KeptLines() {
  impl_ = std::make_unique<Impl>(Impl{formulas::Formulas()});
}

KeptLines::~KeptLines() {
  formulas::Formulas() = impl_->texts;
}

void FormatBatter(int side, int player, int set) {
  league::FormatBattingLine(side, player, set, engine::TheGame().Today.playoff);
}

void FormatPitcher(int side, int player, int set) {
  league::FormatPitchingLine(side, player, set, engine::TheGame().Today.playoff);
}

}  // namespace halvar::game
