// The values the result subsystems leave for each other.
#include "engine/results/common/play_values.h"

#include "platform/state_reset.h"

namespace halvar::engine {

SharedPlayValues::SharedPlayValues() = default;
SharedGameValues::SharedGameValues() = default;

namespace {
SharedPlayValues gPlay;
SharedGameValues gGame;
}  // namespace

SharedPlayValues& SharedPlay() { return gPlay; }
SharedGameValues& SharedGame() { return gGame; }

// Assigning a fresh struct brings back each field's own default, such as "N" for HitErrorFlag, not
// just zeros. The object stays in place, so references from SharedPlay() remain valid.
void ResetSharedPlayValues() { gPlay = SharedPlayValues{}; }
void ResetSharedGameValues() { gGame = SharedGameValues{}; }

namespace {
// Defined after gPlay and gGame, so both are constructed before this registers their reset.
const platform::StateResetRegistrar kStateReset{"shared play and game values", [] {
                                                  ResetSharedPlayValues();
                                                  ResetSharedGameValues();
                                                }};
}  // namespace

}  // namespace halvar::engine
