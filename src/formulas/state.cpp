// The one instance of the formulas' shared results.
#include "formulas/state.h"

namespace halvar::formulas {

FormulaState& Formulas() {
  static FormulaState state;
  return state;
}

void ResetFormulaState() { Formulas() = FormulaState{}; }

}  // namespace halvar::formulas
