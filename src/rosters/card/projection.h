// The card's projection adjustment: the player's real counting statistics
// raised or lowered by a share of playing time, and his real lines against
// each hand estimated again from the new totals. In memory only; refused
// whole, with its message, when a result would not fit its field.
#pragma once

#include <string>

#include "records/player_record.h"

namespace halvar::rosters::card {

struct ProjectionResult {
  bool applied = false;
  std::string message;  // "To much reduction!", "Invalid Adjustment!", or why a field would not hold it
};

// `raise` the "+" button, else "-"; `percent` the panel's text, read by its leading number.
ProjectionResult ApplyProjection(records::PlayerRecord& p, bool raise, const std::string& percent);

}  // namespace halvar::rosters::card
