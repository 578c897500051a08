// The statistic editor's real-set commands: a batting, pitching or fielding
// line made from a few attributes and the norms of the player's season, and
// the real playing time raised or lowered by a percentage. Each writes boxes
// through the editor, so the split handlers follow; a refusal changes no box.
#pragma once

#include <string>

#include "records/era_record.h"
#include "rosters/editors/player_stat_editor.h"

namespace halvar::rosters::editors {

struct CommandOutcome {
  bool done = false;
  std::string message;  // shown when not done
  std::string title;
};

// `era`: the row of the player's year and league, null when the table has none.
CommandOutcome CreateBattingStats(PlayerStatEditor& e, const records::EraRecord* era);
CommandOutcome CreatePitchingStats(PlayerStatEditor& e, const records::EraRecord* era);
CommandOutcome CreateFieldingStats(PlayerStatEditor& e);
// `raise` the "+" button, else "-".
CommandOutcome AdjustPlayingTime(PlayerStatEditor& e, bool raise);

}  // namespace halvar::rosters::editors
