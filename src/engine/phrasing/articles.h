// "a" or "an" before a number the announcer reads out: eight, eleven,
// eighteen, eighty and eight hundred (and the same thousands) begin with a
// vowel sound.
#pragma once

#include <string_view>

namespace halvar::engine {

// For a whole number (a streak, a count, a percentage).
std::string_view ArticleBefore(long long number);
// For a number as it is written into a line: "8.31", "18", ".833", " 80".
std::string_view ArticleBefore(std::string_view written);

}  // namespace halvar::engine
