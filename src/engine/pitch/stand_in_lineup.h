// A lineup for a side whose manager has no lineup routine yet: the starter
// with the most starts, the regular at each position by innings played there,
// and a batting order by at-bats. Used by headless games and tests until the
// computer manager builds lineups.
#pragma once

namespace halvar::engine {

// Fills `BattingOrder`, `SlotPositions`, `FieldersByPosition`, `LineupSize`
// and `BattingSlot` of `side` (1 visitor, 2 home) from the roster in team slot
// `side`. False when the roster has no pitcher or fewer than eight others.
bool PickStandInLineup(int side);

}  // namespace halvar::engine
