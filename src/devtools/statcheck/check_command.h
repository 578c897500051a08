// The headless program's check command: the league statistics check of the
// current league, printed.
#pragma once

#include <string>
#include <vector>

namespace halvar::devtools {

// check: runs the league statistics check and prints the report (a reader: the
// league folder's report file is left as it is); the out-of-position notices go
// to the error stream. `args` starts with the command word. Returns the exit status.
int CheckCommand(const std::vector<std::string>& args);

}  // namespace halvar::devtools
