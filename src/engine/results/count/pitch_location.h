// Where a pitch outside the strike zone went: the short phrases a ball, a hit
// batter, a strikeout in the dirt and a wild pitch or passed ball are told by.
// Each picker returns its phrase and writes no line; its caller puts it on one.
#pragma once

#include <string>

namespace halvar::engine::count {

std::string PhrasePitchInside();
std::string PhrasePitchOutside();
std::string PhrasePitchHigh();
std::string PhrasePitchLow();
std::string PhrasePitchHighInside();
std::string PhrasePitchLowInside();
std::string PhrasePitchHighOutside();
std::string PhrasePitchLowOutside();
// Very high; marks the pitch so (CountPlay().PitchVeryHigh) even when the
// caller does not use the phrase.
std::string PickStoredPitchPhraseA();
std::string PickStoredPitchPhraseB();  // way outside
std::string PickStoredPitchPhraseC();  // way inside
std::string PhrasePitchInTheDirt();

}  // namespace halvar::engine::count
