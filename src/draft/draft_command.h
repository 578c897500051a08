// `halvar-sim draft ...`: a new draft league, the order, the general
// managers, the eligibility, a run of computer picks (a line a pick), a
// person's pick, a pick taken back, and the picks made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace halvar::draft {

// `seed`: the run's --seed, which sets the draft's draw streams.
int DraftCommand(const std::vector<std::string>& args, std::optional<std::uint64_t> seed);
// Whether the command changes the league (all but "picks").
bool DraftCommandWrites(const std::vector<std::string>& args);
std::string DraftUsage();

}  // namespace halvar::draft
