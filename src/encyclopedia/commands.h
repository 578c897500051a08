// `halvar-sim encyclopedia ...` and `halvar-sim install-encyclopedia`: the
// current encyclopedia searched, its record books, seasons added, careers
// built, and the bundled history built and installed.
#pragma once

#include <string>
#include <vector>

namespace halvar::encyclopedia {

// args[0] is "encyclopedia".
int EncyclopediaCommand(const std::vector<std::string>& args);
// args[0] is "install-encyclopedia"; `bundledHistory` the shipped archive.
int InstallEncyclopediaCommand(const std::vector<std::string>& args, const std::string& bundledHistory);
// Whether the command line may write (the encyclopedia's files or the setup).
bool EncyclopediaCommandWrites(const std::vector<std::string>& args);

// The usage lines of both, for the program's help.
const char* EncyclopediaUsage();

}  // namespace halvar::encyclopedia
