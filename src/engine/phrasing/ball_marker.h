// The ball marker of a play: its tag text, colours and the once-per-play draw.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/phrasing/marker_view.h"

namespace halvar::engine {

// The eight post-play pop-up choices, 1 on.
using PopupChoices = std::array<std::uint8_t, 8>;
// The choices as the game preferences keep them.
PopupChoices CurrentPopupChoices();


// The game screen's spots the placement reads, in screen units; the painter
// fills them for the park, the screen sets the label's size after its caption.
struct MarkerFrame {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};
struct MarkerGeometry {
  std::array<int, 100> FielderSpotX{};  // by BallLocation: positions 1..9 and zones
  std::array<int, 100> FielderSpotY{};
  std::array<int, 100> FenceBottomY{};  // entries 70, 78, 8, 89, 90
  std::array<int, 100> FenceTopY{};
  std::array<int, 5> BaseSpotX{};       // bases 1..3, 4 home plate
  std::array<int, 5> BaseSpotY{};
  std::array<MarkerFrame, 3> DlabShape{};  // 1 the pitcher's frame, 2 the catcher's
  int ParkImageWidth = 0;
  int LabelWidth = 0;
  int LabelHeight = 0;
};
MarkerGeometry& TheMarkerGeometry();

// The standard placement: phase 1 from the ball's location, depth and result,
// phase 2 beside base ClosePlayBase.
MarkerSpot PlaceBallMarker(int phase, const std::string& tag);

// Builds the marker for BallMarkerKind once per play with the preferences'
// choices.
void BuildBallMarkerLabel();
// Builds the marker of `kind` (a marker word: "SAFE", "HR", "BANG", ...) once
// per play with the choices given, and returns the label (empty when the
// play is not marked or its choice is off).
std::string BuildBallMarkerLabel(std::string_view kind, const PopupChoices& choices);

// The presenter's pop-up: the marker of `kind` built
// as above with the preferences' choices, but the placement's spreads drawn
// from `draw` (the display's own source) and every game value the build
// writes put back after it, so a game shown plays as one nobody watches.
// `shown` is the play's once-a-play mark, read and written.
void BuildShownBallMarker(const std::string& kind, bool& shown, const std::function<int(int)>& draw);
// The draws of the placement's spreads: the display's source (the one
// BuildShownBallMarker hands in while it builds), never the game's.
int MarkerSpreadDraw(int n);

// The colours of the marker for the play's result code.
MarkerLook BallMarkerLook();

}  // namespace halvar::engine
