/*
 * Names a Windows version from its numbers; the running system's are all zero, so its name comes
 * out as "Unknown Windows Version".
 */
#include "platform/system_version.h"

namespace halvar::platform {

namespace {

constexpr int kNtPlatform = 2;

}  // namespace

SystemVersion RunningSystemVersion() { return {}; }

std::string WindowsVersionNameOf(const SystemVersion& v) {
  const bool nt = v.platformId == kNtPlatform;
  switch (v.major) {
    case 3: return nt ? "Windows NT 3.x" : "Windows 3.x";
    // Major 4 needs the platform too: 4.0 is Windows NT 4.0 on platform 2, otherwise Windows 95.
    case 4:
      if (nt) return "Windows NT 4.0";
      return v.minor == 0 ? "Windows 95" : "Windows 98";
    case 5:
      if (v.minor == 0) return "Windows 2000";
      if (v.minor == 1) return "Windows XP";
      return "";
    default: return "Unknown Windows Version";
  }
}

std::string GetWindowsVersionName() { return WindowsVersionNameOf(RunningSystemVersion()); }

}  // namespace halvar::platform
