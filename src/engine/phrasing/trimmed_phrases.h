// The play-by-play phrases as the plays read them: blanks trimmed, kept in one
// buffer and built again only when the league's phrase table has changed.
#pragma once

#include <string_view>

namespace halvar::engine {

// Phrase `variant` of `group`, trimmed as platform::TrimmedView trims it; empty
// outside the table. Valid until the phrase table next changes.
std::string_view TrimmedPhrase(int group, int variant);

}  // namespace halvar::engine
