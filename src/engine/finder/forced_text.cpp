// The forced-result window's text.
#include "engine/finder/forced_text.h"

#include "platform/state_reset.h"

namespace halvar::engine {

namespace {
ForcedTextState gForcedText;
const platform::StateResetRegistrar kStateReset{"forced result text", [] { gForcedText = ForcedTextState{}; }};
}  // namespace

ForcedTextState& ForcedText() { return gForcedText; }

}  // namespace halvar::engine
