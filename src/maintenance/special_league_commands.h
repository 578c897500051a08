// The headless forms of the all-star teams and the model league:
// `all-star [--to FOLDER] [--yes]`, `model-league --new FOLDER [--from
// FOLDER] [--old FOLDER] [--yes]`. --yes answers the overwrite question Yes;
// without it a folder holding files is left alone.
#pragma once

#include <string>
#include <vector>

namespace halvar::maintenance {

int AllStarCommand(const std::vector<std::string>& args);
int ModelLeagueCommand(const std::vector<std::string>& args);

}  // namespace halvar::maintenance
