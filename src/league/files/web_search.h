// The web image search the player windows open for a player's photo: the
// service's base address is a setting of the program folder, "WebSearch.ini"
// (one "address=" line). Without the file the default serves.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halvar::league {

inline constexpr std::string_view kWebSearchFileName = "WebSearch.ini";
inline constexpr std::string_view kDefaultWebSearchAddress = "https://www.bing.com/images";

// The base address as set, or the default when nothing is set.
std::string WebSearchBaseAddress();

// A base address the search may hand to the system: an http or https web
// address with a host and no blanks or control characters, its final "/"
// dropped; nullopt for anything else (a file or a program is never opened).
std::optional<std::string> UsableWebSearchAddress(std::string_view address);

}  // namespace halvar::league
