// The running system's name, where the program asks which version of
// Windows it runs on: on Linux the distribution's own name, as its
// os-release file gives it, else the kernel's name and release.
#pragma once

#include <string>

namespace halvar::platform {

// Looked up once, in the code page of the league's texts. Never one of the
// old Windows names the game's compatibility default looks for.
const std::string& GetWindowsVersionName();

}  // namespace halvar::platform
