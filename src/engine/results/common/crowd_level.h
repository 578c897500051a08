// The crowd's roar on a call: a level drawn for the current play line that
// the sound effects play it at.
#pragma once

namespace halvar::engine {

// Stores a crowd-noise level for line PlayLineCount (lines up to 50 keep
// one): 0.6 + 0.2 x Rnd with the visitors in the field, 0.15 + 0.15 x Rnd
// with the home side in the field. The draw is made for either side, also on
// a line past 50, so the draws never depend on the line count.
void SetCrowdLevel();

}  // namespace halvar::engine
