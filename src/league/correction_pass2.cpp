// The second name-keyed correction pass.
#include "league/corrections.h"

namespace halvar::league {

void ApplyJoinedNameCorrections() {}

}  // namespace halvar::league
