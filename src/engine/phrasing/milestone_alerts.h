// The milestone banner after a play: strikeouts, hits, extra-base hits, club hits, no-hitters.
#pragma once

#include <string>

namespace halvar::engine {

// The banner text the play just shown earns, or empty; the last rule that
// holds decides. Leaves the last player name used in MessageText.
std::string MilestoneAlertText();

// Builds the text and, when there is one, hands " text " to the marker view
// with the presenter's pauses; the focus goes back to the play list always.
// MessageText is left as it stood (only a screen shows the banner).
void BuildMilestoneAlert();

}  // namespace halvar::engine
