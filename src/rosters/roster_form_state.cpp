// The roster form's kept values, with their reset.
#include "rosters/roster_form_state.h"

#include "platform/state_reset.h"

namespace halvar::rosters {

namespace {
RosterFormState state;
const platform::StateResetRegistrar registrar("roster form", [] { platform::ResetInPlace(state); });
}  // namespace

RosterFormState& RosterForm() { return state; }

}  // namespace halvar::rosters
