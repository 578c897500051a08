// The headless program's autoplay command.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace halvar::season {

// autoplay [--days N | --through M/D | --month | --season] [--seed N]:
// plays that stretch of the current league's schedule, with a progress line
// on a terminal, and prints the standings and the leaders. `args` starts with
// the command word; `seed` is the program's --seed when one was given. Ctrl-C
// finishes posting the game in hand, saves and stops (exit code 130). With
// nothing to play it says why and ends with 1, `nothingToPlay` set.
int AutoplayCommand(const std::vector<std::string>& args, std::optional<std::uint64_t> seed,
                    bool* nothingToPlay = nullptr);

}  // namespace halvar::season
