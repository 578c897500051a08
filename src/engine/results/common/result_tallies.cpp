// The result procedures' running counts since start-up.
#include "engine/results/common/result_tallies.h"

namespace halvar::engine {

namespace {
ResultTallies gTallies;
}  // namespace

ResultTallies& TheResultTallies() { return gTallies; }
void ResetResultTallies() { gTallies = ResultTallies{}; }

}  // namespace halvar::engine
