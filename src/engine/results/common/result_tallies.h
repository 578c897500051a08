// Running counts the result procedures keep since start-up, read and set
// back by the developer's league statistics check.
#pragma once

#include <array>
#include <cstdint>

namespace halvar::engine {

struct ResultTallies {
  std::int32_t ErrorTally = 0;                          // every error charged
  std::array<std::int32_t, 10> ErrorTallyByPosition{};  // by the charged position 0..9
  std::int32_t ThrowingErrorTotal = 0;                  // throwing errors
  std::array<std::int32_t, 10> ThrowingErrorsByPosition{};
  std::array<std::int32_t, 2> PickoffTallies{};         // [0] pitcher pickoffs, [1] catcher pickoffs
};

ResultTallies& TheResultTallies();
// Back to zero: at start-up and when the statistics check starts a count.
void ResetResultTallies();

}  // namespace halvar::engine
