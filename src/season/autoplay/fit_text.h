// A name or heading shortened to the room a panel has for it: cut after a
// whole word, with an ellipsis, and only when it does not fit whole.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace halvar::season {

// The code page's ellipsis ("…").
inline constexpr std::string_view kEllipsis = "\x85";

// `text` (code page, blanks around it dropped) whole when `width` of it is at
// most `room`; else the most whole words that fit with an ellipsis after them
// ("Chicago White S" in a room for 13 letters is "Chicago…"); else as many
// letters of the first word as fit with it; else the ellipsis alone.
std::string FitAtWord(std::string_view text, int room, const std::function<int(std::string_view)>& width);

}  // namespace halvar::season
