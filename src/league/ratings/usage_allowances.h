// Usage targets of a loaded club's players (target at bats, innings, games and
// starts), from their real season: as it was, or with ten per cent more.
#pragma once

#include <cstdint>

#include "records/player_record.h"

namespace halvar::league {

// The four targets of one player at `percent` of his real usage (100 or 110).
struct UsageTargets {
  std::int16_t AtBats = 0;
  std::int16_t Innings = 0;
  std::uint8_t Games = 0;
  std::uint8_t GamesStarted = 0;
};
UsageTargets UsageTargetsFor(const records::PlayerRecord& player, int percent);

// Places 1 to 100 of team slot `slot`, empty or not: every target equals the
// real figure (innings are the whole innings of the real outs). The loader's
// selection is left alone.
void SetPlayerUsage100(int slot);

// The same with ten per cent more, each target rounded to the nearest whole
// number (a half to the even one) and held within its field (32767 and 255).
void SetPlayerUsage110(int slot);

}  // namespace halvar::league
