// GAMEBOX: the finished game's six box records as the host wrote them, sent
// once after the game's last statistics and just before GAMEDONE. The
// client's box of the game is the host's own, and what the box keeps of the
// game (its notes, scorecard, recap and play log) comes into the client's
// copy from it, so both computers' reports of the game are the same.
#pragma once

#include <string>
#include <string_view>

#include "netplay/messages.h"

namespace halvar::netplay {

inline constexpr std::size_t kGameBoxImage = 180000;

std::string GameBoxMessage(std::string_view image);
// The image, once it reads as a whole box of the game of clubs `visitor` at
// `home` and every number in it that would index a table of the game
// (players, slots, positions, sides, innings, counts) is in range.
Checked<std::string> ReadGameBox(const Frame& frame, int visitor, int home);

}  // namespace halvar::netplay
