// The autoplay's one state and its window seams, with their reset.
#include "season/autoplay/autoplay_state.h"

#include "platform/state_reset.h"

namespace halvar::season {

namespace {
AutoplayState theAutoplay;
AutoplayView theWindow;

const platform::StateResetRegistrar kReset{"autoplay", [] {
                                             platform::ResetInPlace(theAutoplay);
                                             platform::ResetInPlace(theWindow);
                                           }};
}  // namespace

AutoplayState& Autoplay() { return theAutoplay; }
AutoplayView& AutoplayWindow() { return theWindow; }

}  // namespace halvar::season
