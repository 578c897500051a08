// The one instance of the formulas' shared results.
#include "engine/formulas_state.h"

namespace halvar::engine {

FormulaState& Formulas() {
  static FormulaState state;
  return state;
}

void ResetFormulaState() { Formulas() = FormulaState{}; }

}  // namespace halvar::engine
