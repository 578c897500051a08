// The whole check of a game exchange file before any of it is posted: every
// game complete, its teams clubs of the league, its date a real one, its
// schedule index within the schedule and its box values within their tables.
// One game that fails refuses the file, so nothing of it is written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::exchange {

// The bytes a game needs: five whole records and the packed play-log image.
inline constexpr std::uint64_t kCompleteGameLength = 5 * 30000 + 28602;

// What the check needs to know of the league the file goes into.
struct LeagueFacts {
  std::function<bool(int)> clubExists;  // team number 1 to 80 has a club
  int scheduleCount = 0;                // games in the schedule
};

struct ExchangeCheck {
  std::uint64_t games = 0;              // by the file's length
  std::vector<std::string> problems;    // "Game 2: ...", for a person; empty when the file may be posted
};

ExchangeCheck CheckExchangeFile(std::string_view bytes, const LeagueFacts& facts);

}  // namespace halvar::exchange
