// The headless program's playoffs command.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace halvar::season {

// playoffs show [BLOCK] | seed BLOCK --top T... [--bottom T...] |
// pair BLOCK [--rounds G,G,G,G] | play [BLOCK] | clear:
// the blocks as text; seeding a block (clubs by number, code or city);
// series lengths in games by round and the pairings; playing every paired
// series to its champion as "Auto" does; clearing the playoffs. `args`
// starts with the command word; `seed` seeds each game's own stream;
// `gamesPlayed` takes the playoff games that play played.
int PlayoffsCommand(const std::vector<std::string>& args, std::optional<std::uint64_t> seed,
                    int* gamesPlayed = nullptr);

bool PlayoffsCommandWrites(const std::vector<std::string>& args);

}  // namespace halvar::season
