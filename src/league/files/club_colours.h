// The colours a club's text is drawn in: the club's own, but black or white
// where they cannot be told from its background.
#pragma once

#include <cstdint>

namespace halvar::league {

// The contrast of two colours (as the team records keep them: red in the low
// byte, then green, then blue), from 1 (the same) to 21 (black on white), by
// the relative luminance of the display's colour space.
double ColourContrast(std::uint32_t a, std::uint32_t b);

// A club's text colour gives way only where it cannot be told from its
// background: the same colour or nearly so, in lightness (a contrast below
// this: greys 16 levels apart stand 1.19 apart) and in hue (no channel a
// quarter of its range apart). Every pair of distinct colours the clubs are
// given keeps them: dark teal on navy (2.2), orange on silver (1.38), and red
// on grey (1.01 in lightness, but far apart in hue) among them.
inline constexpr double kReadableContrast = 1.25;
inline constexpr int kNearChannels = 64;

// `fore` on `back` where they stand at least `floor` apart in lightness or a
// channel stands `kNearChannels` or more apart, else black or white, whichever
// stands out more from `back`.
std::uint32_t ReadableTextColour(std::uint32_t fore, std::uint32_t back, double floor = kReadableContrast);

}  // namespace halvar::league
