// The words of an infielder's throw to first that the ground-ball results and
// the infield chance both tell, kept once so that both read and draw alike.
#pragma once

#include <string>

namespace halvar::engine {

// One of five forms by RandomNumber(10), 7 to 10 the stored "he throws to
// first" (which loses its "he" one time in two); then, one time in four when
// the first baseman takes it (`receiver` 3), "to <his name> at first".
std::string ThrowToFirstWords(int receiver);

}  // namespace halvar::engine
