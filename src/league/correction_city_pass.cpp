// The 2012 team-city correction pass.
#include "league/corrections.h"

namespace halvar::league {

void ApplyCityNameCorrections() {}

}  // namespace halvar::league
