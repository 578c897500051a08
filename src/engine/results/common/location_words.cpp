/*
 * Maps a ball location number to a fixed phrase through a single switch, keeping no state.
 */
#include "engine/results/common/location_words.h"

namespace halvar::engine {

std::string SingleLocationWords(int location) {
  switch (location) {
    case 1: case 64: return "up the middle";
    case 3: return "over first";
    case 4: return "over second";
    case 5: return "over third";
    case 6: return "over short";
    case 7: return "to left";
    case 8: return "to center";
    case 9: return "to right";
    case 30: return "down the first base line";
    case 43: return "between first and second";
    case 50: return "down the third base line";
    case 56: return "between third and short";
    case 78: return "to left center";
    case 89: return "to right center";
    // Location 2, for one, has no case and ends here, so a caller must be ready for an empty
    // string.
    default: return {};
  }
}

}  // namespace halvar::engine
