// The one instance of the formulas' shared results.
#include "formulas/state.h"
#include "platform/state_reset.h"

namespace halvar::formulas {

FormulaState& Formulas() {
  static FormulaState state;
  return state;
}

void ResetFormulaState() { Formulas() = FormulaState{}; }

namespace {
const platform::StateResetRegistrar kStateReset{"formula state", &ResetFormulaState};
}  // namespace

}  // namespace halvar::formulas
