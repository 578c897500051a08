// The running system's version, named as the program names Windows versions
// for the features that depend on one (the sound compatibility mode, the
// season installer's downloads folder).
#pragma once

#include <string>

namespace halvar::platform {

// What the system's version call reports: major and minor version and the
// platform (2: the NT line).
struct SystemVersion {
  int major = 0;
  int minor = 0;
  int platformId = 0;
};

// The running system's: on Linux no Windows version answers, and every part
// reads 0.
SystemVersion RunningSystemVersion();

// "Windows 3.x", "Windows NT 3.x", "Windows NT 4.0", "Windows 95", "Windows 98",
// "Windows 2000", "Windows XP", "" (major 5 of another minor) or
// "Unknown Windows Version".
std::string WindowsVersionNameOf(const SystemVersion& version);

// `GetWindowsVersionName`: the running system's name.
std::string GetWindowsVersionName();

}  // namespace halvar::platform
