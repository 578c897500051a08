// What the ball marker and the milestone banner ask of the game screen; headless it draws nothing and never waits.
#pragma once

#include <cstdint>
#include <string>
#include "platform/binding.h"

namespace halvar::engine {

// Colours as 0xBBGGRR like the team records keep them.
struct MarkerLook {
  std::int32_t Text = 0;
  std::int32_t FrameBackground = 0xFFFFFF;
  std::int32_t FrameBorder = 0;
};

// Where the marker goes on the park picture; phase 1 the field spot of the
// play, phase 2 the spot of base ClosePlayBase. A left or top of 0 or below
// draws nothing.
struct MarkerSpot {
  int Left = 0;
  int Top = 0;
};

struct MarkerView {
  virtual ~MarkerView() = default;
  // Pauses of the presenter (milliseconds); headless they are skipped.
  virtual void Pause(int /*milliseconds*/) {}
  // Sizes the marker's label to a caption, so the placement reads its width
  // and height in TheMarkerGeometry (headless the sizes stay as they are).
  virtual void SizeLabel(const std::string& /*caption*/) {}
  // Draws the ball marker with its caption at left/top of the park picture.
  virtual void ShowBallMarker(const std::string& /*caption*/, int /*left*/, int /*top*/, const MarkerLook& /*look*/) {}
  // Shows the milestone banner caption centred over the park picture.
  virtual void ShowMilestoneBanner(const std::string& /*caption*/) {}
  // Gives the input focus back to the play list.
  virtual void FocusPlayList() {}
  // Where the marker goes: PlaceBallMarker over the screen's spots (a test
  // puts a fixed spot in its own view).
  virtual MarkerSpot Place(int phase, const std::string& tag);
};

// The view in use; never null (the default does nothing).
MarkerView& TheMarkerView();
// Bound to the headless default; a window, a peer or a test puts its own in
// force for a while with a platform::ScopedBinding.
platform::Binding<MarkerView>& MarkerViewBinding();

}  // namespace halvar::engine
