// The default-manager builders' view of the stat lines: the loaded player's
// records in the team slots, run through the batter and pitcher lines.
#include "engine/default_manager_stat_lines.h"

#include "engine/formulas_inputs.h"
#include "engine/formulas_stat_lines.h"
#include "engine/formulas_state.h"
#include "league/default_manager_stat_lines.h"
#include "league/game_globals.h"
#include "league/game_session.h"
#include "league/team_slots.h"

namespace halvar::engine {

namespace {

// The records of place `place` of `slot`; none outside the slot tables (and
// no extra record for slot 4, which has none).
StatLinePlayer PlayerAt(int slot, int place) {
  StatLinePlayer who;
  auto& t = league::TeamLoader();
  if (slot < 0 || slot >= league::kPlayerSlots || place < 0 || place >= league::kPlacesPerSlot) return who;
  const auto s = static_cast<std::size_t>(slot);
  const auto p = static_cast<std::size_t>(place);
  who.Player = &t.GamePlayers[s][p];
  who.Playoff = &t.GamePlayoffStats[s][p];
  if (slot < league::kExtraSlots) who.Extra = &t.GamePlayers2[s][p];
  return who;
}

StatLineFlags CurrentFlags() {
  StatLineFlags flags;
  flags.GameInProgress = league::Game().GameInProgress == "Y";
  flags.PlayoffGame = league::Session().PlayoffGame == "Y";
  return flags;
}

league::BattingLineTexts BattingLine() {
  auto& t = league::TeamLoader();
  FormulaState& f = Formulas();
  // A line that ends early must not leave the texts of the player before.
  for (auto* texts : {&f.AverageTexts, &f.OnBaseTexts, &f.SluggingTexts, &f.RunsCreatedTexts}) texts->fill("");
  const StatLinePlayer who = PlayerAt(t.TeamSlot, t.PlayerIndex);
  if (who.Player) {
    // The batter line serves the two game sides only; a club rated in another
    // slot is rated from its own records the same way, so its charts do not
    // depend on the slot it happens to be loaded into.
    StatSelection selection{1, t.PlayerIndex, t.ItemIndex};
    FormatBattingLine(selection, who, CurrentFlags());
    t.ItemIndex = selection.ItemIndex;
  }
  return {f.AverageTexts, f.OnBaseTexts, f.SluggingTexts, f.RunsCreatedTexts};
}

std::string PitchingLine() {
  auto& t = league::TeamLoader();
  const StatLinePlayer who = PlayerAt(t.TeamSlot, t.PlayerIndex);
  if (!who.Player) return {};
  StatSelection selection{t.TeamSlot, t.PlayerIndex, t.ItemIndex};
  FormatPitchingLine(selection, who, CurrentFlags());
  return Formulas().NumberText2;
}

}  // namespace

void InstallDefaultManagerStatLines() { league::SetDefaultManagerStatLines({BattingLine, PitchingLine}); }

}  // namespace halvar::engine
