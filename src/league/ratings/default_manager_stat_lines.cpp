// The default-manager builders' view of the stat lines: the loaded player's
// records in the team slots, run through the batter and pitcher lines.
#include "league/ratings/default_manager_stat_lines.h"

#include "formulas/inputs.h"
#include "formulas/stat_lines.h"
#include "formulas/state.h"
#include "league/files/game_globals.h"
#include "league/files/team_slots.h"

namespace halvar::league {

namespace {

constexpr int kRealSet = 1;

// The records of place `place` of `slot`; none outside the slot tables (and
// no extra record for slot 4, which has none).
formulas::StatLinePlayer PlayerAt(int slot, int place) {
  formulas::StatLinePlayer who;
  auto& t = TeamLoader();
  if (slot < 0 || slot >= kPlayerSlots || place < 0 || place >= kPlacesPerSlot) return who;
  const auto s = static_cast<std::size_t>(slot);
  const auto p = static_cast<std::size_t>(place);
  who.Player = &t.GamePlayers[s][p];
  who.Playoff = &t.GamePlayoffStats[s][p];
  if (slot < kExtraSlots) who.Extra = &t.GamePlayers2[s][p];
  return who;
}

// The default manager reads the real set (1) only, where a playoff game's
// flag plays no part: the lines switch to the playoff record in sets 2 and 3.
formulas::StatLineFlags CurrentFlags() {
  formulas::StatLineFlags flags;
  flags.GameInProgress = Game().GameInProgress;
  return flags;
}

}  // namespace

BattingLineTexts ReadBattingLine(int slot, int place) {
  formulas::FormulaState& f = formulas::Formulas();
  // A line that ends early must not leave the texts of the player before.
  for (auto* texts : {&f.AverageTexts, &f.OnBaseTexts, &f.SluggingTexts, &f.RunsCreatedTexts}) texts->fill("");
  const formulas::StatLinePlayer who = PlayerAt(slot, place);
  if (who.Player) {
    // The batter line serves the two game sides only; a club rated in another
    // slot is rated from its own records the same way, so its charts do not
    // depend on the slot it happens to be loaded into.
    formulas::StatSelection selection{1, place, kRealSet};
    formulas::FormatBattingLine(selection, who, CurrentFlags());
  }
  return {f.AverageTexts, f.OnBaseTexts, f.SluggingTexts, f.RunsCreatedTexts};
}

std::string ReadEarnedRunAverageText(int slot, int place) {
  const formulas::StatLinePlayer who = PlayerAt(slot, place);
  if (!who.Player) return {};
  formulas::StatSelection selection{slot, place, kRealSet};
  formulas::FormatPitchingLine(selection, who, CurrentFlags());
  return formulas::Formulas().NumberText2;
}

}  // namespace halvar::league
