// `halvar-sim rules`: the league's rules by the rules window's controls, and
// `rules set NAME=VALUE...`, which changes them through the window's model.
#pragma once

#include <string>
#include <vector>

namespace halvar::maintenance {

// args[0] is "rules". Prints every control with what it holds, or sets the
// named ones and saves; a setting refused leaves the rules as they were.
int RulesCommand(const std::vector<std::string>& args);

}  // namespace halvar::maintenance
