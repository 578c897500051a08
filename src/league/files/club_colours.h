// The colours a club's text is drawn in: the club's own where they can be read
// on its background, else black or white.
#pragma once

#include <cstdint>

namespace halvar::league {

// The contrast of two colours (as the team records keep them: red in the low
// byte, then green, then blue), from 1 (the same) to 21 (black on white), by
// the relative luminance of the display's colour space.
double ColourContrast(std::uint32_t a, std::uint32_t b);

// Text at least this far from its background reads (the common floor for bold
// and large text, as a club's names and figures are shown); below it a club's
// text colour gives way. Red on navy (3.5) keeps its colours, dark teal on
// navy (2.2) does not.
inline constexpr double kReadableContrast = 3.0;
// Names of a dozen pixels (a game tile's, a highlight's, a roster button's)
// need the floor of ordinary text: red or olive on navy (3.5) gives way.
inline constexpr double kSmallTextContrast = 4.5;
// Below this a text colour can hardly be seen on its background at all (the
// same colour, or one a shade off): where a club's own colours are the step,
// only such a pair gives way.
inline constexpr double kVisibleContrast = 1.5;

// `fore` on `back` where they stand at least `floor` apart, else black or
// white, whichever stands out more from `back`.
std::uint32_t ReadableTextColour(std::uint32_t fore, std::uint32_t back, double floor = kReadableContrast);

}  // namespace halvar::league
