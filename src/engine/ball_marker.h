// The ball marker of a play: its tag text, colours and the once-per-play draw.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/marker_view.h"

namespace halvar::engine {

// The eight post-play pop-up choices, 1 on.
using PopupChoices = std::array<std::uint8_t, 8>;
// The choices as the game preferences keep them.
PopupChoices CurrentPopupChoices();

// Where the marker goes on the park picture; phase 1 the field spot of the
// play, phase 2 the spot of base ClosePlayBase. Until the placement is built
// the default gives (0, 0), which draws nothing.
struct MarkerSpot {
  int Left = 0;
  int Top = 0;
};
using MarkerPlacement = std::function<MarkerSpot(int phase, const std::string& tag)>;
void SetMarkerPlacement(MarkerPlacement placement);  // wired later: ball-marker placement

// Builds the marker for BallMarkerKind once per play and rewrites it to the
// text drawn (empty when nothing was drawn).
void BuildBallMarkerLabel();
// The same with the choices given (tests).
void BuildBallMarkerLabel(const PopupChoices& choices);

// The colours of the marker for the play's result code.
MarkerLook BallMarkerLook();

}  // namespace halvar::engine
